// Unit-aware value texts: unit conversion, decimal choice, CSV mode with the
// semicolon, the decimal comma and temperatures in Fahrenheit.
#include <gtest/gtest.h>

#include <string>

#include "kalk/kalk.h"
#include "kalk/records.h"

namespace {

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
  for (const Fall& f : faelle)
    EXPECT_EQ(wert(fni_WertText, f.wert, f.breite, f.stellen, f.unit), f.text) << f.unit;
}

TEST(ValueTexts, DecimalsFollowTheUnitAskedFor) {
  kalk::akt.zoll = 0;
  EXPECT_EQ(wert(fni_WertTextEinheit, 25.4, 10, 3, 0), "    25.400");
  EXPECT_EQ(wert(fni_WertTextEinheit, 25.4, 10, 3, 1), "  1.000000");
  kalk::akt.zoll = 1;
  EXPECT_EQ(wert(fni_WertTextEinheit, 25.4, 10, 3, 0), "   25.4000");
  EXPECT_EQ(wert(fni_WertTextEinheit, 25.4, 10, 3, 1), "     1.000");
}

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
  kalk::glob.csvmodus = 1;
  fnv_WertTextSemikolon(text, &x, 9, 4, 0);
  EXPECT_STREQ(text, "  12.5000;");
  fnv_WertTextCsv(text, &x, 9, 4, 0);
  EXPECT_STREQ(text, " 0.0125000;");
  EXPECT_EQ(x, 12.5);
  kalk::glob.csvmodus = 0;
}

TEST(ValueTexts, DecimalComma) {
  kalk::amp.dezimalkomma = 0;
  EXPECT_EQ(wert(fni_WertTextKomma, 2.54, 8, 3, 0), "   2.540");
  kalk::amp.dezimalkomma = 1;
  EXPECT_EQ(wert(fni_WertTextKomma, 2.54, 8, 3, 0), "   2,540");
  EXPECT_EQ(wert(fni_WertTextKomma, 25.4, 8, 3, 1), "   1,000");
  kalk::amp.dezimalkomma = 0;
}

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

}  // namespace
