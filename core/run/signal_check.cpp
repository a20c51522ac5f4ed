// Counter-card reading with a check of the encoder signals (the core's
// earlier form of the IK220 axis reading, beside the measuring run's own),
// the earlier form of the live value display with the gain test of the
// inductive probe, run-time probes of the marker library and of the motor
// and pump unit's library by name, and the core's constant answer.
#include <cstdint>
#include <cstdlib>

#include "DrovexW7.h"
#include "config/setup_internal.h"
#include "interfaces/ik220.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/setup.h"
#include "kalk/zustand.h"
#include "pilmo.h"
#include "platform/dynload.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "run/run_internal.h"

using namespace kalk;

namespace {

constexpr uint32_t referenzmaske = 0xa0;  // status bits of counting and frequency
constexpr uint32_t zaehlt = 0x20;         // the channel counts
constexpr uint32_t frequenz = 0x80;       // input frequency exceeded
constexpr int latchabfragen = 500;        // polls of the latch state
constexpr int achsen = 6;

int32_t fehlgelesen = 0;  // a reading failed since the last good one

// Gain test of the inductive probe: a probe deflected by 0.1 mm reads about
// 1000 digits; a reading inside the pass window passes a step, the window
// narrows in the last step.
constexpr int teststufen = 3;
constexpr int gut_unten = 650, gut_oben = 1350;                // steps before the last
constexpr int gut_unten_letzte = 800, gut_oben_letzte = 1200;  // the last step
constexpr int offsetbereich = 999;   // a reading within +-this sets the probe's offset
constexpr double digit_mm = 0.0001;  // one digit of the probe in mm
constexpr int anzeigebreite = 10;
constexpr int logoption = 26;  // "LogFile": the probe logs are written

int32_t teststufe = 0;                   // step of the running gain test, 0 when none runs
int32_t digits_min = 0, digits_max = 0;  // extremes of the probe since the test's start
bool extreme_gesetzt = false;
char anzeigetext[32] = "__________";
char letzteranzeige[32] = "__________";
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(fehlgelesen, teststufe, digits_max, digits_min,
                                                  extreme_gesetzt, anzeigetext, letzteranzeige);

// Notes a new extreme of the probe's digits in the probe logs.
void extreme_merken(int32_t d) {
  bool neu = !extreme_gesetzt || d < digits_min || d > digits_max;
  if (!extreme_gesetzt || d < digits_min) digits_min = d;
  if (!extreme_gesetzt || d > digits_max) digits_max = d;
  extreme_gesetzt = true;
  if (!neu || fnl_OptionWert(logoption) == 0) return;
  plat::append_log("atesa.log", "min/max; %d; %d; \n", static_cast<int>(digits_min),
                   static_cast<int>(digits_max));
  plat::append_log("agfminmax.log", "%d; %d; \n", static_cast<int>(digits_min),
                   static_cast<int>(digits_max));
}

// One reading of the gain test: logs it, passes the step when the digits
// lie in the step's window, else sets the probe's offset when the probe
// lies near its rest position. Returns the zone to show (0 when the step
// passed, else 1..4).
int verstaerkung_pruefen(double vorher, double nachher, int32_t d) {
  if (fnl_OptionWert(logoption) != 0)
    plat::append_log("atesa.log", "gain; %10.4f; %10.4f; %10.4f; %d; \n", vorher, nachher,
                     nachher - vorher, static_cast<int>(d));
  const bool letzte = teststufe == teststufen;
  const int unten = letzte ? gut_unten_letzte : gut_unten;
  const int oben = letzte ? gut_oben_letzte : gut_oben;
  if (d >= unten && d <= oben) {
    teststufe = letzte ? 0 : teststufe + 1;
    return 0;
  }
  if (std::abs(d) <= offsetbereich) fni_TasterOffset(d);
  return tasterzone_von(d);
}

// Bit of an axis (1-based) in the per-axis options 20 and 31.
bool achsbit(int option, int achse) { return (fnl_OptionWert(option) & (1 << (achse - 1))) != 0; }

// Loads a library by name and looks up an export: -1 when the library
// cannot be loaded, -2 when the export is missing, else what `mit` answers
// for the export's address. The library is freed again.
template <class F, class Mit>
int mit_export(const char* bibliothek, const char* name, Mit mit) {
  plat::LibraryHandle h = plat::load_library(bibliothek);
  if (!h) return -1;
  F f = plat::library_function<F>(h, name);
  const int ergebnis = f ? mit(f) : -2;
  plat::free_library(h);
  return ergebnis;
}

}  // namespace

