// Length gauge, probe displays and value answers against simulated devices
// on pseudo terminals.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "fixture.h"
#include "platform/clock.h"
#include "sim/serialgauges.h"
#include "thermio/thermio.h"

namespace {

using sim::ReplyMode;
using sim::TriggeredDisplay;

double seconds_of(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The triggers the display has taken once it has taken n (it counts them on
// its own thread as they arrive, which a loaded machine may run late), or
// after two seconds without them.
int triggers_once(const TriggeredDisplay& display, int n) {
  const auto start = std::chrono::steady_clock::now();
  while (display.triggers() < n && seconds_of(start) < 2.0)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return display.triggers();
}

// ---- length gauge ----

TEST(LengthGauge, ReadsTheNumberAfterTheStartCharacter) {
  sim::LengthGauge gauge(1);
  struct Case {
    const char* text;
    double value;
    ReplyMode mode;
  } cases[] = {{"+12.3456", 12.3456, ReplyMode::good},
               {"-0.0421", -0.0421, ReplyMode::good},
               {"+  7.5000", 7.5, ReplyMode::good},
               {"+123.4567", 123.4567, ReplyMode::pieces}};
  for (const Case& c : cases) {
    gauge.set_value_text(c.text);
    gauge.set_reply_mode(c.mode);
    double value = 0;
    EXPECT_EQ(Messwert_SIP(0, &value, 0), 0) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value);
  }
  EXPECT_EQ(gauge.wrong_settings(), 0);
  // The release bytes are the driver's last write; the device reads them on
  // its own thread.
  EXPECT_TRUE(gauge.wait_received("\x11\x11\x13", 500));
}

TEST(LengthGauge, NoStartCharacterWithinTheLimitIsNoValue) {
  sim::LengthGauge gauge(1);
  gauge.set_reply_mode(ReplyMode::garbage);
  double value = 5;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Messwert_SIP(0, &value, 0), 1);
  double took = seconds_of(start);
  EXPECT_GT(took, 2.4);
  EXPECT_LT(took, 4.0);
}

TEST(LengthGauge, PortAndLineSettingsFromTheOptionsFile) {
  sim::LengthGauge gauge(3, {9600, 7, plat::Parity::odd, 2, false, false});
  kuvtest::write_file("kuvxp.ini", "S_COM=3\r\nS_BAUD=9600\r\nS_DAT=7\r\nS_STOP=2\r\nS_PAR=2\r\n");
  double value = 0;
  EXPECT_EQ(Messwert_SIP(0, &value, 0), 0);
  EXPECT_DOUBLE_EQ(value, 12.3456);
  EXPECT_EQ(gauge.wrong_settings(), 0);
}

TEST(LengthGauge, BaudWithoutDataBitsCannotOpenThePort) {
  sim::LengthGauge gauge(1);
  kuvtest::write_file("kuvxp.ini", "  s_baud = 9600\r\n");
  double value = 5;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Messwert_SIP(0, &value, 0), 1);
  EXPECT_LT(seconds_of(start), 1.0);
  EXPECT_EQ(IniRS232(1, 9600, 1, 0, 1, 0, 0, 0), -50);
}

TEST(LengthGauge, ReferenceAndDifferenceMode) {
  sim::LengthGauge gauge(1);
  gauge.set_start('P');
  gauge.set_reference(123456);
  gauge.set_difference_value(125000);
  kuvtest::write_file("kuvxp.ini", "CHINA=1\r\n");
  double value = 0;
  EXPECT_EQ(Messwert_SIP(0, &value, 0), 0);
  EXPECT_NEAR(value, 0.1544, 1e-9);
  EXPECT_TRUE(gauge.wait_received("\x0E\r\x13", 500));
  gauge.set_difference_value(120000);
  EXPECT_EQ(Messwert_SIP(0, &value, 0), 0);  // the port stays open between readings
  EXPECT_NEAR(value, -0.3456, 1e-9);
}

