// Live display over the simulated machine: the value text with its first
// changed character while the slide moves, texts of large values, the probe
// zones and bars, the laser's start against a read error, the probe
// calibration, the online Z travel end, the division display and the
// dial-gauge travel distances.
#include <cmath>
#include <cstdio>
#include <string>

#include "language_file.h"
#include "platform/msgbox.h"
#include "row_name.h"
#include "card_run_fixture.h"

namespace {

using cardruntest::CardRunTest;

class LiveDisplay : public CardRunTest {
 protected:
  // One answer of the online z display: its first changed position, its
  // text and its state.
  struct ZAnswer {
    int first;
    std::string text;
    int32_t state;
  };
  // Places the z axis at `z` (mm) and asks the online z display, as the
  // screen's timer does.
  static ZAnswer online_z(double z) {
    intptr_t text = 0;
    int32_t state = 0, step = 0;
    char* step_text = nullptr;
    sim::machine::place(1, z);
    int first = fnl_OnlineZ(&text, &state, &step, &step_text);
    return {first, reinterpret_cast<const char*>(text), state};
  }
};

TEST_F(LiveDisplay, SlideMovingGivesValueTextsAndTheirFirstChangedCharacter) {
  sim::machine::place(0, 12.5);
  Tick t = tick();
  EXPECT_EQ(t.state, 0);
  EXPECT_EQ(t.text, "   12.5000");
  EXPECT_EQ(t.bar, -1);         // no probe read
  EXPECT_EQ(tick().first, 11);  // nothing changed: no cell to rewrite
  sim::machine::place(0, 12.5013);
  t = tick();
  EXPECT_EQ(t.text, "   12.5013");
  EXPECT_EQ(t.first, 9);  // positions count from 1
  EXPECT_NEAR(kalk::achswert[4], 12.5013, 1e-9);
  kalk::lauf.nullversatz = 2.5;
  t = tick();
  EXPECT_EQ(t.text, "   10.0013");
  EXPECT_EQ(t.first, 5);
}

// The online Z display reports its first changed position from 1, so that
// the first tick, which changes the first character, is a display (0 would
// mean that no online Z display applies), and an unchanged text is 11.
TEST_F(LiveDisplay, OnlineZReportsItsFirstChangedPositionFromOne) {
  kalk::lauf.onlinezanzeige = 1;
  const ZAnswer first = online_z(10.0);
  EXPECT_EQ(first.first, 1);
  EXPECT_EQ(first.text, "   10.0000 ");
  EXPECT_EQ(online_z(10.0).first, 11);
  EXPECT_EQ(online_z(10.0025).first, 9);
}

TEST_F(LiveDisplay, ValuesOfThousandMillimetresAndMoreFitTheirTexts) {
  kalk::nachkomma = 5;
  sim::machine::place(0, 1000.0);
  EXPECT_EQ(tick().text, " 1000.00000");
  sim::machine::place(0, 123456.789);
  EXPECT_EQ(tick().text, " 123456.78900");
  kalk::lauf.nullversatz = -3e12;  // beyond any display
  EXPECT_EQ(tick().text, "**********");
}

TEST_F(LiveDisplay, FailedReadShowsTheBlankText) {
  sim::machine::set_counter_fault(sim::machine::CounterFault::latch);
  Tick t = tick();
  EXPECT_EQ(t.state, 1);
  EXPECT_EQ(t.text, "__________");
}

TEST_F(LiveDisplay, LaserStartingAndReadErrorAreToldApart) {
  kalk::lauf.lasermessung = 1;
  runtest::device_answers().laser_count = 25000000;  // 25 mm
  Tick t = tick();
  EXPECT_EQ(t.state, 3);  // the read succeeded, the laser is still starting
  EXPECT_EQ(t.text, "__________");
  runtest::device_answers().laser_error = 1;
  EXPECT_EQ(tick().state, 1);  // a read error, not the start
}

struct ProbeCase {
  const char* name;
  int probe_type;  // 1 standard interface, 2 IBR
  int digits;
  int zone;
  int bar;  // at a bar width of 200
  int beyond;
};

class ProbeZones : public CardRunTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeZones, DigitsGiveZoneBarAndValue) {
  const ProbeCase& c = GetParam();
  kalk::messsystem.tastertyp = c.probe_type;
  kalk::lauf.tasterzone = 1;
  kalk::lauf.tasterinkrement = 0.0001;
  kalk::lauf.kalibrierzustand = 1;
  cardruntest::probe_digits() = c.digits;
  // The IBR probe gives the digits in mm, a quarter digit beyond them so
  // that the core's cut to whole digits keeps them.
  if (c.probe_type == 2)
    kalktest::ibr_module("IMB-im", (c.digits + std::copysign(0.25, c.digits)) / 10000.0);
  sim::machine::place(0, 50.0);
  Tick t = tick();
  EXPECT_EQ(t.state, 0);
  EXPECT_EQ(kalk::lauf.tasterzone, c.zone);
  EXPECT_EQ(t.bar, c.bar);
  EXPECT_EQ(t.beyond, c.beyond);
  EXPECT_NEAR(kalk::achswert[4], 50.0 + (c.digits - 2047) * 0.0001, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Probe, ProbeZones,
                         ::testing::Values(ProbeCase{"UpperEnd", 1, 2047, 1, 0, 0},
                                           ProbeCase{"Digits1000", 1, 1000, 2, 31, 0},
                                           ProbeCase{"Digits400OnTheOuterSegment", 1, 400, 2, 50,
                                                     0},
                                           ProbeCase{"Centre", 1, 0, 3, 100, 0},
                                           ProbeCase{"Minus375", 1, -375, 3, 137, 0},
                                           ProbeCase{"Minus1000", 1, -1000, 4, 168, 0},
                                           ProbeCase{"BeyondTheLowerEnd", 1, -2040, 4, 199, 1},
                                           ProbeCase{"Ibr1000InZone3", 2, 1000, 3, 66, 0}),
                         kuvtest::RowName());

TEST_F(LiveDisplay, CalibrationCaptureComputesTheIncrementAndWritesTesaDat) {
  kalk::messsystem.tastertyp = 1;  // the probe on the card
  kalk::lauf.tasterzone = 1;
  kalk::lauf.kalibrierzustand = 4;
  cardruntest::probe_digits() = 380;
  sim::machine::place(0, 50.0);
  tick();
  EXPECT_EQ(kalk::lauf.kalibrierzustand, 1);
  EXPECT_EQ(kalk::lauf.kalibrierdigits[0], 380);
  kalk::lauf.kalibrierzustand = 4;
  cardruntest::probe_digits() = -380;
  sim::machine::place(0, 50.076);
  tick();
  EXPECT_EQ(kalk::lauf.kalibrierzustand, 2);
  EXPECT_NEAR(kalk::lauf.tasterinkrement, -0.0001, 1e-12);
  std::string tesa = kuvtest::read_file(kuvtest::test_folder() + "/tesa.dat");
  EXPECT_NE(tesa.find("---------------------"), std::string::npos);
  EXPECT_NE(tesa.find("inc=    -0.00010 mm  // x0/x1=    50.00000 /    50.07600  i0/i1=380 /-380"),
            std::string::npos);
}

TEST_F(LiveDisplay, ProbeCharacteristicAndAnalogBar) {
  EXPECT_EQ(fnl_TasterKennlinie(1, 100, -15000), 0);
  EXPECT_EQ(fnl_TasterKennlinie(1, 100, 1500), 60);
  EXPECT_EQ(fnl_TasterKennlinie(1, 100, 1750), 64);
  EXPECT_EQ(fnl_TasterKennlinie(1, 100, 20000), 100);
  EXPECT_EQ(fnl_TasterKennlinie(2, 100, 0), 50);
  double p[11] = {0, -10, 10, 0, 0, 2, 0, 0, 0, 0, 0};
  for (int i = 0; i < 11; ++i) kalk::amp.tasteranzeige[i] = p[i];
  fnv_SetParam(49, 0);  // the bar's pixel ends
  fnv_SetParam(50, 700);
  EXPECT_EQ(fnl_BalkenPosition(-10.0), 700);
  EXPECT_EQ(fnl_BalkenPosition(0.0), 350);
  EXPECT_EQ(fnl_BalkenPosition(10.0), 0);
}

TEST_F(LiveDisplay, TravelEndOfTheOnlineZIsShownOncePerExcursion) {
  kalk::lauf.onlinezanzeige = 1;
  const ZAnswer near = online_z(10.0);
  EXPECT_EQ(near.text, "   10.0000 ");
  EXPECT_EQ(near.state, 1);
  EXPECT_NEAR(kalk::lauf.zwert, 10.0, 1e-9);
  EXPECT_EQ(online_z(2000.5).text.size(), 11u);
  online_z(2001.0);
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "End!");
  EXPECT_EQ(boxes[0].title, "z Position");
}

