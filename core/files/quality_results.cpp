// The result file "c:\kuv_nt\result.dat" handed back to the outside quality
// system after a measurement, the number of values it holds, and the return
// code with the poke flag at the start of a job.
#include <cstdio>

#include "config/configuration_internal.h"
#include "files/instrument_internal.h"
#include "files/records_files_internal.h"
#include "files/results_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/records_files.h"
#include "platform/paths.h"
#include "platform/textfile.h"

using namespace kalk;

namespace {

constexpr const char* ergebnisdatei = "c:\\kuv_nt\\result.dat";
constexpr double ohne_normal = -280.0;

// The length factor: the values go back in the task's own unit. The task
// reader switches to inches for a unit code above 3 (and keeps the code
// minus 4); a kept code of 3 stands for inches as well.
double laengenfaktor() { return mesyszoll || mesyseinheit == 3 ? 1.0 / zoll_mm : 1.0; }

// The limit factor of the instrument methods: inches, millimetres (code 1)
// or micrometres.
double grenzfaktor() {
  if (mesyszoll || mesyseinheit == 3) return 1.0 / zoll_mm;
  return mesyseinheit == 1 ? 1.0 : 1000.0;
}

// The column of the instrument series the result type T reports.
int spalte(int t) { return t == 13 || t == 16 ? 1 : 0; }

// The position count of that column, within the position table.
int serienzahl(int t) { return positionszahl(spalte(t)); }

// Offset i (1-based) of column c, 0 outside the table.
double offset(int i, int c) { return i >= 1 && i <= positionen ? serie.posoffset[i][c] : 0.0; }

// A temperature in the unit of the task.
double temperatur(double t) { return akt.fahrenheit > 0 ? t * 1.8 + 32.0 : t; }

}  // namespace

