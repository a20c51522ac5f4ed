// A dialog file split into files of the program folder: include runs a file
// of the folder once in the main file's sandbox; names outside the folder,
// missing and broken files refuse the dialog with the file and line, and a
// refused dialog is reported on the screen and on standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include <lauxlib.h>
#include <lua.h>

#include "fixture.h"
#include "kit_fixture.h"
#include "platform/msgbox.h"
#include "row_name.h"

using dialogkit::test::Driver;
using kittest::log_has;

namespace {

namespace fs = std::filesystem;

// The main file: the included file's answer and how often its top level ran.
const char* const main_file =
    "local antwort = include(\"%s\")\n"
    "include(\"%s\")\n"
    "dialog \"HAUPT\" {\n"
    "  variable \"Antwort\" { type = \"string\", value = tostring(antwort) },\n"
    "  variable \"Laeufe\" { type = \"integer\", value = laeufe or 0 },\n"
    "  variable \"Geladen\" { type = \"integer\",\n"
    "    value = (dofile == nil and loadfile == nil and load == nil and require == nil\n"
    "             and io == nil and ohne_laden) and 1 or 0 },\n"
    "  bildschirm(),\n"
    "}\n";

std::string main_text(const std::string& first, const std::string& second) {
  char text[1024];
  std::snprintf(text, sizeof text, main_file, first.c_str(), second.c_str());
  return text;
}

// A screen file: declares its window in a builder, counts its runs and
// checks that the loading functions stay out of its reach too.
const char* const screen_file =
    "laeufe = (laeufe or 0) + 1\n"
    "ohne_laden = dofile == nil and loadfile == nil and load == nil and require == nil\n"
    "function bildschirm()\n"
    "  return window \"FTeil\" { visible = false,\n"
    "    pushbutton \"PushTeil\" { text = \"Teil\" },\n"
    "  }\n"
    "end\n"
    "return \"teil\"\n";

class KitInclude : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = kuvtest::test_folder();
    fs::remove_all(folder_ + "/teile");
    fs::create_directories(folder_ + "/teile");
  }
  void TearDown() override {
    fs::remove_all(folder_ + "/teile");
    std::remove((folder_ + "/haupt.lua").c_str());
    std::remove((folder_ + "/teil.lua").c_str());
  }
  std::string folder_;
};

TEST_F(KitInclude, FileOfTheProgramFolderRunsOnceInTheSandbox) {
  kuvtest::write_file(folder_ + "/teile/teil.lua", screen_file);
  // The second include names the same file another way.
  kuvtest::write_file(folder_ + "/haupt.lua", main_text("teile/teil.lua", "./teile/teil.lua"));
  Driver d(false);
  ASSERT_TRUE(d.load("haupt.dll", {})) << (d.log().empty() ? "" : d.log().back());
  EXPECT_EQ(d.text("Antwort", AT_value), "teil");
  EXPECT_EQ(d.integer("Laeufe", AT_value), 1);
  EXPECT_EQ(d.integer("Geladen", AT_value), 1);
  EXPECT_NE(d.id("PushTeil"), 0u);
  EXPECT_NE(d.id("FTeil"), 0u);
}

TEST_F(KitInclude, MainFileIncludedAgainDoesNotRunTwice) {
  kuvtest::write_file(folder_ + "/teil.lua", screen_file);
  kuvtest::write_file(folder_ + "/haupt.lua", main_text("teil.lua", "haupt.lua"));
  Driver d(false);
  ASSERT_TRUE(d.load("haupt.dll", {})) << (d.log().empty() ? "" : d.log().back());
  EXPECT_EQ(d.integer("Laeufe", AT_value), 1);
}

// What Lua's compiler makes of a text: a precompiled chunk.
std::string precompiled(const std::string& text) {
  lua_State* L = luaL_newstate();
  std::string bytes;
  if (luaL_loadstring(L, text.c_str()) == LUA_OK)
    lua_dump(
        L,
        [](lua_State*, const void* p, size_t n, void* out) {
          static_cast<std::string*>(out)->append(static_cast<const char*>(p), n);
          return 0;
        },
        &bytes, 0);
  lua_close(L);
  return bytes;
}

// A precompiled chunk is refused as the main file and as an included one:
// Lua runs such a chunk without checking it. Its text would have loaded.
TEST_F(KitInclude, PrecompiledChunkIsRefusedAsADialogFile) {
  struct Case {
    const char* file;
    std::string main, part;
  };
  const std::string main = main_text("teil.lua", "teil.lua");
  for (const Case& c : {Case{"haupt.lua", precompiled(main), screen_file},
                        Case{"teil.lua", main, precompiled(screen_file)}}) {
    SCOPED_TRACE(c.file);
    ASSERT_EQ(c.file == std::string("haupt.lua") ? c.main[0] : c.part[0], '\x1b');
    kuvtest::write_file(folder_ + "/haupt.lua", c.main);
    kuvtest::write_file(folder_ + "/teil.lua", c.part);
    Driver d(false);
    d.clear_log();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(d.load("haupt.dll", {}));
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(log_has(d, std::string("dialog file refused: ") + c.file +
                               ": a precompiled chunk, not the text of a dialog file"))
        << (d.log().empty() ? "(no log)" : d.log().back());
    EXPECT_EQ(DM_PathToID(0, "HAUPT"), 0u);
  }
  kuvtest::write_file(folder_ + "/haupt.lua", main);
  kuvtest::write_file(folder_ + "/teil.lua", screen_file);
  Driver d(false);
  EXPECT_TRUE(d.load("haupt.dll", {})) << (d.log().empty() ? "" : d.log().back());
}

