// The application state file: the core's configuration tables, measuring-
// system and instrument settings and current task, kept between runs as 49
// raw record images (65,288 bytes, no header). fnl_KuvDaten(1) loads it at
// start-up and starts the hardware; fnl_KuvDaten(0) closes the devices and
// saves it at exit.
//
// The file's folder comes from the path file "path_all.dat"; without a
// usable one the file is "kuv_v6.dat" in the working folder. A file is
// loaded only when it is complete: an empty, short or too long file (of
// another program or version, or cut off) is refused as a whole and the
// defaults stay; it is kept as a copy "<file>.bad" (written whole through a
// temporary file) and the operator is told, since the save at the end would
// overwrite it; a refused file of which no copy could be kept is not saved
// over until a copy can be kept at the save.
// Saving writes a temporary file and renames it into place, so a failed
// save leaves the old file whole. A save that fails goes to "kuv_v6.dat"
// only where the next start reads that file too (no file, or an empty one,
// at the path); otherwise the operator is told that it was not written.
//
// The file has no checksum, so a complete file may still bring values that
// no run could have written. Every field that serves as a count, an index,
// a mode or a number of decimals is checked after loading against its range
// (one table, below); a value outside it is replaced by the field's default
// and the replacement is appended to the log "akuvdaten.log".
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "config/configuration_internal.h"
#include "files/read_checks.h"
#include "files/records_files_internal.h"
#include "files/state_file.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "run/device_calls.h"
#include "run/run_internal.h"
#include "service/service.h"

