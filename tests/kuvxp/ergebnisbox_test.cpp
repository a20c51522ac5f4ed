// The result box of the gauge window and the GOST display through the
// program's dialog: units and positions by gauge type, the µm-as-mm switch,
// the reset that hides every caption, the rows of the tolerance calculation
// and the GOST values of the core.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/nachbarn.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kuvxp_fixture.h"
#include "row_name.h"

namespace {

// What the core answers for the GOST values: index to (result, text).
std::map<int, std::pair<int, const char*>>& gost() {
  static std::map<int, std::pair<int, const char*>> g;
  return g;
}
const bool gost_reset = kuvtest::reset_after_each_case([] { gost().clear(); });

// The core's parameter texts as the GOST display asks them; every other
// code goes to the core's own query entry.
int gost_query(int code, char** text, int index) {
  if (code != 154) return fnl_AskParam2Text(code, text, index);
  auto it = gost().find(index);
  if (it == gost().end()) return 0;
  *text = const_cast<char*>(it->second.second);
  return it->second.first;
}

class Ergebnisbox : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    kern_aufrufe.fnl_AskParam2Text = gost_query;
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
  }
  std::string unit(int n) { return kit->text("SttMasseinheit" + std::to_string(n), AT_text); }
};

struct UnitCase {
  const char* name;
  int type;
  bool mm_switch;
  const char* unit1;
  const char* unit2;
  const char* unit3;
  int xleft;
};

class Einheiten : public Ergebnisbox, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(Einheiten, UnitsAndPositionsByGaugeType) {
  const UnitCase& c = GetParam();
  SetzeActive(c.mm_switch ? "RdbnFSet8_tmm" : "RdbnFSet8_tmy", 1);
  Fuelle_Ergebnisbox(c.type, 0);
  EXPECT_EQ(unit(1), c.unit1);
  EXPECT_EQ(unit(2), c.unit2);
  EXPECT_EQ(unit(3), c.unit3);
  EXPECT_EQ(kit->integer("SttBwert1", AT_xleft), c.xleft);
  EXPECT_EQ(kit->integer("SttMasseinheit14", AT_xleft), c.xleft + 10);
  EXPECT_EQ(shell.um_als_mm, c.mm_switch ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Typen, Einheiten,
    ::testing::Values(UnitCase{"Type6Inch", 6, false, "inch", "\xB5in.", "inch", 25},
                      UnitCase{"Type204Metric", 204, false, "mm", "\xB5m", "mm", 25},
                      UnitCase{"Type204MicrometreAsMm", 204, true, "mm", "mm", "mm", 25},
                      UnitCase{"Type19RepeatsLabelBefore", 19, false, "mm", "mm", "mm", 25},
                      UnitCase{"Type205Wide", 205, false, "mm", "mm", "mm", 35},
                      UnitCase{"Type21None", 21, false, "mm", "mm", "", 25},
                      // A type no table names gets metric units, not inch.
                      UnitCase{"UnknownTypeIsMetric", 999, false, "mm", "\xB5m", "mm", 25}),
    kuvtest::RowName());

TEST_F(Ergebnisbox, DashesOnlyForType31) {
  Fuelle_Ergebnisbox(31, 0);
  EXPECT_EQ(visible("SttBwert_Strich2"), 1);
  Fuelle_Ergebnisbox(30, 0);
  EXPECT_EQ(visible("SttBwert_Strich2"), 0);
}

// The reset hides every caption, the ninth as well.
TEST_F(Ergebnisbox, ResetHidesEveryCaption) {
  for (int n = 1; n <= 10; ++n) SetzeVisible(("SttAnzeige" + std::to_string(n)).c_str(), 1, 0);
  SetzeVisible("Ergebnis", 1, 0);
  ErgebnisboxZuruecksetzen();
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(visible("SttAnzeige" + std::to_string(n)), 0) << n;
  EXPECT_EQ(visible("Ergebnis"), 0);
}

TEST_F(Ergebnisbox, Type214ShowsSevenRowsInFields13And14) {
  ErgebnisboxZeilen(214, 0, 2, 0);
  EXPECT_EQ(visible("Ergebnis"), 1);
  for (int n : {1, 2, 3, 4, 5, 13, 14}) EXPECT_EQ(visible("SttBwert" + std::to_string(n)), 1) << n;
  EXPECT_EQ(visible("SttAnzeige7"), 1);
  EXPECT_EQ(visible("SttBwert6"), 0);
}

TEST_F(Ergebnisbox, RowsHiddenByTypeAndCalculation) {
  ErgebnisboxZeilen(204, 0, 0, 0);
  EXPECT_EQ(visible("SttBwert1"), 0);  // row 1 of type 204
  EXPECT_EQ(visible("SttBwert2"), 0);  // c is not 2
  EXPECT_EQ(visible("SttBwert3"), 1);
  ErgebnisboxZeilen(205, 0, 0, 1);
  EXPECT_EQ(visible("SttBwert2"), 1);  // type 205 keeps row 2
  EXPECT_EQ(visible("SttBwert9"), 1);  // the second column
  EXPECT_EQ(visible("SttTitel1"), 1);
}

// Values of a calculation that fill more rows than the type's count show in
// those rows too (fields 6 and 7), with their captions and units; without
// values the type keeps its count.
TEST_F(Ergebnisbox, RowsTheCalculationFillsAllShow) {
  ErgebnisboxZeilen(223, 4, 0, 0, 7);
  for (int n : {3, 4, 5, 6, 7}) {
    const std::string k = std::to_string(n);
    EXPECT_EQ(visible("SttAnzeige" + k), 1) << n;
    EXPECT_EQ(visible("SttBwert" + k), 1) << n;
    EXPECT_EQ(visible("SttMasseinheit" + k), 1) << n;
  }
  EXPECT_EQ(visible("SttBwert1"), 0);  // the first row of type 223
  EXPECT_EQ(visible("SttBwert13"), 0);
  ErgebnisboxZeilen(223, 4, 0, 0, 0);
  EXPECT_EQ(visible("SttBwert5"), 1);
  EXPECT_EQ(visible("SttBwert6"), 0);
  EXPECT_EQ(visible("SttAnzeige7"), 0);
  // The "+-" layout keeps its two rows.
  ErgebnisboxZeilen(210, 0, 2, 0, 7);
  EXPECT_EQ(visible("SttBwert2"), 1);
  EXPECT_EQ(visible("SttBwert6"), 0);
}

TEST_F(Ergebnisbox, GostValuesWithFramesMarkersAndColours) {
  gost()[0] = {2, "a"};
  gost()[3] = {2, "d"};
  gost()[4] = {1, "e"};
  EXPECT_EQ(GNStarteAktion(0), 0);
  EXPECT_EQ(visible("GboxGostAusw1"), 1);
  EXPECT_EQ(visible("SttGost2A"), 1);
  EXPECT_EQ(visible("GboxGostAusw2"), 0);
  EXPECT_EQ(visible("GboxGostAusw4"), 1);
  EXPECT_EQ(kit->text("SttGostW4", AT_text), "d");
  EXPECT_EQ(kit->object_label("SttGostW4", AT_bgc), "Rot");
  EXPECT_EQ(kit->object_label("SttGostW5", AT_bgc), "Hellgrau");
}

}  // namespace
