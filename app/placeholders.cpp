// Schwache Platzhalter für Funktionen, die eine spätere Stufe baut (siehe
// app/placeholders.h): jeder antwortet, wie eine Maschine ohne die Funktion
// es täte, meist mit 0 und ohne Wirkung. Die Bibliothek wird hinter dem
// Kern und den anderen Bibliotheken gebunden, so dass eine echte Funktion
// dort vor dem Platzhalter gefunden wird.
#include "app/placeholders.h"






























































__attribute__((weak)) int FileEinAusLesen(void) { return 0; }

__attribute__((weak)) int Fuelle_Ergebnisbox(void) { return 0; }







__attribute__((weak)) int GNISRecord(void) { return 0; }




__attribute__((weak)) int GNMeasProc(void) { return 0; }




__attribute__((weak)) int GNStarteAktion(void) { return 0; }





__attribute__((weak)) int ISCleanWindow(void) { return 0; }




__attribute__((weak)) int ISFillLb(void) { return 0; }


__attribute__((weak)) int ISGrafikHeadline(void) { return 0; }

__attribute__((weak)) int ISGrafikKreis(void) { return 0; }

__attribute__((weak)) int ISGrafikLinie(void) { return 0; }

__attribute__((weak)) int ISHauptfenster(void) { return 0; }

__attribute__((weak)) int ISKnopfUmkehr(void) { return 0; }


__attribute__((weak)) int ISMeasButton(void) { return 0; }


__attribute__((weak)) int ISMeasProc(void) { return 0; }




__attribute__((weak)) int ISPrintOutRecord(void) { return 0; }


__attribute__((weak)) int ISRecHead(void) { return 0; }

__attribute__((weak)) int ISRecord(void) { return 0; }

__attribute__((weak)) int ISRecordOG(void) { return 0; }


__attribute__((weak)) int ISShowReversal(void) { return 0; }



__attribute__((weak)) int ISTxtFoot(void) { return 0; }

__attribute__((weak)) int ISVonGage(void) { return 0; }


__attribute__((weak)) int MessageboxAufrufen(void) { return 0; }

