// Norm groups and standard compilations.
//
// The shell offers the norm groups of a gauge category and then the norms of
// the chosen group; the norm chosen fixes the gauge-type code. A category row
// (category + variant; categories 4, 8 and 10 have no variants) and the
// group selection pick one of 28 norm lists through the selection table;
// every list position has a gauge-type code.
//
// Two things change the lists during a run: the company norms, which the
// options file switches off for the rest of the process, and the GOST
// country word of the two GOST thread-gauge norm names, which the language
// switch hands over.
#include <cstdio>

#include "iso/iso.h"
#include "iso/zustand.h"
#include "platform/text.h"
#include "service/ini_line.h"

namespace {

constexpr int norm_list_count = 28;
constexpr int norm_list_length = 15;  // names per list, an end mark follows
constexpr int category_rows = 14;
constexpr int selection_count = 10;

// The GOST country word, at most 7 characters, and the two norm names of
// thread-gauge list 3 (positions 5 and 6) spelled with it.
constexpr size_t gost_word_length = 7;
char gost_word[gost_word_length + 1] = "GOST";
char gost_name[2][48] = {"GOST 24997:2004 (GOST 16093)", "GOST 24997:2004 (GOST 16093; n>1)"};

// Norm names of each list, ended by a null entry (the end mark).
const char* norm_lists[norm_list_count][norm_list_length + 1] = {
    {"ISO 1938:2015 / 1", "ISO 1938:2015 / 2", "DIN 7150-2:2007 / 1  *)",
     "DIN 7150-2:2007 / 2  *)", "JIS B7420:1997", "ANSI/ASME B89.1.6M : 1984",
     "GAGEMAKERS TOL.CHART", "ISO 1502:1996", "Holtrab-Norm DIN 7162 (bis50mm)"},
    {"DIN 2250-1/-2:2008"},
    {"ISO 286:2010"},
    {"ISO 1502:1996 (ISO 965)", "ISO 1502:1996 (ISO 965; n>1)", "DIN 13-17:1987",
     "DIN 13-17:1987 (n>1)", gost_name[0], gost_name[1], "ANSI/ASME B1.16M-1984 (R2001)",
     "ANSI/ASME B1.22M-1985 (R2001)", "JIS B 0251:1998", "VW 130 03 :1980 - Arbeitslehren",
     "VW 130 03 :1980 - Abnahmelehren"},
    {"EN ISO 228-2:2003", "JIS B 0254:1985"},
    {"DIN 103-9:1985", "DIN 103-9:1985 (n>1)"},
    {"ANSI/ASME B1.2-1983 (R2001)", "JIS B 0255:1998"},
    {"B.S.919(2):1971"},
    {"DIN 40431:1970/72"},
    {"ISO 965-1:1998", "ISO 965-1:1998 (n>1)", "DIN 13-15:1982", "DIN 13-15:1982 (n>1)",
     "GOST 16093:2004", "GOST 16093:2004 (n>1)"},
    {"EN ISO 228-1:2003"},
    {"DIN 103-3:1977", "DIN 103-3:1977 (n>1)"},
    {"ANSI/ASME B1.1-1989"},
    {"B.S.93:1951"},
    {"DIN 40430:1971"},
    {"DIN 228/229/230:1982"},
    {"DIN 228/234/235:1982"},
    {"EN 10226-3 : 2005", "JIS B 0253 : 1985", "ISO 7/2-1982 *)", "DIN 2999-3 : 1973 *)",
     "DIN 158-2 : 1997", "DIN 477-7 : 2013 (1984)", "B.S.21 : 1985"},
    {"ANSI/ASME B1.20.1-1983 (R2001)", "ASME B1.20.5-1991 (R1998)"},
    {"DIN 158-1 : 1997", "EN 10226-1/2 : 2004/2005", "ISO 7/1-1982", "DIN 2999-1 : 1983"},
    {"ANSI B1.20.3-1976 (R2003)"},
    {"DIN 878"},
    {"DIN 879"},
    {"DIN 2270"},
    {"DIN 863"},
    {"ISO 1938:2015 / 1", "ISO 1938:2015 / 2", "DIN 7150-2:2007 / 1  *)",
     "DIN 7150-2:2007 / 2  *)", "JIS B 7420 : 1985", "ISO 1502:1996"},
    {"DIN 5480-15 : 2006"},
    {"DIN 5480-1 : 2006"},
};

// Gauge-type code of each list position (index = position; position 0 and
// positions beyond a list's names have code 0).
constexpr int norm_codes[norm_list_count][norm_list_length + 1] = {
    {0, 265, 266, 209, 226, 204, 224, 225, 246, 260},
    {0, 213},
    {0, 223},
    {0, 210, 211, 251, 252, 271, 272, 230, 231, 202, 258, 259},
    {0, 236, 203},
    {0, 239, 240},
    {0, 227, 201},
    {0, 207},
    {0, 264},
    {0, 221, 222, 249, 250, 269, 270},
    {0, 235},
    {0, 237, 238},
    {0, 248},
    {0, 206},
    {0, 263},
    {0, 218},
    {0, 219},
    {0, 257, 205, 229, 244, 242, 261, 262},
    {0, 232, 233},
    {0, 241, 256, 245, 243},
    {0, 234},
    {0, 214},
    {0, 215},
    {0, 216},
    {0, 217},
    {0, 267, 268, 212, 255, 220, 247},
    {0, 253},
    {0, 254},
};

// Norm list of each category row and group selection (unnamed entries 0).
constexpr int selection_table[category_rows][selection_count] = {
    {0, 0, 1},
    {0, 2},
    {0, 3, 4, 5, 6, 7, 8},
    {0, 9, 10, 11, 12, 13, 14},
    {0, 15, 16},
    {0},
    {0, 17, 18},
    {0, 19, 20},
    {0, 21, 22, 23, 24},
    {0},
    {0, 25},
    {0},
    {0, 26},
    {0, 27},
};

// The older compilation: the same norms grouped by category row only, up to
// 21 names and an end mark per list. The company norms are not part of it.
constexpr int old_list_length = 21;
const char* old_compilation[category_rows][old_list_length + 1] = {
    {"DIN 7150-2:2007 / 1", "DIN 7150-2:2007 / 2", "ISO 1938:2015 / 1", "ISO 1938:2015 / 2",
     "JIS B7420:1997", "ANSI/ASME B89.1.6M : 1984", "GAGEMAKERS TOL.CHART", "ISO 1502:1996",
     "DIN 2250-1/-2:2008", "B.S. 969 : 1982"},
    {"ISO 286:2010"},
    {"ISO 1502:1996 (ISO 965)", "ISO 1502:1996 (ISO 965; n>1)", "DIN 13-17:1987",
     "DIN 13-17:1987 (n>1)", "GOST 24997:2004 (GOST 16093)", "GOST 24997:2004 (GOST 16093; n>1)",
     "ANSI/ASME B1.16M-1984 (R2001)", "ANSI/ASME B1.22M-1985 (R2001)", "JIS B 0251:1998",
     "EN ISO 228-2:2003", "JIS B 0254:1985", "DIN 103-9:1985", "DIN 103-9:1985 (n>1)",
     "ANSI/ASME B1.2-1983 (R2001)", "JIS B 0255:1998", "B.S.919(2):1971", "DIN 40431:1970/72"},
    {"ISO 965-1:1998", "ISO 965-1:1998 (n>1)", "DIN 13-15:1982", "DIN 13-15:1982 (n>1)",
     "GOST 16093:2004", "GOST 16093:2004 (n>1)", "EN ISO 228-1:2003", "DIN 103-3:1977",
     "DIN 103-3:1977 (n>1)", "ANSI/ASME B1.1-1989", "B.S.93:1951", "DIN 40430:1971"},
    {"DIN 228/229/230:1982", "DIN 228/234/235:1982"},
    {},
    {"EN 10226-3 : 2005", "JIS B 0253 : 1985", "ISO 7/2-1982 *)", "DIN 2999-3 : 1973 *)",
     "DIN 158-2 : 1997", "DIN 477-7 : 2013 (1984)", "B.S.21 : 1985",
     "ANSI/ASME B1.20.1-1983 (R2001)", "ASME B1.20.5-1991 (R1998)"},
    {"DIN 158-1 : 1997", "EN 10226-1/2 : 2004/2005", "ISO 7/1-1982", "DIN 2999-1 : 1983",
     "ANSI B1.20.3-1976 (R2003)"},
    {"DIN 878", "DIN 879", "DIN 2270", "DIN 863"},
    {},
    {"ISO 1938:2015 / 1", "ISO 1938:2015 / 2", "DIN 7150-2:2007 / 1  *)",
     "DIN 7150-2:2007 / 2  *)", "JIS B 7420 : 1985", "ISO 1502:1996"},
    {},
    {"DIN 5480-15 : 2006"},
    {"DIN 5480-1 : 2006"},
};

// Answer for a category row or selection outside the tables: a list with the
// end mark only.
const char* empty_list[1] = {nullptr};

// Category row of a category and variant; -1 outside the tables. Both are
// checked before they are added, so no argument can overflow the sum.
int category_row(int category, int variant) {
  if (category == 4 || category == 8 || category == 10) variant = 0;
  if (category < 0 || variant < 0 || category >= category_rows ||
      variant >= category_rows - category) {
    return -1;
  }
  return category + variant;
}

// Norm list of a category row and selection; -1 outside the tables.
int norm_list_of(int category, int variant, int selection) {
  int row = category_row(category, variant);
  if (row < 0 || selection < 0 || selection >= selection_count) return -1;
  return selection_table[row][selection];
}

// The two company norms as the tables hold them at start, for the reset.
const char* const company_norms[2] = {norm_lists[0][8], norm_lists[3][9]};
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    iso::zustand().keep(gost_word, gost_name, norm_lists, old_compilation, empty_list) &&
    iso::zustand().keep_constant(company_norms);

// Stores the GOST country word (cut to its 7 characters) and respells both
// GOST thread-gauge norm names with it.
void respell_gost(const char* word) {
  plat::copy_text(gost_word, word);
  std::snprintf(gost_name[0], sizeof gost_name[0], "%s 24997:2004 (%s 16093)", gost_word,
                gost_word);
  std::snprintf(gost_name[1], sizeof gost_name[1], "%s 24997:2004 (%s 16093; n>1)", gost_word,
                gost_word);
}

// Reads the two company-norm keys of the options file; a value other than 1
// puts the end mark in place of the company norm. Once removed, a norm stays
// removed for the rest of the process.
void apply_company_norms() {
  const service::IniLineRule rule;  // first match, 42 characters, blanks dropped
  if (service::ini_int("kuvxp.ini", "HOLTRAB_7162=", rule) != 1) norm_lists[0][8] = nullptr;
  if (service::ini_int("kuvxp.ini", "VW_STANDARD=", rule) != 1) norm_lists[3][9] = nullptr;
}

}  // namespace

