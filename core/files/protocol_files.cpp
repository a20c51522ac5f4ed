// Protocol files: the protocol body "temp\kuvprot.pkf" written from the
// result page (both sides of a finished go/no-go pair joined), the head and
// foot texts "temp\kuvprot.hd" and "temp\kuvprotf.hd" the user keeps, the
// instrument header "temp\kuvsap.tmp" of calibration records and the CSV
// protocol to a file the user names, all through fnl_Protokoll by type; and
// the file-append helpers the go/no-go value files use too.
#include <cstdio>
#include <cstring>
#include <string>

#include "config/parameter_internal.h"
#include "files/records_files_internal.h"
#include "files/results_internal.h"
#include "files/transfer_codes.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"

using namespace kalk;

namespace {

constexpr const char* KOPFDATEI = "temp\\kuvprot.hd";
constexpr const char* FUSSDATEI = "temp\\kuvprotf.hd";
constexpr const char* PROTOKOLL = "temp\\kuvprot.pkf";
constexpr const char* GERAETEKOPF = "temp\\kuvsap.tmp";
constexpr const char* GUTKOPF[2] = {"gosidea.tmp", "gosidea_c.tmp"};
constexpr const char* GUTTABELLE[2] = {"gosideb.tmp", "gosideb_c.tmp"};
constexpr size_t PFADGRENZE = 290;   // longer input texts are refused
constexpr int ENDMARKE = 255;        // end byte of a copied record
constexpr int MONATE_VORGABE = 24;

// Copies the stream's bytes to the target stream. Bytes are read as ints, so
// a byte 255 in the source is copied like any other and only the end of the
// file ends the copy. False when a byte could not be written.
bool kopieren(FILE* quelle, FILE* ziel, bool komma) {
  int c;
  while ((c = std::fgetc(quelle)) != EOF) {
    if (komma && c == '.') c = ',';
    if (std::fputc(c, ziel) == EOF) return false;
  }
  return true;
}

// The bytes the source adds to a target in text mode: its lines (decimal
// points as commas when asked) with CR LF line ends, and the end byte when
// endmark is set.
std::string textteil(FILE* quelle, int endmark, bool komma) {
  std::string teil;
  int c;
  while (quelle && (c = std::fgetc(quelle)) != EOF) {
    if (komma && c == '.') c = ',';
    if (c == '\n') teil.push_back('\r');
    teil.push_back(static_cast<char>(c));
  }
  if (endmark) teil.push_back(static_cast<char>(ENDMARKE));
  return teil;
}

// Copies the source file into the target (replacing it or appended), decimal points as commas when
// asked, with the end byte when endmark is set; a missing source is created empty. The target is
// written whole through a temporary file, so a failed write (a full disk) leaves it as it was and
// the operator is told. Answers 0, EOF when either cannot be opened or the target not be written.
int anhaengen(const char* source, const char* target, int endmark, bool ersetzen, bool komma) {
  if (!source || !target) return EOF;
  FILE* quelle = plat::open_file(source, "r");
  if (!quelle) {
    // A missing source is created empty, so the copy yields an empty or an
    // unchanged target.
    if (FILE* neu = plat::open_file(source, "w")) std::fclose(neu);
    quelle = plat::open_file(source, "r");
  }
  std::string alt;
  if (!ersetzen) datei_lesen(target, &alt);
  const std::string teil = textteil(quelle, endmark, komma);
  if (quelle) std::fclose(quelle);
  if (plat::write_file_replacing(target, {{alt.data(), alt.size()}, {teil.data(), teil.size()}}))
    return 0;
  schreibfehler_melden(target);
  return EOF;
}

// Replaces a head or foot file by a copy of the user's file, through a
// temporary file; a missing or unreadable source leaves it as it is, and a
// copy that cannot be written is reported.
void textdatei_ersetzen(const char* quelle, const char* ziel) {
  FILE* q = plat::open_file(quelle, "r");
  if (!q) return;
  const bool gut = datei_ersetzen(ziel, [q](FILE* f) { return kopieren(q, f, false); });
  std::fclose(q);
  (void)gut;
}

// Appends a whole file's contents to the stream; a missing file counts as
// empty.
void datei_einfuegen(FILE* ziel, const char* name) {
  if (FILE* q = plat::open_file(name, "r")) {
    kopieren(q, ziel, false);
    std::fclose(q);
  }
}

// Writes page lines von..bis with the prefix, one a line.
void zeilen(FILE* f, const char* vorsatz, int von, int bis) {
  for (int i = von; i <= bis; ++i)
    if (const char* z = seite(i)) std::fprintf(f, "%s%s\n", vorsatz, z);
}

// The page lines, for a finished go/no-go pair with both sides joined:
// common head, go heading part, no-go heading part, go table, no-go table,
// each part after its title line.
void seite_schreiben(FILE* f, const char* vorsatz, const char* kopfteil, const char* tabellenteil) {
  const seitenmarken_t& m = seitenmarken;
  if (glob.ausschussseite < 2) {
    zeilen(f, vorsatz, 2, m.seitenende);
    return;
  }
  const char* gut = ergebnistext(4, 52);
  const char* aus = ergebnistext(4, 53);
  zeilen(f, vorsatz, 2, m.kopfende);
  std::fprintf(f, "\n%s%s :\n", vorsatz, gut);
  datei_einfuegen(f, kopfteil);
  std::fprintf(f, "%s%s:\n", vorsatz, aus);
  zeilen(f, vorsatz, m.kopfende + 1, m.tabellenanfang);
  std::fprintf(f, "%s%s :\n", vorsatz, gut);
  datei_einfuegen(f, tabellenteil);
  std::fprintf(f, "%s%s :\n", vorsatz, aus);
  zeilen(f, vorsatz, m.tabellenanfang + 1, m.seitenende);
}

// Writes the protocol body from the page (good and reject parts for a reject page), creating the
// empty head file first. False when it could not be written: the operator has been told, and the
// body of the task before is taken away, so that no screen shows it as this task's protocol.
bool protokollkoerper() {
  if (!plat::file_exists(KOPFDATEI)) datei_ersetzen(KOPFDATEI, [](FILE*) { return true; });
  const int form = glob.csvmodus ? 1 : 0;
  const bool gut = datei_ersetzen(
      PROTOKOLL,
      [form](FILE* f) {
        seite_schreiben(f, glob.csvmodus ? "" : " ", GUTKOPF[form], GUTTABELLE[form]);
        return true;
      },
      ergebnis_nicht_gezeigt);
  if (!gut) plat::remove_file(PROTOKOLL);
  return gut;
}

// Writes the instrument head file: the measuring system's identification, operator, calibration
// date, instrument, the validity end and the order text.
void geraetekopf() {
  int monate = messsystem.gueltigkeitsmonate;
  if (monate < 1 || monate > 500) monate = MONATE_VORGABE;
  char gueltig[32];
  plat::copy_text(gueltig, fncp_GueltigBis(monate));
  datei_ersetzen(GERAETEKOPF, [&gueltig](FILE* f) {
    std::fprintf(f, "\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n\n", messsystem.kennung1, messsystem.kennung2,
                 amp.bediener, messsystem.kalibrierdatum, lauf.instrumenttext, gueltig,
                 messsystem.auftragstext);
    return true;
  });
}

// Writes the CSV protocol name whole: the head file when switched on, the page with its good and
// reject parts, and the foot file when switched on.
void csvprotokoll(const char* name) {
  // The CSV parts of this pair, or, when the pair was saved outside CSV
  // mode, its plain parts.
  const int form = plat::file_exists(GUTKOPF[1]) ? 1 : 0;
  datei_ersetzen(name, [form](FILE* f) {
    if (amp.protokollschalter[0]) datei_einfuegen(f, KOPFDATEI);
    seite_schreiben(f, " ", GUTKOPF[form], GUTTABELLE[form]);
    if (amp.protokollschalter[1]) datei_einfuegen(f, FUSSDATEI);
    return true;
  });
}

}  // namespace

