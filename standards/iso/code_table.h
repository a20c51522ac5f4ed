// Fixed lookup tables of the catalogue keyed by gauge-type code.
//
// A table lists the codes (as runs first ... last) that belong to a group
// other than 0, and holds one row of values per group; every code that the
// list does not name belongs to group 0. Rows are read only through
// row_value(), which answers 0 outside a row's bounds.
#pragma once
#include <cstddef>
#include <cstdint>

namespace iso {

struct CodeRun {
  int16_t first;
  int16_t last;
  int8_t group;
};

// Group of a code in a table's list, 0 when the list does not name it.
template <size_t N>
constexpr int group_of(const CodeRun (&runs)[N], int code) {
  for (const CodeRun& run : runs) {
    if (code >= run.first && code <= run.last) return run.group;
  }
  return 0;
}

// Value at index of a fixed row, 0 outside the row.
template <typename T, size_t N>
constexpr int row_value(const T (&row)[N], int index) {
  if (index < 0 || static_cast<size_t>(index) >= N) return 0;
  return row[index];
}

// True when the code is one of the 112 gauge-type codes of the catalogue.
bool catalogue_code(int code);

}  // namespace iso
