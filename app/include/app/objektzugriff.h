// Zugriff der Shell auf die Dialogobjekte: jedes Objekt wird über seinen
// Pfadnamen gefunden und ein Attribut gesetzt oder gelesen, oder dem Objekt
// wird ein nummeriertes Ereignis geschickt. Die Setzer liefern das Ergebnis
// des Kits, die Leser den Wert (0, wenn das Kit nicht antwortet).
#pragma once
#include <cstddef>
#include <cstdint>

#include "dialogkit/dialogkit.h"

// Längste Objektbezeichnung, die HoleChildName übergibt (ohne Endezeichen).
constexpr size_t objektname_max = 24;

int SetzeText(const char* name, const char* text, int index);
void SetzeAttr(const char* name, const char* text, int index, int attribut);
int SetzeInhalt(const char* name, const char* text, int index);
int SetzeTitle(const char* name, const char* text, int index);
void SetzeValueText(const char* name, const char* text);
int SetzeValue(const char* name, int wert, int option);
int HoleValue(const char* name);
int SetzeVisible(const char* name, int wert, int option);
int HoleVisible(const char* name);
int SetzeSensitive(const char* name, int wert);
int SetzeActive(const char* name, int wert);
int HoleActive(const char* name);
int SetzeVsbVisible(const char* name, int wert);
int SetzeCloseable(const char* name, int wert);
int SetzeMoveable(const char* name, int wert);
int SetzeSizeable(const char* name, int wert);
int SetzeXleft(const char* name, int wert);
int HoleXleft(const char* name);
int SetzeYtop(const char* name, int wert);
int HoleYtop(const char* name);
int SetzeWidth(const char* name, int wert);
int HoleWidth(const char* name);
int SetzeHeight(const char* name, int wert);
int HoleHeight(const char* name);
int SetzeXraster(const char* name, int wert);
int HoleXraster(const char* name);
int SetzeYraster(const char* name, int wert);
int HoleYraster(const char* name);
int SetzeUserdata(const char* name, int wert, int option);
int HoleUserdata(const char* name);
int SetzeActiveitem(const char* name, int wert);
int HoleActiveitem(const char* name);
int SetzeTopitem(const char* name, int wert);
int SetzeItemcount(const char* name, int wert);
int SetzeMaxchars(const char* name, int wert);
int SetzeDefbutton(const char* name, int wert);
int SetzeIcon(const char* name, int wert);
int SetzeButton(const char* name, int wert, int index);
int SetzeBgc(const char* name, const char* farbe);
int SetzePicture(const char* name, const char* kachel);
// Setzt ein Attribut eines Objekts, dessen Kennung der Aufrufer schon hat,
// auf einen Ganzzahl-, Wahrheits- oder Aufzählungswert vom Typ typ, mit
// Index und Setzoption des Kits; liefert das Ergebnis des Kits.
int SetzeZahlAn(DM_ID objekt, DM_Attribute attribut, uint8_t typ, int wert, int index = 0,
                int option = 0);
// Liest ein Zahlenattribut eines Objekts mit seiner Kennung; 0, wenn das Kit
// nicht antwortet.
int HoleZahlVon(DM_ID objekt, DM_Attribute attribut, int index = 0);
// Setzt ein Attribut auf eine Kennung des Kits (Farbe, Kachel) vom Typ typ.
int SetzeKennung(const char* name, DM_Attribute attribut, uint8_t typ, DM_ID kennung);
// Die Kennung des Kits in einem Attribut vom Typ typ; 0, wenn das Kit nicht
// antwortet.
DM_ID HoleKennung(const char* name, DM_Attribute attribut, uint8_t typ);
// Inhalt (Index 0) in den Puffer des Aufrufers, höchstens groesse - 1
// Zeichen; 1, wenn das Kit ihn lieferte, sonst 0 und ein leerer Text.
int HoleContent(const char* name, char* puffer, size_t groesse);
// Bezeichnung des Kindes mit dem 1-basierten Index, höchstens 24 Zeichen,
// in einen Puffer von mindestens 25 Zeichen.
void HoleChildName(const char* name, char* puffer, int index);
// Bezeichnung eines Objekts, höchstens 24 Zeichen, in einen Puffer von
// mindestens 25 Zeichen; leer, wenn das Kit keine liefert.
void HoleBezeichnung(DM_ID objekt, char* puffer);
int HoleChildcount(const char* name);
void SetzeNachArt(int art, const char* name, const char* text, int wert, int option);
void FuelleListe(const char* name, int ignoriert, int auswahl, char** liste);
int SendeEreignis(const char* name, int wert, int ereignis);
