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

// Ohne Laserabnahme bleibt der Text, wie er ist.
__attribute__((weak)) int fnl_LaserAbnahme(int, int, char**) { return 0; }

// Ohne Parametersätze von Lehren wird nichts geladen.
__attribute__((weak)) int fnl_VonLehre(int, char**) { return 0; }













// Ohne Textbibliothek keine Beschriftungen.
__attribute__((weak)) char** Text_lpar(int, int) { return nullptr; }

__attribute__((weak)) int CF_AuswahlMV(void) { return 0; }

__attribute__((weak)) int DDEEndeMessen(void) { return 0; }

__attribute__((weak)) int DDEMessen(void) { return 0; }

__attribute__((weak)) int DDETerminateMessen(void) { return 0; }

__attribute__((weak)) int FileEinAusLesen(void) { return 0; }

__attribute__((weak)) int Fuelle_Lehrenarten(void) { return 0; }

__attribute__((weak)) int Fuelle_Standardlisten(void) { return 0; }

__attribute__((weak)) int GNCalcTol(void) { return 0; }

__attribute__((weak)) int GNCsvInput(void) { return 0; }

__attribute__((weak)) int GNEditPosSet(void) { return 0; }

__attribute__((weak)) int GNFillInstrumentList(void) { return 0; }

__attribute__((weak)) int GNInstCond(void) { return 0; }

__attribute__((weak)) int GNMeasCond(void) { return 0; }

__attribute__((weak)) int GNMeasCond2(void) { return 0; }

__attribute__((weak)) int GNQsysBlock(void) { return 0; }

__attribute__((weak)) int GNRingNormale(void) { return 0; }

__attribute__((weak)) int GNSetPositions(void) { return 0; }

__attribute__((weak)) int GNStiftNormale(void) { return 0; }

__attribute__((weak)) int GNStiftNormaleM(void) { return 0; }

__attribute__((weak)) int GNVelkarSet(void) { return 0; }

__attribute__((weak)) int GNVelkarTaster(void) { return 0; }

__attribute__((weak)) int ISEditPosAnzMM(void) { return 0; }

__attribute__((weak)) int ISElKontakt(void) { return 0; }

__attribute__((weak)) int ISFillGageList(void) { return 0; }

__attribute__((weak)) int ISFillLb(void) { return 0; }

__attribute__((weak)) int ISGagetype(void) { return 0; }

__attribute__((weak)) int ISLmmLoad(void) { return 0; }

__attribute__((weak)) int ISMeasCond(void) { return 0; }

__attribute__((weak)) int ISNextKwBlock(void) { return 0; }

__attribute__((weak)) int ISPosAnzMM(void) { return 0; }

__attribute__((weak)) int ISPower(void) { return 0; }

__attribute__((weak)) int ISRadioAnzMM(void) { return 0; }

__attribute__((weak)) int ISSetSort(void) { return 0; }

__attribute__((weak)) int ISSortiment(void) { return 0; }

__attribute__((weak)) int ISStartoption(void) { return 0; }

__attribute__((weak)) int ISWertToString(void) { return 0; }

__attribute__((weak)) int ModifiziereTexte(void) { return 0; }
