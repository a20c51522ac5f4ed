// The taper measuring window: which controls show by method and variant,
// the Y value with its limits and units, and the stylus option.
#include <gtest/gtest.h>

#include <string>

#include "config/parameter_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "row_name.h"
#include "setup_fixture.h"

namespace {

// The calls under test take their method, variant and unit from the global kalk records, so SetUp
// puts those fields to a known start before each test. The method number amp.mv is not among them:
// a test that calls y() sets it first.
class TaperWindow : public setuptest::SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    kalk::par.hoehenfenster = 0;
    kalk::akt.zoll = 0;
    kalk::akt.mstelle = 0;
    kalk::akt.serienzaehler = 0;
    kalk::akt.kegelwahl = 0;
    kalk::akt.messsystemmodus = 1;
    kalk::amp.uv = 0;
    kalk::glob.kegelverfahren = 0;
    kalk::konf.fensterwahl = 0;
    kalk::messsystem.yquelle = 0;
    kalk::messsystem.zweitgeraet = 0;
    kalk::einrichtung.typ6variante = kalk::einrichtung.typ9variante = 0;
    kalk::nachkomma = 4;
  }
  void TearDown() override { SetupTest::TearDown(); }
  // With set 1 the typed text is entered, with set 0 the stored value is only shown. The call gets
  // the address of the pointer, so the result is read through t and not from buffer.
  std::string y(int set, const char* typed) {
    plat::copy_text(buffer, typed);
    char* t = buffer;
    fnv_MwKegelY(set, &t);
    return t;
  }
  char buffer[48] = "";

 private:
};

// The limit itself is excluded: 51 is refused and the text returns to 50.9. With set 0 the typed
// "x" is ignored.
TEST_F(TaperWindow, Method16KeepsYBelow51) {
  kalk::amp.mv = 16;
  EXPECT_EQ(y(1, "50.9"), " 50.9000");
  EXPECT_EQ(y(1, "51"), " 50.9000");
  EXPECT_EQ(y(0, "x"), " 50.9000");
}

TEST_F(TaperWindow, InchDisplayStoresMillimetres) {
  kalk::amp.mv = 7;
  kalk::akt.zoll = 1;
  EXPECT_EQ(y(1, "10"), " 10.0000");
  // Switching the display back to millimetres reveals what was stored: 10 * 25.4 = 254.
  kalk::akt.zoll = 0;
  EXPECT_EQ(y(0, ""), " 254.0000");  // the sign column widens the text
}

TEST_F(TaperWindow, TaperMethod5HasItsOwnY) {
  kalk::amp.mv = 7;
  EXPECT_EQ(y(1, "12"), " 12.0000");
  kalk::glob.kegelverfahren = 5;
  EXPECT_EQ(y(1, "2"), "  2.0000");
  kalk::glob.kegelverfahren = 2;
  EXPECT_EQ(y(0, ""), "  2.0000");  // the value last shown
  EXPECT_EQ(y(1, "300"), "  2.0000");
}

TEST_F(TaperWindow, YJustAboveTheLowerLimitIsShown) {
  kalk::amp.mv = 7;
  EXPECT_EQ(y(1, "-299.5"), "-299.5000");
  kalk::amp.mv = 16;
  EXPECT_EQ(y(1, "-50"), "-50.0000");
}

// While the height window is on, the typed 17 comes back unformatted, and the later read shows
// that it was not stored as Y either.
TEST_F(TaperWindow, HeightWindowLeavesTheTextAlone) {
  kalk::par.hoehenfenster = 1;
  kalk::amp.mv = 7;
  EXPECT_EQ(y(1, "17"), "17");
  kalk::par.hoehenfenster = 0;
  EXPECT_NE(y(0, ""), " 17.0000");
}

struct WindowCase {
  const char* name;
  int mv, kegelverfahren, kegelwahl, mstelle, fensterwahl, hoehe, yquelle, variante;
  // Expected results; the fields before them are the inputs. Rows are filled by position, so a new
  // field must be added to every row in the same place.
  int w, s, t;
};
class TaperWindowControls : public TaperWindow, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(TaperWindowControls, ShowTheControlsOfTheMethod) {
  const WindowCase& c = GetParam();
  kalk::amp.mv = c.mv;
  kalk::glob.kegelverfahren = c.kegelverfahren;
  kalk::akt.kegelwahl = c.kegelwahl;
  kalk::akt.mstelle = c.mstelle;
  kalk::konf.fensterwahl = c.fensterwahl;
  kalk::par.hoehenfenster = c.hoehe;
  kalk::messsystem.yquelle = c.yquelle;
  kalk::einrichtung.typ6variante = c.variante;
  // No row expects -1, so an output the call leaves unwritten fails the test.
  int w = -1, s = -1, t = -1;
  fnv_InitKegelMessfenster(&w, &s, &t);
  EXPECT_EQ(w, c.w);
  EXPECT_EQ(s, c.s);
  EXPECT_EQ(t, c.t);
}
const WindowCase window_cases[] = {
    {"PlainMethod", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"PlainMethodWithYSource", 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1},
    {"PlainMethodWithVariant", 1, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0},
    {"TaperMethod3", 7, 3, 0, 0, 0, 0, 0, 0, 0, 0, 2},
    {"TaperChoiceShowsTheSecond", 7, 2, 1, 0, 0, 0, 0, 0, 0, 1, 0},
    {"Method16", 16, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0},
    {"Method12WindowChoice", 12, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1},
    {"Method12NoPoint", 12, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
    {"HeightWindowWithPoint", 13, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1},
    {"HeightWindowWithoutPoint", 13, 0, 0, 0, 0, 1, 0, 2, 1, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Methods, TaperWindowControls, ::testing::ValuesIn(window_cases),
                         kuvtest::RowName());

// Without the option the caller's 5 stays and taststiftwahl becomes 1; with TASTSTIFT=1 the caller
// gets 1 and taststiftwahl stays 0.
TEST_F(TaperWindow, StylusOption) {
  kalk::konf.taststiftwahl = 0;
  int on = 5;
  fnv_Taststift(&on);
  EXPECT_EQ(on, 5);
  EXPECT_EQ(kalk::konf.taststiftwahl, 1);
  options("TASTSTIFT=1\n");
  kalk::konf.taststiftwahl = 0;
  fnv_Taststift(&on);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(kalk::konf.taststiftwahl, 0);
}

}  // namespace
