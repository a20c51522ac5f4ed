// File dialogs with remembered folders: FilebOpen.
//
// Every file the operator opens or saves through the user interface is chosen
// here. A kind number picks the dialog's filter and start folder; the folder
// of the chosen file is remembered per kind in one of fifteen slots of 250
// bytes, which persist in the binary file path.dat (exactly the 3750 bytes of
// the slots, slot k at byte 250 * (k - 1)). The slots get their defaults from
// the working folder of the first call and are read from path.dat once per
// process; the shell writes them back with kind -1 after every dialog.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/filedialog.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "service/service.h"
#include "service/zustand.h"
#include "internal.h"

namespace {

constexpr int slotanzahl = 15;
constexpr int slotlaenge = 250;
constexpr int pfaddatlaenge = slotanzahl * slotlaenge;
static_assert(pfaddatlaenge == 3750, "path.dat holds the fifteen slots and nothing else");

constexpr int arbeitsordnerlaenge = 200;  // the working folder, up to 199 characters
constexpr int dateipuffer = 256;
constexpr int merklaenge = 200;  // a chosen path is remembered from this many characters
constexpr const char* pfaddat = "path.dat";
constexpr const char* standardendung = "pb";

// The remembered folders, slot k at ordner[k - 1]; written to path.dat whole,
// so each slot keeps the bytes behind its text.
char ordner[slotanzahl][slotlaenge];
static_assert(sizeof ordner == pfaddatlaenge);
bool eingerichtet = false;
char arbeitsordner[arbeitsordnerlaenge];  // working folder of the first call

// Dialog buffers; the texts handed out point into them until the next call.
char dateiname[dateipuffer];
char dateititel[dateipuffer];
char startordner[slotlaenge];
char gewaehlt[dateipuffer];  // the chosen path, cut to 200 and to its folder
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = service::zustand().keep(dateiname, dateititel, startordner, gewaehlt);
// The slots unread, noted for the reset of tests.
const bool gemerkt = service::zustand().keep({{&ordner, sizeof ordner},
                                              {&eingerichtet, sizeof eingerichtet},
                                              {&arbeitsordner, sizeof arbeitsordner}});

// Filter, start slot and remembering slot of one kind. Slot 0 means the
// site folder (start) or nowhere (remembering); the site folder is named by
// startort.
struct Art {
  const char* beschreibung;
  const char* muster;
  int startslot;
  int merkslot;
  int startort;          // 1 or 2: start in that site folder instead of a slot
  bool standardname;     // the file buffer starts with the default file name
  bool ordner_zurueck;   // the folder, not the file, is handed back
  bool ganzer_pfad;      // the whole path is remembered, not its folder
};

// Kinds 1 to 25; index 0 serves every other kind (it acts as kind 5).
const Art arten[26] = {
    {"Database (*.db)", "*.db", 3, 3, 0, true, false, false},
    {"Sets (*.set)", "*.set", 5, 5, 0, false, false, false},
    {"Records (*.prn)", "*.prn", 1, 1, 0, false, false, false},
    {"Record heads (*.prk)", "*.prk", 2, 2, 0, false, false, false},
    {"Record heads (*.prk)", "*.prk", 2, 2, 0, false, false, false},
    {"Database (*.db)", "*.db", 3, 3, 0, true, false, false},
    {"Database (*.db)", "*.db", 3, 3, 0, false, false, false},
    {"Ergebnisse (*.txt)", "*.txt", 0, 0, 1, false, false, false},
    {"Ergebnisse (*.txt)", "*.txt", 0, 7, 2, false, false, false},
    {"ReferenceSets (*.rset)", "*.rset", 6, 6, 0, false, false, false},
    {"Laser-Reihe (*.txt)", "*.txt", 8, 8, 0, false, false, false},
    {"Basis-Excel (*.txt)", "*.txt", 9, 9, 0, false, false, false},
    {"Zeltrup-Daten (*.dbw)", "*.dbw", 9, 9, 0, false, false, false},
    {"Basis-Excel (*.csv)", "*.csv", 9, 9, 0, false, false, false},
    {"CSV-Input (*.csv)", "*.csv", 8, 8, 0, false, false, true},
    {"Database (*.db)", "*.db", 4, 4, 0, false, false, false},
    {"Winword.exe (Swriter.exe) ", "WINWORD.EXE;SWRITER.EXE", 10, 10, 0, false, false, false},
    {"Basis-Word (*.doc*); (*.odt*)", "*.doc*;*.odt*", 11, 11, 0, false, true, false},
    {"Excel.exe (Scalc.exe)", "EXCEL.EXE;SCALC.EXE", 12, 12, 0, false, false, false},
    {"Basis-Excel (*.xls*); (*.ods*)", "*.xls*;*.ods*", 13, 13, 0, false, true, false},
    {"Basis-Excel (*.xls*); (*.ods*)", "*.xls*;*.ods*", 14, 14, 0, false, true, false},
    {"Sets (*.set1)", "*.set1", 5, 5, 0, false, false, false},
    {"Sets (*.set2)", "*.set2", 5, 5, 0, false, false, false},
    {"Sets (*.set3)", "*.set3", 5, 5, 0, false, false, false},
    {"Sets (*.set4)", "*.set4", 5, 5, 0, false, false, false},
    {"Positions (*.mpos)", "*.mpos", 15, 3, 0, false, false, false},
};

// Default of each slot: the working folder followed by this sub-folder.
const char* const vorgaben[slotanzahl] = {
    "\\prot", "\\header", "\\dbf", "", "\\sets", "\\sets", "", "",
    "", "\\prot", "\\prot", "\\prot", "\\prot", "\\prot", "\\dbf",
};

// The text of slot k (1..15), bounded by the slot even when path.dat gave it
// no terminator.
std::string slottext(int k) {
  const char* slot = ordner[k - 1];
  return std::string(slot, strnlen(slot, slotlaenge - 1));
}

// Name of path.dat in the working folder of the first call.
std::string pfaddat_im_arbeitsordner() {
  std::string name = arbeitsordner;
  if (!name.empty() && name.back() != '\\') name += '\\';
  return name + pfaddat;
}

// First call: defaults from the working folder, then path.dat read over them
// as far as it goes.
void einrichten() {
  if (eingerichtet) return;
  eingerichtet = true;
  plat::copy_text(arbeitsordner, plat::current_folder().c_str());
  std::memset(ordner, 0, sizeof ordner);
  for (int k = 0; k < slotanzahl; ++k) {
    plat::copy_text(ordner[k], slotlaenge, arbeitsordner);
    plat::append_text(ordner[k], slotlaenge, vorgaben[k]);
  }
  FILE* datei = plat::open_file(pfaddat_im_arbeitsordner().c_str(), "r+b");
  if (datei == nullptr) datei = plat::open_file(pfaddat, "r+b");
  if (datei == nullptr) return;
  size_t gelesen = std::fread(ordner, 1, sizeof ordner, datei);
  (void)gelesen;  // a shorter file is taken as far as it goes
  std::fclose(datei);
}

// Writes the slots to a file whole through the platform's temporary-file
// writer, so a failed write never leaves half a path.dat.
bool schreiben(const std::string& name) {
  return plat::write_file_replacing(name.c_str(), {{ordner, sizeof ordner}});
}

// The filter list of a kind: description NUL pattern NUL NUL.
void filter_bauen(const Art& art, char* filter, size_t kapazitaet) {
  std::memset(filter, 0, kapazitaet);
  const size_t b = std::strlen(art.beschreibung);
  const size_t m = std::strlen(art.muster);
  if (b + m + 3 > kapazitaet) return;
  std::memcpy(filter, art.beschreibung, b);
  std::memcpy(filter + b + 1, art.muster, m);
}

// The extension a save adds to a name typed without one: the kind's own,
// from its pattern ("*.prn" gives "prn"), so that the open dialog of the
// kind lists what the save wrote; a pattern with more than one extension or
// a wildcard in it keeps the general "pb".
void endung_der_art(const Art& art, char* endung, size_t kapazitaet) {
  const char* m = art.muster;
  plat::copy_text(endung, kapazitaet, standardendung);
  if (m[0] != '*' || m[1] != '.') return;
  const char* e = m + 2;
  const size_t n = std::strlen(e);
  if (n == 0 || n >= kapazitaet || std::strpbrk(e, "*?;. ") != nullptr) return;
  plat::copy_text(endung, kapazitaet, e);
}

}  // namespace

