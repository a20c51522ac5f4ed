// Shared values and helpers of the measuring-instrument sources of the core:
// the calibration tasks, the instrument tables, the chart data and the
// selection lists. The task itself lives in `serie` (kalk/records.h).
#pragma once
#include <cstddef>
#include <cstdint>

namespace kalk {

// The position table has 401 rows; position i (1-based) is row i, so it
// holds positions 1 to 400. Counts read from the task are kept within it.
constexpr int positionen = 400;
// Readings are kept for points 1 to 200 (`messpunkt`), spreads for points 1
// to 3 (`streuung`).
constexpr int messpunkte = 200;
constexpr int streupunkte = 3;
// At most three fw positions.
constexpr int fwpositionen = 3;

// Indices of the error terms in `fehlerwert`.
enum Fehlerterm : int { f_fe = 0, f_fu = 1, f_fges = 2, f_ft = 3, f_fw = 4, f_fmax = 5, f_fme = 6 };

// Whether the term has an evaluated value.
bool term_gemessen(int term);
// The column (0 or 1) whose positions a term uses: 1 for ft and fmax.
int spalte_des_terms(int term);
// A count kept within 0..grenze.
int begrenzt(int n, int grenze);
// The position count of column c, within the table.
int positionszahl(int c);
// The measured count gemessen[k], within the table and the readings.
int gemessene(int k);

// Deviations of the instrument task at point i (1-based).
// Forward: posoffset[i][0] - (messpunkt[i][2] - startpos[0]).
double vorwaerts(int i);
// Backward: posoffset[i][0] - (messpunkt[g + 1 - i][3] - startpos[0]).
double rueckwaerts(int i, int g);
// Single direction of column c: posoffset[i][c] - (messpunkt[i][1] - startpos[c]).
double einzelabweichung(int i, int c);

// The largest change between neighbouring forward deviations of points
// 1..gemessen[0] (first found wins), and with `mit_rueckwaerts` of the
// backward ones too. k is the point before the change, d1 and d2 the two
// deviations. false when there are fewer than two points.
bool groesster_sprung(bool mit_rueckwaerts, int& k, double& d1, double& d2);
// Builds the fine (ft) series of column 1 around the largest change.
void ft_reihe_bilden();

// Lays the regular series of column c with the step: position 1 at the
// series' start, position i at (i - 1) x step, for the positions 1 to 400
// of the table (row 0 holds offset 0). Answers how many positions lie up to
// `ende` (with a tolerance of 1e-6 mm); the rows after the last of them are
// laid as well.
int regelmaessige_reihe(int c, double schritt, double ende);

// Position editing of the task (kinds 1 to 8 of the instrument edit fields).
void positionen_bearbeiten(int kind, int a, char** value);

// fw direction taken at the last fw evaluation.
extern int32_t fwrichtung;

// The two direction captions of the instrument tasks.
const char* richtungstext(int welcher);

// The standard width plus `mehr`, kept within the widths the value texts
// hold (0..60).
int standardbreite(int mehr = 0);
// A length in the display unit, standard width plus `mehr`, working
// decimals, into ziel of groesse bytes.
void laengentext(char* ziel, size_t groesse, double mm, int mehr = 0);
// The unit text of the display unit.
const char* anzeigeeinheit();

// Line n (1-based) of the shared text lines, bounded.
void listenzeile(int n, const char* text);
// The end line " " at line n.
void listenende(int n);

// Accessory-kit table: count in kit_k[0] and values K, H and B of up to 30
// kits; the unit flag in kit_h[0]. Names of the T-probes beside the T-probe
// table (entry i for probe i).
constexpr int kits = 30;
extern double kit_k[kits + 1];
extern double kit_h[kits + 1];
extern double kit_b[kits + 1];
extern char tprobenamen[kits + 2][14];

// The probe display parameters read straight from the stored display record
// (0 commits the working copies, 1..5 read, 6..10 limit and take), as the
// text of the value in the core's work line.
char* taster_parameter_direkt(int nummer, double wert);

// The operator name last made the task's operator, beside `amp.bediener`.
extern char bedienerkopie[26];

// Replaces every ';' after the first character of the text by a blank.
void semikolon_ersetzen(char* text);

// The step counter of the stand jog: 0, or the next step of the cycle 2..6
// when more than 5 s have passed since the last step or the clock turned
// back. The first call only remembers the time.
int schrittzaehler();
// Starts the step counter afresh.
void schrittzaehler_zuruecksetzen();

// A number typed as text ("C" rules, 0 for none).
double zahl_aus(const char* text);

}  // namespace kalk

namespace kalk {
// The kind of inspection of the task (field 63): 0 new, 1 wear inspection.
extern int32_t pruefungsart;
}  // namespace kalk
