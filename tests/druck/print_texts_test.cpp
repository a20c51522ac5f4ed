// The print texts from a language file written by hand: warnings before
// continuing, error texts, captions, reference-mark texts, and a file that
// lacks entries or sections.
#include <gtest/gtest.h>

#include <cstring>

#include "druck/druck.h"
#include "fixture.h"
#include "row_name.h"

namespace {

// A line "#n" opens a section; an entry is number;width;"text", and its text is padded with blanks
// to the width. The last line has no number of its own: it is the second text of entry 1 in
// section 11.
const char* const language_file =
    "Charset_No=0\n"
    "#1 allgemein\n"
    "32;45;\"eins-32\"\n"
    "33;45;\"eins-33\"\n"
    "#4 Druck\n"
    "1;70;\"Warnung null\"\n"
    "2;70;\"Warnung eins\"\n"
    "3;70;\"Warnung zwei\"\n"
    "4;70;\"Block eins Warnung\"\n"
    "5;30;\"fuenf\"\n"
    "7;16;\"Gesamt eins    \"\n"
    "8;21;\"Gesamt zwei\"\n"
    "9;45;\"Kalibrierfehler 1\"\n"
    "10;45;\"Kalibrierfehler 2\"\n"
    "11;45;\"Kalibrierfehler 3\"\n"
    "12;45;\"Messfehler\"\n"
    "21;45;\"einundzwanzig\"\n"
    "54;45;\"Messbedingung 1\"\n"
    "60;45;\"Messbedingung 7\"\n"
    "71;45;\"Messbedingung 18\"\n"
    "75;45;\"Messbedingung 20\"\n"
    "76;45;\"Messbedingung 21\"\n"
    "#8\n"
    "28;18;\"acht\"\n"
    "#11 Referenzmarke\n"
    "1;40;\"Referenzmarke suchen\"\n"
    "   \"Referenzmarke gefunden\"\n";

// A second language that lacks entry 2 of section 4 and section 11.
const char* const partial_file =
    "Charset_No=0\n"
    "#4 Druck\n"
    "1;70;\"Warning zero\"\n"
    "3;70;\"Warning two\"\n"
    "54;45;\"Condition 1\"\n";

std::string host(const char* name) { return kuvtest::test_folder() + "/" + name; }

// The text must not be longer than width, because the unsigned difference would wrap to a huge
// count and the string constructor would throw. "Messfehler" at width 45 gets 35 blanks.
std::string padded(const std::string& text, size_t width) {
  return text + std::string(width - text.size(), ' ');
}

class PrintTexts : public ::testing::Test {
 protected:
  // Loaded texts outlive a test, so German is loaded again before each one. This undoes the
  // partial file whatever the test order, since its entries 1, 3 and 54 all stand in the German
  // file too.
  void SetUp() override {
    kuvtest::write_file(host("deutsch.lng"), language_file);
    kuvtest::write_file(host("teil.lng"), partial_file);
    fdv_LanguageDruck(host("deutsch.lng").c_str());
  }
  // Returns the buffer, prefilled with a known word, so that a number for which nothing is written
  // shows up as "unveraendert". 64 bytes hold the 45 characters and the final zero.
  std::string messbed(int n) {
    char buf[64] = "unveraendert";
    char* p = buf;
    fdv_FehlerTextMessbed(n, &p);
    return buf;
  }
  // Callers that do not care about the flag leave it out, and a local takes it.
  std::string warning(int kind, int block, int* flag = nullptr) {
    int f = -1;
    return fdcp_WarnungVorWeitermessen(kind, flag ? flag : &f, block);
  }
};

// Kind, block, the warning text and the continue flag.
struct WarningCase {
  const char* name;
  int kind;
  int block;
  const char* text;
  // The value written through the flag pointer: 1 to continue, 0 not to.
  int flag;
};

// PrintTexts already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Warnings : public PrintTexts, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(Warnings, TextAndFlag) {
  const auto& c = GetParam();
  // -1 is neither of the two results, so a flag left unwritten fails the row.
  int flag = -1;
  EXPECT_EQ(warning(c.kind, c.block, &flag), c.text);
  EXPECT_EQ(flag, c.flag);
}

