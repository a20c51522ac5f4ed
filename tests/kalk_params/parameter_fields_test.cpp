// The rows of every method and sub-method, and the catalogue of the fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "task_state.h"

namespace {

using kalk::feldcode;
using kalk::parfeld;
using Zeilen = std::vector<int>;

// The rows in use after fnv_Messparameter; every later position holds 26.
Zeilen zeilen(int mv, int uv) {
  // The count ends the list, not the first 26: that code is also used as an empty spacer row
  // between the others. The rows are returned as a copy, since the next call overwrites feldcode.
  int n = fnv_Messparameter(mv, uv);
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 20);
  for (int i = n; i < 20; ++i) EXPECT_EQ(feldcode[i], 26) << "position " << i;
  return Zeilen(feldcode, feldcode + n);
}

// Taper method derived from the sub-method and the remembered taper kind.
void kegel(int uv, int art) {
  // Call this after grundzustand() and before zeilen(), which builds its rows from both values.
  // Sub-method 0 gives taper method 1; sub-method 1 takes over kinds 2 and 6 and turns the others
  // into 5; sub-method 2 keeps kind 4 and turns the others into 3. So (1, 6) gives 6 and (2, 0)
  // gives 3.
  kalk::konf.kegelmethode = art;
  kalk::glob.kegelverfahren = uv == 0 ? 1 : uv == 1 ? (art == 2 || art == 6 ? art : 5)
                                                    : (art == 4 ? 4 : 3);
}

// One expected list: the vectors are compared whole, so a missing spacer or an extra row at the
// end fails as well as a wrong code.
struct Fall {
  int mv, uv;
  Zeilen rows;
};

