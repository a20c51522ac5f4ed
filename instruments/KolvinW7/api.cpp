// KolvinW7: exports of the motor board driver: board search and selection,
// enabling, byte access to the board's registers, pump and motor switches and
// the two bounded moves that pulse the motor while watching the board's
// status and end flags.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KolvinW7.h"
#include "KolvinW7/zustand.h"
#include "board.h"
#include "platform/text.h"
#include "platform/textfile.h"

using namespace kolvin;

namespace {

// Stops a move: motor off and speed register to standstill.
int halt_move() {
  board().control |= kControlMotor;
  int r = write_control();
  if (r < 1) return r;
  return write_register(kSpeedRegister, kStandstill);
}

// The bounded move shared by up and down: `travel` is the status bit that
// keeps the move going, `wait_unless` the status bit whose absence makes each
// pulse wait `pause` seconds, `end` the end-flag bit that cuts it off.
int bounded_move(int speed, int pause, unsigned step_limit, uint8_t travel, uint8_t wait_unless,
                 uint8_t end) {
  Board& b = board();
  uint8_t speed_byte = static_cast<uint8_t>(speed & 0xFF);
  int r;
  if (!(b.status & travel)) return 1;
  unsigned steps = 0;
  if ((r = write_register(kSpeedRegister, speed_byte)) < 1) return r;
  for (;;) {
    b.control |= kControlMotor;
    if ((r = write_control()) < 1) return r;
    b.control &= static_cast<uint8_t>(~kControlMotor);
    if ((r = write_control()) < 1) return r;
    ++steps;
    if (!(b.status & wait_unless)) wait_seconds(pause);
    if ((r = read_register(kEndFlagRegister, &b.end_flags)) < 1) return r;
    if (b.end_flags & end) {
      r = halt_move();
      return r < 1 ? r : -3;
    }
    if (steps > step_limit) {
      r = halt_move();
      return r < 1 ? r : -6;
    }
    if ((r = read_register(kStatusRegister, &b.status)) < 1) return r;
    if (!((b.status & kStatusRun) && (b.status & travel))) break;
    if ((r = write_register(kSpeedRegister, speed_byte)) < 1) return r;
  }
  if ((r = read_register(kStatusRegister, &b.status)) < 1) return r;
  if (b.status & kStatusRun) {
    b.control |= kControlMotor;
    if ((r = write_control()) < 1) return r;
    if ((r = write_register(kSpeedRegister, kRunOutSpeed)) < 1) return r;
  }
  return 1;
}

// Opens and closes the selected device once: -1 when it cannot be opened.
int probe_open() {
  PLX_HANDLE handle = 0;
  if (PlxPciDeviceOpen(&board().location, &handle) != ApiSuccess) return -1;
  PlxPciDeviceClose(handle);
  return 1;
}

// Selects the location (any bus, slot and ids, the serial given) and counts
// its matches; 1 when there is at least one, else -2.
int select_location(const char* serial, int* count) {
  Board& b = board();
  b.location = DEVICE_LOCATION{PCI_ANY_BYTE, PCI_ANY_BYTE, PCI_ANY_ID, PCI_ANY_ID, ""};
  plat::copy_text(b.location.SerialNumber, sizeof b.location.SerialNumber, serial);
  int n = count_matches(b.location);
  if (n <= 0) return -2;
  if (count) *count = n;
  return 1;
}

// Pump and motor bits are active low: a low byte of exactly 1 switches on
// (clears the bit), anything else off; the control register is written.
int switch_control(uint8_t bit, int on) {
  if ((on & 0xFF) == 1) {
    board().control &= static_cast<uint8_t>(~bit);
  } else {
    board().control |= bit;
  }
  return write_control();
}

char file_error[101];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kolvin::zustand().keep(file_error);

}  // namespace

