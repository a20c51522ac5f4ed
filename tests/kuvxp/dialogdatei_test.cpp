// The program's dialog file as a whole: every object name that the shell's
// sources address and every object of the language library's dialog-text table is
// found in the loaded dialog, each label is there once and at most 24
// characters long, and the windows the menus open are reachable.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/objekte.h"
#include "app/shell.h"
#include "app/sprache.h"
#include "dialogkit/dialogkit.h"
#include "fixture.h"
#include "kuvxp_fixture.h"
#include "lang/lang.h"
#include "text_lines.h"

namespace {

// The shell's sources: every .cpp file of the program's source folder (the
// folder above its dialog files), read whole.
std::string shell_sources() {
  namespace fs = std::filesystem;
  std::string text;
  const fs::path app = fs::path(kuvtest::dialog_source()).parent_path();
  for (const fs::directory_entry& f : fs::recursive_directory_iterator(app))
    if (f.is_regular_file() && f.path().extension() == ".cpp")
      text += kuvtest::read_file(f.path().string()) + "\n";
  return text;
}

// The text literals of the shell's sources, comments left out.
std::vector<std::string> shell_literals() {
  const std::string text = shell_sources();
  const std::regex token(
      R"re(//[^\n]*|/\*[\s\S]*?\*/|'(?:[^'\\\n]|\\.)*'|"((?:[^"\\\n]|\\.)*)")re");
  std::vector<std::string> out;
  for (std::sregex_iterator m(text.begin(), text.end(), token), end; m != end; ++m)
    if ((*m)[1].matched) out.push_back((*m)[1].str());
  return out;
}

// Whether a text names an object of the dialog: a label of the generated
// list of the dialog's names, or a path through the dialog to a label or to
// a class's default object ("KUVXP.GCD", "KUVXP.WINDOW").
bool names_an_object(const std::string& text) {
  auto label = [](std::string_view w) {
    return std::binary_search(std::begin(objekte::alle), std::end(objekte::alle), w);
  };
  return label(text) || text == objekte::KUVXP ||
         std::find(std::begin(objekte::pfade), std::end(objekte::pfade), text) !=
             std::end(objekte::pfade);
}
// Every object name of the dialog-text table, each once.
std::set<std::string> table_names() {
  std::set<std::string> names;
  DialogtexteDurchgehen([&](int, const sprachstruct& satz) {
    SatzobjekteDurchgehen(satz, [&](const char* objekt, int) { names.insert(objekt); });
  });
  return names;
}

// One attribute of an object as an integer; ok tells whether the object has it.
int attribute(DM_ID object, DM_Attribute code, bool* ok = nullptr) {
  DM_Value v{};
  v.type = DT_integer;
  bool answered = DM_GetValue(object, code, 0, &v, 0) != 0;
  if (ok) *ok = answered;
  return answered ? v.value.integer : 0;
}

// The children of an object, in their order (none for an object without).
std::vector<DM_ID> children(DM_ID parent) {
  std::vector<DM_ID> out;
  const int count = attribute(parent, AT_childcount);
  for (int k = 1; k <= count; ++k) {
    DM_Value child{};
    child.type = DT_object;
    if (DM_GetValue(parent, AT_child, k, &child, 0)) out.push_back(child.value.id);
  }
  return out;
}

class Dialogdatei : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    kuvtest::ProgramTest::SetUp();
    kit = std::make_unique<dialogkit::test::Driver>(false);
    std::vector<DM_FuncMap> table(Aufruftabelle, Aufruftabelle + aufruftabelle_anzahl);
    ASSERT_TRUE(
        kit->load("sicht.dll", table, {{"TextAufruf", reinterpret_cast<DM_FuncPtr>(&TextAufruf)}}))
        << kuvtest::joined(kit->log(), " ");
    collect(kit->dialog());
  }

  // Walks the object tree below an object and counts every label.
  void collect(DM_ID object) {
    for (DM_ID child : children(object)) {
      DM_Value label{};
      label.type = DT_string;
      if (DM_GetValue(child, AT_label, 0, &label, 0) && label.value.string)
        ++labels[label.value.string];
      collect(child);
    }
  }

  // The names of the set that the loaded dialog does not resolve.
  std::vector<std::string> missing(const std::set<std::string>& names) const {
    std::vector<std::string> out;
    for (const std::string& n : names)
      if (kit->id(n) == 0) out.push_back(n);
    return out;
  }

  std::map<std::string, int> labels;
};

// The dialog stands in several files of the program folder: the main file
// includes every other dialog file of the source folder, so that none is
// shipped without being loaded, and each is included once.
TEST(DialogdateiTeile, MainFileIncludesEveryScreenFileOnce) {
  namespace fs = std::filesystem;
  std::string main_file = kuvtest::read_file(kuvtest::dialog_source() + "/sicht.lua");
  int files = 0;
  for (const std::string& file : kuvtest::dialog_files()) {
    if (fs::path(file).filename() == "sicht.lua") continue;
    ++files;
    std::string include = "include(\"" + fs::path(file).filename().string() + "\")";
    size_t at = main_file.find(include);
    EXPECT_NE(at, std::string::npos) << include;
    if (at != std::string::npos) {
      EXPECT_EQ(main_file.find(include, at + 1), std::string::npos) << include;
    }
  }
  EXPECT_GE(files, 1);
}

// The screen files share one table of globals: a function defined in two
// of them (or twice in one) would leave only the one loaded last, and the
// other screen's rules would call it.
TEST(DialogdateiTeile, EveryGlobalFunctionDefinedOnce) {
  namespace fs = std::filesystem;
  const std::regex definition("^function ([A-Za-z_][A-Za-z_0-9.]*)\\s*\\(");
  std::map<std::string, std::string> defined;
  std::vector<std::string> twice;
  for (const std::string& path : kuvtest::dialog_files()) {
    std::istringstream text(kuvtest::read_file(path));
    std::string line;
    std::smatch m;
    while (std::getline(text, line)) {
      if (!std::regex_search(line, m, definition)) continue;
      const std::string file = fs::path(path).filename().string();
      auto [at, fresh] = defined.emplace(m[1].str(), file);
      if (!fresh) twice.push_back(m[1].str() + " (" + at->second + ", " + file + ")");
    }
  }
  EXPECT_GT(defined.size(), 50u);
  std::string all;
  for (const std::string& t : twice) all += t + " ";
  EXPECT_EQ(all, "");
}

TEST_F(Dialogdatei, HoldsEveryObjectOfTheDialogTextTable) {
  std::set<std::string> names = table_names();
  EXPECT_GT(names.size(), 400u);
  EXPECT_EQ(kuvtest::joined(missing(names), " "), "");
}

// The shell names every object through the generated constants of its
// header app/objekte.h (objekte::FKuv), never by a text literal nor by a
// word of one ("FKuv FAktpar"), so that a name the dialog no longer has
// fails the build.
TEST(DialogdateiNamen, ShellNamesNoObjectByALiteral) {
  const std::vector<std::string> literals = shell_literals();
  EXPECT_GT(literals.size(), 500u);
  std::set<std::string> named;
  for (const std::string& l : literals) {
    std::istringstream words(l);
    for (std::string w; words >> w;)
      if (names_an_object(w)) named.insert(w);
  }
  EXPECT_EQ(kuvtest::joined({named.begin(), named.end()}, " "), "");
}

// The generated list holds the dialog's objects, sorted, as the check above
// and the families of numbered objects read it.
TEST(DialogdateiNamen, GeneratedListIsSortedAndHoldsTheObjects) {
  EXPECT_GT(std::size(objekte::alle), 1000u);
  EXPECT_TRUE(std::is_sorted(std::begin(objekte::alle), std::end(objekte::alle)));
  EXPECT_TRUE(names_an_object("FKuv"));
  EXPECT_TRUE(names_an_object("KUVXP.GCD"));
  EXPECT_TRUE(names_an_object("KUVXP.WINDOW"));
  EXPECT_FALSE(names_an_object("SttBwert"));
  EXPECT_FALSE(names_an_object("KUVXP.NOSUCHCLASS"));
}

TEST_F(Dialogdatei, EveryLabelOnceAndShort) {
  EXPECT_GT(labels.size(), 1000u);
  for (const auto& [label, count] : labels) {
    EXPECT_EQ(count, 1) << label;
    EXPECT_LE(label.size(), 24u) << label;
    EXPECT_FALSE(label.empty());
  }
  // The table's own first path names the dialog and the main window.
  EXPECT_EQ(kit->id("KUVXP.FKuv"), kit->id("FKuv"));
}

// Every item of the window menu opens its window, and the window's frame
// closes it again.
TEST_F(Dialogdatei, WindowMenuOpensEveryScreen) {
  kit.reset();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  DM_ID menu = kit->id("MDaso6");
  ASSERT_NE(menu, 0u);
  int count = kit->integer("MDaso6", AT_childcount);
  EXPECT_GT(count, 40);
  for (int k = 1; k <= count; ++k) {
    std::string item = kit->object_label("MDaso6", AT_child, k);
    ASSERT_EQ(item.rfind("Mi_", 0), 0u) << item;
    std::string window = item.substr(3);
    ASSERT_NE(kit->id(window), 0u) << window;
    EXPECT_EQ(kit->integer(window, AT_visible), 0) << window;
    ASSERT_TRUE(kit->click(item)) << item;
    kit->run_until_idle();
    EXPECT_EQ(kit->integer(window, AT_visible), 1) << window;
    ASSERT_TRUE(kit->close(window)) << window;
    kit->run_until_idle();
    EXPECT_EQ(kit->integer(window, AT_visible), 0) << window;
  }
}

// The language reaches the messages: the texts the dialog-text table writes
// into a value land in the message variables, plain texts in the message
// resources.
TEST_F(Dialogdatei, LanguageFillsTheMessages) {
  kit.reset();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->text("MessenStopp", AT_value), "Messung angehalten");
  EXPECT_EQ(kit->text("MM", AT_value), "mm");
  EXPECT_EQ(kit->text("TxtCancel", AT_text), "Abbruch");
  ASSERT_TRUE(kit->click("MDaso5_2"));
  kit->run_until_idle();
  EXPECT_EQ(kit->text("MessenStopp", AT_value), "Measurement stopped");
  EXPECT_EQ(kit->text("TxtCancel", AT_text), "Cancel");
}

std::string label_of(DM_ID object) {
  DM_Value v{};
  v.type = DT_string;
  if (DM_GetValue(object, AT_label, 0, &v, 0) && v.value.string) return v.value.string;
  return "";
}

// Collects the objects below parent (of the pixel size given) that do not lie
// inside it; positions count in the parent's raster.
void outside(DM_ID parent, int width, int height, std::vector<std::string>& found) {
  int xr = std::max(1, attribute(parent, AT_xraster));
  int yr = std::max(1, attribute(parent, AT_yraster));
  for (DM_ID child : children(parent)) {
    bool placed = false;
    int w = attribute(child, AT_width, &placed) * xr;
    if (!placed) continue;  // menus, resources, variables
    int h = attribute(child, AT_height) * yr;
    int x = attribute(child, AT_xleft) * xr;
    int y = attribute(child, AT_ytop) * yr;
    if (x < 0 || y < 0 || x + w > width + 2 || y + h > height + 2) found.push_back(label_of(child));
    outside(child, w, h, found);
  }
}

// After the start (screen factor 1, the rasters set) every object lies inside
// its window or group box, the captions of the table windows included.
TEST_F(Dialogdatei, EveryObjectInsideItsWindow) {
  kit.reset();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  std::vector<std::string> found;
  for (DM_ID child : children(kit->dialog())) {
    bool placed = false;
    int w = attribute(child, AT_width, &placed);
    if (placed) outside(child, w, attribute(child, AT_height), found);
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

// The menus of the main window open the screens they name.
TEST_F(Dialogdatei, MenusOpenTheirScreens) {
  kit.reset();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  const std::pair<const char*, const char*> menus[] = {
      {"MDaso1_3", "FRecMM"},     {"MDaso1_4", "FSetA"},   {"MDaso1_8", "FMessbed"},
      {"MDaso2_1", "FGage"},      {"MDaso2_2", "FEin4"},   {"MDaso2_2D", "FAnzmm"},
      {"MDaso2_2R", "FReferenz"}, {"MDaso2_5", "FEin6"},   {"MDaso3_1_J", "FConf1"},
      {"MDaso3_4", "FConf4"},     {"MDaso3_7", "FConf7"},  {"MDaso3_14", "FConf9"},
      {"Mi_Info", "FInfo"},       {"Mi_Wechsel", "FInst"}, {"MDaso3_9", "FConf9_A"},
  };
  for (const auto& [item, window] : menus) {
    ASSERT_TRUE(kit->click(item)) << item;
    kit->run_until_idle();
    EXPECT_EQ(kit->integer(window, AT_visible), 1) << item << " " << window;
  }
}

}  // namespace
