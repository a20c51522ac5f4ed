// Profile values of win.ini. The regional formats of the "intl" section come
// from "win.ini" in the program folder when it names them, else from the
// regional formats of the installation's language that the program set, else
// from the values Windows itself ships with (United States).
#include "platform/profile.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "base_state.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace plat {

namespace {

struct Default {
  const char* section;
  const char* key;
  const char* value;
};

const Default kDefaults[] = {
    {"intl", "iCountry", "1"},        {"intl", "sCountry", "United States"},
    {"intl", "sLanguage", "enu"},     {"intl", "iDate", "0"},
    {"intl", "iTime", "0"},           {"intl", "iTLZero", "0"},
    {"intl", "iLZero", "1"},          {"intl", "iMeasure", "1"},
    {"intl", "iDigits", "2"},         {"intl", "iNegNumber", "1"},
    {"intl", "iCurrency", "0"},       {"intl", "iCurrDigits", "2"},
    {"intl", "sCurrency", "$"},       {"intl", "sDate", "/"},
    {"intl", "sTime", ":"},           {"intl", "s1159", "AM"},
    {"intl", "s2359", "PM"},          {"intl", "sDecimal", "."},
    {"intl", "sThousand", ","},       {"intl", "sList", ","},
    {"intl", "sShortDate", "M/d/yyyy"}, {"intl", "sLongDate", "dddd, MMMM dd, yyyy"},
};

std::mutex g_defaults_mutex;  // guards the installation's defaults
// The values the program set in place of the shipped ones, by section and key
// in lower case ("intl\nidate").
std::map<std::string, std::string> g_installation_defaults;
// None set, as at start; the lock holds nothing between cases.
const bool defaults_noted =
    base_state().keep(g_installation_defaults) && base_state().keep_constant(g_defaults_mutex);

// The key of a section's value in the installation's defaults: both names in
// lower case, a line feed between them.
std::string default_key(const char* section, const char* key) {
  std::string k = std::string(section) + "\n" + key;
  for (char& c : k) c = char(std::tolower(static_cast<unsigned char>(c)));
  return k;
}

// Removes blanks and line ends from both ends of s.
void trim(std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  size_t b = s.find_last_not_of(" \t\r\n");
  s = a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Looks the key up in win.ini of the program folder.
bool from_win_ini(const char* section, const char* key, std::string* value) {
  std::string path = program_folder() + "/win.ini";
  FILE* f = open_host_file(path.c_str(), "r");
  if (!f) return false;
  char line[1024];
  bool in_section = false;
  bool found = false;
  while (!found && std::fgets(line, sizeof line, f)) {
    std::string s(line);
    trim(s);
    if (s.empty() || s[0] == ';') continue;
    if (s[0] == '[') {
      size_t close = s.find(']');
      std::string name = s.substr(1, close == std::string::npos ? std::string::npos : close - 1);
      trim(name);
      in_section = compare_nocase(name.c_str(), section) == 0;
      continue;
    }
    if (!in_section) continue;
    size_t eq = s.find('=');
    if (eq == std::string::npos) continue;
    std::string k = s.substr(0, eq);
    trim(k);
    if (compare_nocase(k.c_str(), key) != 0) continue;
    *value = s.substr(eq + 1);
    trim(*value);
    found = true;
  }
  std::fclose(f);
  return found;
}

// The value of key in section: from win.ini, else the system's default.
// False when neither has it.
bool lookup(const char* section, const char* key, std::string* value) {
  if (!section || !key) return false;
  if (from_win_ini(section, key, value)) return true;
  {
    std::lock_guard<std::mutex> lock(g_defaults_mutex);
    auto set = g_installation_defaults.find(default_key(section, key));
    if (set != g_installation_defaults.end()) {
      *value = set->second;
      return true;
    }
  }
  for (const Default& d : kDefaults) {
    if (compare_nocase(d.section, section) == 0 && compare_nocase(d.key, key) == 0) {
      *value = d.value;
      return true;
    }
  }
  return false;
}

}  // namespace

// Sets the value the key of the section has when win.ini does not name it.
void set_profile_default(const char* section, const char* key, const char* value) {
  if (!section || !key) return;
  std::lock_guard<std::mutex> lock(g_defaults_mutex);
  g_installation_defaults[default_key(section, key)] = value ? value : "";
}

// Copies the value of key in section (default_value when it has none) into
// out; answers copy_text's count.
size_t profile_string(const char* section, const char* key, const char* default_value, char* out,
                      size_t capacity) {
  std::string value;
  if (!lookup(section, key, &value)) value = default_value ? default_value : "";
  return copy_text(out, capacity, value.c_str());
}

// The value of key in section as a whole number, default_value when none.
int profile_int(const char* section, const char* key, int default_value) {
  std::string value;
  if (!lookup(section, key, &value)) return default_value;
  return std::atoi(value.c_str());
}

}  // namespace plat
