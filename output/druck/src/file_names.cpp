// Helpers of the dialog rules: record and parameter file names with their
// default extension and the file test, create and delete around them; the
// guard over an edit field's text; the zero test of a number text.
#include <cstdio>
#include <cstring>

#include "druck/druck.h"
#include "druck/zustand.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace {

constexpr size_t pfadlaenge = 123;     // characters of a built path at most
constexpr size_t editlaenge = 83;      // characters of the remembered edit text
constexpr const char* endungen[5] = {".prk", ".prn", ".db", ".db", ".db"};

char pfad[pfadlaenge + 1];
char merktext[editlaenge + 1];
bool geaendert = false;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = druck::zustand().keep(pfad, merktext, geaendert);

// Appends text to the path; false when the path would grow beyond its length.
bool anhaengen(size_t& n, const char* text) {
  size_t l = std::strlen(text);
  if (n + l > pfadlaenge) return false;
  std::memcpy(pfad + n, text, l + 1);
  n += l;
  return true;
}

}  // namespace

// Builds the path and acts by mode; see the header. A path that would not fit
// reports -1 and touches no file.
extern "C" int32_t fdl_DateiNameIS(int mode, const char* name, int art, char** ordner) {
  if (!name) name = "";
  const char* verzeichnis = ordner && *ordner ? *ordner : "";
  size_t n = 0;
  pfad[0] = 0;
  bool passt = true;
  if (std::strchr(name, '\\')) {
    passt = anhaengen(n, name);
  } else {
    passt = anhaengen(n, verzeichnis);
    size_t vl = std::strlen(verzeichnis);
    if (passt && (vl == 0 || verzeichnis[vl - 1] != '\\')) passt = anhaengen(n, "\\");
    passt = passt && anhaengen(n, name);
  }
  // The default extension: only a point in the file name itself counts.
  if (passt) {
    const char* datei = std::strrchr(pfad, '\\');
    datei = datei ? datei + 1 : pfad;
    if (!std::strchr(datei, '.') && art >= 0 && art <= 4) passt = anhaengen(n, endungen[art]);
  }
  if (ordner) *ordner = pfad;
  if (!passt) return -1;

  bool da = plat::file_exists(pfad);
  if (mode < 0) {
    if (!da) return -1;
    plat::remove_file(pfad);
    return 0;
  }
  if (mode == 0) return da ? 0 : -1;
  if (mode == 1) {
    if (da) return -2;
    FILE* f = plat::open_file(pfad, "wb");
    if (!f) return -1;
    std::fclose(f);
    return 0;
  }
  return 0;
}

// The edit text guard by operation:
//   0 remembers a copy of the text and clears the changed flag (1);
//   1 cuts the text after its first character when pos is 1, makes a ","
//     at position pos (from 1) a ".", sets the changed flag (1);
//   2 answers 1 when the text differs from the copy or the flag is set;
//   3 copies the remembered text back (0);
//   4 answers 1 when the character at pos is a line feed;
//   any other operation does nothing (1).
// Positions outside the text touch nothing.
extern "C" int fdb_EditFensterLeeren(int op, char** text, int pos) {
  char* t = text ? *text : nullptr;
  size_t laenge = t ? std::strlen(t) : 0;
  bool in_text = pos >= 1 && size_t(pos) <= laenge;
  switch (op) {
    case 0:
      plat::copy_text(merktext, t ? t : "");
      geaendert = false;
      return 1;
    case 1:
      if (t && pos == 1 && laenge > 1) t[1] = 0;
      laenge = t ? std::strlen(t) : 0;
      if (t && pos >= 1 && size_t(pos) <= laenge && t[pos - 1] == ',') t[pos - 1] = '.';
      geaendert = true;
      return 1;
    case 2:
      return geaendert || std::strcmp(t ? t : "", merktext) != 0 ? 1 : 0;
    case 3:
      if (t) std::strcpy(t, merktext);
      return 0;
    case 4:
      return in_text && t[pos - 1] == '\n' ? 1 : 0;
    default:
      return 1;
  }
}

// 0 when every character is a blank, "0" or "."; 1 at the first other one.
extern "C" int32_t fdl_TestAufNull(const char* text) {
  if (!text) return 0;
  for (const char* p = text; *p; ++p) {
    if (*p != ' ' && *p != '0' && *p != '.') return 1;
  }
  return 0;
}
