// Plain values of the query and command entry and the settings commands
// that no state-file record holds: they live for the process only.
#pragma once
#include <cstdint>

namespace kalk {

// The caller's buffer of a copying query code holds at least this many
// characters; no copy writes more.
constexpr int abfragetext = 200;

struct abfragezustand_t {
  double xeingabe;              // X entry value (off-line reading)
  double xbasis;                // stored X base value
  double xeingabeversatz;       // X entry offset
  double achswertslot;          // save slot of the current axis value
  double neigungspunkt[2][2];   // the two inclination points (X, Z)
  int32_t neigunggenommen[2];   // their taken flags
  int32_t neigungskorrektur;    // inclination correction on
  double vorherigerencoder;     // previous encoder value, 999.0 at load
  int32_t latchwechsel;         // alternation of the latch output
  char gutausgabetitel[48];     // title of the go/no-go summary line
  int32_t laserpruefreihe;      // laser-check series number 1..10
  int32_t laserpruefart;        // laser-check mode 1 or 2
  int32_t einstellung107;       // settings kept for the dialog
  int32_t einstellung115;
  int32_t einstellung121;
  char satznamensicherung[28];  // saved copy of the set name
  double gesichertesversatz;    // display offset kept while the second axis shows
  int32_t punktauswahl[21];     // point selection of the mean output
  int32_t mittelnachkomma;      // decimals of the mean output 0..9
  double tasteroffset;          // probe offset
  int32_t balkenwert[2];        // the two values of the bar display
  int32_t messrichtung;         // measuring direction of the force check, +1 or -1
};
extern abfragezustand_t abfrage;

}  // namespace kalk
