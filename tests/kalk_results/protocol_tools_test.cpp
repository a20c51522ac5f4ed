// The tools beside the protocol files: the whole number before the point,
// the document name of a record number, and the expand-copy of files
// compressed in the Windows LZ format (files built byte by byte from the
// format: header, flag bytes, literals and window references).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "files/results_internal.h"
#include "fixture.h"
#include "platform/paths.h"
#include "row_name.h"

namespace {

using kuvtest::read_file;
using kuvtest::write_file;

std::string host(const char* name) { return plat::host_path(name); }

struct NumberCase {
  const char* name;
  const char* text;
  int32_t number;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class WholeNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(WholeNumber, ReadsBeforeThePointAndRestoresTheText) {
  char text[32];
  std::snprintf(text, sizeof text, "%s", GetParam().text);
  EXPECT_EQ(kalk::zahl_vor_punkt(text), GetParam().number);
  EXPECT_STREQ(text, GetParam().text);
}

const NumberCase number_cases[] = {
    {"Decimal", "125.75", 125},
    {"NoPoint", "42", 42},
    {"SecondPointIgnored", "7.1.2", 7},
    {"LeadingPoint", ".5", 0},
    {"Negative", "-12.9", -12},
    {"NoDigits", "abc.1", 0},
    {"Empty", "", 0},
    {"BeyondTheIntRange", "99999999999.0", INT32_MAX},
    {"BelowTheIntRange", "-99999999999.0", INT32_MIN},
};

INSTANTIATE_TEST_SUITE_P(Texts, WholeNumber, ::testing::ValuesIn(number_cases),
                         kuvtest::RowName());

TEST(WholeNumberOfNoText, ReadsZero) { EXPECT_EQ(kalk::zahl_vor_punkt(nullptr), 0); }

TEST(DocumentName, ZeroFilledToElevenCharacters) {
  char name[32];
  EXPECT_STREQ(kalk::dokumentname(name, sizeof name, 42), "0000042.doc");
  EXPECT_STREQ(kalk::dokumentname(name, sizeof name, 0), "0000000.doc");
  EXPECT_STREQ(kalk::dokumentname(name, sizeof name, 9999999), "9999999.doc");
  // More digits are all kept; the text never runs past its buffer.
  EXPECT_STREQ(kalk::dokumentname(name, sizeof name, 4294967295u), "4294967295.doc");
  char small[8];
  EXPECT_STREQ(kalk::dokumentname(small, sizeof small, 42), "0000042");
}

// The 14-byte header of a compressed file with the expanded length.
std::string szdd(uint32_t length) {
  std::string h = "SZDD\x88\xF0\x27\x33" "A";
  h += '_';
  for (int i = 0; i < 4; ++i) h += static_cast<char>((length >> (8 * i)) & 0xFF);
  return h;
}

class LzCopy : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* n : {"in.dat", "out.dat", "out.dat.tmp"}) plat::remove_file(n);
  }
};

TEST_F(LzCopy, ExpandsLiteralsAndWindowReferences) {
  // Flags 0x17: literals 'A' 'B' 'C', a reference to 0xFF0 (where 'A' was
  // written) of 6 bytes, a literal '\n', a reference to 0x000 (the preset
  // blanks) of 3 bytes.
  std::string data = szdd(13);
  data += '\x17';
  data += "ABC";
  data += "\xF0\xF3";
  data += '\n';
  data += std::string("\x00\x00", 2);
  write_file(host("in.dat"), data);
  EXPECT_EQ(kalk::lz_kopieren("in.dat", "out.dat"), 0);
  EXPECT_EQ(read_file(host("out.dat")), "ABCABCABC\n   ");
  EXPECT_FALSE(plat::file_exists("out.dat.tmp"));
}

TEST_F(LzCopy, APlainFileIsCopiedAsItIs) {
  const std::string plain = std::string("plain\r\n\xFF", 8);
  write_file(host("in.dat"), plain);
  write_file(host("out.dat"), "older and longer contents");
  EXPECT_EQ(kalk::lz_kopieren("in.dat", "out.dat"), 0);
  EXPECT_EQ(read_file(host("out.dat")), plain);
  write_file(host("in.dat"), "");
  EXPECT_EQ(kalk::lz_kopieren("in.dat", "out.dat"), 0);
  EXPECT_EQ(read_file(host("out.dat")), "");
}

TEST_F(LzCopy, FailuresAnswerMinusOneAndKeepTheTarget) {
  write_file(host("out.dat"), "kept");
  EXPECT_EQ(kalk::lz_kopieren("missing.dat", "out.dat"), -1);
  // A reference cut off by the end of the file.
  write_file(host("in.dat"), szdd(3) + std::string("\x00\xF0", 2));
  EXPECT_EQ(kalk::lz_kopieren("in.dat", "out.dat"), -1);
  // A compression method other than 'A'.
  std::string other = szdd(1);
  other[8] = 'B';
  write_file(host("in.dat"), other + "\x01x");
  EXPECT_EQ(kalk::lz_kopieren("in.dat", "out.dat"), -1);
  // A target in a folder that does not exist.
  write_file(host("in.dat"), "x");
  EXPECT_EQ(kalk::lz_kopieren("in.dat", "nofolder\\out.dat"), -1);
  EXPECT_EQ(kalk::lz_kopieren(nullptr, "out.dat"), -1);
  EXPECT_EQ(read_file(host("out.dat")), "kept");
  EXPECT_FALSE(plat::file_exists("out.dat.tmp"));
}

}  // namespace
