// Position files (*.mpos) of range runs: the start, step, count and the
// position offsets of one column of the measuring-instrument task, written
// and read as labelled text lines. Also the text-file writer through a
// temporary file that the core's record files share.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/instrument_internal.h"
#include "files/records_files_internal.h"
#include "kalk/records.h"
#include "kalk/records_files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"

using namespace kalk;

namespace {

constexpr int lesepuffer = 100;    // lines of at most 99 characters
constexpr int zeilenschnitt = 16;  // characters of a line that are converted

// Writes column c into the open file; false when a write failed.
bool spalte_schreiben(FILE* f, int c) {
  const int n = positionszahl(c);
  bool gut = std::fprintf(f, "start\n%10.5lf\nstep\n%10.5lf\nanz\n%d\npos+\n", serie.startpos[c],
                          serie.schritt[c], n) > 0;
  for (int i = 1; i <= n && gut; ++i) gut = std::fprintf(f, "%10.5lf\n", serie.posoffset[i][c]) > 0;
  return gut;
}

// Reads the file into column c; a file that does not open changes nothing.
void spalte_lesen(const char* pfad, int c) {
  FILE* f = plat::open_file(pfad, "r");
  if (!f) return;
  char zeile[lesepuffer];
  int nr = 0, anzahl = 0;
  while (std::fgets(zeile, sizeof zeile, f)) {
    ++nr;
    zeile[std::strcspn(zeile, "\n")] = 0;
    zeile[zeilenschnitt] = 0;
    if (nr == 2) {
      serie.startpos[c] = std::atof(zeile);
      messsystem.startoffset[c] = serie.startpos[c] - serie.bereichsanfang;
    } else if (nr == 4) {
      serie.schritt[c] = std::atof(zeile);
    } else if (nr == 6) {
      // The position table holds 400 offsets per column: a larger count is
      // cut to it, a negative one read as none.
      anzahl = begrenzt(std::atoi(zeile), positionen);
      serie.anzahl[c] = anzahl;
    } else if (nr >= 8 && nr <= 7 + anzahl) {
      serie.posoffset[nr - 7][c] = std::atof(zeile);
    }
  }
  std::fclose(f);
}

}  // namespace

// Writes (a 2: column 0, 4: column 1) or reads (1: column 0, 3: column 1,
// other values below 3 column 0, else column 1) the position file *path.
// Returns 0, or -1 when the file could not be written whole.
extern "C" int fnl_MessPosDateien(int a, char** path) {
  if (!path || !*path) return 0;
  if (a == 2 || a == 4) {
    const int c = a == 2 ? 0 : 1;
    return datei_ersetzen(*path, [c](FILE* f) { return spalte_schreiben(f, c); }) ? 0 : -1;
  }
  spalte_lesen(*path, a < 3 ? 0 : 1);
  return 0;
}
