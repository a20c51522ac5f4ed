/* Gauge-block sets of the measurement core kalk: the set actions with their
 * files and reports, the readings per block, and the gauge-block selection
 * list of a setting standard. C linkage, so that the dialog kit binds them by
 * name. Included by kalk/kalk.h. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
/* The core is built with hidden visibility: what this header declares is
 * its export. */
#pragma GCC visibility push(default)

/* The set dispatcher: one action code on the open set or the reference set;
 * p, q, r and t carry texts as the action says, *s receives the entry count
 * of a rebuilt list. */
int fnl_SatzAktion(int action, int index, char** p, char** q, char** r, char** s, char** t);
/* Readings per block: a = 1 sets them from b, a = 0 asks. */
int fnl_SatzParam(int a, int b);
/* Group lines of the current check pin's readings. */
int fnl_SatzGruppen(void);
int fnl_GruppenText(int group, int first, int count);

/* Gauge-block selection list of a setting standard. */
int fnl_IniEndmassAuswahl(char* texts[4], int* out);
void fnv_EndmassListe(int a);
int fnl_EndmassHinzufuegen(int index, char** texts);
int fnl_EndmassEntfernen(int n, char** texts);
void fnv_EndmassOK(char** p);
int fnl_EndmassEdit(char** texts);
double fnd_MassUeberDraehte(void);
void fnv_EndmassText(char* text, double* value, int width, int decimals, int unit);
char* fncp_SortimentZeile(int index, double nominal, double actual, int unit);

/* Statistics of repeated readings of a block (index 0-based): 1 + its number
 * of filled readings (0 outside 0..151); the short-schedule centre length
 * (kind 4) after t readings; the long-schedule statistic of a kind after t
 * readings (1 variation, 2 and 3 deviations, 4 centre length). */
int fni_EndmassAnzahlWerte(int block);
double fnd_EndmassMittelwert(int block, int t, int kind);
double fnd_EndmassKennwert(int block, int t, int kind);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
