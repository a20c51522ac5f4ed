// Gauge designations: the designation text of a gauge for the gauge types
// whose names are built from their parts (trapezoidal and metric threads,
// unified threads, pipe threads, plain gauges of some norms). The texts t1
// ... t5 are the parts that the dialog hands over (nominal size, pitch,
// tolerance field, number of starts and so on); this file only joins them.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "iso/iso.h"
#include "iso/zustand.h"
#include "platform/text.h"

namespace {

// The designation text, overwritten by the next call.
char designation[128];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = iso::zustand().keep(designation);

// Letters of the unified thread series by series index 1 ... 329.
constexpr int series_count = 329;
enum SeriesLetters : unsigned char { NoLetters, Coarse, Fine, ExtraFine };
constexpr short coarse_series[] = {2,   4,   6,   8,   10,  12,  14,  16,  18,  21,  24,
                                   29,  34,  39,  44,  51,  65,  76,  88,  100, 113, 126,
                                   140, 165, 186, 197, 208, 219, 230, 240, 249, 258, 267};
constexpr short fine_series[] = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 22,  26,  28,
                                 31, 36, 41, 46, 54, 67, 78, 89, 102, 115, 128, 142};
constexpr short extra_fine_series[] = {20,  23,  33,  37,  42,  48,  56,  62,
                                       68,  73,  80,  85,  91,  97,  104, 110,
                                       117, 123, 130, 137, 144, 151, 157, 163};

constexpr std::array<unsigned char, series_count + 1> unified_series = [] {
  std::array<unsigned char, series_count + 1> table{};
  for (short i : coarse_series) table[i] = Coarse;
  for (short i : fine_series) table[i] = Fine;
  for (short i : extra_fine_series) table[i] = ExtraFine;
  return table;
}();

// Series letters of a series index; none outside 1 ... 329.
const char* series_letters(int index) {
  if (index < 1 || index > series_count) return "";
  switch (unified_series[index]) {
    case Coarse: return "C";
    case Fine: return "F";
    case ExtraFine: return "EF";
    default: return "";
  }
}

// A part of the designation; a missing part counts as an empty text.
const char* part(const char* text) { return text != nullptr ? text : ""; }

// Appends text to the designation being built.
void add(const char* text) { plat::append_text(designation, text); }

// Lead of a multi-start trapezoidal thread: starts x pitch with one
// decimal, a final "0" and then a final "." removed ("14.0" gives "14").
void add_lead(int starts, const char* pitch) {
  char lead[32];
  std::snprintf(lead, sizeof lead, "%.1f", starts * std::atof(pitch));
  size_t length = std::strlen(lead);
  if (length > 0 && lead[length - 1] == '0') lead[--length] = '\0';
  if (length > 0 && lead[length - 1] == '.') lead[--length] = '\0';
  add(lead);
}

}  // namespace

// Designation text of a gauge of gauge type code; type is the kind of a DIN
// 2250 plain gauge. Returns the library's text, valid until the next call.
extern "C" const char* fis_Lehrenbezeichnung(int code, int type, const char* t1, const char* t2,
                                             const char*, const char* t3, const char* t4,
                                             const char* t5) {
  t1 = part(t1);
  t2 = part(t2);
  t3 = part(t3);
  t4 = part(t4);
  t5 = part(t5);
  plat::copy_text(designation, t1);
  switch (code) {
    case 213: {
      static const char* const prefixes[] = {"B-", "C-", "R-", "FC-"};
      plat::copy_text(designation, type >= 0 && type <= 3 ? prefixes[type] : "0-");
      add(t3);
      if (type == 2) add(t1);
      break;
    }
    case 235:
    case 236:
      if (*t2 != '\0') {
        add("-");
        add(t2);
      }
      break;
    case 237:
    case 238:
    case 239:
    case 240: {
      plat::copy_text(designation, "Tr");
      add(t3);
      add("x");
      int starts = std::atoi(t5);
      if (*t5 != '\0' && starts > 1) {
        add_lead(starts, t1);
        add("P");
      }
      add(t1);
      add(" - ");
      add(t2);
      break;
    }
    case 241:
      add(" ");
      add(t4);
      break;
    case 242:
      plat::copy_text(designation, "K - ");
      add(t1);
      if (std::strlen(t4) >= 5) add(" kurz");
      break;
    case 246:
    case 247:
      plat::copy_text(designation, "M");
      add(t3);
      if (std::atoi(t5) != 1) {
        add("x");
        add(t1);
      }
      add(" - ");
      add(t2);
      break;
    case 248:
      add(" UN");
      add(series_letters(std::atoi(t5)));
      add("-");
      add(t2);
      break;
    default:
      break;
  }
  return designation;
}
