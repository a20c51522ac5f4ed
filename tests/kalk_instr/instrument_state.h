// The core's records for the instrument tests: every test starts from a
// plain task (method 9, millimetres, standard width 9 with 4 decimals, all
// terms unmeasured, no readings); the test main puts the records back after
// each case.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "config/parameter_internal.h"
#include "files/instrument_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"

namespace instrtest {

// The plain task every test starts from.
inline void plain_task(int mv = 9, int uv = 0) {
  using namespace kalk;
  amp.mv = mv;
  amp.uv = uv;
  akt.zoll = 0;
  feldbreite = 9;
  nachkomma = 4;
  messsystem.fehlersatz = 0;
  messsystem.verfahren10 = 1;
  messsystem.wegsteuerung = 0;
  par.anzeigeart = 2;
  par.vorgabefest = 0;
  glob.messmittelvorgabe = 0;
  glob.zaehlertyp = 121;
  lauf.vorzeichenumkehr = 0;
  lauf.reihe_ausgewertet = 0;
  serie.fehlerart = 0;
  for (double& w : serie.fehlerwert) w = -1.0;
  serie.bereichsanfang = 0.0;
  serie.bereichsende = 1.0;
  serie.mindestschritt = 0.01;
  std::memset(serie.posoffset, 0, sizeof serie.posoffset);
  std::memset(serie.gemessen, 0, sizeof serie.gemessen);
  serie.anzahl[0] = serie.anzahl[1] = 0;
  serie.startpos[0] = serie.startpos[1] = 0.0;
  serie.schritt[0] = serie.schritt[1] = 0.0;
  serie.fwanzahl = 0;
  glob.endpos = 0.0;
  std::memset(messpunkt, 0, sizeof messpunkt);
  std::memset(streuung, 0, sizeof streuung);
  akt.punkte = 0;
}

// Line n of the shared text lines.
inline std::string line(int n) { return kalk::seitenzeile[n - 1]; }

// Lines 1.. up to and including the end line " " (at most `most`).
inline std::vector<std::string> list_lines(int most = 40) {
  std::vector<std::string> v;
  for (int n = 1; n <= most; ++n) {
    v.push_back(line(n));
    if (v.back() == " ") break;
  }
  return v;
}

}  // namespace instrtest
