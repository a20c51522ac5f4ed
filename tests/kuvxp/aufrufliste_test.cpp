// The list of bound functions: the check of a signature in the kit's type
// words against a C prototype, which the binding table applies to every row
// at compile time, with a table of matching and drifted signatures; and the
// dialog file of extern declarations the build writes from the list, the
// only dialog file that declares external functions.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/aufrufsignaturen.h"
#include "app/kitsignatur.h"
#include "app/shell.h"
#include "fixture.h"
#include "iso/iso.h"
#include "kuvxp_fixture.h"

namespace {

using kuvxp::signatur_passt;

// Signatures that match their prototype.
static_assert(signatur_passt<int(int)>("integer(integer)"));
static_assert(signatur_passt<int(int)>("boolean(boolean)"));
static_assert(signatur_passt<void()>("void()"));
static_assert(signatur_passt<void(void)>("void(void)"));
static_assert(signatur_passt<int(int, char**, int*)>("integer(integer, string*, integer*)"));
static_assert(signatur_passt<const char*(int, const char*)>("string(integer, string)"));
static_assert(signatur_passt<double(double)>("double(double)"));
static_assert(signatur_passt<int(DM_ID, intptr_t*)>("integer(object, string*)"));
static_assert(signatur_passt<int(DM_ID, int)>("integer(record, integer)"));
static_assert(signatur_passt<int(void*, int, void*)>("integer(object, integer, object)"));
static_assert(signatur_passt<int(DM_ID, DM_CanvasEvent*)>(""));

// Drifted signatures: each differs from its prototype in one place.
static_assert(!signatur_passt<int(int)>("void(integer)"));
static_assert(!signatur_passt<void(int)>("integer(integer)"));
static_assert(!signatur_passt<int(const char*)>("integer(integer)"));
static_assert(!signatur_passt<int(int)>("integer(integer, integer)"));
static_assert(!signatur_passt<int(int, int)>("integer(integer)"));
static_assert(!signatur_passt<int(char**)>("integer(string)"));
static_assert(!signatur_passt<int(int*)>("integer(string*)"));
static_assert(!signatur_passt<int(double)>("integer(integer)"));
static_assert(!signatur_passt<int(int)>("integer(intger)"));
static_assert(!signatur_passt<int(int)>("integer integer"));
static_assert(!signatur_passt<int(DM_ID, DM_CanvasEvent*)>("integer(object, object)"));
// The gauge designation's fifth argument is a text, though unused.
static_assert(!signatur_passt<decltype(fis_Lehrenbezeichnung)>(
    "string(integer, integer, string, string, integer, string, string, string)"));

// The declarations of external functions in the dialog files of a program
// folder, by file path: each declared name with its signature.
std::map<std::string, std::map<std::string, std::string>> extern_lines() {
  std::map<std::string, std::map<std::string, std::string>> out;
  const std::regex declaration(R"re(^\s*extern\s*"([A-Za-z0-9_]+)"\s*"([^"]*)")re");
  for (const std::string& file : kuvtest::dialog_files()) {
    std::istringstream text(kuvtest::read_file(file));
    std::smatch m;
    for (std::string line; std::getline(text, line);)
      if (std::regex_search(line, m, declaration)) out[file][m[1]] = m[2];
  }
  return out;
}

// Only the file the build writes into its own dialog folder declares
// external functions (the checkout holds no copy of it), and it declares
// the record function and every bound name, but for the few the rules only
// bind (canvas functions and functions with arguments the kit does not
// pass), each with the signature of its row in the list.
TEST(Aufrufliste, OnlyTheWrittenFileDeclaresAndItDeclaresTheBoundNames) {
  namespace fs = std::filesystem;
  EXPECT_FALSE(fs::exists(kuvtest::dialog_source() + "/aufrufe.lua"));
  const std::string written = kuvtest::dialog_build() + "/aufrufe.lua";
  const auto lines = extern_lines();
  ASSERT_EQ(lines.count(written), 1u);
  EXPECT_EQ(lines.size(), 1u) << lines.begin()->first;
  const std::map<std::string, std::string>& declared = lines.at(written);
  EXPECT_EQ(declared.count("TextAufruf"), 1u);
  const std::set<std::string> only_bound = {"CF_AuswahlMV", "FG_EventFunc", "Fni_ParameterTransfer",
                                            "Flv_AufbiegungRL"};
  for (const DM_FuncMap& row : Aufruftabelle)
    EXPECT_EQ(declared.count(row.name), only_bound.count(row.name) ? 0u : 1u) << row.name;
  EXPECT_EQ(declared.size(), aufruftabelle_anzahl - only_bound.size() + 1);
  for (const kuvxp::Aufrufsignatur& row : kuvxp::aufrufsignaturen) {
    if (!*row.signatur) continue;
    const auto at = declared.find(row.name);
    ASSERT_NE(at, declared.end()) << row.name;
    EXPECT_EQ(at->second, row.signatur) << row.name;
  }
}

}  // namespace