// Rows of each method with the plain installation's switches.
const Fall faelle[] = {
    {1, 0, {26, 26, 2, 1, 26, 14, 75, 3, 4, 5, 26, 7, 8, 26}},
    {1, 1, {26, 26, 2, 1, 26, 14, 75, 3, 4, 5, 26, 13, 26}},
    {1, 2, {26, 26, 2, 1, 26, 14, 75, 3, 4, 5, 26, 7, 8, 26}},
    {2, 0, {26, 26, 2, 1, 26, 14, 75, 3, 4, 5, 26, 7, 13, 26}},
    {2, 1, {26, 26, 2, 1, 26, 14, 75, 3, 4, 5, 26, 13, 26}},
    {2, 2, {26, 26, 2, 1, 26, 14, 75, 3, 4, 5, 26, 23, 26}},
    {3, 0, {26, 2, 1, 26, 14, 75, 15, 4, 5, 16, 27, 18, 19, 20, 7}},
    {3, 1, {26, 2, 1, 26, 14, 75, 15, 4, 5, 16, 27, 18, 68, 19, 20, 7}},
    {3, 2, {26, 2, 1, 26, 14, 75, 15, 4, 5, 16, 27, 18, 19, 20, 7}},
    {4, 0, {26, 2, 1, 26, 14, 75, 15, 4, 5, 16, 27, 18, 7, 21, 22, 13}},
    {4, 1, {26, 2, 1, 26, 14, 75, 15, 4, 5, 16, 27, 18, 29, 21, 22, 13}},
    {4, 2, {26, 2, 1, 26, 14, 75, 15, 4, 5, 16, 27, 18, 7, 21, 22, 13}},
    {5, 0, {26, 26, 2, 1, 26, 14, 75, 24, 18, 25, 4, 5, 21, 22, 28}},
    {5, 1, {26, 26, 2, 1, 26, 14, 75, 24, 18, 25, 4, 5, 21, 22, 28}},
    {5, 2, {26, 26, 2, 1, 26, 14, 75, 24, 18, 25, 4, 5, 21, 22, 28}},
    {6, 0, {26, 26, 2, 26, 1, 26, 71, 72, 73}},
    {6, 2, {26, 26, 2, 26, 1, 26, 71, 72, 73}},
    {8, 0, {26, 2, 1, 14, 75, 30, 15, 4, 5, 16, 18, 31, 32, 21, 22, 13}},
    {8, 1, {26, 2, 1, 14, 75, 30, 15, 4, 5, 16, 18, 31, 32, 21, 22, 13}},
    {8, 2, {26, 2, 1, 14, 75, 30, 15, 4, 5, 16, 18, 31, 32, 21, 22, 13}},
    {9, 0, {26, 26, 2, 1, 26, 14, 75, 37, 38, 39, 42, 41, 40, 43, 44, 28}},
    {9, 2, {26, 26, 2, 1, 26, 14, 75, 37, 38, 39, 42, 41, 40, 43, 44, 28}},
    {10, 0, {26, 26, 2, 1, 26, 14, 75, 37, 38, 39, 45, 44, 46, 68, 28}},
    {10, 1, {26, 82, 26, 2, 1, 26, 14, 75, 37, 38, 39, 45, 44, 46, 26, 28}},
    {10, 2, {26, 82, 26, 2, 1, 26, 14, 75, 37, 38, 39, 45, 44, 46, 68, 28}},
    {11, 0, {26, 26, 2, 1, 26, 14, 75, 37, 38, 39, 26, 45, 46, 13, 28}},
    {11, 1, {26, 26, 2, 1, 26, 14, 75, 37, 38, 39, 26, 45, 26, 28}},
    {11, 2, {26, 26, 2, 1, 26, 14, 75, 37, 38, 39, 26, 45, 26, 28}},
    {12, 0, {26, 2, 1, 14, 75, 47, 50, 51, 10, 9, 49, 52, 53, 48, 7}},
    {12, 1, {26, 2, 1, 14, 75, 47, 50, 51, 10, 9, 49, 52, 67, 7}},
    {12, 2, {26, 2, 1, 14, 75, 47, 50, 51, 10, 9, 49, 52, 67, 7}},
    {14, 0, {26, 26, 57, 26, 2, 26, 1, 26, 75, 26, 26, 7, 26, 8, 26, 26}},
    {15, 0, {26, 26, 2, 1, 14, 75, 3, 4, 5, 21, 22, 7, 13}},
    {15, 1, {26, 26, 2, 1, 14, 75, 3, 4, 5, 21, 22, 13}},
    {15, 2, {26, 26, 2, 1, 14, 75, 3, 4, 5, 21, 22}},
    {16, 0, {26, 2, 1, 14, 75, 30, 15, 4, 5, 16, 18, 31, 32, 26, 80, 21, 22, 13}},
    {16, 1, {26, 2, 1, 14, 75, 30, 15, 4, 5, 16, 18, 31, 32, 26, 80, 21, 22, 13}},
    {17, 0, {26}},
    {18, 2, {26}},
    {19, 0, {26, 26, 2, 1, 26, 14, 75, 57, 26, 3, 4, 5, 26, 13, 26}},
    {19, 1, {26, 26, 2, 1, 26, 14, 75, 57, 26, 3, 4, 5, 26, 13, 26}},
    {19, 2, {26, 26, 2, 1, 26, 14, 75, 57, 26, 3, 4, 5, 26, 23, 26}},
};

// Methods 7 and 13 are not in the table because their rows depend on further choices; they have
// tests of their own below.
TEST(ParameterFields, RowsOfEveryMethodAndSubMethod) {
  for (const Fall& f : faelle) {
    // Every case starts from the basic state, because fnv_Messparameter also writes to the
    // settings it reads and one case could otherwise change the rows of the next.
    paramtest::grundzustand();
    EXPECT_EQ(zeilen(f.mv, f.uv), f.rows) << "method " << f.mv << " sub-method " << f.uv;
  }
}

// Kinds 0 and 6 of sub-method 1 lead to different taper methods, 5 and 6, but to the same rows;
// kind 2 ends in 59, 60, 7 instead of 21, 22, 65. In sub-method 2, kind 4 brings in 30, 3, 29 and
// 35 and drops 34, 21 and 22.
TEST(ParameterFields, TaperRowsByTaperMethod) {
  struct Kegel {
    int uv, art;
    Zeilen rows;
  } faelle7[] = {
      {0, 0, {26, 2, 1, 26, 14, 75, 26, 33, 4, 5, 34, 7, 35}},
      {1, 0, {26, 57, 2, 1, 14, 75, 26, 33, 4, 5, 34, 21, 22, 65}},
      {1, 2, {26, 57, 2, 1, 14, 75, 26, 33, 4, 5, 34, 59, 60, 7}},
      {1, 6, {26, 57, 2, 1, 14, 75, 26, 33, 4, 5, 34, 21, 22, 65}},
      {2, 0, {26, 57, 2, 1, 14, 75, 33, 4, 5, 34, 21, 22, 13}},
      {2, 4, {26, 57, 2, 1, 14, 75, 30, 3, 4, 5, 33, 29, 35, 13}},
  };
  for (const Kegel& k : faelle7) {
    paramtest::grundzustand();
    kegel(k.uv, k.art);
    EXPECT_EQ(zeilen(7, k.uv), k.rows) << "sub-method " << k.uv << " taper kind " << k.art;
  }
  // Inside measurement puts the setting standard of the stylus into the list.
  paramtest::grundzustand();
  kalk::innenmessung = 1;
  kegel(0, 0);
  // Same list as sub-method 0 in the table above, with 13 put in before 7.
  EXPECT_EQ(zeilen(7, 0), (Zeilen{26, 2, 1, 26, 14, 75, 26, 33, 4, 5, 34, 13, 7, 35}));
}

