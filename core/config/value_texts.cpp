// Unit-aware value texts: the one family through which the core writes a
// length or a temperature into a text. It puts the display unit (`zoll`,
// `fahrenheit`), the CSV mode and the decimal comma on top of the system's
// number formatter sprint2d / sprint2dv. The caller's value is never changed.
//
// Every text is bounded, whatever the value (huge, infinite, not a number),
// the width and the decimals: the decimals are kept within what the
// formatter writes exactly, and a value it cannot write becomes a row of '*'
// as long as the field. A value text is then at most max(width, 21)
// characters long (one more with the CSV ";"), the width itself at most 99.
#include "config/value_texts.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "config/configuration_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/text.h"
#include "service/service.h"

namespace kalk {

namespace {

// Largest scaled magnitude |value| * 10^decimals that the formatter writes
// digit for digit (its integer path).
constexpr double zahltext_grenze = 9.0e18;

}  // namespace

// A double as an int: truncated, NaN as 0, beyond the int range its nearest end.
int ganzzahl(double wert) {
  if (std::isnan(wert)) return 0;
  if (wert >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (wert <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(wert);
}

// The value as text of width (with a "+" for 0 and above when plus is set) and decimals into text
// of capacity bytes, cut to fit; a value that cannot be written exactly is a row of '*'. Answers
// the length written.
int zahltext(char* text, size_t capacity, double value, int width, int decimals, bool plus) {
  if (!text || capacity == 0) return 0;
  if (decimals < 0) decimals = 0;
  if (decimals > zahltext_dezimalen) decimals = zahltext_dezimalen;
  if (width < 0) width = 0;
  if (width > zahltext_breite) width = zahltext_breite;
  char puffer[zahltext_puffer + zahltext_ziffern + 8];
  const double skaliert = std::fabs(value) * std::pow(10.0, decimals);
  if (!std::isfinite(skaliert) || skaliert + 0.5 >= zahltext_grenze) {
    // The field the value would take: width characters with decimals, one
    // less without the point; at least one mark.
    int n = decimals > 0 ? width : width - 1;
    if (n < 1) n = 1;
    std::memset(puffer, '*', static_cast<size_t>(n));
    puffer[n] = '\0';
  } else {
    double x = value;
    sprint2dv(puffer, &x, width, decimals, plus ? 1 : 0);
  }
  return static_cast<int>(plat::copy_text(text, capacity, puffer));
}

}  // namespace kalk

namespace {

// Room of a caller's text for a value text of this width: the field and
// the longest number beyond it, with the terminator.
size_t textraum(int width) {
  const int breite = width < kalk::zahltext_breite ? width : kalk::zahltext_breite;
  return static_cast<size_t>(breite > kalk::zahltext_ziffern ? breite : kalk::zahltext_ziffern) + 1;
}

// A value text into a caller's text of the standard room for its width.
int werttext(char* text, double x, int width, int decimals, bool plus) {
  return kalk::zahltext(text, textraum(width), x, width, decimals, plus);
}

// The unit index (0 mm, 1 inch, 2 µm, 3 µin, 4 degree) converts millimetres
// to inches for the two inch units only; a micrometre or degree value is
// written as given.
bool zollunit(int unit) { return unit == 1 || unit == 3; }

// Appends ";" to the text in CSV mode.
void semikolon_anhaengen(char* text) {
  if (kalk::glob.csvmodus) std::strcat(text, ";");
}

}  // namespace

// Formats the value right-aligned to the width; the inch units convert
// millimetres to inches first. Returns the length of the text.
// Without a text or a value nothing is written and the result is 0.
extern "C" int fni_WertText(char* text, double* value, int width, int decimals, int unit) {
  if (!text || !value) return 0;
  double x = *value;
  if (zollunit(unit)) x /= kalk::zoll_mm;
  return werttext(text, x, width, decimals, false);
}

// As fni_WertText; when the unit differs from the display unit the decimals
// become those of the unit asked for (4 while inches are shown, else 6).
extern "C" int fni_WertTextEinheit(char* text, double* value, int width, int decimals, int unit) {
  if (!text || !value) return 0;
  if (unit != kalk::akt.zoll) decimals = kalk::akt.zoll ? 4 : 6;
  return fni_WertText(text, value, width, decimals, unit);
}

// As fni_WertText with a "+" for values of 0 and above.
extern "C" int fni_WertTextV(char* text, double* value, int width, int decimals, int unit) {
  if (!text || !value) return 0;
  double x = *value;
  if (zollunit(unit)) x /= kalk::zoll_mm;
  return werttext(text, x, width, decimals, true);
}

// fni_WertText, then ";" in CSV mode.
extern "C" void fnv_WertTextSemikolon(char* text, double* value, int width, int decimals,
                                      int unit) {
  if (!text || !value) return;
  fni_WertText(text, value, width, decimals, unit);
  semikolon_anhaengen(text);
}

// In CSV mode the value goes out in metres (divided by 1000, three more
// decimals) followed by ";"; otherwise as fni_WertText.
extern "C" void fnv_WertTextCsv(char* text, double* value, int width, int decimals, int unit) {
  if (!text || !value) return;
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
  if (!text || !value) return 0;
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
  if (!text || !value) return;
  double x = *value;
  if (kalk::akt.fahrenheit > 0) x = x * 1.8 + 32.0 * (1 - difference);
  werttext(text, x, width, decimals, false);
}

// 1/25.4 when the flag is set, else 1.
extern "C" double fnd_ZollFaktor(int flag) { return flag ? 1.0 / kalk::zoll_mm : 1.0; }
