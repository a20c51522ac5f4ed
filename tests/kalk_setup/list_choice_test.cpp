// The list-box choice of a parameter row: what an entry stores by field
// code, when the results stay valid, the results that rebuild the rows, and
// entries and positions beyond a table's count or capacity.
#include <gtest/gtest.h>

#include <string>

#include "config/parameter_internal.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "platform/text.h"
#include "setup_fixture.h"

namespace {

// Most cases put known values into the core's global records, send entries through choose and
// compare the returned code with the fields written. The fixture starts from method 1 with three
// forces, the second one active and the results marked valid, so a later ausgewertet of 0 shows
// that a choice discarded them. Several cases make choices one after another on the same globals,
// so their order matters: an expectation may rest on what the choice before it left behind. A
// refused entry gives -1 and must leave the stored choice as it was.
class ListChoice : public setuptest::SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    kalk::amp.mv = 1;
    kalk::amp.uv = 0;
    kalk::akt.ausgewertet = 1;
    // Slot 0 holds the count and the forces start at slot 1, so a list entry is also the index of
    // its force.
    kalk::messkraefte[0] = 3;
    kalk::messkraefte[1] = 0.5;
    kalk::messkraefte[2] = 1.5;
    kalk::messkraefte[3] = 2.5;
    // The number and the value must describe the same force; 2 and 1.5 agree with slot 2 above.
    kalk::akt.messkraftnr = 2;
    kalk::akt.messkraft = 1.5;
  }
  // Chooses an entry in the row at position 4 holding the field code.
  static int choose(int code, int entry) {
    // The call receives only the entry and the position, so the code has to stand in feldcode
    // before it.
    kalk::feldcode[4] = code;
    return fnl_AuswahlListboxElement(entry, 4);
  }
};

TEST_F(ListChoice, SameForceKeepsTheResultsValid) {
  // Entry 2 is the force already active, so nothing measured becomes outdated; entry 3 changes 1.5
  // to 2.5 and drops the results.
  EXPECT_EQ(choose(7, 2), 0);
  EXPECT_EQ(kalk::akt.ausgewertet, 1);
  EXPECT_EQ(choose(7, 3), 0);
  EXPECT_EQ(kalk::akt.messkraft, 2.5);
  EXPECT_EQ(kalk::akt.messkraftnr, 3);
  EXPECT_EQ(kalk::akt.ausgewertet, 0);
}

TEST_F(ListChoice, EntriesBeyondTheTableChangeNothing) {
  // With a count of 3, entry 4 is the first one too many, and 0 would address the count slot
  // instead of a force.
  EXPECT_EQ(choose(7, 4), -1);
  EXPECT_EQ(choose(7, 0), -1);
  kalk::messkraefte[0] = 40;  // a damaged count: the table holds ten forces
  // Entry 11 is within the count of 40 but past the ten slots, so the capacity has to be checked
  // as well as the count.
  EXPECT_EQ(choose(7, 11), -1);
  EXPECT_EQ(kalk::akt.messkraftnr, 2);
  EXPECT_EQ(kalk::akt.messkraft, 1.5);
  EXPECT_EQ(kalk::akt.ausgewertet, 1);
  EXPECT_EQ(choose(8, 4), -1);
  EXPECT_EQ(choose(31, 5), -1);
  kalk::akt.drahtreihe = 9;
  // Entry 1 is refused too when drahtreihe is 9: the row is checked along with the entry.
  EXPECT_EQ(choose(20, 1), -1);
}

TEST_F(ListChoice, PositionsOutsideTheRowsAndCodesWithoutARule) {
  // Rows run from 0 to FELDCODES - 1; these two calls try the neighbours just outside.
  EXPECT_EQ(fnl_AuswahlListboxElement(1, -1), -1);
  EXPECT_EQ(fnl_AuswahlListboxElement(1, kalk::FELDCODES), -1);
  EXPECT_EQ(choose(3, 1), -1);
}

