// Program start: the command line (dialog file, external mode, the refused
// long command line, the kit's font option), the screen factor from
// "streck.txt" and the screen size, and the start configuration's layout per
// instrument type and its scaling walk.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "app/nachbarn.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kalk/records.h"
#include "kuvxp_fixture.h"
#include "platform/msgbox.h"
#include "row_name.h"

namespace {

// What the kit's start received, seen by standing in front of DM_Initialize.
std::vector<std::string> kit_arguments;

// The kit's start as the program calls it, noting the arguments.
int kit_start(int* argc, char** argv, int options) {
  kit_arguments.assign(argv, argv + *argc);
  return DM_Initialize(argc, argv, options);
}

// Two small dialogs that tell which was loaded (marker 1 "sicht", 2
// "other"), hand over the width variable and stop at once.
const char* const small_dialog =
    "dialog \"KUVXP\" {\n"
    "  on_start = function(self) TestMarker(%d); TestMarker(Breite.value); stop() end,\n"
    "  variable \"Breite\" { type = \"integer\", value = 0 },\n"
    "  window \"FKuv_ANF\" { xleft = 0, ytop = 0, width = 100, height = 50, visible = false },\n"
    "  window \"FKuv_ANF_GCD\" { xleft = 0, ytop = 0, width = 100, height = 50, visible = false },\n"
    "}\n"
    "extern \"TestMarker\" \"integer(integer)\"\n";

std::string dialog_with_marker(int marker) {
  char text[1024];
  std::snprintf(text, sizeof text, small_dialog, marker);
  return text;
}

class Programmstart : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvtest::reset_shell();
    kit_aufrufe.DM_Initialize = kit_start;
    kuvtest::write_file(kuvtest::test_folder() + "/sicht.lua", dialog_with_marker(1));
    kuvtest::write_file(kuvtest::test_folder() + "/other.lua", dialog_with_marker(2));
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    kit_arguments.clear();
  }
  void TearDown() override {
    std::remove((kuvtest::test_folder() + "/kuvxp2.ini").c_str());
    std::remove((kuvtest::test_folder() + "/streck.txt").c_str());
    kuvtest::reset_shell();
  }
  // Runs AppMain with the arguments behind the program path; the kit is
  // shut down afterwards as the program's start-up does.
  int run(std::vector<std::string> args) {
    std::vector<std::string> all = {"kuvxp"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    int result = AppMain(static_cast<int>(all.size()), argv.data());
    DM_ShutDown();
    return result;
  }
};

struct ArgumentCase {
  const char* name;
  std::vector<std::string> args;
  int marker;         // which dialog was loaded
  int external;       // external mode flag
  int job_control;    // job-control flag
};
void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class Argumente : public Programmstart, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(Argumente, ChooseTheDialogFileAndTheStartMode) {
  const ArgumentCase& c = GetParam();
  EXPECT_EQ(run(c.args), 0);
  ASSERT_FALSE(kuvtest::markers().empty());
  EXPECT_EQ(kuvtest::markers()[0], c.marker);
  EXPECT_EQ(shell.extern_modus, c.external);
  EXPECT_EQ(shell.auftragssteuerung, c.job_control);
}

INSTANTIATE_TEST_SUITE_P(
    Befehlszeile, Argumente,
    ::testing::Values(ArgumentCase{"None", {}, 1, 0, 0}, ArgumentCase{"OtherDialogFile", {"other.dll"}, 2, 0, 0},
                      ArgumentCase{"Gcd", {"gcd"}, 1, -1, -1}, ArgumentCase{"Calvin", {"calvin"}, 1, -1, 0},
                      ArgumentCase{"Server", {"server"}, 1, -1, 0},
                      ArgumentCase{"GcdThenServer", {"gcd", "server"}, 1, -1, 0},
                      ArgumentCase{"SixInAll", {"other.dll", "a", "b", "c", "d"}, 2, 0, 0},
                      // The kit takes its own options out; the file name behind them is read.
                      ArgumentCase{"KitOptionBeforeTheFile", {"-IDMfont", "1", "other.dll"}, 2, 0, 0},
                      // Only the kit's option: the count covers no argument, none is read.
                      ArgumentCase{"OnlyAKitOption", {"-IDMnoscreen"}, 1, 0, 0}),
    kuvtest::RowName());

