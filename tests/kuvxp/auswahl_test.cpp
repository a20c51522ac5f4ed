// The gauge-selection window driven as an operator would: the thread plug
// gauge M10x1.5-6g chosen from the catalogue gets its limit sizes from the
// gauge library; the typed sizes are checked and reformatted by gauge type;
// a thread length that is no number is refused with a message.
#include <gtest/gtest.h>

#include <string>

#include "app/auswahl.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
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
  // ISO 965 for M10x1.5-6g: major diameter 9.968 / 9.732, pitch diameter
  // 8.994 / 8.862.
  EXPECT_EQ(std::stod(shown(*kit, "SttBwert1")), 10.0);
  EXPECT_NEAR(std::stod(shown(*kit, "SttBwert2")), 9.968, 0.0005);
  EXPECT_NEAR(std::stod(shown(*kit, "SttBwert3")), 9.732, 0.0005);
  EXPECT_NEAR(std::stod(shown(*kit, "SttBwert4")), 8.994, 0.0005);
  EXPECT_NEAR(std::stod(shown(*kit, "SttBwert5")), 8.862, 0.0005);
  EXPECT_EQ(shown(*kit, "SttBwert13"), shown(*kit, "SttBwert6"));
  // The calculation lays out the result box: the box and the limit rows
  // show, with the units the gauge type gives them.
  EXPECT_EQ(kit->integer("Ergebnis", AT_visible), 1);
  for (const char* row : {"SttBwert3", "SttBwert4", "SttBwert5"})
    EXPECT_EQ(kit->integer(row, AT_visible), 1) << row;
  EXPECT_FALSE(shown(*kit, "SttMasseinheit4").empty());
}

TEST_F(Lehrenauswahl, ThreadLengthThatIsNoNumberIsRefusedWithAMessage) {
  ASSERT_TRUE(kit->click("PushGageNormen"));
  ASSERT_TRUE(kit->choose("PopbNominNorm", 1));
  ASSERT_TRUE(kit->type("EdtGewindelaenge", "1,5x"));
  ASSERT_TRUE(kit->click("PushGageCalc"));
  kit->run_until_idle();
  EXPECT_EQ(shown(*kit, "SttGageFehler"), "-1");
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("not a number"), std::string::npos);
  EXPECT_EQ(shown(*kit, "SttBwert2"), "");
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

}  // namespace
