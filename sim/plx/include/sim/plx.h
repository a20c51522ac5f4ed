// Control of the simulated PCI SDK (library plx_sdk), for tests and the demo
// run.
//
// Each simulated board has a serial text ("Pci9054-0", ...), the bridge's
// configuration registers and a register file of 256 bytes in local space 0.
// Tests add boards, read and set their registers and script them through an
// access hook that sees every local-bus transfer.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace sim::plx {

// No boards, no hook, nothing recorded.
void reset();
// Adds a board with its serial text; returns its number (0, 1, ...).
int add_board(const char* serial);
// Opening the board fails (ApiNoActiveDriver) while set.
void set_open_fails(int board, bool fails);
// A byte of the board's local register file, read or set without a transfer.
uint8_t local(int board, uint32_t address);
void set_local(int board, uint32_t address, uint8_t value);
// A bridge configuration register (byte offset), read or set directly.
uint32_t bridge(int board, uint32_t offset);
void set_bridge(int board, uint32_t offset, uint32_t value);

// Called for every local-bus byte transfer: for a write after the byte is
// stored, for a read before the byte is taken, so that a script can change
// the registers (for example clear a status bit after some motor pulses).
using AccessHook = std::function<void(int board, bool write, uint32_t address, uint8_t value)>;
void set_hook(AccessHook hook);

// One local-bus byte transfer.
struct Access {
  bool write;
  uint32_t address;
  uint8_t value;  // the byte written or read
};
// The transfers of a board since the last clear, in order.
std::vector<Access> accesses(int board);
void clear_accesses();
// Devices opened so far and devices open now.
int opens();
int open_now();

}  // namespace sim::plx
