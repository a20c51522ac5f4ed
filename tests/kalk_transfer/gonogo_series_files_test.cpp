// Go/no-go value files and series files: the go and no-go phases of a limit
// gauge with their summary export read back, the gauge-block set's form,
// the series export files with the question before an overwrite and the
// refusal of series numbers that are not digits, the series list delivered
// line by line, the point comments and the name of the transfer record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/gauge_block_sets_internal.h"
#include "files/transfer_codes.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/msgbox.h"
#include "transfer_fixture.h"

using namespace kalk;
using namespace kuvtest;

namespace {

class GoNoGoFiles : public TransferTest {
 protected:
  void punkte(const std::vector<double>& werte) {
    akt.punkte = static_cast<int32_t>(werte.size());
    for (size_t i = 0; i < werte.size(); ++i) messpunkt[i + 1][1] = werte[i];
  }
  std::string datei(const std::string& name) { return read_file(test_folder() + "/" + name); }
};

TEST_F(GoNoGoFiles, GoPhaseWritesGoValuesAndEmptiesNoGo) {
  write_file(test_folder() + "/aus.tmp", "old\r\n");
  amp.mv = 1;
  glob.ausschussseite = 0;
  punkte({1.5, 2.0, 2.25});
  Anfrage a = anfrage(gutaus_schreiben, 0);
  EXPECT_EQ(a.ergebnis, 0);
  EXPECT_EQ(a.text(), "3");
  EXPECT_EQ(datei("gut.tmp"), "1.50000\r\n2.00000\r\n2.25000\r\n");
  EXPECT_EQ(datei("aus.tmp"), "");
  EXPECT_EQ(datei("gutaus.tmp"), "1.50000\r\n2.00000\r\n2.25000\r\n");
  EXPECT_EQ(glob.gutanzahl, 3);
}

// A point without a result goes into the value files as the mark.
TEST_F(GoNoGoFiles, PointWithoutResultIsWrittenAsTheMark) {
  amp.mv = 1;
  glob.ausschussseite = 0;
  punkte({1.5, 0.0});
  std::fill(std::begin(lauf.ohneergebnis), std::end(lauf.ohneergebnis), 0);
  lauf.ohneergebnis[2] = 1;
  anfrage(gutaus_schreiben, 0);
  lauf.ohneergebnis[2] = 0;
  EXPECT_EQ(datei("gut.tmp"), "1.50000\r\n-\r\n");
}

// The pair: the switch to the no-go side has left gut.tmp with blank-led
// lines; the no-go side's values follow them in gutaus.tmp, and the
// summary export carries both with decimal commas.
TEST_F(GoNoGoFiles, PairExportedAndReadBack) {
  write_file(test_folder() + "/gut.tmp", " 1.50000\r\n 2.00000\r\n 2.25000\r\n");
  amp.mv = 1;
  glob.gutanzahl = 3;
  glob.ausschussseite = 1;
  punkte({1.75, 1.8});
  EXPECT_EQ(anfrage(gutaus_schreiben, 0).text(), "5");
  EXPECT_EQ(datei("aus.tmp"), "1.75000\r\n1.80000\r\n");
  EXPECT_EQ(datei("gutaus.tmp"), " 1.50000\r\n 2.00000\r\n 2.25000\r\n1.75000\r\n1.80000\r\n");

  // Through the query entry: code 54 sets the title, code 53 exports.
  char titel[200] = "Lehrdorn 10 H7";
  char* t = titel;
  fnl_AskParam2Text(54, &t, 1);
  std::snprintf(akt.datum, sizeof akt.datum, "%s", "05.03.2022 ");
  char pfad[200] = "summary.txt";
  char* p = pfad;
  EXPECT_EQ(fnl_AskParam2Text(53, &p, 0), 0);
  EXPECT_EQ(datei("summary.txt"),
            "Lehrdorn 10 H7; 05.03.2022 ; 5;\r\n"
            " 1,50000\r\n 2,00000\r\n 2,25000\r\n1,75000\r\n1,80000\r\n");
}

// On a full disk the summary export is not made, and the one before stays
// whole: no head line alone and no half of the values replace it, and no
// work file is left beside it.
TEST_F(GoNoGoFiles, ExportOnAFullDiskKeepsTheLastOne) {
  write_file(test_folder() + "/gut.tmp", " 1.50000\r\n");
  write_file(test_folder() + "/aus.tmp", "1.75000\r\n");
  write_file(test_folder() + "/summary.txt", "last export\r\n");
  amp.mv = 1;
  char pfad[200] = "summary.txt";
  char* p = pfad;
  // Room for the head line, not for the values.
  {
    kuvtest::FullDisk voll(15);
    EXPECT_EQ(fnl_AskParam2Text(53, &p, 0), 0);
  }
  EXPECT_EQ(datei("summary.txt"), "last export\r\n");
  EXPECT_FALSE(std::filesystem::exists(test_folder() + "/summary.txt~"));
  EXPECT_FALSE(plat::message_box_log().empty());
  // With room again the export is made whole.
  EXPECT_EQ(fnl_AskParam2Text(53, &p, 0), 0);
  EXPECT_NE(datei("summary.txt").find(" 1,50000\r\n1,75000\r\n"), std::string::npos);
}

TEST_F(GoNoGoFiles, NoGoPhaseWithoutGoFileStartsEmpty) {
  amp.mv = 1;
  glob.gutanzahl = 0;
  glob.ausschussseite = 2;
  punkte({3.0});
  EXPECT_EQ(anfrage(gutaus_schreiben, 0).text(), "1");
  EXPECT_EQ(datei("gut.tmp"), "");
  EXPECT_EQ(datei("gutaus.tmp"), "3.00000\r\n");
}

// A gauge-block set: every block's readings up to its first empty one.
TEST_F(GoNoGoFiles, GaugeBlockSetWritesItsReadings) {
  write_file(test_folder() + "/gut.tmp", "kept\r\n");
  amp.mv = 14;
  satz.anzahl = 3;
  const int anzahl[3] = {2, 0, 5};
  for (int b = 0; b < 3; ++b)
    for (int k = 0; k < SATZMESSWERTE; ++k)
      satzwerte.messwert[b][k] = k < anzahl[b] ? 10.0 + b + k / 1000.0 : -9999.0;
  EXPECT_EQ(anfrage(gutaus_schreiben, 0).text(), "7");
  EXPECT_EQ(glob.gutanzahl, 7);
  EXPECT_EQ(datei("gutaus.tmp"),
            "10.00000\r\n10.00100\r\n12.00000\r\n12.00100\r\n12.00200\r\n12.00300\r\n12.00400\r\n");
  EXPECT_EQ(datei("gut.tmp"), "kept\r\n");
}

// ------------------------------------------------------- series exports ----
class SeriesExport : public TransferTest {
 protected:
  void SetUp() override {
    TransferTest::SetUp();
    ordner_c("DASO_MS_Transfer/Export");
  }
  std::string mr(const std::string& n) {
    return laufwerk_c("DASO_MS_Transfer/Export/mr_" + n + ".txt");
  }
};

TEST_F(SeriesExport, CheckCreatesMarkedEmptyFile) {
  char* kein = nullptr;
  EXPECT_EQ(fnl_AskParam2Text(146, &kein, 3), 0);
  EXPECT_EQ(read_file(mr("3")), "      \r\n");
  EXPECT_EQ(anfrage(serienexport_pruefen, 3).ergebnis, 1);
  write_file(mr("4"), "   1.5000\r\n");
  EXPECT_EQ(anfrage(serienexport_pruefen, 4).ergebnis, 0);
}

TEST_F(SeriesExport, EmptyExportFileCountsAsEmpty) {
  write_file(mr("5"), "");
  EXPECT_EQ(anfrage(serienexport_pruefen, 5).ergebnis, 1);
  akt.punkte = 1;
  messpunkt[1][1] = 1.5;
  anfrage(serienexport_schreiben, 1, "5");
  EXPECT_TRUE(plat::message_box_log().empty());
  EXPECT_EQ(read_file(mr("5")), "   1.5000\r\n");
}

TEST_F(SeriesExport, WriteAsksBeforeOverwritingFilledFile) {
  akt.punkte = 2;
  messpunkt[1][1] = 1.5;
  messpunkt[2][1] = 2.25;
  amp.dezimalkomma = 1;
  write_file(mr("3"), "      \r\n");
  anfrage(serienexport_schreiben, 1, "3");
  EXPECT_TRUE(plat::message_box_log().empty());
  EXPECT_EQ(read_file(mr("3")), "   1,5000\r\n   2,2500\r\n");

  messpunkt[1][1] = 9.0;
  plat::set_message_box_policy([](const char*, const char*, unsigned) { return plat::IDCANCEL; });
  EXPECT_EQ(anfrage(serienexport_schreiben, 1, "3").ergebnis, 0);
  ASSERT_EQ(plat::message_box_log().size(), 1u);
  EXPECT_EQ(plat::message_box_log()[0].text,
            "Messreihe \xFC"
            "berschreiben ?");
  EXPECT_EQ(plat::message_box_log()[0].type, plat::MB_OKCANCEL);
  EXPECT_EQ(read_file(mr("3")), "   1,5000\r\n   2,2500\r\n");

  plat::set_message_box_policy([](const char*, const char*, unsigned) { return plat::IDOK; });
  anfrage(serienexport_schreiben, 1, "3");
  EXPECT_EQ(read_file(mr("3")), "   9,0000\r\n   2,2500\r\n");
  anfrage(serienexport_schreiben, 0, "3");
  EXPECT_EQ(read_file(mr("3")), "      \r\n");
}

// A series number that is not plain digits names no file at all.
TEST_F(SeriesExport, SeriesNumberOtherThanDigitsIsRefused) {
  akt.punkte = 1;
  messpunkt[1][1] = 1.0;
  for (const char* nummer : {"..\\..\\x", "3/../../y", "3a", "", " 3", "1234567890"}) {
    EXPECT_EQ(anfrage(serienexport_schreiben, 0, nummer).ergebnis, 0) << nummer;
  }
  EXPECT_TRUE(std::filesystem::is_empty(laufwerk_c("DASO_MS_Transfer/Export")));
  EXPECT_FALSE(exists(laufwerk_c("x.txt")));
  EXPECT_FALSE(exists(laufwerk_c("DASO_MS_Transfer/y.txt")));
  EXPECT_EQ(anfrage(serienexport_pruefen, -1).ergebnis, 0);
  EXPECT_TRUE(std::filesystem::is_empty(laufwerk_c("DASO_MS_Transfer/Export")));
}

TEST_F(SeriesExport, MissingExportFolderWritesNothing) {
  std::filesystem::remove_all(laufwerk_c("DASO_MS_Transfer/Export"));
  EXPECT_EQ(anfrage(serienexport_pruefen, 3).ergebnis, 0);
  EXPECT_FALSE(exists(mr("3")));
}

// ---------------------------------------------------------- series list ----
class SeriesList : public TransferTest {
 protected:
  void SetUp() override {
    TransferTest::SetUp();
    std::filesystem::create_directories(test_folder() + "/dbw");
    glob.serienmodus = 1;
  }
  std::vector<std::string> liefern(int mal) {
    std::vector<std::string> geliefert;
    for (int i = 0; i < mal; ++i) {
      Anfrage a = anfrage(serienliste, 1);
      geliefert.push_back(a.ergebnis ? a.text() : "-");
    }
    return geliefert;
  }
};

TEST_F(SeriesList, DeliveredLineByLine) {
  write_file(test_folder() + "/dbw/serie.txt", "2\r\nA 1\r\nB 2\r\n");
  write_file(test_folder() + "/dbw/daso_results.txt", "old page\r\n");
  EXPECT_EQ(anfrage(serienliste, 0).ergebnis, 1);
  EXPECT_EQ(read_file(test_folder() + "/dbw/daso_results.txt"), "");
  EXPECT_EQ(liefern(4), (std::vector<std::string>{"A 1", "B 2", "B 2", "-"}));
  EXPECT_EQ(read_file(test_folder() + "/dbw/verlauf.txt"), "Anzahl=2\r\nA 1\r\nB 2\r\nB 2\r\n");
}

// A count above the lines present delivers nothing beyond the last line.
TEST_F(SeriesList, CountAboveTheLinesStopsAtTheLastLine) {
  write_file(test_folder() + "/dbw/serie.txt", "3\r\nA\r\nB\r\n");
  EXPECT_EQ(anfrage(serienliste, 0).ergebnis, 1);
  EXPECT_EQ(liefern(5), (std::vector<std::string>{"A", "B", "B", "-", "-"}));
}

TEST_F(SeriesList, NothingWithoutEntriesOrWithTheSwitchOff) {
  EXPECT_EQ(anfrage(serienliste, 0).ergebnis, 0);
  EXPECT_TRUE(exists(test_folder() + "/dbw/serie.txt"));
  EXPECT_EQ(read_file(test_folder() + "/dbw/verlauf.txt"), "Anzahl=0\r\n");
  EXPECT_EQ(anfrage(serienliste, 1).ergebnis, 0);
  glob.serienmodus = 0;
  write_file(test_folder() + "/dbw/serie.txt", "1\r\nA\r\n");
  EXPECT_EQ(anfrage(serienliste, 0).ergebnis, 0);
  EXPECT_EQ(read_file(test_folder() + "/dbw/verlauf.txt"), "Anzahl=0\r\n");
}

// ------------------------------------------ point comments, transfer record ----
TEST_F(GoNoGoFiles, PointCommentOfTheCurrentPoint) {
  write_file(test_folder() + "/mscomment.txt", "3\r\nfirst\r\nsecond point\r\nthird\r\n");
  struct Fall {
    int mstelle;
    const char* kommentar;
  };
  for (Fall f :
       {Fall{2, "second point"}, Fall{1, "first"}, Fall{3, "third"}, Fall{0, ""}, Fall{4, ""}}) {
    akt.mstelle = f.mstelle;
    EXPECT_EQ(anfrage(punktkommentar, 0, "stale").text(), f.kommentar) << f.mstelle;
  }
}

TEST_F(GoNoGoFiles, TransferRecordName) {
  EXPECT_EQ(anfrage(transfersatzname, 0).text(), "brelwcal.db");
  write_file(test_folder() + "/pm_file.ini", "task one.db\r\n");
  EXPECT_EQ(anfrage(transfersatzname, 0).text(), "brelwcal.db");
  write_file(test_folder() + "/task one.db", "x");
  EXPECT_EQ(anfrage(transfersatzname, 0).text(), "task one.db");
  // A line without a line end keeps its last character.
  write_file(test_folder() + "/pm_file.ini", "task one.db");
  EXPECT_EQ(anfrage(transfersatzname, 0).text(), "task one.db");
}

}  // namespace
