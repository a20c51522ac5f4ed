// The temperature instruments against the simulated temperature unit, data
// logger and temperature module: detection, presence, reading, the settings
// dialog and its encoder-box twin.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "sim/almemo.h"
#include "sim/laser.h"
#include "sim/tempunit.h"
#include "task_state.h"

namespace {

using kalk::tempeinst;

// Every port without a simulated device leads nowhere.
void keine_ports() {
  for (int p = 1; p <= 39; ++p) {
    char key[16];
    std::snprintf(key, sizeof key, "KUV_COM%d", p);
    // The final 1 replaces a value that is already set, so no port keeps the path of a device from
    // an earlier test. The tests create their simulated devices after this has run.
    setenv(key, "/nonexistent/tty", 1);
  }
}

class Temperatures : public ::testing::Test {
 protected:
  void SetUp() override {
    keine_ports();
    // Detection needs the correction switched on; CorrectionOffFindsNothing turns it off again to
    // show this.
    kalk::akt.temperaturkorrektur = 1;
    tempeinst.zykluszeit = 10;
  }
};

void erwarte_platzhalter() {
  // When no instrument is found, each of the six slots holds its own index, 0 to 5, which tells
  // placeholders from measured values.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(tempeinst.temperatur[i], i);
}

TEST_F(Temperatures, CorrectionOffFindsNothing) {
  kalk::akt.temperaturkorrektur = 0;
  kalk::bericht.temperaturgeraet = 1;
  // Set beforehand so that the clearing by the detection becomes visible.
  tempeinst.vorhanden = 1;
  // -1 is no sign of failure: mode 0 returns it after a successful detection as well. The outcome
  // has to be read from tempeinst.vorhanden, while modes 2 and 3 answer with 0 or 1 here.
  EXPECT_EQ(fnl_IniTempInstrument(0), -1);
  EXPECT_EQ(tempeinst.vorhanden, 0);
  erwarte_platzhalter();
  EXPECT_EQ(fnl_IniTempInstrument(3), 0);
  EXPECT_EQ(fnl_IniTempInstrument(7), -1);
}

TEST_F(Temperatures, UnitWithTenChannelsOnPortOne) {
  sim::TemperatureUnit unit(1);
  ASSERT_TRUE(unit.ok());
  unit.set_status("S1EMds07A");  // 10 channels
  unit.set_channels(10);
  // Steps of 0.25 degrees give every channel its own value, so swapped channels would show in the
  // comparison below.
  for (int c = 0; c < 10; ++c) unit.set_temperature(c, 20 + c * 0.25);
  kalk::bericht.temperaturgeraet = 1;
  // Differs from the 10 of SetUp, so the cycle time that arrives at the unit must be the one
  // stored just before detection.
  tempeinst.zykluszeit = 12;
  EXPECT_EQ(fnl_IniTempInstrument(0), -1);
  EXPECT_EQ(tempeinst.vorhanden, 1);
  EXPECT_EQ(tempeinst.port, 1);
  EXPECT_EQ(tempeinst.kanalzahl, 10);
  EXPECT_EQ(unit.mode_command().empty(), false);
  EXPECT_EQ(unit.cycle(), 12);  // the stored cycle time went to the unit
  EXPECT_FALSE(unit.paused());
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(tempeinst.temperatur[i], 20 + i * 0.25, 1e-9) << i;
  EXPECT_EQ(kalk::seriell.kanal[0].verwendung, 1);  // channel 1 is taken over
  EXPECT_EQ(fnl_IniTempInstrument(2), 1);
  unit.set_temperature(0, 24.5);
  // Mode 1 reads the temperatures again without a new detection; mode 2 above only asks whether
  // the unit is present.
  EXPECT_EQ(fnl_IniTempInstrument(1), -1);
  EXPECT_NEAR(tempeinst.temperatur[0], 24.5, 1e-9);
}

TEST_F(Temperatures, ModeFourReadsAtMostEveryThirtySeconds) {
  sim::TemperatureUnit unit(1);
  unit.set_status("S2BPCS125");
  unit.set_channels(5);
  kalk::bericht.temperaturgeraet = 1;
  fnl_IniTempInstrument(0);
  ASSERT_EQ(tempeinst.vorhanden, 1);
  // Counted after the detection, so that its own requests do not matter. The first call in mode 4
  // still reads, so detection does not start the waiting time; the second falls within it and
  // sends nothing.
  int vorher = unit.requests('T');
  fnl_IniTempInstrument(4);
  fnl_IniTempInstrument(4);
  EXPECT_EQ(unit.requests('T'), vorher + 1);
  fnl_IniTempInstrument(1);  // mode 1 always reads
  EXPECT_EQ(unit.requests('T'), vorher + 2);
}

TEST_F(Temperatures, UnitOnPortTwoWhenPortOneHasTooFewChannels) {
  sim::TemperatureUnit eins(1);
  sim::TemperatureUnit zwei(2);
  // Port 1 has a device that never answers, and this silence is what sends the detection on to
  // port 2.
  eins.set_reply_mode(sim::ReplyMode::silent);
  zwei.set_status("S3wxDd99F");  // 15 channels
  zwei.set_channels(15);
  zwei.set_temperature(2, 21.0);
  // Port 1 starts out assigned to the temperature unit. Once the unit is found on port 2, kind 1
  // must move to index 1 and index 0 must fall back to 4, so that only one channel carries it.
  kalk::seriell.kanal[0].verwendung = 1;
  kalk::bericht.temperaturgeraet = 1;
  fnl_IniTempInstrument(0);
  EXPECT_EQ(tempeinst.vorhanden, 1);
  EXPECT_EQ(tempeinst.port, 2);
  EXPECT_EQ(tempeinst.kanalzahl, 15);
  EXPECT_NEAR(tempeinst.temperatur[2], 21.0, 1e-9);
  EXPECT_EQ(kalk::seriell.kanal[1].verwendung, 1);
  EXPECT_EQ(kalk::seriell.kanal[0].verwendung, 4);  // the other channel gives kind 1 up
}

TEST_F(Temperatures, AirSensorOption) {
  // The option counts channels from 1: sensor 3 is index 2. Its value moves to slot 5 and to
  // lufttemperatur, and slot 2 becomes -1 so that the air is not taken for a workpiece
  // temperature.
  paramtest::optionen("Air_sensor=3\r\n");
  sim::TemperatureUnit unit(1);
  unit.set_status("S2BPCS125");  // 5 channels
  unit.set_channels(5);
  unit.set_temperature(2, 19.5);
  kalk::bericht.temperaturgeraet = 1;
  fnl_IniTempInstrument(0);
  ASSERT_EQ(tempeinst.vorhanden, 1);
  EXPECT_NEAR(tempeinst.temperatur[5], 19.5, 1e-9);
  EXPECT_EQ(tempeinst.temperatur[2], -1);
  EXPECT_NEAR(kalk::lauf.lufttemperatur, 19.5, 1e-9);
}

TEST_F(Temperatures, DataLoggerOnAHigherPortIsFoundByItsPort) {
  sim::DataLogger logger(5);
  ASSERT_TRUE(logger.ok());
  logger.set_points({{0, 0, 25.0}, {0, 1, 21.5}});
  kalk::bericht.temperaturgeraet = 3;
  fnl_IniTempInstrument(0);
  EXPECT_EQ(tempeinst.vorhanden, 1);
  EXPECT_EQ(tempeinst.port, 5);
  EXPECT_EQ(kalk::messsystem.loggerport, 5);
  // Port 5 has no entry of its own among the two serial channels checked here; the second one is
  // marked with kind 1, and loggerport keeps the real port.
  EXPECT_EQ(kalk::seriell.kanal[1].verwendung, 1);
  // The second point (21.5) fills slots 0 and 1, the first (25.0) slots 2 and 3; the remaining two
  // stay 0 and not at their placeholder numbers.
  const double t[6] = {21.5, 21.5, 25, 25, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(tempeinst.temperatur[i], t[i]) << i;
  EXPECT_EQ(fnl_IniTempInstrument(2), 1);
}

TEST_F(Temperatures, NoDataLoggerAnywhere) {
  kalk::bericht.temperaturgeraet = 3;
  fnl_IniTempInstrument(0);
  EXPECT_EQ(tempeinst.vorhanden, 0);
  erwarte_platzhalter();
}

void modul(const char* built) {
  // The chosen build is always stored under the same name, so the partial library takes the place
  // of the complete one without any change to the code that loads it.
  kuvtest::write_file(kuvtest::test_folder() + "/libtemp12.so",
                      kuvtest::read_file(std::string(SIMLIB_DIR) + "/" + built));
}

TEST_F(Temperatures, MissingModuleIsNotPresent) {
  kalk::bericht.temperaturgeraet = 2;
  EXPECT_EQ(fnl_IniTempInstrument(2), 0);  // library missing: -1
  modul("libtemp12_partial.so");
  EXPECT_EQ(fnl_IniTempInstrument(2), 0);  // functions missing: -2
}

TEST_F(Temperatures, PresentModuleAnswersAtMost220000) {
  // The simulated module's state outlives a single test, so it is reset before its answer is set.
  sim::laser::reset();
  modul("libtemp12.so");
  kalk::bericht.temperaturgeraet = 2;
  // The largest answer that still counts as present; 220001 is the first that does not.
  sim::laser::temp().init_answer = 220000;
  EXPECT_EQ(fnl_IniTempInstrument(2), 1);
  sim::laser::temp().init_answer = 220001;
  EXPECT_EQ(fnl_IniTempInstrument(2), 0);
  // Detection takes the temperature file, which this machine has not.
  fnl_IniTempInstrument(0);
  EXPECT_EQ(tempeinst.vorhanden, 0);
}

TEST_F(Temperatures, SettingsDialogTakesTextsInRange) {
  sim::TemperatureUnit unit(1);
  unit.set_status("S1EMds07A");
  kalk::bericht.temperaturgeraet = 1;
  tempeinst.temperaturdifferenz = 0.5;
  int kind = 0, port = 0;
  char* zyklus = nullptr;
  char* differenz = nullptr;
  fnv_TempPar(0, &kind, &zyklus, &differenz, &port);
  EXPECT_EQ(kind, 4);  // nothing was present yet
  // Choosing kind 1 and applying it (action 2) runs the detection, so the unit becomes present
  // without a separate call of fnl_IniTempInstrument.
  kind = 1;
  fnv_TempPar(2, &kind, &zyklus, &differenz, &port);
  EXPECT_EQ(kind, 1);
  ASSERT_EQ(tempeinst.vorhanden, 1);
  EXPECT_STREQ(zyklus, " 10");
  EXPECT_STREQ(differenz, " 0.50");
  EXPECT_EQ(port, 1);
  struct Fall {
    const char* zyklus;
    const char* differenz;
    // Expected values after the row. The cycle time is taken from 6 to 60, and the difference from
    // 0.006 on; a text out of range leaves the old value. The refused rows come first, while 10
    // and 0.5 are still in force.
    int z;
    double d;
  } faelle[] = {{"5", "0.005", 10, 0.5}, {"61", "0.005", 10, 0.5}, {"6", "0.006", 6, 0.006},
                {"60", "1", 60, 1}};
  for (const Fall& f : faelle) {
    // The dialog takes char**, so each row gets writable copies of its texts.
    char z[8], d[8];
    std::snprintf(z, sizeof z, "%s", f.zyklus);
    std::snprintf(d, sizeof d, "%s", f.differenz);
    char* pz = z;
    char* pd = d;
    kind = 1;
    fnv_TempPar(2, &kind, &pz, &pd, &port);
    EXPECT_EQ(tempeinst.zykluszeit, f.z) << f.zyklus;
    EXPECT_DOUBLE_EQ(tempeinst.temperaturdifferenz, f.d) << f.differenz;
  }
  kind = 1;
  fnv_TempPar(1, &kind, &zyklus, &differenz, &port);
  // Waits at most 100 times 10 ms, about one second, and ends early once the 60 has arrived; the
  // check below then decides.
  for (int i = 0; i < 100 && unit.cycle() != 60; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));  // the unit reads on its own thread
  EXPECT_EQ(unit.cycle(), 60);
  // Kind 0 means no instrument: applying it switches the temperature correction off and leaves a
  // single blank in both text fields.
  kind = 0;
  fnv_TempPar(2, &kind, &zyklus, &differenz, &port);
  EXPECT_EQ(kalk::akt.temperaturkorrektur, 0);
  EXPECT_STREQ(zyklus, " ");
  EXPECT_STREQ(differenz, " ");
}

TEST_F(Temperatures, EncoderScreenWithoutDevices) {
  // 7 is only a marker: finding it unchanged shows that the load did not write the kind.
  int kind = 7, port = 0;
  char* zyklus = nullptr;
  char* differenz = nullptr;
  fnv_Dantrel(0, &kind, &zyklus, &differenz, &port);
  EXPECT_EQ(kind, 7);  // not set
  EXPECT_STREQ(zyklus, "+");
  EXPECT_STREQ(differenz, "-");
  EXPECT_EQ(kalk::einrichtung.encoderbox, 0);
  EXPECT_EQ(fnl_IniDantrel(3), 0);
  EXPECT_EQ(fnl_IniDantrel(1), -1);
}

// Without a kind there is no choice to act on: load hands nothing out,
// apply and store do nothing; the other null pointers get nothing.
TEST_F(Temperatures, SettingsDialogsWithoutPointersChangeNothing) {
  kalk::bericht.temperaturgeraet = 1;
  tempeinst.vorhanden = 0;
  for (int action : {0, 1, 2, 3}) {
    fnv_TempPar(action, nullptr, nullptr, nullptr, nullptr);
    fnv_Dantrel(action, nullptr, nullptr, nullptr, nullptr);
  }
  // Kind 0 would have switched the correction off, so the 1 shows that a missing kind is not
  // treated as 0.
  EXPECT_EQ(kalk::akt.temperaturkorrektur, 1);  // a store without a kind
  EXPECT_EQ(kalk::bericht.temperaturgeraet, 1);
  EXPECT_EQ(tempeinst.zykluszeit, 10);
  int kind = 0;
  fnv_TempPar(0, &kind, nullptr, nullptr, nullptr);
  EXPECT_EQ(kind, 4);
}

}  // namespace

