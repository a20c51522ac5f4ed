// Method choice and application limits: which method applies when the
// operator picks one, which sub-method is selected and which of the three
// sub-method buttons `uvknopf` exist, carry which labels and may be pressed;
// the reset on a method change; the machine's application limits of the
// method (smallest and largest size, largest difference between a standard
// and the size it stands for); and two helpers of the taper and bending
// fields of the parameter list.
#include <cmath>

#include "config/configuration_internal.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/text.h"

namespace kalk {

double anwendungsmin = 0.0;
double anwendungsmax = 4064.0;
double anwendungstol = 410.0;
// The limits at load, noted for the reset of tests.
const bool grenzen_gemerkt = zustand().keep({{&anwendungsmin, sizeof anwendungsmin},
                                             {&anwendungsmax, sizeof anwendungsmax},
                                             {&anwendungstol, sizeof anwendungstol}});

}  // namespace kalk

using namespace kalk;

namespace {

constexpr double GROESSTMASS = 4064.0;

// Error terms of the instrument tasks, by index in `fehlerwert`.
enum { FE = 0, FU = 1, FGES = 2, FT = 3, FW = 4, FMAX = 5, FME = 6 };

// Whether the machine type is one of the restricted machines (2, 4, 11, 16).
bool eingeschraenkte_maschine() {
  int t = glob.maschinentyp;
  return t == 2 || t == 4 || t == 11 || t == 16;
}

// Marks all deviation terms of the series as not measured.
void alle_fehlerwerte_loeschen() {
  for (double& w : serie.fehlerwert) w = -1.0;
}

// The reset of the instrument tasks on a method choice (methods 9 to 11).
void messmittel_zuruecksetzen(int m, int term) {
  const int vorgabe = glob.messmittelvorgabe;
  if (vorgabe == 0) {
    serie.fehlerart = term;
    alle_fehlerwerte_loeschen();
    if (m == 9) serie.anzahl[1] = 0;
  } else if (m == 9) {
    switch (vorgabe) {
      case 12: serie.fehlerwert[FU] = serie.fehlerwert[FGES] = -1.0; break;
      case 13:
        serie.fehlerwert[FT] = -1.0;
        serie.anzahl[1] = 0;
        break;
      case 14: serie.fehlerwert[FW] = -1.0; break;
      default:
        for (int i = 0; i < 4; ++i) serie.fehlerwert[i] = -1.0;
        serie.anzahl[1] = 0;
        serie.fehlerart = 0;
        break;
    }
  } else {
    if (vorgabe == 14 && m == 10) serie.fehlerwert[FW] = -1.0;
    if (vorgabe == 15) serie.fehlerwert[FME] = -1.0;
    if (vorgabe == 16) serie.fehlerwert[FMAX] = -1.0;
  }
  double massgebend = m == 9 ? serie.fehlerwert[FE] : serie.fehlerwert[FME];
  if (massgebend < 0.0) serie.gemessen[0] = 0;
}

// Labels sub-method button knopf with language text section.number.
void beschriften(int knopf, int abschnitt, int nummer) {
  plat::copy_text(uvknopf[knopf].text, kerntext(abschnitt, nummer));
}

// Locks sub-method button knopf and clears its label.
void sperren(int knopf) {
  uvknopf[knopf].aktiv = 0;
  uvknopf[knopf].text[0] = '\0';
}

// Work text of one value: the formatter writes any double (up to 309
// integer digits) in full before it is appended bounded.
constexpr int werttext = 400;

// One value with width 7 in the display unit.
void wert_anhaengen(double wert) {
  char text[werttext];
  fni_WertText(text, &wert, 7, 3 + 2 * akt.zoll, akt.zoll);
  plat::append_text(zeilenpuffer, sizeof zeilenpuffer, text);
}

// A value of the bending text, corrected for bending, in the standard form.
void biegewert_anhaengen(double x) {
  char text[werttext];
  double c = x - fnd_Aufbiegungskorrektur(x);
  fni_WertText(text, &c, feldbreite, nachkomma, akt.zoll);
  plat::append_text(zeilenpuffer, sizeof zeilenpuffer, text);
}

}  // namespace

// Writes the limit code into *toleranceKind and returns the method.
extern "C" int fnl_AskMessverfahren(int* toleranceKind) {
  if (toleranceKind) *toleranceKind = glob.toleranzart;
  return amp.mv;
}

// Checks the application limits of the task's method.
extern "C" void fnv_PruefeAnwendungsgrenzen(void) { fnv_Anwendungsgrenzen(amp.mv); }

