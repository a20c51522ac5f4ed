/* Exports of the measurement core kalk for the measuring-system set-up and
 * its devices: the machine-type set-up at start, the inductive-probe card,
 * the laser commands and the serial point output, the laser acceptance
 * comparison, the axis correction tables, the list-box choice of the
 * parameter rows and the taper measuring window. C linkage, so that the
 * dialog kit binds them by name. Texts handed out point to the core's own
 * buffers, which the next call of the same operation overwrites. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* The core is built with hidden visibility: what this header declares is
 * its export. */
#pragma GCC visibility push(default)

/* Measuring-system set-up at start: derives the machine type, applies the
 * layout, log and point-output options and prepares the devices. Returns the
 * machine-type code for the screen and the eight layout values. */
int fni_TypMessgeraet(int* out1, int* out2, int* out3, int* out4, int* out5, int* out6, int* out7,
                      int* out8);
/* Opens the encoder box for the instrument types 4 and 5. */
void fnv_IniDantrelGeraet(void);

/* Inductive probe: start (the probe interface when started, else 0), one
 * reading in digits with its text (at least 9 characters), the offset of the
 * card's channel 0. */
int fni_TasterAktiv(void);
void fnv_TasterWert(char* text, int* digits);
int fni_TasterOffset(int offset);

/* Laser command of the settings dialog; *text points to a text of the core
 * afterwards. */
void fnv_SiosLaser(int command, int number, char** text);
/* Sends the last measuring point over the output port; 0. */
int fnl_V24OutLetzteMessstelle(void);
/* Sends one value of a point of the given kind when the point output is on. */
void fnv_V24OutWert(double value, int kind);
/* Laser acceptance comparison into "Abnahme1.txt"; 0. */
int fnl_LaserVergleich(void);

/* Axis correction tables: the editor on an edit copy, one value of the copy,
 * the spacing, start and count of a stored table, and the import of the
 * correction-value file kw_lesen.dat. */
void fnv_KorrWerte(int axis, int action, char** text1, char** text2, char** text3, int* count);
void fnv_KorrEinzelwert(int index, char** text);
void fnv_KorrAbstand(char** spacingText, char** startText, char** countText, int* table, int* start,
                     int* count);
void fnv_KorrekturwerteEinlesen(void);

/* List-box choice of a parameter row: -1 no list rule, 0 stored and the
 * field texts refilled, 1 or 2 stored and the rows rebuilt (99: the counter
 * type). */
int fnl_AuswahlListboxElement(int entry, int position);
/* Taper variant of method 7 by list entry. */
void fnv_KegelvarianteSetzen(int entry);

/* Taper measuring window: which of its three controls show, the Y value,
 * and the stylus option. */
void fnv_InitKegelMessfenster(int* windowOn, int* second, int* third);
void fnv_MwKegelY(int set, char** text);
void fnv_Taststift(int* stylusOn);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
