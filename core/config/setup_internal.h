// Calls between the measuring-system set-up and its device services that
// other parts of the core make: the record output after a parameter record
// is written and the probe's second mode.
#pragma once
#include <cstdint>

namespace kalk {

// Sends the current parameter record file and its points over the output
// port, when the record output of the point output is on.
void datensatz_senden();
// The same for the record file `datei` (the record just written).
void datensatz_senden(const char* datei);

// 1 when the last probe start found option 2 equal to 2 (second-probe mode).
int tasterzweitmodus();

}  // namespace kalk

namespace kalk {

// Reads a counter-card axis (1..6) with the check of its encoder signals
// into *wert (999.9999 when no value was read); 1 when the reading failed
// or a reference run was started, else 0.
int achse_mit_signalpruefung(int achse, double* wert);

// Run-time probes of libraries loaded by name: the marker library's greeting
// (its answer; two callers), whether it has the greeting (1), whether the
// motor and pump unit's library has its close (1); -1 when the library
// cannot be loaded and -2 when the export is missing.
int pilmo_gruss();
int pilmo_gruss_zweit();
int pilmo_vorhanden();
int drovex_vorhanden();

// Starts (1) or stops (0) the gain test of the inductive probe; a start
// begins at step 1 and forgets the probe's extremes.
void verstaerkungstest_starten(int start);

// The earlier form of the live value display: reads the X axis with the
// signal check and, while the probe is read or the gain test runs, the probe
// (its digits added as 0.0001 mm each), tests the probe's gain and logs its
// extremes. Hands out the value text (width 10, underscores when the reading
// failed) with its first changed character, the zone of a reading that did
// not pass the gain test (1..4, else 0), the test's step (0 when none runs,
// 1..3 while running, 4 on the reading that passed the last step), the bar
// position (width in; -1 without the probe) and the out-of-range flag.
// Returns 0 for a good reading, 1 when the axis reading failed.
int messen_mit_verstaerkungstest(intptr_t* text, int32_t* first, int32_t* zone, int32_t* stufe,
                                 int32_t* bar, int32_t* beyondRange);

// Always 9.
int konstante();

}  // namespace kalk
