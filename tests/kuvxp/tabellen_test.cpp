// The configuration table windows driven as an operator would: the
// measuring forces with their count and unit (the second column in pound
// and ounce), the setting standards and contact balls with their rows up to
// the count, their unit and their store; the correction values eleven at a
// time and the point values of the quality-system screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/auswahl.h"
#include "app/nachbarn.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/setup.h"
#include "kuvxp_fixture.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "row_name.h"
#include "sim/machine.h"

namespace {

using kuvtest::trimmed;

class Tabellen : public kuvtest::RunningProgramTest {
 protected:
  // Types a field and checks it with the window's check button.
  void pruefen(const std::string& feld, const std::string& text, const std::string& knopf) {
    ASSERT_TRUE(kit->type(feld, text)) << feld;
    ASSERT_TRUE(kit->click(knopf)) << knopf;
    kit->run_until_idle();
  }
  std::string content(const std::string& label) { return trimmed(kit->text(label, AT_content)); }
  std::string text(const std::string& label) { return trimmed(kit->text(label, AT_text)); }
  // Number of the force rows 1..10 whose value field shows.
  int kraftzeilen() {
    int n = 0;
    for (int r = 1; r <= 10; ++r) n += visible("EdtFConf71_" + std::to_string(r + 1));
    return n;
  }
};

TEST_F(Tabellen, ForceCountShowsItsRows) {
  press("MDaso3_7");
  ASSERT_TRUE(visible("FConf7"));
  EXPECT_EQ(text("RdbnC7_1"), "N");
  EXPECT_EQ(text("SttFConfm71_1"), "N");
  pruefen("EdtFConf71_1", "2", "PushFConf7_P");
  EXPECT_EQ(content("EdtFConf71_1"), "2");
  EXPECT_EQ(kraftzeilen(), 2);
  EXPECT_FALSE(visible("SttFConf7_5"));
  EXPECT_FALSE(visible("SttFConfm71_3"));
  pruefen("EdtFConf71_1", "10", "PushFConf7_P");
  EXPECT_EQ(kraftzeilen(), 10);
  EXPECT_TRUE(visible("SttFConf7_12"));
  EXPECT_TRUE(visible("SttFConfm71_10"));
  // A count the table cannot hold is refused: the field shows the count kept.
  pruefen("EdtFConf71_1", "12", "PushFConf7_P");
  EXPECT_EQ(content("EdtFConf71_1"), "10");
  EXPECT_EQ(kraftzeilen(), 10);
}

TEST_F(Tabellen, ForceIsCheckedStoredAndShownAgain) {
  press("MDaso3_7");
  pruefen("EdtFConf71_1", "3", "PushFConf7_P");
  pruefen("EdtFConf71_3", "2.5", "PushFConf7_P");
  EXPECT_EQ(content("EdtFConf71_3"), "2.50");
  // Beyond 20 N the core keeps the force it had.
  pruefen("EdtFConf71_4", "25", "PushFConf7_P");
  std::string kept = content("EdtFConf71_4");
  EXPECT_NE(kept, "25.00");
  ASSERT_TRUE(kit->click("PushFConf7_OK"));
  kit->run_until_idle();
  kit->type("EdtFConf71_3", "");
  press("MDaso3_7");
  EXPECT_EQ(content("EdtFConf71_1"), "3");
  EXPECT_EQ(content("EdtFConf71_3"), "2.50");
  EXPECT_EQ(content("EdtFConf71_4"), kept);
}

// Every force typed goes to the core: those typed before the check key, and
// one typed after it with the store key; a force the core refuses is told
// once and the field shows the force kept.
TEST_F(Tabellen, EveryTypedForceIsCheckedAndStored) {
  press("MDaso3_7");
  pruefen("EdtFConf71_1", "3", "PushFConf7_P");
  ASSERT_TRUE(kit->type("EdtFConf71_2", "3.75"));
  ASSERT_TRUE(kit->type("EdtFConf71_3", "4.5"));
  plat::clear_message_box_log();
  press("PushFConf7_P");
  EXPECT_EQ(content("EdtFConf71_2"), "3.75");
  EXPECT_EQ(content("EdtFConf71_3"), "4.50");
  EXPECT_TRUE(plat::message_box_log().empty());
  ASSERT_TRUE(kit->type("EdtFConf71_4", "2.25"));
  press("PushFConf7_OK");
  EXPECT_TRUE(plat::message_box_log().empty());
  press("MDaso3_7");
  EXPECT_EQ(content("EdtFConf71_2"), "3.75");
  EXPECT_EQ(content("EdtFConf71_3"), "4.50");
  EXPECT_EQ(content("EdtFConf71_4"), "2.25");
  // Beyond 20 N: told, and the force kept shows.
  ASSERT_TRUE(kit->type("EdtFConf71_2", "25"));
  ASSERT_TRUE(kit->type("EdtFConf71_3", "5"));
  press("PushFConf7_P");
  const auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Der eingegebene Wert ist nicht g\xFCltig; der alte Wert bleibt.");
  EXPECT_EQ(content("EdtFConf71_2"), "3.75");
  EXPECT_EQ(content("EdtFConf71_3"), "5.00");
  // A count with a fraction is not kept as typed: told too.
  plat::clear_message_box_log();
  pruefen("EdtFConf71_1", "2.5", "PushFConf7_P");
  EXPECT_EQ(plat::message_box_log().size(), 1u);
  EXPECT_NE(content("EdtFConf71_1"), "2.5");
}

TEST_F(Tabellen, PoundAndOunceShowTheSecondColumnAndBackToNewton) {
  press("MDaso3_7");
  pruefen("EdtFConf71_1", "4", "PushFConf7_P");
  pruefen("EdtFConf71_2", "1", "PushFConf7_P");
  EXPECT_FALSE(visible("EdtFConf72_1"));
  ASSERT_TRUE(kit->click("RdbnC7_2"));
  kit->run_until_idle();
  EXPECT_EQ(text("RdbnC7_2"), "lbf. / oz.");
  for (int r = 1; r <= 4; ++r) {
    EXPECT_TRUE(visible("EdtFConf72_" + std::to_string(r))) << r;
    EXPECT_EQ(text("SttFConfm72_" + std::to_string(r)), "oz.") << r;
  }
  EXPECT_FALSE(visible("EdtFConf72_5"));
  // 1 N is 0 lbf. and 3.6 oz.
  EXPECT_EQ(content("EdtFConf71_2"), "0");
  EXPECT_EQ(content("EdtFConf72_1"), "4");
  // The first unit button brings the table back to newton.
  ASSERT_TRUE(kit->click("RdbnC7_1"));
  kit->run_until_idle();
  EXPECT_EQ(content("EdtFConf71_2"), "1.00");
  EXPECT_EQ(text("SttFConfm71_1"), "N");
  EXPECT_FALSE(visible("EdtFConf72_1"));
}

// One length table: its menu item, window, stems, row count, check button,
// the unit button captions and a value its editor refuses.
struct Laengentabelle {
  const char* name;
  const char* menuitem;
  const char* wert;
  const char* einheit;
  const char* zeile;
  int zeilen;
  const char* pruefen;
  const char* speichern;
  const char* knopf_mm;
  const char* knopf_zoll;
  const char* zu_gross;
};
void PrintTo(const Laengentabelle& t, std::ostream* os) { *os << t.name; }

class Laengen : public Tabellen, public ::testing::WithParamInterface<Laengentabelle> {
 protected:
  std::string feld(int nummer) { return GetParam().wert + std::to_string(nummer); }
  int zeilen_sichtbar() {
    int n = 0;
    for (int r = 1; r <= GetParam().zeilen; ++r) n += visible(feld(r + 1));
    return n;
  }
};

TEST_P(Laengen, CountShowsTheRowsUpToIt) {
  const Laengentabelle& t = GetParam();
  press(t.menuitem);
  pruefen(feld(1), "3", t.pruefen);
  EXPECT_EQ(content(feld(1)), "3");
  EXPECT_EQ(zeilen_sichtbar(), 3);
  EXPECT_TRUE(visible(t.zeile + std::to_string(5)));
  EXPECT_FALSE(visible(t.zeile + std::to_string(6)));
  EXPECT_FALSE(visible(t.einheit + std::to_string(4)));
  pruefen(feld(1), std::to_string(t.zeilen), t.pruefen);
  EXPECT_EQ(zeilen_sichtbar(), t.zeilen);
  EXPECT_TRUE(visible(t.zeile + std::to_string(t.zeilen + 2)));
}

TEST_P(Laengen, ValueIsCheckedStoredAndShownInTheUnitChosen) {
  const Laengentabelle& t = GetParam();
  press(t.menuitem);
  EXPECT_EQ(text(t.knopf_mm), "mm");
  EXPECT_EQ(text(t.einheit + std::to_string(1)), "mm");
  pruefen(feld(1), "2", t.pruefen);
  pruefen(feld(2), "1.5", t.pruefen);
  EXPECT_DOUBLE_EQ(std::stod(content(feld(2))), 1.5);
  // A value the table cannot hold becomes 0.
  pruefen(feld(3), t.zu_gross, t.pruefen);
  EXPECT_DOUBLE_EQ(std::stod(content(feld(3))), 0.0);
  ASSERT_TRUE(kit->click(t.speichern));
  kit->run_until_idle();
  ASSERT_TRUE(kit->type(feld(2), ""));
  press(t.menuitem);
  EXPECT_DOUBLE_EQ(std::stod(content(feld(2))), 1.5);
  // In inches the value and the unit labels change, and back in mm.
  ASSERT_TRUE(kit->click(t.knopf_zoll));
  kit->run_until_idle();
  EXPECT_EQ(text(t.einheit + std::to_string(1)), "in.");
  EXPECT_NEAR(std::stod(content(feld(2))), 1.5 / 25.4, 0.0001);
  ASSERT_TRUE(kit->click(t.knopf_mm));
  kit->run_until_idle();
  EXPECT_EQ(text(t.einheit + std::to_string(1)), "mm");
  EXPECT_DOUBLE_EQ(std::stod(content(feld(2))), 1.5);
}

const Laengentabelle laengentabellen[] = {
    {"SettingStandards", "MDaso3_3", "EdtFConf1_", "SttFConfm1_", "SttFConf1_", 10, "PushFConf1_P",
     "PushFConf1_OK", "RdbnC1_1_J", "RdbnC1_2_J", "-4"},
    {"ContactBalls", "MDaso3_4", "EdtFConf4_", "SttFConfm4_", "SttFConf4_", 5, "PushFConf4_P", "PushFConf4_OK",
     "RdbnC4_1", "RdbnC4_2", "25"},
};
INSTANTIATE_TEST_SUITE_P(Tabellen, Laengen, ::testing::ValuesIn(laengentabellen),
                         kuvtest::RowName());

// The correction table of axis 1 as the machine's import file brings it at
// start ("kw_lesen.dat": the table's number, the spacing, the start, the
// count, then one value in micrometres per line): a spacing of 10 from
// position 100, 51 values (the table counts ten and one more), value 12 at
// 1.5 um. No key of the correction
// window sets the spacing or the start.
class Korrekturtabelle : public kuvtest::CheckedProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    std::string datei = "0\n10\n100\n51\n";
    for (int i = 1; i <= 51; ++i) datei += i == 12 ? "1.5\n" : "0\n";
    kuvtest::write_file(kuvtest::test_folder() + "/kw_lesen.dat", datei);
    // The core's own instrument set-up, which reads the import file.
    kern_aufrufe.fni_TypMessgeraet = ::fni_TypMessgeraet;
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
  }
};

