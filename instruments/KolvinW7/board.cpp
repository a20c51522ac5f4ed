// Motor board register access through the PCI SDK, one device open per access.
#include "board.h"

#include "KolvinW7/zustand.h"

#include "platform/clock.h"

namespace kolvin {

// The board record of the process.
Board& board() {
  static Board b;
  return b;
}

// The library's registry of states kept for the reset of tests.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

// The board record, noted with its value at load.
const bool board_gemerkt = zustand().keep(board());

// The number of PCI devices matching location, -1 when the search fails.
int count_matches(DEVICE_LOCATION location) {
  uint32_t limit = FIND_AMOUNT_MATCHED;
  if (PlxPciDeviceFind(&location, &limit) != ApiSuccess) return -1;
  return static_cast<int>(limit);
}

// Opens the selected device, makes one local-bus byte transfer, closes it.
static int transfer(bool write, int reg, uint8_t* value) {
  PLX_HANDLE handle = 0;
  if (PlxPciDeviceOpen(&board().location, &handle) != ApiSuccess) return -1;
  uint8_t buffer = write ? *value : 0;
  if (write) {
    PlxBusIopWrite(handle, IopSpace0, static_cast<uint32_t>(reg), false, &buffer, 1, BitSize8);
  } else {
    PlxBusIopRead(handle, IopSpace0, static_cast<uint32_t>(reg), false, &buffer, 1, BitSize8);
    *value = buffer;
  }
  PlxPciDeviceClose(handle);
  return 1;
}

// Reads the end-flag or status register into *value; 1 done, 0 for another
// register, -1 when the device cannot be opened.
int read_register(int reg, uint8_t* value) {
  if (reg != kEndFlagRegister && reg != kStatusRegister) return 0;
  return transfer(false, reg, value);
}

// Writes value to the speed, offset or control register; 1 done, 0 for
// another register, -1 when the device cannot be opened.
int write_register(int reg, uint8_t value) {
  if (reg != kSpeedRegister && reg != kOffsetRegister && reg != kControlRegister) return 0;
  return transfer(true, reg, &value);
}

// Writes the board record's control byte to the control register.
int write_control() { return write_register(kControlRegister, board().control); }

// Waits, busy, until the clock's whole seconds have passed seconds (a
// fraction of a second more at most one).
void wait_seconds(int seconds) {
  uint64_t start = plat::ticks_ms() / 1000;
  while (plat::ticks_ms() / 1000 - start <= static_cast<uint64_t>(seconds < 0 ? 0 : seconds)) {
  }
}

}  // namespace kolvin
