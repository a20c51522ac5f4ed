// Method choice: the method that applies, the sub-method, the three
// sub-method buttons, the reset on a method change; the application limits;
// the taper probing positions and the bending correction.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "config/configuration_internal.h"
#include "fixture.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"

using namespace kalk;

namespace {

// The requested method goes in through m, which the call overwrites with the method that applies,
// and the return value must agree with it. The three outputs start at -9, which no case expects,
// so an output left unwritten fails in the caller's comparison instead of passing as a real -1 or
// 0.
int waehle(int m, int* unter = nullptr, int* a = nullptr, int* b = nullptr) {
  int u = -9, x = -9, y = -9;
  int r = fnv_AskUnterverfahren(&m, &u, &x, &y);
  EXPECT_EQ(r, m);
  if (unter) *unter = u;
  if (a) *a = x;
  if (b) *b = y;
  return r;
}

// A request for 6 falls back on the current method: with 4 current the answer is 4. If 6 itself is
// current there is nothing to fall back on, so the answer is 1 and amp.mv is rewritten to 1.
TEST(MethodChoice, Method6IsNeverChosen) {
  amp.mv = 4;
  EXPECT_EQ(waehle(6), 4);
  amp.mv = 6;
  EXPECT_EQ(waehle(6), 1);
  EXPECT_EQ(amp.mv, 1);
}

// The task values are nonzero and the name is not empty, so a reset on an unchanged method would
// show in each comparison.
TEST(MethodChoice, PickingTheCurrentMethodKeepsEverything) {
  amp.mv = 2;
  amp.uv = 2;
  akt.punkte = 7;
  akt.ausgewertet = 2;
  std::strcpy(amp.kennung, "G1");
  int unter;
  waehle(2, &unter);
  EXPECT_EQ(unter, 2);
  EXPECT_EQ(amp.uv, 2);
  EXPECT_EQ(akt.punkte, 7);
  EXPECT_EQ(akt.ausgewertet, 2);
  EXPECT_STREQ(amp.kennung, "G1");
}

// Each field that must be cleared is first given a value other than its reset value. The error
// values go back to -1.0, not to 0, so a plain zero fill of the series would fail here.
TEST(MethodChoice, ChangeResetsTheTask) {
  amp.mv = 2;
  amp.uv = 1;
  akt.punkte = 7;
  akt.mstelle = 3;
  akt.ausgewertet = 2;
  akt.anzeigeversatz = 0.5;
  akt.parameterquelle = 1;
  glob.messmittelvorgabe = 12;
  serie.fehlerwert[3] = 4.0;
  std::strcpy(amp.kennung, "G1");
  int unter, a, b;
  waehle(3, &unter, &a, &b);
  EXPECT_EQ(amp.mv, 3);
  EXPECT_EQ(unter, 0);
  EXPECT_EQ(amp.uv, 0);
  EXPECT_EQ(akt.punkte, 0);
  EXPECT_EQ(akt.mstelle, 0);
  EXPECT_EQ(akt.ausgewertet, 0);
  EXPECT_EQ(akt.anzeigeversatz, 0.0);
  EXPECT_EQ(akt.parameterquelle, 0);
  EXPECT_EQ(glob.messmittelvorgabe, 0);
  EXPECT_EQ(serie.fehlerwert[3], -1.0);
  EXPECT_STREQ(amp.kennung, "");
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(glob.kegelverfahren, 0);
}

// In a row, aktiv holds the expected state of the three buttons, and a and b the last two outputs
// of the query. The machine type matters as well as the method: method 1 gives a = -1 on type 3
// but a = 1 on type 2.
TEST(MethodChoice, ButtonStates) {
  struct Fall {
    int mv, typ;
    int aktiv[3];
    int a, b;
  };
  const Fall faelle[] = {
      {1, 3, {1, 1, 0}, -1, -1},  {1, 2, {1, 1, 0}, 1, -1},  {2, 3, {1, 1, 1}, -1, -1},
      {2, 9, {1, 1, 0}, -1, -1},  {13, 3, {1, 1, 0}, -1, -1}, {4, 8, {1, 1, 0}, 0, -1},
      {5, 3, {1, 0, 0}, -1, -1},  {7, 4, {1, 1, 1}, -1, 2},   {17, 3, {0, 0, 0}, -1, -1},
      {12, 3, {1, 1, 0}, -1, -1}, {19, 3, {1, 0, 0}, -1, -1}, {15, 16, {1, 1, 0}, 1, -1},
  };
  // The starting method lies in 1..5 and differs from the picked one in each row: 4 starts from 5,
  // 5 from 1 and 17 from 3. With equal methods the pick would count as no change.
  for (const Fall& f : faelle) {
    amp.mv = 1 + (f.mv % 5);  // another method than the one picked
    glob.maschinentyp = f.typ;
    int a, b;
    waehle(f.mv, nullptr, &a, &b);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(uvknopf[i].aktiv, f.aktiv[i]) << f.mv << " button " << i;
    EXPECT_EQ(a, f.a) << f.mv;
    EXPECT_EQ(b, f.b) << f.mv;
  }
}

// An exception to the reset of the sub-method to 0: this pair of method and machine type starts
// with 1.
TEST(MethodChoice, Method4OnMachineType8SelectsSubMethod1) {
  amp.mv = 1;
  glob.maschinentyp = 8;
  int unter;
  waehle(4, &unter);
  EXPECT_EQ(unter, 1);
}

TEST(MethodChoice, Method18KeepsLabelsAndEnablesAll) {
  amp.mv = 1;
  std::strcpy(uvknopf[1].text, "alt");
  uvknopf[2].aktiv = 0;
  waehle(18);
  EXPECT_STREQ(uvknopf[1].text, "alt");
  for (const uvknopf_t& k : uvknopf) EXPECT_EQ(k.aktiv, 1);
}

// Changing to method 9 or 11 also picks the error kind, 0 for method 9 and 6 for method 11,
// besides clearing the counts of the series.
TEST(MethodChoice, InstrumentTaskReset) {
  amp.mv = 1;
  glob.messmittelvorgabe = 0;
  serie.anzahl[1] = 5;
  serie.gemessen[0] = 4;
  waehle(9);
  EXPECT_EQ(serie.fehlerart, 0);
  EXPECT_EQ(serie.anzahl[1], 0);
  EXPECT_EQ(serie.gemessen[0], 0);
  amp.mv = 1;
  waehle(11);
  EXPECT_EQ(serie.fehlerart, 6);
}

// fnv_PruefeAnwendungsgrenzen takes no argument and works from amp.mv and amp.uv, so both are set
// before each call. Only the smallest size differs between the rows; the largest size and the
// largest difference stay the same under this machine type and mode.
TEST(ApplicationLimits, SmallestSizeByMethodAndSubMethod) {
  glob.maschinentyp = 3;
  akt.messsystemmodus = 1;
  akt.modus3sperre = 0;
  struct Fall {
    int mv, uv;
    double min;
  };
  const Fall faelle[] = {{1, 0, 0},      {2, 0, 4},    {2, 1, 0.46},  {15, 2, 1.0}, {3, 0, 0.762},
                         {3, 1, 1.3},    {4, 0, 4.3},  {4, 2, 37.0},  {5, 0, 0.3},  {7, 1, 1.0},
                         {8, 1, 2.54},   {12, 0, 6.85}, {12, 1, 17.7}, {9, 2, 0},   {19, 0, 0}};
  for (const Fall& f : faelle) {
    amp.mv = f.mv;
    amp.uv = f.uv;
    fnv_PruefeAnwendungsgrenzen();
    EXPECT_DOUBLE_EQ(anwendungsmin, f.min) << f.mv << "/" << f.uv;
    EXPECT_DOUBLE_EQ(anwendungsmax, 4064.0);
    EXPECT_DOUBLE_EQ(anwendungstol, 410.0);
  }
}

// The steps build on each other, since each changes only part of the state left by the one before.
// In mode 3, machine type 5 doubles 410 to 820 for method 1, while type 3 does so for method 7 but
// not for method 1. With modus3sperre at 1, method 3 doubles on type 3 as well.
TEST(ApplicationLimits, LargestDifferenceDoubles) {
  amp.uv = 0;
  akt.modus3sperre = 0;
  akt.messsystemmodus = 3;
  glob.maschinentyp = 5;
  fnv_Anwendungsgrenzen(1);
  EXPECT_DOUBLE_EQ(anwendungstol, 820.0);
  glob.maschinentyp = 3;
  fnv_Anwendungsgrenzen(1);
  EXPECT_DOUBLE_EQ(anwendungstol, 410.0);
  fnv_Anwendungsgrenzen(7);
  EXPECT_DOUBLE_EQ(anwendungstol, 820.0);
  akt.modus3sperre = 1;
  fnv_Anwendungsgrenzen(3);
  EXPECT_DOUBLE_EQ(anwendungstol, 820.0);
  fnv_Anwendungsgrenzen(12);  // not on machine type 3
  EXPECT_DOUBLE_EQ(anwendungstol, 410.0);
  akt.messsystemmodus = 1;
  glob.maschinentyp = 5;
  fnv_Anwendungsgrenzen(12);
  EXPECT_DOUBLE_EQ(anwendungstol, 820.0);
}

TEST(TaperPositions, TextInTheDisplayUnit) {
  akt.kegelvj = 0.2;  // s = sin(atan(0.1))
  akt.zoll = 0;
  std::string text = fncp_KegelPositionen();
  EXPECT_EQ(text, "->:  39.950, 20.050 mm  ");
  akt.zoll = 1;
  text = fncp_KegelPositionen();
  EXPECT_EQ(text, "->:  1.57285, 0.78936 in. ");
}

// The correction depends on the diameter and on the device's mode: at 10 mm it is 0.00021 in mode
// 0 and 0.00027 in mode 1. With amp.aufbiegungsart at 0 it is exactly zero, whatever the diameter.
TEST(Bending, CorrectionByDiameterAndMode) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", "SNAP_GAUGE=1\r\n");
  amp.aufbiegungsart = 1;
  geraet.aufbiegungsmodus = 0;
  EXPECT_NEAR(fnd_Aufbiegungskorrektur(52.0), 0.00114, 1e-12);
  EXPECT_NEAR(fnd_Aufbiegungskorrektur(10.0), 0.00021, 1e-12);
  geraet.aufbiegungsmodus = 1;
  EXPECT_NEAR(fnd_Aufbiegungskorrektur(10.0), 0.00027, 1e-12);
  EXPECT_NEAR(fnd_Aufbiegungskorrektur(100.0), 0.0126 - 0.005166, 1e-12);
  amp.aufbiegungsart = 0;
  EXPECT_EQ(fnd_Aufbiegungskorrektur(100.0), 0.0);
}

TEST(Bending, OffWithBendingUpOption) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", "Bending_up=1\r\n");
  geraet.aufbiegungsmodus = 0;
  EXPECT_EQ(fnd_Aufbiegungskorrektur(52.0), 0.0);
}

// The correction for 10 mm in mode 0, 0.00021, is subtracted from each size shown. Code 1 shows
// the nominal size, 10 - 0.00021 = 9.9998; code 4 both limits, 9.99 and 10.01, as 9.9898 and
// 10.0098; code 2 the lower limit alone.
TEST(Bending, TextByLimitCode) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", "");
  geraet.aufbiegungsmodus = 0;
  akt.zoll = 0;
  akt.nennmass = 10.0;
  akt.abmass_oben = 0.01;
  akt.abmass_unten = -0.01;
  glob.toleranzart = 1;
  EXPECT_STREQ(fncp_AufbiegungText(), "   9.9998");
  glob.toleranzart = 4;
  EXPECT_STREQ(fncp_AufbiegungText(), "   9.9898 ...  10.0098");
  glob.toleranzart = 2;
  EXPECT_STREQ(fncp_AufbiegungText(), " <    9.9898");
}

}  // namespace