TEST_F(Programmstart, SevenArgumentsAreRefusedWithAMessage) {
  auto before = plat::message_box_log().size();
  EXPECT_EQ(run({"a", "b", "c", "d", "e", "f"}), 1);
  auto log = plat::message_box_log();
  ASSERT_EQ(log.size(), before + 1);
  EXPECT_EQ(log.back().text, "The program path is too long.");
  EXPECT_EQ(log.back().title, "Error");
  EXPECT_TRUE(kuvtest::markers().empty());
}

// A broken or missing dialog file (or one of the files it includes) ends
// the start with a failing status; the reason, with its file and line, is
// shown in a message box and written to standard error.
struct BrokenDialogCase {
  const char* name;
  const char* main;      // sicht.lua, nullptr: none
  const char* included;  // teil.lua, nullptr: none
  const char* reason;
};
void PrintTo(const BrokenDialogCase& c, std::ostream* os) { *os << c.name; }

class KaputteDialogdatei : public Programmstart,
                           public ::testing::WithParamInterface<BrokenDialogCase> {
 protected:
  void TearDown() override {
    std::remove((kuvtest::test_folder() + "/teil.lua").c_str());
    Programmstart::TearDown();
  }
};

TEST_P(KaputteDialogdatei, IsReportedOnTheScreenAndOnStandardError) {
  const BrokenDialogCase& c = GetParam();
  std::remove((kuvtest::test_folder() + "/sicht.lua").c_str());
  if (c.main) kuvtest::write_file(kuvtest::test_folder() + "/sicht.lua", c.main);
  if (c.included) kuvtest::write_file(kuvtest::test_folder() + "/teil.lua", c.included);
  plat::clear_message_box_log();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(run({}), 1);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  auto log = plat::message_box_log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].text.find(c.reason), std::string::npos) << log[0].text;
  EXPECT_EQ(log[0].type & 0xF0u, plat::MB_ICONERROR);
  EXPECT_TRUE(kuvtest::markers().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Start, KaputteDialogdatei,
    ::testing::Values(BrokenDialogCase{"Missing", nullptr, nullptr, "sicht.lua cannot be opened"},
                      BrokenDialogCase{"SyntaxError", "dialog \"KUVXP\" {\n  window \"FA\" {\n}\n",
                                       nullptr, "sicht.lua:4:"},
                      BrokenDialogCase{"IncludedFileMissing",
                                       "include(\"teil.lua\")\ndialog \"KUVXP\" {}\n", nullptr,
                                       "sicht.lua:1: dialog file teil.lua cannot be opened"},
                      BrokenDialogCase{"IncludedFileBroken",
                                       "include(\"teil.lua\")\ndialog \"KUVXP\" {}\n",
                                       "local a = 1\nlocal b = nil + 1\n", "teil.lua:2:"}),
    kuvtest::RowName());

TEST_F(Programmstart, JapanAddsTheKitsFontOption) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp2.ini", "JAPAN=1\r\n");
  EXPECT_EQ(run({}), 0);
  EXPECT_EQ(kit_arguments, (std::vector<std::string>{"kuvxp", "-IDMfont", "1"}));
  EXPECT_EQ(kuvtest::markers()[0], 1);
}

TEST_F(Programmstart, JapanWithAnArgumentTooLongStartsWithoutTheFontOption) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp2.ini", "JAPAN=1\r\n");
  std::string lang(27, 'x');
  EXPECT_EQ(run({"server", lang}), 0);
  EXPECT_EQ(kit_arguments.size(), 3u);
}

struct StreckCase {
  const char* name;
  const char* file;  // nullptr: no streck.txt
  int percent;
};
void PrintTo(const StreckCase& c, std::ostream* os) { *os << c.name; }

class Streckfaktor : public Programmstart, public ::testing::WithParamInterface<StreckCase> {};

