// Go/no-go pages: a limit gauge is measured go side first, then no-go side.
// The switch to the no-go side saves the go side's result page in two parts
// ("gosidea.tmp" the heading part, "gosideb.tmp" the table part, the CSV
// forms "gosidea_c.tmp" and "gosideb_c.tmp") and its point results
// ("gut.tmp"), and loads the no-go side's sizes: the values taken over with
// a CSV row, or the companion parameter record named by the go side's record.
// The protocol later joins both sides.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/parameter_internal.h"
#include "files/records_files_internal.h"
#include "files/result_calls.h"
#include "files/results_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"

using namespace kalk;

namespace {

constexpr const char* KOPFTEIL[2] = {"gosidea.tmp", "gosidea_c.tmp"};
constexpr const char* TABELLENTEIL[2] = {"gosideb.tmp", "gosideb_c.tmp"};
constexpr const char* GUTWERTE = "gut.tmp";
constexpr int BEGLEITZEILE = 79;  // room of one line of the companion record
constexpr int ZEILENSCHNITT = 41;  // a companion line is cut after 41 characters
constexpr int KENNUNGSCHNITT = 24;  // the second identification compared

// Writes page lines von..bis as " %s\n".
void teil_schreiben(FILE* f, int von, int bis) {
  for (int i = von; i <= bis; ++i)
    if (const char* z = seite(i)) std::fprintf(f, " %s\n", z);
}

// The no-go side found no sizes of its own: the operator is told, and the
// go side's sizes stay in place instead of sizes of 0.
void keine_ausschusswerte(double c, double a) {
  akt.massc = c;
  akt.massa = a;
  char text[128];
  std::snprintf(text, sizeof text, "%s: %s", ergebnistext(4, 53), sprachtext(13, 30));
  // The box is titled with the page's name in the language, German before
  // any language file is read.
  const char* titel = *ergebnistext(4, 53) ? ergebnistext(4, 53) : "Ausschussseite";
  plat::message_box(text, titel, plat::MB_OK | plat::MB_ICONWARNING);
}

// The companion record's method check and load; true when it was loaded.
bool begleitsatz_laden() {
  FILE* f = plat::open_file(ausschuss.leserpfad, "r");
  if (!f) return false;
  char zeilen[4][BEGLEITZEILE + 1] = {};
  for (int i = 0; i < 4; ++i) {
    char puffer[BEGLEITZEILE + 1];
    if (!std::fgets(puffer, sizeof puffer, f)) break;
    puffer[std::strcspn(puffer, "\n")] = 0;
    puffer[ZEILENSCHNITT] = 0;
    plat::copy_text(zeilen[i], puffer);
  }
  std::fclose(f);
  char kennung[KENNUNGSCHNITT + 1];
  plat::copy_text_n(kennung, sizeof kennung, zeilen[2], KENNUNGSCHNITT);
  const int code = std::atoi(zeilen[3]);
  // Codes outside 1..42 count as code 0, which stands for method 0.
  const int mv = code >= 1 && code <= 42 ? verfahren_des_codes(code) : 0;
  if (std::strcmp(kennung, amp.satzname) != 0 || mv != amp.mv) return false;
  char* argv[1] = {ausschuss.leserpfad};
  if (ergebnisaufrufe.fnl_DbDateien(1, argv) <= 0) return false;
  if (akt.parameterquelle == 2) {
    plat::copy_text(amp.kennung, ausschuss.gutkennung);
    plat::copy_text(geraet.zweitkennung, ausschuss.gutobjekt);
  }
  return true;
}

}  // namespace

