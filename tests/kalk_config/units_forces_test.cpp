// Units, forces, angles, the taper definition, presets, the special
// option, the radio groups with the mode-3 test and the reformatting of
// typed values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "config/configuration_internal.h"
#include "fixture.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"

using namespace kalk;

namespace {

// The core holds angles in radians; the tests write them in degrees and multiply by this.
constexpr double GRAD = PI_KERN / 180.0;

// The two calls return their texts differently. fnv_Maszeinheiten points the caller's pointers at
// texts of the core, so they may start as null; fnv_Krafteinheiten writes into the buffers the
// pointers already name, so these must exist and be large enough.
TEST(Units, UnitTexts) {
  char* mm = nullptr;
  char* zoll = nullptr;
  int einheit = -1;
  fnv_Maszeinheiten(&mm, &zoll, &einheit);
  EXPECT_STREQ(mm, "mm  ");
  EXPECT_STREQ(zoll, "in. ");
  EXPECT_EQ(einheit, 0);
  char a[16] = "", b[16] = "";
  char* pa = a;
  char* pb = b;
  akt.lbf = 1;
  fnv_Krafteinheiten(&pa, &pb, &einheit);
  EXPECT_STREQ(a, "N ");
  EXPECT_STREQ(b, "lbf. / oz.");
  EXPECT_EQ(einheit, 1);
}

// The pounds come back as a whole number and the rest as ounces. The ounces keep their decimals in
// the number, 3.9675, and are rounded to 4 only in the text.
TEST(Units, ForceInPoundsAndOunces) {
  double pfund = 0, unzen = 0;
  char text[32];
  fnv_KraftTextLbf(10.0, &pfund, &unzen, text);
  EXPECT_EQ(pfund, 2.0);
  EXPECT_NEAR(unzen, 3.96754217, 1e-8);
  EXPECT_STREQ(text, " 2 lbf. 4 oz.");  // sprint2d widths 2 and 3, no decimals
}

// Forces and angles the number texts cannot write (a damaged force table,
// a huge task value) stay within their texts: '*' marks instead of digits.
TEST(Units, ForceAndAngleTextsOfValuesBeyondTheNumberTexts) {
  const double werte[] = {1e300, -1e300, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (double w : werte) {
    char text[32];
    // The fill leaves no zero byte in the buffer, so a text written without its end would not
    // compare equal.
    std::memset(text, 'x', sizeof text);
    double pfund = 0, unzen = 0;
    fnv_KraftTextLbf(w, &pfund, &unzen, text);
    EXPECT_STREQ(text, "* lbf.** oz.") << w;
    // The angle text has ten characters, and the eleventh byte is for the closing zero. This is
    // the smallest buffer fnv_WinkelText may be given.
    char winkel[11];
    fnv_WinkelText(winkel, w);
    EXPECT_LE(std::strlen(winkel), 10u) << w;
  }
  char winkel[11];
  fnv_WinkelText(winkel, std::numeric_limits<double>::quiet_NaN());
  EXPECT_STREQ(winkel, "**********");
}

// Task decimals from a damaged file are kept within what the number texts
// write; the reformatted text stays within its 24 characters.
TEST(TypedValues, DecimalsBeyondTheNumberTexts) {
  const int32_t vorher = akt.nachkommastellen;
  for (int32_t d : {64, 1000, std::numeric_limits<int32_t>::max(), -70}) {
    akt.nachkommastellen = d;
    for (int klasse : {0, 2, 5, 6}) {
      // The buffer is larger than the permitted text, so one that is a little too long shows up in
      // its length and does not overwrite the stack. A fresh copy is needed for each class because
      // the value is reformatted in place.
      char text[32] = "12.5";
      char* t = text;
      EXPECT_EQ(fnl_WertFormatieren(klasse, &t), 0);
      EXPECT_LT(std::strlen(text), 24u) << d << " " << klasse;
    }
  }
  akt.nachkommastellen = vorher;
}

// The force list of the force editor with a force too large to write.
TEST(ForceList, ForceBeyondTheNumberTextsStaysInItsLine) {
  // The whole table is saved, count and ten forces, because the test overwrites the core's own
  // table and must put it back.
  double kraefte[11];
  std::memcpy(kraefte, messkraefte, sizeof kraefte);
  const int32_t lbf = akt.lbf;
  // Entry 0 is the count and the forces start at entry 1. The page follows the same layout, so the
  // two forces appear in seitenzeile[1] and seitenzeile[2].
  messkraefte[0] = 2;
  messkraefte[1] = 1e300;
  messkraefte[2] = std::numeric_limits<double>::infinity();
  // Newtons and pounds are both tried, since the force is turned into text differently for each.
  for (int32_t pfund : {0, 1}) {
    akt.lbf = pfund;
    int anzahl = 0;
    char* u = nullptr;
    char* unzen = nullptr;
    fnl_KonfMesskraft(0, 0, &anzahl, &u, &unzen);
    EXPECT_LT(std::strlen(seitenzeile[1]), 8u) << pfund;
    EXPECT_LT(std::strlen(seitenzeile[2]), 8u) << pfund;
    EXPECT_EQ(seitenzeile[1][0], '*');
  }
  akt.lbf = lbf;
  std::memcpy(messkraefte, kraefte, sizeof kraefte);
}

// The text reads degrees, minutes and seconds, right-aligned in ten characters, with the sign
// directly before the degrees. Half a degree is 0.30.00, and -112.5 degrees fills the whole width.
TEST(Angles, TextOfAnAngle) {
  char text[16];
  fnv_WinkelText(text, 0.5 * GRAD);
  EXPECT_STREQ(text, "   0.30.00");
  fnv_WinkelText(text, -12.5 * GRAD);
  EXPECT_STREQ(text, " -12.30.00");
  fnv_WinkelText(text, -112.5 * GRAD);
  EXPECT_STREQ(text, "-112.30.00");
  fnv_WinkelText(text, -2.0 * GRAD);
  EXPECT_STREQ(text, "  -2.00.00");
  // Minutes and seconds below ten keep their leading zero: 1 minute 5 seconds is written 01.05.
  fnv_WinkelText(text, (30.0 + 1.0 / 60 + 5.0 / 3600) * GRAD);
  EXPECT_STREQ(text, "  30.01.05");
}

TEST(Angles, ReadingAnAngle) {
  glob.kegelverfahren = 0;
  EXPECT_NEAR(fnv_WinkelLesen("12.30", 0), 12.5 * GRAD, 1e-12);
  EXPECT_NEAR(fnv_WinkelLesen("-12.30", 0), 167.5 * GRAD, 1e-12);
  EXPECT_NEAR(fnv_WinkelLesen("-12.30", 1), -12.5 * GRAD, 1e-12);
  EXPECT_NEAR(fnv_WinkelLesen("1.2.36", 0), (1 + 2.0 / 60 + 36.0 / 3600) * GRAD, 1e-12);
  EXPECT_NEAR(fnv_WinkelLesen("190", 0), 10 * GRAD, 1e-12);
  // Taper method 5 keeps the sign even with a second argument of 0.
  glob.kegelverfahren = 5;
  EXPECT_NEAR(fnv_WinkelLesen("-12.30", 0), -12.5 * GRAD, 1e-12);
}

// The option acts on both directions, so a value shown and read back stays the same: 5 degrees is
// written as 2.30.00, and 2.30 is read as 5 degrees. Halving only one side would change the angle
// on every pass through the editor.
TEST(Angles, HalvedTaperAngleWithOption32) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", "KEGEL/2=1\r\n");
  glob.kegelverfahren = 1;
  char text[16];
  fnv_WinkelText(text, 5.0 * GRAD);
  EXPECT_STREQ(text, "   2.30.00");
  EXPECT_NEAR(fnv_WinkelLesen("2.30", 0), 5.0 * GRAD, 1e-12);
}

// The first argument is the action: 0 loads the edit copy from amp, 1 to 3 take the numerator, the
// denominator and the angle, and 4 stores. The task changes only on the store, with art saying
// whether the ratio or the angle counts.
TEST(Taper, RatioAndAngle) {
  int art = 1;
  char* z = nullptr;
  char* n = nullptr;
  char* w = nullptr;
  amp.kegelart = 1;
  amp.kegelzaehler = 3;
  amp.kegelnenner = 25;
  fnv_Kegelwinkel4(0, &art, &z, &n, &w);
  EXPECT_STREQ(z, " 3");
  char eins[] = "1", sechzehn[] = "16", null[] = "0", hundert[] = "100";
  z = eins;
  fnv_Kegelwinkel4(1, &art, &z, &n, &w);
  n = null;
  fnv_Kegelwinkel4(2, &art, &z, &n, &w);  // 0 is refused
  // After a refusal the pointer is set to the value still in the copy, so the caller's field shows
  // 25 again.
  EXPECT_STREQ(n, " 25");
  n = hundert;
  fnv_Kegelwinkel4(2, &art, &z, &n, &w);  // 100 is refused
  n = sechzehn;
  fnv_Kegelwinkel4(2, &art, &z, &n, &w);
  art = 1;
  fnv_Kegelwinkel4(4, &art, &z, &n, &w);
  // 1 / 16 = 0.0625. The store writes the ratio's text to both amp and akt, and the two must
  // agree.
  EXPECT_DOUBLE_EQ(amp.kegelwert, 0.0625);
  EXPECT_STREQ(amp.kegeltext, " 1:16");
  EXPECT_STREQ(akt.kegeltext, " 1:16");
  // The angle kind: 2 tan(angle / 2); above 45 degrees is refused.
  char winkel[] = "10.0.0", steil[] = "46";
  w = steil;
  fnv_Kegelwinkel4(3, &art, &z, &n, &w);
  w = winkel;
  fnv_Kegelwinkel4(3, &art, &z, &n, &w);
  art = 2;
  fnv_Kegelwinkel4(4, &art, &z, &n, &w);
  // For 10 degrees this is 2 tan 5 degrees, about 0.17498. The refused 46 must have left no trace
  // in the copy.
  EXPECT_NEAR(amp.kegelwert, 2 * std::tan(5 * GRAD), 1e-12);
  EXPECT_STREQ(amp.kegeltext, "  10.00.00");
  EXPECT_EQ(art, 2);
}

// Loading and storing unchanged would compute 1 / 0. The store has to keep the former taper value,
// 0.05, instead.
TEST(Taper, DenominatorZeroFromAnOldFileIsNotDividedBy) {
  amp.kegelart = 1;
  amp.kegelzaehler = 1;
  amp.kegelnenner = 0;
  amp.kegelwert = 0.05;
  int art = 1;
  char* z = nullptr;
  char* n = nullptr;
  char* w = nullptr;
  fnv_Kegelwinkel4(0, &art, &z, &n, &w);
  fnv_Kegelwinkel4(4, &art, &z, &n, &w);
  EXPECT_EQ(amp.kegelwert, 0.05);
}

// The taper editor's copy and the texts the exports hand out go back with
// the core's state: a case that left an edit half done, or wrote into a
// handed-out text, leaves nothing for the next.
TEST(Taper, EditCopyAndHandedOutTextsGoBackWithTheCoresState) {
  int art = 1;
  char* z = nullptr;
  char* n = nullptr;
  char* w = nullptr;
  char sieben[] = "7";
  z = sieben;
  // The new numerator is only in the edit copy now, as no store follows. This is the half-done
  // edit that the reset must discard.
  fnv_Kegelwinkel4(1, &art, &z, &n, &w);
  EXPECT_STREQ(z, " 7");
  char* mm = nullptr;
  char* zoll = nullptr;
  fnv_Maszeinheiten(&mm, &zoll, nullptr);
  // mm points into the core's own text, so this changes what the next caller would be given.
  mm[0] = 'X';
  zustand_zuruecksetzen();
  // Cleared so that the text compared below can only come from the next call and not from the one
  // before the reset.
  z = nullptr;
  fnv_Kegelwinkel4(5, &art, &z, &n, &w);  // shows the copy, changes nothing
  EXPECT_STREQ(z, " 1");
  EXPECT_STREQ(n, " 16");
  EXPECT_EQ(art, 1);
  fnv_Maszeinheiten(&mm, &zoll, nullptr);
  EXPECT_STREQ(mm, "mm  ");
}

// Action 0 gets the preset, 1 stores it and 2 only tests the typed values.
TEST(Presets, GetSetTest) {
  const int32_t einstellung = lauf.punkteinstellung;
  // The presets as found, put back at the end.
  char *t0 = nullptr, *a0 = nullptr, *b0 = nullptr;
  fnl_Voreinstellungen(0, &t0, &a0, &b0);
  // The texts are copied at once, because the returned pointers may name memory of the core that
  // the later calls write again.
  std::string vorher_text = t0 ? t0 : "", vorher_a = a0 ? a0 : "", vorher_b = b0 ? b0 : "";
  char text[] = "Vorgabe A";
  char* t = text;
  char a[] = "12", b[] = "17";
  char* pa = a;
  char* pb = b;
  // Only the refused number is replaced: the 12 stays and the 17 comes back as 1.
  EXPECT_EQ(fnl_Voreinstellungen(2, &t, &pa, &pb), -1);  // 17 is above 16
  EXPECT_STREQ(pa, " 12");
  EXPECT_STREQ(pb, " 1");
  char c[] = "12", d[] = "8";
  pa = c;
  pb = d;
  EXPECT_EQ(fnl_Voreinstellungen(1, &t, &pa, &pb), 0);
  char* aus = nullptr;
  EXPECT_EQ(fnl_Voreinstellungen(0, &aus, &pa, &pb), 0);
  EXPECT_STREQ(aus, "Vorgabe A");
  EXPECT_STREQ(pa, " 12");
  EXPECT_STREQ(pb, " 8");
  // An unknown action has a code of its own, -2, and the numbers come back as 0.
  EXPECT_EQ(fnl_Voreinstellungen(7, &aus, &pa, &pb), -2);
  EXPECT_STREQ(pa, " 0");
  // The stored preset became the task's point setting: 12 points and the
  // reference point.
  EXPECT_EQ(lauf.punkteinstellung, 13);
  t0 = vorher_text.data();
  a0 = vorher_a.data();
  b0 = vorher_b.data();
  // Storing the old preset also writes the task's point setting, so that setting must be put back
  // after this call and not before it.
  fnl_Voreinstellungen(1, &t0, &a0, &b0);
  lauf.punkteinstellung = einstellung;
}

// The query can change the state it reports on: taper method 2 turns innenmessung from 1 to 0, and
// taper method 6 sets it to 1 again. The steps therefore depend on their order, and the test
// clears the value itself before the queries with argument 2.
TEST(SpecialOption, StateByMethod) {
  char a[32] = "", b[32] = "";
  char* pa = a;
  char* pb = b;
  messsystem.mitreferenz = 1;
  amp.mv = 1;
  amp.uv = 0;
  EXPECT_EQ(fnl_AskSpezi(1, &pa, &pb), 2);
  amp.uv = 1;
  EXPECT_EQ(fnl_AskSpezi(1, &pa, &pb), 3);
  amp.mv = 7;
  glob.kegelverfahren = 2;
  innenmessung = 1;
  EXPECT_EQ(fnl_AskSpezi(1, &pa, &pb), 4);
  EXPECT_EQ(innenmessung, 0);
  glob.kegelverfahren = 6;
  EXPECT_EQ(fnl_AskSpezi(1, &pa, &pb), 3);
  EXPECT_EQ(innenmessung, 1);
  glob.kegelverfahren = 1;
  EXPECT_EQ(fnl_AskSpezi(1, &pa, &pb), 2);
  innenmessung = 0;
  messsystem.mitreferenz = 0;
  EXPECT_EQ(fnl_AskSpezi(2, &pa, &pb), 1);
  glob.kegelverfahren = 3;
  EXPECT_EQ(fnl_AskSpezi(2, &pa, &pb), 0);
  amp.mv = 14;
  amp.satzart = 4;
  glob.kegelverfahren = 0;
  EXPECT_EQ(fnl_AskSpezi(2, &pa, &pb), 0);
  EXPECT_EQ(fnl_AskSpezi(3, &pa, &pb), 0);
}

// The captions of the special option are pairs of the variant texts: the
// first (absolute and comparison measurement) for the setting standard, the
// tenth (outside and inside) for tapers and gears.
TEST(SpecialOption, CaptionsAreVariantTextPairs) {
  // Each text carries its own index, so a caption shows which entry it was taken from.
  for (int i = 0; i < 11; ++i) std::snprintf(variantentext[i], sizeof variantentext[i], "V%d", i);
  struct Fall {
    int mv, argc;
    const char *erste, *zweite;
  };
  // The first argument chooses the pair along with the method: method 12 gives entries 9 and 10
  // for argument 1, but entries 0 and 1 for argument 2.
  for (const Fall& f :
       {Fall{1, 1, "V0", "V1"}, Fall{16, 1, "V0", "V1"}, Fall{7, 1, "V9", "V10"},
        Fall{12, 1, "V9", "V10"}, Fall{12, 2, "V0", "V1"}, Fall{14, 2, "V0", "V1"}}) {
    // Method and argument in one number: 122 is method 12 with argument 2.
    SCOPED_TRACE(f.mv * 10 + f.argc);
    char a[32] = "", b[32] = "";
    char* pa = a;
    char* pb = b;
    amp.mv = f.mv;
    fnl_AskSpezi(f.argc, &pa, &pb);
    EXPECT_STREQ(a, f.erste);
    EXPECT_STREQ(b, f.zweite);
  }
}

// Action 2 turns the state into button numbers, which count from 1, and action 3 turns them back.
// Inch is button 2 and millimetre 1; six decimals are button 3 and four are button 1. Writing back
// also brings nachkomma into line with the task's decimals.
TEST(RadioGroups, UnitGroupRoundTrip) {
  akt.zoll = 1;
  akt.temperaturkorrektur = 1;
  akt.fahrenheit = 0;
  akt.nachkommastellen = 6;
  amp.geraetetyp[0] = 4;
  int p[6] = {0, 0, 0, 0, 0, 0};
  fnv_Radio(2, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5]);
  EXPECT_EQ(p[0], 2);
  EXPECT_EQ(p[1], 2);
  EXPECT_EQ(p[3], 3);
  EXPECT_EQ(p[4], 1);
  p[0] = 1;
  p[3] = 1;
  fnv_Radio(3, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5]);
  EXPECT_EQ(akt.zoll, 0);
  EXPECT_EQ(akt.nachkommastellen, 4);
  EXPECT_EQ(nachkomma, 4);
}

