// Schwache Platzhalter für Funktionen, die eine spätere Stufe baut (siehe
// app/placeholders.h): jeder antwortet, wie eine Maschine ohne die Funktion
// es täte, meist mit 0 und ohne Wirkung. Die Bibliothek wird hinter dem
// Kern und den anderen Bibliotheken gebunden, so dass eine echte Funktion
// dort vor dem Platzhalter gefunden wird.
#include "app/placeholders.h"


// Ohne Messsystem-Einrichtung: ein einfaches Gerät (Typ 1), nicht über COM,
// ohne Anzeigevariante; das Hauptfenster beweglich.
__attribute__((weak)) int fni_TypMessgeraet(int32_t* flag, int32_t* taststift, int32_t* fenster, int32_t* option_a,
                              int32_t* option_b, int32_t* ueber_com, int32_t* variante, int32_t* art,
                              int32_t*) {
  if (flag) *flag = 0;
  if (taststift) *taststift = 0;
  if (fenster) *fenster = 1;
  if (option_a) *option_a = 0;
  if (option_b) *option_b = 0;
  if (ueber_com) *ueber_com = 0;
  if (variante) *variante = 0;
  if (art) *art = 0;
  return 1;
}

// Ohne Tasterstift-Option bleibt der Merker, wie er ist.
__attribute__((weak)) void fnv_Taststift(int32_t*, int32_t*) {}


__attribute__((weak)) int fnl_AskParam2Text(int, char**, int) { return 0; }

__attribute__((weak)) void fnv_SetParam(int, int) {}



__attribute__((weak)) int fnb_MesysGeaendert(void) { return 0; }


__attribute__((weak)) int fnl_AuswahlListboxElement(void) { return 0; }





__attribute__((weak)) int fnv_KorrEinzelwert(void) { return 0; }

__attribute__((weak)) int fnv_KorrWerte(int, int, char**, char**, char**, int*) { return 0; }


__attribute__((weak)) int fnl_V24OutLetzteMessstelle(void) { return 0; }











__attribute__((weak)) int fnb_AuswertenMessreihe(void) { return 0; }



__attribute__((weak)) int fnl_AskParam3Text(void) { return 0; }

__attribute__((weak)) int fnv_SiosLaser(void) { return 0; }


__attribute__((weak)) int fnl_MessPosDateien(void) { return 0; }







__attribute__((weak)) int fnv_InitKegelMessfenster(void) { return 0; }

__attribute__((weak)) int fnv_MwKegelY(void) { return 0; }

__attribute__((weak)) int fnv_KorrAbstand(void) { return 0; }

// Ohne Messlast-Speicher: gibt keinen Lasttext und läßt die Werte, wie sie sind.
__attribute__((weak)) void fnv_StringBelastung(int, int*, int*, int*, int*, char**) {}













__attribute__((weak)) int DDEEndeMessen(void) { return 0; }

__attribute__((weak)) int DDEMessen(void) { return 0; }

__attribute__((weak)) int DDETerminateMessen(void) { return 0; }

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

__attribute__((weak)) int ISStartoption(void) { return 0; }

__attribute__((weak)) int ISTxtFoot(void) { return 0; }

__attribute__((weak)) int ISVonGage(void) { return 0; }

__attribute__((weak)) int MessageboxAufrufen(void) { return 0; }

__attribute__((weak)) int ModifiziereTexte(void) { return 0; }
