// Parameter records, the lines and blocks after the sizes: the single-point
// block and the point block by mode and option 43, lines 20 to 24 of method
// 5 (largest chain) and method 7 (measured taper), the fw readings of the
// instrument block, the stored series file of code 70, the companion texts
// of the go/no-go pages and the identifier of the working record with
// option 72. Expectations are written from the record layout.
#include <cstring>
#include <string>
#include <vector>

#include "core_options.h"
#include "files/results_internal.h"
#include "records_fixture.h"
#include "row_name.h"

namespace {

using namespace kalk;
using recordtest::read_bytes;
using recordtest::write_bytes;

// The lines of a file written by the core (CR LF), without the line ends.
std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
    out.push_back(bytes.substr(start, at - start));
  if (start < bytes.size()) out.push_back(bytes.substr(start));
  return out;
}

class RecordBlocks : public recordtest::RecordFiles {
 protected:
  void SetUp() override {
    RecordFiles::SetUp();
    amp.uv = 0;
    glob.toleranzart = 1;
    glob.kegelverfahren = 0;
    glob.spezialfrage = 0;
    lauf.einzelpunktmodus = 0;
  }
  // Writes the current record as `name` and hands back its lines.
  static std::vector<std::string> written(const char* name) {
    EXPECT_EQ(write(name), amp.mv);
    return lines_of(read_bytes(name));
  }
};

// ------------------------------------------------ single-point block ----

struct BlockCase {
  const char* name;
  int einzelpunkt;  // single-point mode of the query entry
  int mstelle;
  int option43;
  std::vector<std::string> after24;  // the lines after line 24
};

class PointBlocks : public RecordBlocks, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(PointBlocks, FollowLine24AsTheModeSays) {
  const BlockCase& c = GetParam();
  amp.mv = 1;
  akt.punkte = 2;
  akt.mstelle = c.mstelle;
  messpunkt[1][1] = 1.1;
  messpunkt[2][1] = 2.2;
  lauf.einzelpunktmodus = c.einzelpunkt;
  kuvtest::core_options(c.option43 ? "DB_OLD=1\r\n" : "TESTNO=0\r\n");
  ASSERT_EQ(fnl_OptionWert(43), c.option43);
  const std::vector<std::string> l = written("single.db");
  ASSERT_GE(l.size(), 24u);
  EXPECT_EQ(std::vector<std::string>(l.begin() + 24, l.end()), c.after24);
}

const std::string marke = "nnnnnnnn.nnn";
INSTANTIATE_TEST_SUITE_P(
    Modes, PointBlocks,
    ::testing::Values(
        BlockCase{"AllPointsWithoutTheMode", 0, 2, 0, {marke, "    1.10000", "    2.20000"}},
        BlockCase{"CurrentPointInTheMode", 1, 2, 0, {"nnn.nnn", "    2.20000"}},
        BlockCase{"FirstPointInTheMode", 1, 1, 0, {"nnn.nnn", "    1.10000"}},
        BlockCase{"NothingBeforeTheFirstPoint", 1, 0, 0, {}},
        BlockCase{"Option43LeavesThePointsOut", 0, 2, 1, {}},
        BlockCase{"Option43KeepsTheCurrentPoint", 1, 2, 1, {"nnn.nnn", "    2.20000"}}),
    kuvtest::RowName());

// A record with the single-point block reads back: the marker is no
// companion record, and the sizes come back.
TEST_F(RecordBlocks, SinglePointRecordReadsBack) {
  amp.mv = 1;
  std::strcpy(amp.kennung, "P-1");
  akt.massc = 25.0;
  akt.punkte = 1;
  akt.mstelle = 1;
  messpunkt[1][1] = 25.001;
  lauf.einzelpunktmodus = 1;
  const std::vector<std::string> l = written("sp.db");
  ASSERT_EQ(l.size(), 26u);
  EXPECT_EQ(l[24], "nnn.nnn");
  std::strcpy(ausschuss.begleitpfad, "old.db");
  amp.kennung[0] = 0;
  akt.massc = 0.0;
  char name[] = "sp.db";
  EXPECT_EQ(read(name), 1);
  EXPECT_STREQ(amp.kennung, "P-1");
  EXPECT_DOUBLE_EQ(akt.massc, 25.0);
  EXPECT_STREQ(ausschuss.begleitpfad, "");
}

