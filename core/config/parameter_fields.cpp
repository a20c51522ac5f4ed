// The measuring-parameter fields: the catalogue of the 89 parameter fields in
// the shared records `parfeld` (labels, units, input kinds, in-use states and
// value texts from the current task data) and, for the chosen method and
// sub-method, the field codes of the dialog's rows, top to bottom, in the
// shared table `feldcode`. The shell builds the parameter dialog from both.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "parameter_internal.h"
#include "platform/text.h"
#include "service/service.h"

namespace kalk {
parameterzustand_t par = [] {
  parameterzustand_t p{};
  p.anzeigevorgabe = 2;
  p.anzeigeart = 2;
  p.richtungsvorzeichen = 1;
  return p;
}();
einrichtung_t einrichtung{};
// Both noted with their start values for the reset of tests.
const bool par_gemerkt = zustand().keep({{&par, sizeof par}, {&einrichtung, sizeof einrichtung}});
int einrichtung_typ7schalter() { return einrichtung.typ7schalter; }
int einrichtung_typ6variante() { return einrichtung.typ6variante; }
int einrichtung_typ9variante() { return einrichtung.typ9variante; }
int einrichtung_layoutzustand() { return einrichtung.layoutzustand; }
}  // namespace kalk

using namespace kalk;

namespace {

constexpr int LEERZEILE = 26;   // the empty row
constexpr const char* WINKELEINHEIT = "\xB0'\"";
constexpr const char* GRAD = "\xB0";

parfeld_t& F(int n) { return parfeld[n]; }

void label(int n, const char* text) { plat::copy_text(F(n).text, text ? text : ""); }
void label_anhaengen(int n, const char* text) { plat::append_text(F(n).text, text ? text : ""); }
void wert(int n, const char* text) { plat::copy_text(F(n).wert, text ? text : ""); }
void einheit(int n, const char* text) { plat::copy_text(F(n).einheit, text ? text : ""); }
void art(int n, int a, const char* e = "", int benutzt = 0) {
  F(n).art = a;
  einheit(n, e);
  F(n).benutzt = benutzt;
}

// Value texts: standard length form, (w,d) form, deviations and angles. Each
// is formatted in a work text and copied bounded into the record.
void laenge(int n, double v) {
  char text[128];
  fni_WertText(text, &v, std::min(feldbreite, 60), nachkomma, akt.zoll);
  wert(n, text);
}
void zahl(int n, double v, int w, int d) {
  char text[128];
  sprint2d(text, &v, w, d);
  wert(n, text);
}
// A deviation or error limit: micrometres (7,2) in millimetre display, inches
// otherwise.
void abmass(int n, double v) {
  if (akt.zoll) {
    char text[128];
    fni_WertText(text, &v, std::min(feldbreite, 60), nachkomma, 1);
    wert(n, text);
  } else {
    zahl(n, v * 1000, 7, 2);
  }
}
void winkel(int n, double radians) {
  char text[128] = "";
  fnv_WinkelText(text, radians);
  text[sizeof text - 1] = 0;
  wert(n, text);
}

const char* laengeneinheit() { return akt.zoll ? "in. " : mmtext; }
const char* satzeinheit(int flag) { return flag ? "in. " : mmtext; }

// The ball and probe selections of the methods over balls, and the wire
// selection of method 3; the ball found by the first selection survives.
void auswahlen() {
  int mv = amp.mv;
  if (mv == 4 || mv == 5 || mv == 8 || mv == 16) {
    if (mv == 16 && mv16variante) {
      fnv_TTasterWaehlen();
      double kugel = akt.meku;
      fnv_BesteKugelWaehlen();
      akt.meku = kugel;
    } else {
      fnv_BesteKugelWaehlen();
      double kugel = akt.meku;
      fnv_TTasterWaehlen();
      akt.meku = kugel;
    }
  }
  if (mv == 3) fnv_BestenDrahtWaehlen();
}

// Nominal size against which limit sizes of the method are shown.
double grenz_nennmass() {
  int mv = amp.mv;
  if (mv == 3 || mv == 4 || mv == 8 || mv == 16) return akt.massa;
  return akt.massc;
}

// Labels, kinds, units and in-use states by field code.
void arten() {
  const char* lu = laengeneinheit();
  const char* su = akt.zoll ? "in. " : "\xB5m  ";
  const int mv = amp.mv, uv = amp.uv, kv = glob.kegelverfahren;
  for (int n : {3, 9, 10, 15, 17, 24, 25, 30, 34, 37, 38, 39, 47, 49, 55, 56, 59, 60, 65, 71, 72,
                73, 76, 81})
    art(n, 0, lu);
  art(4, 0, su);
  art(5, 0, su);
  if (kv > 0 && geraet.kegelgrenzwinkel) {
    einheit(4, WINKELEINHEIT);
    einheit(5, WINKELEINHEIT);
  }
  if (kv > 0 && seriell.winkelanzeige) F(4).benutzt = F(5).benutzt = 2;
  art(6, 4);
  art(7, 1, akt.lbf ? "" : "N ", 1);
  art(8, 1);
  art(11, 4);
  art(12, 3, lu);
  art(13, 1, satzeinheit(normal2einheit), 1);
  art(16, 0, akt.gangprozoll ? " " : lu, 2);
  art(18, 0, GRAD);
  art(19, 1, "", 1);
  art(20, 1, satzeinheit(0), 1);
  art(21, 1, "", 1);
  art(22, 1, satzeinheit(0), 1);
  art(23, 1, satzeinheit(0), 1);
  art(26, 4);
  F(26).sichtbar = 0;
  label(26, "            ");
  art(27, 0, " ");
  art(28, 1);
  art(29, 4);
  art(31, 1, "", 1);
  art(32, 1);
  art(33, 0, (kv == 4 || seriell.winkelanzeige) ? WINKELEINHEIT : " ", kv == 4 ? 0 : 2);
  art(35, 1);
  art(36, 2, "  ");
  static const char* const fehlerlabel[7] = {"              fges", "              fu",
                                             "              fe",   "              ft",
                                             "              fw",   "              fme",
                                             "              fmax"};
  for (int i = 0; i < 7; ++i) {
    art(40 + i, 0, su, (40 + i == 42 || 40 + i == 45) ? 2 : 0);
    label(40 + i, fehlerlabel[i]);
  }
  art(48, 1, satzeinheit(0), 1);
  art(50, 0, " ");
  art(51, 0, GRAD);
  art(52, 1);
  art(53, 1, "", 1);
  art(54, 4);
  art(57, 1, "", mv == 19 ? 3 : 0);
  art(58, 0, GRAD);
  art(61, 1, "  ");
  art(62, 1, satzeinheit(static_cast<int>(tprobe[31])));
  art(63, 1);
  label(63, "Grenzma\xDF" "e eingestellt f\xFCr");
  art(64, 0, "  ");
  label(64, "Me\xDFstellen pro Me\xDF" "ebene");
  label(66, "Satz");
  art(67, 1, satzeinheit(0), 1);
  art(68, 1, satzeinheit(konf.normal1einheit), 1);
  art(69, 3, lu);
  art(70, 1);
  label(70, "");
  for (int n : {71, 72, 73}) label(n, "");
  art(74, 1);
  art(75, 0, "/1000000 K");
  label(76, "-->");
  label_anhaengen(76, kerntext(4, 15));
  for (int n : {77, 78}) {
    art(n, 4);
    label(n, kerntext(6, n - 77 + 34));
    label_anhaengen(n, ":");
  }
  art(80, 1);
  art(82, 1);
  art(83, 1);
  label(83, "Aufbiegungskorrektur");
  art(84, 1, "", 1);
  art(85, 4);
  label(85, "Messung bei Aufbiegung (Arbeitsma\xDF)");
  art(86, 1, "", 1);
  art(87, 1, "", 1);
  if (mv == 16 && mv16variante) {
    plat::copy_text(F(80).text, F(82).text);
    F(80).benutzt = 3;
  }

  // Labels by method and task state.
  if (mv == 13) {
    for (int n : {3, 55, 56}) {
      label_anhaengen(n, " (");
      label_anhaengen(n, kerntext(4, 14));
      label_anhaengen(n, ")");
    }
  }
  if (mv == 12) {
    label(9, kerntext(9, uv == 0 ? 2 : 4));
    label(10, kerntext(9, uv == 0 ? 1 : 3));
    if (uv != 0) label(49, kerntext(9, 5));
  }
  if (akt.gangprozoll) label(16, kerntext(4, 78));
  if (glob.maschinentyp >= 8) label(23, kerntext(8, 25));
  if (mv == 3) label(29, kerntext(3, 32));
  if (mv == 4) {
    label(29, kerntext(3, 33));
    if (uv != 1 && std::strlen(F(29).text) < 45) label_anhaengen(29, ":");
  }
  if (mv == 7 && uv == 2) label(29, fncp_KegelPositionen());
  if (kv == 1 && fnl_OptionWert(32) != 0) label_anhaengen(33, "/2");
  if (kv == 4) {
    label(33, kerntext(1, 188));
    label_anhaengen(33, " / 2");
  }
  if (bericht.zahnradart == 1) label(51, kerntext(6, 39));
  if (mv == 7) {
    if (uv == 0) label(54, kerntext(8, innenmessung ? 2 : 1));
    else label(54, kerntext(4, innenmessung ? 44 : 43));
    if (kv != 4) {
      label(4, kerntext(6, 62));
      label(5, kerntext(6, 63));
      if (kv == 1 && fnl_OptionWert(32) != 0 && geraet.kegelgrenzwinkel) {
        label_anhaengen(4, "/2");
        label_anhaengen(5, "/2");
      }
    }
  }
}

// Value texts of all fields from the task data.
void werte() {
  const int mv = amp.mv, kv = glob.kegelverfahren;
  if (kv == 1 && !geraet.kegelgrenzwinkel) {
    if (innenmessung) akt.abmass_oben = 0;
    else akt.abmass_unten = 0;
  }
  wert(1, geraet.zweitkennung);
  wert(2, amp.kennung);
  laenge(3, akt.massc);
  if (kv > 0 && geraet.kegelgrenzwinkel) {
    winkel(4, akt.abmass_oben);
    winkel(5, akt.abmass_unten);
  } else {
    abmass(4, akt.abmass_oben);
    abmass(5, akt.abmass_unten);
  }
  if (akt.lbf) {
    double lb = 0, oz = 0;
    char text[128] = "";
    fnv_KraftTextLbf(akt.messkraft, &lb, &oz, text);
    text[sizeof text - 1] = 0;
    wert(7, text);
  } else {
    zahl(7, akt.messkraft, 6, 2);
  }
  if (akt.feld8wahl >= 1 && akt.feld8wahl <= 3) wert(8, feld8auswahl[akt.feld8wahl]);
  else wert(8, akt.feld8text);
  laenge(9, bericht.kugelmass_unten);
  laenge(10, bericht.kugelmass_oben);
  laenge(12, akt.einstellmass);
  laenge(13, akt.referenznormal);
  char satzname[25];
  plat::copy_text(satzname, amp.satzname);
  wert(14, satzname);
  laenge(15, akt.massa);
  if (akt.gangprozoll && akt.massb > 0) zahl(16, 25.4 / akt.massb, 8, 4);
  else laenge(16, akt.massb);
  laenge(17, akt.massb * akt.gangzahl);
  zahl(18, akt.flankenwinkel, 7, 2);
  wert(19, akt.drahtreihename);
  laenge(20, akt.draht);
  wert(21, akt.kugelsatzname);
  laenge(22, akt.meku);
  laenge(23, konf.rollendurchmesser);
  laenge(24, akt.massd);
  laenge(25, akt.massb);
  zahl(27, akt.gangzahl, 5, 0);
  wert(28, kerntext(6, akt.feld28schalter ? 54 : 55));
  laenge(30, akt.pruefebene);
  wert(31, akt.kegeltext);
  wert(32, kerntext(6, akt.kegelflag1 ? 53 : 52));
  if (kv == 4) {
    if (akt.kegelvj > 0.6) akt.kegelvj = 0;
    seriell.winkelanzeige = 1;
    winkel(33, std::atan(akt.kegelvj / 2));
  } else if (seriell.winkelanzeige) {
    winkel(33, 2 * std::atan(akt.kegelvj / 2));
  } else {
    zahl(33, akt.kegelvj, std::min(feldbreite, 60), 5);
  }
  laenge(34, akt.kegellaenge);
  wert(36, glob.lasttext);
  laenge(37, serie.bereichsanfang);
  laenge(38, serie.bereichsende);
  laenge(39, serie.mindestschritt);
  const double grenzen[7] = {serie.grenze_fges, serie.grenze_fu, serie.grenze_fe, serie.grenze_ft,
                             serie.grenze_fw,   serie.grenze_fme, serie.grenze_fmax};
  for (int i = 0; i < 7; ++i) abmass(40 + i, grenzen[i]);
  laenge(47, bericht.teilkreis);
  laenge(48, bericht.kugelwahl);
  laenge(49, bericht.kugelnenn);
  zahl(50, bericht.zaehnezahl, 5, 0);
  zahl(51, bericht.zahnradwinkel, 7, 2);
  static const int zahnradtext[3][2] = {{6, 37}, {6, 38}, {8, 18}};
  if (bericht.zahnradart >= 0 && bericht.zahnradart <= 2)
    wert(52, kerntext(zahnradtext[bericht.zahnradart][0], zahnradtext[bericht.zahnradart][1]));
  wert(53, bericht.satzname);
  double nenn = grenz_nennmass();
  laenge(55, nenn + akt.abmass_oben);
  laenge(56, nenn + akt.abmass_unten);
  if (mv == 12) {
    wert(57, kerntext(7, innenmessung ? 9 : 8));
  } else if (kv == 1) {
    wert(57, kerntext(8, innenmessung ? 7 : 6));
  } else if (kv == 2) {
    wert(57, kerntext(2, 22));
  } else if (kv == 3) {
    wert(57, kerntext(1, 208));
  } else if (kv >= 4 && kv <= 6) {
    wert(57, lauf.teilenummer[kv - 4]);
  }
  zahl(58, seriell.helixwinkel, 7, 2);
  laenge(59, konf.kegellaenge1);
  laenge(60, konf.kegellaenge2);
  laenge(62, konf.taststiftkugel);
  zahl(64, konf.punkteproebene, 5, 0);
  laenge(65, konf.feld65laenge);
  laenge(67, bericht.kugelwahl);
  laenge(68, konf.normal1wahl);
  static const int wahl70text[4][2] = {{6, 49}, {6, 50}, {8, 15}, {8, 16}};
  if (par.wahl70 >= 0 && par.wahl70 <= 3)
    wert(70, kerntext(wahl70text[par.wahl70][0], wahl70text[par.wahl70][1]));
  laenge(71, geraet.feld71);
  laenge(72, geraet.feld72);
  laenge(73, geraet.feld73);
  wert(74, kerntext(1, geraet.aufbiegungsmodus ? 239 : 238));
  zahl(75, glob.ausdehnung_lehre, 7, 2);
  if (mv == 13) wert(76, fncp_AufbiegungText());
  laenge(81, messsystem.objekthoehe);
}

// Rows of one method: positions from 1 on, never beyond position 19.
struct Zeilen {
  int pos = 1;
  void operator()(int code) {
    if (pos < FELDCODES) feldcode[pos] = code;
    ++pos;
  }
  void wenn(bool c, int code) {
    if (c) (*this)(code);
  }
  int ergebnis() const { return std::min(pos, FELDCODES); }
};

}  // namespace

