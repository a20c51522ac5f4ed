// The evaluation formulas of the core as plain functions of their inputs,
// shared by the formula exports, the per-point evaluation and the taper
// evaluation. Each formula is written once here; the exports read the
// task's records and call it.
//
// A formula whose geometry has no solution answers std::nullopt ("no
// result") instead of a value that is not a finite number.
#pragma once
#include <cstdint>
#include <optional>

namespace kalk {

// The thread of a task: nominal pitch diameter A, pitch P, number of
// starts n and flank angle in degrees.
struct gewinde_t {
  double flankendurchmesser;
  double steigung;
  double gangzahl;
  double flankenwinkel;
};

// The thread of the current task.
gewinde_t aktuelles_gewinde();

// Half flank angle in radians of a flank angle in degrees.
double halber_flankenwinkel(double grad);

// A result: the value when it is a finite number, else no result.
std::optional<double> endlich_oder_nichts(double x);

// Correction term (mm) of a result v to 20 degrees: v at object temperature
// t with coefficient alpha_o, the reference size b at the reference
// temperature t_r with coefficient alpha_r (coefficients in 1e-6/K).
double temperaturkorrektur(double v, double b, double alpha_o, double alpha_r, double t,
                           double t_r);

// Reference offset K from the setting-standard size e, the two readings of
// the reference point and the reference's temperature term (1e-6 mm units).
double bezugsversatz_rechnen(double einstellmass_innen, double r0, double r1, double e_term);

// Flattening of a plain contact under the measuring force (mm): machine
// type 16 by the reference reading x, other types by the force in N.
double messkraftabplattung_rechnen(int maschinentyp, double x, double kraft);

// Ball flattening (mm) for the shape factor q and the force term g; 0 for
// a ball set flagged as already corrected. Material 0, 1 or other.
double kugelabplattung_rechnen(double q, double g, int werkstoff, bool ohne_abplattung);

// The shape factor q = (1 / (4 sin^5 beta))^(1/3) and the force term
// g = (F^2 / B)^(1/3) of the ball flattening.
std::optional<double> kugelform_q(double beta);
std::optional<double> kugelkraft_g(double kraft, double kugel);

// Wire flattening (mm) of a wire of diameter D in the thread under the
// force F (N).
std::optional<double> drahtabplattung_rechnen(const gewinde_t& g, double D, double kraft);

// The theoretical dimension over wires of diameter D for the nominal pitch
// diameter of the thread.
std::optional<double> pruefmass_rechnen(const gewinde_t& g, double D);

// The exact pitch diameter from the centre distance w of wires or balls of
// diameter D; s +1 outer, -1 inner.
std::optional<double> flankendurchmesser_rechnen(const gewinde_t& g, int s, double D, double w);

// A value rounded to five decimals the way results are (width 12).
double wert_gerundet(double x);

// The probe geometry (t, u, s) of T-probe entry 1..9; false for any other.
bool ttaster_geometrie(int eintrag, double* t, double* u, double* s);

// The taper-thread diameter of the T-probe variant before the wire
// flattening: probe geometry t, u, s, taper value kegelvj, half flank angle
// beta, pitch P, wire D, test plane, lower reading o and upper reading r.
std::optional<double> kegelgewinde16_rechnen(double t, double u, double s, double kegelvj,
                                             double beta, double P, double D,
                                             double pruefebene, double o, double r);

// Marks point a (1..200) as without a result: result and deviation 0,
// spread -1, and the no-result flag the tables read.
void punkt_ohne_ergebnis(int a);

// Clears the stored taper values (diameter, angle, direction) of point a
// (0..200), or of every point: such a point has no taper result until a
// fit stores one.
void kegelwerte_loeschen(int a);
void alle_kegelwerte_loeschen();

// Writes the values the result tables show of evaluated point a (1..200)
// into its record: the second result (the spread, -1 none), the method
// value (the auxiliary result) and the table result (the deviation). A
// point without a result shows none of them.
void tabellenwerte_setzen(int a);

// The no-flattening flag and the ball material (0, 1, other) of the
// current ball set.
bool kugelsatz_ohne_abplattung();
int kugelsatz_werkstoff();

// ------------------------------------------------------------- fits ----
// A plane through a point p with normal n.
struct ebene_t {
  double p[3];
  double n[3];
};

// Least-squares plane of x over y and z of samples 1..n. 1 when n < 3 or
// n > 40, 2 when the samples leave the plane undetermined (all on one line
// or one place, judged relative to their spread), 3 with the plane set.
int ebene_anpassen(const double* x, const double* y, const double* z, int n, ebene_t* ebene);

// Least-squares circle through m points (u, v) (0-based). false when the
// points leave the circle undetermined; else the centre and the mean
// radius.
bool kreis_anpassen(const double* u, const double* v, int m, double* uc, double* vc,
                    double* radius);

// Mean of v[1..n]; 0 for n <= 0.
double mittelwert1(const double* v, int n);

}  // namespace kalk