// Going off line saves the current mode 2 in lauf.onlinemodus before mode 4 replaces it, and going
// back restores it from there. Only the first button pointer is used, so the others may be null.
TEST(RadioGroups, OffLineAndBack) {
  akt.messsystemmodus = 2;
  int p1 = 1;
  fnv_Radio(7, &p1, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(akt.messsystemmodus, 4);
  EXPECT_EQ(lauf.onlinemodus, 2);
  p1 = 0;
  fnv_Radio(7, &p1, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(akt.messsystemmodus, 2);
}

// Whether mode 3 is barred depends on the sub-method too: method 4 is barred with sub-method 0 but
// not with 1, and method 7 with 0 but not with 2.
TEST(RadioGroups, ModeThreeTest) {
  struct Fall {
    int mv, uv, sperre;
  };
  const Fall faelle[] = {{1, 0, 1}, {1, 1, 0}, {4, 1, 0}, {4, 0, 1}, {5, 0, 0},
                         {7, 2, 0}, {7, 0, 1}, {9, 0, 0}, {16, 0, 0}, {12, 0, 1}};
  for (const Fall& f : faelle) {
    akt.messsystemmodus = 3;
    amp.mv = f.mv;
    amp.uv = f.uv;
    fnv_Messmodus3Pruefen();
    EXPECT_EQ(akt.modus3sperre, f.sperre) << f.mv << "/" << f.uv;
  }
  // Method 1 with sub-method 0 is barred in mode 3. The last case of the loop has left the bar at
  // 1, so the check must clear it in another mode and not just leave it alone.
  akt.messsystemmodus = 1;
  amp.mv = 1;
  amp.uv = 0;
  fnv_Messmodus3Pruefen();
  EXPECT_EQ(akt.modus3sperre, 0);
}

// Values out of range are replaced, not reported, and the result is still 0: 0.2 becomes 1 in
// class 3, 31 becomes 0.0 in class 4 and 0.05 becomes 0.1000 in class 6. In class 2, 1.25 is an
// exact tie and must go up to 1.3; a conversion that rounds ties to even would give 1.2.
TEST(TypedValues, ReformatByClass) {
  akt.nachkommastellen = 4;
  akt.zoll = 0;
  struct Fall {
    int klasse;
    const char* ein;
    const char* aus;
  };
  const Fall faelle[] = {{3, "0.2", "1"},        {3, "5.5", "5.5"},      {4, "31", " 0.0"},
                         {4, "12.34", " 12.3"},   {2, "1.25", "      1.3"}, {0, "123456", "   0.0000"},
                         {6, "0.05", "   0.1000"}, {9, "2.5", "   2.5000"}};
  for (const Fall& f : faelle) {
    char text[32];
    std::strcpy(text, f.ein);
    char* t = text;
    EXPECT_EQ(fnl_WertFormatieren(f.klasse, &t), 0);
    EXPECT_STREQ(text, f.aus) << f.klasse << " " << f.ein;
  }
}

// One point with a value in each of the two rows fills the first two lines, and the lines without
// a value get a dash. The values are written with four decimals although nachkomma was 6, so
// 10.00125 appears as 10.0013, and the call leaves nachkomma at 4.
TEST(QualitySystemValues, PointsAndDashes) {
  akt.punkte = 1;
  messpunkt[0][1] = 10.0;
  messpunkt[1][1] = 10.00125;
  nachkomma = 6;
  EXPECT_EQ(fnv_QsysWerte(), 5);
  EXPECT_STREQ(seitenzeile[0], "     10.0000");
  EXPECT_STREQ(seitenzeile[1], "     10.0013");
  EXPECT_STREQ(seitenzeile[2], "     -");
  EXPECT_STREQ(seitenzeile[21], "     -");
  EXPECT_EQ(nachkomma, 4);
}

}  // namespace
