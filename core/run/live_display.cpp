// Live value and probe display of the measuring run: every timer tick reads
// the position (counter unit or laser), the inductive probe and the second
// axis, forms the shown value with its text, zone and bar position; beside
// it the probe calibration (tesa.dat), the probe bar of the probe window,
// the analog bar of a probe value, the online Z display with its travel-end
// warning and step counter, the yoke's second online value and the travel
// distances and direction picture of the dial-gauge test.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/configuration_internal.h"
#include "config/query_internal.h"
#include "config/value_texts.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "run/device_calls.h"
#include "run/run_internal.h"
#include "service/service.h"

using namespace kalk;

namespace {

constexpr int TEXT = 32;              // room of the shown texts
constexpr int ANZEIGEBREITE = 10;     // width of the live texts
constexpr double ANZEIGE_MAX = 1e12;  // larger values show as stars
constexpr int STELLEN_MAX = 10;
constexpr double Z_ENDE = 2000.0;   // travel end of the Z axis (mm)
constexpr double Z_GRENZE = 120.0;  // outside this the Z state is 2
constexpr double FW_MAX = 5.0;
constexpr int TASTERMITTE = 2047;  // centre of the standard probe's digits

// Zone limits of the probe digits by interface: lower end, zone limits
// -outer, -inner, inner, outer, upper end.
struct Tasterzonen {
  int unten, aussen_minus, innen_minus, innen, aussen, oben;
};
constexpr Tasterzonen standardtaster = {-2047, -400, -350, 350, 400, 2047};
constexpr Tasterzonen ibrtaster = {-17600, -1100, -950, 950, 1100, 17600};

// Breakpoints of the probe characteristic of the probe-display kind: digits
// and the fraction of the full width, by type 1 and 2.
struct Kennlinie {
  double x[6];
  double y[6];
};
constexpr Kennlinie kennlinie[2] = {
    {{-15000, 1500, 2000, 4500, 5000, 15000}, {0, 0.6, 0.68, 0.76, 0.84, 1}},
    {{-15000, -5000, -1500, 1500, 5000, 15000}, {0, 0.28, 0.38, 0.62, 0.72, 1}},
};

char werttext[TEXT] = "__________";
char letzterwert[TEXT] = "__________";
char teilungstext[TEXT] = "   ";
char ztext[TEXT] = "     - ";
char letzterz[TEXT] = "";
char zschritttext[2 * TEXT] = "0000";
char jochtext[TEXT] = "     - ";
char letzterjoch[TEXT] = "";
char bildname[64] = "";
int kalibrierungen = 0;  // calibrations written to tesa.dat since start
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    kalk::zustand().keep(werttext, letzterwert, teilungstext, ztext, letzterz, zschritttext,
                         jochtext, letzterjoch, bildname, kalibrierungen);

// The zones of the probe in use: the IBR probe's or the standard ones.
const Tasterzonen& zonen() { return messsystem.tastertyp == 2 ? ibrtaster : standardtaster; }

// Bar position of the standard probe's digits outside bar calibration.
int balken_standard(int d, int w, const Tasterzonen& z) {
  double W = w;
  double b;
  if (d > z.aussen) b = double(z.oben - d) / (z.oben - z.aussen) / 4.0 * W;
  else if (d > z.innen) b = double(z.aussen - d) / (z.aussen - z.innen) * 0.125 * W + 0.25 * W;
  else if (d > z.innen_minus)
    b = double(z.innen - d) / (z.innen - z.innen_minus) * 0.25 * W + 0.375 * W;
  else if (d > z.aussen_minus)
    b = double(z.innen_minus - d) / (z.innen_minus - z.aussen_minus) * 0.125 * W + 0.625 * W;
  else b = double(z.aussen_minus - d) / (z.aussen_minus - z.unten) * 0.25 * W + 0.75 * W;
  return ganzzahl(b);
}

// Zone 1..4 of the standard probe's digits.
int zone_standard(int d, const Tasterzonen& z) {
  if (d < z.aussen_minus) return 4;
  if (d < z.aussen) return 3;
  if (d < z.oben) return 2;
  return 1;
}

// The probe part of the tick: digits, zone, bar and calibration capture.
// Returns the value with the probe's part added.
double taster_lesen(double x, int32_t* balken, int32_t* ausserhalb, int& digits) {
  char text[TEXT] = "";
  int32_t d = 0;
  fnv_TasterWert(text, &d);
  digits = d;
  int breite = balken ? *balken : 0;
  int bar = -1;
  double wert = x;
  const Tasterzonen& z = zonen();
  if (lauf.tasterart == 0) {
    wert = x + (d - TASTERMITTE) * lauf.tasterinkrement;
    lauf.anzeigewert = wert;  // the vibration test's probe part
    fnv_Schwingungstest(7, 0, nullptr);
    lauf.tasterzone = tasterzone_von(d);
    if (lauf.kalibrierzustand == 3)
      bar = ganzzahl(double(z.oben - d) / (z.oben - z.unten) * breite);
    else bar = tasterbalken(d, breite);
    if (ausserhalb) *ausserhalb = taster_unter_bereich(d) ? 1 : 0;
  } else {
    d -= ganzzahl(amp.tasteranzeige[6]);
    digits = d;
    wert = x - d * lauf.tasterinkrement;
    int betrag = std::abs(d);
    lauf.tasterzone = betrag > 1500 && betrag <= 4999 ? 3 : 4;
    bar = fnl_TasterKennlinie(lauf.kalibrierzustand == 3 ? 2 : 1, breite, d);
    if (ausserhalb) *ausserhalb = betrag > 6000 ? 1 : 0;
  }
  if (balken) *balken = bar;

  if (lauf.kalibrierzustand == 4) {
    if (lauf.tasterzone == 3) {
      int element = -1;
      if (lauf.tasterart == 0) {
        if (d > z.innen) element = 0;
        else if (d < z.innen_minus) element = 1;
      } else {
        if (d > 4500) element = 1;
        else if (d < 2000) element = 0;
      }
      if (element >= 0) {
        lauf.kalibrierwert[element] = x;
        lauf.kalibrierdigits[element] = d;
      }
      lauf.kalibrierzustand = 1;
      if (lauf.kalibrierdigits[0] != 0 && lauf.kalibrierdigits[1] != 0) fni_TasterInkrement();
    } else {
      lauf.kalibrierzustand = 1;
    }
  }
  return wert;
}

// Division display of method 5: the shown value in divisions of the task.
void teilung(int32_t* flag, intptr_t* text) {
  if (amp.mv != 5 || akt.mstelle <= 0 || akt.messsystemmodus == 4) return;
  double teilungswert = akt.massb;
  double v = teilungswert != 0.0 ? lauf.anzeigewert / teilungswert : 0.0;
  if (v >= -0.25 && v < 0.0) v = 0.0;
  double viertel = std::fmod(std::fabs(v), 1.0) * 4.0;
  if (viertel > 1.0 && viertel < 3.0) {
    plat::copy_text(teilungstext, "   ");
  } else {
    live_werttext(teilungstext, sizeof teilungstext, v, 3, 0, 0);
  }
  if (flag) *flag = 1;
  if (text) *text = reinterpret_cast<intptr_t>(teilungstext);
}

}  // namespace

