// Norm lists: the list of each category row and selection, the gauge-type
// code of each position, the company norms switched by the options file, the
// GOST country word and the older compilation.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "fixture.h"
#include "iso/iso.h"

namespace {

// Checks which norm names the library lists for a category, variant and selection, and which
// gauge-type code belongs to a position. The lists are shared state inside the library: a list
// call applies the options file and can remove company norms for good, and fii_Texttransfer
// rewrites names in place. Tests that expect full or unchanged lists therefore need a start where
// no earlier call has altered them, and options must be written before the first list call.
std::vector<std::string> names(const char** list) {
  std::vector<std::string> result;
  for (; list != nullptr && *list != nullptr; ++list) result.emplace_back(*list);
  return result;
}

// Supplies the options file that the list functions read. Writing it later does not bring back
// norms that an earlier call has removed.
void write_options(const std::string& lines) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", lines);
}

// No options are written here, so the counts are those without company norms: 8 for the first list
// and 9 for {2, 0, 1}. With their keys set to 1 these lists have 9 and 11 names.
TEST(NormLists, CategoryRowAndSelectionPickTheList) {
  struct Case {
    int category, variant, selection;
    const char* first;
    size_t count;
  } cases[] = {
      {0, 0, 1, "ISO 1938:2015 / 1", 8},
      {0, 0, 2, "DIN 2250-1/-2:2008", 1},
      {0, 1, 1, "ISO 286:2010", 1},
      {2, 0, 1, "ISO 1502:1996 (ISO 965)", 9},
      {2, 0, 6, "DIN 40431:1970/72", 1},
      {1, 2, 6, "DIN 40430:1971", 1},
      {4, 0, 2, "DIN 228/234/235:1982", 1},
      {4, 3, 1, "DIN 228/229/230:1982", 1},
      {6, 0, 1, "EN 10226-3 : 2005", 7},
      {6, 1, 2, "ANSI B1.20.3-1976 (R2003)", 1},
      {8, 2, 1, "DIN 878", 1},
      {8, 0, 4, "DIN 863", 1},
      {10, 5, 1, "ISO 1938:2015 / 1", 6},
      {12, 0, 1, "DIN 5480-15 : 2006", 1},
      {12, 1, 1, "DIN 5480-1 : 2006", 1},
      {5, 0, 1, "ISO 1938:2015 / 1", 8},   // empty row: list 0
      {3, 0, 9, "ISO 1938:2015 / 1", 8},   // unnamed entry: list 0
      {7, 2, 0, "ISO 1938:2015 / 1", 8},   // selection 0: list 0
  };
  for (const Case& c : cases) {
    std::vector<std::string> list =
        names(ficpp_StandardZusammenstellung2(c.category, c.variant, c.selection));
    // Calling front() on an empty vector is undefined, so the test has to stop here.
    ASSERT_FALSE(list.empty()) << c.category << "/" << c.variant << "/" << c.selection;
    EXPECT_EQ(list.front(), c.first) << c.category << "/" << c.variant << "/" << c.selection;
    EXPECT_EQ(list.size(), c.count) << c.category << "/" << c.variant << "/" << c.selection;
  }
}

TEST(NormLists, OutsideTheTablesGiveAnEmptyList) {
  // Selection 9 still falls back to list 0, but 10 is outside. Category 13 exists with variant 0
  // and is outside with variant 1.
  const int cases[][3] = {{13, 1, 1}, {14, 0, 1}, {-1, 0, 1}, {0, -1, 1}, {2, 0, 10}, {2, 0, -1}};
  for (const auto& c : cases) {
    const char** list = ficpp_StandardZusammenstellung2(c[0], c[1], c[2]);
    // The raw pointer is checked because names() would turn null into an empty vector too. Callers
    // get a list whose first entry is null, which they can walk without a special case.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0], nullptr) << c[0] << "/" << c[1] << "/" << c[2];
    EXPECT_EQ(fii_Standardcode(c[0], c[1], c[2], 1), 0);
  }
}

