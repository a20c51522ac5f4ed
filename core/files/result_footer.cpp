// The result footer below the result page: the footer state the shell
// shows, the preparation of the next measuring object, the decision whether
// a reference-value measurement comes first, and the special question asked
// when a result lies outside the tolerance ("question.txt").
#include <cstdio>
#include <cstring>

#include "config/parameter_internal.h"
#include "files/records_files_internal.h"
#include "files/result_calls.h"
#include "files/results_internal.h"
#include "kalk/kalk.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"

using namespace kalk;

namespace {

constexpr const char* FRAGEDATEI = "question.txt";
constexpr const char* PROTNR_ORDNER = "C:\\DASO_MS_Transfer\\DASO-Word";
constexpr const char* PROTNR_DATEI = "C:\\DASO_MS_Transfer\\DASO-Word\\ProtNr.txt";
constexpr size_t FRAGELAENGE = 158;

// Methods 2, 13 and 15 with sub-method 1 whose third task parameter is 0
// need no reference and leave no valid results.
bool ohne_bezug_unterverfahren() {
  return (amp.mv == 2 || amp.mv == 13 || amp.mv == 15) && amp.uv == 1 && aufgabenparameter(2) == 0;
}

// Whether the task's method works without a reference value (methods 5, 9..11 and method 2's sub-
// method 2).
bool ohne_bezug_verfahren() {
  return amp.mv == 5 || (amp.mv >= 9 && amp.mv <= 11) || (amp.mv == 2 && amp.uv == 2);
}

// Writes the protocol number of the task into the protocol-number file, where its folder exists.
void protokollnummer_schreiben() {
  if (!plat::folder_exists(PROTNR_ORDNER)) return;
  datei_ersetzen(PROTNR_DATEI, [](FILE* f) {
    std::fprintf(f, "%s", amp.freitext[protokollnummer]);
    return true;
  });
}

}  // namespace

// The foot of the result page: whether the parameters came from a record, whether the method has a
// reference, whether the foot is shown, and its text (the good or reject text, or the reject file's
// text).
extern "C" void fnv_ErgebnisFuss(int* fromRecord, int* reference, int* footerOn,
                                 const char** footerText) {
  int vonsatz = akt.parameterquelle == 1 ? 1 : 0;
  int bezug = ohne_bezug_verfahren() ? 0 : 1;
  int an = 1;
  ausschuss.fussdatei = 0;
  if (glob.ausschussseite == 1) glob.ausschussseite = 2;
  if (amp.mv <= 5 || amp.mv == 13) {
    if (footerText) *footerText = ergebnistext(glob.ausschussseite > 0 ? 1 : 4, glob.ausschussseite > 0 ? 50 : 53);
  } else if (fni_AusschussDateiVorhanden()) {
    if (footerText) *footerText = ergebnistext(6, 8);
    ausschuss.fussdatei = 1;
  } else {
    an = 0;
  }
  if (amp.mv == 14) an = 0;
  if (fromRecord) *fromRecord = vonsatz;
  if (reference) *reference = bezug;
  if (footerOn) *footerOn = an;
}

// The next measuring object: a not 4 forgets the parameter source; b 1 keeps the task evaluated
// (its method), other b not; methods without a reference are never evaluated, method 11 always.
extern "C" void fnv_NextMessobjekt(int a, int b) {
  if (a != 4) akt.parameterquelle = 0;
  akt.ausgewertet = b == 1 ? amp.mv : 0;
  if (akt.ausgewertet == 14) {
    const satzansicht_t* s = ergebnisaufrufe.satzansicht();
    const int zustand = amp.satzart == 1 ? 5 : s ? s->zustand : 0;
    glob.satzmessart = zustand < 4 ? 1 : zustand == 4 ? 2 : glob.satzmessart;
  }
  if (ohne_bezug_unterverfahren()) akt.ausgewertet = 0;
  if (amp.mv == 11) akt.ausgewertet = 11;
}

// The next serial number: nothing to do.
extern "C" void fnv_NextSeriennr(void) {}

// Whether the next point is a reference-value determination (1) or not (0); with advance the run
// goes on to it (the point and series counters reset), and the air extremes start anew.
extern "C" int fnb_PbBezugswertermittlung(int advance) {
  if (advance && akt.temperaturkorrektur && glob.ausschussseite == 0) {
    lauf.luftmin = lauf.lufttemperatur;
    lauf.luftmax = lauf.lufttemperatur;
  }
  int r = ohne_bezug_verfahren() ? 0 : 1;
  if (ohne_bezug_unterverfahren()) r = 0;
  if (par.anzeigeart == 2 && serie.fehlerart == 5) r = 1;
  const int kv = kegelverfahren_der_aufgabe();
  int antwort = r == 1 && akt.mstelle == 1 ? 1 : 0;
  if (kv == 5 && akt.mstelle == 0 && akt.serienzaehler > 0) antwort = 1;
  if (amp.mv == 16 && akt.mstelle == 0 && akt.serienzaehler > 1) antwort = 1;
  if (antwort == 1 && advance) {
    if (amp.mv == 16 && akt.mstelle == 1 && amp.uv != messsystem.unterauswahl &&
        messsystem.unterauswahl != 4 && mv16variante == 0) {
      akt.mstelle = 0;
      akt.serienzaehler = 2;
      return 1;
    }
    if (kv == 5 && akt.mstelle == 1) {
      akt.mstelle = 0;
      akt.serienzaehler = 1;
      antwort = 1;
    } else {
      akt.ausgewertet = 0;
      akt.mstelle = 0;
      akt.serienzaehler = 0;
      antwort = 0;
    }
    lauf.punktzaehler = 0;
  }
  return antwort;
}

// The special tolerance question: type 1 answers it yes and builds the overview, 2 no; otherwise it
// reads the question from its file and answers 1 with the text when there is one. Writes the
// protocol number each time.
extern "C" int fnb_SpezialfrageToleranz(int type, const char** text) {
  if (type == 1) {
    glob.spezialfrage = 2;
    fnv_ErgebnisUebersicht();
    return 0;
  }
  if (type == 2) {
    glob.spezialfrage = 3;
    return 0;
  }
  int antwort = 0;
  if (glob.spezialfrage == 1) {
    if (!plat::file_exists(FRAGEDATEI))
      if (FILE* f = plat::open_file(FRAGEDATEI, "w")) std::fclose(f);
    gemeinsamtext[0] = 0;
    if (FILE* f = plat::open_file(FRAGEDATEI, "r")) {
      size_t n = 0;
      int c;
      while ((c = std::fgetc(f)) != EOF && c != '\n')
        if (n < FRAGELAENGE) gemeinsamtext[n++] = static_cast<char>(c);
      gemeinsamtext[n] = 0;
      std::fclose(f);
    }
    if (text) *text = gemeinsamtext;
    if (gemeinsamtext[0]) {
      antwort = 1;
    } else {
      glob.spezialfrage = 0;
    }
  }
  protokollnummer_schreiben();
  return antwort;
}