namespace kalk {

// The live value as a text of width breite with stellen decimals (inches for einheit above 0) into
// ziel of n bytes; a value too large or not finite shows as stars.
void live_werttext(char* ziel, size_t n, double wert, int breite, int stellen, int einheit) {
  if (n == 0) return;
  if (einheit > 0) wert /= zoll_mm;
  if (stellen < 0) stellen = 0;
  if (stellen > STELLEN_MAX) stellen = STELLEN_MAX;
  if (breite < 1) breite = 1;
  if (breite > TEXT - 1) breite = TEXT - 1;
  char text[64];
  if (!std::isfinite(wert) || std::fabs(wert) >= ANZEIGE_MAX) {
    int b = breite < static_cast<int>(sizeof text) - 1 ? breite : static_cast<int>(sizeof text) - 1;
    std::memset(text, '*', b);
    text[b] = 0;
  } else {
    // The value is bounded above, so the common format's text fits.
    sprint2d(text, &wert, breite, stellen);
  }
  plat::copy_text(ziel, n, text);
}

// The bar length (of breite) of a probe reading in digits, its zone, and whether it lies below the
// probe's range.
int tasterbalken(int digits, int breite) { return balken_standard(digits, breite, zonen()); }

// The zone of a probe reading in digits.
int tasterzone_von(int digits) { return zone_standard(digits, zonen()); }

// Whether a probe reading in digits lies below the probe's range.
bool taster_unter_bereich(int digits) { return digits < 0.995 * zonen().unten; }

}  // namespace kalk

