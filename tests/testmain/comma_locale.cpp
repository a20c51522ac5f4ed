// The comma locale of the tests (see comma_locale.h).
#include "comma_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fixture.h"

namespace kuvtest {

namespace {

// The decimal sign of the named locale looked up in folder, through a locale
// object of its own: the process's locale stays, and LOCPATH is put back as
// it was. Empty when the locale cannot be found there.
std::string decimal_sign(const std::string& folder, const char* name) {
  const char* before = std::getenv("LOCPATH");
  // The value is copied because the setenv below may overwrite the text that before points to;
  // afterwards before only tells an unset variable from an empty one.
  const std::string kept = before ? before : "";
  ::setenv("LOCPATH", folder.c_str(), 1);
  std::string sign;
  if (locale_t loc = ::newlocale(LC_NUMERIC_MASK, name, nullptr)) {
    // The sign's text belongs to the locale object, so it is copied before freelocale.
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

CommaLocale make_comma_locale(const std::string& charmap) {
  CommaLocale l;
  l.name = "de_DE." + charmap;
  if (std::system("command -v localedef >/dev/null 2>&1") != 0) {
    l.missing = "localedef is not installed (the package \"locales\" of scripts/setup)";
    return l;
  }
  l.folder = fresh_folder("locales");
  // The slash in the output path makes localedef write a folder there instead of adding to the
  // system's locale archive; LOCPATH then finds it by name.
  const std::string command = "localedef -i de_DE -f '" + charmap + "' '" + l.folder + "/" +
                              l.name + "' >'" + l.folder + "/localedef.log' 2>&1";
  const int status = std::system(command.c_str());
  const std::string sign = decimal_sign(l.folder, l.name.c_str());
  // The sign decides, not the status, since localedef can end non-zero on mere warnings; an empty
  // sign means the locale did not load.
  if (sign != ",")
    l.missing = "localedef made no German locale (status " + std::to_string(status) + ", decimal sign \"" +
                sign + "\"): " + read_file(l.folder + "/localedef.log");
  return l;
}

std::string c_locale_environment() { return "LANG=C.UTF-8 LC_ALL=C.UTF-8"; }

int run_locale_copy(const std::string& filter, const std::string& environment, const std::string& value,
                    std::string& output) {
  char self[4096];
  // readlink writes no terminator, so one byte is held back for it.
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) {
    output = "the test program's own file is unknown";
    return -1;
  }
  self[n] = '\0';
  const std::string log = fresh_folder("locale-copy") + "/output.txt";
  // environment stays unquoted so that the shell splits it into separate settings; filter is
  // quoted, so its * reaches the copy unexpanded.
  const std::string command = "env " + environment + " " + locale_copy_marker + "='" + value + "' '" + self +
                              "' '--gtest_filter=" + filter + "' >'" + log + "' 2>&1";
  // This is the raw wait status: a copy that exits with 1 gives 256.
  const int status = std::system(command.c_str());
  output = read_file(log);
  return status;
}

std::string number_form_fault() {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", 9.026);
  double scanned = 0.0;
  // Under a comma locale the scan stops at the point and still counts one field, with 8 as its
  // value, so the value is compared too.
  const int fields = std::sscanf("8.95", "%lf", &scanned);
  const double read = std::strtod("9.026", nullptr);
  if (std::strcmp(text, "9.026") == 0 && fields == 1 && scanned == 8.95 && read == 9.026) return "";
  char seen[128];
  std::snprintf(seen, sizeof seen, "9.026 written as \"%s\", \"8.95\" scanned as %.4f, \"9.026\" read as %.4f",
                text, scanned, read);
  return seen;
}

}  // namespace kuvtest
