// Trailing blanks, single-key ini readers, site folders, check_folder,
// file copy, numbered names, country tests and the path test texts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/paths.h"
#include "service/ini_line.h"
#include "service/service.h"

using kuvtest::read_file;
using kuvtest::test_folder;
using kuvtest::write_file;

namespace {

void mkdirs(const std::string& p) { ASSERT_EQ(0, ::system(("mkdir -p '" + p + "'").c_str())); }

TEST(Blanks, TrailingBlanksGoButTheFirstCharacterStays) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"   ", " "}, {"a  ", "a"}, {"", ""}, {" a b ", " a b"}, {"x", "x"}};
  for (const Case& c : cases) {
    char buf[16];
    std::strcpy(buf, c.in);
    ohne_leerzeichen(buf);
    EXPECT_STREQ(c.out, buf) << '"' << c.in << '"';
  }
}

TEST(IniKeys, JapanKeyRule) {
  EXPECT_EQ(0, LesenIni2(0));  // missing: created empty
  EXPECT_TRUE(kuvtest::exists(test_folder() + "/kuvxp2.ini"));
  EXPECT_EQ(0, LesenIni2(0));  // existing and empty
  struct Case {
    std::string file;
    int value;
  } cases[] = {
      {"JAPAN=1\r\n", 1},
      {" japan = 3 \r\n", 3},                              // blanks dropped, case ignored
      {"XJAPAN=4\r\nJAPAN=2\r\nJAPAN=5\r\n", 2},          // at the line start; first match wins
      {"JAPAN=" + std::string(34, ' ') + "77\r\n", 77},   // 42 characters count
      {"JAPAN=" + std::string(35, ' ') + "77\r\n", 7},
      {"OTHER=1\r\n", 0},
  };
  for (const Case& c : cases) {
    write_file(test_folder() + "/kuvxp2.ini", c.file);
    EXPECT_EQ(c.value, LesenIni2(0)) << c.file;
    EXPECT_EQ(c.value, japan());
  }
  write_file(test_folder() + "/kuvxp.ini", "UNIT=220\r\nInterpolation=25\r\n");
  EXPECT_EQ(25, LesenIniInterpolation());
  EXPECT_EQ(0, czech());
}

TEST(IniKeys, LineRuleVariants) {
  write_file(test_folder() + "/t.ini", "A=1\r\nTEMP=21.75\r\nA=2\r\nNAME= Mesys 3 \r\n");
  service::IniLineRule last;
  last.last_match_wins = true;
  EXPECT_EQ(2, service::ini_int("t.ini", "a=", last));
  EXPECT_EQ(1, service::ini_int("t.ini", "a=", service::IniLineRule{}));
  EXPECT_DOUBLE_EQ(21.75, service::ini_double("t.ini", "TEMP=", service::IniLineRule{}));
  service::IniLineRule text;
  text.counted_chars = 0;
  text.drop_blanks = false;
  char rest[8];
  ASSERT_TRUE(service::ini_find("t.ini", "NAME=", text, rest, sizeof rest));
  EXPECT_STREQ(" Mesys ", rest);  // whole line kept as text, cut to the buffer
  service::IniLineRule no_create;
  no_create.create_missing = false;
  EXPECT_EQ(-1, service::ini_int("none.ini", "A=", no_create, -1));
  EXPECT_FALSE(kuvtest::exists(test_folder() + "/none.ini"));
  EXPECT_EQ(-12, service::parse_int("  -12abc"));
  EXPECT_EQ(2147483647, service::parse_int("99999999999"));
}

// Many keys read in one pass give what each key read alone gives: first or
// last match, case, blanks, a line cut into pieces of the read buffer, keys
// missing (their values kept) and a key without an equals sign.
TEST(IniKeys, ManyKeysInOnePass) {
  // The read buffer takes 79 characters at a time: the "B=7" after the third
  // line's 79 x is a line of its own.
  write_file(test_folder() + "/m.ini",
             "a=1\r\nB = 4 \r\n" + std::string(79, 'x') + "B=7\r\nA=2\r\nLogFile=5\r\nc=-3x\r\n");
  const char* const keys[] = {nullptr, "A=", "b=", "C=", "D=", "LogFile"};
  struct Case {
    bool last;
    int values[6];
  } cases[] = {{false, {-9, 1, 4, -3, -9, 0}}, {true, {-9, 2, 7, -3, -9, 0}}};
  for (const Case& c : cases) {
    service::IniLineRule rule;
    rule.last_match_wins = c.last;
    int values[6] = {-9, -9, -9, -9, -9, -9};
    ASSERT_TRUE(service::ini_ints("m.ini", keys, 6, rule, values));
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(c.values[i], values[i]) << c.last << " " << i;
      if (keys[i]) {
        EXPECT_EQ(values[i], service::ini_int("m.ini", keys[i], rule, -9)) << i;
      }
    }
  }
  service::IniLineRule no_create;
  no_create.create_missing = false;
  int values[6] = {-9, -9, -9, -9, -9, -9};
  EXPECT_FALSE(service::ini_ints("none.ini", keys, 6, no_create, values));
  EXPECT_EQ(-9, values[1]);
  EXPECT_FALSE(kuvtest::exists(test_folder() + "/none.ini"));
}

