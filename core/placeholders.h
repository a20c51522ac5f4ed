// Calls of the core into its own parts that a later stage builds, and the
// declarations of the parts that are built in their own files (the
// instrument tasks' settings, the result row of the gauge-block set). Until a
// part is built, placeholders.cpp answers for it (each a weak definition) as
// a machine without that part would.
#pragma once

namespace kalk {

// Configuration flags A and B of the measuring-system set-up and its probe
// settings (1 to 3).
int einrichtung_flag_a();
int einrichtung_flag_b();
int einrichtung_tastereinstellung(int n);

// The configured second step and fixed value of series 1 of a range run
// (measuring-instrument settings; built with the instrument tasks).
double messmittel_zweitschritt();
double messmittel_festwert();
// Target position of point n of an instrument task of instrument kind 4
// or 5 (mm).
double messmittel_zielposition(int art, int punkt);

// Result row of block (1-based) of the open gauge-block set (8 doubles),
// nullptr outside its slots.
double* satzergebniszeile(int block);

// A method change marks the identifier of an outside task as changed and
// drops a value taken over from its record.
void aussenauftrag_methodenwechsel();

// The stability log Check_stat.dat of the laser check (settings command 55
// starts a section with date, time, stability count and tolerance; 54
// appends the current position and beeps).
void stabilitaetslog(int befehl);

// Closes the inductive-probe card.
void tasterkarte_schliessen();
// Rotates the transfer comment file of the parameter records.
void kommentardatei_rotieren();

}  // namespace kalk
