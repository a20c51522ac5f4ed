// The system's number format: a right-aligned fixed-point text of a fixed
// width with a fixed number of decimals and its own rounding rule (positive
// values round half away from zero, negative values only beyond the half).
//
// The scaled value is a 64-bit integer, so values well beyond the 32-bit
// range (1234.5678 with 7 decimals) are written in full. Every text is
// bounded, whatever the arguments: the decimals are held to 0..19 (10^19 is
// the largest power of ten the integer holds), the width to 0..255;
// magnitudes beyond the integer are written from the C library's digits, in
// full up to 21 integer digits and in exponent form above; infinities and
// NaN as "inf" and "nan". So a text has at most 42 characters, or the width
// when that is more.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "internal.h"
#include "service/service.h"

namespace service {

namespace {

// Most decimals written: 10^19 still fits the 64-bit integer.
constexpr int hoechste_nachkommastellen = 19;
// Widest field: fill blanks beyond it are not written.
constexpr int groesste_breite = 255;
// Largest scaled magnitude kept in the 64-bit integer path.
constexpr double groesster_skalierter_betrag = 9.0e18;
// Smallest magnitude written in exponent form (22 integer digits and more).
constexpr double kleinster_exponentenbetrag = 1.0e21;

// The text behind the sign column: the integer digits of |wert|, and with
// decimals the point and the decimals (nachkomma within 0..19).
std::string ziffern(double wert, int nachkomma) {
  const double betrag = std::fabs(wert);
  if (std::isnan(betrag)) return "nan";
  if (std::isinf(betrag)) return "inf";
  const double skaliert = betrag * std::pow(10.0, nachkomma);
  if (skaliert < groesster_skalierter_betrag) {
    const double zusatz = wert >= 0 ? 0.500001 : 0.499999;
    const uint64_t n = static_cast<uint64_t>(skaliert + zusatz);
    uint64_t zehnerpotenz = 1;
    for (int i = 0; i < nachkomma; ++i) zehnerpotenz *= 10u;
    std::string text = std::to_string(n / zehnerpotenz);
    if (nachkomma > 0) {
      const std::string bruch = std::to_string(n % zehnerpotenz);
      text += '.';
      text.append(static_cast<size_t>(nachkomma) - bruch.size(), '0');
      text += bruch;
    }
    return text;
  }
  // At most 21 integer digits, the point and 19 decimals, or a mantissa with
  // 19 decimals and a three-digit exponent: the buffer holds either.
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, betrag < kleinster_exponentenbetrag ? "%.*f" : "%.*e",
                nachkomma, betrag);
  return puffer;
}

}  // namespace

// Writes the number format into a buffer of platz characters (cut there)
// and returns the length of the full text.
size_t zahltext(char* text, size_t platz, double wert, int breite, int nachkomma, bool plus) {
  nachkomma = std::clamp(nachkomma, 0, hoechste_nachkommastellen);
  breite = std::clamp(breite, 0, groesste_breite);
  const std::string koerper = ziffern(wert, nachkomma);
  // Fill blanks: width - digits - decimals - 2 for a number (one character
  // fewer without a point), the same rule for "inf" and "nan".
  const bool mit_punkt = nachkomma > 0 && std::isfinite(wert);
  const int fuellung = breite - 1 - static_cast<int>(koerper.size()) - (mit_punkt ? 0 : 1);
  std::string aus;
  if (fuellung > 0) aus.append(static_cast<size_t>(fuellung), ' ');
  // The sign follows the unrounded value; negative zero counts as 0.
  aus += wert < 0 ? '-' : (plus ? '+' : ' ');
  aus += koerper;
  if (text && platz > 0) {
    const size_t n = aus.size() < platz ? aus.size() : platz - 1;
    std::memcpy(text, aus.data(), n);
    text[n] = '\0';
  }
  return aus.size();
}

}  // namespace service

extern "C" {

// Writes *value with width and decimals into text; the caller's buffer holds
// the widest text the call can give (42 characters, or the width up to 255
// when that is more, and the NUL). Returns the end of the text.
char* sprint2d(char* text, double* value, int width, int decimals) {
  return sprint2dv(text, value, width, decimals, 0);
}

// As sprint2d; with plus not 0 the sign column of values >= 0 holds "+".
char* sprint2dv(char* text, double* value, int width, int decimals, int plus) {
  if (!text) return text;
  double v = value ? *value : 0.0;
  size_t n = service::zahltext(text, SIZE_MAX, v, width, decimals, plus != 0);
  return text + n;
}

// Formats like sprint2d into a buffer of 84 characters and writes it with a
// line feed to the open file; returns the result of that write.
int fprint(FILE* file, double* value, int width, int decimals) {
  char buf[84];
  service::zahltext(buf, sizeof buf, value ? *value : 0.0, width, decimals, false);
  if (!file) return -1;
  return std::fprintf(file, "%s\n", buf);
}

// x rounded to decimals places: the next digit raises the last kept one from
// 5 up for positive values and only beyond 5.000001 for negative ones.
double rund(double x, int decimals) {
  if (x == 0.0) return 0.0;
  double p = std::pow(10.0, decimals);
  double m = std::fabs(x);
  double t = std::trunc(m * p);
  double r = m * p * 10.0 - 10.0 * t;
  if ((x > 0 && r >= 5.0) || (x < 0 && r > 5.000001)) t += 1.0;
  double result = (10.0 * t) / (p * 10.0);
  return x < 0 ? -result : result;
}

}  // extern "C"