// The largest and smallest arguments lie outside the tables too; the category
// row is found without overflowing the sum of category and variant.
TEST(NormLists, ExtremeArgumentsGiveAnEmptyList) {
  // Adding category and variant first would overflow, which is undefined for int. With
  // wrap-around, INT_MIN plus INT_MIN would even give 0 and pick a valid row.
  const int cases[][2] = {{1, INT_MAX},       {INT_MAX, 1}, {INT_MAX, INT_MAX}, {13, INT_MAX},
                          {INT_MAX, 0},       {INT_MIN, 0}, {0, INT_MIN},       {INT_MIN, INT_MIN},
                          {INT_MAX, INT_MIN}, {2, INT_MAX - 1}};
  for (const auto& c : cases) {
    const char** list = ficpp_StandardZusammenstellung2(c[0], c[1], 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0], nullptr) << c[0] << "/" << c[1];
    EXPECT_EQ(fii_Standardcode(c[0], c[1], 1, 1), 0) << c[0] << "/" << c[1];
    list = ficpp_StandardZusammenstellung(c[0], c[1]);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0], nullptr) << c[0] << "/" << c[1];
  }
}

// Positions count from 1, so 0 and -1 give code 0, as does 12 in a list of 11. Position 11 of {2,
// 0, 1} has a code even when the company norms are not listed, because the codes do not depend on
// the options.
TEST(NormCodes, ByPosition) {
  struct Case {
    int category, variant, selection, position, code;
  } cases[] = {
      {2, 0, 1, 5, 271},  {2, 0, 1, 6, 272},  {2, 0, 1, 11, 259}, {2, 0, 1, 12, 0},
      {2, 0, 1, 0, 0},    {0, 0, 1, 1, 265},  {0, 0, 1, 9, 260},  {0, 0, 2, 1, 213},
      {3, 0, 1, 6, 270},  {3, 0, 3, 2, 238},  {8, 3, 3, 1, 216},  {6, 0, 1, 7, 262},
      {7, 0, 1, 4, 243},  {10, 0, 1, 6, 247}, {13, 0, 1, 1, 254}, {2, 0, 1, 16, 0},
      {2, 0, 1, -1, 0},   {0, 0, 0, 1, 265},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fii_Standardcode(c.category, c.variant, c.selection, c.position), c.code)
        << c.category << "/" << c.variant << "/" << c.selection << "/" << c.position;
  }
}

TEST(CompanyNorms, KeysSetToOneKeepThem) {
  // The key is found in lower case and with blanks around the equals sign, and lines may end in CR
  // LF.
  write_options("vw_standard = 1\r\nHOLTRAB_7162=1\r\n");
  std::vector<std::string> thread = names(ficpp_StandardZusammenstellung2(2, 0, 1));
  // The two company norms sit at the end, so the nine names before them keep their positions
  // whether or not they are removed.
  ASSERT_EQ(thread.size(), 11u);
  EXPECT_EQ(thread[9], "VW 130 03 :1980 - Arbeitslehren");
  EXPECT_EQ(thread[10], "VW 130 03 :1980 - Abnahmelehren");
  std::vector<std::string> plain = names(ficpp_StandardZusammenstellung2(0, 0, 1));
  ASSERT_EQ(plain.size(), 9u);
  EXPECT_EQ(plain[8], "Holtrab-Norm DIN 7162 (bis50mm)");
}

TEST(CompanyNorms, MissingKeysRemoveThemAndCreateTheFile) {
  // With no options written, both keys count as not set, which leaves 9 of 11 and 8 of 9 names.
  // Reading the keys is also what creates the file.
  EXPECT_EQ(names(ficpp_StandardZusammenstellung2(2, 0, 1)).size(), 9u);
  EXPECT_EQ(names(ficpp_StandardZusammenstellung2(0, 0, 1)).size(), 8u);
  EXPECT_TRUE(kuvtest::exists(kuvtest::test_folder() + "/kuvxp.ini"));
}

TEST(CompanyNorms, OnlyTheirOwnKeyCountsAndTheFirstLineWins) {
  // The first VW_STANDARD line holds 2, which is not 1, so its two norms go and the second line
  // has no effect. The other key is judged by itself, and its norm stays.
  write_options("VW_STANDARD=2\r\nVW_STANDARD=1\r\nHOLTRAB_7162=1\r\n");
  EXPECT_EQ(names(ficpp_StandardZusammenstellung2(2, 0, 1)).size(), 9u);
  EXPECT_EQ(names(ficpp_StandardZusammenstellung2(0, 0, 1)).size(), 9u);
}

TEST(CompanyNorms, RemovalLastsForTheProcess) {
  write_options("VW_STANDARD=0\r\n");
  EXPECT_EQ(names(ficpp_StandardZusammenstellung2(2, 0, 1)).size(), 9u);
  write_options("VW_STANDARD=1\r\nHOLTRAB_7162=1\r\n");
  EXPECT_EQ(names(ficpp_StandardZusammenstellung2(2, 0, 1)).size(), 9u);
  // This list is asked for here for the first time, yet its norm is gone: the first call, made for
  // another list, already applied both keys while HOLTRAB_7162 was missing.
  EXPECT_EQ(names(ficpp_StandardZusammenstellung2(0, 0, 1)).size(), 8u);
  // The codes of the removed positions stay.
  EXPECT_EQ(fii_Standardcode(2, 0, 1, 10), 258);
}

