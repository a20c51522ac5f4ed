// Measured-value acquisition: the core's road from the measuring hardware to
// a length in mm. An axis reading averages samples of the configured counter
// unit (the built-in simulation, the IK121 card, the IK220 card with the IBR
// probes and the encoder box, the serial gauges) and corrects the mean for
// the axis error map and the scale temperature; the laser reading, the IBR
// probe value of one machine type and the answer of the mean of the selected
// points on the serial line sit beside it.
#include <cmath>
#include <cstdio>

#include "config/parameter_internal.h"
#include "config/query_internal.h"
#include "config/parameter_internal.h"
#include "config/query_internal.h"
#include "kalk/evaluation.h"
#include "kalk/kalk.h"
#include "kalk/zustand.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "run/device_calls.h"
#include "run/run_internal.h"
#include "service/service.h"

using namespace kalk;

namespace {

constexpr double SIM_GRENZE = 10000.0;      // a simulated position beyond this returns to 0
constexpr double SIM_BESCHLEUNIGUNG = 1.0005;
constexpr double SIM_RUHE = 0.01;
constexpr double LASER_ANLAUF_S = 3.0;      // the laser counts as starting this long
constexpr double LASER_ZAEHLUNG_MM = 1000000.0;
constexpr int SERIELL_WARTEN_MAX = 10;
constexpr int LASERLOG_ZEILEN = 6;
constexpr int PUNKTE_GESENDET = 20;

// Signal periods of the scales 1..4 (mm per count).
constexpr double periode[5] = {0.0, 0.008, 0.01, 0.002, 0.02};

int laseraufrufe = 0;
int seriell_warten = -1;  // option 40, read once
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(laseraufrufe, seriell_warten);

// Slot of a scale index in the configuration's per-axis settings: 0 and 1
// the X axis, 2 the second axis, 3 and 4 the probe channels.
int skalenplatz(int skala) { return skala <= 1 ? 0 : skala == 2 ? 1 : 2; }

// Laser check of the X reading (type 2, row 1; type 12 in laser-check mode).
void laserpruefung(double wert, int typ) {
  lauf.laserpruefwert = wert;
  fnl_LaserCheck2(typ, 1, nullptr);
}

// A sample of the built-in simulation; the jog moves the simulated axis on.
double simulationswert(int axis) {
  if (lauf.simrichtung == 0) lauf.simbeschleunigung = SIM_RUHE;
  else lauf.simbeschleunigung *= SIM_BESCHLEUNIGUNG;
  double s = messsystem.simstufe;
  double schritt = lauf.simgeschwindigkeit * s * (0.2 * s + 1.0) * lauf.simrichtung *
                   lauf.simbeschleunigung;
  double* position = &lauf.simposition[axis == 1 || axis == 3 ? 1 : 0];
  double wert = *position;
  if (axis == 1 || axis == 3) {
    if (lauf.simgeschwindigkeit < 0.0) *position += schritt;
  } else if (lauf.simgeschwindigkeit > 0.0) {
    *position -= schritt;
  }
  if (std::fabs(*position) > SIM_GRENZE) *position = 0.0;
  return wert;
}

// A sample of the IK220 unit: an IBR probe, the encoder box or the card by
// the instrument types. True when the sample is good.
bool ik220_wert(int axis, int skala, double& wert) {
  int typ = amp.geraetetyp[0];
  int untertyp = amp.geraetetyp[1];
  int zachsgeraet = geraet.geraeteschalter[1];
  int ibr = 0;
  if (axis == 0 && (typ == 6 || typ == 7)) ibr = 4;
  if (((axis == 1 && !lauf.zachsaktiv) || axis == 3) && untertyp == 5) ibr = typ == 6 || typ == 7 ? 5 : 4;
  if (skala == 2 && zachsgeraet == 6) ibr = fni_IBRKanal();
  if (ibr) {
    wert = IBR_wert(ibr, 0);
    if (int w = fnl_OptionWert(6); w > 0) fnv_WarteSekunden(w * 0.01);
    return true;
  }
  int test = fnl_OptionWert(95) == 1 ? 1 : 0;
  int umkehr = lauf.umkehrmodus != 0 && fnl_OptionWert(95) == 2 ? 1 : 0;
  bool box = einrichtung.encoderbox != 0;
  if (axis == 0 && (typ == 4 || typ == 5)) {
    if (!box) return false;
    lauf.lesefehler = thermio_aufrufe.Dantrel_check(2, 0, umkehr, test, &wert);
    return lauf.lesefehler == 0;
  }
  if (skala == 0 && untertyp == 4) {
    if (!box) return false;
    thermio_aufrufe.Dantrel_check(2, 1, 0, test, &wert);
    return true;
  }
  if (skala == 2 && zachsgeraet >= 3 && zachsgeraet <= 5) {
    if (!box) return false;
    lauf.lesefehler = thermio_aufrufe.Dantrel_check(2, 2, 0, 0, &wert);
    return lauf.lesefehler == 0;
  }
  bool gut = fni_IK220Lesen(axis, 0) == 0 && lauf.lesefehler == 0;
  if (gut) wert = achswert[axis >= 0 && axis < 7 ? axis : 0];
  if (gut && axis == 0 && !lauf.lasermessung) laserpruefung(wert, 2);
  if (lauf.laserpruefmodus) laserpruefung(gut ? wert : 0.0, 12);
  return gut;
}

// One sample of the configured counter unit; true when it is good.
bool stichprobe(int axis, int skala, double& wert) {
  return eingestellte_zaehlerart().stichprobe(axis, skala, wert);
}

// A probe channel of the measuring head, corrected by its table and
// temperature channel; true when read.
bool kopfkanal(int kanal, double periode_mm, int tabelle, double& wert) {
  lauf.signalperiode = periode_mm;
  lauf.lesefehler = 0;
  bool gut;
  if (amp.geraetetyp[0] == 4 || amp.geraetetyp[0] == 5) {
    gut = thermio_aufrufe.Dantrel_check_pexal(2, kanal - 2, 0, 0, &wert) == 0;
  } else {
    gut = fni_IK220Lesen(kanal, 0) == 0 && lauf.lesefehler == 0;
    if (gut) wert = achswert[kanal];
  }
  if (gut) wert = fnd_TemperaturKorrektur(kanal, fnd_AchsKorrektur(tabelle, wert));
  return gut;
}

}  // namespace

