// Calls of the core into its own parts: the measuring-system set-up's flags
// and the probe card's close (built), and the instrument tasks, the
// gauge-block set records, the outside-task handling and the parameter
// record comment file, which a later stage builds. Until a part is built,
// placeholders.cpp answers for it (each a weak definition) as a machine
// without that part would.
#pragma once

namespace kalk {

// Configuration flags A and B of the measuring-system set-up and its probe
// settings (1 to 3).
int einrichtung_flag_a();
int einrichtung_flag_b();
int einrichtung_tastereinstellung(int n);

// The configured second step and fixed value of series 1 of a range run
// (measuring-instrument settings).
double messmittel_zweitschritt();
double messmittel_festwert();

// Result row of one block of the open gauge-block set (8 doubles), nullptr
// when no set is open.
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
// Rotates the transfer comment file of the parameter records.
void kommentardatei_rotieren();

}  // namespace kalk
