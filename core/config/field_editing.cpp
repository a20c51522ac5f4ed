// Editing of one measuring-parameter field: the typed text is read (with
// fractions for threads per inch, degrees-minutes-seconds for angles),
// converted from the display unit to millimetres, checked against the
// field's bounds, stored in the task data and handed back as the text the
// row shows from now on. Also the rule that maps the method's nominal size
// to `nennmass` and back, and the gear-angle text.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "parameter_internal.h"
#include "platform/text.h"
#include "service/service.h"

using namespace kalk;

namespace {

constexpr int ERGEBNISTEXT = 63;   // characters of the text handed back
constexpr int KENNUNG = 42;        // characters of the gauge identifier
constexpr int BEZEICHNUNG = 24;    // characters of the designation
constexpr int ERSTTEXT = 47;       // characters of the first instrument text

// Text forms written into the work line.
void standard(double v) {
  fni_WertText(zeilenpuffer, &v, std::min(feldbreite, 60), nachkomma, akt.zoll);
}
void form(double v, int w, int d) {
  char text[128];
  sprint2d(text, &v, w, d);
  plat::copy_text(zeilenpuffer, text);
}
void winkeltext(double a) {
  char text[128] = "";
  fnv_WinkelText(text, a);
  text[sizeof text - 1] = 0;
  plat::copy_text(zeilenpuffer, text);
}

// Error limit (codes 40..46), and the length form of the deviations: typed
// in micrometres (mm) or inches, held in mm.
void fehlergrenze(double x, double& grenze) {
  const double max = anwendungsmax;
  if (std::fabs(x) > (akt.zoll ? max : max * 1000)) x = 0;
  if (akt.zoll) {
    grenze = x * 25.4;
    fni_WertText(zeilenpuffer, &grenze, std::min(feldbreite, 60), nachkomma, 1);
  } else {
    grenze = x / 1000;
    form(x, 7, 2);
  }
}

// Upper or lower deviation (codes 4, 5, 103, 104). oben: the upper one;
// zweitform: the angle mode whenever the limits are angles and no taper
// method forces the value to 0.
void abmass(double x, bool oben, bool zweitform) {
  double& ziel = oben ? akt.abmass_oben : akt.abmass_unten;
  const int kv = glob.kegelverfahren;
  const bool winkel = zweitform ? geraet.kegelgrenzwinkel != 0
                                : (kv != 0 && geraet.kegelgrenzwinkel != 0);
  if (winkel) {
    double a = fnv_WinkelLesen(zeilenpuffer, 1);
    if (a <= PI / 8 && a >= -PI / 8) ziel = a;
    winkeltext(ziel);
    return;
  }
  if (!zweitform && kv == 1 && !geraet.kegelgrenzwinkel && (innenmessung != 0) == oben) x = 0;
  fehlergrenze(x, ziel);
}

// Stores v into the variable when the condition holds; the text is the
// stored value in the standard form.
void laenge(double& ziel, double v, bool gut) {
  if (gut) ziel = v;
  standard(ziel);
}

double* fehlergrenzen[7] = {&serie.grenze_fges, &serie.grenze_fu,  &serie.grenze_fe,
                            &serie.grenze_ft,   &serie.grenze_fw,  &serie.grenze_fme,
                            &serie.grenze_fmax};

// Runs of digits of the typed numbers; the fraction parts stop at position 14.
size_t ziffern(const char* t, size_t i, size_t bis) {
  while (i <= bis && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  return i;
}

// The fraction N/D read from position i; value added to wert.
double bruch(const char* t, size_t i, double wert) {
  size_t n0 = i;
  i = ziffern(t, i, 14);
  if (t[i] != '/') return -9;
  double zaehler = std::atof(std::string(t + n0, i - n0).c_str());
  size_t d0 = ++i;
  i = ziffern(t, i, 14);
  if (t[i] != 0) return -11;
  double nenner = std::atof(std::string(t + d0, i - d0).c_str());
  if (nenner == 0) return -12;
  return wert + zaehler / nenner;
}

}  // namespace

namespace kalk {

// The variable that holds the nominal size of the current method.
double& nennmass_des_verfahrens() {
  switch (amp.mv) {
    case 3:
    case 4:
    case 8:
    case 16:
      return akt.massa;
    case 5:
      return akt.massb;
    case 7:
      return amp.uv > 1 ? akt.massc : akt.kegelvj;
    default:
      return akt.massc;
  }
}

}  // namespace kalk

extern "C" void fnv_NennmassHolen(void) { akt.nennmass = nennmass_des_verfahrens(); }

extern "C" void fnv_NennmassAblegen(void) { nennmass_des_verfahrens() = akt.nennmass; }

extern "C" void fnv_ZahnWinkelText(void) {
  char a[32], b[32], text[80];
  double w = bericht.zahnradwinkel, h = seriell.helixwinkel;
  sprint2d(a, &w, 5, 2);
  sprint2d(b, &h, 5, 2);
  plat::copy_text(text, a);
  plat::append_text(text, "\xB0");
  plat::append_text(text, " /");
  plat::append_text(text, b);
  plat::append_text(text, "\xB0");
  fnv_LeerzeichenEntfernen(text);
  plat::copy_text(seriell.helixtext, text);
}

// A typed number, with fractions: "11 1/2", "3/4", "12" or, with decimalMode
// 0, "11.5". The text is changed in place (leading blanks become "0",
// trailing blanks go). Negative results are error codes.
extern "C" double fnd_EingabeZahl(char* text, int decimalMode) {
  if (!text) return -3;
  for (char* p = text; *p == ' '; ++p) *p = '0';
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = 0;
  if (!std::isdigit(static_cast<unsigned char>(text[0]))) return -3;
  size_t i = 0;
  while (i < 15 && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  char c = text[i];
  double wert;
  if (c == 0 || (c == '.' && decimalMode == 0)) {
    for (const char* p = text; *p; ++p)
      if (!std::isdigit(static_cast<unsigned char>(*p)) && *p != '.') return -6;
    wert = std::atof(text);
  } else if (c == '.') {
    return decimalMode == 1 ? -4 : -2;
  } else if (c == ' ') {
    double ganz = std::atof(std::string(text, i).c_str());
    size_t j = i;
    while (text[j] == ' ' || text[j] == '\t') ++j;
    if (!std::isdigit(static_cast<unsigned char>(text[j]))) return -8;
    wert = bruch(text, j, ganz);
    if (wert < 0) return wert;
  } else if (c == '/') {
    wert = bruch(text, 0, 0);
    if (wert < 0) return wert;
  } else {
    return -5;
  }
  return static_cast<double>(static_cast<float>(wert));
}

// Edits one parameter field: index 0..19 a row position, 20 and above the
// field code itself. -1 not editable here, 0 stored, 1 stored and the rows
// rebuilt, 2 stored and the labels changed.
extern "C" int fnl_MessparEditfeld(int index, char** text) {
  if (index < 0 || !text || !*text) return -1;
  const int c = index < FELDCODES ? feldcode[index] : index;
  char getippt[ZEILENPUFFER];
  plat::copy_text(getippt, *text);
  plat::copy_text(zeilenpuffer, getippt);
  double x = 0;
  if (c == 16 && akt.gangprozoll) x = fnd_EingabeZahl(zeilenpuffer, 0);
  else if (c > 2) x = std::atof(getippt);
  if (c < 1 || c > 104) return -1;
  const double f = akt.zoll ? 25.4 : 1.0;
  const double v = x * f;
  const double MAX = anwendungsmax;
  const int mv = amp.mv;
  int ergebnis = 0;
  switch (c) {
    case 1:
      plat::copy_text_n(geraet.zweitkennung, sizeof geraet.zweitkennung, getippt, ERSTTEXT);
      break;
    case 2: {
      zeilenpuffer[KENNUNG] = 0;
      if (par.vorgabefest && !par.kennunggeaendert && std::strcmp(zeilenpuffer, amp.kennung) != 0)
        par.kennunggeaendert = 1;
      plat::copy_text(amp.kennung, zeilenpuffer);
      break;
    }
    case 3:
      laenge(akt.massc, v, v > 0 && v <= MAX);
      ergebnis = mv == 13 ? 1 : 0;
      break;
    case 4:
    case 5:
    case 103:
    case 104:
      abmass(x, c == 4 || c == 103, c > 100);
      break;
    case 9:
      laenge(bericht.kugelmass_unten, v, v > 0 && v <= MAX);
      break;
    case 10:
      laenge(bericht.kugelmass_oben, v, v > 0 && v <= MAX);
      break;
    case 14:
      zeilenpuffer[BEZEICHNUNG] = 0;
      plat::copy_text(amp.satzname, zeilenpuffer);
      break;
    case 15:
      laenge(akt.massa, v, v >= 0 && v <= MAX);
      ergebnis = 1;
      break;
    case 16:
      if (akt.gangprozoll) {
        double n = x;
        if (n <= 0.1) n = akt.massb > 0 ? 25.4 / akt.massb : 0;
        if (n > 0.1) akt.massb = 25.4 / n;
        form(n, 8, 4);
      } else {
        // A pitch of 0 or below is refused as well as one beyond the limit.
        laenge(akt.massb, v, v > 0 && v <= MAX);
      }
      ergebnis = 1;
      break;
    case 17: {
      double w = v;
      if (w <= 0 || w > MAX || akt.gangzahl <= 0) w = akt.massb * akt.gangzahl;
      else akt.massb = w / akt.gangzahl;
      standard(w);
      break;
    }
    case 18:
      if (x > 10 && x <= 90) {
        akt.flankenwinkel = x;
        bericht.halbflanke[0] = bericht.halbflanke[1] = x / 2;
      }
      form(akt.flankenwinkel, 8, 2);
      ergebnis = 1;
      break;
    case 24:
      laenge(akt.massd, v, v >= 0 && (v <= MAX || (mv == 5 && v < 1000)));
      break;
    case 25:
      laenge(akt.massb, v, v > 0 && v <= MAX);
      ergebnis = 1;
      break;
    case 27: {
      int n = static_cast<int>(x);
      if (n > 0 && n <= 30) akt.gangzahl = n;
      form(akt.gangzahl, 5, 0);
      break;
    }
    case 30:
      laenge(akt.pruefebene, v, std::fabs(v) <= MAX);
      break;
    case 31:
    case 76:
      ergebnis = 1;
      break;
    case 33:
      if (glob.kegelverfahren == 4) {
        double a = fnv_WinkelLesen(getippt, 0);
        if (a > PI / 180 * 16.699) a = 0;
        winkeltext(a);
        akt.kegelvj = 2 * std::tan(a);
        char winkel[ZEILENPUFFER];
        plat::copy_text(winkel, zeilenpuffer);
        plat::copy_text(par.feld29text, fncp_KegelPositionen());
        plat::copy_text(parfeld[29].text, par.feld29text);
        plat::copy_text(zeilenpuffer, winkel);
        ergebnis = 2;
      } else {
        double w = x;
        if (seriell.winkelanzeige) w = 2 * std::tan(fnv_WinkelLesen(getippt, 0) / 2);
        if (w > 0 && w <= 2.1) akt.kegelvj = w;
        if (seriell.winkelanzeige) {
          winkeltext(2 * std::atan(akt.kegelvj / 2));
        } else {
          form(akt.kegelvj, std::min(feldbreite, 60), 5);
        }
      }
      break;
    case 34:
      laenge(akt.kegellaenge, v, v >= 0 && v <= 10000);
      break;
    case 37:
      laenge(serie.bereichsanfang, v, std::fabs(v) <= MAX);
      break;
    case 38:
      laenge(serie.bereichsende, v, std::fabs(v) <= MAX);
      break;
    case 39:
      laenge(serie.mindestschritt, v, std::fabs(v) <= MAX);
      break;
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
      fehlergrenze(x, *fehlergrenzen[c - 40]);
      break;
    case 47:
      laenge(bericht.teilkreis, v, v > 0 && v <= MAX);
      break;
    case 49:
      laenge(bericht.kugelnenn, v, v >= 0 && v <= MAX);
      break;
    case 50: {
      int n = static_cast<int>(x);
      if (n > 0 && n <= 1000) bericht.zaehnezahl = n;
      form(bericht.zaehnezahl, 5, 0);
      break;
    }
    case 51:
    case 100:
      if (x > 5 && x <= 90) {
        bericht.zahnradwinkel = x;
        if (c == 51) fnv_ZahnWinkelText();
      }
      form(bericht.zahnradwinkel, c == 51 ? 8 : 5, 2);
      break;
    case 55: {
      fnv_NennmassHolen();
      double w = v;
      if (w < 0 || w > MAX) w = akt.nennmass + akt.abmass_oben;
      akt.abmass_oben = w - akt.nennmass;
      if (glob.toleranzart == 2) {
        akt.nennmass = w;
        akt.abmass_oben = 0;
      }
      fnv_NennmassAblegen();
      standard(w);
      ergebnis = mv == 13 ? 1 : 0;
      break;
    }
    case 56: {
      fnv_NennmassHolen();
      double w = v;
      if (w < 0 || w > MAX) {
        // A refused entry keeps the lower deviation.
        w = akt.nennmass + akt.abmass_unten;
      } else {
        akt.abmass_unten = 0;
        double s = w - akt.nennmass;
        akt.nennmass = w;
        if (glob.toleranzart == 3) akt.abmass_oben = 0;
        else akt.abmass_oben -= s;
      }
      fnv_NennmassAblegen();
      standard(w);
      ergebnis = mv == 13 ? 1 : 0;
      break;
    }
    case 58:
    case 101:
      if (x > 0 && x <= 80) {
        seriell.helixwinkel = x;
        if (c == 58) fnv_ZahnWinkelText();
      }
      form(seriell.helixwinkel, c == 58 ? 8 : 5, 2);
      break;
    case 59:
      laenge(konf.kegellaenge1, v, std::fabs(v) <= MAX);
      break;
    case 60:
      laenge(konf.kegellaenge2, v, std::fabs(v) <= MAX);
      break;
    case 64: {
      int n = static_cast<int>(x);
      if (n >= 1 && n <= 20) konf.punkteproebene = n;
      form(konf.punkteproebene, 5, 0);
      break;
    }
    case 65:
      laenge(konf.feld65laenge, v, v >= 0 && v <= 400);
      break;
    case 71:
      laenge(geraet.feld71, v, std::fabs(v) <= MAX);
      break;
    case 72:
      laenge(geraet.feld72, v, std::fabs(v) <= MAX);
      break;
    case 73:
      laenge(geraet.feld73, v, std::fabs(v) <= 20);
      break;
    case 75:
      if (x >= 0 && x <= 100) glob.ausdehnung_lehre = x;
      ergebnis = 1;
      break;
    case 81:
      laenge(messsystem.objekthoehe, v, v > 0 && v <= 400);
      break;
    case 102: {
      double a = fnv_WinkelLesen(getippt, 0);
      winkeltext(a);
      akt.kegelvj = 2 * std::tan(a / 2);
      ergebnis = 2;
      break;
    }
    default:
      return -1;
  }
  plat::copy_text_n(par.ergebnistext, sizeof par.ergebnistext, zeilenpuffer, ERGEBNISTEXT);
  *text = par.ergebnistext;
  if (ergebnis == 1) fnv_Messparameter(amp.mv, amp.uv);
  else fnv_ParameterfelderFuellen();
  return ergebnis;
}
