# Measuring parameters of the core: parameter fields and their editing, the
# set-up check, heading lines, serial channels, temperature instruments and
# the single-answer exports.
target_sources(kalk PRIVATE
  config/parameter_table.cpp
  config/parameter_rows.cpp
  config/parameter_fields.cpp
  config/field_editing.cpp
  config/setup_check.cpp
  files/heading_lines.cpp
  files/serial_settings.cpp
  files/temperature_instruments.cpp
  files/small_exports.cpp
  files/service_password.cpp
  files/identification_texts.cpp
  files/condition_window.cpp
  files/two_point_evaluation.cpp
  files/parameter_handover.cpp)
# The service password forms are kept as crypt(3) hashes.
target_link_libraries(kalk PRIVATE crypt)
