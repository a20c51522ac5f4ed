// Die Zeilen der Aufrufliste (app/aufrufliste.h) ohne ihre Funktionen: der
// Name, unter dem die Regeln eine Funktion aufrufen, und ihre Signatur in
// den Typwörtern des Kits, in der Reihenfolge der Liste. Der Bauschritt
// aufrufe_lua schreibt daraus die Dialogdatei aufrufe.lua; die Tests
// vergleichen die geschriebene Datei mit derselben Liste.
#pragma once

namespace kuvxp {

struct Aufrufsignatur {
  const char* name;
  const char* signatur;
};

inline constexpr Aufrufsignatur aufrufsignaturen[] = {
#define KUV_AUFRUF(name, funktion, signatur) {name, signatur},
#define KUV_SATZAUFRUF KUV_AUFRUF
#define KUV_NAHTAUFRUF(name, tabelle, funktion, signatur) {name, signatur},
#include "app/aufrufliste.h"
#undef KUV_AUFRUF
#undef KUV_SATZAUFRUF
#undef KUV_NAHTAUFRUF
};

}  // namespace kuvxp
