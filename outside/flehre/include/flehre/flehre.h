/* Stand-in of the outside gauge library: the calls the program makes of it.
 * C linkage, so that the dialog kit binds the exports by name.
 *
 * Gauge types of this stand-in: 202 plain plug gauge for a bore (tolerance
 * field H7), 203 plain ring gauge for a shaft (h7, f7), 3 to 120 mm; 210
 * metric thread gauge for an external thread (6g, 6h, 4h, 8g). Other types
 * have no tolerance fields. Limits come from the ISO formulas (plain gauges:
 * the standard tolerance grades; metric threads: fundamental deviations and
 * tolerance grades of the ISO general-purpose thread system). */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Keeps the address of the program's gauge-selection record (412 bytes) and
 * sets its start values; mode -2 or -1 (which start table). */
void flv_SetIni1(void* record, int mode);
/* Reads the library's texts from a language file; the work buffer (160
 * characters) is the caller's and not touched. Answers 0. */
int flv_LanguageLehre(const char* path, char* work);

/* NULL-ended list for a gauge type: kind 2 the tolerance fields, kind 1 the
 * descriptions. The list belongs to the library. */
char** flcpp_StandardListeNo(int type, int second, int third, int kind, int size);

/* Limit sizes of a gauge into values[0..9]:
 *   plain:  0 nominal, 1 upper limit, 2 lower limit (mm), 3 upper and
 *           4 lower deviation (um), 5 tolerance (um);
 *   thread: 0 nominal (mm), 1 pitch-diameter tolerance (um), 2 basic
 *           pitch diameter (mm), 3 upper and 4 lower deviation of the pitch
 *           diameter (um), 5 major diameter max, 6 min, 7 pitch (mm),
 *           8 major-diameter tolerance, 9 lower deviation of the major
 *           diameter (um); the units the result box gives these rows.
 * field is the 1-based tolerance field of flcpp_StandardListeNo (kind 2);
 * first the nominal size in mm; a pitch of 0 takes the coarse pitch. A
 * negative values[0] is the error number: -1 unknown type or field, -2 size
 * outside the table. The other arguments are passed through by the program. */
void flv_LehreNo(int type, int kind, int field, int d, int e, int description, int f, double* values,
                 int g, double first, int h, double pitch, int second_column);
/* Decimal counts of the ten results of a gauge type. */
void flv_StellenzahlGN(int type, int* counts);

/* Bound for the dialog's rules. */
int fll_GageParamText(int type, char** text);
int fll_BezB(int type, char** text);
int fll_BezC(int type, char** text);
int fll_Toleranzfeld(int type, int field, char** text);
/* The coarse pitch of a metric thread of the nominal size as text ("1.5");
 * an empty text for a size without one. */
const char* flcp_Regelgewinde(double nominal);
int fll_TolSteigung(int type, double pitch, char** text);
void flv_AufbiegungRL(int mode, double* value);
const char* fls_Zahnradbezeichnung(int kind);
void flv_LehreSpeichernIS(int action);
int fli_Amiklasse_neu(int position);

#ifdef __cplusplus
}
#endif
