// The language-file reader: sections, entries cut or padded to a width,
// multi-line entries, missing entries, syntax errors and "lang.log".
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>

#include "fixture.h"
#include "lang/lang.h"
#include "row_name.h"

namespace {

// A small language file written by hand (LF line ends; the tests also write
// it with CR LF).
const char* const sample_file =
    "Charset_No=0\n"
    "#1 dialog texts\n"
    "1;7;\"Hallo\"\n"
    "   comment line without separator\n"
    "2;7;\"abc\"\n"
    "3;42;\"0123456789012345678901234567890123456789\"\n"
    "4;7;\"\"\n"
    "6;7;\"xyz\" trailing words\n"
    "\n"
    "7;9;\"width\"\n"
    "#2 two-line entries\n"
    "1;8;\"single\"\n"
    "2;8;\"first\"\n"
    "   \"second\"\n"
    "3;4;\"ok\"\n"
    "#3\n"
    "1;4;\"ab\"\n";

// Expects text with bare LF line ends: a CR is put before each LF unconditionally, so text that
// already has CR LF would end up with CR CR LF.
std::string with_crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string host(const char* name) { return kuvtest::test_folder() + "/" + name; }

std::string lang_log() { return kuvtest::read_file(host("lang.log")); }

// The reader's calls with plain arguments.
int open_section(const char* file, int section) {
  int nr = 0;
  int line = 1;
  return sprachelesen(&nr, const_cast<char*>(file), &line, section, 0, 0);
}

// Number -1 closes the reader's file and answers 0 even when none is open, so tests may call it at
// any time to get a known start.
int close_reader() {
  int nr = -1;
  int line = 1;
  char dummy[4] = "";
  return sprachelesen(&nr, dummy, &line, 0, 0, 0);
}

// The answer is 0 for an entry read, 1 for a missing one and 2 for a syntax error. The buffer
// needs width + 1 bytes for the closing NUL. The reader gets the addresses of local copies of the
// number and line, so whatever it stores there is lost to the caller.
int read_entry(int n, char* buffer, int width, int strip = 0, int line = 1, int count = 1) {
  int nr = n;
  return sprachelesen(&nr, buffer, &line, count, width, strip);
}

class LanguageFile : public ::testing::TestWithParam<bool> {
 protected:
  // The reader keeps its file open between calls and ignores a new name while it does, so it must
  // be closed before the file is written anew. Removing the log makes later comparisons cover the
  // running case alone.
  void SetUp() override {
    close_reader();
    ::unlink(host("lang.log").c_str());
    std::string text = sample_file;
    kuvtest::write_file(host("sprache.lng"), GetParam() ? with_crlf(text) : text);
  }
  void TearDown() override { close_reader(); }
};

// Each case runs once with LF and once with CR LF against the same expected texts, so a CR that
// reached a buffer or the log would fail the second run.
INSTANTIATE_TEST_SUITE_P(LineEnds, LanguageFile, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CrLf" : "Lf"; });

TEST_P(LanguageFile, EntriesAreCutOrPaddedToTheWidth) {
  char buf[64];
  ASSERT_EQ(open_section("sprache.lng", 1), 0);
  EXPECT_EQ(read_entry(1, buf, 5), 0);
  EXPECT_STREQ(buf, "Hallo");
  EXPECT_EQ(read_entry(2, buf, 5), 0);
  EXPECT_STREQ(buf, "abc  ");
  EXPECT_EQ(read_entry(6, buf, 5, 1), 0);
  EXPECT_STREQ(buf, "xyz");
  EXPECT_EQ(lang_log(), "");
}

TEST_P(LanguageFile, EmptyTextGivesBlanksOrOneBlankWhenStripped) {
  char buf[16];
  ASSERT_EQ(open_section("sprache.lng", 1), 0);
  EXPECT_EQ(read_entry(4, buf, 5, 0, 1, 2), 0);  // line 1 of count 2: position kept
  EXPECT_STREQ(buf, "     ");
  EXPECT_EQ(read_entry(4, buf, 5, 1), 0);
  EXPECT_STREQ(buf, " ");
}

TEST_P(LanguageFile, TextLongerThanTheWidthIsCutAndReportedAsSyntaxError) {
  char buf[64];
  ASSERT_EQ(open_section("sprache.lng", 1), 0);
  // The length field counts both quotes: 40 characters give 42, while width 30 calls for 32, hence
  // the length warning. The error follows because no closing quote stands after the 30th
  // character.
  EXPECT_EQ(read_entry(3, buf, 30), 2);
  const std::string text30 = "012345678901234567890123456789";
  EXPECT_EQ(std::string(buf), text30);
  const std::string line = "3;42;\"0123456789012345678901234567890123456789\"";
  // The last logged line shows how far the reader got: the 6 characters of 3;42;" and 30 of text
  // make 36.
  EXPECT_EQ(lang_log(), "\r\nlfd. Nr. 3   Zeilenlaenge. 30 jedoch hier: 42"
                        "\r\n" + line + " \r\nFehler in Zeile 3  "
                        "\r\nbuffer=" + text30 +
                        "\r\n" + line.substr(0, 36) + " 36");
  // The reader goes on behind the faulty entry.
  EXPECT_EQ(read_entry(4, buf, 5), 0);
}

TEST_P(LanguageFile, WidthMismatchIsOnlyAWarning) {
  char buf[16];
  ASSERT_EQ(open_section("sprache.lng", 1), 0);
  // Width 8 calls for a length field of 10 but the entry says 7, so a warning is logged. The text
  // is still read and padded to 8, and the answer stays 0.
  EXPECT_EQ(read_entry(1, buf, 8), 0);
  EXPECT_STREQ(buf, "Hallo   ");
  EXPECT_EQ(lang_log(), "\r\nlfd. Nr. 1   Zeilenlaenge. 8 jedoch hier: 7");
}

TEST_P(LanguageFile, MissingEntryCostsOnlyThatEntry) {
  char buf[16];
  ASSERT_EQ(open_section("sprache.lng", 1), 0);
  EXPECT_EQ(read_entry(2, buf, 5), 0);
  std::strcpy(buf, "keep  ");
  // Section 1 goes from entry 4 to 6. The search for 5 must not use up entry 6, which the next
  // call still has to find.
  EXPECT_EQ(read_entry(5, buf, 5), 1);
  EXPECT_STREQ(buf, "keep  ");
  EXPECT_EQ(read_entry(6, buf, 5), 0);
  EXPECT_STREQ(buf, "xyz  ");
  EXPECT_EQ(read_entry(7, buf, 7), 0);
  EXPECT_STREQ(buf, "width  ");
  EXPECT_EQ(lang_log(), "\r\nlfd. Nr. 5  nicht da");
}

TEST_P(LanguageFile, EntryBehindTheSectionEndIsMissingAndLaterSectionsAreStillFound) {
  char buf[16] = "old  ";
  ASSERT_EQ(open_section("sprache.lng", 1), 0);
  // Entry 9 is sought up to the end of section 1. The search must not lose the start of section 2,
  // since sections are only sought forward, and entry 1 must be readable again afterwards.
  EXPECT_EQ(read_entry(9, buf, 5, 1), 1);
  EXPECT_STREQ(buf, "old");  // left as it was, trailing blanks removed
  EXPECT_EQ(lang_log(), "\r\nlfd. Nr. 9  nicht da");
  EXPECT_EQ(read_entry(1, buf, 5), 0);
  EXPECT_STREQ(buf, "Hallo");
  ASSERT_EQ(open_section("sprache.lng", 2), 0);
  EXPECT_EQ(read_entry(1, buf, 6), 0);
  EXPECT_STREQ(buf, "single");
}

TEST_P(LanguageFile, TwoLineEntryIsReadLineByLine) {
  char buf[16];
  ASSERT_EQ(open_section("sprache.lng", 2), 0);
  EXPECT_EQ(read_entry(2, buf, 6, 0, 1, 2), 0);
  EXPECT_STREQ(buf, "first ");
  EXPECT_EQ(read_entry(2, buf, 6, 0, 2, 2), 0);
  EXPECT_STREQ(buf, "second");
  EXPECT_EQ(read_entry(3, buf, 2), 0);
  EXPECT_STREQ(buf, "ok");
}

TEST_P(LanguageFile, LineBeyondTheCountLeavesTheBuffer) {
  char buf[16] = "as it was";
  ASSERT_EQ(open_section("sprache.lng", 2), 0);
  EXPECT_EQ(read_entry(1, buf, 6, 0, 3, 2), 0);
  EXPECT_STREQ(buf, "as it was");
  EXPECT_EQ(read_entry(1, buf, 6), 0);  // the call stepped back
  EXPECT_STREQ(buf, "single");
}

TEST_P(LanguageFile, SectionsAreSoughtForwardOnly) {
  char buf[16];
  ASSERT_EQ(open_section("sprache.lng", 2), 0);
  EXPECT_EQ(open_section("sprache.lng", 1), 1);  // lies before: not found, file at its end
  // Section 3 lies ahead of section 2, yet it is not found either, because the failed search has
  // used up the file. Only closing and opening again starts from the top.
  EXPECT_EQ(open_section("sprache.lng", 3), 1);
  EXPECT_EQ(close_reader(), 0);
  ASSERT_EQ(open_section("sprache.lng", 1), 0);
  EXPECT_EQ(read_entry(1, buf, 5), 0);
  ASSERT_EQ(open_section("sprache.lng", 3), 0);
  EXPECT_EQ(read_entry(1, buf, 2), 0);
  EXPECT_STREQ(buf, "ab");
}

TEST_P(LanguageFile, OpenFileIsNotReopenedNorRewound) {
  char buf[16];
  ASSERT_EQ(open_section("sprache.lng", 2), 0);
  // A caller that changes files must close first: here the new name is ignored without an error
  // and section 3 comes from the old file.
  EXPECT_EQ(open_section("missing.lng", 3), 0);  // the open file is used
  EXPECT_EQ(read_entry(1, buf, 2), 0);
  EXPECT_STREQ(buf, "ab");
}

TEST(LanguageReader, MissingFileOrNoFileAnswersOne) {
  char buf[8] = "abc";
  ::unlink(host("lang.log").c_str());
  EXPECT_EQ(close_reader(), 0);  // close without an open file
  EXPECT_EQ(open_section("no_such.lng", 1), 1);
  EXPECT_EQ(lang_log(), "");
  EXPECT_EQ(read_entry(1, buf, 3), 1);
  EXPECT_STREQ(buf, "abc");
}

// Malformed entries: each file holds section 1 with the lines given; entry 1
// is read with width 5.
struct Malformed {
  const char* name;
  const char* lines;
  int result;
  const char* buffer;  // buffer afterwards ("=" = unchanged "-----")
};

class MalformedEntry : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedEntry, IsASyntaxErrorAndStaysInsideTheBuffer) {
  const Malformed& m = GetParam();
  close_reader();
  kuvtest::write_file(host("bad.lng"), std::string("#1\n") + m.lines);
  ASSERT_EQ(open_section("bad.lng", 1), 0);
  char buf[16];
  // The dashes and their NUL take bytes 0 to 5, exactly what width 5 may use. A changed Z from
  // byte 6 on means a write past the end.
  std::memset(buf, 'Z', sizeof buf);
  std::strcpy(buf, "-----");
  EXPECT_EQ(read_entry(1, buf, 5), m.result);
  EXPECT_STREQ(buf, std::strcmp(m.buffer, "=") == 0 ? "-----" : m.buffer);
  for (size_t i = 6; i < sizeof buf; ++i) EXPECT_EQ(buf[i], 'Z') << "byte " << i;
  close_reader();
}

// A faulty line ahead of the wanted entry ends the search with 2, even though a good entry 1
// follows. An oversized entry number is no syntax error: entry 1 just counts as missing. Where the
// text had begun, the part read stays in the buffer without padding.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedEntry,
    ::testing::Values(
        Malformed{"MissingClosingQuote", "1;7;\"abc\n", 2, "abc"},
        Malformed{"NoQuote", "1;7;abc\n", 2, "="},
        Malformed{"NumberNotDecimal", "x;7;\"abc\"\n1;7;\"abc\"\n", 2, "="},
        Malformed{"NoSecondSeparator", "1;7 \"abc\"\n", 2, "="},
        Malformed{"LengthNotDecimal", "1;;\"abc\"\n", 2, "="},
        Malformed{"LineOf120Characters",
                  "2;7;\"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijab"
                  "cdefghijabcdefghijabcdefghijabcdefghijabcdefghij\"\n1;7;\"abc\"\n",
                  2, "="},
        Malformed{"HugeNumbers", "99999999999999999999;99999999999999999;\"abc\"\n", 1, "="},
        Malformed{"LongTextWithoutQuote",
                  "1;7;\"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghij\n", 2, "abcde"}),
    kuvtest::RowName());

// A length field of any size or sign is only a warning with the value read
// (cut to the int range); the text is still read.
struct OddLength {
  const char* name;
  const char* field;
  const char* logged;
};

class OddLengthField : public ::testing::TestWithParam<OddLength> {};

TEST_P(OddLengthField, IsOnlyAWarning) {
  close_reader();
  ::unlink(host("lang.log").c_str());
  // Width 5 matches only a length of 7, so each field here must give a warning. With -7, a lost
  // sign would show as a missing warning.
  kuvtest::write_file(host("laenge.lng"), std::string("#1\n1;") + GetParam().field + ";\"abc\"\n");
  ASSERT_EQ(open_section("laenge.lng", 1), 0);
  char buf[8];
  EXPECT_EQ(read_entry(1, buf, 5), 0);
  EXPECT_STREQ(buf, "abc  ");
  EXPECT_EQ(lang_log(),
            std::string("\r\nlfd. Nr. 1   Zeilenlaenge. 5 jedoch hier: ") + GetParam().logged);
  close_reader();
}

// The lower limit is -2147483647, one above the smallest 32-bit int, so the first two rows log the
// same number.
INSTANTIATE_TEST_SUITE_P(
    Fields, OddLengthField,
    ::testing::Values(OddLength{"MostNegative", "-2147483647", "-2147483647"},
                      OddLength{"BelowTheIntRange", "-99999999999", "-2147483647"},
                      OddLength{"AboveTheIntRange", "99999999999", "2147483647"},
                      OddLength{"Negative", "-7", "-7"}),
    kuvtest::RowName());

