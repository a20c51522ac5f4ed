// The motor board driver against the simulated PCI SDK: search and
// selection, enabling, register access, switches and the bounded moves.
#include <gtest/gtest.h>

#include <string>

#include "KolvinW7.h"
#include "fixture.h"
#include "platform/clock.h"
#include "sim/plx.h"

namespace {

constexpr int kSpeed = 8, kControl = 32, kEndFlags = 64, kStatus = 128;

class KolvinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::plx::reset();
    plat::set_clock(&clock_);
  }
  void TearDown() override {
    plat::set_clock(nullptr);
    sim::plx::reset();
  }

  // Board 0 selected and enabled, with the status given, nothing recorded yet.
  void ready_board(uint8_t status) {
    sim::plx::add_board("Pci9054-0");
    ASSERT_EQ(PciBoardSelect(0), 1);
    ASSERT_EQ(KolvinFreigabe(), 1);
    sim::plx::set_local(0, kStatus, status);
    sim::plx::clear_accesses();
  }

  // Motor pulses made so far: control writes that switch the motor on.
  static int pulses() {
    int n = 0;
    for (const auto& a : sim::plx::accesses(0)) n += a.write && a.address == kControl && !(a.value & 0x80);
    return n;
  }
  // At the motor pulse given (counted from 1), the board's status becomes
  // the value.
  static void status_at_pulse(int pulse, uint8_t status) {
    sim::plx::set_hook(
        [pulse, status, n = 0](int, bool write, uint32_t address, uint8_t value) mutable {
          if (write && address == kControl && !(value & 0x80) && ++n == pulse)
            sim::plx::set_local(0, kStatus, status);
        });
  }
  static bool wrote(int reg) {
    for (const auto& a : sim::plx::accesses(0)) {
      if (a.write && a.address == static_cast<uint32_t>(reg)) return true;
    }
    return false;
  }

  // Every clock reading moves on by 0.3 s, so a pause of 1 s passes at once.
  plat::FakeClock clock_{plat::LocalTime{2026, 1, 1, 4, 10, 0, 0, 0}, 300};
};