// Norm list of the category row category + variant for the group selection,
// after the company-norm keys are applied.
extern "C" const char** ficpp_StandardZusammenstellung2(int category, int variant, int selection) {
  apply_company_norms();
  int list = norm_list_of(category, variant, selection);
  if (list < 0) return empty_list;
  return norm_lists[list];
}

// Gauge-type code of a 1-based position in the same norm list.
extern "C" int fii_Standardcode(int category, int variant, int selection, int position) {
  int list = norm_list_of(category, variant, selection);
  if (list < 0 || position < 0 || position > norm_list_length) return 0;
  return norm_codes[list][position];
}

// List category + variant of the older compilation, after the company-norm
// keys are applied.
extern "C" const char** ficpp_StandardZusammenstellung(int category, int variant) {
  apply_company_norms();
  int row = category_row(category, variant);
  if (row < 0) return empty_list;
  return old_compilation[row];
}

// Action 1 stores the GOST country word (cut to its 7 characters) and
// respells both GOST thread-gauge norm names with it; other actions do
// nothing. Returns 0.
extern "C" int fii_Texttransfer(int action, const char* word) {
  if (action != 1 || word == nullptr) return 0;
  respell_gost(word);
  return 0;
}

namespace iso {

// Puts the norm lists back as the library loads them: both company norms
// present and the GOST word "GOST" (tests, between cases).
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

}  // namespace iso
