// The core's service for the temperature instruments: the serial temperature
// unit (5, 10 or 15 channels), the temperature module of the laser unit (its
// values through the temperature-lab program's file) and the ALMEMO data
// logger. Each kind is one row of `temperaturarten` with its detection,
// set-up, presence check and reading, which go through the thermio and
// laser2 seams; the settings dialog and its twin for the encoder-box screen,
// and the encoder box's start-up search, live here too.
#include <cstdlib>

#include "config/parameter_internal.h"
#include "config/value_texts.h"
#include "run/device_calls.h"
#include "config/parameter_internal.h"
#include "config/value_texts.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/text.h"
#include "service/service.h"

namespace kalk {
double kanalwerte[15];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt2 = kalk::zustand().keep(kanalwerte);
void kanal_fuer_temperatur(int c);
}  // namespace kalk

using namespace kalk;

namespace {

// Instrument kinds.
constexpr int TEMPERATURGERAET = 1;  // serial temperature unit
constexpr int TEMPERATURMODUL = 2;   // module of the laser unit
constexpr int DATENLOGGER = 3;       // ALMEMO data logger

constexpr unsigned MODUS_TEMPERATUR = 1225;  // mode flags of the temperature unit
constexpr int MODUL_GROESSTE_ANTWORT = 220000;  // a present module answers at most this
constexpr int LETZTER_PORT = 39;
constexpr int MINDESTKANAELE = 5;

char zyklustext[16];
char differenztext[16];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(zyklustext, differenztext);

// The temperature instrument kind of the report, and the readings of the temperature unit.
int& art() { return bericht.temperaturgeraet; }
double* t() { return tempeinst.temperatur; }

// Opens a port for a temperature instrument: 9600 Bd, no parity, 8 data
// bits, 1 stop bit, no handshake. True when the port opened.
bool port_oeffnen(int port) { return thermio_aufrufe.IniRS232(port, 9600, 1, 8, 1, 0, 0, 0) > 0; }

// Channels of the temperature unit on port p after setting its mode: status,
// mode 1225, status again.
int kanaele_fragen(int p, double warten) {
  port_oeffnen(p);
  fnv_WarteSekunden(warten);
  int status[4] = {0, 0, 0, 0};
  thermio_aufrufe.Temp10_status(p, status);
  thermio_aufrufe.Temp10_modus(p, MODUS_TEMPERATUR);
  status[1] = 0;
  thermio_aufrufe.Temp10_status(p, status);
  return status[1];
}

// Placeholder readings: the channels read 0..14 and T1..T6 0..5.
void platzhalter() {
  for (int i = 0; i < 15; ++i) kanalwerte[i] = i;
  for (int i = 0; i < 6; ++i) t()[i] = kanalwerte[i];
}

// Asks the data logger on a port; the logger's channel is the port's index.
bool logger_fragen(int port) {
  if (!port_oeffnen(port)) return false;
  return thermio_aufrufe.Ahlborn_check(port - 1) != 0;
}

// Present check of the serial temperature unit: at least five channels, or
// option 82 = 3 when mit82.
bool geraet_anwesend(bool mit82) {
  int k = kanaele_fragen(tempeinst.port, 0.1);
  return k >= MINDESTKANAELE || (mit82 && fnl_OptionWert(82) == 3);
}

// Present check of the laser unit's module: its answer to the status
// request (-1 a missing library, -2 a missing function) within what a
// present module answers.
bool modul_anwesend(bool) {
  int32_t antwort = -1;
  laser2_aufrufe.temp12gn(4, 0, &antwort);
  antwort = -1;
  laser2_aufrufe.temp12gn(2, 0, &antwort);
  return antwort >= 0 && antwort <= MODUL_GROESSTE_ANTWORT;
}

// Present check of the data logger on its stored port.
bool logger_anwesend(bool) { return logger_fragen(messsystem.loggerport); }

// Searches the data logger: its stored port first, then ports 1..39; a
// search that meets more than five ports that do not open beyond port 10
// gives up. The port found becomes unit and logger port.
bool logger_suchen() {
  if (messsystem.loggerport > 0 && logger_fragen(messsystem.loggerport)) {
    tempeinst.port = messsystem.loggerport;
    return true;
  }
  int fehler = 0;
  for (int p = 1; p <= LETZTER_PORT; ++p) {
    if (!port_oeffnen(p)) {
      ++fehler;
    } else if (thermio_aufrufe.Ahlborn_check(p - 1) != 0) {
      tempeinst.port = p;
      messsystem.loggerport = p;
      return true;
    }
    if (p > 10 && fehler > 5) break;
  }
  return false;
}

// Reads the serial temperature unit's channels (in mode 4 at most every
// 30 s) into T1..T5; with option 82 = 3 they read 20.0, 20.1, ...; the
// channel option 97 names is the air temperature T6.
void geraet_lesen(unsigned mode) {
  if (mode == 4 && !fni_Intervall(30)) return;
  int status[3] = {0, 0, 0};
  thermio_aufrufe.Temp10_orlepp(tempeinst.port, tempeinst.kanalzahl, 0, kanalwerte, status);
  int luft = fnl_OptionWert(97);
  for (int i = 1; i <= 5; ++i) {
    t()[i - 1] = fnl_OptionWert(82) == 3 ? 20 + 0.1 * (i - 1) : kanalwerte[i - 1];
    if (luft == i) {
      t()[5] = t()[i - 1];
      t()[i - 1] = -1;
    }
  }
}

// Reads the laser unit's module: each of T1..T5 is asked of the module and
// taken from the temperature-lab program's file.
void modul_lesen(unsigned) {
  for (int i = 1; i <= 5; ++i) {
    int32_t out = 0;
    laser2_aufrufe.temp12gn(3, i - 1, &out);
    t()[i - 1] = fnd_TemperaturAusIni(i);
  }
}

// Reads the data logger's T1..T6 with the cycle time (at least 30 s in mode
// 4) in the logger mode of the set-up; with option 30 = 1 a T5 above 1
// stands for T3 and T4 when they read below 1.
void logger_lesen(unsigned mode) {
  double intervall = tempeinst.zykluszeit;
  if (mode == 4 && intervall < 30) intervall = 30;
  int loggermodus = einrichtung.typ6variante + einrichtung.typ9variante;
  if (loggermodus > 0 && einrichtung.kanalquelle != 0) loggermodus += 10;
  if (einrichtung.layoutzustand) loggermodus = 3;
  thermio_aufrufe.Ahlborn_werte(tempeinst.port - 1, &t()[0], &t()[1], &t()[2], &t()[3], &t()[4],
                                &t()[5], intervall, loggermodus);
  if (fnl_OptionWert(30) == 1 && t()[4] > 1 && t()[2] < 1 && t()[3] < 1) {
    t()[2] = t()[3] = t()[4];
  }
}

// Detects the serial temperature unit on port 1, else port 2: present with
// at least five channels (always with option 82 = 3).
bool geraet_erkennen(int& kanaele) {
  kanaele = kanaele_fragen(1, 0.05);
  if (kanaele < MINDESTKANAELE) {
    tempeinst.port = 2;
    kanaele = kanaele_fragen(2, 0.05);
  }
  bool vorhanden = kanaele >= MINDESTKANAELE;
  if (fnl_OptionWert(82) == 3) vorhanden = true;
  return vorhanden;
}

// Sets the detected temperature unit up: its channels, and its cycle time
// sent to it between a break and a continue.
void geraet_einrichten(int kanaele) {
  tempeinst.kanalzahl = kanaele;
  int alt = 0;
  thermio_aufrufe.Temp10_zykluszeit(tempeinst.port, 0, &alt);
  thermio_aufrufe.Temp10_break(tempeinst.port);
  int z = tempeinst.zykluszeit;
  thermio_aufrufe.Temp10_zykluszeit(tempeinst.port, 1, &z);
  tempeinst.zykluszeit = z;
  thermio_aufrufe.Temp10_cont(tempeinst.port);
}

// Detects the laser unit's module: present when the temperature-lab
// program's file gives T1 at 5 or more.
bool modul_erkennen(int&) { return fnd_TemperaturAusIni(1) >= 5; }

// Detects the data logger by its search.
bool logger_erkennen(int&) { return logger_suchen(); }

// One temperature instrument kind: its number (`bericht.temperaturgeraet`),
// its name, and its detection (from port 1 on; true when present, with the
// channels it answered), its set-up once detected (none for no function),
// its presence check (without changing unit, logger port or the present
// switch; mit82: option 82 = 3 makes the temperature unit present) and its
// reading in mode 0, 1 or 4.
struct Temperaturart {
  int art;
  const char* name;
  bool (*erkennen)(int& kanaele);
  void (*einrichten)(int kanaele);
  bool (*anwesend)(bool mit82);
  void (*lesen)(unsigned mode);
};

constexpr Temperaturart temperaturarten[] = {
    {TEMPERATURGERAET, "Temperaturgeraet", geraet_erkennen, geraet_einrichten, geraet_anwesend,
     geraet_lesen},
    {TEMPERATURMODUL, "Temperaturmodul", modul_erkennen, nullptr, modul_anwesend, modul_lesen},
    {DATENLOGGER, "Datenlogger", logger_erkennen, nullptr, logger_anwesend, logger_lesen},
};

// The row of the report's temperature instrument kind, none for another.
const Temperaturart* temperaturart() {
  for (const Temperaturart& a : temperaturarten)
    if (a.art == art()) return &a;
  return nullptr;
}

// Present check of the instrument of the stored kind, with placeholder
// readings first: 1 present, else 0.
int anwesend(bool mit82) {
  platzhalter();
  const Temperaturart* a = temperaturart();
  return a && a->anwesend(mit82) ? 1 : 0;
}

// Reads all temperatures of the instrument found (modes 0, 1 and 4); with
// option 30 = 1 T5 reads 0, and on the layout stand a T2 outside 1..150 is T5.
void lesen(unsigned mode) {
  if (const Temperaturart* a = temperaturart()) a->lesen(mode);
  if (fnl_OptionWert(30) == 1) t()[4] = 0;
  if (einrichtung.layoutzustand && (t()[1] < 1 || t()[1] > 150)) t()[1] = t()[4];
  lauf.lufttemperatur = t()[5];
}

// Detects and sets up the instrument of the stored kind.
void erkennen() {
  platzhalter();
  if (!akt.temperaturkorrektur) {
    tempeinst.vorhanden = 0;
    return;
  }
  tempeinst.port = 1;
  int kanaele = 0;
  const Temperaturart* a = temperaturart();
  tempeinst.vorhanden = a && a->erkennen(kanaele) ? 1 : 0;
  if (!tempeinst.vorhanden) return;
  int c = tempeinst.port - 1 < 1 ? tempeinst.port - 1 : 1;
  kanal_fuer_temperatur(c < 0 ? 0 : c);
  if (a->einrichten) a->einrichten(kanaele);
}

// The cycle time goes to the temperature unit.
void zyklus_senden() {
  fnv_WarteSekunden(0.1);
  thermio_aufrufe.Temp10_break(tempeinst.port);
  int z = tempeinst.zykluszeit;
  thermio_aufrufe.Temp10_zykluszeit(tempeinst.port, 1, &z);
  fnv_WarteSekunden(0.1);
  thermio_aufrufe.Temp10_cont(tempeinst.port);
}

// Store action of the two dialogs.
void speichern(int* kind, char** zyklus, char** differenz) {
  if (*kind != 0) {
    akt.temperaturkorrektur = 1;
    if (*kind == 4) tempeinst.vorhanden = 0;
  } else {
    akt.temperaturkorrektur = 0;
    tempeinst.vorhanden = 0;
  }
  if (*kind >= 1 && *kind <= 3) {
    if (tempeinst.vorhanden && art() == *kind) {
      int z = (zyklus && *zyklus) ? std::atoi(*zyklus) : 0;
      if (z >= 6 && z <= 60) tempeinst.zykluszeit = z;
      double d = (differenz && *differenz) ? std::atof(*differenz) : 0;
      if (d > 0.005) tempeinst.temperaturdifferenz = d;
    } else {
      art() = *kind;
      fnl_IniTempInstrument(0);
      if (!tempeinst.vorhanden) *kind = 4;
    }
  }
  if (*kind < 1 || *kind > 3) {
    tempeinst.vorhanden = 0;
  } else {
    art() = *kind;
  }
}

// Hands out the cycle and difference texts, or the texts without an
// instrument.
void texte(char** zyklus, char** differenz, const char* ohne_z, const char* ohne_d) {
  if (tempeinst.vorhanden) {
    kalk::zahltext(zyklustext, sizeof zyklustext, tempeinst.zykluszeit, 3, 0);
    kalk::zahltext(differenztext, sizeof differenztext, tempeinst.temperaturdifferenz, 4, 2);
  } else {
    plat::copy_text(zyklustext, ohne_z);
    plat::copy_text(differenztext, ohne_d);
  }
  if (zyklus) *zyklus = zyklustext;
  if (differenz) *differenz = differenztext;
}

// Load, apply and store actions of the two dialogs. The kind is the
// caller's: without one, load hands nothing out and apply and store do
// nothing, since there is no choice to act on.
void dialog(int action, int* kind, char** zyklus, char** differenz, bool encoder) {
  if (action == 0) {
    if (encoder) {
      fnl_IniDantrel(0);
    } else {
      int gezeigt = 4;
      if (akt.temperaturkorrektur && tempeinst.vorhanden) fnl_IniTempInstrument(0);
      if (tempeinst.vorhanden) gezeigt = art();
      if (!akt.temperaturkorrektur) gezeigt = 0;
      if (kind) *kind = gezeigt;
    }
  } else if (action == 1) {
    if (kind && art() == TEMPERATURGERAET && *kind == 1) zyklus_senden();
  } else if (action == 2) {
    if (kind) speichern(kind, zyklus, differenz);
  }
}

}  // namespace

