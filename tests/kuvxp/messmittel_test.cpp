// The measuring-means and gauge-block set screens driven as an operator
// would: blocks of a gauge-block set typed, removed, stored and loaded again
// with their count; the reference set and its popup; the check-pin standards
// with their texts, list and set buttons; the sections and rows of a CSV
// file and which of its buttons show; the position display of a
// measuring-means task by its display mode.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/auswahl.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kuvxp_fixture.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "row_name.h"

namespace {

using kuvtest::trimmed;

class Messmittelschirme : public kuvtest::RunningProgramTest {
 protected:
  std::string text(const std::string& label) { return trimmed(kit->text(label, AT_text)); }
  // Reads a CSV file as the operator does on the CSV window.
  void csv_lesen(const char* datei) {
    SetzeVisible("FCsv", 1, 0);
    kit->run_until_idle();
    ASSERT_TRUE(kit->type("EdtCsvDatei", datei));
    ASSERT_TRUE(kit->click("PushCsvLesen"));
    kit->run_until_idle();
  }
  // Chooses the gauge-block method with set kind `art` (2 check pins) on
  // the parameter screen, whose set-kind list has four kinds.
  void satzart_waehlen(int art) {
    SetzeVisible("FMessbed", 1, 0);
    kit->run_until_idle();
    ASSERT_TRUE(kit->choose("PopVerfahren", 14));
    kit->run_until_idle();
    std::string liste;
    for (int k = 1; k <= 8 && liste.empty(); ++k) {
      const std::string l = "PopbMb" + std::to_string(k);
      if (kit->integer(l, AT_visible) && kit->items(l).size() == 4) liste = l;
    }
    ASSERT_FALSE(liste.empty());
    ASSERT_TRUE(kit->choose(liste, art));
    kit->run_until_idle();
  }
  // The set window's list holds the blocks of these nominal sizes, in this
  // order.
  void expect_blocks(const std::vector<double>& sizes) {
    const std::vector<std::string> bloecke = kit->items("LstbSatz");
    ASSERT_EQ(bloecke.size(), sizes.size());
    for (size_t k = 0; k < sizes.size(); ++k) EXPECT_EQ(std::stod(bloecke[k]), sizes[k]) << k;
  }
  // Types a block and adds it with the set window's button.
  void block(const char* nenn, const char* oben, const char* unten) {
    ASSERT_TRUE(kit->type("EdtSatzNenn", nenn));
    ASSERT_TRUE(kit->type("EdtSatzOben", oben));
    ASSERT_TRUE(kit->type("EdtSatzUnten", unten));
    ASSERT_TRUE(kit->click("PushSatzBlock"));
    kit->run_until_idle();
    // The rules' texts come back from the program as they went in.
    EXPECT_EQ(kit->text("VarBlockNenn", AT_value), nenn);
  }
};

TEST_F(Messmittelschirme, GaugeBlockSetIsEditedStoredAndLoadedAgain) {
  SetzeVisible("FSatzpositionen", 1, 0);
  kit->run_until_idle();
  block("10", "0.5", "-0.3");
  block("5", "0.4", "-0.2");
  block("20", "0.6", "-0.4");
  // The blocks stand in both lists in the order typed, with their count.
  ASSERT_NO_FATAL_FAILURE(expect_blocks({10.0, 5.0, 20.0}));
  EXPECT_EQ(kit->items("LstbF01").size(), 3u);
  EXPECT_EQ(text("SttSetBn"), "3");
  // The block chosen goes with the remove button; removing goes to the core
  // as its own remove action.
  ASSERT_TRUE(kit->choose("LstbSatz", 2));
  ASSERT_TRUE(kit->click("PushSatzEntfernen"));
  kit->run_until_idle();
  ASSERT_NO_FATAL_FAILURE(expect_blocks({10.0, 20.0}));
  ASSERT_TRUE(kit->type("EdtSatzDatei", "satz1.dat"));
  ASSERT_TRUE(kit->click("PushSatzSpeichern"));
  kit->run_until_idle();
  ASSERT_TRUE(std::ifstream("satz1.dat").good());
  // Loading another file gives an empty set; loading the stored one again
  // shows its two blocks and their count.
  ASSERT_TRUE(kit->type("EdtSatzDatei", "fehlt.dat"));
  ASSERT_TRUE(kit->click("PushSatzLaden"));
  kit->run_until_idle();
  EXPECT_TRUE(kit->items("LstbSatz").empty());
  ASSERT_TRUE(kit->type("EdtSatzDatei", "satz1.dat"));
  ASSERT_TRUE(kit->click("PushSatzLaden"));
  kit->run_until_idle();
  ASSERT_NO_FATAL_FAILURE(expect_blocks({10.0, 20.0}));
  EXPECT_EQ(text("SttSetBn"), "2");
}

TEST_F(Messmittelschirme, ReferenceSetGoesToItsListAndPopup) {
  char nenn[16] = "10", abw[16] = "0.2", txt[16] = "R1", dritt[16] = "";
  char *p = nenn, *q = abw, *r = txt, *t = dritt;
  EXPECT_EQ(GNEditPosSet(21, 0, &p, &q, &r, &t), 0);
  ASSERT_EQ(kit->items("LstbRefSatz").size(), 1u);
  EXPECT_EQ(text("SttRefSatz3"), "1");
  // Action 50 shows the actual size in the popup.
  GNEditPosSet(50, 0, &p, &q, &r, &t);
  std::vector<std::string> ref = kit->items("Pp_Ref");
  ASSERT_EQ(ref.size(), 1u);
  EXPECT_NEAR(std::stod(ref[0]), 10.0002, 1e-6);
  // Action 33 (a class of the set) lists the set's blocks in the block
  // list, not the reference list, with their count.
  GNEditPosSet(33, 0, &p, &q, &r, &t);
  EXPECT_EQ(kit->items("LstbRefSatz").size(), 1u);
  EXPECT_EQ(text("SttRefSatz3"), std::to_string(kit->items("LstbF01").size()));
}

// A set and a reference set that cannot be stored: the operator is told,
// the set's file field does not take the name, and the remembered
// reference set stays the one before.
TEST_F(Messmittelschirme, SetsThatCannotBeStoredAreToldAndNotTakenAsStored) {
  const std::string refs = kuvtest::test_folder() + "/refs.dat";
  kuvtest::write_file(refs, "sets\\last.rset\r\n");
  SetzeVisible("FSetA", 1, 0);
  SetzeVisible("FConf_Referenzsatz", 1, 0);
  kit->run_until_idle();
  ASSERT_TRUE(kit->type("EdtFSetA_Datei", "satz.set"));
  ASSERT_TRUE(kit->type("EdtRefSatzDatei", "ref.rset"));
  plat::clear_message_box_log();
  {
    kuvtest::FullDisk voll;
    ASSERT_TRUE(kit->click("PushFSetA_Speichern"));
    kit->run_until_idle();
    ASSERT_TRUE(kit->click("PushRefSatz_Store"));
    kit->run_until_idle();
  }
  EXPECT_EQ(trimmed(kit->text("EdtSatzDatei", AT_content)), "");
  EXPECT_EQ(kuvtest::read_file(refs), "sets\\last.rset\r\n");
  std::vector<std::string> boxen;
  for (const auto& b : plat::message_box_log()) boxen.push_back(b.text);
  ASSERT_EQ(boxen.size(), 2u);
  EXPECT_NE(boxen[0].find("satz.set"), std::string::npos) << boxen[0];
  EXPECT_NE(boxen[1].find("ref.rset"), std::string::npos) << boxen[1];
}

TEST_F(Messmittelschirme, CheckPinStandardsShowTheirTextsListAndSet) {
  char a[32] = "", b[32] = "", c[32] = "";
  char *p = a, *q = b, *r = c;
  int einheit = -1;
  // A new set 3: its name is empty, the first value and step are offered.
  GNStiftNormale(7, 0, 3, &p, &q, &r, &einheit);
  EXPECT_EQ(einheit, 0);
  EXPECT_EQ(trimmed(kit->text("EdtC13_01", AT_content)), "");
  EXPECT_DOUBLE_EQ(std::stod(kit->text("EdtFConf13_2", AT_content)), 1.0);
  EXPECT_DOUBLE_EQ(std::stod(kit->text("EdtFConf13_3", AT_content)), 0.1);
  // Values inserted: the list selects the last value inserted and the
  // take-over button stays sensitive.
  SetzeSensitive("PushFConf1_GggJ", 1);
  for (const char* wert : {"2.5", "1.5", "3.5"}) {
    plat::copy_text(a, wert);
    p = a;
    GNStiftNormale(4, 3, 3, &p, &q, &r, &einheit);
  }
  std::vector<std::string> werte = kit->items("LstbFConf13");
  ASSERT_EQ(werte.size(), 3u);
  EXPECT_DOUBLE_EQ(std::stod(werte[0]), 1.5);
  EXPECT_EQ(kit->integer("LstbFConf13", AT_activeitem), 3);
  EXPECT_TRUE(kit->integer("PushFConf1_GggJ", AT_sensitive));
  // Storing the set under a name shows it as the third set of the set list,
  // which then takes no further set.
  plat::copy_text(a, "Stifte C");
  p = a;
  SetzeSensitive("PushFConf5_6_E", 1);
  GNStiftNormale(6, 0, 3, &p, &q, &r, &einheit);
  EXPECT_EQ(trimmed(kit->text("RdbnFConf5_6_3", AT_text)), "Stifte C");
  EXPECT_TRUE(visible("RdbnFConf5_6_3"));
  EXPECT_TRUE(visible("SttFConf56_3"));
  EXPECT_FALSE(kit->integer("PushFConf5_6_E", AT_sensitive));
  EXPECT_EQ(kit->integer("LstbFConf13", AT_activeitem), 0);
  EXPECT_FALSE(kit->integer("PushFConf1_GggJ", AT_sensitive));
  // Loading it fills the name and the texts; the unit actions clear the
  // two texts.
  GNStiftNormale(1, 0, 3, &p, &q, &r, &einheit);
  EXPECT_EQ(trimmed(kit->text("EdtC13_01", AT_content)), "Stifte C");
  EXPECT_NEAR(std::stod(kit->text("EdtFConf13_2", AT_content)), 3.6, 1e-9);
  GNStiftNormale(3, 0, 3, &p, &q, &r, &einheit);
  EXPECT_EQ(kit->text("EdtFConf13_2", AT_content), "");
  EXPECT_EQ(kit->text("EdtFConf13_3", AT_content), "");
  EXPECT_EQ(kit->items("LstbFConf13").size(), 3u);
}

// A CSV file written as the outside program prepares it: three sections
// with their method code and side, rows with a decimal comma.
void csv_schreiben(const char* name) {
  std::ofstream f(name, std::ios::binary);
  f << "Header line before any section\n"
    << "#Gauges;Plug gauges;8;1\n"
    << "A123;S-1;Object;11.5;10;5;-3;4;-6;10,02;2;0\n"
    << "B7;S-2;Second;11.5;12;5;-3\n"
    << "#Rings;Ring gauges;M1;2\n"
    << "R1;X;Ring;11.5;20;3;-3\n"
    << "#Other;None;2;x\n"
    << "O1;Z;W;11.5;5\n";
}

TEST_F(Messmittelschirme, CsvSectionsRowsAndTheirButtons) {
  csv_schreiben("werte.csv");
  csv_lesen("werte.csv");
  std::vector<std::string> abschnitte = kit->items("PopCsv1");
  ASSERT_EQ(abschnitte.size(), 3u);
  EXPECT_EQ(abschnitte[0], std::string("#Gauges") + std::string(24, ' ') + "Plug gauges   8");
  // A section of side 1: the group shows, the reject button does not.
  ASSERT_TRUE(kit->choose("PopCsv1", 1));
  kit->run_until_idle();
  EXPECT_TRUE(visible("Gb_Csv1"));
  EXPECT_FALSE(visible("Rb_CsvAusschuss"));
  std::vector<std::string> reihen = kit->items("LstbFCsv");
  ASSERT_EQ(reihen.size(), 2u);
  EXPECT_EQ(reihen[0], "A123" + std::string(37, ' ') + "S-1   Object");
  // A section of side 2 shows the reject button, which the operator takes.
  ASSERT_TRUE(kit->choose("PopCsv1", 2));
  kit->run_until_idle();
  EXPECT_TRUE(visible("Rb_CsvAusschuss"));
  ASSERT_TRUE(kit->click("Rb_CsvAusschuss"));
  EXPECT_EQ(kit->items("LstbFCsv").size(), 1u);
  // A section of side 1 hides it again and the used button is active.
  ASSERT_TRUE(kit->choose("PopCsv1", 1));
  kit->run_until_idle();
  EXPECT_FALSE(visible("Rb_CsvAusschuss"));
  EXPECT_TRUE(kit->integer("Rb_Csvbenutzt", AT_active));
  // A row chosen is taken over into the task.
  ASSERT_TRUE(kit->choose("LstbFCsv", 1));
  kit->run_until_idle();
  EXPECT_STREQ(kalk::amp.kennung, "A123");
  // A section without a side hides the group and activates the used button.
  ASSERT_TRUE(kit->choose("PopCsv1", 3));
  kit->run_until_idle();
  EXPECT_FALSE(visible("Gb_Csv1"));
  EXPECT_TRUE(kit->integer("Rb_Csvbenutzt", AT_active));
  EXPECT_EQ(kit->items("LstbFCsv").size(), 1u);
}

TEST_F(Messmittelschirme, CsvFileThatCannotBeOpenedGivesNoSections) {
  csv_schreiben("werte.csv");
  csv_lesen("werte.csv");
  ASSERT_EQ(kit->items("PopCsv1").size(), 3u);
  csv_lesen("fehlt.csv");
  EXPECT_TRUE(kit->items("PopCsv1").empty());
}

// The measuring-means tables list what the core left in its lines, cut at
// their length; a kind the core has no table for leaves the lines as they
// are, so the lines written here are the list.
struct Kappe {
  const char* name;
  int (*callback)(int, int, char**, char**, char**);
  int kind;
  const char* list;
  size_t cap;
};
void PrintTo(const Kappe& k, std::ostream* os) { *os << k.name; }

class Listenkappe : public Messmittelschirme, public ::testing::WithParamInterface<Kappe> {};

TEST_P(Listenkappe, ListIsCutAtItsLength) {
  const Kappe& k = GetParam();
  // No table of the core (probes, kits, standards, operators) holds more
  // than 101 entries, so no screen leaves more lines than the lists take:
  // the lines are written here for a kind without a table.
  for (int i = 0; i < 150; ++i) plat::copy_text(kalk::seitenzeile[i], std::to_string(i + 1).c_str());
  plat::copy_text(kalk::seitenzeile[150], " ");
  SetzeSensitive("PushFConf1_GggJ", 1);
  EXPECT_EQ(k.callback(k.kind, 3, nullptr, nullptr, nullptr), 0);
  std::vector<std::string> items = kit->items(k.list);
  ASSERT_EQ(items.size(), k.cap);
  EXPECT_EQ(items.back(), std::to_string(k.cap));
  // Not kind 4: nothing selected, the take-over button insensitive.
  EXPECT_EQ(kit->integer(k.list, AT_activeitem), 0);
  EXPECT_FALSE(kit->integer("PushFConf1_GggJ", AT_sensitive));
  // A first line of a single blank gives an empty list.
  // A blank first line: no table of the core leaves one (an empty table
  // gives no lines), so it is written here too.
  plat::copy_text(kalk::seitenzeile[0], " ");
  k.callback(k.kind, 3, nullptr, nullptr, nullptr);
  EXPECT_TRUE(kit->items(k.list).empty());
}

const Kappe kappen[] = {
    {"Probes", &GNVelkarTaster, 60, "LstbFConf1_T", 101},
    {"Accessories", &GNVelkarSet, 60, "LstbFConf1_T2", 101},
    {"RingStandards", &GNRingNormale, 20, "LstbFConf1_J", 101},
    {"OpticalStandards", &GNRingNormale, 60, "LstbFConf1_Op", 101},
};
INSTANTIATE_TEST_SUITE_P(Messmittel, Listenkappe, ::testing::ValuesIn(kappen),
                         kuvtest::RowName());

TEST_F(Messmittelschirme, KindFourSelectsTheLastOfAShorterList) {
  // Kind 4 adds a task position; a count beyond the list selects its last.
  ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 9));
  char wert[32] = "12.5";
  char* w = wert;
  SetzeSensitive("PushFConf1_GggJ", 1);
  GNVelkarTaster(4, 999, &w, nullptr, nullptr);
  int n = static_cast<int>(kit->items("LstbFConf1_T").size());
  ASSERT_GT(n, 0);
  EXPECT_EQ(kit->integer("LstbFConf1_T", AT_activeitem), n);
  EXPECT_TRUE(kit->integer("PushFConf1_GggJ", AT_sensitive));
  // The task's own position list: the same rule with its own button.
  SetzeSensitive("PushRecL", 1);
  ISEditPosAnzMM(3, 1, &w);
  // The text handed back (the core's answer) stays readable after the call
  // has returned, and is passed in again by the next call.
  ASSERT_NE(w, nullptr);
  EXPECT_LT(std::strlen(w), 256u);
  EXPECT_EQ(kit->integer("LstbPr", AT_activeitem), 0);
  EXPECT_FALSE(kit->integer("PushRecL", AT_sensitive));
  // Kinds 5, 6, 7 and from 9 on leave the list alone.
  std::vector<std::string> vorher = kit->items("LstbPr");
  SetzeSensitive("PushRecL", 1);
  // Lines that differ from the list: written here, since every table the
  // core lists for a screen also goes into that screen's list.
  plat::copy_text(kalk::seitenzeile[0], "anders");
  ISEditPosAnzMM(9, 1, &w);
  EXPECT_EQ(kit->items("LstbPr"), vorher);
  EXPECT_TRUE(kit->integer("PushRecL", AT_sensitive));
}

