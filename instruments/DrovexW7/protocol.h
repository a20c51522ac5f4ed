// Frame protocol of the motor and pump unit.
//
// A frame is STX, a length character ('0' plus the number of bytes of the
// whole frame), an address character ('0', the stop frame '2'), the command
// characters, a check byte that makes the 8-bit sum of all bytes (CR
// included) 0, and CR. The unit answers with frames of the same form; the
// ones evaluated are '$' followed by 'e' or 'E' (switch state) and 'P' or 'p'
// (pump on or off).
#pragma once
#include <cstddef>
#include <cstdint>

namespace drovex {

constexpr uint8_t STX = 0x02;
constexpr uint8_t CR = 0x0D;

struct Frame {
  uint8_t bytes[12] = {};
  size_t size = 0;
};

// The frame with the address and command characters, its length character
// and its check byte.
Frame make_frame(char address, const char* command);

// The fixed frames of the unit.
Frame fast_up();        // "H"
Frame slow_up();        // "h"
Frame fast_down();      // "R"
Frame slow_down();      // "r"
Frame stop();           // "s" at address '2'
Frame hold_force();     // "m"
Frame pump_on();        // "P"
Frame pump_off();       // "p"
Frame calibrate();      // "K"
Frame pump_query();     // "$P"
Frame continuous_run(); // "D35"
Frame send_move_down_l();  // "Fr58"
Frame send_move_up_l();    // "Fh35"
Frame send_move_m();       // "Fm21"

// Speed of a speed run for the requested value: 20 up to 20, else the
// smallest multiple of 5 not below it up to 95, 100 above 95.
int run_speed(int requested);
// The speed-run frame ("G+" or "G-" with two digits, or three for 100).
Frame speed_run(bool up, int requested);

// What a complete reply line of the unit reports.
enum class Reply { None, SwitchLower, SwitchUpper, PumpOn, PumpOff };

// Collects received bytes into reply lines ended by CR and keeps the byte
// values of the first seven fields (`Wert1` .. `Wert7`) of the last complete
// line. Longer lines keep only their first fields.
class LineReader {
 public:
  // Takes one received byte; true when it completed a line.
  bool feed(uint8_t byte);
  // Drops a line in progress (a line never spans two ports).
  void restart() { current_count_ = 0; }
  // The fields of the last complete line and their number (at most 7).
  const int* fields() const { return last_; }
  int field_count() const { return last_count_; }

 private:
  int current_[7] = {};
  int current_count_ = 0;
  int last_[7] = {};
  int last_count_ = 0;
};

// Evaluates a complete line: switch and pump replies with the right check
// byte; anything else (shorter lines, wrong check byte, other commands) is None.
Reply evaluate(const int* fields, int count);

}  // namespace drovex
