// Operator prompts of the measuring run: what to tell the operator next (up
// to three lines, the point's number, a picture code and a position hint),
// by method, sub-method, taper method, the current point, the series within
// it, inner or outer measurement and the probe state. Each call recomputes
// the prompt from the task state and sets the run flags that the keys, the
// probe sign and the query interface read; it arms the IK121 latch inputs.
#include <cmath>
#include <cstdio>

#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/text.h"
#include "run/device_calls.h"
#include "run/run_internal.h"

using namespace kalk;

namespace {

constexpr int ZEILE = 128;
constexpr double KEINE_POSITION = 10000.0;  // no position hint
constexpr double OHNE_EINSTELLMASS = 1e-6;  // a setting-standard size at most this counts as none

char zeile[3][ZEILE];
char punkttext[8];
char positionstext[64];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(zeile, punkttext, positionstext);

// The state one call builds up.
struct Hinweis {
  int bild = 0;
  double position = KEINE_POSITION;
};

// Language text s.n, or an empty text when the core keeps no slot for it.
const char* text(int abschnitt, int nummer) {
  const char* t = sprachtext(abschnitt, nummer);
  return t ? t : "";
}

// The texts of side 1 and side 2 and of positions 1 and 2; machine type 15 names them the other way
// round.
const char* seite1() { return text(6, glob.maschinentyp == 15 ? 42 : 43); }
const char* seite2() { return text(6, glob.maschinentyp == 15 ? 43 : 42); }
const char* lage1() { return text(6, glob.maschinentyp == 15 ? 70 : 44); }
const char* lage2() { return text(6, glob.maschinentyp == 15 ? 71 : 45); }

// Prompt line n (1..3) := text t, or t appended to it.
void setze(int n, const char* t) { plat::copy_text(zeile[n - 1], ZEILE, t); }
void anfuegen(int n, const char* t) { plat::append_text(zeile[n - 1], ZEILE, t); }

// Line 2 names side 1, or side 2 with the mirror off.
void seite(int n, bool erste) {
  setze(n, erste ? seite1() : seite2());
  if (!erste) lauf.spiegel = 0;
}

// Hides the probe zone, noting it, until zone_zurueck brings the noted zone back.
void zone_verbergen() {
  if (lauf.tasterzone != 0) {
    lauf.gemerktetasterzone = lauf.tasterzone;
    lauf.tasterzone = 0;
  }
}

// Brings back the probe zone that zone_verbergen hid.
void zone_zurueck() {
  if (lauf.gemerktetasterzone != 0) {
    lauf.tasterzone = lauf.gemerktetasterzone;
    lauf.gemerktetasterzone = 0;
  }
}

// The setting prompt: text 3.7 when a setting-standard size is given (or
// the row always asks for it), else zeroing with text 3.9, or 3.4 on a
// motorised stand where the row allows it.
void einstellen(bool immer, bool stand) {
  if (immer || std::fabs(akt.einstellmass) > OHNE_EINSTELLMASS) {
    setze(1, text(3, 7));
    lauf.messphase = 0;
    lauf.nullabgleich = 0;
  } else {
    setze(1, stand && stand_motorisch() ? text(3, 4) : text(3, 9));
    lauf.nullabgleich = 1;
  }
}

// The second setting form: zeroing for an outer measurement without a size.
void einstellen2() {
  if (akt.einstellmass <= 0.0 && !innenmessung) {
    setze(1, text(3, 9));
    lauf.nullabgleich = 1;
  } else {
    setze(1, text(3, 7));
    lauf.messphase = 0;
  }
}

// The position of a taper probing at an angle (taper ratio t): 100 x
// sin(atan(t/2)) x f + 30.
double kegelposition(double t, double f) { return 100.0 * std::sin(std::atan(t / 2.0)) * f + 30.0; }

// ----------------------------------------------------- rows by method ----

// The prompt rows by method. Each gets whether a point is taken (point above 0) or the setting
// comes first (point 0) and fills the prompt lines, the run flags and the picture and position hint
// h. Method 1: the setting before the points; sub-method 1 names the side.
void m1(bool punkt, Hinweis&) {
  if (!punkt) einstellen(amp.uv == 1, true);
  if (amp.uv == 1) seite(2, lauf.reihe != 0);
}

// Methods 2, 13, 15: setting, then the side (the plane and side for method 13's sub-method 1) and
// the gauge number with two gauges.
void m2(bool punkt, Hinweis&) {
  int uv = amp.uv;
  if (!punkt) {
    einstellen(uv <= 1, false);
    if (lauf.xyzmodus) lauf.hinweisbild = lauf.reihe ? 11 : 10;
  } else if (amp.mv == 13 && uv == 1) {
    if (lauf.reihe) {
      setze(2, seite1());
      lauf.hinweisbild = 13;
    } else {
      setze(2, "Ebene");
      anfuegen(2, " - ");
      anfuegen(2, seite2());
      lauf.spiegel = 0;
      lauf.hinweisbild = 12;
    }
    return;
  } else if (uv > 0) {
    seite(2, lauf.reihe == 1 || lauf.reihe == 3);
  }
  if (punkt && lauf.zweilehren) {
    if (uv == 1) setze(3, lauf.reihe <= 1 ? " 1" : lauf.reihe <= 3 ? " 2" : " 3");
    else if (uv == 0) setze(2, text(3, 12));
  }
}

// Method 3: setting, then the intermediate limit when one is given.
void m3(bool punkt, Hinweis&) {
  if (!punkt) {
    einstellen(false, amp.uv == 0);
    return;
  }
  if (zwischengrenze1[0] > 0.0) {
    char w[32];
    live_werttext(w, sizeof w, zwischengrenze1[0], feldbreite, nachkomma, akt.zoll);
    setze(2, "( ");
    anfuegen(2, text(6, 13));
    anfuegen(2, w);
    anfuegen(2, " )");
  }
}

// Method 4: setting, then the side or the position with its hint half a lead away from the setting
// point.
void m4(bool punkt, Hinweis& h) {
  if (!punkt) setze(1, text(3, 7)), lauf.messphase = 0;
  double halb = akt.massb * akt.gangzahl / 2.0;
  if (lauf.reihe == 0) {
    seite(2, false);
  } else if (!punkt) {
    setze(2, seite1());
  } else if (amp.uv == 1) {
    setze(2, lauf.reihe == 1 ? lage1() : lage2());
    h.position = lauf.setzpunkt_z - lauf.znull + (lauf.reihe == 1 ? halb : -halb);
  }
  if (h.position < KEINE_POSITION) h.bild = 1;
}

// Method 5: the point's text.
void m5(bool, Hinweis&) {
  setze(2, text(6, 41));
  anfuegen(2, punkttext);
}

// Method 7 by taper method: setting and probing sides, pictures and the angle position of the
// probing; taper methods 5 and 6 let the setting standard stand for the first series.
void m7(bool punkt, Hinweis& h) {
  int kv = glob.kegelverfahren;
  int r = lauf.reihe;
  switch (kv) {
    case 4:
      if (!punkt) {
        setze(1, text(3, 7));
        lauf.messphase = 0;
        seite(2, r % 2 == 0);
        h.bild = r % 2 == 0 ? 2 : 1;
        h.position = 30.0;
      } else {
        setze(2, text(3, r % 2 == 0 ? 15 : 14));
        seite(3, r < 2);
        h.bild = r % 2 == 0 ? 1 : 2;
        double f = 2.0 * lauf.halbwinkel - 1.0;
        if (lauf.spiegel) f = -f;
        h.position = kegelposition(amp.kegelwert, f);
      }
      break;
    case 3:
      if (!punkt) {
        setze(1, text(3, 7));
        lauf.messphase = 0;
        seite(2, r == 0);
        if (r != 0) zone_zurueck();
      } else if (r == 0) {
        setze(2, text(8, 10));
        zone_verbergen();
      } else {
        setze(2, text(8, 11));
        seite(3, r == 1);
        if (r == 1) zone_zurueck();
      }
      break;
    case 1:
    case 2:
      if (!punkt) einstellen2();
      else if (kv == 2) {
        h.bild = 1;
        h.position = r ? lauf.kegeltasterwert : 0.0;
      }
      break;
    case 5:
    case 6:
      if (!punkt) {
        if (kv == 6 && r == 0) {
          // The setting standard stands for the first series of point 1.
          lauf.reihe = r = 1;
          messerg[1].anzeige[0] = lauf.bezugsmass;
        }
        if (r > 0) {
          setze(1, text(3, 10));
          if (lauf.referenzblockausdehnung != 0.0) {
            setze(2, text(3, 13));
          } else {
            setze(2, text(3, 11));
            if (r == 1) lauf.spiegel = 0;
            else if (r == 2) seite(3, true), lauf.spiegel = 0;
          }
        }
      } else if (kv == 6 && lauf.kegelabstand64 != 0.0) {
        setze(1, text(3, 7));
        setze(2, "");
      } else {
        setze(2, text(3, 12));
      }
      break;
    default: break;
  }
}

// Method 8: setting, then the probing side with its picture and angle position.
void m8(bool punkt, Hinweis& h) {
  int r = lauf.reihe;
  if (!punkt) {
    setze(1, text(3, 7));
    lauf.messphase = 0;
    seite(2, r % 2 == 0);
    h.position = 30.0;
    return;
  }
  setze(2, text(3, r % 2 == 0 ? 15 : 14));
  seite(3, r < 2);
  double f = lauf.spiegel ? 1.0 : -1.0;
  if (amp.uv == 0) f = -f;
  h.position = kegelposition(amp.kegelwert, f);
  h.bild = r == 0 || r == 2 ? 1 : 2;
}

// Methods 9..11: setting or zeroing, then the measuring means' target position (the instrument
// check of method 10's sub-method 1).
void m9(bool punkt, Hinweis& h) {
  int art = lauf.pruefmittelart;
  if (!punkt) {
    if (amp.mv == 10 && akt.einstellmass <= 0.0) {
      setze(1, text(3, 9));
      lauf.nullabgleich = 1;
    } else {
      setze(1, text(3, 7));
      lauf.messphase = 0;
    }
    return;
  }
  if (amp.mv == 10 && amp.uv == 1 && !lauf.zweilehren) {
    lauf.geraetepruefung = 1;
    setze(1, text(8, 29));
    setze(2, text(8, 30));
    setze(3, text(8, 31));
    h.bild = 2;
    live_werttext(positionstext, sizeof positionstext,
                  lauf.pruefmittelmass + messmittel_zielposition(art, akt.mstelle), feldbreite,
                  nachkomma, akt.zoll);
    return;
  }
  setze(2, art == 5 && lauf.pruefmitteloption != 2 ? text(6, 40) : text(6, 51));
  if (lauf.punktzahl < akt.mstelle) {
    setze(3, " ");
    return;
  }
  double ziel;
  if (art == 4) {
    ziel = lauf.pruefmitteloffset + messmittel_zielposition(4, akt.mstelle);
  } else if (art == 3 || art == 5) {
    lauf.geraetepruefung = 1;
    ziel = lauf.pruefmittelmass + messmittel_zielposition(5, akt.mstelle);
  } else {
    ziel = lauf.pruefmittelmass + messmittel_zielposition(art, akt.mstelle);
  }
  live_werttext(zeile[2], ZEILE, ziel, feldbreite + 15, nachkomma, akt.zoll);
}

// Method 12: the second setting form before the points.
void m12(bool punkt, Hinweis&) {
  if (!punkt) einstellen2();
}

// Method 14: the gauge block of the set with its text, the setting or zeroing, and the plane of the
// set kind 2; sets of group 4 count downwards.
void m14(bool punkt, Hinweis&) {
  int art = amp.satzart;
  int stelle = akt.mstelle;
  // Sets of group 4 (kinds above 3) count their blocks downwards.
  if (punkt) lauf.satzzaehlrichtung = satzgruppe_der_art(art) == 2 ? -1 : 1;
  if (art == 1) {
    char* satztext = zeile[1];
    if (fnl_SatzAktion(8, stelle, 0, 0, 0, &satztext, 0) <= 0) {
      setze(1, text(3, 41));
      char w[32];
      live_werttext(w, sizeof w, glob.referenzmass, feldbreite, nachkomma, akt.zoll);
      setze(2, w);
      anfuegen(2, " ");
      anfuegen(2, einheitentext[akt.zoll ? 1 : 0]);
      lauf.messphase = 0;
    } else if (satztext && satztext != zeile[1]) {
      setze(2, satztext);
    }
    lauf.hinweisposition = stelle + 1;
    return;
  }
  if (!punkt) {
    if (art == 2) {
      if (lauf.nullabgleich) {
        setze(1, stand_motorisch() ? text(3, 4) : text(3, 9));
      } else {
        setze(1, text(3, 7));
        char w[32];
        live_werttext(w, sizeof w, akt.einstellmass, feldbreite, nachkomma, akt.zoll);
        setze(2, w);
        lauf.messphase = 0;
      }
    } else {
      einstellen(art == 4, true);
    }
    return;
  }
  if (art == 2) {
    int n = amp.gruppenart == 1 ? 4 : 2;
    int ebene = (stelle - 1) / n + 1;
    std::snprintf(zeile[1], ZEILE, "Ebene %2d-%d", ebene, stelle - (ebene - 1) * n);
  } else {
    char* satztext = zeile[1];
    fnl_SatzAktion(8, stelle, 0, 0, 0, &satztext, 0);
    if (satztext && satztext != zeile[1]) setze(2, satztext);
  }
}

// Method 16: setting and series prompts by series, with the probing side, the pictures for inside
// or outside and the probe zone hidden or back.
void m16(bool punkt, Hinweis&) {
  int r = lauf.reihe;
  bool innen = innenmessung != 0;
  bool positionen = amp.uv == 0 && einrichtung_flag_a() && einrichtung_flag_b();
  if (positionen) {
    if (!punkt) {
      einstellen(true, false);
    } else if (r) {
      setze(2, text(2, 33));
      lauf.hinweisbild = 25;
    } else {
      setze(2, text(2, 32));
      lauf.hinweisbild = 24;
    }
    return;
  }
  if (!punkt) {
    setze(1, text(3, 7));
    lauf.messphase = 0;
    if (r == 0) {
      seite(2, false);
      lauf.hinweisbild = 7;
      zone_zurueck();
    } else if (r == 1) {
      setze(2, seite1());
      lauf.hinweisbild = 8;
    } else {
      setze(1, text(3, 10));
      bool referenz = lauf.referenzblockausdehnung != 0.0 && amp.gruppenart > 1;
      if (r == 2) {
        lauf.antastseite = 1;
        lauf.hinweisbild = 8;
        setze(2, referenz ? text(2, 9) : text(2, 7));
        zone_verbergen();
      } else {
        lauf.antastseite = -1;
        setze(2, referenz ? text(2, 10) : text(2, 8));
      }
    }
    return;
  }
  lauf.antastseite = 1;
  if (r == 0) {
    setze(2, text(8, 11));
    seite(3, false);
    lauf.hinweisbild = innen ? 21 : 2;
    if (amp.uv == 1) lauf.antastseite = -1;
    zone_zurueck();
    lauf.zschrittanzeige = 1;
  } else if (r == 1) {
    setze(2, text(8, 11));
    setze(3, seite1());
    lauf.hinweisbild = innen ? 22 : 1;
    if (amp.uv == 0) lauf.antastseite = -1;
    lauf.zschrittanzeige = 1;
  } else if (r == 2) {
    bool auflage = amp.gruppenart == 4;
    setze(2, auflage ? text(2, 29) : text(2, 11));
    if (lauf.zbezugschalter) setze(3, text(2, 31));
    lauf.hinweisbild = auflage ? (innen ? 4 : 3) : (innen ? 23 : 9);
    zone_verbergen();
  } else {
    bool auflage = amp.gruppenart == 4;
    setze(2, auflage ? text(2, 30) : text(2, 12));
    lauf.antastseite = -1;
    if (auflage) lauf.hinweisbild = innen ? 6 : 5;
  }
}

// Method 19: setting on side 1 or 2, then the plane (or point) and the side of the series.
void m19(bool punkt, Hinweis&) {
  int r = lauf.reihe;
  if (!punkt) {
    setze(1, text(3, 7));
    lauf.messphase = 0;
    setze(2, r ? seite1() : seite2());
    return;
  }
  setze(2, r == 0 && amp.unterart19 > 3 ? "Punkt" : "Ebene");
  anfuegen(2, " - ");
  anfuegen(2, r ? seite2() : seite1());
}

// The rows of the prompt table: method and its row.
struct Zeile {
  int mv;
  void (*regel)(bool punkt, Hinweis& h);
};
constexpr Zeile regeln[] = {
    {1, m1},  {2, m2},  {3, m3},   {4, m4},  {5, m5},   {7, m7},  {8, m8},   {9, m9},
    {10, m9}, {11, m9}, {12, m12}, {13, m2}, {14, m14}, {15, m2}, {16, m16}, {19, m19},
};

// Picture codes of the method-19 prompts by index 0..17, and the indexes
// with the mirror on.
constexpr int bilder19[18] = {0, 1, 2, 4, 2, 5, 3, 4, 3, 5, 6, 8, 6, 9, 7, 8, 7, 9};
constexpr bool spiegel19[18] = {false, true,  false, false, false, true, true,  false, true,
                                true,  false, false, false, true,  true, false, true,  true};

// The picture code and mirror of method 19; an index outside the table
// leaves picture 0 and the mirror as it is.
void bild19() {
  int i = akt.mstelle == 0 ? lauf.reihe : lauf.reihe + 2 * amp.unterart19 + 2;
  if (i < 0 || i >= 18) {
    lauf.hinweisposition = 0;
    return;
  }
  lauf.hinweisposition = bilder19[i];
  lauf.spiegel = spiegel19[i] ? 1 : 0;
}

}  // namespace

