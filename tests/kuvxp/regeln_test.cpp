// The rules of the loaded dialog, generated from the dialog itself: every
// push button and menu item has a select rule of its own, and every function
// of the binding table is called by a rule of the dialog files or by the
// program's own code. The few keys still without a job and the functions no
// rule calls are listed here with the reason.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/objektzugriff.h"
#include "app/shell.h"
#include "dialogkit/testdriver.h"
#include "fixture.h"
#include "kuvxp_fixture.h"
#include "platform/filedialog.h"
#include "platform/paths.h"

namespace {

// Keys that have no select rule yet, with the reason.
const std::map<std::string, std::string> keys_pending = {
    // Pictures of the task's method that the program sets; no key.
    {"B_Meas", "picture holder, insensitive"},
    {"B_AnzMM", "picture holder, insensitive"},
    {"B_Next5", "picture holder, insensitive"},
    {"B_Next4", "picture holder, insensitive"},
    // Hidden at every start by the start configuration; the keypad jog keys move the stand.
    {"PushMeasPlus", "hidden at every start"},
    {"PushMeasMinus", "hidden at every start"},
    // Named by the system's dialog texts; the calliper window holds no table of the core.
    {"PushC91_Sp", "calliper window: no table to store, kept hidden"},
    // Keys that have no job, kept for the texts the language files give them.
    {"PushGggExport", "no job; kept for its text, hidden and insensitive"},
    {"PbZVD_AL", "no job; kept for its text, hidden and insensitive"},
    {"PbZVD_L", "no job; kept for its text, hidden and insensitive"},
    {"PbZVD_SP", "no job; kept for its text, hidden and insensitive"},
};

// Functions of the binding table that no rule of the dialog calls, with the
// reason: the program calls them itself, or their screens' rules are pending.
const std::map<std::string, std::string> called_by_program = {
    {"TextAufruf", "record function of the language texts, bound apart"},
    // The program calls these itself.
    {"DDETerminateMessen", "the data-exchange hook ends a partner's conversation"},
    {"ISStartoption", "the data-exchange server at a partner's start"},
    {"ISISAPos", "the shell's own position scaling"},
    {"ISRecordOG", "the print of a record writes its plain form"},
    {"Fnv_KonfSortimentBelegen", "the shell's set screens"},
    {"Fnl_A250fahren", "the keypad jog hook"},
    {"Fnl_Protokoll", "the record channels of the shell"},
    // The shell's C++ or the core calls these; no rule needs them.
    {"Fll_Toleranzfeld", "the shell's C++ builds the gauge's title with it"},
    {"Fii_HoleParameter", "the core's gauge-block set actions call it"},
    // No screen has a job for these.
    {"MyAktpar", "a name helper; the rules build their names in Lua"},
    {"Fii_Auswahl",
     "selection rows of the gauge types; the gauge window checks its sizes by the shell's check "
     "classes and asks for no row"},
    {"Flv_AufbiegungRL",
     "hands its value through a double*; the rules' variables are integers and texts only"},
    {"Fli_Amiklasse_neu", "accuracy classes of a list no screen of the gauge selection shows"},
    {"Fti_HoleText", "captions of the text library that the language files give the screens"},
    {"Fni_ParameterTransfer", "the binding's hand-over test of texts and numbers; no screen"},
    // Helpers of the gauge-block selection: the core builds the selection
    // window's texts with them, which the window shows.
    {"Fnd_MassUeberDraehte", "the target size over three wires that the selection's start offers"},
    {"Fnv_EndmassText", "the size texts of the total and the stacked blocks"},
    {"Fncp_SortimentZeile", "the assortment lines of the selection list"},
    // No screen places these.
    {"ShowKopp",
     "minimises (1) and restores (2) the program's frame window; no screen has a key or menu item "
     "for it"},
    {"Fnl_V24OutLetzteMessstelle",
     "sends the last point on the output port; the core sends each point itself when point output "
     "is on, and no screen asks for it"},
    {"Fdl_DateiNameIS",
     "builds and tests record and parameter file names from a folder and a name; the screens name "
     "their files in the file dialog"},
};

// The text of every dialog file of the program, comments left out.
std::string rules_text() {
  namespace fs = std::filesystem;
  std::string all;
  for (const fs::directory_entry& f : fs::directory_iterator(kuvtest::dialog_source())) {
    if (f.path().extension() != ".lua") continue;
    std::string text = kuvtest::read_file(f.path().string());
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(at, end - at);
      size_t comment = line.find("--");
      if (comment != std::string::npos) line.resize(comment);
      all += line + "\n";
      at = end + 1;
    }
  }
  return all;
}

