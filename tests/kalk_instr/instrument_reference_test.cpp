// The reference values of an instrument task typed on the screen: the
// instrument kind and its reference sizes are taken when they are numbers
// in their range, and every refused text keeps the value before.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "instrument_state.h"
#include "row_name.h"

using namespace kalk;

namespace {

struct Case {
  const char* name;
  int field;
  const char* typed;
  int inches;
  int result;   // 1 taken, -1 refused
  double kept;  // the value afterwards (mm; the kind as a number)
  const char* shown;
};

// Before every case: kind 2, sizes 10 and 20 mm, offset 1 mm.
const Case cases[] = {
    {"KindTaken", 0, "5", 0, 1, 5, "5"},
    {"KindWithBlanksTaken", 0, " 6 ", 0, 1, 6, "6"},
    {"KindAboveSixRefused", 0, "7", 0, -1, 2, "2"},
    {"NegativeKindRefused", 0, "-1", 0, -1, 2, "2"},
    {"FractionalKindRefused", 0, "1.5", 0, -1, 2, "2"},
    {"KindNoNumberRefused", 0, "abc", 0, -1, 2, "2"},
    {"SizeTaken", 1, "25.0012", 0, 1, 25.0012, "  25.0012"},
    {"SizeZeroTaken", 1, "0", 0, 1, 0.0, "   0.0000"},
    {"NegativeSizeRefused", 1, "-3", 0, -1, 10.0, "  10.0000"},
    {"SizeTooLargeRefused", 1, "10000", 0, -1, 10.0, "  10.0000"},
    {"SizeWithTrailingTextRefused", 1, "12x", 0, -1, 10.0, "  10.0000"},
    {"SizeNotFiniteRefused", 1, "inf", 0, -1, 10.0, "  10.0000"},
    {"SizeNanRefused", 1, "nan", 0, -1, 10.0, "  10.0000"},
    {"SizeInInches", 1, "1", 1, 1, 25.4, "   1.0000"},
    {"SecondSizeTaken", 2, "50.5", 0, 1, 50.5, "  50.5000"},
    {"SecondSizeRefused", 2, "x", 0, -1, 20.0, "  20.0000"},
    {"NegativeOffsetTaken", 3, "-0.25", 0, 1, -0.25, "  -0.2500"},
    {"OffsetTooSmallRefused", 3, "-10000", 0, -1, 1.0, "   1.0000"},
};

double value_of(int field) {
  switch (field) {
    case 0: return lauf.pruefmittelart;
    case 1: return lauf.pruefmittelmass;
    case 2: return lauf.pruefmittelmass2;
    default: return lauf.pruefmitteloffset;
  }
}

class InstrumentReference : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    instrtest::plain_task();
    lauf.pruefmittelart = 2;
    lauf.pruefmittelmass = 10.0;
    lauf.pruefmittelmass2 = 20.0;
    lauf.pruefmitteloffset = 1.0;
  }
};

TEST_P(InstrumentReference, TakesOrKeeps) {
  const Case& c = GetParam();
  akt.zoll = c.inches;
  char buffer[100];
  std::strcpy(buffer, c.typed);
  char* p = buffer;
  EXPECT_EQ(fnl_PruefmittelWert(c.field, &p), c.result);
  EXPECT_NEAR(value_of(c.field), c.kept, 1e-12);
  EXPECT_STREQ(p, c.shown);
  // The other values stay as they were.
  const double before[4] = {2, 10.0, 20.0, 1.0};
  for (int f = 0; f <= 3; ++f) {
    if (f != c.field) {
      EXPECT_DOUBLE_EQ(value_of(f), before[f]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, InstrumentReference, ::testing::ValuesIn(cases),
                         kuvtest::RowName());

TEST_F(InstrumentReference, AnEmptyTextOnlyReads) {
  char buffer[100] = "  ";
  char* p = buffer;
  EXPECT_EQ(fnl_PruefmittelWert(2, &p), 0);
  EXPECT_STREQ(p, "  20.0000");
  EXPECT_EQ(fnl_PruefmittelWert(0, nullptr), 0);
  EXPECT_EQ(lauf.pruefmittelart, 2);
}

TEST_F(InstrumentReference, AnotherFieldIsRefusedAndTheTextUntouched) {
  char buffer[100] = "3";
  char* p = buffer;
  EXPECT_EQ(fnl_PruefmittelWert(4, &p), -1);
  EXPECT_EQ(fnl_PruefmittelWert(-1, &p), -1);
  EXPECT_EQ(p, buffer);
  EXPECT_EQ(lauf.pruefmittelart, 2);
}

}  // namespace
