# Measuring-system set-up of the core and its device services: the machine
# type at start, the inductive-probe card, the laser commands, the serial
# point output and the laser acceptance comparison, the axis correction
# tables, the list-box choice, the taper measuring window and the
# counter-card signal check.
target_sources(kalk PRIVATE
  config/measuring_system_setup.cpp
  config/correction_tables.cpp
  config/list_choice.cpp
  config/taper_window.cpp
  run/probe_card.cpp
  run/laser_commands.cpp
  run/point_output.cpp
  run/signal_check.cpp)
# The run-time probes load the marker library and the motor and pump unit's
# library by name: only their headers, never their link.
target_link_libraries(kalk PRIVATE platform_dynload)
target_include_directories(kalk PRIVATE $<TARGET_PROPERTY:pilmo,INTERFACE_INCLUDE_DIRECTORIES>
                                        $<TARGET_PROPERTY:DrovexW7,INTERFACE_INCLUDE_DIRECTORIES>)
