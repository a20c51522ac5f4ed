// Go/no-go value files and series files of the query entry: the go and
// no-go values of a limit gauge (gut.tmp, aus.tmp, gutaus.tmp) with their
// summary export, the series export files of the transfer folder, the series
// list of a series measurement (dbw\serie.txt), the point comments of a
// transferred task and the name of the transfer record.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "config/query_internal.h"
#include "files/records_files_internal.h"
#include "files/results_internal.h"
#include "files/transfer_codes.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace kalk {

namespace {

constexpr const char* gutdatei = "gut.tmp";
constexpr const char* ausdatei = "aus.tmp";
constexpr const char* exportvorsatz = "C:\\DASO_MS_Transfer\\Export\\mr_";
constexpr const char* leerzeile = "      \n";  // marks an empty series
constexpr const char* serienliste_datei = "dbw\\serie.txt";
constexpr const char* verlauf_datei = "dbw\\verlauf.txt";
constexpr const char* ergebnislog_datei = "dbw\\daso_results.txt";
constexpr const char* kommentardatei = "mscomment.txt";
constexpr const char* pmdatei = "pm_file.ini";
constexpr const char* transfersatz = "brelwcal.db";
constexpr int ueberschreibfrage = 42;  // language text of section 13
constexpr int serienzeile = 190;      // serie.txt lines are read up to 189 characters
constexpr int kommentarzeile = 80;    // mscomment.txt lines up to 79 characters
constexpr int pmzeile = 180;          // pm_file.ini's line up to 179 characters
constexpr int ersteexportzeile = 20;  // first line of an export file, up to 19

// State of the go/no-go files and the series list (process lifetime).
struct reihenzustand_t {
  int32_t ausschussanzahl;    // no-go count of the current limit gauge
  int32_t eintraege;          // entries of the series list
  int32_t zeiger;             // entry pointer, from 1
  int32_t phase;              // phase bit, 0 at load
  char eintrag[serienzeile];  // the entry last handed out
};
reihenzustand_t reihe{};
const bool gemerkt = zustand().keep({{&reihe, sizeof reihe}});

// The point count of the series, kept inside the point records.
int punktzahl() {
  return akt.punkte < 0 ? 0 : (akt.punkte >= PUNKTSAETZE ? PUNKTSAETZE - 1 : akt.punkte);
}

// A text with "\n" line ends in the CR LF form of Windows text files.
std::string mit_crlf(const std::string& text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

// The point results of the current series, one line of the format each.
std::string punktzeilen(const char* format) {
  std::string s;
  const int n = punktzahl();
  char zeile[64];
  for (int i = 1; i <= n; ++i) {
    if (fnb_PunktOhneErgebnis(i)) {
      s += ohne_ergebnis_marke;
      s += '\n';
      continue;
    }
    std::snprintf(zeile, sizeof zeile, format, messpunkt[i][1]);
    s += zeile;
  }
  return s;
}

// The first line of a file in text mode, read up to `platz` - 1
// characters; false when the file cannot be opened. An empty file gives an
// empty line.
bool erste_zeile(const char* name, int platz, std::string* zeile) {
  FILE* f = plat::open_file(name, "r");
  if (!f) return false;
  std::string puffer(static_cast<size_t>(platz), '\0');
  zeile->clear();
  if (std::fgets(puffer.data(), platz, f)) *zeile = puffer.c_str();
  std::fclose(f);
  return true;
}

// An export file's first line marks an empty series: its first six
// characters are blanks. A file without any line counts as empty as well.
bool leer_markiert(const std::string& zeile) {
  if (zeile.empty() || zeile == "\n") return true;
  return zeile.size() >= 6 && zeile.compare(0, 6, "      ") == 0;
}

// The series number is a number of digits only (at most nine), so that the
// export file's name stays inside the export folder.
bool seriennummer_gueltig(const char* s) {
  if (!s || !*s) return false;
  size_t n = 0;
  for (const char* p = s; *p; ++p, ++n)
    if (!std::isdigit(static_cast<unsigned char>(*p)) || n >= 9) return false;
  return true;
}

// The export file of series number nummer.
std::string exportpfad(const std::string& nummer) { return exportvorsatz + nummer + ".txt"; }

// Empties a file (open for writing, close); skipped when it cannot be made.
void leeren(const char* name) { textdatei_schreiben(name, ""); }

}  // namespace

// ------------------------------------------------------------- helpers ----
bool textdatei_schreiben(const char* name, const std::string& text, bool melden) {
  const std::string bytes = mit_crlf(text);
  if (plat::write_file_replacing(name, {{bytes.data(), bytes.size()}})) return true;
  if (melden) schreibfehler_melden(name);
  return false;
}

// Reads the whole file name into bytes; false when it cannot be opened.
bool datei_lesen(const char* name, std::string* bytes) {
  FILE* f = plat::open_file(name, "rb");
  if (!f) return false;
  bytes->clear();
  char puffer[4096];
  size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) bytes->append(puffer, n);
  std::fclose(f);
  return true;
}

