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
// Laserabnahme: ein Schritt mit dem Text des Aufrufers.
int fnl_LaserAbnahme(int typ, int argument, char** text);
// Parametersatz einer Lehre laden.
int fnl_VonLehre(int anzahl, char** pfad);

// Äußere Textbibliothek: die Beschriftungen der Ergebnisbox eines
// Lehrentyps, eine mit NULL beendete Liste.
char** Text_lpar(int typ, int variante);

// Rückrufe der Bildschirme und des Datenaustauschs.
int CF_AuswahlMV(void);
int DDEEndeMessen(void);
int DDEMessen(void);
int DDETerminateMessen(void);
int FileEinAusLesen(void);
int Fuelle_Lehrenarten(void);
int Fuelle_Standardlisten(void);
int GNCalcTol(void);
int GNCsvInput(void);
int GNEditPosSet(void);
int GNFillInstrumentList(void);
int GNInstCond(void);
int GNMeasCond(void);
int GNMeasCond2(void);
int GNQsysBlock(void);
int GNRingNormale(void);
int GNSetPositions(void);
int GNStiftNormale(void);
int GNStiftNormaleM(void);
int GNVelkarSet(void);
int GNVelkarTaster(void);
int ISEditPosAnzMM(void);
int ISElKontakt(void);
int ISFillGageList(void);
int ISFillLb(void);
int ISGagetype(void);
int ISLmmLoad(void);
int ISMeasCond(void);
int ISNextKwBlock(void);
int ISPosAnzMM(void);
int ISPower(void);
int ISRadioAnzMM(void);
int ISSetSort(void);
int ISSortiment(void);
int ISStartoption(void);
int ISWertToString(void);
int ModifiziereTexte(void);
}
