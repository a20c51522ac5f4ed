// File dialogs with remembered folders: start folders and filters by kind,
// the folders remembered per kind, path.dat and the texts handed back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/filedialog.h"
#include "platform/paths.h"
#include "service/service.h"
#include "src/internal.h"

namespace {

// Drives FilebOpen with scripted dialog answers and checks what it proposes, what it hands back
// and which folders it remembers. The fixture installs a dialog policy that takes its paths from a
// list, and show() calls the library and returns the request from the dialog log. Remembered
// folders are held by the library between calls, so tests look at them through the start folder of
// a later dialog, or call kind -1, which writes them to path.dat without a dialog, and read the
// slots there. The last tests of the platform layer call its open and save functions directly,
// without the fixture.
constexpr size_t kSlot = 250;
// Fifteen slots of 250 bytes: 15 x 250 = 3750.
constexpr size_t kPathDat = 3750;

std::string host(const std::string& name) { return kuvtest::test_folder() + "/" + name; }

// The working folder the library sees, in Windows form.
std::string w() { return plat::current_folder(); }

// A path.dat fixture: the fifteen slots, each a text and NUL, the rest of the
// slot filled with the given byte.
std::string path_dat(const std::vector<std::pair<int, std::string>>& slots, char fill = '\0') {
  std::string bytes(kPathDat, fill);
  for (const auto& [k, text] : slots) {
    std::string slot = text + '\0';
    // Slots count from 1, so slot 2 starts at byte 250. The same number of bytes is taken out as
    // put in, which keeps the size at 3750 as long as the text and its NUL fit the slot.
    bytes.replace(kSlot * (k - 1), slot.size(), slot);
  }
  return bytes;
}

std::string slot_text(const std::string& bytes, int k) {
  // Reads up to the first NUL. A slot without one would run on into the next slot, so this suits
  // only terminated slots.
  return std::string(bytes.c_str() + kSlot * (k - 1));
}

// Answers every dialog with the next path of a list ("" cancels).
class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unlink(host("path.dat").c_str());
    plat::clear_file_dialog_log();
    // The policy holds a pointer to this fixture, so TearDown must take it out before the object
    // goes away.
    plat::set_file_dialog_policy([this](const plat::FileDialogRequest&) {
      plat::FileDialogAnswer a;
      // Once the list is used up the path stays empty, and the dialog counts as cancelled.
      if (next_ < answers_.size()) a.path = answers_[next_++];
      a.chosen = !a.path.empty();
      return a;
    });
  }
  void TearDown() override { plat::set_file_dialog_policy(nullptr); }

  void answer(std::vector<std::string> paths) {
    answers_ = std::move(paths);
    next_ = 0;
  }

  // Shows the dialog of a kind and returns the request it was shown with.
  plat::FileDialogRequest show(int kind, int open = 1, int* result = nullptr) {
    // Both pointers are set afresh for each call, because a chosen file makes FilebOpen point them
    // at its own texts. After a cancel they still show these starting values.
    path_ = start_;
    title_ = nullptr;
    int r = FilebOpen(nullptr, &path_, open, kind, &title_);
    if (result != nullptr) *result = r;
    auto log = plat::file_dialog_log();
    EXPECT_FALSE(log.empty());
    // The log grows over all dialogs of a test, so the last entry belongs to this call. The empty
    // request keeps back() off an empty log, since EXPECT_FALSE does not stop the function.
    return log.empty() ? plat::FileDialogRequest{} : log.back().request;
  }

  std::vector<std::string> answers_;
  size_t next_ = 0;
  char start_[16] = "start.x";
  char* path_ = nullptr;
  char* title_ = nullptr;
};

