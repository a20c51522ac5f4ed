// Der Einstieg des Programms kuvxp: der Start des Kits ruft AppMain mit der
// Befehlszeile; danach wird das Kit beendet, AppMains Ergebnis ist der
// Rückgabewert des Prozesses.
#include "app/nachbarn.h"
#include "app/shell.h"

// Startet das Programm über AppMain mit der Befehlszeile, beendet danach das
// Kit; liefert AppMains Ergebnis.
int main(int argc, char** argv) {
  int ergebnis = AppMain(argc, argv);
  kit_aufrufe.DM_ShutDown();
  return ergebnis;
}