// Writes the result file for the measurement just finished; k is the point
// index of the shell's end message (1 goes on line 3 in place of the task's
// return code).
extern "C" void fnv_ZuMesys(int k) {
  // The task's number of points held for its own run only: a task started
  // by hand afterwards counts its points as its parameters say.
  aufgabenpunkte = 0;
  const double c = laengenfaktor(), m = grenzfaktor();
  const int zeile3 = k == 1 ? 1 : mesysergebnis;
  const int mv = amp.mv, uv = amp.uv;
  int t = glob.messmittelvorgabe;
  double bezug = akt.nennmass;
  switch (mv) {
    case 1: case 6: t = 1; break;
    case 2: t = uv + 2; break;
    case 3: t = 7; bezug = akt.massa; break;
    case 4: t = uv + 8; bezug = akt.massa; break;
    case 5: t = 0; break;
    case 7: t = innenmessung + (uv <= 1 ? 22 : 28); break;
    case 8: bezug = akt.massa; break;
    case 9:
      if (t == 0) {
        t = 11;
        akt.punkte = serienzahl(t);
      }
      break;
    case 10: case 11:
      if (t == 0) {
        t = 15;
        akt.punkte = serienzahl(t);
      }
      break;
    case 12: t = innenmessung + 24; bezug = 0.0; break;
    default: t = 0; break;
  }
  glob.messmittelvorgabe = t;
  const double* r = serie.fehlerwert;
  const int sz = serienzahl(t);
  if ((t == 12 || t == 17) && r[2] >= 0.0) akt.punkte = sz;
  // The point records hold 200 points: a larger count is cut to them.
  const int n = begrenzt(akt.punkte, messpunkte);
  if (n > 0) akt.ausgewertet = mv;

  double oben = 0.0, unten = 0.0;
  if (mv >= 9 && mv <= 11) {
    static constexpr int index[7] = {0, 2, 3, 4, 6, 5, 1};  // b for T = 11..17
    if (t >= 11 && t <= 17) {
      const int b = index[t - 11];
      oben = m * r[b];
      unten = m * (b == 2 ? r[1] : r[2]);
    }
  } else if (mv == 7 && uv <= 1) {
    oben = unten = c * akt.groesstabweichung * 1000.0;
  } else {
    oben = c * (bezug + akt.abweichungmax);
    unten = c * (bezug + akt.abweichungmin);
  }
  const double o1 = messsystem.startoffset[0], o2 = messsystem.startoffset[1];
  const double v1 = serie.startpos[0], v2 = serie.startpos[1];

  // The file is written whole beside its place and then renamed, so the
  // partner never finds half a result. One that cannot be written (a full
  // disk, a missing folder) takes the last job's file away, so that the
  // partner never takes its values for this job's; the operator is told.
  ergebnis_ersetzen(ergebnisdatei, [&](FILE* f) {
  std::fprintf(f, "%d\n", t == 12 ? n * 2 : (mv == 7 && uv <= 1) ? 0 : n);
  std::fprintf(f, "%d\n", mv < 7 || mv == 12 ? n : 0);
  std::fprintf(f, "%d\n%d\n", zeile3, mesysergebnis);
  std::fprintf(f, "%f\n%f\n", oben, unten);
  std::fprintf(f, "%d\n", akt.temperaturkorrektur != 1 ? 1 : akt.fahrenheit > 0 ? 2 : 0);
  std::fprintf(f, "%f\n", temperatur(lauf.lehrentemperatur));
  std::fprintf(f, "%f\n", temperatur(glob.temperatur_massstab));
  std::fprintf(f, "%f\n", fni_MitReferenz() ? temperatur(glob.temperatur_normal) : ohne_normal);
  double kraft = 0.0;
  if (uv == 1 && (mv == 2 || mv == 4 || mv == 13 || mv == 15))
    kraft = 0.2;
  else if (mv != 5 && mv != 8 && !(mv >= 9 && mv <= 11) && !(mv == 2 && uv == 2))
    kraft = akt.messkraft;
  std::fprintf(f, "%f\n", kraft);
  double element = 0.0;
  if (mv == 2 && uv == 2) element = akt.kontaktkugel;
  else if (mv == 3) element = akt.draht;
  else if (mv == 4 || mv == 5 || mv == 8) element = akt.meku;
  else if (mv == 12) element = benutzte_kugel();  // the gear ball or roller
  std::fprintf(f, "%f\n", c * element);
  std::fprintf(f, "%f\n", c * fnd_Referenzmass());
  std::fprintf(f, "%s\n%d\n", " ", t);
  std::fprintf(f, "%f\n", c * (t == 14 ? o2 : serie.bereichsanfang));
  std::fprintf(f, "%f\n", c * (t == 14 ? glob.endpos : serie.bereichsende));
  std::fprintf(f, "%f\n", c * (t == 14 || t == 16 ? v2 : v1));
  std::fprintf(f, "%s\n%s\n", "Daso", "Brel600");
  for (int i = 1; i <= n; ++i) {
    double w;
    switch (t) {
      case 11: case 12: case 15: w = messpunkt[i][2]; break;
      case 13: case 16: w = messpunkt[i][4]; break;
      case 17: w = messpunkt[i][3]; break;
      case 14: w = i <= streupunkte ? streuung[i] : 0.0; break;
      default:
        // A point without a result hands back the mark, never a number.
        if (fnb_PunktOhneErgebnis(i)) {
          std::fprintf(f, "%s\n", ohne_ergebnis_marke);
          continue;
        }
        w = messpunkt[i][1];
        break;
    }
    std::fprintf(f, "%f\n", c * w);
  }
  for (int i = 1; i <= n; ++i) {
    double p;
    switch (t) {
      case 11: case 15: p = o1 + offset(i, 0); break;
      case 12: p = c * messpunkt[i][3]; break;
      case 13: case 16: p = o2 + offset(i, 1); break;
      case 14: p = serie.bereichsanfang + (i <= fwpositionen ? serie.fwpositionen[i - 1] : 0.0); break;
      case 17: p = o1 + offset(sz + 1 - i, 0); break;
      default: p = c * messerg[i].anzeige[1]; break;
    }
    std::fprintf(f, "%f\n", p);
  }
  if (t == 12) {
    for (int i = 1; i <= n; ++i) std::fprintf(f, "%f\n", o1 + offset(i, 0));
    for (int i = 1; i <= n; ++i) std::fprintf(f, "%f\n", o1 + offset(sz + 1 - i, 0));
  }
  return !std::ferror(f);
  });
}

// The number of values the result file hands back.
extern "C" int fni_AnzahlWerteMesys(void) {
  const int t = glob.messmittelvorgabe;
  const int sz = serienzahl(t);
  if (amp.mv == 9) {
    if (t == 0 || t == 11) return 2 * sz;
    if ((t == 12 || t == 17) && serie.fehlerwert[2] >= 0.0) return 4 * sz;
  }
  if ((amp.mv == 10 || amp.mv == 11) && (t == 0 || t == 15)) return 2 * sz;
  return 2 * akt.punkte;
}

// The task's return code; *flag := 1 for methods 9..11 while the gauge has
// not changed, else 0.
extern "C" int fni_MesysPoke(int32_t* flag) {
  if (flag) *flag = amp.mv >= 9 && amp.mv <= 11 && lehrenwechsel == 0 ? 1 : 0;
  return mesysergebnis;
}
