// The rules of the loaded dialog, generated from the dialog itself: every
// push button and menu item has a select rule of its own, and every function
// of the binding table is called by a rule of the dialog files or by the
// program's own code; every query code of the core's query entry and every
// settings command is called by a rule or listed as internal, with the
// reason. The few keys still without a job, the functions no rule calls and
// the codes and commands no rule calls are listed here with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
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
#include "text_lines.h"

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
    {"Fdv_PrintRecord", "the shell's prints of a record, which tell a print that fails"},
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

// The codes of the core's query entry: 0 to 195 but those without a row,
// and 877.
std::vector<int> query_codes() {
  const std::set<int> without_row = {22, 25, 28, 29, 63, 92, 180, 181, 182};
  std::vector<int> codes;
  for (int c = 0; c <= 195; ++c)
    if (!without_row.count(c)) codes.push_back(c);
  codes.push_back(877);
  return codes;
}

// A reason for each of several codes or commands.
std::map<int, std::string> reasons(
    std::initializer_list<std::pair<std::initializer_list<int>, const char*>> groups) {
  std::map<int, std::string> out;
  for (const auto& [numbers, reason] : groups)
    for (int n : numbers) out[n] = reason;
  return out;
}

// Query codes no rule calls, with the reason: the program or the printing
// library calls them, they are internal to the core's run or serve outside
// systems, or they read what the options file sets.
const std::map<int, std::string> codes_internal = reasons({
    {{41, 42, 116}, "the printing library asks them for its print and chart fonts"},
    {{73}, "the measuring-means screen's callback asks it for the instrument's procedure"},
    {{2, 3, 13, 43, 51, 89, 106, 108, 119, 164, 168, 184},
     "an option of kuvxp.ini (or a state the options set at start); set in the options file"},
    {{4, 64}, "answers 1 always; nothing to ask"},
    {{0, 1, 12, 35, 77, 84, 111, 120, 159},
     "the task's method or the machine type; the start configuration and the parameter screen's "
     "callbacks arrange the screens from the core's own exports"},
    {{26, 45, 74, 75, 76, 78, 82, 83, 176},
     "a state of the run or of the taper measuring window; the measuring keys and prompts come "
     "from Fnv_InitMesstasten and Fnv_Kommentar, the taper window from its own exports"},
    {{27, 59}, "the out-of-tolerance flag of the last evaluation; the result page shows the verdict"},
    {{14, 91}, "names of bitmap files the program does not ship; its own method pictures show the method"},
    {{23}, "temperature correction on; the temperature screen asks Fnb_MitTemperaturkorrektur"},
    {{44}, "the simulated counter's step factor, for the machine maker's demonstration"},
    {{61}, "the fixed instrument designation, which the core writes into the records itself"},
    {{65, 104, 169},
     "readings of the laser, the temperature channels and the air sensor; the live display and "
     "the temperature display of the measuring window show them through their own exports"},
    {{66, 151}, "captions and unit texts; the screens take theirs from the language files"},
    {{71, 72},
     "the off-line X entry; the diagnostics window's off-line entry takes it through "
     "Fnb_MwOfflineXZ"},
    {{79, 80},
     "sends the last point on the output port; the core sends each point itself when point output "
     "is on"},
    {{81}, "the two-card counter values of machine type 13, set up with the machine's options"},
    {{90}, "the task's comment text, written with the parameter record by the core"},
    {{100}, "whether the position passed the laser check's start; the correction values' series checks its positions itself"},
    {{102}, "the number of series of the stored series file, read by the core's series evaluation"},
    {{105}, "thermal-expansion lines, which the core writes into the records itself"},
    {{110}, "the measuring force as text; the force screens show it through their own exports"},
    {{145}, "the stand's probing step and kind; the stand's jog keys drive it"},
    {{185, 186},
     "entry counts of the instrument configuration's tables; its screens read their tables "
     "themselves"},
    {{877}, "IBR channel 4; the encoder source of the instrument change reads it (code 87)"},
    {{107, 115, 121},
     "settings with no meaning in the core; no screen of the program gives them one"},
    {{189},
     "the first result-page choice: kept for the result overview, which reads no choice; no "
     "screen gives it a meaning"},
    {{123, 126},
     "the task's set name: the parameter screen's designation row edits and shows it, and loading "
     "a set file takes the set's name"},
    {{99, 173},
     "the task's nominal size and the reference set chosen: the parameter rows show the size, and "
     "row 84 of the gauge-block method chooses and shows the reference set"},
    {{172},
     "the first empty reference set: the set list window offers a new set while fewer than "
     "three are configured"},
    {{93},
     "switches the five-point evaluation on; the set positions window sets it both ways "
     "through code 94"},
    {{88},
     "whether the task measures gauge blocks (method 14, set kind 1): the set actions read the set "
     "kind of the task themselves (action 13 the set mode, action 52 the reference block of gauge "
     "blocks only), and the set positions window asks the set kind by code 156"},
    {{161},
     "whether gauge blocks are evaluated by the first evaluation kind: the task start, the "
     "statistics of the block readings and the result overview read the evaluation kind of the task "
     "themselves, and the set positions window shows it by code 160"},
    {{171},
     "whether the check pins have their second pass (option 98 Harvel= and set kind 2): the set "
     "actions' next-block step asks the option and the set kind itself (see code 170)"},
    {{191, 192},
     "the reading round of a gauge-block point and the end of the points of its evaluation kind: the "
     "measuring run takes as many points per block as the readings per block of the parameter "
     "rows (fnl_SatzParam), its evaluation ends the block after them and its prompts name each "
     "point; no screen shows a round"},
    {{193},
     "set mode 2 for gauge blocks: set action 13 sets the set mode from the set kind when the "
     "parameter screen's lists of the gauge-block method are chosen and when a parameter record is "
     "loaded, and the five-point switch (code 94) then switches it between 2 and 5"},
    {{129, 130, 195},
     "the limits of a block as texts: the set windows' block lists show every block with its "
     "limits"},
    {{157, 175},
     "set actions 51 and 70 through the query entry; the set positions window calls the set "
     "actions itself"},
    {{170},
     "the second pass of the check pins: the set actions' next-block step switches it on when "
     "every pin has its readings and option 98 (Harvel=) is set"},
    {{158},
     "the work-copy name of the open set, which the set files write and read themselves; no "
     "screen names it"},
    {{128},
     "whether the method code read last differs from the first one read since the first-code "
     "memory was armed: only code 127 with 0 arms it, which also clears the task's check size, and "
     "no screen arms it (the gauge selection calls 127 with 1 to keep the identifier), so the "
     "parameter-record reading keeps every method code as read"},
});

