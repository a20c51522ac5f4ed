// Füllen der Auswahllisten der Bildschirme aus Textlisten der Bibliotheken
// und aus den gemeinsamen Textzeilen des Kerns (siehe app/listen.h).
#include "app/listen.h"

#include <cstring>
#include <vector>

#include "app/nachbarn.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "dialogkit/dialogkit.h"
#include "kalk/kalk.h"

namespace {

// Breite einer Zeile des Kerns.
constexpr size_t zeilenbreite = 100;
// Anzahl der Zeilen des Kerns.
constexpr int zeilenanzahl = 2005;

// Setzt den Inhalt einer Liste aus Textzeigern und ihren aktiven Eintrag.
int liste_setzen(const char* name, const std::vector<char*>& texte, int auswahl) {
  std::vector<DM_Content> eintraege(texte.size() + 1);
  for (size_t i = 0; i < texte.size(); ++i) {
    eintraege[i] = DM_Content{};
    eintraege[i].string = texte[i];
  }
  int anzahl = static_cast<int>(texte.size());
  kit_aufrufe.DM_SetContent(kit_aufrufe.DM_PathToID(0, name), 0, nullptr, eintraege.data(), anzahl,
                            2);
  SetzeItemcount(name, anzahl);
  SetzeActiveitem(name, auswahl);
  return anzahl;
}

}  // namespace

// Die Zeile des Kerns mit der Nummer ab 1 (der Zeiger i der Shell ist die
// Zeile i + 1 des Kerns); nullptr außerhalb oder vor dem Start.
char* KernZeile(int nummer) {
  if (nummer < 1 || nummer > zeilenanzahl) return nullptr;
  return seitenzeile_zeiger[nummer - 1];
}

// Füllt die Liste aus einer mit einem Nullzeiger endenden Textliste.
int ListeAusTexten(const char* name, const char* const* liste, int auswahl) {
  std::vector<char*> texte;
  while (liste && liste[texte.size()]) texte.push_back(const_cast<char*>(liste[texte.size()]));
  return liste_setzen(name, texte, auswahl);
}

// Füllt die Liste aus den Zeilen des Kerns bis vor die Zeile " ".
int ListeAusZeilen(const char* name, int auswahl, int hoechstens) {
  std::vector<char*> texte;
  for (int k = 1; k <= zeilenanzahl; ++k) {
    char* zeile = KernZeile(k);
    if (!zeile || std::strncmp(zeile, " ", zeilenbreite) == 0) break;
    if (hoechstens > 0 && static_cast<int>(texte.size()) >= hoechstens) break;
    texte.push_back(zeile);
  }
  return liste_setzen(name, texte, auswahl);
}
