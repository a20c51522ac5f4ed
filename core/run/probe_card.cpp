// Inductive-probe services of the core: starting the probe card (driver, I/O
// base, offset, gain), reading the probe in digits and as a length with its
// text, setting the offset, closing the driver, and the simulated probe of
// machines without one (option 69). The IBR probe is read through the IBR
// adapter of the service library.
#include <cmath>
#include <cstdint>

#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/setup.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "run/device_calls.h"
#include "service/service.h"

using namespace kalk;

namespace {

constexpr uint16_t io_basis = 832;  // I/O base of the card (0x340)
constexpr int verstaerkung_vorgabe = 200;
constexpr int verstaerkung_min = 50;
constexpr int verstaerkung_max = 664;
constexpr int sim_grenze = 2100;     // limit of the simulated digits
constexpr double digit_mm = 0.0001;  // one digit of the probe in mm
constexpr int ibr_kanal_taster = 1;  // IBR adapter channel of the probe

int16_t treiber_offen = 0;     // the card driver is open
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(treiber_offen);
int32_t sim_digits = 100;      // simulated probe digits
int32_t vorzeichen = 0;        // probe sign, 0 until the first reading of a start
double tasterwert = 0.0;       // last probe reading in mm
int32_t zweittastermodus = 0;  // option 2 is 2: second-probe mode

// The probe's values, noted with their start values for the reset of tests.
const bool taster_gemerkt = zustand().keep({{&sim_digits, sizeof sim_digits},
                                            {&vorzeichen, sizeof vorzeichen},
                                            {&tasterwert, sizeof tasterwert},
                                            {&zweittastermodus, sizeof zweittastermodus}});

// Opens the card driver and initialises the card at its I/O base.
void karte_oeffnen(uint16_t basis) {
  g44_aufrufe.OpenKernelDriver();
  treiber_offen = 1;
  g44_aufrufe.InitG44Card(basis);
  fnv_WarteSekunden(0.1);
}

// Sets the offset of a channel (after a zero offset of channel 0); the
// card's result of the second call.
int16_t offset_setzen(uint8_t kanal, int16_t offset) {
  g44_aufrufe.SetTFOffset(0, 0);
  return g44_aufrufe.SetTFOffset(kanal, offset);
}

// The card's probe value of a channel, sign-extended from 16 bits.
int32_t karte_lesen(uint8_t kanal) { return static_cast<int16_t>(g44_aufrufe.GetTFResult(kanal)); }

// Starts the probe; 1 at once with the simulated probe, else the probe
// interface.
int taster_starten() {
  vorzeichen = 0;  // taken again on the first reading of this start
  if (fnl_OptionWert(69)) return 1;
  if (messsystem.tastertyp == 1) {
    if (!lauf.tasterkalibriert) {
      karte_oeffnen(io_basis);
      offset_setzen(0, 0);
    }
    int verstaerkung = fnl_OptionWert(5);
    if (verstaerkung < verstaerkung_min || verstaerkung > verstaerkung_max)
      verstaerkung = verstaerkung_vorgabe;
    g44_aufrufe.SetTFGain(0, static_cast<uint16_t>(verstaerkung));
    if (fnl_OptionWert(2) == 2) g44_aufrufe.SetTFGain(0, verstaerkung_vorgabe);
  }
  zweittastermodus = fnl_OptionWert(2) == 2 ? 1 : 0;
  // The probe of the second mode is read as a probe of the probe-display kind.
  lauf.tasterart = zweittastermodus;
  return messsystem.tastertyp;
}

}  // namespace

namespace kalk {

// Closes the card driver when it is open (the state file's close calls it).
void tasterkarte_schliessen() {
  if (!treiber_offen) return;
  g44_aufrufe.CloseKernelDriver();
  treiber_offen = 0;
}

// The second-probe mode (option 2 equal to 2) of the last probe start.
int tasterzweitmodus() { return zweittastermodus; }

// The last probe reading in mm.
double letzter_tasterwert() { return tasterwert; }

}  // namespace kalk

// Starts the probe when a measuring task starts; the probe interface when the
// start answered, else 0.
extern "C" int fni_TasterAktiv(void) { return taster_starten() != 0 ? messsystem.tastertyp : 0; }

// Reads the probe in digits into *digits (left as the caller set it for no
// probe interface), keeps the reading in mm and writes it into text (8
// characters with 4 decimals; the caller's buffer holds at least 9).
extern "C" void fnv_TasterWert(char* text, int* digits) {
  int32_t d = digits ? *digits : 0;
  if (fnl_OptionWert(69)) {
    if (sim_digits > sim_grenze) sim_digits = sim_grenze;
    if (sim_digits < -sim_grenze) sim_digits = -sim_grenze;
    d = sim_digits;
    fnv_WarteSekunden(0.01);
    const int schritt = geraet.tastersimschritt;
    sim_digits += (std::abs(sim_digits) > 400 ? 7 : 3) * schritt;
  } else if (messsystem.tastertyp == 1) {
    d = karte_lesen(0);
  } else if (messsystem.tastertyp == 2) {
    d = static_cast<int32_t>(std::trunc(IBR_wert(ibr_kanal_taster, 0) * 10000.0));
  }
  if (vorzeichen == 0) vorzeichen = fnl_OptionWert(2) < 0 ? -1 : 1;
  d *= vorzeichen;
  if (digits) *digits = d;
  tasterwert = d * digit_mm;
  if (text) sprint2d(text, &tasterwert, 8, 4);
}

// Sets the offset of the card's channel 0; the card's result, or with the
// simulated probe the offset itself.
extern "C" int fni_TasterOffset(int offset) {
  if (fnl_OptionWert(69)) return offset;
  return offset_setzen(0, static_cast<int16_t>(offset));
}