extern "C" {

// Selects any board and gives the number found into *count; 1, or -2 when
// there is none.
int PciBoardAnzahl(int* count) { return select_location("", count); }

// Selects board n (serial "Pci9054-n"); 1, or -2 when it is not found.
int PciBoardSelect(int n) {
  char serial[24];
  std::snprintf(serial, sizeof serial, "Pci9054-%u", static_cast<unsigned>(n));
  return select_location(serial, nullptr);
}

// Enables the selected board: the bridge's enable bit cleared, the speed at
// standstill, motor and pump off. 1, or below 1 on a failed access.
int KolvinFreigabe(void) {
  PLX_HANDLE handle = 0;
  if (PlxPciDeviceOpen(&board().location, &handle) != ApiSuccess) return -1;
  RETURN_CODE rc = ApiSuccess;
  uint32_t value = PlxRegisterRead(handle, kBridgeControl, &rc);
  PlxRegisterWrite(handle, kBridgeControl, value & ~kBridgeEnableBit);
  PlxPciDeviceClose(handle);
  int r = write_register(kSpeedRegister, kStandstill);
  if (r < 1) return r;
  board().control |= kControlMotor | kControlPump;
  return write_control();
}

// Reads register reg into *value; read_register's answer.
int GetByte(int reg, unsigned char* value) {
  uint8_t v = 0;
  int r = read_register(reg, &v);
  if (r == 1 && value) *value = v;
  return r;
}

// Writes the low byte of value to register reg; write_register's answer.
int SetByte(int reg, int value) { return write_register(reg, static_cast<uint8_t>(value & 0xFF)); }

// Sets *pressed to 1 when the status shows the foot switch pressed, else 0;
// answers the register read's result.
int GetFussSchalter(char* pressed) {
  uint8_t status = 0;
  int r = read_register(kStatusRegister, &status);
  if (pressed) *pressed = (r >= 1 && (status & kStatusFootSwitch)) ? 1 : 0;
  return r;
}

// Switches the pump on for on = 1, else off.
int SetPumpe(int on) { return switch_control(kControlPump, on); }

// Switches the motor on for on = 1, else off.
int SetKolvin(int on) { return switch_control(kControlMotor, on); }

// Moves up at speed while the status shows up travel, pulsing at most
// step_limit times with pause seconds between: 1 done, -3 at the upper end,
// -6 past the step limit, below 1 on a failed access.
int MoveUp(int speed, int pause, unsigned step_limit) {
  Board& b = board();
  int r = read_register(kStatusRegister, &b.status);
  if (r < 1) return r;
  b.control &= static_cast<uint8_t>(~kControlDownFlag);
  if ((r = write_control()) < 1) return r;
  return bounded_move(speed, pause, step_limit, kStatusUpTravel, kStatusDownTravel, kEndUpper);
}

// Moves down like MoveUp (with flag on the second down travel) until the
// lower end: 1 done, -3 at the end, -6 past the step limit.
int MoveDown(int speed, int pause, int flag, unsigned step_limit) {
  Board& b = board();
  int r = read_register(kStatusRegister, &b.status);
  if (r < 1) return r;
  bool with_flag = (flag & 0xFF) != 0;
  if (with_flag) {
    b.control |= kControlDownFlag;
  } else {
    b.control &= static_cast<uint8_t>(~kControlDownFlag);
  }
  if ((r = write_control()) < 1) return r;
  return bounded_move(speed, pause, step_limit, with_flag ? kStatusSecondDown : kStatusDownTravel,
                      kStatusUpTravel, kEndLower);
}

// Writes the low byte of offset to the offset register; -1 when the board
// cannot be opened.
int DrehzahlOffset(int offset) {
  if (probe_open() < 1) return -1;
  return write_register(kOffsetRegister, static_cast<uint8_t>(offset & 0xFF));
}

// Reads the number after key (behind the first blank of its line) in the
// file at path into *value. Answers "Erfolgreich", or the error text.
const char* GetGeschwindigkeit(char* path, char* key, int* value) {
  FILE* f = plat::open_file(path, "r");
  if (!f) {
    plat::copy_text(file_error, std::strerror(errno));
    return file_error;
  }
  std::string text;
  char chunk[512];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
  std::fclose(f);
  size_t at = key && *key ? text.find(key) : std::string::npos;
  if (at == std::string::npos) {
    // A key the file does not name leaves the value as it was.
    plat::copy_text(file_error, "Schl\xFCssel nicht gefunden");
    return file_error;
  }
  size_t end = text.find('\n', at);
  std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
  size_t blank = line.find(' ');
  std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
  if (value) *value = std::atoi(rest.c_str());
  return "Erfolgreich";
}

}  // extern "C"