// ------------------------------------------- method 5: largest chain ----

struct ChainCase {
  const char* name;
  double ergebnis[3];  // table results of records 1..3
  std::vector<std::string> zeilen20bis24;
};

class ChainLines : public RecordBlocks, public ::testing::WithParamInterface<ChainCase> {};

// Records 0..3 count 0, 1, 2 and 4 pitches from the reference.
TEST_P(ChainLines, HoldTheLargestChainAndItsCountNumbers) {
  const ChainCase& c = GetParam();
  amp.mv = 5;
  akt.punkte = 3;
  akt.tabellenmittel = 0.0012;
  const int gaenge[4] = {0, 1, 2, 4};
  for (int p = 0; p <= 3; ++p) {
    messerg[p].gaenge = gaenge[p];
    messerg[p].tabellenergebnis = p ? c.ergebnis[p - 1] : 0.0;
  }
  const std::vector<std::string> l = written("pitch.db");
  ASSERT_GE(l.size(), 24u);
  EXPECT_EQ(l[3], " 8");  // the code of method 5
  EXPECT_EQ(std::vector<std::string>(l.begin() + 19, l.begin() + 24), c.zeilen20bis24);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ChainLines,
    ::testing::Values(
        // Runs 1: 0.002, 1-2: -0.003, 1-3: -0.004, 2: -0.005, 2-3: -0.006, 3: -0.001.
        ChainCase{"LastTwoRecords",
                  {0.002, -0.005, -0.001},
                  {"    0.00120", "   -0.00600", "    0.00000", " 1", " 4"}},
        // Runs 1: 0.003, 1-2: -0.003, 1-3: 0, 2: -0.006, 2-3: -0.003, 3: 0.003.
        ChainCase{"MiddleRecord",
                  {0.003, -0.006, 0.003},
                  {"    0.00120", "   -0.00600", "    0.00000", " 1", " 2"}},
        // Runs 1 and 1-2 both give 0.004: the earlier one stays.
        ChainCase{"EarlierRunWinsATie",
                  {0.004, 0.0, -0.001},
                  {"    0.00120", "    0.00400", "    0.00000", " 0", " 1"}}),
    kuvtest::RowName());

// ------------------------------------------ method 7: measured taper ----

struct TaperCase {
  const char* name;
  int kegelverfahren;
  int punkte;
  std::vector<std::string> zeilen20bis24;
};

class TaperLines : public RecordBlocks, public ::testing::WithParamInterface<TaperCase> {};

// Three points whose results rise by 0.1 over 10 mm of the second reading:
// the taper fit gives a slope of 0.01.
TEST_P(TaperLines, HoldTheMeasuredTaper) {
  const TaperCase& c = GetParam();
  amp.mv = 7;
  glob.kegelverfahren = c.kegelverfahren;
  akt.punkte = c.punkte;
  akt.groesstabweichung = 0.004;
  for (int p = 1; p <= 3; ++p) {
    messerg[p].anzeige[1] = 10.0 * (p - 1);
    messpunkt[p][1] = 5.0 + 0.1 * (p - 1);
    messpunkt[p][0] = p;
  }
  const std::vector<std::string> l = written("taper.db");
  ASSERT_GE(l.size(), 24u);
  EXPECT_EQ(std::vector<std::string>(l.begin() + 19, l.begin() + 24), c.zeilen20bis24);
}

// Three points at one position along the taper span no length: the record
// holds no taper and no deviation.
TEST_F(RecordBlocks, PointsAtOnePositionHoldNoTaper) {
  amp.mv = 7;
  glob.kegelverfahren = 1;
  akt.punkte = 3;
  akt.groesstabweichung = 0.004;
  for (int p = 1; p <= 3; ++p) {
    messerg[p].anzeige[1] = 10.0;
    messpunkt[p][1] = 5.0 + 0.1 * (p - 1);
  }
  const std::vector<std::string> l = written("taper.db");
  ASSERT_GE(l.size(), 22u);
  EXPECT_EQ(l[19], "          -");
  EXPECT_EQ(l[20], "          -");
}

