// The vertical stand's step machine and the inductive probe as the test
// program answers them. The stand moves the simulated machine's slide: a
// cycle starts raised above the gauge, and at the contact state the slide
// comes down onto the gauge under the probe. Exported by the test program,
// they take the place of vertikal's and the probe card's for the core.
#include <cstdint>
#include <cstdio>

#include "run2_fixture.h"

namespace run2test {

Stand& stand() {
  static Stand s;
  return s;
}

int& probe_digits() {
  static int digits = 0;
  return digits;
}

int& probe_offset() {
  static int offset = 0;
  return offset;
}

namespace {

// The next state of the scripted step machine: each state moves on by one;
// the probing cycle (21..) rests at 26, the plain cycles at 9; the stand
// leaves its range after the contact states.
int next_state(int state) {
  Stand& s = stand();
  if (state == 1 || state == 11 || state == 21 || state == 25)
    sim::machine::place(0, sim::machine::gauge_size(sim::machine::gauge()) + s.raised);
  if (s.mode == StandMode::never) return state == 1 || state == 21 ? state + 2 : state;
  if (s.mode == StandMode::error && (state == 3 || state == 23)) return -1;
  if (state == 26 && s.rests < 1) {
    ++s.rests;  // the stand rests on the gauge for one step
    return 26;
  }
  int next = state + 1;
  if (next == 9 || next == 26) {
    if (s.mode == StandMode::skips_contact) return next + 1;
    sim::machine::place(0, 0.0);  // down onto the gauge
  }
  if (state == 10 || state == 14) return 99;  // the plain cycles are done
  if (state == 27 || state == 29) return 99;  // the probing cycles are done
  return next;
}

}  // namespace

}  // namespace run2test

extern "C" {
int vuddephase(unsigned state) {
  run2test::stand().states.push_back(static_cast<int>(state));
  return run2test::next_state(static_cast<int>(state));
}
int truvofuss(void) { return run2test::stand().foot ? 1 : 0; }
void fnv_TasterWert(char* text, int32_t* digits) {
  if (digits) *digits = run2test::probe_digits();
  if (text) std::snprintf(text, 16, "%8.4f", run2test::probe_digits() * 0.0001);
}
// Notes the offset; answers 0 as the card does.
int fni_TasterOffset(int offset) {
  run2test::probe_offset() = offset;
  return 0;
}
}
