// Vibration test and frame correction: the sample count and delay settings,
// a recording of live ticks with its file (a manual stop keeps its last
// sample), and the frame correction that applies only after its start, with
// the lengths and temperatures of its models.
#include <string>

#include "platform/msgbox.h"
#include "card_run_fixture.h"

namespace {

using cardruntest::CardRunTest;

class Vibration : public CardRunTest {};

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

TEST_F(Vibration, SampleCountOutsideItsRangeIsKeptAndWrittenBack) {
  char text[8] = "0";
  char* p = text;
  fnv_Schwingungstest(1, 0, &p);
  EXPECT_STREQ(text, "   12");
  std::snprintf(text, sizeof text, "2001");
  fnv_Schwingungstest(1, 0, &p);
  EXPECT_STREQ(text, "   12");
  std::snprintf(text, sizeof text, "3");
  fnv_Schwingungstest(1, 0, &p);
  EXPECT_STREQ(text, "    3");
  std::snprintf(text, sizeof text, "12");
  fnv_Schwingungstest(1, 0, &p);
}

TEST_F(Vibration, ManualStopWritesEverySampleTakenTheLastOneToo) {
  std::string file = kuvtest::test_folder() + "/temp/schwingungstest.txt";
  plat::set_message_box_policy([](const char*, const char*, unsigned) { return plat::IDOK; });
  fnv_Schwingungstest(6, 0, nullptr);  // empty the file
  fnv_Schwingungstest(3, 0, nullptr);
  const double positions[3] = {10.0, 10.001, 10.002};
  for (double x : positions) {
    sim::machine::place(0, x);
    tick();
  }
  fnv_Schwingungstest(4, 0, nullptr);
  std::string text = kuvtest::read_file(file);
  EXPECT_NE(text.find("----start-(Vz=0)--------"), std::string::npos);
  EXPECT_EQ(count_of(text, " = "), 3);
  EXPECT_NE(text.find("      3       10.00200 +      0.00000 =     10.00200"), std::string::npos);
  auto boxes = plat::message_box_log();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text, "Messung beendet-Punkte gespeichert");
}

class FrameCorrection : public CardRunTest {
 protected:
  void SetUp() override {
    CardRunTest::SetUp();
    kalk::lauf.gestellschalter = 1;
    kalk::akt.temperaturkorrektur = 1;
    kalk::tempeinst.vorhanden = 0;  // the readings stay as the case sets them
    for (int i = 0; i < 6; ++i) kalk::tempeinst.temperatur[i] = 20.0;
    kalk::amp.mv = 1;
    kalk::amp.uv = 0;
  }
};

TEST_F(FrameCorrection, AppliesOnlyAfterItsStartHasRun) {
  // A program started with a point above 0: no start has run yet.
  kalk::lauf.messkopfvariante = 1;
  kalk::akt.mstelle = 2;
  kalk::tempeinst.temperatur[0] = 21.0;
  sim::machine::place(0, 50.0);
  tick();
  EXPECT_DOUBLE_EQ(kalk::lauf.gestellkorrektur, 0.0);
  EXPECT_NEAR(kalk::achswert[4], 50.0, 1e-9);
  EXPECT_DOUBLE_EQ(fnd_GestellTemperaturkorrektur(1, 50.0, 0.0), 0.0);
}

TEST_F(FrameCorrection, StandardModelFromTheChangeOfTheScaleTemperature) {
  EXPECT_DOUBLE_EQ(fnd_GestellTemperaturkorrektur(0, 50.0, 0.0), 0.0);
  kalk::tempeinst.temperatur[0] = 21.0;
  // Method 1 sub 0: steel 302, second steel 177 (no second axis), aluminium 65.
  double expected = (-23.8 * 65 - 11.5 * 302 + 8.0 * 50.0) * 1.0 / 1e6;
  EXPECT_NEAR(fnd_GestellTemperaturkorrektur(1, 50.0, 0.0), expected, 1e-12);
  kalk::tempeinst.temperatur[0] = 20.0;
  kalk::tempeinst.temperatur[4] = 21.0;  // the base grows
  double lgb = 65 + 302 + 177 - 50.0;
  EXPECT_NEAR(fnd_GestellTemperaturkorrektur(1, 50.0, 0.0), 6.0 * lgb / 1e6, 1e-12);
  fnd_GestellTemperaturkorrektur(2, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(fnd_GestellTemperaturkorrektur(1, 50.0, 0.0), 0.0);
}

TEST_F(FrameCorrection, MethodFourSubOneNeverGetsOne) {
  kalk::amp.mv = 4;
  kalk::amp.uv = 1;
  fnd_GestellTemperaturkorrektur(0, 50.0, 0.0);
  kalk::tempeinst.temperatur[0] = 25.0;
  EXPECT_DOUBLE_EQ(fnd_GestellTemperaturkorrektur(1, 50.0, 0.0), 0.0);
}

TEST_F(FrameCorrection, InvalidFifthSensorGivesNoneAndTwentyDegrees) {
  kalk::tempeinst.temperatur[4] = 0.5;
  kalk::lauf.arbeitstemperatur[4] = 23.0;
  EXPECT_DOUBLE_EQ(fnd_GestellTemperaturkorrektur(0, 50.0, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(kalk::lauf.arbeitstemperatur[4], 20.0);
  EXPECT_DOUBLE_EQ(fnd_GestellTemperaturkorrektur(1, 50.0, 0.0), 0.0);
}

TEST_F(FrameCorrection, LaserModelWithAnUnknownBedUsesTheShortBase) {
  options("FANU_BED=9\r\n");
  kalk::lauf.lasermessung = 1;
  fnd_GestellTemperaturkorrektur(0, 50.0, 0.0);
  kalk::tempeinst.temperatur[4] = 21.0;
  double lgb = 875 + 55 + 332 + 0.0 - 50.0;
  EXPECT_NEAR(fnd_GestellTemperaturkorrektur(1, 50.0, 0.0), 6.0 * lgb / 1e6, 1e-12);
}

}  // namespace
