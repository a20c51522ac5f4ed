/* Stand-in of the outside text library: menu and caption texts of the gauge
 * screens and the go/no-go captions. C linkage, bound by name. The lists and
 * texts belong to the library. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
/* ftext is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

/* Reads the library's texts from a language file (English without one).
 * Answers 0 when the file was read, -1 when not. */
int Text_sprachfile(const char* path);
/* Two captions for a kind: [0] go, [1] no-go (kind 5 the gauge captions). */
char** Text_gonogo(int kind);
/* NULL-ended list of the gauge kinds of a gauge type (plug, ring), in the
 * catalogue's kind positions; *count their number. */
char** Textmenu_lamv(int type, int sub, int* count);
/* NULL-ended list of the five captions of the selection rows: gauge kind,
 * nominal size, description, tolerance field, length field (a thread's
 * pitch; empty for other gauges). */
char** Textbezeichn(int type, int sub);
/* NULL-ended list of the norm groups of a category row (kind + variant). */
char** ftcpp_StandardGruppenText(int kind, int variant);
/* NULL-ended list of the result box's captions of a gauge type and gauge
 * kind (the variant), at most seven, in the order of the gauge library's
 * values (a thread ring's last two rows: the minor diameter). */
char** Text_lpar(int type, int variant);

/* Bound for the dialog's rules. */
void ftv_Rbtyp(int type, char** text);
int fti_HoleText(int number, char** text);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