INSTANTIATE_TEST_SUITE_P(
    Methods, TaperLines,
    ::testing::Values(
        TaperCase{"TaperMethod1", 1, 3, {"    0.01000", "    0.00400", "    0.00000", "23", "24"}},
        TaperCase{"TaperMethod2WithMeans",
                  2,
                  3,
                  {"    0.01000", "    0.00400", "    0.00000", "    5.10000", "    2.00000"}},
        // One point gives no taper: neither the taper nor its deviation is a
        // value of the record.
        TaperCase{
            "OnePointHasNoTaper", 1, 1, {"          -", "          -", "    0.00000", "23", "24"}}),
    kuvtest::RowName());

// ---------------------------------------- fw readings of method 9 ----

// A dial gauge whose fw term is measured at two fw positions and nothing
// else: each line holds dashes for both columns, an empty return run, and
// the fw position with the spread of its readings.
TEST_F(RecordBlocks, FwPositionsCarryTheirReadings) {
  amp.mv = 9;
  lauf.vorzeichenumkehr = 0;
  for (double& w : serie.fehlerwert) w = -1.0;
  serie.fehlerwert[4] = 0.002;  // fw
  serie.gemessen[0] = serie.gemessen[1] = 0;
  serie.gemessen[3] = 2;
  serie.bereichsanfang = 0.5;
  serie.fwanzahl = 2;
  serie.fwpositionen[0] = 1.0;
  serie.fwpositionen[1] = 2.5;
  streuung[1] = 0.001;
  streuung[2] = 0.002;
  const std::vector<std::string> l = written("fw.db");
  const std::string dash = "     -     ", leer(11, ' ');
  ASSERT_EQ(l.size(), 27u);
  EXPECT_EQ(l[24], marke);
  EXPECT_EQ(l[25], dash + dash + leer + dash + dash + "    1.50000    0.00100");
  EXPECT_EQ(l[26], dash + dash + leer + dash + dash + "    3.00000    0.00200");
}

// ------------------------------------------ code 70: stored series ----

class StoredSeries : public RecordBlocks {
 protected:
  void SetUp() override {
    RecordBlocks::SetUp();
    glob.serienmodus = 2;  // coded lines are read
    messkraefte[0] = 1;
    messkraefte[1] = 2.5;
    akt.messkraftnr = 0;
    // A stored series file: two nominal differences for position set 1.
    write_bytes("reihen.txt",
                "Messreihen\nAnzahlMessreihen_R0=  2\nsolldiff=      0.5000\nsolldiff=      1.2500\n");
  }
  // A record of method code `code` with lines 1..27 and the coded lines.
  static std::string record(int code, const std::string& codes) {
    return "id\nobj\nset\n" + std::to_string(code) + "\n1\n" + std::string(22, '\n') + codes;
  }
  // Writes that record as the file `name` over a series of seven positions
  // from 3 mm and reads it; answers what the reading answers.
  static int read_record(const char* name, int code, const std::string& codes) {
    serie.startpos[0] = 3.0;
    serie.anzahl[0] = 7;
    write_bytes(name, record(code, codes));
    return read(name);
  }
};

TEST_F(StoredSeries, InstrumentRecordReadsTheSeriesDefinition) {
  EXPECT_EQ(read_record("dial.db", 11, "070 reihen .txt\n022 2.5\n"), 9);
  EXPECT_STREQ(lauf.messreihendatei, "reihen.txt");
  EXPECT_DOUBLE_EQ(serie.startpos[0], 0.0);
  EXPECT_EQ(serie.anzahl[0], 2);
  EXPECT_DOUBLE_EQ(serie.posoffset[1][0], 0.5);
  EXPECT_DOUBLE_EQ(serie.posoffset[2][0], 1.25);
  EXPECT_EQ(akt.messkraftnr, 0);  // no coded line after code 70
}

TEST_F(StoredSeries, OtherMethodsOnlyNameTheFile) {
  EXPECT_EQ(read_record("ring.db", 1, "022 2.5\n070reihen.txt\n"), 1);
  EXPECT_STREQ(lauf.messreihendatei, "reihen.txt");
  EXPECT_DOUBLE_EQ(serie.startpos[0], 3.0);
  EXPECT_EQ(serie.anzahl[0], 7);
  EXPECT_EQ(akt.messkraftnr, 1);  // the coded line before code 70 counts
}