// One display mode of the position screen: the method and term, the travel
// control of the fw term, and which of O1 .. O16 show.
struct Anzeige {
  const char* name;
  int mv;
  int term;
  int wegsteuerung;
  const char* sichtbar;  // O1 .. O16, '1' shown
  bool rahmen;           // GboxW_Rec_Pos
};
void PrintTo(const Anzeige& a, std::ostream* os) { *os << a.name; }

class Positionsanzeige : public Messmittelschirme, public ::testing::WithParamInterface<Anzeige> {};

TEST_P(Positionsanzeige, ObjectsFollowTheDisplayMode) {
  static const char* const objekte[16] = {
      "EdtRec1", "SttRecMe_1", "EdtRec2", "SttRecMe_2", "SttRec1",     "SttRec2",     "EdtRec3",       "SttRec3",
      "SttRec3_Me", "PushRecL", "EdtRec7", "SttRecMe_7", "SttRec7", "RdbnRec12_1", "RdbnRec12_2", "GboxW_Rec11_W"};
  const Anzeige& a = GetParam();
  ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, a.mv));
  // The travel control: none at the start, or as the operator chooses it
  // with the second direction button of the fw term on the position window.
  if (a.wegsteuerung) {
    SetzeVisible("FRecMM", 1, 0);
    kit->run_until_idle();
    ISPosAnzMM(4);
    ASSERT_TRUE(kit->click("RdbnRec12_2"));
    kit->run_until_idle();
  }
  ASSERT_EQ(kalk::messsystem.wegsteuerung, a.wegsteuerung);
  ISPosAnzMM(a.term);
  std::string gezeigt;
  for (const char* o : objekte) gezeigt += visible(o) ? '1' : '0';
  EXPECT_EQ(gezeigt, a.sichtbar);
  EXPECT_EQ(visible("GboxW_Rec_Pos"), a.rahmen ? 1 : 0);
  EXPECT_FALSE(visible("PushRecWdh"));
  EXPECT_EQ(kit->integer("LstbPr", AT_activeitem), 0);
}

