// vertikal: exports of the vertical stand: the polled step machine of the
// probing sequences, jogging, the board set-up, the motor and pump unit and
// the foot switch.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DrovexW7.h"
#include "KolvinW7.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "service/service.h"
#include "stand.h"
#include "vertikal.h"

using namespace vertikal;

namespace {

constexpr double kPace = 0.01;        // wait at the head of every step
constexpr double kSettle = 0.1;       // wait before a re-issued move and after a halt
constexpr int kReissueAfter = 100;    // calls in one state before a move is re-issued
constexpr const char* kUnitFile = "comdrovex.ini";
constexpr int kDefaultUnitPort = 3;

// True when the status shows both the second-down and the down-travel bit.
bool both_down_bits(int status) { return (status & kSecondDown) && (status & kDownTravel); }

// The counter check of a waiting state: every call counts first; the 101st
// call in a row that still finds the stand travelling (the count held 100
// before this call) re-issues the move, and the count starts again.
void count_call() { ++stand().wartezaehler; }
// True when the count says the move is to be sent again; the count then starts anew.
bool due_again() {
  Stand& s = stand();
  if (s.wartezaehler != kReissueAfter + 1) return false;
  s.wartezaehler = 0;
  return true;
}

// States 3, 5, 7 and 8: waiting while a travel bit stays set.
unsigned wait_travel(int bit, unsigned done, unsigned waiting, void (*move)(int)) {
  count_call();
  if (!(antriebStatus() & bit)) return done;
  if (due_again()) {
    waitsecond(kSettle);
    move(1);
  }
  return waiting;
}

// States 12, 24 and 28: lifting until the up-travel bit clears. With the unit
// open there is no status to read: the lift counts as done at the 101st call.
unsigned wait_lifted(unsigned done, unsigned waiting) {
  Stand& s = stand();
  count_call();
  bool travelling = s.einheitOffen ? true : (antriebStatus() & kUpTravel) != 0;
  if (!travelling) return done;
  if (due_again()) {
    waitsecond(kSettle);
    if (s.einheitOffen) return done;
    antriebAuf(1);
  }
  return waiting;
}

// State 26: holding the force until the unit reports contact.
unsigned wait_contact() {
  count_call();
  if (due_again()) {
    hold();
    waitsecond(stand().FTIME);
  }
  const char* answer = Drovex_GetSwitch();
  return answer && answer[0] == 'e' ? 266 : 26;
}

// One step of the probing step machine from state; answers the next state.
// A state it does not know stops the stand and answers 14.
unsigned step(unsigned state) {
  Stand& s = stand();
  switch (state) {
    case 1:
      s.tippStufe = 0;
      return both_down_bits(antriebStatus()) ? 4 : 2;
    case 2:
      antriebAuf(1);
      s.wartezaehler = 0;
      return 3;
    case 3:
      return wait_travel(kUpTravel, 4, 3, antriebAuf);
    case 4:
      antriebHalt();
      antriebAb(1);
      s.wartezaehler = 0;
      return 5;
    case 5:
      return wait_travel(kDownTravel, 6, 5, antriebAb);
    case 6:
      antriebHalt();
      waitsecond(kSettle);
      return 7;
    case 7:
    case 8:
      return wait_travel(kDownTravel, 9, 8, antriebAb);
    case 9:
    case 10:
      return both_down_bits(antriebStatus()) ? 13 : 11;
    case 11:
      up();
      s.wartezaehler = 0;
      return 12;
    case 12:
      return wait_lifted(13, 12);
    case 13:
    case 14:
      stop();
      return 14;
    case 21:
      hold();
      waitsecond(s.FTIME);
      return 22;
    case 23:
      up();
      s.wartezaehler = 0;
      return 24;
    case 24:
      return wait_lifted(25, 24);
    case 25:
      hold();
      s.wartezaehler = 0;
      waitsecond(s.FTIME);
      return wait_contact();
    case 26:
      return wait_contact();
    case 27:
      if (s.einheitOffen) {
        DrovexMove_Stopp();
        DrovexMoveUp_L();
      } else {
        antriebAuf(1);
      }
      s.wartezaehler = 0;
      return 28;
    case 28:
      return wait_lifted(29, 28);
    case 29:
      stop();
      return 30;
    default:
      stop();
      return 14;
  }
}

// Port number of the unit from the first line of comdrovex.ini (at most four
// characters), 3 when the file cannot be read.
int unit_port() {
  int port = kDefaultUnitPort;
  FILE* f = plat::open_file(kUnitFile, "r");
  if (!f) return port;
  char first[5] = "";
  if (std::fgets(first, sizeof first, f)) port = std::atoi(first);
  std::fclose(f);
  return port;
}

// Rewrites comdrovex.ini with exactly the answer (no line end), through a
// temporary file; a file that cannot be written stays as it was.
void write_unit_file(const char* answer) {
  const char* temporary = "comdrovex.ini.tmp";
  FILE* f = plat::open_file(temporary, "wb");
  if (!f) return;
  bool ok = std::fputs(answer, f) >= 0;
  ok = std::fclose(f) == 0 && ok;
  if (!ok || !plat::replace_file(temporary, kUnitFile)) plat::remove_file(temporary);
}

// An answer of the open that names a port: the unit answered there. An
// empty answer (no port opened) and "no" (ports opened, no unit answered)
// both mean no unit.
bool unit_found(const char* answer) {
  return answer && answer[0] != '\0' && std::strcmp(answer, "no") != 0;
}

}  // namespace