TEST(ParameterFields, BendingRowOfMethod13FollowsTheBendingChoice) {
  paramtest::grundzustand();
  Zeilen z = zeilen(13, 0);
  Zeilen erwartet{26, 26, 2, 1, 26, 14, 75, 74, 3, 4, 5};
  // The expected list is built from the bending choice found after the call, so the test holds for
  // either setting: 15 rows without field 76, 16 with it.
  if (kalk::amp.aufbiegungsart > 0) erwartet.push_back(76);
  for (int c : {26, 7, 13, 26}) erwartet.push_back(c);
  EXPECT_EQ(z, erwartet);
}

TEST(ParameterFields, GaugeBlockSetsBySetKind) {
  paramtest::grundzustand();
  kalk::amp.satzart = 4;
  // Set kind 4 shows field 13 where the other kinds show 8.
  EXPECT_EQ(zeilen(14, 0), (Zeilen{26, 26, 57, 26, 2, 26, 1, 26, 75, 26, 26, 7, 26, 13, 26}));
  paramtest::grundzustand();
  kalk::amp.satzart = 1;
  EXPECT_EQ(zeilen(14, 0).size(), 16u);
  EXPECT_EQ(kalk::messsystem.mitreferenz, 1);  // gauge blocks always refer to a set
  // Kinds 3 and 2 follow without a reset, so a change of the set kind has to take effect on a
  // state already in use. They differ in one row: 68 for kind 3, 84 for kind 2.
  kalk::amp.satzart = 3;
  EXPECT_EQ(zeilen(14, 0), (Zeilen{26, 26, 57, 26, 2, 26, 1, 26, 75, 26, 26, 7, 26, 8, 26, 68, 26}));
  kalk::amp.satzart = 2;
  EXPECT_EQ(zeilen(14, 0), (Zeilen{26, 26, 57, 26, 2, 26, 1, 26, 75, 26, 26, 7, 26, 8, 26, 84, 26}));
  // The set kind is 2 here while aktsortiment reads 3, so the two numbers must not be used for one
  // another.
  EXPECT_EQ(kalk::akt.aktsortiment, 3);
}

// In method 1, kind 2 puts the upper limit (55) in place of fields 3, 4 and 5, kind 3 the lower
// one (56) and kind 4 both, while kind 0 keeps the nominal size and shows 6 instead of the
// deviations. The thread methods 3 and 4 keep their diameter, field 15, in each case.
TEST(ParameterFields, LimitSizesReplaceNominalAndDeviations) {
  struct Grenz {
    int mv, toleranzart;
    Zeilen rows;
  } faelle_g[] = {
      {1, 2, {26, 26, 2, 1, 26, 14, 75, 55, 26, 7, 8, 26}},
      {1, 3, {26, 26, 2, 1, 26, 14, 75, 56, 26, 7, 8, 26}},
      {1, 4, {26, 26, 2, 1, 26, 14, 75, 55, 56, 26, 7, 8, 26}},
      {1, 0, {26, 26, 2, 1, 26, 14, 75, 3, 6, 26, 7, 8, 26}},
      {3, 4, {26, 2, 1, 26, 14, 75, 15, 55, 56, 16, 27, 18, 19, 20, 7}},
      {3, 0, {26, 2, 1, 26, 14, 75, 15, 6, 26, 16, 27, 18, 19, 20, 7}},
      {4, 0, {26, 2, 1, 26, 14, 75, 15, 6, 16, 27, 18, 7, 21, 22, 13}},
  };
  for (const Grenz& g : faelle_g) {
    paramtest::grundzustand();
    kalk::glob.toleranzart = g.toleranzart;
    EXPECT_EQ(zeilen(g.mv, 0), g.rows) << g.mv << " " << g.toleranzart;
    // Kind 0 is the one case here that switches the deviations off.
    EXPECT_EQ(kalk::akt.mitabweichung, g.toleranzart >= 1 ? 1 : 0);
  }
  // The thread diameter becomes text only while limit sizes are entered.
  paramtest::grundzustand();
  kalk::glob.toleranzart = 4;
  kalk::akt.massa = 20;
  kalk::akt.abmass_oben = 0.01;
  kalk::akt.abmass_unten = -0.02;
  // Called for its effect on the field catalogue; the limits shown are 20 + 0.01 and 20 - 0.02.
  zeilen(3, 0);
  EXPECT_EQ(parfeld[15].art, 4);
  EXPECT_EQ(parfeld[15].miteinheit, 0);
  EXPECT_STREQ(parfeld[55].wert, "  20.0100");
  EXPECT_STREQ(parfeld[56].wert, "  19.9800");
}

