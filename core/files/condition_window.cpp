// The measuring-condition window: its layout code and texts for a list
// position or a field code (taper angle and deviations, gear angles).
#include <cmath>
#include <cstdint>

#include "config/parameter_internal.h"
#include "config/value_texts.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "service/service.h"

using namespace kalk;

namespace {

char fenstertext[4][32];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(fenstertext);

// A deviation for the measuring-condition window, into one of its texts:
// an angle, inches, or micrometres (7,2).
void abmasstext(char (&text)[32], double wert, bool winkel) {
  if (winkel) {
    fnv_WinkelText(text, wert);
  } else if (akt.zoll) {
    fni_WertText(text, &wert, feldbreite, nachkomma, 1);
  } else {
    kalk::zahltext(text, sizeof text, wert * 1000, 7, 2);
  }
}

}  // namespace

// Layout code and texts of the measuring-condition window for a list
// position (below 20) or a field code.
extern "C" int fnl_MessbedFensterOn(int ch, intptr_t* t1, intptr_t* t2, intptr_t* t3,
                                    intptr_t* t4) {
  if (ch >= 0 && ch < FELDCODES) ch = feldcode[ch];
  intptr_t* aus[4] = {t1, t2, t3, t4};
  auto aushaendigen = [&]() {
    for (int i = 0; i < 4; ++i)
      if (aus[i]) *aus[i] = reinterpret_cast<intptr_t>(fenstertext[i]);
  };
  switch (ch) {
    case 4:
    case 5:
    case 33:
    case 69: {
      fncp_WinkelText(fenstertext[0], 2 * std::atan(akt.kegelvj / 2));
      double oben = akt.abmass_oben, unten = akt.abmass_unten, bezug = lauf.bezugsmass;
      fni_WertText(fenstertext[1], &oben, feldbreite, nachkomma, akt.zoll);
      fni_WertText(fenstertext[2], &unten, feldbreite, nachkomma, akt.zoll);
      fni_WertText(fenstertext[3], &bezug, feldbreite, nachkomma, akt.zoll);
      bool winkel = geraet.kegelgrenzwinkel != 0;
      abmasstext(fenstertext[1], oben, winkel);
      abmasstext(fenstertext[2], unten, winkel);
      aushaendigen();
      return winkel ? 9 : 8;
    }
    case 36:
      akt.ausgewertet = 0;
      aushaendigen();
      return 6;
    case 58: {
      akt.ausgewertet = 0;
      kalk::zahltext(fenstertext[0], sizeof fenstertext[0], bericht.zahnradwinkel, 5, 2);
      kalk::zahltext(fenstertext[1], sizeof fenstertext[1], seriell.helixwinkel, 5, 2);
      aushaendigen();
      return 7;
    }
    case 12:
      akt.ausgewertet = 0;
      return -1;
    default:
      return -1;
  }
}
