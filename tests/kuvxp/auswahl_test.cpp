// The gauge-selection window driven as an operator would: the thread plug
// gauge M10x1.5-6g chosen from the catalogue gets its limit sizes from the
// gauge library; the typed sizes are checked and reformatted by gauge type;
// a thread length that is no number is refused with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/auswahl.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "iso/iso.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kuvxp_fixture.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "row_name.h"

namespace {

// The trimmed text of an object.
std::string shown(dialogkit::test::Driver& kit, const std::string& label) {
  std::string t = kit.text(label, AT_text);
  size_t a = t.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// A case on the running program; the gauge screen's remembered sizes and
// the message-box log are put back after it.
class Lehrenauswahl : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    plat::clear_message_box_log();
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    SetzeVisible("FLehrenwahl", 1, 0);
    kit->run_until_idle();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    plat::clear_message_box_log();
  }
  // The thread plug gauge M10x1.5-6g of the first norm calculated and taken.
  void gewinde_nehmen() {
  ASSERT_TRUE(kit->click("PushGageNormen"));
  ASSERT_TRUE(kit->choose("PopbNominNorm", 1));
  ASSERT_TRUE(kit->type("EdtGageNominal", "10"));
  ASSERT_TRUE(kit->type("EdtGewindelaenge", ""));
  kit->run_until_idle();
  ASSERT_TRUE(kit->choose("PopbTfeld", 1));
  ASSERT_TRUE(kit->click("PushGageCalc"));
  kit->run_until_idle();
  ASSERT_EQ(shown(*kit, "SttTitelGage"), "M10x1.5-6g");
  ASSERT_TRUE(kit->click("PushBezngOK"));
  kit->run_until_idle();
  }
};

TEST_F(Lehrenauswahl, ThreadPlugGaugeFromTheCatalogueGetsItsLimits) {
  ASSERT_TRUE(kit->click("PushGageNormen"));
  kit->run_until_idle();
  std::vector<std::string> normen = kit->items("PopbNominNorm");
  ASSERT_FALSE(normen.empty());
  EXPECT_EQ(normen[0], "ISO 1502:1996 (ISO 965)");
  ASSERT_TRUE(kit->choose("PopbNominNorm", 1));
  ASSERT_TRUE(kit->type("EdtGageNominal", "10"));
  kit->run_until_idle();
  EXPECT_TRUE(kit->integer("BezngAuswahl", AT_visible));
  std::vector<std::string> felder = kit->items("PopbTfeld");
  ASSERT_FALSE(felder.empty());
  EXPECT_EQ(felder[0], "6g");
  ASSERT_TRUE(kit->choose("PopbTfeld", 1));
  ASSERT_TRUE(kit->click("PushGageCalc"));
  kit->run_until_idle();
  EXPECT_EQ(shown(*kit, "SttGageFehler"), "");
  // ISO 965 for M10x1.5-6g: pitch diameter 9.026 with -32 / -164 µm
  // (limits 8.994 / 8.862), tolerance 132 µm; major diameter 9.968 / 9.732.
  EXPECT_EQ(std::stod(shown(*kit, "SttBwert1")), 10.0);
  EXPECT_EQ(shown(*kit, "SttBwert2"), "132");
  EXPECT_NEAR(std::stod(shown(*kit, "SttBwert3")), 9.026, 0.0005);
  EXPECT_EQ(shown(*kit, "SttBwert4"), "-32");
  EXPECT_EQ(shown(*kit, "SttBwert5"), "-164");
  EXPECT_NEAR(std::stod(shown(*kit, "SttBwert3")) + std::stod(shown(*kit, "SttBwert4")) / 1000.0,
              8.994, 0.0005);
  EXPECT_NEAR(std::stod(shown(*kit, "SttBwert3")) + std::stod(shown(*kit, "SttBwert5")) / 1000.0,
              8.862, 0.0005);
  EXPECT_NEAR(std::stod(shown(*kit, "SttBwert6")), 9.968, 0.0005);
  EXPECT_NEAR(std::stod(shown(*kit, "SttBwert7")), 9.732, 0.0005);
  EXPECT_EQ(shown(*kit, "SttBwert13"), shown(*kit, "SttBwert6"));
  // The calculation lays out the result box: the box and the limit rows
  // show, with the units the gauge type gives them.
  EXPECT_EQ(kit->integer("Ergebnis", AT_visible), 1);
  for (const char* row : {"SttBwert3", "SttBwert4", "SttBwert5"})
    EXPECT_EQ(kit->integer(row, AT_visible), 1) << row;
  EXPECT_FALSE(shown(*kit, "SttMasseinheit4").empty());
  // The result box shows with the rows of the calculation.
  EXPECT_TRUE(kit->integer("Ergebnis", AT_visible));
  EXPECT_TRUE(kit->integer("SttBwert1", AT_visible));
  EXPECT_TRUE(kit->integer("SttBwert3", AT_visible));
  EXPECT_TRUE(kit->integer("SttMasseinheit5", AT_visible));
  // Choosing another gauge type resets the box.
  ASSERT_TRUE(kit->choose("PopbNominNorm", 1));
  kit->run_until_idle();
  EXPECT_FALSE(kit->integer("Ergebnis", AT_visible));
  EXPECT_FALSE(kit->integer("SttBwert1", AT_visible));
}