// The travel end's box speaks the language applied.
TEST_F(LiveDisplay, TravelEndOfTheOnlineZSpeaksTheLanguage) {
  kuvtest::write_file(kuvtest::test_folder() + "/de.lng",
                      kuvtest::nur_abschnitt13("53;22;\"Ende!\"\n"));
  kuvtest::sprache_anwenden("de.lng");
  kalk::lauf.onlinezanzeige = 1;
  online_z(2001.0);
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Ende!");
}

TEST_F(LiveDisplay, DivisionDisplayOfMethodFive) {
  kalk::amp.mv = 5;
  kalk::akt.mstelle = 1;
  kalk::akt.massb = 1.0;
  intptr_t text = 0, division = 0;
  int32_t first = 0, flag = 0, bar = 0, beyond = 0;
  sim::machine::place(0, -0.2);
  fnl_MessenX(&text, &first, &flag, &division, &bar, &beyond);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(division)), " 0");
  sim::machine::place(0, 2.5);
  fnl_MessenX(&text, &first, &flag, &division, &bar, &beyond);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(division)), "   ");
  sim::machine::place(0, 3.0);
  fnl_MessenX(&text, &first, &flag, &division, &bar, &beyond);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(division)), " 3");
}

TEST_F(LiveDisplay, TravelDistancesKeepValuesOutsideTheirRange) {
  kalk::lauf.fw_weg1 = 3.0;
  kalk::lauf.fw_weg2 = 1.0;
  char a[16] = "7", b[16] = "2";
  char* pa = a;
  char* pb = b;
  EXPECT_EQ(fnl_Fw_wege(2, &pa, &pb), 0);
  EXPECT_DOUBLE_EQ(kalk::lauf.fw_weg1, 3.0);
  EXPECT_DOUBLE_EQ(kalk::lauf.fw_weg2, 2.0);
  EXPECT_STREQ(a, "    3.0000");
  EXPECT_STREQ(b, "    2.0000");
}

}  // namespace
