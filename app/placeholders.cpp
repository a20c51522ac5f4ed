// Schwache Platzhalter für Funktionen, die eine spätere Stufe baut (siehe
// app/placeholders.h): jeder antwortet, wie eine Maschine ohne die Funktion
// es täte, meist mit 0 und ohne Wirkung. Die Bibliothek wird hinter dem
// Kern und den anderen Bibliotheken gebunden, so dass eine echte Funktion
// dort vor dem Platzhalter gefunden wird.
#include "app/placeholders.h"









__attribute__((weak)) int fnb_MesysGeaendert(void) { return 0; }





















__attribute__((weak)) int fnb_AuswertenMessreihe(void) { return 0; }



__attribute__((weak)) int fnl_AskParam3Text(void) { return 0; }



__attribute__((weak)) int fnl_MessPosDateien(void) { return 0; }






















__attribute__((weak)) int CF_AuswahlMV(void) { return 0; }




__attribute__((weak)) int FileEinAusLesen(void) { return 0; }

__attribute__((weak)) int Fuelle_Ergebnisbox(void) { return 0; }

__attribute__((weak)) int Fuelle_Lehrenarten(void) { return 0; }

__attribute__((weak)) int Fuelle_Standardlisten(void) { return 0; }

__attribute__((weak)) int GNCalcTol(void) { return 0; }

__attribute__((weak)) int GNCsvInput(void) { return 0; }

__attribute__((weak)) int GNEditPosSet(void) { return 0; }

__attribute__((weak)) int GNFillInstrumentList(void) { return 0; }

__attribute__((weak)) int GNISRecord(void) { return 0; }

__attribute__((weak)) int GNInstCond(void) { return 0; }

__attribute__((weak)) int GNMeasCond(void) { return 0; }

__attribute__((weak)) int GNMeasCond2(void) { return 0; }

__attribute__((weak)) int GNMeasProc(void) { return 0; }

__attribute__((weak)) int GNQsysBlock(void) { return 0; }

__attribute__((weak)) int GNRingNormale(void) { return 0; }

__attribute__((weak)) int GNSetPositions(void) { return 0; }

__attribute__((weak)) int GNStarteAktion(void) { return 0; }

__attribute__((weak)) int GNStiftNormale(void) { return 0; }

__attribute__((weak)) int GNStiftNormaleM(void) { return 0; }

__attribute__((weak)) int GNVelkarSet(void) { return 0; }

__attribute__((weak)) int GNVelkarTaster(void) { return 0; }

__attribute__((weak)) int ISCleanWindow(void) { return 0; }

__attribute__((weak)) int ISEditPosAnzMM(void) { return 0; }

__attribute__((weak)) int ISElKontakt(void) { return 0; }

__attribute__((weak)) int ISFillGageList(void) { return 0; }

__attribute__((weak)) int ISFillLb(void) { return 0; }

__attribute__((weak)) int ISGagetype(void) { return 0; }

__attribute__((weak)) int ISGrafikHeadline(void) { return 0; }

__attribute__((weak)) int ISGrafikKreis(void) { return 0; }

__attribute__((weak)) int ISGrafikLinie(void) { return 0; }

__attribute__((weak)) int ISHauptfenster(void) { return 0; }

__attribute__((weak)) int ISKnopfUmkehr(void) { return 0; }

__attribute__((weak)) int ISLmmLoad(void) { return 0; }

__attribute__((weak)) int ISMeasButton(void) { return 0; }

__attribute__((weak)) int ISMeasCond(void) { return 0; }

__attribute__((weak)) int ISMeasProc(void) { return 0; }

__attribute__((weak)) int ISNextKwBlock(void) { return 0; }

__attribute__((weak)) int ISPosAnzMM(void) { return 0; }

__attribute__((weak)) int ISPower(void) { return 0; }

__attribute__((weak)) int ISPrintOutRecord(void) { return 0; }

__attribute__((weak)) int ISRadioAnzMM(void) { return 0; }

__attribute__((weak)) int ISRecHead(void) { return 0; }

__attribute__((weak)) int ISRecord(void) { return 0; }

__attribute__((weak)) int ISRecordOG(void) { return 0; }

__attribute__((weak)) int ISSetSort(void) { return 0; }

__attribute__((weak)) int ISShowReversal(void) { return 0; }

__attribute__((weak)) int ISSortiment(void) { return 0; }


__attribute__((weak)) int ISTxtFoot(void) { return 0; }

__attribute__((weak)) int ISVonGage(void) { return 0; }

__attribute__((weak)) int ISWertToString(void) { return 0; }

__attribute__((weak)) int MessageboxAufrufen(void) { return 0; }

__attribute__((weak)) int ModifiziereTexte(void) { return 0; }