TEST_P(Streckfaktor, FirstLineGivesThePercent) {
  if (GetParam().file) kuvtest::write_file(kuvtest::test_folder() + "/streck.txt", GetParam().file);
  EXPECT_EQ(LiesStreckfaktor(), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(
    Datei, Streckfaktor,
    ::testing::Values(StreckCase{"Missing", nullptr, 100}, StreckCase{"Empty", "", 100},
                      StreckCase{"Ninety", "90\r\n", 90}, StreckCase{"Forty", "40", 40},
                      StreckCase{"HundredTwenty", "120 percent\r\n", 120}, StreckCase{"BelowForty", "39\r\n", 100},
                      StreckCase{"AboveHundredTwenty", "121\r\n", 100}, StreckCase{"NoNumber", "abc\r\n", 100},
                      StreckCase{"SecondLineIgnored", "\r\n80\r\n", 100}),
    kuvtest::RowName());

TEST_F(Programmstart, ScreenFactorIsTheSmallerRatioTimesTheStretch) {
  kuvtest::write_file(kuvtest::test_folder() + "/streck.txt", "90\r\n");
  setenv("KUV_SCREEN", "1280x1024", 1);
  EXPECT_EQ(run({}), 0);
  EXPECT_DOUBLE_EQ(shell.bildfaktor, 1.125);
  ASSERT_EQ(kuvtest::markers().size(), 2u);
  EXPECT_EQ(kuvtest::markers()[1], 4);  // "Breite": the integer part of 4 x 1.125
}

// --- Start configuration: layout per instrument type and the scaling walk.

class Startkonfiguration : public kuvtest::ProgramTest {};

// One expected attribute after the start configuration.
struct Expected {
  const char* object;
  DM_Attribute attribute;
  int value;
};
struct LayoutCase {
  const char* name;
  int type;
  int via_com;
  std::vector<Expected> expected;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class Einrichtung : public Startkonfiguration, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Einrichtung, ArrangesTheDialogForTheInstrumentType) {
  kuvtest::instrument().type = GetParam().type;
  kuvtest::instrument().via_com = GetParam().via_com;
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  for (const Expected& e : GetParam().expected)
    EXPECT_EQ(kit->integer(e.object, e.attribute), e.value) << e.object << " attribute " << e.attribute;
}

INSTANTIATE_TEST_SUITE_P(
    Geraetetyp, Einrichtung,
    ::testing::Values(
        LayoutCase{"Type1", 1, 0,
                   {{"SttC9_1", AT_ytop, 90}, {"PushMeasMax", AT_ytop, 170}, {"PushMeasDynMax", AT_visible, 1},
                    {"B_Mvf12", AT_visible, 1}, {"PushMeasPlus", AT_visible, 0}, {"PushMeasMinus", AT_visible, 0},
                    {"Instrument", AT_value, 1}, {"Lurn", AT_value, 0}, {"Status_Dbf", AT_value, 3},
                    {"Status_RecoA", AT_value, 5}}},
        LayoutCase{"Type3", 3, 0,
                   {{"SttC9_1", AT_ytop, 2}, {"B_Mvf6", AT_ytop, 290}, {"PushMeasMax", AT_ytop, 179},
                    {"PushMeasMin", AT_ytop, 179}, {"GboxFSet1", AT_height, 3}, {"GboxFSet1_4", AT_ytop, 202},
                    {"GboxFSet1_6", AT_ytop, 286}, {"SttFSet1_5", AT_ytop, 8}, {"RdbnFSet1_21", AT_ytop, 8},
                    {"RdbnFSet1_22", AT_ytop, 10}, {"FSet2", AT_height, 17},
                    {"FSet2", AT_ytop, 130}, {"GboxFSet2_1", AT_visible, 0}, {"PushMeasDynMax", AT_visible, 0},
                    {"B_Mvf9", AT_visible, 0}, {"B_Mvf12", AT_visible, 0}, {"MDaso3_4", AT_visible, 0}}},
        LayoutCase{"Type5", 5, 0,
                   {{"B_Mvf9", AT_xleft, 520}, {"B_Mvf9", AT_ytop, 110}, {"B_Mvf6", AT_xleft, 520},
                    {"B_Mvf6", AT_ytop, 210}, {"RIconAFocus", AT_xleft, 520}, {"SttFSet1_5", AT_visible, 0},
                    {"M3_S", AT_visible, 0}, {"MDaso3_14", AT_visible, 0}, {"MDaso2_2D", AT_sensitive, 0}}},
        LayoutCase{"Type2", 2, 0,
                   {{"B_Mvf1", AT_xleft, 520}, {"B_Mvf1", AT_ytop, 60}, {"B_Mvf3", AT_ytop, 140},
                    {"B_Mvf6", AT_ytop, 220}, {"MDaso3_1_J", AT_visible, 0}, {"SttFSet1_9", AT_visible, 1}}},
        LayoutCase{"Type4", 4, 0, {{"SttFSet1_9", AT_visible, 0}, {"EdtFSet1_3", AT_visible, 0}}},
        LayoutCase{"Type10IsType1WithLurn", 10, 0,
                   {{"Instrument", AT_value, 1}, {"Lurn", AT_value, 1}, {"B_Mvf12", AT_visible, 1}}},
        LayoutCase{"ViaCom", 1, 1,
                   {{"FSet2", AT_height, 17}, {"SttFSet2_4", AT_visible, 0}, {"MDaso2_2", AT_visible, 0},
                    {"Ueber_Com", AT_value, 1}, {"MDaso3_14", AT_visible, 0}}}),
    kuvtest::RowName());

TEST_F(Startkonfiguration, ViaComChannelCaptionsAndTexts) {
  kuvtest::instrument().via_com = 1;
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->text("SttFSet2_4", AT_text), "COM 1");
  EXPECT_EQ(kit->text("SttFSet2_5", AT_text), "COM 2");
  EXPECT_EQ(kit->text("SttFSet2_33", AT_text), "COM 1 + COM 2");
  TextAufruf(kit->id("RecKanal"), 1);
  EXPECT_EQ(kit->field("RecKanal", ".T3"), "COM 1");
}

TEST_F(Startkonfiguration, ScaleOneKeepsSizesAndSetsTheRasters) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->integer("RIconAFocus", AT_xleft), 103);
  EXPECT_EQ(kit->integer("FKuv", AT_width), 1000);
  EXPECT_EQ(kit->integer("FConf1", AT_xraster), 10);
  EXPECT_EQ(kit->integer("FConf1", AT_yraster), 16);
  EXPECT_EQ(kit->integer("FConf7", AT_yraster), 8);
  EXPECT_EQ(kit->integer("GboxFSet2_3", AT_xraster), 8);
  EXPECT_EQ(kit->integer("GboxFSet2_3", AT_yraster), 20);
}

