// Shared state and helpers of the core's result sources: the result tables,
// the result page, the go/no-go pages, the protocol files, the result footer
// and the CSV input.
//
// Page lines: line n of the page is seitenzeile[n - 1]. Every writer goes
// through seite_setzen / seite_anhaengen, which never touch a line beyond
// LETZTE_SEITENZEILE (the last line is kept for the end line " ") and cut
// every line to 99 characters.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kalk/records.h"
#include "kalk/results.h"

namespace kalk {

constexpr int LETZTE_SEITENZEILE = SEITENZEILEN - 1;  // 2004; 2005 holds only the end line

// The line prefix: "'" in CSV mode, empty otherwise (set by each page build).
extern char zeilenvorsatz[2];

// Line markers of the last result page.
struct seitenmarken_t {
  int32_t kopfende;         // first line after the page-head lines
  int32_t kennende;         // last line of the task's heading lines
  int32_t tabellenanfang;   // last line before the table block
  int32_t seitenende;       // the line after the verdict and question lines
};
extern seitenmarken_t seitenmarken;

// Switches of the result page that the settings and queries set.
struct seitenschalter_t {
  int32_t ergebnislog;      // append each page to "dbw\daso_results.txt"
  int32_t temperaturblock;  // show the temperature block (above 0)
};
extern seitenschalter_t seitenschalter;

// Go/no-go pair: the taken-over no-go values of a CSV row, the companion
// record and what the footer found.
struct ausschuss_t {
  char kennung[42];         // taken-over no-go ident ("" none)
  double nennmass;          // taken-over no-go size
  double oben, unten;       // its deviations (mm)
  char begleitpfad[80];     // companion parameter record of the go side
  char leserpfad[80];       // copy handed to the record reader
  int32_t fussdatei;        // the footer found the companion record
  int32_t gemerkt;          // a go side has been saved (state 1 reached)
  char gutkennung[42];      // saved go-side gauge ident
  char gutobjekt[42];       // saved go-side object text
  char merkkennung[28];     // remembered second identification
  char merkobjekt[42];      // remembered object text
  int32_t merkmv;           // remembered method
};
extern ausschuss_t ausschuss;

// CSV column variant 1..3 (settings command 51).
extern int32_t csvvariante;

// The core's shared 240-character text (paths and texts handed out).
extern char gemeinsamtext[240];

// Writes the text into page line n (cut to 99 characters); false when n is
// not a page line a writer may use.
bool seite_setzen(int n, const char* text);
// Appends the text to page line n, cut at the line's end.
bool seite_anhaengen(int n, const char* text);
// Page line n or nullptr (1..SEITENZEILEN).
char* seite(int n);
// Writes the text into the line after `zeile` and returns that line; at the
// last page line nothing more is written and `zeile` comes back unchanged.
int seite_weiter(int zeile, const char* text);

// A language text of the result pages by section and number ("" when the
// core keeps none); line 2 of two-line texts through sprachtext_zeile.
const char* ergebnistext(int abschnitt, int nummer);

// The method a method code of a parameter record stands for, as the core's
// own code conversion reads it (nothing of the task changes).
int verfahren_des_codes(int code);

// The taper method of the task: that of `glob` for method 7, else 0.
int kegelverfahren_der_aufgabe();

// Largest chain of method 5 as the result table finds it: the largest
// absolute sum of the table results of a run of consecutive records and
// the count numbers of the records that bound the run.
struct kette_t {
  double summe;
  int32_t erste, letzte;
};
kette_t groesste_kette();
// Measured taper of method 7, sub-method 0: the absolute slope of the taper
// fit of the result table (0 when no taper was measured: fewer than two
// points, or all at one position along the taper).
double gemessener_kegel();
// A length (mm) as the record shows it: rounded to the task's decimals in
// the display unit, back in mm; and its smallest step, one unit of the last
// decimal.
double angezeigt(double mm);
double aufloesung();
// The amount by which a length v lies outside the limit sizes unten and
// oben as the record shows them (value and limits rounded to the shown
// decimals, a value equal to a limit inside): the difference of the shown
// numbers, else 0. With nach_toleranzart limit kind 3 leaves the upper
// limit out and kind 2 the lower one.
double ausserhalb_angezeigt(double v, double unten, double oben, bool nach_toleranzart = true);
// Whether the task is a taper of method 7, sub-method 0 whose points gave no
// taper: its record then shows no taper, no deviation and no verdict.
bool kegel_ohne_ergebnis();
// The mark that result files carry in place of the value of a point
// without a result.
constexpr const char* ohne_ergebnis_marke = "-";

// The number of points of the task that have a result, and of those that
// have none (their geometry gave none).
int kegelpunkte();
int punkte_ohne_ergebnis();

// ------------------------------------------- open gauge-block set view ----
// What the result page shows of the open gauge-block set. The set actions
// answer it; while they are not part of the library no set is open.
struct satzansicht_t {
  int32_t zustand;          // set state 1..5
  int32_t gradart;          // grade kind 0..2 (3 and above: none shown)
  int32_t gradindex;        // index into the grade list of the grade kind
  int32_t kategorie;        // category 1..4
  int32_t bloecke;          // number of blocks
  int32_t zeilenzahl;       // prepared lines per block (set kind 2), 1..3
  int32_t referenzklasse;   // class index 1..4 of the reference set
  int32_t kategoriemodus;   // the reference set is graded by category
  char name[28];            // set name
  char referenzname[28];    // reference set name
  char messgeraet[40];      // instrument designation of the set page
};
// One block of the open set as the set tables show it.
struct satzblock_t {
  double soll;              // nominal size
  double referenz;          // reference size
  double tol_unten, tol_oben;  // tolerance (mm)
  double mittel;            // mean size
  double spanne[3];         // span values
  double spanne_zul;        // permitted span
  // 1: the block has no reading; its mean and spans are none.
  int32_t ohne_messwerte;
  // 1: the block's evaluation lacks readings it needs; its evaluated
  // values (mean, spans, results) are none and no grade is drawn.
  int32_t ohne_auswertung;
  // Gauge blocks, from the block's five-point evaluation (um): the largest
  // deviation and the difference to the reference, and the grade or
  // category (-1 none); the mean is the centre length, the first span the
  // variation.
  double groesste;
  double referenzdifferenz;
  int32_t grad;
};
// The open set, nullptr when none is open.
const satzansicht_t* satzansicht();
// Block i (1-based); false when the set has no such block.
bool satzblock(int i, satzblock_t* block);
// Prepared line k (1..3) of block i, nullptr when there is none.
const char* satzseitenzeile(int i, int k);
// Writes the blocks' coefficient lines after `zeile`; returns the last line
// written.
int satzkoeffizienten(int zeile);
// Result row (8 doubles) of block i of the open set (method codes).
double* satzergebniszeile(int block);

}  // namespace kalk

