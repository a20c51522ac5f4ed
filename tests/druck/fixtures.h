// Fixtures of the record file and of Windows metafiles, written by hand from
// the formats' descriptions.
#pragma once
#include <ostream>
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

// Damaged metafile records, each written by hand, played between a good
// line from (100, 100) to (500, 200) before it and a good TextOut of "Gut" at
// (300, 50) after it (by damaged_metafile). `rest` says whether the record
// leaves the rest of the file findable, so that "Gut" is still drawn.
struct DamagedRecord {
  const char* label;
  std::string bytes;
  bool rest;
};

// Test names show the record's label.
inline void PrintTo(const DamagedRecord& r, std::ostream* os) { *os << r.label; }

inline const DamagedRecord damaged_records[] = {
    // TextOut of length -32768 in a record of 7 words.
    {"TextOutNegativeLength", std::string("\x07\x00\x00\x00\x21\x05\x00\x80" "AB\x00\x00\x00\x00", 14), true},
    // TextOut of length -1.
    {"TextOutLengthMinusOne", std::string("\x07\x00\x00\x00\x21\x05\xFF\xFF" "AB\x00\x00\x00\x00", 14), true},
    // TextOut of length 32767 in a record of 7 words.
    {"TextOutLengthBeyondRecord", std::string("\x07\x00\x00\x00\x21\x05\xFF\x7F" "AB\x00\x00\x00\x00", 14), true},
    // TextOut of 2 characters without its point.
    {"TextOutWithoutPoint", std::string("\x05\x00\x00\x00\x21\x05\x02\x00" "AB", 10), true},
    // TextOut record of only its head.
    {"TextOutHeadOnly", std::string("\x03\x00\x00\x00\x21\x05", 6), true},
    // ExtTextOut at (300, 50) of length -10, no options.
    {"ExtTextOutNegativeLength",
     std::string("\x09\x00\x00\x00\x32\x0A\x32\x00\x2C\x01\xF6\xFF\x00\x00" "ABCD", 18), true},
    // ExtTextOut of length 32767 that names a clipping rectangle it lacks.
    {"ExtTextOutLengthBeyondRecord",
     std::string("\x07\x00\x00\x00\x32\x0A\x32\x00\x2C\x01\xFF\x7F\x04\x00", 14), true},
    // ExtTextOut of 4 characters whose rectangle fills the record.
    {"ExtTextOutTextCutByRectangle",
     std::string("\x0B\x00\x00\x00\x32\x0A\x32\x00\x2C\x01\x04\x00\x02\x00"
                 "\x00\x00\x00\x00\x10\x00\x10\x00",
                 22),
     true},
    // ExtTextOut of only its head and point.
    {"ExtTextOutCut", std::string("\x05\x00\x00\x00\x32\x0A\x32\x00\x2C\x01", 10), true},
    // Polyline of 32767 points in a record of 5 words.
    {"PolylineCountBeyondRecord", std::string("\x05\x00\x00\x00\x25\x03\xFF\x7F\x00\x00", 10), true},
    // Polyline of -2 points.
    {"PolylineNegativeCount", std::string("\x05\x00\x00\x00\x25\x03\xFE\xFF\x00\x00", 10), true},
    // Font record of 4 words (no font fields), then SelectObject 0.
    {"FontRecordCut",
     std::string("\x04\x00\x00\x00\xFB\x02\x00\x00" "\x04\x00\x00\x00\x2D\x01\x00\x00", 16), true},
    // Pen record of 3 words.
    {"PenRecordCut", std::string("\x03\x00\x00\x00\xFA\x02", 6), true},
    // MoveTo and LineTo without their points.
    {"LineRecordsCut", std::string("\x03\x00\x00\x00\x14\x02" "\x03\x00\x00\x00\x13\x02", 12), true},
    // A record whose size runs past the file.
    {"RecordSizeBeyondFile", std::string("\xFF\xFF\xFF\x7F\x21\x05\x03\x00" "Gut\x00", 12), false},
    // A record size whose doubling leaves 32 bits.
    {"RecordSizeWrapsWhenDoubled", std::string("\x03\x00\x00\x80\x21\x05", 6), false},
    // A record size below its own head (and of 0 words).
    {"RecordSizeBelowHead", std::string("\x02\x00\x00\x00\x21\x05", 6), false},
    {"RecordSizeZero", std::string("\x00\x00\x00\x00\x21\x05", 6), false},
};

// A metafile of the good line, the damaged record, the good text and the end
// record; a record that hides the rest still leaves the end record after it.
inline std::string damaged_metafile(const std::string& record) {
  return std::string(
             "\x01\x00\x09\x00\x00\x03"  // disk metafile, header of 9 words, version 3
             "\x00\x01\x00\x00"          // size in words (not checked by readers)
             "\x00\x00"
             "\x09\x00\x00\x00"
             "\x00\x00"
             "\x05\x00\x00\x00\x14\x02\x64\x00\x64\x00"  // MoveTo y 100, x 100
             "\x05\x00\x00\x00\x13\x02\xC8\x00\xF4\x01",  // LineTo y 200, x 500
             38) +
         record +
         std::string("\x08\x00\x00\x00\x21\x05\x03\x00" "Gut\x00\x32\x00\x2C\x01"  // TextOut "Gut"
                     "\x03\x00\x00\x00\x00\x00",                                  // end of file
                     22);
}

// A metafile that ends inside a record's head.
inline const std::string metafile_cut_in_record =
    damaged_metafile("").substr(0, 38) + std::string("\x08\x00\x00", 3);

// The stepped marker: "grafik" with character i raised by 2 x i, then 0.
inline const std::string marker = std::string("gtelqu\0", 7);

// A 32-bit little-endian length.
inline std::string le32(unsigned v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
  return s;
}

}  // namespace drucktest
