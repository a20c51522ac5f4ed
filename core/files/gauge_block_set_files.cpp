// Gauge-block set files: the open set with its readings (set file and the
// work copy of each set kind), the second-pass readings of check pins, the
// reference set file and the one-line file that remembers the last
// reference set. The records are raw images, read and written whole.
//
// A file is taken only when it is whole: a short file or one whose block
// count lies outside 0..151 is refused and the set in memory stays as it
// was; the operator is told, and the refused file is kept as a copy beside
// it, since the next store under its name writes over it (when no copy can
// be kept, no store writes over it). A store goes to a temporary file that
// is renamed into place, so a failed store leaves the old file whole, and
// the failure is reported.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "config/configuration_internal.h"
#include "files/gauge_block_sets_internal.h"
#include "files/records_files_internal.h"
#include "kalk/kalk.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace kalk {

satz_t satz;
satzwerte_t satzwerte;
zweitwerte_t zweitwerte;
basissatz_t basissatz;

double tempwert1 = 20.0;
double tempwert2 = 20.0;
double bezugstemperatur = 20.0;
int32_t satztemperaturladen = 0;

namespace {
// The set temperatures and the load switch, noted for the reset of tests.
const bool temperaturen_gemerkt =
    zustand().keep({{&tempwert1, sizeof tempwert1},
                    {&tempwert2, sizeof tempwert2},
                    {&bezugstemperatur, sizeof bezugstemperatur},
                    {&satztemperaturladen, sizeof satztemperaturladen}});
}  // namespace

// Result row of block (1-based) of the open set, nullptr outside the slots.
// The open set, its readings and the reference set are noted with the
// core's state, so that a reset leaves no set behind.
const bool saetze_gemerkt = zustand().keep({{&satz, sizeof satz},
                                            {&satzwerte, sizeof satzwerte},
                                            {&zweitwerte, sizeof zweitwerte},
                                            {&basissatz, sizeof basissatz}});

// The result line of block (1-based), or nullptr outside the set.
double* satzergebniszeile(int block) {
  if (block < 1 || block > SATZSLOTS) return nullptr;
  return satzwerte.ergebnis[block - 1];
}

}  // namespace kalk

using namespace kalk;

