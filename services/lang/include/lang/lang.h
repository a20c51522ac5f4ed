/* Exports of the language library: the language-file reader and the
 * dialog-text table that maps the texts of section 1 onto dialog objects.
 * C linkage, so that the shell, the core and the printing library bind them
 * by name. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* lang is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

/* One record of the dialog-text table. The objects are taken in order: the
 * first anzahl[0] of them receive the text into attribute attribut[0], the
 * next anzahl[1] into attribut[1], the next anzahl[2] into attribut[2].
 * A record of width 0 ends the table. The record holds pointers to the
 * library's constant object paths and never goes into a file. */
typedef struct sprachstruct {
  int32_t breite;          /* text width passed to sprachelesen; 0 = end record */
  const char* objekt[26];  /* dialog object paths, the first group first */
  int32_t anzahl[3];       /* number of object paths of groups 1, 2 and 3 */
  int32_t attribut[3];     /* dialog attribute code each group receives */
} sprachstruct;

/* Language-file reader; one open file for the whole process.
 *   *nr = 0:  open the file named by text (unless one is open) and seek
 *             forward to the section line "#count"; 0 found, 1 file or
 *             section missing.
 *   *nr = -1: close the file; 0.
 *   *nr = n:  read entry n of the current section: line *line of an entry of
 *             count lines, cut or padded with blanks to width characters
 *             (text holds width + 1), trailing blanks removed when strip is 1;
 *             0 read, 1 entry missing, 2 syntax error (noted in "lang.log"). */
int sprachelesen(int* nr, char* text, int* line, int count, int width, int strip);

/* Copies the record at the table's cursor into *destination (next = 0 first
 * puts the cursor back to the first record), advances the cursor and returns
 * the number of the record handed out, from 1. Past the end the end record is
 * handed out again. */
int adrsprachstruct(sprachstruct* destination, int next);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
