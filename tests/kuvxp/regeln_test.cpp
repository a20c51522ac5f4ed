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
    // Configuration screens of the measuring system, the parameter screen's field keys, units
    // and continue key, the set screens: another branch builds their rules.
    {"PushFSet2_OK", "configuration screens: pending on the configuration branch"},
    {"PushFConf1_GggJ", "configuration screens: pending on the configuration branch"},
    {"PushFConf1_H_T", "configuration screens: pending on the configuration branch"},
    {"PushFConf1_Ggg_T", "configuration screens: pending on the configuration branch"},
    {"PushFConf1_H_T2", "configuration screens: pending on the configuration branch"},
    {"PushFConf1_Ggg_T2", "configuration screens: pending on the configuration branch"},
    {"PushFConf1_H_Op", "configuration screens: pending on the configuration branch"},
    {"PushFConf1_Ggg_Op", "configuration screens: pending on the configuration branch"},
    {"MDaso2_2_X4", "configuration screens: pending on the configuration branch"},
    {"MDaso2_2_OFF", "configuration screens: pending on the configuration branch"},
    {"MDaso2_2_ON_X4", "configuration screens: pending on the configuration branch"},
    {"MDaso2_2_ON_ZME", "configuration screens: pending on the configuration branch"},
    // Named by the system's dialog texts; the calliper window holds no table of the core.
    {"PushC91_Sp", "calliper window: no table to store, kept hidden"},
    // Not wired yet on this branch.
    {"PushRecL", "measuring-means list key: pending"},
    {"PushLoadPos", "position files of range runs: pending"},
    {"PushSavePos", "position files of range runs: pending"},
    {"PushGggExport", "thread-limit export: pending"},
    {"PushC12_Sp", "force check table: its screen is built with the measuring-system screens"},
    {"PbZVD_C1", "template transfer: pending"},
    {"PbZVD_C2", "template transfer: pending"},
    {"PbZVD_C8", "template transfer: pending"},
    {"PbZVD_COpen", "template transfer: pending"},
    {"PbZVD_AL", "template transfer: pending"},
    {"PbZVD_L", "template transfer: pending"},
    {"PbZVD_SP", "template transfer: pending"},
    {"PushNextA8", "export to the outside system: pending on the data-exchange branch"},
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
    // Gauge selection, result box and the outside gauge and text libraries: another branch.
    {"GNStarteAktion", "gauge selection: pending on its branch"},
    {"MyAktpar", "gauge selection: pending on its branch"},
    {"Fii_Auswahl", "gauge selection: pending on its branch"},
    {"Fis_Lehrenbezeichnung", "gauge selection: pending on its branch"},
    {"Fii_HoleParameter", "gauge selection: pending on its branch"},
    {"Fii_Texttransfer", "gauge selection: pending on its branch"},
    {"Fii_Gageflag", "gauge selection: pending on its branch"},
    {"Fll_GageParamText", "gauge selection: pending on its branch"},
    {"Fll_BezB", "gauge selection: pending on its branch"},
    {"Fll_BezC", "gauge selection: pending on its branch"},
    {"Fll_Toleranzfeld", "gauge selection: pending on its branch"},
    {"Flcp_Regelgewinde", "gauge selection: pending on its branch"},
    {"Fll_TolSteigung", "gauge selection: pending on its branch"},
    {"Flv_AufbiegungRL", "gauge selection: pending on its branch"},
    {"Fls_Zahnradbezeichnung", "gauge selection: pending on its branch"},
    {"Flv_LehreSpeichernIS", "gauge selection: pending on its branch"},
    {"Fli_Amiklasse_neu", "gauge selection: pending on its branch"},
    {"Ftv_Rbtyp", "gauge selection: pending on its branch"},
    {"Fti_HoleText", "gauge selection: pending on its branch"},
    // Data exchange: another branch.
    {"DDEEndeMessen", "data exchange: pending on its branch"},
    {"Fnb_MesysGeaendert", "data exchange: pending on its branch"},
    {"Fni_ParameterTransfer", "data exchange: pending on its branch"},
    // Configuration and parameter screens: another branch.
    {"GNVelkarSet", "configuration screens: pending on the configuration branch"},
    {"GNVelkarTaster", "configuration screens: pending on the configuration branch"},
    {"Fnl_PasswordWensk", "configuration screens: pending on the configuration branch"},
    {"Fnv_EinstellungenSeriell", "configuration screens: pending on the configuration branch"},
    {"Fnv_SiosLaser", "configuration screens: pending on the configuration branch"},
    {"Fnv_TempPar", "configuration screens: pending on the configuration branch"},
    {"Fnv_Dantrel", "configuration screens: pending on the configuration branch"},
    {"Fnb_MitTemperaturkorrektur", "configuration screens: pending on the configuration branch"},
    {"Fnl_Mahr828Messkraft",
     "force check table: its screen is built with the measuring-system screens"},
    {"Serv_Instrumentcode", "configuration screens: pending on the configuration branch"},
    {"Serv_Pfadtest", "configuration screens: pending on the configuration branch"},
    {"Edit_pfad", "configuration screens: pending on the configuration branch"},
    {"Fnb_FlagOffline", "configuration screens: pending on the configuration branch"},
    // No screen calls these.
    {"Fnv_Radio",
     "its radio groups are set by the settings screens through the settings commands "
     "(Fnv_SetParam)"},
    {"Fnv_EndmassOK",
     "confirms the gauge-block stack of the selection list, whose functions are not bound"},
    {"Fnv_KonfSinustisch", "no screen holds the sine-table setting"},
    // Not wired yet on this branch.
    {"GNMeasProc", "laser start and acceptance run: pending"},
    {"Fnb_StarteLaser", "laser start and acceptance run: pending"},
    {"Fnl_LaserCheck2", "laser start and acceptance run: pending"},
    {"Fnl_IlvanH", "laser start and acceptance run: pending"},
    {"ISEditPosAnzMM", "measuring-means task display: pending"},
    {"ISPosAnzMM", "measuring-means task display: pending"},
    {"Fnv_MessaufgabeMessmittel", "measuring-means task display: pending"},
    {"Fdv_FehlerTextMessm", "measuring-means task display: pending"},
    {"Fnl_Fw_wege", "measuring-means task display: pending"},
    {"ISChangeTxtPbWdh", "measuring run screens: pending"},
    {"ShowKopp", "measuring run screens: pending"},
    {"ISGrafikKreis", "measuring run screens: pending"},
    {"ISCleanWindow", "measuring run screens: pending"},
    {"MessageboxAufrufen", "measuring run screens: pending"},
    {"Fnv_ZwischenEM", "measuring run screens: pending"},
    {"Fnb_AusschussNachfrage", "measuring run screens: pending"},
    {"Fnb_SpezialfrageToleranz", "measuring run screens: pending"},
    {"Fnl_V24OutLetzteMessstelle", "measuring run screens: pending"},
    {"Fnv_KontaktmessungUmkehr", "measuring run screens: pending"},
    {"Fnb_MwOfflineXZ", "measuring run screens: pending"},
    {"Fnb_TesaBalken", "measuring run screens: pending"},
    {"Fnv_SetzeBegrenzung", "measuring run screens: pending"},
    {"Fnl_MessPosDateien", "measuring run screens: pending"},
    {"Fnl_ThermoFarbe", "measuring run screens: pending"},
    {"Fnv_Schwingungstest", "measuring run screens: pending"},
    {"Fnv_MwKegelY", "measuring run screens: pending"},
    {"Fnv_Kegelwinkel4", "measuring run screens: pending"},
    {"Fnv_Kontrolldatei", "measuring run screens: pending"},
    {"Fdv_FehlerTextMessen", "measuring run screens: pending"},
    {"Fdcp_PbGesamtauswertung", "measuring run screens: pending"},
    {"Fdcp_WarnungVorWeitermessen", "measuring run screens: pending"},
    {"Fdv_EndeDrucken", "measuring run screens: pending"},
    {"Fdl_TestAufNull", "measuring run screens: pending"},
    {"Fdl_DateiNameIS", "measuring run screens: pending"},
    {"Fdb_EditFensterLeeren", "measuring run screens: pending"},
    {"Fnl_ChartRichtung", "chart settings: pending"},
    {"Fnb_ChartLegende", "chart settings: pending"},
    {"ISMeasButton", "measuring button states: pending"},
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

// Every key's select rule runs without a fault: each push button and menu
// item, its window shown and the key made reachable, is clicked once in a
// started program (file dialogs cancelled), and the kit logs no broken rule
// and no bad call. The program's end key is left out.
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
            line.find("cannot be prepared") != std::string::npos)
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
