// The two serial instrument channels: what is connected to each and its line
// settings, shown and edited in the settings dialog through one action-code
// export. The stored records live in `seriell`; the dialog works on copies.
// The temperature instrument takes over a channel when it is found, and the
// dialog keeps the two channels from holding the same kind of device.
#include <cstdio>

#include "config/parameter_internal.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/text.h"
#include "run/run_internal.h"

using namespace kalk;

namespace {

constexpr int NICHTS = 4;        // kind: nothing connected

kanalsatz_t arbeitskopie[2];
int gewaehlt = 0;                // channel selected for editing
int zuletzt[2] = {NICHTS, NICHTS};  // kinds last shown
char kanaltext[2][32];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(arbeitskopie, gewaehlt, zuletzt, kanaltext);

// The fixed line settings of a kind; kinds 2 and 4 keep theirs.
void feste_einstellungen(kanalsatz_t& k, int art) {
  if (art == 1) {
    k.baud = bericht.temperaturgeraet == 2 ? 4 : 3;
    k.paritaet = 1;
    k.datenbits = 2;
    k.stoppbits = 1;
  } else if (art == 3) {
    k.baud = 3;
    k.paritaet = 2;
    k.datenbits = 1;
    k.stoppbits = 1;
  }
}

// The settings text of a channel: " 9600,N,8,1"; empty for kind 4.
void einstellungstext(char* text, size_t groesse, const kanalsatz_t& k, int art) {
  static const char* const baud[] = {" 2400", " 4800", " 9600", "19200"};
  static const char paritaet[] = {'N', 'O', 'E'};
  if (art == NICHTS) {
    text[0] = 0;
    return;
  }
  const char* b = (k.baud >= 1 && k.baud <= 4) ? baud[k.baud - 1] : "     ";
  char p = (k.paritaet >= 1 && k.paritaet <= 3) ? paritaet[k.paritaet - 1] : '?';
  std::snprintf(text, groesse, "%s,%c,%d,%d", b, p, k.datenbits == 1 ? 7 : 8,
                k.stoppbits == 2 ? 2 : 1);
}

// The counter unit code: from option 28 when not yet set, 232 for the
// instrument types above 7, 1 in simulation mode.
void zaehlertyp_setzen() {
  if (glob.zaehlertyp == 0) glob.zaehlertyp = fnl_OptionWert(28);
  if (amp.geraetetyp[0] > 7) glob.zaehlertyp = ZAEHLER_SERIELL;
  if (lauf.simulationsbetrieb) glob.zaehlertyp = 1;
}

// Result code of a channel and its fixed settings, by its kind.
int kanal_pruefen(int kanal, int art) {
  int r = 0;
  if (art == 1) {
    if (tempeinst.vorhanden) r = bericht.temperaturgeraet;
    feste_einstellungen(arbeitskopie[kanal], 1);
  } else if (art == 3) {
    r = einrichtung.typ7schalter ? 5 : 4;
    feste_einstellungen(arbeitskopie[kanal], 3);
  }
  return r;
}

}  // namespace

namespace kalk {

// A temperature instrument found on a unit takes its channel over: channel c
// becomes kind 1, the other channel gives up kind 1.
void kanal_fuer_temperatur(int c) {
  kanalsatz_t& k = seriell.kanal[c];
  k.verwendung = 1;
  feste_einstellungen(k, 1);
  kanalsatz_t& andere = seriell.kanal[1 - c];
  if (andere.verwendung == 1) andere.verwendung = NICHTS;
}

}  // namespace kalk