const Anzeige anzeigen[] = {
    {"StartStepAndPositions", 9, 6, 0, "1111111111000000", true},
    {"EndValueToo", 9, 3, 0, "1111111111111000", false},
    {"NothingForATermWithoutPositions", 9, 1, 0, "0000000000000000", false},
    {"DirectionsOfTheFwTerm", 9, 4, 0, "0000001111000111", false},
    {"TravelControlOfTheFwTerm", 9, 4, 1, "0000001111000111", false},
    {"NoDirectionCaptionsHideTheDirections", 10, 1, 0, "0000001111000000", false},
};
INSTANTIATE_TEST_SUITE_P(Modi, Positionsanzeige, ::testing::ValuesIn(anzeigen),
                         kuvtest::RowName());

TEST_F(Messmittelschirme, PositionTextsGoToTheirFields) {
  ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 9));
  ISPosAnzMM(3);
  EXPECT_NE(trimmed(kit->text("EdtRec1", AT_content)), "");
  EXPECT_EQ(text("SttRecMe_1"), text("SttImg_3"));
  EXPECT_EQ(text("SttFwAnfahrtMM"), text("SttImg_3"));
  EXPECT_EQ(text("SttRecMe_7"), text("SttImg_3"));
  EXPECT_NE(text("SttImg_3"), "");
  // The fw term chooses the first direction and shows both captions.
  ISPosAnzMM(4);
  EXPECT_TRUE(kit->integer("RdbnRec12_1", AT_active));
  EXPECT_NE(text("RdbnRec12_1"), "");
  EXPECT_NE(text("RdbnRec12_2"), "");
}

