// Fixtures of the record file and of Windows metafiles, written by hand from
// the formats' descriptions.
#pragma once
#include <string>

namespace drucktest {

// A record text of 115 bytes in five lines.
inline const std::string record_text =
    "Pruefprotokoll Messmittel\n"
    "Sollmass   50.000 mm\n"
    "Abweichung  +0.0012 mm\n"
    "Ergebnis: in Toleranz\n"
    "Bediener: Operator1 ok\n";

// A metafile on disk (no placeable header): a black pen of width 10, a line
// from (100, 100) to (500, 200) and the text "Hallo" at (300, 50); 43 words.
inline const std::string metafile_one = std::string(
    "\x01\x00\x09\x00\x00\x03"  // disk metafile, header of 9 words, version 3
    "\x2B\x00\x00\x00"          // 43 words in all
    "\x01\x00"                  // one object
    "\x09\x00\x00\x00"          // largest record: 9 words
    "\x00\x00"
    "\x08\x00\x00\x00\xFA\x02"  // CreatePenIndirect: solid, width 10, black
    "\x00\x00\x0A\x00\x00\x00\x00\x00\x00\x00"
    "\x04\x00\x00\x00\x2D\x01\x00\x00"          // SelectObject 0
    "\x05\x00\x00\x00\x14\x02\x64\x00\x64\x00"  // MoveTo y 100, x 100
    "\x05\x00\x00\x00\x13\x02\xC8\x00\xF4\x01"  // LineTo y 200, x 500
    "\x09\x00\x00\x00\x21\x05\x05\x00"          // TextOut of 5 characters
    "Hallo\x00\x32\x00\x2C\x01"                 //   padded, y 50, x 300
    "\x03\x00\x00\x00\x00\x00",                 // end of file
    86);

// A second metafile: a line from (0, 0) to (900, 900) and the text "Zwei" at
// (400, 80); 30 words.
inline const std::string metafile_two = std::string(
    "\x01\x00\x09\x00\x00\x03"
    "\x1E\x00\x00\x00"
    "\x00\x00"
    "\x08\x00\x00\x00"
    "\x00\x00"
    "\x05\x00\x00\x00\x14\x02\x00\x00\x00\x00"  // MoveTo (0, 0)
    "\x05\x00\x00\x00\x13\x02\x84\x03\x84\x03"  // LineTo (900, 900)
    "\x08\x00\x00\x00\x21\x05\x04\x00"          // TextOut of 4 characters
    "Zwei\x50\x00\x90\x01"                      //   y 80, x 400
    "\x03\x00\x00\x00\x00\x00",
    60);

// The stepped marker: "grafik" with character i raised by 2 x i, then 0.
inline const std::string marker = std::string("gtelqu\0", 7);

// A 32-bit little-endian length.
inline std::string le32(unsigned v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
  return s;
}

}  // namespace drucktest
