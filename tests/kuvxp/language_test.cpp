// Language application: the switch from German to English and back through
// the menu, the whole copy of the chosen file as "lng\last.lng" (and the old
// copy kept when the chosen file is missing), the channel captions, entries
// read in ascending order, and a missing entry that costs only itself.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/auswahl.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kuvxp_fixture.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "row_name.h"

namespace {

class Sprachanwendung : public kuvtest::ProgramTest {
 protected:
  std::string lng(const char* name) { return kuvtest::read_file(kuvtest::test_folder() + "/lng/" + name); }
};

TEST_F(Sprachanwendung, GermanToEnglishAndBack) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->text("FKuv", AT_title), "Messprogramm DASO-MS");
  EXPECT_EQ(kit->text("MDaso1_2", AT_text), "Messaufgabe");
  EXPECT_EQ(kit->text("MDaso4_0", AT_text), "Protokoll laden ...");

  ASSERT_TRUE(kit->click("MDaso5_2"));
  kit->run_until_idle();
  EXPECT_EQ(lng("last.lng"), lng("english.lng"));
  EXPECT_EQ(kit->text("FKuv", AT_title), "Measuring program DASO-MS");
  EXPECT_EQ(kit->text("MDaso1_2", AT_text), "Measuring task");
  EXPECT_EQ(kit->text("MDaso4_0", AT_text), "Load record ...");
  EXPECT_EQ(kit->text("MDaso1", AT_text), "Measuring parameters");
  // A key that takes its text from the dialog-text table alone.
  EXPECT_EQ(kit->text("PushSetBKomplett", AT_text), "Complete set");
  EXPECT_STREQ(programmtexte.kanaltext[0], "Channel   X1");
  EXPECT_STREQ(programmtexte.wiederholtext[0], "Continue");
  // The method list of the parameter screen follows the language, item by item.
  std::vector<std::string> methods = kit->items("PopVerfahren");
  ASSERT_EQ(methods.size(), 19u);
  EXPECT_EQ(methods[2], "3 Thread plug gauge over three wires");
  EXPECT_EQ(methods[18], "19 Distance to the plane");
  std::vector<std::string> categories = kit->items("PopbNormkategorie");
  ASSERT_EQ(categories.size(), 11u);
  EXPECT_EQ(categories[0], "Thread gauges");
  EXPECT_EQ(categories[10], "Splines");
  std::vector<std::string> types = kit->items("PopInst7");
  ASSERT_EQ(types.size(), 10u);
  EXPECT_EQ(types[2], "3 Counter card, scales X and Y");
  EXPECT_EQ(types[9], "10 Serial probe 3");

  ASSERT_TRUE(kit->click("MDaso5_1"));
  kit->run_until_idle();
  EXPECT_EQ(lng("last.lng"), lng("deutsch.lng"));
  EXPECT_EQ(kit->text("FKuv", AT_title), "Messprogramm DASO-MS");
  EXPECT_EQ(kit->text("MDaso1_2", AT_text), "Messaufgabe");
  EXPECT_STREQ(programmtexte.kanaltext[3], "Kanal     X4");
  EXPECT_EQ(kit->text("PushSetBKomplett", AT_text), "Kompletter Satz");
  EXPECT_STREQ(programmtexte.wiederholtext[0], "Weiter");
  // German with its umlauts, not the dialog file's spelling without them.
  methods = kit->items("PopVerfahren");
  ASSERT_EQ(methods.size(), 19u);
  EXPECT_EQ(methods[2].rfind("3 Gewindelehrdorn ", 0), 0u) << methods[2];
  EXPECT_EQ(methods[2].find("ueber"), std::string::npos) << methods[2];
}

// The core's own boxes follow the language too: in English the office
// transfer without its folder and the deletion of the vibration readings
// ask in English, and in German again in German.
TEST_F(Sprachanwendung, CoreBoxesFollowTheLanguage) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  std::filesystem::remove_all(plat::host_path("C:\\DASO_MS_Transfer"));
  struct Fall {
    const char* menu;
    const char* transfer;
    const char* loeschen;
  };
  const Fall faelle[] = {
      {"MDaso5_2", "Transfer file cannot be written: ", "Really delete the file?"},
      {"MDaso5_1", "Transferdatei kann nicht geschrieben werden: ", "Datei wirklich l\xF6schen?"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.menu);
    ASSERT_TRUE(kit->click(f.menu));
    kit->run_until_idle();
    plat::clear_message_box_log();
    // The Word window's export, then the diagnostics window's emptying of
    // the vibration file.
    for (const char* taste : {"Mi_FWord", "PbWord_C8", "PbWord_CRet", "Mi_Diagnose", "PushSchwLeeren",
                              "PushDiagEnde"}) {
      ASSERT_TRUE(kit->click(taste)) << taste;
      kit->run_until_idle();
    }
    const std::vector<plat::MessageBoxCall> boxen = plat::message_box_log();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].text.rfind(f.transfer, 0), 0u) << boxen[0].text;
    EXPECT_EQ(boxen[1].text, f.loeschen);
  }
}

