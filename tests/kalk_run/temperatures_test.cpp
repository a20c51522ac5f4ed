// Temperature readings: the temperature file of the temperature-lab program,
// the working temperatures taken from the sensor readings, the control log's
// interval, the off-line entry and the text comparison of the live displays.
#include <string>

#include "platform/clock.h"
#include "run/run_internal.h"
#include "run_fixture.h"

namespace {

// Each case gets a drive folder of its own, to which KUV_DRIVE_C points until TearDown. The core's
// log name, log interval and readings live outside the fixture, so the log cases put the log
// settings back themselves.
class Temperatures : public runtest::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    // The count rises once here; the TemperatureData folder below reuses the same number and so
    // lands inside this drive.
    drive_ = kuvtest::fresh_folder("drive_c_" + std::to_string(++count_));
    ::setenv("KUV_DRIVE_C", drive_.c_str(), 1);
    kuvtest::fresh_folder("drive_c_" + std::to_string(count_) + "/TemperatureData");
  }
  void TearDown() override {
    ::unsetenv("KUV_DRIVE_C");
    RunTest::TearDown();
  }
  void file(const std::string& text) { kuvtest::write_file(drive_ + "/TemperatureData/Temperature.ini", text); }
  void readings(double r1, double r2, double r3, double r4, double r5, double r6) {
    double r[6] = {r1, r2, r3, r4, r5, r6};
    for (int i = 0; i < 6; ++i) kalk::tempeinst.temperatur[i] = r[i];
  }
  // Hands `text` to the control log's entry of the type given (1 the file
  // name, 2 a line, 3 the interval) and answers the text the core points
  // to afterwards.
  static std::string control_log(int type, std::string text) {
    // The core gets the address of p and may point it at a text of its own, so the answer is read
    // through p, not from `text`.
    char* p = text.data();
    fnv_Kontrolldatei(type, &p);
    return p;
  }
  std::string drive_;
  static inline int count_ = 0;
};

TEST_F(Temperatures, FileKeysAreMatchedWithoutCaseAndBlanks) {
  file("Temp01=20.25\r\n temp03 = 21.5\r\nTemp03=30\r\n");
  // The key with blanks and a small t still matches, so the later Temp03=30 is not reached. A
  // channel absent from the file reads 1.11, channel 0 reads -1.
  EXPECT_DOUBLE_EQ(fnd_TemperaturAusIni(3), 21.5);  // the first match wins
  EXPECT_DOUBLE_EQ(fnd_TemperaturAusIni(1), 20.25);
  EXPECT_DOUBLE_EQ(fnd_TemperaturAusIni(2), 1.11);
  EXPECT_DOUBLE_EQ(fnd_TemperaturAusIni(0), -1.0);
}

TEST_F(Temperatures, MissingFileIsCreatedAndReadsOneElevenAndTheAirChannelGoesToReadingSix) {
  EXPECT_DOUBLE_EQ(fnd_TemperaturAusIni(4), 1.11);
  file("Temp05=19.5\r\n");
  options("Air_sensor=5\r\n");
  // Cleared first, so that 19.5 can only come from the call: the channel named by Air_sensor
  // answers -1 and stores its value at index 5.
  kalk::tempeinst.temperatur[5] = 0.0;
  EXPECT_DOUBLE_EQ(fnd_TemperaturAusIni(5), -1.0);
  EXPECT_DOUBLE_EQ(kalk::tempeinst.temperatur[5], 19.5);
}

TEST_F(Temperatures, WorkingTemperaturesFollowTheValidReadings) {
  readings(20.5, 3.9, 21.0, 0.5, 80.0, 22.0);
  kalk::lauf.zachsaktiv = 1;
  kalk::arbeitstemperaturen_setzen();
  const double* a = kalk::lauf.arbeitstemperatur;
  EXPECT_DOUBLE_EQ(a[1], 20.5);  // scale X
  EXPECT_DOUBLE_EQ(a[2], 20.5);  // reading 2 below 4 degC is reading 1's
  EXPECT_DOUBLE_EQ(a[0], 21.0);  // object 1
  EXPECT_DOUBLE_EQ(a[3], 21.0);  // object 2 takes reading 3 for an invalid reading 4
  EXPECT_DOUBLE_EQ(a[4], 20.0);  // fifth sensor invalid: unchanged
  EXPECT_EQ(kalk::lauf.fuehlerfehler[2], 1);
  EXPECT_DOUBLE_EQ(a[7], 22.0);
  // With reading 1 invalid, the scale keeps the 20.5 of the first call, although reading 2 is now
  // a valid 20.
  readings(0.5, 20, 20, 20, 20, 20);
  kalk::arbeitstemperaturen_setzen();
  EXPECT_EQ(kalk::lauf.fuehlerfehler[0], 1);
  EXPECT_EQ(kalk::lauf.fuehlerfehler[1], 1);
  EXPECT_DOUBLE_EQ(a[1], 20.5);
}

