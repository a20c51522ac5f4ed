// Gauge designations: how each gauge type joins its parts.
#include <gtest/gtest.h>

#include <string>

#include "iso/iso.h"

namespace {

// Checks the text that fis_Lehrenbezeichnung joins from a gauge-type code, a type number and up to
// five text parts. A table of cases drives the main test, and two more cover null parts and parts
// too long for the result. A row's t1 to t5 enter the call in that order, with a fixed text passed
// between t2 and t3, so t3 is the function's sixth argument.
struct Case {
  int code;
  int type;
  const char* t1;
  const char* t2;
  const char* t3;
  const char* t4;
  const char* t5;
  const char* expected;
};

TEST(Designation, JoinsThePartsByGaugeType) {
  // For code 237 the pitch t1 is multiplied by t5: 7 and 2 give Tr40x14P7, while a t5 of 1 leaves
  // out the P part. For code 213 the type picks the prefix, and 5 or -1 gives "0".
  const Case cases[] = {
      {237, 0, "7", "7H", "40", "", "2", "Tr40x14P7 - 7H"},
      {237, 0, "7", "7H", "40", "", "1", "Tr40x7 - 7H"},
      {238, 0, "7", "7e", "40", "", "", "Tr40x7 - 7e"},
      {239, 0, "1.5", "7H", "10", "", "3", "Tr10x4.5P1.5 - 7H"},
      {240, 0, "1.25", "7H", "10", "", "2", "Tr10x2.5P1.25 - 7H"},
      {240, 0, "5", "8c", "60", "", "4", "Tr60x20P5 - 8c"},
      {213, 0, "20", "", "H7", "", "", "B-H7"},
      {213, 1, "20", "", "H7", "", "", "C-H7"},
      {213, 2, "20", "", "H7", "", "", "R-H720"},
      {213, 3, "20", "", "H7", "", "", "FC-H7"},
      {213, 5, "20", "", "H7", "", "", "0-H7"},
      {213, -1, "20", "", "H7", "", "", "0-H7"},
      {235, 0, "G 1/2", "", "", "", "", "G 1/2"},
      {236, 0, "G 1/2", "A", "", "", "", "G 1/2-A"},
      {241, 0, "R 1/2", "", "", "lang", "", "R 1/2 lang"},
      {242, 0, "1/2", "", "", "kurz", "", "K - 1/2"},
      {242, 0, "1/2", "", "", "kurz!", "", "K - 1/2 kurz"},
      {246, 0, "1.5", "6H", "20", "", "2", "M20x1.5 - 6H"},
      {247, 0, "2.5", "6g", "20", "", "1", "M20 - 6g"},
      {246, 0, "1", "6H", "8", "", "", "M8x1 - 6H"},
      {248, 0, "1/4-20", "2A", "", "", "2", "1/4-20 UNC-2A"},
      {248, 0, "1/4-28", "2B", "", "", "3", "1/4-28 UNF-2B"},
      {248, 0, "1/4-32", "3A", "", "", "20", "1/4-32 UNEF-3A"},
      {248, 0, "1/4-36", "3A", "", "", "25", "1/4-36 UN-3A"},
      {248, 0, "X", "2A", "", "", "330", "X UN-2A"},
      {248, 0, "X", "2A", "", "", "0", "X UN-2A"},
      {248, 0, "X", "2A", "", "", "267", "X UNC-2A"},
      {204, 0, "12 H7", "x", "y", "z", "1", "12 H7"},
      {18, 0, "abc", "x", "y", "z", "1", "abc"},
  };
  for (const Case& c : cases) {
    const char* text = fis_Lehrenbezeichnung(c.code, c.type, c.t1, c.t2, "ignored", c.t3, c.t4, c.t5);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, c.expected) << c.code << " " << c.expected;
  }
}

TEST(Designation, MissingPartsCountAsEmpty) {
  EXPECT_STREQ(fis_Lehrenbezeichnung(236, 0, "G 1", nullptr, nullptr, nullptr, nullptr, nullptr),
               "G 1");
  EXPECT_STREQ(fis_Lehrenbezeichnung(0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), "");
}

TEST(Designation, LongPartsAreCut) {
  std::string long_part(1000, 'A');
  // The result must be all A, so the cut falls before the " UNC-" that would follow the first
  // part.
  const char* text =
      fis_Lehrenbezeichnung(248, 0, long_part.c_str(), long_part.c_str(), "", "", "", "2");
  std::string result = text;
  EXPECT_LT(result.size(), long_part.size());
  EXPECT_EQ(result, std::string(result.size(), 'A'));
  // 99 times 1e300 has about 300 digits in fixed notation, so just the start of the text is
  // compared.
  text = fis_Lehrenbezeichnung(237, 0, "1e300", "7H", "", "40", "", "99");
  EXPECT_EQ(std::string(text).rfind("Tr40x", 0), 0u);
}

}  // namespace
