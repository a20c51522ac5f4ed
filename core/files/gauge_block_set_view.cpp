// The open gauge-block set as the result page and its tables show it: the
// set's state, grade, category, block count and names, each block's sizes,
// limits, mean size and spans, and the block lines of the sets whose page
// rows are prepared lines (check pins, step gauges). Everything is read from
// the set records the set actions keep; nothing is stored here but the view
// handed out.
#include <cstring>

#include "files/gauge_block_sets_internal.h"
#include "files/results_internal.h"
#include "kalk/kalk.h"
#include "kalk/zustand.h"
#include "platform/text.h"

namespace kalk {

namespace {

// The grade kind of the page by the set's class system: 1 (classes K, 0, 1,
// 2 of the gauge-block standard) the first list, 2 (grades with category)
// the list with the category line, any other none.
int gradart_des_satzes() {
  switch (satz.klassensystem) {
    case 1: return 0;
    case 2: return 2;
    default: return 3;
  }
}

satzansicht_t ansicht{};
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(ansicht);

}  // namespace

// The open set: the state of the set mode, grade and category, the block
// count and names. nullptr while the task is not a set task.
const satzansicht_t* satzansicht() {
  if (amp.mv != 14) return nullptr;
  ansicht = satzansicht_t{};
  ansicht.zustand = amp.satzart == 1 ? 5 : glob.satzmodus;
  ansicht.gradart = gradart_des_satzes();
  ansicht.gradindex = satz.klassenindex;
  ansicht.kategorie = satz.kategorieindex;
  ansicht.bloecke = satz.anzahl < 0 ? 0 : satz.anzahl > SATZSLOTS ? SATZSLOTS : satz.anzahl;
  ansicht.zeilenzahl = 1;
  ansicht.referenzklasse = basissatz.klassenindex;
  ansicht.kategoriemodus = basissatz.klassenart;
  plat::copy_text(ansicht.name, satz.name);
  plat::copy_text(ansicht.referenzname, basissatz.name);
  return &ansicht;
}

// Block i (1-based): nominal and reference size, limits, and from its
// readings the mean size and spans (mm). Gauge blocks: from the five-point
// evaluation the centre length and the variation, the highest and the
// lowest deviation of centre and corners, the largest deviation, the
// difference to the reference and the grade; other sets: the mean of the
// readings and the spread max - min, max - N and min - N. The permitted
// span is the block's third limit. A block without readings, or a gauge
// block whose evaluation lacks readings, is marked so, its values stay 0
// and it has no grade. false beyond the set's blocks.
bool satzblock(int i, satzblock_t* block) {
  if (!block || i < 1 || i > satz.anzahl || i > SATZSLOTS) return false;
  const int b = i - 1;
  satzblock_t s{};
  s.soll = satz.nennmass[b];
  s.referenz = satz.referenz[b];
  s.tol_unten = satz.unten[b];
  s.tol_oben = satz.oben[b];
  s.spanne_zul = satz.dritt[b];
  s.ohne_messwerte = hat_messwert(b) ? 0 : 1;
  s.ohne_auswertung = s.ohne_messwerte;
  s.grad = -1;
  if (hat_messwert(b)) {
    const fuenfpunkt_t f = amp.satzart == 1 ? fuenfpunkt(b) : fuenfpunkt_t{};
    if (amp.satzart == 1 && !f.vorhanden) {
      s.ohne_auswertung = 1;
    } else if (amp.satzart == 1) {
      s.mittel = f.mittenlaenge;
      s.spanne[0] = f.variation / 1000.0;
      s.spanne[1] = f.hoechste / 1000.0;
      s.spanne[2] = f.tiefste / 1000.0;
      s.groesste = f.groesste;
      s.referenzdifferenz = f.referenzdifferenz;
      s.grad = f.grad;
    } else {
      const streuung_t st = satzstreuung(b, true);
      s.mittel = s.soll + st.mittel;
      s.spanne[0] = st.groesst - st.kleinst;
      s.spanne[1] = st.groesst - s.soll;
      s.spanne[2] = st.kleinst - s.soll;
    }
  }
  *block = s;
  return true;
}

// The prepared page line k of block i (1-based): the block's line of the set
// list when block i has readings (one line per block); nullptr otherwise.
const char* satzseitenzeile(int i, int k) {
  if (k != 1 || i < 1 || i > satz.anzahl || i > SATZSLOTS) return nullptr;
  if (!hat_messwert(i - 1) || blockzeile(i - 1) != i - 1) return nullptr;
  return kalk::satzzeile;
}

}  // namespace kalk