namespace kalk {
namespace {

constexpr const char* PFADDATEI = "path_all.dat";
constexpr const char* ERSATZDATEI = "kuv_v6.dat";
constexpr const char* DATEINAME = "\\kuv_xp.dat";
constexpr int PFADPUFFER = 360;

// Block sizes and offsets of the file, in file order.
constexpr size_t blockgroesse[ZUSTANDSBLOECKE] = {
    2424, 2424, 744, 1008, 48, 48, 88, 4, 4, 44,         // 1-10
    16, 16, 28, 1128, 840, 6688, 16, 32, 32, 4,           // 11-20
    4, 20, 1440, 1440, 744, 16, 112, 376, 160, 28,        // 21-30
    120, 88, 808, 3440, 48, 48, 112, 248, 16, 808,        // 31-40
    1832, 24192, 3640, 5632, 3624, 16, 496, 80, 64};      // 41-49
constexpr size_t blockoffset_tabelle[ZUSTANDSBLOECKE] = {
    0, 2424, 4848, 5592, 6600, 6648, 6696, 6784, 6788, 6792,
    6836, 6852, 6868, 6896, 8024, 8864, 15552, 15568, 15600, 15632,
    15636, 15640, 15660, 17100, 18540, 19284, 19300, 19412, 19788, 19948,
    19976, 20096, 20184, 20992, 24432, 24480, 24528, 24640, 24888, 24904,
    25712, 27544, 51736, 55376, 61008, 64632, 64648, 65144, 65224};

// Whether the blocks' offsets follow each other without gaps and fill the state file exactly.
constexpr bool offsets_stimmen() {
  size_t summe = 0;
  for (int i = 0; i < ZUSTANDSBLOECKE; ++i) {
    if (blockoffset_tabelle[i] != summe) return false;
    summe += blockgroesse[i];
  }
  return summe == ZUSTANDSDATEI;
}
static_assert(offsets_stimmen(), "state-file blocks must follow each other without gaps");

// Each block's storage: the record or table and where in it the block starts.
struct Block {
  void* daten;
  size_t groesse;
};

// Sizes of the storage behind the blocks that cover a whole record or table.
static_assert(sizeof(akt) == 1128 && sizeof(serie) == 6688 && sizeof(bericht) == 376);
static_assert(sizeof(tempeinst) == 160 && sizeof(seriell) == 120 && sizeof(konf) == 3440);
static_assert(sizeof(geraet) == 1832 && sizeof(korrtab) == 24192 && sizeof(messsystem) == 3640);
static_assert(sizeof(amp) == 5632 && sizeof(referenzsaetze) == 3624);
static_assert(sizeof(tprobe) == 496 && sizeof(ergebniswahl) == 80 && sizeof(textaenderung) == 64);
static_assert(sizeof(satznamenblock) == 840 && sizeof(zahnradnamenblock) == 112);
static_assert(sizeof(referenznamenblock) == 112 && sizeof(normal1) == 808 && sizeof(normal2) == 808);
static_assert(sizeof(endmasssoll) == 2424 + 1440 && sizeof(endmassist) == 2424 + 1440);
static_assert(sizeof(messkraefte) == 88, "block 5 holds the first six of the eleven values");

// The state file's blocks in file order, each the record and its size.
const Block* bloecke() {
  static const Block tabelle[ZUSTANDSBLOECKE] = {
      {endmasssoll, 2424},
      {endmassist, 2424},
      {drahtreihen, sizeof drahtreihen},
      {kugelsaetze, sizeof kugelsaetze},
      {messkraefte, 48},
      {tabelle6, sizeof tabelle6},
      {einstellnormale, sizeof einstellnormale},
      {&frei8, sizeof frei8},
      {&normal2einheit, sizeof normal2einheit},
      {frei10, sizeof frei10},
      {endmasswahl, sizeof endmasswahl},
      {drahtwahl, sizeof drahtwahl},
      {kugelwahl, sizeof kugelwahl},
      {&akt, sizeof akt},
      {satznamenblock, sizeof satznamenblock},
      {&serie, sizeof serie},
      {zwischenendmassflag, sizeof zwischenendmassflag},
      {zwischengrenze1, sizeof zwischengrenze1},
      {zwischengrenze2, sizeof zwischengrenze2},
      {&innenmessung, sizeof innenmessung},
      {&feldauswahl, sizeof feldauswahl},
      {frei22, sizeof frei22},
      {endmasssoll + 303, 1440},
      {endmassist + 303, 1440},
      {zahnradkugeln, sizeof zahnradkugeln},
      {zahnradkugelwahl, sizeof zahnradkugelwahl},
      {zahnradnamenblock, sizeof zahnradnamenblock},
      {&bericht, sizeof bericht},
      {&tempeinst, sizeof tempeinst},
      {satzflags, sizeof satzflags},
      {&seriell, sizeof seriell},
      {messkraefte, sizeof messkraefte},
      {normal2, sizeof normal2},
      {&konf, sizeof konf},
      {massstabausdehnung, sizeof massstabausdehnung},
      {proportionalkorrektur, sizeof proportionalkorrektur},
      {referenznamenblock, sizeof referenznamenblock},
      {rollen, sizeof rollen},
      {rollenwahl, sizeof rollenwahl},
      {normal1, sizeof normal1},
      {&geraet, sizeof geraet},
      {korrtab, sizeof korrtab},
      {&messsystem, sizeof messsystem},
      {&amp, sizeof amp},
      {referenzsaetze, sizeof referenzsaetze},
      {referenzeinheit, sizeof referenzeinheit},
      {tprobe, sizeof tprobe},
      {ergebniswahl, sizeof ergebniswahl},
      {&textaenderung, sizeof textaenderung},
  };
  return tabelle;
}

// The path of the state file chosen by the path handling of this call.
char zustandspfad[PFADPUFFER + 16];

// True when the state file can be written where the path names it, tested
// without creating or changing it: an existing file must open for update,
// and its folder must take the temporary file that a save writes first
// (created and removed again), since the save renames that into place. A
// state file created empty here would hide the one in the working folder at
// the next start.
bool beschreibbar(const char* pfad) {
  auto zu_aendern = [](const char* name) {
    FILE* f = plat::open_file(name, "r+b");
    if (!f) return false;
    std::fclose(f);
    return true;
  };
  if (plat::file_exists(pfad) && !zu_aendern(pfad)) return false;
  char probe[sizeof zustandspfad + 8];
  plat::copy_text(probe, pfad);
  plat::append_text(probe, ".tmp");
  // A temporary file left by a save that was cut off is the save's to
  // replace: it must only be writable.
  if (plat::file_exists(probe)) return zu_aendern(probe);
  FILE* f = plat::open_file(probe, "wb");
  if (!f) return false;
  std::fclose(f);
  plat::remove_file(probe);
  return true;
}

// Chooses the state file's path from "path_all.dat". The path file is
// written with the working folder only when it is missing; a path file that
// names an unreachable or read-only folder stays as it is, and this run uses
// "kuv_v6.dat" in the working folder.
void pfad_bestimmen() {
  plat::copy_text(zustandspfad, ERSATZDATEI);
  FILE* pf = plat::open_file(PFADDATEI, "r");
  if (!pf) {
    // Written whole or not at all: an empty path file would name no folder.
    char ordner[201];
    plat::copy_text(ordner, plat::current_folder().c_str());
    datei_ersetzen(PFADDATEI, [&ordner](FILE* f) { return std::fprintf(f, "%s\n", ordner) > 0; });
    return;
  }
  char zeile[PFADPUFFER + 1] = {0};
  if (!std::fgets(zeile, PFADPUFFER, pf)) zeile[0] = '\0';
  std::fclose(pf);
  for (int i = 0; i < PFADPUFFER && zeile[i]; ++i)
    if (zeile[i] == '\n') zeile[i] = '\0';
  char pfad[sizeof zustandspfad];
  plat::copy_text(pfad, zeile);
  plat::append_text(pfad, DATEINAME);
  if (beschreibbar(pfad)) plat::copy_text(zustandspfad, pfad);
}

// ------------------------------------------------------ range checks ----

constexpr const char* prueflog = "akuvdaten.log";

// One field of the file that counts, indexes or chooses something: its
// name in the log, where it lies, its range and its default.
struct Feldbereich {
  enum Art { GANZ, ZAHL, TEXT } art;
  const char* name;
  void* feld;          // int32_t, double or a set-name text of SATZNAME bytes or less
  size_t groesse;      // bytes of a text field
  double min, max;     // the range, both ends included
  double vorgabe;      // the default put in place of a value outside it
};

#define GANZ(f, lo, hi, d) {Feldbereich::GANZ, #f, &(f), 0, lo, hi, d}
#define ZAHL(f, lo, hi, d) {Feldbereich::ZAHL, #f, &(f), 0, lo, hi, d}
#define TEXT(f, lo, hi, d) {Feldbereich::TEXT, #f, (f), sizeof(f), lo, hi, d}

// The fields checked right after the blocks are read. Counts of the set
// tables are the doubles in element 0 of each set; their defaults are the
// counts of the tables of a fresh installation.
const Feldbereich bereiche[] = {
    // Current task (block 14).
    GANZ(akt.nachkommastellen, 0, 9, 4),
    GANZ(akt.zoll, 0, 1, 0),
    GANZ(akt.messsystemmodus, -4, 4, 1),  // 1..4, or minus the on-line mode
    GANZ(akt.temperaturkorrektur, 0, 2, 1),
    GANZ(akt.messungenpropunkt, 1, 999, 16),
    GANZ(akt.mstelle, 0, PUNKTSAETZE - 1, 0),
    GANZ(akt.punkte, 0, PUNKTSAETZE - 1, 0),
    GANZ(akt.aktsortiment, 0, 3, 0),
    GANZ(akt.referenznormalnr, 0, 100, 1),
    GANZ(akt.kugelsatz, 1, 6, 1),
    GANZ(akt.mekunr, 0, 20, 1),
    GANZ(akt.drahtreihe, 1, 3, 1),
    GANZ(akt.drahtnr, 0, 30, 1),
    GANZ(akt.feld8wahl, 0, 3, 0),
    GANZ(akt.messkraftnr, 0, 10, 0),
    GANZ(akt.ausgewertet, 0, 19, 0),
    ZAHL(akt.gangzahl, 1, 100, 1),
    GANZ(akt.kegelflag1, 0, 1, 1),
    GANZ(akt.kegelflag2, 0, 1, 0),
    GANZ(akt.fahrenheit, 0, 1, 0),
    GANZ(akt.lbf, 0, 1, 0),
    GANZ(akt.mitabweichung, 0, 1, 1),
    GANZ(akt.aussertoleranz, 0, 3, 0),
    GANZ(akt.serienzaehler, 0, 1000000, 0),
    // Measuring parameters (block 44).
    GANZ(amp.uv, 0, 2, 0),
    GANZ(amp.kegelzaehler, 0, 99, 0),
    GANZ(amp.kegelnenner, 0, 99, 0),
    GANZ(amp.druckrand, 0, 15, 5),
    GANZ(amp.unterart19, 0, 7, 0),
    GANZ(amp.bedieneranzahl, 0, 19, 1),
    GANZ(amp.satzart, 1, 4, 1),
    GANZ(amp.ibrteiler, 1, 99, 1),
    GANZ(amp.referenzsatz, 0, 3, 0),
    GANZ(amp.tprobeindex, 0, 30, 0),
    GANZ(amp.stiftwiederholungen, 1, 100, 5),
    GANZ(amp.aufbiegungsart, 0, 1, 1),
    GANZ(amp.geraetetyp[0], 0, 99, 4),
    GANZ(amp.geraetetyp[1], 0, 99, 4),
    GANZ(amp.satzauswertung, 0, 7, 1),
    GANZ(amp.gradwahl, 0, 2, 2),
    GANZ(amp.dezimalkomma, 0, 1, 0),
    GANZ(amp.encoderport, 0, 255, 0),
    GANZ(amp.gruppenart, 0, 3, 0),
    // Series and range record (block 16): up to 401 positions per column.
    GANZ(serie.fehlerart, 0, 6, 0),
    GANZ(serie.fwanzahl, 0, 3, 1),
    GANZ(serie.anzahl[0], 0, 401, 3),
    GANZ(serie.anzahl[1], 0, 401, 0),
    GANZ(serie.gemessen[2], 0, 401, 0),
    GANZ(serie.gemessen[3], 0, 401, 0),
    GANZ(serie.messungenpropunkt, 0, 999, 0),
    // Measuring-system configuration (block 43).
    GANZ(messsystem.spannrichtung, 0, 4, 0),
    GANZ(messsystem.simstufe, 1, 1000, 21),
    GANZ(messsystem.gueltigkeitsmonate, 1, 500, 24),
    GANZ(messsystem.verfahren10, 0, 2, 1),
    GANZ(messsystem.standart, 0, 4, 0),
    GANZ(messsystem.yquelle, 0, 3, 0),
    // Instrument settings (block 41), configuration (block 34).
    GANZ(geraet.aufbiegungsmodus, 0, 1, 0),
    // The counter-channel flags 1..8 (flag 6 is the taper-angle switch).
    GANZ(geraet.zaehlkanal[0], 0, 1, 1),
    GANZ(geraet.zaehlkanal[1], 0, 1, 1),
    GANZ(geraet.zaehlkanal[2], 0, 1, 1),
    GANZ(geraet.zaehlkanal[3], 0, 1, 1),
    GANZ(geraet.zaehlkanal[4], 0, 1, 1),
    GANZ(geraet.kegelgrenzwinkel, 0, 1, 0),
    GANZ(geraet.zaehlkanal78[0], 0, 1, 0),
    GANZ(geraet.zaehlkanal78[1], 0, 1, 0),
    // Scale index 1..4 and count direction (2 reverses) per counter axis.
    GANZ(geraet.massstabindex[0], 1, 4, 4),
    GANZ(geraet.massstabindex[1], 1, 4, 3),
    GANZ(geraet.massstabindex[2], 1, 4, 4),
    GANZ(geraet.zaehlrichtung[0], 0, 2, 2),
    GANZ(geraet.zaehlrichtung[1], 0, 2, 1),
    GANZ(geraet.zaehlrichtung[2], 0, 2, 1),
    GANZ(geraet.druckschrift, 1, 200, 20),
    GANZ(geraet.grafikschrift, 1, 200, 20),
    GANZ(geraet.tastersimschritt, 0, 1000000, 0),
    GANZ(tempeinst.vorhanden, 0, 1, 0),
    GANZ(konf.kontaktkugelwahl[0], 0, 5, 0),
    GANZ(konf.kontaktkugelwahl[1], 0, 5, 0),
    GANZ(konf.taststiftwahl, 0, 1, 0),
    GANZ(konf.punkteproebene, 1, 100, 3),
    GANZ(konf.rollennr, 0, 30, 0),
    GANZ(konf.normal1nr, 0, 100, 0),
    GANZ(konf.einstellnormalliste, 0, 1, 1),
    GANZ(konf.kegelmethode, 0, 6, 0),
    ZAHL(konf.kontaktkugeln[0][0], 0, 5, 2),
    ZAHL(konf.kontaktkugeln[1][0], 0, 5, 2),
    // Report and gear record (block 28), temperatures (29), serial (31).
    GANZ(bericht.zahnradart, 0, 2, 0),
    GANZ(bericht.zahnradkugelsatz, 0, 3, 0),
    GANZ(bericht.kugelnr, 0, 30, 0),
    GANZ(bericht.temperaturgeraet, 0, 3, 3),
    ZAHL(bericht.zaehnezahl, 0, 1000, 14),
    GANZ(tempeinst.kanalzahl, 0, 15, 0),
    GANZ(tempeinst.zykluszeit, 6, 60, 20),
    GANZ(tempeinst.port, 0, 255, 1),
    GANZ(messsystem.loggerport, 0, 255, 1),
    GANZ(seriell.kanal[0].verwendung, 1, 4, 4),
    GANZ(seriell.kanal[0].baud, 1, 4, 3),
    GANZ(seriell.kanal[0].paritaet, 1, 3, 1),
    GANZ(seriell.kanal[0].datenbits, 1, 2, 2),
    GANZ(seriell.kanal[0].stoppbits, 1, 2, 1),
    GANZ(seriell.kanal[1].verwendung, 1, 4, 4),
    GANZ(seriell.kanal[1].baud, 1, 4, 3),
    GANZ(seriell.kanal[1].paritaet, 1, 3, 1),
    GANZ(seriell.kanal[1].datenbits, 1, 2, 2),
    GANZ(seriell.kanal[1].stoppbits, 1, 2, 1),
    GANZ(innenmessung, 0, 1, 0),
    // The entry counter of the text-change log.
    GANZ(textaenderung.zaehler, 0, 101, 0),
    // Counts of the set tables.
    ZAHL(endmasssoll[0], 0, 160, 46),
    ZAHL(endmasssoll[ENDMASSSATZ], 0, 160, 0),
    ZAHL(endmasssoll[2 * ENDMASSSATZ], 0, 160, 0),
    ZAHL(endmassist[0], 0, 160, 46),
    ZAHL(endmassist[ENDMASSSATZ], 0, 160, 0),
    ZAHL(endmassist[2 * ENDMASSSATZ], 0, 160, 0),
    ZAHL(drahtreihen[0], 0, 30, 18),
    ZAHL(drahtreihen[31], 0, 30, 21),
    ZAHL(drahtreihen[62], 0, 30, 4),
    ZAHL(kugelsaetze[0], 0, 20, 5),
    ZAHL(kugelsaetze[21], 0, 20, 12),
    ZAHL(kugelsaetze[42], 0, 20, 4),
    ZAHL(kugelsaetze[63], 0, 20, 13),
    ZAHL(kugelsaetze[84], 0, 20, 5),
    ZAHL(kugelsaetze[105], 0, 20, 8),
    ZAHL(messkraefte[0], 0, 10, 3),
    ZAHL(tabelle6[0], 0, 5, 2),
    ZAHL(einstellnormale[0], 0, 10, 3),
    ZAHL(normal2[0], 0, 100, 2),
    ZAHL(normal1[0], 0, 100, 0),
    ZAHL(zahnradkugeln[0], 0, 30, 29),
    ZAHL(zahnradkugeln[31], 0, 30, 0),
    ZAHL(zahnradkugeln[62], 0, 30, 0),
    ZAHL(rollen[0], 0, 30, 29),
    ZAHL(korrtab[0][0], 0, KORRBREITE - 3, 21),
    ZAHL(korrtab[1][0], 0, KORRBREITE - 3, 21),
    ZAHL(korrtab[2][0], 0, KORRBREITE - 3, 21),
    ZAHL(korrtab[3][0], 0, KORRBREITE - 3, 21),
    ZAHL(korrtab[4][0], 0, KORRBREITE - 3, 21),
    ZAHL(korrtab[5][0], 0, KORRBREITE - 3, 0),
    // Spacing and start of the axis correction tables: they place every
    // axis reading in its table (a spacing below 1 mm: korrekturwerte_pruefen).
    ZAHL(korrtab[0][1], 0, 201, 5),
    ZAHL(korrtab[1][1], 0, 201, 5),
    ZAHL(korrtab[2][1], 0, 201, 5),
    ZAHL(korrtab[3][1], 0, 201, 5),
    ZAHL(korrtab[4][1], 0, 201, 5),
    ZAHL(korrtab[5][1], 0, 201, 5),
    ZAHL(korrtab[0][2], -5000, 5000, -50),
    ZAHL(korrtab[1][2], -5000, 5000, -50),
    ZAHL(korrtab[2][2], -5000, 5000, -50),
    ZAHL(korrtab[3][2], -5000, 5000, -50),
    ZAHL(korrtab[4][2], -5000, 5000, -50),
    ZAHL(korrtab[5][2], -5000, 5000, -50),
    // Per-axis expansion coefficients and proportional corrections.
    ZAHL(massstabausdehnung[0], 0, 30, 8),
    ZAHL(massstabausdehnung[1], 0, 30, 8),
    ZAHL(massstabausdehnung[2], 0, 30, 6),
    ZAHL(massstabausdehnung[3], 0, 30, 6),
    ZAHL(massstabausdehnung[4], 0, 30, 8),
    ZAHL(massstabausdehnung[5], 0, 30, 8),
    ZAHL(proportionalkorrektur[0], -30, 30, 0),
    ZAHL(proportionalkorrektur[1], -30, 30, 0),
    ZAHL(proportionalkorrektur[2], -30, 30, 0),
    ZAHL(proportionalkorrektur[3], -30, 30, 0),
    ZAHL(proportionalkorrektur[4], -30, 30, 0),
    ZAHL(proportionalkorrektur[5], -30, 30, 0),
    ZAHL(referenzsaetze[0], 0, REFERENZSATZ - 1, 91),
    ZAHL(referenzsaetze[REFERENZSATZ], 0, REFERENZSATZ - 1, 20),
    ZAHL(referenzsaetze[2 * REFERENZSATZ], 0, REFERENZSATZ - 1, 0),
    ZAHL(tprobe[0], 0, 30, 0),
};

// The numbers of sets in use, held as texts in entry 0 of the set-name
// tables; checked when the names are copied back from the file.
const Feldbereich namenbereiche[] = {
    TEXT(endmasssatznamen[0], 1, 3, 1),
    TEXT(drahtreihennamen[0], 1, 3, 3),
    TEXT(kugelsatznamen[0], 1, 6, 4),
    TEXT(zahnradsatznamen[0], 1, 3, 1),
    TEXT(referenzsatznamen[0], 1, 3, 2),
};

#undef GANZ
#undef ZAHL
#undef TEXT

// Appends one replacement to the log of the state file.
void ersetzung_melden(const Feldbereich& b, const char* wert) {
  FILE* f = plat::open_file(prueflog, "a");
  if (!f) return;
  std::fprintf(f, "%s: %s=%s ausserhalb %.0f..%.0f, ersetzt durch %.0f\n", zustandspfad, b.name,
               wert, b.min, b.max, b.vorgabe);
  std::fclose(f);
}

// Checks the fields of the table; a value outside its range (a double that
// is not a number among them) becomes the default. Returns the number of
// replacements.
int bereiche_pruefen(const Feldbereich* tabelle, size_t zeilen) {
  int ersetzt = 0;
  for (size_t i = 0; i < zeilen; ++i) {
    const Feldbereich& b = tabelle[i];
    char wert[48];
    bool gut = true;
    switch (b.art) {
      case Feldbereich::GANZ: {
        const Ganzfeld feld{b.name, static_cast<int32_t>(b.min), static_cast<int32_t>(b.max),
                            static_cast<int32_t>(b.vorgabe)};
        if (!ganzzahl_pruefen(prueflog, zustandspfad, feld, *static_cast<int32_t*>(b.feld)))
          ++ersetzt;
        continue;
      }
      case Feldbereich::ZAHL: {
        double& v = *static_cast<double*>(b.feld);
        gut = v >= b.min && v <= b.max;
        if (!gut) {
          std::snprintf(wert, sizeof wert, "%g", v);
          v = b.vorgabe;
        }
        break;
      }
      case Feldbereich::TEXT: {
        char* text = static_cast<char*>(b.feld);
        // The text-to-integer rule of the set editors, bounded: leading
        // blanks, a sign and at most nine digits.
        const char* p = text;
        while (*p == ' ') ++p;
        bool negativ = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        int32_t n = 0;
        for (int k = 0; k < 9 && *p >= '0' && *p <= '9'; ++k, ++p) n = n * 10 + (*p - '0');
        if (negativ) n = -n;
        gut = n >= b.min && n <= b.max;
        if (!gut) {
          plat::copy_text(wert, sizeof wert, text);
          std::snprintf(text, b.groesse, "%.0f", b.vorgabe);
        }
        break;
      }
    }
    if (!gut) {
      ersetzung_melden(b, wert);
      ++ersetzt;
    }
  }
  return ersetzt;
}

// The spacing of the axis tables (at least 1 mm in a table with values) and
// their correction values (elements 3 and on): each value must be a number
// within what the import takes (+-50 um); others become 0, one log line per
// table. Returns the number of replacements.
int korrekturwerte_pruefen() {
  constexpr double grenze = 50.0;
  int ersetzt = 0;
  for (int t = 0; t < 6; ++t) {
    // A spacing below the editor's least (1 mm) would switch the table off
    // without a word; only a table without values may have none (0).
    double& abstand = korrtab[t][1];
    if (abstand < 1.0 && !(abstand == 0.0 && korrtab[t][0] < 1.0)) {
      plat::append_log(prueflog, "%s: korrtab[%d][1]=%g ausserhalb 1..201, ersetzt durch 5\n",
                       zustandspfad, t, abstand);
      abstand = 5.0;
      ++ersetzt;
    }
    int n = 0;
    for (int i = 3; i < KORRBREITE; ++i) {
      double& v = korrtab[t][i];
      if (v >= -grenze && v <= grenze) continue;
      v = 0.0;
      ++n;
    }
    if (n == 0) continue;
    plat::append_log(prueflog, "%s: korrtab[%d]: %d Werte ausserhalb -50..50, ersetzt durch 0\n",
                     zustandspfad, t, n);
    ersetzt += n;
  }
  return ersetzt;
}

// Copies the set-name tables into blocks 15, 27 and 37.
void satznamen_speichern() {
  for (int i = 0; i < 4; ++i) plat::copy_text(satznamenblock[9 + i], endmasssatznamen[i]);
  for (int i = 0; i < 4; ++i) plat::copy_text(satznamenblock[13 + i], drahtreihennamen[i]);
  for (int i = 0; i < 7; ++i) plat::copy_text(satznamenblock[17 + i], kugelsatznamen[i]);
  for (int i = 0; i < 4; ++i) plat::copy_text(satznamenblock[24 + i], messsystembeschreibung[i]);
  for (int i = 0; i < 4; ++i) plat::copy_text(zahnradnamenblock[i], zahnradsatznamen[i]);
  for (int i = 0; i < 4; ++i) plat::copy_text(referenznamenblock[i], referenzsatznamen[i]);
}

// Copies the set names back from the blocks, with the range checks of the
// numbers of sets in use. The block texts are taken up to their own width even when
// the file holds no terminator.
void satznamen_laden() {
  auto hole = [](char* ziel, size_t kapazitaet, const char* quelle, size_t breite) {
    plat::copy_text_n(ziel, kapazitaet, quelle, breite);
  };
  for (int i = 0; i < 4; ++i) hole(endmasssatznamen[i], SATZNAME, satznamenblock[9 + i], 30);
  for (int i = 0; i < 4; ++i) hole(drahtreihennamen[i], SATZNAME, satznamenblock[13 + i], 30);
  for (int i = 0; i < 7; ++i) hole(kugelsatznamen[i], SATZNAME, satznamenblock[17 + i], 30);
  for (int i = 0; i < 4; ++i) hole(messsystembeschreibung[i], SATZNAME, satznamenblock[24 + i], 30);
  for (int i = 0; i < 4; ++i) hole(zahnradsatznamen[i], 28, zahnradnamenblock[i], 28);
  for (int i = 0; i < 4; ++i) hole(referenzsatznamen[i], 28, referenznamenblock[i], 28);
  bereiche_pruefen(namenbereiche, std::size(namenbereiche));
}

// Makes sure every text field read from the file ends within its field.
void texte_abschliessen() {
  auto ende = [](char* feld, size_t n) { feld[n - 1] = '\0'; };
  ende(amp.kennung, sizeof amp.kennung);
  ende(amp.bediener, sizeof amp.bediener);
  ende(amp.kegeltext, sizeof amp.kegeltext);
  for (auto& t : amp.freitext) ende(t, sizeof t);
  ende(amp.basispfad, sizeof amp.basispfad);
  ende(amp.kennungvorsatz, sizeof amp.kennungvorsatz);
  ende(amp.kennungnummer, sizeof amp.kennungnummer);
  for (auto& t : amp.bedienername) ende(t, sizeof t);
  ende(amp.dat, sizeof amp.dat);
  for (char* t : {amp.wordprogramm, amp.wordordner, amp.worddokument, amp.excelprogramm,
                  amp.excelordner, amp.excelmappe, amp.vorlagenordner, amp.vorlage})
    ende(t, 250);
  ende(amp.referenzsatzname, sizeof amp.referenzsatzname);
  ende(akt.temperaturtext1, sizeof akt.temperaturtext1);
  ende(akt.temperaturtext2, sizeof akt.temperaturtext2);
  ende(akt.kugelsatzname, sizeof akt.kugelsatzname);
  ende(akt.drahtreihename, sizeof akt.drahtreihename);
  ende(akt.feld8text, sizeof akt.feld8text);
  ende(akt.kegeltext, sizeof akt.kegeltext);
  ende(akt.prot, sizeof akt.prot);
  ende(akt.datum, sizeof akt.datum);
  ende(akt.uhrzeit, sizeof akt.uhrzeit);
  ende(messsystem.unsicherheit, sizeof messsystem.unsicherheit);
  ende(messsystem.kennung1, sizeof messsystem.kennung1);
  ende(messsystem.kennung2, sizeof messsystem.kennung2);
  for (auto& t : messsystem.kopfkurztext) ende(t, sizeof t);
  ende(messsystem.auftragstext, sizeof messsystem.auftragstext);
  ende(messsystem.gueltigbis, sizeof messsystem.gueltigbis);
  ende(messsystem.kalibrierdatum, sizeof messsystem.kalibrierdatum);
  ende(konf.lasername, sizeof konf.lasername);
  for (auto& t : konf.normal1namen) ende(t, sizeof t);
  for (auto& t : konf.normal2namen) ende(t, sizeof t);
  ende(bericht.berichtordner, sizeof bericht.berichtordner);
  ende(bericht.satzname, sizeof bericht.satzname);
  ende(seriell.helixtext, sizeof seriell.helixtext);
  ende(textaenderung.alt1, sizeof textaenderung.alt1);
  ende(textaenderung.alt2, sizeof textaenderung.alt2);
  ende(textaenderung.alt3, sizeof textaenderung.alt3);
}

// What the reading of the state file found.
enum class Lesen {
  genommen,  // complete, taken
  fehlt,     // no file opens
  leer,      // empty: nothing taken
  kurz,      // shorter than the layout: refused
  lang,      // longer than the layout: refused
};

// The file that was read (or refused) last.
char gelesene_datei[sizeof zustandspfad];
// A refused file of which no copy could be kept: the save at the end does
// not write over it before it has kept the copy, so nothing of it is lost
// ("" when there is none).
char ungesichert[sizeof zustandspfad];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(zustandspfad, gelesene_datei, ungesichert);

// Reads the whole state file from the path, else from "kuv_v6.dat" in the
// working folder (also when the file at the path is empty, as a run that
// ended uncleanly may leave it). Only a file of exactly the layout's size is
// taken; a refused file changes nothing.
Lesen datei_lesen(const char* pfad) {
  auto lesen = [](const char* name, std::vector<unsigned char>& bild, size_t& gelesen) {
    FILE* f = plat::open_file(name, "rb");
    if (!f) return false;
    gelesen = std::fread(bild.data(), 1, bild.size(), f);
    std::fclose(f);
    plat::copy_text(gelesene_datei, name);
    return true;
  };
  std::vector<unsigned char> bild(ZUSTANDSDATEI + 1);
  size_t gelesen = 0;
  bool offen = lesen(pfad, bild, gelesen);
  if ((!offen || gelesen == 0) && std::strcmp(pfad, ERSATZDATEI) != 0) {
    size_t ersatz = 0;
    if (lesen(ERSATZDATEI, bild, ersatz)) {
      offen = true;
      gelesen = ersatz;
    } else if (offen) {
      plat::copy_text(gelesene_datei, pfad);
    }
  }
  if (!offen) return Lesen::fehlt;
  if (gelesen == 0) return Lesen::leer;
  if (gelesen < ZUSTANDSDATEI) return Lesen::kurz;
  if (gelesen > ZUSTANDSDATEI) return Lesen::lang;
  const Block* b = bloecke();
  size_t pos = 0;
  for (int i = 0; i < ZUSTANDSBLOECKE; ++i) {
    std::memcpy(b[i].daten, bild.data() + pos, b[i].groesse);
    pos += b[i].groesse;
    // The eleven setting standards of block 7 start setting-standard table 2.
    if (i == 6) std::memcpy(normal2, einstellnormale, sizeof einstellnormale);
  }
  texte_abschliessen();
  return Lesen::genommen;
}

// A state file that was refused is kept as a copy beside it
// ("kuv_xp.dat.bad"), since the save at the end of the program overwrites
// it; when no copy can be kept, the save leaves the refused file as it is
// (unless it can keep the copy then).
// The operator is told at start by a message box, and the log notes it.
// `grund` is the language text (section 13) that says what is wrong with
// the file; the log notes it in the log's own words.
void beschaedigt_melden(int grund, const char* loggrund) {
  char kopie[sizeof gelesene_datei + 8];
  plat::copy_text(kopie, gelesene_datei);
  plat::append_text(kopie, ".bad");
  const bool gesichert = kopie_schreiben(gelesene_datei, kopie);
  if (!gesichert) plat::copy_text(ungesichert, gelesene_datei);
  plat::append_log(prueflog, "%s: %s%s%s\n", gelesene_datei, loggrund,
                   gesichert ? ", gesichert als " : ", nicht gesichert und nicht ueberschrieben",
                   gesichert ? kopie : "");
  char text[3 * sizeof kopie + 200];
  if (gesichert)
    std::snprintf(text, sizeof text, "%s %s %s.\n%s %s.", sprachtext(13, 46), gelesene_datei,
                  sprachtext(13, grund), sprachtext(13, 50), kopie);
  else
    std::snprintf(text, sizeof text, "%s %s %s.\n%s %s", sprachtext(13, 46), gelesene_datei,
                  sprachtext(13, grund), sprachtext(13, 51), sprachtext(13, 52));
  plat::message_box(text, sprachtext(13, 43), plat::MB_OK | plat::MB_ICONWARNING);
}

// Writes the image to a temporary file beside the target and renames it into
// place. A refused file of which no copy could be kept at start is copied
// first (the disk may have room again); while no copy can be kept, it is
// not written over. Returns false (and leaves the target as it was, errno
// telling why) on any failure.
bool datei_schreiben(const char* pfad, const std::vector<unsigned char>& bild) {
  if (ungesichert[0] && std::strcmp(pfad, ungesichert) == 0) {
    char kopie[sizeof ungesichert + 8];
    plat::copy_text(kopie, pfad);
    plat::append_text(kopie, ".bad");
    const bool gesichert = kopie_schreiben(pfad, kopie);
    const int ursache = errno;
    if (!gesichert) {
      plat::append_log(prueflog, "%s: ohne Sicherungskopie, nicht ueberschrieben\n", pfad);
      errno = ursache;
      return false;
    }
    plat::append_log(prueflog, "%s: gesichert als %s\n", pfad, kopie);
    ungesichert[0] = '\0';
  }
  return plat::write_file_replacing(pfad, {{bild.data(), bild.size()}});
}

// The last steps after loading: an active temperature correction comes back as switched on, the
// second-axis display is off and the taper text is taken over.
void schlussschritte() {
  if (akt.temperaturkorrektur > 1) {
    akt.temperaturkorrektur = 1;
    tempeinst.vorhanden = 1;
  }
  geraet.zweitachsanzeige = 0;
  plat::copy_text_n(lauf.kegeltexte[3], sizeof lauf.kegeltexte[3], amp.kegeltext,
                    sizeof amp.kegeltext);
}

// Creates the protocol head file name with one blank line, where it does not exist yet.
void kopfdatei_anlegen(const char* name) {
  if (plat::file_exists(name)) return;
  datei_ersetzen(name, [](FILE* f) { return std::fputs(" \n", f) >= 0; });
}

// The six deviation heads of the run by deviation set satz.
void fehlerkoepfe_waehlen(int satz) {
  for (int i = 0; i < 6; ++i) plat::copy_text(lauf.fehlerkopf[i], fehlerkopfname(satz, i));
}

// Loads the state file (the folders and head files created first) and sets up the working state
// from it; a missing or broken file leaves the defaults. Answers 0 loaded, -1 not.
int laden() {
  fnv_ArbeitsverzeichnisMerken(0);
  plat::make_folder("temp");
  plat::make_folder("DBF");
  plat::make_folder("SETS");
  kopfdatei_anlegen("temp\\kuvprot.hd");
  kopfdatei_anlegen("temp\\kuvprotf.hd");
  fnv_AktStandard();
  // The blocks of the set names start with the defaults, so a file that
  // brings nothing leaves the names as they are.
  satznamen_speichern();
  const Lesen gefunden = datei_lesen(zustandspfad);
  const int ergebnis = gefunden == Lesen::genommen ? 1 : -1;
  switch (gefunden) {
    case Lesen::genommen:
      bereiche_pruefen(bereiche, std::size(bereiche));
      korrekturwerte_pruefen();
      break;
    case Lesen::leer: beschaedigt_melden(47, "is empty; the default settings are used"); break;
    case Lesen::kurz: beschaedigt_melden(48, "is too short; the default settings are used"); break;
    case Lesen::lang: beschaedigt_melden(49, "is too long; the default settings are used"); break;
    case Lesen::fehlt: break;
  }

  if (ergebnis >= 0) {
    amp.mv = 17;
    if (amp.antastrichtung != 1) amp.antastrichtung = -1;
    amp.satzname[0] = '\0';
    geraet.zweitkennung[0] = '\0';
    geraet.zaehlrichtung[0] = 2;
    geraet.massstabindex[0] = 4;
    akt.kegelvj = 0.5;
    if (messsystem.zweikartenwert < 0.0001) messsystem.zweikartenwert = 0.004;
    int logger = fnl_OptionWert(102);
    if (logger > 0) {
      akt.temperaturkorrektur = 1;
      messsystem.loggerport = logger;
    }
    if (fnl_OptionWert(13) != 0) fnv_XmlTest();
  }

  // The series mode is the options file's, whether or not a state file was
  // read: a fresh program folder takes its result log and series list too.
  glob.serienmodus = fnl_OptionWert(80);
  fni_IniMesshardware();
  fehlerkoepfe_waehlen(messsystem.fehlersatz);
  fnv_FehlerspaltenSetzen(messsystem.fehlersatz);
  char ordner[201];
  plat::copy_text(ordner, plat::current_folder().c_str());
  plat::copy_text(bericht.berichtordner, ordner);
  plat::append_text(bericht.berichtordner, "\\REP");

  if (akt.messsystemmodus < 0) {
    lauf.onlinemodus = -akt.messsystemmodus;
    akt.messsystemmodus = 4;
  } else {
    lauf.onlinemodus = akt.messsystemmodus;
  }
  if (fnl_OptionWert(28) != 220) {
    geraet.zaehlkanal[1] = 0;
    geraet.zaehlkanal[2] = 0;
  }
  if (seriell.kanalmarke != 1) {
    for (auto& s : seriell.zwischenendmass) s = 0;
    seriell.kanalmarke = 1;
    seriell.kanalint = 1;
  }
  if (ergebnis < 0) return -1;

  satznamen_laden();
  // Names the file brought at a default show in the language applied now.
  vorgabenamen_setzen(vorgabenamen_erkennen());
  akt.parameterquelle = 0;
  serie.gemessen[0] = 0;
  serie.gemessen[1] = 0;
  for (int i = 0; i < 5; ++i) glob.instrumentflags[i] = messsystem.instrumentflags[i];

  if (messsystem.standart >= 2 && messsystem.standart <= 4) {
    if (vertikal_aufrufe.quarninit(1, 1) < 1)
      plat::message_box(sprachtext(13, 45), sprachtext(13, 44), plat::MB_OK | plat::MB_ICONERROR);
  }
  return 0;
}

// Drives the vertical stand up before the program ends, where it has one and the options allow.
void vertikalstand_hochfahren() {
  if (akt.messsystemmodus != 4 && lauf.vertikalstand && !eingestellte_zaehlerart().simulation &&
      glob.maschinentyp != 11 && fnl_OptionWert(65) == 0)
    vertikal_aufrufe.truvofahren(0, 0);
}

// Closes the devices of the run: laser, probe card, display, IBR probe, temperature unit and
// measuring probe.
void geraete_schliessen() {
  if (lauf.lasermessung) {
    int32_t fehler = 0;
    fnd_LaserMesswert(&fehler, 1);
  }
  tasterkarte_schliessen();
  fni_KommentarDrehen();
  IBR_wert(2, 0);
  if (bericht.temperaturgeraet == 2) {
    int32_t aus = 0;
    laser2_aufrufe.temp12gn(4, 0.0, &aus);
  }
  if (messsystem.standart == 2) vertikal_aufrufe.quarninit(2, 2);
  else if (messsystem.standart == 3 || messsystem.standart == 4) vertikal_aufrufe.quarninit(2, 3);
}

// Saves the state into the state file (or the spare file when that cannot be written) after driving
// the stand up and closing the devices; answers 0 written, -1 not.
int speichern() {
  fnv_ArbeitsverzeichnisMerken(1);
  vertikalstand_hochfahren();
  satznamen_speichern();
  geraete_schliessen();

  if (akt.temperaturkorrektur != 0 && tempeinst.vorhanden != 0) akt.temperaturkorrektur = 2;
  int32_t modus = akt.messsystemmodus;
  if (modus == 4) akt.messsystemmodus = -lauf.onlinemodus;
  std::vector<unsigned char> bild = zustandsbild();
  // The record in memory keeps the off-line mode; only the file holds the
  // negative on-line mode.
  akt.messsystemmodus = modus;

  bool gut = datei_schreiben(zustandspfad, bild);
  const int ursache = errno;
  // The working folder's file is read at the next start only in place of a
  // missing or empty file at the path; a save put there beside a file that
  // the next start reads would be lost without a word.
  if (!gut && std::strcmp(zustandspfad, ERSATZDATEI) != 0 && plat::file_size(zustandspfad) <= 0) {
    gut = datei_schreiben(ERSATZDATEI, bild);
  }
  fnv_ArbeitsverzeichnisMerken(1);
  if (!gut) {
    errno = ursache;
    // Nothing was written (a full disk, say): the file of the last save
    // stays whole, and the operator is told that the settings are not kept.
    schreibfehler_melden(zustandspfad);
    // The temperature correction keeps its value.
    if (akt.temperaturkorrektur > 1) akt.temperaturkorrektur = 1;
    return -1;
  }
  return 0;
}

}  // namespace

// The state file's bytes: the blocks one after another.
std::vector<unsigned char> zustandsbild() {
  std::vector<unsigned char> bild(ZUSTANDSDATEI);
  const Block* b = bloecke();
  size_t pos = 0;
  for (int i = 0; i < ZUSTANDSBLOECKE; ++i) {
    std::memcpy(bild.data() + pos, b[i].daten, b[i].groesse);
    pos += b[i].groesse;
  }
  return bild;
}

// The offset of block nummer (1-based) in the state file; 0 for a number outside.
size_t blockoffset(int nummer) {
  return nummer >= 1 && nummer <= ZUSTANDSBLOECKE ? blockoffset_tabelle[nummer - 1] : 0;
}

// The path of the state file.
const char* zustandsdatei_pfad() { return zustandspfad; }

}  // namespace kalk

using namespace kalk;

// a = 1: prepare and load; a = 0: close the devices and save. A value below
// 0 runs the path handling and the first three saving steps without closing
// devices or writing; a value above 1 only returns to the start folder.
extern "C" int fnl_KuvDaten(int a) {
  pfad_bestimmen();
  if (a == 1) {
    if (laden() < 0) return -1;
  } else if (a == 0) {
    if (speichern() < 0) return -1;
  } else if (a < 0) {
    fnv_ArbeitsverzeichnisMerken(1);
    vertikalstand_hochfahren();
    satznamen_speichern();
  } else {
    fnv_ArbeitsverzeichnisMerken(1);
  }
  schlussschritte();
  return 0;
}
