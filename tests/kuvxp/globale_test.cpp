// The dialog's Lua global environment after loading: the kit's own words
// (those an empty dialog has) and the bound functions of the extern lines,
// nothing else. A screen file keeps its functions local and hands out what
// other screens call through the table it returns, so a function of a
// screen that leaks into the globals shows here. The names the dialog
// files' code reads and writes, taken from their compiled code, are those
// the dialog answers: a misspelt name in a rule shows here too.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "fixture.h"
#include "kuvxp_fixture.h"
#include "lua_globals.h"

namespace {

// The bound functions the dialog files declare (extern "Name" "...").
std::set<std::string> gebundene_namen() {
  std::set<std::string> names;
  const std::regex extern_line(R"re(^\s*extern\s+"(\w+)")re");
  for (const std::string& file : kuvtest::dialog_files()) {
    const std::string text = kuvtest::read_file(file);
    std::size_t begin = 0;
    while (begin < text.size()) {
      std::size_t end = text.find('\n', begin);
      if (end == std::string::npos) end = text.size();
      std::smatch m;
      const std::string line = text.substr(begin, end - begin);
      if (std::regex_search(line, m, extern_line)) names.insert(m[1].str());
      begin = end + 1;
    }
  }
  return names;
}

// The kit's own globals: those of a dialog that declares nothing.
std::set<std::string> kit_namen() {
  const std::string file = kuvtest::fresh_folder("leer") + "/leer.lua";
  kuvtest::write_file(file, "dialog \"LEER\" {}\n");
  dialogkit::test::Driver kit(false);
  EXPECT_TRUE(kit.load(file, {}));
  const std::vector<std::string> g = kit.lua_globals();
  return {g.begin(), g.end()};
}

class Globale : public kuvtest::ProgramTest {};

TEST_F(Globale, OnlyKitAndBoundNames) {
  const std::set<std::string> kit_eigene = kit_namen();
  ASSERT_TRUE(kit_eigene.count("window"));
  ASSERT_TRUE(kit_eigene.count("include"));
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  const std::set<std::string> gebunden = gebundene_namen();
  const std::vector<std::string> globale = kit->lua_globals();
  std::vector<std::string> fremde;
  for (const std::string& n : globale)
    if (!kit_eigene.count(n) && !gebunden.count(n)) fremde.push_back(n);
  EXPECT_EQ(fremde, std::vector<std::string>{});
}

// Every global name a dialog file's code reads is one the dialog answers:
// a word of the kit, a bound function or an object's label. The names are
// taken from the files' compiled code, so a misspelt call in a rule fails
// here, named by file and line, whether or not a test runs that rule. No
// dialog file assigns a global by name: a screen's own functions and
// values stay local.
TEST_F(Globale, DialogFilesReadOnlyNamesTheDialogAnswers) {
  const std::set<std::string> kit_eigene = kit_namen();
  std::set<std::string> bekannt = kit_eigene;
  const std::set<std::string> gebunden = gebundene_namen();
  bekannt.insert(gebunden.begin(), gebunden.end());
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  std::size_t objekte = 0;
  // The kit's words include its class words, by which the driver lists
  // the labels.
  for (const std::string& klasse : kit_eigene)
    for (const std::string& label : kit->labels(klasse)) {
      bekannt.insert(label);
      ++objekte;
    }
  ASSERT_GT(objekte, 500u);
  std::vector<std::string> fremde;
  std::size_t gelesen = 0;
  for (const std::string& pfad : kuvtest::dialog_files()) {
    const std::string name = std::filesystem::path(pfad).filename().string();
    std::vector<kuvtest::GlobalUse> zugriffe;
    std::string fehler;
    ASSERT_TRUE(kuvtest::chunk_globals(kuvtest::read_file(pfad), name, zugriffe, fehler))
        << name << ": " << fehler;
    for (const kuvtest::GlobalUse& z : zugriffe) {
      ++gelesen;
      if (z.write)
        fremde.push_back(name + ":" + std::to_string(z.line) + ": assigns the global " + z.name);
      else if (!bekannt.count(z.name))
        fremde.push_back(name + ":" + std::to_string(z.line) + ": reads the unknown global " +
                         z.name);
    }
  }
  EXPECT_GT(gelesen, 1000u);
  EXPECT_EQ(fremde, std::vector<std::string>{});
}

// The reader of compiled chunks finds each kind of access by name with its
// line, and none where _ENV is indexed by a computed key, also in a
// function whose constants outgrow an instruction's operand.
TEST(Chunkglobale, FindsEachAccessByNameWithItsLine) {
  std::string viele = "local t = {";
  for (int k = 0; k < 300; ++k) viele += "\"k" + std::to_string(k) + "\", ";
  viele += "}\nlocal x = spaet\nspaeter = x\nreturn _ENV[t[1]]\n";
  struct Fall {
    std::string chunk;
    std::vector<std::string> zugriffe;  // "name@line" reads, "=name@line" writes
  };
  const std::vector<Fall> faelle = {
      {"return foo", {"foo@1"}},
      {"local foo = 1\nreturn foo", {}},
      {"local t = {}\nt.x = bar\nreturn t.y", {"bar@2"}},
      {"foo = 1", {"=foo@1"}},
      {"local function f(a)\n  return a.b, c\nend\nreturn f", {"c@2"}},
      {"return function(self)\n\n  Fnl_Etwas(self.x)\nend", {"Fnl_Etwas@3"}},
      {"return _ENV.foo, _ENV[\"bar\"]", {"foo@1", "bar@1"}},
      {"local k = 'foo'\nreturn _ENV[k]", {}},
      {"for i = 1, 3 do log(i) end", {"log@1"}},
      {"local s = \"nicht_global\" -- auch_nicht\n--[[ nein ]] return s", {}},
      {viele, {"spaet@2", "=spaeter@3"}},
  };
  for (const Fall& fall : faelle) {
    std::vector<kuvtest::GlobalUse> zugriffe;
    std::string fehler;
    ASSERT_TRUE(kuvtest::chunk_globals(fall.chunk, "fall.lua", zugriffe, fehler)) << fehler;
    std::vector<std::string> gefunden;
    for (const kuvtest::GlobalUse& z : zugriffe)
      gefunden.push_back((z.write ? "=" : "") + z.name + "@" + std::to_string(z.line));
    EXPECT_EQ(gefunden, fall.zugriffe) << fall.chunk.substr(0, 60);
  }
  std::vector<kuvtest::GlobalUse> zugriffe;
  std::string fehler;
  EXPECT_FALSE(kuvtest::chunk_globals("return )", "kaputt.lua", zugriffe, fehler));
  EXPECT_NE(fehler.find("kaputt.lua:1:"), std::string::npos) << fehler;
}

// Every dialog file but the generated extern lines and the main file is a
// module: its last statement returns its table, a screen file's through
// bausteine.modul under its own file name (the name other screens ask it by).
TEST(Bildschirmdateien, EachReturnsItsTableUnderItsName) {
  namespace fs = std::filesystem;
  int files = 0;
  for (const std::string& path : kuvtest::dialog_files()) {
    const std::string name = fs::path(path).filename().string();
    if (name == "aufrufe.lua" || name == "sicht.lua") continue;
    ++files;
    const std::string text = kuvtest::read_file(path);
    const std::size_t at = text.rfind("\nreturn ");
    ASSERT_NE(at, std::string::npos) << name;
    const std::string kopf =
        name == "bausteine.lua" ? "return {" : "return bausteine.modul(\"" + name + "\", {";
    EXPECT_EQ(text.compare(at + 1, kopf.size(), kopf), 0) << name;
  }
  EXPECT_GE(files, 12);
}

}  // namespace
