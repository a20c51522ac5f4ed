/* File dialogs with remembered folders, an export of the service library.
 * C linkage, so that the dialog kit binds it by name. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Shows the common Open (open not 0) or Save dialog of a file kind (1..25;
 * other kinds act as kind 5) with the kind's filter and start folder, and
 * remembers the folder of the chosen file for the kind. On a choice *path
 * points to the chosen full path (kinds 17, 19 and 20: its folder) and
 * *title to the name without folder, both in the library's buffers, and the
 * result is non-zero; 0 when cancelled (nothing changed). Kind -1 shows
 * nothing, writes the remembered folders to path.dat and returns 0. */
int FilebOpen(void* owner, char** path, int open, int kind, char** title);

#ifdef __cplusplus
}
#endif