// One live tick: reads X (counter unit or laser), the probe and the second
// axis, forms the shown value (`achswert` [4] with the frame correction),
// its text, the division text of method 5 and the probe bar. Arguments: the
// value text and the division text handed out, the first changed character,
// the division flag, the bar (width in, position out; -1 without the
// probe) and the beyond-range flag. Returns the state (see kalk/run.h).
extern "C" int fnl_MessenX(intptr_t* text, int32_t* first, int32_t* divisionFlag,
                           intptr_t* divisionText, int32_t* bar, int32_t* beyondRange) {
  if (divisionFlag) *divisionFlag = 0;
  if (beyondRange) *beyondRange = 0;
  int32_t fehler = 0;
  bool laser = lauf.lasermessung != 0 && !lauf.simulationsbetrieb;
  double x = laser ? fnd_LaserMesswert(&fehler, 0) : fnd_AchsMesswert(lauf.xkanal - 1, &fehler, 1);
  if (fehler == 0) {
    if (int w = fnl_OptionWert(71); w > 0) fnv_WarteSekunden(w * 0.01);
  }
  lauf.anzeigewert = x;  // the vibration test's axis sample
  fnv_Schwingungstest(5, 0, nullptr);

  int digits = 0;
  double wert = x;
  bool taster = lauf.tasterzone != 0;
  if (taster) wert = taster_lesen(x, bar, beyondRange, digits);
  else if (bar) *bar = -1;

  int zustand = 0;
  double zweit = 0.0;
  if (fehler != 0) {
    zustand = fehler == 11 || fehler == 12 ? fehler : 1;
  } else if (lauf.zachsaktiv) {
    int32_t fehler2 = 0;
    zweit = fnd_AchsMesswert(lauf.zachskanal == 2 ? 3 : 1, &fehler2, 2);
    if (fehler2 != 0) {
      zustand = fehler2 > 1 ? 4 : 2;
      if (fehler2 == 11 || fehler2 == 12) zustand = fehler2;
    } else {
      wert -= zweit;
    }
  }
  lauf.anzeigewert = wert;

  int mv = amp.mv;
  if ((mv == 5 || (mv >= 9 && mv <= 11)) && lauf.vorzeichenumkehr)
    lauf.anzeigewert = -lauf.anzeigewert;
  bool suche = lauf.suchrichtung != 0 || lauf.umkehrmodus != 0;
  if (!suche && (lauf.messkopfvariante || lauf.lasermessung) && akt.mstelle > 0)
    lauf.gestellkorrektur = fnd_GestellTemperaturkorrektur(1, lauf.anzeigewert + zweit, zweit);
  else lauf.gestellkorrektur = 0.0;
  if (zustand == 0 || zustand >= 11) achswert[4] = lauf.anzeigewert + lauf.gestellkorrektur;
  if (glob.maschinentyp == 15 && amp.geraetetyp[0] < 8) {
    double ibr = fnd_IBRMesswert();
    if (ibr > amp.tasteranzeige[1])
      achswert[4] += (ibr - amp.tasteranzeige[1]) * ganzzahl(amp.tasteranzeige[7]);
  }

  double gezeigt = lauf.anzeigewert + lauf.gestellkorrektur - lauf.nullversatz;
  if (fni_OptionWRing() && taster && lauf.kalibrierzustand != 3)
    live_werttext(werttext, sizeof werttext, digits * 0.1, ANZEIGEBREITE, nachkomma, 0);
  else live_werttext(werttext, sizeof werttext, gezeigt, ANZEIGEBREITE, nachkomma, akt.zoll);
  if (zustand == 0 && laser && lauf.laserzustand == 2) zustand = 3;
  if (zustand != 0 && zustand < 11) plat::copy_text(werttext, "__________");
  if (first) *first = fni_TextVergleich(letzterwert, werttext, vergleichslaenge);
  plat::copy_text(letzterwert, werttext);
  if (text) *text = reinterpret_cast<intptr_t>(werttext);

  teilung(divisionFlag, divisionText);
  if (lauf.kontrolllog) fnv_Kontrollzeile(werttext, lauf.anzeigewert);
  lauf.livezustand = zustand;
  return zustand;
}

