// Stored series file: the number of series, the nominal differences of the
// instrument methods and the replay of a stored series. Files are written
// by hand in the file's layout.
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "row_name.h"

namespace {

// Names the stored series file and writes it.
void series_file(const std::string& text) {
  kuvtest::write_file(kuvtest::test_folder() + "/reihen.txt", text);
  std::snprintf(kalk::lauf.messreihendatei, sizeof kalk::lauf.messreihendatei, "reihen.txt");
}

// A measured series of three samples 1, 2, 3 (mean 2).
void measured_series() {
  kalk::lauf.punktanzahl = 3;
  for (int i = 1; i <= 3; ++i) {
    kalk::lauf.punktwerte[i] = i;
    kalk::lauf.punkty[i] = 0.0;
    kalk::lauf.punktz[i] = 0.0;
  }
  kalk::lauf.mittelwert = 2.0;
}

// Over the measured series, replays series `series` of point `point` from
// the stored series file written with `text`.
void replay(const std::string& text, int point, int series) {
  series_file(text);
  measured_series();
  kalk::akt.mstelle = point;
  kalk::lauf.reihe = series;
  fnv_MessreiheLesen();
}

struct CountCase {
  const char* name;
  const char* line;
  int mv;
  int kind;
  int expected;
};

class SeriesCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(SeriesCount, ReadsTheThreeCharactersAfterTheKey) {
  const CountCase& c = GetParam();
  kalk::amp.mv = c.mv;
  kalk::lauf.pruefmittelart = c.kind;
  series_file(std::string("Kopfzeile\n") + c.line + "\nmessstelle=0\n");
  EXPECT_EQ(fni_AnzahlMessreihen(), c.expected);
}

const CountCase count_cases[] = {
    {"LeadingZeros", "AnzahlMessreihen=007", 1, 0, 7},
    {"TwoDigits", "AnzahlMessreihen=12", 1, 0, 12},
    {"FourthDigitIgnored", "AnzahlMessreihen=1234", 1, 0, 123},
    {"CapitalsIgnored", "ANZAHLMESSREIHEN=3", 1, 0, 3},
    {"InstrumentKind3", "AnzahlMessreihen_R3=5", 9, 3, 5},
    {"InstrumentKeyOtherKind", "AnzahlMessreihen_R2=5", 9, 3, 0},
    {"KeyMissing", "Messreihen=5", 1, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Keys, SeriesCount, ::testing::ValuesIn(count_cases),
                         kuvtest::RowName());

TEST(SeriesFile, MissingFileCountsNoSeries) {
  std::snprintf(kalk::lauf.messreihendatei, sizeof kalk::lauf.messreihendatei, "fehlt.txt");
  EXPECT_EQ(fni_AnzahlMessreihen(), 0);
}

TEST(SeriesFile, NominalDifferencesFillTheirTablesWithinCapacity) {
  kalk::amp.mv = 9;
  kalk::serie.startpos[0] = kalk::serie.startpos[1] = 4.0;
  kalk::serie.anzahl[0] = 1;
  kalk::serie.posoffset[1][0] = 9.5;
  series_file(
      "AnzahlMessreihen_R3=2\n"
      "solldiff=     1.25000\n"
      "xx\n"
      "solldiff=    -2.50000\n"
      "AnzahlMessreihen_R4=6\n"
      "solldiff=1\nsolldiff=2\nsolldiff=3\nsolldiff=4\nsolldiff=5\nsolldiff=6\n");
  EXPECT_EQ(fni_MessreihenLesen(), 0);
  EXPECT_EQ(kalk::serie.anzahl[1], 2);
  EXPECT_DOUBLE_EQ(kalk::serie.posoffset[1][1], 1.25);
  EXPECT_DOUBLE_EQ(kalk::serie.posoffset[2][1], -2.5);
  // No kind-0 section: its count reads 0 from the last line.
  EXPECT_EQ(kalk::serie.anzahl[0], 0);
  EXPECT_DOUBLE_EQ(kalk::serie.startpos[0], 0.0);
  EXPECT_DOUBLE_EQ(kalk::serie.startpos[1], 0.0);
  // Six values announced for the kind-4 table of four: four kept.
  EXPECT_EQ(kalk::lauf.art4anzahl, 4);
  EXPECT_DOUBLE_EQ(kalk::lauf.art4soll[4], 4.0);
}

TEST(SeriesFile, OtherMethodsReadNoNominalDifferences) {
  kalk::amp.mv = 1;
  kalk::serie.anzahl[1] = 7;
  series_file("AnzahlMessreihen_R3=2\nsolldiff=1\nsolldiff=2\n");
  EXPECT_EQ(fni_MessreihenLesen(), 0);
  EXPECT_EQ(kalk::serie.anzahl[1], 7);
}

const char* stored =
    "AnzahlMessreihen=2\n"
    "messstelle=1\n"
    "#0\n"
    "2\n"
    "i= 1 x=    10.00000 y=     0.00000 z=     0.00000\n"
    "i= 2 x=    12.00000 y=     1.00000 z=    -4.00000\n"
    "------------------------------\n"
    "messstelle=2\n"
    "#0\n"
    "5\n"
    "i= 1 x=     1.00000 y=     0.00000 z=     0.00000\n"
    "------------------------------\n";

TEST(SeriesReplay, ReplacesTheSeriesWithTheStoredOne) {
  replay(stored, 1, 0);
  EXPECT_EQ(kalk::lauf.punktanzahl, 2);
  EXPECT_DOUBLE_EQ(kalk::lauf.punktwerte[1], 10.0);
  EXPECT_DOUBLE_EQ(kalk::lauf.punktwerte[2], 12.0);
  EXPECT_DOUBLE_EQ(kalk::lauf.punktz[2], -4.0);
  EXPECT_DOUBLE_EQ(kalk::lauf.mittelwert, 11.0);
  EXPECT_DOUBLE_EQ(kalk::lauf.ymittel, 0.5);
  EXPECT_DOUBLE_EQ(kalk::lauf.zmittel, -2.0);
}

struct KeepCase {
  const char* name;
  int point;
  int series;
};

class SeriesReplayKeeps : public ::testing::TestWithParam<KeepCase> {};

// A missing point or series key, fewer sample lines than announced, and a
// count beyond the series capacity all keep the measured series.
TEST_P(SeriesReplayKeeps, TheMeasuredSeries) {
  replay(stored, GetParam().point, GetParam().series);
  EXPECT_EQ(kalk::lauf.punktanzahl, 3);
  EXPECT_DOUBLE_EQ(kalk::lauf.punktwerte[3], 3.0);
  EXPECT_DOUBLE_EQ(kalk::lauf.mittelwert, 2.0);
}

const KeepCase keep_cases[] = {
    {"PointKeyMissing", 7, 0},
    {"SeriesKeyMissing", 1, 4},
    {"FewerSampleLines", 2, 0},
};
INSTANTIATE_TEST_SUITE_P(Replay, SeriesReplayKeeps, ::testing::ValuesIn(keep_cases),
                         kuvtest::RowName());

// A count beyond the series capacity replays the samples that fit.
TEST(SeriesReplay, CountBeyondCapacityIsClamped) {
  std::string text = "messstelle=1\n#0\n25\n";
  for (int i = 1; i <= 25; ++i) {
    char line[80];
    std::snprintf(line, sizeof line, "i=%2d x=%12.5lf y=%12.5lf z=%12.5lf\n", i, 1.0 * i, 0.0, 0.0);
    text += line;
  }
  replay(text, 1, 0);
  EXPECT_EQ(kalk::lauf.punktanzahl, 20);
  EXPECT_DOUBLE_EQ(kalk::lauf.punktwerte[20], 20.0);
  EXPECT_DOUBLE_EQ(kalk::lauf.mittelwert, 10.5);
}

}  // namespace
