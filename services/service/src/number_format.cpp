// The system's number format: a right-aligned fixed-point text of a fixed
// width with a fixed number of decimals and its own rounding rule (positive
// values round half away from zero, negative values only beyond the half).
//
// The scaled value is a 64-bit integer, so values well beyond the 32-bit
// range (1234.5678 with 7 decimals) are written in full; larger magnitudes,
// infinities and NaN fall back to the C library's digits.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "internal.h"
#include "service/service.h"

namespace service {

namespace {

// Largest scaled magnitude kept in the 64-bit integer path.
constexpr double kMaxScaled = 9.0e18;

// Digits of the integer part and of the fraction of |value| with decimals d.
void digits(double value, int d, std::string* int_part, std::string* frac_part) {
  double mag = std::fabs(value);
  double scaled = mag * std::pow(10.0, d);
  if (std::isfinite(scaled) && scaled < kMaxScaled) {
    double addend = value >= 0 ? 0.500001 : 0.499999;
    uint64_t n = static_cast<uint64_t>(scaled + addend);
    uint64_t pow10 = 1;
    for (int i = 0; i < d; ++i) pow10 *= 10u;
    *int_part = std::to_string(n / pow10);
    std::string f = std::to_string(n % pow10);
    *frac_part = std::string(static_cast<size_t>(d) - (d > 0 ? f.size() : 0), '0') + (d > 0 ? f : "");
    return;
  }
  if (!std::isfinite(mag)) {
    *int_part = std::isnan(mag) ? "nan" : "inf";
    frac_part->clear();
    return;
  }
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", d, mag);
  const char* point = std::strchr(buf, '.');
  if (point) {
    int_part->assign(buf, static_cast<size_t>(point - buf));
    frac_part->assign(point + 1);
  } else {
    int_part->assign(buf);
    frac_part->clear();
  }
}

}  // namespace

size_t format_number(char* text, size_t capacity, double value, int width, int decimals, bool plus) {
  if (decimals < 0) decimals = 0;
  if (decimals > 300) decimals = 300;
  std::string ip, fp;
  digits(value, decimals, &ip, &fp);
  std::string out;
  int fill = width - static_cast<int>(ip.size()) - (std::isfinite(value) ? decimals : 0) - 2;
  if (fill > 0) out.append(static_cast<size_t>(fill), ' ');
  // The sign follows the unrounded value; negative zero counts as 0.
  out += value < 0 ? '-' : (plus ? '+' : ' ');
  out += ip;
  if (decimals > 0 && std::isfinite(value)) {
    out += '.';
    out += fp;
  }
  if (text && capacity > 0) {
    size_t n = out.size() < capacity ? out.size() : capacity - 1;
    std::memcpy(text, out.data(), n);
    text[n] = '\0';
  }
  return out.size();
}

}  // namespace service

extern "C" {

// Writes *value with width and decimals into text; the caller's buffer holds
// the widest text the call can give. Returns the end of the text.
char* sprint2d(char* text, double* value, int width, int decimals) {
  return sprint2dv(text, value, width, decimals, 0);
}

// As sprint2d; with plus not 0 the sign column of values >= 0 holds "+".
char* sprint2dv(char* text, double* value, int width, int decimals, int plus) {
  if (!text) return text;
  double v = value ? *value : 0.0;
  size_t n = service::format_number(text, SIZE_MAX, v, width, decimals, plus != 0);
  return text + n;
}

// Formats like sprint2d into a buffer of 84 characters and writes it with a
// line feed to the open file; returns the result of that write.
int fprint(FILE* file, double* value, int width, int decimals) {
  char buf[84];
  service::format_number(buf, sizeof buf, value ? *value : 0.0, width, decimals, false);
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
