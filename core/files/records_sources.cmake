# Record files of the core: parameter records, the quality-system task and
# its result file, position files, and the measuring-force text with the
# change detection of an incoming task.
target_sources(kalk PRIVATE
  files/parameter_records.cpp
  files/quality_task.cpp
  files/quality_results.cpp
  files/position_files.cpp
  files/measuring_force_text.cpp)
