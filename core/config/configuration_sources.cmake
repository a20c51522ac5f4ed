# Configuration sources of the core: method codes and task bookkeeping,
# method choice and application limits, set and standard editors, units and
# forces, and the wire, ball and involute geometry.
target_sources(kalk PRIVATE
  files/method_codes.cpp
  config/method_choice.cpp
  config/set_editors.cpp
  config/units_forces.cpp
  config/geometry.cpp
  config/configuration_texts.cpp)
target_include_directories(kalk PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/config)
