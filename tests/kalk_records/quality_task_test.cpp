// Quality-system task and result files: a task record built byte by byte
// from its layout becomes the expected task, the result file written for it
// matches its line layout, and missing, short and damaged tasks are refused
// with the error result file.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "config/parameter_internal.h"
#include "fixture.h"
#include "platform/msgbox.h"
#include "record_bytes.h"
#include "records_fixture.h"
#include "row_name.h"

namespace {

using namespace kalk;
using recordtest::crlf;
using recordtest::read_bytes;
using recordtest::write_bytes;

// The task record as bytes, little-endian, filled field by field.
class TaskBytes : public kuvtest::RecordBytes {
 public:
  TaskBytes() : RecordBytes(1264) {}
};

constexpr const char* task_file = "c:\\KUV_NT\\mesysbrel.dat";
constexpr const char* result_file = "c:\\kuv_nt\\result.dat";

class QualityTask : public recordtest::RecordFiles {
 protected:
  void SetUp() override {
    RecordFiles::SetUp();
    std::filesystem::create_directories(plat::host_path("c:\\KUV_NT"));
    plat::remove_file(result_file);
    akt.zoll = 0;
    akt.nachkommastellen = 4;
  }
  // A plain-gauge task of method 1 with three texts and its sizes.
  static TaskBytes plain_task() {
    TaskBytes t;
    t.d(0, 11.5).d(8, 20.0).d(16, 0.004).d(24, -0.002).d(960, 3.0).d(1048, 1.0).d(1056, 60.0);
    t.i(1064, 1).i(1068, 0).i(1080, 1).i(1088, 1).i(1092, 3).i(1124, 0);
    t.t(1128, "Ring 5").t(1170, "Rings A").t(1195, "R20-H7").t(1237, "Schmidt");
    return t;
  }
  // Writes the task file with the bytes given and has the core read it;
  // answers what the reading answers.
  static int read_task(const std::string& bytes) {
    write_bytes(task_file, bytes);
    return fnl_PmueFileLesen(1);
  }
};

TEST_F(QualityTask, PlainTaskBecomesTheCurrentTask) {
  TaskBytes t = plain_task();
  t.t(1237, std::string(26, 'O'));  // an operator name that fills its field
  EXPECT_EQ(read_task(t.bytes()), 0);
  EXPECT_EQ(amp.mv, 1);
  EXPECT_EQ(amp.uv, 0);
  EXPECT_DOUBLE_EQ(glob.ausdehnung_lehre, 11.5);
  EXPECT_DOUBLE_EQ(akt.massc, 20.0);
  EXPECT_DOUBLE_EQ(akt.abmass_oben, 0.004);
  EXPECT_DOUBLE_EQ(akt.abmass_unten, -0.002);
  EXPECT_DOUBLE_EQ(akt.massa, 3.0);
  EXPECT_EQ(glob.toleranzart, 1);
  EXPECT_EQ(aufgabenpunkte, 3);
  EXPECT_STREQ(geraet.zweitkennung, "Ring 5");
  EXPECT_STREQ(amp.satzname, "Rings A");  // not erased by the long operator name
  EXPECT_STREQ(amp.kennung, "R20-H7");
  EXPECT_EQ(std::string(amp.bediener), std::string(25, 'O'));
  EXPECT_STREQ(akt.kegeltext, " 1:16");
  EXPECT_FALSE(plat::file_exists(result_file));
}

TEST_F(QualityTask, ResultCodeAndUnitsOfTheTask) {
  TaskBytes t = plain_task();
  t.i(1104, 5).i(1080, 6).i(1112, 7);
  EXPECT_EQ(read_task(t.bytes()), 5);
  EXPECT_EQ(read_bytes(result_file), crlf({"0", "0", "2", "5"}));
  EXPECT_EQ(akt.zoll, 1);
  EXPECT_EQ(akt.nachkommastellen, 6);
  EXPECT_EQ(mesyseinheit, 2);
  EXPECT_STREQ(akt.kegeltext, " 1:16");  // ratio index 7 reads as 0
  t.i(1104, 0).i(1080, 1);
  EXPECT_EQ(read_task(t.bytes()), 0);
  EXPECT_EQ(akt.zoll, 0);
  EXPECT_EQ(akt.nachkommastellen, 4);
}

TEST_F(QualityTask, InstrumentTaskTakesOnlyItsFieldsAndCutsThePositions) {
  akt.abmass_oben = 0.5;
  TaskBytes t = plain_task();
  t.i(1064, 10).i(1124, 15).i(1096, 500).d(936, 0.012).d(32, 0.0).d(40, 10.0).d(48, 0.1);
  t.d(112, 0.25).d(944, 0.25).d(952, 0.0).d(120, 0.0).d(128, 1.0).d(120 + 101 * 8, 9.0);
  EXPECT_EQ(read_task(t.bytes()), 0);
  EXPECT_EQ(amp.mv, 10);
  EXPECT_DOUBLE_EQ(akt.abmass_oben, 0.5);  // method 10 keeps the deviations
  EXPECT_DOUBLE_EQ(serie.grenze_fme, 0.012);
  EXPECT_EQ(serie.anzahl[0], 102);
  EXPECT_DOUBLE_EQ(serie.posoffset[2][0], 1.0);
  EXPECT_DOUBLE_EQ(serie.posoffset[102][0], 9.0);
  EXPECT_EQ(glob.messmittelvorgabe, 15);
}

// An fmax task (type 16) with explicit positions gives column 1 its
// positions, which the fine series then keeps; a type-15 task does not.
TEST_F(QualityTask, PositionsOfColumnOneAreMarkedAsTheTasks) {
  TaskBytes t = plain_task();
  t.i(1064, 10).i(1124, 16).i(1096, 3).d(936, 0.012).d(944, 0.25).d(952, 0.0);
  t.d(120, 0.0).d(128, 1.0).d(136, 2.0);
  EXPECT_EQ(read_task(t.bytes()), 0);
  EXPECT_EQ(lauf.auftragspositionen, 1);
  EXPECT_DOUBLE_EQ(serie.posoffset[3][1], 2.0);
  t.i(1124, 15);
  EXPECT_EQ(read_task(t.bytes()), 0);
  EXPECT_EQ(lauf.auftragspositionen, 0);
}

// The terms a task of each instrument type asks for (fe fu fges ft fw fmax
// fme); marks of an earlier task do not stay.
struct AskedCase {
  const char* name;
  int typ;
  std::array<int32_t, 7> gefragt;
};
class AskedTerms : public QualityTask, public ::testing::WithParamInterface<AskedCase> {};

TEST_P(AskedTerms, TaskMarksItsTypesTerms) {
  const AskedCase& c = GetParam();
  for (int32_t& m : par.fehlervorgabe) m = 1;
  TaskBytes t = plain_task();
  t.i(1064, 9).i(1124, c.typ).d(936, 0.02).d(40, 10.0).d(952, 0.5);
  EXPECT_EQ(read_task(t.bytes()), 0);
  std::array<int32_t, 7> marks;
  std::copy(std::begin(par.fehlervorgabe), std::end(par.fehlervorgabe), marks.begin());
  EXPECT_EQ(marks, c.gefragt);
  EXPECT_EQ(glob.messmittelvorgabe, c.typ);
  // An instrument type fixes the term the task measures.
  EXPECT_EQ(par.vorgabefest, c.typ != 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Types, AskedTerms,
    ::testing::Values(AskedCase{"Type11FeAndFme", 11, {1, 0, 0, 0, 0, 0, 1}},
                      AskedCase{"Type12Fges", 12, {0, 0, 1, 0, 0, 0, 0}},
                      AskedCase{"Type13Ft", 13, {0, 0, 0, 1, 0, 0, 0}},
                      AskedCase{"Type17Fu", 17, {0, 1, 0, 0, 0, 0, 0}},
                      AskedCase{"Type14MarksNone", 14, {0, 0, 0, 0, 0, 0, 0}},
                      AskedCase{"Type15MarksNone", 15, {0, 0, 0, 0, 0, 0, 0}},
                      AskedCase{"Type16MarksNone", 16, {0, 0, 0, 0, 0, 0, 0}},
                      AskedCase{"NoInstrumentType", 0, {0, 0, 0, 0, 0, 0, 0}}),
    kuvtest::RowName());

TEST_F(QualityTask, NegativeStartOffsetWritesErrorResult) {
  TaskBytes t = plain_task();
  t.i(1064, 9).i(1124, 15).d(112, -0.5);
  EXPECT_EQ(read_task(t.bytes()), 19);
  EXPECT_EQ(read_bytes(result_file), crlf({"0", "0", "2", "19"}));
}

TEST_F(QualityTask, ShortOrMissingTaskIsRefusedWithTheErrorResult) {
  std::strcpy(amp.kennung, "previous");
  EXPECT_EQ(read_task(plain_task().bytes(1000)), -1);
  EXPECT_EQ(read_bytes(result_file), crlf({"0", "0", "2", "-1"}));
  EXPECT_STREQ(amp.kennung, "previous");
  plat::remove_file(task_file);
  plat::remove_file(result_file);
  EXPECT_EQ(fnl_PmueFileLesen(1), -1);
  EXPECT_EQ(read_bytes(result_file), crlf({"0", "0", "2", "-1"}));
}

// A method or sub-method that the core has not is refused like a short
// task, and the result file of the error follows without overflow.
TEST_F(QualityTask, MethodOrSubMethodOutsideTheCoresIsRefused) {
  struct Case {
    int32_t mv, uv;
  };
  for (Case c : {Case{4, INT_MAX}, {2, INT_MIN}, {7, 3}, {1, -1}, {0, 0}, {20, 0}, {INT_MAX, 0}}) {
    std::strcpy(amp.kennung, "previous");
    amp.mv = 1;
    amp.uv = 0;
    TaskBytes t = plain_task();
    t.i(1064, c.mv).i(1068, c.uv);
    EXPECT_EQ(read_task(t.bytes()), -1) << c.mv << " " << c.uv;
    EXPECT_EQ(read_bytes(result_file), crlf({"0", "0", "2", "-1"}));
    EXPECT_EQ(amp.mv, 1);
    EXPECT_EQ(amp.uv, 0);
    EXPECT_STREQ(amp.kennung, "previous");
    fnv_ZuMesys(0);
  }
}

// An instrument task whose limit is not a number (bytes of a NaN or an
// infinity at offset 936) is refused with error 20, the set-up check's error
// of a missing limit: the result file says so, the task log names the
// field, and the term's limit holds 0 (not given), never the non-number.
struct LimitCase {
  const char* name;
  int32_t type;
  double serie_t::*limit;
  double value;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class TaskLimit : public QualityTask, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(TaskLimit, LimitThatIsNoNumberIsRefusedWithError20) {
  const LimitCase& c = GetParam();
  serie.*c.limit = 0.5;
  TaskBytes t = plain_task();
  t.i(1064, c.type == 16 ? 10 : 9).i(1124, c.type).d(936, c.value);
  t.d(32, 0.0).d(40, 10.0).d(48, 0.1).d(944, 0.0).d(952, 1.0);
  EXPECT_EQ(read_task(t.bytes()), 20);
  EXPECT_EQ(read_bytes(result_file), crlf({"0", "0", "2", "20"}));
  EXPECT_EQ(serie.*c.limit, 0.0);
  EXPECT_NE(read_bytes("akuvaufgabe.log").find("mesysbrel.dat: grenze keine Zahl, ersetzt durch 0"),
            std::string::npos);
  // The same task with a limit that is a number is read as it stands.
  t.d(936, 0.004);
  EXPECT_EQ(read_task(t.bytes()), 0);
  EXPECT_DOUBLE_EQ(serie.*c.limit, 0.004);
}

INSTANTIATE_TEST_SUITE_P(
    Types, TaskLimit,
    ::testing::Values(LimitCase{"FeNaN", 11, &serie_t::grenze_fe, std::nan("")},
                      LimitCase{"FgesInfinite", 12, &serie_t::grenze_fges, HUGE_VAL},
                      LimitCase{"FtNaN", 13, &serie_t::grenze_ft, -std::nan("")},
                      LimitCase{"FwNaN", 14, &serie_t::grenze_fw, std::nan("")},
                      LimitCase{"FmeMinusInfinite", 15, &serie_t::grenze_fme, -HUGE_VAL},
                      LimitCase{"FmaxNaN", 16, &serie_t::grenze_fmax, std::nan("")},
                      LimitCase{"FuNaN", 17, &serie_t::grenze_fu, std::nan("")}),
    kuvtest::RowName());

// A number of a plain task that is not a number is not taken as one: a
// deviation becomes 0 and the expansion coefficient stays the gauge's, each
// with its line in the task log; the task itself is read.
TEST_F(QualityTask, NumbersThatAreNoNumbersAreReplacedAndLogged) {
  glob.ausdehnung_lehre = 11.5;
  TaskBytes t = plain_task();
  t.d(0, std::nan("")).d(16, HUGE_VAL);
  EXPECT_EQ(read_task(t.bytes()), 0);
  EXPECT_DOUBLE_EQ(glob.ausdehnung_lehre, 11.5);
  EXPECT_EQ(akt.abmass_oben, 0.0);
  EXPECT_DOUBLE_EQ(akt.abmass_unten, -0.002);
  const std::string log = read_bytes("akuvaufgabe.log");
  EXPECT_NE(log.find("mesysbrel.dat: ausdehnung keine Zahl, ersetzt durch -1"), std::string::npos)
      << log;
  EXPECT_NE(log.find("mesysbrel.dat: abmass_oben keine Zahl, ersetzt durch 0"), std::string::npos)
      << log;
}

// Every integer field of the task besides the method is checked as the
// task is read: a value outside its range loads as the field's default with
// a line in the task log, and the result file and the parameter lists that
// use it work with the default (without overflow).
struct TaskField {
  const char* name;
  size_t offset;
  int32_t mv;
  int32_t value;
  int32_t taken;  // what the core holds after reading
  const char* logged;
};
void PrintTo(const TaskField& c, std::ostream* os) { *os << c.name; }

class TaskFieldRange : public QualityTask, public ::testing::WithParamInterface<TaskField> {};

TEST_P(TaskFieldRange, OutsideItsRangeLoadsTheDefaultAndIsLogged) {
  const TaskField& c = GetParam();
  TaskBytes t = plain_task();
  t.i(1064, c.mv).i(c.offset, c.value);
  read_task(t.bytes());
  EXPECT_EQ(amp.mv, c.mv);
  const std::string field = c.name;
  int32_t taken = field == "innenmessung"     ? innenmessung
                  : field == "kegelflag1"     ? akt.kegelflag1
                  : field == "toleranzart"    ? glob.toleranzart
                  : field == "punkte"         ? aufgabenpunkte
                  : field == "einheit"        ? mesyseinheit
                  : field == "messmitteltyp"  ? glob.messmittelvorgabe
                  : field == "kegelverfahren" ? glob.kegelverfahren
                  : field == "zahnradart"     ? bericht.zahnradart
                                              : INT_MIN;
  EXPECT_EQ(taken, c.taken);
  const std::string log = read_bytes("akuvaufgabe.log");
  EXPECT_NE(log.find(c.logged), std::string::npos) << log;
  // What reads the fields afterwards: the result file and the list of the
  // taper-thread switch.
  fnv_ZuMesys(0);
  EXPECT_FALSE(read_bytes(result_file).empty());
  feldcode[0] = 32;
  const int wahl = fni_MessparListeOn(0);
  EXPECT_TRUE(wahl == 1 || wahl == 2) << wahl;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TaskFieldRange,
    ::testing::Values(
        TaskField{"innenmessung", 1076, 7, INT_MAX, 0,
                  "mesysbrel.dat: innenmessung=2147483647 ausserhalb 0..1, ersetzt durch 0"},
        TaskField{"kegelflag1", 1084, 1, INT_MIN, 1,
                  "kegelflag1=-2147483648 ausserhalb 0..1, ersetzt durch 1"},
        TaskField{"toleranzart", 1088, 1, INT_MAX, 0, "toleranzart=2147483647 ausserhalb 0..4"},
        TaskField{"punkte", 1092, 1, -5, 0, "punkte=-5 ausserhalb 0..200"},
        TaskField{"einheit", 1080, 1, INT_MIN, 1, "einheit=-2147483648 ausserhalb 0..7, ersetzt durch 1"},
        TaskField{"messmitteltyp", 1124, 1, INT_MAX, 0, "messmitteltyp=2147483647 ausserhalb 0..17"},
        TaskField{"kegelverfahren", 1108, 7, INT_MIN, 0, "kegelverfahren=-2147483648 ausserhalb 0..6"},
        TaskField{"zahnradart", 1072, 12, INT_MAX, 0, "zahnradart=2147483647 ausserhalb 0..2"}),
    kuvtest::RowName());

TEST_F(QualityTask, ChangeIsReportedOnceAfterARecordWasHandled) {
  ASSERT_EQ(read_task(plain_task().bytes()), 0);
  satzbehandelt = 1;
  EXPECT_EQ(fnb_MesysGeaendert(), 1);
  EXPECT_EQ(mesysergebnis, 2);
  EXPECT_EQ(fnb_MesysGeaendert(), 0);
  satzbehandelt = 1;
  amp.mv = 6;
  EXPECT_EQ(fnb_MesysGeaendert(), 0);
}

TEST_F(QualityTask, ResultFileOfAPlainGaugeWithThreePoints) {
  ASSERT_EQ(read_task(plain_task().bytes()), 0);
  akt.punkte = 3;
  akt.temperaturkorrektur = 0;
  akt.fahrenheit = 0;
  akt.nennmass = 20.0;
  akt.abweichungmax = 0.003;
  akt.abweichungmin = 0.001;
  akt.einstellmass = 12.0;
  akt.messkraft = 1.5;
  lauf.lehrentemperatur = 20.5;
  glob.temperatur_massstab = 20.1;
  glob.temperatur_normal = 20.2;
  serie.bereichsanfang = serie.bereichsende = serie.startpos[0] = 0.0;
  for (int i = 1; i <= 3; ++i) {
    messpunkt[i][1] = 20.0 + i / 1000.0;
    messerg[i].anzeige[1] = i;
  }
  fnv_ZuMesys(0);
  EXPECT_EQ(read_bytes(result_file),
            crlf({"3", "3", "0", "0", "20.003000", "20.001000", "1", "20.500000", "20.100000",
                  "20.200000", "1.500000", "0.000000", "12.000000", " ", "1", "0.000000",
                  "0.000000", "0.000000", "Daso", "Brel600", "20.001000", "20.002000",
                  "20.003000", "1.000000", "2.000000", "3.000000"}));
  EXPECT_EQ(akt.ausgewertet, 1);
  EXPECT_EQ(fni_AnzahlWerteMesys(), 6);
}

// A result file that cannot be written takes the last job's file away, so
// that the partner never takes its values for this job's, and says so.
TEST_F(QualityTask, ResultFileOnAFullDiskTakesTheLastJobsFileAway) {
  ASSERT_EQ(read_task(plain_task().bytes()), 0);
  akt.punkte = 3;
  fnv_ZuMesys(0);
  ASSERT_TRUE(plat::file_exists(result_file));
  plat::clear_message_box_log();
  {
    kuvtest::FullDisk voll;
    fnv_ZuMesys(0);
  }
  EXPECT_FALSE(plat::file_exists(result_file));
  EXPECT_FALSE(plat::file_exists("c:\\kuv_nt\\result.dat.tmp"));
  const auto boxen = plat::message_box_log();
  ASSERT_EQ(boxen.size(), 1u);
  EXPECT_NE(boxen[0].text.find("result.dat"), std::string::npos) << boxen[0].text;
}

// A refused task whose error result cannot be written takes the last job's
// result file away too: the partner never reads the last job's values as
// this task's.
TEST_F(QualityTask, RefusedTaskOnAFullDiskTakesTheLastJobsResultAway) {
  ASSERT_EQ(read_task(plain_task().bytes()), 0);
  akt.punkte = 3;
  fnv_ZuMesys(0);
  ASSERT_TRUE(plat::file_exists(result_file));
  write_bytes(task_file, plain_task().bytes(1000));
  plat::clear_message_box_log();
  {
    kuvtest::FullDisk voll;
    EXPECT_EQ(fnl_PmueFileLesen(1), -1);
  }
  EXPECT_FALSE(plat::file_exists(result_file));
  const auto boxen = plat::message_box_log();
  ASSERT_EQ(boxen.size(), 1u);
  EXPECT_NE(boxen[0].text.find("result.dat"), std::string::npos) << boxen[0].text;
}

// A point whose geometry gave no result goes back as the no-result mark,
// never as a number; the gear task names its ball, or over rollers its
// roller, on line 12.
TEST_F(QualityTask, ResultFileMarksAPointWithoutResultAndNamesTheGearRoller) {
  ASSERT_EQ(read_task(plain_task().bytes()), 0);
  amp.mv = 12;
  amp.uv = 1;
  bericht.kugelwahl = 3.175;
  konf.rollendurchmesser = 4.0;
  akt.punkte = 2;
  std::memset(lauf.ohneergebnis, 0, sizeof lauf.ohneergebnis);
  messpunkt[1][1] = 30.008;
  messpunkt[2][1] = 0.0;
  lauf.ohneergebnis[2] = 1;
  fnv_ZuMesys(0);
  const std::string r = read_bytes(result_file);
  const size_t zeile12 = [&] {
    size_t at = 0;
    for (int i = 0; i < 11; ++i) at = r.find("\r\n", at) + 2;
    return at;
  }();
  EXPECT_EQ(r.substr(zeile12, 10), "4.000000\r\n");
  EXPECT_NE(r.find("Brel600\r\n30.008000\r\n-\r\n"), std::string::npos);
  amp.uv = 0;
  fnv_ZuMesys(0);
  EXPECT_EQ(read_bytes(result_file).substr(zeile12, 10), "3.175000\r\n");
  lauf.ohneergebnis[2] = 0;
}

// The number of points the task gives is the task's point count until its
// result has gone back.
TEST_F(QualityTask, TaskPointCountHoldsForItsOwnRun) {
  ASSERT_EQ(read_task(plain_task().bytes()), 0);
  EXPECT_EQ(akt.punkte, 0);
  EXPECT_EQ(fni_PunktzahlLesen(), 3);
  fnv_ZuMesys(0);
  const int32_t einstellung = lauf.punkteinstellung;
  lauf.punkteinstellung = 5;
  EXPECT_EQ(fni_PunktzahlLesen(), 4);
  lauf.punkteinstellung = einstellung;
}

TEST_F(QualityTask, ResultFileOfAnInchTaskIsInInches) {
  TaskBytes t = plain_task();
  t.i(1080, 7);  // inch, kept code 3
  ASSERT_EQ(read_task(t.bytes()), 0);
  akt.punkte = 1;
  akt.nennmass = 25.4;
  akt.abweichungmax = akt.abweichungmin = 0.0;
  messpunkt[1][1] = 50.8;
  fnv_ZuMesys(1);
  const std::string r = read_bytes(result_file);
  const std::string kopf = crlf({"1", "1", "1", "0", "1.000000"});
  EXPECT_EQ(r.substr(0, kopf.size()), kopf);
  EXPECT_NE(r.find("Brel600\r\n2.000000\r\n"), std::string::npos);
}

TEST_F(QualityTask, PointCountIsCutToThePointRecords) {
  amp.mv = 1;
  akt.punkte = 5000;
  fnv_MesysCreateResultDat();
  fnv_ZuMesys(0);
  const std::string r = read_bytes(result_file);
  EXPECT_EQ(r.substr(0, 5), "200\r\n");
}

TEST_F(QualityTask, PokeFlagFollowsTheGaugeChange) {
  amp.mv = 9;
  mesysergebnis = 4;
  lehrenwechsel = 0;
  int32_t flag = -1;
  EXPECT_EQ(fni_MesysPoke(&flag), 4);
  EXPECT_EQ(flag, 1);
  lehrenwechsel = 1;
  EXPECT_EQ(fni_MesysPoke(&flag), 4);
  EXPECT_EQ(flag, 0);
}

}  // namespace
