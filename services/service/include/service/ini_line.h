// The one key-and-value line rule of the system's ini readers.
//
// Each library reads its ini files with its own variant of one rule: lines are
// read in pieces of a fixed buffer size (80 characters), only the first
// characters of a line count (42, or the whole line) and their blanks are
// dropped, the key with its equals sign is matched without regard to case at
// the start of the line, and the rest is taken as an integer, a decimal
// number or a text. The first match wins in some readers and the last in
// others; most create the file empty when it is missing.
#pragma once
#include <cstddef>

// The service library is built with hidden visibility: these are among its
// exports (service.map).
#pragma GCC visibility push(default)
namespace service {

struct IniLineRule {
  bool last_match_wins = false;  // else the first matching line wins
  int read_buffer = 80;          // fgets buffer: a longer line arrives in pieces
  int counted_chars = 42;        // characters of a line that count; 0 = whole line
  bool drop_blanks = true;       // blanks of the counted part are dropped
  bool create_missing = true;    // a missing file is created empty
};

// Finds the key (with its "=", e.g. "JAPAN=") in the file (a Windows name)
// and copies the rest of the matching line, line end removed, into rest.
// Returns true when the key was found.
bool ini_find(const char* file, const char* key, const IniLineRule& rule, char* rest,
              size_t capacity);

// The rest read as a C integer (atoi rule), default_value when the key is missing.
int ini_int(const char* file, const char* key, const IniLineRule& rule, int default_value = 0);

// The whole numbers of many keys in one pass over the file: values[i] gets
// what ini_int gives for keys[i] where that key is found (a null key is
// skipped) and keeps its value where not. False when the file cannot be
// opened (a missing file is created with rule.create_missing).
bool ini_ints(const char* file, const char* const* keys, int count, const IniLineRule& rule,
              int* values);

// The rest read as a decimal number in the "C" locale.
double ini_double(const char* file, const char* key, const IniLineRule& rule,
                  double default_value = 0.0);

// Leading integer of a text (blanks, sign, digits), as atoi reads it; 0 when none.
int parse_int(const char* text);
// Leading decimal number of a text in the "C" locale, as atof reads it; 0 when none.
double parse_double(const char* text);

}  // namespace service
#pragma GCC visibility pop
