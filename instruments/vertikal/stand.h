// State of the vertical stand and its drive operations.
#pragma once
#include <cstdint>

namespace vertikal {

struct Stand {
  int antrieb = -1;          // > 0 the PCI motor board, else the lift component
  int einheitOffen = 0;      // the motor and pump unit answered its open
  int tippStufe = 0;         // jog: 0 idle, -1/-2 slow/fast up, +1/+2 slow/fast down
  int wartezaehler = 0;      // calls spent waiting in one state
  int V1UP = 168, V2UP = 188, V1DOWN = 88, V2DOWN = 68;
  double FTIME = 0.1;        // settling time in seconds
};
Stand& stand();

// Status bits of the generic status read.
constexpr int kSecondDown = 0x02;
constexpr int kDownTravel = 0x04;
constexpr int kUpTravel = 0x08;

// Generic moves on the selected drive (results not examined).
void antriebAuf(int stufe);
void antriebAb(int stufe);
void antriebHalt();
int antriebStatus();

// The three moves of the step machine: the unit's while it is open, else the
// generic ones.
void up();
void stop();  // also ends a jog
void hold();

// Reads the stand keys of kuvxp.ini into the stand.
void read_options();

}  // namespace vertikal
