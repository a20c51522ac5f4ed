// Task start and hardware start-up: the counter unit settled from the
// options opens exactly the devices the options name; serial sensor
// channels and the output port are opened with their settings; the task's
// reference, title and point count, the heading of the instrument methods
// and which earlier results stay valid.
#include <cstring>
#include <string>
#include <vector>

#include "config/configuration_internal.h"
#include "lang/lang.h"
#include "row_name.h"
#include "run_fixture.h"

namespace {

using Calls = std::vector<std::string>;

size_t count_of(const Calls& calls, const std::string& prefix) {
  size_t n = 0;
  for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
  return n;
}

class TaskStart : public runtest::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    kalk::glob.zaehlertyp = 0;
    kalk::lauf.simulationsbetrieb = 0;
    kalk::seriell.kanal[0].verwendung = 4;
    kalk::seriell.kanal[1].verwendung = 4;
    kalk::amp.geraetetyp[0] = 1;
    kalk::amp.mv = 1;
    kalk::amp.uv = 0;
    kalk::akt.messsystemmodus = 1;
  }
};

struct UnitCase {
  const char* name;
  const char* options;
  int instrument;
  size_t ik220_inits;  // channels of the IK220 card started
  Calls devices;       // serial ports and IK121 calls
  int unit_after;      // counter unit left by the start-up
};