namespace kalk {

// Reads axis achse (1-based) of the IK220 with its signal check: a counter without its reference or
// a weak signal marks a read error, restarts the axis and answers 1 with no value; else the count
// as the axis value into wert and 0.
int achse_mit_signalpruefung(int achse, double* wert) {
  if (achse < 1 || achse > achsen) return 1;
  const auto kanal = static_cast<uint16_t>(achse - 1);
  double& aktuell = achswert[achse - 1];
  uint32_t status = 0;
  uint16_t frequenzwert = 0, pegel1 = 0, pegel = 0, pegel3 = 0;
  IK220Status(kanal, &status);
  IK220SignalStatus(kanal, &frequenzwert, &pegel1, &pegel, &pegel3);
  int stufe = achsbit(31, achse) ? 0 : pegel;
  if (stufe > 2) IK220ClearErr(kanal);
  else stufe = 0;

  const bool ohne_referenz = achsbit(20, achse);
  if ((status & referenzmaske) != zaehlt || stufe != 0) {
    lauf.lesefehler = 1;
    if (ohne_referenz && !(status & frequenz) && stufe == 0 && !fehlgelesen) lauf.lesefehler = 2;
    fehlgelesen = 1;
    if (!ohne_referenz && ((status & frequenz) || stufe != 0)) fnl_IniIK220Achse(achse);
    IK220Start(kanal);
    if (!ohne_referenz) {
      IK220Stop(kanal);
      IK220Reset(kanal);
      IK220StartRef(kanal);
    }
    if (wert) *wert = KEIN_WERT;
    return 1;
  }

  // Nothing read yet: the axis shows no value until a count arrives.
  aktuell = KEIN_WERT;
  if (wert) *wert = KEIN_WERT;
  if (lauf.zweikartenmodus) {
    // The other card latches: its latches are only counted.
    kesmar_zaehlen();
  } else {
    fnl_IK220LatchSetzen(achse - 1);
    bool gelatcht = false;
    for (int i = 0; i < latchabfragen && !gelatcht; ++i)
      gelatcht = fnl_IK220LatchStatus(achse - 1, 0) != 0;
    if (!gelatcht) {
      lauf.lesefehler = 1;
      return 1;
    }
  }
  double zaehlung = 0.0;
  IK220Read48(kanal, 0, &zaehlung);
  const double v = -(zaehlung * lauf.signalperiode);
  aktuell = fnd_AchsKorrektur(achse, v);
  if (wert) *wert = v;
  fehlgelesen = 0;
  lauf.lesefehler = 0;
  return 0;
}

// Starts (1) or stops (0) the gain test; see setup_internal.h.
void verstaerkungstest_starten(int start) {
  teststufe = start ? 1 : 0;
  extreme_gesetzt = false;
  digits_min = digits_max = 0;
}

// One tick of the earlier live display with the gain test; see
// setup_internal.h for the arguments and the result.
int messen_mit_verstaerkungstest(intptr_t* text, int32_t* first, int32_t* zone, int32_t* stufe,
                                 int32_t* bar, int32_t* beyondRange) {
  if (zone) *zone = 0;
  if (beyondRange) *beyondRange = 0;
  const int achse = lauf.xkanal >= 1 && lauf.xkanal <= achsen ? lauf.xkanal : 1;
  double x = KEIN_WERT;
  const bool fehler = achse_mit_signalpruefung(achse, &x) != 0;

  const bool test = teststufe != 0;
  double wert = x;
  int32_t d = 0;
  if (lauf.tasterzone != 0 || test) {
    char tastertext[32] = "";
    fnv_TasterWert(tastertext, &d);
    extreme_merken(d);
    wert = x + d * digit_mm;
    if (test && !fehler) {
      const int z = verstaerkung_pruefen(x, wert, d);
      if (zone) *zone = z;
      if (stufe) *stufe = teststufe == 0 ? teststufen + 1 : teststufe;
    } else if (stufe) {
      *stufe = teststufe;
    }
    if (bar) *bar = tasterbalken(d, *bar);
    if (beyondRange) *beyondRange = taster_unter_bereich(d) ? 1 : 0;
  } else {
    if (stufe) *stufe = 0;
    if (bar) *bar = -1;
  }

  if (fehler) plat::copy_text(anzeigetext, "__________");
  else
    live_werttext(anzeigetext, sizeof anzeigetext, wert - lauf.nullversatz, anzeigebreite,
                  nachkomma, akt.zoll);
  if (first) *first = fni_TextVergleich(letzteranzeige, anzeigetext, vergleichslaenge);
  plat::copy_text(letzteranzeige, anzeigetext);
  if (text) *text = reinterpret_cast<intptr_t>(anzeigetext);
  return fehler ? 1 : 0;
}

// Calls the marker library's greeting and answers its result; -1 without the library, -2 without
// the greeting.
int pilmo_gruss() {
  return mit_export<decltype(&Halloauspilmo)>("pilmo", "Halloauspilmo", [](auto f) { return f(); });
}

// The second caller of the marker library's greeting, as the first: the
// earlier form handed it a 1 that the greeting, which takes no arguments,
// never read; it is called through its declared form here.
int pilmo_gruss_zweit() { return pilmo_gruss(); }

// 1 when the marker library is there with its greeting; -1 without the library, -2 without the
// greeting.
int pilmo_vorhanden() {
  return mit_export<decltype(&Halloauspilmo)>("pilmo", "Halloauspilmo", [](auto) { return 1; });
}

// Only looks for the close: the unit is held open by the stand library, and
// closing it from here would take it away under the stand.
int drovex_vorhanden() {
  return mit_export<decltype(&DrovexClose)>("DrovexW7", "DrovexClose", [](auto) { return 1; });
}

// The core's constant answer: always 9.
int konstante() { return 9; }

}  // namespace kalk
