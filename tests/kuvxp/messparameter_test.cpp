// The measuring-parameter screen driven as an operator would: the method
// over three wires lays out its rows from the core's tables, typed fields go
// to the core and show its answer, the set-up check shows its error text;
// rows beyond the screen's objects are logged, unit labels of an earlier
// method are hidden, and the value-text reformatter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/auswahl.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kalk/records.h"
#include "kuvxp_fixture.h"
#include "platform/text.h"

namespace {

// The trimmed text of a string.
std::string trimmed(const std::string& t) {
  size_t a = t.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

class Messparameter : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    MessparameterZuruecksetzen();
    std::remove("amesspar.log");
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    SetzeVisible("FMessbed", 1, 0);
    kit->run_until_idle();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    MessparameterZuruecksetzen();
    std::remove("amesspar.log");
  }
  // Chooses a method as the operator does.
  void verfahren(const char* nummer) {
    ASSERT_TRUE(kit->type("EdtVerfahren", nummer));
    ASSERT_TRUE(kit->click("PushVerfahren"));
    kit->run_until_idle();
  }
  // Types a field and hands it to the core.
  void eingeben(const char* feld, const char* text) {
    ASSERT_TRUE(kit->type(feld, text));
    ASSERT_TRUE(kit->click("PushMbFeld"));
    kit->run_until_idle();
  }
};

TEST_F(Messparameter, MethodOverThreeWiresLaysOutItsRows) {
  verfahren("3");
  int raster = kit->integer("Rasterkonstante", AT_value);
  EXPECT_EQ(raster, kit->integer("GboxMbed1", AT_height) / (15 + 2));
  // Each value field stands on the row of its list position, and the
  // position is its user data.
  for (int k = 1; k <= 10; ++k) {
    std::string f = "EdtMb_" + std::to_string(k);
    EXPECT_TRUE(kit->integer(f, AT_visible)) << f;
    EXPECT_EQ(kit->integer(f, AT_ytop), kit->integer(f, AT_userdata) * raster) << f;
  }
  for (int k = 11; k <= 14; ++k) EXPECT_FALSE(kit->integer("EdtMb_" + std::to_string(k), AT_visible));
  EXPECT_TRUE(kit->integer("PopbMb1", AT_visible));
  EXPECT_EQ(kit->items("PopbMb1").size(), 3u);
  EXPECT_FALSE(kit->integer("PopbMb4", AT_visible));
  EXPECT_EQ(trimmed(kit->text("SttMbm_2", AT_text)), "mm");
  EXPECT_FALSE(kit->integer("SttMbm_10", AT_visible));
}

TEST_F(Messparameter, TypedFieldsShowTheCoresAnswer) {
  verfahren("3");
  eingeben("EdtMb_4", "12");
  EXPECT_EQ(trimmed(kit->text("EdtMb_4", AT_content)), "12.00");
  EXPECT_EQ(kit->text("SttMbAntwort", AT_text), "1");
  // A value that is no number, or beyond the field's limits, is not kept.
  for (const char* falsch : {"abc", "99999"}) {
    eingeben("EdtMb_4", falsch);
    EXPECT_EQ(trimmed(kit->text("EdtMb_4", AT_content)), "0.00") << falsch;
  }
}

TEST_F(Messparameter, WrongSetUpShowsTheCheckErrorText) {
  verfahren("3");
  ASSERT_TRUE(kit->click("PushMessbedPruefen"));
  kit->run_until_idle();
  // Without a diameter the check answers 10, whose text the language gives.
  EXPECT_EQ(trimmed(kit->text("SttMessbedFehler", AT_text)), "Durchmesser zu klein");
}

TEST_F(Messparameter, UnitLabelsOfAnEarlierMethodAreHidden) {
  SetzeVisible("SttMbm_15", 1, 0);
  SetzeVisible("SttMbm_16", 1, 0);
  verfahren("3");
  EXPECT_FALSE(kit->integer("SttMbm_15", AT_visible));
  EXPECT_FALSE(kit->integer("SttMbm_16", AT_visible));
}

TEST_F(Messparameter, RowsBeyondTheValueFieldsAreLogged) {
  verfahren("3");
  // Twenty value rows: fourteen fields exist, six rows are logged.
  for (int i = 0; i < 20; ++i) {
    kalk::feldcode[i] = 30 + i;
    kalk::parfeld[30 + i].art = 0;
    kalk::parfeld[30 + i].sichtbar = 1;
    kalk::parfeld[30 + i].miteinheit = 0;
    plat::copy_text(kalk::parfeld[30 + i].wert, std::to_string(i).c_str());
  }
  GNMeasCond(0, 0);
  kit->run_until_idle();
  EXPECT_TRUE(kit->integer("EdtMb_14", AT_visible));
  EXPECT_EQ(kit->text("EdtMb_14", AT_content), "13");
  std::ifstream log("amesspar.log");
  std::stringstream text;
  text << log.rdbuf();
  for (int row = 15; row <= 20; ++row)
    EXPECT_NE(text.str().find("row " + std::to_string(row) + ":"), std::string::npos) << row;
}

