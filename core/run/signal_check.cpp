// Counter-card reading with a check of the encoder signals (the core's
// earlier form of the IK220 axis reading, beside the measuring run's own),
// and run-time probes of the marker library and of the motor and pump
// unit's library by name.
#include <cstdint>

#include "DrovexW7.h"
#include "interfaces/ik220.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "pilmo.h"
#include "platform/dynload.h"
#include "run_internal.h"
#include "setup_internal.h"

using namespace kalk;

namespace {

constexpr uint32_t referenzmaske = 0xa0;  // status bits of counting and frequency
constexpr uint32_t zaehlt = 0x20;         // the channel counts
constexpr uint32_t frequenz = 0x80;       // input frequency exceeded
constexpr int latchabfragen = 500;        // polls of the latch state
constexpr int achsen = 6;

int32_t fehlgelesen = 0;  // a reading failed since the last good one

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

int pilmo_gruss() {
  return mit_export<decltype(&Halloauspilmo)>("pilmo", "Halloauspilmo", [](auto f) { return f(); });
}

int pilmo_vorhanden() {
  return mit_export<decltype(&Halloauspilmo)>("pilmo", "Halloauspilmo", [](auto) { return 1; });
}

// Only looks for the close: the unit is held open by the stand library, and
// closing it from here would take it away under the stand.
int drovex_vorhanden() {
  return mit_export<decltype(&DrovexClose)>("DrovexW7", "DrovexClose", [](auto) { return 1; });
}

}  // namespace kalk