// Copies the value into the caller's text buffer, where there is one.
void text_kopieren(char** text, const char* wert) {
  if (text && *text) plat::copy_text(*text, textplatz, wert);
}

// The no-go count of the process.
int32_t ausschussanzahl() { return reihe.ausschussanzahl; }

// ------------------------------------------------------ go/no-go files ----
int gutaus_schreiben(char** text, int /*par*/) {
  char zahl[16];
  if (amp.mv == 14) {
    char puffer[textplatz] = "";
    char* leer = puffer;  // the list the action rebuilds counts into it
    glob.gutanzahl = fnl_SatzAktion(19, 0, &leer, &leer, &leer, &leer, &leer);
    reihe.ausschussanzahl = 0;
    std::snprintf(zahl, sizeof zahl, "%d", glob.gutanzahl);
    text_kopieren(text, zahl);
    return 0;
  }
  leeren(ausdatei);
  const std::string werte = punktzeilen("%.5f\n");
  const int n = punktzahl();
  std::string gutaus;  // the bytes gutaus.tmp starts with
  if (glob.ausschussseite == 0) {
    reihe.ausschussanzahl = 0;
    glob.gutanzahl = n;
    textdatei_schreiben(gutdatei, werte);
  } else {
    // The no-go phase: gutaus.tmp begins with gut.tmp byte for byte,
    // whichever writer made it.
    if (!datei_lesen(gutdatei, &gutaus)) {
      textdatei_schreiben(gutdatei, "");
      gutaus.clear();
    }
    reihe.ausschussanzahl = n;
    textdatei_schreiben(ausdatei, werte);
  }
  std::snprintf(zahl, sizeof zahl, "%d", glob.gutanzahl + reihe.ausschussanzahl);
  text_kopieren(text, zahl);
  const std::string neu = mit_crlf(werte);
  if (!plat::write_file_replacing(gutaus_datei,
                                  {{gutaus.data(), gutaus.size()}, {neu.data(), neu.size()}}))
    schreibfehler_melden(gutaus_datei);
  return 0;
}

// Code 53: writes the summary export file *text: the go/no-go title, the date and the count, then
// the go and no-go values (the set's file for method 14) with decimal commas. Answers 0.
int gutaus_exportieren(char** text, int /*par*/) {
  if (!text || !*text || !**text) return 0;
  char kopf[sizeof abfrage.gutausgabetitel + 64];
  std::snprintf(kopf, sizeof kopf, "%s; %s; %d;\n", feldinhalt(abfrage.gutausgabetitel).c_str(),
                feldinhalt(akt.datum).c_str(), glob.gutanzahl + reihe.ausschussanzahl);
  // The export is put together in a work file beside it: the head line
  // first, then each value file appended with decimal commas (a missing one
  // is made empty and adds nothing). Only a work file made whole replaces
  // the export, so a step that cannot be written (the operator is told)
  // leaves the last export as it was.
  const std::string arbeit = std::string(*text) + "~";
  bool gut = textdatei_schreiben(arbeit.c_str(), kopf);
  if (gut && amp.mv == 14) {
    gut = fni_DateiAnhaengenKomma(gutaus_datei, arbeit.c_str(), 0) == 0;
  } else if (gut) {
    gut = fni_DateiAnhaengenKomma(gutdatei, arbeit.c_str(), 0) == 0 &&
          fni_DateiAnhaengenKomma(ausdatei, arbeit.c_str(), 0) == 0;
  }
  std::string inhalt;
  if (gut && datei_lesen(arbeit.c_str(), &inhalt) &&
      !plat::write_file_replacing(*text, {{inhalt.data(), inhalt.size()}}))
    schreibfehler_melden(*text);
  plat::remove_file(arbeit.c_str());
  return 0;
}