// The result box of M10x1.5-6g as the operator sees it: each shown row has
// the caption of the text library and a value that fits the unit the gauge
// type gives the row (millimetres where "mm" stands, micrometres where
// "µm" stands); the tolerance and the major-diameter limits show too.
TEST_F(Lehrenauswahl, ThreadPlugGaugeResultRowsCarryCaptionsAndFittingUnits) {
  ASSERT_TRUE(kit->click("PushGageNormen"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->choose("PopbNominNorm", 1));
  ASSERT_TRUE(kit->type("EdtGageNominal", "10"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->choose("PopbTfeld", 1));
  ASSERT_TRUE(kit->click("PushGageCalc"));
  kit->run_until_idle();
  ASSERT_EQ(shown(*kit, "SttGageFehler"), "");
  struct Row {
    int n;
    const char* caption;
    const char* value;
    const char* unit;
  };
  const Row rows[] = {{1, "Nenndurchmesser", "10.000", "mm"},
                      {2, "Toleranz Flankendurchm.", "132", "\xB5m"},
                      {3, "Flankendurchmesser", "9.026", "mm"},
                      {4, "Oberes Abma\xDF", "-32", "\xB5m"},
                      {5, "Unteres Abma\xDF", "-164", "\xB5m"},
                      {6,
                       "Au\xDF"
                       "endurchmesser max.",
                       "9.968", "mm"},
                      {7,
                       "Au\xDF"
                       "endurchmesser min.",
                       "9.732", "mm"}};
  for (const Row& r : rows) {
    const std::string n = std::to_string(r.n);
    EXPECT_EQ(kit->integer("SttAnzeige" + n, AT_visible), 1) << n;
    EXPECT_EQ(shown(*kit, "SttAnzeige" + n), r.caption) << n;
    EXPECT_EQ(shown(*kit, "SttBwert" + n), r.value) << n;
    EXPECT_EQ(shown(*kit, "SttMasseinheit" + n), r.unit) << n;
  }
  // No further row shows.
  EXPECT_EQ(kit->integer("SttAnzeige8", AT_visible), 0);
  EXPECT_EQ(kit->integer("SttBwert13", AT_visible), 0);
}

TEST_F(Lehrenauswahl, ThreadLengthThatIsNoNumberIsRefusedWithAMessage) {
  ASSERT_TRUE(kit->click("PushGageNormen"));
  ASSERT_TRUE(kit->choose("PopbNominNorm", 1));
  ASSERT_TRUE(kit->type("EdtGewindelaenge", "1,5x"));
  ASSERT_TRUE(kit->click("PushGageCalc"));
  kit->run_until_idle();
  EXPECT_NE(shown(*kit, "SttGageFehler").find("not a number"), std::string::npos);
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("not a number"), std::string::npos);
  EXPECT_EQ(shown(*kit, "SttBwert2"), "");
}

TEST_F(Lehrenauswahl, TurnsThatAreNoNumberAreRefusedWithAMessage) {
  SetzeText("SttBwert2", "", 0);
  ASSERT_TRUE(kit->type("EdtGaenge", "zwei"));
  EXPECT_EQ(GNCalcTol(211, 0, 1, 0, 0, 0, 0, 0), -1);
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("Turns"), std::string::npos);
  EXPECT_NE(boxes[0].text.find("not a number"), std::string::npos);
  EXPECT_EQ(shown(*kit, "SttBwert2"), "");
  // Another gauge type does not read the turns at all (its first tolerance
  // field, 6g at the remembered 10 mm).
  EXPECT_EQ(GNCalcTol(202, 0, 0, 1, 0, 0, 0, 0), 0);
  EXPECT_EQ(plat::message_box_log().size(), 1u);
}

