// Die beiden Tabellen, über die die Sprachanwendung (app/sprache.cpp) die
// Einträge einer Sprachdatei auf die Dialogobjekte bringt: die
// Dialogtexttabelle der Sprachbibliothek (Satz k für Eintrag k des
// Abschnitts 1, so wie die Bibliothek sie liefert) und die festen Einträge
// des Programms, zwei Ablauftabellen mit einer Zeile je Eintrag. Ein Eintrag
// gibt einem Objekt seinen Text über eine der beiden, nie über beide: ein
// fester Eintrag des Abschnitts 1 nennt kein Objekt, das der Satz desselben
// Eintrags schon nennt, es sei denn, er ergänzt dessen Text um einen Anhang.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "lang/lang.h"

// Was mit einem gelesenen festen Eintrag geschieht.
enum class Ziel {
  oeffnen,     // Abschnitt suchen (nummer 0)
  schliessen,  // Datei schließen
  lehre,       // die Lehrenbibliothek liest ihre Texte
  programm,    // in einen Programmtext
  text,        // .text der Objekte (Anhang dahinter)
  titel,       // .title der Objekte
  wert,        // .value der Dialogvariablen als Text
  lesen,       // nur gelesen
  nummeriert,  // .text der Objekte mit " 1", " 2", ... dahinter
  kanaele,     // die vier Kanaltexte
  mm,          // Längeneinheit "mm" und die Auflösungsknöpfe
  listen,      // die Sortimentslisten-Texte
  mikro,       // µm-Einheit der Objekte und SttC9_7
  grad,        // Gradzeichen
  eins_mm,     // Text, dann gekürzt mit " (mm)"
  methoden_a,  // Text A und die Einträge 1, 4, 7 von Pop_EmMv
  methoden_b,  // Text B und die Einträge 2, 3, 5, 6 von Pop_EmMv
  zeilen,      // drei Zeilen eines Eintrags in drei Objekte
  land,        // eine Ländereinstellung der Sprache (Abschnitt "intl")
};

// Die Objekte eines Eintrags: ein Name oder eine Liste von Namen
// (Konstanten aus app/objekte.h).
struct Namen {
  static constexpr int hoechstens = 20;  // die längste Liste hat 17
  const char* name[hoechstens] = {};
  int anzahl = 0;
  constexpr Namen() = default;
  // Ein Name.
  constexpr Namen(const char* einer) : name{einer}, anzahl(einer ? 1 : 0) {}
  // Eine Liste von Namen; mehr als hoechstens werden nicht genommen.
  constexpr Namen(std::initializer_list<const char*> liste) {
    for (const char* n : liste)
      if (anzahl < hoechstens) name[anzahl++] = n;
  }
};

// Ein Programmtext als Ziel: sein Puffer und dessen Größe.
struct Puffer {
  char* text = nullptr;
  size_t groesse = 0;
};
// Der Puffer eines festen Textfelds mit seiner Größe.
template <size_t N>
Puffer puffer(char (&text)[N]) {
  return {text, N};
}

// Ein fester Eintrag: Abschnitt und Nummer, die Breite, mit der er gelesen
// wird, ob die Leerzeichen am Ende fallen, und sein Ziel.
struct Eintrag {
  int abschnitt;
  int nummer;
  int breite;
  bool kuerzen;
  Ziel ziel;
  Namen objekte{};  // die Objekte des Eintrags
  int index = 0;
  const char* anhang = "";
  Puffer programm{};
  const char* schluessel = nullptr;  // der Schlüssel einer Ländereinstellung
};

// Die festen Einträge der ersten Gruppe (Abschnitte 1 bis 4, vor den
// Bibliotheken), in der Folge, in der ISSpracheAnwenden sie liest.
std::span<const Eintrag> FesteEintraegeVorher();
// Die festen Einträge der zweiten Gruppe (nach den Bibliotheken), ebenso.
std::span<const Eintrag> FesteEintraegeNachher();

// Geht die Dialogtexttabelle der Sprachbibliothek vom ersten Satz bis vor
// den Endesatz durch und ruft f(eintrag, satz) für jeden Satz, eintrag die
// Nummer seines Eintrags in Abschnitt 1 (ab 1).
template <typename F>
void DialogtexteDurchgehen(F f) {
  sprachstruct satz{};
  for (int r = 0;; ++r) {
    adrsprachstruct(&satz, r == 0 ? 0 : 1);
    if (satz.breite <= 0) break;
    f(r + 1, satz);
  }
}

// Ruft f(objekt, attribut) für jedes Objekt eines Satzes der
// Dialogtexttabelle, in der Folge des Satzes, mit dem Attribut seiner Gruppe.
template <typename F>
void SatzobjekteDurchgehen(const sprachstruct& satz, F f) {
  int objekt = 0;
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < satz.anzahl[g] && objekt < 26; ++i, ++objekt)
      if (satz.objekt[objekt]) f(satz.objekt[objekt], satz.attribut[g]);
}
