/* Exports of the measurement core kalk for its results: the result tables,
 * the result page with its page file, the go/no-go pages, the protocol
 * files, the result footer with the tolerance question, and the CSV input of
 * gauge data. C linkage, so that the dialog kit binds them by name.
 *
 * Page lines are the core's lines of `seitenzeile`, counted from 1 (the
 * shell's pointer 0 is line 1). Line 2005, the last one, is kept for the end
 * line " ": no writer puts a row there, and no row is longer than 99
 * characters.
 *
 * Convention of the table writers: fnl_ErgebnisTabellenkopf and
 * fnl_ErgebnisTabelle write from the line after the line given and return
 * the LAST LINE WRITTEN (the given line itself when nothing was written).
 * The next free line is the result + 1; fni_Trennlinie follows the same rule
 * (it writes line + 1 and returns it). The cell writers address page line
 * line + 1 in the same way. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* The core is built with hidden visibility: what this header declares is
 * its export. */
#pragma GCC visibility push(default)

/* ------------------------------------------------------- result tables -- */
int fnl_ErgebnisTabellenkopf(int line, int flag);
int fnl_ErgebnisTabelle(int line, int flag);
/* Out-of-tolerance amount of point `point` (1 and above) or of the value
 * (point below 0); 0 inside the tolerance. A length is judged with its
 * limits as the record shows them (the task's decimals in the display
 * unit): a value shown equal to a limit is inside, and an amount is the
 * difference of the numbers shown. */
double fnd_AusserToleranz(int point, double value);
/* The rule line into page line line + 1; returns line + 1. n = 28 gives 81
 * underscores, n = 19 the short rule of 57 characters. */
int fni_Trennlinie(int line, int n);
void fnv_WertInSeitenzeile(int line, int column, double* value);
void fnv_ZahlInSeitenzeile(int line, int column, int number);
void fnv_ZeilenvorsatzEinfuegen(int line);
void fnv_MikrometerText(char* text, double* value, int width, int decimals, int unit);

/* ----------------------------------------------------- result overview -- */
void fnv_ErgebnisUebersicht(void);
char* fnv_KopfZeile(const char* label, const char* text, int prefix);
int fni_MessungZeile(void);
int fni_TemperaturZeile(int flag);
int fni_BezugZeile(void);
int fni_MesselementZeile(void);

/* ------------------------------------------------------ go/no-go pages -- */
void fnv_ZurAusschussseite(void);
int fnb_AusschussNachfrage(int action);
int fni_AusschussDateiVorhanden(void);
void fnv_GutseiteSichern(void);

/* ------------------------------------------------------ protocol files -- */
int fnl_Protokoll(int type, char** path);
int fni_DateiAnhaengen(const char* source, const char* target, int endmark, int replace);
int fni_DateiAnhaengenKomma(const char* source, const char* target, int endmark);

/* ------------------------------------------- result footer and question -- */
void fnv_ErgebnisFuss(int* fromRecord, int* reference, int* footerOn, const char** footerText);
void fnv_NextMessobjekt(int a, int b);
void fnv_NextSeriennr(void);
int fnb_PbBezugswertermittlung(int advance);
int fnb_SpezialfrageToleranz(int type, const char** text);

/* ----------------------------------------------------------- CSV input -- */
int fnl_CsvAktion(int a, int b, int c, char** p);
int fnl_CsvZeile(int kind, int flag, char* line);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
