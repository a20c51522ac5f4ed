// Fixture of the measuring-run cases with the counter card started: the
// acquisition suite's fixture with the card started, the test program's
// stand and inductive probe reset, and the page lines, the working decimals and the
// set tables that the cases touch restored afterwards.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace cardruntest {

// How the test program's stand runs its step machine: it arrives (drives
// the slide onto the gauge under the probe at the contact state), never
// arrives (stays in a travel state), reports an error, or passes the
// contact state without stopping there.
enum class StandMode { arrives, never, error, skips_contact };

struct Stand {
  StandMode mode = StandMode::arrives;
  double raised = 20.0;     // mm above the gauge where a cycle starts
  std::vector<int> states;  // every state handed to the step machine
  bool foot = false;        // the foot switch is pressed
  int rests = 0;            // steps rested at the probing contact state
};
Stand& stand();

// Digits that the test program's inductive probe answers.
int& probe_digits();
// The offset last set on the test program's probe card.
int& probe_offset();

// Puts the stand and the probe into the core's device tables for the case:
// the stand's step machine and foot switch and the probe card.
void stand_and_probe_in_place();

class CardRunTest : public runtest::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    kalk::nachkomma = 4;
    kalk::feldbreite = 10;
    stand() = Stand{};
    probe_digits() = 0;
    probe_offset() = 0;
    stand_and_probe_in_place();
    for (int n = 1; n <= 8; ++n) *kalk::zaehlkanalflag(n) = 1;
    fnl_IniIK220Kanaele(-1);
    kalk::lauf.standzeitgrenze = 0.2;
  }
  void TearDown() override { RunTest::TearDown(); }

  // A task of the method at point 1 of 5 with three readings per point and
  // an empty series.
  static void series_task(int mv) {
    kalk::amp.mv = mv;
    kalk::amp.uv = 0;
    kalk::akt.mstelle = 1;
    kalk::akt.messungenpropunkt = 3;
    kalk::lauf.punktzahl = 5;
    kalk::lauf.punktanzahl = 0;
    kalk::glob.maschinentyp = 1;
  }

  // One live tick; the value text and the first changed character.
  struct Tick {
    int state;
    std::string text;
    int first;
    int bar;
    int beyond;
  };
  static Tick tick(int bar_width = 200) {
    intptr_t text = 0, division = 0;
    int32_t first = -1, flag = 0, bar = bar_width, beyond = 0;
    int state = fnl_MessenX(&text, &first, &flag, &division, &bar, &beyond);
    return {state, text ? reinterpret_cast<const char*>(text) : "", first, bar, beyond};
  }

 private:
};

}  // namespace cardruntest