// The probe bar of the probe window: reads a tick and places the two
// calibration marks. Arguments (out unless said): good (1 when the tick was
// good), mark 1 (bar width in), the mark width, mark 2, calibrating, show
// marks, probe kind (1 for the probe-display kind). True when the probe is
// read and the measuring system is on-line.
extern "C" int fnb_TesaBalken(int32_t* good, int32_t* mark1, int32_t* markWidth, int32_t* mark2,
                              int32_t* calibrating, int32_t* showMarks, int32_t* probeKind) {
  if (lauf.tasterzone == 0 || akt.messsystemmodus == 4) return 0;
  int32_t balken = mark1 ? *mark1 : 0;
  double W = balken;
  intptr_t t = 0;
  int32_t f = 0, d = 0, b = balken, a = 0;
  intptr_t dt = 0;
  int zustand = fnl_MessenX(&t, &f, &d, &dt, &b, &a);
  plat::copy_text(letzterwert, "**********");
  int32_t m1, m2, mb, kal = 0, zeigen = 0;
  if (lauf.kalibrierdigits[0] != 0 && lauf.kalibrierdigits[1] != 0 && lauf.tasterinkrement != 0.0) {
    double r, s;
    if (lauf.tasterart == 1) {
      r = lauf.spiegel ? 0.28 : 0.62;
      s = 0.1;
    } else if (messsystem.tastertyp == 2) {
      r = 0.475;
      s = 0.085;
    } else {
      r = 0.41;
      s = 0.2;
    }
    m1 = m2 = static_cast<int32_t>(W * r);
    mb = static_cast<int32_t>(W * s);
    zeigen = akt.mstelle == 0 || (akt.mstelle == 1 && lauf.reihe == 0) ? 1 : 0;
  } else {
    bool art1 = lauf.tasterart == 1;
    m1 = static_cast<int32_t>(W * (art1 ? 0.6 : 0.25));
    m2 = static_cast<int32_t>(W * (art1 ? 0.76 : 0.625));
    mb = static_cast<int32_t>(W * (art1 ? 0.08 : 0.125));
    if (lauf.kalibrierdigits[1] != 0) m2 = m1;
    else if (lauf.kalibrierdigits[0] != 0) m1 = m2;
    kal = 1;
    zeigen = 1;
  }
  if (mark1) *mark1 = m1;
  if (mark2) *mark2 = m2;
  if (markWidth) *markWidth = mb;
  if (calibrating) *calibrating = kal;
  if (showMarks) *showMarks = zeigen;
  if (good) *good = zustand == 0 ? 1 : 0;
  if (probeKind) *probeKind = lauf.tasterart == 1 ? 1 : 0;
  return 1;
}

// Probe calibration: start 1 requests a capture (the current point and the
// series return to the start), start 0 resets the increment, the state and
// the probe offset. Returns 0.
extern "C" int fnv_TesaNeukalib(int start) {
  if (start == 1) {
    if (lauf.kalibrierzustand == 1) lauf.kalibrierzustand = 4;
    int mv = amp.mv;
    akt.mstelle = (mv == 2 || mv == 13 || mv == 15) && amp.uv == 1 && !lauf.kreisanpassung ? 1 : 0;
    lauf.reihe = 0;
  } else if (start == 0) {
    lauf.tasterinkrement = 0.0;
    lauf.kalibrierzustand = 0;
    fni_TasterOffset(0);
  }
  return 0;
}

// Computes the probe increment from the two calibration readings and notes
// it in tesa.dat (emptied on the first call after start). Returns 0 when
// the file was written, else -1. Equal digits leave the increment unchanged.
extern "C" int fni_TasterInkrement(void) {
  int dd = lauf.kalibrierdigits[0] - lauf.kalibrierdigits[1];
  if (dd != 0) lauf.tasterinkrement = (lauf.kalibrierwert[0] - lauf.kalibrierwert[1]) / dd;
  lauf.kalibrierzustand = 2;
  FILE* f = plat::open_file("tesa.dat", kalibrierungen == 0 ? "w" : "a");
  ++kalibrierungen;
  if (!f) return -1;
  char zeilen[512];
  std::snprintf(zeilen, sizeof zeilen,
                "\n-%d---------------------"
                "\ninc=%12.5lf mm  // x0/x1=%12.5lf /%12.5lf  i0/i1=%d /%d  "
                "\nx0/x1=%12.5lf /%12.5lf  i0/i1=%d /%d  --> 1inc=%12.4lf \xB5m ",
                kalibrierungen, lauf.tasterinkrement, lauf.kalibrierwert[0], lauf.kalibrierwert[1],
                lauf.kalibrierdigits[0], lauf.kalibrierdigits[1], lauf.kalibrierwert[0],
                lauf.kalibrierwert[1], lauf.kalibrierdigits[0], lauf.kalibrierdigits[1],
                lauf.tasterinkrement * 1000.0);
  std::fputs(zeilen, f);
  return std::fclose(f) == 0 ? 0 : -1;
}

