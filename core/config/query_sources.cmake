# The query and command entry and the settings commands of the core.
target_sources(kalk PRIVATE
  config/query_entry.cpp
  config/settings_commands.cpp)