TEST_F(KolvinTest, SearchCountsAndSelectsBoardsBySerial) {
  int count = 77;
  EXPECT_EQ(PciBoardAnzahl(&count), -2);
  EXPECT_EQ(count, 77);
  EXPECT_EQ(PciBoardSelect(0), -2);
  sim::plx::add_board("Pci9054-0");
  sim::plx::add_board("Pci9054-1");
  EXPECT_EQ(PciBoardAnzahl(&count), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(PciBoardSelect(1), 1);
  EXPECT_EQ(PciBoardSelect(2), -2);
  // The location stays selected after a failed selection: nothing opens.
  EXPECT_EQ(KolvinFreigabe(), -1);
}

TEST_F(KolvinTest, EnableClearsTheBridgeBitAndStopsTheMotor) {
  sim::plx::add_board("Pci9054-0");
  sim::plx::set_bridge(0, 0x6C, 0xFFFFFFFF);
  ASSERT_EQ(PciBoardSelect(0), 1);
  EXPECT_EQ(KolvinFreigabe(), 1);
  EXPECT_EQ(sim::plx::bridge(0, 0x6C), 0xFFFEFFFFu);
  EXPECT_EQ(sim::plx::local(0, kSpeed), 128);
  EXPECT_EQ(sim::plx::local(0, kControl), 0x81);
  EXPECT_EQ(sim::plx::open_now(), 0);
  EXPECT_EQ(DrehzahlOffset(0x105), 1);
  EXPECT_EQ(sim::plx::local(0, 12), 0x05);
}

TEST_F(KolvinTest, ADeviceThatDoesNotOpenFailsEveryAccess) {
  sim::plx::add_board("Pci9054-0");
  ASSERT_EQ(PciBoardSelect(0), 1);
  sim::plx::set_open_fails(0, true);
  unsigned char byte = 9;
  char pressed = 9;
  EXPECT_EQ(KolvinFreigabe(), -1);
  EXPECT_EQ(DrehzahlOffset(0), -1);
  EXPECT_EQ(GetByte(kStatus, &byte), -1);
  EXPECT_EQ(byte, 9);
  EXPECT_EQ(SetByte(kSpeed, 1), -1);
  EXPECT_EQ(GetFussSchalter(&pressed), -1);
  EXPECT_EQ(pressed, 0);
  EXPECT_EQ(SetKolvin(1), -1);
  EXPECT_EQ(MoveUp(168, 1, 5), -1);
  EXPECT_EQ(MoveDown(88, 1, 0, 5), -1);
}

TEST_F(KolvinTest, ByteAccessServesOnlyItsRegisters) {
  ready_board(0x90);
  unsigned char byte = 0;
  EXPECT_EQ(GetByte(kSpeed, &byte), 0);
  EXPECT_EQ(GetByte(kStatus, &byte), 1);
  EXPECT_EQ(byte, 0x90);
  sim::plx::set_local(0, kEndFlags, 0x02);
  EXPECT_EQ(GetByte(kEndFlags, &byte), 1);
  EXPECT_EQ(byte, 0x02);
  EXPECT_EQ(SetByte(kEndFlags, 1), 0);
  EXPECT_EQ(SetByte(kSpeed, 0x1AB), 1);
  EXPECT_EQ(sim::plx::local(0, kSpeed), 0xAB);
  char pressed = 0;
  EXPECT_EQ(GetFussSchalter(&pressed), 1);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(sim::plx::open_now(), 0);
}

TEST_F(KolvinTest, PumpAndMotorAreOnOnlyForALowByteOfOne) {
  ready_board(0);
  const struct {
    int argument;
    bool on;
  } cases[] = {{1, true}, {0x101, true}, {0, false}, {2, false}, {0x100, false}, {-1, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(SetPumpe(c.argument), 1);
    EXPECT_EQ((sim::plx::local(0, kControl) & 0x01) == 0, c.on) << c.argument;
    EXPECT_EQ(SetKolvin(c.argument), 1);
    EXPECT_EQ((sim::plx::local(0, kControl) & 0x80) == 0, c.on) << c.argument;
  }
}

TEST_F(KolvinTest, UpMoveWithoutUpTravelOnlyClearsTheDownFlag) {
  ready_board(0x10);
  EXPECT_EQ(MoveDown(88, 1, 1, 5), 1);  // sets the down flag; no travel bit: no pulse
  EXPECT_EQ(sim::plx::local(0, kControl) & 0x20, 0x20);
  sim::plx::clear_accesses();
  EXPECT_EQ(MoveUp(168, 1, 5), 1);
  EXPECT_EQ(sim::plx::local(0, kControl) & 0x20, 0);
  EXPECT_FALSE(wrote(kSpeed));
  EXPECT_EQ(pulses(), 0);
}

TEST_F(KolvinTest, TheStepLimitStopsAMoveAfterLimitPlusOnePulses) {
  ready_board(0x18);
  EXPECT_EQ(MoveUp(168, 1, 5), -6);
  EXPECT_EQ(pulses(), 6);
  EXPECT_EQ(sim::plx::local(0, kControl) & 0x80, 0x80);
  EXPECT_EQ(sim::plx::local(0, kSpeed), 128);
}

TEST_F(KolvinTest, AnEndFlagStopsTheMoveAfterItsPulse) {
  ready_board(0x14);
  sim::plx::set_local(0, kEndFlags, 0x01);  // upper end: does not stop a down move
  sim::plx::set_hook([](int, bool write, uint32_t address, uint8_t value) {
    if (write && address == kControl && !(value & 0x80)) sim::plx::set_local(0, kEndFlags, 0x03);
  });
  EXPECT_EQ(MoveDown(88, 1, 0, 5), -3);
  EXPECT_EQ(pulses(), 1);
  EXPECT_EQ(sim::plx::local(0, kControl) & 0x80, 0x80);
  EXPECT_EQ(sim::plx::local(0, kSpeed), 128);
}

TEST_F(KolvinTest, AMoveEndsByItsRunOrTravelBit) {
  // The run bit clears after the third pulse: the motor bit stays cleared.
  ready_board(0x18);
  status_at_pulse(3, 0x08);
  EXPECT_EQ(MoveUp(188, 1, 5), 1);
  EXPECT_EQ(pulses(), 3);
  EXPECT_EQ(sim::plx::local(0, kControl) & 0x80, 0);
  EXPECT_EQ(sim::plx::local(0, kSpeed), 188);

  // The travel bit clears with the run bit still set: motor off, speed 124.
  sim::plx::set_local(0, kStatus, 0x18);
  sim::plx::clear_accesses();
  status_at_pulse(2, 0x10);
  EXPECT_EQ(MoveUp(168, 1, 5), 1);
  EXPECT_EQ(pulses(), 2);
  EXPECT_EQ(sim::plx::local(0, kControl) & 0x80, 0x80);
  EXPECT_EQ(sim::plx::local(0, kSpeed), 124);
}

TEST_F(KolvinTest, ADownMoveWithItsFlagWatchesTheSecondDownBit) {
  ready_board(0x14);  // down travel, but not the second down bit
  EXPECT_EQ(MoveDown(68, 1, 1, 5), 1);
  EXPECT_EQ(sim::plx::local(0, kControl) & 0x20, 0x20);
  EXPECT_EQ(pulses(), 0);
  sim::plx::set_local(0, kStatus, 0x12);
  EXPECT_EQ(MoveDown(68, 1, 0x100, 5), 1);  // low byte 0: no flag, bit 2 clear
  EXPECT_EQ(sim::plx::local(0, kControl) & 0x20, 0);
  EXPECT_EQ(pulses(), 0);
  EXPECT_EQ(MoveDown(68, 1, 1, 2), -6);
  EXPECT_EQ(pulses(), 3);
}

TEST_F(KolvinTest, APausedMoveWaitsOnTheClock) {
  ready_board(0x18);  // down travel clear: every pulse waits
  uint64_t before = clock_.elapsed_ms();
  EXPECT_EQ(MoveUp(168, 2, 1), -6);
  // Two pulses, each waiting more than 2 s but at most 3 s and a reading.
  uint64_t waited = clock_.elapsed_ms() - before;
  EXPECT_GT(waited, 4000u);
  EXPECT_LE(waited, 6600u);
}

TEST_F(KolvinTest, FileValueReadsTheNumberBehindTheKey) {
  kuvtest::write_file(kuvtest::test_folder() + "/speed.txt", "A 1\r\nGESCHW 140 mm\r\nGESCHW 99\r\n");
  int value = -1;
  char path[] = "speed.txt";
  char key[] = "GESCHW";
  EXPECT_STREQ(GetGeschwindigkeit(path, key, &value), "Erfolgreich");
  EXPECT_EQ(value, 140);
  char missing[] = "missing.txt";
  value = -1;
  EXPECT_STREQ(GetGeschwindigkeit(missing, key, &value), "No such file or directory");
  EXPECT_EQ(value, -1);
  char other[] = "NOPE";
  EXPECT_STRNE(GetGeschwindigkeit(path, other, &value), "Erfolgreich");
  EXPECT_EQ(value, -1);
}

}  // namespace
