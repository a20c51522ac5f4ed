// The calls of the core's result pages into the parts of the core they show:
// the open gauge-block set, the gear evaluation's ball-count kind, the
// set-up's test-size switch and position flag, method 15's extra text and
// the parameter-record reader, reached through one table of function
// pointers; the core's other callers of the parameter-record reader (the
// shell's record load, the quality-system transfer record, the series'
// automatic record) reach it through the table too. The table holds the
// core's own functions; a test that lays out a set of its own sets the
// members for one case, and the core's registry puts the table back
// (ergebnisaufrufe_zuruecksetzen for a case that puts it back itself).
#pragma once
#include "files/results_internal.h"
#include "kalk/kalk.h"

namespace kalk {

struct ergebnisaufrufe_t {
  decltype(&kalk::satzansicht) satzansicht = kalk::satzansicht;
  decltype(&kalk::satzblock) satzblock = kalk::satzblock;
  decltype(&kalk::satzseitenzeile) satzseitenzeile = kalk::satzseitenzeile;
  decltype(&kalk::kugelanzahlart) kugelanzahlart = kalk::kugelanzahlart;
  decltype(&kalk::pruefmassschalter) pruefmassschalter = kalk::pruefmassschalter;
  decltype(&kalk::positionsflag) positionsflag = kalk::positionsflag;
  decltype(&kalk::verfahren15_zusatztext) verfahren15_zusatztext = kalk::verfahren15_zusatztext;
  decltype(&::fnl_DbDateien) fnl_DbDateien = ::fnl_DbDateien;
};
extern ergebnisaufrufe_t ergebnisaufrufe;

// Puts the table back to the core's own functions.
void ergebnisaufrufe_zuruecksetzen();

}  // namespace kalk
