// Shared calls of the measuring-run sources of the core: the values the
// counter reads, the acquisition, the task start and the temperatures pass
// between each other, and the calls into parts of the core that are built
// with the laser runs, the probe card and the gauge-block sets (answered by
// weak stand-ins in placeholders.cpp while those parts are missing).
#pragma once
#include <cstdint>

#include "kalk/kalk.h"
#include "kalk/records.h"

namespace kalk {

// "No value" mark of a channel read.
constexpr double KEIN_WERT = 999.9999;

// Counter units (option 28).
constexpr int ZAEHLER_SIMULATION = 1;
constexpr int ZAEHLER_IK121 = 121;
constexpr int ZAEHLER_IK220 = 220;
constexpr int ZAEHLER_SERIELL = 232;

// Signal period in mm per count of a scale index 0..4 (scale 1..4 of the
// configuration, reversed by count direction 2).
double signalperiode_der_skala(int skala);

// Signal-monitoring warnings: a read inside an averaging loop only notes a
// warning; the loop shows what it noted once it has ended. Each kind is
// shown at most once per task.
void leseschleife_beginnen();
void leseschleife_beenden();
void signalwarnungen_neue_aufgabe();

// The working temperatures from the sensor readings (run at each
// temperature check).
void arbeitstemperaturen_setzen();

// A periodic line of the temperature control log from a live reading: the
// value before correction, the corrected value's text, the frame correction
// and its explanation. Written when the interval has passed since the last
// line, or when a new hour has begun; true when a line was written.
bool kontrollzeile(double vorher, const char* nachher, double gestellkorrektur,
                   const char* erklaerung);

}  // namespace kalk

extern "C" {
// Laser start and the correction-value run.
int fnb_StarteLaser(int typ);
int fnl_LaserCheck2(int type, int row, void** p);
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
