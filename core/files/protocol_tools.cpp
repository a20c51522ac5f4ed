// Small tools beside the protocol files: the whole number before the point
// of a text, the document name of a numbered record and the expand-copy of
// a file compressed in the Windows LZ format.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/results_internal.h"
#include "platform/lzexpand.h"
#include "platform/paths.h"

namespace kalk {

namespace {
constexpr int dokumentziffern = 7;  // digits of a document number, zero-filled
}  // namespace

// The whole number before the first point of the text, within the int32 range (0 for none).
int32_t zahl_vor_punkt(char* text) {
  if (!text) return 0;
  char* punkt = std::strchr(text, '.');
  if (punkt) *punkt = '\0';
  long wert = std::strtol(text, nullptr, 10);
  if (punkt) *punkt = '.';
  if (wert > INT32_MAX) wert = INT32_MAX;
  if (wert < INT32_MIN) wert = INT32_MIN;
  return static_cast<int32_t>(wert);
}

// The document name of protocol number nummer ("00001234.doc") into ziel; answers ziel.
char* dokumentname(char* ziel, size_t groesse, uint32_t nummer) {
  if (!ziel || groesse == 0) return ziel;
  std::snprintf(ziel, groesse, "%0*lu.doc", dokumentziffern, static_cast<unsigned long>(nummer));
  return ziel;
}

// Expands the compressed file quelle into ziel through a temporary file beside it, so a failed copy
// leaves ziel as it was; answers 0 copied, -1 not.
int lz_kopieren(const char* quelle, const char* ziel) {
  if (!quelle || !ziel || !*ziel) return -1;
  const int q = plat::lz_open(quelle, false);
  if (q < 0) return -1;
  // The expanded file goes to a temporary file beside the target and is
  // renamed into place, so a failed copy leaves the target as it was.
  const std::string temp = std::string(ziel) + ".tmp";
  const int z = plat::lz_open(temp.c_str(), true);
  if (z < 0) {
    plat::lz_close(q);
    return -1;
  }
  const bool gut = plat::lz_copy(q, z) >= 0;
  plat::lz_close(z);
  plat::lz_close(q);
  if (gut && plat::replace_file(temp.c_str(), ziel)) return 0;
  plat::remove_file(temp.c_str());
  return -1;
}

}  // namespace kalk
