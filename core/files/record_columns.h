// Tables of the working records that are kept as parallel columns (one array
// per field, an entry standing at the same index in each): removing an entry
// moves the entries behind it one place down in every column.
#pragma once
#include <cstring>
#include <type_traits>

namespace kalk {

// Moves entry i + 1 of the column onto entry i; an entry that is itself an
// array (a name, a row of readings) is copied byte for byte.
template <typename Spalte>
void eintrag_herunter(Spalte& spalte, int i) {
  if constexpr (std::is_array_v<std::remove_reference_t<decltype(spalte[i])>>)
    std::memcpy(spalte[i], spalte[i + 1], sizeof spalte[i]);
  else spalte[i] = spalte[i + 1];
}

// Removes entry von of the columns: the entries von + 1 .. bis move one place
// down onto von .. bis - 1, entry bis keeping its value. Nothing moves when bis
// is not above von. The count of the table is the caller's.
template <typename... Spalten>
void eintraege_nachruecken(int von, int bis, Spalten&... spalten) {
  for (int i = von; i < bis; ++i) (eintrag_herunter(spalten, i), ...);
}

}  // namespace kalk
