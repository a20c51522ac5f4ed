// Language files for the core's tests: a hand-written file's lines given CR
// LF ends, a file of section 13 alone, and a file applied to the core as the shell applies it, with
// lang's reader closed before and after.
#pragma once
#include <string>

#include "kalk/kalk.h"
#include "lang/lang.h"

namespace kuvtest {

// The text with every line end "\n" made "\r\n".
inline std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// A language file of the core's box texts: the given entries of section 13
// (lines ended by "\n"), every section before it empty, with CR LF ends.
inline std::string nur_abschnitt13(const std::string& eintraege) {
  return crlf("#1\n#2\n#3\n#4\n#5\n#6\n#7\n#8\n#9\n#10\n#11\n#12\n#13\n" + eintraege);
}

// Applies the language file (a path as the core names it) to the core.
inline void sprache_anwenden(const std::string& datei) {
  int nr = -1, zeile = 0;
  char leer[2] = "";
  sprachelesen(&nr, leer, &zeile, 0, 0, 0);
  fnv_Language(datei.c_str());
  nr = -1;
  sprachelesen(&nr, leer, &zeile, 0, 0, 0);
}

}  // namespace kuvtest