TEST_F(Startkonfiguration, FactorPointEightCutsNeverRounds) {
  kit = kuvtest::start_program(0.8);
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->integer("RIconAFocus", AT_xleft), 82);  // 82.4
  EXPECT_EQ(kit->integer("FKuv", AT_width), 800);
  EXPECT_EQ(kit->integer("PushMeasMax", AT_width), 112);
  // Four levels down: FKuv, GboxKuv1, GboxKuv2, SttKuvG2.
  EXPECT_EQ(kit->integer("SttKuvG2", AT_width), 160);
  EXPECT_EQ(kit->integer("GboxKuv2", AT_ytop), 40);
  // The children of a locked group box are never scaled.
  EXPECT_EQ(kit->integer("SttTaste1", AT_width), 50);
  // FConf1 is not scaled, only its rasters; its children are not visited.
  EXPECT_EQ(kit->integer("FConf1", AT_width), 790);
  EXPECT_EQ(kit->integer("FConf1", AT_xraster), 8);
  EXPECT_EQ(kit->integer("SttFConf1_3", AT_width), 100);
  // FConf7: only the last child; GboxC7_2 keeps its place.
  EXPECT_EQ(kit->integer("SttFConf7_1", AT_width), 40);
  EXPECT_EQ(kit->integer("GboxC7_2", AT_width), 35);  // 35.2
  EXPECT_EQ(kit->integer("GboxC7_2", AT_xleft), 1);
  // The message box is left alone.
  EXPECT_EQ(kit->integer("FKuv_ANF", AT_width), 400);
}

TEST_F(Startkonfiguration, StartEventsWithAndWithoutGcd) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->events("FKuv", {1001, 1003}), "1003(1)");
  EXPECT_EQ(kit->integer("FKuv", AT_visible), 1);
  kit.reset();
  kuvtest::reset_shell();
  shell.auftragssteuerung = -1;
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->events("FKuv", {1001, 1003}), "1001(4)1003(1)");
}

