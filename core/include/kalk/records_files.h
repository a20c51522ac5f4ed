/* Exports of the measurement core kalk for its record files: the parameter
 * record files (*.db) with the transfer record and the comment file, the
 * quality-system task file and its result file, the position files of range
 * runs, and the measuring-force text with the change detection of an
 * incoming task and the text-change log. C linkage, so that the dialog kit
 * binds them by name. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* The core is built with hidden visibility: what this header declares is
 * its export. */
#pragma GCC visibility push(default)

/* ------------------------------------------------ parameter record files -- */
/* argc 1 reads argv[0], 2 writes the current record, 3 writes argv[0] and
 * makes it current, 4 reads the transfer record, 5 writes it, 6 clears the
 * transfer-text flag (result 0). Result: the method after the call; the
 * negative of the method before the call when a record is refused. */
int fnl_DbDateien(int argc, char** argv);
int fnl_VonLehre(int argc, char** argv);
void fni_KommentarDrehen(void);
void fnv_SatzEinzelwerte(void);
void fnv_DateiAnhaengen(const char* target, const char* title, const char* source);

/* ------------------------------------------------ quality-system task ---- */
int fnl_PmueFileLesen(int a);
int fnb_MesysGeaendert(void);
double fnd_Referenzmass(void);
void fnv_MesysCreateResultDat(void);

/* ------------------------------------------- quality-system result file -- */
void fnv_ZuMesys(int k);
int fni_AnzahlWerteMesys(void);
int fni_MesysPoke(int32_t* flag);

/* --------------------------------------------------------- position files -- */
/* a 2 writes column 0, 4 column 1 into *path; 1 reads into column 0, 3 into
 * column 1 (other values: below 3 column 0, else column 1). Returns 0, or -1
 * when a file could not be written. */
int fnl_MessPosDateien(int a, char** path);

/* ------------------------- measuring-force text, change detection, log -- */
void fnv_StringBelastung(int a, int32_t* wahl1, int32_t* wert1, int32_t* wahl2, int32_t* wert2,
                         char** text);
void fnv_LehreWechselPruefen(const char* kennung, int art);
int fnl_AskParam3Text(int a, char** text1, char** text2, char** text3);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
