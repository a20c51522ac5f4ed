// The range checks of the state-file load: a count, index, mode or number of
// decimals outside its range is replaced by its default and the replacement
// is logged; a value within its range stays. Each case damages one field of
// a file saved from the defaults, at the block offset and byte of the file's
// layout, and loads it through the start sequence.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <limits>
#include <string>

#include "files/state_file.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/paths.h"
#include "row_name.h"
#include "working_folder.h"

namespace {

// Block offsets of the file's layout.
constexpr size_t B4 = 5592, B14 = 6896, B15 = 8024, B28 = 19412, B29 = 19788, B31 = 19976;
constexpr size_t B32 = 20096, B41 = 25712, B42 = 27544, B44 = 55376;

// The answer of a query code that reads a counter-channel flag.
double query(int code) {
  char puffer[64] = "";
  char* text = puffer;
  return fnl_AskParam2Text(code, &text, 0);
}

const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

enum class Kind { Int, Double, Text };

struct RangeCase {
  const char* name;
  size_t offset;
  Kind kind;
  double bad;                    // the value written (int, double)
  const char* bad_text;          // the text written (Kind::Text)
  std::function<double()> read;  // the field after loading
  double expected;
  const char* logged;            // the log's "field=value", nullptr: nothing logged
};

const RangeCase cases[] = {
    {"DecimalsSixtyFour", B14 + 144, Kind::Int, 64, nullptr,
     [] { return kalk::akt.nachkommastellen; }, 4, "akt.nachkommastellen=64"},
    {"DecimalsNegative", B14 + 144, Kind::Int, -1, nullptr,
     [] { return kalk::akt.nachkommastellen; }, 4, "akt.nachkommastellen=-1"},
    {"ModeIntMin", B14 + 152, Kind::Int, INT_MIN, nullptr,
     [] { return kalk::akt.messsystemmodus; }, 1, "akt.messsystemmodus=-2147483648"},
    {"ModeIntMinRemembersModeOne", B14 + 152, Kind::Int, INT_MIN, nullptr,
     [] { return kalk::lauf.onlinemodus; }, 1, "akt.messsystemmodus=-2147483648"},
    {"OfflineAfterModeTwoStays", B14 + 152, Kind::Int, -2, nullptr,
     [] { return kalk::lauf.onlinemodus; }, 2, nullptr},
    {"WireSeriesZero", B14 + 660, Kind::Int, 0, nullptr, [] { return kalk::akt.drahtreihe; }, 1,
     "akt.drahtreihe=0"},
    {"SubMethodThree", B44 + 4, Kind::Int, 3, nullptr, [] { return kalk::amp.uv; }, 0,
     "amp.uv=3"},
    {"SubMethodTwoStays", B44 + 4, Kind::Int, 2, nullptr, [] { return kalk::amp.uv; }, 2, nullptr},
    {"CycleTimeZero", B29 + 144, Kind::Int, 0, nullptr, [] { return kalk::tempeinst.zykluszeit; },
     20, "tempeinst.zykluszeit=0"},
    {"BaudIndexNine", B31 + 60 + 4, Kind::Int, 9, nullptr,
     [] { return kalk::seriell.kanal[0].baud; }, 3, "seriell.kanal[0].baud=9"},
    {"BallSetCountNotANumber", B4, Kind::Double, NOT_A_NUMBER, nullptr,
     [] { return kalk::kugelsaetze[0]; }, 5, "kugelsaetze[0]=nan"},
    {"ForceCountHuge", B32, Kind::Double, 1e300, nullptr, [] { return kalk::messkraefte[0]; }, 3,
     "messkraefte[0]=1e+300"},
    {"ToothCountHuge", B28 + 296, Kind::Double, 1e300, nullptr,
     [] { return kalk::bericht.zaehnezahl; }, 14, "bericht.zaehnezahl=1e+300"},
    {"GaugeBlockSetsInUseSeven", B15 + 9 * 30, Kind::Text, 0, "7",
     [] { return std::atoi(kalk::endmasssatznamen[0]); }, 1, "endmasssatznamen[0]=7"},
    {"BallSetsInUseZero", B15 + 17 * 30, Kind::Text, 0, "0",
     [] { return std::atoi(kalk::kugelsatznamen[0]); }, 4, "kugelsatznamen[0]=0"},
    // Integers that the core adds to or subtracts from: each loads its
    // default, and the codes that read it answer without overflow.
    {"FirstTaperFlagIntMin", B14 + 840, Kind::Int, INT_MIN, nullptr,
     [] { return kalk::akt.kegelflag1; }, 1, "akt.kegelflag1=-2147483648"},
    {"CounterFlagOneIntMaxCodeNine", B41 + 68, Kind::Int, INT_MAX, nullptr, [] { return query(9); },
     2, "geraet.zaehlkanal[0]=2147483647"},
    {"CounterFlagTwoIntMaxCodeFive", B41 + 72, Kind::Int, INT_MAX, nullptr, [] { return query(5); },
     2, "geraet.zaehlkanal[1]=2147483647"},
    {"CounterFlagThreeIntMaxCodeSix", B41 + 76, Kind::Int, INT_MAX, nullptr,
     [] { return query(6); }, 2, "geraet.zaehlkanal[2]=2147483647"},
    {"ScaleIndexIntMin", B41 + 152, Kind::Int, INT_MIN, nullptr,
     [] { return kalk::geraet.massstabindex[1]; }, 3, "geraet.massstabindex[1]=-2147483648"},
    {"CountDirectionIntMax", B41 + 164, Kind::Int, INT_MAX, nullptr,
     [] { return kalk::geraet.zaehlrichtung[1]; }, 1, "geraet.zaehlrichtung[1]=2147483647"},
    // A correction spacing below the editor's least switches the table off:
    // it is replaced and logged.
    {"CorrectionSpacingZero", B42 + 8, Kind::Double, 0.0, nullptr,
     [] { return kalk::korrtab[0][1]; }, 5, "korrtab[0][1]=0 ausserhalb 1..201"},
    {"CorrectionSpacingBelowOne", B42 + 504 * 8 + 8, Kind::Double, 0.5, nullptr,
     [] { return kalk::korrtab[1][1]; }, 5, "korrtab[1][1]=0.5 ausserhalb 1..201"},
    {"CorrectionSpacingOneStays", B42 + 8, Kind::Double, 1.0, nullptr,
     [] { return kalk::korrtab[0][1]; }, 1, nullptr},
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class StateRanges : public ::testing::TestWithParam<RangeCase> {
 protected:
  void SetUp() override {
    folder_ = kuvtest::fresh_folder(std::string("ranges_") + GetParam().name);
    ASSERT_TRUE(plat::change_folder(plat::windows_path(folder_).c_str()));
    fnv_ArbeitsverzeichnisMerken(0);
  }
  // Saves the defaults and hands back the file and its host path.
  std::string saved_defaults(std::string* path) {
    fnl_KuvDaten(2);
    fnl_KuvDaten(2);
    *path = plat::host_path(kalk::zustandsdatei_pfad());
    fnv_AktVorbelegung();
    fnv_AktStandard();
    EXPECT_EQ(fnl_KuvDaten(0), 0);
    return kuvtest::read_file(*path);
  }
  std::string log() { return kuvtest::read_file(folder_ + "/akuvdaten.log"); }

  kalktest::WorkingFolder working_folder_;
  std::string folder_;
};

TEST_P(StateRanges, OutOfRangeBecomesTheDefaultAndIsLogged) {
  const RangeCase& c = GetParam();
  std::string path;
  std::string image = saved_defaults(&path);
  ASSERT_EQ(image.size(), kalk::ZUSTANDSDATEI);
  if (c.kind == Kind::Int) {
    int32_t v = static_cast<int32_t>(c.bad);
    std::memcpy(&image[c.offset], &v, 4);
  } else if (c.kind == Kind::Double) {
    std::memcpy(&image[c.offset], &c.bad, 8);
  } else {
    std::memcpy(&image[c.offset], c.bad_text, std::strlen(c.bad_text) + 1);
  }
  kuvtest::write_file(path, image);
  fnv_Startparameter();
  EXPECT_EQ(c.read(), c.expected);
  if (c.logged) {
    EXPECT_NE(log().find(c.logged), std::string::npos) << log();
  } else {
    EXPECT_EQ(log(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, StateRanges, ::testing::ValuesIn(cases),
                         kuvtest::RowName());

// A file saved from the defaults brings no value outside its range.
TEST(StateRangesDefaults, SavedDefaultsLoadWithoutReplacement) {
  kalktest::WorkingFolder working_folder;
  const std::string folder = kuvtest::fresh_folder("ranges_defaults");
  ASSERT_TRUE(plat::change_folder(plat::windows_path(folder).c_str()));
  fnv_ArbeitsverzeichnisMerken(0);
  fnl_KuvDaten(2);
  fnl_KuvDaten(2);
  fnv_AktVorbelegung();
  fnv_AktStandard();
  ASSERT_EQ(fnl_KuvDaten(0), 0);
  fnv_Startparameter();
  EXPECT_FALSE(kuvtest::exists(folder + "/akuvdaten.log"));
}

}  // namespace