// Copies source into target (replace not 0) or appends it, with the end byte when endmark is set;
// answers 0, EOF on a failure.
extern "C" int fni_DateiAnhaengen(const char* source, const char* target, int endmark, int replace) {
  return anhaengen(source, target, endmark, replace != 0, false);
}

// Appends source to target with decimal points as commas, as fni_DateiAnhaengen does.
extern "C" int fni_DateiAnhaengenKomma(const char* source, const char* target, int endmark) {
  return anhaengen(source, target, endmark, false, true);
}

// The protocol files by type: 1 the body, 3 the body into path, 4..6 the head or foot file from
// path, 7 the instrument head, 8 the CSV protocol into path. Except for 8, path then gets the
// protocol file's full name; answers 0, or -1 when the body could not be written (the operator has
// been told, and the file the screens load is the one written before).
extern "C" int fnl_Protokoll(int type, char** path) {
  if (!path || !*path) return 0;
  if (std::strlen(*path) > PFADGRENZE) return 0;
  fnv_ArbeitsverzeichnisMerken(1);
  int ergebnis = 0;
  switch (type) {
    case 1:
      if (!protokollkoerper()) ergebnis = -1;
      break;
    case 3: fni_DateiAnhaengen(PROTOKOLL, *path, 1, 1); break;
    case 4:
    case 5: textdatei_ersetzen(*path, KOPFDATEI); break;
    case 6: textdatei_ersetzen(*path, FUSSDATEI); break;
    case 7: geraetekopf(); break;
    case 8: csvprotokoll(*path); return 0;
    default: break;
  }
  std::string ordner = plat::current_folder();
  std::snprintf(gemeinsamtext, sizeof gemeinsamtext, "%s\\%s", ordner.c_str(), PROTOKOLL);
  *path = gemeinsamtext;
  return ergebnis;
}