// Refills labels, units, kinds and value texts of all fields.
extern "C" void fnv_ParameterfelderFuellen(void) {
  auswahlen();
  nachkomma = akt.nachkommastellen;
  for (int n = 1; n < PARFELDER; ++n) {
    F(n).sichtbar = 1;
    F(n).benutzt = 0;
    F(n).art = 0;
    F(n).einheit[0] = 0;
    F(n).wert[0] = 0;
    label(n, feldtext[n]);
  }
  if (!seriell.winkelanzeige) geraet.kegelgrenzwinkel = 0;
  arten();
  werte();
  for (int n = 1; n < PARFELDER; ++n) F(n).miteinheit = F(n).einheit[0] ? 1 : 0;
}

// Builds the rows of method mv and sub-method uv; returns the number of rows
// in use.
extern "C" int fnv_Messparameter(int mv, int uv) {
  // The current ball: the chosen ball of the chosen ball set.
  int s = akt.kugelsatz;
  if (s >= 1 && s <= 6) {
    int w = kugelwahl[s];
    int anzahl = static_cast<int>(kugelsaetze[(s - 1) * 21]);
    if (w >= 1 && w <= std::min(anzahl, 20)) akt.meku = kugelsaetze[(s - 1) * 21 + w];
  }
  if (mv == 16 && mv16variante) akt.meku = amp.tprobe_d;
  const int S = konf.einstellnormalliste ? 68 : 12;
  amp.mv = mv;
  if (uv != amp.uv) akt.ausgewertet = 0;
  amp.uv = uv;
  if (mv == 7) fnv_Kegelverfahren();
  if (mv == 5 && glob.toleranzart > 1) glob.toleranzart = 1;
  fnv_ParameterfelderFuellen();
  fnv_Messmodus3Pruefen();
  for (int i = 0; i < FELDCODES; ++i) feldcode[i] = LEERZEILE;
  akt.mitabweichung = glob.toleranzart >= 1 ? 1 : 0;
  fnv_MessaufgabeText(0);
  label(79, feldtext[79]);
  par.auswertungsschalter = 0;
  if ((mv == 1 && uv == 1) || (mv == 2 && (uv == 1 || uv == 2)) || (mv == 4 && uv == 1) ||
      (mv == 7 && uv == 2) || (mv == 13 && uv == 1) || (mv == 15 && uv == 1) || mv == 19)
    par.auswertungsschalter = 1;

  const int ta = glob.toleranzart;
  const bool N = glob.ausschussseite == 1;
  const bool TK = akt.temperaturkorrektur == 1;
  const bool T16 = glob.maschinentyp == 16;
  const bool mitab = akt.mitabweichung != 0;
  const bool mitref = messsystem.mitreferenz != 0;
  const bool innen = innenmessung != 0;
  if (ta > 1 && (mv == 3 || mv == 4 || mv == 8 || mv == 16)) {
    F(15).art = 4;
    einheit(15, "");
    F(15).miteinheit = 0;
  }

  Zeilen z;
  auto T = [&](int x) {
    if (ta > 1) {
      z.wenn(ta != 3, 55);
      z.wenn(ta != 2, 56);
    } else {
      z(x);
      if (mitab) {
        z(4);
        z(5);
      } else {
        z(6);
      }
    }
  };
  auto grenzen_gewinde = [&](bool schluss26) {
    if (ta > 1) {
      z.wenn(ta != 3, 55);
      z.wenn(ta != 2, 56);
    } else if (mitab) {
      z(4);
      z(5);
    } else {
      z(6);
      z.wenn(schluss26, 26);
    }
  };
  auto G = [&]() {
    if (uv == 0) {
      z(13);
    } else if (uv == 1) {
      if (fnl_OptionWert(54) != 0) {
        z(61);
        z(konf.taststiftwahl ? 13 : 62);
      } else {
        z(13);
      }
    } else {
      z(23);
    }
  };
  auto bezug = [&]() {
    if (innen) z(13);
    else z.wenn(mitref, S);
  };
  auto schluss = [&]() { z.wenn(!TK, 11); };

  switch (mv) {
    case 1:
      z.wenn(N, 54);
      for (int c : {26, 2, 1, 26, 14}) z(c);
      z.wenn(TK, 75);
      T(3);
      z(26);
      if (uv == 1) {
        z(13);
      } else {
        z.wenn(mitref, S);
        z.wenn(!T16, 7);
        z(8);
      }
      z.wenn(!N, 26);
      schluss();
      break;
    case 2: {
      const bool Fv = fnl_OptionWert(45) == 2;
      par.wahl70 = 0;
      z(N ? 54 : 26);
      z(2);
      z(1);
      z.wenn(!Fv, 26);
      z(14);
      z.wenn(TK, 75);
      z.wenn(Fv, 24);
      T(3);
      z.wenn(Fv && mitab, 63);
      z.wenn(Fv, 64);
      z(26);
      z.wenn(uv == 0 && !T16, 7);
      G();
      z.wenn(!Fv, 26);
      schluss();
      break;
    }
    case 3: {
      int r = akt.drahtreihe;
      const bool zwischen = r >= 1 && r <= 3 && zwischenendmassflag[r] != 0;
      z.wenn(N, 54);
      z(2);
      z(1);
      z.wenn((TK || uv == 0) && !N && !zwischen, 26);
      z(14);
      z.wenn(TK, 75);
      z(15);
      grenzen_gewinde(true);
      for (int c : {16, 27, 18}) z(c);
      z.wenn(uv == 1, S);
      z(19);
      z(20);
      z.wenn(zwischen, 29);
      z(T16 ? 26 : 7);
      schluss();
      break;
    }
    case 4: {
      int k = akt.kugelsatz;
      const bool kugelflag = k >= 0 && k < 7 && konf.kugelsatzflags[k] != 0;
      z.wenn(N, 54);
      z(2);
      z(1);
      z.wenn((TK || !mitab) && (!kugelflag || uv == 1), 26);
      z(14);
      z.wenn(TK, 75);
      z(15);
      grenzen_gewinde(false);
      for (int c : {16, 27, 18}) z(c);
      if (uv == 1) {
        z(29);
      } else {
        z.wenn(kugelflag, 29);
        z.wenn(!T16, 7);
      }
      for (int c : {21, 22, 13}) z(c);
      schluss();
      break;
    }
    case 5:
      z(N ? 54 : 26);
      for (int c : {2, 1, 26, 14}) z(c);
      z.wenn(TK, 75);
      for (int c : {24, 18, 25}) z(c);
      if (mitab) {
        z(4);
        z(5);
      } else {
        z(6);
      }
      for (int c : {21, 22, 28}) z(c);
      schluss();
      break;
    case 6:
      for (int c : {26, 2, 26, 1, 26, 71, 72, 73}) z(c);
      break;
    case 7: {
      const int k = glob.kegelverfahren;
      z.wenn(uv != 0, 57);
      z(2);
      z(1);
      z.wenn(uv == 0, 26);
      z(14);
      z.wenn(TK, 75);
      z.wenn(TK && uv < 2, 26);
      z(k == 4 ? 30 : 33);
      if (ta > 1 && k == 4) {
        z.wenn(ta != 3, 55);
        z.wenn(ta != 2, 56);
      } else {
        z.wenn(k == 4, 3);
        if (mitab) {
          z(4);
          z(5);
        } else {
          z(6);
        }
      }
      if (k == 5 || k == 6) {
        for (int c : {34, 21, 22}) z(c);
        bezug();
        z(65);
      } else if (k == 4) {
        for (int c : {33, 29, 35, 13}) z(c);
      } else if (k == 3) {
        for (int c : {34, 21, 22, 13}) z(c);
      } else if (k == 2) {
        for (int c : {34, 59, 60}) z(c);
        bezug();
        z(7);
      } else if (k == 1) {
        z(34);
        bezug();
        z(7);
        z(35);
      }
      schluss();
      break;
    }
    case 8:
    case 16: {
      const int sp = messsystem.spannrichtung;
      z(2);
      z(1);
      z.wenn(!mitab, 26);
      z(14);
      z.wenn(TK, 75);
      z(30);
      z(15);
      grenzen_gewinde(false);
      for (int c : {16, 18, 31, 32}) z(c);
      if (mv == 16) {
        z(26);
        z(80);
        if (sp >= 2) {
          z(65);
          z.wenn(sp - uv == 2, 81);
        }
      }
      if (mv == 16 && mv16variante) {
        if (sp == 0 || uv != 0) {
          z(26);
          z(86);
        } else {
          z(7);
          z(87);
        }
      } else {
        z(21);
        z(22);
      }
      if (mv == 16 && uv == 0 && mv16variante && sp != 0) {
        z(19);
        z(20);
        z.wenn(mitref, S);
      } else {
        z(13);
      }
      break;
    }
    case 9:
    case 10:
    case 11: {
      const int vf = messsystem.verfahren10;
      const int vg = par.anzeigevorgabe;
      int aa;
      if (vg == 0 || mv == 9 || (mv == 11 && vg - 2 < uv)) {
        aa = 0;
      } else {
        aa = 2;
        const int mt = glob.maschinentyp;
        if ((mv == 11 && uv > 0) || akt.messsystemmodus == 4 ||
            (mt != 7 && mt != 1 && !einrichtung.typ9variante) || (mv == 10 && uv == 1 && vf == 2))
          aa = 1;
      }
      par.anzeigeart = aa;
      z.wenn(mv == 10 && uv != 0, 82);
      z(26);
      z(2);
      z(1);
      z.wenn(TK || mv == 10 || mv == 11, 26);
      z(14);
      z.wenn(TK, 75);
      for (int c : {37, 38, 39}) z(c);
      const int* fv = par.fehlervorgabe;  // fe fu fges ft fw fmax fme
      auto s_oder_26 = [&]() {
        if (aa == 2 && !(uv == 1 && vf == 0 && !mitref)) z(S);
        else z(26);
      };
      if (!glob.messmittelvorgabe) {
        if (mv == 9) {
          for (int c : {42, 41, 40, 43, 44}) z(c);
        } else if (mv == 10) {
          z.wenn(aa == 0, 26);
          z(45);
          z(44);
          z.wenn(aa > 0, 46);
          s_oder_26();
        } else {
          z(26);
          z(45);
          z.wenn(aa > 0, 46);
          z(aa == 2 ? 13 : 26);
        }
      } else {
        if (mv == 9) {
          z(fv[0] ? 42 : 26);
          z.wenn(fv[1], 41);
          z.wenn(fv[2], 40);
          z.wenn(fv[3], 43);
          z.wenn(fv[4], 44);
        } else if (mv == 10) {
          z.wenn(vg == 0, 26);
          z.wenn(fv[6], 45);
          z.wenn(fv[4], 44);
          z.wenn(aa > 0 && fv[5], 46);
          s_oder_26();
        } else {
          z.wenn(vg == 0, 26);
          z.wenn(fv[6], 45);
          z.wenn(aa > 0 && fv[5], 46);
          z(aa == 2 ? 13 : 26);
        }
      }
      z(28);
      schluss();
      break;
    }
    case 12: {
      if (uv == 1 && bericht.zahnradart == 2 && innen) bericht.zahnradart = 0;
      const int za = bericht.zahnradart;
      z(2);
      z(1);
      z(14);
      z.wenn(TK, 75);
      z(za == 1 ? 24 : 47);
      z(50);
      z(51);
      z.wenn(za == 2, 58);
      for (int c : {10, 9, 49}) z(c);
      bezug();
      z(52);
      if (uv == 0) {
        z(53);
        z(48);
      } else {
        z(67);
      }
      z.wenn(!T16, 7);
      break;
    }
    case 13:
      z(N ? 54 : 26);
      for (int c : {2, 1, 26, 14}) z(c);
      z.wenn(TK, 75);
      z(74);
      T(3);
      z.wenn(fnl_OptionWert(88) != 0, 83);
      if (fnl_OptionWert(99) != 0) {
        amp.aufbiegungsart = 0;
        z(85);
      }
      z.wenn(amp.aufbiegungsart > 0, 76);
      z(26);
      z.wenn(uv == 0 && !T16, 7);
      G();
      z(26);
      schluss();
      break;
    case 14: {
      const int sa = amp.satzart;
      if (sa == 2) akt.aktsortiment = 3;
      for (int c : {26, 57, 26, 2, 26, 1, 26}) z(c);
      if (TK) {
        z(75);
        z(26);
      }
      z(26);
      z.wenn(!T16, 7);
      z(26);
      if (sa > 3) {
        z(13);
      } else {
        z(8);
        z(26);
        if (sa == 1) messsystem.mitreferenz = 1;
        const bool mr = messsystem.mitreferenz != 0;
        z.wenn(mr && sa == 2, 84);
        z.wenn(mr && sa == 3, S);
      }
      z(26);
      schluss();
      break;
    }
    case 15:
      par.wahl70 = 1;
      for (int c : {26, 2, 1, 14}) z(c);
      z.wenn(TK, 75);
      T(3);
      z(21);
      z(22);
      z.wenn(uv == 0 && !T16, 7);
      if (uv == 0) z(13);
      else if (uv == 1) G();
      schluss();
      break;
    case 19:
      for (int c : {26, 2, 1, 26, 14}) z(c);
      z.wenn(TK, 75);
      z(57);
      z(26);
      T(3);
      z(26);
      G();
      z(26);
      schluss();
      break;
    default:
      break;
  }
  return z.ergebnis();
}
