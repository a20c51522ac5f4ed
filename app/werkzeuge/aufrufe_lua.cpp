// Schreibt die Dialogdatei aufrufe.lua: die extern-Erklärung jeder Funktion
// der Aufrufliste (app/aufrufliste.h) mit ihrer Signatur, in der Reihenfolge
// der Liste. Der Bau ruft das Programm auf (aufrufe_lua DATEI) und legt die
// Datei nach app/dialog, wo sicht.lua sie einbindet; eine Zeile mit leerer
// Signatur ist nur gebunden und bekommt keine Erklärung. Ergebnis 0, oder 1,
// wenn die Datei nicht geschrieben werden kann.
#include <cstdio>

namespace {

struct Erklaerung {
  const char* name;
  const char* signatur;
};

// Die Zeilen der Liste ohne ihre Funktionen.
constexpr Erklaerung erklaerungen[] = {
#define KUV_AUFRUF(name, funktion, signatur) {name, signatur},
#define KUV_SATZAUFRUF KUV_AUFRUF
#define KUV_NAHTAUFRUF(name, tabelle, funktion, signatur) {name, signatur},
#include "app/aufrufliste.h"
#undef KUV_AUFRUF
#undef KUV_SATZAUFRUF
#undef KUV_NAHTAUFRUF
};

}  // namespace

// Schreibt die Dialogdatei mit allen extern-Zeilen nach DATEI.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "aufrufe_lua DATEI\n");
    return 1;
  }
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(f,
               "-- The program's bound functions as the rules call them, each with its C\n"
               "-- signature. Written by the build from the program's list of bound\n"
               "-- functions (app/include/app/aufrufliste.h); change the list, not this file.\n");
  for (const Erklaerung& e : erklaerungen)
    if (*e.signatur) std::fprintf(f, "extern \"%s\" \"%s\"\n", e.name, e.signatur);
  return std::fclose(f) == 0 ? 0 : 1;
}