// Whether the text calls the function by name (a call, or the canvas
// function a canvas names) and declares it.
bool called(const std::string& text, const std::string& name) {
  const bool declared = text.find("extern \"" + name + "\"") != std::string::npos ||
                        text.find("canvasfunc = \"" + name + "\"") != std::string::npos;
  if (text.find("canvasfunc = \"" + name + "\"") != std::string::npos) return true;
  size_t at = 0;
  while ((at = text.find(name + "(", at)) != std::string::npos) {
    const bool own_word = at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) ||
                                       text[at - 1] == '_' || text[at - 1] == '"');
    if (own_word) return declared;
    at += name.size();
  }
  return false;
}

std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += n + " ";
  return s;
}

class Regeln : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    kuvtest::ProgramTest::SetUp();
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
  }
};

// Every push button and menu item of the dialog, shown at start or later,
// has a select rule of its own, except the pending keys.
TEST_F(Regeln, EveryKeyAndMenuItemHasASelectRule) {
  std::vector<std::string> without;
  int keys = 0;
  for (const char* kind : {"pushbutton", "menuitem"}) {
    for (const std::string& label : kit->labels(kind)) {
      ++keys;
      if (kit->has_rule(label, "select") || keys_pending.count(label)) continue;
      without.push_back(label);
    }
  }
  EXPECT_GT(keys, 300);
  EXPECT_EQ(joined(without), "");
}

// The pending keys are keys of the dialog.
TEST_F(Regeln, PendingKeysAreKeysOfTheDialog) {
  std::set<std::string> keys;
  for (const char* kind : {"pushbutton", "menuitem"})
    for (const std::string& label : kit->labels(kind)) keys.insert(label);
  for (const auto& [label, reason] : keys_pending)
    EXPECT_TRUE(keys.count(label)) << label << ": " << reason;
}

// An operator meets no key without a job: at start, a pending key is hidden,
// or it holds a picture and cannot be pressed; one kept only for its text is
// hidden and insensitive.
TEST_F(Regeln, PendingKeysMeetNoOperator) {
  for (const auto& [label, reason] : keys_pending) {
    if (reason.rfind("picture holder", 0) == 0) {
      EXPECT_EQ(kit->integer(label, AT_sensitive), 0) << label;
      continue;
    }
    EXPECT_EQ(kit->integer(label, AT_visible), 0) << label << ": " << reason;
    if (reason.find("insensitive") != std::string::npos) {
      EXPECT_EQ(kit->integer(label, AT_sensitive), 0) << label << ": " << reason;
    }
  }
}

// Every key's select rule runs without a fault: each push button and menu
// item, its window shown and the key made reachable, is clicked once in a
// started program (file dialogs cancelled), and the kit logs no broken rule,
// no bad call and no object name that the dialog does not hold. The
// program's end key is left out.
TEST_F(Regeln, EveryKeysRuleRunsWithoutAFault) {
  plat::set_file_dialog_policy([](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{false, ""};
  });
  std::vector<std::string> faults;
  int clicked = 0;
  for (const char* kind : {"pushbutton", "menuitem"}) {
    for (const std::string& label : kit->labels(kind)) {
      if (!kit->has_rule(label, "select") || label == "MDaso4_1") continue;
      const std::string window = kit->window_of(label);
      if (!window.empty()) SetzeVisible(window.c_str(), 1, 0);
      SetzeVisible(label.c_str(), 1, 0);
      SetzeSensitive(label.c_str(), 1);
      kit->clear_log();
      if (!kit->click(label)) continue;
      ++clicked;
      kit->run_until_idle();
      for (const std::string& line : kit->log())
        if (line.find("rule ") != std::string::npos ||
            line.find(" is not bound") != std::string::npos ||
            line.find(" arguments, ") != std::string::npos ||
            line.find(": argument ") != std::string::npos ||
            line.find("cannot be prepared") != std::string::npos ||
            line.find("DM_PathToID: no object") != std::string::npos)
          faults.push_back(label + ": " + line);
    }
  }
  plat::set_file_dialog_policy({});
  EXPECT_GT(clicked, 200);
  EXPECT_EQ(joined(faults), "");
}

// The keys of the result page lead where their captions say: the gauge
// selection, the chart, the set positions, the parameter screen of the next
// part, or back to the main window.
TEST_F(Regeln, ResultPageKeysLeadToTheirScreens) {
  const struct {
    const char* key;
    const char* shown;  // nullptr: only the result page closes
  } cases[] = {
      {"PushNextA5", "FLehrenwahl"},
      {"PushNextAChart", "FDiagramm"},
      {"PushNextAZurueckSatz", "FSatzpositionen"},
      {"PushNextA6", "FMessbed"},
      {"PushNextAZurueck", nullptr},
  };
  // The way back to the set's positions shows while a set is open.
  SetzeVisible("PushNextAZurueckSatz", 1, 0);
  for (const auto& c : cases) {
    SetzeVisible("FNext", 1, 0);
    if (c.shown) SetzeVisible(c.shown, 0, 0);
    ASSERT_TRUE(kit->click(c.key)) << c.key;
    kit->run_until_idle();
    if (c.shown) {
      EXPECT_EQ(kit->integer(c.shown, AT_visible), 1) << c.key;
    }
    if (std::string(c.key) != "PushNextAChart") {
      EXPECT_EQ(kit->integer("FNext", AT_visible), 0) << c.key;
    }
  }
}