// The serial settings dialog: 0 load, 1 store, 2 choose a kind from the
// combined list, 5 select a channel for editing, 6 store the edited line
// settings; every action but 5 then hands out the result codes and texts of
// both channels. k1, k2, r1 and r2 are read and written; one that is null
// is not touched and counts as unchanged (the kinds last shown, the line
// setting of the working copy); out, text1 and text2 are only written.
extern "C" void fnv_EinstellungenSeriell(unsigned action, int* k1, int* k2, int* r1, int* r2,
                                         int* out, char** text1, char** text2) {
  int art1 = k1 ? *k1 : zuletzt[0];
  int art2 = k2 ? *k2 : zuletzt[1];
  int rueck1 = r1 ? *r1 : 0;
  int rueck2 = r2 ? *r2 : 0;
  auto aushaendigen = [&]() {
    if (k1) *k1 = art1;
    if (k2) *k2 = art2;
    if (r1) *r1 = rueck1;
    if (r2) *r2 = rueck2;
  };
  switch (action) {
    case 0:
      zaehlertyp_setzen();
      art1 = seriell.kanal[0].verwendung;
      art2 = seriell.kanal[1].verwendung;
      arbeitskopie[0] = seriell.kanal[0];
      arbeitskopie[1] = seriell.kanal[1];
      if (out) *out = glob.zaehlertyp == ZAEHLER_SERIELL ? 2 : 0;
      if (tempeinst.vorhanden && tempeinst.port == 1 && art1 != 3) {
        art1 = 1;
        if (art2 == 1) art2 = NICHTS;
      }
      if (tempeinst.vorhanden && tempeinst.port == 2 && art2 != 3) {
        art2 = 1;
        if (art1 == 1) art1 = NICHTS;
      }
      break;
    case 1:
      if (zuletzt[0] == 1) {
        tempeinst.port = 1;
      } else if (zuletzt[1] == 1) {
        tempeinst.port = 2;
      } else {
        tempeinst.vorhanden = 0;
      }
      for (int c = 0; c < 2; ++c) {
        seriell.kanal[c] = arbeitskopie[c];
      }
      seriell.kanal[0].verwendung = art1;
      seriell.kanal[1].verwendung = art2;
      if (glob.zaehlertyp == ZAEHLER_SERIELL) {
        akt.messsystemmodus = 4;
        if (art1 == 3) akt.messsystemmodus = 1;
        else if (art2 == 3) akt.messsystemmodus = 2;
      }
      break;
    case 2: {
      int wahl = k1 ? art1 : 0;
      if (wahl >= 1 && wahl <= 4) {
        art1 = wahl;
        art2 = zuletzt[1] == wahl ? NICHTS : zuletzt[1];
      } else if (wahl >= 5 && wahl <= 8) {
        art2 = wahl - 4;
        art1 = zuletzt[0] == wahl - 4 ? NICHTS : zuletzt[0];
      } else {
        art1 = zuletzt[0];
        art2 = zuletzt[1];
      }
      break;
    }
    case 5: {
      gewaehlt = k1 && art1 == 1 ? 1 : 0;
      const kanalsatz_t& k = arbeitskopie[gewaehlt];
      art1 = k.baud;
      art2 = k.paritaet;
      rueck1 = k.datenbits;
      rueck2 = k.stoppbits;
      aushaendigen();
      return;
    }
    case 6: {
      kanalsatz_t& k = arbeitskopie[gewaehlt];
      if (k1) k.baud = art1;
      if (k2) k.paritaet = art2;
      if (r1) k.datenbits = rueck1;
      if (r2) k.stoppbits = rueck2;
      art1 = zuletzt[0];
      art2 = zuletzt[1];
      break;
    }
    default:
      break;
  }
  rueck1 = kanal_pruefen(0, art1);
  rueck2 = kanal_pruefen(1, art2);
  for (int c = 0; c < 2; ++c) arbeitskopie[c].verwendung = c == 0 ? art1 : art2;
  einstellungstext(kanaltext[0], sizeof kanaltext[0], arbeitskopie[0], art1);
  einstellungstext(kanaltext[1], sizeof kanaltext[1], arbeitskopie[1], art2);
  if (text1) *text1 = kanaltext[0];
  if (text2) *text2 = kanaltext[1];
  zuletzt[0] = art1;
  zuletzt[1] = art2;
  aushaendigen();
}