// The application limits of the method with the current sub-method.
extern "C" void fnv_Anwendungsgrenzen(int m) {
  const int uv = amp.uv >= 0 && amp.uv <= 2 ? amp.uv : 0;
  static const double kleinst[][3] = {
      {0, 0, 0},          // method 1
      {4, 0.46, 1.0},     // 2 (also 13 and 15)
      {0.762, 1.3, 0},    // 3
      {4.3, 1.3, 37.0},   // 4
      {0.3, 0, 0},        // 5
      {0, 1.0, 0},        // 7
      {0.762, 2.54, 0},   // 8
      {6.85, 17.7, 0},    // 12
  };
  int zeile = -1;
  switch (m) {
    case 1: zeile = 0; break;
    case 2: case 13: case 15: zeile = 1; break;
    case 3: zeile = 2; break;
    case 4: zeile = 3; break;
    case 5: zeile = 4; break;
    case 7: zeile = 5; break;
    case 8: zeile = 6; break;
    case 12: zeile = 7; break;
    default: break;
  }
  anwendungsmin = zeile < 0 ? 0.0 : kleinst[zeile][uv];
  anwendungsmax = GROESSTMASS;

  const int typ = glob.maschinentyp;
  double tol = 410.0;
  if (akt.messsystemmodus == 3 &&
      (m == 7 || ((m == 1 || m == 14) && typ != 2 && typ != 3 && typ != 4)))
    tol *= 2;
  if (akt.modus3sperre &&
      ((m == 2 && uv == 0) || m == 3 || m == 10 || m == 11 || (m == 4 && (uv == 0 || uv == 2)) ||
       (m == 12 && typ != 3) || ((m == 13 || m == 15) && uv == 0)))
    tol *= 2;
  if (einrichtung_typ7schalter()) tol = 305.0;
  if (einrichtung_typ9variante() || einrichtung_layoutzustand()) tol = GROESSTMASS;
  anwendungstol = tol;
}

// Settles the method and sub-method the operator picked and writes the
// three sub-method buttons.
extern "C" int fnv_AskUnterverfahren(int* method, int* subMethod, int* disabledA,
                                     int* disabledB) {
  int gesperrtA = -1, gesperrtB = -1;
  int m = method ? *method : amp.mv;
  if (m == 6) m = amp.mv == 6 ? 1 : amp.mv;
  const bool eingeschraenkt = eingeschraenkte_maschine();
  if (eingeschraenkt && (m == 1 || m == 2 || m == 4 || m == 13 || m == 15)) gesperrtA = 1;
  if (m != amp.mv) fnv_VerfahrenWechsel();
  for (uvknopf_t& k : uvknopf) k.aktiv = (m == 6 || m == 17) ? 0 : 1;

  const bool typ7 = einrichtung_typ7schalter() != 0;
  int unter;
  if (m == amp.mv) {
    unter = amp.uv;
  } else {
    unter = (typ7 && (m == 1 || m == 3)) ? 1 : 0;
    amp.mv = m;
    fnv_VerfahrenWechsel();
  }
  if (amp.mv != 7) glob.kegelverfahren = 0;
  fnv_Anwendungsgrenzen(m);

  const bool variante1 = einrichtung_typ6variante() == 1;
  switch (m) {
    case 1:
      beschriften(0, 2, 26);
      beschriften(1, 8, 27);
      sperren(2);
      break;
    case 2: case 13: case 15:
      beschriften(0, 6, 27);
      beschriften(1, 8, 27);
      beschriften(2, 6, 29);
      if (glob.maschinentyp == 9 || variante1 || glob.maschinentyp == 16 || m != 2)
        uvknopf[2].aktiv = 0;
      break;
    case 3:
      beschriften(0, 6, 25);
      beschriften(1, 6, 26);
      sperren(2);
      if (typ7) gesperrtB = 0;
      break;
    case 4:
      beschriften(0, 6, 27);
      beschriften(1, 8, 27);
      beschriften(2, 6, 30);
      if (glob.maschinentyp == 8) {
        uvknopf[2].aktiv = 0;
        gesperrtA = 0;
        unter = 1;
      }
      if (variante1) {
        uvknopf[2].aktiv = 0;
        if (unter > 1) unter = 0;
      }
      break;
    case 5:
      beschriften(0, 6, 31);
      sperren(1);
      sperren(2);
      break;
    case 7:
      beschriften(0, 1, 188);
      beschriften(1, 8, 3);
      beschriften(2, 8, 27);
      if (eingeschraenkt) gesperrtB = 2;
      break;
    case 8: case 16:
      beschriften(0, 6, 34);
      beschriften(1, 6, 35);
      sperren(2);
      break;
    case 9:
      beschriften(0, 5, 17);
      beschriften(1, 5, 18);
      beschriften(2, 5, 19);
      messmittel_zuruecksetzen(9, FE);
      break;
    case 10:
      beschriften(0, 5, 20);
      beschriften(1, 8, 23);
      sperren(2);
      messmittel_zuruecksetzen(10, FME);
      break;
    case 11:
      beschriften(0, 5, 21);
      beschriften(1, 5, 22);
      beschriften(2, 5, 23);
      messmittel_zuruecksetzen(11, FME);
      break;
    case 12:
      beschriften(0, 2, 21);
      beschriften(1, 2, 22);
      sperren(2);
      break;
    case 14:
      if (amp.satzart == 4) beschriften(0, 6, 27);
      else beschriften(0, 2, 26);
      sperren(1);
      sperren(2);
      break;
    case 19:
      beschriften(0, 8, 27);
      sperren(1);
      sperren(2);
      break;
    default: break;  // 6, 17, 18: the labels stay
  }
  if (subMethod) *subMethod = unter;
  if (disabledA) *disabledA = gesperrtA;
  if (disabledB) *disabledB = gesperrtB;
  if (method) *method = m;
  return m;
}

