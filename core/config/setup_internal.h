// Calls between the measuring-system set-up and its device services that
// other parts of the core make: the record output after a parameter record
// is written and the probe's second mode.
#pragma once

namespace kalk {

// Sends the current parameter record file and its points over the output
// port, when the record output of the point output is on.
void datensatz_senden();

// 1 when the last probe start found option 2 equal to 2 (second-probe mode).
int tasterzweitmodus();

}  // namespace kalk

namespace kalk {

// Reads a counter-card axis (1..6) with the check of its encoder signals
// into *wert (999.9999 when no value was read); 1 when the reading failed
// or a reference run was started, else 0.
int achse_mit_signalpruefung(int achse, double* wert);

// Run-time probes of libraries loaded by name: the marker library's greeting
// (its answer), whether it has the greeting (1), whether the motor and pump
// unit's library has its close (1); -1 when the library cannot be loaded and
// -2 when the export is missing.
int pilmo_gruss();
int pilmo_vorhanden();
int drovex_vorhanden();

}  // namespace kalk
