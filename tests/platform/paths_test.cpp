// Windows names on Linux: drive roots, case-insensitive look-up, per-drive
// working folders and the file operations.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

// On a full disk every way of rewriting a file fails and leaves the old file
// whole: the byte parts, a host path, and a stream's content; no temporary
// file stays, and errno names the disk's answer.
TEST(Paths, WriteReplacingOnAFullDiskKeepsTheOldFile) {
  const std::string old = "the whole old file\r\n";
  kuvtest::write_file(test_folder() + "/rec.db", old);
  const char bytes[] = "new content";
  {
    kuvtest::FullDisk full;
    errno = 0;
    EXPECT_FALSE(plat::write_file_replacing("rec.db", {{bytes, sizeof bytes}}));
    EXPECT_EQ(EFBIG, errno);
    EXPECT_FALSE(plat::write_host_file_replacing(test_folder() + "/rec.db", {{bytes, 3}}));
    EXPECT_FALSE(plat::write_text_replacing(
        "rec.db", [](FILE* f) { return std::fputs("a line\n", f) >= 0; }));
    // An empty file can still be made, as on a full disk.
    EXPECT_TRUE(plat::write_file_replacing("empty.db", {}));
  }
  EXPECT_EQ(old, kuvtest::read_file(test_folder() + "/rec.db"));
  EXPECT_FALSE(plat::file_exists("rec.db.tmp"));
  EXPECT_EQ(0, plat::file_size("empty.db"));
}

// A stream's content is written whole, in Windows text mode (line feeds as
// CR LF) or byte for byte; a writer that answers false writes nothing.
TEST(Paths, WriteTextReplacingTextModeAndRefusal) {
  ASSERT_TRUE(plat::write_text_replacing("t.txt", [](FILE* f) {
    std::fprintf(f, "a\nb %d\n", 7);
    return true;
  }));
  EXPECT_EQ("a\r\nb 7\r\n", kuvtest::read_file(test_folder() + "/t.txt"));
  ASSERT_TRUE(plat::write_text_replacing(
      "b.bin", [](FILE* f) { return std::fputs("x\ny", f) >= 0; }, false));
  EXPECT_EQ("x\ny", kuvtest::read_file(test_folder() + "/b.bin"));
  EXPECT_FALSE(plat::write_text_replacing("t.txt", [](FILE* f) {
    std::fputs("half", f);
    return false;
  }));
  EXPECT_EQ("a\r\nb 7\r\n", kuvtest::read_file(test_folder() + "/t.txt"));
  EXPECT_FALSE(plat::file_exists("t.txt.tmp"));
}

// ".." stops at a drive's root, as on the system's own machine: a name read
// from a file or a partner never leads out of its drive, whether it names
// the drive, the drive's working folder or the working folder.
TEST(Paths, DotDotStopsAtTheDriveRoot) {
  const std::string c = test_folder() + "/drive_c";
  mkdirs(c + "/kuv_nt/daten");
  struct Case {
    const char* name;
    std::string host;
  } cases[] = {
      {"c:\\..\\..\\..\\etc\\passwd", c + "/etc/passwd"},
      {"C:\\kuv_nt\\..\\..\\x.db", c + "/x.db"},
      {"c:\\kuv_nt\\daten\\..\\a.db", c + "/kuv_nt/a.db"},
      {"c:/kuv_nt/./daten/../../../b.db", c + "/b.db"},
      {"Z:\\..\\etc", "/etc"},
  };
  for (const Case& k : cases) EXPECT_EQ(k.host, plat::host_path(k.name)) << k.name;
  // From the drive's working folder and from the working folder on drive C.
  ASSERT_TRUE(plat::change_folder("c:\\kuv_nt\\daten"));
  EXPECT_EQ(c + "/etc/passwd", plat::host_path("c:..\\..\\..\\..\\etc\\passwd"));
  EXPECT_EQ(c + "/etc/passwd", plat::host_path("..\\..\\..\\..\\etc\\passwd"));
  EXPECT_EQ(c + "/kuv_nt/y.db", plat::host_path("..\\y.db"));
  EXPECT_FALSE(plat::file_exists("c:\\..\\..\\..\\etc\\passwd"));
}

}  // namespace
