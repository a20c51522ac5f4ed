// laser2's own copy of the options-file line rule (laser2 links no other
// library of the system, so it carries this small reader itself).
#include "options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/text.h"
#include "platform/textfile.h"

namespace laser2 {

// The whole number after key in the options file (first line whose first 42
// characters, blanks dropped, begin with it, case not counting); 0 when the
// file or key is missing; a missing file is created empty.
int ini_value(const char* file, const char* key) {
  FILE* f = plat::open_file(file, "r");
  if (!f) {
    if (FILE* created = plat::open_file(file, "w")) std::fclose(created);
    return 0;
  }
  const size_t key_length = std::strlen(key);
  char piece[80];
  int value = 0;
  while (std::fgets(piece, sizeof piece, f)) {
    // The first 42 characters up to the line end, without blanks.
    char counted[43];
    size_t n = 0;
    for (size_t i = 0; i < 42 && piece[i] && piece[i] != '\n'; ++i)
      if (piece[i] != ' ') counted[n++] = piece[i];
    counted[n] = '\0';
    if (n >= key_length && plat::compare_nocase_n(counted, key, key_length) == 0) {
      // atoi's reading, bounded to the int range.
      long long v = std::strtoll(counted + key_length, nullptr, 10);
      value = v > 2147483647LL ? 2147483647 : v < -2147483647LL - 1 ? -2147483647 - 1 : static_cast<int>(v);
      break;
    }
  }
  std::fclose(f);
  return value;
}

}  // namespace laser2