TEST(LengthGauge, TestSenderSweepEndsAtYesOrAtTheLimit) {
  sim::LengthGauge gauge(1);
  kuvtest::write_file("kuvxp.ini", "TESTSENDEN=1\r\n");
  gauge.set_value_text("");  // the partner sends no number, only its 'Y'
  gauge.set_yes_after(5);
  double value = 0;
  // Without an answer to the first read the counter gives the value.
  EXPECT_EQ(Messwert_SIP(0, &value, 0), 0);
  EXPECT_NEAR(value, 12.3457, 1e-9);
  EXPECT_EQ(gauge.frames(), 5);
  // A partner that never says 'Y' no longer holds the reading for days.
  gauge.set_reply_mode(ReplyMode::silent);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Messwert_SIP(0, &value, 0), 0);
  EXPECT_NEAR(value, 12.3458, 1e-9);
  EXPECT_LT(seconds_of(start), 4.0);
}

TEST(LengthGauge, TestSenderFramesCarryTheSweepValues) {
  sim::LengthGauge gauge(1);
  kuvtest::write_file("kuvxp.ini", "TESTSENDEN=1\r\n");
  gauge.set_value_text("");
  gauge.set_yes_after(3);
  double value = 0;
  EXPECT_EQ(Messwert_SIP(0, &value, 0), 0);
  ASSERT_TRUE(gauge.wait_received("\x13", 500));
  std::string sent = gauge.received();
  EXPECT_NE(sent.find("\x11H"), std::string::npos);
  EXPECT_NE(sent.find("M   -21.2345M   -21.2344M   -21.2343\x13"), std::string::npos);
  EXPECT_EQ(gauge.frames(), 3);
}

// ---- probe display ----

class ProbeDisplay : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 0, 0), 1); }
  sim::ProbeDisplay display{1};
};

TEST_F(ProbeDisplay, ValueKeepsItsSign) {
  struct Case {
    double shown;
    ReplyMode mode;
  } cases[] = {{12.3456, ReplyMode::good}, {-12.3456, ReplyMode::good}, {-0.5, ReplyMode::pieces}};
  for (const Case& c : cases) {
    display.set_value(c.shown);
    display.set_reply_mode(c.mode);
    double value = 0;
    EXPECT_EQ(Messwert_AE1IH(0, &value, 0), 0);
    EXPECT_DOUBLE_EQ(value, c.shown);
  }
}

TEST_F(ProbeDisplay, WithinTheRefreshIntervalTheLastValueStands) {
  // The refresh interval runs on the platform clock: a test clock that
  // moves a millisecond per reading, so a loaded machine's slow reply does
  // not end the interval, and moves on by the interval only when told.
  plat::FakeClock clock(plat::LocalTime{2026, 3, 2, 1, 10, 0, 0, 0});
  plat::set_clock(&clock);
  display.set_value(3.25);
  double value = 0;
  EXPECT_EQ(Messwert_AE1IH(0, &value, 5), 0);
  display.set_value(4.5);
  EXPECT_EQ(Messwert_AE1IH(0, &value, 5), 0);
  EXPECT_DOUBLE_EQ(value, 3.25);
  EXPECT_EQ(display.queries(), 1);
  clock.advance_ms(550);
  EXPECT_EQ(Messwert_AE1IH(0, &value, 5), 0);
  EXPECT_DOUBLE_EQ(value, 4.5);
  plat::set_clock(nullptr);
}

TEST_F(ProbeDisplay, KeyReplySetsTheExternalTriggerOnce) {
  display.set_value(1.25);
  display.press_key();
  double value = 0;
  EXPECT_EQ(Messwert_AE1IH(0, &value, 0), 0);
  EXPECT_EQ(AE1IHextern(), 1);
  EXPECT_EQ(AE1IHextern(), 0);
  EXPECT_EQ(Messwert_AE1IH(0, &value, 0), 0);  // the dropped value reply does not linger
  EXPECT_DOUBLE_EQ(value, 1.25);
  EXPECT_EQ(AE1IHextern(), 0);
}