// Bar position of the probe-display kind's characteristic: piecewise linear
// over the breakpoints of type 1 or 2 from 0 to the width. Result truncated.
extern "C" int fnl_TasterKennlinie(int type, int width, int digits) {
  const Kennlinie& k = kennlinie[type == 2 ? 1 : 0];
  double d = digits;
  if (d <= k.x[0]) return 0;
  if (d >= k.x[5]) return width;
  for (int i = 0; i < 5; ++i) {
    if (d <= k.x[i + 1]) {
      double f = k.y[i] + (d - k.x[i]) / (k.x[i + 1] - k.x[i]) * (k.y[i + 1] - k.y[i]);
      return ganzzahl(f * width);
    }
  }
  return width;
}

// Analog bar position in pixels of a probe value x by the task's probe
// display parameters (1 lower, 2 upper, 4 centre, 5 zero-zone width) and
// the bar's two pixel ends that the dialog sets (settings commands 49, 50).
extern "C" int fnl_BalkenPosition(double value) {
  double unten = amp.tasteranzeige[1], oben = amp.tasteranzeige[2];
  double mitte = amp.tasteranzeige[4], zone = amp.tasteranzeige[5];
  double a = abfrage.balkenwert[0], b = abfrage.balkenwert[1];
  double e = mitte - zone / 2.0;
  double g = ganzzahl(a + (b - a) * 4.0 / 7.0);
  double f = ganzzahl(a + (b - a) * 3.0 / 7.0);
  double p;
  if (value < e) {
    p = e - unten != 0.0 ? (value - unten) / (e - unten) * (g - b) + b : b;
    if (p < 0.0) p = 0.0;
  } else if (value < e + zone) {
    p = (value - e) / zone * (f - g) + g;
  } else {
    double n = oben - e - zone;
    p = n != 0.0 ? (value - e - zone) / n * (a - f) + f : f;
  }
  return ganzzahl(p);
}

