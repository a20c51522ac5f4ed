// Task start and hardware start-up: the counter unit settled from the
// options opens exactly the devices the options name; serial sensor
// channels and the output port are opened with their settings; the task's
// reference, title and point count.
#include <string>
#include <vector>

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

std::string unit_name(const ::testing::TestParamInfo<UnitCase>& info) { return info.param.name; }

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
    unit_name);

TEST_F(TaskStart, TaskStartSettlesTheUnitAndStartsOnlyItsCards) {
  options("UNIT=121\r\n");
  intptr_t title = 0, picture = 0;
  char *l1 = nullptr, *l2 = nullptr;
  int32_t online = -1;
  fnb_Messaufgabe(&title, &l1, &l2, &picture, &online);
  EXPECT_EQ(kalk::glob.zaehlertyp, 121);
  EXPECT_TRUE(sim::ik220::calls().empty());
  EXPECT_EQ(runtest::device_calls(),
            (Calls{"IKInit(0,1)", "IKStop(0)", "IKReset(0)", "IKInit(1,1)", "IKStop(1)", "IKReset(1)"}));

  kalk::glob.zaehlertyp = 0;
  runtest::device_calls().clear();
  options("UNIT=220\r\n");
  fnb_Messaufgabe(&title, &l1, &l2, &picture, &online);
  EXPECT_EQ(count_of(sim::ik220::calls(), "IK220Init("), 6u);
  EXPECT_TRUE(runtest::device_calls().empty());

  // A settled unit is not started again.
  sim::ik220::clear_calls();
  fnb_Messaufgabe(&title, &l1, &l2, &picture, &online);
  EXPECT_TRUE(sim::ik220::calls().empty());

  kalk::glob.zaehlertyp = 0;
  options("UNIT=1\r\n");
  kalk::messsystem.standart = 3;
  fnb_Messaufgabe(&title, &l1, &l2, &picture, &online);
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

std::string port_name(const ::testing::TestParamInfo<PortCase>& info) { return info.param.name; }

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
    port_name);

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

TEST_F(TaskStart, ReferenceTitleAndPointCount) {
  options("UNIT=1\r\n");
  kalk::akt.einstellmass = 50.0;
  kalk::lauf.einstellmass_innen = 20.0;
  kalk::lauf.einstellausdehnung[0] = 11.5;
  kalk::lauf.einstellausdehnung[1] = 9.0;
  kalk::akt.punkte = 4;
  intptr_t title = 0, picture = 0;
  char *l1 = nullptr, *l2 = nullptr;
  int32_t online = 0;
  EXPECT_EQ(fnb_Messaufgabe(&title, &l1, &l2, &picture, &online), 0);
  EXPECT_DOUBLE_EQ(kalk::lauf.bezugsmass, 50.0);
  EXPECT_DOUBLE_EQ(kalk::lauf.arbeitstemperatur[6], 11.5);
  EXPECT_EQ(kalk::lauf.punktzahl, 3);
  ASSERT_NE(l1, nullptr);
  ASSERT_NE(l2, nullptr);
  EXPECT_NE(title, 0);

  kalk::amp.uv = 1;
  fnb_Messaufgabe(&title, &l1, &l2, &picture, &online);
  EXPECT_DOUBLE_EQ(kalk::lauf.bezugsmass, 20.0);
  EXPECT_DOUBLE_EQ(kalk::lauf.arbeitstemperatur[6], 9.0);

  kuvtest::write_file(kuvtest::test_folder() + "/mscomment.txt", "7\r\n");
  EXPECT_EQ(fni_PunktzahlLesen(), 7);
  kuvtest::write_file(kuvtest::test_folder() + "/mscomment.txt", "25\r\n");
  EXPECT_EQ(fni_PunktzahlLesen(), 3);
  std::remove((kuvtest::test_folder() + "/mscomment.txt").c_str());

  kalk::amp.mv = 19;
  kalk::amp.unterart19 = 2;
  fnb_Messaufgabe(&title, &l1, &l2, &picture, &online);
  std::string t = reinterpret_cast<const char*>(title);
  EXPECT_EQ(t, "Abstand zur Ebene - Typ C");

  kalk::amp.mv = 2;
  kalk::amp.uv = 2;
  kalk::glob.maschinentyp = 1;
  EXPECT_EQ(fnb_Messaufgabe(&title, &l1, &l2, &picture, &online), 1);
  EXPECT_EQ(kalk::akt.mstelle, 1);
}

struct ValidCase {
  const char* name;
  int mv;
  int uv;
  int before;
  int after;
  int point;
};

std::string valid_name(const ::testing::TestParamInfo<ValidCase>& info) { return info.param.name; }

class ResultsKept : public TaskStart, public ::testing::WithParamInterface<ValidCase> {};

TEST_P(ResultsKept, EarlierResultsOfTheMethodStayValid) {
  const ValidCase& c = GetParam();
  options("UNIT=1\r\n");
  kalk::amp.mv = c.mv;
  kalk::amp.uv = c.uv;
  kalk::akt.ausgewertet = c.before;
  kalk::akt.mstelle = 9;
  intptr_t title = 0, picture = 0;
  char *l1 = nullptr, *l2 = nullptr;
  int32_t online = 0;
  fnb_Messaufgabe(&title, &l1, &l2, &picture, &online);
  EXPECT_EQ(kalk::akt.ausgewertet, c.after);
  EXPECT_EQ(kalk::akt.mstelle, c.point);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, ResultsKept,
    ::testing::Values(ValidCase{"SameMethodStays", 4, 0, 4, 4, 1},
                      ValidCase{"MethodOneTakesMethodThrees", 1, 0, 3, 1, 1},
                      ValidCase{"MethodThreeTakesMethodOnes", 3, 1, 1, 3, 1},
                      ValidCase{"MethodFiveClears", 5, 0, 5, 0, 0},
                      ValidCase{"OtherMethodClears", 4, 0, 8, 0, 0},
                      ValidCase{"StandOfMethodTwoStartsAtPointOne", 2, 2, 0, 0, 1}),
    valid_name);

}  // namespace
