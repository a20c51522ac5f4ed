// Named loggers: the configuration file is looked at before every message and
// read again when its time or size changed; messages are appended as lines to
// the configured log file.
#include "platform/logger.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace plat::logging {

// Host path of a file name of the configuration: relative names lie in the
// program folder.
static std::string resolve(const std::string& windows_name) {
  if (windows_name.empty()) return std::string();
  bool absolute = windows_name[0] == '\\' || windows_name[0] == '/' ||
                  (windows_name.size() > 1 && windows_name[1] == ':');
  if (absolute) return plat::host_path(windows_name.c_str());
  std::string name = windows_name;
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  return plat::program_folder() + "/" + name;
}

// The level a name stands for (DEBUG, INFO, WARN, ERROR, OFF in any case); false for none.
static bool level_of(const std::string& text, Level* level) {
  static const struct {
    const char* name;
    Level level;
  } names[] = {{"DEBUG", Level::Debug}, {"INFO", Level::Info}, {"WARN", Level::Warn},
               {"ERROR", Level::Error}, {"OFF", Level::Off}};
  for (const auto& n : names) {
    if (plat::compare_nocase(text.c_str(), n.name) == 0) {
      *level = n.level;
      return true;
    }
  }
  return false;
}

// s without white space at its ends.
static std::string trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// A logger of a name, configured by a file of the program folder.
Logger::Logger(const char* logger_name, const char* config_file)
    : name_(logger_name ? logger_name : ""), config_path_(resolve(config_file ? config_file : "")) {}

// Reads the configuration again when its file changed: the log file and the level (the
// logger's own "name.level" before "level"); without the file nothing is written.
void Logger::refresh() {
  struct stat st;
  if (::stat(config_path_.c_str(), &st) != 0) {
    config_stamp_ = config_size_ = -1;
    level_ = Level::Off;
    log_path_.clear();
    return;
  }
  int64_t stamp = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  if (stamp == config_stamp_ && static_cast<int64_t>(st.st_size) == config_size_) return;
  config_stamp_ = stamp;
  config_size_ = static_cast<int64_t>(st.st_size);
  level_ = Level::Off;
  log_path_.clear();
  FILE* f = plat::open_host_file(config_path_.c_str(), "r");
  if (!f) return;
  Level general = Level::Off, own = Level::Off;
  bool has_own = false;
  char line[512];
  const std::string own_key = name_ + ".level";
  while (std::fgets(line, sizeof line, f)) {
    std::string text = trimmed(line);
    if (text.empty() || text[0] == '#' || text[0] == ';') continue;
    size_t eq = text.find('=');
    if (eq == std::string::npos) continue;
    std::string key = trimmed(text.substr(0, eq));
    std::string value = trimmed(text.substr(eq + 1));
    if (plat::compare_nocase(key.c_str(), "file") == 0) {
      log_path_ = resolve(value);
    } else if (plat::compare_nocase(key.c_str(), "level") == 0) {
      level_of(value, &general);
    } else if (plat::compare_nocase(key.c_str(), own_key.c_str()) == 0) {
      has_own = level_of(value, &own) || has_own;
    }
  }
  std::fclose(f);
  level_ = has_own ? own : general;
}

// Whether a message of the level would be written.
bool Logger::enabled(Level level) {
  std::lock_guard<std::mutex> lock(mutex_);
  refresh();
  return level != Level::Off && level >= level_ && !log_path_.empty();
}

// Writes a line with time, thread, level and logger name when the level lets it through.
void Logger::write(Level level, const char* message, const char* arg0) {
  std::lock_guard<std::mutex> lock(mutex_);
  refresh();
  if (level == Level::Off || level < level_ || log_path_.empty()) return;
  static const char* const level_names[] = {"DEBUG", "INFO", "WARN", "ERROR"};
  plat::LocalTime t = plat::local_time();
  char head[96];
  std::snprintf(head, sizeof head, "%04d-%02d-%02d %02d:%02d:%02d,%03d [%d] %-5s ", t.year, t.month,
                t.day, t.hour, t.minute, t.second, t.millisecond,
                static_cast<int>(::syscall(SYS_gettid)), level_names[static_cast<int>(level)]);
  std::string text = format_message(message, arg0);
  FILE* f = plat::open_host_file(log_path_.c_str(), "a");
  if (!f) return;
  std::fprintf(f, "%s%s - %s\n", head, cp1252_to_utf8(name_).c_str(), cp1252_to_utf8(text).c_str());
  std::fclose(f);
}

// Writes at the debug level with a number for "{0}".
void Logger::debug(const char* message, int arg0) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", arg0);
  write(Level::Debug, message, number);
}

// Writes at the info level with a number for "{0}".
void Logger::info(const char* message, int arg0) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", arg0);
  write(Level::Info, message, number);
}

// The pattern with each "{0}" replaced by arg0 (as it is without arg0).
std::string format_message(const char* pattern, const char* arg0) {
  std::string out = pattern ? pattern : "";
  if (!arg0) return out;
  const std::string arg = arg0;
  for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + arg.size())) {
    out.replace(at, 3, arg);
  }
  return out;
}

// Windows-1252 text as UTF-8.
std::string cp1252_to_utf8(const std::string& text) {
  // Code points of 0x80..0x9F in Windows-1252; 0 marks the five unused bytes,
  // which are kept as the control characters of the same value.
  static const uint16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    uint32_t cp = c;
    if (c >= 0x80 && c < 0xA0 && high[c - 0x80] != 0) cp = high[c - 0x80];
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace plat::logging
