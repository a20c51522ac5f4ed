// The set-up check: one case per error number, the order of the tests, the
// range spacing of the instrument methods and the values it prepares.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "kalk/configuration.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "laser2/zustand.h"
#include "service/zustand.h"
#include "task_state.h"
#include "thermio/zustand.h"

namespace {

using kalk::akt;
using kalk::amp;

// A valid task of the method: identifier, sizes inside the limits, a fitting
// wire and ball for a 1.5 mm pitch, 60 degree thread.
void gueltig(int mv, int uv) {
  paramtest::grundzustand();
  kalk::anwendungsmin = 0;
  kalk::anwendungsmax = 4064;
  kalk::anwendungstol = 410;
  akt.temperaturkorrektur = 0;
  kalk::konf.einstellnormalliste = 0;
  amp.mv = mv;
  amp.uv = uv;
  std::strcpy(amp.kennung, "G-17");
  akt.mitabweichung = 0;
  akt.massc = 10;
  akt.massa = 10;
  akt.massb = 1.5;
  akt.flankenwinkel = 60;
  akt.draht = 0.866;
  akt.meku = 0.866;
  akt.einstellmass = 10;
  akt.referenznormal = 10;
  akt.kontaktkugel = 5;
  kalk::serie.bereichsanfang = 0;
  kalk::serie.bereichsende = 10;
  kalk::serie.mindestschritt = 0.5;
  kalk::serie.fehlerart = 0;
  for (double* g : {&kalk::serie.grenze_fe, &kalk::serie.grenze_fu, &kalk::serie.grenze_fges,
                    &kalk::serie.grenze_ft, &kalk::serie.grenze_fw, &kalk::serie.grenze_fme,
                    &kalk::serie.grenze_fmax})
    *g = 0.003;
  // Spur gear of 20 teeth, module 2, over balls of 3.5 mm.
  kalk::bericht.zaehnezahl = 20;
  kalk::bericht.zahnradwinkel = 20;
  kalk::bericht.teilkreis = 40;
  kalk::bericht.kugelwahl = 3.5;
  kalk::bericht.kugelnenn = 3.5;
  kalk::bericht.kugelmass_unten = 44.6;
  kalk::bericht.kugelmass_oben = 44.7;
}

struct Fall {
  const char* was;
  int mv, uv;
  std::function<void()> aendern;
  int fehler;
};

TEST(SetupCheck, OneCasePerErrorNumber) {
  const Fall faelle[] = {
      {"valid", 1, 0, [] {}, 0},
      {"valid thread", 3, 1, [] {}, 0},
      {"valid gear", 12, 0, [] {}, 0},
      {"nominal 0", 1, 0, [] { akt.massc = 0; }, 1},
      {"nominal below MIN", 2, 0, [] { kalk::anwendungsmin = 11; }, 1},
      {"nominal above MAX", 13, 0, [] { akt.massc = 5000; }, 2},
      {"range end at start", 10, 0, [] { kalk::serie.bereichsende = 0; }, 3},
      {"step 0", 9, 0, [] { kalk::serie.mindestschritt = 0; }, 3},
      {"gear limits crossed", 12, 0, [] { kalk::bericht.kugelmass_oben = 44.5; }, 3},
      {"gear without teeth", 12, 0, [] { kalk::bericht.zaehnezahl = 0; }, 3},
      {"roller missing", 12, 1, [] { kalk::konf.rollendurchmesser = 0; }, 3},
      {"setting standard above A+TOL", 3, 1, [] { akt.einstellmass = 421; }, 4},
      {"setting standard below A-TOL", 3, 1, [] { akt.massa = 500; akt.einstellmass = 50; }, 5},
      {"setting standard above range start", 10, 0, [] { akt.einstellmass = 411; }, 4},
      {"setting standard below range end", 10, 0, [] {
         kalk::serie.bereichsende = 500;
         akt.einstellmass = 50;
       }, 5},
      {"reference too large", 2, 0, [] { akt.referenznormal = 421; }, 6},
      {"reference too small", 15, 0, [] { akt.referenznormal = 0; }, 7},
      {"reference too large for a thread", 8, 0, [] { akt.referenznormal = 5000; }, 6},
      {"ball too small", 4, 0, [] { akt.meku = 0.1; }, 8},
      {"contact ball too small", 2, 2, [] {
         akt.massc = 500;
         akt.kontaktkugel = 500 - 410 - 0.001;
       }, 8},
      {"gear ball missing", 12, 0, [] { kalk::bericht.kugelwahl = 0; }, 8},
      {"ball too large", 16, 1, [] { akt.meku = 5; }, 9},
      {"contact ball as large as N", 2, 2, [] { akt.massc = 500; akt.kontaktkugel = 500; }, 9},
      {"diameter 0", 3, 0, [] { akt.massa = 0; }, 10},
      {"diameter above MAX", 8, 0, [] { akt.massa = 5000; }, 11},
      {"pitch below 0.15", 3, 0, [] { akt.massb = 0.1; }, 12},
      {"pitch above 20", 3, 0, [] { akt.massb = 25; }, 13},
      {"pitch of method 5 above MAX", 5, 0, [] { akt.massb = 5000; }, 13},
      {"small ball and large pitch: the later test wins", 4, 0, [] {
         akt.meku = 0.1;
         akt.massb = 25;
       }, 13},
      {"wire too small", 3, 0, [] { akt.draht = 0.1; }, 14},
      {"wire too large", 3, 0, [] { akt.draht = 5; }, 15},
      {"flank angle of method 4", 4, 0, [] { akt.flankenwinkel = 9; }, 16},
      {"flank angle 95 of method 8 is no error", 8, 0, [] { akt.flankenwinkel = 95; }, 0},
      {"identifier empty", 1, 0, [] { amp.kennung[0] = 0; akt.massc = 0; }, 17},
      {"identifier empty, nominal too small", 2, 0, [] {
         amp.kennung[0] = 0;
         kalk::anwendungsmin = 11;
       }, 1},
      {"deviations crossed", 1, 0, [] {
         akt.mitabweichung = 1;
         akt.abmass_oben = -0.01;
         akt.abmass_unten = 0.01;
       }, 18},
      {"method 6", 6, 0, [] {}, 19},
      // An instrument task's error term whose limit was never given: every
      // point would lie outside it.
      {"dial gauge fe without its limit", 9, 0, [] { kalk::serie.grenze_fe = 0; }, 20},
      {"dial gauge fges without its limit", 9, 0, [] {
         kalk::serie.fehlerart = 2;
         kalk::serie.grenze_fges = 0;
       }, 20},
      {"dial gauge fu without its limit", 9, 0, [] {
         kalk::serie.fehlerart = 1;
         kalk::serie.grenze_fu = 0;
       }, 20},
      {"dial gauge fw with its limit, fe without", 9, 0, [] {
         kalk::serie.fehlerart = 4;
         kalk::serie.grenze_fe = 0;
       }, 0},
      // A limit that is not a finite number is no limit either: every
      // comparison with it would pass.
      {"dial gauge fe limit not a number", 9, 0, [] { kalk::serie.grenze_fe = std::nan(""); }, 20},
      {"dial gauge fe limit infinite", 9, 0, [] { kalk::serie.grenze_fe = HUGE_VAL; }, 20},
      {"dial gauge fges limit not a number", 9, 0, [] {
         kalk::serie.fehlerart = 2;
         kalk::serie.grenze_fges = std::nan("");
       }, 20},
      {"fme without its limit", 11, 0, [] {
         kalk::serie.fehlerart = 6;
         kalk::serie.grenze_fme = 0;
       }, 20},
      {"range error comes first", 9, 0, [] {
         kalk::serie.grenze_fe = 0;
         kalk::serie.bereichsende = 0;
       }, 3},
      // A task measured against a setting standard while none is chosen is
      // told so, not as one too small.
      {"thread without its setting standard", 3, 1, [] { akt.einstellmass = 0; }, 21},
      {"method 19 with its setting standard", 19, 0, [] {}, 0},
      {"method 19 without a setting standard", 19, 0, [] { akt.referenznormal = 0; }, 21},
      // Without the stylus option the stylus group is the setting standard.
      {"method 19 with the stylus group", 19, 1, [] {
         akt.referenznormal = 0;
         kalk::konf.taststiftwahl = 0;
       }, 21},
      {"method 19 with the contact ball needs none", 19, 2, [] { akt.referenznormal = 0; }, 0},
      {"inner step gauges with their setting standard", 14, 0, [] { amp.satzart = 4; }, 0},
      {"inner step gauges without a setting standard", 14, 0, [] {
         amp.satzart = 4;
         akt.referenznormal = 0;
       }, 21},
      {"gauge blocks need none", 14, 0, [] {
         amp.satzart = 1;
         akt.referenznormal = 0;
       }, 0},
  };
  for (const Fall& f : faelle) {
    gueltig(f.mv, f.uv);
    f.aendern();
    int hw = 77;
    EXPECT_EQ(fnl_CheckMessbed(&hw), f.fehler) << f.was;
    if (f.fehler != 0 && f.fehler != 16) {
      EXPECT_EQ(hw, 0) << f.was;  // not restarted
    }
  }
}

TEST(SetupCheck, FlankAngleReturnsAtOnce) {
  gueltig(3, 0);
  akt.flankenwinkel = 95;
  kalk::einrichtung.ausgabeport = 2;
  kalk::tempeinst.temperatur[0] = 0;
  int hw = 77;
  EXPECT_EQ(fnl_CheckMessbed(&hw), 16);
  EXPECT_EQ(hw, 77);
  EXPECT_EQ(kalk::tempeinst.temperatur[0], 0);  // nothing of the completion ran
}

TEST(SetupCheck, OutputPortMarksTheHardwareReady) {
  gueltig(1, 0);
  amp.kennung[0] = 0;
  kalk::einrichtung.ausgabeport = 1;
  int hw = 0;
  EXPECT_EQ(fnl_CheckMessbed(&hw), 17);
  EXPECT_EQ(hw, 1);
}

TEST(SetupCheck, RangeSpacingNeverZero) {
  struct Abstand {
    double step, grob, erwartet;
  } faelle[] = {
      {0.5, 20, 5.0},       // a third, then ten steps, then whole steps
      {2, 20, 2.0},         // ten steps do not fit: whole steps of a third
      {4, 20, 4.0},         // a step above a third: one step, not 0
      {20, 20, 20.0},       // a step beyond the range: one step
      {0.5, 0, 5.0},        // no spacing yet
      {0.5, 3, 3.0},        // a spacing that fits stays
  };
  for (const Abstand& a : faelle) {
    gueltig(10, 0);
    kalk::serie.mindestschritt = a.step;
    kalk::serie.schritt[0] = a.grob;
    int hw = 0;
    fnl_CheckMessbed(&hw);
    EXPECT_DOUBLE_EQ(kalk::serie.schritt[0], a.erwartet) << a.step << " " << a.grob;
    EXPECT_GT(kalk::serie.schritt[0], 0);
  }
  gueltig(11, 0);
  kalk::messsystem.startoffset[0] = 2;
  kalk::messsystem.startoffset[1] = 20;
  int hw = 0;
  EXPECT_EQ(fnl_CheckMessbed(&hw), 0);
  EXPECT_EQ(kalk::serie.startpos[0], 2);
  EXPECT_EQ(kalk::serie.startpos[1], 0);  // beyond the end: the start
}

// The reference sizes of a dial-gauge task are the starts of its two
// position series, whatever was typed before; other instrument methods keep
// theirs.
TEST(SetupCheck, DialGaugeReferenceSizesAreTheSeriesStarts) {
  gueltig(9, 0);
  kalk::serie.bereichsanfang = 0.2;
  kalk::serie.bereichsende = 1.0;
  kalk::serie.mindestschritt = 0.01;
  kalk::messsystem.startoffset[0] = 0;
  kalk::messsystem.startoffset[1] = 0.3;
  kalk::lauf.pruefmittelmass = 0.5;
  int hw = 0;
  EXPECT_EQ(fnl_CheckMessbed(&hw), 0);
  EXPECT_DOUBLE_EQ(kalk::lauf.pruefmittelmass, 0.2);
  EXPECT_DOUBLE_EQ(kalk::lauf.pruefmittelmass2, 0.5);
  gueltig(11, 0);
  kalk::lauf.pruefmittelmass = 12.5;
  EXPECT_EQ(fnl_CheckMessbed(&hw), 0);
  EXPECT_DOUBLE_EQ(kalk::lauf.pruefmittelmass, 12.5);
}

TEST(SetupCheck, PreparedValues) {
  gueltig(1, 0);
  std::strcpy(amp.kennung, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
  kalk::innenmessung = 1;
  int hw = 0;
  EXPECT_EQ(fnl_CheckMessbed(&hw), 0);
  EXPECT_STREQ(kalk::par.kennungtext, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(kalk::par.richtungsvorzeichen, -1);
  EXPECT_EQ(kalk::tempeinst.temperatur[0], 20.0);  // no temperature instrument
  EXPECT_EQ(akt.nennmass, 10);
  EXPECT_EQ(kalk::par.ilvanneu, 1);

  gueltig(2, 0);
  fnl_CheckMessbed(&hw);
  EXPECT_EQ(kalk::par.richtungsvorzeichen, -1);
  gueltig(19, 0);
  fnl_CheckMessbed(&hw);
  EXPECT_EQ(kalk::par.hoehenfenster, 1);

  // Measuring without a setting standard clears its size.
  // The setting-standard mode is the one the special option and the
  // parameter rows show.
  gueltig(14, 0);
  kalk::messsystem.mitreferenz = 1;
  fnl_CheckMessbed(&hw);
  EXPECT_EQ(akt.einstellmass, 10);
  gueltig(14, 0);
  kalk::messsystem.mitreferenz = 0;
  fnl_CheckMessbed(&hw);
  EXPECT_EQ(akt.einstellmass, 0);

  // The second standard list gives the setting standard.
  gueltig(3, 1);
  kalk::konf.einstellnormalliste = 1;
  kalk::konf.normal1wahl = 421;
  EXPECT_EQ(fnl_CheckMessbed(&hw), 4);
  EXPECT_EQ(akt.einstellmass, 421);
}

TEST(SetupCheck, GaugeBlockSetInInchSwitchesToMillimetres) {
  gueltig(14, 0);
  amp.satzart = 4;
  akt.zoll = 1;
  int hw = 0;
  EXPECT_EQ(fnl_CheckMessbed(&hw), 0);
  EXPECT_EQ(akt.zoll, 0);
  EXPECT_EQ(akt.nachkommastellen, 5);
  EXPECT_EQ(kalk::nachkomma, 5);
}

// The intermediate gauge block of a wire series, stored through its editor
// (block size, then wire threshold): a wire at or above the threshold takes
// a block of the size, a thinner wire none.
TEST(SetupCheck, IntermediateGaugeBlockBySizeAndThreshold) {
  struct Zwischen {
    int an;
    double draht, block;
  } faelle[] = {
      {1, 2.5, 0.0},   // below the threshold
      {1, 3.0, 2.0},   // at the threshold
      {1, 3.5, 2.0},   // above it
      {0, 3.5, 0.0},   // switched off
  };
  const int32_t flag = kalk::zwischenendmassflag[1], zweit = kalk::seriell.zwischenendmass[1];
  const double groesse = kalk::zwischengrenze1[1], grenze = kalk::zwischengrenze2[1];
  for (const Zwischen& z : faelle) {
    gueltig(3, 0);
    akt.drahtreihe = 1;
    akt.draht = z.draht;
    char* name = nullptr;
    char* einheit = nullptr;
    fnv_KonfSortimentBelegen(0, 1, 0, &name, &einheit);
    int an = z.an, zweiter = 0;
    char block[] = "2.0", schwelle[] = "3.0";
    char* b = block;
    char* t = schwelle;
    fnv_ZwischenEM(1, &an, &b, &t, &zweiter);
    ASSERT_EQ(kalk::zwischengrenze1[1], 2.0);
    ASSERT_EQ(kalk::zwischengrenze2[1], 3.0);
    int hw = 0;
    fnl_CheckMessbed(&hw);
    EXPECT_EQ(kalk::par.zwischenendmass, z.block) << "wire " << z.draht << " on " << z.an;
  }
  kalk::zwischenendmassflag[1] = flag;
  kalk::seriell.zwischenendmass[1] = zweit;
  kalk::zwischengrenze1[1] = groesse;
  kalk::zwischengrenze2[1] = grenze;
}

// The contact ball that methods 2, 13 and 15 with sub-method 2 test is the
// chosen ball of contact-ball table 1; the stylus table 0 does not change it.
TEST(SetupCheck, ContactBallOfTableOne) {
  double tabellen[2][6];
  std::memcpy(tabellen, kalk::konf.kontaktkugeln, sizeof tabellen);
  auto speichern = [](int tabelle, const char* kugel) {
    char mm[] = "mm  ";
    char* u = mm;
    int anzahl = 0;
    fnl_KonfKontaktkugel(0, 0, &anzahl, &u, tabelle);
    std::strcpy(kalk::seitenzeile[0], "2");
    std::strcpy(kalk::seitenzeile[1], kugel);
    fnl_KonfKontaktkugel(2, 2, &anzahl, &u, tabelle);
    std::strcpy(kalk::seitenzeile[2], "15");
    fnl_KonfKontaktkugel(2, 3, &anzahl, &u, tabelle);
    fnl_KonfKontaktkugel(1, 0, &anzahl, &u, tabelle);
  };
  for (int mv : {2, 13, 15}) {
    gueltig(mv, 2);
    speichern(1, "12");  // table 1: 12 mm is not below the 10 mm nominal
    speichern(0, "3");
    int hw = 0;
    EXPECT_EQ(fnl_CheckMessbed(&hw), 9) << mv;
    gueltig(mv, 2);
    speichern(1, "3");
    speichern(0, "12");
    EXPECT_EQ(fnl_CheckMessbed(&hw), 0) << mv;
    EXPECT_EQ(akt.kontaktkugel, 3.0);
  }
  std::memcpy(kalk::konf.kontaktkugeln, tabellen, sizeof tabellen);
}

}  // namespace
