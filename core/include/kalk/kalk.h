/* Exports of the measurement core kalk. C linkage, so that the dialog kit
 * binds them by name and run-time loading by name works. The core's records
 * are declared in kalk/records.h. */
#pragma once
#include <stdint.h>

#include "kalk/evaluation.h"
#include "kalk/instruments.h"
#include "kalk/run.h"
#include "kalk/gauge_block_sets.h"
#include "kalk/setup.h"
#include "kalk/query.h"

#ifdef __cplusplus
extern "C" {
#endif
/* The core is built with hidden visibility: what this header declares is
 * its export. */
#pragma GCC visibility push(default)

/* Options store: the value of option n (1..104) of kuvxp.ini, read on first
 * use; 0 for a position outside 0..104. */
int fnl_OptionWert(int n);
void fnv_OptionenLesen(void);

/* Start-up: shared tables, start parameters and default settings. */
void fnv_IniDllCalc(intptr_t* fields, int32_t** codes, void** buttons, char** lines);
void fnv_Startparameter(void);
void fnv_AktVorbelegung(void);
void fnv_AktStandard(void);
void fnv_ArbeitsverzeichnisMerken(int flag);
int fnl_AufzeichnungMitZeit(void);
int fnl_MitSeriennummer(void);
void fnv_XmlTest(void);
void fnv_IntlEinstellungen(void);

/* Application state file: 1 load, 0 close devices and save. 0 success, -1
 * when the file cannot be opened (load) or written (save). */
int fnl_KuvDaten(int a);

/* Language texts. */
void fnv_Language(const char* path);
void fnv_SprachtexteNachladen(int set);
void fnv_FehlerspaltenSetzen(int set);
char* fncp_Fehlerbezeichnung(int set, int index, int with_equals);
int fni_ZeichensatzLesen(void);
int fnb_EinheitenzeichenBehalten(void);
void fnv_LeerzeichenAbschneiden(char* text);
void fnv_SpaltentexteAuffuellen(void);

/* Unit-aware value texts. The int results are the length of the text
 * written. */
int fni_WertText(char* text, double* value, int width, int decimals, int unit);
int fni_WertTextEinheit(char* text, double* value, int width, int decimals, int unit);
int fni_WertTextV(char* text, double* value, int width, int decimals, int unit);
void fnv_WertTextSemikolon(char* text, double* value, int width, int decimals, int unit);
void fnv_WertTextCsv(char* text, double* value, int width, int decimals, int unit);
int fni_WertTextKomma(char* text, double* value, int width, int decimals, int unit);
void fnv_TemperaturText(char* text, double* value, int width, int decimals, int difference);
double fnd_ZollFaktor(int flag);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif

#include "kalk/results.h"
#include "kalk/records_files.h"