TEST(LanguageReader, LastLineWithoutLineEndIsRead) {
  close_reader();
  kuvtest::write_file(host("end.lng"), "#1\r\n1;5;\"abc\"");
  ASSERT_EQ(open_section("end.lng", 1), 0);
  char buf[8];
  EXPECT_EQ(read_entry(1, buf, 3), 0);
  EXPECT_STREQ(buf, "abc");
  close_reader();
}

TEST(LanguageReader, BinaryFileNeverWritesBehindTheWidth) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string bytes = "#1\n";
  // The literal is split after \xff because the hex escape would otherwise take in the letters
  // abc. It also holds a NUL, so its length must come from sizeof, less the closing NUL.
  const char alphabet[] = "0123456789;;;\"\"\"#\n\n\r \x00\xff" "abc";
  for (int i = 0; i < 20000; ++i) bytes += alphabet[random() % (sizeof alphabet - 1)];
  kuvtest::write_file(host("binary.lng"), bytes);
  for (int section = 0; section < 4; ++section) {
    close_reader();
    // The answer is ignored on purpose: the limits must hold for reads after a failed search too.
    open_section("binary.lng", section);
    for (int n = 1; n < 40; ++n) {
      for (int width : {0, 1, 3, 8}) {
        char buf[24];
        std::memset(buf, 'Z', sizeof buf);
        // Stripping also works on the old content when an entry is missing, so the buffer needs a
        // terminator before the call.
        buf[0] = '\0';
        int r = read_entry(n, buf, width, n % 2, 1 + n % 3, 1 + n % 2);
        EXPECT_TRUE(r >= 0 && r <= 2);
        for (size_t i = static_cast<size_t>(width) + 1; i < sizeof buf; ++i) ASSERT_EQ(buf[i], 'Z');
      }
    }
  }
  close_reader();
}

}  // namespace