// ------------------------------------------------------- point comments ----
int punktkommentar(char** text, int /*par*/) {
  text_kopieren(text, "");
  if (akt.mstelle < 1) return 0;
  FILE* f = plat::open_file(kommentardatei, "r");
  if (!f) return 0;
  char zeile[kommentarzeile];
  for (int k = 0; std::fgets(zeile, sizeof zeile, f); ++k) {
    zeile[std::strcspn(zeile, "\r\n")] = '\0';
    if (k == akt.mstelle) {
      text_kopieren(text, zeile);
      break;
    }
  }
  std::fclose(f);
  return 0;
}

// ------------------------------------------------------ transfer record ----
int transfersatzname(char** text, int /*par*/) {
  text_kopieren(text, transfersatz);
  std::string zeile;
  if (!erste_zeile(pmdatei, pmzeile, &zeile) || zeile.empty()) return 0;
  // Only the line end goes; a last line without one keeps every character.
  while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r')) zeile.pop_back();
  if (FILE* f = plat::open_file(zeile.c_str(), "r")) {
    std::fclose(f);
    text_kopieren(text, zeile.c_str());
  }
  return 0;
}

// ------------------------------------------------------- series exports ----
int serienexport_pruefen(char** /*text*/, int par) {
  if (par < 0) return 0;
  const std::string pfad = exportpfad(std::to_string(par));
  std::string zeile;
  if (erste_zeile(pfad.c_str(), ersteexportzeile, &zeile)) return leer_markiert(zeile) ? 1 : 0;
  textdatei_schreiben(pfad.c_str(), leerzeile);
  return 0;
}

// Code 147: the export file of series number *text; par 0 marks it empty, par 1 or more writes the
// point results (a point without a result by its mark), asking before a filled file is overwritten.
// Answers 0.
int serienexport_schreiben(char** text, int par) {
  if (!text || !seriennummer_gueltig(*text)) return 0;
  const std::string pfad = exportpfad(*text);
  std::string zeile;
  const bool gefuellt =
      erste_zeile(pfad.c_str(), ersteexportzeile, &zeile) && !leer_markiert(zeile);
  if (par >= 1 && gefuellt &&
      plat::message_box(sprachtext(13, ueberschreibfrage), "", plat::MB_OKCANCEL) == plat::IDCANCEL)
    return 0;
  std::string inhalt;
  if (par >= 1) {
    const int n = punktzahl();
    char wert[textplatz];
    for (int i = 1; i <= n; ++i) {
      double v = messpunkt[i][1];
      fni_WertTextKomma(wert, &v, feldbreite, nachkomma, akt.zoll);
      inhalt += fnb_PunktOhneErgebnis(i) ? ohne_ergebnis_marke : wert;
      inhalt += '\n';
    }
  } else {
    inhalt = leerzeile;
  }
  textdatei_schreiben(pfad.c_str(), inhalt);
  return 0;
}

// ---------------------------------------------------------- series list ----
int serienliste(char** text, int par) {
  if (!glob.serienmodus) return 0;
  if (par == 0) {
    if (!plat::file_exists(serienliste_datei)) textdatei_schreiben(serienliste_datei, "");
    leeren(ergebnislog_datei);
    std::string zeile;
    reihe.eintraege = 0;
    if (erste_zeile(serienliste_datei, serienzeile, &zeile))
      reihe.eintraege = std::atoi(zeile.c_str());
    if (reihe.eintraege < 0) reihe.eintraege = 0;
    plat::append_log(verlauf_datei, "Anzahl=%d\n", reihe.eintraege);
    if (reihe.eintraege <= 0) return 0;
    reihe.zeiger = 1;
    return 1;
  }
  if (par < 1 || reihe.zeiger < 1 || reihe.zeiger > reihe.eintraege) return 0;
  FILE* f = plat::open_file(serienliste_datei, "r");
  if (!f) return 0;
  // Line k + 1 holds entry k: read past the count line to line p + 1. A
  // list with fewer lines than its count delivers nothing beyond its last
  // line.
  char zeile[serienzeile];
  bool gefunden = false;
  for (int k = 0; std::fgets(zeile, sizeof zeile, f); ++k) {
    if (k == reihe.zeiger) {
      gefunden = true;
      break;
    }
  }
  std::fclose(f);
  if (!gefunden) return 0;
  zeile[std::strcspn(zeile, "\r\n")] = '\0';
  reihe.phase ^= 1;
  reihe.zeiger += reihe.phase;
  plat::copy_text(reihe.eintrag, zeile);
  if (text) *text = reihe.eintrag;
  plat::append_log(verlauf_datei, "%s\n", reihe.eintrag);
  return 1;
}

}  // namespace kalk