TEST_F(Startkonfiguration, TitleReversalButtonsAndUnitTexts) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->text("FKuv", AT_title), "Messprogramm DASO-MS");
  EXPECT_EQ(kit->text("StWInfo1", AT_text), "DASO-MS");
  EXPECT_EQ(kit->text("PushMeasMax", AT_text), "max  - F3");
  EXPECT_EQ(kit->text("PushMeasDynMin", AT_text), "dyn. min  - F6");
  EXPECT_EQ(kit->text("RdbnFSet1_52", AT_text), "\xB0" "C");
  EXPECT_EQ(kit->text("SttPlusMinus1", AT_text), "\xB1");
  EXPECT_EQ(kit->text("SttTitel1", AT_text), "Gut");
  EXPECT_EQ(kit->text("SttTitel2", AT_text), "Ausschuss");
}

}  // namespace

namespace {

struct NichtsCase {
  const char* name;
  const char* ini;  // nullptr: no kuvxp.ini
  int value;
};
void PrintTo(const NichtsCase& c, std::ostream* os) { *os << c.name; }

class NichtsOption : public ::testing::TestWithParam<NichtsCase> {
 protected:
  void SetUp() override { std::remove((kuvtest::test_folder() + "/kuvxp.ini").c_str()); }
  void TearDown() override { std::remove((kuvtest::test_folder() + "/kuvxp.ini").c_str()); }
};

TEST_P(NichtsOption, FirstMatchingLine) {
  if (GetParam().ini) kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", GetParam().ini);
  EXPECT_EQ(LiesNichtsOption(0), GetParam().value);
  EXPECT_TRUE(kuvtest::exists(kuvtest::test_folder() + "/kuvxp.ini"));  // created when missing
}

INSTANTIATE_TEST_SUITE_P(
    KuvxpIni, NichtsOption,
    ::testing::Values(NichtsCase{"Missing", nullptr, 0}, NichtsCase{"Plain", "nichts=1\r\n", 1},
                      NichtsCase{"BlanksAndCase", "  NICHTS = 1\r\n", 1},
                      NichtsCase{"FirstWins", "x=3\r\nnichts=2\r\nnichts=1\r\n", 2},
                      NichtsCase{"OtherKey", "nichtsda\r\n", 0}),
    kuvtest::RowName());

}  // namespace

namespace {

// An options file as the machine's program folder holds it, and whether
// the start tells that lines of it cannot be read.
struct OptionsCase {
  const char* name;
  std::string ini;
  int unreadable;  // lines the log notes, and a box when above 0
};
void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

// 300 bytes of no text: control bytes and others among a few line ends.
std::string garbage() {
  std::string bytes;
  uint32_t x = 4711;
  for (int i = 0; i < 300; ++i) {
    x = x * 1103515245u + 12345u;
    const char c = static_cast<char>(x >> 24);
    bytes.push_back(c == '\n' ? '\x01' : c);
    if (i % 100 == 99) bytes.push_back('\n');
  }
  return bytes;
}

const OptionsCase options_cases[] = {
    {"Garbage", garbage(), 3},
    {"CoreKeyWithoutANumber", "UNIT=220\r\nWait=abc\r\nTest= -\r\n", 2},
    // Keys of the other readers, comments and the core's keys with numbers.
    {"ReadableLines", "; site\r\nnichts=1\r\nInterpolation=5\r\nWait= 12\r\nLogFile\r\n\r\n", 0},
};

class Optionsdatei : public Startkonfiguration,
                     public ::testing::WithParamInterface<OptionsCase> {};

// Lines that cannot be read are logged, and the start says that the
// defaults apply to them; a readable file starts without a word.
TEST_P(Optionsdatei, UnreadableLinesAreLoggedAndToldAtStart) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", GetParam().ini);
  std::remove((kuvtest::test_folder() + "/akuvoptionen.log").c_str());
  plat::clear_message_box_log();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  int boxes = 0;
  for (const auto& box : plat::message_box_log())
    if (box.text.find("kuvxp.ini") != std::string::npos) ++boxes;
  EXPECT_EQ(boxes, GetParam().unreadable > 0 ? 1 : 0);
  const std::string log = kuvtest::read_file(kuvtest::test_folder() + "/akuvoptionen.log");
  int logged = 0;
  for (size_t at = log.find("nicht lesbar"); at != std::string::npos;
       at = log.find("nicht lesbar", at + 1))
    ++logged;
  EXPECT_EQ(logged, GetParam().unreadable) << log;
  // The file stays as it was.
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/kuvxp.ini"), GetParam().ini);
}

