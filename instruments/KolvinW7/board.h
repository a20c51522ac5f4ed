// Register access of the motor board: every access opens the selected device,
// makes its one transfer and closes the device again.
#pragma once
#include <cstdint>

#include "interfaces/plx.h"

namespace kolvin {

// Local-bus registers (local space 0) and their bits.
constexpr int kSpeedRegister = 8;
constexpr int kOffsetRegister = 12;
constexpr int kControlRegister = 32;
constexpr int kEndFlagRegister = 64;
constexpr int kStatusRegister = 128;

constexpr uint8_t kControlPump = 0x01;       // 0 on, 1 off
constexpr uint8_t kControlDownFlag = 0x20;   // set by a down move with its flag
constexpr uint8_t kControlMotor = 0x80;      // 0 on, 1 off
constexpr uint8_t kStatusFootSwitch = 0x80;
constexpr uint8_t kStatusRun = 0x10;
constexpr uint8_t kStatusUpTravel = 0x08;
constexpr uint8_t kStatusDownTravel = 0x04;
constexpr uint8_t kStatusSecondDown = 0x02;
constexpr uint8_t kEndUpper = 0x01;
constexpr uint8_t kEndLower = 0x02;

constexpr uint8_t kStandstill = 128;
constexpr uint8_t kRunOutSpeed = 124;   // left when the travel bit ends a move

constexpr uint32_t kBridgeControl = 0x6C;
constexpr uint32_t kBridgeEnableBit = 0x10000;

// Library state: the selected location and the register shadows.
struct Board {
  DEVICE_LOCATION location{PCI_ANY_BYTE, PCI_ANY_BYTE, PCI_ANY_ID, PCI_ANY_ID, ""};
  uint8_t control = kControlMotor;
  uint8_t status = 0;
  uint8_t end_flags = 0;
};
Board& board();

// Counting search for the location; the number of matches, -1 on failure.
int count_matches(DEVICE_LOCATION location);

// One byte read (registers 64 and 128) or write (8, 12 and 32): 1 done,
// 0 another register, -1 the device cannot be opened.
int read_register(int reg, uint8_t* value);
int write_register(int reg, uint8_t value);
// The control shadow written to the control register.
int write_control();

// Busy wait until the clock, counted in whole seconds, has moved on by more
// than `seconds`.
void wait_seconds(int seconds);

}  // namespace kolvin
