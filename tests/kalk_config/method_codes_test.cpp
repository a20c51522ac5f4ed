// Method codes to and from the method, sub-method, taper method and inner
// measurement; method groups; the clock of the core with its waits and its
// interval gate.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "config/configuration_internal.h"
#include "fixture.h"
#include "kalk/configuration.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/clock.h"
#include "service/zustand.h"

using namespace kalk;

namespace {

// Method and sub-method alone do not fix a code: method 7 with sub-method 2 carries 31, 32, 28 or
// 29, depending on the taper method in kegel and the inner measurement in innen.
struct Verfahren {
  int mv, uv, kegel, innen, code;
};

// Every method and sub-method with a code of its own, and its code.
const std::vector<Verfahren> eigene_codes = {
    {1, 0, 0, 0, 1},   {1, 1, 0, 0, 2},   {2, 0, 0, 0, 3},   {2, 1, 0, 0, 4},
    {2, 2, 0, 0, 10},  {4, 0, 0, 0, 6},   {4, 1, 0, 0, 7},   {4, 2, 0, 0, 9},
    {7, 0, 1, 0, 22},  {7, 0, 1, 1, 23},  {7, 1, 2, 0, 30},  {7, 2, 3, 0, 31},
    {7, 2, 3, 1, 32},  {7, 2, 4, 0, 28},  {7, 2, 4, 1, 29},  {7, 1, 5, 0, 33},
    {7, 1, 5, 1, 34},  {7, 1, 6, 0, 51},  {7, 1, 6, 1, 52},  {8, 0, 0, 0, 20},
    {8, 1, 0, 0, 21},  {9, 0, 0, 0, 11},  {9, 1, 0, 0, 12},  {9, 2, 0, 0, 13},
    {10, 0, 0, 0, 14}, {10, 1, 0, 0, 18}, {11, 0, 0, 0, 15}, {11, 1, 0, 0, 16},
    {11, 2, 0, 0, 17}, {12, 0, 0, 0, 24}, {12, 0, 0, 1, 25}, {12, 1, 0, 0, 26},
    {12, 1, 0, 1, 27}, {14, 0, 0, 0, 19}, {16, 0, 0, 0, 41}, {16, 1, 0, 0, 42},
};

// Sets all four values a code is made from, so that nothing left by an earlier case enters the
// next one. The remembered taper kind and the sub-kind of method 19 are not touched and are set by
// the cases that need them.
void setze(int mv, int uv, int kegel, int innen) {
  amp.mv = mv;
  amp.uv = uv;
  glob.kegelverfahren = kegel;
  innenmessung = innen;
}

TEST(MethodCodes, EveryCodedMethodRoundTripsWhateverWasCurrent) {
  for (const Verfahren& v : eigene_codes) {
    setze(v.mv, v.uv, v.kegel, v.innen);
    ASSERT_EQ(fni_AskMvCode(), v.code) << "mv " << v.mv << " uv " << v.uv;
    EXPECT_EQ(letzter_mvcode, v.code);
    // Before decoding, the state is made wrong on purpose: another method, each sub-method in
    // turn, and the opposite inner measurement. A decoder that left one of these as it found it
    // would fail for at least one start.
    for (int vorher_uv = 0; vorher_uv <= 2; ++vorher_uv) {
      setze(3, vorher_uv, 3, 1 - v.innen);
      fnv_CodeZuVerfahren(v.code);
      EXPECT_EQ(amp.mv, v.mv) << "code " << v.code;
      EXPECT_EQ(amp.uv, v.uv) << "code " << v.code << " after uv " << vorher_uv;
      // Encoding again also checks the taper method and the inner measurement, which are not
      // compared directly: a wrong inner measurement would turn 31 into 32.
      EXPECT_EQ(fni_AskMvCode(), v.code);
    }
  }
}

TEST(MethodCodes, TaperCodeFromTheRememberedTaperKind) {
  setze(7, 2, 0, 0);
  konf.kegelmethode = 4;
  EXPECT_EQ(fni_AskMvCode(), 28);
  EXPECT_EQ(glob.kegelverfahren, 4);
  setze(7, 2, 0, 1);
  EXPECT_EQ(fni_AskMvCode(), 29);
  // Sub-method 1 gives taper method 2 or 6 from the remembered kind, else 5.
  const std::vector<std::pair<int, int>> faelle = {{2, 30}, {6, 51}, {0, 33}};
  for (auto [art, code] : faelle) {
    konf.kegelmethode = art;
    // The taper method must go back to 0 for each case, because the query before has filled it in
    // and the remembered kind counts only while it is 0.
    setze(7, 1, 0, 0);
    EXPECT_EQ(fni_AskMvCode(), code);
  }
}

// These codes name a method but no sub-method, so the sub-method 1 set before the call must
// survive decoding.
TEST(MethodCodes, CodesWithoutSubMethodKeepIt) {
  const std::vector<std::tuple<int, int, int>> faelle = {{5, 3, 5}, {8, 5, 8}, {35, 13, 35},
                                                         {36, 15, 36}};
  for (auto [code, mv, zurueck] : faelle) {
    setze(1, 1, 0, 0);
    fnv_CodeZuVerfahren(code);
    EXPECT_EQ(amp.mv, mv);
    EXPECT_EQ(amp.uv, 1);
    EXPECT_EQ(fni_AskMvCode(), zurueck);
  }
  // Methods 13 and 15 each carry their own code for every sub-method.
  setze(13, 1, 0, 0);
  EXPECT_EQ(fni_AskMvCode(), 35);
  setze(15, 1, 0, 0);
  EXPECT_EQ(fni_AskMvCode(), 36);
}

// Codes 60 to 67 are method 19 with the sub-kind added to 60, so 63 gives sub-kind 3.
TEST(MethodCodes, Method19SubKindsAndTheCodesLeftAsTheyAre) {
  for (int art = 0; art <= 7; ++art) {
    setze(1, 0, 0, 0);
    fnv_CodeZuVerfahren(60 + art);
    EXPECT_EQ(amp.mv, 19);
    EXPECT_EQ(amp.unterart19, art);
    EXPECT_EQ(fni_AskMvCode(), 60 + art);
  }
  setze(6, 0, 0, 0);
  EXPECT_EQ(fni_AskMvCode(), 37);
  setze(17, 0, 0, 0);
  EXPECT_EQ(fni_AskMvCode(), 40);
  // Decoding is not the inverse of encoding here: methods 6 and 17 give out 37 and 40, yet these
  // codes lead to method 1, as do 0 and 68, the first code above the sub-kinds. The sub-method
  // stays at 2.
  for (int code : {0, 37, 38, 40, 50, 68}) {
    setze(9, 2, 0, 0);
    fnv_CodeZuVerfahren(code);
    EXPECT_EQ(amp.mv, 1) << code;
    EXPECT_EQ(amp.uv, 2) << code;
  }
}

// Methods count from 1, so entry 0 of the table is only a filler.
TEST(MethodCodes, GroupsAndLimitCode) {
  const int gruppe[20] = {0, 2, 2, 4, 4, 4, 2, 6, 8, 10, 10, 10, 14, 12, 2, 2, 8, 2, 2, 2};
  for (int mv = 1; mv <= 19; ++mv) {
    amp.mv = mv;
    EXPECT_EQ(fni_Verfahrensgruppe(), gruppe[mv]) << mv;
  }
  EXPECT_EQ(fnv_SetzeBegrenzung(3), 3);
  EXPECT_EQ(glob.toleranzart, 3);
  EXPECT_EQ(fni_ImmerEins(), 1);
}

plat::LocalTime um(int minute, int second) {
  plat::LocalTime t{2026, 12, 15, 2, 10, minute, second, 0};
  return t;
}

// 12 minutes 30 seconds are 750 s, and the 250 ms advanced add the fraction.
TEST(CoreClock, SecondsOfTheHour) {
  plat::FakeClock uhr(um(12, 30), 0);
  // The core gets a pointer to a local clock, so each test must take it out again before the clock
  // goes out of scope.
  plat::set_clock(&uhr);
  uhr.advance_ms(250);
  EXPECT_DOUBLE_EQ(fnd_StundenSekunden(7), 750.25);
  plat::set_clock(nullptr);
}

// The wait starts at second 3599 of the hour, so its end would be at 3601. The reading never gets
// there, since it starts again at 0 when the hour turns.
TEST(CoreClock, WaitAcrossTheTurnOfTheHour) {
  plat::FakeClock uhr(um(59, 59), 1);
  plat::set_clock(&uhr);
  fnv_WarteSekunden(2.0);
  EXPECT_GE(uhr.elapsed_ms(), 2000u);
  EXPECT_LT(uhr.elapsed_ms(), 2100u);
  plat::set_clock(nullptr);
}

// Seconds of the hour stay below 3600, so waits this long cannot be measured as one difference
// between two readings. They must neither end early nor run on for ever.
TEST(CoreClock, WaitsOfAnHourOrMoreEnd) {
  for (double sekunden : {3600.0, 5000.0}) {
    plat::FakeClock uhr(um(20, 0), 50);
    plat::set_clock(&uhr);
    fnv_WarteSekunden(sekunden);
    EXPECT_GE(uhr.elapsed_ms(), sekunden * 1000);
    EXPECT_LT(uhr.elapsed_ms(), sekunden * 1000 + 200);
    plat::set_clock(nullptr);
  }
}

TEST(CoreClock, NoWaitForZeroOrLess) {
  plat::FakeClock uhr(um(1, 0), 1);
  plat::set_clock(&uhr);
  fnv_WarteSekunden(0.0);
  fnv_WarteSekunden(-3.0);
  EXPECT_EQ(uhr.elapsed_ms(), 0u);
  plat::set_clock(nullptr);
}

// The gate opens at second 600, stays shut at 601 and 629, and opens again at 630.5, once 30 s
// have passed since the last opening. A refused call does not move that opening; otherwise the
// last call would see only 1.5 s.
TEST(CoreClock, IntervalGate) {
  plat::FakeClock uhr(um(10, 0), 0);
  plat::set_clock(&uhr);
  EXPECT_EQ(fni_Intervall(30), 1);
  uhr.advance_ms(1000);
  EXPECT_EQ(fni_Intervall(30), 0);
  uhr.advance_ms(28000);
  EXPECT_EQ(fni_Intervall(30), 0);
  uhr.advance_ms(1500);
  EXPECT_EQ(fni_Intervall(30), 1);
  // After the hour turns the reading lies before the last opening.
  plat::FakeClock spaet(um(59, 50), 0);
  plat::set_clock(&spaet);
  EXPECT_EQ(fni_Intervall(30), 1);
  // The reading goes from 3590 to 5. Only 15 s have passed, but a reading smaller than the last
  // opening opens the gate at once, so it cannot stay shut for most of an hour.
  spaet.advance_ms(15000);
  EXPECT_EQ(fni_Intervall(30), 1);
  plat::set_clock(nullptr);
}

}  // namespace