namespace kalk {

// A sample of the built-in simulation: the simulated axis's position, which
// the jog moves on; always good.
bool stichprobe_simulation(int axis, int, double& wert) {
  wert = simulationswert(axis);
  return true;
}

// A sample of the IK121 card: the axis's value when the card read it.
bool stichprobe_ik121(int axis, int, double& wert) {
  bool gut = fni_IK121Lesen(axis) == 0 && lauf.lesefehler == 0;
  if (gut) wert = achswert[axis >= 0 && axis < 7 ? axis : 0];
  return gut;
}

// A sample of the IK220 unit: an IBR probe, the encoder box or the card.
bool stichprobe_ik220(int axis, int skala, double& wert) { return ik220_wert(axis, skala, wert); }

// A sample of the serial gauges: the second axis's scale reads channel 2,
// the others the axis's channel.
bool stichprobe_seriell(int axis, int skala, double& wert) {
  int kanal = skala == 2 ? 2 : axis;
  fni_SeriellMesswert(kanal);
  bool gut = lauf.lesefehler == 0;
  if (gut) wert = achswert[kanal >= 0 && kanal < 4 ? kanal : 0];
  return gut;
}

// The signal period (mm per count) of scale index 0..4 by its scale setting (the X scale's 0.02 mm
// for a setting outside 1..4), negative for count direction 2.
double signalperiode_der_skala(int skala) {
  int platz = skalenplatz(skala);
  int index = geraet.massstabindex[platz];
  // A scale setting outside 1..4 is not valid: the X scale's 0.02 mm stands.
  double p = index >= 1 && index <= 4 ? periode[index] : periode[4];
  return geraet.zaehlrichtung[platz] == 2 ? -p : p;
}

}  // namespace kalk