// The temperature-instrument service: 0 detect, set up and read; 1 read; 2
// presence check; 3 nothing; 4 read at most every 30 s.
extern "C" int fnl_IniTempInstrument(unsigned mode) {
  if (fnl_OptionWert(102) > 0) {
    akt.temperaturkorrektur = 1;
    messsystem.loggerport = fnl_OptionWert(102);
  }
  switch (mode) {
    case 0:
      erkennen();
      if (tempeinst.vorhanden) lesen(mode);
      return -1;
    case 1:
    case 4:
      if (tempeinst.vorhanden) lesen(mode);
      return -1;
    case 2:
      return anwesend(true);
    case 3:
      return 0;
    default:
      return -1;
  }
}

// The temperature-unit dialog: load, apply or store by action with the kind, cycle and difference
// texts (blank without a unit); unit gets its port.
extern "C" void fnv_TempPar(int action, int* kind, char** cycle, char** difference, int* unit) {
  dialog(action, kind, cycle, difference, false);
  texte(cycle, difference, " ", " ");
  if (unit) *unit = tempeinst.port;
}

// The same dialog for the encoder's temperature ("+" and "-" without a unit); unit gets the
// encoder's port.
extern "C" void fnv_Dantrel(int action, int* kind, char** cycle, char** difference, int* unit) {
  dialog(action, kind, cycle, difference, true);
  texte(cycle, difference, "+", "-");
  if (unit) *unit = amp.encoderport;
}

