// Operator prompts and measuring keys: a table of methods at their points
// (the language texts replaced by markers "s.n" for the case), the method-19
// picture table with its checked index, zeroing for a setting standard of
// no size, the levels of check pins and the probe sign.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "row_name.h"
#include "card_run_fixture.h"

namespace {

using cardruntest::CardRunTest;

// The language texts the prompts use, by section and number.
const int used_texts[][2] = {{2, 7},  {2, 8},  {2, 9},  {2, 10}, {2, 11}, {2, 12}, {2, 29}, {2, 30},
                             {2, 31}, {2, 32}, {2, 33}, {3, 2},  {3, 4},  {3, 5},  {3, 6},  {3, 7},
                             {3, 8},  {3, 9},  {3, 10}, {3, 11}, {3, 12}, {3, 13}, {3, 14}, {3, 15},
                             {3, 41}, {6, 13}, {6, 40}, {6, 41}, {6, 42}, {6, 43}, {6, 44}, {6, 45},
                             {6, 51}, {8, 10}, {8, 11}, {8, 29}, {8, 30}, {8, 31}};

class Prompts : public CardRunTest {
 protected:
  void SetUp() override {
    CardRunTest::SetUp();
    for (const auto& t : used_texts) {
      char* slot = kalk::sprachtext(t[0], t[1]);
      ASSERT_NE(slot, nullptr) << t[0] << "." << t[1];
      saved_.push_back(slot);
      std::snprintf(slot, 6, "%d.%d", t[0], t[1]);
    }
    kalk::lauf.punktzahl = 5;
    kalk::lauf.livezustand = 0;  // the live display has read a value
    kalk::glob.maschinentyp = 1;
    kalk::glob.zaehlertyp = 220;
  }
  void TearDown() override {
    // The defaults of these slots are empty until a language file is applied.
    for (char* slot : saved_) slot[0] = 0;
    CardRunTest::TearDown();
  }
  struct Prompt {
    std::string l1, l2, l3, point;
    int picture;
  };
  static Prompt prompt() {
    char *a = nullptr, *b = nullptr, *c = nullptr;
    intptr_t point = 0, position = 0;
    int32_t picture = -1;
    fnv_Kommentar(&a, &b, &c, &point, &picture, &position);
    return {a, b, c, reinterpret_cast<const char*>(point), picture};
  }

