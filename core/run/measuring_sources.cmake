# Measuring run of the core: counter-card reads, measured-value acquisition,
# task start with the hardware start-up, temperatures and corrections, the
# live display, taking points, the reversal search and the stand loops, the
# operator prompts, the vibration test and the frame correction. The
# counter-card driver is linked as the original linked it.
target_sources(kalk PRIVATE
  run/device_calls.cpp
  run/counter_reads.cpp
  run/acquisition.cpp
  run/task_start.cpp
  run/temperatures.cpp
  run/live_display.cpp
  run/vibration_frame.cpp
  run/point_taking.cpp
  run/reversal_search.cpp
  run/operator_prompts.cpp
  run/series_file.cpp
  run/series_evaluation.cpp
  run/laser_runs.cpp)
target_link_libraries(kalk PRIVATE iface_ik220 IK220Dll)