TEST_F(ProbeDisplay, NoReplyIsNoValueAndNoLaterSuccess) {
  display.set_value(7.0);
  double value = 0;
  EXPECT_EQ(Messwert_AE1IH(0, &value, 10), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1050));
  display.set_reply_mode(ReplyMode::silent);
  EXPECT_EQ(Messwert_AE1IH(0, &value, 10), 1);
  // Within the interval after a failed reading the display is asked again.
  display.set_reply_mode(ReplyMode::good);
  display.set_value(8.0);
  EXPECT_EQ(Messwert_AE1IH(0, &value, 10), 0);
  EXPECT_DOUBLE_EQ(value, 8.0);
  display.set_reply_mode(ReplyMode::garbage);
  std::this_thread::sleep_for(std::chrono::milliseconds(1050));
  EXPECT_EQ(Messwert_AE1IH(0, &value, 10), 1);
  EXPECT_EQ(Messwert_AE1IH(5, &value, 0), 1);  // outside the channel table
}

TEST_F(ProbeDisplay, InitialisationOnOpening) {
  display.set_value(1.0);
  display.clear_received();
  ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 1, 0), 1);
  EXPECT_TRUE(display.wait_received("L.3.KN", 1000));  // the last byte may still be on the line
  EXPECT_EQ(display.received(), "L.3.KN");
  display.clear_received();
  ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 1, 0), 1);
  EXPECT_TRUE(display.wait_received("K", 1000));  // the last byte may still be on the line
  EXPECT_EQ(display.received(), "K");
  display.clear_received();
  display.set_reply_mode(ReplyMode::silent);
  ASSERT_EQ(IniRS232(1, 9600, 1, 8, 1, 0, 1, 0), 1);
  EXPECT_TRUE(display.wait_received("KLK.3.N", 1000));  // the last byte may still be on the line
  EXPECT_EQ(display.received(), "KLK.3.N");
}

// ---- second display type ----

TEST(FrameDisplay, AsksWhenNoFrameComesAndKeepsTheSign) {
  sim::FrameDisplay display(1);
  display.set_value(-12.3456);
  double value = 0;
  EXPECT_EQ(Messwert_AE1I_Mitec(0, &value, 0), 0);
  EXPECT_DOUBLE_EQ(value, -12.3456);
  EXPECT_EQ(display.requests(), 1);
  EXPECT_EQ(display.wrong_settings(), 0);
  display.press_key();
  display.set_value(0.125);
  EXPECT_EQ(Messwert_232ab3(0, &value, 0, 7), 0);  // other types go to this display
  EXPECT_DOUBLE_EQ(value, 0.125);
  EXPECT_EQ(AE1IHextern(), 1);
}

TEST(FrameDisplay, FramesOfTheWrongShapeAreNoValue) {
  sim::FrameDisplay display(1);
  double value = 0;
  display.set_frame("R- X= 1.0000mm\r\n");  // no blanks after the start
  EXPECT_EQ(Messwert_AE1I_Mitec(0, &value, 0), 1);
  display.set_frame("R  X= 1.00\r\n");  // neither unit nor enough characters
  EXPECT_EQ(Messwert_AE1I_Mitec(0, &value, 0), 1);
  display.set_frame("R  X=   123.456789\r\n");  // 13 characters with the 'X' make a value
  EXPECT_EQ(Messwert_AE1I_Mitec(0, &value, 0), 0);
  EXPECT_DOUBLE_EQ(value, 123.456789);
  display.set_reply_mode(ReplyMode::silent);
  EXPECT_EQ(Messwert_AE1I_Mitec(0, &value, 0), 1);
}

// ---- displays answering STX or a query ----

