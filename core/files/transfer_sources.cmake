# Go/no-go and series files, transfer-folder commands, office transfer files
# and the statistics of repeated readings (codes of the query entry).
target_sources(kalk PRIVATE
  files/gonogo_series_files.cpp
  files/transfer_folder.cpp
  files/office_files.cpp
  files/repeat_statistics.cpp)
