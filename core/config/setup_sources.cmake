# Measuring-system set-up of the core and its device services: the machine
# type at start, the inductive-probe card, the laser commands, the serial
# point output and the laser acceptance comparison, the axis correction
# tables, the list-box choice and the taper measuring window.
target_sources(kalk PRIVATE
  config/measuring_system_setup.cpp
  config/correction_tables.cpp
  config/list_choice.cpp
  config/taper_window.cpp
  run/probe_card.cpp
  run/laser_commands.cpp
  run/point_output.cpp)
