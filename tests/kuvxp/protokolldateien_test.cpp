// Record files through the program's dialog: storing head, body and foot
// with both charts, loading them back with their charts, rewriting them,
// printing them to PDF, the plain form, a damaged header or chart part loaded
// and saved back through the record window, charts that stay
// with their own record, the copy of the protocol, header texts with their
// limits, the record window's title and long paths.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/nachbarn.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kuvxp_fixture.h"
#include "platform/filedialog.h"
#include "platform/graphics.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "row_name.h"

namespace {

// Whether the charts are drawn in these tests (the printing library's chart
// drawing is stood in for by the test).
bool& charts_on() {
  static bool on = false;
  return on;
}
const bool charts_reset = kuvtest::reset_after_each_case([] { charts_on() = false; });

// The printing library's chart drawing as the tests want it: a line into
// the metafile when the charts are on.
int chart_drawing(int chart, void* dc, int x, int y) {
  if (!charts_on() || !dc) return 0;
  auto* canvas = static_cast<plat::Canvas*>(dc);
  canvas->move_to(x, y);
  canvas->line_to(x + 100 + chart * 50, y - 200);
  return 1;
}

std::string marker() {
  std::string m = "grafik";
  for (int i = 0; i < 6; ++i) m[i] = static_cast<char>(m[i] + 2 * i);
  return m + std::string(1, '\0');
}

uint32_t le32(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8 |
         static_cast<uint8_t>(s[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3])) << 24;
}

std::string le(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

class Protokolldateien : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    druck_aufrufe.fdb_GrafikZeichnen = chart_drawing;
    std::filesystem::create_directories(kuvtest::test_folder() + "/temp");
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
    head = std::string(9, 'K') + "\n";
    body = std::string(99, 'B') + "\n";
    foot = "Fuss\n";
    SetzeInhalt("EdtFRec_K", head.c_str(), 0);
    SetzeInhalt("EdtFRec", body.c_str(), 0);
    SetzeInhalt("EdtFRec_F", foot.c_str(), 0);
  }
  std::string file(const std::string& name) {
    return kuvtest::read_file(kuvtest::test_folder() + "/" + name);
  }
  void store(const char* name, int channel = 3) {
    std::string n = name;
    char* p = n.data();
    ISRecord(channel, &p);
  }
  void on_channel(int channel, const char* name) {
    std::string n = name;
    char* p = n.data();
    ISRecord(channel, &p);
  }
  std::string head, body, foot;
};

TEST_F(Protokolldateien, StoredWithBothChartsLoadedBackRewrittenAndPrinted) {
  charts_on() = true;
  store("rec1.prk");
  std::string f = file("rec1.prk");
  ASSERT_GT(f.size(), 11u);
  EXPECT_EQ(f.substr(0, 7), marker());
  ASSERT_EQ(le32(f, 7), 115u);
  EXPECT_EQ(f.substr(11, 115), head + body + foot);
  uint32_t m = le32(f, 126);
  ASSERT_GT(m, 18u);
  std::string meta1 = f.substr(130, m);
  std::string meta2 = f.substr(130 + m);
  EXPECT_EQ(meta1.substr(0, 2), std::string("\x01\x00", 2));  // a Windows metafile on disk
  EXPECT_FALSE(meta2.empty());
  EXPECT_FALSE(std::filesystem::exists(kuvtest::test_folder() + "/meta.wmf"));

  on_channel(6, "rec1.prk");
  EXPECT_EQ(kit->text("EdtFRec2", AT_content), head + body + foot);
  SetzeInhalt("EdtFRec2", "Neu\n", 0);
  on_channel(9, "rec1.prk");
  std::string g = file("rec1.prk");
  EXPECT_EQ(le32(g, 7), 4u);
  EXPECT_EQ(g.substr(11, 4), "Neu\n");
  EXPECT_EQ(g.substr(15), f.substr(126));  // both charts byte for byte

  std::string pdf = kuvtest::test_folder() + "/druck.pdf";
  ::setenv("KUV_PRINT_FILE", pdf.c_str(), 1);
  ISPrintOutRecord(1);
  ::unsetenv("KUV_PRINT_FILE");
  EXPECT_EQ(kuvtest::read_file(pdf).substr(0, 5), "%PDF-");
  EXPECT_FALSE(std::filesystem::exists(kuvtest::test_folder() + "/test.prn"));
}

