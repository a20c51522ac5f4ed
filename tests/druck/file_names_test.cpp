// The file-name helper (paths, default extensions, test, create, delete),
// the edit-text guard and the zero test of number texts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "druck/druck.h"
#include "fixture.h"

namespace {

// Mode, name, extension kind, folder, the path handed out and the result.
struct NameCase {
  const char* label;
  // Mode 0 only looks the file up, 1 creates it and -1 deletes it. The row with mode 5 gets 0 for
  // a missing file, where mode 0 gets -1, so a mode above 1 acts like 1.
  int mode;
  const char* name;
  // Picks the extension added to a name that has none: 0 gives .prk, 1 gives .prn and 4 gives .db.
  // Kind 9 lies outside the table and adds nothing.
  int kind;
  const char* folder;
  const char* path;
  // 0 means found, created or deleted; -1 means the file is missing or the path is too long; -2
  // means a file to be created is already there.
  int result;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class FileName : public ::testing::TestWithParam<NameCase> {
 protected:
  // Drive C: of the paths under test lies in drive_c of the test folder. Rows that expect 0 in
  // mode 0 depend on da.prk and rec.prn written here.
  void SetUp() override {
    std::filesystem::create_directories(kuvtest::test_folder() + "/drive_c/data");
    std::filesystem::create_directories(kuvtest::test_folder() + "/drive_c/d.v2");
    kuvtest::write_file(kuvtest::test_folder() + "/drive_c/data/da.prk", "Inhalt");
    kuvtest::write_file(kuvtest::test_folder() + "/drive_c/d.v2/rec.prn", "");
  }
};

TEST_P(FileName, PathAndResult) {
  const auto& c = GetParam();
  char folder[200];
  std::strcpy(folder, c.folder);
  // The same pointer carries the folder in and the full path out, so each row works on a writable
  // copy of its folder.
  char* p = folder;
  EXPECT_EQ(fdl_DateiNameIS(c.mode, c.name, c.kind, &p), c.result);
  EXPECT_STREQ(p, c.path);
}

// Two rows pin where an extension is looked for: the point in the folder d.v2 does not count, so
// "rec" still becomes rec.prn. A name with its own folder wins over the folder passed in. Labels
// become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileName,
    ::testing::Values(
        NameCase{"MissingPrn", 0, "abc", 1, "C:\\data", "C:\\data\\abc.prn", -1},
        NameCase{"FolderWithBackslash", 0, "abc", 0, "C:\\data\\", "C:\\data\\abc.prk", -1},
        NameCase{"ExistingPrk", 0, "da", 0, "C:\\data", "C:\\data\\da.prk", 0},
        NameCase{"OwnExtension", 0, "x.txt", 2, "C:\\data", "C:\\data\\x.txt", -1},
        NameCase{"DbKind4", 0, "p", 4, "C:\\data", "C:\\data\\p.db", -1},
        NameCase{"NameWithFolder", 0, "C:\\d.v2\\rec", 1, "C:\\data", "C:\\d.v2\\rec.prn", 0},
        NameCase{"PointInFolderOnly", 0, "rec", 1, "C:\\d.v2", "C:\\d.v2\\rec.prn", 0},
        NameCase{"KindOutOfRange", 0, "abc", 9, "C:\\data", "C:\\data\\abc", -1},
        NameCase{"ModeAboveOne", 5, "abc", 1, "C:\\data", "C:\\data\\abc.prn", 0},
        NameCase{"DeleteMissing", -1, "abc", 1, "C:\\data", "C:\\data\\abc.prn", -1}),
    [](const auto& info) { return std::string(info.param.label); });

// Uses the parameterised fixture only for its SetUp; GetParam has no value in a TEST_F and must
// not be called here.
TEST_F(FileName, CreateDeleteAndExisting) {
  const std::string host = kuvtest::test_folder() + "/drive_c/data/";
  char folder[200] = "C:\\data";
  char* p = folder;
  EXPECT_EQ(fdl_DateiNameIS(1, "neu", 0, &p), 0);
  EXPECT_TRUE(kuvtest::exists(host + "neu.prk"));
  // The call before left p at a full path, so it has to point at the folder again before the next
  // name is joined.
  p = folder;
  EXPECT_EQ(fdl_DateiNameIS(1, "da", 0, &p), -2);
  EXPECT_EQ(kuvtest::read_file(host + "da.prk"), "Inhalt");
  p = folder;
  EXPECT_EQ(fdl_DateiNameIS(-1, "neu", 0, &p), 0);
  EXPECT_FALSE(kuvtest::exists(host + "neu.prk"));
}

TEST_F(FileName, OverlongPathTouchesNoFile) {
  std::string name(200, 'n');
  char folder[200] = "C:\\data";
  char* p = folder;
  // The whole path would be 8 + 200 + 4 = 212 characters; creation is refused and the path handed
  // out stays within 123.
  EXPECT_EQ(fdl_DateiNameIS(1, name.c_str(), 0, &p), -1);
  EXPECT_LE(std::strlen(p), 123u);
  // Here the folder alone has 133 characters, too long even before the name is joined, but it
  // still fits the 200-byte buffer.
  std::string longfolder = "C:\\" + std::string(130, 'f');
  std::strcpy(folder, longfolder.c_str());
  p = folder;
  EXPECT_EQ(fdl_DateiNameIS(0, "a", 0, &p), -1);
  EXPECT_LE(std::strlen(p), 123u);
}

// The guard keeps state between calls: mode 0 remembers the text, 2 asks whether it changed, 1
// handles the character just typed and 3 puts the remembered text back. An unknown mode such as 9
// answers 1.
TEST(EditGuard, CommaBecomesPointAndCountsAsChange) {
  char text[100] = "3,5";
  char* p = text;
  EXPECT_EQ(fdb_EditFensterLeeren(0, &p, 0), 1);
  EXPECT_EQ(fdb_EditFensterLeeren(2, &p, 0), 0);
  // The position is the place behind the typed character, so 2 means the comma at index 1.
  EXPECT_EQ(fdb_EditFensterLeeren(1, &p, 2), 1);
  EXPECT_STREQ(text, "3.5");
  std::strcpy(text, "3,5");
  EXPECT_EQ(fdb_EditFensterLeeren(2, &p, 0), 1);  // equal text, but changed
  std::strcpy(text, "geaendert");
  EXPECT_EQ(fdb_EditFensterLeeren(3, &p, 0), 0);
  EXPECT_STREQ(text, "3,5");
  EXPECT_EQ(fdb_EditFensterLeeren(9, &p, 0), 1);
}

TEST(EditGuard, PositionOneCutsAfterFirstCharacter) {
  char text[100] = ",75";
  char* p = text;
  fdb_EditFensterLeeren(0, &p, 0);
  // At position 1 the comma becomes a point and the old rest "75" is dropped.
  EXPECT_EQ(fdb_EditFensterLeeren(1, &p, 1), 1);
  EXPECT_STREQ(text, ".");
}

TEST(EditGuard, LineFeedTestAndPositionsOutsideTheText) {
  char text[100] = "ab\ncd";
  char* p = text;
  // Mode 4 looks at the character before the position: 3 finds the line feed at index 2, 2 finds
  // 'b', and 0 has none before it.
  EXPECT_EQ(fdb_EditFensterLeeren(4, &p, 3), 1);
  EXPECT_EQ(fdb_EditFensterLeeren(4, &p, 2), 0);
  EXPECT_EQ(fdb_EditFensterLeeren(4, &p, 0), 0);
  EXPECT_EQ(fdb_EditFensterLeeren(4, &p, 500), 0);
  EXPECT_EQ(fdb_EditFensterLeeren(1, &p, 500), 1);
  EXPECT_STREQ(text, "ab\ncd");
}

TEST(EditGuard, LongTextIsRememberedCut) {
  std::string long_text(300, 'z');
  char text[400];
  std::strcpy(text, long_text.c_str());
  char* p = text;
  EXPECT_EQ(fdb_EditFensterLeeren(0, &p, 0), 1);
  EXPECT_EQ(fdb_EditFensterLeeren(3, &p, 0), 0);
  // Only 83 of the 300 characters were remembered, so restoring shortens the text.
  EXPECT_EQ(std::string(text), std::string(83, 'z'));
}

struct ZeroCase {
  const char* label;
  const char* text;
  // 0 means the text counts as zero, 1 that it does not.
  int result;
};

class ZeroTest : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroTest, Result) { EXPECT_EQ(fdl_TestAufNull(GetParam().text), GetParam().result); }

// "-0" gives 1 although its value is zero, so the sign counts; an empty text counts as zero.
INSTANTIATE_TEST_SUITE_P(Cases, ZeroTest,
                         ::testing::Values(ZeroCase{"Zeros", "0.000", 0},
                                           ZeroCase{"ZeroPoint", "0.", 0},
                                           ZeroCase{"LeadingBlanks", "   0.0", 0},
                                           ZeroCase{"Empty", "", 0},
                                           ZeroCase{"Thousandth", "0.001", 1},
                                           ZeroCase{"MinusZero", "-0", 1}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