TEST_F(Dialogs, WithoutPathDatKindTwoStartsInProtAndRemembersTheChosenFolder) {
  answer({"D:\\rec\\a.prn", "D:\\rec\\b.prn"});
  int result = 0;
  plat::FileDialogRequest r = show(2, 1, &result);
  EXPECT_NE(result, 0);
  EXPECT_EQ(r.initial_folder, w() + "\\prot");
  ASSERT_EQ(r.filters.size(), 1u);
  EXPECT_EQ(r.filters[0].first, "Records (*.prn)");
  EXPECT_EQ(r.filters[0].second, "*.prn");
  EXPECT_EQ(r.filter_index, 1u);
  EXPECT_EQ(r.file, "start.x");
  EXPECT_EQ(r.file_title, " ");
  EXPECT_FALSE(r.has_title);
  EXPECT_EQ(r.default_extension, "prn");
  EXPECT_FALSE(r.save);
  EXPECT_EQ(r.flags, plat::OFN_FILEMUSTEXIST | plat::OFN_HIDEREADONLY);
  EXPECT_STREQ(path_, "D:\\rec\\a.prn");
  EXPECT_STREQ(title_, "a.prn");

  // The second answer lies in D:\rec as well, so slot 1 holds the same text when path.dat is
  // written below.
  EXPECT_EQ(show(2).initial_folder, "D:\\rec");

  EXPECT_EQ(FilebOpen(nullptr, &path_, 1, -1, &title_), 0);
  std::string dat = kuvtest::read_file(host("path.dat"));
  ASSERT_EQ(dat.size(), kPathDat);
  EXPECT_EQ(slot_text(dat, 1), "D:\\rec");
  // The bytes behind the new text are those the slot held before.
  std::string old = w() + "\\prot";
  // "D:\rec" and its NUL take 7 bytes, so the former text can only show from byte 7 on, and only
  // if it was longer than that.
  if (old.size() > 7) {
    EXPECT_EQ(dat.substr(7, old.size() - 7), old.substr(7));
  }
  EXPECT_EQ(slot_text(dat, 2), w() + "\\header");
  EXPECT_EQ(slot_text(dat, 15), w() + "\\dbf");
  EXPECT_FALSE(kuvtest::exists(host("path.dat.tmp")));
}

// No dialog comes before the write, so the file holds nothing but the built-in folders. An empty
// entry in the table stands for the working folder itself, as in slots 4, 7, 8 and 9.
TEST_F(Dialogs, DefaultsOfAllSlotsGoToPathDat) {
  EXPECT_EQ(FilebOpen(nullptr, &path_, 1, -1, &title_), 0);
  std::string dat = kuvtest::read_file(host("path.dat"));
  ASSERT_EQ(dat.size(), kPathDat);
  const char* sub[15] = {"\\prot", "\\header", "\\dbf", "", "\\sets", "\\sets", "", "",
                         "", "\\prot", "\\prot", "\\prot", "\\prot", "\\prot", "\\dbf"};
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(slot_text(dat, k), w() + sub[k - 1]) << "slot " << k;
  EXPECT_TRUE(plat::file_dialog_log().empty());
}

// Start slot and remembering slot of every kind, from a path.dat whose slot k
// holds "S:\k".
struct KindCase {
  int kind;
  const char* description;
  const char* pattern;
  int start;       // slot the dialog starts in
  int remembered;  // slot that takes the chosen folder (0: none)
};

class KindTable : public Dialogs, public ::testing::WithParamInterface<KindCase> {};

// Every slot starts with a different text, so a folder read from or written to the wrong slot
// shows up. For kind 25 the dialog must start in S:\15, and afterwards slot 3 holds X:\chosen
// while slot 15 still holds S:\15.
TEST_P(KindTable, StartsInItsSlotAndRemembersInItsSlot) {
  const KindCase& c = GetParam();
  std::vector<std::pair<int, std::string>> slots;
  for (int k = 1; k <= 15; ++k) slots.push_back({k, "S:\\" + std::to_string(k)});
  kuvtest::write_file(host("path.dat"), path_dat(slots));
  answer({"X:\\chosen\\file.abc"});
  plat::FileDialogRequest r = show(c.kind);
  EXPECT_EQ(r.initial_folder, "S:\\" + std::to_string(c.start));
  ASSERT_EQ(r.filters.size(), 1u);
  EXPECT_EQ(r.filters[0].first, c.description);
  EXPECT_EQ(r.filters[0].second, c.pattern);
  FilebOpen(nullptr, &path_, 1, -1, &title_);
  std::string dat = kuvtest::read_file(host("path.dat"));
  for (int k = 1; k <= 15; ++k) {
    std::string expected = k == c.remembered ? "X:\\chosen" : "S:\\" + std::to_string(k);
    EXPECT_EQ(slot_text(dat, k), expected) << "slot " << k;
  }
}

