// The record file: a measurement record's text and, optionally, one or two
// result charts as Windows metafiles. The program writes and reads record
// files, the printing library reads them to print.
//
// Plain form: the text, byte for byte. Chart form: a stepped marker (the
// characters of "grafik", character i raised by 2 x i, then a zero byte), the
// text length N (32-bit little-endian), the text, the length M of the first
// metafile, the first metafile and, to the end of the file, the second one.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace druck {

// What is wrong with the chart part of a chart-form file (everything behind
// its text): fewer than the 4 bytes of M, a first metafile of length 0, or a
// first metafile longer than the rest of the file.
enum class Diagrammschaden { keiner, laenge_fehlt, erstes_leer, erstes_zu_lang };

// A record file's contents.
struct Protokolldatei {
  std::string text;     // the record text (lines end with a line feed)
  std::string grafik1;  // the first chart's metafile; empty: plain form
  std::string grafik2;  // the second chart's metafile, only with a first one
  bool grafikform = false;  // read: the file was in the chart form
  // Read: a chart-form header whose text length runs past the end of the file
  // (a record cut short). text is then the whole file, header included; the
  // record text is what stands behind the header (protokolltext).
  bool text_gekuerzt = false;
  // Read in the chart form: every byte behind the text as the file holds
  // it (M and both metafiles), and what is wrong with it.
  std::string diagrammteil;
  Diagrammschaden schaden = Diagrammschaden::keiner;
};

constexpr size_t markenlaenge = 7;
// The chart-form header: the marker and the text length N.
constexpr size_t kopflaenge = markenlaenge + 4;

// The program reads and writes record files through these (druck is built
// with hidden visibility; druck.map names them among its exports).
#pragma GCC visibility push(default)

// Whether the 7 bytes are the stepped marker.
bool ist_grafikmarke(const char* marke);

// Reads the record file of the Windows name; false when it cannot be opened.
bool protokoll_lesen(const char* name, Protokolldatei& datei);

// Writes the record file of the Windows name through a temporary file renamed
// into place; false when it cannot be written (the old file stays).
bool protokoll_schreiben(const char* name, const Protokolldatei& datei);

#pragma GCC visibility pop

// The parts of the format, inside the library (and its tests, through
// druck_statisch): not exported.

// Writes the stepped marker into its 7 bytes.
void grafikmarke_schreiben(char* marke);

// Splits the bytes of a record file into its parts. A chart-form header whose
// text length goes beyond the file (or a marker without the whole length)
// makes the whole file text, with text_gekuerzt set; a first metafile length
// beyond the file keeps what the file holds. A damaged chart part is kept
// whole in diagrammteil and named in schaden.
Protokolldatei protokoll_zerlegen(const std::string& bytes);

// The record text as it is printed: text, for a record cut short the part
// of it behind the header, to the end of the file.
std::string_view protokolltext(const Protokolldatei& datei);

// The bytes of a record file: with grafikform (a file read in the chart
// form) the marker, N, the text and diagrammteil unchanged, sound or
// damaged; otherwise the chart form when a first chart is there, else the
// plain form.
std::string protokoll_zusammensetzen(const Protokolldatei& datei);

}  // namespace druck