TEST_F(Protokolldateien, WithoutChartTheFileIsTheTextAlone) {
  store("rec2.prk", 10);
  EXPECT_EQ(file("rec2.prk"), head + body + foot);
  on_channel(6, "rec2.prk");
  EXPECT_EQ(kit->text("EdtFRec2", AT_content), head + body + foot);
}

// The copy of the protocol holds its body, never the foot.
TEST_F(Protokolldateien, CopyHoldsTheBody) {
  store("rec3.prk");
  EXPECT_EQ(file("temp/kuvprot.pkf"), body);
}

struct LoadCase {
  const char* name;
  std::string bytes;
  std::string shown;
};
class Laden : public Protokolldateien, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Laden, TextShownFromTheFile) {
  kuvtest::write_file(kuvtest::test_folder() + "/in.prk", GetParam().bytes);
  on_channel(6, "in.prk");
  EXPECT_EQ(kit->text("EdtFRec2", AT_content), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Dateien, Laden,
                         ::testing::Values(
                             // "grafik" and a zero byte unstepped is plain text; the zero byte
                             // shows as a blank, so the text after it is not lost.
                             LoadCase{"UnsteppedMarkerIsText", std::string("grafik\0abc", 10),
                                      std::string("grafik abc")},
                             // A text length beyond the file: the whole file is record text,
                             // with its zero bytes shown as blanks.
                             LoadCase{"LengthBeyondTheFileIsText", marker() + le(5000) + "kurz",
                                      marker().substr(0, 6) + " \x88\x13  kurz"},
                             LoadCase{"ChartFormText", marker() + le(3) + "abc" + le(2) + "xy",
                                      "abc"}),
                         kuvtest::RowName());

// A damaged record (a chart-form header whose text is cut short, or zero
// bytes in the text) loads whole with a message; saving it back keeps the
// damaged file as a copy and never writes fewer bytes than were shown.
TEST_F(Protokolldateien, DamagedRecordLoadsWholeAndSavingKeepsIt) {
  const std::string text = std::string(300, 'T') + std::string(1, '\0') + std::string(289, 'U');
  for (const std::string& bytes : {marker() + le(5000) + text, text}) {
    plat::clear_message_box_log();
    kuvtest::write_file(kuvtest::test_folder() + "/kaputt.prk", bytes);
    on_channel(6, "kaputt.prk");
    EXPECT_EQ(kit->text("EdtFRec2", AT_content).size(), bytes.size());
    auto boxes = plat::message_box_log();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("kaputt.prk"), std::string::npos);
    on_channel(9, "kaputt.prk");
    EXPECT_EQ(file("kaputt.prk").size(), bytes.size()) << "saving back never shrinks the record";
    EXPECT_EQ(file("kaputt.prk.bad"), bytes);
  }
  // A sound record loads without a word.
  plat::clear_message_box_log();
  on_channel(6, "kaputt.prk");
  EXPECT_TRUE(plat::message_box_log().empty());
}

// A small Windows metafile written by hand: the 18-byte header (type 1,
// header of 9 words, version 0x300, 12 words in all, no objects, largest
// record 3 words) and the end record.
std::string small_metafile() {
  return std::string("\x01\x00\x09\x00\x00\x03\x0c\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00",
                     18) +
         std::string("\x03\x00\x00\x00\x00\x00", 6);
}

// Chart-form records whose chart part does not match the format, as the
// operator loads them in the record window and saves them back with
// "Sichern": the chart part behind the text.
struct DamagedChartCase {
  const char* name;
  std::string chart_part;
};

void PrintTo(const DamagedChartCase& c, std::ostream* os) { *os << c.name; }