TEST_F(ListChoice, Field82OnlyForMethod10) {
  kalk::messsystem.verfahren10 = 0;
  // The fixture's method 1 makes this a quiet no-op with 0, not a refusal with -1. Under method 10
  // the same entry 2 is stored as 1.
  EXPECT_EQ(choose(82, 2), 0);
  EXPECT_EQ(kalk::messsystem.verfahren10, 0);
  kalk::amp.mv = 10;
  EXPECT_EQ(choose(82, 2), 2);
  EXPECT_EQ(kalk::messsystem.verfahren10, 1);
}

TEST_F(ListChoice, PinsOfMethod14AlwaysTakeChoice3) {
  kalk::amp.mv = 14;
  kalk::amp.satzart = 2;
  // Entry 1 is asked for, yet 3 is stored while satzart is 2. With satzart 1 the entry is kept as
  // chosen, and the result falls from 2 to 0.
  EXPECT_EQ(choose(8, 1), 2);
  EXPECT_EQ(kalk::akt.feld8wahl, 3);
  kalk::amp.satzart = 1;
  EXPECT_EQ(choose(8, 2), 0);
  EXPECT_EQ(kalk::akt.feld8wahl, 2);
}

TEST_F(ListChoice, ChangedBallResetsTheProbeCalibration) {
  kalk::akt.kugelsatz = 1;
  // The set counts two balls, which is why entry 3 is refused at the end.
  kalk::kugelsaetze[0] = 2;
  kalk::kugelsaetze[1] = 1.0;
  kalk::kugelsaetze[2] = 2.0;
  kalk::akt.meku = 1.0;
  kalk::akt.mekunr = 1;
  kalk::lauf.tasterkalibriert = 1;
  kalk::lauf.kalibrierzustand = 3;  // the probe bar is calibrated on this ball
  kalk::lauf.tasterinkrement = 0.0001;
  // The same ball again leaves calibration and results alone. Only the change from 1.0 to 2.0
  // clears them, because the calibration was made on the other size.
  EXPECT_EQ(choose(22, 1), 0);
  EXPECT_EQ(kalk::lauf.tasterkalibriert, 1);
  EXPECT_EQ(kalk::lauf.kalibrierzustand, 3);
  EXPECT_EQ(kalk::akt.ausgewertet, 1);
  EXPECT_EQ(choose(22, 2), 0);
  EXPECT_EQ(kalk::akt.meku, 2.0);
  EXPECT_EQ(kalk::lauf.tasterkalibriert, 0);
  EXPECT_EQ(kalk::lauf.kalibrierzustand, 0);
  EXPECT_EQ(kalk::lauf.tasterinkrement, 0.0);
  EXPECT_EQ(kalk::akt.ausgewertet, 0);
  EXPECT_EQ(choose(22, 3), -1);
}

TEST_F(ListChoice, SwitchesAndChoicesStoreTheEntryLessOne) {
  EXPECT_EQ(choose(28, 2), 1);
  EXPECT_EQ(kalk::akt.feld28schalter, 1);
  // Field 32 departs from the pattern: entry 1 gives a flag of 1, not 0.
  EXPECT_EQ(choose(32, 1), 0);
  EXPECT_EQ(kalk::akt.kegelflag1, 1);
  EXPECT_EQ(choose(61, 2), 2);
  EXPECT_EQ(kalk::konf.taststiftwahl, 1);
  EXPECT_EQ(choose(70, 3), 2);
  EXPECT_EQ(kalk::par.wahl70, 2);
  kalk::messsystem.spannrichtung = 0;
  EXPECT_EQ(choose(80, 2), 2);
  EXPECT_EQ(kalk::messsystem.spannrichtung, 1);
  EXPECT_EQ(kalk::akt.ausgewertet, 0);
}