// One reading of an axis or probe channel (0 X, 1 second axis, 2 and 3
// probe channels) of the configured counter unit with the scale index 0..4:
// the mean of 5 x SPEED samples (one without the option), corrected for the
// axis error map and the scale temperature, with the measuring head's probe
// channels added on axis 0. The error receives the reading's code (0 good).
// The mean is of the good samples only; when none is good the reading
// fails with the no-value mark 999.9999 and a non-zero code.
extern "C" double fnd_AchsMesswert(int axis, int32_t* error, int scale) {
  int32_t eigener = 0;
  int32_t& fehler = error ? *error : eigener;
  if (lauf.laserpruefmodus) {
    axis = 0;
    scale = 1;
  }
  lauf.signalperiode = signalperiode_der_skala(scale);
  lauf.lesefehler = 0;
  int n = fnl_OptionWert(61) > 0 ? 5 * fnl_OptionWert(61) : 1;
  if (axis == 0 && fnl_OptionWert(101) != 0 && lauf.sendeanforderung) fni_MittelwertSenden(0);

  fehler = 0;
  double summe = 0.0;
  int gute = 0;
  leseschleife_beginnen();
  for (int i = 0; i < n; ++i) {
    double wert = 0.0;
    lauf.lesefehler = 0;
    bool gut = stichprobe(axis, scale, wert);
    if (fehler == 0) fehler = lauf.lesefehler;
    if (!gut || lauf.lesefehler != 0) {
      if (fehler == 0) fehler = 1;  // a failed sample is never a good one
      continue;
    }
    summe += wert;
    ++gute;
  }
  leseschleife_beenden();
  if (gute == 0) return KEIN_WERT;

  double mittel = summe / gute;
  mittel = fnd_AchsKorrektur(scale, mittel);
  mittel = fnd_TemperaturKorrektur(axis, mittel);

  if (lauf.messkopfmodus != 0 && axis == 0 && !lauf.simulationsbetrieb) {
    if (!eingestellte_zaehlerart().messkopf) {
      fehler = 11;
      return mittel;
    }
    double basis = mittel;
    double ergebnis = basis;
    double wert = 0.0;
    if (geraet.tasterkanal[2]) {
      if (kopfkanal(2, -0.02, 3, wert)) ergebnis += wert;
      else fehler = 11;
    } else {
      achswert[2] = 0.0;
    }
    if (geraet.tasterkanal[3]) {
      if (kopfkanal(3, 0.02, 4, wert)) ergebnis += wert;
      else fehler = 12;
    } else {
      achswert[3] = 0.0;
    }
    lauf.tasteranteil = ergebnis - basis;
    mittel = ergebnis;
  }
  return mittel;
}

// One reading of a serial gauge or display on a channel: 0 always; sets
// `lesefehler` 2 when the gauge gave no value. A read without value keeps
// the no-value mark in `achswert`.
extern "C" int fni_SeriellMesswert(int axis) {
  int platz = axis >= 0 && axis < 4 ? axis : 0;
  achswert[platz] = KEIN_WERT;
  if (seriell_warten < 0) {
    seriell_warten = fnl_OptionWert(40);
    if (seriell_warten > SERIELL_WARTEN_MAX) seriell_warten = SERIELL_WARTEN_MAX;
    if (seriell_warten < 0) seriell_warten = 0;
  }
  int warten = lauf.suchrichtung != 0 || lauf.umkehrmodus == 1 || lauf.umkehrmodus == -1
                   ? 0 : seriell_warten;
  double wert = 0.0;
  int antwort;
  if (glob.maschinentyp == 7) antwort = thermio_aufrufe.Messwert_SIP(axis, &wert, warten);
  else if (lauf.seriellanzeige == 1)
    antwort = thermio_aufrufe.Messwert_AE1I_Mitec(axis, &wert, warten);
  else if (lauf.seriellanzeige == 2) antwort = thermio_aufrufe.Messwert_ND281B(axis, &wert, warten);
  else if (lauf.seriellanzeige > 2)
    antwort = thermio_aufrufe.Messwert_232ab3(axis, &wert, warten,
                                              static_cast<unsigned>(lauf.seriellanzeige));
  else antwort = thermio_aufrufe.Messwert_AE1IH(axis, &wert, warten);
  lauf.lesefehler = 0;
  if (antwort != 0) {
    lauf.lesefehler = 2;
    return 0;
  }
  achswert[platz] = wert;
  lauf.achswertroh = wert;
  return 0;
}