// The series export window asks before it writes over a filled series file,
// in the language chosen.
TEST_F(Sprachanwendung, SeriesOverwriteQuestionFollowsTheLanguage) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  std::filesystem::create_directories(plat::host_path("C:\\DASO_MS_Transfer\\Export"));
  const std::string datei = plat::host_path("C:\\DASO_MS_Transfer\\Export\\mr_3.txt");
  const struct {
    const char* menu;
    const char* frage;
  } faelle[] = {
      {"MDaso5_2", "Overwrite the measuring series ?"},
      {"MDaso5_1",
       "Messreihe \xFC"
       "berschreiben ?"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.menu);
    ASSERT_TRUE(kit->click(f.menu));
    kit->run_until_idle();
    kuvtest::write_file(datei, "1,234\n");
    plat::clear_message_box_log();
    ASSERT_TRUE(kit->click("Mi_FMessreihe"));
    kit->run_until_idle();
    ASSERT_TRUE(kit->type("EdtMessreihe", "3"));
    ASSERT_TRUE(kit->click("PushMessreiheSchreiben"));
    kit->run_until_idle();
    const std::vector<plat::MessageBoxCall> boxen = plat::message_box_log();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, f.frage);
    ASSERT_TRUE(kit->click("PushMessreiheEnde"));
  }
  std::filesystem::remove_all(plat::host_path("C:\\DASO_MS_Transfer"));
}

// Names at their default and the gauge data list follow the language: the
// axis name on the correction window, the first wire series on the set
// list, and the captions of the gauge data list after a calculation of a
// thread plug gauge of 10 mm.
TEST_F(Sprachanwendung, DefaultNamesAndGaugeDataFollowTheLanguage) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  struct Fall {
    const char* menu;
    const char* achse;
    const char* drahtreihe;
    std::vector<std::string> lehrendaten;
  };
  const Fall faelle[] = {
      {"MDaso5_2",
       "LS measuring system",
       "Metric row",
       {"10", "Nominal size / pitch", "Pitch diameter", "Major diameter"}},
      {"MDaso5_1",
       "LS-Messsystem",
       "Metrische Reihe",
       {"10", "Nennma\xDF / Steigung", "Flankendurchmesser",
        "Au\xDF"
        "endurchmesser"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.menu);
    ASSERT_TRUE(kit->click(f.menu));
    kit->run_until_idle();
    // The correction values of axis X, through the axis choice.
    ASSERT_TRUE(kit->click("MDaso3_9"));
    kit->run_until_idle();
    ASSERT_TRUE(kit->click("PushC9A_OK"));
    kit->run_until_idle();
    ASSERT_EQ(kit->integer("FConf9", AT_visible), 1);
    EXPECT_EQ(kuvtest::trimmed(kit->text("SttC9_7", AT_text)), f.achse);
    ASSERT_TRUE(kit->click("PushC9_Ab"));
    // The wire series.
    ASSERT_TRUE(kit->click("MDaso3_6"));
    kit->run_until_idle();
    ASSERT_EQ(kit->integer("FConf5_6", AT_visible), 1);
    EXPECT_EQ(kuvtest::trimmed(kit->text("RdbnFConf5_6_1", AT_text)), f.drahtreihe);
    ASSERT_TRUE(kit->click("PushFConf5_6_OK"));
    // The gauge selection through the gauge window: thread gauges, the
    // first norm, 10 mm, the pitch left to the norm.
    ASSERT_TRUE(kit->click("MDaso2_1"));
    kit->run_until_idle();
    ASSERT_TRUE(kit->click("PushGage_Wahl"));
    kit->run_until_idle();
    ASSERT_EQ(kit->integer("FLehrenwahl", AT_visible), 1);
    ASSERT_TRUE(kit->choose("PopbNormkategorie", 1));
    kit->run_until_idle();
    ASSERT_TRUE(kit->choose("PopbNominNorm", 1));
    kit->run_until_idle();
    ASSERT_TRUE(kit->type("EdtGageNominal", "10"));
    ASSERT_TRUE(kit->type("EdtGewindelaenge", " "));
    ASSERT_TRUE(kit->choose("PopbTfeld", 1));
    ASSERT_TRUE(kit->click("PushGageCalc"));
    kit->run_until_idle();
    std::vector<std::string> daten = kit->items("LstbGageDaten");
    ASSERT_GE(daten.size(), f.lehrendaten.size());
    daten.resize(f.lehrendaten.size());
    EXPECT_EQ(daten, f.lehrendaten);
  }
}

