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
}
