// Die Ergebnisbox des Lehrenfensters und die GOST-Anzeige: Zurücksetzen der
// Box, Beschriftungen, Einheiten und Lagen nach dem Lehrentyp, die Zeilen
// der Toleranzrechnung und die GOST-Werte des Messkerns. Einheiten und Lagen
// stehen als Tabellen, eine Zeile je Eintrag.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektfamilien.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "ftext/ftext.h"
#include "kalk/kalk.h"

namespace {

// Zahl der Wert- und Einheitenfelder der Box.
constexpr int wertfelder = ergebniseinheiten.letzte;
// Werte und Einheiten, die das Zurücksetzen verbirgt (13 und 14 verbirgt
// die Zeilenwahl selbst).
constexpr int rueckgesetzte_werte = 12;
// Beschriftungen, die Fuelle_Ergebnisbox aus der Textbibliothek setzt.
constexpr int textbeschriftungen = 8;
// Die meisten Zeilen, die die Box zeigt.
constexpr int max_zeilen = 7;
// Anfrage des Kerns nach einem GOST-Wert.
constexpr int gost_anfrage = 154;
// Lagen der Wertfelder; die Einheiten stehen 10 weiter rechts.
constexpr int lage_breit = 35;
constexpr int lage_normal = 25;
constexpr int einheit_abstand = 10;
// Die Einheitenzeile für Lehrentypen, die die Tabelle nicht nennt: eine
// metrische Zeile (die der meisten Lehrentypen ab 100).
constexpr int einheit_vorgabe = 4;

// Ein Bereich von Lehrentypen und die Einheitenzeile, die er nimmt.
struct TypBereich {
  int von, bis;
  int zeile;
};
const TypBereich einheit_bereiche[] = {
    {6, 8, 0},     {106, 107, 0}, {227, 228, 0},  {248, 248, 0}, {14, 15, 1},   {232, 234, 1},
    {19, 19, 2},   {253, 254, 2}, {263, 263, 2},  {0, 5, 3},     {9, 10, 3},    {70, 70, 3},
    {100, 105, 4}, {109, 109, 4}, {170, 170, 4},  {201, 204, 4}, {206, 213, 4}, {220, 223, 4},
    {226, 226, 4}, {230, 231, 4}, {235, 240, 4},  {246, 247, 4}, {249, 252, 4}, {255, 255, 4},
    {258, 260, 4}, {264, 272, 4}, {71, 71, 5},    {11, 13, 6},   {16, 17, 6},   {21, 22, 7},
    {218, 219, 7}, {30, 36, 8},   {214, 217, 8},  {205, 205, 9}, {229, 229, 9}, {241, 245, 9},
    {256, 257, 9}, {261, 262, 9}, {224, 225, 10},
};

// Die Einheit eines Felds: mm, inch, µm, µin., wie das Feld davor, leer.
enum Einheit : uint8_t { mm, in, um, ui, gl, nix };
const Einheit einheit_zeilen[11][wertfelder] = {
    {in, ui, in, in, gl, gl, gl, in, in, gl, gl, gl, gl, gl},
    {in, in, in, in, in, gl, gl, in, in, in, in, gl, gl, gl},
    {mm, gl, mm, mm, gl, gl, gl, mm, mm, gl, gl, gl, gl, gl},
    {mm, um, mm, um, mm, mm, gl, mm, um, mm, gl, gl, gl, gl},
    {mm, um, mm, um, um, mm, gl, mm, um, um, gl, gl, gl, gl},
    {mm, um, um, um, mm, mm, um, um, um, mm, gl, gl, gl, gl},
    {mm, mm, um, um, um, gl, gl, gl, gl, gl, mm, gl, gl, gl},
    {mm, gl, nix, um, um, mm, gl, gl, gl, gl, gl, gl, gl, gl},
    {mm, mm, um, um, um, um, um, um, um, um, mm, gl, um, um},
    {mm, mm, mm, um, um, um, um, um, um, um, mm, gl, gl, gl},
    {in, gl, in, in, in, in, in, in, in, in, in, gl, gl, gl},
};

// Die Lehrentypen, deren Werte bei 35 stehen und deren zweite Zeile immer
// gezeigt wird.
const TypBereich breite_typen[] = {
    {205, 205, 1}, {229, 229, 1}, {232, 234, 1}, {241, 245, 1}, {256, 257, 1}, {261, 263, 1},
};

// Die Zeile der Tabelle für einen Typ, oder vorgabe, wenn keine ihn nennt.
template <size_t N>
int bereich_suchen(const TypBereich (&tabelle)[N], int typ, int vorgabe) {
  for (const TypBereich& b : tabelle)
    if (typ >= b.von && typ <= b.bis) return b.zeile;
  return vorgabe;
}

// Der Name eines nummerierten Objekts (SttBwert7).
struct Name {
  char text[32];
  Name(const Objektfamilie& familie, int n) { nummeriert(text, sizeof text, familie, n); }
  operator const char*() const { return text; }
};

// Ein int32 des Auswahlsatzes der Lehrenbibliothek.
int32_t auswahlfeld(size_t byte) {
  int32_t wert;
  std::memcpy(&wert, lehrenauswahl + byte, sizeof wert);
  return wert;
}

// Ist der Typ einer mit breiten Wertfeldern (ohne Typ 263 bei der Zeilenwahl)?
bool breiter_typ(int typ, bool mit_263) {
  if (typ == 263) return mit_263;
  return bereich_suchen(breite_typen, typ, 0) != 0;
}

// Ist typ einer der aufgezählten Typen?
bool einer_von(int typ, std::initializer_list<int> typen) {
  for (int t : typen)
    if (t == typ) return true;
  return false;
}

}  // namespace

