/* Configuration services of the measurement core kalk: method codes and
 * task bookkeeping, method choice and application limits, the set and
 * standard editors, units, forces, angles and presets, and the wire, ball
 * and involute geometry. C linkage, so that the dialog kit binds the
 * exports by name; the geometry routines are called by other parts of the
 * core under the same names. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* The core is built with hidden visibility: what this header declares is
 * its export. */
#pragma GCC visibility push(default)

/* ------------------------------------------ task bookkeeping and codes -- */
int fnv_SetzeBegrenzung(int a);
void fnv_Kegelverfahren(void);
int fni_AskMvCode(void);
void fnv_CodeZuVerfahren(int code);
int fni_Verfahrensgruppe(void);
void fnv_EndmassErgebnisSetzen(int block, int index, double value);
void fnv_WarteSekunden(double seconds);
double fnd_StundenSekunden(double ignored);
int fni_Intervall(double seconds);
int fni_ImmerEins(void);

/* ------------------------------------ method choice and application limits */
int fnl_AskMessverfahren(int* toleranceKind);
void fnv_PruefeAnwendungsgrenzen(void);
void fnv_Anwendungsgrenzen(int method);
int fnv_AskUnterverfahren(int* method, int* subMethod, int* disabledA, int* disabledB);
void fnv_VerfahrenWechsel(void);
char* fncp_KegelPositionen(void);
double fnd_Aufbiegungskorrektur(double d);
char* fncp_AufbiegungText(void);

/* ------------------------------------------- set and standard editors -- */
int fnl_KonfKontaktkugel(int action, int line, int* count, char** unitText, int table);
int fnl_KonfEinstellnormal(int action, int line, int* count, char** unitText);
void fnv_KonfSortimentBelegen(int type, int set, int action, char** name, char** unitText);
void fnv_KonfSortimente(int type, int deleteSet);
void fnv_EndmassEingabe(int index, char** nominal, char** deviation);
void fnv_DrahtKugelEingabe(int index, char** text);
void fnv_DrahtKugelSpezifikation(int direction, int* first, int* second);
void fnv_ZwischenEM(int action, int* on, char** size, char** threshold, int* second);
void fnv_KonfSinustisch(int action, char** value, char** unitText);
double fnd_EingabeMm(char** text);
void fnv_ListeSortieren(void);
char* fncp_EndmassZeile(int index);

/* --------------------------------------- units, forces, angles, presets -- */
void fnv_Maszeinheiten(char** mmText, char** inchText, int* unit);
void fnv_Krafteinheiten(char** newtonText, char** poundText, int* unit);
void fnv_KraftTextLbf(double newtons, double* pounds, double* ounces, char* text);
int fnl_KonfMesskraft(int action, int line, int* count, char** unitText, char** ounceText);
void fnv_WinkelText(char* text, double radians);
double fnv_WinkelLesen(const char* text, int signMode);
void fnv_Kegelwinkel4(int action, int* kind, char** numerator, char** denominator, char** angle);
int fnl_Voreinstellungen(int action, char** text, char** first, char** second);
int fnl_AskSpezi(int argc, char** caption1, char** caption2);
void fnv_Radio(int sub, int* p1, int* p2, int* p3, int* p4, int* p5, int* p6);
void fnv_Messmodus3Pruefen(void);
int fnl_WertFormatieren(int cls, char** text);
int fnv_QsysWerte(void);

/* -------------------------------------- wire, ball and involute geometry */
void fnv_BesteKugelWaehlen(void);
void fnv_TTasterWaehlen(void);
void fnv_BestenDrahtWaehlen(void);
void fnv_BereichsPositionen(int series);
void fnv_NennmassAusGrenzmassen(void);
double fnd_Involut(double a);
double fnd_InvolutUmkehr(double x);
double fnd_Bogenmass(double degrees);
double fnd_KugelmassEvolvente(int* error, int s, int z, double M, double alphaN, double mn,
                              double D1, double D2, double beta, int noFlattening);
double fnd_KugelmassGeradflanke(int s, int z, double M, double flankAngle, double D1, double D2,
                                int noFlattening);
void fnv_AbplattungKugel(double angle);
int fnl_ZahnradGrenzmasse(void);
void fnv_ZahnradPunktUmrechnen(int n);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif

