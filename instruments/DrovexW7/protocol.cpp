// Frames to the motor and pump unit and evaluation of its replies.
#include "protocol.h"

#include <cassert>
#include <cstring>

namespace drovex {

// The frame of command to the unit at address: STX, length digit, address,
// command, check byte (256 minus the sum with CR) and CR.
Frame make_frame(char address, const char* command) {
  Frame f;
  size_t n = std::strlen(command);
  assert(n + 5 <= sizeof f.bytes);
  f.size = n + 5;
  f.bytes[0] = STX;
  f.bytes[1] = static_cast<uint8_t>('0' + f.size);
  f.bytes[2] = static_cast<uint8_t>(address);
  std::memcpy(f.bytes + 3, command, n);
  unsigned sum = CR;
  for (size_t i = 0; i < n + 3; ++i) sum += f.bytes[i];
  f.bytes[n + 3] = static_cast<uint8_t>(256 - (sum & 0xFF));
  f.bytes[n + 4] = CR;
  return f;
}

// The frames of the single commands: fast and slow up and down, stop, hold
// force, pump on and off, calibrate, pump status, continuous run and the
// three sent movements.
Frame fast_up() { return make_frame('0', "H"); }
Frame slow_up() { return make_frame('0', "h"); }
Frame fast_down() { return make_frame('0', "R"); }
Frame slow_down() { return make_frame('0', "r"); }
Frame stop() { return make_frame('2', "s"); }
Frame hold_force() { return make_frame('0', "m"); }
Frame pump_on() { return make_frame('0', "P"); }
Frame pump_off() { return make_frame('0', "p"); }
Frame calibrate() { return make_frame('0', "K"); }
Frame pump_query() { return make_frame('0', "$P"); }
Frame continuous_run() { return make_frame('0', "D35"); }
Frame send_move_down_l() { return make_frame('0', "Fr58"); }
Frame send_move_up_l() { return make_frame('0', "Fh35"); }
Frame send_move_m() { return make_frame('0', "Fm21"); }

// The speed the unit runs at for a requested one: 20 to 95 in steps of 5
// (rounded up), 100 above 95.
int run_speed(int requested) {
  if (requested <= 20) return 20;
  if (requested > 95) return 100;
  return (requested + 4) / 5 * 5;
}

// The frame of a run up or down at the speed run_speed gives.
Frame speed_run(bool up, int requested) {
  int s = run_speed(requested);
  char command[8] = {'G', up ? '+' : '-'};
  if (s == 100) {
    std::memcpy(command + 2, "100", 4);
  } else {
    command[2] = static_cast<char>('0' + s / 10);
    command[3] = static_cast<char>('0' + s % 10);
  }
  return make_frame('0', command);
}

// Takes one byte of a reply; at CR the line (its first 7 bytes) becomes the
// last line and true is returned.
bool LineReader::feed(uint8_t byte) {
  if (current_count_ < 7) current_[current_count_] = byte;
  if (current_count_ < 1000) ++current_count_;
  if (byte != CR) return false;
  last_count_ = current_count_ < 7 ? current_count_ : 7;
  std::memcpy(last_, current_, sizeof last_);
  current_count_ = 0;
  return true;
}

// What a reply line of fields (its bytes) reports: a limit switch or the
// pump's state, None for a short line or a bad check byte.
Reply evaluate(const int* fields, int count) {
  if (count < 6) return Reply::None;
  // The unit's check byte: 256 minus the sum of the five leading fields and
  // CR, taken modulo 256 the way the unit counts (512 minus it above 256).
  int s = fields[0] + fields[1] + fields[2] + fields[3] + fields[4] + CR;
  int k = s <= 256 ? 256 - s : 512 - s;
  if (fields[3] != '$' || fields[5] != k) return Reply::None;
  switch (fields[4]) {
    case 'e': return Reply::SwitchLower;
    case 'E': return Reply::SwitchUpper;
    case 'P': return Reply::PumpOn;
    case 'p': return Reply::PumpOff;
    default: return Reply::None;
  }
}

}  // namespace drovex
