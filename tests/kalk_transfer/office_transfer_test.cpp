// Transfer-folder commands and office transfer files: init.txt and the Word
// transfer file, the office programs started with the document as one
// argument (a stand-in program records what it got, paths with blanks),
// no start on an earlier job's files when a transfer file cannot be
// written, no document outside the transfer folder, and excel.ini with its
// start file and the export name.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "core_options.h"
#include "files/transfer_codes.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "transfer_fixture.h"

using namespace kalk;
using namespace kuvtest;

namespace {

// The stand-in office program: writes each argument it got on a line of
// its own into "<its path>.args" (through a part file, so that a reader
// never sees half of it).
constexpr const char* standin =
    "#!/bin/sh\n"
    "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n";

class OfficeTransfer : public TransferTest {
 protected:
  void SetUp() override {
    TransferTest::SetUp();
    ordner_c("Office Programs");
    ordner_c("DASO_MS_Transfer/DASO-Word");
    for (const char* p : {"word stand-in.sh", "calc stand-in.sh"}) {
      const std::string pfad = laufwerk_c(std::string("Office Programs/") + p);
      write_file(pfad, standin);
      std::filesystem::permissions(pfad, std::filesystem::perms::owner_all);
    }
    plat::copy_text(amp.wordprogramm, "C:\\Office Programs\\word stand-in.sh");
    plat::copy_text(amp.wordordner, "C:\\DASO_MS_Transfer\\daso word");
    plat::copy_text(amp.worddokument, "Sample 1.doc");
    plat::copy_text(amp.excelprogramm, "C:\\Office Programs\\calc stand-in.sh");
    plat::copy_text(amp.excelordner, "C:\\DASO_MS_Transfer\\daso-excel");
    plat::copy_text(amp.excelmappe, "Record 1.xls");
    plat::copy_text(amp.vorlagenordner, "C:\\DASO_MS_Transfer\\ZVD");
    plat::copy_text(amp.vorlage, "Vorlage 1.xls");
    plat::copy_text(amp.kennung, "12345");
    plat::copy_text(amp.satzname, "Set A");
    plat::copy_text(geraet.zweitkennung, "Object 7");
    plat::copy_text(amp.freitext[13], "0.8 + L/1000");
    std::snprintf(akt.datum, sizeof akt.datum, "%s", "05.03.2022 ");
    amp.mv = 1;
  }
  // What the stand-in got, waiting up to five seconds for it; "-" when it
  // was not started.
  std::string argumente(const char* programm, int warten_ms = 5000) {
    const std::string pfad = laufwerk_c(std::string("Office Programs/") + programm) + ".args";
    for (int i = 0; i < warten_ms / 10; ++i) {
      if (exists(pfad)) return read_file(pfad);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "-";
  }
  std::string transfer(const std::string& name) {
    return read_file(laufwerk_c("DASO_MS_Transfer/" + name));
  }
};

TEST_F(OfficeTransfer, WordTransferStartsTheProgramOnTheDocument) {
  char puffer[200] = "";
  char* text = puffer;
  EXPECT_EQ(fnl_AskParam2Text(133, &text, 0), 0);
  EXPECT_EQ(transfer("init.txt"), "C:\\DASO_MS_Transfer\\daso word\\Sample 1.doc");
  EXPECT_EQ(transfer("DASO-Word/export.txt"),
            "Object 7\r\nSet A\r\nProducer\r\n'12345\r\nCustomer-1\r\n-2\r\n-3\r\n-4\r\n"
            "05.03.2022 \r\n'0.8 + L/1000\r\n");
  EXPECT_EQ(argumente("word stand-in.sh"), "C:\\DASO_MS_Transfer\\daso word\\Sample 1.doc\n");
  EXPECT_TRUE(plat::message_box_log().empty());
}

TEST_F(OfficeTransfer, SpreadsheetTransferWithoutWordFile) {
  EXPECT_EQ(anfrage(tabellen_uebergabe, 1).ergebnis, 0);
  EXPECT_EQ(transfer("init.txt"), "C:\\DASO_MS_Transfer\\daso-excel\\Record 1.xls");
  EXPECT_FALSE(exists(laufwerk_c("DASO_MS_Transfer/DASO-Word/export.txt")));
  EXPECT_EQ(argumente("calc stand-in.sh"), "C:\\DASO_MS_Transfer\\daso-excel\\Record 1.xls\n");
}

TEST_F(OfficeTransfer, TemplateTransferStartsTheSpreadsheetProgram) {
  EXPECT_EQ(anfrage(vorlagen_uebergabe, 0).ergebnis, 0);
  EXPECT_EQ(transfer("init.txt"), "C:\\DASO_MS_Transfer\\ZVD\\Vorlage 1.xls");
  EXPECT_TRUE(exists(laufwerk_c("DASO_MS_Transfer/DASO-Word/export.txt")));
  EXPECT_EQ(argumente("calc stand-in.sh"), "C:\\DASO_MS_Transfer\\ZVD\\Vorlage 1.xls\n");
  EXPECT_FALSE(exists(laufwerk_c("Office Programs/word stand-in.sh.args")));
}

// The Word folder is gone: export.txt cannot be written, so the program is
// not started on the files of an earlier job; the operator is told.
TEST_F(OfficeTransfer, NoStartWhenATransferFileCannotBeWritten) {
  std::filesystem::remove_all(laufwerk_c("DASO_MS_Transfer/DASO-Word"));
  EXPECT_EQ(anfrage(word_uebergabe, 0).ergebnis, -1);
  ASSERT_EQ(plat::message_box_log().size(), 1u);
  EXPECT_NE(plat::message_box_log()[0].text.find("export.txt"), std::string::npos);
  EXPECT_NE(
      plat::message_box_log()[0].text.find("Der Ordner C:\\DASO_MS_Transfer\\DASO-Word fehlt"),
      std::string::npos)
      << plat::message_box_log()[0].text;
  EXPECT_EQ(argumente("word stand-in.sh", 300), "-");
}

// A fresh installation has no transfer folder: the message names the file
// and the folder the operator must create.
TEST_F(OfficeTransfer, NoStartWithoutTheTransferFolder) {
  std::filesystem::remove_all(laufwerk_c("DASO_MS_Transfer"));
  EXPECT_EQ(anfrage(tabellen_uebergabe, 1).ergebnis, -1);
  ASSERT_EQ(plat::message_box_log().size(), 1u);
  const std::string text = plat::message_box_log()[0].text;
  EXPECT_NE(text.find("C:\\DASO_MS_Transfer\\init.txt"), std::string::npos) << text;
  EXPECT_NE(text.find("Der Ordner C:\\DASO_MS_Transfer fehlt"), std::string::npos) << text;
  EXPECT_EQ(argumente("calc stand-in.sh", 300), "-");
}

TEST_F(OfficeTransfer, DocumentOutsideTheTransferFolderIsRefused) {
  for (const char* ordner : {"C:\\DASO_MS_Transfer\\..\\Office Programs", "C:\\Elsewhere",
                             "C:\\DASO_MS_Transfer_x", "C:\\DASO_MS_Transfer\\.\\x"}) {
    plat::copy_text(amp.wordordner, ordner);
    EXPECT_EQ(anfrage(word_uebergabe, 0).ergebnis, -1) << ordner;
  }
  EXPECT_FALSE(exists(laufwerk_c("DASO_MS_Transfer/init.txt")));
  EXPECT_EQ(argumente("word stand-in.sh", 300), "-");
}

// The gauge-block set of set kind 1 adds its report files.
TEST_F(OfficeTransfer, GaugeBlockSetAddsItsReports) {
  amp.mv = 14;
  amp.satzart = 1;
  EXPECT_EQ(anfrage(word_uebergabe, 0).ergebnis, 0);
  EXPECT_TRUE(exists(laufwerk_c("DASO_MS_Transfer/DASO-Word/report.txt")));
  EXPECT_TRUE(exists(laufwerk_c("DASO_MS_Transfer/DASO-Word/report2.txt")));
  EXPECT_TRUE(exists(laufwerk_c("DASO_MS_Transfer/DASO-Word/daten.txt")));
  EXPECT_EQ(argumente("word stand-in.sh"), "C:\\DASO_MS_Transfer\\daso word\\Sample 1.doc\n");
}

// A set report that cannot be written whole (here: larger than the disk
// lets a file grow) is not left cut short under its name for the office
// program: the transfer tells the missing file and starts nothing.
TEST_F(OfficeTransfer, ASetReportThatCannotBeWrittenWholeIsNotLeftHalf) {
  amp.mv = 14;
  amp.satzart = 1;
  // The report's own texts, as long as their fields take.
  for (int k : {9, 10, 11}) std::snprintf(amp.freitext[k], sizeof amp.freitext[k], "%039d", k);
  const std::string bericht = laufwerk_c("DASO_MS_Transfer/DASO-Word/report.txt");
  ASSERT_EQ(anfrage(word_uebergabe, 0).ergebnis, 0);
  ASSERT_EQ(argumente("word stand-in.sh"), "C:\\DASO_MS_Transfer\\daso word\\Sample 1.doc\n");
  std::filesystem::remove(laufwerk_c("Office Programs/word stand-in.sh.args"));
  const auto groesse = [&](const std::string& datei) {
    return std::filesystem::file_size(laufwerk_c("DASO_MS_Transfer/" + datei));
  };
  // Room for init.txt and export.txt, not for the report.
  const auto grenze = std::max(groesse("init.txt"), groesse("DASO-Word/export.txt"));
  ASSERT_LT(grenze, std::filesystem::file_size(bericht));
  plat::clear_message_box_log();
  {
    FullDisk voll(grenze);
    EXPECT_EQ(anfrage(word_uebergabe, 0).ergebnis, -1);
  }
  EXPECT_FALSE(exists(bericht));
  ASSERT_EQ(plat::message_box_log().size(), 1u);
  EXPECT_NE(plat::message_box_log()[0].text.find("report.txt"), std::string::npos)
      << plat::message_box_log()[0].text;
  EXPECT_EQ(argumente("word stand-in.sh", 300), "-");
}

// ---------------------------------------------------------------- excel.ini ----
class ExcelIni : public OfficeTransfer {
 protected:
  void option87(int wert) {
    char zeile[32];
    std::snprintf(zeile, sizeof zeile, "PELTRIX=%d\r\n", wert);
    kuvtest::core_options(zeile);
  }
};

TEST_F(ExcelIni, StartsTheProgramWithItsStartFile) {
  write_file(
      test_folder() + "/excel.ini",
      "a\r\nb\r\nC:\\Office Programs\\calc stand-in.sh\r\nD:\\Data Files\r\nstart file.ods\r\n");
  option87(2);
  Anfrage a = anfrage(exportname_tabellenstart, 1);
  EXPECT_EQ(a.ergebnis, 2);
  EXPECT_EQ(a.text(), "D:\\Data Files//Start_File.txt");
  EXPECT_EQ(argumente("calc stand-in.sh"), "D:\\Data Files//start file.ods\n");
}

// Only line ends are taken off: a short line and a last line without a
// line end keep all their characters.
TEST_F(ExcelIni, OnlyLineEndsAreRemoved) {
  write_file(test_folder() + "/excel.ini",
             "a\r\nb\r\nC:\\Office Programs\\calc stand-in.sh\r\nD:\\D\r\nx.ods");
  option87(0);
  Anfrage a = anfrage(exportname_tabellenstart, 1, "unchanged");
  EXPECT_EQ(a.ergebnis, 0);
  EXPECT_EQ(a.text(), "unchanged");
  EXPECT_STREQ(tabellenstartdatei(), "D:\\D//Start_File.txt");
  EXPECT_EQ(argumente("calc stand-in.sh"), "D:\\D//x.ods\n");
}

TEST_F(ExcelIni, FewerThanThreeLinesStartNothing) {
  option87(2);
  Anfrage a = anfrage(exportname_tabellenstart, 1);
  EXPECT_TRUE(exists(test_folder() + "/excel.ini"));
  EXPECT_EQ(a.text(), "");
  write_file(test_folder() + "/excel.ini", "a\r\nb\r\n");
  anfrage(exportname_tabellenstart, 1);
  EXPECT_EQ(argumente("calc stand-in.sh", 300), "-");
}

TEST_F(ExcelIni, ProgramAloneWithThreeLines) {
  write_file(test_folder() + "/excel.ini", "a\r\nb\r\nC:\\Office Programs\\calc stand-in.sh\r\n");
  option87(0);
  anfrage(exportname_tabellenstart, 1);
  EXPECT_EQ(argumente("calc stand-in.sh"), "");
}

TEST_F(ExcelIni, ExportNameOfTodayByOption87) {
  plat::LocalTime t;
  t.year = 2022;
  t.month = 3;
  t.day = 5;
  t.hour = 10;
  plat::FakeClock uhr(t);
  plat::set_clock(&uhr);
  option87(1);
  Anfrage a = anfrage(exportname_tabellenstart, 0);
  plat::set_clock(nullptr);
  EXPECT_EQ(a.ergebnis, 1);
  EXPECT_EQ(a.text(), "12345_220305");
}

}  // namespace
