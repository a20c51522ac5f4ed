/* Exports of the printing library druck: record printing with its charts,
 * the chart drawing onto any device context, the print texts from the
 * language file and the small file-name and edit helpers the dialog rules
 * call. C linkage, so that the dialog kit binds them by name.
 *
 * A device context is a plat::Canvas of the drawing layer (platform/graphics):
 * a page target, a printer or a metafile being recorded. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* The printing library is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

/* Prints the record file at path (a Windows name) on the default printer:
 * its text, then its charts. Returns the printer's end-of-document result
 * (above 0 success, 0 or below failure: the print file could not be written,
 * a page could not be ended or started, or a chart of the record could not be
 * laid out). A chart-form record whose text length runs past the end of the
 * file prints its text from behind the header to the end of the file. */
int fdv_PrintRecord(const char* path);

/* Releases the printer device context of the last print; a second call does
 * nothing. */
void fdv_EndeDrucken(void);

/* Draws chart 0 or 1 of the core onto the device context dc with the lower
 * left corner of its 2000 x 2000 plotting box at (x, y). 1 when a chart was
 * drawn, 0 when there is none. */
int fdb_GrafikZeichnen(int chart, void* dc, int x, int y);

/* Loads the print texts from the language file at path. Returns 0. */
int fdv_LanguageDruck(const char* path);

/* The warning before continuing a measurement for kind, of block 0 or 1,
 * trailing blanks removed; *weiter is set to 1 when measuring may go on. */
char* fdcp_WarnungVorWeitermessen(int kind, int* weiter, int block);

/* Copy the measuring-condition error text n (1..18), the instrument
 * calibration error text n (1..3) or, for n = 2, the measuring error text
 * into the caller's text (at least 46 characters). */
void fdv_FehlerTextMessbed(int n, char** ziel);
void fdv_FehlerTextMessm(int n, char** ziel);
void fdv_FehlerTextMessen(int n, char** ziel);

/* The caption of the total evaluation for kind. */
const char* fdcp_PbGesamtauswertung(int kind);

/* Builds the path of a record or parameter file from name and the folder in
 * *ordner (default extension by kind: 0 ".prk", 1 ".prn", 2..4 ".db"), acts
 * by mode (below 0 delete, 0 test, 1 create new, above 1 nothing) and hands
 * the path out through *ordner. 0, or -1 (missing, cannot be created or
 * made), -2 (already there). */
int32_t fdl_DateiNameIS(int mode, const char* name, int kind, char** ordner);

/* Remembers (0), edits (1), compares (2), restores (3) or tests (4) the text
 * of an edit field; see the library's edit-helper source. */
int fdb_EditFensterLeeren(int op, char** text, int pos);

/* 0 when the text holds only blanks, "0" and "."; 1 otherwise. */
int32_t fdl_TestAufNull(const char* text);

/* The address of a pointer to reference-mark text 1, or text 2 for
 * selector 2. */
char** fdcpp_TextReferenzmarke(int selector);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
