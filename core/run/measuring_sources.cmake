# Measuring run of the core: counter-card reads, measured-value acquisition,
# task start with the hardware start-up, temperatures and corrections. The
# counter-card driver is linked as the original linked it.
target_sources(kalk PRIVATE
  run/counter_reads.cpp
  run/acquisition.cpp
  run/task_start.cpp
  run/temperatures.cpp)
target_link_libraries(kalk PRIVATE iface_ik220 IK220Dll)