// The online Z display: reads the Z channel, warns once per excursion
// beyond the travel end, forms the Z text, `zwert` and the step display.
// Arguments: the Z text handed out, the state (1 inside, 2 outside -120..120
// mm; reported only when it changed, else 0), the step flag and step text.
// Returns the first changed character of the Z text; 0 when no online Z
// display applies.
extern "C" int fnl_OnlineZ(intptr_t* text, int32_t* state, int32_t* stepFlag, char** stepText) {
  if (state) *state = 0;
  if (stepFlag) *stepFlag = 0;
  if (!lauf.messkopfvariante && !lauf.lasermessung && !lauf.onlinezanzeige) return 0;
  int32_t fehler = 0;
  double z = fnd_AchsMesswert(lauf.zkanal == 4 ? 3 : 1, &fehler, 0);
  if (fehler == 0) {
    if (fnl_OptionWert(30) == 1) z /= 2.0;
    if (fnl_OptionWert(30) == 1 && lauf.zweikartenmodus) z /= 2.0;
    if (fnl_OptionWert(1) == 2) z = -z;
    if (z >= -Z_ENDE && z <= Z_ENDE) {
      lauf.zendewarnung = 0;
    } else if (!lauf.zendewarnung) {
      lauf.zendewarnung = 1;
      plat::beep(0xFFFFFFFF);
      plat::message_box(sprachtext(13, 53), "z Position", plat::MB_OK | plat::MB_ICONERROR);
    }
  }
  double gezeigt = z - lauf.znull;
  bool joch = amp.mv == 16 || (glob.kegelverfahren == 3 && lauf.zweitwertquelle);
  if (joch) gezeigt -= lauf.ywert * amp.tasteranzeige[10] * lauf.jochfaktor;
  int neu = 0;
  if (fehler != 0) {
    plat::copy_text(ztext, "     - ");
    lauf.zwert = KEIN_ZWERT;
  } else {
    live_werttext(ztext, sizeof ztext, gezeigt, ANZEIGEBREITE, nachkomma, akt.zoll);
    neu = gezeigt < -Z_GRENZE || gezeigt > Z_GRENZE ? 2 : 1;
    if ((lauf.zbezugschalter && amp.mv != 12) ||
        (amp.mv == 12 && amp.uv == 0 && lauf.zbezugschalter == 2))
      lauf.zbezug = gezeigt;
    lauf.zwert = gezeigt + lauf.znull + lauf.zversatz;
  }
  if (neu != 0 && neu != lauf.zzustand) {
    if (state) *state = neu;
    if (neu == 2 && lauf.piepdauer > 0.0) plat::beep(0xFFFFFFFF);
  }
  if (neu != 0) lauf.zzustand = neu;
  plat::append_text(ztext, sizeof ztext, "    ");
  ztext[11] = 0;
  int erste = fni_TextVergleich(letzterz, ztext, vergleichslaenge);
  plat::copy_text(letzterz, ztext);
  if (text) *text = reinterpret_cast<intptr_t>(ztext);

  if (lauf.zschritt && lauf.zschrittweite != 0.0 && fehler == 0) {
    double start = lauf.zschrittstart;
    if (!lauf.reihe) start -= lauf.zschrittweite / 2.0;
    int n = ganzzahl(std::floor((lauf.zwert - lauf.zversatz - start) / lauf.zschrittweite));
    double lage = n * lauf.zschrittweite + lauf.zschrittstart - lauf.znull;
    if (lauf.reihe == 1) lage += lauf.zschrittweite / 2.0;
    char lagetext[TEXT];
    live_werttext(lagetext, sizeof lagetext, lage, ANZEIGEBREITE, nachkomma, akt.zoll);
    std::snprintf(zschritttext, sizeof zschritttext, "<%d> %s", n, lagetext);
    if (stepFlag) *stepFlag = 1;
  } else {
    plat::copy_text(zschritttext, "0000");
  }
  if (stepText) *stepText = zschritttext;
  return erste;
}

namespace {

// The Y value text of the online display, handed out until the next call.
char ywerttext[TEXT];
const bool ywerttext_gemerkt = kalk::zustand().keep(ywerttext);

}  // namespace

// The yoke display and the second online value. Arguments: the yoke text
// handed out, its first changed character, the shown flag and the second
// value's text. Returns 1 when a second online value was formed, else 0.
extern "C" int fnl_OnlineZJoke(intptr_t* text, int32_t* first, int32_t* shown, char** yokeText) {
  if (shown) *shown = 0;
  if (lauf.jochgeraet) {
    double wert = 0.0;
    if (lauf.jochgeraet == 1) {
      thermio_aufrufe.Dantrel_check(2, 2, 0, 0, &wert);
    } else {
      int kanal = amp.geraetetyp[0] == 6 || amp.geraetetyp[0] == 7 ? 5 : 4;
      if (amp.geraetetyp[1] == 5) ++kanal;
      wert = IBR_wert(kanal, 0);
    }
    live_werttext(jochtext, sizeof jochtext, wert - lauf.jochnull, ANZEIGEBREITE, nachkomma,
                  akt.zoll);
    if (first) *first = fni_TextVergleich(letzterjoch, jochtext, vergleichslaenge);
    plat::copy_text(letzterjoch, jochtext);
    if (text) *text = reinterpret_cast<intptr_t>(jochtext);
    if (shown) *shown = 1;
  }
  bool quelle =
      lauf.zweitwertquelle || lauf.messkopfvariante || lauf.lasermessung || lauf.onlinezanzeige;
  if (!quelle || akt.messsystemmodus != 1) return 0;
  int32_t fehler = 0;
  lauf.ywert = fnd_OnlineYWert(0, &fehler);
  if (fehler != 0) {
    plat::copy_text(ywerttext, "     - ");
    lauf.ywert = 0.0;
  } else {
    live_werttext(ywerttext, sizeof ywerttext, -lauf.ywert, ANZEIGEBREITE, nachkomma, akt.zoll);
  }
  if (yokeText) *yokeText = ywerttext;
  return 1;
}

