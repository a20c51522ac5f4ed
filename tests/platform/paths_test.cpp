// Windows names on Linux: drive roots, case-insensitive look-up, per-drive
// working folders and the file operations.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "fixture.h"
#include "platform/paths.h"
#include "platform/text.h"

using kuvtest::test_folder;

namespace {

void mkdirs(const std::string& p) { ASSERT_EQ(0, ::system(("mkdir -p '" + p + "'").c_str())); }

TEST(Paths, DriveRootsDefaultAndFromEnvironment) {
  EXPECT_EQ(test_folder() + "/drive_c", plat::drive_root('c'));
  EXPECT_EQ("/", plat::drive_root('Z'));
  EXPECT_EQ("", plat::drive_root('Q'));
  ::setenv("KUV_DRIVE_D", "elsewhere", 1);
  EXPECT_EQ(test_folder() + "/elsewhere", plat::drive_root('d'));
  ::unsetenv("KUV_DRIVE_D");
}

TEST(Paths, MixedCaseNamesFindExistingFiles) {
  mkdirs(test_folder() + "/drive_c/Kuv_NT/Daten");
  kuvtest::write_file(test_folder() + "/drive_c/Kuv_NT/Daten/Auftrag.DAT", "x");
  struct Case {
    const char* name;
    std::string host;
  } cases[] = {
      {"c:\\kuv_nt\\daten\\auftrag.dat", test_folder() + "/drive_c/Kuv_NT/Daten/Auftrag.DAT"},
      {"C:\\KUV_NT\\DATEN\\AUFTRAG.DAT", test_folder() + "/drive_c/Kuv_NT/Daten/Auftrag.DAT"},
      {"c:/kuv_nt/DATEN/new.txt", test_folder() + "/drive_c/Kuv_NT/Daten/new.txt"},
      // Once a component is missing, the rest stays as spelled.
      {"C:\\kuv_nt\\Neu\\Datei.txt", test_folder() + "/drive_c/Kuv_NT/Neu/Datei.txt"},
      {"drive_C\\kuv_nt", "drive_c/Kuv_NT"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.host, plat::host_path(c.name)) << c.name;
  EXPECT_TRUE(plat::file_exists("c:\\KUV_nt\\daten\\AUFTRAG.dat"));
  EXPECT_EQ("", plat::host_path("q:\\x"));
}

TEST(Paths, WindowsFormOfHostPaths) {
  mkdirs(test_folder() + "/drive_c/kuv_nt");
  EXPECT_EQ("C:\\kuv_nt", plat::windows_path(test_folder() + "/drive_c/kuv_nt"));
  EXPECT_EQ("C:\\", plat::windows_path(test_folder() + "/drive_c"));
  EXPECT_EQ("Z:\\usr\\lib", plat::windows_path("/usr/lib"));
}

TEST(Paths, WorkingFolderPerDriveAndRootOfCurrentDrive) {
  mkdirs(test_folder() + "/drive_c/prog/sub");
  ASSERT_TRUE(plat::change_folder("C:\\PROG"));
  EXPECT_EQ("C:\\prog", plat::current_folder());
  // A name beginning with a backslash is on the root of the current drive.
  EXPECT_EQ(test_folder() + "/drive_c/prog", plat::host_path("\\prog"));
  // A drive-relative name is relative to that drive's working folder.
  EXPECT_EQ(test_folder() + "/drive_c/prog/sub", plat::host_path("c:sub"));
  ASSERT_TRUE(plat::change_folder("Z:\\tmp"));
  EXPECT_EQ("C:\\prog", plat::drive_current_folder('c'));
  ASSERT_TRUE(plat::change_drive('C'));
  EXPECT_EQ("C:\\prog", plat::current_folder());
  EXPECT_FALSE(plat::change_drive('Q'));
  EXPECT_EQ("Q:\\", plat::drive_current_folder('q'));
}

// A rewrite through a temporary file: the parts in order replace the target;
// a write that fails leaves the target and no temporary file.
TEST(Paths, WriteFileReplacing) {
  kuvtest::write_file(test_folder() + "/set.dat", "old");
  const char head[] = {'a', 'b'};
  const char body[] = {'\0', 'c', '\xFF'};
  EXPECT_TRUE(plat::write_file_replacing("SET.DAT", {{head, sizeof head}, {body, sizeof body}}));
  EXPECT_EQ(std::string("ab\0c\xFF", 5), kuvtest::read_file(test_folder() + "/set.dat"));
  EXPECT_FALSE(plat::file_exists("set.dat.tmp"));
  EXPECT_TRUE(plat::write_file_replacing("new.dat", {{head, 1}, {nullptr, 0}}));
  EXPECT_EQ("a", kuvtest::read_file(test_folder() + "/new.dat"));
  // A missing folder: nothing is created.
  EXPECT_FALSE(plat::write_file_replacing("nofolder\\x.dat", {{head, sizeof head}}));
  EXPECT_FALSE(plat::write_file_replacing("", {{head, sizeof head}}));
  EXPECT_FALSE(plat::write_file_replacing(nullptr, {{head, sizeof head}}));
  // A part without its bytes fails the write; the target stays.
  EXPECT_FALSE(plat::write_file_replacing("set.dat", {{head, sizeof head}, {nullptr, 4}}));
  EXPECT_EQ(5, plat::file_size("set.dat"));
  EXPECT_FALSE(plat::file_exists("set.dat.tmp"));
  // A target the rename cannot replace (a folder holding a file).
  ASSERT_TRUE(plat::make_folder("busy"));
  kuvtest::write_file(test_folder() + "/busy/inner", "x");
  EXPECT_FALSE(plat::write_file_replacing("busy", {{head, sizeof head}}));
  EXPECT_TRUE(plat::folder_exists("busy"));
  EXPECT_FALSE(plat::file_exists("busy.tmp"));
  plat::remove_file("busy\\inner");
  plat::remove_folder("busy");
  plat::remove_file("set.dat");
  plat::remove_file("new.dat");
}

TEST(Paths, FileOperations) {
  kuvtest::write_file(test_folder() + "/a.txt", "abc");
  EXPECT_TRUE(plat::copy_file("A.TXT", "b.txt", false));
  EXPECT_FALSE(plat::copy_file("a.txt", "B.txt", false));  // exists
  EXPECT_TRUE(plat::copy_file("a.txt", "b.txt", true));
  EXPECT_EQ("abc", kuvtest::read_file(test_folder() + "/b.txt"));
  EXPECT_FALSE(plat::rename_file("a.txt", "b.txt"));  // Windows refuses an existing target
  EXPECT_TRUE(plat::replace_file("a.txt", "b.txt"));
  EXPECT_FALSE(plat::file_exists("a.txt"));
  EXPECT_EQ(3, plat::file_size("b.txt"));
  EXPECT_EQ(-1, plat::file_size("missing"));
  EXPECT_TRUE(plat::make_folder("Temp"));
  EXPECT_TRUE(plat::folder_exists("temp"));
  EXPECT_FALSE(plat::make_folder("temp"));
  EXPECT_TRUE(plat::set_file_attributes("b.txt", plat::FILE_ATTRIBUTE_READONLY));
  struct stat st;
  ASSERT_EQ(0, ::stat((test_folder() + "/b.txt").c_str(), &st));
  EXPECT_EQ(0u, st.st_mode & 0222);
  EXPECT_TRUE(plat::set_file_attributes("b.txt", plat::FILE_ATTRIBUTE_NORMAL));
  ASSERT_EQ(0, ::stat((test_folder() + "/b.txt").c_str(), &st));
  EXPECT_NE(0u, st.st_mode & S_IWUSR);
  EXPECT_TRUE(plat::remove_file("B.TXT"));
  EXPECT_TRUE(plat::remove_folder("TEMP"));
}

TEST(Paths, ListingWithWildcards) {
  mkdirs(test_folder() + "/lng/sub.lng");
  for (const char* n : {"deutsch.lng", "English.LNG", "last.lng.bak", "x.txt"})
    kuvtest::write_file(test_folder() + "/lng/" + n, "");
  EXPECT_EQ((std::vector<std::string>{"English.LNG", "deutsch.lng"}), plat::list_folder("LNG\\*.lng"));
  EXPECT_EQ((std::vector<std::string>{"English.LNG", "deutsch.lng", "sub.lng"}),
            plat::list_folder("lng\\*.lng", true));
  EXPECT_EQ(4u, plat::list_folder("lng\\*.*").size());
  EXPECT_TRUE(plat::wildcard_match("k?v*.db", "KUV_12.DB"));
  EXPECT_FALSE(plat::wildcard_match("*.db", "a.dbx"));
}

TEST(Text, BoundedCopiesCutAndTerminate) {
  char small[6];
  EXPECT_EQ(5u, plat::copy_text(small, "abcdefgh"));
  EXPECT_STREQ("abcde", small);
  EXPECT_EQ(0u, plat::copy_text(small, nullptr));
  EXPECT_STREQ("", small);
  plat::copy_text(small, "ab");
  EXPECT_EQ(5u, plat::append_text(small, "cdefg"));
  EXPECT_STREQ("abcde", small);
  EXPECT_EQ(2u, plat::copy_text_n(small, sizeof small, "xyz", 2));
  EXPECT_STREQ("xy", small);
  EXPECT_EQ(0, plat::compare_nocase("JAPAN=", "japan="));
  EXPECT_NE(0, plat::compare_nocase_n("abc", "abd", 3));
}

}  // namespace
