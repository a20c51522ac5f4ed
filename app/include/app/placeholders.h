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

// Kern: nur gebunden, von den Regeln des Dialogs aufgerufen.
int fnb_MesysGeaendert(void);
int fnb_AuswertenMessreihe(void);
int fnl_AskParam3Text(void);
int fnl_MessPosDateien(void);

// Rückrufe der Bildschirme und des Datenaustauschs.
int CF_AuswahlMV(void);
int FileEinAusLesen(void);
int Fuelle_Ergebnisbox(void);
int Fuelle_Lehrenarten(void);
int Fuelle_Standardlisten(void);
int GNCalcTol(void);
int GNCsvInput(void);
int GNEditPosSet(void);
int GNFillInstrumentList(void);
int GNISRecord(void);
int GNInstCond(void);
int GNMeasCond(void);
int GNMeasCond2(void);
int GNMeasProc(void);
int GNQsysBlock(void);
int GNRingNormale(void);
int GNSetPositions(void);
int GNStarteAktion(void);
int GNStiftNormale(void);
int GNStiftNormaleM(void);
int GNVelkarSet(void);
int GNVelkarTaster(void);
int ISCleanWindow(void);
int ISEditPosAnzMM(void);
int ISElKontakt(void);
int ISFillGageList(void);
int ISFillLb(void);
int ISGagetype(void);
int ISGrafikHeadline(void);
int ISGrafikKreis(void);
int ISGrafikLinie(void);
int ISHauptfenster(void);
int ISKnopfUmkehr(void);
int ISLmmLoad(void);
int ISMeasButton(void);
int ISMeasCond(void);
int ISMeasProc(void);
int ISNextKwBlock(void);
int ISPosAnzMM(void);
int ISPower(void);
int ISPrintOutRecord(void);
int ISRadioAnzMM(void);
int ISRecHead(void);
int ISRecord(void);
int ISRecordOG(void);
int ISSetSort(void);
int ISShowReversal(void);
int ISSortiment(void);
int ISTxtFoot(void);
int ISVonGage(void);
int ISWertToString(void);
int MessageboxAufrufen(void);
int ModifiziereTexte(void);
}