 private:
  std::vector<char*> saved_;
};

struct PromptCase {
  const char* name;
  int mv, uv, taper, point, reihe;
  double setting;  // setting-standard size
  const char* l1;
  const char* l2;
  const char* l3;  // nullptr: not compared
  int picture;
  int keys[4];
  int take;
};

class PromptTable : public Prompts, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptTable, TextsPictureAndKeys) {
  const PromptCase& c = GetParam();
  kalk::amp.mv = c.mv;
  kalk::amp.uv = c.uv;
  kalk::glob.kegelverfahren = c.taper;
  kalk::akt.mstelle = c.point;
  kalk::lauf.reihe = c.reihe;
  kalk::akt.einstellmass = c.setting;
  kalk::amp.satzart = 2;
  kalk::amp.gruppenart = 1;
  Prompt p = prompt();
  EXPECT_EQ(p.l1, c.l1);
  EXPECT_EQ(p.l2, c.l2);
  if (c.l3) {
    EXPECT_EQ(p.l3, c.l3);
  }
  EXPECT_EQ(p.picture, c.picture);
  int32_t k[4] = {-1, -1, -1, -1}, take = -1, calibrated = -1;
  fnv_InitMesstasten(&k[0], &k[1], &k[2], &k[3], &take, &calibrated);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(k[i], c.keys[i]) << "key " << i + 1;
  EXPECT_EQ(take, c.take);
  EXPECT_EQ(calibrated, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, PromptTable,
    ::testing::Values(
        PromptCase{"PlainPlugSetting", 1, 0, 0, 0, 0, 10.0, "3.7", "", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{"PlainPlugZeroing", 1, 0, 0, 0, 0, 0.0, "3.9", "", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{
            "PlainPlugInductiveSide2", 1, 1, 0, 1, 0, 10.0, "3.8", "6.42", "", 0, {1, 1, 0, 0}, 1},
        PromptCase{
            "PlainPlugInductiveSide1", 1, 1, 0, 1, 1, 10.0, "3.8", "6.43", "", 0, {1, 1, 0, 0}, 1},
        PromptCase{"PlainRingPoint", 2, 0, 0, 1, 0, 10.0, "3.8", "", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{
            "PlainRingInductiveSide1", 2, 1, 0, 1, 1, 10.0, "3.8", "6.43", "", 0, {0, 0, 0, 0}, 1},
        PromptCase{"ThreadPlugSetting", 3, 0, 0, 0, 0, 5.0, "3.7", "", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{
            "ThreadRingSub1Position1", 4, 1, 0, 1, 1, 5.0, "3.8", "6.44", "", 1, {0, 0, 0, 0}, 1},
        PromptCase{"PitchPoint2", 5, 0, 0, 2, 0, 0.0, "3.8", "6.41 2", "", 0, {0, 0, 0, 0}, 1},
        PromptCase{"Taper4Series2", 7, 0, 4, 1, 2, 0.0, "3.8", "3.15", "6.42", 1, {0, 0, 0, 0}, 1},
        PromptCase{"Taper3Series0", 7, 0, 3, 1, 0, 0.0, "3.8", "8.10", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{
            "TaperThreadSeries1", 8, 0, 0, 1, 1, 0.0, "3.8", "3.14", "6.43", 2, {0, 0, 0, 0}, 1},
        PromptCase{
            "DialGaugePoint", 9, 0, 0, 1, 0, 0.0, "3.8", "6.51", nullptr, 0, {0, 0, 0, 0}, 1},
        PromptCase{
            "InstrumentSub1Point", 10, 1, 0, 1, 0, 0.0, "8.29", "8.30", "8.31", 2, {0, 0, 0, 0}, 1},
        PromptCase{"SerrationOuterZeroing", 12, 0, 0, 0, 0, 0.0, "3.9", "", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{
            "CheckPinsPoint5", 14, 0, 0, 5, 0, 0.0, "3.8", "Ebene  2-1", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{"TProbeFaceLeft", 16, 1, 0, 1, 2, 0.0, "3.8", "2.11", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{
            "PlanesSide1", 19, 0, 0, 1, 0, 0.0, "3.8", "Ebene - 6.43", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{"TaperZeroing", 7, 0, 1, 0, 0, 0.0, "3.9", "", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{"ThreeWirePlaneSide2",
                   13,
                   1,
                   0,
                   1,
                   0,
                   0.0,
                   "3.8",
                   "Ebene - 6.42",
                   "",
                   0,
                   {0, 0, 0, 0},
                   1},
        PromptCase{"CircleSetting", 15, 0, 0, 0, 0, 10.0, "3.7", "", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{"DistancePoint", 17, 0, 0, 1, 0, 0.0, "3.8", "", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{"RangeStartsAtPointOne",
                   11,
                   0,
                   0,
                   0,
                   0,
                   0.0,
                   "3.8",
                   "6.51",
                   nullptr,
                   0,
                   {0, 0, 0, 0},
                   1},
        PromptCase{"TProbeSetting", 16, 1, 0, 0, 0, 0.0, "3.7", "6.42", "", 0, {1, 1, 1, 1}, 1},
        PromptCase{"PastTheLastPoint", 3, 0, 0, 6, 0, 0.0, "", "3.2", "", 0, {1, 1, 0, 0}, 0}),
    kuvtest::RowName());

TEST_F(Prompts, SettingStandardOfHalfAMicrometreCountsAsNone) {
  kalk::amp.mv = 1;
  kalk::akt.mstelle = 0;
  kalk::akt.einstellmass = 0.0000005;
  EXPECT_EQ(prompt().l1, "3.9");
  EXPECT_EQ(kalk::lauf.nullabgleich, 1);
}

TEST_F(Prompts, CheckPinLevelsWithFourPinsPerLevel) {
  kalk::amp.mv = 14;
  kalk::amp.satzart = 2;
  kalk::amp.gruppenart = 1;
  kalk::lauf.punktzahl = 10;
  kalk::akt.mstelle = 6;
  EXPECT_EQ(prompt().l2, "Ebene  2-2");
}

// Taper method 6 at point 0 leaves its first series to the setting
// standard: the series becomes 1 and point 1's first reading the reference.
TEST_F(Prompts, TaperSixAtPointZeroTakesTheReferenceAsFirstSeries) {
  const kalk::messerg_t saved = kalk::messerg[1];
  kalk::amp.mv = 7;
  kalk::glob.kegelverfahren = 6;
  kalk::akt.mstelle = 0;
  kalk::lauf.reihe = 0;
  kalk::lauf.bezugsmass = 25.0;
  kalk::lauf.referenzblockausdehnung = 0.0;
  kalk::messerg[1].anzeige[0] = 0.0;
  Prompt p = prompt();
  EXPECT_EQ(kalk::lauf.reihe, 1);
  EXPECT_DOUBLE_EQ(kalk::messerg[1].anzeige[0], 25.0);
  EXPECT_EQ(p.l1, "3.10");
  EXPECT_EQ(p.l2, "3.11");
  EXPECT_EQ(kalk::lauf.spiegel, 0);
  kalk::lauf.reihe = 2;  // a later series stays as it is
  kalk::messerg[1].anzeige[0] = 24.0;
  prompt();
  EXPECT_EQ(kalk::lauf.reihe, 2);
  EXPECT_DOUBLE_EQ(kalk::messerg[1].anzeige[0], 24.0);
  // Taper method 5 keeps its first series.
  kalk::glob.kegelverfahren = 5;
  kalk::lauf.reihe = 0;
  prompt();
  EXPECT_EQ(kalk::lauf.reihe, 0);
  EXPECT_DOUBLE_EQ(kalk::messerg[1].anzeige[0], 24.0);
  kalk::messerg[1] = saved;
}

// At a point, a gauge-block set counts upwards, a set of group 4 (kinds
// above 3) downwards.
TEST_F(Prompts, CountDirectionOfTheSetByItsGroup) {
  kalk::amp.mv = 14;
  kalk::akt.mstelle = 1;
  struct Case {
    int kind, direction;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, -1}, Case{5, -1}}) {
    kalk::amp.satzart = c.kind;
    kalk::lauf.satzzaehlrichtung = 0;
    prompt();
    EXPECT_EQ(kalk::lauf.satzzaehlrichtung, c.direction) << c.kind;
  }
  kalk::akt.mstelle = 0;  // at point 0 the direction is left alone
  kalk::lauf.satzzaehlrichtung = 7;
  prompt();
  EXPECT_EQ(kalk::lauf.satzzaehlrichtung, 7);
}

struct PictureCase {
  const char* name;
  int point, reihe, type;
  int code;
  int mirror;
};

class Method19Pictures : public Prompts, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(Method19Pictures, IndexIsCheckedAgainstTheTable) {
  const PictureCase& c = GetParam();
  kalk::amp.mv = 19;
  kalk::akt.mstelle = c.point;
  kalk::lauf.reihe = c.reihe;
  kalk::amp.unterart19 = c.type;
  prompt();
  EXPECT_EQ(kalk::lauf.hinweisposition, c.code);
  EXPECT_EQ(kalk::lauf.spiegel, c.mirror);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Method19Pictures,
                         ::testing::Values(PictureCase{"Index9", 1, 1, 3, 5, 1},
                                           PictureCase{"Index11", 1, 1, 4, 8, 0},
                                           PictureCase{"Index1AtPoint0", 0, 1, 0, 1, 1},
                                           PictureCase{"Index17", 1, 1, 7, 9, 1},
                                           PictureCase{"IndexBeyondTheTable", 1, 1, 9, 0, 1},
                                           PictureCase{"NegativeIndex", 1, -5, 0, 0, 1}),
                         kuvtest::RowName());

TEST_F(Prompts, ProbeSignFollowsTheMirrorAndTheMethod) {
  kalk::lauf.tasterinkrement = 0.0001;
  kalk::amp.mv = 1;
  kalk::amp.uv = 1;
  kalk::akt.mstelle = 1;
  kalk::lauf.reihe = 0;  // side 2: mirror off, then negated for method 1 at a point
  prompt();
  EXPECT_DOUBLE_EQ(kalk::lauf.tasterinkrement, 0.0001);
  kalk::lauf.reihe = 1;
  prompt();
  EXPECT_DOUBLE_EQ(kalk::lauf.tasterinkrement, -0.0001);
}

TEST_F(Prompts, PointZeroClearsTheZeroOffsetAndTheFrameCorrection) {
  kalk::amp.mv = 3;
  kalk::akt.mstelle = 0;
  kalk::lauf.nullversatz = 1.5;
  kalk::lauf.gestellgestartet = 1;
  prompt();
  EXPECT_DOUBLE_EQ(kalk::lauf.nullversatz, 0.0);
  EXPECT_EQ(kalk::lauf.gestellgestartet, 0);
}

}  // namespace

namespace {

// Puts the instrument task's series back when the case ends.
struct SeriesBack {
  kalk::serie_t saved = kalk::serie;
  ~SeriesBack() { kalk::serie = saved; }
};

// The prompt of an instrument task names the point's target: the
// instrument's reference plus the position-set entry of the point (kinds
// 1 and 2 counted from the last point, kinds 3 and 5 from set 2, kind 4 the
// task offset plus the kind-4 table's entry).
TEST_F(Prompts, InstrumentPointsNameTheirTargets) {
  SeriesBack series_back;
  kalk::amp.mv = 9;
  kalk::amp.uv = 0;
  kalk::akt.mstelle = 2;
  kalk::nachkomma = 3;
  kalk::lauf.pruefmittelmass = 10.0;
  kalk::lauf.pruefmitteloffset = 1.0;
  kalk::serie.anzahl[0] = 3;
  for (int k = 1; k <= 3; ++k) {
    kalk::serie.posoffset[k][0] = 0.5 * k;   // 0.5, 1.0, 1.5
    kalk::serie.posoffset[k][1] = 0.25 * k;  // 0.25, 0.5, 0.75
  }
  kalk::lauf.art4soll[2] = 0.125;
  struct Case {
    int art;
    double target;
  } cases[] = {{0, 11.0}, {1, 11.0}, {3, 10.5}, {4, 1.125}, {6, 11.0}};
  for (const Case& c : cases) {
    kalk::lauf.pruefmittelart = c.art;
    const Prompt p = prompt();
    EXPECT_NEAR(std::atof(p.l3.c_str()), c.target, 1e-9) << c.art << ": '" << p.l3 << "'";
  }
  kalk::akt.mstelle = 1;  // kinds 1 and 2 count from the last point
  kalk::lauf.pruefmittelart = 2;
  EXPECT_NEAR(std::atof(prompt().l3.c_str()), 11.5, 1e-9);
}

// A range task laid by the set-up check from its start, step and range end:
// the points the prompts name run from the start (point 1, the dial gauge's
// zero at its reference) to the range's end, and no point lies beyond it.
TEST_F(Prompts, RangeTaskPointsRunFromTheStartToTheRangeEnd) {
  SeriesBack series_back;
  kalk::amp.mv = 9;
  kalk::amp.uv = 0;
  kalk::nachkomma = 4;
  kalk::lauf.pruefmittelart = 0;
  kalk::lauf.pruefmittelmass = 0.2;  // the reference: the range's start
  kalk::serie.bereichsanfang = 0.2;
  kalk::serie.bereichsende = 1.0;
  kalk::serie.mindestschritt = 0.01;
  kalk::serie.startpos[0] = 0.2;
  kalk::serie.schritt[0] = 0.2;
  fnv_BereichsPositionen(0);
  ASSERT_EQ(kalk::serie.anzahl[0], 5);
  kalk::lauf.punktzahl = kalk::serie.anzahl[0];
  const double targets[] = {0.2, 0.4, 0.6, 0.8, 1.0};
  for (int k = 1; k <= 5; ++k) {
    kalk::akt.mstelle = k;
    const Prompt p = prompt();
    EXPECT_NEAR(std::atof(p.l3.c_str()), targets[k - 1], 1e-9) << k << ": '" << p.l3 << "'";
  }
}

}  // namespace
