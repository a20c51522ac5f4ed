// Named loggers configured from a file.
//
// A library that logs through a logging facility (the motor and pump unit)
// makes one Logger with its logger name and the name of its configuration
// file in the program folder. The configuration is a text file of lines
// "key=value" (blank lines and lines starting with '#' or ';' are skipped,
// keys without regard to case):
//   file=DrovexW7.log         the log file (a Windows name; relative names
//                             lie in the program folder)
//   level=DEBUG               least level written: DEBUG, INFO, WARN, ERROR
//                             or OFF (the default)
//   Drovex_C01.level=INFO     the same for one logger name only
// Without a configuration file, or without "file=", nothing is written. The
// file is read again whenever it changes (its time or size), so logging can
// be switched while the program runs.
//
// Each message becomes one line "2026-12-15 21:10:00,123 [thread] DEBUG
// Drovex_C01 - text", appended to the log file; texts are in the system's
// code page (Windows-1252) and are written in UTF-8.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>

namespace plat::logging {

enum class Level : int { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

class Logger {
 public:
  Logger(const char* logger_name, const char* config_file);

  // Writes the message at the level when the configuration lets it through;
  // "{0}" in the message is replaced by arg0 when it is given.
  void write(Level level, const char* message, const char* arg0 = nullptr);
  // debug and info write at those levels.
  void debug(const char* message, const char* arg0 = nullptr) { write(Level::Debug, message, arg0); }
  void info(const char* message, const char* arg0 = nullptr) { write(Level::Info, message, arg0); }
  // The same with an integer argument.
  void debug(const char* message, int arg0);
  void info(const char* message, int arg0);

  // True when a message of the level would be written now.
  bool enabled(Level level);

 private:
  void refresh();  // reads the configuration again when it changed (mutex held)

  std::mutex mutex_;
  std::string name_;
  std::string config_path_;  // host path
  int64_t config_stamp_ = -1;
  int64_t config_size_ = -1;
  Level level_ = Level::Off;
  std::string log_path_;     // host path; empty: no log
};

// "{0}" in the pattern replaced by the argument (all occurrences).
std::string format_message(const char* pattern, const char* arg0);

// A text in Windows-1252 as UTF-8.
std::string cp1252_to_utf8(const std::string& text);

}  // namespace plat::logging