// ------------------------------------------------- go/no-go texts ----

// Reading a record drops the companion record of the one before and the
// go/no-go pages' copy of it, and takes the companion of line 25; a record
// read through that copy still loads whole.
TEST_F(RecordBlocks, ReadingRenewsTheCompanionTexts) {
  write_bytes("go.db", "GO-1\nobj\nset\n1\n1\n" + std::string(19, '\n') + "nogo.db\n");
  std::strcpy(ausschuss.begleitpfad, "older.db");
  std::strcpy(ausschuss.leserpfad, "go.db");
  char* argv[1] = {ausschuss.leserpfad};
  EXPECT_EQ(fnl_DbDateien(1, argv), 1);
  EXPECT_STREQ(amp.kennung, "GO-1");
  EXPECT_STREQ(amp.dat, "go.db");
  EXPECT_STREQ(ausschuss.begleitpfad, "nogo.db");
  EXPECT_STREQ(ausschuss.leserpfad, "");
  // A record without line 25 leaves no companion.
  write_bytes("plain.db", "PL\nobj\nset\n1\n1\n");
  char name[] = "plain.db";
  EXPECT_EQ(read(name), 1);
  EXPECT_STREQ(ausschuss.begleitpfad, "");
}

// A companion record named in line 25 that climbs above its drive stays on
// the drive, as ".." does on the system's own machine: the record's
// "c:\..\..\...\etc\passwd" is drive C's etc\passwd, never the host's.
TEST_F(RecordBlocks, CompanionRecordNeverLeavesItsDrive) {
  std::string climb = "c:";
  for (int i = 0; i < 16; ++i) climb += "\\..";
  climb += "\\etc\\passwd";
  write_bytes("go.db", "GO-1\nobj\nset\n1\n1\n" + std::string(19, '\n') + climb + "\n");
  char name[] = "go.db";
  ASSERT_EQ(read(name), 1);
  ASSERT_EQ(std::string(ausschuss.begleitpfad), climb);
  EXPECT_EQ(fni_AusschussDateiVorhanden(), 0);
  ASSERT_TRUE(plat::make_folder("c:\\") || plat::folder_exists("c:\\"));
  ASSERT_TRUE(plat::make_folder("c:\\etc"));
  write_bytes("c:\\etc\\passwd", "x\n");
  EXPECT_EQ(fni_AusschussDateiVorhanden(), 1);
}

// ---------------------------------- working record and option 72 ----

struct IdentCase {
  const char* name;
  const char* options;
  const char* record;
  const char* kennung;  // the gauge identifier after the load
};

class WorkingRecordIdent : public RecordBlocks, public ::testing::WithParamInterface<IdentCase> {};

TEST_P(WorkingRecordIdent, TakesTheLastLoadsIdentifierWithOption72Set6) {
  const IdentCase& c = GetParam();
  kuvtest::core_options(c.options);
  std::strcpy(lauf.ladekennung, "LAST-7");
  plat::make_folder("temp");
  write_bytes("temp\\aktpar.db", "W-3\nobj\nset\n1\n1\n");
  write_bytes("gauge.db", "G-4\nobj\nset\n1\n1\n");
  EXPECT_EQ(recordtest::record_call(fnl_VonLehre, 1, c.record), 1);
  EXPECT_STREQ(amp.kennung, c.kennung);
}

INSTANTIATE_TEST_SUITE_P(
    Options, WorkingRecordIdent,
    ::testing::Values(IdentCase{"Option6", "EXTERN.PMM=6\r\n", "temp\\aktpar.db", "LAST-7"},
                      IdentCase{"Option5", "EXTERN.PMM=5\r\n", "temp\\aktpar.db", ""},
                      IdentCase{"OptionUnset", "TESTNO=0\r\n", "temp\\aktpar.db", ""},
                      IdentCase{"OtherRecordKeepsItsOwn", "EXTERN.PMM=6\r\n", "gauge.db", "G-4"}),
    kuvtest::RowName());

}  // namespace