struct BadInclude {
  const char* name;
  const char* included;  // the name the main file includes
  const char* text;      // the text of teil.lua, nullptr for none
  const char* logged;
};
void PrintTo(const BadInclude& c, std::ostream* os) { *os << c.name; }

class KitIncludeRefuses : public KitInclude, public ::testing::WithParamInterface<BadInclude> {};

TEST_P(KitIncludeRefuses, TheDialogWithTheFileAndLine) {
  const BadInclude& c = GetParam();
  if (c.text) kuvtest::write_file(folder_ + "/teil.lua", c.text);
  // A file outside the program folder that a link inside it points to.
  fs::path outside = folder_ + "_draussen.lua";
  kuvtest::write_file(outside.string(), screen_file);
  std::error_code e;
  fs::remove(folder_ + "/teile/link.lua", e);
  fs::create_symlink(outside, folder_ + "/teile/link.lua", e);
  kuvtest::write_file(folder_ + "/haupt.lua", main_text(c.included, c.included));
  plat::clear_message_box_log();
  Driver d(false);
  d.clear_log();
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(d.load("haupt.dll", {}));
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(log_has(d, c.logged)) << (d.log().empty() ? "(no log)" : d.log().back());
  EXPECT_EQ(DM_PathToID(0, "HAUPT"), 0u);
  // The reason also goes to standard error and into a message box.
  EXPECT_NE(err.find(c.logged), std::string::npos) << err;
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(c.logged), std::string::npos) << boxes[0].text;
  fs::remove(outside);
}

INSTANTIATE_TEST_SUITE_P(
    Kit, KitIncludeRefuses,
    ::testing::Values(
        BadInclude{"Missing", "fehlt.lua", nullptr,
                   "haupt.lua:1: dialog file fehlt.lua cannot be opened in the program folder"},
        BadInclude{"ParentFolder", "../teil.lua", screen_file,
                   "haupt.lua:1: include of ../teil.lua refused: a \"..\" component"},
        BadInclude{"ParentInsideThePath", "teile/../teil.lua", screen_file,
                   "haupt.lua:1: include of teile/../teil.lua refused: a \"..\" component"},
        BadInclude{"AbsolutePath", "/etc/passwd", nullptr,
                   "haupt.lua:1: include of /etc/passwd refused: an absolute path"},
        BadInclude{"WindowsPath", "teile\\\\teil.lua", nullptr, "refused: a Windows path"},
        BadInclude{
            "LinkOutOfTheFolder", "teile/link.lua", nullptr,
            "haupt.lua:1: dialog file teile/link.lua cannot be opened in the program folder"},
        BadInclude{"Folder", "teile", nullptr,
                   "haupt.lua:1: dialog file teile cannot be opened in the program folder"},
        BadInclude{"SyntaxError", "teil.lua", "laeufe = 1\nfunction bildschirm(\n", "teil.lua:3:"},
        BadInclude{"ErrorWhileRunning", "teil.lua", "laeufe = 1\nlocal x = nil\nx.y = 1\n",
                   "teil.lua:3: attempt to index a nil value"},
        BadInclude{"LoadingFunctionsStayOut", "teil.lua", "dofile(\"teil.lua\")\n",
                   "teil.lua:1: attempt to call a nil value"}),
    kuvtest::RowName());

// A chain of nested includes deeper than the kit takes is refused with the
// file and line of the include that goes too deep, not by Lua's C stack.
TEST_F(KitInclude, DeepChainOfIncludesIsRefusedWithItsLine) {
  for (int i = 1; i <= 300; ++i)
    kuvtest::write_file(folder_ + "/teile/k" + std::to_string(i) + ".lua",
                        i < 300 ? "include(\"teile/k" + std::to_string(i + 1) + ".lua\")\n"
                                : std::string("return 1\n"));
  kuvtest::write_file(folder_ + "/haupt.lua", main_text("teile/k1.lua", "teile/k1.lua"));
  plat::clear_message_box_log();
  {
    Driver d(false);
    d.clear_log();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(d.load("haupt.dll", {}));
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(log_has(d, "dialog file refused: teile/k32.lua:1: include of teile/k33.lua "
                           "refused: more than 32 nested includes"))
        << (d.log().empty() ? "" : d.log().back());
    EXPECT_FALSE(log_has(d, "stack overflow"));
  }
  // The kit goes on: a dialog of a few includes loads afterwards.
  for (int i = 1; i <= 3; ++i)
    kuvtest::write_file(folder_ + "/teile/k" + std::to_string(i) + ".lua",
                        i < 3 ? "include(\"teile/k" + std::to_string(i + 1) + ".lua\")\n"
                              : std::string(screen_file));
  Driver d(false);
  EXPECT_TRUE(d.load("haupt.dll", {})) << (d.log().empty() ? "" : d.log().back());
}

// A label the included file declares twice is refused with its line there.
TEST_F(KitInclude, DeclarationErrorOfAnIncludedFileNamesItsLine) {
  kuvtest::write_file(folder_ + "/teil.lua",
                      "function bildschirm()\n"
                      "  return window \"FTeil\" {\n"
                      "    pushbutton \"FTeil\" {},\n"
                      "  }\n"
                      "end\n");
  kuvtest::write_file(folder_ + "/haupt.lua", main_text("teil.lua", "teil.lua"));
  Driver d(false);
  d.clear_log();
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(d.load("haupt.dll", {}));
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(log_has(d, "dialog file refused: teil.lua:"))
      << (d.log().empty() ? "" : d.log().back());
  EXPECT_TRUE(log_has(d, "label FTeil is declared twice (first at line 3)"));
}

}  // namespace