// A state file that is empty is told at start in the language chosen last,
// under the language's title.
class Zustandsdateisprache : public kuvtest::ProgramTest,
                             public ::testing::WithParamInterface<const char*> {
 protected:
  Zustandsdateisprache() : kuvtest::ProgramTest(GetParam()) {}
};

TEST_P(Zustandsdateisprache, EmptyStateFileIsToldInTheLanguage) {
  const bool english = std::string(GetParam()) == "english.lng";
  kuvtest::write_file(kuvtest::test_folder() + "/kuv_v6.dat", "");
  plat::clear_message_box_log();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  const std::string erwartet =
      english
          ? "The state file kuv_v6.dat is empty; the default settings are used.\nIt was kept as "
            "kuv_v6.dat.bad."
          : "Die Zustandsdatei kuv_v6.dat ist leer; die Grundeinstellungen gelten.\nSie wurde "
            "aufbewahrt als kuv_v6.dat.bad.";
  int gezeigt = 0;
  for (const plat::MessageBoxCall& b : plat::message_box_log())
    if (b.text.find("kuv_v6.dat") != std::string::npos) {
      ++gezeigt;
      EXPECT_EQ(b.text, erwartet);
      EXPECT_EQ(b.title, english ? "Warning" : "Warnung");
    }
  EXPECT_EQ(gezeigt, 1);
}

INSTANTIATE_TEST_SUITE_P(Start, Zustandsdateisprache,
                         ::testing::Values("deutsch.lng", "english.lng"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

TEST_F(Sprachanwendung, MissingLanguageFileKeepsTheLastCopy) {
  std::string before = lng("last.lng");
  EXPECT_EQ(GNLanguage(3), -1);  // lng\french.lng is not shipped
  EXPECT_EQ(lng("last.lng"), before);
  EXPECT_EQ(GNLanguage(14), -1);
  EXPECT_EQ(GNLanguage(-1), -1);
  EXPECT_FALSE(kuvtest::exists(kuvtest::test_folder() + "/lng/last.lng.tmp"));
}

TEST_F(Sprachanwendung, FileWithoutSectionOneChangesNothing) {
  kuvtest::write_file(kuvtest::test_folder() + "/lng/leer.lng", "Charset_No=0\r\n#2\r\n1;41;\"x\"\r\n");
  EXPECT_EQ(ISSpracheAnwenden("lng\\leer.lng"), -1);
  EXPECT_STREQ(programmtexte.haupttitel, "Measuring program DASO-MS");
}

// A hand-written file: section 1 with the entries 1, 202, 203 and 229 (203
// read between 202 and 229, as the reader only goes forward), no entry 50,
// and a short channel text.
const char* const small_file =
    "Charset_No=0\r\n"
    "#1\r\n"
    "1;57;\"Titel klein\"\r\n"
    "202;22;\"zwei-null-zwei\"\r\n"
    "203;22;\"Laden\"\r\n"
    "229;22;\"zwei-zwei-neun\"\r\n"
    "259;11;\"Kan\"\r\n"
    "#2\r\n"
    "#3\r\n"
    "#4\r\n"
    "19;18;\"Vor\"\r\n";

TEST_F(Sprachanwendung, EntriesInAscendingOrderAndAMissingEntryCostsOnlyItself) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  kuvtest::write_file(kuvtest::test_folder() + "/lng/klein.lng", small_file);
  EXPECT_EQ(ISSpracheAnwenden("lng\\klein.lng"), 0);
  EXPECT_STREQ(programmtexte.haupttitel, "Titel klein");
  EXPECT_STREQ(programmtexte.text_202, "zwei-null-zwei      ");
  EXPECT_STREQ(programmtexte.text_229, "zwei-zwei-neun      ");
  EXPECT_EQ(kit->text("MDaso4_0", AT_text), "Laden ...");
  // Entry 50 is missing: the repeat text keeps its value, and the objects of
  // entries the file lacks keep theirs.
  EXPECT_STREQ(programmtexte.wiederholtext[1], "Wiederholen");
  EXPECT_EQ(kit->text("MDaso1_2", AT_text), "Messaufgabe");
  EXPECT_STREQ(programmtexte.wiederholtext[0], "Vor");
  // A channel text of three letters: padded to nine, then " X1".
  EXPECT_STREQ(programmtexte.kanaltext[0], "Kan       X1");
  EXPECT_EQ(ISChangeTxtPbWdh(0), 1);
  EXPECT_EQ(kit->text("PushMeasWdh", AT_text), "Vor");
}

}  // namespace

