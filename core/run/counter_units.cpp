// The counter units the core measures with, one row each: the built-in
// simulation, the IK121 card (through its seam), the IK220 card (its driver
// called by name, with the stand's foot switch through the vertikal seam) and
// the serial gauges (through the thermio seam). The start of the measuring
// hardware, the task start, the acquisition's samples, the trigger poll and
// the measuring keys read the row of the unit settled in `glob.zaehlertyp`.
#include <cstdint>

#include "interfaces/ik220.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/run.h"
#include "run/device_calls.h"
#include "run/run_internal.h"

using namespace kalk;

namespace {

constexpr int anfangsabfragen = 3;  // the first trigger polls of the IK220 read axis 0

// The IK121 card's start by the hardware start: its first axis.
void ik121_karte_starten() { fnl_IniIK121Achse(1); }

// The IK121 card's second channel.
void ik121_zweitkanal_starten() { fnl_IniIK121Achse(2); }

// The IK121 card's start by the task start: both axes, unless the laser
// measures alone; a machine of type 5 or one without reference marks counts
// as a counter fault.
void ik121_aufgabe_starten() {
  if (lauf.lasermessung == 3) return;
  fnl_IniIK121Achse(1);
  fnl_IniIK121Achse(2);
  if (glob.maschinentyp == 5 || lauf.ohneReferenz) lauf.zaehlerfehler = 1;
}

// The IK121 card's latches on axes 0 and 1, polled until one fired (none
// when a trigger fired already): the latched count is read after the latch
// delay.
void ik121_ausloeser(bool& ausgeloest) {
  for (uint16_t achse = 0; achse < 2 && !ausgeloest; ++achse) {
    uint8_t l = 0;
    ik121_aufrufe.IKLatched(achse, 1, &l);
    if (!l) continue;
    if (lauf.latchverzoegerung > 0.0) fnv_WarteSekunden(lauf.latchverzoegerung);
    double zaehlung = 0.0;
    ik121_aufrufe.IKRead48(achse, 1, &zaehlung);
    ausgeloest = true;
  }
}

// The IK121 card's latches on axes 0 and 1 for the measuring keys.
void ik121_latch_freigeben() {
  ik121_aufrufe.IKEnableLatch(0, 1, 1);
  ik121_aufrufe.IKEnableLatch(1, 1, 1);
}

// The IK220 card's channels, started by the hardware start and the task
// start alike.
void ik220_karte_starten() { fnl_IniIK220Kanaele(-1); }

// The IK220 card's second channel: the axis after the latch axis.
void ik220_zweitkanal_starten() { fnl_IniIK220Achse(lauf.latchachse + 2); }

// The IK220 card's latch (axis 0 for the first polls, then the latch axis)
// and the stand's foot switch. A latch that fired reads the count after the
// latch delay; with option 11 the reading couples to the last point, which
// it takes again.
void ik220_ausloeser(bool& ausgeloest) {
  uint16_t achse =
      lauf.ik220triggerabfragen < anfangsabfragen ? 0 : static_cast<uint16_t>(lauf.latchachse);
  ++lauf.ik220triggerabfragen;
  int32_t l = 0;
  IK220Latched(achse, 1, &l);
  if (l) {
    if (lauf.latchverzoegerung > 0.0) fnv_WarteSekunden(lauf.latchverzoegerung);
    double zaehlung = 0.0;
    IK220Read48(achse, 1, &zaehlung);
    ausgeloest = true;
    if (fnl_OptionWert(11)) {
      lauf.gekoppelt = 1;
      if (lauf.punktanzahl > 0) --lauf.punktanzahl;
    }
  }
  if (vertikal_aufrufe.truvofuss()) ausgeloest = true;
}

// The serial gauge's external key.
void seriell_ausloeser(bool& ausgeloest) {
  if (thermio_aufrufe.AE1IHextern()) ausgeloest = true;
}

// No counter unit: its sample fails with read error 1.
bool keine_stichprobe(int, int, double&) {
  lauf.lesefehler = 1;
  return false;
}

// The counter units by their code of option 28.
constexpr Zaehlerart zaehlerarten[] = {
    // code, name, simulation, card start, second channel, task start,
    // sample, trigger poll, latches, measuring head, correction tables
    {ZAEHLER_SIMULATION, "Simulation", true, nullptr, nullptr, nullptr, stichprobe_simulation,
     nullptr, nullptr, false, true},
    {ZAEHLER_IK121, "IK121", false, ik121_karte_starten, ik121_zweitkanal_starten,
     ik121_aufgabe_starten, stichprobe_ik121, ik121_ausloeser, ik121_latch_freigeben, false, true},
    {ZAEHLER_IK220, "IK220", false, ik220_karte_starten, ik220_zweitkanal_starten,
     ik220_karte_starten, stichprobe_ik220, ik220_ausloeser, nullptr, true, true},
    {ZAEHLER_SERIELL, "RS232", false, nullptr, nullptr, nullptr, stichprobe_seriell,
     seriell_ausloeser, nullptr, false, false},
};

// The row of no counter unit (a code not yet settled, or none of the table).
constexpr Zaehlerart keine_zaehlerart = {
    0, "keine", false, nullptr, nullptr, nullptr, keine_stichprobe, nullptr, nullptr, false, true};

}  // namespace

namespace kalk {

// The row of the code, else the row of no unit.
const Zaehlerart& zaehlerart(int code) {
  for (const Zaehlerart& art : zaehlerarten)
    if (art.code == code) return art;
  return keine_zaehlerart;
}

// The row of the unit settled in glob.zaehlertyp.
const Zaehlerart& eingestellte_zaehlerart() { return zaehlerart(glob.zaehlertyp); }

}  // namespace kalk
