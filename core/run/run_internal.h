// Shared calls of the measuring-run sources of the core: the values the
// counter reads, the acquisition, the task start and the temperatures pass
// between each other, and the calls into parts of the core that are built
// with the probe card and the gauge-block sets (answered by
// weak stand-ins in placeholders.cpp while those parts are missing).
#pragma once
#include <cstddef>
#include <cstdint>

#include "kalk/kalk.h"
#include "kalk/records.h"

namespace kalk {

// "No value" mark of a channel read.
constexpr double KEIN_WERT = 999.9999;
// The characters of a shown value text that the live displays compare with
// the text shown before (fni_TextVergleich): the ten cells and one more, so
// that the first changed position (from 1) is 11 when no cell changed.
constexpr int vergleichslaenge = 11;

// Counter units (option 28).
constexpr int ZAEHLER_SIMULATION = 1;
constexpr int ZAEHLER_IK121 = 121;
constexpr int ZAEHLER_IK220 = 220;
constexpr int ZAEHLER_SERIELL = 232;

// One counter unit the core can measure with (core/run/counter_units.cpp):
// its code of option 28 (`glob.zaehlertyp`), its name, and what the start
// of the measuring hardware, the task start, a sample, the trigger poll and
// the measuring keys do with it, each through its library's seam. A member
// without a function does nothing for that unit.
struct Zaehlerart {
  int code;
  const char* name;
  // The built-in simulation: the hardware start ends at the simulation mode,
  // the task start leaves the stand off.
  bool simulation;
  // The card's start by the hardware start (the kind is then settled anew
  // at the next start).
  void (*karte_starten)();
  // The second counter channel's restart when the measuring-system mode 3
  // is entered or left.
  void (*zweitkanal_starten)();
  // The card's start by the task start.
  void (*aufgabe_starten)();
  // One sample of an axis or probe channel with its scale index; true when
  // good.
  bool (*stichprobe)(int axis, int skala, double& wert);
  // Polls the unit's external triggers; sets ausgeloest when one fired (and
  // may leave it unpolled when it is set already).
  void (*ausloeser_abfragen)(bool& ausgeloest);
  // Enables the latches the measuring keys take with.
  void (*latch_freigeben)();
  // The measuring head's probe channels are read with the unit.
  bool messkopf;
  // The axis correction tables apply to its readings.
  bool korrekturtabelle;
};

// The counter unit of a code; a code of no unit (0, not yet settled) gives
// the row of no unit, whose sample fails.
const Zaehlerart& zaehlerart(int code);
// The counter unit of `glob.zaehlertyp`.
const Zaehlerart& eingestellte_zaehlerart();

// The samples of the units, beside the acquisition (core/run/acquisition.cpp):
// the built-in simulation, the IK121 card, the IK220 card with its IBR probes
// and encoder box, and the serial gauges. True when the sample is good.
bool stichprobe_simulation(int axis, int skala, double& wert);
bool stichprobe_ik121(int axis, int skala, double& wert);
bool stichprobe_ik220(int axis, int skala, double& wert);
bool stichprobe_seriell(int axis, int skala, double& wert);

// Signal period in mm per count of a scale index 0..4 (scale 1..4 of the
// configuration, reversed by count direction 2).
double signalperiode_der_skala(int skala);

// Signal-monitoring warnings: a read inside an averaging loop only notes a
// warning; the loop shows what it noted once it has ended. Each kind is
// shown at most once per task.
void leseschleife_beginnen();
void leseschleife_beenden();
void signalwarnungen_neue_aufgabe();

// Two-card counter mode: watches the latches of counter channels 0 and 1
// (the other card latches) and counts them in the latch counters of glob,
// with the counter log of option 12.
void kesmar_zaehlen();

// The working temperatures from the sensor readings (run at each
// temperature check).
void arbeitstemperaturen_setzen();
// With the temperature instruments on and the temperature correction of the
// task on: one temperature check, so that the working temperatures are the
// sensors' now.
void temperaturen_messen();

// A periodic line of the temperature control log from a live reading: the
// value before correction, the corrected value's text, the frame correction
// and its explanation. Written when the interval has passed since the last
// line, or when a new hour has begun; true when a line was written.
bool kontrollzeile(double vorher, const char* nachher, double gestellkorrektur,
                   const char* erklaerung);

// The group of a gauge-block set kind: 1 for kinds up to 3, 2 above (set
// group 4 of the prompts and the kept results).
inline int satzgruppe_der_art(int art) { return art > 3 ? 2 : 1; }

// Value of a stand cycle that failed: a stand error, the time limit or the
// operator's abort.
constexpr double STANDFEHLER = 100000.0;
// Online Z value when there is none.
constexpr double KEIN_ZWERT = 20000.0;
// Readings a series holds at most.
constexpr int REIHE_MAX = 20;

// Formats a live value (width and decimals, divided by 25.4 in inch) into a
// text of n bytes, bounded: values of any size fit; a value beyond what a
// display can show (or not a number) shows as stars.
void live_werttext(char* ziel, size_t n, double wert, int breite, int stellen, int einheit);
// The probe's digits on the bar of the given width over its five zones, the
// zone 1..4 of the digits, and whether they lie below 0.995 of the lower end
// (out of range); the limits are those of the probe interface in use.
int tasterbalken(int digits, int breite);
int tasterzone_von(int digits);
bool taster_unter_bereich(int digits);
// One axis read for the stand loops: scale index 1, channel 1 in
// measuring-system mode 2, else 0; false when the read failed.
bool standlesen(double& wert);
// A motorised stand is fitted and the measuring system is on-line.
bool stand_motorisch();
// A take has a value to take: the stand reads its own, an off-line value is
// typed, and otherwise the last live reading was good (or the laser is still
// starting with a value read).
bool messwert_vorhanden();
// The threshold of the reversal searches (mm).
double umkehrschwelle();

// The time limit of a stand loop: started when made; expired once the
// configured limit (`standzeitgrenze`, s) has passed or the operator asked
// for an abort (`standabbruch`, cleared here). An expired loop notes the
// failure 3 in `standfehler`.
class Standuhr {
 public:
  Standuhr();
  bool abgelaufen() const;

 private:
  uint64_t start_ms_;
};

}  // namespace kalk

extern "C" {
// Inductive probe (probe card or IBR probe): its digits and their text; the
// probe card's offset.
void fnv_TasterWert(char* text, int32_t* digits);
int fni_TasterOffset(int offset);
// Sends a value on the serial output port when that port is open.
void fnv_V24OutWert(double value, int kind);
// The inductive-probe interface kind when the probe is active, else 0.
int fni_TasterAktiv(void);
// Opens the encoder box for the instrument types 4 and 5.
void fnv_IniDantrelGeraet(void);
}

namespace kalk {
// Option 23 TEST_KEG_FALSCH is set: the per-point evaluation turns the sign
// of one term (read with option 8 on the first fni_OptionWRing call).
extern int32_t kegelzeichenfalsch;
}  // namespace kalk
