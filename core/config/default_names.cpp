// Default names that the operator may change: the names of the six axis
// correction tables, the names of the three wire series and the task's copy
// of the chosen series' name. A name still at its default shows in the
// language chosen: it is recognised by the default's text in German, in
// English or in the language applied last, and replaced by the default's
// text in the language applied now. A name the operator typed stays as
// typed. The state file keeps the names as they are, so a default saved in
// one language is recognised after a start in another.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "config/configuration_internal.h"
#include "kalk/records.h"
#include "platform/text.h"

namespace kalk {
namespace {

// The built-in texts of a default in both languages, by its language text
// of section 13.
struct Vorgabe {
  int16_t eintrag;
  const char* deutsch;
  const char* englisch;
};

const Vorgabe vorgaben[] = {
    {54, "LS-Messsystem", "LS measuring system"},
    {55, "MBE 300 / ZME", "MBE 300 / ZME"},
    {56, "Messbett links", "Measuring bed left"},
    {57, "Messbett rechts", "Measuring bed right"},
    {58, "z-Messsystem", "z measuring system"},
    {59, "temporaer", "temporary"},
    {60, "Metrische Reihe", "Metric row"},
    {61, "Zeiss-Reihe", "Zeiss row"},
    {62, "Sonderreihe", "Special row"},
};

// A name with the defaults it may stand at (the language texts erster to
// letzter) and the width its default is padded to (0: not padded).
struct Name {
  char* text;
  size_t groesse;
  int breite;
  int16_t erster;
  int16_t letzter;
};

// The names, in the order of Vorgabestand's entries.
Name namen(int i) {
  if (i < ACHSNAMEN) {
    const int16_t n = static_cast<int16_t>(54 + i);
    return {achsnamen[i], sizeof achsnamen[i], 20, n, n};
  }
  if (i < ACHSNAMEN + 3) {
    const int k = i - ACHSNAMEN + 1;
    const int16_t n = static_cast<int16_t>(59 + k);
    return {drahtreihennamen[k], sizeof drahtreihennamen[k], 15, n, n};
  }
  return {akt.drahtreihename, sizeof akt.drahtreihename, 0, 60, 62};
}
constexpr int namenzahl = ACHSNAMEN + 3 + 1;
static_assert(namenzahl <= static_cast<int>(std::size(Vorgabestand{}.eintrag)));

// A text without its trailing blanks, read at most up to n bytes.
std::string ohne_blanks(const char* text, size_t n) {
  size_t l = strnlen(text, n);
  while (l > 0 && text[l - 1] == ' ') --l;
  return std::string(text, l);
}

// The default of language text eintrag of section 13, or nullptr.
const Vorgabe* vorgabe(int eintrag) {
  for (const Vorgabe& v : vorgaben)
    if (v.eintrag == eintrag) return &v;
  return nullptr;
}

}  // namespace

// Which names stand at a default: for each name the language text of its default (German, English
// or the language applied now), 0 for a name the operator typed.
Vorgabestand vorgabenamen_erkennen() {
  Vorgabestand stand{};
  for (int i = 0; i < namenzahl; ++i) {
    const Name n = namen(i);
    const std::string name = ohne_blanks(n.text, n.groesse);
    for (int e = n.erster; e <= n.letzter && stand.eintrag[i] == 0; ++e) {
      const Vorgabe* v = vorgabe(e);
      const char* sprache = sprachtext(13, e);
      if (!v) continue;
      if (name == v->deutsch || name == v->englisch ||
          (sprache && name == ohne_blanks(sprache, std::strlen(sprache))))
        stand.eintrag[i] = static_cast<int16_t>(e);
    }
  }
  return stand;
}

// Writes each name that stood at a default as that default's text in the language applied now,
// padded to its width.
void vorgabenamen_setzen(const Vorgabestand& stand) {
  for (int i = 0; i < namenzahl; ++i) {
    if (stand.eintrag[i] == 0) continue;
    const char* sprache = sprachtext(13, stand.eintrag[i]);
    if (!sprache) continue;
    const Name n = namen(i);
    const std::string text = ohne_blanks(sprache, std::strlen(sprache));
    std::snprintf(n.text, n.groesse, "%-*s", n.breite, text.c_str());
  }
}

}  // namespace kalk