extern "C" {

// Reads the stand's options and sets the motor board up as its drive.
// Returns 1.
int vuddeinit(int /*model*/) {
  read_options();
  stand().antrieb = 1;
  PciBoardSelect(0);
  KolvinFreigabe();
  DrehzahlOffset(0);
  return 1;
}

// Runs one step of the step machine from state after a short pace; answers
// the next state.
int vuddephase(unsigned state) {
  waitsecond(kPace);
  return static_cast<int>(step(state));
}

// Jogs down (richtung 1) or up: slowly at the first request, fast at a
// repeated one; aus other than 0 stops. Returns 0.
int truvofahren(int richtung, int aus) {
  Stand& s = stand();
  bool down = richtung == 1;  // any other direction moves up
  if ((s.tippStufe < 0 && richtung == 1) || (s.tippStufe > 0 && richtung == 0)) s.tippStufe = 0;
  if (aus != 0) {
    stop();  // also ends the jog state
    return 0;
  }
  // The first request moves slowly, a repeated one fast; on the board
  // further requests while fast send nothing.
  int stufe = s.tippStufe == 0 ? 1 : 2;
  if (stufe == 2 && s.antrieb > 0 && std::abs(s.tippStufe) > 1) return 0;
  s.tippStufe = down ? stufe : -stufe;
  if (!s.einheitOffen) {
    down ? antriebAb(stufe) : antriebAuf(stufe);
  } else if (down) {
    stufe == 1 ? DrovexMoveDown_L() : DrovexMoveDown_S();
  } else {
    stufe == 1 ? DrovexMoveUp_L() : DrovexMoveUp_S();
  }
  return 0;
}

// The foot switch of the stand: never pressed here (0).
int truvofuss(void) { return 0; }

// Opens the motor and pump unit (a < 2) on the port of comdrovex.ini and
// notes the port that answered; a = 1 returns then. Otherwise moves it (down
// slowly for b < 3, else up fast) and closes it. 0 when no unit answered.
int quarninit(int a, int b) {
  if (a < 2) {
    const char* answer = DrovexOpen(unit_port());
    if (!unit_found(answer)) return 0;
    write_unit_file(answer);
    stand().einheitOffen = 1;
    DrovexMoveUp_S();
  }
  if (a == 1) return 1;
  if (b < 3) {
    DrovexMoveDown_L();
  } else {
    DrovexMoveUp_S();
  }
  waitsecond(kSettle);
  DrovexClose();
  // The unit is closed: the moves go to the generic drive again.
  stand().einheitOffen = 0;
  return 1;
}

}  // extern "C"
