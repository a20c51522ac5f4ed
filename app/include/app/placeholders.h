// Aufrufe, deren Funktionen eine spätere Stufe baut: Exporte des Kerns und
// der Druckbibliothek, die noch fehlen, und die Rückrufe der Bildschirme.
// Sie stehen in placeholders.cpp als schwache Definitionen, die antworten
// wie eine Maschine ohne die Funktion; die echte Funktion tritt ohne weitere
// Änderung an ihre Stelle (dann ihre Zeile hier löschen).
#pragma once
#include <cstdint>

#include "druck/druck.h"

extern "C" {

// Kern: Start und Tippbetrieb (von der Shell selbst aufgerufen).
int fni_TypMessgeraet(int32_t* flag, int32_t* taststift, int32_t* fenster, int32_t* option_a,
                      int32_t* option_b, int32_t* ueber_com, int32_t* variante, int32_t* art, int32_t* frei);
void fnv_Taststift(int32_t* taststift, int32_t* frei);
int fnl_AskParam2Text(int code, char** text, int argument);
void fnv_SetParam(int befehl, int parameter);

// Kern: nur gebunden, von den Regeln des Dialogs aufgerufen.
int fnb_MesysGeaendert(void);
int fnl_AuswahlListboxElement(void);
int fnv_KorrEinzelwert(void);
int fnv_KorrWerte(int achse, int aktion, char** a, char** b, char** c, int* start);
int fnl_V24OutLetzteMessstelle(void);
int fnb_AuswertenMessreihe(void);
int fnl_AskParam3Text(void);
int fnv_SiosLaser(void);
int fnl_MessPosDateien(void);
int fnv_InitKegelMessfenster(void);
int fnv_MwKegelY(void);
int fnv_KorrAbstand(void);
void fnv_StringBelastung(int aktion, int* seite1, int* last1, int* seite2, int* last2, char** text);

// Rückrufe der Bildschirme und des Datenaustauschs.
int DDEEndeMessen(void);
int DDEMessen(void);
int DDETerminateMessen(void);
int FileEinAusLesen(void);
int Fuelle_Ergebnisbox(void);
int GNISRecord(void);
int GNMeasProc(void);
int GNStarteAktion(void);
int ISCleanWindow(void);
int ISFillLb(void);
int ISGrafikHeadline(void);
int ISGrafikKreis(void);
int ISGrafikLinie(void);
int ISHauptfenster(void);
int ISKnopfUmkehr(void);
int ISMeasButton(void);
int ISMeasProc(void);
int ISPrintOutRecord(void);
int ISRecHead(void);
int ISRecord(void);
int ISRecordOG(void);
int ISShowReversal(void);
int ISStartoption(void);
int ISTxtFoot(void);
int ISVonGage(void);
int MessageboxAufrufen(void);
}