// The objects of the parameter rows that are shown, each with its place
// in pixels inside the row box (the box's raster times its raster units).
struct Platz {
  std::string name;
  int links, oben, rechts, unten;
};
std::vector<Platz> gezeigte_zeilenobjekte(dialogkit::test::Driver& kit) {
  const int xr = kit.integer("GboxMbed1", AT_xraster), yr = kit.integer("GboxMbed1", AT_yraster);
  std::vector<std::string> namen;
  for (int k = 0; k <= 20; ++k) namen.push_back("SttMb_" + std::to_string(k));
  for (int k = 1; k <= 14; ++k) {
    namen.push_back("EdtMb_" + std::to_string(k));
    namen.push_back("PushEd" + std::to_string(k));
  }
  for (int k = 1; k <= 8; ++k) namen.push_back("PopbMb" + std::to_string(k));
  for (int k = 1; k <= 7; ++k) namen.push_back("PushMb" + std::to_string(k));
  for (int k = 1; k <= 4; ++k) namen.push_back("GboxMbed1" + std::to_string(k));
  for (int k = 1; k <= 16; ++k) namen.push_back("SttMbm_" + std::to_string(k));
  std::vector<Platz> plaetze;
  for (const auto& n : namen) {
    if (!kit.integer(n, AT_visible)) continue;
    const int x = kit.integer(n, AT_xleft), y = kit.integer(n, AT_ytop);
    plaetze.push_back({n, x * xr, y * yr, (x + kit.integer(n, AT_width)) * xr,
                       (y + kit.integer(n, AT_height)) * yr});
  }
  return plaetze;
}

// Every shown object of the rows lies inside the row box, across and down.
void zeilen_passen(dialogkit::test::Driver& kit, const std::string& fall) {
  const int breite = kit.integer("GboxMbed1", AT_width) * kit.integer("FMessbed", AT_xraster);
  const int hoehe = kit.integer("GboxMbed1", AT_height) * kit.integer("FMessbed", AT_yraster);
  const auto plaetze = gezeigte_zeilenobjekte(kit);
  EXPECT_FALSE(plaetze.empty()) << fall;
  for (const auto& p : plaetze) {
    EXPECT_GE(p.links, 0) << fall << " " << p.name;
    EXPECT_LE(p.rechts, breite) << fall << " " << p.name;
    EXPECT_GE(p.oben, 0) << fall << " " << p.name;
    EXPECT_LE(p.unten, hoehe) << fall << " " << p.name;
  }
}

// Rows of every kind, with and without a unit, stand inside the row box:
// value fields, choice lists and both kinds of group box keep the widths
// the rows give them in the box's raster.
TEST_F(Messparameter, RowsOfEveryKindFitTheirBox) {
  verfahren("3");
  zeilen_passen(*kit, "method 3");
  // The core's tables are put back as found.
  std::vector<int32_t> feldcode(std::begin(kalk::feldcode), std::end(kalk::feldcode));
  std::vector<kalk::parfeld_t> parfeld(std::begin(kalk::parfeld), std::end(kalk::parfeld));
  struct Zeile {
    int code, art, einheit;
  };
  // Codes of list rows (7 force, 8 its choice) and of an instrument row (12).
  const Zeile zeilen[] = {{3, 0, 1}, {2, 0, 0}, {7, 1, 1}, {8, 1, 0}, {12, 3, 1}, {13, 2, 1}, {14, 2, 0}};
  for (int i = 0; i < 20; ++i) kalk::feldcode[i] = 26;
  int i = 1;  // row 0 holds the title's first row
  for (const Zeile& z : zeilen) {
    kalk::feldcode[i++] = z.code;
    kalk::parfeld[z.code].art = z.art;
    kalk::parfeld[z.code].sichtbar = 1;
    kalk::parfeld[z.code].miteinheit = z.einheit;
    plat::copy_text(kalk::parfeld[z.code].einheit, "mm");
  }
  GNMeasCond(0, 0);
  kit->run_until_idle();
  for (const char* n : {"EdtMb_1", "EdtMb_2", "PopbMb1", "PopbMb2", "GboxMbed11", "GboxMbed12", "GboxMbed13"})
    EXPECT_TRUE(kit->integer(n, AT_visible)) << n;
  zeilen_passen(*kit, "every kind");
  // A list or box with a unit leaves room for its unit label after it.
  // (Unit labels are numbered by the rows that have one: 1 the value
  // field, 2 the list, 3 and 4 the two boxes.)
  for (auto [n, einheit] : {std::pair{"EdtMb_1", "SttMbm_1"}, std::pair{"PopbMb1", "SttMbm_2"},
                            std::pair{"GboxMbed11", "SttMbm_3"}, std::pair{"GboxMbed12", "SttMbm_4"}})
    EXPECT_LE(kit->integer(n, AT_xleft) + kit->integer(n, AT_width), kit->integer(einheit, AT_xleft)) << n;
  std::string png = kuvtest::test_folder() + "/messbed.png";
  EXPECT_TRUE(kit->grab("FMessbed", png));
  std::copy(feldcode.begin(), feldcode.end(), std::begin(kalk::feldcode));
  std::copy(parfeld.begin(), parfeld.end(), std::begin(kalk::parfeld));
}