class UnitChoice : public TaskStart, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitChoice, HardwareStartUpOpensTheNamedCounter) {
  const UnitCase& c = GetParam();
  options(c.options);
  kalk::amp.geraetetyp[0] = c.instrument;
  EXPECT_EQ(fni_IniMesshardware(), 0);
  EXPECT_EQ(count_of(sim::ik220::calls(), "IK220Init("), c.ik220_inits);
  EXPECT_EQ(sim::ik220::calls().size(), c.ik220_inits * 7);
  EXPECT_EQ(runtest::device_calls(), c.devices);
  EXPECT_EQ(kalk::glob.zaehlertyp, c.unit_after);
  EXPECT_EQ(kalk::lauf.simulationsbetrieb, c.unit_after == 1 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Units, UnitChoice,
    ::testing::Values(UnitCase{"Ik220", "UNIT=220\r\n", 1, 6, {}, 0},
                      UnitCase{"UnsetRunsTheIk220", "", 1, 6, {}, 0},
                      UnitCase{"OtherValueRunsTheIk220", "UNIT=5\r\n", 1, 6, {}, 0},
                      UnitCase{"Ik121", "UNIT=121\r\n", 1, 0, {"IKInit(0,1)", "IKStop(0)", "IKReset(0)"}, 0},
                      UnitCase{"SimulationTouchesNoCard", "UNIT=1\r\n", 1, 0, {}, 1},
                      UnitCase{"InstrumentEightForcesSerialGauges", "UNIT=220\r\n", 8, 0, {}, 232}),
    kuvtest::RowName());

TEST_F(TaskStart, TaskStartSettlesTheUnitAndStartsOnlyItsCards) {
  options("UNIT=121\r\n");
  runtest::TaskStartCall task_start;
  task_start();
  EXPECT_EQ(kalk::glob.zaehlertyp, 121);
  EXPECT_TRUE(sim::ik220::calls().empty());
  EXPECT_EQ(runtest::device_calls(),
            (Calls{"IKInit(0,1)", "IKStop(0)", "IKReset(0)", "IKInit(1,1)", "IKStop(1)", "IKReset(1)"}));

  kalk::glob.zaehlertyp = 0;
  runtest::device_calls().clear();
  options("UNIT=220\r\n");
  task_start();
  EXPECT_EQ(count_of(sim::ik220::calls(), "IK220Init("), 6u);
  EXPECT_TRUE(runtest::device_calls().empty());

  // A settled unit is not started again.
  sim::ik220::clear_calls();
  task_start();
  EXPECT_TRUE(sim::ik220::calls().empty());

  kalk::glob.zaehlertyp = 0;
  options("UNIT=1\r\n");
  kalk::messsystem.standart = 3;
  task_start();
  EXPECT_TRUE(sim::ik220::calls().empty());
  EXPECT_TRUE(runtest::device_calls().empty());
  EXPECT_EQ(kalk::messsystem.standart, 0);
}

TEST_F(TaskStart, SerialChannelsOpenWithBaudRatesAndWithoutTheLoggerCheck) {
  options("UNIT=232\r\n");
  kalk::seriell.kanal[0] = {3, 1, 1, 2, 2};   // probe display: fixed settings
  kalk::seriell.kanal[1] = {2, 4, 3, 2, 1};   // gauge in mode 2
  kalk::lauf.kanal2port = 5;
  EXPECT_EQ(fni_IniMesshardware(), 1);
  EXPECT_EQ(runtest::device_calls(),
            (Calls{"IniRS232(1,9600,2,7,1,0,1,0)", "IniRS232(5,19200,3,8,1,0,0,0)"}));
  runtest::device_calls().clear();
  kalk::seriell.kanal[1] = {1, 2, 1, 2, 1};   // temperature instrument asks for the logger
  kalk::lauf.seriellanzeige = 2;
  EXPECT_EQ(fni_IniMesshardware(), 0);
  EXPECT_EQ(runtest::device_calls(),
            (Calls{"IniRS232(1,9600,2,7,1,0,2,0)", "IniRS232(5,4800,1,8,1,0,0,-1)"}));
}

struct PortCase {
  const char* name;
  const char* options;
  const char* call;
};

class OutputPort : public TaskStart, public ::testing::WithParamInterface<PortCase> {};

TEST_P(OutputPort, OpensWithTheOptionsSettings) {
  options(std::string("UNIT=232\r\n") + GetParam().options);
  fni_IniMesshardware();
  EXPECT_EQ(runtest::device_calls(), Calls{GetParam().call});
  EXPECT_EQ(kalk::einrichtung.ausgabeport, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Parity, OutputPort,
    ::testing::Values(PortCase{"NoParityGivesOne", "OutputCom=2\r\n", "IniRS232(2,9600,1,8,1,0,0,0)"},
                      PortCase{"ParityTwo", "OutputCom=2\r\nPARITY=2\r\n", "IniRS232(2,9600,2,8,1,0,0,0)"},
                      PortCase{"ParityFiveGivesZero", "OutputCom=2\r\nPARITY=5\r\n",
                               "IniRS232(2,9600,0,8,1,0,0,0)"},
                      PortCase{"OwnSettings", "OutputCom=2\r\nBAUDRATE=4800\r\nDATABITS=7\r\nSTOPBITS=2\r\n",
                               "IniRS232(2,4800,1,7,2,0,0,0)"}),
    kuvtest::RowName());

TEST_F(TaskStart, OutputPortNeverTakesOverASensorChannelsPort) {
  options("UNIT=232\r\nOutputCom=2\r\n");
  kalk::seriell.kanal[1] = {2, 3, 1, 2, 1};
  kalk::lauf.kanal2port = 2;
  fni_IniMesshardware();
  EXPECT_EQ(runtest::device_calls(), Calls{"IniRS232(2,9600,1,8,1,0,0,0)"});
  EXPECT_EQ(kalk::lauf.kanal2port, 2);
  options("UNIT=232\r\nOutputCom=3\r\n");  // above 2: no output port
  runtest::device_calls().clear();
  kalk::seriell.kanal[1].verwendung = 4;
  fni_IniMesshardware();
  EXPECT_TRUE(runtest::device_calls().empty());
  EXPECT_EQ(kalk::einrichtung.ausgabeport, 0);
}

// The special question's state at the task start: unsettled it takes the
// option (none here), a question answered before is asked again, and one
// turned off stays off.
TEST_F(TaskStart, SpecialQuestionIsSettledAndRenewedAtTheTaskStart) {
  runtest::TaskStartCall task_start;
  const struct { int before, after; } cases[] = {{-1, 0}, {2, 1}, {3, 1}, {1, 1}, {0, 0}};
  for (const auto& c : cases) {
    kalk::glob.spezialfrage = c.before;
    task_start();
    EXPECT_EQ(kalk::glob.spezialfrage, c.after) << c.before;
  }
}

TEST_F(TaskStart, ReferenceTitleAndPointCount) {
  options("UNIT=1\r\n");
  kalk::akt.einstellmass = 50.0;
  kalk::lauf.einstellmass_innen = 20.0;
  kalk::lauf.einstellausdehnung[0] = 11.5;
  kalk::lauf.einstellausdehnung[1] = 9.0;
  kalk::lauf.punkteinstellung = 4;
  runtest::TaskStartCall task_start;
  EXPECT_EQ(task_start(), 0);
  EXPECT_DOUBLE_EQ(kalk::lauf.bezugsmass, 50.0);
  EXPECT_DOUBLE_EQ(kalk::glob.ausdehnung_normal, 11.5);
  EXPECT_EQ(kalk::lauf.punktzahl, 3);
  ASSERT_NE(task_start.l1, nullptr);
  ASSERT_NE(task_start.l2, nullptr);
  EXPECT_NE(task_start.title, 0);

  kalk::amp.uv = 1;
  task_start();
  EXPECT_DOUBLE_EQ(kalk::lauf.bezugsmass, 20.0);
  EXPECT_DOUBLE_EQ(kalk::glob.ausdehnung_normal, 9.0);  // what the corrections read

  kuvtest::write_file(kuvtest::test_folder() + "/mscomment.txt", "7\r\n");
  EXPECT_EQ(fni_PunktzahlLesen(), 7);
  kuvtest::write_file(kuvtest::test_folder() + "/mscomment.txt", "25\r\n");
  EXPECT_EQ(fni_PunktzahlLesen(), 3);
  std::remove((kuvtest::test_folder() + "/mscomment.txt").c_str());

  kalk::amp.mv = 19;
  kalk::amp.unterart19 = 2;
  task_start();
  std::string t = reinterpret_cast<const char*>(task_start.title);
  EXPECT_EQ(t, "Abstand zur Ebene - Typ C");

  kalk::amp.mv = 2;
  kalk::amp.uv = 2;
  kalk::glob.maschinentyp = 1;
  EXPECT_EQ(task_start(), 1);
  EXPECT_EQ(kalk::akt.mstelle, 1);
}

// The largest deviation belongs to the task: a task started after another
// gauge's, or after a restart that loaded the last task's value from the
// state file, starts from none, whether the earlier results stay valid or not.
TEST_F(TaskStart, LargestDeviationStartsAtNoneForEveryTask) {
  options("UNIT=1\r\n");
  runtest::TaskStartCall task_start;
  for (int ausgewertet : {0, 1}) {
    kalk::akt.ausgewertet = ausgewertet;
    kalk::akt.groesstabweichung = -0.0889;  // the task before
    task_start();
    EXPECT_EQ(kalk::akt.groesstabweichung, 0.0) << "results kept: " << ausgewertet;
  }
}

// The task's title, the outer setting standard and the chosen entry of the
// second standard list of method 1.
TEST_F(TaskStart, MethodOneTitleVariantTakesOverTheChosenStandard) {
  options("UNIT=1\r\n");
  std::strcpy(kalk::aufgabentext[0], "Einstellring");
  std::strcpy(kalk::aufgabentext[1], "Einstellring aus Liste");
  kalk::akt.einstellmass = 50.0;
  kalk::konf.normal1wahl = 40.0;
  runtest::TaskStartCall task_start;

  kalk::konf.einstellnormalliste = 0;
  task_start();
  EXPECT_STREQ(reinterpret_cast<const char*>(task_start.title), "Einstellring");
  EXPECT_DOUBLE_EQ(kalk::akt.einstellmass, 50.0);

  kalk::konf.einstellnormalliste = 1;
  task_start();
  EXPECT_STREQ(reinterpret_cast<const char*>(task_start.title), "Einstellring aus Liste");
  EXPECT_DOUBLE_EQ(kalk::akt.einstellmass, 40.0);
}

// The running task's texts built anew, as after a language chosen during
// the task: the title and heading lines take the core's texts as they now
// stand, at the addresses the task start handed out, and the task itself
// (its reference, point count, current point and largest deviation) stays
// as it was.
TEST_F(TaskStart, TaskTextsBuiltAnewKeepTheTask) {
  options("UNIT=1\r\n");
  std::strcpy(kalk::aufgabentext[0], "Einstellring");
  kalk::akt.einstellmass = 50.0;
  runtest::TaskStartCall task_start;
  task_start();
  ASSERT_STREQ(reinterpret_cast<const char*>(task_start.title), "Einstellring");
  const std::string heading = task_start.l1;
  kalk::akt.mstelle = 2;
  kalk::akt.groesstabweichung = 0.0031;
  const int points = kalk::lauf.punktzahl;

  std::strcpy(kalk::aufgabentext[0], "Setting ring");
  std::strcpy(kalk::feldtext[3], "Nominal size");
  intptr_t title2 = 0;
  char *m1 = nullptr, *m2 = nullptr;
  fnv_Aufgabentexte(&title2, &m1, &m2);
  EXPECT_EQ(title2, task_start.title);
  EXPECT_EQ(m1, task_start.l1);
  EXPECT_EQ(m2, task_start.l2);
  EXPECT_STREQ(reinterpret_cast<const char*>(title2), "Setting ring");
  EXPECT_NE(std::string(m1), heading);
  EXPECT_DOUBLE_EQ(kalk::lauf.bezugsmass, 50.0);
  EXPECT_EQ(kalk::lauf.punktzahl, points);
  EXPECT_EQ(kalk::akt.mstelle, 2);
  EXPECT_DOUBLE_EQ(kalk::akt.groesstabweichung, 0.0031);
}

// The task title of a gauge-block set names the set kind in the language
// applied, as the set-kind list does: the English "Gauge block set", not a
// fixed German word.
TEST_F(TaskStart, GaugeBlockSetTitleNamesTheSetKindInTheLanguage) {
  std::strcpy(kalk::endmasssatztext2, "Gauge block set");
  kalk::amp.mv = 14;
  kalk::amp.uv = 0;
  const struct {
    int satzart;
    std::string name;
  } cases[] = {{1, "Gauge block set"},
               {2, kalk::kerntext(1, 269)},
               {3, kalk::kerntext(1, 195)},
               {4, kalk::kerntext(1, 130)}};
  for (const auto& c : cases) {
    kalk::amp.satzart = c.satzart;
    fnv_MessaufgabeText(0);
    EXPECT_EQ(std::string(kalk::lauf.aufgabentitel), c.name) << c.satzart;
  }
}

// Method 16 over positions (both set-up switches, sub-method 0) reads no
// probe and takes the outer setting standard.
TEST_F(TaskStart, MethodSixteenOverPositionsHasNoProbe) {
  options("UNIT=1\r\nG45DEMO=1\r\n");  // the simulated probe answers
  kalk::messsystem.tastertyp = 1;
  kalk::amp.mv = 16;
  kalk::amp.uv = 0;
  kalk::akt.einstellmass = 50.0;
  kalk::lauf.einstellmass_innen = 20.0;
  runtest::TaskStartCall task_start;
  task_start();
  EXPECT_DOUBLE_EQ(kalk::lauf.bezugsmass, 20.0);
  EXPECT_EQ(kalk::lauf.tasterzone, 1);

  kalk::einrichtung.modus3gesperrt = 1;
  kalk::einrichtung.typ12schalter = 1;
  task_start();
  EXPECT_DOUBLE_EQ(kalk::lauf.bezugsmass, 50.0);
  EXPECT_EQ(kalk::lauf.tasterzone, 0);
  kalk::einrichtung.typ12schalter = 0;  // one switch alone keeps the probe
  task_start();
  EXPECT_DOUBLE_EQ(kalk::lauf.bezugsmass, 20.0);
  EXPECT_EQ(kalk::lauf.tasterzone, 1);
}

// The heading of an instrument method: the instrument's heading text, the
// kind's name with its limit (the fw kind with the count of its positions)
// and the unit; a stored result of the kind keeps the results valid.
TEST_F(TaskStart, InstrumentMethodsHeadingAndStoredResult) {
  options("UNIT=1\r\n");
  kalk::amp.mv = 9;
  kalk::amp.uv = 0;
  std::strcpy(kalk::lauf.instrumenttext, "Messuhr ");
  kalk::lauf.pruefmittelart = 4;
  kalk::serie.grenze_fw = 0.0025;
  kalk::serie.grenze_fe = 0.0125;
  kalk::serie.fwanzahl = 3;
  kalk::serie.anzahl[0] = 8;
  for (double& w : kalk::serie.fehlerwert) w = -1.0;
  kalk::akt.ausgewertet = 9;
  runtest::TaskStartCall task_start;
  task_start();
  const std::string fw = std::string(" Messuhr ") + fncp_Fehlerbezeichnung(0, 4, 1);
  std::string line = task_start.l1;
  EXPECT_EQ(line.rfind(fw, 0), 0u) << line;
  EXPECT_NE(line.find("0.0025 (3)  "), std::string::npos) << line;
  EXPECT_EQ(line.substr(line.size() - std::strlen(kalk::einheitentext[0])), kalk::einheitentext[0]);
  EXPECT_STREQ(task_start.l2, "  ");
  EXPECT_EQ(kalk::lauf.punktzahl, 8);
  EXPECT_EQ(kalk::akt.ausgewertet, 0);  // the fw kind has no stored result

  kalk::lauf.pruefmittelart = 0;
  kalk::serie.fehlerwert[0] = 0.004;
  kalk::akt.ausgewertet = 0;
  task_start();
  line = task_start.l1;
  EXPECT_EQ(line.rfind(std::string(" Messuhr ") + fncp_Fehlerbezeichnung(0, 0, 1), 0), 0u) << line;
  EXPECT_NE(line.find("0.0125  "), std::string::npos) << line;
  EXPECT_EQ(line.find("("), std::string::npos) << line;
  EXPECT_EQ(kalk::akt.ausgewertet, 9);
}

TEST_F(TaskStart, TaperFlagsGiveTheTaperPointCount) {
  kalk::lauf.punkteinstellung = 4;
  kalk::lauf.kegelpunktzahl = 6;
  struct Case {
    int flag1, flag2, points;
  };
  for (const Case& c : {Case{1, 1, 6}, Case{1, 0, 3}, Case{0, 1, 3}}) {
    kalk::akt.kegelflag1 = c.flag1;
    kalk::akt.kegelflag2 = c.flag2;
    EXPECT_EQ(fni_PunktzahlLesen(), c.points) << c.flag1 << c.flag2;
  }
  kalk::akt.kegelflag1 = kalk::akt.kegelflag2 = 1;
  kuvtest::write_file(kuvtest::test_folder() + "/mscomment.txt", "7\r\n");
  EXPECT_EQ(fni_PunktzahlLesen(), 7);  // the comment file still wins
  std::remove((kuvtest::test_folder() + "/mscomment.txt").c_str());
}

struct ValidCase {
  const char* name;
  int mv;
  int uv;
  int before;
  int after;
  int point;
  int satzart = 1;     // set kind of method 14
  int satzgruppe = 0;  // group the kept method-14 results were taken with
  int layout = 0;      // layout state of the set-up
  int oben = 0;        // upper-side switch
  int reihe = -1;      // series index expected afterwards (-1: not checked)
  int kreis = 0;       // circle-fit flag
};

class ResultsKept : public TaskStart, public ::testing::WithParamInterface<ValidCase> {};

TEST_P(ResultsKept, EarlierResultsOfTheMethodStayValid) {
  const ValidCase& c = GetParam();
  options("UNIT=1\r\n");
  kalk::amp.mv = c.mv;
  kalk::amp.uv = c.uv;
  kalk::akt.ausgewertet = c.before;
  kalk::akt.mstelle = 9;
  kalk::amp.satzart = c.satzart;
  kalk::lauf.satzgruppe = c.satzgruppe;
  kalk::einrichtung.layoutzustand = c.layout;
  kalk::lauf.zbezugschalter = c.oben;
  kalk::lauf.kreisanpassung = c.kreis;
  kalk::lauf.reihe = 5;
  runtest::TaskStartCall task_start;
  task_start();
  EXPECT_EQ(kalk::akt.ausgewertet, c.after);
  EXPECT_EQ(kalk::akt.mstelle, c.point);
  if (c.reihe >= 0) {
    EXPECT_EQ(kalk::lauf.reihe, c.reihe);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, ResultsKept,
    ::testing::Values(
        ValidCase{"SameMethodStays", 4, 0, 4, 4, 1},
        ValidCase{"MethodOneTakesMethodThrees", 1, 0, 3, 1, 1},
        ValidCase{"MethodThreeTakesMethodOnes", 3, 1, 1, 3, 1},
        ValidCase{"MethodFiveClears", 5, 0, 5, 0, 0}, ValidCase{"OtherMethodClears", 4, 0, 8, 0, 0},
        ValidCase{"StandOfMethodTwoStartsAtPointOne", 2, 2, 0, 0, 1},
        ValidCase{"ProbeOfMethodTwoStartsAtPointOne", 2, 1, 0, 0, 1},
        ValidCase{"CircleFitOfMethodFifteenStartsAtZero", 15, 1, 0, 0, 0, 1, 0, 0, 0, -1, 1},
        ValidCase{"BlockSetOfTheSameGroupStays", 14, 0, 14, 14, 1, 2, 1},
        ValidCase{"InnerStepsAfterBlocksClear", 14, 0, 14, 0, 0, 4, 1},
        ValidCase{"InnerStepsAfterInnerStepsStay", 14, 0, 14, 14, 1, 4, 2},
        ValidCase{"InnerStepsWithoutANotedGroupStay", 14, 0, 14, 14, 1, 4, 0},
        ValidCase{"SixteenInItsLayoutStays", 16, 1, 16, 16, 1, 1, 0, 1},
        ValidCase{"SixteenInAnotherLayoutStartsOver", 16, 0, 16, 16, 0, 1, 0, 1, 0, 2},
        ValidCase{"SixteenLayoutFourStays", 16, 0, 16, 16, 1, 1, 0, 4},
        ValidCase{"SixteenUpperSideWithALayoutStays", 16, 0, 16, 16, 1, 1, 0, 1, 1},
        ValidCase{"SixteenUpperSideSubOneStays", 16, 1, 16, 16, 1, 1, 0, 0, 1},
        ValidCase{"SixteenUpperSideNoLayoutStartsAtZero", 16, 2, 16, 16, 0, 1, 0, 0, 1, 0}),
    kuvtest::RowName());

}  // namespace

// The operator's preset point count is the task's count, whatever points an
// earlier run completed or a method change cleared; on machine type 5 the
// preset follows the second count.
struct PresetCase {
  const char* name;
  int machine;
  const char* first;
  const char* second;
  int points;
};

class PresetPoints : public TaskStart, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PresetPoints, TaskKeepsThePresetCountOverRunsAndMethodChanges) {
  const PresetCase& c = GetParam();
  kalk::glob.maschinentyp = c.machine;
  std::string first = c.first, second = c.second;
  char* a = first.data();
  char* b = second.data();
  char* text = nullptr;
  ASSERT_EQ(fnl_Voreinstellungen(1, &text, &a, &b), 0);
  a = b = nullptr;
  ASSERT_EQ(fnl_Voreinstellungen(0, &text, &a, &b), 0);
  for (int completed : {0, 1, 3, c.points}) {
    // 0 is what a method change and a new quality task leave; the others
    // what runs completed.
    kalk::akt.punkte = completed;
    EXPECT_EQ(fni_PunktzahlLesen(), c.points) << completed;
    runtest::TaskStartCall task_start;
    task_start();
    EXPECT_EQ(kalk::lauf.punktzahl, c.points) << completed;
  }
}

INSTANTIATE_TEST_SUITE_P(TaskStart, PresetPoints,
                         ::testing::Values(PresetCase{"FivePoints", 0, "5", "3", 5},
                                           PresetCase{"OnePoint", 0, "1", "1", 1},
                                           PresetCase{"TwentyPoints", 0, "20", "16", 20},
                                           PresetCase{"MachineType5TakesTheSecondCount", 5, "9", "9", 9}),
                         kuvtest::RowName());

// One method's task title in a shipped language: the method and sub-method
// (with the inner measurement of method 12) and the title expected.
struct TitleCase {
  const char* name;
  const char* language;  // a file of app/dialog/lng
  int method, sub_method, inner;
  const char* title;
};

class MethodTitle : public TaskStart, public ::testing::WithParamInterface<TitleCase> {};

// Each method names itself in its task title, in the language applied:
// the thread over three wires is no outside plug gauge, and the taper
// thread is not named by the sub-method keys of the thread.
TEST_P(MethodTitle, NamesTheMethodAndItsSubMethod) {
  const TitleCase& c = GetParam();
  int nr = -1, line = 0;
  char none[2] = "";
  sprachelesen(&nr, none, &line, 0, 0, 0);
  fnv_Language(kuvtest::source_file(std::string("../app/dialog/lng/") + c.language).c_str());
  sprachelesen(&nr, none, &line, 0, 0, 0);
  kalk::amp.mv = c.method;
  kalk::amp.uv = c.sub_method;
  kalk::innenmessung = c.inner;
  fnv_MessaufgabeText(0);
  EXPECT_STREQ(kalk::lauf.aufgabentitel, c.title);
}

INSTANTIATE_TEST_SUITE_P(
    TaskStart, MethodTitle,
    ::testing::Values(
        TitleCase{"ThreadAbsoluteGerman", "deutsch.lng", 3, 0, 0,
                  "Gewindelehrdorn \xFC"
                  "ber drei Dr\xE4hte - Absolutmessung"},
        TitleCase{"ThreadComparisonGerman", "deutsch.lng", 3, 1, 0,
                  "Gewindelehrdorn \xFC"
                  "ber drei Dr\xE4hte - Vergleichsmessung"},
        TitleCase{"ThreadComparisonEnglish", "english.lng", 3, 1, 0,
                  "Thread plug gauge over three wires - Comparison"},
        TitleCase{"TaperThreadOutsideGerman", "deutsch.lng", 8, 0, 0, "Kegelgewinde - aussen"},
        TitleCase{"TaperThreadInsideEnglish", "english.lng", 8, 1, 0, "Taper thread - inside"},
        TitleCase{"TaperThreadWithProbeGerman", "deutsch.lng", 16, 1, 0,
                  "Kegelgewinde mit Taster - innen"},
        TitleCase{"TaperThreadWithProbeEnglish", "english.lng", 16, 0, 0,
                  "Taper thread with probe - outside"},
        TitleCase{"GearOuterGerman", "deutsch.lng", 12, 0, 0, "Zahnrad und Keilwelle - Standard"},
        TitleCase{"GearInnerEnglish", "english.lng", 12, 1, 1, "Gear and spline - Internal gear"}),
    kuvtest::RowName());