namespace {

// The copy goes to a temporary file first: when that cannot be written the
// old "lng\last.lng" stays whole and nothing is applied.
TEST_F(Sprachanwendung, FailedCopyLeavesTheLastLanguageWhole) {
  std::string before = lng("last.lng");
  std::string blocker = kuvtest::test_folder() + "/lng/last.lng.tmp";
  ASSERT_EQ(::mkdir(blocker.c_str(), 0755), 0);
  EXPECT_EQ(GNLanguage(2), -1);
  ::rmdir(blocker.c_str());
  EXPECT_EQ(lng("last.lng"), before);
  EXPECT_STREQ(programmtexte.haupttitel, "Measuring program DASO-MS");
}

// Instrument type 14 takes the three lines of entry 2 of section 12.
TEST_F(Sprachanwendung, TypeFourteenTexts) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  kuvtest::write_file(kuvtest::test_folder() + "/lng/t14.lng",
                      "#12\r\n1;52;\"a\"\r\n   \"b\"\r\n   \"c\"\r\n2;52;\"Zeile eins\"\r\n   \"Zeile zwei\"\r\n"
                      "   \"Zeile drei\"\r\n");
  EXPECT_EQ(ISTexteTyp14("lng\\t14.lng", 14), 0);
  EXPECT_EQ(kit->text("SttZwert_3_L", AT_text).substr(0, 10), "Zeile zwei");
  EXPECT_EQ(ISTexteTyp14("lng\\t14.lng", 1), 0);
}

}  // namespace

namespace {

class Sprachdateien : public kuvtest::ProgramTest, public ::testing::WithParamInterface<const char*> {};

// Every entry the program and the core read is in the shipped files: the
// reader notes nothing in "lang.log".
TEST_P(Sprachdateien, HoldEveryEntryTheProgramAndTheCoreRead) {
  std::string log = kuvtest::test_folder() + "/lang.log";
  std::remove(log.c_str());
  std::string path = std::string("lng\\") + GetParam();
  EXPECT_EQ(ISSpracheAnwenden(path.c_str()), 0);
  EXPECT_EQ(ISTexteTyp14(path.c_str(), 14), 0);
  std::string text = kuvtest::exists(log) ? kuvtest::read_file(log) : "";
  EXPECT_EQ(text, "");
}

// Each section's entries stand in ascending order, each number once: the
// reader looks an entry up from where the last one stood.
TEST_P(Sprachdateien, EntriesAscendingOnceInEverySection) {
  const std::string text = kuvtest::read_file(kuvtest::test_folder() + "/lng/" + GetParam());
  const std::regex entry(R"(^\s*(\d+);)");
  std::vector<std::string> found;
  std::string section;
  long last = -1;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    std::smatch m;
    if (!line.empty() && line[0] == '#') {
      section = line;
      last = -1;
    } else if (std::regex_search(line, m, entry)) {
      const long n = std::stol(m[1].str());
      if (n <= last) found.push_back(section + " " + std::to_string(last) + " " + m[1].str());
      last = n;
    }
  }
  std::string all;
  for (const std::string& f : found) all += f + "; ";
  EXPECT_EQ(all, "");
}

// The shipped files carry real texts in every section: no entry holds a
// stand-in of the form "Text n.m", and every line ends in CR LF.
TEST_P(Sprachdateien, HoldNoStandInTexts) {
  const std::string text = kuvtest::read_file(kuvtest::test_folder() + "/lng/" + GetParam());
  const std::regex stand_in(R"(^\s*\d+;\d+;"Text \d+\.\d+ *")");
  std::vector<std::string> found;
  int section = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (end < text.size()) {
      EXPECT_TRUE(!line.empty() && line.back() == '\r') << "line without CR LF: " << line;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '#') section = std::atoi(line.c_str() + 1);
    else if (std::regex_search(line, stand_in)) found.push_back("#" + std::to_string(section) + " " + line);
    start = end + 1;
  }
  EXPECT_TRUE(found.empty()) << found.size() << " stand-ins, first: " << found.front();
}