struct Umformung {
  const char* name;
  int mode;
  int flag;
  const char* in;
  const char* out;
};
void PrintTo(const Umformung& c, std::ostream* os) { *os << c.name; }

class Werttext : public ::testing::TestWithParam<Umformung> {};

TEST_P(Werttext, ValueTextIsReformatted) {
  const Umformung& c = GetParam();
  char text[32];
  plat::copy_text(text, c.in);
  char* p = text;
  ISWertToString(c.mode, c.flag, &p);
  EXPECT_EQ(trimmed(p), c.out);
}

const Umformung umformungen[] = {
    {"ModeTwoOutsideBecomesEleven", 2, 0, "75", "11.0"},
    {"ModeTwoKeepsAValue", 2, 0, "20.25", "20.3"},
    {"ModeOneAboveLimitBecomesZeroSix", 1, 0, "250000", "0.000000"},
    {"ModeOneAboveLimitBecomesZeroSeven", 1, 1, "250000", "0.0000000"},
    {"OtherModeChangesNothing", 3, 0, "abc", "abc"},
};
INSTANTIATE_TEST_SUITE_P(Modi, Werttext, ::testing::ValuesIn(umformungen),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// What the load screen handed to the core's load store, and what it hands
// back when asked.
struct Laststand {
  int side1 = 0, load1 = 0, side2 = 0, load2 = 0;
  int stored_calls = 0;
};
Laststand& laststand() {
  static Laststand s;
  return s;
}

class Messlast : public ::testing::Test {
 protected:
  void SetUp() override { laststand() = Laststand{}; }
  void TearDown() override { laststand() = Laststand{}; }
};

TEST_F(Messlast, StepNumbersOutsideTheTableGiveNoLoad) {
  int seite1 = 1, seite2 = 0, stufe1 = 9, stufe2 = 3;
  char* text = nullptr;
  ISLmmLoad(1, &seite1, &seite2, &stufe1, &stufe2, &text);
  EXPECT_EQ(laststand().stored_calls, 1);
  EXPECT_EQ(laststand().load1, 0);
  EXPECT_EQ(laststand().load2, 200);
  stufe1 = 0;
  ISLmmLoad(1, &seite1, &seite2, &stufe1, &stufe2, &text);
  EXPECT_EQ(laststand().load1, 0);
}

TEST_F(Messlast, StoredLoadsGiveTheirStepNumbers) {
  laststand() = Laststand{0x101, 150, 0, 600, 0};
  int seite1 = 0, seite2 = 0, stufe1 = 0, stufe2 = 0;
  char* text = nullptr;
  ISLmmLoad(0, &seite1, &seite2, &stufe1, &stufe2, &text);
  EXPECT_EQ(seite1, 1);  // the low byte of the side
  EXPECT_EQ(stufe1, 8);  // 150 N is no step
  EXPECT_EQ(stufe2, 7);
}

}  // namespace

// The core's load store as the tests watch it; it stands in front of the
// program's placeholder.
extern "C" void fnv_StringBelastung(int store, int* side1, int* load1, int* side2, int* load2, char** text) {
  Laststand& s = laststand();
  if (store) {
    s = Laststand{*side1, *load1, *side2, *load2, s.stored_calls + 1};
    static char lasttext[] = " 1/2 -   0 N/100 N";
    if (text) *text = lasttext;
  } else {
    *side1 = s.side1;
    *load1 = s.load1;
    *side2 = s.side2;
    *load2 = s.load2;
  }
}
