// Three small operations of the core around an incoming task: the load text
// of the two measuring-load settings, the change detection that decides
// whether the previous per-position results still belong to the gauge, and
// the log "hl.log" of changes of two dialog texts.
#include <cstdio>
#include <cstring>

#include "files/records_files_internal.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/records_files.h"
#include "kalk/zustand.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "service/service.h"

namespace kalk {
char vorigekennung[VORKENNUNG] = "";
int32_t vorigeaufgabenart = 0;
int32_t lehrenwechsel = 0;
int32_t positionerledigt[7] = {};
int32_t zweitserienzahl = 0;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt2 = kalk::zustand().keep(vorigekennung, vorigeaufgabenart, lehrenwechsel,
                                                   positionerledigt, zweitserienzahl);
}  // namespace kalk

using namespace kalk;

namespace {

constexpr const char* aenderungslog = "hl.log";
constexpr int logtext = 19;        // characters kept of each logged text
constexpr int32_t logeintraege = 100;

// The stored load settings: selections 1 and 2 and the values in newtons.
int32_t lastwahl[2] = {0, 0};
int32_t lastwert[2] = {0, 0};
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(lastwahl, lastwert);

// Takes a new text cut to the field.
void text_merken(char (&ziel)[20], const char* neu) {
  plat::copy_text_n(ziel, sizeof ziel, neu ? neu : "", logtext);
}

}  // namespace

// a not 0: stores the four load settings and hands out the new load text
// through *text; a = 0 copies the stored settings to the caller.
extern "C" void fnv_StringBelastung(int a, int32_t* wahl1, int32_t* wert1, int32_t* wahl2,
                                    int32_t* wert2, char** text) {
  if (a == 0) {
    if (wahl1) *wahl1 = lastwahl[0];
    if (wert1) *wert1 = lastwert[0];
    if (wahl2) *wahl2 = lastwahl[1];
    if (wert2) *wert2 = lastwert[1];
    return;
  }
  lastwahl[0] = wahl1 ? *wahl1 : 0;
  lastwert[0] = wert1 ? *wert1 : 0;
  lastwahl[1] = wahl2 ? *wahl2 : 0;
  lastwert[1] = wert2 ? *wert2 : 0;
  char kopf[7] = " 1/2 -";
  kopf[1] = lastwahl[0] ? '2' : '1';
  kopf[3] = lastwahl[1] ? '2' : '1';
  char zahl1[48], zahl2[48];
  double w1 = lastwert[0], w2 = lastwert[1];
  sprint2d(zahl1, &w1, 3, 0);
  sprint2d(zahl2, &w2, 3, 0);
  char voll[sizeof kopf + sizeof zahl1 + sizeof zahl2 + 8];
  std::snprintf(voll, sizeof voll, "%s%s N/%s N", kopf, zahl1, zahl2);
  plat::copy_text(glob.lasttext, voll);
  if (text) *text = glob.lasttext;
}

// Decides whether an incoming task (identifier, task kind) still belongs to
// the gauge of the previous task; on a change the per-position results, the
// done flags and the second series count are reset.
extern "C" void fnv_LehreWechselPruefen(const char* kennung, int art) {
  if (!kennung) kennung = "";
  lehrenwechsel = art != vorigeaufgabenart || std::strcmp(kennung, vorigekennung) != 0 ? 1 : 0;
  plat::copy_text(vorigekennung, kennung);
  if (lehrenwechsel == 0) {
    const double* r = serie.fehlerwert;
    const int t = glob.messmittelvorgabe;
    if (std::strcmp(kennung, amp.kennung) != 0 || (t == 11 && r[4] < 0.0) ||
        (t == 14 && ((r[0] < 0.0 && amp.mv == 9) || (r[6] < 0.0 && amp.mv == 10))))
      lehrenwechsel = 1;
  }
  if (lehrenwechsel == 1) {
    for (double& r : serie.fehlerwert) r = -1.0;
    for (int32_t& e : positionerledigt) e = 0;
    zweitserienzahl = 0;
  }
}

// a = 1: logs a change of the first or second text to "hl.log" and takes the
// three texts over (cut to 19 characters); other a change nothing. Returns 0.
extern "C" int fnl_AskParam3Text(int a, char** text1, char** text2, char** text3) {
  if (a != 1) return 0;
  const char* neu1 = text1 && *text1 ? *text1 : "";
  const char* neu2 = text2 && *text2 ? *text2 : "";
  const char* neu3 = text3 && *text3 ? *text3 : "";
  char kurz1[20], kurz2[20];
  text_merken(kurz1, neu1);
  text_merken(kurz2, neu2);
  if (std::strcmp(kurz1, textaenderung.alt1) != 0 || std::strcmp(kurz2, textaenderung.alt2) != 0) {
    const int32_t n = textaenderung.zaehler;
    // A counter outside the log's entries (a damaged state file) starts the
    // log anew, as a full one does.
    if (n >= 0 && n <= logeintraege) textaenderung.zaehler = n + 1;
    if (n > logeintraege || n < 0) {
      if (FILE* f = plat::open_file(aenderungslog, "w")) std::fclose(f);
      textaenderung.zaehler = 0;
    }
    fnv_DatumUhrzeit();
    plat::append_log(aenderungslog, "\na: <%s -> %s> n: <%s -> %s> z=%d /%s / %s",
                     textaenderung.alt1, textaenderung.alt2, kurz1, kurz2, textaenderung.zaehler,
                     textaenderung.alt3, akt.datum);
  }
  text_merken(textaenderung.alt1, neu1);
  text_merken(textaenderung.alt2, neu2);
  text_merken(textaenderung.alt3, neu3);
  return 0;
}
