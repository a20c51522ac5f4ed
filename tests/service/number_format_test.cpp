// The system's number format and rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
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

TEST(NumberFormat, WidthSignAndRounding) {
  struct Case {
    double value;
    int width, decimals;
    const char* text;
  } cases[] = {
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
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, fmt(c.value, c.width, c.decimals)) << c.value;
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