// The reset on a method change.
extern "C" void fnv_VerfahrenWechsel(void) {
  amp.uv = 0;
  amp.kennung[0] = '\0';
  akt.mstelle = 0;
  akt.serienzaehler = 0;
  akt.punkte = 0;
  akt.tabellenmittel = 0.0;
  akt.aussertoleranz = 0;
  akt.ausgewertet = 0;
  akt.anzeigeversatz = 0.0;
  akt.parameterquelle = 0;
  if (amp.mv == 12) akt.einstellmass = 0.0;
  aussenauftrag_methodenwechsel();
  glob.messmittelvorgabe = 0;
  alle_fehlerwerte_loeschen();
}

// The two probing positions of a taper as the label of field 29.
extern "C" char* fncp_KegelPositionen(void) {
  double s = std::sin(std::atan(akt.kegelvj / 2.0));
  plat::copy_text(zeilenpuffer, sizeof zeilenpuffer, "->");
  plat::append_text(zeilenpuffer, sizeof zeilenpuffer, kerntext(8, 21));
  plat::append_text(zeilenpuffer, sizeof zeilenpuffer, ": ");
  wert_anhaengen(30.0 + 100.0 * s);
  plat::append_text(zeilenpuffer, sizeof zeilenpuffer, ",");
  wert_anhaengen(30.0 - 100.0 * s);
  plat::append_text(zeilenpuffer, sizeof zeilenpuffer, " ");
  plat::append_text(zeilenpuffer, sizeof zeilenpuffer, einheitentext[akt.zoll ? 1 : 0]);
  return zeilenpuffer;
}

// The bending correction of a nominal diameter d in mm.
extern "C" double fnd_Aufbiegungskorrektur(double d) {
  if (fnl_OptionWert(88) == 0) amp.aufbiegungsart = 1;
  if (fnl_OptionWert(99) != 0) amp.aufbiegungsart = 0;
  if (amp.aufbiegungsart == 0) return 0.0;
  const bool zweiter = geraet.aufbiegungsmodus > 0;
  if (d < 52.0) return (zweiter ? 0.000027 : 0.000021) * d;
  return zweiter ? 0.000126 * d - 0.005166 : 0.00006 * d - 0.00198;
}

// The text of field 76 of method 13: the corrected size or limits.
extern "C" char* fncp_AufbiegungText(void) {
  const double n = akt.nennmass, es = akt.abmass_oben, ei = akt.abmass_unten;
  zeilenpuffer[0] = '\0';
  switch (glob.toleranzart) {
    case 2:
      plat::append_text(zeilenpuffer, sizeof zeilenpuffer, " < ");
      biegewert_anhaengen(n + ei);
      break;
    case 3:
      plat::append_text(zeilenpuffer, sizeof zeilenpuffer, " > ");
      biegewert_anhaengen(n + es);
      break;
    case 4:
      biegewert_anhaengen(n + ei);
      plat::append_text(zeilenpuffer, sizeof zeilenpuffer, " ...");
      biegewert_anhaengen(n + es);
      break;
    default:
      if (glob.toleranzart < 2) biegewert_anhaengen(n);
      break;
  }
  return zeilenpuffer;
}
