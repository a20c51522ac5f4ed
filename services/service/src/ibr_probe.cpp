// The IBR probe adapter: IBR_wert over the IBR driver kit (ibr_ddk).
//
// Channel 0 finds the IBR modules on the kit's buses and assigns them to
// channels by type; channels 1 and 3..8 hand out the latest value of their
// module, reading the module only every so many calls (the polling mode,
// channel 9), because a read of the kit is slow against the measuring run's
// polling; channel 2 closes the kit; channel 10 reports the status event of
// channel 4. Probes "IMB-im" go to channels 1 and 8, modules "IMB-mi" to
// channel 3 (and a reserve slot), modules "IMB-dm" to channels 4 to 7.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "interfaces/ibr.h"
#include "internal.h"
#include "service/service.h"
#include "service/zustand.h"

namespace {

constexpr double kein_wert = 0.12345;  // answer of the channels that read nothing
constexpr const char* ddkdatei = "abc.ddk";
constexpr int kanalzahl = 9;  // channels 1..8 by their number; 0 and 2 hold nothing

// Module number (bus position) per channel, 0 for none; kept once assigned.
int16_t modul[kanalzahl] = {};
int16_t modul_reserve = 0;

double wert[kanalzahl] = {};     // cached value per channel
double rohwert[kanalzahl] = {};  // the kit's last answer per channel
int32_t aufrufzaehler = -1;      // calls since the last read, shared by all channels
int32_t lesezaehler[kanalzahl] = {};
int32_t schwelle = 0;
// Highest threshold: past it the call counter climbs by at most 7 x 8 + 1
// more calls (until one channel's own counter passes the skip count) before a
// read sets it back to 0, so it stays below the top of its range.
constexpr int32_t hoechste_schwelle = INT32_MAX - 1000;
int32_t auslassen = 8;

double faktor4 = 1.0;  // channel 4 is divided by it: 1.28 for 128-fold interpolation
bool faktor4_gesetzt = false;
bool statusereignis = false;
// The adapter before its first call, noted for the reset of tests.
const bool gemerkt = service::zustand().keep({{&modul, sizeof modul},
                                              {&modul_reserve, sizeof modul_reserve},
                                              {&wert, sizeof wert},
                                              {&rohwert, sizeof rohwert},
                                              {&aufrufzaehler, sizeof aufrufzaehler},
                                              {&lesezaehler, sizeof lesezaehler},
                                              {&schwelle, sizeof schwelle},
                                              {&auslassen, sizeof auslassen},
                                              {&faktor4, sizeof faktor4},
                                              {&faktor4_gesetzt, sizeof faktor4_gesetzt},
                                              {&statusereignis, sizeof statusereignis}});

// Puts a module into the first empty slot of a list.
void zuordnen(int16_t* const* plaetze, int anzahl, int16_t position) {
  for (int i = 0; i < anzahl; ++i) {
    if (*plaetze[i] == 0) {
      *plaetze[i] = position;
      return;
    }
  }
}

void initialisieren() {
  Device_PreInit(0, 1, 0, 0, 0, 0, 0);
  if (Device_Init(1, ddkdatei, 0, 0) > 0) {
    Device_Setup(1, ddkdatei, 0, "");
    Device_PreInit(0, 1, 0, 0, 0, 0, 0);
    Device_Init(1, ddkdatei, 0, 0);
  }
  int16_t* const dm[] = {&modul[4], &modul[5], &modul[6], &modul[7]};
  int16_t* const mi[] = {&modul[3], &modul_reserve};
  int16_t* const im[] = {&modul[1], &modul[8]};
  for (int bus = 1; bus <= 8; ++bus) {
    for (int position = 1; position <= 7; ++position) {
      char name[ibr_name_max + 1] = {};
      if (Device_GetName(2, ddkdatei, bus, 2, position, name) != 0) continue;
      name[ibr_name_max] = '\0';
      const int16_t nummer = static_cast<int16_t>(position);
      if (std::strcmp(name, "IMB-dm") == 0) {
        zuordnen(dm, 4, nummer);
      } else if (std::strcmp(name, "IMB-mi") == 0) {
        zuordnen(mi, 2, nummer);
      } else if (std::strcmp(name, "IMB-im") == 0) {
        zuordnen(im, 2, nummer);
      }
    }
  }
}

// Reads the module of a channel into its cached value; channel 4 is divided
// by the interpolation factor and reports a positive status as an event.
void modul_lesen(int kanal) {
  if (kanal == 4 && !faktor4_gesetzt) {
    faktor4 = LesenIniInterpolation() == 128 ? 1.28 : 1.0;
    faktor4_gesetzt = true;
  }
  int16_t aus = 0;
  int16_t status = 0;
  Device_ValueEx(1, modul[kanal], 0, &rohwert[kanal], &aus, 0, &status);
  wert[kanal] = rohwert[kanal];
  if (kanal == 4) {
    wert[kanal] /= faktor4;
    if (status > 0) statusereignis = true;
  }
}

// Polled read: the module is read only when the shared call counter has
// passed the threshold and then the channel's own counter the skip count.
double abfragen(int kanal) {
  ++aufrufzaehler;
  if (aufrufzaehler <= schwelle) return wert[kanal];
  ++lesezaehler[kanal];
  if (lesezaehler[kanal] > auslassen) {
    modul_lesen(kanal);
    lesezaehler[kanal] = 0;
    aufrufzaehler = 0;
  }
  return wert[kanal];
}

void abfragemodus(int m) {
  for (int k = 0; k < kanalzahl; ++k) {
    wert[k] = 0.0;
    rohwert[k] = 0.0;
    lesezaehler[k] = 0;
  }
  // Computed in 64 bits and kept clear of the counter's top, so that neither
  // the threshold of an extreme mode nor the call counter climbing to it
  // overflows.
  schwelle = static_cast<int32_t>(
      std::clamp<int64_t>(50 * (static_cast<int64_t>(m) - 4), INT32_MIN, hoechste_schwelle));
  switch (m) {
    case 0: schwelle = 400; break;
    case 1:
      schwelle = -1;
      auslassen = 0;
      break;
    case 2: schwelle = -1; break;
    case 3: schwelle = 8; break;
    case 4: schwelle = 25; break;
    default: break;
  }
}

bool lesekanal(int kanal) { return kanal == 1 || (kanal >= 3 && kanal <= 8); }

// The second reader's turn: the channels in their order, those asked for
// since their last read, the calls since the last read and the place in the
// order where the next search starts.
constexpr int reihe[7] = {1, 3, 4, 5, 6, 7, 8};
bool gefragt[kanalzahl] = {};
int reihum_zaehler = 0;
int naechster = 0;
// The turn before its first call, noted for the reset of tests.
const bool reihum_gemerkt = service::zustand().keep(gefragt, reihum_zaehler, naechster);

}  // namespace

namespace service {

// A second reader that serves the channels in turn: every fifth call the next
// channel of 1, 3, 4, 5, 6, 7, 8 that was asked for since its last read is
// read; the call answers the asked channel's cached value.
double IBR_wert_reihum(int kanal) {
  if (!lesekanal(kanal)) return kein_wert;
  gefragt[kanal] = true;
  if (++reihum_zaehler >= 5) {
    reihum_zaehler = 0;
    for (int i = 0; i < 7; ++i) {
      const int stelle = (naechster + i) % 7;
      const int k = reihe[stelle];
      if (!gefragt[k]) continue;
      modul_lesen(k);
      gefragt[k] = false;
      naechster = (stelle + 1) % 7;
      break;
    }
  }
  return wert[kanal];
}

}  // namespace service

extern "C" double IBR_wert(int kanal, int argument) {
  if (lesekanal(kanal)) return abfragen(kanal);
  switch (kanal) {
    case 0:
      initialisieren();
      return kein_wert;
    case 2:
      Device_DeInit();
      return kein_wert;
    case 9:
      abfragemodus(argument);
      return 0.0;
    case 10:
      if (statusereignis) {
        statusereignis = false;
        return 2.0;
      }
      return 0.0;
    default:
      return kein_wert;
  }
}