namespace kalk {
// The third entry of the task parameter table (the measuring run keeps it).
int aufgabenparameter(int index);
// Gear evaluation of method 12: the ball-count kind (0 none, 1 the /Y
// table, else /Z) and the over-ball result switch.
int kugelanzahlart();
int kugelmassergebnis();
// The measuring-system set-up asks for the test-size line (methods 3 and 4).
int pruefmassschalter();
// The set-up flag of the measuring position: while it is set, method 3 has
// no test-size line.
int positionsflag();
// The extra text of method 15 that its result page shows in a head line
// without a label.
const char* verfahren15_zusatztext();
}  // namespace kalk

namespace kalk {
// The whole number before the first "." of text (the whole text when it has
// no point). The text is cut at the point for reading and then restored; a
// text without digits reads 0, a number beyond the int range the nearest
// end of it.
int32_t zahl_vor_punkt(char* text);
// The document name of record number nummer: the number zero-filled on the
// left to 7 digits and ".doc" (11 characters; a number of more digits keeps
// them all), into ziel of groesse bytes, cut to fit. Returns ziel.
char* dokumentname(char* ziel, size_t groesse, uint32_t nummer);
// Copies quelle to ziel, expanded when quelle is compressed in the Windows
// LZ format, as it is otherwise; ziel is replaced through a temporary file.
// Returns -1 when a file cannot be opened or the copy fails (ziel then stays
// as it was), else 0.
int lz_kopieren(const char* quelle, const char* ziel);
}  // namespace kalk

// Parameter record files (fnl_DbDateien): kalk/records_files.h.
#include "kalk/records_files.h"
