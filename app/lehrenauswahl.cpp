// Lehrenauswahl und Toleranzberechnung: die Listen des Lehrenfensters aus
// dem Normenkatalog, der Lehren- und der Textbibliothek, die Prüfung und
// Umformung der eingegebenen Maße nach Lehrentyp und die Grenzmaße, die die
// Lehrenbibliothek berechnet.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/listen.h"
#include "app/objekte.h"
#include "app/objektfamilien.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "app/zustand.h"
#include "flehre/flehre.h"
#include "ftext/ftext.h"
#include "iso/iso.h"
#include "kalk/kalk.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "service/service.h"

namespace {

// Felder des Auswahlsatzes der Lehrenbibliothek.
constexpr size_t feld_menuetexte = 80;
constexpr size_t feld_lehrenart = 84;
constexpr size_t feld_geloescht = 88;
// Länge eines Maßtextes, den die Shell zurückgibt.
constexpr size_t masstext_laenge = 32;
// Länge, bis zu der ein Zahlenfeld des Fensters gelesen wird.
constexpr size_t zahlfeld_laenge = 40;

// Die Normreihe der Durchmesser (mm), an die Typen mit Reihenschalter rasten.
constexpr double normreihe[] = {1,   1.1, 1.2, 1.4, 1.6, 1.8, 2,  2.2, 2.5, 3,  3.5, 4,  4.5, 5,
                                6,   7,   8,   9,   10,  11,  12, 14,  16,  18, 20,  22, 24, 27,
                                30,  33,  36,  39,  42,  45,  48, 52,  56,  60, 64,  68};

// Eine Prüfklasse der Maße: Bereich, letzter Ausweg, Nachkommastellen.
struct Pruefklasse {
  double unten;
  double oben;
  double ausweg;
  int stellen;
};
// Klassen 1 bis 8 (Index Klasse - 1).
constexpr Pruefklasse pruefklassen[8] = {
    {0.99, 355, 10, 3}, {5.6, 355, 10, 3}, {1, 500, 10, 4},   {0.01, 21.01, 1, 6},
    {1, 500, 10, 3},    {0.99, 1000, 10, 3}, {0.1, 3150, 10, 4}, {0.99, 600, 10, 3},
};

// Die Lehrentypen jeder Prüfklasse; alle anderen prüfen nicht (Klasse 0).
struct TypKlasse {
  int typ;
  int klasse;
};
constexpr TypKlasse typklassen[] = {
    {202, 1}, {210, 1}, {211, 1}, {221, 1}, {222, 1}, {246, 1}, {247, 1},
    {237, 2}, {238, 2}, {239, 2}, {240, 2},
    {204, 3}, {209, 3}, {212, 3}, {213, 3}, {220, 3}, {226, 3}, {255, 3}, {260, 3}, {265, 3},
    {266, 3}, {267, 3}, {268, 3},
    {224, 4}, {225, 4},
    {217, 5},
    {249, 6}, {250, 6}, {251, 6}, {252, 6}, {258, 6}, {259, 6},
    {223, 7},
    {269, 8}, {270, 8}, {271, 8}, {272, 8},
};

// Typen, deren Gangzahl das Feld EdtGaenge gibt.
constexpr int typen_mit_gaengen[] = {211, 222, 238, 240, 250, 252, 270, 272};

// Gemerkte Maße und Auswahl für den ganzen Lauf.
struct Lehrenzustand {
  double groesse1 = 10.0;
  double groesse2 = 5.0;
  int typ = -1;
  int auswahl3 = -1;
  int auswahl2 = -1;
  char text1[masstext_laenge] = {};
  char text2[masstext_laenge] = {};
};
Lehrenzustand lz;
// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen.
const bool zustand_gemerkt = kuvxp::zustand().keep(lz);

// Schreibt eine Ganzzahl in den Auswahlsatz.
void satz_setzen(size_t feld, int32_t wert) { std::memcpy(lehrenauswahl + feld, &wert, sizeof wert); }

// Die Prüfklasse eines Lehrentyps (0 ohne Prüfung).
int klasse_von(int typ) {
  for (const TypKlasse& t : typklassen)
    if (t.typ == typ) return t.klasse;
  return 0;
}

// Liest eine Zahl aus einem Text ("C"-Schreibweise, Leerzeichen davor und
// danach erlaubt); false, wenn der Text keine Zahl ist.
bool zahl_lesen(const char* text, double* wert) {
  if (!text) return false;
  char* ende = nullptr;
  errno = 0;
  double x = std::strtod(text, &ende);
  if (ende == text || errno == ERANGE || !std::isfinite(x)) return false;
  while (*ende == ' ') ++ende;
  if (*ende != 0) return false;
  *wert = x;
  return true;
}

// Liegt der Wert im Bereich der Klasse (Klasse 4 nach dem Betrag)?
bool im_bereich(int klasse, const Pruefklasse& k, double x, double unten) {
  double w = klasse == 4 ? std::fabs(x) : x;
  return w >= unten && w <= k.oben;
}

// Rastet einen Wert an die Normreihe: der erste Reihenwert s mit
// s + 0.0001 größer als der Wert. Ein Wert über der Reihe bleibt, wie er
// ist, statt still durch ihr letztes Glied ersetzt zu werden.
double rasten(double x) {
  for (double s : normreihe)
    if (s + 0.0001 > x) return s;
  return x;
}

// Schreibt den Wert linksbündig mit den Stellen der Klasse und entfernt
// bis zu so viele Nullen am Ende und (außer in Klasse 4) einen Punkt.
void masstext(char* ziel, size_t groesse, double x, int klasse, int stellen) {
  std::snprintf(ziel, groesse, "%-.*f", stellen, x);
  size_t n = std::strlen(ziel);
  for (int k = 0; k < stellen && n > 0 && ziel[n - 1] == '0'; ++k) ziel[--n] = 0;
  if (klasse != 4 && n > 0 && ziel[n - 1] == '.') ziel[--n] = 0;
}

// Prüft einen Wert: außerhalb des Bereichs gilt der gemerkte, und ist auch
// der außerhalb, der letzte Ausweg (ausweg < 0: keiner, der gemerkte bleibt).
double pruefen(const char* text, int klasse, const Pruefklasse& k, double unten, double gemerkt,
               double ausweg) {
  double x = 0;
  if (zahl_lesen(text, &x) && im_bereich(klasse, k, x, unten)) return x;
  if (im_bereich(klasse, k, gemerkt, unten) || ausweg < 0) return gemerkt;
  return ausweg;
}

// Setzt die fünf Beschriftungen aus einer Textliste (bis zu ihrem Ende).
void beschriftungen(char** texte) {
  static const char* const namen[] = {objekte::SttType, objekte::SttGageNominal,
                                      objekte::SttTeil_Ausw, objekte::SttTfeld,
                                      objekte::SttGewindelaenge};
  for (int k = 0; k < 5 && texte && texte[k]; ++k) SetzeText(namen[k], texte[k], 0);
}

// Füllt eine Liste und behält ihren aktiven Eintrag, wenn es ihn noch gibt.
void liste_behalten(const char* name, char** liste) {
  int alt = HoleActiveitem(name);
  int anzahl = 0;
  while (liste && liste[anzahl]) ++anzahl;
  ListeAusTexten(name, liste, alt > anzahl ? 1 : alt);
}

// Zeigt eine Meldung der Toleranzrechnung im Meldungsfeld des Fensters und
// in einer Meldungsbox.
void melden(const char* meldung) {
  SetzeText(objekte::SttGageFehler, meldung, 0);
  plat::message_box(meldung, "DASO-MS", plat::MB_ICONERROR);
}

// Liest ein Zahlenfeld des Fensters; ein leeres Feld gilt als 0. Ist der
// Inhalt keine Zahl, meldet es das und liefert false.
bool zahlfeld(const char* name, const char* was, double* wert) {
  char inhalt[zahlfeld_laenge];
  HoleContent(name, inhalt, sizeof inhalt);
  const char* p = inhalt;
  while (*p == ' ') ++p;
  if (*p == 0) {
    *wert = 0;
    return true;
  }
  if (zahl_lesen(p, wert)) return true;
  char meldung[96];
  text_formatieren(meldung, sizeof meldung, "%s: \"%s\" is not a number.", was, inhalt);
  melden(meldung);
  return false;
}

// Leert alle Werte der Ergebnisbox (das Zurücksetzen der Box verbirgt sie
// nur; ein alter Wert soll auch nicht im Text stehen bleiben).
void ergebnisbox_leeren() {
  char name[16];
  for (int k = ergebniswerte.erste; k <= ergebniswerte.letzte; ++k)
    SetzeText(nummeriert(name, sizeof name, ergebniswerte, k), "", 0);
}

// Meldet eine abgewiesene Toleranzrechnung (Fehlernummer der Bibliothek,
// Nennmaß und Steigung) im Meldungsfeld des Fensters und in einer Meldung.
void rechnung_abgewiesen(int fehler, double nennmass, double steigung) {
  char meldung[160];
  switch (fehler) {
    case 1:
      text_formatieren(meldung, sizeof meldung,
                       "No tolerance field of this gauge is chosen (error 1).");
      break;
    case 2:
      text_formatieren(
          meldung, sizeof meldung,
          "Nominal size %g mm lies outside the tables of the tolerance field (error 2).", nennmass);
      break;
    case 3:
      text_formatieren(meldung, sizeof meldung,
                       "Pitch %g mm is no pitch of the metric thread system (error 3).", steigung);
      break;
    case 4:
      text_formatieren(meldung, sizeof meldung,
                       "Pitch %g mm is not defined for nominal size %g mm (error 4).", steigung,
                       nennmass);
      break;
    case 5:
      text_formatieren(meldung, sizeof meldung,
                       "The tolerance class is not defined for this pitch (error 5).");
      break;
    default:
      text_formatieren(meldung, sizeof meldung,
                       "The gauge library refused the calculation (error %d).", fehler);
      break;
  }
  melden(meldung);
}

// Schreibt die Bezeichnung der berechneten Lehre über die Ergebnisbox:
// Gewinde als "M10x1.5-6g" (die Steigung in Wert 7), glatte Lehren als
// "20 h7"; ohne Werte (werte null) bleibt der Titel leer.
void lehrentitel(const double* werte, int typ, int feld) {
  char titel[64] = "";
  char* toleranz = nullptr;
  char* steigung = nullptr;
  if (werte && fll_Toleranzfeld(typ, feld, &toleranz) == 0 && toleranz) {
    if (fll_TolSteigung(typ, werte[7], &steigung) == 0) {
      text_formatieren(titel, sizeof titel, "M%gx%g-%s", werte[0], werte[7], toleranz);
    } else {
      text_formatieren(titel, sizeof titel, "%g %s", werte[0], toleranz);
    }
  }
  SetzeText(objekte::SttTitelGage, titel, 0);
}

}  // namespace

