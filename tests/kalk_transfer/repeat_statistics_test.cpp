// Statistics of repeated readings of a gauge block: the running items of a
// fixture series compared with hand-worked means and spans, their status
// against the span limit, the values before any reading (no division by
// zero), the operations on stored readings with hand-worked means, their
// independence of the order of calls, and the block they work on.
#include <gtest/gtest.h>

#include <string>

#include "files/gauge_block_sets_internal.h"
#include "files/transfer_codes.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "row_name.h"
#include "transfer_fixture.h"

using namespace kalk;
using namespace kuvtest;

namespace {

constexpr double eps = 1e-9;

class RepeatStatistics : public TransferTest {
 protected:
  void SetUp() override {
    TransferTest::SetUp();
    glob.referenzmass = 10.0;  // ref0
    messerg[0].anzeige[0] = 10.0003;
    akt.anzeigeversatz = 0.0001;
    satz.klassenindex = 3;  // span limit 0.0001 mm
    // The series: centre readings 1, 6, 9 near 10.0012, references 7, 8.
    const double p[] = {0,       10.0010, 10.0001, 10.0002, 10.0003,
                        10.0004, 10.0014, 10.0002, 9.9998,  10.0012};
    for (int k = 1; k <= 9; ++k) messpunkt[k][1] = p[k];
    for (int b = 0; b < SATZSLOTS; ++b)
      for (int j = 0; j < SATZMESSWERTE; ++j) satzwerte.messwert[b][j] = -9999.0;
  }
  // Stored readings r0, r1, ... of block b (0-based).
  void gespeichert(int b, std::initializer_list<double> werte) {
    int j = 0;
    for (double w : werte) satzwerte.messwert[b][j++] = w;
  }
};

struct Posten {
  int eintrag;
  int m;
  int status;
  double wert;
  const char* name;
};

class SinglePoint : public RepeatStatistics, public ::testing::WithParamInterface<Posten> {};

// Hand-worked at ref0 = 10, first reading 10.0003 less the offset 0.0001:
// item 0 at m = 9 is (0.0002 + 0.0002 - 0.0002) / 3; item 1 the mean of
// p(1) and p(6) less ref0; item 2 the span of p(1) and p(6); item 3 the
// span of ref0, p(7) and p(8).
TEST_P(SinglePoint, ItemOfTheFixtureSeries) {
  const Posten f = GetParam();
  double wert = -1.0;
  EXPECT_EQ(einzelpunktstatistik(1, f.m, f.eintrag, &wert), f.status);
  EXPECT_NEAR(wert, f.wert, eps);
}

INSTANTIATE_TEST_SUITE_P(Items, SinglePoint,
                         ::testing::Values(Posten{0, 0, 0, 0.0, "ReferenceBeforeAnyReading"},
                                           Posten{0, 1, 1, 0.0002, "ReferenceFirstReadingOnly"},
                                           Posten{0, 9, 2, 0.0002 / 3, "ReferenceMeanAtNine"},
                                           Posten{1, 0, 0, 0.0, "CentreBeforeAnyReading"},
                                           Posten{1, 1, 0, 0.0, "CentreWhileFirstPointIsTaken"},
                                           Posten{1, 2, 1, 0.0010, "CentreFirstPoint"},
                                           Posten{1, 9, 2, 0.0012, "CentreMeanAtNine"},
                                           Posten{2, 6, 0, 0.0, "CentreSpanTooEarly"},
                                           Posten{2, 7, 2, 0.0004, "CentreSpanAtSeven"},
                                           Posten{3, 7, 0, 0.0, "ReferenceSpanTooEarly"},
                                           Posten{3, 9, 2, 0.0004, "ReferenceSpanAtNine"},
                                           Posten{8, 9, 0, 0.0, "UnknownItem"}),
                         kuvtest::RowName());

TEST_F(RepeatStatistics, ReferenceSpanAgainstTheLimitOfTheClass) {
  glob.referenzmass = 0.0;
  messpunkt[7][1] = 0.00005;
  messpunkt[8][1] = 0.0002;
  double wert = 0.0;
  EXPECT_EQ(einzelpunktstatistik(1, 9, 3, &wert), 2);
  EXPECT_NEAR(wert, 0.0002, eps);
  satz.klassenindex = 6;
  EXPECT_EQ(einzelpunktstatistik(1, 9, 3, &wert), 1);
}

// Short schedule: item 0 at m = 4 is (0.0002 + (p2 - ref0) + (p3 - ref0)) / 3,
// item 1 at m = 5 the mean of p(1) and p(4) less ref0.
TEST_F(RepeatStatistics, MultiPointItems) {
  double wert = -1.0;
  EXPECT_EQ(mehrpunktstatistik(1, 4, 0, &wert), 2);
  EXPECT_NEAR(wert, (0.0002 + 0.0001 + 0.0002) / 3, eps);
  EXPECT_EQ(mehrpunktstatistik(1, 1, 1, &wert), 0);
  EXPECT_EQ(wert, 0.0);
  EXPECT_EQ(mehrpunktstatistik(1, 5, 1, &wert), 2);
  EXPECT_NEAR(wert, (10.0010 + 10.0003) / 2 - 10.0, eps);
  EXPECT_EQ(mehrpunktstatistik(1, 5, 2, &wert), 2);
  EXPECT_NEAR(wert, 0.0007, eps);
  EXPECT_EQ(mehrpunktstatistik(1, 2, 7, &wert), 0);
  EXPECT_EQ(wert, 0.0);
}

TEST_F(RepeatStatistics, FilledReadingsOfABlock) {
  gespeichert(4, {10.0, 10.1, 10.2, 10.3, 10.4});
  EXPECT_EQ(fni_EndmassAnzahlWerte(4), 6);
  EXPECT_EQ(fni_EndmassAnzahlWerte(5), 1);
  EXPECT_EQ(fni_EndmassAnzahlWerte(152), 0);
  EXPECT_EQ(fni_EndmassAnzahlWerte(-1), 0);
}

// Evaluation kind 1, centre at the check size, ref = ref0, corners 0.0001
// above and 0.0003 below the centre.
TEST_F(RepeatStatistics, LongScheduleDeviationsAtTheCheckSize) {
  amp.satzauswertung = 1;
  akt.massc = 10.0;
  gespeichert(0, {10.0, 10.0001, 9.9997, 10.0, 10.0, 10.0});
  EXPECT_NEAR(fnd_EndmassKennwert(0, 7, 2), -0.0003, eps);
  EXPECT_NEAR(fnd_EndmassKennwert(0, 7, 1), 0.0004, eps);
  EXPECT_NEAR(fnd_EndmassKennwert(0, 7, 3), 0.0, eps);
  EXPECT_NEAR(fnd_EndmassKennwert(0, 7, 4), 10.0, eps);
  EXPECT_EQ(fnd_EndmassKennwert(0, 6, 4), 0.0);
  EXPECT_EQ(fnd_EndmassKennwert(0, 7, 9), 0.0);
  amp.satzauswertung = 2;
  EXPECT_NEAR(fnd_EndmassKennwert(0, 7, 2), 0.0003, eps);
  EXPECT_NEAR(fnd_EndmassKennwert(0, 7, 3), 0.0001, eps);
}

// The means for a reading count are the same whatever was asked before.
TEST_F(RepeatStatistics, MeansDoNotDependOnTheOrderOfCalls) {
  gespeichert(2, {10.0010, 10.0001, 10.0002, 10.0003, 10.0004, 10.0014, 10.0002, 9.9998, 10.0012,
                  10.0, 10.0, 10.0, 10.0, 10.0011, 10.0003, 10.0001, 10.0013});
  // t = 9: cen = (r0 + r5) / 2 = 10.0012, ref = (ref0 + r6 + r7) / 3 = 10.
  const double erwartet = 10.0 + 10.0012 - 10.0;
  EXPECT_NEAR(fnd_EndmassKennwert(2, 9, 4), erwartet, eps);
  fnd_EndmassKennwert(2, 24, 4);
  fnd_EndmassKennwert(2, 16, 4);
  EXPECT_NEAR(fnd_EndmassKennwert(2, 9, 4), erwartet, eps);
  // t = 18: cen = mean of r0, r5, r8, r13, r16; ref = mean of ref0, r6,
  // r7, r14, r15.
  const double cen = (10.0010 + 10.0014 + 10.0012 + 10.0011 + 10.0013) / 5;
  const double ref = (10.0 + 10.0002 + 9.9998 + 10.0003 + 10.0001) / 5;
  EXPECT_NEAR(fnd_EndmassKennwert(2, 18, 4), 10.0 + cen - ref, eps);
}

// Short schedule at t = 9: cen = mean of r0, r3, r6; ref = mean of ref0,
// r1, r2, r4, r5, r7.
TEST_F(RepeatStatistics, ShortScheduleCentreLength) {
  gespeichert(0, {10.0012, 10.0001, 10.0003, 10.0010, 9.9999, 10.0002, 10.0014, 9.9995});
  const double cen = (10.0012 + 10.0010 + 10.0014) / 3;
  const double ref = (10.0 + 10.0001 + 10.0003 + 9.9999 + 10.0002 + 9.9995) / 6;
  EXPECT_NEAR(fnd_EndmassMittelwert(0, 9, 4), cen - ref + 10.0, eps);
  EXPECT_NEAR(fnd_EndmassMittelwert(0, 1, 4), 10.0012, eps);
  EXPECT_NEAR(fnd_EndmassMittelwert(0, 5, 4),
              (10.0012 + 10.0010) / 2 - (10.0 + 10.0001 + 10.0003) / 3 + 10.0, eps);
  EXPECT_EQ(fnd_EndmassMittelwert(0, 0, 4), 0.0);
  EXPECT_EQ(fnd_EndmassMittelwert(0, 9, 1), 0.0);
}

// Items 5 to 7 and the short schedule's item 7 work on the current block
// (`aktblock` 2 is index 1), not on the block after it.
TEST_F(RepeatStatistics, ItemsWorkOnTheCurrentBlock) {
  gespeichert(1, {10.0010, 10.0, 10.0, 10.0, 10.0, 10.0014, 10.0});
  gespeichert(2, {20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0});
  double wert = 0.0;
  EXPECT_EQ(einzelpunktstatistik(2, 8, 7, &wert), 1);
  EXPECT_NEAR(wert, 10.0012, eps);
  EXPECT_EQ(mehrpunktstatistik(2, 3, 7, &wert), 1);
  EXPECT_NEAR(wert, 10.0010 - (10.0 + 10.0) / 2 + 10.0, eps);
}

// Code 154: the value goes to the caller as a length and into the block's
// results, items 0..6 in micrometres.
TEST_F(RepeatStatistics, QueryCodeCopiesAndStoresTheValue) {
  amp.satzauswertung = 1;
  glob.aktblock = 1;
  akt.mstelle = 9;
  char puffer[200] = "";
  char* text = puffer;
  EXPECT_EQ(fnl_AskParam2Text(154, &text, 1), 2);
  EXPECT_STREQ(puffer, "    1.2");
  EXPECT_NEAR(satzwerte.ergebnis[0][1], 1.2, 1e-6);
  amp.satzauswertung = 5;
  akt.mstelle = 2;
  Anfrage a = anfrage(wiederholstatistik, 7);
  EXPECT_EQ(a.ergebnis, 0);
  EXPECT_EQ(a.text(), "   0.0000");
}

}  // namespace
