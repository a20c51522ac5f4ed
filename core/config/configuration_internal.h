// Values and helpers shared by the configuration sources of the core: the
// method codes and method choice, the set editors, units and forces and the
// wire, ball and involute geometry.
#pragma once
#include <cstdint>

namespace kalk {

// Millimetres per inch, for every conversion between the two units.
constexpr double zoll_mm = 25.4;

// The core's own pi, used in every trigonometric computation.
constexpr double PI_KERN = 3.14159265359;

// Application limits of the current method (mm).
extern double anwendungsmin;
extern double anwendungsmax;
extern double anwendungstol;

// Values of the measuring-system set-up that decide the buttons and the
// limits of some machines (answered from the set-up record).
int einrichtung_typ7schalter();
int einrichtung_typ6variante();
int einrichtung_typ9variante();
int einrichtung_layoutzustand();

// The last method code fni_AskMvCode computed.
extern int32_t letzter_mvcode;

// Flattening correction of the gear task (mm), added to the measured
// dimension by the per-point evaluation.
extern double zahnradabplattung;

// Forces the next best-size selection to run: 0 the wire selection, 1 the
// ball and T-probe selections.
void bestwahl_vergessen(int welche);

// The set-name tables of a fresh installation: names and numbers of sets
// in use of the wire series, ball sets, gauge-block sets, gear-ball sets,
// the roller set and the reference sets.
void satznamen_vorbelegen();

// Puts a value and its second value (a gauge block's nominal and actual
// size) at entry `eintrag` (1..160) of the configuration editors' edit list;
// an entry outside the list changes nothing.
void editorliste_setzen(int eintrag, double wert, double zweitwert);

// Names of the roller set (entry 0 the number in use); kept for the run.
extern char rollennamen[4][28];

// The names of the six axis correction tables (20 significant characters,
// blank-padded), kept for the run; the editor may rename them.
constexpr int ACHSNAMEN = 6;
constexpr int ACHSNAMENFELD = 24;
extern char achsnamen[ACHSNAMEN][ACHSNAMENFELD];

// Names the operator may change that start at a default of the core: the
// axis names, the wire series' names and the task's copy of the chosen
// series' name. A name still at its default follows the language; a name
// the operator typed stays as typed. Which default each name stands at, by
// its language text of section 13 (0: a name of the operator's).
struct Vorgabestand {
  int16_t eintrag[16];
};
// Notes which names stand at a default: the name equals the default's
// German or English text or its text in the language applied last.
Vorgabestand vorgabenamen_erkennen();
// Sets each name noted at a default to that default's text in the language
// applied now, padded to the name's width.
void vorgabenamen_setzen(const Vorgabestand& stand);

// The core's single work line.
extern char zeilenpuffer[160];

// A language text of the core by section and number; "" when the core keeps
// no slot for it.
const char* kerntext(int abschnitt, int nummer);

// The size of a caller's text that the editors hand a text back into: the
// program's callers give buffers of this size, and the dialog kit's text
// references hold at least its text buffer size, which is larger.
constexpr size_t rueckgabetext_groesse = 100;

// Copies a text into a caller's text of rueckgabetext_groesse bytes the way
// the editors hand texts back, cut to fit and always ended.
void text_zurueck(char** ziel, const char* text);

// The gear ball (sub-method 0) or roller (sub-method 1) of the gear task.
double benutzte_kugel();

}  // namespace kalk