// One laser reading in mm; an action above 0 closes the laser afterwards.
// The error receives the laser's error (0 good).
extern "C" double fnd_LaserMesswert(int32_t* error, int action) {
  int32_t eigener = 0;
  int32_t& fehler = error ? *error : eigener;
  if (asioslog) {
    if (action > 0) laseraufrufe = 0;
    if (++laseraufrufe <= LASERLOG_ZEILEN)
      plat::append_log("asios.log", "\n---> messwertfanu  action=%d zaehler=%d \n", action,
                       laseraufrufe);
  }
  if (lauf.laserzustand == 0) {
    if (fnl_OptionWert(52) == 1) lauf.laserrichtung = 1;
    int32_t e = 0;
    laser2_aufrufe.usb_laser(0, 0.0, &e);
    laser2_aufrufe.usb_laser(1, 0.0, &e);
    lauf.laserzustand = 2;
    lauf.laserstart = uhrzeit();
  }
  if (lauf.laserzustand == 2) {
    double jetzt = uhrzeit();
    if (lauf.laserpruefmodus || jetzt - lauf.laserstart > LASER_ANLAUF_S || jetzt < lauf.laserstart)
      lauf.laserzustand = 1;
  }
  fehler = 0;
  double wert = static_cast<double>(laser2_aufrufe.usb_laser(2, 0.0, &fehler)) / LASER_ZAEHLUNG_MM;
  if (fehler != 0) {
    plat::copy_text(lauf.lasertext, "-");
    action = 1;
    fnb_StarteLaser(2);
  } else {
    std::snprintf(lauf.lasertext, sizeof lauf.lasertext, "%12.5f", wert);
  }
  if (action > 0 && lauf.laserzustand != 0) {
    int32_t e = 0;
    laser2_aufrufe.usb_laser(3, 0.0, &e);
    lauf.laserzustand = 0;
  }
  wert *= lauf.laserrichtung;
  lauf.achswertroh = wert;
  if (!lauf.laserpruefmodus) wert = fnd_AchsKorrektur(1, wert);
  return wert;
}

// The IBR probe value times probe-display parameter 3 on machine type 15;
// 0 on other machines.
extern "C" double fnd_IBRMesswert(void) {
  if (glob.maschinentyp != 15) return 0.0;
  return IBR_wert(messsystem.tastertyp == 2 ? 8 : 1, 0) * amp.tasteranzeige[3];
}

// Sends the mean result of the points 1..20 measured so far that the point
// selection of the settings commands chose and that have a result, on the
// serial channel, signed and formatted with the result decimals (0 when no
// such point exists). Result 0.
extern "C" int fni_MittelwertSenden(int channel) {
  achswert[channel >= 0 && channel < 4 ? channel : 0] = KEIN_WERT;
  double summe = 0.0;
  int anzahl = 0;
  for (int p = 1; p <= PUNKTE_GESENDET && p <= akt.punkte; ++p) {
    // A point without a result has no value to average.
    if (!abfrage.punktauswahl[p] || fnb_PunktOhneErgebnis(p)) continue;
    summe += messpunkt[p][1];
    ++anzahl;
  }
  lauf.gesendetermittelwert = anzahl ? summe / anzahl : 0.0;
  double betrag = std::fabs(lauf.gesendetermittelwert);
  char text[48];
  sprint2d(text, &betrag, 11, akt.nachkommastellen);
  text[0] = lauf.gesendetermittelwert < 0.0 ? '-' : '+';
  thermio_aufrufe.Messwert_Tarnwig(channel, 0, 0, text);
  return 0;
}

// The IBR channel of the second-axis probe: 4, or 5 for the instrument
// types 6 and 7, one more for each of yoke device 2, sub-type 5 and second
// value source 2; at most 7.
extern "C" int fni_IBRKanal(void) {
  int k = amp.geraetetyp[0] == 6 || amp.geraetetyp[0] == 7 ? 5 : 4;
  if (lauf.jochgeraet == 2) ++k;
  if (amp.geraetetyp[1] == 5) ++k;
  if (lauf.zweitwertquelle == 2) ++k;
  return k > 7 ? 7 : k;
}