TEST_F(Korrekturtabelle, CorrectionValuesElevenAtATimeFromTheStart) {
  // The axis window chooses the table (X, the first) and opens it.
  ASSERT_TRUE(kit->click("MDaso3_9"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FConf9_A", AT_visible));
  ASSERT_TRUE(kit->click("PushC9A_OK"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FConf9", AT_visible));
  EXPECT_EQ(kit->text("StFConf9_N1", AT_text), "  100");
  ASSERT_TRUE(kit->click("PushKwWeiter"));
  kit->run_until_idle();
  // The first row shown is value 12 at position 100 + 11 * 10.
  EXPECT_EQ(kit->text("StFConf9_N1", AT_text), "  210");
  EXPECT_EQ(trimmed(kit->text("EdtC9_1", AT_content)), "1.50");
  EXPECT_EQ(kit->text("StFConf9_N11", AT_text), "  310");
  EXPECT_EQ(kit->text("EdtC9_11", AT_content).size(), 9u);
  ASSERT_TRUE(kit->click("PushKwZurueck"));
  kit->run_until_idle();
  EXPECT_EQ(kit->text("StFConf9_N1", AT_text), "  100");
  EXPECT_EQ(trimmed(kit->text("EdtC9_1", AT_content)), "0.00");
  // A value typed in the window goes to the table's copy with the block key
  // and shows again when its block comes back.
  ASSERT_TRUE(kit->type("EdtC9_2", "-2.25"));
  ASSERT_TRUE(kit->click("PushKwWeiter"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PushKwZurueck"));
  kit->run_until_idle();
  EXPECT_EQ(trimmed(kit->text("EdtC9_2", AT_content)), "-2.25");
}

// A program on the simulated machine with its counter card as the X
// measuring system: the machine's set-up file in the program folder says
// 20 degC, no noise, no gauge, the slide at its zero.
class Maschinenprogramm : public kuvtest::CheckedProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    kuvtest::write_file(kuvtest::test_folder() + "/simmachine.ini",
                        "temperature = 20\nnoise = 0\ngauge = none\nposition = 0\n");
    sim::machine::reset();
    ASSERT_TRUE(sim::machine::load());
    vor_dem_start();
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    ASSERT_NO_FATAL_FAILURE(kuvtest::counter_card_machine(*kit));
  }
  // What a case puts into the program folder or the neighbour tables
  // before the program starts; nothing by default.
  virtual void vor_dem_start() {}
  // Types a length task of method 1 on the parameter screen as the
  // operator does (identifier G-1, nominal size 10, the points given, one
  // reading each) and hands it over.
  void laengenaufgabe(int punkte) {
    ASSERT_NO_FATAL_FAILURE(kuvtest::choose_method(*kit, 1));
    ASSERT_TRUE(kit->type("EdtMb_1", "G-1"));
    // The nominal size's field (code 3 of the core's rows).
    const std::string groesse = kuvtest::field_of_code(*kit, 3);
    ASSERT_FALSE(groesse.empty());
    ASSERT_TRUE(kit->type(groesse, "10"));
    ASSERT_TRUE(kit->type("EdtMb_Punkte", std::to_string(punkte)));
    ASSERT_TRUE(kit->type("EdtMb_Messungen", "1"));
    ASSERT_TRUE(kit->click("PushMbFeld"));
    kit->run_until_idle();
  }
};
using Qualitaetssystem = Maschinenprogramm;

// The quality-system screen shows the values of the task's points as the
// simulated machine measured them: a task of method 1 with two points and
// one reading each, point 0 taken with the slide at 10 mm, the points at
// 11.2345 mm and 9.5 mm.
TEST_F(Qualitaetssystem, QualitySystemShowsThePointValues) {
  ASSERT_NO_FATAL_FAILURE(laengenaufgabe(2));
  sim::machine::place(0, 10.0);
  ASSERT_TRUE(kit->click("MDaso1_2"));
  kit->run_until_idle();
  ASSERT_EQ(trimmed(kit->text("SttMessbedFehler", AT_text)), "");
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 1);
  for (double mm : {10.0, 11.2345, 9.5}) {
    sim::machine::place(0, mm);
    ASSERT_TRUE(kit->fire_timer("TimMeas"));
    ASSERT_TRUE(kit->click("PushMeasNehmen")) << mm;
    kit->run_until_idle();
  }
  ASSERT_EQ(kalk::akt.punkte, 2);
  ASSERT_TRUE(kit->click("Mi_FQsys"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FQsys", AT_visible));
  EXPECT_EQ(trimmed(kit->text("Stt_Qsys1", AT_text)), "1.2345");
  EXPECT_EQ(trimmed(kit->text("Stt_Qsys2", AT_text)), "-0.5000");
  // A point the series does not have shows a dash.
  EXPECT_EQ(trimmed(kit->text("Stt_Qsys3", AT_text)), "-");
  EXPECT_EQ(trimmed(kit->text("Stt_Qsys20", AT_text)), "-");
}

// The axis offset of the X table taken on the correction-table screen, end
// to end: the machine's import file brings the X table (spacing 10 from
// position 0, eleven values, 5 um at 10 mm and 0 elsewhere); the simulated
// machine says 20 degC, no noise, no gauge. In a task of method 1 (one
// point, one reading each) the display shows the table's 5 um with the
// slide at 10 mm; the operator takes the offset with the slide at 20 mm,
// where the display shows the table's 0. The table's positions then count
// from 20 mm: at 30 mm the display and the point's reading carry the 5 um
// of the table's 10 mm, at 10 mm and at 40 mm nothing.
class Achsversatz : public Maschinenprogramm {
 protected:
  void vor_dem_start() override {
    std::string datei = "0\n10\n0\n11\n";
    for (int i = 1; i <= 11; ++i) datei += i == 2 ? "5.0\n" : "0\n";
    kuvtest::write_file(kuvtest::test_folder() + "/kw_lesen.dat", datei);
    // The core's own instrument set-up, which reads the import file.
    kern_aufrufe.fni_TypMessgeraet = ::fni_TypMessgeraet;
  }
  // The measured-value display with the slide at the position.
  std::string anzeige(double mm) {
    sim::machine::place(0, mm);
    EXPECT_TRUE(kit->fire_timer("TimMeas"));
    kit->run_until_idle();
    return trimmed(kit->text("SttZwert_4_L", AT_text));
  }
  // Opens the correction table of an axis choice (RdbnC9_A_0 X, ...).
  void korrektur_oeffnen(const char* achse) {
    ASSERT_TRUE(kit->click("MDaso3_9"));
    kit->run_until_idle();
    ASSERT_TRUE(kit->integer("FConf9_A", AT_visible));
    ASSERT_TRUE(kit->click(achse));
    ASSERT_TRUE(kit->click("PushC9A_OK"));
    kit->run_until_idle();
    ASSERT_TRUE(kit->integer("FConf9", AT_visible));
  }
};

TEST_F(Achsversatz, OffsetTakenOnTheCorrectionScreenShiftsTheTable) {
  ASSERT_NO_FATAL_FAILURE(laengenaufgabe(1));
  ASSERT_TRUE(kit->click("MDaso1_2"));
  kit->run_until_idle();
  ASSERT_EQ(kit->integer("FMeas", AT_visible), 1);
  EXPECT_EQ(anzeige(10.0), "10.0050");
  EXPECT_EQ(anzeige(30.0), "30.0000");
  EXPECT_EQ(anzeige(20.0), "20.0000");
  // The tables without an axis offset offer no key for it; the second
  // axis' table (Y) has its own.
  ASSERT_NO_FATAL_FAILURE(korrektur_oeffnen("RdbnC9_A_2"));
  EXPECT_EQ(kit->integer("PushC9_Versatz", AT_sensitive), 0);
  ASSERT_TRUE(kit->click("PushC9_Ab"));
  ASSERT_NO_FATAL_FAILURE(korrektur_oeffnen("RdbnC9_A_1"));
  EXPECT_EQ(kit->integer("PushC9_Versatz", AT_sensitive), 1);
  ASSERT_TRUE(kit->click("PushC9_Ab"));
  ASSERT_NO_FATAL_FAILURE(korrektur_oeffnen("RdbnC9_A_0"));
  ASSERT_EQ(kit->integer("PushC9_Versatz", AT_visible), 1);
  ASSERT_EQ(kit->integer("PushC9_Versatz", AT_sensitive), 1);
  EXPECT_EQ(trimmed(kit->text("PushC9_Versatz", AT_text)), "Achsversatz");
  ASSERT_TRUE(kit->click("PushC9_Versatz"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PushC9_Ab"));
  kit->run_until_idle();
  EXPECT_EQ(anzeige(10.0), "10.0000");
  EXPECT_EQ(anzeige(40.0), "40.0000");
  EXPECT_EQ(anzeige(30.0), "30.0050");
  // Point 0 at 20 mm, point 1 at 30 mm: from point 0 on the display shows
  // the distance from it, and the point's value is that distance with the
  // table's 5 um.
  EXPECT_EQ(anzeige(20.0), "20.0000");
  ASSERT_TRUE(kit->click("PushMeasNehmen"));
  kit->run_until_idle();
  EXPECT_EQ(anzeige(30.0), "10.0050");
  ASSERT_TRUE(kit->click("PushMeasNehmen"));
  kit->run_until_idle();
  ASSERT_EQ(kalk::akt.punkte, 1);
  ASSERT_TRUE(kit->click("Mi_FQsys"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FQsys", AT_visible));
  EXPECT_EQ(trimmed(kit->text("Stt_Qsys1", AT_text)), "10.0050");
}

}  // namespace
