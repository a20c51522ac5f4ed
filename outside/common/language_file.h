// The language of a language file as the two outside stand-ins (gauge
// library and text library) tell it: German when the file's main title
// (section 1, entry 1) holds "Messprogramm", else English. The stand-ins
// keep their texts in both languages and choose by this.
#pragma once
#include <cstdio>
#include <cstring>

#include "platform/paths.h"

namespace outside {

// One text in both languages.
struct Text {
  const char* english;
  const char* german;
};

// Whether the language file at path is a German one; false for a file that
// cannot be opened (*opened then false).
inline bool german_language_file(const char* path, bool* opened) {
  FILE* file = path ? plat::open_file(path, "rb") : nullptr;
  if (opened) *opened = file != nullptr;
  if (!file) return false;
  bool german = false;
  char line[256];
  bool in_first = false;
  while (std::fgets(line, sizeof line, file)) {
    if (line[0] == '#') {
      in_first = std::strncmp(line, "#1", 2) == 0 && (line[2] < '0' || line[2] > '9');
      continue;
    }
    if (in_first && std::strncmp(line, "1;", 2) == 0) {
      german = std::strstr(line, "Messprogramm") != nullptr;
      break;
    }
  }
  std::fclose(file);
  return german;
}

}  // namespace outside
