// Schreibt die Dialogdatei aufrufe.lua: die extern-Erklärung jeder Funktion
// der Aufrufliste (app/aufrufliste.h) mit ihrer Signatur, in der Reihenfolge
// der Liste. Der Bau ruft das Programm auf (aufrufe_lua DATEI) und legt die
// Datei in seinen Dialogordner (app/dialog im Bauordner), aus dem sie neben
// den Dialogdateien von app/dialog in den Programmordner kommt, wo sicht.lua
// sie einbindet; eine Zeile mit leerer Signatur ist nur gebunden und bekommt
// keine Erklärung. Ergebnis 0, oder 1, wenn die Datei nicht geschrieben
// werden kann.
#include <cstdio>

#include "app/aufrufsignaturen.h"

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
  for (const kuvxp::Aufrufsignatur& e : kuvxp::aufrufsignaturen)
    if (*e.signatur) std::fprintf(f, "extern \"%s\" \"%s\"\n", e.name, e.signatur);
  return std::fclose(f) == 0 ? 0 : 1;
}
