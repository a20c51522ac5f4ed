/* Exports of the core for the measuring-instrument tasks: the calibration
 * tasks of methods 9 to 11 with their positions, evaluation and tolerance
 * test, the instrument tables, the chart data, the measuring-force
 * instrument, the stand jog and the core's selection lists. C linkage. Texts
 * handed out point to texts of the core that the next call of the same
 * operation overwrites. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* The core is built with hidden visibility: what this header declares is
 * its export. */
#pragma GCC visibility push(default)

/* Calibration tasks. names[0..4] receive the names of terms 0 to 4, texts the
 * result texts of the terms the method offers; flags[0..4] enable the
 * buttons, flags[5] a result to show, flags[6] a result other than fw. */
void fnv_RadiobuttonMessmittel(char** names, int16_t* selected, char** texts, int* flags,
                               int* buttons);
void fnv_PositionenMessmittel(int type, char** starttext, char** unit1, char** steptext,
                              char** unit2, char** endtext, int* state, int* measured);
void fnv_RadioRichtungMessmittel(char** first, char** second);
void fnv_AuswertungMessmittel(void);
int fnb_MessmittelAusserToleranz(int count);
void fnv_MessaufgabeMessmittel(char** title, char** startline, char** endline);
int fnb_WiederholungMessmittel(void);
int fnl_EndeMessmittel(int flag);
int fnb_FlagOffline(int* special);
/* Kinds 1..8 edit the task positions; 21..29 the setting-standard tables,
 * 31..36 the operator names, 41..49 the T-probes, 51..59 the accessory kits.
 * *value is the caller's text: read for the new value, rewritten with the
 * value kept. */
void fnv_EditfelderMessmittel(int kind, int a, char** value, char** text2, char** text3);
/* The reference values of an instrument task: field 0 the instrument kind
 * 0..6, 1 the reference size, 2 the second reference size, 3 the offset of
 * kind 4 (lengths in the display unit, sizes 0..9999.9 mm, the offset within
 * +-9999.9 mm). A non-empty *text is taken as the new value; *text then points
 * to the core's text of the value kept. Returns 1 taken, 0 only read, -1 a
 * text that is no number or out of range (old value kept) or another field
 * (*text untouched). */
int fnl_PruefmittelWert(int feld, char** text);
/* Reference sets 1..3 (another set number counts as 1). Returns 0. */
int fnv_EditStiftNormale(int action, int a, int set, char** value, char** text2, char** text3,
                         int* unit);

/* Chart data. axis: x divisions, y divisions, x decimals, y decimals; range:
 * x min, x max, y min, y max. Curves are count and a core-owned array of
 * (x, y) int pairs in 0..1000, overwritten by the next curve call. */
int fnb_ChartOn(void);
void fnv_ChartSchwarzeAchse(int a, int* axis, double* range);
void fnv_ChartGrueneAchse(int a, int* marks);
void fnv_ChartSchwarzeKurve(int a, int* count, int** points);
void fnv_ChartGrueneKurve(int a, int* count);
void fnv_ChartRoteKurve(int a, int* count, int** points);
void fnv_ChartBlaueKurve(int a, int* count, int** points);
void fnv_ChartHeadline(int a, char** headline, char** xunit, char** yunit);
int fnb_ChartLegende(char** t1, char** t2, char** t3, char** t4);

/* Measuring-force instrument: the check table rows 1..10, sets 0 and 1.
 * Returns 0. */
int fnl_Mahr828Messkraft(int action, char** t1, char** t2, char** t3, char** t4, int row,
                         int set);
/* Probe display parameters: 1..5 read, 6..10 write. The text of the value
 * ("%11.6lf" for the probe factor, parameter 3, else "%11.4lf"), in the
 * core's work line. */
char* fncp_TasterParameter(int number, double value);

/* Stand jog (returns 0) and the two readings of a contact reversal. */
int fnl_A250fahren(int direction, int released);
void fnv_KontaktmessungUmkehr(char** first, char** second, char** mean);

/* Selection lists: entries into seitenzeile lines 1, 2, ..., a line " "
 * behind them; the result is the entry chosen now (0 for none). */
int fni_MessparListeOn(int position);
int fni_ListeOn(int flag);
int fni_InstrumentListeOn(int type);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
