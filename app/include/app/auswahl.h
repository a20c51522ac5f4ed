// Die Rückrufe der Auswahl- und Parameterbildschirme: Lehrenauswahl und
// Toleranzberechnung, der Messparameter-Bildschirm mit Verfahrenswahl,
// Geräte- und Kraftlisten und Messlast-Knöpfen, die Bildschirme der
// Messmittel und Endmaßsätze und der Konfigurationstabellen. C-Bindung, so
// dass das Kit sie über die Aufruftabelle bindet.
#pragma once
#include "dialogkit/dialogkit.h"

extern "C" {
// Lehrenauswahl und Toleranzberechnung.
int ISGagetype(int typ, int untertyp);
int ISFillGageList(int typ, int auswahl2, int reihe, int auswahl3, int ignoriert, char** text1, char** text2);
int GNCalcTol(int typ, int art, int c, int d, int e, int f, int g, int h);
int Fuelle_Standardlisten(int art, int variante, int gruppe);
void Fuelle_Lehrenarten(int typ);
void ModifiziereTexte(int typ, int unterauswahl);

// Messparameter-Bildschirm.
int GNMeasCond(int verfahren, int unterverfahren);
int ISMeasCond(int* verfahren);
int GNMeasCond2(void);
int GNInstCond(void);
int GNFillInstrumentList(int welche, int ignoriert1, int ignoriert2, int* waehler);
int ISLmmLoad(int aktion, int* seite1, int* seite2, int* stufe1, int* stufe2, char** text);
int CF_AuswahlMV(DM_ID zeichenflaeche, DM_CanvasEvent* ereignis);
int ISWertToString(int modus, int merker, char** text);

// Messmittel und Endmaßsätze.
int GNEditPosSet(int aktion, int index, char** p, char** q, char** r, char** t);
int GNSetPositions(int was, char** datei);
int GNVelkarTaster(int art, int anzahl, char** wert, char** text2, char** text3);
int GNVelkarSet(int art, int anzahl, char** wert, char** text2, char** text3);
int GNRingNormale(int art, int anzahl, char** wert, char** text2, char** text3);
int ISEditPosAnzMM(int art, int anzahl, char** wert);
int GNStiftNormale(int typ, int anzahl, int art, char** p, char** q, char** r, int* einheit);
int GNStiftNormaleM(int typ, int anzahl, int art, char** p, char** q, char** r, int* einheit);
int GNCsvInput(int aktion, int b, int c, char** datei);
int ISPosAnzMM(int art);
int ISRadioAnzMM(int art);

// Konfigurationstabellen.
int ISPower(int aktion, int feld, char** einheit);
int ISElKontakt(int tabelle, int aktion, int feld, char** einheit);
int ISSetSort(int typ, int eintrag, int aktion);
int ISSortiment(int typ, int eintrag, int aktion);
int ISNextKwBlock(int start);
int GNQsysBlock(void);
}