// Settings commands no rule calls, with the reason.
const std::map<int, std::string> commands_internal = reasons({
    {{3, 4}, "the configuration switch of the set-up check, kept on by the machine's set-up"},
    {{5, 6, 7, 8}, "the simulated counter's movement, for the machine maker's demonstration"},
    {{13, 14, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 46},
     "counter and probe channels beyond the five of the channel screen, the probe offset and the "
     "card's axis modes: set up from the instrument type at start"},
    {{35, 45, 56}, "axis and X entry offsets of the off-line entry and the service adjustment"},
    {{37}, "toggles of switches; the screens set each switch by its own command"},
    {{43, 44}, "the result table's and the method option's values, set by the parameter screen's "
               "callbacks through the core"},
    {{49, 50}, "the bar display's values, set by the measuring run"},
    {{54, 55}, "the laser check of the measuring run writes its statistics file with them"},
});

// Whether a character belongs to a Lua name.
bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The numbers that the rules name as query codes (commands false) or as
// settings commands (true): the first argument of a call of
// Fnl_AskParam2Text or of a function whose name holds "abfrage" (of
// Fnv_SetParam), and the value of a table field whose name begins with
// "abfrage" ("befehl"): "abfrage = 9", "befehl_ein = 15".
std::set<int> numbers_named(const std::string& text, bool commands) {
  std::set<int> out;
  const std::string stem = commands ? "befehl" : "abfrage";
  auto number_at = [&text](size_t at, int& n) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return false;
    n = std::atoi(text.c_str() + at);
    return true;
  };
  size_t at = 0;
  while (at < text.size()) {
    if (!name_char(text[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < text.size() && name_char(text[end])) ++end;
    const std::string word = text.substr(at, end - at);
    at = end;
    size_t next = end;
    while (next < text.size() && text[next] == ' ') ++next;
    if (next >= text.size()) break;
    const bool call = commands ? word == "Fnv_SetParam"
                               : word == "Fnl_AskParam2Text" || word.find("abfrage") != std::string::npos;
    int n = 0;
    if (call && text[next] == '(' && number_at(next + 1, n)) out.insert(n);
    const bool field = word.rfind(stem, 0) == 0 && text[next] == '=' &&
                       (next + 1 >= text.size() || text[next + 1] != '=');
    if (field && number_at(next + 1, n)) out.insert(n);
  }
  return out;
}

// The text of every dialog file of the program, comments left out.
std::string rules_text() {
  std::string all;
  for (const std::string& file : kuvtest::dialog_files()) {
    std::string text = kuvtest::read_file(file);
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
  EXPECT_EQ(kuvtest::joined(without, " "), "");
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
// started program (file dialogs cancelled), and the kit logs nothing: no
// broken rule, no bad call, no object name that the dialog does not hold,
// no list item, attribute or value that its object does not have (the kit
// logs only faults). The program's end key is left out.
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
      for (const std::string& line : kit->log()) faults.push_back(label + ": " + line);
    }
  }
  plat::set_file_dialog_policy({});
  EXPECT_GT(clicked, 200);
  EXPECT_EQ(kuvtest::joined(faults, " "), "");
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
  EXPECT_EQ(kuvtest::joined(uncalled, " "), "");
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

// Every query code of the core's query entry is called by a rule, or is
// listed as internal with the reason; a code listed is one of the entry's
// and no rule calls it.
TEST(Abfragecodes, EveryCodeIsCalledOrListed) {
  const std::set<int> called = numbers_named(rules_text(), false);
  const std::vector<int> codes = query_codes();
  std::vector<std::string> uncalled, listed_but_called, unknown;
  for (int c : codes)
    if (!called.count(c) && !codes_internal.count(c))
      uncalled.push_back(std::to_string(c));
  for (const auto& [c, reason] : codes_internal) {
    if (called.count(c)) listed_but_called.push_back(std::to_string(c) + " (" + reason + ")");
    if (std::find(codes.begin(), codes.end(), c) == codes.end()) unknown.push_back(std::to_string(c));
  }
  EXPECT_EQ(kuvtest::joined(uncalled, " "), "");
  EXPECT_EQ(kuvtest::joined(listed_but_called, " "), "");
  EXPECT_EQ(kuvtest::joined(unknown, " "), "");
  // The operator's settings the screens give a place.
  for (int c : {7, 15, 16, 17, 18, 19, 33, 38, 39, 40, 46, 47, 48, 49, 50, 55, 56, 57, 58, 62, 117,
                118, 122, 135, 136, 141, 142, 143, 183, 187, 188, 52, 53, 54, 85, 103, 146, 147, 32, 95,
                109, 112, 113, 114, 163, 165, 167, 94, 124, 125, 156, 160, 162, 174, 179, 190, 177,
                178, 194, 127})
    EXPECT_TRUE(called.count(c)) << c;
}

// Every settings command 1 to 60 is called by a rule or listed with the
// reason; a command listed is not called.
TEST(Einstellbefehle, EveryCommandIsCalledOrListed) {
  const std::set<int> called = numbers_named(rules_text(), true);
  std::vector<std::string> uncalled, listed_but_called;
  for (int c = 1; c <= 60; ++c)
    if (!called.count(c) && !commands_internal.count(c))
      uncalled.push_back(std::to_string(c));
  for (const auto& [c, reason] : commands_internal) {
    if (called.count(c)) listed_but_called.push_back(std::to_string(c) + " (" + reason + ")");
    EXPECT_TRUE(c >= 1 && c <= 60) << c;
  }
  EXPECT_EQ(kuvtest::joined(uncalled, " "), "");
  EXPECT_EQ(kuvtest::joined(listed_but_called, " "), "");
  for (int c : {32, 33, 39, 40, 41, 42, 48, 51, 52, 57, 58, 59, 60}) EXPECT_TRUE(called.count(c)) << c;
}

// The reading of the rules finds a call's code and a table's field, and
// neither a code in a comparison nor a number of another call.
TEST(Abfragecodes, RulesAreReadForCallsAndFields) {
  const std::string text =
      "Fnl_AskParam2Text(12, V, 0) abfrage_text( 13, 0) x.abfrage == 14 { abfrage = 15 }"
      " { abfrage_datei = 16, befehl_ein = 3 } Fnv_SetParam(4, 0) GNISRecord(17, V) befehl == 5";
  EXPECT_EQ(numbers_named(text, false), (std::set<int>{12, 13, 15, 16}));
  EXPECT_EQ(numbers_named(text, true), (std::set<int>{3, 4}));
}

}  // namespace