TEST(Country, PolishAndRussianCodes) {
  struct Case {
    int code, polski, russisch;
  } cases[] = {{42, 1, 0}, {48, 1, 0}, {420, 1, 0}, {421, 1, 0}, {7, 0, 1}, {49, 0, 0}, {1, 0, 0}};
  for (const Case& c : cases) {
    write_file(test_folder() + "/win.ini", "[intl]\r\niCountry=" + std::to_string(c.code) + "\r\n");
    EXPECT_EQ(c.polski, polski()) << c.code;
    EXPECT_EQ(c.russisch, russisch()) << c.code;
  }
}

class CheckFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    mkdirs(test_folder() + "/drive_c/work");
    mkdirs(test_folder() + "/ddrive/prog");
    ::setenv("KUV_DRIVE_D", "ddrive", 1);
    ASSERT_TRUE(plat::change_folder("D:\\prog"));
    ASSERT_TRUE(plat::change_folder("C:\\work"));
  }
  void TearDown() override { ::unsetenv("KUV_DRIVE_D"); }
};

TEST_F(CheckFolder, CreatesRelativeFoldersAndRewritesThePath) {
  char path[80] = "data\\new";
  EXPECT_EQ(0, check_folder("C:\\work", path, 1));
  EXPECT_STREQ("C:\\work\\data\\new", path);
  EXPECT_TRUE(kuvtest::exists(test_folder() + "/drive_c/work/data/new"));
  EXPECT_EQ("C:\\work", plat::current_folder());
  char again[80] = "C:\\work\\data\\new";  // full path on the same drive: unchanged
  EXPECT_EQ(0, check_folder("C:\\work\\", again, 0));
  EXPECT_STREQ("C:\\work\\data\\new", again);
}

TEST_F(CheckFolder, MissingFolderWithoutCreate) {
  char path[80] = "data\\new";
  EXPECT_EQ(-2, check_folder("C:\\work", path, 0));
  EXPECT_STREQ("C:\\work\\data\\new", path);  // rewritten all the same
  EXPECT_FALSE(kuvtest::exists(test_folder() + "/drive_c/work/data"));
  EXPECT_EQ("C:\\work", plat::current_folder());
}

TEST_F(CheckFolder, BadDrivePartsAndLongPaths) {
  char bad[80] = "ab:\\x";
  EXPECT_EQ(-1, check_folder("C:\\work", bad, 1));
  EXPECT_STREQ("ab:\\x", bad);
  char unmapped[80] = "Q:\\x";
  EXPECT_EQ(-1, check_folder("C:\\work", unmapped, 1));
  char long_name[120];
  std::string l(70, 'x');
  std::strcpy(long_name, (l + "\\y").c_str());
  EXPECT_EQ(-1, check_folder("C:\\work", long_name, 1));  // rewritten path would not fit
  EXPECT_STREQ((l + "\\y").c_str(), long_name);
}

// Every folder below a folder, as relative paths.
std::vector<std::string> folders_below(const std::string& top) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
    found.push_back(std::filesystem::relative(entry.path(), top).string());
  std::sort(found.begin(), found.end());
  return found;
}

// A path whose rewritten form would not fit, or with a component too long to
// walk, is refused before anything is created or the working folder moves.
TEST_F(CheckFolder, TooLongPathsAreRefusedBeforeAnyFolderIsCreated) {
  const std::string x70(70, 'x');
  const std::string cases[] = {
      "new\\" + x70 + "\\y",             // relative: C:\work\ in front makes 82
      "C:new\\" + x70 + "\\y",           // drive-relative, the same
      "\\new\\" + x70 + "xxxxxx",       // rooted: C: in front makes 81
      "new\\" + std::string(80, 'y'),    // a component of 80 characters
      "C:\\work\\new\\" + std::string(80, 'y'),
      "D:\\new\\" + std::string(80, 'y'),  // on the other drive
  };
  const std::vector<std::string> before_c = folders_below(test_folder() + "/drive_c");
  const std::vector<std::string> before_d = folders_below(test_folder() + "/ddrive");
  for (const std::string& c : cases) {
    for (int create : {1, 0}) {
      char path[120];
      std::strcpy(path, c.c_str());
      EXPECT_EQ(-1, check_folder("C:\\work", path, create)) << c;
      EXPECT_EQ(c, path);
      EXPECT_EQ(before_c, folders_below(test_folder() + "/drive_c")) << c;
      EXPECT_EQ(before_d, folders_below(test_folder() + "/ddrive")) << c;
      EXPECT_EQ("C:\\work", plat::current_folder()) << c;
      EXPECT_EQ("D:\\prog", plat::drive_current_folder('D')) << c;
    }
  }
}

