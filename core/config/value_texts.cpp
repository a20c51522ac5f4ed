// Unit-aware value texts: the one family through which the core writes a
// length or a temperature into a text. It puts the display unit (`zoll`,
// `fahrenheit`), the CSV mode and the decimal comma on top of the system's
// number formatter sprint2d / sprint2dv. The caller's value is never changed.
#include <cstring>

#include "configuration_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "service/service.h"

namespace {

constexpr double ZOLL = kalk::zoll_mm;

// Length of the text sprint2d wrote, from the end it hands back.
int textlaenge(const char* text, const char* ende) {
  return ende ? static_cast<int>(ende - text) : static_cast<int>(std::strlen(text));
}

// The unit index (0 mm, 1 inch, 2 µm, 3 µin, 4 degree) converts millimetres
// to inches for the two inch units only; a micrometre or degree value is
// written as given.
bool zollunit(int unit) { return unit == 1 || unit == 3; }

void semikolon_anhaengen(char* text) {
  if (kalk::glob.csvmodus) std::strcat(text, ";");
}

}  // namespace

// Formats the value right-aligned to the width; the inch units convert
// millimetres to inches first. Returns the length of the text.
extern "C" int fni_WertText(char* text, double* value, int width, int decimals, int unit) {
  double x = *value;
  if (zollunit(unit)) x /= ZOLL;
  return textlaenge(text, sprint2d(text, &x, width, decimals));
}

// As fni_WertText; when the unit differs from the display unit the decimals
// become those of the unit asked for (4 while inches are shown, else 6).
extern "C" int fni_WertTextEinheit(char* text, double* value, int width, int decimals, int unit) {
  if (unit != kalk::akt.zoll) decimals = kalk::akt.zoll ? 4 : 6;
  return fni_WertText(text, value, width, decimals, unit);
}

// As fni_WertText with a "+" for values of 0 and above.
extern "C" int fni_WertTextV(char* text, double* value, int width, int decimals, int unit) {
  double x = *value;
  if (zollunit(unit)) x /= ZOLL;
  return textlaenge(text, sprint2dv(text, &x, width, decimals, 1));
}

// fni_WertText, then ";" in CSV mode.
extern "C" void fnv_WertTextSemikolon(char* text, double* value, int width, int decimals,
                                      int unit) {
  fni_WertText(text, value, width, decimals, unit);
  semikolon_anhaengen(text);
}

// In CSV mode the value goes out in metres (divided by 1000, three more
// decimals) followed by ";"; otherwise as fni_WertText.
extern "C" void fnv_WertTextCsv(char* text, double* value, int width, int decimals, int unit) {
  double x = *value;
  if (kalk::glob.csvmodus) {
    x /= 1000.0;
    decimals += 3;
  }
  fni_WertText(text, &x, width, decimals, unit);
  semikolon_anhaengen(text);
}

// fni_WertText; with the decimal-comma switch every '.' becomes ','.
extern "C" int fni_WertTextKomma(char* text, double* value, int width, int decimals, int unit) {
  int n = fni_WertText(text, value, width, decimals, unit);
  if (kalk::amp.dezimalkomma)
    for (char* p = text; *p; ++p)
      if (*p == '.') *p = ',';
  return n;
}

// A temperature given in degrees Celsius; shown in Fahrenheit when
// `fahrenheit` is above 0 (a difference is only multiplied by 1.8).
extern "C" void fnv_TemperaturText(char* text, double* value, int width, int decimals,
                                   int difference) {
  double x = *value;
  if (kalk::akt.fahrenheit > 0) x = x * 1.8 + 32.0 * (1 - difference);
  sprint2d(text, &x, width, decimals);
}

// 1/25.4 when the flag is set, else 1.
extern "C" double fnd_ZollFaktor(int flag) { return flag ? 1.0 / ZOLL : 1.0; }
