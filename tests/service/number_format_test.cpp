// The system's number format and rounding.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>

#include "fixture.h"
#include "platform/textfile.h"
#include "service/service.h"

namespace {

std::string fmt(double v, int w, int d, int plus = -1) {
  char buf[128];
  char* end = plus < 0 ? sprint2d(buf, &v, w, d) : sprint2dv(buf, &v, w, d, plus);
  EXPECT_EQ(std::strlen(buf), static_cast<size_t>(end - buf)) << "end of text for " << v;
  return buf;
}

// A value, the width and decimals it is written with, and the text expected.
struct FormatCase {
  double value;
  int width, decimals;
  const char* text;
};

// Checks the text of every case.
void expect_texts(std::initializer_list<FormatCase> cases) {
  for (const FormatCase& c : cases)
    EXPECT_EQ(c.text, fmt(c.value, c.width, c.decimals)) << c.value << " " << c.decimals;
}

TEST(NumberFormat, WidthSignAndRounding) {
  expect_texts({
      {3.14159, 8, 3, "   3.142"},
      {-3.14159, 8, 3, "  -3.142"},
      {42.0, 6, 0, "   42"},             // no point, width - 1 characters
      {2.5, 3, 0, " 3"},                // positive half rounds away from zero
      {-2.5, 3, 0, "-2"},               // exact negative half rounds toward zero
      {-2.5000011, 3, 0, "-3"},         // beyond the millionth it rounds away
      {2.4999995, 3, 0, " 3"},          // within a millionth below the half
      {0.0004, 8, 3, "   0.000"},
      {-0.0004, 8, 3, "  -0.000"},      // the sign follows the unrounded value
      {-0.0, 8, 3, "   0.000"},         // negative zero is zero
      {123456.789, 6, 2, " 123456.79"}, // too wide: written in full
      {0.05, 1, 2, " 0.05"},
      {99999.12345, 12, 5, " 99999.12345"},  // point at the seventh place
      {1234.5678, 12, 7, " 1234.5678000"},   // beyond 32 bits when scaled
      {-1234567.891, 16, 6, " -1234567.891000"},
  });
}

TEST(NumberFormat, PlusSignVariant) {
  EXPECT_EQ("  +1.5", fmt(1.5, 6, 1, 1));
  EXPECT_EQ("  +0.0", fmt(0.0, 6, 1, 1));
  EXPECT_EQ("  -1.5", fmt(-1.5, 6, 1, 1));
  EXPECT_EQ("   1.5", fmt(1.5, 6, 1, 0));
}

TEST(NumberFormat, ValuesBeyondTheIntegerRangeStayReadable) {
  EXPECT_EQ(" 100000000000000000000.00", fmt(1e20, 3, 2));
  EXPECT_EQ(" inf", fmt(INFINITY, 2, 3));
  EXPECT_EQ("-inf", fmt(-INFINITY, 2, 3));
}

// Decimals beyond 19 (10^20 no longer fits 64 bits) and negative decimals
// count as the nearest of 0..19; magnitudes of 22 integer digits and more
// are written in exponent form.
TEST(NumberFormat, DecimalsAndMagnitudesAreHeldToWhatTheFormatWrites) {
  expect_texts({
      {0.08, 0, 20, " 0.0800000000000000000"},    // 19 decimals, not 1.0023...
      {0.005, 0, 21, " 0.0050000000000000000"},
      {-0.08, 0, 64, "-0.0800000000000000000"},
      {0.08, 0, INT_MAX, " 0.0800000000000000000"},
      {1.25, 0, 25, " 1.2500000000000000000"},
      {0.1, 0, 19, " 0.1000000000000000000"},
      {2.5, 3, -1, " 3"},                         // negative decimals count as 0
      {-2.5, 3, INT_MIN, "-2"},
      {999999999999999868928.0, 0, 0, " 999999999999999868928"},  // 21 digits in full
      {1e21, 0, 0, " 1e+21"},
      {1e300, 10, 2, " 1.00e+300"},
      {-1e300, 0, 2, "-1.00e+300"},
      {DBL_MAX, 0, 3, " 1.798e+308"},
      {std::numeric_limits<double>::quiet_NaN(), 6, 2, "  nan"},
      {-INFINITY, 6, 1, " -inf"},
      {3.14159, INT_MIN, 3, " 3.142"},           // a negative width has no fill
  });
}

// Whatever the value, width and decimals, the text is at most 42 characters
// long, or the width up to 255 when that is more, and nothing is written
// beyond it.
TEST(NumberFormat, EveryTextIsBounded) {
  const double values[] = {0.0,     -0.0,     1.0,      -1.0,     0.08,     1e-300,
                           DBL_TRUE_MIN, 123.456, 9.2e18, -9.2e18, 1e20,  9.99e20,
                           1e21,    -1e21,    1e300,    DBL_MAX,  -DBL_MAX, INFINITY,
                           -INFINITY, std::numeric_limits<double>::quiet_NaN()};
  const int decimals[] = {INT_MIN, -1, 0, 1, 6, 18, 19, 20, 21, 64, 300, INT_MAX};
  const int widths[] = {INT_MIN, -1, 0, 10, 42, 43, 100, 255, 256, INT_MAX};
  for (double v : values) {
    for (int d : decimals) {
      for (int w : widths) {
        char buf[300];
        std::memset(buf, '#', sizeof buf);
        char* end = sprint2dv(buf, &v, w, d, 1);
        size_t bound = w > 255 ? 255 : (w > 42 ? static_cast<size_t>(w) : 42);
        size_t n = static_cast<size_t>(end - buf);
        EXPECT_LE(n, bound) << v << " " << w << " " << d;
        EXPECT_EQ(std::strlen(buf), n) << v << " " << w << " " << d;
        EXPECT_EQ(buf[n + 1], '#') << v << " " << w << " " << d;
      }
    }
  }
}

TEST(NumberFormat, FprintWritesOneLine) {
  FILE* f = plat::open_file("n.txt", "w");
  ASSERT_NE(nullptr, f);
  double v = -2.345;
  EXPECT_EQ(9, fprint(f, &v, 8, 3));
  double wide = 1.0;
  EXPECT_EQ(84, fprint(f, &wide, 200, 1));  // cut to the 84-character buffer
  std::fclose(f);
  std::string text = kuvtest::read_file(kuvtest::test_folder() + "/n.txt");
  EXPECT_EQ("  -2.345\r\n", text.substr(0, 10));
  EXPECT_EQ(10u + 83u + 2u, text.size());
}

TEST(NumberFormat, Rund) {
  struct Case {
    double x;
    int d;
    double r;
  } cases[] = {{2.345, 2, 2.35}, {-2.345, 2, -2.34}, {-2.346, 2, -2.35}, {-2.5, 0, -2.0},
               {2.5, 0, 3.0},    {0.0, 3, 0.0},      {1.23449, 3, 1.234}, {7.0, 0, 7.0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.r, rund(c.x, c.d)) << c.x << " " << c.d;
}

}  // namespace