TEST(ParameterFields, Method5KeepsDeviations) {
  paramtest::grundzustand();
  kalk::glob.toleranzart = 3;
  Zeilen z = zeilen(5, 0);
  // Method 5 does not just ignore the limit sizes: it writes kind 1 back into the global setting,
  // so a method chosen afterwards finds 1 and not the 3 set before.
  EXPECT_EQ(kalk::glob.toleranzart, 1);
  EXPECT_EQ(z, (Zeilen{26, 26, 2, 1, 26, 14, 75, 24, 18, 25, 4, 5, 21, 22, 28}));
}

// Switching the correction off removes field 75. Methods 1, 3 and 9 then add 11 as their last row,
// while 8, 12 and 16 add nothing. Methods 3 and 9 also lose the spacer before 14. Method 6 has no
// field 75, so its rows stay as they are.
TEST(ParameterFields, TemperatureCorrectionOffClosesWithField11) {
  struct Aus {
    int mv, uv;
    Zeilen rows;
  } faelle_a[] = {
      {1, 0, {26, 26, 2, 1, 26, 14, 3, 4, 5, 26, 7, 8, 26, 11}},
      {3, 1, {26, 2, 1, 14, 15, 4, 5, 16, 27, 18, 68, 19, 20, 7, 11}},
      {6, 0, {26, 26, 2, 26, 1, 26, 71, 72, 73}},
      {8, 0, {26, 2, 1, 14, 30, 15, 4, 5, 16, 18, 31, 32, 21, 22, 13}},
      {12, 0, {26, 2, 1, 14, 47, 50, 51, 10, 9, 49, 52, 53, 48, 7}},
      {16, 0, {26, 2, 1, 14, 30, 15, 4, 5, 16, 18, 31, 32, 26, 80, 21, 22, 13}},
      {9, 0, {26, 26, 2, 1, 14, 37, 38, 39, 42, 41, 40, 43, 44, 28, 11}},
  };
  for (const Aus& a : faelle_a) {
    paramtest::grundzustand();
    kalk::akt.temperaturkorrektur = 0;
    EXPECT_EQ(zeilen(a.mv, a.uv), a.rows) << a.mv;
  }
}

TEST(ParameterFields, NoGoSideShowsItsHeading) {
  paramtest::grundzustand();
  kalk::glob.ausschussseite = 1;
  // The heading 54 adds a row at the top and the closing spacer falls away, so the list still has
  // 14 rows.
  EXPECT_EQ(zeilen(1, 0), (Zeilen{26, 54, 26, 2, 1, 26, 14, 75, 3, 4, 5, 26, 7, 8}));
  for (int mv : {2, 3, 4, 5, 13}) {
    zeilen(mv, 0);
    // Methods 3 and 4 normally have the identifier, field 2, at this position; it has to move down
    // for the heading.
    EXPECT_EQ(feldcode[1], 54) << mv;
  }
}