extern "C" {

// Lehrentyp gewählt: merkt die Lehrenart und die Zahl der Menütexte im
// Auswahlsatz, zeigt die Beschriftung und leert die Ergebnisbox. Liefert
// die Lehrenart.
int ISGagetype(int typ, int untertyp) {
  const char* beschriftung = typ > 200 ? objekte::BezngAuswahl : objekte::BezngEingabe;
  if (typ == 0 && untertyp == 16) untertyp = 5;
  if (typ == 0 && untertyp == 17) untertyp = 3;
  int art = fii_Lehrenart_gn(typ, untertyp);
  satz_setzen(feld_lehrenart, art);
  int anzahl = 0;
  Textmenu_lamv(typ, untertyp, &anzahl);
  satz_setzen(feld_menuetexte, anzahl);
  SetzeVisible(beschriftung, 1, 0);
  satz_setzen(feld_geloescht, 0);
  ergebnisbox_leeren();
  ErgebnisboxZuruecksetzen();
  return art;
}

// Prüft und formt die Maßtexte nach der Klasse des Typs um und füllt die
// Listen der Toleranzfelder und Ausführungen. Die Maßtexte zeigen danach auf
// die Puffer der Shell mit dem angenommenen Wert. Liefert 0.
int ISFillGageList(int typ, int auswahl2, int reihe, int auswahl3, int, char** text1, char** text2) {
  int klasse = klasse_von(typ);
  double groesse = 0;
  if (klasse == 0) {
    if (typ == lz.typ && auswahl3 == lz.auswahl3 && auswahl2 == lz.auswahl2) return 0;
  } else {
    const Pruefklasse& k = pruefklassen[klasse - 1];
    double unten = k.unten;
    if (klasse == 3 && (typ == 209 || typ == 226 || typ == 265 || typ == 266)) unten = 0.05;
    const char* ein1 = text1 ? *text1 : nullptr;
    const char* ein2 = text2 ? *text2 : nullptr;
    double x = pruefen(ein1, klasse, k, unten, lz.groesse1, k.ausweg);
    if (klasse == 3 && typ == 260 && x > 50) x = 50;
    if ((klasse == 1 || klasse == 6 || klasse == 8) && reihe == 1 && auswahl3 == 1) x = rasten(x);
    lz.groesse1 = x;
    masstext(lz.text1, sizeof lz.text1, x, klasse, k.stellen);
    if (text1) *text1 = lz.text1;
    if (klasse == 4 || klasse == 5) {
      double y = pruefen(ein2, klasse, k, unten, lz.groesse2, klasse == 4 ? k.ausweg : -1);
      lz.groesse2 = y;
      if (klasse == 5 && lz.groesse2 > lz.groesse1) {
        double t = lz.groesse1;
        lz.groesse1 = lz.groesse2;
        lz.groesse2 = t;
        masstext(lz.text1, sizeof lz.text1, lz.groesse1, klasse, k.stellen);
      }
      masstext(lz.text2, sizeof lz.text2, lz.groesse2, klasse, k.stellen);
      if (text2) *text2 = lz.text2;
    }
    groesse = lz.groesse1;
  }
  lz.auswahl2 = auswahl2;
  int ganz = static_cast<int>(groesse);
  liste_behalten(objekte::PopbTfeld, flcpp_StandardListeNo(typ, auswahl2, auswahl3, 2, ganz));
  if (typ == lz.typ && auswahl3 == lz.auswahl3 && (typ == 201 || typ == 203)) return 0;
  lz.typ = typ;
  lz.auswahl3 = auswahl3;
  liste_behalten(objekte::PopbDescr_Ausw, flcpp_StandardListeNo(typ, auswahl2, auswahl3, 1, ganz));
  return 0;
}

// Berechnet die Grenzmaße der Lehre in der Lehrenbibliothek, zeigt sie in
// der Ergebnisbox und legt deren Zeilen nach Typ, Art, c und dem Merker der
// zweiten Spalte an. Liefert 0, die Fehlernummer der Bibliothek, oder -1,
// wenn Gewindelänge oder Gangzahl keine Zahl ist (dann wird nicht gerechnet).
// Weist die Bibliothek die Rechnung ab (ein Maß außerhalb ihrer Tabellen),
// zeigt die Box keine Werte, und eine Meldung sagt, warum.
int GNCalcTol(int typ, int art, int c, int d, int e, int f, int g, int h) {
  SetzeText(objekte::SttGageFehler, "", 0);
  satz_setzen(feld_lehrenart, art);
  int zweite = HoleActive(objekte::Cb_Soll7_A) ? 1 : 0;
  if (!HoleVisible(objekte::GboxNomin7)) zweite = 0;
  int ausfuehrung = HoleActiveitem(objekte::PopbDescr_Ausw);
  double gewindelaenge = 0;
  if (!zahlfeld(objekte::EdtGewindelaenge, "Thread length", &gewindelaenge)) return -1;

  double werte[25];
  for (int k = 0; k < 16; ++k) werte[k] = k;
  for (int k = 16; k < 22; ++k) werte[k] = 0;
  werte[22] = shell.um_als_mm ? 1.0 : 0.0;
  bool mit_zweiter = typ == 217 || typ == 225;
  werte[23] = mit_zweiter ? lz.groesse2 : 0;
  werte[24] = mit_zweiter ? lz.groesse1 : 1;
  for (int t : typen_mit_gaengen) {
    if (t != typ) continue;
    double gaenge = 0;
    if (!zahlfeld(objekte::EdtGaenge, "Turns", &gaenge)) return -1;
    werte[24] = gaenge;
  }
  flv_LehreNo(typ, art, c, d, e, ausfuehrung, f, werte, g, lz.groesse1, h, gewindelaenge, zweite);
  bool abgewiesen = werte[0] < 0;

  int stellen[10] = {2, 1, 3, 1, 1, 1, 1, 1, 1, 1};
  flv_StellenzahlGN(typ, stellen);
  char text[48], name[16];
  for (int i = 0; i < 10; ++i) {
    int s = stellen[i] < 0 ? 0 : (stellen[i] > 9 ? 9 : stellen[i]);
    if (abgewiesen) {
      text[0] = 0;
    } else {
      sprint2d(text, &werte[i], 9, s);
    }
    SetzeText(nummeriert(name, sizeof name, ergebniswerte, i + 1), text, 0);
    if (i == 5 || i == 6) SetzeText(nummeriert(name, sizeof name, ergebniswerte, i + 8), text, 0);
  }
  // Die Zeilen der Ergebnisbox nach Typ, Art, c und zweiter Spalte, und so
  // viele, wie die Textbibliothek Beschriftungen für die Werte gibt.
  int wertzeilen = 0;
  if (!abgewiesen) {
    char** beschriftungen = Text_lpar(typ, art);
    while (beschriftungen && beschriftungen[wertzeilen] && wertzeilen < 10) ++wertzeilen;
  }
  ErgebnisboxZeilen(typ, art, c, zweite, wertzeilen);
  lehrentitel(abgewiesen ? nullptr : werte, typ, d);
  if (!abgewiesen) return 0;
  int fehler = static_cast<int>(-werte[0]);
  rechnung_abgewiesen(fehler, lz.groesse1, gewindelaenge);
  return fehler;
}

// Füllt die Normgruppen (bei Gruppe 0 zuerst, dann Gruppe 1) und die Normen
// einer Kategorie. Liefert das Ergebnis des Kits für die letzte Auswahl.
int Fuelle_Standardlisten(int art, int variante, int gruppe) {
  if (gruppe == 0) {
    ListeAusTexten(objekte::PopbLgruppe, ftcpp_StandardGruppenText(art, variante), 1);
    gruppe = 1;
  }
  ListeAusTexten(objekte::PopbNominNorm, ficpp_StandardZusammenstellung2(art, variante, gruppe), 0);
  return SetzeActiveitem(objekte::PopbNominNorm, 1);
}

// Füllt die Lehrenarten eines Typs und setzt seine fünf Beschriftungen.
void Fuelle_Lehrenarten(int typ) {
  int anzahl = 0;
  ListeAusTexten(objekte::PopbNominLart, Textmenu_lamv(typ, -1, &anzahl), 1);
  beschriftungen(Textbezeichn(typ, 0));
}

// Setzt die fünf Beschriftungen eines Typs für eine Unterauswahl.
void ModifiziereTexte(int typ, int unterauswahl) { beschriftungen(Textbezeichn(typ, unterauswahl)); }
}