class DamagedChart : public Protokolldateien,
                     public ::testing::WithParamInterface<DamagedChartCase> {};

// Each is told with a message naming the file; saving keeps the file's
// bytes as "<file>.bad" and writes the record back without losing a byte.
TEST_P(DamagedChart, IsToldAndSichernKeepsEveryByte) {
  std::filesystem::create_directories(kuvtest::test_folder() + "/prot");
  const std::string text = std::string(588, 'T') + "\n";
  const std::string bytes = marker() + le(uint32_t(text.size())) + text + GetParam().chart_part;
  kuvtest::write_file(kuvtest::test_folder() + "/prot/kaputt.prk", bytes);
  const std::string chosen = plat::windows_path(kuvtest::test_folder() + "/prot/kaputt.prk");
  plat::set_file_dialog_policy(
      [&](const plat::FileDialogRequest&) { return plat::FileDialogAnswer{true, chosen}; });
  plat::clear_message_box_log();
  SetzeVisible("FRec2", 1, 0);
  ASSERT_TRUE(kit->click("PushFRec2Laden"));
  kit->run_until_idle();
  EXPECT_EQ(kit->text("EdtFRec2", AT_content), text);
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("is damaged"), std::string::npos) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find("kaputt.prk"), std::string::npos) << boxes[0].text;
  ASSERT_TRUE(kit->click("PushFRec2Sichern"));
  kit->run_until_idle();
  EXPECT_EQ(file("prot/kaputt.prk.bad"), bytes);
  EXPECT_FALSE(std::filesystem::exists(kuvtest::test_folder() + "/prot/kaputt.prk.bad.tmp"));
  EXPECT_EQ(file("prot/kaputt.prk"), bytes) << "saving back never shrinks the record";
}

INSTANTIATE_TEST_SUITE_P(
    Records, DamagedChart,
    ::testing::Values(
        // M = 0, and a second chart behind it.
        DamagedChartCase{"FirstChartOfLengthZeroAndASecond", le(0) + small_metafile()},
        // Three bytes where the 4 bytes of M belong.
        DamagedChartCase{"ThreeBytesAfterTheText", std::string("\x18\x00\x00", 3)},
        // M beyond the end of the file, with what looks like a second chart.
        DamagedChartCase{"FirstChartLongerThanTheFile",
                         le(uint32_t(3 * small_metafile().size())) + small_metafile() +
                             small_metafile()}),
    kuvtest::RowName());

// A rewrite attaches the chart part only to the record it came from.
TEST_F(Protokolldateien, ChartsStayWithTheirRecord) {
  charts_on() = true;
  store("a.prk");
  on_channel(6, "a.prk");
  SetzeInhalt("EdtFRec2", "B\n", 0);
  on_channel(9, "b.prk");
  EXPECT_EQ(file("b.prk"), "B\n");
  // A load without its chart part: the rewrite is plain.
  on_channel(8, "a.prk");
  on_channel(9, "a.prk");
  EXPECT_EQ(file("a.prk"), head + body + foot);
}

TEST_F(Protokolldateien, HeaderTextsAreCutAtTheirLimits) {
  kuvtest::write_file(kuvtest::test_folder() + "/temp/kuvprot.hd", std::string(1000, 'h'));
  char* name = nullptr;
  GNISRecord(0, &name);
  EXPECT_STREQ(name, "temp\\kuvprot.hd");
  EXPECT_EQ(kit->text("EdtFRec_K", AT_content).size(), 799u);
  SetzeInhalt("EdtFRec_F", "alt", 0);
  kuvtest::write_file(kuvtest::test_folder() + "/gutaus.tmp", std::string(10000, 'g'));
  GNISRecord(2, &name);
  EXPECT_EQ(kit->text("EdtSp_Nottel_Liste", AT_content).size(), 9990u);
  std::filesystem::remove(kuvtest::test_folder() + "/temp/kuvprotf.hd");
  GNISRecord(1, &name);  // missing: empty
  EXPECT_EQ(kit->text("EdtFRec_F", AT_content), "");
}

