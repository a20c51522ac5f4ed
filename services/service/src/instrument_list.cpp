// The instruments the system can be set up for, their sizes (measuring
// lengths) and the code tables that turn the configured instrument index
// into the machine type and the set-up switches of the core.
#include <cstdio>

#include "platform/text.h"
#include "service/service.h"
#include "service/zustand.h"

namespace {

constexpr int kInstruments = 13;
constexpr int kSizes = 10;

char* g_names[kInstruments + 1] = {
    const_cast<char*>("Daso"),       const_cast<char*>("Brel"),           const_cast<char*>("VUDDE"),
    const_cast<char*>("Brel sild"),  const_cast<char*>("VUDDE 250"),      const_cast<char*>("Brel fanu"),
    const_cast<char*>("Vorlix"),     const_cast<char*>("Brel pexal"),     const_cast<char*>("SIP"),
    const_cast<char*>("Mahr 828"),   const_cast<char*>("Daso-Mini"),      const_cast<char*>("Daso easy tool"),
    const_cast<char*>("Tavro"),      nullptr};

#define S(text) const_cast<char*>(text)
// Each list ends at its first missing entry (the row's extra slot is always
// empty, so every list is ended).
char* g_sizes[kInstruments][kSizes + 1] = {
    {S("200"), S("500"), S("1000"), S("1500"), S("2000")},
    {S("500"), S("1000")},
    {S("600")},
    {S("300"), S("500"), S("1000"), S("2000")},
    {S("250")},
    {S("500"), S("1000"), S("2000")},
    {S("300"), nullptr, S("600"), S("1000"), S("1500")},
    {S("100"), S("200"), S("300"), S("500"), S("1000"), S("1500"), S("2000"), S("S")},
    {S("302M"), S("1002M")},
    {S("200"), S("500"), S("1000")},
    {S("   ")},
    {S("   ")},
    {S("   ")},
};
#undef S

const char* const g_prefixes[kInstruments] = {
    "Daso 01-", "Brel ", "VUDDE 01-", "Brel sild ", "VUDDE ", "Brel fanu ", "Vorlix ",
    "Brel pexal ", "SIP ", "Mahr 828 - ", "Daso-Mini", "Daso easy tool", "Tavro"};

const int g_codes[6][16] = {
    {0, 3, 1, 2, 6, 4, 9, 13, 12, 7, 15, 16, 17, 5, 14, 1},  // machine type
    {0, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 1, 0},
    {0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0},  // second instrument allowed
    {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},  // Y reading allowed
    {0, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // channel source allowed
};

char g_designation[64];
char* g_designation_list[2] = {g_designation, nullptr};
char* g_no_entry[1] = {nullptr};
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    service::zustand().keep(g_names, g_sizes, g_designation, g_designation_list, g_no_entry);

}  // namespace

extern "C" {

// Entry of code table 0..5 for instrument index 0..15; 3 for another table,
// -1 (no entry) for an index outside the table.
int serv_Instrumentcode(int table, int index) {
  if (table < 0 || table > 5) return 3;
  if (index < 0 || index > 15) return -1;
  return g_codes[table][index];
}

// what 0: the instrument names; 1: the size list of instrument a; 2: a list
// of one text, the designation of instrument number a (1..13) with its size
// b (1..10), or an empty list when there is no such size; else the size
// list of instrument 0. Every list ends with a null entry.
char** serv_Instrument(int what, int a, int b) {
  switch (what) {
    case 0:
      return g_names;
    case 1:
      return g_sizes[(a >= 0 && a < kInstruments) ? a : 0];
    case 2: {
      if (a < 1 || a > kInstruments || b < 1 || b > kSizes) return g_no_entry;
      char* const* sizes = g_sizes[a - 1];
      for (int i = 0; i < b; ++i)
        if (!sizes[i]) return g_no_entry;  // past the end of the list
      std::snprintf(g_designation, sizeof g_designation, "%s%s", g_prefixes[a - 1], sizes[b - 1]);
      return g_designation_list;
    }
    default:
      return g_sizes[0];
  }
}

}  // extern "C"