TEST_F(Lehrenauswahl, LongThreadLengthIsReadBounded) {
  // Texts far longer than the field is read: letters are refused with a
  // message of bounded length, a number followed by blanks is the number.
  ASSERT_TRUE(kit->type("EdtGewindelaenge", std::string(300, 'x')));
  EXPECT_EQ(GNCalcTol(265, 0, 0, 1, 0, 0, 0, 0), -1);
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_LT(boxes[0].text.size(), 120u);
  ASSERT_TRUE(kit->type("EdtGewindelaenge", "12" + std::string(300, ' ')));
  EXPECT_EQ(GNCalcTol(265, 0, 0, 1, 0, 0, 0, 0), 0);
  EXPECT_EQ(plat::message_box_log().size(), 1u);
}

// After a calculation the gauge data list shows what the gauge library and
// the text library say of the gauge, in the language of the program (here
// German); a thread's empty pitch becomes the
// coarse pitch of its size, a plain gauge's empty field stays empty.
TEST_F(Lehrenauswahl, CalculationShowsTheGaugeDataAndTheCoarsePitch) {
  const struct {
    int category;
    const char* size;
    const char* pitch_shown;
    std::vector<std::string> data;
  } cases[] = {
      {1,
       "10",
       "1.5",
       {"10", "Nennma\xDF / Steigung", "Flankendurchmesser",
        "Au\xDF"
        "endurchmesser"}},
      {3, "20", "", {"20", "Nennma\xDF", "Durchmesser"}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(kit->choose("PopbNormkategorie", c.category));
    kit->run_until_idle();
    ASSERT_TRUE(kit->choose("PopbNominNorm", 1));
    kit->run_until_idle();
    ASSERT_TRUE(kit->type("EdtGageNominal", c.size));
    ASSERT_TRUE(kit->type("EdtGewindelaenge", " "));
    ASSERT_TRUE(kit->choose("PopbTfeld", 1));
    ASSERT_TRUE(kit->click("PushGageCalc"));
    kit->run_until_idle();
    EXPECT_EQ(shown(*kit, "SttGageFehler"), "") << c.size;
    std::string pitch = kit->text("EdtGewindelaenge", AT_content);
    EXPECT_EQ(pitch.find_first_not_of(' ') == std::string::npos ? "" : pitch, c.pitch_shown);
    std::vector<std::string> data = kit->items("LstbGageDaten");
    ASSERT_GE(data.size(), c.data.size()) << c.size;
    for (size_t k = 0; k < c.data.size(); ++k) EXPECT_EQ(data[k], c.data[k]) << c.size;
  }
}

// What the parameter screen shows in the row of a field code: the content
// of the row's value field, or the item its list shows; "(no row)" when no
// row of the screen has the code. The row's position is the value field's
// user data, or the list's line in the box's raster.
std::string parameter_row(dialogkit::test::Driver& kit, int code) {
  for (int k = 1; k <= 14; ++k) {
    const std::string f = "EdtMb_" + std::to_string(k);
    if (kit.integer(f, AT_visible) && kalk::feldcode[kit.integer(f, AT_userdata)] == code)
      return kuvtest::trimmed(kit.text(f, AT_content));
  }
  const int raster = kit.integer("Rasterkonstante", AT_value);
  for (int k = 1; k <= 8 && raster > 0; ++k) {
    const std::string l = "PopbMb" + std::to_string(k);
    if (!kit.integer(l, AT_visible) || kalk::feldcode[kit.integer(l, AT_ytop) / raster] != code)
      continue;
    const std::vector<std::string> items = kit.items(l);
    const int a = kit.integer(l, AT_activeitem);
    return a >= 1 && a <= static_cast<int>(items.size()) ? kuvtest::trimmed(items[a - 1]) : "";
  }
  return "(no row)";
}

// The text the core holds for a field code, as its parameter table gives it.
std::string core_field(int code) { return kuvtest::trimmed(kalk::parfeld[code].wert); }

// One gauge chosen, calculated and taken, and what the parameter screen of
// its method then shows, row by row (field code and the text shown).
struct Genommen {
  const char* name;
  int category;  // position in PopbNormkategorie
  int kind;      // position in PopbNominLart
  const char* size;
  const char* pitch;  // typed into the pitch field ("" for plain gauges)
  const char* field;  // the tolerance field chosen by its text
  int method;
  std::vector<std::pair<int, std::string>> rows;
};
void PrintTo(const Genommen& c, std::ostream* os) { *os << c.name; }

class LehreGenommen : public Lehrenauswahl, public ::testing::WithParamInterface<Genommen> {};

// The operator chooses the gauge, calculates it and presses OK: the
// parameter screen of the gauge's method shows the nominal size, the
// deviations, the pitch and the designation the box showed, each row as the
// core holds it, and the core's task is the gauge's.
TEST_P(LehreGenommen, ParameterScreenShowsWhatTheBoxShowed) {
  const Genommen& c = GetParam();
  ASSERT_TRUE(kit->choose("PopbNormkategorie", c.category));
  kit->run_until_idle();
  ASSERT_TRUE(kit->choose("PopbNominNorm", 1));
  kit->run_until_idle();
  ASSERT_TRUE(kit->choose("PopbNominLart", c.kind));
  kit->run_until_idle();
  ASSERT_TRUE(kit->type("EdtGageNominal", c.size));
  ASSERT_TRUE(kit->type("EdtGewindelaenge", c.pitch));
  kit->run_until_idle();
  const std::vector<std::string> felder = kit->items("PopbTfeld");
  auto at = std::find(felder.begin(), felder.end(), c.field);
  ASSERT_NE(at, felder.end()) << c.field;
  ASSERT_TRUE(kit->choose("PopbTfeld", static_cast<int>(at - felder.begin()) + 1));
  ASSERT_TRUE(kit->click("PushGageCalc"));
  kit->run_until_idle();
  ASSERT_EQ(shown(*kit, "SttGageFehler"), "");
  ASSERT_TRUE(kit->click("PushBezngOK"));
  kit->run_until_idle();
  EXPECT_EQ(shown(*kit, "SttGageFehler"), "");
  EXPECT_FALSE(kit->integer("FLehrenwahl", AT_visible));
  EXPECT_TRUE(kit->integer("FMessbed", AT_visible));
  EXPECT_EQ(kit->integer("PopVerfahren", AT_activeitem), c.method);
  EXPECT_EQ(kalk::amp.mv, c.method);
  EXPECT_EQ(kalk::akt.parameterquelle, 2);
  for (const auto& [code, text] : c.rows) {
    EXPECT_EQ(parameter_row(*kit, code), text) << "field " << code;
    EXPECT_EQ(core_field(code), text) << "field " << code;
  }
  EXPECT_TRUE(kuvtest::call_errors(*kit).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Iso, LehreGenommen,
    ::testing::Values(
        // ISO 1502 thread plug gauge M10x1.5-6g, measured over three wires:
        // pitch diameter 9.026 with -32 / -164 um, pitch 1.5, one start,
        // 60 degrees; the best wire of the series follows the pitch.
        Genommen{"ThreadPlugM10x1_5_6g", 1, 1, "10", "1.5", "6g", 3,
                 {{14, "M10x1.5-6g"},
                  {15, "9.0260"},
                  {4, "-32.00"},
                  {5, "-164.00"},
                  {16, "1.5000"},
                  {27, "1"},
                  {18, "60.00"}}},
        // ISO 1502 thread ring gauge M10x1.5-6H, measured with two balls:
        // pitch diameter 9.026 with +180 / 0 um.
        Genommen{"ThreadRingM10x1_5_6H", 1, 2, "10", "1.5", "6H", 4,
                 {{14, "M10x1.5-6H"},
                  {15, "9.0260"},
                  {4, "180.00"},
                  {5, "0.00"},
                  {16, "1.5000"},
                  {27, "1"},
                  {18, "60.00"}}},
        // ISO 1938 plain ring gauge 25 H7, an inner size: 25 with +21 / 0 um.
        Genommen{"PlainRing25H7", 5, 1, "25", "", "H7", 2,
                 {{14, "25 H7"}, {3, "25.0000"}, {4, "21.00"}, {5, "0.00"}}}),
    kuvtest::RowName());

// The thread taken is the core's task: pitch diameter, deviations, pitch and
// designation, and the wire the core chose for the pitch shows in its row.
TEST_F(Lehrenauswahl, ThreadGaugeTakenIsTheCoresTask) {
  ASSERT_NO_FATAL_FAILURE(gewinde_nehmen());
  EXPECT_NEAR(kalk::akt.massa, 9.026, 1e-9);
  EXPECT_DOUBLE_EQ(kalk::akt.abmass_oben, -0.032);
  EXPECT_DOUBLE_EQ(kalk::akt.abmass_unten, -0.164);
  EXPECT_DOUBLE_EQ(kalk::akt.massb, 1.5);
  EXPECT_DOUBLE_EQ(kalk::akt.flankenwinkel, 60.0);
  EXPECT_STREQ(kalk::amp.satzname, "M10x1.5-6g");
  // The wire row shows the core's wire, the best size for pitch 1.5 of the
  // metric series.
  EXPECT_EQ(parameter_row(*kit, 20), core_field(20));
  EXPECT_DOUBLE_EQ(kalk::akt.draht, 0.866);
}

// The gauge taken keeps the identifier the operator typed on the parameter
// screen when the options file says so (EXTERN.PMM=6); otherwise the gauge
// taken comes without one.
TEST_F(Lehrenauswahl, GaugeTakenKeepsTheIdentifierWhenTheOptionsSaySo) {
  for (const bool behalten : {true, false}) {
    kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini",
                        behalten ? "EXTERN.PMM=6\r\n" : "EXTERN.PMM=0\r\n");
    // The options are read again, as at the next program start.
    fnv_OptionenLesen();
    ASSERT_TRUE(kit->click("MDaso1_8"));
    kit->run_until_idle();
    ASSERT_TRUE(kit->choose("PopVerfahren", 1));
    kit->run_until_idle();
    ASSERT_TRUE(kit->type("EdtMb_1", "G-77"));
    ASSERT_TRUE(kit->click("PushMbFeld"));
    kit->run_until_idle();
    ASSERT_STREQ(kalk::amp.kennung, "G-77");
    SetzeVisible("FLehrenwahl", 1, 0);
    kit->run_until_idle();
    ASSERT_NO_FATAL_FAILURE(gewinde_nehmen());
    ASSERT_TRUE(kit->integer("FMessbed", AT_visible)) << behalten;
    EXPECT_STREQ(kalk::amp.kennung, behalten ? "G-77" : "") << behalten;
    EXPECT_EQ(kuvtest::trimmed(kit->text("EdtMb_1", AT_content)), behalten ? "G-77" : "")
        << behalten;
  }
  std::remove((kuvtest::test_folder() + "/kuvxp.ini").c_str());
}

// OK without a calculated gauge takes nothing: the window stays open and
// says so, the core's method and parameters stay, and no working record of
// an earlier gauge is loaded.
TEST_F(Lehrenauswahl, OkWithoutACalculatedGaugeTakesNothing) {
  const int method = kalk::amp.mv;
  const double size = kalk::akt.massa;
  ASSERT_TRUE(kit->click("PushBezngOK"));
  kit->run_until_idle();
  EXPECT_NE(shown(*kit, "SttGageFehler").find("calculate the gauge first"), std::string::npos);
  EXPECT_TRUE(kit->integer("FLehrenwahl", AT_visible));
  EXPECT_EQ(kalk::amp.mv, method);
  EXPECT_EQ(kalk::akt.massa, size);
  // A calculation the library refuses takes no gauge either, though one was
  // calculated before.
  ASSERT_TRUE(kit->click("PushGageNormen"));
  ASSERT_TRUE(kit->choose("PopbNominNorm", 1));
  ASSERT_TRUE(kit->type("EdtGageNominal", "10"));
  ASSERT_TRUE(kit->type("EdtGewindelaenge", "1.5"));
  ASSERT_TRUE(kit->choose("PopbTfeld", 1));
  ASSERT_TRUE(kit->click("PushGageCalc"));
  kit->run_until_idle();
  ASSERT_EQ(shown(*kit, "SttGageFehler"), "");
  ASSERT_TRUE(kit->type("EdtGewindelaenge", "6"));
  ASSERT_TRUE(kit->type("EdtGageNominal", "1"));
  ASSERT_TRUE(kit->click("PushGageCalc"));
  kit->run_until_idle();
  ASSERT_NE(shown(*kit, "SttGageFehler"), "");
  ASSERT_TRUE(kit->click("PushBezngOK"));
  kit->run_until_idle();
  EXPECT_TRUE(kit->integer("FLehrenwahl", AT_visible));
  EXPECT_EQ(kalk::amp.mv, method);
}

// A size and pitch the thread tables do not define is refused with a
// message and no values, never calculated into negative diameters.
TEST_F(Lehrenauswahl, ThreadTheTablesDoNotDefineIsRefusedWithAMessage) {
  ASSERT_TRUE(kit->click("PushGageNormen"));
  ASSERT_TRUE(kit->choose("PopbNominNorm", 1));
  ASSERT_TRUE(kit->type("EdtGageNominal", "1"));
  ASSERT_TRUE(kit->type("EdtGewindelaenge", "6"));
  ASSERT_TRUE(kit->choose("PopbTfeld", 1));
  ASSERT_TRUE(kit->click("PushGageCalc"));
  kit->run_until_idle();
  EXPECT_EQ(shown(*kit, "SttGageFehler"),
            "Pitch 6 mm is not defined for nominal size 1 mm (error 4).");
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(shown(*kit, "SttBwert" + std::to_string(k)), "") << k;
  EXPECT_EQ(shown(*kit, "SttTitelGage"), "");
}

// The GOST norm names of the thread gauges take the word of the language
// chosen.
TEST_F(Lehrenauswahl, GostNormNamesTakeTheWordOfTheLanguage) {
  // The catalogue's word is process state: the default word is put back.
  struct WordBack {
    ~WordBack() { fii_Texttransfer(1, "GOST"); }
  } word_back;
  std::string text = kuvtest::read_file("lng/english.lng");
  const std::string entry = "240;9;\"GOST\"";
  size_t at = text.find(entry);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, entry.size(), "240;9;\"GOST-R\"");
  kuvtest::write_file("lng/english.lng", text);
  ASSERT_TRUE(kit->click("MDaso5_2"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->choose("PopbNormkategorie", 1));
  kit->run_until_idle();
  std::vector<std::string> normen = kit->items("PopbNominNorm");
  ASSERT_GE(normen.size(), 6u);
  EXPECT_EQ(normen[4], "GOST-R 24997:2004 (GOST-R 16093)");
  EXPECT_EQ(normen[5], "GOST-R 24997:2004 (GOST-R 16093; n>1)");
}

// One typed size and what the field shows after the check.
struct Groesse {
  const char* name;
  int type;
  int series;    // series switch and third selector
  const char* typed;
  const char* second;
  const char* shown;
  const char* shown_second;  // nullptr: not checked
};
void PrintTo(const Groesse& c, std::ostream* os) { *os << c.name; }

class Masspruefung : public Lehrenauswahl, public ::testing::WithParamInterface<Groesse> {};

TEST_P(Masspruefung, SizeIsCheckedAndReformattedByGaugeType) {
  const Groesse& c = GetParam();
  char text1[32], text2[32];
  plat::copy_text(text1, c.typed);
  plat::copy_text(text2, c.second);
  char* p1 = text1;
  char* p2 = text2;
  ISFillGageList(c.type, 1, c.series, c.series, 0, &p1, &p2);
  EXPECT_STREQ(p1, c.shown);
  if (c.shown_second) {
    EXPECT_STREQ(p2, c.shown_second);
  }
}

const Groesse groessen[] = {
    {"KeepsAValidSize", 202, 0, "12.34", "", "12.34", nullptr},
    {"OutsideTheRangeShowsTheRemembered", 202, 0, "400", "", "10", nullptr},
    {"NoNumberShowsTheRemembered", 202, 0, "abc", "", "10", nullptr},
    {"SnapsUpToTheSeries", 202, 1, "13", "", "14", nullptr},
    {"SeriesValueStays", 202, 1, "12", "", "12", nullptr},
    {"SnapsJustBelowASeriesValue", 202, 1, "11.99995", "", "12", nullptr},
    // Above the series' end the size stays as typed, it is not replaced by 68.
    {"AboveTheSeriesStaysAsTyped", 202, 1, "70", "", "70", nullptr},
    {"ClassFourKeepsThePoint", 224, 0, "2", "0.5", "2.", "0.5"},
    {"ClassFourOutsideShowsTheRemembered", 224, 0, "25", "0.5", "10.", "0.5"},
    {"SecondAboveFirstIsExchanged", 217, 0, "5", "8", "8", "5"},
    {"Type260IsCutAt50", 260, 0, "75", "", "50", nullptr},
    {"Type209AcceptsASmallSize", 209, 0, "0.05", "", "0.05", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Typen, Masspruefung, ::testing::ValuesIn(groessen),
                         kuvtest::RowName());

// The rows of the result box after a tolerance calculation: the gauge type,
// the kind, the calculation's c, the second-column check box and whether
// its group shows, the menu-text count of the selection record, and which
// values (1 .. 14) and captions (1 .. 7) show, the column titles and the
// first sign.
struct Zeilen {
  const char* name;
  int type;
  int kind;
  int c;
  bool second;
  bool second_group;
  int menu_texts;
  const char* values;    // SttBwert1 .. 14 (and their units)
  const char* captions;  // SttAnzeige1 .. 7
  bool titles;
  bool sign;
};
void PrintTo(const Zeilen& z, std::ostream* os) { *os << z.name; }

class Ergebniszeilen : public Lehrenauswahl, public ::testing::WithParamInterface<Zeilen> {};

TEST_P(Ergebniszeilen, ResultBoxRowsFollowTheCalculation) {
  const Zeilen& z = GetParam();
  // Every object shows before: the calculation decides what stays.
  for (int n = 1; n <= 14; ++n) {
    SetzeVisible(("SttBwert" + std::to_string(n)).c_str(), 1, 0);
    SetzeVisible(("SttMasseinheit" + std::to_string(n)).c_str(), 1, 0);
  }
  for (int n = 1; n <= 10; ++n) SetzeVisible(("SttAnzeige" + std::to_string(n)).c_str(), 1, 0);
  SetzeActive("Cb_Soll7_A", z.second ? 1 : 0);
  SetzeVisible("GboxNomin7", z.second_group ? 1 : 0, 0);
  int32_t texte = z.menu_texts;
  std::memcpy(lehrenauswahl + 80, &texte, sizeof texte);
  GNCalcTol(z.type, z.kind, z.c, 0, 0, 0, 0, 0);
  EXPECT_TRUE(kit->integer("Ergebnis", AT_visible));
  std::string werte, einheiten, beschriftungen;
  for (int n = 1; n <= 14; ++n) {
    werte += kit->integer("SttBwert" + std::to_string(n), AT_visible) ? '1' : '0';
    einheiten += kit->integer("SttMasseinheit" + std::to_string(n), AT_visible) ? '1' : '0';
  }
  for (int n = 1; n <= 7; ++n) beschriftungen += kit->integer("SttAnzeige" + std::to_string(n), AT_visible) ? '1' : '0';
  EXPECT_EQ(werte, z.values);
  EXPECT_EQ(einheiten, z.values);
  EXPECT_EQ(beschriftungen, z.captions);
  EXPECT_FALSE(kit->integer("SttAnzeige8", AT_visible));
  EXPECT_FALSE(kit->integer("SttAnzeige10", AT_visible));
  EXPECT_EQ(kit->integer("SttTitel1", AT_visible), z.titles ? 1 : 0);
  EXPECT_EQ(kit->integer("SttTitel2", AT_visible), z.titles ? 1 : 0);
  EXPECT_EQ(kit->integer("SttPlusMinus1", AT_visible), z.sign ? 1 : 0);
}

const Zeilen zeilen[] = {
    // Type 204 hides its first row, the second without c = 2.
    {"FirstRowHiddenByType", 204, 0, 0, false, true, 0, "00111000000000", "0011100", false, false},
    // The menu-text count 8 shows the second row all the same.
    {"EightMenuTextsShowTheSecondRow", 204, 0, 0, false, true, 8, "01111000000000", "0111100", false, false},
    // c = 2 keeps the first two rows and the sign.
    {"CTwoKeepsTwoRowsAndTheSign", 202, 0, 2, false, true, 0, "11000000000000", "1100000", false, true},
    // A wide type keeps its second row and has no sign; the second column
    // gives values 8 to 10 to rows 3 to 5, with the column titles.
    {"WideTypeWithTheSecondColumn", 205, 0, 0, true, true, 0, "11111001110000", "1111100", true, false},
    {"WideTypeWithCTwoHasNoSign", 205, 0, 2, false, true, 0, "11000000000000", "1100000", false, false},
    // The second column needs its group to show; with c = 2 no titles.
    {"SecondColumnOnlyWithItsGroup", 205, 0, 0, true, false, 0, "11111000000000", "1111100", false, false},
    {"SecondColumnWithCTwoHidesItsRows", 202, 0, 2, true, true, 0, "11000000000000", "1100000", false, true},
    // Types 214 to 216: seven rows, all shown, rows 6 and 7 in fields 13, 14.
    {"SevenRowsInFields13And14", 214, 0, 2, false, true, 0, "11111000000011", "1111111", false, true},
    // Type 217: the row count by kind, every row shown.
    {"Type217KindTwoThreeRows", 217, 2, 0, false, true, 0, "11100000000000", "1110000", false, false},
    {"Type217KindBelowTwoFourRows", 217, 1, 0, false, true, 0, "11110000000000", "1111000", false, false},
    {"Type217OtherKindFiveRows", 217, 3, 0, false, true, 0, "11111000000000", "1111100", false, false},
    // Types 218 and 219: six rows without the first, the sixth in field 13.
    {"SixRowsWithoutTheFirst", 218, 0, 0, false, true, 0, "00111000000010", "0011110", false, false},
    // Type 227 hides its fifth row; type 264 its first for kinds 1 and 3.
    {"FifthRowHiddenByType", 227, 0, 0, false, true, 0, "10110000000000", "1011000", false, false},
    {"Type264KindOneHidesTheFirst", 264, 1, 0, false, true, 0, "00111000000000", "0011100", false, false},
    {"Type264KindZeroKeepsTheFirst", 264, 0, 0, false, true, 0, "10111000000000", "1011100", false, false},
};
INSTANTIATE_TEST_SUITE_P(Toleranzrechnung, Ergebniszeilen, ::testing::ValuesIn(zeilen),
                         kuvtest::RowName());

}  // namespace
