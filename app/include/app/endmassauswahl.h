// Die Aufrufe des Endmaßauswahlfensters: die Exporte des Kerns für eine
// Endmaßkombination in der Form, die die Regeln des Dialogs übergeben
// (ein Text je Argument statt eines Feldes von Textzeigern). Die Shell
// bindet sie unter den Namen der Exporte.
#pragma once
#include "dialogkit/dialogkit.h"

extern "C" {
int kern_IniEndmassAuswahl(char** ziel, char** satz1, char** satz2, char** satz3, int* aus);
void kern_EndmassListe(int a, DM_ID liste);
int kern_EndmassHinzufuegen(int index, char** summe, char** block1, char** block2, char** block3,
                            char** block4, char** block5, char** block6);
int kern_EndmassEntfernen(int n, char** summe, char** block1, char** block2, char** block3,
                          char** block4, char** block5, char** block6);
int kern_EndmassEdit(char** summe, char** block1, char** block2, char** block3, char** block4,
                     char** block5, char** block6);
void kern_EndmassText(char** text, double wert, int breite, int stellen, int einheit);
}