// How the set is measured, in the set positions window: the keys show what
// the core holds; a key chosen goes to the core and stands so when the
// window is opened again. The grade column of the set's report follows the
// grade keys, under the caption the chosen key shows.
TEST_F(Messmittelschirme, SetMeasuringSettingsAreKeptAndReported) {
  auto oeffnen = [&] {
    ASSERT_TRUE(kit->click("MDaso1_4M"));
    kit->run_until_idle();
    ASSERT_TRUE(visible("FSetB"));
  };
  oeffnen();
  const bool grad = kit->integer("RdbnSetBGrad", AT_active) != 0;
  EXPECT_NE(kit->integer("RdbnSetBOrdnung", AT_active) != 0, grad);
  const bool suche = kit->integer("CbSetBSuche", AT_active) != 0;
  const bool fuenf = kit->integer("CbSetBFuenf", AT_active) != 0;
  for (const char* taste :
       {grad ? "RdbnSetBOrdnung" : "RdbnSetBGrad", "CbSetBSuche", "CbSetBFuenf"}) {
    ASSERT_TRUE(kit->click(taste));
    kit->run_until_idle();
  }
  ASSERT_TRUE(kit->click("PushSetBEnde"));
  kit->run_until_idle();
  oeffnen();
  EXPECT_EQ(kit->integer("RdbnSetBGrad", AT_active) != 0, !grad);
  EXPECT_EQ(kit->integer("RdbnSetBOrdnung", AT_active) != 0, grad);
  EXPECT_EQ(kit->integer("CbSetBSuche", AT_active) != 0, !suche);
  EXPECT_EQ(kit->integer("CbSetBFuenf", AT_active) != 0, !fuenf);
  // A set of one block, its report written with either grade key.
  ASSERT_TRUE(kit->click("PushSetBneu"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->type("EdtFSetA_Nenn", "1"));
  ASSERT_TRUE(kit->click("PushFSetA_Hinzu"));
  kit->run_until_idle();
  const char* bericht = "C:\\DASO_MS_Transfer\\DASO-Word\\report.txt";
  std::filesystem::create_directories(plat::host_path("C:\\DASO_MS_Transfer\\DASO-Word"));
  for (const char* taste : {"RdbnSetBGrad", "RdbnSetBOrdnung"}) {
    ASSERT_TRUE(kit->click(taste));
    kit->run_until_idle();
    std::filesystem::remove(plat::host_path(bericht));
    ASSERT_TRUE(kit->click("PushSetBF"));
    kit->run_until_idle();
    std::ifstream f(plat::host_path(bericht));
    std::string zeile, letzte;
    // The file is written with the line ends of a text file, CR LF.
    while (std::getline(f, zeile)) {
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      if (!zeile.empty()) letzte = zeile;
    }
    const std::string beschriftung = text(taste);
    ASSERT_FALSE(beschriftung.empty()) << taste;
    ASSERT_GE(letzte.size(), beschriftung.size()) << taste;
    EXPECT_EQ(letzte.substr(letzte.size() - beschriftung.size()), beschriftung) << taste;
  }
  std::filesystem::remove_all(plat::host_path("C:\\DASO_MS_Transfer"));
}

// A check-pin set: a typed pin begins a run of the typed count of pins,
// each the typed step larger; the count shown is the core's, which keeps
// it for the next time the set window opens. A count of 1 adds the pin
// alone, and a count below 1 is 1.
TEST_F(Messmittelschirme, TypedPinBeginsARunOfPins) {
  satzart_waehlen(2);
  ASSERT_TRUE(kit->click("MDaso1_4M"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PushSetBneu"));
  kit->run_until_idle();
  ASSERT_TRUE(visible("FSetA"));
  ASSERT_TRUE(kit->type("EdtFSetA_Folge", "3"));
  ASSERT_TRUE(kit->type("EdtFSetA_Schritt", "0,5"));
  ASSERT_TRUE(kit->type("EdtFSetA_Nenn", "10"));
  ASSERT_TRUE(kit->click("PushFSetA_Hinzu"));
  kit->run_until_idle();
  std::vector<std::string> stifte = kit->items("LstbF01");
  ASSERT_EQ(stifte.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(std::stod(stifte[k]), 10.0 + 0.5 * k, 1e-9) << stifte[k];
  EXPECT_EQ(text("SttFSetA_Anz"), "3");
  EXPECT_EQ(trimmed(kit->text("EdtFSetA_Folge", AT_content)), "3");
  ASSERT_TRUE(kit->click("PushFSetA_Ende"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PushSetBaendern"));
  kit->run_until_idle();
  EXPECT_EQ(trimmed(kit->text("EdtFSetA_Folge", AT_content)), "3");
  ASSERT_TRUE(kit->type("EdtFSetA_Folge", "0"));
  ASSERT_TRUE(kit->type("EdtFSetA_Nenn", "20"));
  ASSERT_TRUE(kit->click("PushFSetA_Hinzu"));
  kit->run_until_idle();
  EXPECT_EQ(text("SttFSetA_Anz"), "4");
  EXPECT_EQ(trimmed(kit->text("EdtFSetA_Folge", AT_content)), "1");
}

// The set kind chosen on the parameter screen sets how the set actions
// measure and report the open set: check pins in groups, gauge blocks by
// their first reading (or by five points when that switch is on), step
// gauges by their smallest reading.
TEST_F(Messmittelschirme, SetKindChosenSetsTheSetMode) {
  for (const int art : {2, 1, 3, 4, 2}) {
    satzart_waehlen(art);
    const int modus = art == 1 ? (kalk::amp.endmassalternative == 1 ? 5 : 2) : art == 2 ? 1 : art;
    EXPECT_EQ(kalk::glob.satzmodus, modus) << art;
  }
}

// A set of check pins measured with the setting standard: when a pin's task
// starts, its setting standard is the reference size nearest the pin's
// ("Normal suchen"), or without the search the entry typed in the set
// positions window, which then shows the entry taken; the operator's prompt
// at the setting standard shows its size, which is also the second
// reference size of the frame temperature correction.
TEST_F(Messmittelschirme, CheckPinTakesItsSettingStandardFromTheReferenceSet) {
  // Three sizes in the first set of check-pin standards.
  ASSERT_TRUE(kit->click("MDaso3_2"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PushFConf5_6_O"));
  kit->run_until_idle();
  ASSERT_TRUE(visible("FConf13"));
  for (const char* wert : {"9.5", "10.25", "12"}) {
    ASSERT_TRUE(kit->type("EdtFConf13_2", wert));
    ASSERT_TRUE(kit->click("PushFConf13_H"));
    kit->run_until_idle();
  }
  const std::vector<std::string> normale = kit->items("LstbFConf13");
  ASSERT_GE(normale.size(), 3u);
  ASSERT_TRUE(kit->click("PushFConf13_OK"));
  kit->run_until_idle();
  // The gauge-block method with check pins, measured with the setting
  // standard.
  satzart_waehlen(2);
  ASSERT_TRUE(kit->click("RdbnMeasMode7"));
  kit->run_until_idle();
  // The gauge's identifier, which the task start asks for, typed on the
  // parameter screen.
  ASSERT_TRUE(kit->type("EdtMb_1", "P-1"));
  ASSERT_TRUE(kit->click("PushMbFeld"));
  kit->run_until_idle();
  ASSERT_STREQ(kalk::amp.kennung, "P-1");
  // No set of standards chosen in the rows: the first counts.
  ASSERT_LE(kalk::amp.referenzsatz, 1);
  // A set of one pin of 10.2 mm, measured from its first pin.
  ASSERT_TRUE(kit->click("MDaso1_4M"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PushSetBneu"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->type("EdtFSetA_Folge", "1"));
  ASSERT_TRUE(kit->type("EdtFSetA_Nenn", "10.2"));
  ASSERT_TRUE(kit->click("PushFSetA_Hinzu"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PushFSetA_Ende"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PushSetBKomplett"));
  kit->run_until_idle();
  // The entry of a size in the set's list.
  auto eintrag = [&](double groesse) {
    for (size_t k = 0; k < normale.size(); ++k)
      if (std::fabs(std::stod(normale[k]) - groesse) < 1e-9) return std::to_string(k + 1);
    return std::string();
  };
  struct Fall {
    bool suche;
    const char* getippt;
    double normal;
  };
  const double zweites = std::stod(normale[1]);
  for (const Fall& f : {Fall{true, "1", 10.25}, Fall{false, "2", zweites}}) {
    ASSERT_TRUE(kit->click("MDaso1_4M"));
    kit->run_until_idle();
    if ((kit->integer("CbSetBSuche", AT_active) != 0) != f.suche) {
      ASSERT_TRUE(kit->click("CbSetBSuche"));
      kit->run_until_idle();
    }
    ASSERT_EQ(kit->integer("CbSetBSuche", AT_active) != 0, f.suche);
    ASSERT_TRUE(kit->type("EdtSetBNormal", f.getippt));
    ASSERT_TRUE(kit->click("PushSetBEnde"));
    kit->run_until_idle();
    ASSERT_TRUE(kit->click("MDaso1_2"));
    kit->run_until_idle();
    ASSERT_TRUE(visible("FMeas")) << f.getippt << ": " << text("SttMessbedFehler");
    EXPECT_NEAR(std::stod(text("SttMeasHinweis2")), f.normal, 1e-6) << f.getippt;
    EXPECT_DOUBLE_EQ(kalk::akt.zweitbezugsmass, f.normal) << f.getippt;
    EXPECT_EQ(trimmed(kit->text("EdtSetBNormal", AT_content)),
              f.suche ? eintrag(10.25) : f.getippt);
    ASSERT_TRUE(kit->click("PushMeasEnde"));
    kit->run_until_idle();
  }
}

// The reading groups of a check pin stand in the set positions window for
// a set of check pins only; the group chosen is the core's when the window
// opens again.
TEST_F(Messmittelschirme, CheckPinReadingGroupsForCheckPinsOnly) {
  satzart_waehlen(1);
  ASSERT_TRUE(kit->click("MDaso1_4M"));
  kit->run_until_idle();
  EXPECT_FALSE(visible("GboxSetBGruppen"));
  ASSERT_TRUE(kit->click("PushSetBEnde"));
  kit->run_until_idle();
  satzart_waehlen(2);
  for (const int gruppe : {2, 3, 1}) {
    ASSERT_TRUE(kit->click("MDaso1_4M"));
    kit->run_until_idle();
    ASSERT_TRUE(visible("GboxSetBGruppen"));
    ASSERT_TRUE(kit->click("RdbnSetBGruppe" + std::to_string(gruppe)));
    kit->run_until_idle();
    ASSERT_TRUE(kit->click("PushSetBEnde"));
    kit->run_until_idle();
    ASSERT_TRUE(kit->click("MDaso1_4M"));
    kit->run_until_idle();
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(kit->integer("RdbnSetBGruppe" + std::to_string(k), AT_active) != 0, k == gruppe)
          << gruppe << " " << k;
    ASSERT_TRUE(kit->click("PushSetBEnde"));
    kit->run_until_idle();
  }
}

// The evaluation kinds of the gauge blocks in the set positions window,
// each with its number of points; the kind chosen is the core's when the
// window opens again.
TEST_F(Messmittelschirme, EvaluationKindOfTheGaugeBlocks) {
  ASSERT_TRUE(kit->click("MDaso1_4M"));
  kit->run_until_idle();
  std::vector<std::string> arten = kit->items("PopSetBAuswertung");
  ASSERT_EQ(arten.size(), 7u);
  const int punkte[] = {7, 23, 15, 7, 8, 5, 2};
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(arten[k].rfind(std::to_string(k + 1) + ": " + std::to_string(punkte[k]) + " ", 0), 0u)
        << arten[k];
  EXPECT_EQ(kit->integer("PopSetBAuswertung", AT_activeitem), 1);
  ASSERT_TRUE(kit->choose("PopSetBAuswertung", 3));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PushSetBEnde"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("MDaso1_4M"));
  kit->run_until_idle();
  EXPECT_EQ(kit->integer("PopSetBAuswertung", AT_activeitem), 3);
}

}  // namespace