// Shows the open (oeffnen not 0) or save dialog of file kind artnummer (1-25;
// -1 only writes the file of remembered folders) over fenster, at the kind's
// folder. *pfad gets the file chosen (or its folder), *titel its title and
// the kind's folder is remembered. Answers 0 when cancelled.
extern "C" int FilebOpen(void* fenster, char** pfad, int oeffnen, int artnummer, char** titel) {
  einrichten();
  if (artnummer == -1) {
    if (!schreiben(pfaddat_im_arbeitsordner())) schreiben(pfaddat);
    return 0;
  }

  const Art& art = (artnummer >= 1 && artnummer <= 25) ? arten[artnummer] : arten[0];
  char filter[96];
  filter_bauen(art, filter, sizeof filter);

  if (art.standardname) {
    plat::copy_text(dateiname, standarddateiname());
  } else {
    plat::copy_text(dateiname, pfad != nullptr ? *pfad : nullptr);
  }
  plat::copy_text(dateititel, " ");
  if (art.startort != 0) {
    plat::copy_text(startordner, standortordner(art.startort));
  } else {
    plat::copy_text(startordner, slottext(art.startslot).c_str());
  }

  plat::OpenFileName dialog;
  dialog.owner = fenster;
  dialog.filter = filter;
  dialog.filter_index = 1;
  dialog.file = dateiname;
  dialog.file_capacity = sizeof dateiname;
  dialog.file_title = dateititel;
  dialog.file_title_capacity = sizeof dateititel;
  dialog.initial_folder = startordner;
  dialog.title = nullptr;
  char endung[16];
  endung_der_art(art, endung, sizeof endung);
  dialog.default_extension = endung;
  int ergebnis;
  if (oeffnen != 0) {
    dialog.flags = plat::OFN_FILEMUSTEXIST | plat::OFN_HIDEREADONLY;
    ergebnis = plat::get_open_file_name(dialog);
  } else {
    dialog.flags = plat::OFN_OVERWRITEPROMPT | plat::OFN_HIDEREADONLY;
    ergebnis = plat::get_save_file_name(dialog);
  }
  if (ergebnis == 0) return 0;

  // A record head chosen for saving exists from now on.
  if (oeffnen == 0 && artnummer == 4) {
    FILE* neu = plat::open_file(dateiname, "a");
    if (neu != nullptr) std::fclose(neu);
  }

  // The folder of the chosen file: the pfad cut to 200 characters, then at
  // its last "\" (no "\": an empty folder).
  plat::copy_text(gewaehlt, merklaenge + 1, dateiname);
  char ganz[merklaenge + 1];
  plat::copy_text(ganz, gewaehlt);
  char* letzter = std::strrchr(gewaehlt, '\\');
  if (letzter != nullptr) {
    *letzter = '\0';
  } else {
    gewaehlt[0] = '\0';
  }
  if (art.merkslot != 0) {
    plat::copy_text(ordner[art.merkslot - 1], slotlaenge, art.ganzer_pfad ? ganz : gewaehlt);
  }

  if (pfad != nullptr) *pfad = art.ordner_zurueck ? gewaehlt : dateiname;
  if (titel != nullptr) *titel = dateititel;
  return ergebnis;
}