// The operator prompt of the task state: the three lines, the point's text,
// the picture code and the position text (each handed out, owned by the
// core and valid until the next call).
extern "C" void fnv_Kommentar(char** line1, char** line2, char** line3, intptr_t* pointText,
                              int32_t* picture, intptr_t* positionText) {
  int mv = amp.mv;
  lauf.zschrittanzeige = 0;
  lauf.geraetepruefung = 0;
  lauf.hinweisbild = 0;
  lauf.hinweisposition = 0;
  bool instrument = mv >= 9 && mv <= 11;
  if (instrument) {
    if (akt.mstelle == 0 && !(lauf.pruefmittelart == 5 && lauf.pruefmitteloption == 2))
      akt.mstelle = 1;
    if (lauf.punktzahl < akt.mstelle) plat::copy_text(punkttext, "   ");
    else std::snprintf(punkttext, sizeof punkttext, "%3d", akt.mstelle % 1000);
  } else if (lauf.punktzahl < akt.mstelle) {
    plat::copy_text(punkttext, "  ");
  } else {
    std::snprintf(punkttext, sizeof punkttext, "%2d", akt.mstelle % 1000);
  }
  setze(1, text(3, 8));
  setze(2, "");
  setze(3, "");
  positionstext[0] = 0;
  lauf.messphase = 1;
  lauf.spiegel = 1;
  lauf.richtungszustand = 0;
  Hinweis h;
  bool punkt = akt.mstelle > 0;
  for (const Zeile& z : regeln)
    if (z.mv == mv) z.regel(punkt, h);
  if (mv == 19) bild19();

  if (!lauf.ebenenmodus) {
    if (akt.mstelle == 0 || (mv == 2 && amp.uv == 2)) {
      lauf.nullversatz = 0.0;
      fnd_GestellTemperaturkorrektur(2, 0.0, 0.0);
    }
    if (instrument && akt.mstelle == 1 && akt.punkte < 2 &&
        (lauf.pruefmittelart == 0 || lauf.pruefmittelart == 6))
      lauf.nullversatz = 0.0;
  }
  if (lauf.tasterart == 0) {
    double inc = std::fabs(lauf.tasterinkrement);
    lauf.tasterinkrement = lauf.spiegel ? inc : -inc;
    bool umkehr = mv == 8 || (mv == 16 && punkt && amp.uv == 0) ||
                  ((mv == 1 || mv == 14) && punkt) ||
                  (mv == 7 && punkt && amp.uv == 2 && !innenmessung);
    if (umkehr) lauf.tasterinkrement = -lauf.tasterinkrement;
  }
  if (lauf.tasterzone != 0 && akt.messsystemmodus != 4 &&
      (lauf.kalibrierzustand < 2 || lauf.kalibrierzustand == 4)) {
    setze(1, text(3, 5));
    setze(2, text(3, 6));
    setze(3, "");
    h.bild = 0;
    if (lauf.kalibrierzustand < 2) {
      lauf.kalibrierzustand = 1;
      lauf.kalibrierdigits[0] = lauf.kalibrierdigits[1] = 0;
    }
  }
  if (lauf.punktzahl < akt.mstelle) {
    setze(1, "");
    setze(2, text(3, 2));
    setze(3, "");
    h.bild = 0;
  }
  bool lagetext = (mv == 7 && (glob.kegelverfahren == 2 || glob.kegelverfahren == 4)) || mv == 8 ||
                  (mv == 4 && h.position < KEINE_POSITION);
  if (lagetext && h.position < KEINE_POSITION) {
    char w[32];
    if (mv == 7 && amp.uv == 1)
      live_werttext(w, sizeof w, h.position, feldbreite, nachkomma, akt.zoll);
    else live_werttext(w, sizeof w, h.position, 7, akt.zoll ? 5 : 3, akt.zoll);
    std::snprintf(positionstext, sizeof positionstext, "[ %s %s ]", w,
                  einheitentext[akt.zoll ? 1 : 0]);
  }
  if (const Zaehlerart& art = eingestellte_zaehlerart(); art.latch_freigeben) art.latch_freigeben();
  if (line1) *line1 = zeile[0];
  if (line2) *line2 = zeile[1];
  if (line3) *line3 = zeile[2];
  if (pointText) *pointText = reinterpret_cast<intptr_t>(punkttext);
  if (picture) *picture = h.bild;
  if (positionText) *positionText = reinterpret_cast<intptr_t>(positionstext);
}