TEST_F(Protokolldateien, RecordWindowTitle) {
  ISRecHead(0, "kurz");
  EXPECT_EQ(kit->text("FRec2", AT_title), std::string(programmtexte.protokolltitel[0]) + " kurz");
  std::string lang(180, 'x');
  ISRecHead(1, lang.c_str());
  EXPECT_EQ(kit->text("FRec2", AT_title), std::string(programmtexte.protokolltitel[1]) + " ");
}

// Paths are not cut at a fixed length.
TEST_F(Protokolldateien, LongPathsAreKeptWhole) {
  std::string folder;
  for (int i = 0; i < 5; ++i) folder += std::string(100, 'd') + "/";
  std::filesystem::create_directories(kuvtest::test_folder() + "/" + folder);
  std::string name = folder + "record.prn";
  std::string windows = name;
  for (char& c : windows)
    if (c == '/') c = '\\';
  char* p = windows.data();
  ISRecordOG(3, &p);
  EXPECT_EQ(file(name), head + body + foot);
  store(windows.c_str(), 10);
  EXPECT_EQ(file(name), head + body + foot);
}

// The file dialog of the record window: an open dialog starts with an empty
// name in the window of the object, the chosen record is loaded with its
// title, the working folder of the first call holds again afterwards (a
// dialog may change it), and the remembered folders are stored.
TEST_F(Protokolldateien, ChosenRecordIsLoadedAndTheWorkingFolderKept) {
  std::filesystem::create_directories(kuvtest::test_folder() + "/prot");
  std::filesystem::create_directories(kuvtest::test_folder() + "/anderswo");
  kuvtest::write_file(kuvtest::test_folder() + "/prot/r1.prn", "Protokoll\n");
  std::string chosen = plat::windows_path(kuvtest::test_folder() + "/prot/r1.prn");
  std::string elsewhere = plat::windows_path(kuvtest::test_folder() + "/anderswo");
  plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
    plat::change_folder(elsewhere.c_str());
    return plat::FileDialogAnswer{true, chosen};
  });
  std::string before = plat::current_folder();
  SetzeValueText("Ladepfad", "old\\name.prn");
  SetzeVisible("FRec2", 1, 0);
  ASSERT_TRUE(kit->click("PushFRec2Laden"));
  EXPECT_EQ(kit->text("EdtFRec2", AT_content), "Protokoll\n");
  EXPECT_EQ(kit->text("FRec2", AT_title), std::string(programmtexte.protokolltitel[0]) + " r1.prn");
  // The write-back key writes to the file the record came from.
  SetzeInhalt("EdtFRec2", "Geaendert\n", 0);
  ASSERT_TRUE(kit->click("PushFRec2Sichern"));
  EXPECT_EQ(file("prot/r1.prn"), "Geaendert\n");
  EXPECT_EQ(plat::current_folder(), before);
  auto calls = plat::file_dialog_log();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].request.save);
  EXPECT_EQ(calls[0].request.file, "");
  EXPECT_EQ(calls[0].request.owner, DM_GetToolkitData(kit->id("FRec2"), DM_TOOLKIT_WINDOW_HANDLE));
  EXPECT_TRUE(std::filesystem::exists(kuvtest::test_folder() + "/path.dat"));
  // Cancelled: 0, nothing loaded.
  plat::set_file_dialog_policy({});
  SetzeInhalt("EdtFRec2", "kept", 0);
  char* path = nullptr;
  char* title = nullptr;
  EXPECT_EQ(FileEinAusLesen(kit->id("FRec2"), 2, &path, 1, &title), 0);
  EXPECT_EQ(kit->text("EdtFRec2", AT_content), "kept");
}