TEST_F(Temperatures, ControlLogIntervalAndName) {
  // An interval of 0.05 becomes 5.0, not the nearest allowed value, while 100 is cut to 99.9. The
  // text comes back six characters wide.
  struct {
    const char* text;
    const char* shown;
  } cases[] = {{"0.05", "   5.0"}, {"99.9", "  99.9"}, {"100", "  99.9"}, {"0.1", "   0.1"}};
  for (const auto& c : cases) EXPECT_EQ(control_log(3, c.text), c.shown) << c.text;
  EXPECT_EQ(control_log(1, "a_name_longer_than_23_chars.dat"), "temptest.dat");
  control_log(1, "mylog.dat");
  control_log(2, "hello");
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/mylog.dat"), "hello\r\n");
  control_log(1, "temptest.dat");
  // The cases above left 0.1; the log line case sets no interval and counts on these five minutes.
  control_log(3, "5");
}

TEST_F(Temperatures, OfflineEntryIsBoundedAndCorrected) {
  kalk::lauf.nullversatz = 1.0;
  kalk::lauf.arbeitstemperatur[1] = 21.0;
  char x[] = "1000.5", z[] = "3";
  EXPECT_EQ(fnb_MwOfflineXZ(x, z), 0);
  EXPECT_DOUBLE_EQ(kalk::lauf.nullversatz, 0.0);
  char x2[] = "100";
  EXPECT_EQ(fnb_MwOfflineXZ(x2, z), 1);
  // The scale is 1 degree above 20, so at 8.0e-6 per degree 100 grows by 0.0008.
  EXPECT_NEAR(kalk::achswert[4], 100.0008, 1e-12);
  EXPECT_DOUBLE_EQ(kalk::lauf.offline_z, 3.0);
}

TEST_F(Temperatures, StatusDisplayBeforeTheFirstPointShowsNoDifferences) {
  kalk::tempeinst.vorhanden = 0;
  kalk::akt.mstelle = 0;
  kalk::amp.mv = 1;
  char b[6][32];
  char* p[6];
  for (int i = 0; i < 6; ++i) {
    // Prefilled texts and alarms set to 1 show that the call itself writes OFF and clears the
    // alarms.
    b[i][0] = 'x';
    b[i][1] = 0;
    p[i] = b[i];
  }
  int32_t alarm1 = 1, alarm2 = 1;
  int r = fnl_ThermoFarbe(&alarm1, &alarm2, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5]);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(alarm1, 0);
  EXPECT_EQ(alarm2, 0);
  EXPECT_STREQ(b[3], "OFF");  // the scale sensors are off
  EXPECT_STREQ(b[4], "OFF");
}

TEST_F(Temperatures, TextComparisonAndOptions) {
  // The answer is the one-based place of the first difference, here the 4 against the 5. Equal
  // texts give the length asked for, even beyond their end.
  EXPECT_EQ(fni_TextVergleich("12.345", "12.355", 6), 5);
  EXPECT_EQ(fni_TextVergleich("abc", "abc", 6), 6);
  EXPECT_EQ(fni_TextVergleich("abc", "xbc", 3), 1);
  kalk::amp.mv = 4;
  EXPECT_EQ(fni_MitReferenz(), 1);
  kalk::amp.mv = 5;
  EXPECT_EQ(fni_MitReferenz(), 0);
}

TEST_F(Temperatures, ControlLogLinesFollowTheIntervalAndTheNewHour) {
  plat::FakeClock clock(plat::LocalTime{2026, 5, 4, 1, 10, 59, 59, 0}, 1);
  plat::set_clock(&clock);
  readings(20.25, 21, 22, 23, 24, 20);
  control_log(1, "ctl.dat");
  EXPECT_TRUE(kalk::kontrollzeile(100.123456, "   100.12350", 0.00012, "GB=1"));
  clock.advance_ms(500);
  EXPECT_FALSE(kalk::kontrollzeile(100.0, "x", 0.0, ""));
  clock.advance_ms(500);  // 11:00:00: a new hour, whatever the interval
  EXPECT_TRUE(kalk::kontrollzeile(100.0, "   100.00000", 0.0, ""));
  clock.advance_ms(4 * 60 * 1000);
  // 11:04:00 is four minutes after the last line; the next step reaches 11:05:01 and passes the
  // interval.
  EXPECT_FALSE(kalk::kontrollzeile(100.0, "x", 0.0, ""));
  clock.advance_ms(61 * 1000);
  EXPECT_TRUE(kalk::kontrollzeile(100.0, "   100.00000", 0.0, ""));
  // The clock is a local object, so it must be taken out before the case ends.
  plat::set_clock(nullptr);
  std::string log = kuvtest::read_file(kuvtest::test_folder() + "/ctl.dat");
  // The number is rounded to five places, points become commas, and only the first five readings
  // appear.
  EXPECT_EQ(log.substr(0, log.find("\r\n") + 2),
            "10:59:59    temp:  20,25 21,00  22,00  23,00  24,00  Messwert vor:    100,12346 nach: "
            "   100,12350  gbkw=      0,00012 GB=1\r\n");
  EXPECT_NE(log.find("\r\n11:00:00 "), std::string::npos);
  EXPECT_NE(log.find("\r\n11:05:0"), std::string::npos);
  control_log(1, "temptest.dat");
}

}  // namespace
