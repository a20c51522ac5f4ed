// The vertical stand's step machine and the inductive probe as the test
// program answers them. The stand moves the simulated machine's slide: a
// cycle starts raised above the gauge, and at the contact state the slide
// comes down onto the gauge under the probe. The probe card answers the
// digits the case set.
#include <cstdint>

#include "device_journal.h"
#include "run/device_calls.h"
#include "card_run_fixture.h"

namespace cardruntest {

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

// The stand's step machine: notes the state and answers the next.
int vuddephase(unsigned state) {
  stand().states.push_back(static_cast<int>(state));
  return next_state(static_cast<int>(state));
}

int truvofuss(void) { return stand().foot ? 1 : 0; }

// The probe card's channel 0 gives the probe's digits.
int16_t GetTFResult(uint16_t channel) {
  return channel == 0 ? static_cast<int16_t>(probe_digits()) : 0;
}

// Notes the offset of channel 0; answers 0 as the card does.
int16_t SetTFOffset(uint16_t channel, int16_t offset) {
  if (channel == 0) probe_offset() = offset;
  return 0;
}

}  // namespace

void stand_and_probe_in_place() {
  kalk::vertikal_aufrufe.vuddephase = vuddephase;
  kalk::vertikal_aufrufe.truvofuss = truvofuss;
  namespace j = kalktest::journal;
  kalk::g44_aufrufe = {j::OpenKernelDriver, j::CloseKernelDriver, j::InitG44Card,
                       SetTFOffset,         j::SetTFGain,         GetTFResult};
}

}  // namespace cardruntest
