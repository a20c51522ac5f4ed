// Small configuration services around the measuring parameters: the unit
// and force-unit texts, forces in pound-force and ounces, angles written as
// degrees.minutes.seconds, the taper definition, the presets of point
// counts, the special option of a method, the radio-button groups of the
// settings screens with the mode-3 test, the reformatting of typed values
// and the value list of the quality-system screen.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/configuration_internal.h"
#include "config/value_texts.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/text.h"
#include "service/service.h"

namespace kalk {

// Edit unit of the configuration editors (set_editors.cpp).
int editoreinheit();

}  // namespace kalk

using namespace kalk;

namespace {

constexpr double UNZEN_JE_NEWTON = 3.596754217059441;

// Presets of the point counts.
char voreinstellungstext[80] = "";
int32_t punktvorgabe = 1;   // 1..20
int32_t zweitvorgabe = 1;   // 1..16

// The radio groups of the settings screens. The values belong to the
// dialog rules; the core keeps and hands them out.
struct Radiozustand {
  int32_t s[6];          // S1..S5 (1-based)
  int32_t sechster;      // the sixth value of the task
  int32_t dritter;       // third switch of the unit group
  int32_t kombimarke;    // mark of the combined mode: 0, 2 or 4
  int32_t laufwert;      // run setting of sub-command 8
  int32_t einzelwert;    // stored value of sub-commands 9 and 10
  int32_t drei[3];       // three stored values of sub-command 11
  int32_t zweit[5];      // second group: switch and three values (1..4)
};
Radiozustand radio = {{0, 1, 1, 1, 1, 1}, 0, 0, 0, 0, 0, {0, 0, 0}, {0, 0, 0, 0, 0}};
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    kalk::zustand().keep(voreinstellungstext, punktvorgabe, zweitvorgabe, radio);

// Whether the taper is given halved (taper method 1 with option 32).
bool kegel_halbiert() { return glob.kegelverfahren == 1 && fnl_OptionWert(32) != 0; }

// Stores wert through p, where there is one.
void setze(int* p, int wert) {
  if (p) *p = wert;
}
// The value p points to, or vorher without one.
int lies(const int* p, int vorher) { return p ? *p : vorher; }

// What the exports hand out, kept until the next call: the two unit texts,
// the taper editor's texts and the two preset point counts; and the copy of
// the taper definition the editor works on.
char mmeinheit[] = "mm  ", zolleinheit[] = "in. ";
struct Kegelkopie {
  int32_t art, zaehler, nenner;
  double winkel;
};
Kegelkopie kegelkopie = {1, 1, 16, 0.0};
char zaehlertext[16], nennertext[16], winkeltext[16];
char erster_text[16], zweiter_text[16];
const bool texte_gemerkt = kalk::zustand().keep(mmeinheit, zolleinheit, kegelkopie, zaehlertext,
                                                nennertext, winkeltext, erster_text, zweiter_text);

// Takes the count the text gives into ziel when it lies within 1..max; a
// count outside it makes ergebnis -1. Without a text neither changes.
template <class T>
void vorgabe_lesen(char** text, int max, T& ziel, int& ergebnis) {
  if (!text || !*text) return;
  const int n = std::atoi(*text);
  if (n >= 1 && n <= max) ziel = n;
  else ergebnis = -1;
}

}  // namespace

// Pointers to "mm  " and "in. " and the edit unit of the configuration
// editors.
extern "C" void fnv_Maszeinheiten(char** mmText, char** inchText, int* unit) {
  if (mmText) *mmText = mmeinheit;
  if (inchText) *inchText = zolleinheit;
  if (unit) *unit = editoreinheit();
}

// Copies "N " and "lbf. / oz." into the caller's texts; the force unit flag.
extern "C" void fnv_Krafteinheiten(char** newtonText, char** poundText, int* unit) {
  text_zurueck(newtonText, "N ");
  text_zurueck(poundText, "lbf. / oz.");
  if (unit) *unit = akt.lbf;
}

