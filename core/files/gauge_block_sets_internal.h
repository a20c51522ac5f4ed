// Shared state of the gauge-block set sources of the core: the set files,
// the set actions, the set reports and transfer files. The records
// themselves are declared in kalk/records.h; their instances and the plain
// values of the open set live here.
#pragma once
#include <cstdint>

#include "kalk/records.h"

namespace kalk {

// ------------------------------------------------------- the open set ----
extern satz_t satz;
extern satzwerte_t satzwerte;
extern zweitwerte_t zweitwerte;
extern basissatz_t basissatz;

// A reading counts when it is above this; -9999 marks an empty slot.
constexpr double leerwert = -9999.0;
constexpr double zaehlgrenze = -9998.0;
// An excess above this (mm) is out of tolerance.
constexpr double toleranzschwelle = 0.000001;

// ---------------------------------------------- values of the set actions ----
extern int32_t zweitmessung;         // 1: readings go to the second pass
extern double referenzausdehnung;    // coefficient of the reference set
extern char referenzsatznummer[24];  // copy of the reference set number
extern int32_t blocksortierung;      // keep the blocks sorted when one is added
extern int32_t folgeanzahl;          // blocks added per entry, 1..150
extern double folgeschritt;          // size step between added blocks, mm
extern double blocknennmass;         // nominal size of a chosen block
extern double drittgrenze;           // third limit of the current block
extern int32_t referenzeintrag;      // reference entry chosen last (0-based)
extern int32_t wiederholungen;       // readings per block
extern double tempwert1, tempwert2;  // lowest and highest air temperature
extern double bezugstemperatur;      // reference temperature, 20 degrees
extern int32_t satztemperaturladen;  // take the stored temperatures at the next load

// ------------------------------------------------ lines of the reports ----
constexpr int SATZZEILE = 352;
extern char satzzeile[SATZZEILE];  // single result line of a block
extern char gruppenzeile[3][100];  // group lines of a check pin
extern int32_t gruppenanzahl;
extern double blockwerte[12];    // first 12 readings of the current check pin
extern double blockgrenze_oben;  // limit sizes N + U and N + L of that pin
extern double blockgrenze_unten;

// ------------------------------------------------------------ helpers ----
// The second pass applies: option 98 set and set kind 2 (check pins).
bool zweitpass();
// Number of leading readings of block i (0-based) that count, at most 24.
int messwertanzahl(int i);
// Whether the first reading of block i counts.
bool hat_messwert(int i);
// Whether some block of the set has its first reading.
bool satz_hat_messwerte();

// Set files (action codes 0, 1, 20, 24, 29 of the set actions). The set
// loads answer false when a file is refused; the stores when the file
// could not be written.
void satz_laden(char** p);
bool satz_speichern(char** p);
void basissatz_vorbelegen();
void basissatz_laden(int index, char** p);
bool basissatz_speichern(int index, char** p);
void referenzname(int index, char** p);

// Set reports: the lists, the result lines, the go/no-go file and the
// office transfer files.
int satzliste(char** s);
void referenzliste(int aktion, char** s);
int blockzeile(int index);
int fuenfpunktzeile(int index);
void datensatzzeile(int index);
int messwertzeile(int index);
int stiftzeile(int index);
int gutwerte_schreiben();
void bueroberichte_schreiben();

// Whether the results of gauge block i (0-based) are available: by the
// task's evaluation kind its closing reading 7 (kinds up to 4) or its
// reading 2 (kinds 5 and above) is above 0.
bool satzergebnis_vorhanden(int i);

// Evaluations of one block (0-based i). The five-point evaluation is made
// only when the block's results are available and each of the readings 1
// to 7 it takes counts; otherwise `vorhanden` is false, every value is 0
// and there is no grade. It is the one evaluation of a gauge block: the
// block line, the record line, the result page's rows, the set list, the
// result texts and the office file all take their values from it. The
// deviations are in um, the centre length in mm.
struct fuenfpunkt_t {
  bool vorhanden;
  double halbdrift, mittenlaenge, mittenabweichung, ecke[4];
  double hoechste, tiefste;  // largest and smallest of centre and corners
  double groesste, variation, referenzdifferenz;
  int grad;  // -1 none
};
fuenfpunkt_t fuenfpunkt(int i);

struct streuung_t {
  int anzahl;
  double mittel, groesst, kleinst, extrem, ueber_u, ueber_l;
};
// Spread of block i; with_second also averages the second-pass readings.
streuung_t satzstreuung(int i, bool mit_zweitpass);
// Excess of the extremes over the block's limits, rule U or rule L.
double ueberschreitung_u(double dU, double dL);
double ueberschreitung_l(double dU, double dL);

}  // namespace kalk