TEST(ParameterFields, Method16VariantOverflowsToTwentyRows) {
  paramtest::grundzustand();
  kalk::mv16variante = 1;
  kalk::messsystem.spannrichtung = 2;
  kalk::messsystem.mitreferenz = 1;
  // feldcode keeps the rows of earlier calls. Clearing the last position makes sure that the 19
  // expected there was written by this call.
  feldcode[19] = 0;
  int n = fnv_Messparameter(16, 0);
  // All 20 positions are in use, so no 26 is left at the end. The plain variant has 18 rows: here
  // 65, 81, 7, 87 and 19 take the place of its last three, 21, 22 and 13.
  EXPECT_EQ(n, 20);
  EXPECT_EQ(Zeilen(feldcode, feldcode + 20),
            (Zeilen{26, 2, 1, 14, 75, 30, 15, 4, 5, 16, 18, 31, 32, 26, 80, 65, 81, 7, 87, 19}));
  // The procedure label takes the place of the clamping-direction label.
  EXPECT_EQ(kalk::parfeld[80].benutzt, 3);
  EXPECT_STREQ(kalk::parfeld[80].text, kalk::parfeld[82].text);
}

TEST(ParameterFields, InstrumentDisplayKindAndAskedTerms) {
  paramtest::grundzustand();
  kalk::glob.maschinentyp = 3;  // not 1, not 7: the display is lowered to 1
  zeilen(10, 0);
  EXPECT_EQ(kalk::par.anzeigeart, 1);
  // The lowered display kind empties the row of field 68 but keeps its place, so 28 stays at
  // position 14 as in the table above.
  EXPECT_EQ(Zeilen(feldcode + 10, feldcode + 15), (Zeilen{45, 44, 46, 26, 28}));
  paramtest::grundzustand();
  // With the terms prescribed, fields 42, 41, 40, 43 and 44 are no longer all shown: flags 1 and 4
  // leave 41 and 44, with a spacer before them.
  kalk::glob.messmittelvorgabe = 3;
  kalk::par.fehlervorgabe[1] = 1;  // fu
  kalk::par.fehlervorgabe[4] = 1;  // fw
  EXPECT_EQ(zeilen(9, 0), (Zeilen{26, 26, 2, 1, 26, 14, 75, 37, 38, 39, 26, 41, 44, 28}));
  // The state is kept on purpose of this step: the prescribed terms still apply, and a display
  // setting of 0 now takes 45, 46 and 13 out of the rows of method 11.
  kalk::par.anzeigevorgabe = 0;
  EXPECT_EQ(zeilen(11, 0), (Zeilen{26, 26, 2, 1, 26, 14, 75, 37, 38, 39, 26, 26, 28}));
  EXPECT_EQ(kalk::par.anzeigeart, 0);
}

TEST(ParameterFields, SubMethodChangeClearsTheResults) {
  paramtest::grundzustand();
  // The first call settles the method and sub-method, since the result flag set next would be lost
  // if the second call counted as a change.
  fnv_Messparameter(1, 0);
  kalk::akt.ausgewertet = 1;
  fnv_Messparameter(1, 0);
  // Building the same rows again, as after an edited field, must keep the results; the change to
  // sub-method 1 below drops them.
  EXPECT_EQ(kalk::akt.ausgewertet, 1);
  fnv_Messparameter(1, 1);
  EXPECT_EQ(kalk::akt.ausgewertet, 0);
  // The evaluation switch follows the sub-method in both directions, 1 and back to 0.
  EXPECT_EQ(kalk::par.auswertungsschalter, 1);
  fnv_Messparameter(1, 0);
  EXPECT_EQ(kalk::par.auswertungsschalter, 0);
  fnv_Messparameter(2, 0);
  // This choice depends on the method: the call itself sets it to 0 for method 2 and to 1 for
  // method 15.
  EXPECT_EQ(kalk::par.wahl70, 0);
  fnv_Messparameter(15, 0);
  EXPECT_EQ(kalk::par.wahl70, 1);
}