INSTANTIATE_TEST_SUITE_P(KuvxpIni, Optionsdatei, ::testing::ValuesIn(options_cases),
                         kuvtest::RowName());

}  // namespace

namespace {

class Programmende : public kuvtest::ProgramTest {
 protected:
  // Ends the program from its menu and puts the shell back as for a new start.
  void beenden() {
    ASSERT_TRUE(kit->click("MDaso4_1"));
    kit->run_until_idle();
    kit.reset();
    kuvtest::reset_shell();
  }
};

// The program ended from its menu on a full disk: the state file of the
// last save stays whole, and the operator is told that it could not be
// written; with room again the end saves it.
TEST_F(Programmende, FullDiskKeepsTheStateFileAndSaysSo) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  ASSERT_NO_FATAL_FAILURE(beenden());
  const std::string file = kuvtest::test_folder() + "/kuv_xp.dat";
  const std::string saved = kuvtest::read_file(file);
  ASSERT_EQ(saved.size(), kuvtest::state_file_size);
  kalk::zustand_zuruecksetzen();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  plat::clear_message_box_log();
  {
    kuvtest::FullDisk full;
    ASSERT_TRUE(kit->click("MDaso4_1"));
    kit->run_until_idle();
  }
  int boxes = 0;
  for (const auto& box : plat::message_box_log())
    if (box.text.find("kuv_xp.dat") != std::string::npos) ++boxes;
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(kuvtest::read_file(file), saved);
  EXPECT_FALSE(kuvtest::exists(file + ".tmp"));
  EXPECT_FALSE(kuvtest::exists(kuvtest::test_folder() + "/kuv_v6.dat"));
}

// The main window's close button ends the program as its menu's end does:
// the exit rule saves the state file; the window does not merely hide,
// leaving a program that nobody can see or end.
TEST_F(Programmende, CloseButtonOfTheMainWindowEndsTheProgram) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  const std::string file = kuvtest::test_folder() + "/kuv_xp.dat";
  std::remove(file.c_str());
  ASSERT_EQ(kit->integer("FKuv", AT_closeable), 1);
  ASSERT_TRUE(kit->close("FKuv"));
  kit->run_until_idle();
  ASSERT_TRUE(kuvtest::exists(file));
  EXPECT_EQ(kuvtest::read_file(file).size(), kuvtest::state_file_size);
}

// A short state file met on a full disk, where no copy of it can be kept:
// the end of that session keeps the copy once there is room and saves over
// the file, so the next start takes the session's settings from it.
TEST_F(Programmende, RefusedFileWithoutACopyAtStartIsSavedWhereTheNextStartReads) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  ASSERT_NO_FATAL_FAILURE(beenden());
  const std::string file = kuvtest::test_folder() + "/kuv_xp.dat";
  const std::string kurz = kuvtest::read_file(file).substr(0, 6000);
  kuvtest::write_file(file, kurz);
  kalk::zustand_zuruecksetzen();
  plat::clear_message_box_log();
  {
    kuvtest::FullDisk full;
    kit = kuvtest::start_program(1.0);
  }
  ASSERT_TRUE(kit);
  // The box names the refused file and no copy of it.
  int boxes = 0;
  for (const auto& box : plat::message_box_log())
    if (box.text.find("kuv_xp.dat") != std::string::npos &&
        box.text.find("kuv_xp.dat.bad") == std::string::npos)
      ++boxes;
  ASSERT_EQ(boxes, 1);
  ASSERT_FALSE(kuvtest::exists(file + ".bad"));
  SetzeVisible("FSet8", 1, 0);
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("RdbnFSet8_in"));
  kit->run_until_idle();
  ASSERT_EQ(kalk::akt.zoll, 1);
  ASSERT_NO_FATAL_FAILURE(beenden());
  EXPECT_TRUE(kuvtest::read_file(file + ".bad") == kurz);
  EXPECT_EQ(kuvtest::read_file(file).size(), kuvtest::state_file_size);
  kalk::zustand_zuruecksetzen();
  plat::clear_message_box_log();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  EXPECT_EQ(kalk::akt.zoll, 1);
  for (const auto& box : plat::message_box_log())
    EXPECT_EQ(box.text.find("kuv_xp.dat"), std::string::npos) << box.text;
}

}  // namespace
