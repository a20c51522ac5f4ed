// Parameter record files: records written by hand load into the right
// fields (thread plug, plain ring, gauge-block set), a record the core wrote
// reads back unchanged, refused records change nothing, texts stay within
// their fields, coded lines end at the core's own blocks, and the transfer
// record and comment file are moved after use.
#include <cstring>
#include <string>
#include <vector>

#include "core_options.h"
#include "files/instrument_internal.h"
#include "files/results_internal.h"
#include "kalk/configuration.h"
#include "records_fixture.h"
#include "row_name.h"

namespace {

using namespace kalk;
using recordtest::crlf;
using recordtest::read_bytes;
using recordtest::tail;
using recordtest::write_bytes;

class ParameterRecord : public recordtest::RecordFiles {};

TEST_F(ParameterRecord, ThreadPlugLoadsIntoItsFields) {
  akt.mitabweichung = 1;
  write_bytes("plug.db",
              "M10x1.5-6g\nPlug 17\nThread set A\n5\n0\n  11.50\n   -0.03200\n   -0.18200\n"
              "   10.00000\n    1.50000\n    9.02600\n    1.50000\n   60.00000\n    1.00000\n 0\n" +
                  tail);
  EXPECT_EQ(read("plug.db"), 3);
  EXPECT_STREQ(amp.kennung, "M10x1.5-6g");
  EXPECT_STREQ(geraet.zweitkennung, "Plug 17");
  EXPECT_STREQ(amp.satzname, "Thread set A");
  EXPECT_EQ(glob.toleranzart, 1);  // 0 reads as "the task has limits"
  EXPECT_DOUBLE_EQ(glob.ausdehnung_lehre, 11.5);
  EXPECT_DOUBLE_EQ(akt.abmass_oben, -0.032);
  EXPECT_DOUBLE_EQ(akt.abmass_unten, -0.182);
  EXPECT_DOUBLE_EQ(akt.massc, 10.0);
  EXPECT_DOUBLE_EQ(akt.massd, 10.0);
  EXPECT_DOUBLE_EQ(akt.massa, 9.026);
  EXPECT_DOUBLE_EQ(akt.massb, 1.5);
  EXPECT_DOUBLE_EQ(akt.flankenwinkel, 60.0);
  EXPECT_DOUBLE_EQ(bericht.halbflanke[0], 30.0);
  EXPECT_DOUBLE_EQ(akt.gangzahl, 1.0);
  EXPECT_EQ(akt.parameterquelle, 1);
  EXPECT_STREQ(amp.dat, "plug.db");
  EXPECT_EQ(satzbehandelt, 1);
}

TEST_F(ParameterRecord, PlainRingLoadsItsSizeAndSubMethod) {
  amp.mv = 1;
  akt.flankenwinkel = 55.0;
  write_bytes("ring.db",
              "R20\nRing 3\nRings\n2\n1\n  11.50\n    0.00400\n    0.00000\n   20.00000\n"
              "    0.00000\n    0.00000\n    0.00000\n    5.00000\n    1.00000\n 0\n" + tail);
  EXPECT_EQ(read("ring.db"), 1);
  EXPECT_EQ(amp.uv, 1);
  EXPECT_DOUBLE_EQ(akt.massc, 20.0);
  EXPECT_DOUBLE_EQ(akt.massd, 20.0);
  EXPECT_DOUBLE_EQ(akt.abmass_oben, 0.004);
  EXPECT_DOUBLE_EQ(akt.flankenwinkel, 55.0);  // line 13 is no flank angle for method 1
}

// The sizes and the two measured points of the M12x1.75 thread plug:
// limits -0.026 and -0.138, pitch diameter 10.863, pitch 1.75 of two
// starts, flank angle 60 degrees.
void thread_plug_m12() {
  akt.abmass_oben = -0.026;
  akt.abmass_unten = -0.138;
  akt.massc = 12.0;
  akt.massa = 10.863;
  akt.massb = 1.75;
  akt.flankenwinkel = 60.0;
  akt.gangzahl = 2.0;
  akt.punkte = 2;
  messpunkt[1][1] = 10.85;
  messpunkt[2][1] = 10.851;
}

TEST_F(ParameterRecord, WrittenThreadRecordReadsBackUnchanged) {
  amp.mv = 3;
  amp.uv = 0;
  glob.toleranzart = 1;
  glob.kegelverfahren = 0;
  std::strcpy(amp.kennung, "M12");
  std::strcpy(geraet.zweitkennung, "Plug 9");
  std::strcpy(amp.satzname, "Set B");
  glob.ausdehnung_lehre = 11.5;
  thread_plug_m12();
  ASSERT_EQ(write("rt.db"), 3);
  EXPECT_STREQ(amp.dat, "rt.db");
  const std::string file = read_bytes("rt.db");
  const std::string kopf = crlf({"M12", "Plug 9", "Set B", " 5", " 1", " 11.50", "   -0.02600"});
  EXPECT_EQ(file.substr(0, kopf.size()), kopf);
  EXPECT_NE(file.find("\r\n    1.75000\r\n   60.00000\r\n    2.00000\r\n 0\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\nnnnnnnnn.nnn\r\n   10.85000\r\n   10.85100\r\n"), std::string::npos);
  EXPECT_FALSE(plat::file_exists("rt.db.tmp"));
  amp.kennung[0] = geraet.zweitkennung[0] = amp.satzname[0] = 0;
  akt.abmass_oben = akt.abmass_unten = akt.massc = akt.massa = akt.massb = 0.0;
  akt.flankenwinkel = 0.0;
  akt.gangzahl = 0.0;
  ASSERT_EQ(read("rt.db"), 3);
  EXPECT_STREQ(amp.kennung, "M12");
  EXPECT_STREQ(geraet.zweitkennung, "Plug 9");
  EXPECT_STREQ(amp.satzname, "Set B");
  EXPECT_DOUBLE_EQ(akt.abmass_oben, -0.026);
  EXPECT_DOUBLE_EQ(akt.abmass_unten, -0.138);
  EXPECT_DOUBLE_EQ(akt.massc, 12.0);
  EXPECT_DOUBLE_EQ(akt.massa, 10.863);
  EXPECT_DOUBLE_EQ(akt.massb, 1.75);
  EXPECT_DOUBLE_EQ(akt.flankenwinkel, 60.0);
  EXPECT_DOUBLE_EQ(akt.gangzahl, 2.0);
}

// A point whose geometry gave no result is stored as the no-result mark: a
// plain point as one mark, a taper's point line with the mark for each of
// its three values (none of them kept from an earlier point), and the single
// point of the single-point mode as one mark.
struct MarkCase {
  const char* name;
  int mv, kegelverfahren, einzelpunkt;
  const char* block;  // what the record holds from the block mark on
};

class PointWithoutResult : public ParameterRecord, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(PointWithoutResult, IsStoredAsTheMark) {
  const MarkCase& c = GetParam();
  amp.mv = c.mv;
  amp.uv = 0;
  glob.kegelverfahren = c.kegelverfahren;
  lauf.einzelpunktmodus = c.einzelpunkt;
  akt.punkte = 2;
  akt.mstelle = 2;
  messpunkt[1][1] = 10.85;
  messpunkt[1][0] = 10.8;
  messerg[1].tabellenergebnis = 0.002;
  messpunkt[2][1] = 0.0;
  messpunkt[2][0] = 19.75;  // kept from before: no value of the point
  messerg[2].tabellenergebnis = 0.0;
  std::memset(lauf.ohneergebnis, 0, sizeof lauf.ohneergebnis);
  lauf.ohneergebnis[2] = 1;
  ASSERT_EQ(write("nr.db"), c.mv);
  lauf.ohneergebnis[2] = 0;
  const std::string file = read_bytes("nr.db");
  EXPECT_NE(file.find(c.block), std::string::npos) << file;
  EXPECT_EQ(file.find("19.75"), std::string::npos) << file;
}

INSTANTIATE_TEST_SUITE_P(
    Records, PointWithoutResult,
    ::testing::Values(
        MarkCase{"PlainPoint", 1, 0, 0, "\r\nnnnnnnnn.nnn\r\n   10.85000\r\n          -\r\n"},
        MarkCase{"TaperPointLine", 7, 2, 0,
                 "\r\nnnnnnnnn.nnn\r\n   10.85000   10.80000    0.00200\r\n"
                 "          -          -          -\r\n"},
        MarkCase{"SinglePoint", 7, 2, 1, "\r\nnnn.nnn\r\n          -\r\n"}),
    kuvtest::RowName());

TEST_F(ParameterRecord, RecordThatCannotBeCreatedLeavesNothing) {
  // A record that cannot be created leaves no file and no temporary file.
  amp.mv = 1;
  EXPECT_EQ(write("missing\\folder\\x.db"), 1);
  EXPECT_FALSE(plat::file_exists("missing\\folder\\x.db"));
}

TEST_F(ParameterRecord, TransferRecordWithUnknownCodeIsRefusedAndStays) {
  amp.mv = 4;
  std::strcpy(amp.kennung, "keep");
  write_bytes("BRELWCAL.DB", "new\nobj\nset\n37\n1\n");
  EXPECT_EQ(recordtest::db_files(4, ""), -4);
  EXPECT_STREQ(amp.kennung, "keep");
  EXPECT_TRUE(plat::file_exists("BRELWCAL.DB"));
  EXPECT_FALSE(plat::file_exists("BRELWCAL0.DB"));
}

TEST_F(ParameterRecord, TransferRecordIsMovedAfterReading) {
  write_bytes("BRELWCAL0.DB", "old\n");
  write_bytes("BRELWCAL.DB", "T1\nobj\nset\n1\n1\n");
  EXPECT_EQ(recordtest::db_files(4, ""), 1);
  EXPECT_FALSE(plat::file_exists("BRELWCAL.DB"));
  EXPECT_EQ(read_bytes("BRELWCAL0.DB"), "T1\nobj\nset\n1\n1\n");
}

TEST_F(ParameterRecord, ShortRecordIsRefused) {
  amp.mv = 2;
  write_bytes("short.db", "a\nb\nc\n");
  EXPECT_EQ(read("short.db"), -2);
  EXPECT_EQ(read("none.db"), -2);
}

TEST_F(ParameterRecord, TextsAreCutToTheirOwnFields) {
  const std::string lang2(60, 'o'), lang3(40, 's'), begleit(70, 'b');
  geraet.tasterkanal[0] = 77;
  amp.kegelart = 5;
  write_bytes("long.db", "id\n" + lang2 + "\n" + lang3 + "\n1\n1\n" + std::string(19, '\n') + begleit +
                             "\n");
  EXPECT_EQ(read("long.db"), 1);
  EXPECT_EQ(std::string(geraet.zweitkennung), lang2.substr(0, 41));
  EXPECT_EQ(std::string(amp.satzname), lang3.substr(0, 27));
  EXPECT_EQ(geraet.tasterkanal[0], 77);
  EXPECT_EQ(amp.kegelart, 5);
  EXPECT_EQ(std::string(ausschuss.begleitpfad), begleit);  // the companion path keeps its length
}

TEST_F(ParameterRecord, CodedLinesEndAtTheCoresOwnBlock) {
  glob.serienmodus = 2;
  messkraefte[0] = 2;
  messkraefte[1] = 0.5;
  messkraefte[2] = 2.5;
  akt.messkraftnr = 0;
  const std::string kopf = "id\nobj\nset\n1\n1\n" + std::string(22, '\n');  // lines 1..27
  write_bytes("coded.db", kopf + "022 2.5\n");
  EXPECT_EQ(read("coded.db"), 1);
  EXPECT_EQ(akt.messkraftnr, 2);
  EXPECT_DOUBLE_EQ(akt.messkraft, 2.5);
  // 2.55 is in no table entry: nothing changes.
  write_bytes("coded2.db", kopf + "022 2.55\n");
  EXPECT_EQ(read("coded2.db"), 1);
  EXPECT_EQ(akt.messkraftnr, 2);
  // A point result after the block marker is no code.
  write_bytes("own.db", "id\nobj\nset\n1\n1\n" + std::string(19, '\n') + "nnnnnnnn.nnn\n" +
                            std::string(2, '\n') + " 22.50000\n 22.50000\n");
  EXPECT_EQ(read("own.db"), 1);
  EXPECT_EQ(akt.messkraftnr, 2);
}

TEST_F(ParameterRecord, LimitCodeAndFlankAngleRules) {
  akt.mitabweichung = 0;
  write_bytes("lim.db", "id\nobj\nset\n5\n7\n  11.50\n 0\n 0\n 0\n 0\n 0\n 1.0\n 5\n");
  EXPECT_EQ(read("lim.db"), 3);
  EXPECT_EQ(glob.toleranzart, 0);
  EXPECT_DOUBLE_EQ(akt.flankenwinkel, 60.0);
}

TEST_F(ParameterRecord, WorkingRecordLoadsWithoutIdentifier) {
  plat::make_folder("temp");
  write_bytes("temp\\aktpar.db", "id9\nobj\nset\n1\n1\n");
  EXPECT_EQ(recordtest::record_call(fnl_VonLehre, 1, "temp\\aktpar.db"), 1);
  EXPECT_EQ(akt.parameterquelle, 2);
  EXPECT_STREQ(amp.kennung, "");
}

TEST_F(ParameterRecord, CommentFileIsRotated) {
  write_bytes("mscomment0.txt", "old");
  write_bytes("mscomment.txt", "3\n");
  fni_KommentarDrehen();
  EXPECT_FALSE(plat::file_exists("mscomment.txt"));
  EXPECT_EQ(read_bytes("mscomment0.txt"), "3\n");
}

class TransferWrite : public recordtest::RecordFiles {};

TEST_F(TransferWrite, WritingTheTransferRecordRotatesTheCommentFile) {
  amp.mv = 1;
  amp.uv = 0;
  std::strcpy(amp.kennung, "T7");
  geraet.zweitkennung[0] = amp.satzname[0] = 0;
  recordtest::write_bytes("mscomment.txt", "2\nfirst\n");
  EXPECT_EQ(recordtest::db_files(5, ""), 1);
  EXPECT_EQ(recordtest::read_bytes("BRELWCAL.DB").substr(0, 9), "T7\r\n\r\n\r\n ");
  EXPECT_FALSE(plat::file_exists("mscomment.txt"));
  EXPECT_EQ(recordtest::read_bytes("mscomment0.txt"), "2\nfirst\n");
}

class InstrumentRecord : public recordtest::RecordFiles {};

// A dial-gauge record of method 9: range, packed limits and the packed
// series of a transfer.
TEST_F(InstrumentRecord, PackedLinesFillTheInstrumentTask) {
  serie.fehlerart = 0;
  recordtest::write_bytes(
      "dial.db",
      "DG-1\nobj\nset\n11\n1\n  11.50\n    1.00000\n    0.50000\n    0.00000\n   10.00000\n"
      "    0.10000\n  0.012000  0.005000  0.020000  0.004000  0.003000\n"
      "  0.000000  0.000000  0.000000  0.000000  0.000000\n"
      "  2.000000  1.000000  3.000000  0.500000  8.000000\n"
      "  2       1.000000  2.000000\n");
  EXPECT_EQ(recordtest::db_files(1, "dial.db"), 9);
  EXPECT_DOUBLE_EQ(serie.bereichsanfang, 0.0);
  EXPECT_DOUBLE_EQ(serie.bereichsende, 10.0);
  EXPECT_DOUBLE_EQ(serie.mindestschritt, 0.1);
  EXPECT_DOUBLE_EQ(serie.grenze_fe, 0.012);
  EXPECT_DOUBLE_EQ(serie.grenze_fw, 0.005);
  EXPECT_DOUBLE_EQ(serie.grenze_fges, 0.02);
  EXPECT_DOUBLE_EQ(serie.grenze_fu, 0.004);
  EXPECT_DOUBLE_EQ(serie.grenze_ft, 0.003);
  EXPECT_DOUBLE_EQ(akt.abmass_oben, 0.0);  // the deviations were taken over and cleared
  EXPECT_DOUBLE_EQ(serie.schritt[0], 1.0);
  EXPECT_DOUBLE_EQ(messsystem.startoffset[0], 2.0);
  EXPECT_DOUBLE_EQ(messsystem.startoffset[1], 3.0);
  EXPECT_DOUBLE_EQ(serie.schritt[1], 0.5);
  EXPECT_DOUBLE_EQ(glob.endpos, 8.0);
  EXPECT_EQ(serie.fwanzahl, 2);
  EXPECT_DOUBLE_EQ(serie.fwpositionen[1], 2.0);
}

TEST_F(InstrumentRecord, FileIsAppendedWithItsTitle) {
  recordtest::write_bytes("src.txt", "one\r\ntwo\r\n");
  recordtest::write_bytes("dst.txt", "head\r\n");
  fnv_DateiAnhaengen("dst.txt", "Part", "src.txt");
  fnv_DateiAnhaengen("dst.txt", "x", "src.txt");
  EXPECT_EQ(recordtest::read_bytes("dst.txt"), "head\r\n\r\n Part :\r\none\r\ntwo\r\none\r\ntwo\r\n");
}

class InstrumentBlock : public recordtest::RecordFiles {};

// A dial gauge with two positions of column 0 and no other series: each
// line holds position and deviation of column 0, the return run, and dashes
// for column 1 and the fw position.
TEST_F(InstrumentBlock, PointBlockHoldsThePositionsOfEachSeries) {
  amp.mv = 9;
  amp.uv = 0;
  lauf.vorzeichenumkehr = 0;
  for (double& w : serie.fehlerwert) w = -1.0;
  serie.fehlerwert[2] = 0.004;  // fges
  serie.gemessen[0] = 2;
  serie.gemessen[1] = serie.gemessen[3] = 0;
  serie.startpos[0] = 1.0;
  serie.posoffset[1][0] = 0.0;
  serie.posoffset[2][0] = 0.5;
  messpunkt[1][2] = 1.001;  // forward readings
  messpunkt[2][2] = 1.502;
  messpunkt[1][3] = 1.498;  // return readings, last position first
  messpunkt[2][3] = 0.999;
  ASSERT_EQ(recordtest::db_files(3, "blk.db"), 9);
  const std::string file = recordtest::read_bytes("blk.db");
  const std::string dash = "     -     ";
  const std::string expected = "\r\nnnnnnnnn.nnn\r\n    1.00000   -0.00100    0.00100" + dash + dash +
                               dash + dash + "\r\n    1.50000   -0.00200    0.00200" + dash +
                               dash + dash + dash + "\r\n";
  EXPECT_NE(file.find(expected), std::string::npos) << file;
}

// ------------------------------------------ whole records byte for byte ----

// A record the core writes, compared whole with the record written by hand
// from the layout: lines 1 to 24 (texts as they are, numbers right-aligned
// to their width with their decimals, the packed lines of the instrument
// methods in fields of 10 characters with 6 decimals), then the blocks. A
// number takes its width with a sign column before its digits, so that a
// two-digit code of width 2 stands as " 20".
struct WholeCase {
  const char* name;
  void (*set_up)();
  const char* options;             // the options file
  std::vector<std::string> lines;  // every line of the record
};

// Lines 1 to 6 from the method code, the limit code, the three texts and
// the expansion coefficient.
void whole_head(int code, int limit_code, const char* ident, const char* second, const char* set,
                double expansion) {
  fnv_CodeZuVerfahren(code);
  glob.toleranzart = limit_code;
  std::strcpy(amp.kennung, ident);
  std::strcpy(geraet.zweitkennung, second);
  std::strcpy(amp.satzname, set);
  glob.ausdehnung_lehre = expansion;
}

// The table mean and the largest and smallest deviation of lines 20 to 22.
void whole_results(double mean, double max, double min) {
  akt.tabellenmittel = mean;
  akt.abweichungmax = max;
  akt.abweichungmin = min;
}

// The lines 16 to 19 every case writes.
void whole_tail() {
  std::strcpy(akt.datum, "12.03.2026");
  std::strcpy(akt.uhrzeit, "10:15");
  std::strcpy(amp.bediener, "Meier");
  glob.spezialfrage = 0;
  akt.aussertoleranz = 1;
  lauf.einzelpunktmodus = 0;
}

// A thread plug (code 5) with nominal plus deviation in lines 7 and 8.
void whole_thread() {
  whole_head(5, 2, "M12x1.75", "Plug 9", "Set B", 11.5);
  akt.nennmass = 12.0;
  thread_plug_m12();
  whole_results(10.8505, 0.0012, -0.0004);
  whole_tail();
}

// A taper ring (code 20) with the third taper ratio, the first taper flag
// off and the second on (line 15: 2 x (1 - 0) + 1).
void whole_taper() {
  whole_head(20, 1, "K-3", "", "Tapers", 10.0);
  akt.abmass_oben = 0.004;
  akt.abmass_unten = 0.0;
  akt.massc = 30.0;
  akt.pruefebene = 12.5;
  akt.massa = 25.0;
  akt.massb = 40.0;
  akt.flankenwinkel = 1.5;
  kegelverhaeltnis_setzen(3);
  akt.kegelflag1 = 0;
  akt.kegelflag2 = 1;
  whole_results(30.002, 0.003, 0.001);
  akt.punkte = 1;
  messpunkt[1][1] = 30.002;
  whole_tail();
}

// A dial gauge (code 14) with two fw positions and no point block.
void whole_dial() {
  whole_head(14, 1, "MU-1", "Dial", "Dials", 11.5);
  serie.startpos[0] = 0.0;
  serie.schritt[0] = 0.5;
  serie.startpos[1] = 0.25;
  serie.schritt[1] = 1.0;
  glob.endpos = 10.0;
  serie.bereichsanfang = 0.0;
  serie.bereichsende = 10.0;
  serie.mindestschritt = 0.01;
  serie.grenze_fme = 0.017;
  serie.grenze_fw = 0.005;
  serie.grenze_fmax = 0.02;
  serie.fehlerwert[f_fme] = 0.012;
  serie.fehlerwert[f_fw] = 0.003;
  serie.fehlerwert[f_fmax] = 0.015;
  erweitertesmessmittel = 0;
  serie.fwanzahl = 2;
  serie.fwpositionen[0] = 2.0;
  serie.fwpositionen[1] = 8.0;
  whole_tail();
}

class WholeRecord : public ParameterRecord, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(WholeRecord, IsWrittenAsTheLayoutSays) {
  const WholeCase& c = GetParam();
  kuvtest::core_options(c.options);
  c.set_up();
  ASSERT_GT(write("whole.db"), 0);
  EXPECT_EQ(read_bytes("whole.db"), crlf(c.lines));
}

INSTANTIATE_TEST_SUITE_P(
    Records, WholeRecord,
    ::testing::Values(
        WholeCase{"ThreadPlug",
                  whole_thread,
                  "TESTNO=0\r\n",
                  {"M12x1.75",    "Plug 9",      "Set B",       " 5",          " 2",
                   " 11.50",      "   11.97400", "   11.86200", "   12.00000", "    3.50000",
                   "   10.86300", "    1.75000", "   60.00000", "    2.00000", " 0",
                   "12.03.2026",  "10:15",       "Meier",       " 1",          "   10.85050",
                   "    0.00120", "   -0.00040", "23",          "24",          "nnnnnnnn.nnn",
                   "   10.85000", "   10.85100"}},
        WholeCase{"TaperRing", whole_taper, "TESTNO=0\r\n", {"K-3",          "",
                                                             "Tapers",       " 20",
                                                             " 1",           " 10.00",
                                                             "    0.00400",  "    0.00000",
                                                             "   30.00000",  "   12.50000",
                                                             "   25.00000",  "   40.00000",
                                                             "    1.50000",  " 3",
                                                             " 3",           "12.03.2026",
                                                             "10:15",        "Meier",
                                                             " 1",           "   30.00200",
                                                             "    0.00300",  "    0.00100",
                                                             "23",           "24",
                                                             "nnnnnnnn.nnn", "   30.00200"}},
        WholeCase{"DialGauge",
                  whole_dial,
                  "DB_OLD=1\r\n",
                  {"MU-1",
                   "Dial",
                   "Dials",
                   " 14",
                   " 1",
                   " 11.50",
                   "    0.00000",
                   "    0.50000",
                   "    0.00000",
                   "   10.00000",
                   "    0.01000",
                   "  0.017000  0.005000  0.020000",
                   "  0.012000  0.003000",
                   " 0",
                   " 0",
                   "12.03.2026",
                   "10:15",
                   "Meier",
                   " 1",
                   "  0.000000  0.500000  0.250000  1.000000 10.000000",
                   "  2         2.000000  8.000000",
                   "22",
                   "23",
                   "24"}}),
    kuvtest::RowName());

}  // namespace