// Setzt die Ergebnisbox zurück: die Box, ihre Werte, Einheiten, alle
// Beschriftungen und Vorzeichen verborgen. Die Box ist ein Gruppenrahmen
// und hat keinen senkrechten Rollbalken, der auszuschalten wäre.
void ErgebnisboxZuruecksetzen() {
  SetzeVisible(objekte::Ergebnis, 0, 0);
  for (int n = ergebniswerte.erste; n <= rueckgesetzte_werte; ++n) {
    SetzeVisible(Name(ergebniswerte, n), 0, 0);
    SetzeVisible(Name(ergebniseinheiten, n), 0, 0);
  }
  for (int n = ergebnisbeschriftungen.erste; n <= ergebnisbeschriftungen.letzte; ++n)
    SetzeVisible(Name(ergebnisbeschriftungen, n), 0, 0);
  for (int n = ergebnisvorzeichen.erste; n <= ergebnisvorzeichen.letzte; ++n)
    SetzeVisible(Name(ergebnisvorzeichen, n), 0, 0);
  SetzeVisible(objekte::PopbGesamtbez, 0, 0);
}

// Füllt die Ergebnisbox für einen Lehrentyp: Beschriftungen aus der
// Textbibliothek, Einheiten nach der Einheitentabelle (µm als mm, wenn der
// Schalter an ist), Striche für Typ 31 und die Lagen der Felder.
void Fuelle_Ergebnisbox(int typ, int variante) {
  char** texte = Text_lpar(typ, variante);
  for (int i = 0; texte && i < textbeschriftungen && texte[i]; ++i)
    SetzeText(Name(ergebnisbeschriftungen, i + 1), texte[i], 0);

  shell.um_als_mm = HoleActive(objekte::RdbnFSet8_tmm) ? 1 : 0;
  const Einheit* zeile = einheit_zeilen[bereich_suchen(einheit_bereiche, typ, einheit_vorgabe)];
  const char* davor = "";
  for (int n = ergebniseinheiten.erste; n <= ergebniseinheiten.letzte; ++n) {
    const char* text = davor;
    switch (zeile[n - 1]) {
      case mm: text = "mm"; break;
      case in: text = "inch"; break;
      case um: text = shell.um_als_mm ? "mm" : "\xB5m"; break;
      case ui: text = "\xB5in."; break;
      case gl: break;
      case nix: text = ""; break;
    }
    SetzeText(Name(ergebniseinheiten, n), text, 0);
    davor = text;
  }

  for (int n = ergebnisstriche.erste; n <= ergebnisstriche.letzte; ++n)
    SetzeVisible(Name(ergebnisstriche, n), typ == 31 ? 1 : 0, 0);

  int lage = breiter_typ(typ, true) ? lage_breit : lage_normal;
  for (int n : {1, 2, 3, 4, 5, 11, 13, 14}) {
    SetzeXleft(Name(ergebniswerte, n), lage);
    SetzeXleft(Name(ergebniseinheiten, n), lage + einheit_abstand);
  }
}