// Kinds 0, -1 and -5 share the text of kind 1 but clear the flag. In block 1, kind 1 takes entry 4
// and kind 2 gives a single blank. Block 7 is out of range and gives the same as block 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Warnings,
    ::testing::Values(WarningCase{"Kind1", 1, 0, "Warnung null", 1},
                      WarningCase{"KindMinus4", -4, 0, "Warnung null", 1},
                      WarningCase{"Kind0", 0, 0, "Warnung null", 0},
                      WarningCase{"Kind2", 2, 0, "Warnung eins", 1},
                      WarningCase{"KindMinus3", -3, 0, "Warnung eins", 1},
                      WarningCase{"Kind3", 3, 0, "Warnung zwei", 1},
                      WarningCase{"KindMinus5", -5, 0, "Warnung null", 0},
                      WarningCase{"KindMinus1", -1, 0, "Warnung null", 0},
                      WarningCase{"Block1", 1, 1, "Block eins Warnung", 1},
                      WarningCase{"Block1Blank", 2, 1, " ", 1},
                      WarningCase{"BlockOutOfRange", 1, 7, "Warnung null", 1}),
    kuvtest::RowName());

// Numbers 1 to 18 belong to entries 54 to 71, so 7 reads entry 60. Numbers 20 and 21 read entries
// 75 and 76, and 19 has no text.
TEST_F(PrintTexts, ErrorTexts) {
  EXPECT_EQ(messbed(1), padded("Messbedingung 1", 45));
  EXPECT_EQ(messbed(7), padded("Messbedingung 7", 45));
  EXPECT_EQ(messbed(18), padded("Messbedingung 18", 45));
  // The file has no entry 55, yet the result is 45 blanks, not an empty text.
  EXPECT_EQ(messbed(2), std::string(45, ' '));
  // Numbers outside the table leave the caller's text alone.
  EXPECT_EQ(messbed(0), "unveraendert");
  EXPECT_EQ(messbed(19), "unveraendert");
  // 20: an instrument task's error term without its limit.
  EXPECT_EQ(messbed(20), padded("Messbedingung 20", 45));
  // 21: no setting standard chosen.
  EXPECT_EQ(messbed(21), padded("Messbedingung 21", 45));
  EXPECT_EQ(messbed(22), "unveraendert");
  char buf[64] = "";
  char* p = buf;
  fdv_FehlerTextMessm(3, &p);
  EXPECT_EQ(std::string(buf), padded("Kalibrierfehler 3", 45));
  fdv_FehlerTextMessm(4, &p);
  EXPECT_EQ(std::string(buf), padded("Kalibrierfehler 3", 45));
  fdv_FehlerTextMessen(2, &p);
  EXPECT_EQ(std::string(buf), padded("Messfehler", 45));
  // The marker "x" shows that number 1 writes nothing, while number 2 above gave the measuring
  // error.
  std::strcpy(buf, "x");
  fdv_FehlerTextMessen(1, &p);
  EXPECT_EQ(std::string(buf), "x");
}

// Unlike the error texts, captions come without padding: entry 7 loses the blanks it has in the
// file. Number 1 gives entry 7; 4 and 7 both give entry 8.
TEST_F(PrintTexts, CaptionsAreStripped) {
  EXPECT_STREQ(fdcp_PbGesamtauswertung(7), "Gesamt zwei");
  EXPECT_STREQ(fdcp_PbGesamtauswertung(4), "Gesamt zwei");
  EXPECT_STREQ(fdcp_PbGesamtauswertung(1), "Gesamt eins");
}

// Number 2 is the second text of the entry, padded to 40. Number 1 does not come from the file: it
// answers a fixed text even though the file has a first one.
TEST_F(PrintTexts, ReferenceMarkTexts) {
  char** second = fdcpp_TextReferenzmarke(2);
  EXPECT_EQ(std::string(*second), padded("Referenzmarke gefunden", 40));
  char** first = fdcpp_TextReferenzmarke(1);
  EXPECT_STREQ(*first, "das geht nicht mehr");
}

TEST_F(PrintTexts, MissingEntryCostsOnlyThatEntry) {
  // Loads over the German texts set in SetUp, which is what lets the checks below tell replaced
  // entries from kept ones.
  fdv_LanguageDruck(host("teil.lng").c_str());
  EXPECT_EQ(warning(1, 0), "Warning zero");
  EXPECT_EQ(warning(3, 0), "Warning two");
  EXPECT_EQ(warning(2, 0), "Warnung eins");  // the previous language's text stays
  EXPECT_EQ(messbed(1), padded("Condition 1", 45));
  EXPECT_EQ(messbed(7), padded("Messbedingung 7", 45));
  // Section 11 is missing: the reference-mark text stays as well.
  EXPECT_EQ(std::string(*fdcpp_TextReferenzmarke(2)), padded("Referenzmarke gefunden", 40));
  // A missing file changes nothing.
  fdv_LanguageDruck(host("fehlt.lng").c_str());
  // The text is still that of the partial file, so a failed load neither clears the texts nor
  // returns to German.
  EXPECT_EQ(warning(1, 0), "Warning zero");
}

}  // namespace
