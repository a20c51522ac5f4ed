/* Exports of the measurement core kalk for the measuring parameters: the
 * parameter fields by method and their editing, the set-up check, the date,
 * time and heading lines, the serial channels, the temperature instruments
 * and a few single-answer exports. C linkage, so that the dialog kit binds
 * them by name. Texts handed out point to the core's own buffers, which the
 * next call of the same operation overwrites. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* The core is built with hidden visibility: what this header declares is
 * its export. */
#pragma GCC visibility push(default)

/* Parameter fields: the catalogue in parfeld and the rows of the method in
 * feldcode; the result is the number of rows in use. */
int fnv_Messparameter(int mv, int uv);
void fnv_ParameterfelderFuellen(void);

/* Field editing: -1 not editable, 0 stored, 1 stored and rows rebuilt, 2
 * stored and labels changed. */
int fnl_MessparEditfeld(int index, char** text);
/* How the last field edit took the typed text: 0 taken, 1 not a number, 2
 * a number outside the field's range. With 1 the old value stays and the
 * text handed back shows it; with 2 the field's rule decides: most fields
 * keep the old value, while a deviation field (upper or lower deviation, a
 * limit of the measuring instrument) beyond its limit becomes 0 and the text
 * handed back shows 0.00. */
int fni_EingabeAbgelehnt(void);
double fnd_EingabeZahl(char* text, int decimalMode);
void fnv_NennmassHolen(void);
void fnv_NennmassAblegen(void);
void fnv_ZahnWinkelText(void);

/* Set-up check: 0 valid, else the error number 1..19, 20 (an instrument task's error
   term without its limit) or 21 (no setting standard chosen). */
int fnl_CheckMessbed(int* hardwareOk);

/* Date, time and heading lines. The line builders return the work line. */
void fnv_DatumUhrzeit(void);
char* fncp_GueltigBis(int months);
void fnv_LabelSpalte(const char* label, int width);
char* fncp_WertZeile(const char* label, double value, int unit, int width);
char* fncp_WinkelZeile(const char* label, double value, int width);
char* fncp_AnzahlZeile(const char* label, double value, int width);
char* fncp_TextZeile(const char* label, const char* text, int width);
char* fncp_WinkelText(char* out, double radians);
char* fncp_KugelRolleZeile(int unit);
char* fncp_SollmassZeile(int unit, int method);
char* fncp_PruefmassZeile(int unit);
char* fncp_GrenzmassZeilen(int unit);
void fnv_LeerzeichenEntfernen(char* text);

/* Serial channels. */
void fnv_EinstellungenSeriell(unsigned action, int* k1, int* k2, int* r1, int* r2, int* out,
                              char** text1, char** text2);

/* Temperature instruments and the encoder box. */
int fnl_IniTempInstrument(unsigned mode);
void fnv_TempPar(int action, int* kind, char** cycle, char** difference, int* unit);
void fnv_Dantrel(int action, int* kind, char** cycle, char** difference, int* unit);
int fnl_IniDantrel(int mode);

/* Single-answer exports. Addresses handed back through ints are pointer
 * sized. */
int fnb_MitTemperaturkorrektur(void);
int HoltrabOption7162(void);
int fni_AskParamText(int type);
int fnl_PasswordWensk(char** text);
void fnv_SetIdentifikation(int a, char** p, char** q, char** r);
int fnl_MessbedFensterOn(int ch, intptr_t* t1, intptr_t* t2, intptr_t* t3, intptr_t* t4);
int fnl_IlvanH(int a, intptr_t* ident, intptr_t* text1, intptr_t* text2, intptr_t* verdict,
               intptr_t* operator_);
int fni_ParameterTransfer(int type, int unused1, int unused2, int unused3, intptr_t* p, char** q,
                          intptr_t* out);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