// The print key of the record window prints the loaded record as its file
// holds it; a print that cannot be written is told, as the print of the
// record screen tells it.
TEST_F(Protokolldateien, PrintOfTheLoadedRecordThatFailsIsTold) {
  store("rec1.prk");
  const std::string chosen = plat::windows_path(kuvtest::test_folder() + "/rec1.prk");
  plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, chosen};
  });
  SetzeVisible("FRec2", 1, 0);
  ASSERT_TRUE(kit->click("PushFRec2Laden"));
  kit->run_until_idle();
  ASSERT_EQ(kit->text("EdtFRec2", AT_content), head + body + foot);
  plat::clear_message_box_log();
  const std::string pdf = kuvtest::test_folder() + "/druck.pdf";
  ::setenv("KUV_PRINT_FILE", pdf.c_str(), 1);
  ASSERT_TRUE(kit->click("PushRecoBDru"));
  kit->run_until_idle();
  EXPECT_EQ(kuvtest::read_file(pdf).substr(0, 5), "%PDF-");
  EXPECT_TRUE(plat::message_box_log().empty());
  const std::string missing = kuvtest::test_folder() + "/fehlt/druck.pdf";
  ::setenv("KUV_PRINT_FILE", missing.c_str(), 1);
  ASSERT_TRUE(kit->click("PushRecoBDru"));
  kit->run_until_idle();
  ::unsetenv("KUV_PRINT_FILE");
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The record could not be printed whole.");
}

// The keys of the record window shown, with their texts.
std::vector<std::string> shown_keys(dialogkit::test::Driver& kit, const std::string& parent) {
  std::vector<std::string> out;
  for (int i = 1; i <= kit.integer(parent, AT_childcount); ++i) {
    std::string child = kit.object_label(parent, AT_child, i);
    if (child.empty() || !kit.integer(child, AT_visible)) continue;
    if (child.rfind("Push", 0) == 0) out.push_back(kit.text(child, AT_text));
    std::vector<std::string> below = shown_keys(kit, child);
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}

// The store key of the record window writes the record at the chosen path;
// the window offers one store and one print key, each text once.
TEST_F(Protokolldateien, StoreKeyWritesTheRecordAtTheChosenPath) {
  std::filesystem::create_directories(kuvtest::test_folder() + "/prot");
  std::string chosen = plat::windows_path(kuvtest::test_folder() + "/prot/neu.prn");
  plat::set_file_dialog_policy(
      [&](const plat::FileDialogRequest&) { return plat::FileDialogAnswer{true, chosen}; });
  SetzeVisible("FRec", 1, 0);
  std::vector<std::string> keys = shown_keys(*kit, "FRec");
  std::set<std::string> texts(keys.begin(), keys.end());
  EXPECT_EQ(texts.size(), keys.size()) << ::testing::PrintToString(keys);
  ASSERT_TRUE(kit->click("PushRecoASp"));
  EXPECT_EQ(file("prot/neu.prn"), head + body + foot);
  auto calls = plat::file_dialog_log();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].request.save);
}

// The header texts of laser checks, check records and temperature notes go
// into their own edit objects, each cut at 799 bytes.
TEST_F(Protokolldateien, HeaderTextsWindowShowsItsSixFiles) {
  std::filesystem::create_directories(kuvtest::test_folder() + "/header");
  const char* const files[6] = {"lasercheck.txt", "check1.txt", "check2.txt", "check3.txt", "check4.txt",
                                "TempInfo.txt"};
  const char* const objects[6] = {"EdtLaserCheck_rechts", "EdtCheck1", "EdtCheck2", "EdtCheck3", "EdtCheck4",
                                  "EdtTempInfo"};
  for (int i = 0; i < 6; ++i)
    kuvtest::write_file(kuvtest::test_folder() + "/header/" + files[i], std::string(i == 0 ? 900 : 10, 'a' + i));
  SetzeVisible("FRec", 1, 0);
  ASSERT_TRUE(kit->click("PushFRecKopftexte"));
  EXPECT_EQ(kit->integer("FKopftexte", AT_visible), 1);
  EXPECT_EQ(kit->text(objects[0], AT_content), std::string(799, 'a'));
  for (int i = 1; i < 6; ++i) EXPECT_EQ(kit->text(objects[i], AT_content), std::string(10, 'a' + i)) << objects[i];
}

