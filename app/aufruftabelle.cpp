// Die Aufruftabelle: jede Funktion, die die Regeln des Dialogs aufrufen,
// mit dem Namen, unter dem sie gebunden wird, aus der Aufrufliste
// (app/aufrufliste.h), deren Signaturen hier gegen die C-Prototypen geprüft
// werden.
#include <type_traits>

#include "app/auswahl.h"
#include "app/datenaustausch.h"
#include "app/endmassauswahl.h"
#include "app/kitsignatur.h"
#include "app/nachbarn.h"
#include "app/shell.h"
#include "app/zustand.h"
#include "flehre/flehre.h"
#include "ftext/ftext.h"
#include "iso/iso.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "service/service.h"

namespace {

// Die Adresse einer Funktion in der Form, die das Kit bindet.
template <typename F>
DM_FuncPtr fn(F* funktion) {
  return reinterpret_cast<DM_FuncPtr>(funktion);
}

}  // namespace

// Jede Signatur der Liste passt zum C-Prototyp ihrer Funktion.
#define KUV_AUFRUF(name, funktion, signatur)                                                     \
  static_assert(kuvxp::signatur_passt<decltype(funktion)>(signatur),                             \
                name ": die Signatur " signatur " weicht vom C-Prototyp der Funktion " #funktion \
                     " ab");
#define KUV_SATZAUFRUF KUV_AUFRUF
// Eine Funktion hinter einer Naht: geprüft wird der Typ ihres Glieds in der
// Tabelle, der Typ der Funktion selbst.
#define KUV_NAHTAUFRUF(name, tabelle, funktion, signatur)                                 \
  static_assert(                                                                          \
      kuvxp::signatur_passt<std::remove_pointer_t<decltype(tabelle.funktion)>>(signatur), \
      name ": die Signatur " signatur " weicht vom C-Prototyp der Funktion " #funktion " ab");
#include "app/aufrufliste.h"
#undef KUV_AUFRUF
#undef KUV_SATZAUFRUF
#undef KUV_NAHTAUFRUF

DM_FuncMap Aufruftabelle[aufruftabelle_anzahl] = {
#define KUV_AUFRUF(name, funktion, signatur) {name, fn(&funktion)},
#define KUV_SATZAUFRUF(name, funktion, signatur)
// Gebunden wird der Stellvertreter, der durch die Tabelle ruft.
#define KUV_NAHTAUFRUF(name, tabelle, funktion, signatur) \
  {name, fn(&naht<tabelle, &std::remove_reference_t<decltype(tabelle)>::funktion>::aufruf)},
#include "app/aufrufliste.h"
#undef KUV_AUFRUF
#undef KUV_SATZAUFRUF
#undef KUV_NAHTAUFRUF
};
// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen.
const bool zustand_gemerkt = kuvxp::zustand().keep(Aufruftabelle);