// Saves the go page: its head and table parts into the files of the present form (plain or CSV),
// removing those of the other, and the point values into the go values file; the go count becomes
// the number of points.
extern "C" void fnv_GutseiteSichern(void) {
  const int form = glob.csvmodus ? 1 : 0;
  // Each part is written whole or, reported, left as it was.
  datei_ersetzen(KOPFTEIL[form], [](FILE* f) {
    teil_schreiben(f, seitenmarken.kopfende + 1, seitenmarken.kennende);
    std::fputs("\n", f);
    return true;
  });
  datei_ersetzen(TABELLENTEIL[form], [](FILE* f) {
    teil_schreiben(f, seitenmarken.tabellenanfang + 1, seitenmarken.seitenende);
    return true;
  });
  // The parts of the other form belong to an earlier job: removed, so no
  // protocol joins them to this pair.
  plat::remove_file(KOPFTEIL[1 - form]);
  plat::remove_file(TABELLENTEIL[1 - form]);
  int n = akt.punkte;
  if (n < 0) n = 0;
  if (n > PUNKTSAETZE - 1) n = PUNKTSAETZE - 1;
  datei_ersetzen(GUTWERTE, [n](FILE* f) {
    for (int p = 1; p <= n; ++p) {
      if (fnb_PunktOhneErgebnis(p)) std::fprintf(f, " %s\n", ohne_ergebnis_marke);
      else std::fprintf(f, " %.5f\n", messpunkt[p][1]);
    }
    return true;
  });
  glob.gutanzahl = n;
}

// Turns to the no-go page: the go page is saved (only that in CSV mode), and the no-go values come
// from the accompanying record, the no-go values noted for the same identification, or the record
// file; without any, none are kept.
extern "C" void fnv_ZurAusschussseite(void) {
  plat::copy_text(ausschuss.leserpfad, ausschuss.begleitpfad);
  if (glob.csvmodus) {
    fnv_GutseiteSichern();
    return;
  }
  if (ausschuss.fussdatei) {
    char* argv[1] = {ausschuss.leserpfad};
    ergebnisaufrufe.fnl_DbDateien(1, argv);
    if (akt.parameterquelle == 2) amp.kennung[0] = 0;
    ausschuss.begleitpfad[0] = 0;
    return;
  }
  const double c = akt.massc, a = akt.massa;
  if (glob.ausschussseite == 0) {
    fnv_GutseiteSichern();
    plat::copy_text(ausschuss.gutkennung, amp.kennung);
    plat::copy_text(ausschuss.gutobjekt, geraet.zweitkennung);
    akt.massc = 0.0;
    akt.massa = 0.0;
  }
  glob.ausschussseite = 1;
  if (ausschuss.kennung[0] && std::strcmp(ausschuss.kennung, amp.kennung) == 0) {
    akt.abmass_oben = ausschuss.oben;
    akt.abmass_unten = ausschuss.unten;
    (amp.mv < 3 ? akt.massc : akt.massa) = ausschuss.nennmass;
    return;
  }
  const bool geladen = begleitsatz_laden();
  ausschuss.begleitpfad[0] = 0;
  if (!geladen && (akt.massc == 0.0 && akt.massa == 0.0)) keine_ausschusswerte(c, a);
}

// Asks whether the no-go page is to be made: action 1 ends a no-go page; action 0 answers 1 when a
// no-go page runs for another method. On a go page the set name, object and method are noted.
extern "C" int fnb_AusschussNachfrage(int action) {
  if (glob.ausschussseite == 2) glob.ausschussseite = 0;
  if (action == 1) glob.ausschussseite = 0;
  int antwort = 0;
  if (action == 0 && glob.ausschussseite != 0) antwort = amp.mv != ausschuss.merkmv ? 1 : 0;
  if (glob.ausschussseite == 0) {
    plat::copy_text(ausschuss.merkkennung, amp.satzname);
    plat::copy_text(ausschuss.merkobjekt, geraet.zweitkennung);
    ausschuss.merkmv = amp.mv;
  }
  return antwort;
}

// Whether the accompanying file of the no-go page exists.
extern "C" int fni_AusschussDateiVorhanden(void) {
  if (!ausschuss.begleitpfad[0]) return 0;
  FILE* f = plat::open_file(ausschuss.begleitpfad, "r");
  if (!f) return 0;
  std::fclose(f);
  return 1;
}
