// The core's records for the instrument tests: every test starts from a
// plain task (method 9, millimetres, standard width 9 with 4 decimals, all
// terms unmeasured, no readings) and gives the records back as it found
// them.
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

// Byte copies of the records a test may change, put back at its end.
class Records {
 public:
  Records() {
    using namespace kalk;
    keep(amp), keep(akt), keep(serie), keep(messsystem), keep(geraet), keep(konf);
    keep(bericht), keep(glob), keep(lauf), keep(par), keep(messpunkt), keep(streuung);
    keep(normal1), keep(normal2), keep(normal2einheit), keep(tprobe), keep(tprobenamen);
    keep(kit_k), keep(kit_h), keep(kit_b), keep(referenzsaetze), keep(referenzsatznamen);
    keep(referenzeinheit), keep(messkraefte), keep(drahtreihen), keep(drahtreihennamen);
    keep(kugelsaetze), keep(kugelsatznamen), keep(kugelwahl), keep(zahnradkugeln);
    keep(zahnradsatznamen), keep(rollen), keep(seitenzeile), keep(feldcode), keep(feldtext);
    keep(messmittelaufgabe), keep(aufgabentext), keep(feld8auswahl), keep(listentext);
    keep(stellungstext), keep(variantentext), keep(offlinetext), keep(innenmessung);
    keep(mv16variante), keep(zwischenendmassflag), keep(zwischengrenze1), keep(feldbreite);
    keep(nachkomma), keep(fwrichtung), keep(pruefungsart), keep(zahnradkugelwahl);
  }
  ~Records() {
    for (auto& k : kept_) std::memcpy(k.where, k.bytes.data(), k.bytes.size());
  }
  // Also keeps a language text slot by section and number.
  void keep_text(int section, int number) {
    if (char* t = kalk::sprachtext(section, number)) keep_bytes(t, std::strlen(t) + 1);
  }

 private:
  struct Kept {
    void* where;
    std::vector<unsigned char> bytes;
  };
  template <typename T> void keep(T& x) { keep_bytes(&x, sizeof x); }
  void keep_bytes(void* p, size_t n) {
    auto* b = static_cast<unsigned char*>(p);
    kept_.push_back({p, std::vector<unsigned char>(b, b + n)});
  }
  std::vector<Kept> kept_;
};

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