// A force in N as whole pounds and remaining ounces, and its text (at most
// 31 characters); a force too large for the number texts shows '*' marks.
extern "C" void fnv_KraftTextLbf(double newtons, double* pounds, double* ounces, char* text) {
  double gesamt = newtons * UNZEN_JE_NEWTON;
  double pfund = std::trunc(gesamt / 16.0);
  double unzen = gesamt - 16.0 * pfund;
  if (pounds) *pounds = pfund;
  if (ounces) *ounces = unzen;
  if (!text) return;
  char a[zahltext_puffer], b[zahltext_puffer], t[2 * zahltext_puffer + 16];
  zahltext(a, sizeof a, pfund, 2, 0);
  // Without the pounds the remaining ounces say nothing: both show marks.
  const bool ohne_pfund = std::strchr(a, '*') != nullptr;
  zahltext(b, sizeof b, ohne_pfund ? std::nan("") : unzen, 3, 0);
  std::snprintf(t, sizeof t, "%s lbf.%s oz.", a, b);
  plat::copy_text(text, 32, t);
}

// The angle (radians) as degrees.minutes.seconds in 10 characters.
extern "C" void fnv_WinkelText(char* text, double radians) {
  if (!text) return;
  // An angle that is no number shows the marks of a value that cannot be
  // written.
  if (!std::isfinite(radians)) {
    plat::copy_text(text, 11, "**********");
    return;
  }
  double winkel = kegel_halbiert() ? radians / 2.0 : radians;
  const int s = winkel < 0.0 ? -1 : 1;
  double g = std::fmod(s * winkel * 180.0 / PI_KERN, 360.0);
  double t = std::trunc(g * 3600.0 + 0.5);
  double h = (t + 0.1) / 3600.0;
  int d = static_cast<int>(std::trunc(h));
  int m = static_cast<int>(std::trunc((h - d) * 60.0));
  int sec = static_cast<int>(std::trunc(((h - d) * 60.0 - m) * 60.0));
  char t10[32];
  std::snprintf(t10, sizeof t10, "%4d.%2d.%2d", d, m, sec);
  if (t10[5] == ' ') t10[5] = '0';
  if (t10[8] == ' ') t10[8] = '0';
  if (s < 0) t10[d >= 100 ? 0 : d >= 10 ? 1 : 2] = '-';
  plat::copy_text(text, 11, t10);
}

// Reads degrees.minutes.seconds; returns radians.
extern "C" double fnv_WinkelLesen(const char* text, int signMode) {
  if (!text) return 0.0;
  int teil[3] = {0, 0, 0};
  bool negativ = false;
  const char* p = text;
  for (int i = 0; i < 3 && p; ++i) {
    const char* punkt = std::strchr(p, '.');
    if (i == 0) {
      for (const char* q = p; *q && q != punkt; ++q)
        if (*q == '-') negativ = true;
    }
    teil[i] = std::atoi(p);
    p = punkt ? punkt + 1 : nullptr;
  }
  double v = std::abs(teil[0]) + teil[1] / 60.0 + teil[2] / 3600.0;
  v = std::fmod(v, 180.0);
  if (negativ) v = (signMode == 1 || glob.kegelverfahren == 5) ? -v : 180.0 - v;
  double r = v * PI_KERN / 180.0;
  return kegel_halbiert() ? 2.0 * r : r;
}

// The taper definition: ratio or angle, edited on a copy.
extern "C" void fnv_Kegelwinkel4(int action, int* kind, char** numerator, char** denominator,
                                 char** angle) {
  switch (action) {
    case 0: kegelkopie = {amp.kegelart, amp.kegelzaehler, amp.kegelnenner, amp.kegelwinkel}; break;
    case 1: {
      int n = numerator && *numerator ? std::atoi(*numerator) : -1;
      if (n >= 0 && n <= 99) kegelkopie.zaehler = n;
      break;
    }
    case 2: {
      int n = denominator && *denominator ? std::atoi(*denominator) : 0;
      if (n >= 1 && n <= 99) kegelkopie.nenner = n;
      break;
    }
    case 3: {
      double w = angle && *angle ? fnv_WinkelLesen(*angle, 0) : 0.0;
      if (w > 0.0 && w <= PI_KERN / 4.0) kegelkopie.winkel = w;
      break;
    }
    case 4: {
      if (kind) kegelkopie.art = *kind;
      amp.kegelart = kegelkopie.art;
      amp.kegelzaehler = kegelkopie.zaehler;
      amp.kegelnenner = kegelkopie.nenner;
      amp.kegelwinkel = kegelkopie.winkel;
      char text[32];
      if (kegelkopie.art == 1) {
        std::snprintf(text, sizeof text, " %d:%d", kegelkopie.zaehler, kegelkopie.nenner);
        // A denominator of 0 (only from an old state file) is not divided
        // by: the taper value stays as it was.
        if (kegelkopie.nenner != 0)
          amp.kegelwert = static_cast<double>(kegelkopie.zaehler) / kegelkopie.nenner;
      } else {
        fnv_WinkelText(text, kegelkopie.winkel);
        amp.kegelwert = 2.0 * std::tan(kegelkopie.winkel / 2.0);
      }
      plat::copy_text(amp.kegeltext, text);
      plat::copy_text(akt.kegeltext, text);
      akt.kegelverhaeltnis = amp.kegelwert;
      break;
    }
    default: break;
  }
  if (kind) *kind = kegelkopie.art;
  std::snprintf(zaehlertext, sizeof zaehlertext, " %d", kegelkopie.zaehler);
  std::snprintf(nennertext, sizeof nennertext, " %d", kegelkopie.nenner);
  fnv_WinkelText(winkeltext, kegelkopie.winkel);
  if (numerator) *numerator = zaehlertext;
  if (denominator) *denominator = nennertext;
  if (angle) *angle = winkeltext;
}

