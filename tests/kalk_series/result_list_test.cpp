// The running result list of the series evaluation, one line per point:
// the test dimension P0 of the thread methods, the bending-corrected value
// of method 13, the out-of-tolerance mark and the nominal of the instrument
// methods, and the deviations shown as angles (taper methods with the angle
// display, method 16).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core_options.h"
#include "fixture.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "run/series_internal.h"

namespace {

// A length as the list writes it (width 10, the working decimals, mm).
std::string length(double v) {
  char t[64];
  fni_WertText(t, &v, 10, kalk::nachkomma, 0);
  return t;
}

std::string angle(double radians) {
  char t[64];
  fncp_WinkelText(t, radians);
  return t;
}

// Line s + 1 of the list (point s) as the evaluation builds it, before the
// result table is written over the list.
std::string line(int s) {
  kalk::ergebniszeile(s);
  return kalk::seitenzeile[s];
}

class ResultList : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvtest::core_options("SNAP_GAUGE=0\r\n");
    kalk::nachkomma = 4;
    kalk::akt.zoll = 0;
    kalk::akt.temperaturkorrektur = 0;
    kalk::glob.kegelverfahren = 0;
    kalk::glob.toleranzart = 1;
    kalk::akt.mitabweichung = 0;
    kalk::lauf.nullversatz = 0.0;
    kalk::lauf.punktzahl = 2;
    kalk::akt.mstelle = 3;
    kalk::akt.punkte = 2;
    for (int n = 1; n <= 8; ++n) *kalk::zaehlkanalflag(n) = 0;
  }
  static void two_points(int mv, int uv, double reference, double first, double second) {
    kalk::amp.mv = mv;
    kalk::amp.uv = uv;
    kalk::messerg[0].anzeige[0] = reference;
    kalk::messerg[1].anzeige[0] = first;
    kalk::messerg[2].anzeige[0] = second;
    for (int p = 0; p <= 2; ++p) kalk::messerg[p].anzahl[0] = 3;
  }
};

// Method 13 shows the value less the bending correction of its nominal
// diameter before the result.
TEST_F(ResultList, BendingCorrectedValueOfMethod13) {
  kalk::akt.massc = 40.0;
  kalk::lauf.einstellmass_innen = 40.0;
  two_points(13, 0, 40.0, 40.002, 40.004);
  fnb_AuswertenMessreihe(9, 0);
  const double e1 = kalk::messpunkt[1][1];
  const double bending = 0.000021 * 40.0;  // below 52 mm, first bending mode
  EXPECT_EQ(line(1).substr(0, 28), "  1  " + length(e1 - bending) + " ->" + length(e1)) << line(1);
}

// Display flag 7 shows the thread's test dimension P0 with the point's
// deviation in place of the result.
TEST_F(ResultList, TestDimensionP0OfTheThreadMethods) {
  kalk::akt.massa = 9.026;
  kalk::akt.massb = 1.5;
  kalk::akt.flankenwinkel = 60.0;
  kalk::akt.gangzahl = 1.0;
  kalk::akt.draht = 0.866;
  kalk::akt.messkraft = 0.0;
  kalk::akt.einstellmass = 10.33;
  kalk::akt.nennmass = 9.026;
  kuvtest::core_options("PRUEFMASS=1\r\n");
  two_points(3, 1, 10.33, 10.329, 10.3295);
  fnb_AuswertenMessreihe(9, 0);
  EXPECT_EQ(line(1).substr(0, 15), "  1  " + length(kalk::messpunkt[1][1])) << line(1);
  *kalk::zaehlkanalflag(7) = 1;
  fnb_AuswertenMessreihe(9, 0);
  ASSERT_GT(kalk::lauf.pruefmass_p0, 10.0);
  EXPECT_EQ(line(2).substr(0, 17),
            "  2  P0" + length(kalk::lauf.pruefmass_p0 + kalk::messerg[2].abweichung))
      << line(2);
}

// Taper methods with the angle display show the deviation as an angle after
// five blanks; method 16 appends its angle deviation after the mark.
TEST_F(ResultList, DeviationsAsAngles) {
  kalk::amp.mv = 16;
  kalk::amp.uv = 1;
  kalk::glob.kegelverfahren = 3;
  *kalk::zaehlkanalflag(5) = 1;
  // The taper fit of point 1: diameter 10 at an angle of 0.1 rad against
  // the taper 1:10.
  kalk::lauf.kegeldurchmesser[1] = 10.0;
  kalk::lauf.kegelwinkel[1] = 0.1;
  kalk::lauf.kegelrichtung[1] = 1;
  kalk::akt.kegelvj = 0.1;
  kalk::akt.nennmass = 9.9;
  fnb_AuswertenMessreihe(9, 0);
  EXPECT_NE(angle(kalk::messerg[1].relativ), angle(0.0));
  EXPECT_NE(angle(kalk::messerg[1].abweichung), angle(0.0));
  const std::string l = line(1);
  const std::string tail = "     " + angle(kalk::messerg[1].abweichung) + "ABC   " +
                           angle(kalk::messerg[1].relativ) + " ";
  ASSERT_GE(l.size(), tail.size());
  EXPECT_EQ(l.substr(l.size() - tail.size()), tail) << l;
}

// Instrument kind 4 shows the nominal of the point (field 36 and the
// kind-4 table) and the span of its series as the deviation.
TEST_F(ResultList, NominalAndSpanOfInstrumentKind4) {
  kalk::amp.mv = 9;
  kalk::amp.uv = 0;
  kalk::lauf.pruefmittelart = 4;
  std::strcpy(kalk::parfeld[36].wert, "5");
  kalk::lauf.art4soll[1] = 0.5;
  kalk::lauf.spanne[1] = 0.0032;
  kalk::messpunkt[1][0] = 5.5;
  fnb_AuswertenMessreihe(9, 0);
  EXPECT_EQ(line(1), "  1  " + length(kalk::messpunkt[1][1]) + length(5.5) + length(0.0032) + "ABC ");
}

// The instrument methods mark the line of a point whose error term exceeds
// its limit, and show the deviation from the position by kind.
TEST_F(ResultList, InstrumentPointOutsideItsLimitIsMarked) {
  kalk::amp.mv = 9;
  kalk::amp.uv = 0;
  kalk::lauf.pruefmittelart = 0;
  kalk::lauf.pruefmittelmass = 0.0;
  kalk::serie.fehlerart = 0;  // fe
  kalk::serie.grenze_fe = 0.002;
  kalk::serie.startpos[0] = 0.0;
  kalk::serie.posoffset[1][0] = 0.0;
  kalk::serie.posoffset[2][0] = 1.0;
  kalk::messpunkt[1][0] = 0.0;
  kalk::messpunkt[2][0] = 1.005;
  fnb_AuswertenMessreihe(9, 0);
  EXPECT_EQ(line(1)[0], ' ') << line(1);
  EXPECT_EQ(line(2), "! 2  " + length(1.005) + length(-(1.005 - 1.0)) + "ABC ");
  EXPECT_EQ(kalk::akt.aussertoleranz, 1);
}

}  // namespace