TEST(Nd281b, SignedValueAndNoReply) {
  TriggeredDisplay display(1, "\x02", TriggeredDisplay::heidenhain_settings());
  display.set_reply(TriggeredDisplay::nd281b_reply("-   12.3456"));
  double value = 0;
  EXPECT_EQ(Messwert_ND281B(0, &value, 0), 0);
  EXPECT_DOUBLE_EQ(value, -12.3456);
  display.set_reply(TriggeredDisplay::nd281b_reply("+    0.0500"));
  EXPECT_EQ(Messwert_232ab3(0, &value, 0, 2), 0);
  EXPECT_DOUBLE_EQ(value, 0.05);
  display.set_reply_mode(ReplyMode::silent);
  EXPECT_EQ(Messwert_ND281B(0, &value, 0), 1);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(display.wrong_settings(), 0);
}

// A reply that is no finite number is no reading: the caller's value and the
// channel's last value stay as they were.
TEST(Nd281b, NonFiniteReplyIsNoReadingAndKeepsTheValue) {
  TriggeredDisplay display(1, "\x02", TriggeredDisplay::heidenhain_settings());
  for (const char* reply : {"-   1e999", "+   1e999", "     inf", "-    inf", "     nan"}) {
    display.set_reply(TriggeredDisplay::nd281b_reply("+    0.0500"));
    double value = 0;
    // The display answers within the protocol's pause; on a loaded machine
    // its thread may miss one, so the good reading gets a few tries.
    int tries = 0;
    while (Messwert_ND281B(0, &value, 0) != 0 && ++tries < 5) {
    }
    ASSERT_LT(tries, 5) << reply;
    ASSERT_DOUBLE_EQ(value, 0.05) << reply;
    display.set_reply(TriggeredDisplay::nd281b_reply(reply));
    value = 7.25;
    EXPECT_EQ(Messwert_ND281B(0, &value, 0), 1) << reply;
    EXPECT_EQ(value, 7.25) << reply;
    EXPECT_EQ(Messwert_232ab3(0, &value, 0, 2), 1) << reply;
    EXPECT_EQ(value, 7.25) << reply;
  }
}

TEST(ThreeAxisDisplay, ChannelZeroReadsAllAxesTheOthersTakeTheirShare) {
  TriggeredDisplay display(1, "\x02", TriggeredDisplay::heidenhain_settings());
  display.set_reply(TriggeredDisplay::three_axis_reply("12.3456", "-1.2345", "100.0000"));
  double x = 0, y = 0, z = 0;
  EXPECT_EQ(Messwert_232ab3(0, &x, 0, 3), 0);
  EXPECT_EQ(Messwert_232ab3(2, &y, 0, 3), 0);
  EXPECT_EQ(Messwert_232ab3(1, &z, 0, 3), 0);
  EXPECT_DOUBLE_EQ(x, 12.3456);
  EXPECT_DOUBLE_EQ(y, -1.2345);
  EXPECT_DOUBLE_EQ(z, 100.0);
  EXPECT_EQ(triggers_once(display, 1), 1);
  EXPECT_EQ(display.wrong_settings(), 0);

  display.set_reply_mode(ReplyMode::silent);
  EXPECT_EQ(Messwert_232ab3(0, &x, 0, 3), 1);
  EXPECT_EQ(triggers_once(display, 3), 3);     // one repetition
  EXPECT_EQ(Messwert_232ab3(2, &y, 0, 3), 1);  // no stale Y
  display.set_reply_mode(ReplyMode::good);
  display.set_reply("Y= 1.0 X= 2.0\r\n");  // a reply must start with X
  EXPECT_EQ(Messwert_232ab3(0, &x, 0, 3), 1);
}

TEST(QueryDisplay, ReplyOrNothingButNeverTheWaitSetting) {
  TriggeredDisplay display(1, "?\r", {9600, 8, plat::Parity::none, 1, false, false});
  kuvtest::write_file("kuvxp.ini", "WAIT_Z-MIKE=3\r\n");
  display.set_reply("-0.01234 mm\r\n");
  double value = 0;
  EXPECT_EQ(Messwert_232ab3(0, &value, 0, 4), 0);
  EXPECT_DOUBLE_EQ(value, -0.01234);
  EXPECT_EQ(Messwert_232ab3(1, &value, 0, 4), 1);
  display.set_reply_mode(ReplyMode::silent);
  EXPECT_EQ(Messwert_232ab3(0, &value, 0, 4), 1);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(display.wrong_settings(), 0);
}