// Presets of the point counts: 0 get, 1 set, 2 test. A preset point count
// that is stored becomes the task's point setting.
extern "C" int fnl_Voreinstellungen(int action, char** text, char** first, char** second) {
  int ergebnis = 0;
  double a = punktvorgabe, b = zweitvorgabe;
  switch (action) {
    case 0:
      if (glob.maschinentyp == 5) {
        punktvorgabe = zweitvorgabe;
        lauf.punkteinstellung = punktvorgabe + 1;
      }
      if (text) *text = voreinstellungstext;
      a = punktvorgabe;
      b = zweitvorgabe;
      break;
    case 1:
      if (text && *text) plat::copy_text(voreinstellungstext, *text);
      vorgabe_lesen(first, 20, punktvorgabe, ergebnis);
      vorgabe_lesen(second, 16, zweitvorgabe, ergebnis);
      if (glob.maschinentyp == 5) zweitvorgabe = punktvorgabe;
      // The task's point setting follows the preset: the preset's points
      // and the reference point.
      lauf.punkteinstellung = punktvorgabe + 1;
      a = punktvorgabe;
      b = zweitvorgabe;
      break;
    case 2:
      vorgabe_lesen(first, 20, a, ergebnis);
      vorgabe_lesen(second, 16, b, ergebnis);
      break;
    default:
      ergebnis = -2;
      a = b = 0;
      break;
  }
  sprint2d(erster_text, &a, 3, 0);
  sprint2d(zweiter_text, &b, 3, 0);
  if (first) *first = erster_text;
  if (second) *second = zweiter_text;
  return ergebnis;
}

// The state of the special option of the current method and its captions.
extern "C" int fnl_AskSpezi(int argc, char** caption1, char** caption2) {
  const int mv = amp.mv, uv = amp.uv;
  const int schalter = messsystem.mitreferenz ? 2 : 1;
  int zustand = 0;
  int paar = 0;
  if (argc == 2) {
    paar = 0;
    if (mv == 14 || ((mv == 7 || mv == 12) && innenmessung == 0)) zustand = schalter;
    if (mv == 14 && (amp.satzart == 1 || amp.satzart == 4)) zustand = 0;
    if (glob.kegelverfahren == 3 || glob.kegelverfahren == 4) zustand = 0;
  } else if (argc == 1) {
    paar = (mv < 7 || mv == 10 || mv == 16) ? 0 : 9;
    if ((mv == 1 && uv == 0) || (mv == 10 && uv == 1 && messsystem.verfahren10 == 0) ||
        (mv == 16 && uv == 0 && fnl_OptionWert(100) == 0 && messsystem.spannrichtung != 0))
      zustand = schalter;
    if (mv == 7 || mv == 12) {
      if (glob.kegelverfahren == 2) {
        zustand = 4;
        innenmessung = 0;
      } else if (glob.kegelverfahren == 6) {
        zustand = 3;
        innenmessung = 1;
      } else {
        zustand = innenmessung ? 2 : 1;
      }
    }
    if (mv == 2 || mv == 4 || (mv == 1 && uv == 1)) zustand = 3;
  } else {
    return 0;
  }
  // The captions are a pair of the method variant texts of the language file:
  // the first pair (absolute and comparison measurement, without and with a
  // setting standard) or, for the outside and inside measurement of tapers
  // and gears, the tenth ("aussen", "innen").
  text_zurueck(caption1, variantentext[paar]);
  text_zurueck(caption2, variantentext[paar + 1]);
  return zustand;
}

