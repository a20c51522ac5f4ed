// The gauge-selection window driven as an operator would: the thread plug
// gauge M10x1.5-6g chosen from the catalogue gets its limit sizes from the
// gauge library; the typed sizes are checked and reformatted by gauge type;
// a thread length that is no number is refused with a message.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/auswahl.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "iso/iso.h"
#include "kuvxp_fixture.h"
#include "platform/msgbox.h"
#include "platform/text.h"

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
    LehrenauswahlZuruecksetzen();
    plat::clear_message_box_log();
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    SetzeVisible("FLehrenwahl", 1, 0);
    kit->run_until_idle();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    LehrenauswahlZuruecksetzen();
    plat::clear_message_box_log();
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
// the text library say of the gauge; a thread's empty pitch becomes the
// coarse pitch of its size, a plain gauge's empty field stays empty.
TEST_F(Lehrenauswahl, CalculationShowsTheGaugeDataAndTheCoarsePitch) {
  const struct {
    int category;
    const char* size;
    const char* pitch_shown;
    std::vector<std::string> data;
  } cases[] = {
      {1, "10", "1.5", {"10", "Nominal size / pitch", "Pitch diameter", "Major diameter"}},
      {3, "20", "", {"20", "Nominal size", "Diameter"}},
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
                         [](const auto& info) { return std::string(info.param.name); });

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
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