namespace {

constexpr const char* zweitdatei = "temp\\TempSet22.set";
constexpr const char* basisdatei = "sets\\basis.rset";
constexpr const char* referenzdatei = "refs.dat";
constexpr int pfadgrenze = 300;  // longest reference path that is remembered

// Reads exactly n bytes of f into ziel; false when the file is shorter.
bool ganz_lesen(FILE* f, void* ziel, size_t n) { return std::fread(ziel, 1, n, f) == n; }

// Ends every text field of a set image within its field.
void texte_abschliessen(satz_t& s) { s.name[sizeof s.name - 1] = '\0'; }

// Ends every text of a base set read from a file within its field.
void texte_abschliessen(basissatz_t& b) {
  b.name[sizeof b.name - 1] = '\0';
  b.nummer[19] = '\0';
  for (auto& t : b.text) t[sizeof t - 1] = '\0';
}

// The refused file of which no copy could be kept: no store writes over it.
char ungesichert[pfadgrenze];
const bool ungesichert_gemerkt = zustand().keep(ungesichert);

// Tells the operator that the set file `name` was refused and keeps it as
// "<name>.bad"; when no copy can be kept, the file is left as it is and no
// store writes over it.
void abgelehnt_melden(const char* name) {
  const std::string kopie = std::string(name) + ".bad";
  const bool gesichert = kopie_schreiben(name, kopie.c_str());
  if (!gesichert) plat::copy_text(ungesichert, name);
  char text[3 * pfadgrenze];
  if (gesichert)
    std::snprintf(text, sizeof text, "%s\n%s\n%s %s.", sprachtext(13, 70), name, sprachtext(13, 50),
                  kopie.c_str());
  else {
    // The text goes on, in the state file's box, with what is not saved
    // over the file: here the sentence ends with it.
    std::string bleibt = sprachtext(13, 51);
    while (!bleibt.empty() && (bleibt.back() == ',' || bleibt.back() == ' ')) bleibt.pop_back();
    std::snprintf(text, sizeof text, "%s\n%s\n%s.", sprachtext(13, 70), name, bleibt.c_str());
  }
  plat::message_box(text, sprachtext(13, 43), plat::MB_OK | plat::MB_ICONWARNING);
}

// Stores the parts as the file `name`, telling the operator when it could
// not be written; a refused file of which no copy was kept is left as it is.
bool satzdatei_schreiben(const char* name, std::initializer_list<plat::FilePart> teile) {
  if (name && ungesichert[0] && std::strcmp(name, ungesichert) == 0) return false;
  return bild_ersetzen(name, teile);
}

// The work-copy name of the current set kind.
std::string arbeitskopie() {
  char name[32];
  std::snprintf(name, sizeof name, "temp\\TempSet%d.set", static_cast<int>(amp.satzart));
  return name;
}

// Resets the measured state of every block: empty readings, result k of
// block i set to i + k (every reader first checks the readings), no snapshot.
void messzustand_leeren() {
  for (int i = 0; i < SATZBLOECKE; ++i) {
    for (double& w : zweitwerte.messwert[i]) w = leerwert;
    for (double& w : satzwerte.messwert[i]) w = leerwert;
    for (int k = 0; k < 8; ++k) satzwerte.ergebnis[i][k] = i + k;
    for (auto& a : satzwerte.abbild) a[i] = 0.0;
  }
}

// Takes the second-pass readings of "temp\TempSet22.set" when the file is
// whole; a missing or short file leaves them as they are.
void zweitwerte_laden() {
  FILE* f = plat::open_file(zweitdatei, "rb");
  if (!f) return;
  auto neu = std::make_unique<zweitwerte_t>();
  bool gut = ganz_lesen(f, neu.get(), sizeof *neu);
  std::fclose(f);
  if (gut) zweitwerte = *neu;
}

// The empty set that a file which does not open leaves.
void leerer_satz() {
  satz.anzahl = 0;
  plat::copy_text(satz.name, "ABC000");
  satz.satztyp = 1;
  satz.klassensystem = satz.klassenindex = satz.kategorieindex = 1;
  satz.auswertungsart = amp.satzauswertung;
}

// Takes the two temperatures stored with the set when asked to, else the
// reference temperature for both.
void temperaturen_nehmen() {
  if (satztemperaturladen) {
    if (satz.temperatur1 > 5.0 && satz.temperatur1 < 50.0) tempwert1 = satz.temperatur1;
    if (satz.temperatur2 > 5.0 && satz.temperatur2 < 50.0) tempwert2 = satz.temperatur2;
    satztemperaturladen = 0;
  } else {
    tempwert1 = tempwert2 = bezugstemperatur;
  }
}

}  // namespace

