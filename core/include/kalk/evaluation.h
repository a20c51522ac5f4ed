/* Evaluation exports of the measurement core kalk: the formulas and
 * corrections applied to a point's result (temperature, reference offset,
 * flattening, dimension over wires, exact pitch diameter, rounding, the
 * T-probe taper thread), the fits of measuring series (plane, centroid,
 * distances, circle), the per-point evaluation by method and the taper and
 * taper-thread evaluation. C linkage, as every export of the core.
 *
 * A point whose geometry has no solution (a root or an arc sine outside its
 * domain, a pitch, length, flank angle or probe value of 0, an unset pitch
 * diameter) gets no result: its result, deviation and spread are stored as
 * 0, 0 and -1, and fnb_PunktOhneErgebnis answers 1 for it, so the tables
 * show a dash instead of a number. The formula exports that return a
 * length answer 0 in that case; they never return a value that is not a
 * finite number. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* The core is built with hidden visibility: what this header declares is
 * its export. */
#pragma GCC visibility push(default)

/* ------------------------------------------- formulas and corrections -- */
void fnv_ErgebnisAuf20Grad(int a);
void fnv_Bezugsversatz(void);
double fnd_Messkraftabplattung(void);
double fnd_Kugelabplattung(double q, double g);
double fnd_Drahtabplattung(void);
double fnd_Pruefmass(void);
double fnd_Flankendurchmesser(int s, double D, double w);
void fnv_WertRunden(double* value);
void fnv_Kegelgewinde16(int a);

/* ------------------------------------------------ fits of measuring series */
int fni_EbeneAnpassen(int point, double* x, double* y, double* z, int n);
int fni_Schwerpunkt(int point, double* x, double* y, double* z, int n);
double fnd_PunktEbeneAbstand(int point, double* x, double* y, double* z, int n);
double fnd_EbenenAbstand(int point, double* x, double* y, double* z, int n);
int fni_KreisAnpassen(int a, double* x, double* v, int n, double* diameter);

/* --------------------------------------------------- per-point evaluation */
void fnv_PunktAuswerten(int a);
void fnv_KegelPunktwerte(int type, int a, double* durchmesser, double* winkel, int* richtung,
                         double* wert0, double* abw);
int fni_Kegelrichtung(int n);
void fnv_RelativAbweichungen(int n);
/* 1 when point a (0..200) has no result, else 0. */
int fnb_PunktOhneErgebnis(int a);

/* Gauge-block set handling: action 9 stores the result of point index as
 * the reading of the current block. */

/* ------------------------------------------ taper and taper-thread work -- */
/* The four lines of a taper point: 0 the face line, 1 and 2 the flanks, 3
 * the apex with the taper axis as direction. */
typedef struct {
  double x, z, dx, dz;
} kegelgerade_t;
typedef struct {
  kegelgerade_t linie[4];
} kegelgeraden_t;

int fni_Vorzeichen(double v);
int fni_AusgleichsgeradeOrthogonal(int slot, double* x, double* z, int n, kegelgeraden_t* g);
int fni_AusgleichsgeradeXZ(double* z, double* x, int n, kegelgeraden_t* g);
double fnd_Mittelwert(double* v, int n);
int fni_Flankenschnitt(kegelgeraden_t* g);
int fni_DurchmesserWinkel(kegelgeraden_t* g, double* diameter, double* angle, int* direction);
double fnd_Stirnabstand(int direction);
int fni_KegelRegression(double a, double b, double* diameter, double* angle, int* direction,
                        double zmean);
double fnd_KugelKorrekturKegel3(double ball, double angle, int direction);
double fnd_KugelKorrekturGewinde(double ball, double angle, int direction, double diameter);
int fni_Kegelgewinde(int slot, double* x, double* z, int n, kegelgeraden_t* g);
void fnv_DurchmesserTemperatur(double* diameter);
double fnd_Temperaturausgleich(double* diameter);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
