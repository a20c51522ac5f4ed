/* Stand-in of the outside gauge library: the calls the program makes of it.
 * C linkage, so that the dialog kit binds the exports by name.
 *
 * Gauge types of this stand-in (codes of the standards catalogue): plain
 * gauges of the system of limits and fits, 1 to 500 mm (223 ISO 286 with a
 * plug and a ring kind; the plug gauges 204, 209, 226, 260, 265, 266 and the
 * ring gauges 212, 220, 255, 267, 268), and metric thread gauges and threads
 * with coarse and fine pitches (202, 210, 211, 221, 222, 249 to 252, 269 to
 * 272), plugs external, rings internal threads. Plugs offer the shaft fields
 * (e f g h js k m n p, grades 5 to 11) and the external thread classes, rings
 * the hole fields (E F G H JS K M N P) and the internal classes. Other types
 * have no tolerance fields. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* flehre is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

/* Keeps the address of the program's gauge-selection record (412 bytes) and
 * sets its start values; mode -2 or -1 (which start table). */
void flv_SetIni1(void* record, int mode);
/* Reads the library's texts from a language file; the work buffer (160
 * characters) is the caller's and not touched. Answers 0. */
int flv_LanguageLehre(const char* path, char* work);

/* NULL-ended list for a gauge type: kind 2 the tolerance fields of the gauge
 * kind in field 84 of the selection record, kind 1 the descriptions. The
 * list belongs to the library. */
char** flcpp_StandardListeNo(int type, int second, int third, int kind, int size);

/* Limit sizes of a gauge into values[0..9], in the rows of the result box:
 *   plain:  0 nominal size (mm), 1 tolerance (um), 2 nominal size (mm),
 *           3 upper and 4 lower deviation (um), 5 maximum and 6 minimum
 *           size (mm);
 *   thread: 0 nominal diameter (mm), 1 pitch-diameter tolerance (um),
 *           2 basic pitch diameter (mm), 3 upper and 4 lower deviation of
 *           the pitch diameter (um), 5 maximum and 6 minimum of the major
 *           diameter (external) or of the minor diameter (internal) (mm),
 *           7 pitch (mm), 8 tolerance and 9 lower deviation of that
 *           diameter (um).
 * kind is the gauge kind (plug or ring of the type); field (the fourth
 * argument) the 1-based tolerance field of flcpp_StandardListeNo (kind 2);
 * first the nominal size in mm; pitch a thread's pitch, 0 the coarse pitch.
 * values[22] 1: micrometres are given in millimetres; values[24] of a thread
 * the number of starts. A negative values[0] is the error number (then no
 * other value is given): -1 unknown type or field, -2 size outside the
 * tables, -3 no pitch of the metric system, -4 a pitch the thread tables do
 * not define for the size, -5 a tolerance class they do not define for the
 * pitch. A
 * calculation with values sets field 408 of the selection record to 1 (the
 * box shows the tolerance row), any other to 0. The other arguments are
 * passed through by the program. */
void flv_LehreNo(int type, int kind, int c, int field, int e, int description, int f,
                 double* values, int g, double first, int h, double pitch, int second_column);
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
/* Takes the gauge calculated last (action 1, the selection's OK key): writes
 * it as the program's working record "temp\aktpar.db" in the working folder
 * (parameter record lines 1 to 15: the designation in line 3, the method of
 * the gauge's kind in line 4 (1 plain plug, 3 plain ring, 5 thread plug, 6
 * thread ring), limit code 1, the deviations in mm in lines 7 and 8, the
 * nominal size in line 9 and for threads the pitch diameter, pitch, flank
 * angle and starts in lines 11 to 14), for the program to load into its
 * core. Without a calculated gauge still chosen the record is removed. */
void flv_LehreSpeichernIS(int action);
int fli_Amiklasse_neu(int position);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
