/* Exports of the standards catalogue library iso: gauge types by gauge-type
 * code, norm groups and norm lists, gauge designations, the grade lists of
 * gauge blocks and their tolerances, accuracy grades and order categories.
 *
 * C linkage, so that the dialog kit and run-time loading bind them by name.
 * Results are plain integers or pointers to the library's own static texts
 * and lists, valid until the next call of the same operation. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define ISO_EXPORT __attribute__((visibility("default")))

/* Gauge-type catalogue. */

/* Gauge-kind number of menu position 1 ... 15 for a gauge type; a position
 * below 1 counts as 1, one above 15 gives 0. */
ISO_EXPORT int fii_Lehrenart_gn(int code, int position);
/* Used flag 0/1 of index 0 ... 17 for a gauge type (0 outside). */
ISO_EXPORT int fii_Benutzt_gn(int code, int index);
/* Both-sides value 0, 1 or 2 of index 0 ... 17 for a gauge type. */
ISO_EXPORT int fii_Beide_gn(int code, int index);
/* Mode 1 per-code flag, 2 used flag, 3 both-sides value, 4 special flags. */
ISO_EXPORT int fii_Gageflag(int mode, int code, int index);
/* Selection value of a key 200 ... 272 in row 0 ... 4. */
ISO_EXPORT int fii_Auswahl(int row, int key, int index);
/* Class flag at position 1 ... 328. */
ISO_EXPORT int fii_Amiklasse(int position);

/* Norm groups and standard compilations. */

/* Norm list (null-ended names) for a category row and group selection. */
ISO_EXPORT const char** ficpp_StandardZusammenstellung2(int category, int variant, int selection);
/* Gauge-type code of position 1 ... 15 of that norm list (0 elsewhere). */
ISO_EXPORT int fii_Standardcode(int category, int variant, int selection, int position);
/* The older compilation: one null-ended list per category row. */
ISO_EXPORT const char** ficpp_StandardZusammenstellung(int category, int variant);
/* Action 1 stores the GOST country word and respells the GOST norm names. */
ISO_EXPORT int fii_Texttransfer(int action, const char* word);

/* Gauge designations, accuracy grades and order categories. */

/* Designation text of a gauge; the fifth argument is not used. */
ISO_EXPORT const char* fis_Lehrenbezeichnung(int code, int type, const char* t1, const char* t2,
                                             const char* unused, const char* t3, const char* t4,
                                             const char* t5);
/* Grade list 0 (gauge-block grades), 1 (accuracy grades) or 2 (classes). */
ISO_EXPORT const char** ficpp_ListeHolen(int unused, int list);
/* Gauge-block tolerance texts for a nominal size; 1 with results, 0 without. */
ISO_EXPORT int fii_HoleParameter(int unused, int kind, int* table, int* column, char** nominal,
                                 char** plus, char** minus, char** second);
/* Accuracy grade 0 ... 5 of a measured gauge block, or -1. */
ISO_EXPORT int fii_Accuracygrade(int unused, double nominal, double variation, double deviation);
/* Order category 3 or 4 of a measured gauge block, or -1. */
ISO_EXPORT int fii_Orderkategorie(int unused, double nominal, double variation, double uncertainty);
ISO_EXPORT int fii_SatzStandard(void);
ISO_EXPORT int fiv_LanguageIso(void);

#ifdef __cplusplus
}
#endif
