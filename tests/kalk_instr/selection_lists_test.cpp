// Selection lists of the core: every list code of the parameter fields for
// a small fixture state, the force list and the set-up lists; each list's
// lines up to its end line " " and the entry it returns.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "instrument_state.h"

using namespace kalk;
using instrtest::list_lines;

namespace {

using Lines = std::vector<std::string>;

// Copies without a length check, so a literal passed here must fit the buffer that sprachtext
// hands out for that section and number.
void text(int section, int number, const char* t) { std::strcpy(sprachtext(section, number), t); }

// One row of the table below: a state to set, the list code to ask for, and what the list must
// then hold and return.
struct ListCase {
  const char* name;
  int code;
  // Runs inside the test body, after SetUp, not while the table is built. Its writes to the global
  // records therefore come on top of the plain task.
  std::function<void()> state;
  // Compared as a whole, with the end line " " as the last element, so a missing, extra or
  // reordered line fails the row.
  Lines lines;
  // Counts from 1; 0 goes with a list that has no entries. Settings that themselves count from 0
  // come back one higher: spannrichtung 2 gives 3.
  int result;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListCase. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

// Number tables carry their count in slot 0 and the values from slot 1; name tables carry the
// count as text in entry 0. Worked value for pound-force: 10 N is about 2.248 lbf, and 0.248 * 16
// is about 3.97, hence " 2 lbf. 4 oz.". Literals are split after an escape such as \xFC because a
// following letter like f or e would be read as another hex digit.
const ListCase list_cases[] = {
    {"ForcesInNewtons", 7,
     [] { messkraefte[0] = 2, messkraefte[1] = 1.0, messkraefte[2] = 2.5, akt.messkraftnr = 2; },
     {"   1.00", "   2.50", " "}, 2},
    {"ForcesInPoundForce", 7, [] { akt.lbf = 1, messkraefte[0] = 1, messkraefte[1] = 10.0, akt.messkraftnr = 1; },
     {" 2 lbf. 4 oz.", " "}, 1},
    {"EmptyForceTable", 7, [] { messkraefte[0] = 0; }, {" "}, 0},
    {"Field8Choices", 8,
     [] { std::strcpy(feld8auswahl[1], "A"), std::strcpy(feld8auswahl[2], "B"),
          std::strcpy(feld8auswahl[3], "C"), akt.feld8wahl = 2; },
     {"A", "B", "C", " "}, 2},
    {"SettingStandardTable2", 13,
     [] { normal2[0] = 2, normal2[1] = 10.0, normal2[2] = 20.0, normal2einheit = 0, akt.referenznormalnr = 2; },
     {"  10.0000", "  20.0000", " "}, 2},
    {"WireSeriesNames", 19,
     [] { std::strcpy(drahtreihennamen[0], "2"), std::strcpy(drahtreihennamen[1], "metrisch"),
          std::strcpy(drahtreihennamen[2], "Zeiss"), akt.drahtreihe = 2; },
     {"metrisch", "Zeiss", " "}, 2},
    {"WireSeriesMarksSizesFromTheLimit", 20,
     [] { drahtreihen[0] = 3, drahtreihen[1] = 0.5, drahtreihen[2] = 1.0, drahtreihen[3] = 1.5;
          // The limit itself counts as reached: with 1.0 as the limit, 0.5 stays plain while 1.0
          // and 1.5 get the star. The star takes the place of the first blank, so the column width
          // does not change.
          zwischenendmassflag[1] = 1, zwischengrenze1[1] = 1.0, akt.drahtreihe = 1, akt.drahtnr = 3; },
     {"   0.5000", "*  1.0000", "*  1.5000", " "}, 3},
    {"WireSeriesOutOfRangeIsClamped", 20,
     [] { drahtreihen[62] = 99, zwischenendmassflag[3] = 0, akt.drahtreihe = 9, akt.drahtnr = 40;
          // Each series takes 31 slots, a count and 30 sizes, so slot 62 is the count of series 3.
          // Series 9 falls back to 3, the count 99 to 30 and wire 40 to 30; all 30 sizes are
          // filled so that each expected line has a known value.
          for (int i = 1; i <= 30; ++i) drahtreihen[62 + i] = 1.0; },
     [] { Lines v(30, "   1.0000");
          // This lambda is called on the spot, while the table is initialised, to avoid writing
          // out 30 equal lines.
          v.push_back(" ");
          return v; }(), 30},
    {"BallSetNames", 21,
     [] { std::strcpy(kugelsatznamen[0], "1"), std::strcpy(kugelsatznamen[1], "Kugeln A"), akt.kugelsatz = 1; },
     {"Kugeln A", " "}, 1},
    {"BallsOfTheCurrentSet", 22,
     [] { kugelsaetze[21] = 2, kugelsaetze[22] = 1.0, kugelsaetze[23] = 2.0, akt.kugelsatz = 2, kugelwahl[2] = 1; },
     {"   1.0000", "   2.0000", " "}, 1},
    {"ContactBallTable2", 23,
     [] { konf.kontaktkugeln[1][0] = 2, konf.kontaktkugeln[1][1] = 0.8, konf.kontaktkugeln[1][2] = 3.0;
          // Code 23 reads index 1 of the contact ball records; code 62 further down reads index 0
          // of the same arrays.
          konf.kontaktkugeleinheit[1] = 0, konf.kontaktkugelwahl[1] = 2; },
     {"   0.8000", "   3.0000", " "}, 2},
    {"Field28", 28, [] { text(6, 54, "links"), text(6, 55, "rechts"), akt.feld28schalter = 1; },
     {"links", "rechts", " "}, 2},
    {"TaperRatioKnown", 31, [] { std::strcpy(akt.kegeltext, " 3:25"); },
     {" 1:16", " 3/4 in./ft.", " 3:25", "123456789012", " "}, 3},
    {"Field32Set", 32, [] { text(6, 52, "ja"), text(6, 53, "nein"), akt.kegelflag1 = 1; }, {"ja", "nein", " "}, 1},
    {"Field32Clear", 32, [] { text(6, 52, "ja"), text(6, 53, "nein"), akt.kegelflag1 = 0; }, {"ja", "nein", " "}, 2},
    {"Field35SubMethod2", 35,
     [] { for (int i = 0; i < 4; ++i) std::strcpy(listentext[i], ("L" + std::to_string(i)).c_str());
          // Four distinct texts reveal which pair was taken: sub-method 2 gets L2 and L3. The
          // choice counts from 0, so 0 returns entry 1.
          amp.uv = 2, akt.kegelwahl = 0; },
     {"L2", "L3", " "}, 1},
    {"Field35", 35,
     [] { for (int i = 0; i < 4; ++i) std::strcpy(listentext[i], ("L" + std::to_string(i)).c_str());
          // Same four texts, but method 8 without sub-method 2 gets the first pair, L0 and L1.
          amp.mv = 8, akt.kegelwahl = 1; },
     {"L0", "L1", " "}, 2},
    {"GearBalls", 48,
     [] { zahnradkugeln[0] = 1, zahnradkugeln[1] = 1.5, bericht.zahnradkugelsatz = 1, bericht.kugelnr = 1; },
     {"   1.5000", " "}, 1},
    {"GearKinds", 52,
     [] { text(6, 37, "Evolvente"), text(6, 38, "Kerbverzahnung"), text(8, 18, "schraeg"), bericht.zahnradart = 2; },
     {"Evolvente", "Kerbverzahnung", "schraeg", " "}, 3},
    {"GearBallSetNames", 53,
     [] { std::strcpy(zahnradsatznamen[0], "1"), std::strcpy(zahnradsatznamen[1], "Zahnrad"),
          bericht.zahnradkugelsatz = 1; },
     {"Zahnrad", " "}, 1},
    {"Variant57Method12", 57,
     [] { amp.mv = 12, std::strcpy(aufgabentext[10], "aussen"), std::strcpy(aufgabentext[11], "innen"), innenmessung = 1; },
     {"aussen", "innen", " "}, 2},
    {"Variant57GaugeBlockSetKinds", 57, [] { amp.mv = 14, amp.satzart = 2; },
     {"Endma\xDF" "satz", "Pr\xFC" "fstifte", "Stufenma\xDF" "e", "Stufenma\xDF" "e innen", " "}, 2},
    {"Variant57IsoTypes", 57, [] { amp.mv = 19, amp.unterart19 = 2; },
     {"Typ A", "Typ B", "Typ C", "Typ D", "Typ E", "Typ F", "Typ G", "Typ H", " "}, 3},
    {"Variant57SubMethod1", 57, [] { amp.mv = 8, amp.uv = 1, glob.kegelverfahren = 2, text(2, 22, "Satz C"); },
     {"ZK 100-1", "ZK 100-2", "Satz C", " "}, 3},
    {"Variant57SubMethod2", 57, [] { amp.mv = 8, amp.uv = 2, glob.kegelverfahren = 4, text(1, 208, "Satz D"); },
     {"ZK 200-1", "Satz D", " "}, 2},
    {"Variant57OtherSubMethod", 57, [] { amp.mv = 2, amp.uv = 3, std::strcpy(variantentext[4], "V4"); },
     {"V4", "", " "}, 1},
    {"Variant57SubMethod0", 57,
     [] { amp.mv = 1, amp.uv = 0, text(8, 6, "aussen"), text(8, 7, "innen"), innenmessung = 0; },
     {"aussen", "innen", " "}, 1},
    {"Stylus", 61, [] { text(8, 12, "Kugel"), text(8, 13, "Scheibe"), konf.taststiftwahl = 0; },
     {"Kugel", "Scheibe", " "}, 1},
    {"ContactBallTable1", 62,
     [] { konf.kontaktkugeln[0][0] = 1, konf.kontaktkugeln[0][1] = 1.4, konf.kontaktkugelwahl[0] = 1,
          konf.kontaktkugeleinheit[0] = 0; },
     {"   1.4000", " "}, 1},
    {"InspectionKind", 63, [] { pruefungsart = 1; }, {"Neupr\xFC" "fung", "Abnutzungspr\xFC" "fung", " "}, 2},
    {"Rollers", 67, [] { rollen[0] = 2, rollen[1] = 3.0, rollen[2] = 4.0, konf.rollennr = 2; },
     {"   3.0000", "   4.0000", " "}, 2},
    {"SettingStandardTable1", 68,
     [] { normal1[0] = 1, normal1[1] = 25.0, konf.normal1einheit = 0, konf.normal1nr = 1; }, {"  25.0000", " "}, 1},
    {"Field70", 70, [] { par.wahl70 = 1; }, {"", "", " "}, 2},
    {"BendingMode", 74, [] { text(1, 239, "aus"), text(1, 238, "ein"), geraet.aufbiegungsmodus = 1; },
     {"aus", "ein", " "}, 2},
    {"ClampingDirection", 80,
     [] { for (int i = 3; i <= 8; ++i) std::strcpy(stellungstext[i], ("S" + std::to_string(i)).c_str());
          // The fifth entry depends on the sub-method: here it is S7 and S8 is left out, while
          // sub-method 1 in the next row shows S8 in place of S7.
          messsystem.spannrichtung = 2; },
     {"S3", "S4", "S5", "S6", "S7", " "}, 3},
    {"ClampingDirectionSubMethod1", 80,
     [] { for (int i = 3; i <= 8; ++i) std::strcpy(stellungstext[i], ("S" + std::to_string(i)).c_str());
          amp.uv = 1, messsystem.spannrichtung = 0; },
     {"S3", "S4", "S5", "S6", "S8", " "}, 1},
    {"ClampingTypesWithASubMethodOfferTypeA", 80, [] { mv16variante = 1, amp.uv = 1, messsystem.spannrichtung = 1; },
     {"Type A", " "}, 1},
    {"Method10Procedures", 82,
     [] { amp.mv = 10, messsystem.verfahren10 = 1, std::strcpy(offlinetext, "off-line"); },
     {"Kuv (2-Punkt Innenmessger\xE4te)", "Zeiss (2-Punkt Innenmessger\xE4te)", "off-line", " "}, 2},
    {"ProceduresOtherMethods", 82, [] { amp.mv = 9; }, {" "}, 0},
    {"BendingCorrection", 83, [] { amp.aufbiegungsart = 1; }, {"Nein", "Ja", " "}, 2},
    {"ReferenceSets", 84,
     [] { std::strcpy(referenzsatznamen[0], "2"), std::strcpy(referenzsatznamen[1], "R1"),
          std::strcpy(referenzsatznamen[2], "R2"), amp.referenzsatz = 2; },
     {"R1", "R2", " "}, 2},
    {"TProbes", 86,
     [] { tprobe[0] = 1, tprobe[1] = 1.1, tprobe[31] = 0, tprobe[32] = 5.0, std::strcpy(tprobenamen[1], "TP1");
          // One line joins three sources: the d value from slot 1, the h value from slot 32, which
          // is slot 1 of the second block of 31, and the name from tprobenamen[1].
          amp.tprobeindex = 1; },
     {" d=   1.1000 mm  / h=   5.0000 mm   <TP1>", " "}, 1},
    {"AccessoryKits", 87,
     [] { kit_k[0] = 1, kit_k[1] = 2.0, kit_h[0] = 0, kit_h[1] = 3.0, kit_b[1] = 4.0, amp.tprobeindex = 1; },
     {"K=   2.0000mm  , H=   3.0000mm  , B=   4.0000mm  ", " "}, 1},
    {"CodeWithoutList", 2, [] {}, {" "}, 0},
};

class Lists : public ::testing::TestWithParam<ListCase> {
 protected:
  void SetUp() override {
    instrtest::plain_task(1, 0);
    // Stale text in the lines makes a list that forgets to write an entry or its end line visible
    // in the comparison.
    for (int i = 1; i <= 60; ++i) std::strcpy(seitenzeile[i - 1], "old");
  }
};

// The order matters: the state and the field code must be in place before the call, and the lines
// and akt.listencode are read only after it, since the call sets both.
TEST_P(Lists, LinesAndChosenEntry) {
  const ListCase& c = GetParam();
  c.state();
  // The function takes a position in feldcode, not a list code, so the code is stored at position
  // 3 and that position is asked for.
  feldcode[3] = c.code;
  EXPECT_EQ(fni_MessparListeOn(3), c.result);
  EXPECT_EQ(list_lines(), c.lines);
  // The code is recorded even when nothing is listed, as the row with code 2 expects.
  EXPECT_EQ(akt.listencode, c.code);
}

INSTANTIATE_TEST_SUITE_P(Codes, Lists, ::testing::ValuesIn(list_cases),
                         [](const ::testing::TestParamInfo<ListCase>& i) {
                           // Test names must be unique and may hold no blanks. Several rows share
                           // a code, so the row name is appended, as in Code7ForcesInNewtons.
                           return "Code" + std::to_string(i.param.code) + i.param.name;
                         });

// GoogleTest does not allow TEST_F and TEST_P in one suite, so the single tests get their own
// class and inherit SetUp. They have no parameter and must not call GetParam.
class OtherLists : public Lists {};

// A ratio that matches none of the three fixed entries selects the fourth, free one, and building
// the list must leave the typed text as it was.
TEST_F(OtherLists, ACustomTaperRatioSurvivesItsList) {
  std::strcpy(akt.kegeltext, " 7:24");
  feldcode[0] = 31;
  EXPECT_EQ(fni_MessparListeOn(0), 4);
  EXPECT_STREQ(akt.kegeltext, " 7:24");
}

// With the two clamping types the task holds what the list shows: Type A
// when a sub-method allows only that one or the setting is neither type.
TEST_F(OtherLists, ClampingSettingIsTheTypeTheListShows) {
  // Switches code 80 from the five direction texts to the clamping types.
  mv16variante = 1;
  feldcode[0] = 80;
  struct Case {
    int uv, setting, shown;
  };
  // Only {0, 1, 1} keeps Type B's setting. {0, 3, 0} falls back because 3 is neither type, {1, 1,
  // 0} because a sub-method is set.
  for (Case c : {Case{0, 3, 0}, {0, -1, 0}, {1, 1, 0}, {2, 1, 0}, {0, 1, 1}, {0, 0, 0}}) {
    amp.uv = c.uv;
    // Has to be set anew in each pass, because the call below may overwrite it.
    messsystem.spannrichtung = c.setting;
    EXPECT_EQ(fni_MessparListeOn(0), c.shown + 1) << c.uv << " " << c.setting;
    EXPECT_EQ(messsystem.spannrichtung, c.shown) << c.uv << " " << c.setting;
  }
}

// Position -7 reaches the force list without any entry in feldcode. It also clears akt.lbf for
// good, so 10.0 appears as "  10.00" and not in pounds and ounces.
TEST_F(OtherLists, PositionMinus7ShowsTheForcesInNewtons) {
  akt.lbf = 1;
  messkraefte[0] = 1;
  messkraefte[1] = 10.0;
  akt.messkraftnr = 1;
  EXPECT_EQ(fni_MessparListeOn(-7), 1);
  EXPECT_EQ(list_lines(), (Lines{"  10.00", " "}));
  EXPECT_EQ(akt.lbf, 0);
  EXPECT_EQ(akt.listencode, 7);
}

TEST_F(OtherLists, PositionOutsideTheFieldCodes) {
  EXPECT_EQ(fni_MessparListeOn(25), 0);
  EXPECT_EQ(list_lines(), (Lines{" "}));
}

TEST_F(OtherLists, AnOversizedStandardWidthIsKeptWithinTheLine) {
  // A width of 5000 is cut to 60 characters: 53 blanks plus the 7 of "10.0000".
  feldbreite = 5000;
  normal2[0] = 1;
  normal2[1] = 10.0;
  feldcode[0] = 13;
  fni_MessparListeOn(0);
  EXPECT_EQ(instrtest::line(1), std::string(53, ' ') + "10.0000");
}

// Unlike code 7, this list shows newtons although akt.lbf is set. Argument 1 then yields just the
// end line, which must replace the first line of the list before it.
TEST_F(OtherLists, ForceList) {
  akt.lbf = 1;
  messkraefte[0] = 2;
  messkraefte[1] = 0.5;
  messkraefte[2] = 1.25;
  akt.messkraftnr = 2;
  EXPECT_EQ(fni_ListeOn(0), 2);
  EXPECT_EQ(list_lines(), (Lines{"   0.50", "   1.25", " "}));
  EXPECT_EQ(fni_ListeOn(1), 0);
  EXPECT_EQ(list_lines(), (Lines{" "}));
}

TEST_F(OtherLists, SetUpLists) {
  const struct {
    int type;
    Lines lines;
  } cases[] = {{1, {"Daso", "Brel", "Brel sild", "SIP 302M", " "}},
               {2, {"on-line", "off-line", " "}},
               {3, {"on-line", "off-line", " "}},
               {4, {"IK220", "IK121", "RS232", " "}},
               {5, {"600", "400", "300", " "}}};
  // Gives each type a flag equal to its own number, so types 3, 4 and 5 ask for more than, or a
  // different entry from, what a fixed flag would show.
  for (int i = 0; i < 5; ++i) glob.instrumentflags[i] = i + 1;
  for (const auto& c : cases) {
    // The size less 1 leaves out the end line, and a flag beyond the last entry is clamped to it:
    // type 5 has three entries and returns 3, type 3 has two and returns 2.
    EXPECT_EQ(fni_InstrumentListeOn(c.type), std::min(c.type, static_cast<int>(c.lines.size()) - 1));
    EXPECT_EQ(list_lines(), c.lines) << c.type;
  }
  // An unknown type lists nothing, yet its answer is not 0: with this flag at 3, type 9 returns 3.
  glob.instrumentflags[0] = 3;
  EXPECT_EQ(fni_InstrumentListeOn(9), 3);
  EXPECT_EQ(list_lines(), (Lines{" "}));
}

}  // namespace
