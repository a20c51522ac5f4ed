# Results of the core: result tables, the result page, go/no-go pages,
# protocol files, the result footer and the CSV input of gauge data.
target_sources(kalk PRIVATE
  files/result_calls.cpp
  files/result_lines.cpp
  files/result_tables.cpp
  files/result_overview.cpp
  files/gonogo_pages.cpp
  files/protocol_files.cpp
  files/protocol_tools.cpp
  files/result_footer.cpp
  files/csv_input.cpp)