// A record the operator names "rec1" in the store dialog is written as
// "rec1.prn", which the load dialog's filter lists; the store dialog
// proposes no working file of the protocol (the task's "temp\\kuvprot.pkf"),
// and the next store proposes the record stored last.
TEST_F(Protokolldateien, RecordStoredWithoutExtensionIsListedByTheLoadDialog) {
  std::filesystem::create_directories(kuvtest::test_folder() + "/prot");
  const std::string typed = plat::windows_path(kuvtest::test_folder() + "/prot/rec1");
  plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, typed};
  });
  char working[] = "temp\\kuvprot.pkf";
  DM_Value v{};
  v.type = DT_string;
  v.value.string = working;
  ASSERT_TRUE(DM_SetValue(kit->id("Protokollpfad"), AT_value, 0, &v, 0));
  SetzeVisible("FRec", 1, 0);
  ASSERT_TRUE(kit->click("PushRecoASp"));
  EXPECT_EQ(file("prot/rec1.prn"), head + body + foot);
  auto calls = plat::file_dialog_log();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].request.file.find("kuvprot"), std::string::npos) << calls[0].request.file;
  // The load dialog's filter takes the file written.
  ASSERT_TRUE(kit->click("MDaso4_0"));
  calls = plat::file_dialog_log();
  ASSERT_GE(calls.size(), 2u);
  ASSERT_FALSE(calls.back().request.filters.empty());
  EXPECT_EQ(calls.back().request.filters[0].second, "*.prn");
  // The next store proposes the record stored last.
  ASSERT_TRUE(kit->click("PushRecoASp"));
  calls = plat::file_dialog_log();
  EXPECT_NE(calls.back().request.file.find("rec1.prn"), std::string::npos)
      << calls.back().request.file;
}

// The record's texts on the result page, in the record window and in the
// load window are set in a fixed-pitch face, so that their columns line up
// as in the print; the prompts beside them are not.
TEST_F(Protokolldateien, RecordTextsAreSetInAFixedPitchFace) {
  for (const char* edit :
       {"EdtFNext", "EdtFRec_SAP", "EdtFRec_K", "EdtFRec", "EdtFRec_F", "EdtFRec2"}) {
    const dialogkit::test::ShownObject s = kit->shown(edit);
    ASSERT_TRUE(s.has_widget) << edit;
    EXPECT_TRUE(s.fixed_pitch) << edit;
  }
  EXPECT_FALSE(kit->shown("PushRecoASp").fixed_pitch);
}

// A record file that is missing or empty opens the load window with a
// message naming the file, not an empty window without a word.
TEST_F(Protokolldateien, MissingOrEmptyRecordIsTold) {
  kuvtest::write_file(kuvtest::test_folder() + "/leer.prn", "");
  for (const char* name : {"leer.prn", "fehlt.prn"}) {
    SCOPED_TRACE(name);
    const std::string chosen = plat::windows_path(kuvtest::test_folder() + "/" + name);
    plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
      return plat::FileDialogAnswer{true, chosen};
    });
    plat::clear_message_box_log();
    ASSERT_TRUE(kit->click("MDaso4_0"));
    kit->run_until_idle();
    auto boxes = plat::message_box_log();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Das Protokoll fehlt, ist leer"), std::string::npos)
        << boxes[0].text;
    EXPECT_NE(boxes[0].text.find(name), std::string::npos) << boxes[0].text;
  }
  // A record with text opens without a message.
  kuvtest::write_file(kuvtest::test_folder() + "/voll.prn", "Protokoll\n");
  const std::string chosen = plat::windows_path(kuvtest::test_folder() + "/voll.prn");
  plat::set_file_dialog_policy([&](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, chosen};
  });
  plat::clear_message_box_log();
  ASSERT_TRUE(kit->click("MDaso4_0"));
  kit->run_until_idle();
  EXPECT_TRUE(plat::message_box_log().empty());
  EXPECT_EQ(kit->text("EdtFRec2", AT_content), "Protokoll\n");
}

}  // namespace