namespace kalk {

// Whether the second pass is measured (option 98 with set kind 2).
bool zweitpass() { return fnl_OptionWert(98) != 0 && amp.satzart == 2; }

// Loads the set file *p (a set file or the work copy of a set kind). A file
// that does not open leaves an empty set "ABC000"; a refused file (short, or
// a count outside 0..151) leaves the set in memory untouched. Loading any
// file other than the work copy of the current set kind empties the
// readings and results.
void satz_laden(char** p) {
  fnv_ArbeitsverzeichnisMerken(1);
  const char* name = p && *p ? *p : "";
  FILE* f = *name ? plat::open_file(name, "rb") : nullptr;
  if (f) {
    auto neu_satz = std::make_unique<satz_t>();
    auto neu_werte = std::make_unique<satzwerte_t>();
    bool gut = ganz_lesen(f, neu_satz.get(), sizeof(satz_t)) &&
               ganz_lesen(f, neu_werte.get(), sizeof(satzwerte_t));
    std::fclose(f);
    if (!gut || neu_satz->anzahl < 0 || neu_satz->anzahl > SATZBLOECKE) {
      abgelehnt_melden(name);
      return;
    }
    texte_abschliessen(*neu_satz);
    satz = *neu_satz;
    satzwerte = *neu_werte;
    plat::copy_text_n(amp.satzname, sizeof amp.satzname, satz.name, 27);
    temperaturen_nehmen();
  } else {
    leerer_satz();
  }
  if (zweitpass() && satz.anzahl > 0) zweitwerte_laden();
  if (arbeitskopie() != name) messzustand_leeren();
  glob.aktblock = 0;
  amp.satzauswertung = satz.auswertungsart;
}

// Stores the set under *p with the current temperatures and evaluation kind,
// and the second-pass readings when the second pass applies. Returns false
// when a file could not be written (the old file stays whole; the operator
// is told which).
bool satz_speichern(char** p) {
  fnv_ArbeitsverzeichnisMerken(1);
  satz.temperatur1 = tempwert1;
  satz.temperatur2 = tempwert2;
  satz.auswertungsart = amp.satzauswertung;
  bool gut =
      satzdatei_schreiben(p ? *p : nullptr, {{&satz, sizeof satz}, {&satzwerte, sizeof satzwerte}});
  if (zweitpass()) gut = bild_ersetzen(zweitdatei, {{&zweitwerte, sizeof zweitwerte}}) && gut;
  return gut;
}

// The reference set before a read: 29 standard entries, no blocks counted.
void basissatz_vorbelegen() {
  static const double nenn[29] = {0.5, 1,  1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8,
                                  1.9, 2,  3,   4,   5,   6,   7,   8,   9,   10,
                                  20,  30, 40,  50,  60,  70,  80,  90,  100};
  for (int i = 0; i < 29; ++i) {
    basissatz.nennmass[i] = nenn[i];
    basissatz.abweichung[i] = 0.0;
    plat::copy_text(basissatz.text[i], "-");
  }
  basissatz.anzahl = 0;
  plat::copy_text(basissatz.name, "Basis");
  plat::copy_text(basissatz.nummer, "123456");
  basissatz.ausdehnung = 11.5;
  basissatz.textezeigen = 0;
  basissatz.klassenindex = 1;
  basissatz.zoll = 0;
}

// Loads the reference set from *p (index 1: the default file, whose name
// goes to *p). A file that opens but is short or counts more than 151
// entries is refused and the reference set stays as it was. *p receives
// the reference set name.
void basissatz_laden(int index, char** p) {
  fnv_ArbeitsverzeichnisMerken(1);
  if (index == 1) text_zurueck(p, basisdatei);
  const char* name = index == 1 ? basisdatei : p && *p ? *p : "";
  FILE* f = *name ? plat::open_file(name, "rb") : nullptr;
  if (f) {
    auto neu = std::make_unique<basissatz_t>();
    bool gut = ganz_lesen(f, neu.get(), sizeof *neu);
    std::fclose(f);
    if (!gut || neu->anzahl < 0 || neu->anzahl > SATZBLOECKE) {
      abgelehnt_melden(name);
      return;
    }
    texte_abschliessen(*neu);
    basissatz = *neu;
    if (std::strlen(name) < pfadgrenze) plat::copy_text(amp.basispfad, name);
  } else {
    basissatz_vorbelegen();
    plat::copy_text(amp.basispfad, "-");
  }
  text_zurueck(p, basissatz.name);
}

// Stores the reference set under *p (index 1: the default file). Returns
// false when the file could not be written (the operator is told).
bool basissatz_speichern(int index, char** p) {
  fnv_ArbeitsverzeichnisMerken(1);
  if (index == 1) text_zurueck(p, basisdatei);
  const char* name = index == 1 ? basisdatei : p && *p ? *p : "";
  if (!satzdatei_schreiben(name, {{&basissatz, sizeof basissatz}})) return false;
  if (std::strlen(name) < pfadgrenze) plat::copy_text(amp.basispfad, name);
  return true;
}

namespace {

// The name of the last reference set as read from "refs.dat", handed out.
char referenzname_text[200];
const bool referenzname_gemerkt = zustand().keep(referenzname_text);

}  // namespace

// The name of the last reference set in "refs.dat": index 1 reads it into
// a buffer of the core, without its line end, and points *p at it; any
// other index rewrites the file with *p.
void referenzname(int index, char** p) {
  if (index == 1) {
    if (FILE* f = plat::open_file(referenzdatei, "a")) std::fclose(f);
    referenzname_text[0] = '\0';
    if (FILE* f = plat::open_file(referenzdatei, "r")) {
      if (!std::fgets(referenzname_text, sizeof referenzname_text, f)) referenzname_text[0] = '\0';
      std::fclose(f);
    }
    referenzname_text[std::strcspn(referenzname_text, "\r\n")] = '\0';
    if (p) *p = referenzname_text;
    return;
  }
  plat::copy_text(referenzname_text, p && *p ? *p : "");
  referenzname_text[std::strcspn(referenzname_text, "\r\n")] = '\0';
  datei_ersetzen(referenzdatei, [](FILE* f) {
    return std::fprintf(f, "%s\n", referenzname_text) >= 0 && !std::ferror(f);
  });
}

}  // namespace kalk