TEST_F(ListChoice, TaperRatioTexts) {
  // Each fixed ratio keeps its text, and the next list of the field marks
  // the entry chosen.
  struct Ratio {
    int entry;
    const char* text;
    double value;
  };
  // Entries 1 and 2 share the value 0.0625 (1/16 and 0.75/12), so the value alone cannot tell
  // which was chosen; the stored text has to decide the mark.
  for (Ratio r : {Ratio{3, " 3:25", 0.12}, {2, " 3/4 in./ft.", 0.0625}, {1, " 1:16", 0.0625}}) {
    EXPECT_EQ(choose(31, r.entry), 1);
    EXPECT_EQ(kalk::akt.kegelverhaeltnis, r.value);
    EXPECT_STREQ(kalk::akt.kegeltext, r.text);
    kalk::feldcode[4] = 31;
    EXPECT_EQ(fni_MessparListeOn(4), r.entry);
  }
  // The fourth entry is not fixed: its value comes from kegelwert and its text from kegeltexte[3],
  // counted from 0.
  kalk::amp.kegelwert = 0.3;
  plat::copy_text(kalk::lauf.kegeltexte[3], " 3:10");
  EXPECT_EQ(choose(31, 4), 1);
  EXPECT_EQ(kalk::akt.kegelverhaeltnis, 0.3);
  EXPECT_STREQ(kalk::akt.kegeltext, " 3:10");
}

TEST_F(ListChoice, CounterTypeForCode99) {
  kalk::glob.zaehlertyp = 121;
  // Here the return value is the counter type itself, not one of the small result codes of the
  // other fields.
  EXPECT_EQ(choose(99, 1), 121);
}

TEST_F(ListChoice, TaperVariantsOfMethod7) {
  kalk::amp.mv = 7;
  kalk::amp.uv = 1;
  EXPECT_EQ(choose(57, 1), 2);
  EXPECT_EQ(kalk::glob.kegelverfahren, 6);
  EXPECT_EQ(kalk::innenmessung, 1);
  // 7 is neither of the usual states, so the 0 below must have been written by the call.
  kalk::akt.ausgewertet = 7;
  fnv_KegelvarianteSetzen(3);
  EXPECT_EQ(kalk::glob.kegelverfahren, 2);
  EXPECT_EQ(kalk::innenmessung, 0);
  EXPECT_EQ(kalk::akt.ausgewertet, 0);
  EXPECT_EQ(kalk::konf.kegelmethode, 2);
  kalk::amp.uv = 2;
  fnv_KegelvarianteSetzen(1);
  EXPECT_EQ(kalk::glob.kegelverfahren, 3);
  fnv_KegelvarianteSetzen(2);
  EXPECT_EQ(kalk::glob.kegelverfahren, 4);
  // With uv 0 the variant call leaves the 4 of the call before in place.
  kalk::amp.uv = 0;
  fnv_KegelvarianteSetzen(1);
  EXPECT_EQ(kalk::glob.kegelverfahren, 4);
}

}  // namespace

namespace {

// The reference standard chosen from setting-standard table 2 is the inner
// setting-standard size that inner measurements are taken against.
TEST_F(ListChoice, ChosenReferenceStandardIsTheInnerSettingStandard) {
  kalk::normal2[0] = 2;
  kalk::normal2[1] = 14.0;
  kalk::normal2[2] = 20.0;
  // Zeroed first, so the 20.0 below can only come from this choice.
  kalk::lauf.einstellmass_innen = 0.0;
  EXPECT_EQ(choose(13, 2), 0);
  EXPECT_EQ(kalk::akt.referenznormal, 20.0);
  EXPECT_EQ(kalk::akt.referenznormalnr, 2);
  EXPECT_EQ(kalk::lauf.einstellmass_innen, 20.0);
  EXPECT_EQ(choose(13, 3), -1);  // beyond the table: both stay
  EXPECT_EQ(kalk::lauf.einstellmass_innen, 20.0);
}

}  // namespace