// The second online value of method 16 and taper method 3 from the
// configured source (1 encoder box, 2 IBR probe, 3 the IK220's channel 2);
// 0 otherwise. The error receives the read's error.
extern "C" double fnd_OnlineYWert(int /*ignored*/, int32_t* error) {
  if (error) *error = 0;
  bool anwendbar = amp.mv == 16 || (glob.kegelverfahren == 3 && lauf.zweitwertquelle);
  if (!anwendbar) return 0.0;
  double wert = 0.0;
  switch (lauf.zweitwertquelle) {
    case 1: {
      int e = thermio_aufrufe.Dantrel_check(2, 2, 0, 0, &wert);
      if (error) *error = e;
      return wert;
    }
    case 2: {
      // The probe channel is read only when the run allows it.
      if (!fni_ImmerEins()) return 0.0;
      int k = amp.geraetetyp[0] == 6 || amp.geraetetyp[0] == 7 ? 5 : 4;
      if (amp.geraetetyp[1] == 5) ++k;
      if (lauf.zweitwertquelle == 2) ++k;
      return IBR_wert(k > 7 ? 7 : k, 0);
    }
    case 3: {
      lauf.signalperiode = 0.02;
      lauf.lesefehler = 0;
      int e = fni_IK220Lesen(2, 0);
      if (error) *error = e != 0 && lauf.lesefehler == 0 ? 1 : lauf.lesefehler;
      return achswert[2];
    }
    default: return 0.0;
  }
}

// The two travel distances of the dial-gauge test: each text is read as a
// number; a value outside 0 < v <= 5 (or a call with argc 1) keeps the
// stored one; the larger is `fw_weg1`. Both are written back (each text
// buffer holds at least 16 characters). Returns 0.
extern "C" int fnl_Fw_wege(int argc, char** first, char** second) {
  double w[2] = {lauf.fw_weg1, lauf.fw_weg2};
  char** texte[2] = {first, second};
  for (int i = 0; i < 2; ++i) {
    if (argc == 1 || !texte[i] || !*texte[i]) continue;
    double v = std::atof(*texte[i]);
    if (akt.zoll) v *= zoll_mm;
    if (v > 0.0 && v <= FW_MAX) w[i] = v;
  }
  lauf.fw_weg1 = w[0] >= w[1] ? w[0] : w[1];
  lauf.fw_weg2 = w[0] >= w[1] ? w[1] : w[0];
  if (first && *first) live_werttext(*first, 16, lauf.fw_weg1, feldbreite, nachkomma, akt.zoll);
  if (second && *second) live_werttext(*second, 16, lauf.fw_weg2, feldbreite, nachkomma, akt.zoll);
  return 0;
}

// The direction picture of the dial-gauge test (methods 9 to 11 with
// instrument kind 4): tracks the current value against the turning mark.
// The picture name is handed out. Returns the direction state, 2 with a
// picture lock, 0 for other tasks.
extern "C" int fnl_ChartRichtung(char** picture) {
  int mv = amp.mv;
  if (mv < 9 || mv > 11 || lauf.pruefmittelart != 4) return 0;
  if (lauf.richtungszustand > 2) lauf.richtungszustand -= 2;
  double wert = achswert[4];
  int g = geraet.zaehlrichtung[0] == 2 ? -1 : 1;
  if (!lauf.vorzeichenumkehr) g = -g;
  int zustand;
  if (lauf.richtungszustand == 0) {
    lauf.fw_marke = wert;
    lauf.fw_spur = wert;
    zustand = 1;
  } else {
    if (g * (lauf.fw_spur - wert) > lauf.fw_weg2) {
      lauf.fw_marke = wert;
      lauf.fw_spur = wert + g * lauf.fw_weg2;
    }
    if (g * (wert - lauf.fw_spur) > 0.0) lauf.fw_spur = wert;
    if (g * (lauf.fw_marke - wert) > 0.0) lauf.fw_marke = wert;
    zustand = g * (wert - lauf.fw_marke) > lauf.fw_weg1 ? 2 : 1;
  }
  if (g < 0) zustand += 2;
  lauf.richtungszustand = zustand;
  std::snprintf(bildname, sizeof bildname, "bitmaps\\div\\fw%d.bmp", zustand);
  if (picture) *picture = bildname;
  return lauf.bildsperre ? 2 : zustand;
}