TEST(ParameterFields, CatalogueKindsUnitsAndValues) {
  paramtest::grundzustand();
  kalk::akt.massc = 12.5;
  kalk::akt.abmass_oben = 0.005;
  kalk::akt.abmass_unten = -0.0125;
  kalk::akt.messkraft = 2.5;
  kalk::akt.flankenwinkel = 60;
  kalk::glob.ausdehnung_lehre = 11.5;
  // The call fills the catalogue for fields outside its own rows too: 12, 16, 18 and 42 are
  // checked below although method 1 does not list them.
  fnv_Messparameter(1, 0);
  // Field 26 is the spacer of the row lists: invisible, and with blanks for its text.
  EXPECT_EQ(parfeld[26].sichtbar, 0);
  EXPECT_EQ(parfeld[26].art, 4);
  EXPECT_STREQ(parfeld[26].text, "            ");
  EXPECT_EQ(parfeld[3].sichtbar, 1);
  EXPECT_STREQ(parfeld[3].wert, "  12.5000");
  EXPECT_STREQ(parfeld[3].einheit, "mm");
  EXPECT_EQ(parfeld[3].miteinheit, 1);
  // Deviations are held in millimetres and shown in micrometres with two decimals: 0.005 gives
  // 5.00 and -0.0125 gives -12.50.
  EXPECT_STREQ(parfeld[4].wert, "   5.00");
  EXPECT_STREQ(parfeld[5].wert, " -12.50");
  EXPECT_STREQ(parfeld[4].einheit, "\xB5m  ");
  EXPECT_STREQ(parfeld[7].wert, "  2.50");
  EXPECT_STREQ(parfeld[7].einheit, "N ");
  EXPECT_EQ(parfeld[7].art, 1);
  EXPECT_EQ(parfeld[7].benutzt, 1);
  EXPECT_STREQ(parfeld[18].wert, "  60.00");
  EXPECT_STREQ(parfeld[18].einheit, "\xB0");
  EXPECT_STREQ(parfeld[75].wert, "  11.50");
  EXPECT_STREQ(parfeld[75].einheit, "/1000000 K");
  EXPECT_EQ(parfeld[16].benutzt, 2);
  EXPECT_EQ(parfeld[42].benutzt, 2);
  EXPECT_STREQ(parfeld[42].text, "              fe");
  EXPECT_EQ(parfeld[2].miteinheit, 0);
  EXPECT_EQ(parfeld[12].art, 3);

  // The stored values stay in millimetres and just the texts change: 12.5 / 25.4 = 0.4921.
  // Deviations then appear in whole inches with four decimals, so 0.005 / 25.4 = 0.000197 is
  // rounded to 0.0002.
  kalk::akt.zoll = 1;
  fnv_Messparameter(1, 0);
  EXPECT_STREQ(parfeld[3].einheit, "in. ");
  EXPECT_STREQ(parfeld[3].wert, "   0.4921");
  EXPECT_STREQ(parfeld[4].einheit, "in. ");
  EXPECT_STREQ(parfeld[4].wert, "   0.0002");
}

TEST(ParameterFields, LongTextsAreCutToTheirRecords) {
  paramtest::grundzustand();
  // The label gets its end mark by hand after 51 characters. The two names below are filled up to
  // their last byte, which is left alone and has to be 0 already for the text to end.
  std::memset(kalk::feldtext[3], 'x', 51);
  kalk::feldtext[3][51] = 0;
  std::memset(kalk::akt.drahtreihename, 'w', sizeof kalk::akt.drahtreihename - 1);
  std::memset(kalk::lauf.teilenummer[1], 't', sizeof kalk::lauf.teilenummer[1] - 1);
  kalk::glob.kegelverfahren = 5;
  // Runs through all 57 pairs of method and sub-method, including pairs the tables above leave
  // out, because each may place the long texts in other fields.
  for (int mv = 1; mv <= 19; ++mv) {
    for (int uv = 0; uv <= 2; ++uv) {
      parfeld[89].benutzt = 77;
      fnv_Messparameter(mv, uv);
      for (int n = 1; n < kalk::PARFELDER; ++n) {
        // A length below the size of the array means that the end mark lies inside it, so a text
        // that was cut is still closed.
        EXPECT_LT(std::strlen(parfeld[n].text), sizeof parfeld[n].text);
        EXPECT_LT(std::strlen(parfeld[n].wert), sizeof parfeld[n].wert);
        EXPECT_LT(std::strlen(parfeld[n].einheit), sizeof parfeld[n].einheit);
      }
    }
  }
  fnv_Messparameter(13, 0);
  // Cutting must not take more than needed: at least the first 46 of the 51 characters have to
  // survive.
  EXPECT_EQ(std::string(parfeld[3].text).substr(0, 46), std::string(46, 'x'));
}

}  // namespace