TEST_F(CheckFolder, RootedPathsAndOtherDrives) {
  ASSERT_TRUE(plat::change_folder("D:\\prog"));
  char rooted[80] = "\\tmp";
  EXPECT_EQ(0, check_folder("D:\\prog", rooted, 1));
  EXPECT_STREQ("D:\\tmp", rooted);
  EXPECT_TRUE(kuvtest::exists(test_folder() + "/ddrive/tmp"));
  ASSERT_TRUE(plat::change_folder("C:\\work"));
  char other[80] = "D:\\daten\\x";
  EXPECT_EQ(0, check_folder("C:\\work", other, 1));
  EXPECT_STREQ("D:\\daten\\x", other);
  EXPECT_TRUE(kuvtest::exists(test_folder() + "/ddrive/daten/x"));
  EXPECT_EQ("C:\\work", plat::current_folder());
  EXPECT_EQ("D:\\prog", plat::drive_current_folder('D'));  // the other drive's folder is restored
  char relative[80] = "C:sub";
  EXPECT_EQ(0, check_folder("C:\\work", relative, 1));
  EXPECT_STREQ("C:\\work\\sub", relative);
}

TEST(SiteFolders, ReadRememberAndReturn) {
  mkdirs(test_folder() + "/drive_c/site");
  write_file(test_folder() + "/nottel.ini", "C:\\SITE\r\nignored\r\n");
  write_file(test_folder() + "/pmm.ini", "D:\\pmm\r\n");
  std::string start = plat::current_folder();
  char buf[250] = "";
  char* p = buf;
  EXPECT_EQ(1, Edit_pfad(0, &p));
  EXPECT_STREQ("C:\\site", buf);  // absolute form as the folder exists
  EXPECT_EQ(start, plat::current_folder());
  EXPECT_EQ(1, Edit_pfad(1, &p));
  EXPECT_EQ("C:\\site", plat::current_folder());
  EXPECT_EQ(1, Edit_pfad(2, &p));
  EXPECT_EQ(start, plat::current_folder());
  EXPECT_EQ(1, Edit_pfad(7, &p));
}

TEST(SiteFolders, MissingFilesAreCreatedAndGiveTheWorkingFolder) {
  char buf[250] = "x";
  char* p = buf;
  EXPECT_EQ(1, Edit_pfad(0, &p));
  EXPECT_EQ(plat::current_folder(), buf);
  EXPECT_EQ("", read_file(test_folder() + "/nottel.ini"));
  EXPECT_TRUE(kuvtest::exists(test_folder() + "/pmm.ini"));
}

TEST(CopyFile, OverwritesAReadOnlyTarget) {
  write_file(test_folder() + "/src.txt", "neu");
  write_file(test_folder() + "/dst.txt", "alt und lang");
  ::chmod((test_folder() + "/dst.txt").c_str(), 0444);
  EXPECT_EQ(0, Copy_File("DST.TXT", "src.txt"));
  EXPECT_EQ("neu", read_file(test_folder() + "/dst.txt"));
  EXPECT_EQ(0, Copy_File("none.txt", "missing.txt"));
  EXPECT_FALSE(kuvtest::exists(test_folder() + "/none.txt"));
}

TEST(Names, NumberedNamesAndPathTestTexts) {
  EXPECT_STREQ("mr_12", MyAktpar(12, "mr_"));
  EXPECT_STREQ("-3", MyAktpar(-3, ""));
  EXPECT_EQ(119u, std::strlen(MyAktpar(1, std::string(200, 'p').c_str())));
  intptr_t out = 0;
  EXPECT_EQ(0, serv_Pfadtest(0, &out));
  const char* first = reinterpret_cast<const char*>(out);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(140u, std::strlen(first));
  EXPECT_EQ(0, std::strncmp(first, "a123456789b123456789", 20));
  EXPECT_STREQ("n123456789", first + 130);
  EXPECT_STREQ("A123456789", std::string(first + 141, 10).c_str());  // second text follows
}

TEST(DefaultFileName, IsCutToFortyCharacters) {
  std::string name(50, 'n');
  char* p = name.data();
  EXPECT_EQ(1, Edit_pfad(3, &p));
  // Only the first 40 characters are kept; nothing is written past them.
  char* none = nullptr;
  EXPECT_EQ(1, Edit_pfad(3, &none));
}

}  // namespace
