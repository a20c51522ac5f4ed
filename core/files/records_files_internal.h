// State shared by the core's record files: the parameter records, the
// quality-system task and its result file, and the change detection of an
// incoming task. Plain globals of the core, for the process.
#pragma once
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "platform/paths.h"

namespace kalk {

// Set to 1 by every read or write of a parameter record; -1 once a change
// during a quality-system task has been reported.
extern int32_t satzbehandelt;

// Quality-system task: the task flag (a task file was read), the result code
// handed back, the unit code kept from the task (1 millimetres, 3 inches,
// other values millimetres with instrument limits in micrometres), whether
// the task switched to inches, the number of points the task gives (0 not
// given) and the extended-instrument value.
extern int32_t mesysaufgabe;
extern int32_t mesysergebnis;
extern int32_t mesyseinheit;
extern int32_t mesyszoll;
extern int32_t aufgabenpunkte;
extern int32_t erweitertesmessmittel;

// Change detection of an incoming task: the previous task's identifier and
// kind, the gauge-change flag, the per-position done flags and the second
// series count that a change resets.
constexpr int VORKENNUNG = 42;
extern char vorigekennung[VORKENNUNG];
extern int32_t vorigeaufgabenart;
extern int32_t lehrenwechsel;
extern int32_t positionerledigt[7];
extern int32_t zweitserienzahl;

// First-code memory of the parameter records: -1 armed (the next read
// stores its code), above 0 the stored code whose family later reads keep;
// and the code of the last record read.
extern int32_t erstcode;
extern int32_t letzter_lesecode;

// Sets the taper ratio of `akt` from its number n 1..4: the value (0.0625,
// 0.0625, 0.12 or the user ratio of `amp`) and the ratio text.
void kegelverhaeltnis_setzen(int n);

// Writes a text file through a temporary file beside `pfad` that is renamed
// into place once it is written whole. `schreiben` writes the content;
// false from it, or any failed write, leaves the target as it was and tells
// the operator which file could not be written, with the language text
// `nachsatz` of section 13 saying what became of it (64: its old content is
// kept). Returns true when the file is in place.
template <class F>
bool datei_ersetzen(const char* pfad, F schreiben, int nachsatz = 64);
bool datei_ersetzen_roh(const char* pfad, bool (*schreiben)(FILE*, void*), void* daten,
                        int nachsatz);

// Writes the quality system's result file `pfad` as datei_ersetzen does; one
// that cannot be written takes the last job's file away, so that the partner
// never reads its values as this job's, and the operator is told that this
// task's result is not shown. True when the new file is in place.
template <class F>
bool ergebnis_ersetzen(const char* pfad, F schreiben);

// The language text (section 13) that follows the name of a page or protocol
// file of the screens that could not be written: this task's result is not
// shown (the file of the task before is taken away).
constexpr int ergebnis_nicht_gezeigt = 68;

// The go/no-go value file: the values of a go/no-go series, or every
// block's readings of a gauge-block set, which the outside systems read.
constexpr const char* gutaus_datei = "gutaus.tmp";

// Tells the operator in a message box that the file `pfad` could not be
// written (a full disk, say), with the language text `nachsatz` of section
// 13 after it (64: its old content is kept; 68: the task's result is not
// shown).
void schreibfehler_melden(const char* pfad, int nachsatz = 64);

// Writes the parts, one after the other, as the whole file `pfad` through a
// temporary file beside it (a binary image, no line-end translation); a
// failed write leaves the target as it was and tells the operator, with the
// language text `nachsatz` as for datei_ersetzen. True when the file is in
// place.
bool bild_ersetzen(const char* pfad, std::initializer_list<plat::FilePart> teile,
                   int nachsatz = 64);

// Copies the file `datei` whole to `kopie` (through a temporary file beside
// it), so that the copy is either whole or not there. False when no whole
// copy could be written.
bool kopie_schreiben(const char* datei, const char* kopie);

// The typed form of datei_ersetzen_roh: schreiben is called with the temporary file.
template <class F>
bool datei_ersetzen(const char* pfad, F schreiben, int nachsatz) {
  return datei_ersetzen_roh(
      pfad, [](FILE* f, void* d) { return (*static_cast<F*>(d))(f); }, &schreiben, nachsatz);
}

// Writes the result file, or takes the stale one away; see above.
template <class F>
bool ergebnis_ersetzen(const char* pfad, F schreiben) {
  if (datei_ersetzen(pfad, schreiben, ergebnis_nicht_gezeigt)) return true;
  plat::remove_file(pfad);
  return false;
}

}  // namespace kalk
