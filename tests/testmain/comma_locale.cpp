// The comma locale of the tests (see comma_locale.h).
#include "comma_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "fixture.h"

namespace kuvtest {

namespace {

constexpr const char* comma_locale_name = "de_DE.UTF-8";

// The decimal sign of the named locale looked up in folder, through a locale
// object of its own: the process's locale stays, and LOCPATH is put back as
// it was. Empty when the locale cannot be found there.
std::string decimal_sign(const std::string& folder, const char* name) {
  const char* before = std::getenv("LOCPATH");
  const std::string kept = before ? before : "";
  ::setenv("LOCPATH", folder.c_str(), 1);
  std::string sign;
  if (locale_t loc = ::newlocale(LC_NUMERIC_MASK, name, nullptr)) {
    sign = ::nl_langinfo_l(RADIXCHAR, loc);
    ::freelocale(loc);
  }
  if (before)
    ::setenv("LOCPATH", kept.c_str(), 1);
  else
    ::unsetenv("LOCPATH");
  return sign;
}

}  // namespace

std::string CommaLocale::environment() const {
  return "LOCPATH='" + folder + "' LANG=" + name + " LC_ALL=" + name;
}

CommaLocale make_comma_locale() {
  CommaLocale l;
  l.name = comma_locale_name;
  if (std::system("command -v localedef >/dev/null 2>&1") != 0) {
    l.missing = "localedef is not installed (the package \"locales\" of scripts/setup)";
    return l;
  }
  l.folder = fresh_folder("locales");
  const std::string command = "localedef -i de_DE -f UTF-8 '" + l.folder + "/" + l.name +
                              "' >'" + l.folder + "/localedef.log' 2>&1";
  const int status = std::system(command.c_str());
  const std::string sign = decimal_sign(l.folder, comma_locale_name);
  if (sign != ",")
    l.missing = "localedef made no German locale (status " + std::to_string(status) + ", decimal sign \"" +
                sign + "\"): " + read_file(l.folder + "/localedef.log");
  return l;
}

std::string c_locale_environment() { return "LANG=C.UTF-8 LC_ALL=C.UTF-8"; }

}  // namespace kuvtest