TEST(SingleValueDisplay, FirstBytesMakeTheValue) {
  TriggeredDisplay display(1, "\x02", TriggeredDisplay::heidenhain_settings());
  display.set_reply("-0012.3456 mm\r\n");
  double value = 0;
  EXPECT_EQ(Messwert_232ab3(0, &value, 0, 5), 0);
  EXPECT_DOUBLE_EQ(value, -12.3456);
  display.set_reply("+0001.5000 mm\r\n");
  display.set_reply_mode(ReplyMode::pieces);
  EXPECT_EQ(Messwert_232ab3(0, &value, 0, 5), 0);
  EXPECT_DOUBLE_EQ(value, 1.5);
  EXPECT_EQ(Messwert_232ab3(2, &value, 0, 5), 1);
  display.set_reply_mode(ReplyMode::garbage);
  EXPECT_EQ(Messwert_232ab3(0, &value, 0, 5), 1);
}

// ---- replies without a digit ----

// A gauge or display that answers with no digit in its value (dashes while it
// has no value) has not been read.
TEST(DigitlessReply, IsNoReadingOnEveryGaugeAndDisplay) {
  struct Case {
    const char* device;
    int (*read)();
  } cases[] = {
      {"length gauge",
       [] {
         sim::LengthGauge gauge(1);
         gauge.set_value_text("----------");
         double value = 5;
         return Messwert_SIP(0, &value, 0);
       }},
      {"probe display",
       [] {
         sim::ProbeDisplay display(1);
         display.set_reply_text("M+---------");
         if (IniRS232(1, 9600, 1, 8, 1, 0, 0, 0) != 1) return -1;
         double value = 5;
         int result = Messwert_AE1IH(0, &value, 10);
         if (result == 0) return 0;
         // No value stands for the refresh interval after it.
         return Messwert_AE1IH(0, &value, 10) == 0 ? 0 : result;
       }},
      {"frame display",
       [] {
         sim::FrameDisplay display(1);
         display.set_frame("R  X= --------mm\r\n");
         double value = 5;
         return Messwert_AE1I_Mitec(0, &value, 0);
       }},
      {"three-axis display",
       [] {
         TriggeredDisplay display(1, "\x02", TriggeredDisplay::heidenhain_settings());
         display.set_reply("X= -------- Y= 1.0 Z= 2.0\r\n");
         double value = 5;
         return Messwert_232ab3(0, &value, 0, 3);
       }},
  };
  for (const Case& c : cases) EXPECT_EQ(c.read(), 1) << c.device;
}

// ---- answers to an outside program ----

TEST(ValueAnswer, AnswersARequestWithTheValueText) {
  sim::ValueRequester partner(1);
  ASSERT_EQ(IniRS232(1, 2400, 0, 7, 2, 0, 0, 0), 1);
  char text[] = "+0012.34560";
  EXPECT_EQ(Messwert_Tarnwig(0, 0, 0, text), 1);  // nothing asked: nothing sent
  partner.request("?\r");
  EXPECT_EQ(Messwert_Tarnwig(0, 0, 0, text), 1);
  ASSERT_TRUE(partner.wait_received(std::string("+0012.34560 ? A\r\n\0", 18), 1000));
  EXPECT_EQ(partner.received(), std::string("+0012.34560 ? A\r\n\0", 18));
  partner.clear_received();
  partner.request("s\r");
  EXPECT_EQ(Messwert_Tarnwig(0, 0, 0, text), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(partner.received(), "");
  char short_text[] = "-1.5";
  partner.request("?\r");
  Messwert_Tarnwig(0, 0, 0, short_text);
  ASSERT_TRUE(partner.wait_received(std::string("-1.5        ? A\r\n\0", 18), 1000));
  EXPECT_EQ(partner.received(), std::string("-1.5        ? A\r\n\0", 18));
}

}  // namespace
