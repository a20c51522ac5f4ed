// The measuring-force instrument: the check table of the measuring-force
// tester (per configured force two sets of lower limit, upper limit, value
// and allowance) and the five parameters of the probe display, both handed
// to the dialog as texts.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "config/configuration_internal.h"
#include "config/parameter_internal.h"
#include "files/instrument_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"

using namespace kalk;

namespace {

constexpr int zeilen = 10;          // rows 1..10 of the check table
constexpr double groesste_zugabe = 0.05;

// Working check table: the shape of the stored one in `amp`.
double arbeit[zeilen + 1][9];

// Working copies of the probe display parameters 1..10.
double arbeitsparameter[11];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(arbeit, arbeitsparameter);

// The stored check table of `amp`.
double (&gespeichert())[zeilen + 1][9] { return amp.messkraftpruefung; }

// The stored row whose force is the best match for force f: the scan stops
// at the first row above f or below its predecessor; the row before it is
// taken, the last row when every row ascends up to f.
int beste_zeile(double f) {
  const auto& t = gespeichert();
  for (int j = 2; j <= zeilen; ++j)
    if (t[j][0] > f || t[j][0] < t[j - 1][0]) return j - 1;
  return zeilen;
}

// The four values of set `satz` of row `zeile` into the caller's texts.
void zeigen(const double* werte, char** t[4]) {
  for (int i = 0; i < 4; ++i) {
    char text[64];
    std::snprintf(text, sizeof text, "%11.4lf", werte[i]);
    text_zurueck(t[i], text);
  }
}

}  // namespace

// The check table of the measuring-force instrument: 0 rebuild for the
// configured forces, 1 store, 2 show, 3 validate and take the typed values,
// 4 and above reformat them. Rows outside 1..10 and sets other than 0 and 1
// show and take nothing. Returns 0.
extern "C" int fnl_Mahr828Messkraft(int action, char** t1, char** t2, char** t3, char** t4, int row,
                                    int set) {
  char** texte[4] = {t1, t2, t3, t4};
  const bool gueltig = row >= 1 && row <= zeilen && (set == 0 || set == 1);
  auto& t = gespeichert();
  if (action == 0) {
    // Rows beyond the configured forces keep what is stored.
    std::memcpy(arbeit, t, sizeof arbeit);
    const int n = std::clamp(static_cast<int>(messkraefte[0] >= 0 ? messkraefte[0] : 0), 0, zeilen);
    double neu[zeilen + 1][9] = {};
    for (int i = 1; i <= n; ++i) {
      const int h = beste_zeile(messkraefte[i]);
      neu[i][0] = messkraefte[i];
      for (int k = 1; k <= 8; ++k) neu[i][k] = t[h][k];
    }
    for (int i = 1; i <= n; ++i) std::memcpy(arbeit[i], neu[i], sizeof neu[i]);
    std::memcpy(t[1], arbeit[1], sizeof(double) * 9 * zeilen);
  } else if (action == 1) {
    std::memcpy(t[1], arbeit[1], sizeof(double) * 9 * zeilen);
  }
  if (!gueltig) return 0;
  double* satz = &arbeit[row][1 + 4 * set];
  if (action <= 2) {
    zeigen(satz, texte);
    return 0;
  }
  double w[4];
  for (int i = 0; i < 4; ++i) w[i] = zahl_aus(texte[i] ? *texte[i] : nullptr);
  if (action == 3) {
    if (w[0] > w[1]) std::swap(w[0], w[1]);
    w[2] = std::clamp(w[2], w[0], w[1]);
    if (w[3] < 0.0 || w[3] > groesste_zugabe) w[3] = groesste_zugabe;
    std::copy(w, w + 4, satz);
  }
  zeigen(w, texte);
  return 0;
}

// The probe display parameters: numbers 1..5 read parameter 1..5, numbers
// 6..10 check and write parameter 1..5 (a refused value becomes the working
// one, or 0 for parameter 4). A written value is kept under its own number
// and under the parameter it stands for, so that reading gives it back.
// Returns the text of the value in the core's work line, parameter 3 (the
// probe factor, 0.9 to 1.1) with six decimals, the others with four, so
// that the screen shows the value as it is kept.
extern "C" char* fncp_TasterParameter(int number, double value) {
  double* p = amp.tasteranzeige;
  if (number >= 1 && number <= 5) {
    value = p[number];
    arbeitsparameter[number] = value;
  } else if (number >= 6 && number <= 10) {
    const double* a = arbeitsparameter;
    switch (number) {
      case 6: if (value < -300000.0 || value > 300000.0) value = a[1]; break;
      case 7: if (value < 1.0 || value > 5.0) value = a[2]; break;
      case 8: if (value < 0.9 || value > 1.1) value = a[3]; break;
      case 9: if (value < a[1] + 0.2 || value > a[2] - 1.0) value = 0.0; break;
      default: if (value < 0.0 || value > 0.4) value = a[5]; break;
    }
    arbeitsparameter[number] = arbeitsparameter[number - 5] = value;
    p[number] = p[number - 5] = value;
  } else {
    value = 0.0;
  }
  const bool faktor = number == 3 || number == 8;
  std::snprintf(zeilenpuffer, sizeof zeilenpuffer, faktor ? "%11.6lf" : "%11.4lf", value);
  return zeilenpuffer;
}

namespace kalk {

// The second form of the probe display parameters, read straight from the
// stored display record: numbers 1..5 read parameter 1..5 (and refresh its
// working copy), 0 writes the working copies of all five into the record,
// 6..10 limit a typed value and take it as the working copy of parameter
// 1..5: 6 and 7 to -5..5 (6 at most parameter 2, 7 at least parameter 1),
// 8 to 0.9..1.1, 9 to parameter 1 + 0.2 .. parameter 2 - 0.2 (outside: the
// mean of both), 10 to 0..0.6. Returns the text of the value in the core's
// work line, parameter 3 with six decimals, the others with four; other
// numbers give the text of 0.
char* taster_parameter_direkt(int nummer, double wert) {
  double* p = amp.tasteranzeige;
  double* a = arbeitsparameter;
  int parameter = 0;
  if (nummer == 0) {
    for (int i = 1; i <= 5; ++i) p[i] = a[i];
    wert = 0.0;
  } else if (nummer >= 1 && nummer <= 5) {
    parameter = nummer;
    wert = a[nummer] = p[nummer];
  } else if (nummer >= 6 && nummer <= 10) {
    parameter = nummer - 5;
    switch (nummer) {
      case 6: wert = std::min(std::clamp(wert, -5.0, 5.0), a[2]); break;
      case 7: wert = std::max(std::clamp(wert, -5.0, 5.0), a[1]); break;
      case 8: wert = std::clamp(wert, 0.9, 1.1); break;
      case 9:
        if (wert < a[1] + 0.2 || wert > a[2] - 0.2) wert = (a[1] + a[2]) / 2.0;
        break;
      default: wert = std::clamp(wert, 0.0, 0.6); break;
    }
    a[parameter] = wert;
  } else {
    wert = 0.0;
  }
  std::snprintf(zeilenpuffer, sizeof zeilenpuffer, parameter == 3 ? "%11.6lf" : "%11.4lf", wert);
  return zeilenpuffer;
}

}  // namespace kalk
