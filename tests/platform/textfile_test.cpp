// Windows text mode: CR LF written, CR dropped before LF on reading,
// positions that round-trip through ftell and fseek.
#include <gtest/gtest.h>

#include <cstring>

#include "fixture.h"
#include "platform/textfile.h"

using kuvtest::read_file;
using kuvtest::test_folder;
using kuvtest::write_file;

namespace {

TEST(TextFile, WritesCrLfAndReadsItBack) {
  FILE* f = plat::open_file("t.txt", "w");
  ASSERT_NE(nullptr, f);
  std::fprintf(f, "eins\nzwei %d\n", 2);
  std::fclose(f);
  EXPECT_EQ("eins\r\nzwei 2\r\n", read_file(test_folder() + "/t.txt"));
  // The upper-case name must reach the file written as t.txt, and "rt" must translate just as "r"
  // does.
  f = plat::open_file("T.TXT", "rt");
  ASSERT_NE(nullptr, f);
  char line[80];
  ASSERT_TRUE(std::fgets(line, sizeof line, f));
  EXPECT_STREQ("eins\n", line);
  ASSERT_TRUE(std::fgets(line, sizeof line, f));
  EXPECT_STREQ("zwei 2\n", line);
  EXPECT_EQ(nullptr, std::fgets(line, sizeof line, f));
  std::fclose(f);
}

// Nine bytes go in and eight come out: the CR of the first CR LF goes, while the one between b and
// c, the bare LF and the CR at the very end stay. The last has no byte after it, so a reader that
// waits for the next byte must still hand it over.
TEST(TextFile, ReadingDropsOnlyTheCrBeforeALineFeed) {
  write_file(test_folder() + "/m.txt", "a\r\nb\rc\nd\r");
  FILE* f = plat::open_file("m.txt", "r");
  ASSERT_NE(nullptr, f);
  char buf[32] = {};
  size_t n = std::fread(buf, 1, sizeof buf, f);
  std::fclose(f);
  EXPECT_EQ(std::string("a\nb\rc\nd\r"), std::string(buf, n));
}

TEST(TextFile, ACrAtTheEndOfAReadBlockLooksAtTheNextByte) {
  // The stream reads the file in blocks of a few kilobytes: a CR LF and a
  // lone CR each stand on every side of a block's end once.
  for (size_t before = 4090; before <= 4100; ++before)
    for (size_t block = 1; block <= 4; ++block) {
      // If a block is 4096 bytes, before = 4095 with block = 1 makes the CR its last byte and puts
      // the LF in the next one. With before = 4091 the lone CR takes that last place, followed by
      // c.
      const std::string lead(before * block, 'x');
      write_file(test_folder() + "/k.txt", lead + "\r\nab\rc\r\n" + lead + "\r");
      FILE* f = plat::open_file("k.txt", "r");
      ASSERT_NE(nullptr, f);
      std::string read;
      // The int keeps EOF apart from a byte of value 0xFF; only then is it narrowed to char.
      for (int c; (c = std::fgetc(f)) != EOF;) read += static_cast<char>(c);
      std::fclose(f);
      EXPECT_EQ(lead + "\nab\rc\n" + lead + "\r", read) << before << " x " << block;
    }
}

// Neither direction of the translation may act here: the bare LF gains no CR, and the existing CR
// LF does not grow a second one.
TEST(TextFile, BinaryModeIsUntouched) {
  FILE* f = plat::open_file("b.bin", "wb");
  ASSERT_NE(nullptr, f);
  std::fputs("x\ny\r\n", f);
  std::fclose(f);
  EXPECT_EQ("x\ny\r\n", read_file(test_folder() + "/b.bin"));
}

TEST(TextFile, LongLinesArriveInPiecesOfTheReadBuffer) {
  write_file(test_folder() + "/l.txt", std::string(100, 'x') + "\r\n");
  FILE* f = plat::open_file("l.txt", "r");
  char piece[42];
  ASSERT_TRUE(std::fgets(piece, sizeof piece, f));
  EXPECT_EQ(41u, std::strlen(piece));
  ASSERT_TRUE(std::fgets(piece, sizeof piece, f));
  ASSERT_TRUE(std::fgets(piece, sizeof piece, f));
  // The 100 x and the translated line feed make 101 characters. Two pieces of 41 take 82, which
  // leaves 18 x and the line feed; the CR does not show up in any piece.
  EXPECT_STREQ("xxxxxxxxxxxxxxxxxx\n", piece);
  std::fclose(f);
}

TEST(TextFile, PositionsRoundTripAndSeekEnd) {
  write_file(test_folder() + "/p.txt", "#1\r\n1 5 \"abc\"\r\n2 3 \"de\"\r\n");
  FILE* f = plat::open_file("p.txt", "r");
  char line[80];
  ASSERT_TRUE(std::fgets(line, sizeof line, f));
  long pos = std::ftell(f);
  // Positions count the characters handed out, not the bytes on disk: "#1" and its line feed give
  // 3, although the line takes 4 bytes.
  EXPECT_EQ(3, pos);
  ASSERT_TRUE(std::fgets(line, sizeof line, f));
  ASSERT_EQ(0, std::fseek(f, pos, SEEK_SET));
  ASSERT_TRUE(std::fgets(line, sizeof line, f));
  EXPECT_STREQ("1 5 \"abc\"\n", line);
  ASSERT_EQ(0, std::fseek(f, 0, SEEK_END));
  // The file has 25 bytes, and its three dropped CRs leave 22, so seeking to the end has to count
  // the translated length.
  EXPECT_EQ(22, std::ftell(f));
  std::rewind(f);
  ASSERT_TRUE(std::fgets(line, sizeof line, f));
  EXPECT_STREQ("#1\n", line);
  std::fclose(f);
}

TEST(TextFile, AppendAddsCrLfLines) {
  write_file(test_folder() + "/a.log", "alt\r\n");
  FILE* f = plat::open_file("a.log", "a");
  ASSERT_NE(nullptr, f);
  std::fputs("neu\n", f);
  std::fclose(f);
  EXPECT_EQ("alt\r\nneu\r\n", read_file(test_folder() + "/a.log"));
  EXPECT_EQ(nullptr, plat::open_file("missing\\x.txt", "r"));
}

}  // namespace
