// A locale of the C library whose decimal sign is a comma (German,
// "de_DE.UTF-8", or of another character map such as "de_DE.ISO-8859-1"),
// made by localedef from the system's locale sources into a folder of the
// test, for the programs a test starts with LOCPATH there; the
// copy of a test program run in such a locale; and the check that the
// process reads and writes numbers in the C form.
#pragma once
#include <string>

namespace kuvtest {

struct CommaLocale {
  std::string folder;   // the folder LOCPATH names (host path)
  std::string name;     // the locale's name for LANG and LC_ALL
  std::string missing;  // why no locale could be made; empty when it was

  bool ok() const { return missing.empty(); }
  // The environment settings of a shell command that runs a program in the
  // locale: "LOCPATH='...' LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8".
  std::string environment() const;
};

// Makes the comma locale in a fresh folder below the test folder, its
// characters in charmap (its name then "de_DE.<charmap>"), and checks that
// its decimal sign is ",". Without localedef or the German locale sources
// (the Debian package "locales"), missing says so.
CommaLocale make_comma_locale(const std::string& charmap = "UTF-8");

// The environment settings of a shell command for the C library's own
// locale with UTF-8 characters ("LANG=C.UTF-8 LC_ALL=C.UTF-8").
std::string c_locale_environment();

// Set for the copy of a test program that runs in the locale under test; its
// value is for the copy's cases (a file name, or "1").
constexpr const char* locale_copy_marker = "KUV_LOCALE_CHILD";

// Runs a copy of the running test program with only the cases that filter
// names (a --gtest_filter pattern), in the locale of the environment
// settings, with locale_copy_marker set to value. Answers the copy's exit
// status (0 when its cases passed); output gets its output.
int run_locale_copy(const std::string& filter, const std::string& environment, const std::string& value,
                    std::string& output);

// Empty when the process writes and reads numbers in the C form (printf,
// strtod and sscanf take "." as the decimal sign), else what was seen.
std::string number_form_fault();

}  // namespace kuvtest
