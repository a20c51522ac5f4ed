// Drive operations of the stand: the generic moves go to the PCI motor board
// once it has been set up, before that to the lift component; the step
// machine's up, stop and hold go to the motor and pump unit while it is open.
#include "DrovexW7.h"
#include "KolvinW7.h"
#include "stand.h"
#include "tolbu.h"
#include "vertikal/zustand.h"

namespace vertikal {

// The stand of the process.
Stand& stand() {
  static Stand s;
  return s;
}

// The library's registry of states kept for the reset of tests.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

// The stand, noted with its value at load.
const bool stand_gemerkt = zustand().keep(stand());

// A board move pauses 1 s per pulse and makes at most 5 steps.
constexpr int kBoardPause = 1;
constexpr unsigned kBoardSteps = 5;

// Moves up at speed step stufe (1 or 2): on the motor board when it is set
// up, else through the lift component.
void antriebAuf(int stufe) {
  Stand& s = stand();
  if (s.antrieb > 0) {
    MoveUp(stufe == 1 ? s.V1UP : s.V2UP, kBoardPause, kBoardSteps);
  } else {
    tolbuAuf(stufe);
  }
}

// Moves down at speed step stufe (see antriebAuf).
void antriebAb(int stufe) {
  Stand& s = stand();
  if (s.antrieb > 0) {
    MoveDown(stufe == 1 ? s.V1DOWN : s.V2DOWN, kBoardPause, 0, kBoardSteps);
  } else {
    tolbuAb(stufe);
  }
}

// Halts the drive: the board's motor off, or the lift component's halt.
void antriebHalt() {
  if (stand().antrieb > 0) {
    SetKolvin(0);
  } else {
    tolbuHalt();
  }
}

// The drive's status byte: board register 128 (0 when unreadable), or the
// lift component's status.
int antriebStatus() {
  if (stand().antrieb > 0) {
    unsigned char status = 0;
    return GetByte(128, &status) >= 1 ? status : 0;
  }
  return tolbuStatus(1);
}

// The step machine's move up: slowly on the motor and pump unit while it
// is open, else at speed step 1 on the drive.
void up() {
  if (stand().einheitOffen) {
    DrovexMoveUp_L();
  } else {
    antriebAuf(1);
  }
}

// Stops (see up); the jog step ends.
void stop() {
  if (stand().einheitOffen) {
    DrovexMove_Stopp();
  } else {
    antriebHalt();
  }
  stand().tippStufe = 0;
}

// Holds the measuring force, or moves down slowly on the drive (see up).
void hold() {
  if (stand().einheitOffen) {
    DrovexMove_M();
  } else {
    antriebAb(1);
  }
}

}  // namespace vertikal
