// Calls of the core into its own parts: some are built in their own files
// and only declared here (the instrument tasks' settings, the result row of
// the gauge-block set, the accessory-kit tables); the others a later stage
// builds, and until then placeholders.cpp answers for each (a weak
// definition) as a machine without that part would.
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
// Target of point n of an instrument task of instrument kind `art` (mm, an
// offset from the instrument's reference), from the task's position sets.
double messmittel_zielposition(int art, int punkt);

// Result row of block (1-based) of the open gauge-block set (8 doubles),
// nullptr outside its slots.
double* satzergebniszeile(int block);

// A method change marks the identifier of an outside task as changed and
// drops a value taken over from its record.
void aussenauftrag_methodenwechsel();

// The accessory-kit tables of the instrument tables: the number of kits and
// value i (0 K, 1 H, 2 B) of kit n (1-based).
int zubehoeranzahl();
double zubehoertabelle(int i, int n);

// Closes the inductive-probe card.
void tasterkarte_schliessen();

// The last probe reading of the inductive probe in mm.
double letzter_tasterwert();

}  // namespace kalk