INSTANTIATE_TEST_SUITE_P(Ausgeliefert, Sprachdateien, ::testing::Values("deutsch.lng", "english.lng"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace

namespace {

// A last language file that is missing, random bytes or cut before its last
// section starts the program with a message that says so, in both
// languages; a whole file starts it without one.
struct LetzteSprache {
  const char* name;
  int content;  // 0 missing, 1 random bytes, 2 cut after section 2, 3 whole
  bool message;
};

class LetzteSprachdatei : public kuvtest::ProgramTest,
                          public ::testing::WithParamInterface<LetzteSprache> {};

TEST_P(LetzteSprachdatei, StartTellsOfAMissingOrDamagedFile) {
  const std::string last = kuvtest::test_folder() + "/lng/last.lng";
  const std::string whole = kuvtest::read_file(kuvtest::test_folder() + "/lng/deutsch.lng");
  switch (GetParam().content) {
    case 0: std::remove(last.c_str()); break;
    case 1: kuvtest::write_file(last, std::string("\x13\xF7zq;;\"#\x01 9\r\nxx\r\n", 15)); break;
    case 2: kuvtest::write_file(last, whole.substr(0, whole.find("\n#3") + 1)); break;
    default: break;
  }
  plat::clear_message_box_log();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  int told = 0;
  for (const plat::MessageBoxCall& b : plat::message_box_log())
    if (b.text.find("lng\\last.lng") != std::string::npos) {
      ++told;
      EXPECT_NE(b.text.find("The language file"), std::string::npos) << b.text;
    }
  EXPECT_EQ(told, GetParam().message ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Start, LetzteSprachdatei,
    ::testing::Values(LetzteSprache{"Missing", 0, true}, LetzteSprache{"Random", 1, true},
                      LetzteSprache{"Cut", 2, true}, LetzteSprache{"Whole", 3, false}),
    kuvtest::RowName());

}  // namespace

namespace {

// An office transfer's window, its export key, and the folder below the
// transfer folder that its transfer file goes into.
struct Transfer {
  const char* name;
  const char* window;
  const char* key;
};
const Transfer transfers[] = {
    {"Word", "Mi_FWord", "PbWord_C8"},
    {"Excel", "Mi_FExcel", "PbExcel_C8"},
    {"ZVD", "Mi_FZVD", "PbZVD_C8"},
};

class Officeuebergabe : public Sprachanwendung, public ::testing::WithParamInterface<Transfer> {
 protected:
  // Presses the transfer's export key in its window and closes the window;
  // answers the boxes it showed.
  std::vector<plat::MessageBoxCall> export_boxes() {
    plat::clear_message_box_log();
    EXPECT_TRUE(kit->click(GetParam().window));
    kit->run_until_idle();
    EXPECT_TRUE(kit->click(GetParam().key));
    kit->run_until_idle();
    return plat::message_box_log();
  }
};

// On a fresh program folder (no drive C at all) each transfer tells, in the
// language chosen, which folder to create: first the transfer folder, then
// the folder of its transfer file; with both made, the transfer files are
// written and nothing is told of them.
TEST_P(Officeuebergabe, FreshProgramFolderTellsWhichFolderToCreate) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  std::filesystem::remove_all(plat::drive_root('C'));
  ASSERT_TRUE(kit->click("MDaso5_2"));
  kit->run_until_idle();
  auto boxes = export_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(
      boxes[0].text.rfind("Transfer file cannot be written: C:\\DASO_MS_Transfer\\init.txt", 0), 0u)
      << boxes[0].text;
  EXPECT_NE(boxes[0].text.find("The folder C:\\DASO_MS_Transfer is missing: please create it"),
            std::string::npos)
      << boxes[0].text;
  // The operator makes the transfer folder: the Word transfer file's
  // folder is the next one named.
  std::filesystem::create_directories(plat::host_path("C:\\DASO_MS_Transfer"));
  boxes = export_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("The folder C:\\DASO_MS_Transfer\\DASO-Word is missing"),
            std::string::npos)
      << boxes[0].text;
  EXPECT_TRUE(kuvtest::exists(plat::host_path("C:\\DASO_MS_Transfer\\init.txt")));
  std::filesystem::create_directories(plat::drive_root('C') + "/DASO_MS_Transfer/DASO-Word");
  boxes = export_boxes();
  for (const auto& box : boxes)
    EXPECT_EQ(box.text.find("Transfer file cannot be written"), std::string::npos) << box.text;
  EXPECT_TRUE(kuvtest::exists(plat::host_path("C:\\DASO_MS_Transfer\\DASO-Word\\export.txt")));
}

INSTANTIATE_TEST_SUITE_P(Office, Officeuebergabe, ::testing::ValuesIn(transfers),
                         kuvtest::RowName());

}  // namespace
