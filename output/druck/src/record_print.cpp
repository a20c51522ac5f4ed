// Printing a record file on the default printer: its text line by line with
// page breaks, then its one or two charts, each played from its metafile
// into a part of the page; and releasing the printer afterwards.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "druck/druck.h"
#include "druck/record_file.h"
#include "druck/zustand.h"
#include "druck_intern.h"
#include "platform/graphics.h"
#include "platform/paths.h"
#include "service/service.h"

namespace {

// The faces of the record print by index; 0 keeps the printer's own font.
constexpr const char* schriftarten[8] = {
    "",
    "Courier New",
    "Courier New",
    "Courier New",
    "Courier New",
    "Courier New",
    "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E",  // the Japanese gothic face
    "Courier New"};
constexpr int zeilenbreite = 100;       // characters of a printed line at most
constexpr int erste_zeile = 5;          // line counter at the top of a page
constexpr int einzug_max = 15;          // left indentation, characters
constexpr const char* grafikdatei1 = "meta3.wmf";
constexpr const char* grafikdatei2 = "meta4.wmf";

int schriftindex = 1;
bool schrift_gewaehlt = false;
// The device context of the last print, open until fdv_EndeDrucken.
std::unique_ptr<plat::Canvas> druckkontext;
// Noted with its value at load, for the reset between test cases; an open
// device context is closed, as none is open at load.
const bool zustand_gemerkt = druck::zustand().keep(schriftindex, schrift_gewaehlt) &&
                             druck::zustand().keep_reset([] { druckkontext.reset(); },
                                                         {{&druckkontext, sizeof druckkontext}});

// Writes bytes whole into the work file of the Windows name; false on failure.
bool datei_schreiben(const char* name, const std::string& bytes) {
  return plat::write_file_replacing(name, {{bytes.data(), bytes.size()}});
}

// The page state of a print: line counter, line height and page size.
struct Seite {
  plat::Canvas& dc;
  int zeile = erste_zeile;
  int zeilenhoehe = 1;
  int zeilen_pro_seite = 1;
  int breite = 0;
  int hoehe = 0;
  int zeichenbreite = 0;
  bool seitenfehler = false;  // a page could not be ended or started

  // Ends the page and starts the next one at its first line; a page that
  // cannot be ended or started is noted, the print goes on.
  void neue_seite() {
    if (dc.end_page() <= 0) seitenfehler = true;
    if (dc.start_page() <= 0) seitenfehler = true;
    zeile = erste_zeile;
  }
};

// Prints one line: the indentation, then at most 100 characters in all, a
// carriage return at its end dropped and a leading code 18 made a blank.
void zeile_drucken(Seite& s, const char* text, size_t laenge, int einzug) {
  char puffer[zeilenbreite];
  std::memset(puffer, ' ', sizeof puffer);
  size_t n = std::min(laenge, size_t(zeilenbreite - einzug));
  std::memcpy(puffer + einzug, text, n);
  size_t ende = einzug + n;
  if (n == laenge && n > 0 && puffer[ende - 1] == '\r') --ende;
  if (n > 0 && puffer[einzug] == 18) puffer[einzug] = ' ';
  s.dc.text_out(3 * s.zeichenbreite, s.zeile * s.zeilenhoehe, puffer, int(ende));
  // The page ends at or above its last line, so a large font never runs off.
  if (++s.zeile >= s.zeilen_pro_seite - 4) s.neue_seite();
}

// Prints every byte of the text, the last line also without a line feed.
void text_drucken(Seite& s, std::string_view text, int einzug) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t lf = text.find('\n', pos);
    size_t ende = lf == std::string_view::npos ? text.size() : lf;
    zeile_drucken(s, text.data() + pos, ende - pos, einzug);
    pos = ende + 1;
  }
}

// Plays a chart metafile into its part of the page below the text.
void grafik_drucken(Seite& s, const char* datei) {
  if (int64_t(s.zeile + 6) * s.zeilenhoehe > int64_t(s.hoehe) * 11 / 16) s.neue_seite();
  s.dc.set_map_mode(plat::MM_ANISOTROPIC);
  s.dc.set_window_org(0, 0);
  s.dc.set_window_ext(2600, 3750);
  s.dc.set_viewport_ext(s.breite - 6 * s.zeichenbreite, s.hoehe * 5 / 16);
  s.dc.set_viewport_org(6 * s.zeichenbreite, (s.zeile + 2) * s.zeilenhoehe);
  plat::play_metafile(s.dc, plat::host_path(datei));
  s.dc.set_map_mode(plat::MM_TEXT);
  s.dc.set_viewport_org(0, 0);
}

}  // namespace

// Prints the record file; see the header.
extern "C" int fdv_PrintRecord(const char* pfad) {
  if (!schrift_gewaehlt) {
    schrift_gewaehlt = true;
    if (japan()) schriftindex = 6;
  }
  int zeichensatz = druck::kern_abfrage(116, 0);
  // Each print takes a fresh device context; the last one is released first.
  druckkontext.reset();
  druckkontext = plat::open_default_printer();
  if (!druckkontext) return 0;
  plat::Canvas& dc = *druckkontext;

  int index = schriftindex >= 0 && schriftindex <= 7 ? schriftindex : 0;
  plat::Font alte_schrift;
  bool eigene_schrift = index != 0;
  if (eigene_schrift)
    alte_schrift = dc.select_font(
        plat::Font{4 * druck::kern_abfrage(41, 0), 0, 400, zeichensatz, schriftarten[index]});

  if (dc.start_doc("Test") <= 0) return 0;
  Seite s{dc};
  if (dc.start_page() <= 0) s.seitenfehler = true;
  plat::TextMetrics tm = dc.text_metrics();
  s.breite = dc.page_width();
  s.hoehe = dc.page_height();
  s.zeilenhoehe = std::max(1, tm.height + tm.external_leading);
  s.zeilen_pro_seite = s.hoehe / s.zeilenhoehe;
  s.zeichenbreite = tm.average_char_width;

  druck::Protokolldatei datei;
  bool vollstaendig = true;  // every chart of the record could be laid out
  if (pfad && druck::protokoll_lesen(pfad, datei)) {
    int einzug = std::clamp(druck::kern_abfrage(7, 2), 0, einzug_max);
    text_drucken(s, druck::protokolltext(datei), einzug);
    if (!datei.grafik1.empty()) {
      bool ok1 = datei_schreiben(grafikdatei1, datei.grafik1);
      bool ok2 = datei_schreiben(grafikdatei2, datei.grafik2);
      if (!ok1 || (!datei.grafik2.empty() && !ok2)) vollstaendig = false;
      // The second chart is skipped when the first cannot be played.
      if (ok1 && plat::is_metafile(plat::host_path(grafikdatei1))) {
        grafik_drucken(s, grafikdatei1);
        s.zeile += s.zeilen_pro_seite * 5 / 16 + 6;
        if (ok2 && plat::is_metafile(plat::host_path(grafikdatei2))) grafik_drucken(s, grafikdatei2);
      }
      plat::remove_file(grafikdatei1);
      plat::remove_file(grafikdatei2);
    }
  }

  if (eigene_schrift) dc.select_font(alte_schrift);
  if (dc.end_page() <= 0) s.seitenfehler = true;
  const int ende = dc.end_doc();
  return vollstaendig && !s.seitenfehler ? ende : 0;
}

// Releases the device context of the last print.
extern "C" void fdv_EndeDrucken(void) { druckkontext.reset(); }