// The mode-3 test: sets the restriction flag of the task when the
// measuring-system mode 3 does not suit the method and sub-method.
extern "C" void fnv_Messmodus3Pruefen(void) {
  akt.modus3sperre = 0;
  const int mv = amp.mv, uv = amp.uv;
  if (akt.messsystemmodus != 3 || (mv >= 8 && mv <= 11)) return;
  bool frei = ((mv == 1 || mv == 2 || mv == 13 || mv == 15) && uv != 0) || (mv == 4 && uv == 1) ||
              mv == 5 || (mv == 7 && uv == 2) || mv == 16 || mv == 19;
  if (!frei) akt.modus3sperre = 1;
}

// The radio groups of the settings screens.
extern "C" void fnv_Radio(int sub, int* p1, int* p2, int* p3, int* p4, int* p5, int* p6) {
  int* p[7] = {nullptr, p1, p2, p3, p4, p5, p6};
  auto gruppe_holen = [&]() {
    for (int i = 1; i <= 5; ++i) setze(p[i], radio.s[i]);
    setze(p6, radio.sechster);
  };
  auto einheiten_holen = [&]() {
    setze(p1, akt.zoll + 1);
    setze(p2, akt.temperaturkorrektur + 1);
    setze(p3, radio.dritter + 1);
    setze(p5, akt.fahrenheit + 1);
    setze(p6, radio.sechster + 1);
    setze(p4, akt.nachkommastellen - 3);
    if (amp.geraetetyp[0] > 7 && akt.zoll == 0) setze(p4, 1);
  };
  switch (sub) {
    case 0: gruppe_holen(); break;
    case 1: {
      int neu[6];
      for (int i = 1; i <= 5; ++i) neu[i] = lies(p[i], radio.s[i]);
      if (neu[3] == 3 && einrichtung_flag_a()) neu[3] = 1;
      for (int i = 1; i <= 5; ++i) {
        if (neu[i] != radio.s[i]) akt.ausgewertet = 0;
        radio.s[i] = neu[i];
      }
      if (akt.messsystemmodus != 4) akt.messsystemmodus = radio.s[3];
      fnv_Messmodus3Pruefen();
      break;
    }
    case 2: einheiten_holen(); break;
    case 3:
      akt.zoll = lies(p1, akt.zoll + 1) - 1;
      akt.temperaturkorrektur = lies(p2, akt.temperaturkorrektur + 1) - 1;
      radio.dritter = lies(p3, radio.dritter + 1) - 1;
      akt.fahrenheit = lies(p5, akt.fahrenheit + 1) - 1;
      radio.sechster = lies(p6, radio.sechster + 1) - 1;
      akt.nachkommastellen = lies(p4, akt.nachkommastellen - 3) + 3;
      nachkomma = akt.nachkommastellen;
      break;
    case 5:
      einheiten_holen();
      if (((amp.mv == 10 || amp.mv == 11) && amp.geraetetyp[0] == 5 && messsystem.mitreferenz < 2) ||
          (einrichtung_flag_b() && akt.messsystemmodus == 4))
        setze(p2, 1);
      break;
    case 6:
      setze(p1, akt.messsystemmodus);
      setze(p2, fnl_OptionWert(14) != 0 ? 1 : 0);
      setze(p4, einrichtung_tastereinstellung(1) ? 1 : 0);
      setze(p3, einrichtung_tastereinstellung(2) ? 1 : 0);
      setze(p5, fnl_OptionWert(66) == 1 ? (einrichtung_tastereinstellung(3) ? 2 : 1) : 0);
      break;
    case 7: {
      int richtung = lies(p1, 0);
      if (richtung == 0) {
        if (radio.s[3] == 3) {
          akt.messsystemmodus = 1;
          radio.s[3] = 1;
        } else {
          akt.messsystemmodus = radio.s[3];
        }
        lauf.onlinemodus = akt.messsystemmodus;
      } else if (richtung == 1) {
        if (akt.messsystemmodus < 4) {
          radio.s[3] = akt.messsystemmodus;
          lauf.onlinemodus = akt.messsystemmodus;
        }
        akt.messsystemmodus = 4;
      } else {
        akt.messsystemmodus = 3;
        radio.s[3] = 3;
      }
      break;
    }
    case 8: radio.laufwert = lies(p1, radio.laufwert); break;
    case 9: setze(p1, radio.einzelwert); break;
    case 10: radio.einzelwert = lies(p1, radio.einzelwert); break;
    case 11:
      setze(p3, radio.drei[0]);
      setze(p2, radio.drei[1]);
      setze(p1, radio.drei[2]);
      break;
    case 13: {
      int modus = lies(p3, radio.s[3]);
      int marke = 0;
      if (modus > 4) {
        modus -= 4;
        marke = 4;
      }
      if (modus > 2) {
        modus -= 2;
        marke = 2;
      }
      radio.kombimarke = marke;
      if (radio.zweit[1] != 0) modus = 3;
      if (modus == 3 && einrichtung_flag_a()) modus = 1;
      const int neu[6] = {0, lies(p1, radio.s[1]), lies(p2, radio.s[2]), modus, lies(p4, radio.s[4]),
                          lies(p5, radio.s[5])};
      for (int i = 1; i <= 5; ++i)
        if (neu[i] != radio.s[i]) akt.ausgewertet = 0;
      if (modus != akt.messsystemmodus) akt.ausgewertet = 0;
      for (int i = 1; i <= 5; ++i) radio.s[i] = neu[i];
      akt.messsystemmodus = modus;
      akt.radio1[0] = radio.s[1];
      akt.radio4[0] = radio.s[4];
      setze(p3, 1);
      fnv_Messmodus3Pruefen();
      break;
    }
    case 14:
      gruppe_holen();
      setze(p3, radio.s[3] + radio.kombimarke);
      break;
    case 15:
      setze(p1, radio.zweit[1]);
      setze(p2, radio.zweit[2]);
      setze(p3, radio.zweit[3]);
      setze(p4, radio.zweit[4]);
      setze(p5, amp.zubehoerwahl);
      break;
    case 16:
      radio.zweit[1] = lies(p2, radio.zweit[1]);
      radio.zweit[2] = lies(p3, radio.zweit[2]);
      radio.zweit[3] = lies(p4, radio.zweit[3]);
      radio.zweit[4] = lies(p5, radio.zweit[4]);
      break;
    default: break;  // 4, 12 and others: nothing
  }
}

