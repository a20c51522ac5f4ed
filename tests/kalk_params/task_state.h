// A task state for the parameter tests: every switch that decides the rows
// at the values of a plain installation (no no-go side, temperature
// correction on, nominal size with deviations, setting standard from the
// configured list, no reference, machine type 1, millimetres).
#pragma once
#include <string>

#include "config/parameter_internal.h"
#include "fixture.h"
#include "kalk/records.h"

namespace paramtest {

inline void grundzustand() {
  kalk::glob.ausschussseite = 0;
  kalk::akt.temperaturkorrektur = 1;
  kalk::glob.toleranzart = 1;
  kalk::konf.einstellnormalliste = 1;
  kalk::messsystem.mitreferenz = 0;
  kalk::glob.maschinentyp = 1;
  kalk::akt.zoll = 0;
  kalk::akt.nachkommastellen = 4;
  kalk::feldbreite = 9;
  kalk::innenmessung = 0;
  kalk::mv16variante = 0;
  kalk::messsystem.spannrichtung = 0;
  kalk::par.anzeigevorgabe = 2;
  kalk::glob.messmittelvorgabe = 0;
}

// Options for the test: the lines of kuvxp.ini, written before the first
// option is read.
inline void optionen(const std::string& zeilen) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", zeilen);
}

}  // namespace paramtest