// A kind can stand here only once, because its number makes the test name and names must differ.
// Several kinds may share a slot, as 11, 12 and 13 share slot 9.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindTable,
    ::testing::Values(KindCase{1, "Sets (*.set)", "*.set", 5, 5},
                      KindCase{2, "Records (*.prn)", "*.prn", 1, 1},
                      KindCase{3, "Record heads (*.prk)", "*.prk", 2, 2},
                      KindCase{6, "Database (*.db)", "*.db", 3, 3},
                      KindCase{9, "ReferenceSets (*.rset)", "*.rset", 6, 6},
                      KindCase{10, "Laser-Reihe (*.txt)", "*.txt", 8, 8},
                      KindCase{11, "Basis-Excel (*.txt)", "*.txt", 9, 9},
                      KindCase{12, "Zeltrup-Daten (*.dbw)", "*.dbw", 9, 9},
                      KindCase{13, "Basis-Excel (*.csv)", "*.csv", 9, 9},
                      KindCase{15, "Database (*.db)", "*.db", 4, 4},
                      KindCase{16, "Winword.exe (Swriter.exe) ", "WINWORD.EXE;SWRITER.EXE", 10, 10},
                      KindCase{17, "Basis-Word (*.doc*); (*.odt*)", "*.doc*;*.odt*", 11, 11},
                      KindCase{18, "Excel.exe (Scalc.exe)", "EXCEL.EXE;SCALC.EXE", 12, 12},
                      KindCase{19, "Basis-Excel (*.xls*); (*.ods*)", "*.xls*;*.ods*", 13, 13},
                      KindCase{20, "Basis-Excel (*.xls*); (*.ods*)", "*.xls*;*.ods*", 14, 14},
                      KindCase{21, "Sets (*.set1)", "*.set1", 5, 5},
                      KindCase{24, "Sets (*.set4)", "*.set4", 5, 5},
                      KindCase{25, "Positions (*.mpos)", "*.mpos", 15, 3}),
    [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(Dialogs, KindTwentyFiveIsRememberedWhereKindFiveStarts) {
  answer({"E:\\pos\\run.mpos", "E:\\db\\x.db"});
  EXPECT_EQ(show(25).initial_folder, w() + "\\dbf");
  // The start folder comes from slot 3, where kind 25 has just put its folder; without that it
  // would be the default \dbf.
  EXPECT_EQ(show(5).initial_folder, "E:\\pos");
}

// Kinds 17, 19 and 20 return the path without the file name, which is then found only in the
// title. Kind 16 is the contrast and returns the full path.
TEST_F(Dialogs, FolderKindsHandBackTheFolder) {
  answer({"F:\\docs\\letter.doc", "F:\\sheets\\a.xls", "F:\\sheets2\\b.ods", "F:\\docs\\c.doc"});
  show(17);
  EXPECT_STREQ(path_, "F:\\docs");
  EXPECT_STREQ(title_, "letter.doc");
  show(19);
  EXPECT_STREQ(path_, "F:\\sheets");
  show(20);
  EXPECT_STREQ(path_, "F:\\sheets2");
  show(16);
  EXPECT_STREQ(path_, "F:\\docs\\c.doc");
}

TEST_F(Dialogs, KindFourteenRemembersTheWholePath) {
  answer({"G:\\csv\\in.csv"});
  show(14);
  // The start folder here includes the file name, unlike the other kinds, which cut the path at
  // its last backslash.
  EXPECT_EQ(show(14).initial_folder, "G:\\csv\\in.csv");
  EXPECT_STREQ(path_, "start.x");  // the second dialog was cancelled: untouched
}

TEST_F(Dialogs, OtherKindsActAsKindFive) {
  char name[] = "muster.db";
  char* p = name;
  // Sets the file name that these kinds propose instead of the caller's. Kind 6 has the same
  // filter but still proposes the caller's "start.x", as the last check shows.
  Edit_pfad(3, &p);
  // -1 is left out because it writes path.dat and shows no dialog.
  for (int kind : {0, 5, 26, -2}) {
    plat::FileDialogRequest r = show(kind);
    EXPECT_EQ(r.file, "muster.db") << "kind " << kind;
    EXPECT_EQ(r.initial_folder, w() + "\\dbf") << "kind " << kind;
    ASSERT_EQ(r.filters.size(), 1u);
    EXPECT_EQ(r.filters[0].first, "Database (*.db)");
  }
  EXPECT_EQ(show(6).file, "start.x");
}

TEST_F(Dialogs, SiteFolderKindsStartInTheSiteFolders) {
  kuvtest::fresh_folder("site1");
  kuvtest::write_file(host("nottel.ini"), "site1\r\n");
  kuvtest::write_file(host("pmm.ini"), "H:\\site2\r\n");
  char buffer[260] = "";
  char* p = buffer;
  Edit_pfad(0, &p);
  // The empty answers cancel the second dialog of each pair, so that it only reveals the start
  // folder after the first choice.
  answer({"J:\\r7\\a.txt", "", "J:\\r8\\b.txt", ""});
  EXPECT_EQ(show(7).initial_folder, standortordner(1));
  EXPECT_EQ(show(7).initial_folder, standortordner(1));  // kind 7 remembers nothing
  EXPECT_EQ(show(8).initial_folder, standortordner(2));
  EXPECT_EQ(show(8).initial_folder, standortordner(2));  // kind 8 remembers in slot 7
  FilebOpen(nullptr, &path_, 1, -1, &title_);
  std::string dat = kuvtest::read_file(host("path.dat"));
  EXPECT_EQ(slot_text(dat, 7), "J:\\r8");
  for (int k = 1; k <= 15; ++k) {
    if (k != 7) {
      EXPECT_EQ(slot_text(dat, k).find("J:"), std::string::npos) << "slot " << k;
    }
  }
  // A bare name in the ini file is taken below the working folder, while a name with a drive is
  // used as it stands.
  EXPECT_EQ(std::string(standortordner(1)), w() + "\\site1");
  EXPECT_EQ(std::string(standortordner(2)), "H:\\site2");
}

TEST_F(Dialogs, CancelChangesNothing) {
  answer({""});
  // Starts at 1 so that the 0 checked below must come from the call.
  int result = 1;
  show(2, 1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_STREQ(path_, "start.x");
  EXPECT_EQ(title_, nullptr);
  EXPECT_EQ(show(2).initial_folder, w() + "\\prot");
}

TEST_F(Dialogs, SaveDialogOfKindFourCreatesTheChosenFile) {
  kuvtest::fresh_folder("heads");
  // The library really creates this file, so the answer must be the Windows form of a folder that
  // exists on the host.
  std::string chosen = plat::windows_path(host("heads/new.prk"));
  answer({chosen, plat::windows_path(host("heads/other.prk"))});
  plat::FileDialogRequest r = show(4, 0);
  EXPECT_TRUE(r.save);
  EXPECT_EQ(r.flags, plat::OFN_OVERWRITEPROMPT | plat::OFN_HIDEREADONLY);
  EXPECT_TRUE(kuvtest::exists(host("heads/new.prk")));
  show(3, 0);  // other kinds create nothing
  EXPECT_FALSE(kuvtest::exists(host("heads/other.prk")));
}

TEST_F(Dialogs, LongPathIsRememberedFromItsFirstTwoHundredCharacters) {
  std::string a(100, 'a');
  std::string b(120, 'b');
  std::string chosen = "K:\\" + a + "\\" + b + "\\f.prn";  // the cut at 200 lands in b
  answer({chosen});
  show(2);
  EXPECT_EQ(std::string(path_), chosen);
  EXPECT_EQ(show(2).initial_folder, "K:\\" + a);
}

TEST_F(Dialogs, PathWithoutFolderIsRememberedAsEmptyFolder) {
  answer({"plain.prn"});
  show(2);
  // The empty text replaces the default \prot; it is not treated as "nothing remembered".
  EXPECT_EQ(show(2).initial_folder, "");
}

TEST_F(Dialogs, PathDatIsReadFromTheWorkingFolderOfTheFirstCall) {
  kuvtest::write_file(host("path.dat"), path_dat({{1, "L:\\mine"}}));
  std::string other = kuvtest::fresh_folder("elsewhere");
  ASSERT_EQ(::chdir(other.c_str()), 0);
  EXPECT_EQ(show(2).initial_folder, w() + "\\prot");  // first call here: the file is not here
  ASSERT_EQ(::chdir(kuvtest::test_folder().c_str()), 0);
  // The write goes to the folder of the first call although the working folder has changed back,
  // so the file here keeps its L:\mine.
  FilebOpen(nullptr, &path_, 1, -1, &title_);
  EXPECT_TRUE(kuvtest::exists(other + "/path.dat"));
  EXPECT_EQ(slot_text(kuvtest::read_file(host("path.dat")), 1), "L:\\mine");
}

TEST_F(Dialogs, ShortPathDatIsReadAsFarAsItGoes) {
  // Keeps 260 bytes: all of slot 1 and ten bytes of slot 2, enough for "N:\two" and its NUL. Slot
  // 3 is missing and keeps its default, which kind 6 shows.
  std::string bytes = path_dat({{1, "M:\\one"}, {2, "N:\\two"}}).substr(0, kSlot + 10);
  kuvtest::write_file(host("path.dat"), bytes);
  EXPECT_EQ(show(2).initial_folder, "M:\\one");
  EXPECT_EQ(show(3).initial_folder, "N:\\two");
  EXPECT_EQ(show(6).initial_folder, w() + "\\dbf");
}

TEST_F(Dialogs, SlotWithoutTerminatorIsBoundedBySlot) {
  kuvtest::write_file(host("path.dat"), std::string(kPathDat, 'q'));
  plat::FileDialogRequest r = show(2);
  // The text is cut to 249 characters, leaving room for a NUL. The slot's own bytes are not
  // changed by that, so the file is written back with all its q's.
  EXPECT_EQ(r.initial_folder, std::string(kSlot - 1, 'q'));
  FilebOpen(nullptr, &path_, 1, -1, &title_);
  EXPECT_EQ(kuvtest::read_file(host("path.dat")), std::string(kPathDat, 'q'));
}

TEST(FileDialogLayer, HeadlessDialogIsCancelled) {
  char file[16] = "x";
  char title[16] = "";
  plat::OpenFileName ofn;
  ofn.file = file;
  ofn.file_capacity = sizeof file;
  ofn.file_title = title;
  ofn.file_title_capacity = sizeof title;
  EXPECT_EQ(plat::get_open_file_name(ofn), 0);
  EXPECT_STREQ(file, "x");
}

TEST(FileDialogLayer, DefaultExtensionAndBufferSizes) {
  // In turn: no extension, a dot only in the folder name, which does not count as an extension, an
  // extension of its own, and 27 characters, too many for the 24-byte buffer.
  std::vector<std::string> paths = {"C:\\a\\name", "C:\\a.b\\name", "C:\\a\\n.txt",
                                    "C:\\a\\much_too_long_name.txt"};
  size_t i = 0;
  plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, paths[i++]};
  });
  // Pairs of description and pattern, closed by an empty text. The NUL that ends the literal
  // supplies that last one.
  const char filter[] = "One (*.a)\0*.a\0Two (*.b)\0*.b\0";
  char file[24] = "";
  // Holds five characters and the NUL, so "name.pb" comes back as "name.".
  char title[6] = "";
  plat::OpenFileName ofn;
  ofn.filter = filter;
  ofn.file = file;
  ofn.file_capacity = sizeof file;
  ofn.file_title = title;
  ofn.file_title_capacity = sizeof title;
  ofn.default_extension = "pb";
  EXPECT_NE(plat::get_save_file_name(ofn), 0);
  EXPECT_STREQ(file, "C:\\a\\name.pb");
  EXPECT_STREQ(title, "name.");  // cut to the title buffer
  EXPECT_NE(plat::get_save_file_name(ofn), 0);
  EXPECT_STREQ(file, "C:\\a.b\\name.pb");
  EXPECT_NE(plat::get_save_file_name(ofn), 0);
  EXPECT_STREQ(file, "C:\\a\\n.txt");
  EXPECT_EQ(plat::get_save_file_name(ofn), 0);  // does not fit: nothing written
  EXPECT_STREQ(file, "C:\\a\\n.txt");
  auto log = plat::file_dialog_log();
  // The dialog whose path did not fit is logged too.
  ASSERT_EQ(log.size(), 4u);
  ASSERT_EQ(log[0].request.filters.size(), 2u);
  EXPECT_EQ(log[0].request.filters[1].first, "Two (*.b)");
  EXPECT_EQ(log[0].request.filters[1].second, "*.b");
  // The policy refers to the local list and counter, so it must not outlive them.
  plat::set_file_dialog_policy(nullptr);
}

// A name typed without an extension gets the kind's own, so that the open
// dialog of the kind lists what its save wrote: a record "rec1" becomes
// "rec1.prn", not "rec1.pb"; kinds of several extensions keep "pb".
TEST_F(Dialogs, SaveAddsTheExtensionOfTheKind) {
  const struct {
    int kind;
    const char* extension;
  } cases[] = {{1, "set"}, {2, "prn"}, {3, "prk"},  {9, "rset"},
               {16, "pb"}, {17, "pb"}, {25, "mpos"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // No answers are set yet, so these dialogs are cancelled and only the request counts.
    EXPECT_EQ(show(c.kind, 0).default_extension, c.extension);
  }
  answer({"D:\\rec\\rec1"});
  int result = 0;
  show(2, 0, &result);
  ASSERT_NE(result, 0);
  EXPECT_STREQ(path_, "D:\\rec\\rec1.prn");
}

}  // namespace
