// Unit-aware value texts: unit conversion, decimal choice, CSV mode with the
// semicolon, the decimal comma and temperatures in Fahrenheit.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "kalk/kalk.h"
#include "kalk/records.h"

namespace {

// The formatter gets a pointer to the local copy x, so the check after the call shows whether it
// changed the value it was given. The buffer starts out uninitialised, so the formatter must end
// the text itself.
std::string wert(int (*f)(char*, double*, int, int, int), double v, int w, int d, int unit) {
  char text[64];
  double x = v;
  f(text, &x, w, d, unit);
  EXPECT_EQ(x, v) << "the caller's value stays";
  return text;
}

TEST(ValueTexts, EachUnitIndex) {
  struct Fall {
    double wert;
    int unit, breite, stellen;
    const char* text;
  } faelle[] = {
      {12.5, 0, 9, 4, "  12.5000"},          // mm
      {25.4, 1, 9, 4, "   1.0000"},          // inch
      {3.25, 2, 7, 2, "   3.25"},            // µm: the value as given
      {50.8, 3, 9, 1, "      2.0"},          // µin: converted like inches
      {30.5, 4, 7, 2, "  30.50"},            // degrees
      {-12.5, -1, 9, 4, " -12.5000"},        // negative unit: millimetres
  };
  // Lengths are divided by 25.4 for units 1 and 3: 50.8 gives 2.0. The unit streamed on failure
  // tells which row broke.
  for (const Fall& f : faelle)
    EXPECT_EQ(wert(fni_WertText, f.wert, f.breite, f.stellen, f.unit), f.text) << f.unit;
}

// The decimals asked for count for the unit set in akt.zoll; asking for the other unit adjusts
// them. With millimetres set, 3 decimals become 6 for inches; with inches set, 3 become 4 for
// millimetres.
TEST(ValueTexts, DecimalsFollowTheUnitAskedFor) {
  kalk::akt.zoll = 0;
  EXPECT_EQ(wert(fni_WertTextEinheit, 25.4, 10, 3, 0), "    25.400");
  EXPECT_EQ(wert(fni_WertTextEinheit, 25.4, 10, 3, 1), "  1.000000");
  kalk::akt.zoll = 1;
  EXPECT_EQ(wert(fni_WertTextEinheit, 25.4, 10, 3, 0), "   25.4000");
  EXPECT_EQ(wert(fni_WertTextEinheit, 25.4, 10, 3, 1), "     1.000");
}

// The sign counts towards the width: two blanks and +1.5 fill the 6 characters.
TEST(ValueTexts, PlusSign) {
  EXPECT_EQ(wert(fni_WertTextV, 1.5, 6, 1, 0), "  +1.5");
  EXPECT_EQ(wert(fni_WertTextV, -1.5, 6, 1, 0), "  -1.5");
}

TEST(ValueTexts, SemicolonAndCsv) {
  char text[64];
  double x = 12.5;
  kalk::glob.csvmodus = 0;
  fnv_WertTextSemikolon(text, &x, 9, 4, 0);
  EXPECT_STREQ(text, "  12.5000");
  fnv_WertTextCsv(text, &x, 9, 4, 0);
  EXPECT_STREQ(text, "  12.5000");
  // In CSV mode the semicolon comes on top of the width, so 9 wide gives 10 characters. The Csv
  // variant also divides by 1000 and adds three decimals: 12.5 with 4 decimals becomes 0.0125 with
  // 7, which keeps the resolution.
  kalk::glob.csvmodus = 1;
  fnv_WertTextSemikolon(text, &x, 9, 4, 0);
  EXPECT_STREQ(text, "  12.5000;");
  fnv_WertTextCsv(text, &x, 9, 4, 0);
  EXPECT_STREQ(text, " 0.0125000;");
  EXPECT_EQ(x, 12.5);
  // The mode is global state, so it goes back to plain text for whatever runs next.
  kalk::glob.csvmodus = 0;
}

TEST(ValueTexts, DecimalComma) {
  kalk::amp.dezimalkomma = 0;
  EXPECT_EQ(wert(fni_WertTextKomma, 2.54, 8, 3, 0), "   2.540");
  kalk::amp.dezimalkomma = 1;
  EXPECT_EQ(wert(fni_WertTextKomma, 2.54, 8, 3, 0), "   2,540");
  // Conversion and comma work together: 25.4 is first turned into 1 inch.
  EXPECT_EQ(wert(fni_WertTextKomma, 25.4, 8, 3, 1), "   1,000");
  kalk::amp.dezimalkomma = 0;
}

// The last argument tells a temperature from a difference: 20 degrees become 20 x 1.8 + 32 = 68,
// while a difference of 1 becomes 1.8 without the offset.
TEST(ValueTexts, Temperatures) {
  char text[32];
  double t = 20.0, d = 1.0;
  kalk::akt.fahrenheit = 1;
  fnv_TemperaturText(text, &t, 6, 1, 0);
  EXPECT_STREQ(text, "  68.0");
  fnv_TemperaturText(text, &d, 6, 1, 1);
  EXPECT_STREQ(text, "   1.8");
  kalk::akt.fahrenheit = 0;
  fnv_TemperaturText(text, &t, 6, 1, 0);
  EXPECT_STREQ(text, "  20.0");
  EXPECT_DOUBLE_EQ(fnd_ZollFaktor(1), 1 / 25.4);
  EXPECT_DOUBLE_EQ(fnd_ZollFaktor(0), 1.0);
}

// Values the formatter cannot write digit for digit, and decimals beyond
// what it writes: the text stays within the field (or the longest number of
// 21 characters) and never runs past the caller's buffer.
struct Grenzfall {
  const char* name;
  double wert;
  int breite, stellen;
  // Expected text, or nullptr where only the length is checked.
  const char* text;
};

// Without decimals the text is one character shorter than the width, hence five stars for width 6.
// Decimals are capped at 15 and negative ones count as 0; 2.5 then rounds up to 3, not to the even
// 2.
const Grenzfall grenzfaelle[] = {
    {"huge", 1e300, 9, 4, "*********"},
    {"huge negative", -1e300, 9, 4, "*********"},
    {"infinite", std::numeric_limits<double>::infinity(), 9, 4, "*********"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), 9, 4, "*********"},
    {"huge without decimals", 1e300, 6, 0, "*****"},
    {"too many digits", 1e15, 9, 4, "*********"},
    {"largest written", 123456789012.0, 9, 4, " 123456789012.0000"},
    {"decimals 64", 1.5, 9, 64, " 1.500000000000000"},
    {"decimals INT_MAX", 0.0, 9, std::numeric_limits<int>::max(), " 0.000000000000000"},
    {"negative decimals", 2.5, 5, -3, "   3"},
    {"negative width", 2.5, -7, 1, " 2.5"},
    {"width beyond a line", 1.0, 500, 0, nullptr},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Grenzfall.
void PrintTo(const Grenzfall& f, std::ostream* os) { *os << f.name; }

class ValueTextBounds : public ::testing::TestWithParam<Grenzfall> {};

TEST_P(ValueTextBounds, TextStaysWithinItsField) {
  const Grenzfall& f = GetParam();
  char text[160];
  // The filler makes a missing terminator show up as trailing x characters.
  std::memset(text, 'x', sizeof text);
  double x = f.wert;
  fni_WertText(text, &x, f.breite, f.stellen, 0);
  if (f.text) {
    EXPECT_STREQ(text, f.text);
  } else {
    EXPECT_EQ(std::strlen(text), 98u);  // 99 wide, no point: one less
  }
  // Expecting the same text relies on akt.fahrenheit being 0, as no conversion may take place.
  fnv_TemperaturText(text, &x, f.breite, f.stellen, 0);
  if (f.text) {
    EXPECT_STREQ(text, f.text);
  }
  fnv_WertTextCsv(text, &x, f.breite, f.stellen, 0);
  // 100 is the widest field of 99 plus a semicolon.
  EXPECT_LE(std::strlen(text), 100u);
}

INSTANTIATE_TEST_SUITE_P(Values, ValueTextBounds, ::testing::ValuesIn(grenzfaelle),
                         [](const ::testing::TestParamInfo<Grenzfall>& info) {
                           std::string n = info.param.name;
                           // Test names may hold only letters, digits and underscores, so "not a
                           // number" becomes "not_a_number". Names must still differ after this.
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST(ValueTexts, NullTextOrValueWritesNothing) {
  char text[16] = "unchanged";
  double x = 1.0;
  EXPECT_EQ(fni_WertText(nullptr, &x, 9, 4, 0), 0);
  EXPECT_EQ(fni_WertText(text, nullptr, 9, 4, 0), 0);
  EXPECT_EQ(fni_WertTextEinheit(text, nullptr, 9, 4, 0), 0);
  EXPECT_EQ(fni_WertTextV(text, nullptr, 9, 4, 0), 0);
  EXPECT_EQ(fni_WertTextKomma(text, nullptr, 9, 4, 0), 0);
  fnv_WertTextSemikolon(text, nullptr, 9, 4, 0);
  fnv_WertTextCsv(text, nullptr, 9, 4, 0);
  fnv_TemperaturText(text, nullptr, 6, 1, 0);
  fnv_TemperaturText(nullptr, &x, 6, 1, 0);
  // One comparison at the end covers all the calls above, since any of them writing to the buffer
  // would change it.
  EXPECT_STREQ(text, "unchanged");
}

}  // namespace