// The encoder box: 0 search and set up; 2 presence check of the temperature
// instrument; 3 answers 0; any other mode -1.
extern "C" int fnl_IniDantrel(int mode) {
  if (mode == 2) return anwesend(false);
  if (mode == 3) return 0;
  if (mode != 0) return -1;
  int aktion = amp.geraetetyp[0] == 5 ? 4 : 1;
  if (einrichtung.kanalquelle == 3) aktion += 10;
  int test = fnl_OptionWert(95) != 0 ? 1 : 0;
  int skala1 = geraet.massstabindex[0] - 1, richtung1 = geraet.zaehlrichtung[0] > 1 ? 1 : 0;
  int skala2 = geraet.massstabindex[1] - 1, richtung2 = geraet.zaehlrichtung[1] > 1 ? 1 : 0;
  int gefunden = 0;
  double wert = 0;
  for (int p = 3; p <= LETZTER_PORT && !gefunden; ++p) {
    if (thermio_aufrufe.IniRS232(p, 115200, 1, 8, 1, 0, 0, 1) <= 0) continue;
    if (thermio_aufrufe.Dantrel_check(aktion, skala1, richtung1, test, &wert) == 0) continue;
    int quelle = einrichtung.kanalquelle;
    if (quelle >= 3 && quelle <= 5)
      thermio_aufrufe.Dantrel_check(5, skala2, richtung2, test, &wert);
    gefunden = p;
  }
  if (einrichtung.layoutzustand) {
    for (int p = gefunden > 0 ? gefunden : 3; p <= LETZTER_PORT; ++p) {
      if (thermio_aufrufe.IniRS232_Dantrel2(p, 115200, 1, 8, 1, 0, 0, 1) == 0) continue;
      if (thermio_aufrufe.Dantrel_check_pexal(aktion, skala1, richtung1, test, &wert) != 0) break;
    }
  }
  if (gefunden) {
    einrichtung.encoderbox = 1;
    amp.encoderport = gefunden;
    thermio_aufrufe.Dantrel_check(2, 0, 0, test, &wert);
  }
  return -1;
}