// The template keys: the template file chosen in the file dialog becomes the
// core's template folder and file; export writes the transfer files and
// the document to open, open writes only the document to open.
TEST_F(Regeln, TemplateKeysOpenTheChosenTemplate) {
  namespace fs = std::filesystem;
  fs::create_directories("drive_c/DASO_MS_Transfer/DASO-Word");
  fs::create_directories("drive_c/DASO_MS_Transfer/ZVD");
  kuvtest::write_file("drive_c/DASO_MS_Transfer/ZVD/Muster.xls", "");
  const std::string chosen =
      plat::windows_path(fs::absolute("drive_c/DASO_MS_Transfer/ZVD/Muster.xls").string());
  plat::set_file_dialog_policy([chosen](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, chosen};
  });
  SetzeVisible("FZVD", 1, 0);
  ASSERT_TRUE(kit->click("PbZVD_C1"));
  kit->run_until_idle();
  plat::set_file_dialog_policy({});
  EXPECT_EQ(kit->text("StZVD_C2", AT_text).substr(0, 10), "Muster.xls");
  const char* init = "drive_c/DASO_MS_Transfer/init.txt";
  const char* word = "drive_c/DASO_MS_Transfer/DASO-Word/export.txt";
  ASSERT_TRUE(kit->click("PbZVD_COpen"));
  kit->run_until_idle();
  EXPECT_EQ(kuvtest::read_file(init), chosen);
  EXPECT_FALSE(fs::exists(word));
  fs::remove(init);
  ASSERT_TRUE(kit->click("PbZVD_C8"));
  kit->run_until_idle();
  EXPECT_EQ(kuvtest::read_file(init), chosen);
  EXPECT_TRUE(fs::exists(word));
}

// The result page's export key hands the result to the outside system: the
// transfer record is written and the result page goes.
TEST_F(Regeln, ExportKeyWritesTheTransferRecordAndClosesTheResultPage) {
  std::filesystem::remove("BRELWCAL.DB");
  SetzeVisible("FNext", 1, 0);
  SetzeVisible("GboxNextA4", 1, 0);
  ASSERT_TRUE(kit->click("PushNextA8"));
  kit->run_until_idle();
  EXPECT_TRUE(std::filesystem::exists("BRELWCAL.DB"));
  EXPECT_EQ(kit->integer("FNext", AT_visible), 0);
}

// A reversal key starts its search and shows the off text; pressed again it
// ends the search and shows its mode again; another key's start ends the
// running one.
TEST_F(Regeln, ReversalKeysStartAndEndTheirSearch) {
  SetzeSensitive("PushMeasMax", 1);
  SetzeSensitive("PushMeasDynMin", 1);
  const std::string max = kit->text("PushMeasMax", AT_text);
  ASSERT_TRUE(kit->click("PushMeasMax"));
  kit->run_until_idle();
  EXPECT_EQ(kit->integer("Umkehrsuche", AT_value), 1);
  EXPECT_NE(kit->text("PushMeasMax", AT_text), max);
  ASSERT_TRUE(kit->click("PushMeasDynMin"));
  kit->run_until_idle();
  EXPECT_EQ(kit->integer("Umkehrsuche", AT_value), 4);
  EXPECT_EQ(kit->text("PushMeasMax", AT_text).find(max.substr(0, 3)), 0u)
      << kit->text("PushMeasMax", AT_text);
  ASSERT_TRUE(kit->click("PushMeasDynMin"));
  kit->run_until_idle();
  EXPECT_EQ(kit->integer("Umkehrsuche", AT_value), 0);
}

// Every function of the binding table is called by a rule, or the program
// calls it itself.
TEST_F(Regeln, EveryBoundFunctionIsCalled) {
  const std::string text = rules_text();
  std::vector<std::string> uncalled;
  for (unsigned k = 0; k < aufruftabelle_anzahl; ++k) {
    const std::string name = Aufruftabelle[k].name;
    if (called(text, name) || called_by_program.count(name)) continue;
    uncalled.push_back(name);
  }
  EXPECT_EQ(joined(uncalled), "");
}

// Every function listed apart stands in the binding table.
TEST_F(Regeln, FunctionsListedApartStandInTheTable) {
  std::set<std::string> bound;
  for (unsigned k = 0; k < aufruftabelle_anzahl; ++k) bound.insert(Aufruftabelle[k].name);
  for (const auto& [name, reason] : called_by_program) {
    if (name == "TextAufruf") continue;
    EXPECT_TRUE(bound.count(name)) << name << ": " << reason;
  }
}

}  // namespace
