// The dialog's Lua global environment after loading: the kit's own words
// (those an empty dialog has) and the bound functions of the extern lines,
// nothing else. A screen file keeps its functions local and hands out what
// other screens call through the table it returns, so a function of a
// screen that leaks into the globals shows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "fixture.h"
#include "kuvxp_fixture.h"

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

}  // namespace
