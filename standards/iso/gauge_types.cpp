// Gauge-type catalogue: for a gauge-type code, the gauge kinds that the menu
// positions stand for, which indices are used, which are made on both sides,
// the per-code flags of the dialog and the selection rows.
//
// Every lookup handles its special codes first, then takes the code's group
// in the table's code list (group 0 when the list does not name it) and
// answers the value at the index in that group's row. Indices outside a
// table's bounds answer 0.
#include <cstdint>

#include "code_table.h"
#include "iso/iso.h"

namespace iso {
namespace {

// The 112 gauge-type codes of the catalogue.
constexpr CodeRun catalogue[] = {
    {0, 17, 1},   {19, 19, 1},   {21, 22, 1},   {30, 36, 1},   {70, 71, 1},
    {100, 107, 1}, {109, 109, 1}, {170, 170, 1}, {201, 272, 1},
};

// Gauge-kind numbers of menu positions 1 ... 15, per group.
constexpr int8_t lehrenart_rows[17][15] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 14},
    {0, 1, 2, 4, 5, 6, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 12, 13, 14},
    {0, 4, 8, 15, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {4, 8, 15, 16, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {0, 4, 8, 9, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {0, 1, 4, 5, 8, 9, 15, 16, 8, 9, 10, 11, 12, 13, 14},
    {0, 1, 2, 4, 5, 6, 8, 7, 8, 9, 10, 11, 12, 13, 14},
    {0, 1, 4, 5, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {0, 3, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {0, 1, 2, 3, 4, 5, 9, 10, 11, 0, 0, 0, 12, 13, 14},
    {6, 7, 8, 3, 4, 5, 9, 10, 11, 9, 10, 11, 12, 13, 14},
    {0, 1, 2, 12, 3, 4, 5, 9, 10, 11, 0, 0, 12, 13, 14},
    {6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 13, 14},
    {4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 13, 14},
    {0, 1, 2, 12, 3, 13, 14, 4, 5, 6, 7, 9, 10, 11, 0},
};
constexpr CodeRun lehrenart_codes[] = {
    {6, 6, 1},     {8, 8, 2},     {224, 225, 2}, {10, 10, 3},   {213, 213, 3},
    {11, 11, 4},   {12, 13, 5},   {109, 109, 5}, {14, 14, 6},   {15, 15, 7},
    {16, 16, 8},   {17, 17, 9},   {100, 107, 10}, {221, 222, 10}, {235, 235, 10},
    {237, 238, 10}, {248, 250, 10}, {269, 270, 10}, {204, 204, 13}, {209, 209, 13},
    {226, 226, 13}, {260, 260, 13}, {212, 212, 14}, {220, 220, 14}, {255, 255, 14},
    {267, 268, 14}, {223, 223, 15}, {265, 266, 16},
};

// Used flags of index 0 ... 17, per group; the GOST codes 271 and 272 have a
// row of their own.
constexpr int8_t benutzt_rows[14][18] = {
    {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
    {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0},
};
constexpr int8_t benutzt_gost[18] = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
constexpr CodeRun benutzt_codes[] = {
    {6, 8, 1},     {10, 10, 1},   {12, 12, 1},   {16, 17, 1},   {19, 19, 1},
    {21, 22, 1},   {30, 36, 1},   {106, 107, 1}, {206, 207, 1}, {213, 219, 1},
    {221, 225, 1}, {227, 228, 1}, {230, 231, 1}, {234, 235, 1}, {237, 238, 1},
    {241, 243, 1}, {245, 245, 1}, {248, 250, 1}, {254, 254, 1}, {256, 256, 1},
    {261, 263, 1}, {269, 270, 1}, {9, 9, 2},     {109, 109, 2}, {209, 209, 2},
    {212, 212, 2}, {220, 220, 2}, {226, 226, 2}, {255, 255, 2}, {257, 257, 2},
    {260, 260, 2}, {267, 268, 2}, {15, 15, 3},   {233, 233, 3}, {259, 259, 3},
    {201, 201, 4}, {229, 229, 4}, {13, 13, 5},   {244, 244, 5}, {247, 247, 5},
    {11, 11, 6},   {14, 14, 6},   {232, 232, 6}, {204, 204, 7}, {203, 203, 8},
    {205, 205, 9}, {246, 246, 10}, {258, 258, 11}, {264, 264, 12}, {265, 266, 13},
};

// Both-sides values of index 0 ... 17, per group.
constexpr int8_t beide_rows[12][18] = {
    {2, 2, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0},
    {1, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 2, 0, 0, 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 2, 0, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 2, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0},
};
constexpr CodeRun beide_codes[] = {
    {8, 8, 1},     {9, 9, 2},     {204, 204, 2}, {209, 209, 2}, {212, 212, 2},
    {220, 220, 2}, {226, 226, 2}, {255, 255, 2}, {260, 260, 2}, {267, 268, 2},
    {10, 17, 3},   {21, 22, 3},   {30, 36, 3},   {100, 107, 3}, {109, 109, 3},
    {170, 170, 3}, {201, 201, 3}, {203, 203, 3}, {205, 207, 3}, {213, 219, 3},
    {221, 224, 3}, {229, 229, 3}, {232, 235, 3}, {237, 238, 3}, {241, 245, 3},
    {248, 250, 3}, {253, 254, 3}, {256, 257, 3}, {261, 264, 3}, {269, 270, 3},
    {19, 19, 4},   {202, 202, 5}, {236, 236, 5}, {208, 208, 7}, {210, 211, 7},
    {227, 228, 7}, {230, 231, 7}, {239, 240, 7}, {247, 247, 7}, {251, 252, 7},
    {225, 225, 8}, {246, 246, 9}, {259, 259, 9}, {258, 258, 10}, {265, 266, 11},
};

// Per-code flag of the dialog (mode 1 of fii_Gageflag).
constexpr CodeRun gageflag_codes[] = {
    {0, 7, 1},     {70, 71, 1},   {100, 107, 1}, {170, 170, 1}, {201, 203, 1},
    {208, 208, 1}, {210, 211, 1}, {221, 222, 1}, {227, 228, 1}, {230, 231, 1},
    {235, 240, 1}, {248, 252, 1}, {258, 259, 1}, {263, 264, 1}, {269, 272, 1},
};

// Special flags of index 0 ... 15 (mode 4 of fii_Gageflag).
constexpr int8_t special_rows[2][16] = {
    {2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0},  // 210, 211, 251, 252
    {2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 2},  // 271, 272
};

// Selection rows 0 ... 4: the keys 200 ... 272 that give 1.
constexpr CodeRun auswahl_row0[] = {
    {200, 200, 1}, {202, 202, 1}, {204, 204, 1}, {209, 213, 1}, {217, 217, 1},
    {220, 226, 1}, {237, 240, 1}, {246, 247, 1}, {249, 252, 1}, {255, 255, 1},
    {258, 260, 1}, {265, 272, 1},
};
constexpr CodeRun auswahl_row1[] = {
    {200, 201, 1}, {203, 209, 1}, {211, 220, 1}, {222, 245, 1}, {248, 248, 1},
    {250, 250, 1}, {252, 252, 1}, {255, 257, 1}, {260, 268, 1}, {270, 270, 1},
    {272, 272, 1},
};
constexpr CodeRun auswahl_row2[] = {
    {200, 203, 1}, {205, 205, 2}, {206, 208, 1}, {210, 210, 1}, {221, 221, 1},
    {227, 227, 1}, {241, 242, 1}, {246, 249, 1}, {251, 251, 1}, {258, 259, 1},
    {269, 269, 1}, {271, 271, 1},
};
constexpr CodeRun auswahl_row3[] = {
    {200, 204, 1}, {206, 206, 1}, {208, 212, 1}, {214, 216, 1}, {218, 223, 1},
    {226, 228, 1}, {230, 231, 1}, {235, 240, 1}, {246, 252, 1}, {255, 255, 1},
    {258, 260, 1}, {265, 272, 1},
};
// Sub-table of key 205 in row 2, index 0 ... 9.
constexpr int16_t auswahl_205[10] = {205, 1, 0, 0, 0, 0, 0, 0, 0, 0};

// Class flags of positions 1 ... 328 (index = position).
constexpr int16_t amiklasse_positions[] = {
    21,  22,  24,  26,  29,  31,  34,  36,  39,  41,  44,  46,  51,  54,  65,  67,  76,  78,  88,
    89,  100, 102, 113, 115, 126, 128, 140, 142, 165, 186, 197, 208, 219, 230, 240, 249, 258, 267,
};

// True for the GOST gauge codes 271 and 272.
bool gost_code(int code) { return code == 271 || code == 272; }

}  // namespace

// True when code is a gauge type of the catalogue.
bool catalogue_code(int code) { return group_of(catalogue, code) != 0; }

}  // namespace iso

using namespace iso;

// Gauge-kind number of menu position 1 ... 15 for the gauge type. The GOST
// codes 271 and 272 number their kinds straight: position - 1.
extern "C" int fii_Lehrenart_gn(int code, int position) {
  if (position < 1) position = 1;
  if (gost_code(code)) return position - 1;
  return row_value(lehrenart_rows[group_of(lehrenart_codes, code)], position - 1);
}

// Used flag 0/1 of index 0 ... 17.
extern "C" int fii_Benutzt_gn(int code, int index) {
  if (gost_code(code)) return row_value(benutzt_gost, index);
  return row_value(benutzt_rows[group_of(benutzt_codes, code)], index);
}

// Both-sides value 0, 1 or 2 of index 0 ... 17. The GOST codes take group
// 0 for index 0 ... 14; above, index 15 and 22 give 2, the others 0.
extern "C" int fii_Beide_gn(int code, int index) {
  if (gost_code(code) && index > 14) return (index == 15 || index == 22) ? 2 : 0;
  return row_value(beide_rows[group_of(beide_codes, code)], index);
}

// Flags of the dialog by mode: 1 the per-code flag (code 264 gives 0 for
// index 1 and 3), 2 the used flag, 3 the both-sides value, 4 the special
// flags; other modes give 0, and so does mode 1 for a code outside the
// catalogue.
extern "C" int fii_Gageflag(int mode, int code, int index) {
  switch (mode) {
    case 1:
      if (!catalogue_code(code)) return 0;
      if (code == 264 && (index == 1 || index == 3)) return 0;
      return group_of(gageflag_codes, code);
    case 2:
      return fii_Benutzt_gn(code, index);
    case 3:
      return fii_Beide_gn(code, index);
    case 4:
      if (code == 210 || code == 211 || code == 251 || code == 252) {
        return row_value(special_rows[0], index);
      }
      if (gost_code(code)) return index > 15 ? 1 : row_value(special_rows[1], index);
      return 0;
    default:
      return 0;
  }
}

// Selection value of a key in row 0 ... 4; key 205 of row 2 answers its
// sub-table at index 0 ... 9.
extern "C" int fii_Auswahl(int row, int key, int index) {
  switch (row) {
    case 0: return group_of(auswahl_row0, key);
    case 1: return group_of(auswahl_row1, key);
    case 2: return key == 205 ? row_value(auswahl_205, index) : group_of(auswahl_row2, key);
    case 3: return group_of(auswahl_row3, key);
    default: return 0;
  }
}

// Class flag at position 1 ... 328.
extern "C" int fii_Amiklasse(int position) {
  for (int16_t flagged : amiklasse_positions) {
    if (flagged == position) return 1;
  }
  return 0;
}
