// The language-file reader sprachelesen.
//
// A language file is a text file of numbered sections ("#1", "#2", ...) whose
// entries read number;length;"text". The reader keeps one open file for the
// whole process: a caller seeks a section (nr 0), reads its entries in
// ascending order (nr n), may seek a later section, and closes (nr -1).
// Every text is handed out cut or padded with blanks to the width the caller
// expects. Missing entries, width mismatches and malformed lines are noted in
// "lang.log", which is opened for appending for every message.
//
// Positions are taken with fgetpos and restored with fsetpos, so the reader works
// alike on files with CR LF and with LF line ends. A missing entry puts the
// file back where the call started, so the later entries of the section are
// still found. Every line goes into a buffer of fixed size and every text
// into the caller's buffer of width + 1 characters, whatever the file holds.
#include <climits>
#include <cstdint>
#include <cstdio>

#include "lang/lang.h"
#include "lang/zustand.h"
#include "platform/textfile.h"
#include "service/service.h"

namespace {

// A line holds fewer than this many characters; a longer one is a syntax
// error on an entry line and is split there on a continuation line.
constexpr int zeilenlaenge = 120;

constexpr const char* logdatei = "lang.log";

enum Ergebnis { GELESEN = 0, NICHT_DA = 1, SYNTAXFEHLER = 2 };

// The one open language file of the process, nullptr when closed.
FILE* sprachdatei = nullptr;

// Closes the language file (a reading of number -1), as none is open at load.
void sprachdatei_schliessen() {
  int nr = -1;
  int zeile = 1;
  char leer[4] = "";
  sprachelesen(&nr, leer, &zeile, 0, 0, 0);
}
const bool sprachdatei_gemerkt =
    lang::zustand().keep_reset(sprachdatei_schliessen, {{&sprachdatei, sizeof sprachdatei}});

// One line as read: at most zeilenlaenge characters, NUL-terminated.
struct Zeile {
  char text[zeilenlaenge + 1];
  int laenge;
};

enum class Lesestopp {
  ZEILENENDE,  // line end, or end of file behind the last characters
  RAUTE,       // a "#": the section has ended
  DATEIENDE,   // end of file before any character
  ZU_LANG,     // zeilenlaenge characters without a line end
};

// Appends one message to "lang.log"; the file is opened and closed per message.
#define protokoll(...) plat::append_log(logdatei, __VA_ARGS__)

// The next character of the language file, EOF at its end. The file is
// read by one thread only (the dialog's), so each character is taken
// without the stream's lock.
int zeichen() { return getc_unlocked(sprachdatei); }

// Reads one line from the current position of the language file.
Lesestopp zeile_lesen(Zeile& zeile) {
  zeile.laenge = 0;
  zeile.text[0] = '\0';
  for (;;) {
    if (zeile.laenge >= zeilenlaenge) return Lesestopp::ZU_LANG;
    int c = zeichen();
    if (c == EOF) return zeile.laenge == 0 ? Lesestopp::DATEIENDE : Lesestopp::ZEILENENDE;
    if (c == '\n') return Lesestopp::ZEILENENDE;
    if (c == '#') return Lesestopp::RAUTE;
    zeile.text[zeile.laenge++] = static_cast<char>(c);
    zeile.text[zeile.laenge] = '\0';
  }
}

// Reads a decimal number from text[von, bis) the way sscanf "%d" does:
// leading blanks, an optional sign, at least one digit; what follows the
// digits is ignored. Returns false when there is no number; fehler then
// holds the position where the digits were expected.
bool zahl_lesen(const char* text, int von, int bis, int& wert, int& fehler) {
  int i = von;
  while (i < bis && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negativ = false;
  if (i < bis && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
  if (i >= bis || text[i] < '0' || text[i] > '9') {
    fehler = i;
    return false;
  }
  int64_t v = 0;  // held near INT_MAX at most, so a long number cannot overflow
  while (i < bis && text[i] >= '0' && text[i] <= '9') {
    if (v <= INT_MAX) v = v * 10 + (text[i] - '0');
    ++i;
  }
  if (v > INT_MAX) v = INT_MAX;
  wert = static_cast<int>(negativ ? -v : v);
  return true;
}

int finde(const Zeile& zeile, int von, char zeichen) {
  for (int i = von; i < zeile.laenge; ++i)
    if (zeile.text[i] == zeichen) return i;
  return -1;
}

// Seeks forward from the current position to the line "#abschnitt".
int abschnitt_suchen(int abschnitt) {
  for (;;) {
    int c = zeichen();
    if (c == EOF) return NICHT_DA;
    bool gefunden = false;
    if (c == '#') {
      char nummer[16];
      int n = 0;
      while ((c = zeichen()) != EOF && c != '\n') {
        if (n < static_cast<int>(sizeof nummer) - 1) nummer[n++] = static_cast<char>(c);
      }
      nummer[n] = '\0';
      int wert = 0;
      int fehler = 0;
      gefunden = zahl_lesen(nummer, 0, n, wert, fehler) && wert == abschnitt;
    } else {
      while (c != '\n' && c != EOF) c = zeichen();
    }
    if (gefunden) return GELESEN;
    if (c == EOF) return NICHT_DA;
  }
}

// Reads entry nr of the current section (see the header for the arguments).
int eintrag_lesen(int nr, char* text, int zeile_gewuenscht, int anzahl, int breite, int strip) {
  if (breite < 0) breite = 0;
  std::fpos_t start;
  std::fgetpos(sprachdatei, &start);
  Zeile zeile;
  Zeile fortsetzung;
  const Zeile* quelle = &zeile;  // the line the text is taken from
  int ergebnis = SYNTAXFEHLER;
  int fehlerstelle = 0;

  // Find the entry line of number nr; a "#" or the end of the file first
  // means the entry is not there.
  int erstes = -1;
  int zweites = -1;
  for (;;) {
    Lesestopp stopp = zeile_lesen(zeile);
    if (stopp == Lesestopp::RAUTE || stopp == Lesestopp::DATEIENDE) {
      ergebnis = NICHT_DA;
      goto fertig;
    }
    if (stopp == Lesestopp::ZU_LANG) {
      fehlerstelle = zeile.laenge;
      goto fertig;
    }
    erstes = finde(zeile, 0, ';');
    if (erstes < 0) continue;
    int nummer = 0;
    if (!zahl_lesen(zeile.text, 0, erstes, nummer, fehlerstelle)) goto fertig;
    if (nummer == nr) break;
  }

  // The length field, compared with the expected width (a warning only).
  {
    zweites = finde(zeile, erstes + 1, ';');
    if (zweites < 0) {
      fehlerstelle = zeile.laenge;
      goto fertig;
    }
    int laenge = 0;
    if (!zahl_lesen(zeile.text, erstes + 1, zweites, laenge, fehlerstelle)) goto fertig;
    // The field is any number the file holds (cut to the int range when
    // read): compared in a wider type, so that no value overflows.
    if (static_cast<int64_t>(laenge) - 2 != breite)
      protokoll("\nlfd. Nr. %d   Zeilenlaenge. %d jedoch hier: %d", nr, breite, laenge);
  }

  // A further line of a multi-line entry.
  if (zeile_gewuenscht != 1) {
    if (zeile_gewuenscht > anzahl) {
      if (zweites + 1 < zeile.laenge && zeile.text[zweites + 1] == '"') {
        ergebnis = GELESEN;
      } else {
        fehlerstelle = zweites + 1;
      }
      goto fertig;
    }
    for (int i = 1; i < zeile_gewuenscht; ++i) {
      Lesestopp stopp = zeile_lesen(fortsetzung);
      if (stopp == Lesestopp::RAUTE || stopp == Lesestopp::DATEIENDE) {
        ergebnis = NICHT_DA;
        goto fertig;
      }
      quelle = &fortsetzung;
    }
  }

  // The quoted text, cut or padded to the width; only a closing quote
  // makes the read good.
  {
    int anfuehrung = finde(*quelle, quelle == &zeile ? zweites + 1 : 0, '"');
    if (anfuehrung < 0) {
      fehlerstelle = quelle->laenge;
      goto fertig;
    }
    int i = anfuehrung + 1;
    int k = 0;
    while (k < breite && i < quelle->laenge && quelle->text[i] != '"') text[k++] = quelle->text[i++];
    const bool schluss = i < quelle->laenge && quelle->text[i] == '"';
    if (schluss || k == breite) {
      while (k < breite) text[k++] = ' ';
    }
    text[k] = '\0';
    if (schluss) {
      ergebnis = GELESEN;
    } else {
      fehlerstelle = i;
    }
  }

fertig:
  // Strip, put the position back where the next call needs it, and report.
  if (strip == 1) ohne_leerzeichen(text);
  if (ergebnis == NICHT_DA || zeile_gewuenscht != anzahl) std::fsetpos(sprachdatei, &start);
  if (ergebnis == NICHT_DA) {
    protokoll("\nlfd. Nr. %d  nicht da", nr);
  } else if (ergebnis == SYNTAXFEHLER) {
    const Zeile& z = *quelle;
    if (fehlerstelle > z.laenge) fehlerstelle = z.laenge;
    protokoll("\n%s \nFehler in Zeile %d  ", z.text, nr);
    protokoll("\nbuffer=%s", text);
    protokoll("\n%.*s %d", fehlerstelle, z.text, fehlerstelle);
  }
  return ergebnis;
}

}  // namespace

extern "C" int sprachelesen(int* nr, char* text, int* line, int count, int width, int strip) {
  if (nr == nullptr) return NICHT_DA;
  if (*nr == 0) {
    if (sprachdatei == nullptr) {
      if (text == nullptr) return NICHT_DA;
      sprachdatei = plat::open_file(text, "r");
      if (sprachdatei == nullptr) return NICHT_DA;
    }
    return abschnitt_suchen(count);
  }
  if (*nr == -1) {
    if (sprachdatei != nullptr) std::fclose(sprachdatei);
    sprachdatei = nullptr;
    return GELESEN;
  }
  if (text == nullptr) return NICHT_DA;
  if (sprachdatei == nullptr) {
    // Nothing open (the file was missing): every entry is missing.
    if (strip == 1) ohne_leerzeichen(text);
    protokoll("\nlfd. Nr. %d  nicht da", *nr);
    return NICHT_DA;
  }
  return eintrag_lesen(*nr, text, line != nullptr ? *line : 1, count, width, strip);
}