// Reformats a typed value in place by its class.
extern "C" int fnl_WertFormatieren(int cls, char** text) {
  if (!text || !*text) return 0;
  double wert = std::atof(*text);
  if (std::fabs(wert) > 99999.0) wert = 0.0;
  const int d = akt.nachkommastellen;
  char neu[64];
  switch (cls) {
    case 2: zahltext(neu, sizeof neu, wert, 9, d - 3); break;
    case 3:
      if (wert < 1.0) plat::copy_text(*text, 2, "1");
      return 0;
    case 4:
      if (wert < 0.0 || wert > 30.0) wert = 0.0;
      zahltext(neu, sizeof neu, wert, 4, 1);
      break;
    case 5: zahltext(neu, sizeof neu, wert, 9, d - 2); break;
    case 6: {
      double mm = akt.zoll ? wert * zoll_mm : wert;
      if (mm < 0.1) wert = akt.zoll ? 0.1 / zoll_mm : 0.1;
      zahltext(neu, sizeof neu, wert, 9, d);
      break;
    }
    default: zahltext(neu, sizeof neu, wert, 9, d); break;
  }
  // The typed text is replaced in place; the longest text written is the
  // formatted value of at most 99999 with its decimals.
  plat::copy_text(*text, 24, neu);
  return 0;
}

// The result values of up to 22 points for the quality-system screen; a
// point without a result shows a dash as one not measured.
extern "C" int fnv_QsysWerte(void) {
  for (int i = 0; i < 22; ++i) {
    if (i <= akt.punkte && !fnb_PunktOhneErgebnis(i)) {
      fni_WertText(seitenzeile[i], &messpunkt[i][1], 12, 4, 0);
    } else {
      plat::copy_text(seitenzeile[i], ZEILENBREITE, "     -");
    }
  }
  nachkomma = 4;
  return 5;
}
