// Schwache Platzhalter für Funktionen, die eine spätere Stufe baut (siehe
// app/placeholders.h): jeder antwortet, wie eine Maschine ohne die Funktion
// es täte, meist mit 0 und ohne Wirkung. Die Bibliothek wird hinter dem
// Kern und den anderen Bibliotheken gebunden, so dass eine echte Funktion
// dort vor dem Platzhalter gefunden wird.
#include "app/placeholders.h"
