// The special two-point evaluation of gauges by two or four points, for a
// customer's calibration: the verdict and its log file "tuxa_kal.txt".
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "config/parameter_internal.h"
#include "config/value_texts.h"
#include "kalk/evaluation.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/textfile.h"
#include "service/service.h"

using namespace kalk;

namespace {

char ilvanwert[2][16];
char urteil[2];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(ilvanwert, urteil);

// A value rounded to 5 decimals through its text (width 12), in a buffer
// that holds whatever the formatter writes.
double gerundet(double x) {
  char text[formatierer_puffer];
  sprint2d(text, &x, 12, 5);
  return std::atof(text);
}

}  // namespace

// The special two-point evaluation of gauges by two or four points.
extern "C" int fnl_IlvanH(int a, intptr_t* ident, intptr_t* text1, intptr_t* text2,
                          intptr_t* verdict, intptr_t* operator_) {
  int option = fnl_OptionWert(51);
  if (option < 1 || !par.ilvanneu || amp.mv > 4 || (option == 1 && amp.mv != 3)) return 0;
  int noetig = option == 2 ? 2 : 4;
  if (akt.punkte < noetig) return 1;
  // A point without a result gives no value: no verdict is drawn, nothing
  // is written, and the evaluation waits as for a missing point.
  for (int p = 1; p <= noetig; ++p)
    if (fnb_PunktOhneErgebnis(p)) return 1;
  double w1, w2;
  if (noetig == 4) {
    w1 = std::max(messpunkt[1][1], messpunkt[2][1]);
    w2 = std::max(messpunkt[3][1], messpunkt[4][1]);
  } else {
    w1 = messpunkt[1][1];
    w2 = messpunkt[2][1];
  }
  double hoch = std::max(w1, w2), tief = std::min(w1, w2);
  zahltext(ilvanwert[0], sizeof ilvanwert[0], w1, 10, 5);
  zahltext(ilvanwert[1], sizeof ilvanwert[1], w2, 10, 5);
  double dl = gerundet(tief - (akt.nennmass + akt.abmass_unten));
  double du = gerundet(hoch - (akt.nennmass + akt.abmass_oben));
  const double eps = 5e-6;
  char u = '2';
  if (dl > -eps && du < eps) {
    u = '0';
  } else if (noetig == 2) {
    double spanne = 0.1 * (akt.abmass_oben - akt.abmass_unten);
    if (dl + spanne + 0.0025 >= -eps && du - spanne - 0.0025 <= eps) u = '1';
  }
  if (a == 2) u = '1';
  urteil[0] = u;
  urteil[1] = 0;
  if (a != 0) {
    if (FILE* f = plat::open_file("tuxa_kal.txt", "a")) {
      std::fprintf(f, "%s:%s:%s:%s:%s:%s\n", amp.kennung, ilvanwert[0], ilvanwert[1], urteil,
                   akt.datum, amp.bediener);
      std::fclose(f);
      par.ilvanneu = 0;
    }
  }
  if (ident) *ident = reinterpret_cast<intptr_t>(amp.kennung);
  if (text1) *text1 = reinterpret_cast<intptr_t>(ilvanwert[0]);
  if (text2) *text2 = reinterpret_cast<intptr_t>(ilvanwert[1]);
  if (verdict) *verdict = reinterpret_cast<intptr_t>(urteil);
  if (operator_) *operator_ = reinterpret_cast<intptr_t>(amp.bediener);
  return noetig == 2 ? 3 : 2;
}