// Die Zeilen der Ergebnisbox nach einer Toleranzrechnung: Zahl und
// Sichtbarkeit der Zeilen nach Lehrentyp, Lehrenart, drittem Argument c der
// Rechnung und dem Merker der zweiten Spalte. Füllen die Werte der Rechnung
// mehr Zeilen, als der Typ sonst zeigt (wertzeilen, höchstens 7), zeigt die
// Box auch diese (die Zeilen 6 und 7 in den Feldern 6 und 7), damit kein
// berechnetes Grenzmaß verborgen bleibt.
void ErgebnisboxZeilen(int typ, int art, int c, int zweite_spalte, int wertzeilen) {
  ErgebnisboxZuruecksetzen();
  for (const char* o : {objekte::SttBwert13, objekte::SttMasseinheit13, objekte::SttBwert14,
                        objekte::SttMasseinheit14})
    SetzeVisible(o, 0, 0);
  SetzeVisible(objekte::Ergebnis, 1, 0);
  int titel = zweite_spalte && c != 2 ? 1 : 0;
  SetzeVisible(objekte::SttTitel1, titel, 0);
  SetzeVisible(objekte::SttTitel2, titel, 0);

  int zeilen = 5;
  if (typ >= 214 && typ <= 216) zeilen = 7;
  else if (typ == 217) zeilen = art == 2 ? 3 : art < 2 ? 4 : 5;
  else if (typ == 218 || typ == 219) zeilen = 6;
  else if (wertzeilen > zeilen) zeilen = wertzeilen > max_zeilen ? max_zeilen : wertzeilen;
  bool alle = typ >= 214 && typ <= 217;
  bool breit = breiter_typ(typ, false);
  for (int i = 0; i < zeilen; ++i) {
    bool zeigen = true;
    if (i == 0 && einer_von(typ, {204, 209, 212, 213, 220, 223, 260, 265, 266})) zeigen = false;
    if (i == 0 && typ == 264 && (art == 1 || art == 3)) zeigen = false;
    if (i == 0 && einer_von(typ, {224, 225, 226, 246, 247, 255, 267, 268})) zeigen = false;
    if (i == 1 && c != 2 && !breit) zeigen = false;
    if (i >= 2 && c == 2) zeigen = false;
    if (i == 4 && einer_von(typ, {227, 248, 253, 254, 263})) zeigen = false;
    if (alle) zeigen = true;
    if ((typ == 218 || typ == 219) && i == 0) zeigen = false;
    int nummer = i + 1;
    if ((alle && (i == 5 || i == 6)) || ((typ == 218 || typ == 219) && i == 5)) nummer = i + 8;
    int s = zeigen ? 1 : 0;
    SetzeVisible(Name(ergebnisbeschriftungen, i + 1), s, 0);
    SetzeVisible(Name(ergebniswerte, nummer), s, 0);
    SetzeVisible(Name(ergebniseinheiten, nummer), s, 0);
    if (zweite_spalte && i >= 2 && i + 6 <= 12) {
      SetzeVisible(Name(ergebniswerte, i + 6), s, 0);
      SetzeVisible(Name(ergebniseinheiten, i + 6), s, 0);
    }
  }
  if (auswahlfeld(408) == 1 || auswahlfeld(80) == 8) {
    SetzeVisible(objekte::SttAnzeige2, 1, 0);
    SetzeVisible(objekte::SttBwert2, 1, 0);
    SetzeVisible(objekte::SttMasseinheit2, 1, 0);
  }
  SetzeVisible(objekte::SttPlusMinus1, c == 2 && !breit ? 1 : 0, 0);
}

// Die GOST-Anzeige: die bis zu acht Werte des Kerns mit ihren Rahmen, den
// Markern der ersten beiden und der Farbe der Werte 3 bis 5. Ergebnis 0.
int GNStarteAktion(int) {
  for (int i = 0; i < gostwerte.letzte; ++i) {
    char* text = nullptr;
    int r = kern_aufrufe.fnl_AskParam2Text(gost_anfrage, &text, i);
    SetzeVisible(Name(gostrahmen, i + 1), r != 0 ? 1 : 0, 0);
    SetzeText(Name(gostwerte, i + 1), text ? text : "", 0);
    if (i == 0) SetzeVisible(objekte::SttGost2A, r > 1 ? 1 : 0, 0);
    if (i == 1) SetzeVisible(objekte::SttGost2B, r > 1 ? 1 : 0, 0);
    if (i >= 2 && i <= 4)
      SetzeBgc(Name(gostwerte, i + 1), r > 1 ? objekte::Rot : objekte::Hellgrau);
  }
  return 0;
}
