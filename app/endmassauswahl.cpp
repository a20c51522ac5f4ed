// Die Endmaßauswahl: die Aufrufe, mit denen die Regeln des Auswahlfensters
// die Exporte des Kerns für eine Endmaßkombination erreichen. Der Kern
// nimmt und gibt dort Felder von Textzeigern (das Zielmaß und die drei
// Sortimentsnamen, die Summe und die bis zu sechs gewählten Endmaße), das
// Kit aber reicht je Argument nur einen Text einer Variablen: die Shell
// gibt dem Kern ihre eigenen Felder und reicht jeden Text an die Variable
// seiner Stelle weiter. Die Liste eines Sortiments füllt sie aus den Zeilen
// des Kerns in das Listenobjekt, das die Regel nennt.
#include "app/endmassauswahl.h"

#include <cstring>

#include "app/listen.h"
#include "app/nachbarn.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "app/zustand.h"
#include "kalk/kalk.h"
#include "platform/text.h"

namespace {

// Texte eines Aufrufs: die Summe und die sechs Stellen des Stapels.
constexpr int auswahltexte = 7;
// Länge eines Textpuffers der Shell hinter einem Zeiger an den Kern; der
// Kern schreibt höchstens 100 Zeichen hinein.
constexpr size_t textlaenge = 128;

// Die Texte, die die Shell den Regeln zurückgibt, einer je Stelle: sie
// gelten bis zum nächsten Aufruf, denn das Kit liest sie erst nach der
// Rückkehr.
char rueckgabe[auswahltexte][textlaenge];
// Der Text eines Endmaßwertes, den Fnv_EndmassText zurückgibt.
char wertrueckgabe[textlaenge];
// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen.
const bool zustand_gemerkt = kuvxp::zustand().keep(rueckgabe, wertrueckgabe);

// Die Texte eines Aufrufs in Puffern der Shell und ihre Zeiger, die der
// Kern beschreibt; jeder Puffer beginnt mit dem Text der Variablen seiner
// Stelle.
struct Auswahlfeld {
  char puffer[auswahltexte][textlaenge] = {};
  char* zeiger[auswahltexte] = {};
  // Kopiert die ersten anzahl Texte (begrenzt) und zeigt auf jede Kopie.
  explicit Auswahlfeld(char** const* texte, int anzahl) {
    for (int k = 0; k < auswahltexte; ++k) {
      if (k < anzahl && texte[k] && *texte[k]) plat::copy_text(puffer[k], *texte[k]);
      zeiger[k] = puffer[k];
    }
  }
  // Gibt jeden Text an die Variable seiner Stelle zurück: eine Kopie in
  // den Puffer der Shell, nie den Puffer des Kits.
  void zurueckgeben(char** const* texte, int anzahl) {
    for (int k = 0; k < anzahl && k < auswahltexte; ++k) {
      if (!texte[k]) continue;
      plat::copy_text(rueckgabe[k], zeiger[k] ? zeiger[k] : "");
      *texte[k] = rueckgabe[k];
    }
  }
};

// Ruft den Kern mit den sieben Texten eines Stapels in den Puffern der
// Shell und gibt jeden Text an die Variable seiner Stelle zurück; liefert
// die Antwort des Kerns, die Zahl der gewählten Endmaße.
template <typename Kern>
int stapelaufruf(char** const (&texte)[auswahltexte], Kern kern) {
  Auswahlfeld feld(texte, auswahltexte);
  const int anzahl = kern(feld.zeiger);
  feld.zurueckgeben(texte, auswahltexte);
  return anzahl;
}

}  // namespace

extern "C" {

// Beginnt eine Auswahl: das Zielmaß in ziel, die drei Sortimentsnamen in
// satz1 bis satz3, *aus := 1. Liefert das Sortiment des Kerns, -1 ohne die
// Gewindedaten des Ziels (die Texte bleiben dann, wie sie waren).
int kern_IniEndmassAuswahl(char** ziel, char** satz1, char** satz2, char** satz3, int* aus) {
  char** const texte[4] = {ziel, satz1, satz2, satz3};
  Auswahlfeld feld(texte, 4);
  int eigenes = 0;
  const int ergebnis = kern_aufrufe.fnl_IniEndmassAuswahl(feld.zeiger, aus ? aus : &eigenes);
  if (ergebnis >= 0) feld.zurueckgeben(texte, 4);
  return ergebnis;
}

// Macht Sortiment a zum Sortiment der Auswahl und zeigt seine Endmaße mit
// ihren Istmaßen in der Liste.
void kern_EndmassListe(int a, DM_ID liste) {
  kern_aufrufe.fnv_EndmassListe(a);
  char name[objektname_max + 1];
  HoleBezeichnung(liste, name);
  if (name[0]) ListeAusZeilen(name, 0);
}

// Legt Eintrag index (ab 0) des Sortiments auf den Stapel; summe erhält
// den Text der Summe, block1 bis block6 die Texte der gewählten Endmaße.
// Liefert die Zahl der gewählten Endmaße.
int kern_EndmassHinzufuegen(int index, char** summe, char** block1, char** block2, char** block3,
                            char** block4, char** block5, char** block6) {
  return stapelaufruf(
      {summe, block1, block2, block3, block4, block5, block6},
      [index](char** texte) { return kern_aufrufe.fnl_EndmassHinzufuegen(index, texte); });
}

// Nimmt das gewählte Endmaß n (ab 1) vom Stapel, n = 0 leert ihn und
// behält die Summe; die Texte wie beim Hinzufügen. Liefert die Zahl der
// gewählten Endmaße.
int kern_EndmassEntfernen(int n, char** summe, char** block1, char** block2, char** block3,
                          char** block4, char** block5, char** block6) {
  return stapelaufruf({summe, block1, block2, block3, block4, block5, block6},
                      [n](char** texte) { return kern_aufrufe.fnl_EndmassEntfernen(n, texte); });
}

// Übernimmt die in summe getippte Summe als Einstellmaß und leert den
// Stapel; die Texte wie beim Entfernen. Liefert die Zahl der gewählten
// Endmaße.
int kern_EndmassEdit(char** summe, char** block1, char** block2, char** block3, char** block4,
                     char** block5, char** block6) {
  return stapelaufruf({summe, block1, block2, block3, block4, block5, block6},
                      [](char** texte) { return kern_aufrufe.fnl_EndmassEdit(texte); });
}

// Der Text eines Endmaßwertes (Breite 10, die Stellen, Einheitentext) in
// text.
void kern_EndmassText(char** text, double wert, int breite, int stellen, int einheit) {
  char puffer[textlaenge] = "";
  kern_aufrufe.fnv_EndmassText(puffer, &wert, breite, stellen, einheit);
  plat::copy_text(wertrueckgabe, puffer);
  if (text) *text = wertrueckgabe;
}

}  // extern "C"