TEST(GostWord, ActionOneRespellsBothNames) {
  // Keeps the company norms, so the respelling is checked on the full list of 11 names.
  write_options("VW_STANDARD=1\r\n");
  EXPECT_EQ(fii_Texttransfer(1, "\xC3\xCE\xD1\xD2"), 0);
  std::vector<std::string> thread = names(ficpp_StandardZusammenstellung2(2, 0, 1));
  ASSERT_EQ(thread.size(), 11u);
  // The word occurs twice in each of the two names, and both places must change. The blank after
  // \xD2 also ends the hex escape; a digit directly behind it would be read as part of the escape.
  EXPECT_EQ(thread[4], "\xC3\xCE\xD1\xD2 24997:2004 (\xC3\xCE\xD1\xD2 16093)");
  EXPECT_EQ(thread[5], "\xC3\xCE\xD1\xD2 24997:2004 (\xC3\xCE\xD1\xD2 16093; n>1)");
  EXPECT_EQ(thread[6], "ANSI/ASME B1.16M-1984 (R2001)");
  // The plain-gauge GOST names of list 9 keep their spelling.
  EXPECT_EQ(names(ficpp_StandardZusammenstellung2(3, 0, 1))[4], "GOST 16093:2004");
}

TEST(GostWord, OtherActionsLeaveTheNames) {
  EXPECT_EQ(fii_Texttransfer(0, "ABCD"), 0);
  EXPECT_EQ(fii_Texttransfer(2, "ABCD"), 0);
  // A null word is accepted even with action 1 and leaves the names as they were.
  EXPECT_EQ(fii_Texttransfer(1, nullptr), 0);
  EXPECT_EQ(names(ficpp_StandardZusammenstellung2(2, 0, 1))[4], "GOST 24997:2004 (GOST 16093)");
}

TEST(GostWord, ALongWordIsCutToSevenCharacters) {
  // The word has 52 letters and appears twice per name, so the cut to ABCDEFG applies at both
  // places and the text after each must stay whole.
  EXPECT_EQ(fii_Texttransfer(1, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ"), 0);
  std::vector<std::string> thread = names(ficpp_StandardZusammenstellung2(2, 0, 1));
  EXPECT_EQ(thread[4], "ABCDEFG 24997:2004 (ABCDEFG 16093)");
  EXPECT_EQ(thread[5], "ABCDEFG 24997:2004 (ABCDEFG 16093; n>1)");
}

TEST(OldCompilation, ListsByCategoryRow) {
  std::vector<std::string> plain = names(ficpp_StandardZusammenstellung(0, 0));
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(plain.front(), "DIN 7150-2:2007 / 1");
  EXPECT_EQ(plain.back(), "B.S. 969 : 1982");
  std::vector<std::string> thread = names(ficpp_StandardZusammenstellung(1, 1));
  EXPECT_EQ(thread.size(), 17u);
  EXPECT_EQ(thread.front(), "ISO 1502:1996 (ISO 965)");
  // An empty row stays empty here, whereas ficpp_StandardZusammenstellung2 answers category 5 with
  // list 0.
  for (int row : {5, 9, 11}) EXPECT_TRUE(names(ficpp_StandardZusammenstellung(row, 0)).empty());
  EXPECT_EQ(names(ficpp_StandardZusammenstellung(8, 3)).front(), "DIN 878");
  EXPECT_TRUE(names(ficpp_StandardZusammenstellung(14, 0)).empty());
  EXPECT_TRUE(names(ficpp_StandardZusammenstellung(-1, 0)).empty());
}

TEST(OldCompilation, AppliesTheCompanyNormKeys) {
  write_options("VW_STANDARD=0\r\nHOLTRAB_7162=1\r\n");
  // The result is not needed; the call is made because it applies the options. It removes the two
  // VW norms, so the newer function still lists 9 names after the key has been set to 1.
  ficpp_StandardZusammenstellung(2, 0);
  write_options("VW_STANDARD=1\r\nHOLTRAB_7162=1\r\n");
  EXPECT_EQ(names(ficpp_StandardZusammenstellung2(2, 0, 1)).size(), 9u);
  EXPECT_EQ(names(ficpp_StandardZusammenstellung2(0, 0, 1)).size(), 9u);
}

}  // namespace
