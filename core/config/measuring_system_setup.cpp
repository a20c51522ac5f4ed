// Measuring-system set-up at start: the machine type from the configured
// instrument, its variants and layout state, the forces, the logs and the
// serial point output, and the start of the vertical stand, the IBR probe,
// the temperature instrument and the encoder box. Holds the set-up record
// `einrichtung` that the rest of the core reads.
#include <algorithm>

#include "run/device_calls.h"
#include "config/parameter_internal.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/setup.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "service/service.h"

namespace kalk {

einrichtung_t einrichtung{};
// Noted with its start values for the reset of tests.
const bool einrichtung_gemerkt = zustand().keep({{&einrichtung, sizeof einrichtung}});

// Mode 3 is not offered on this machine type (the mode radio turns it into 1).
int einrichtung_flag_a() { return einrichtung.modus3gesperrt; }
// The type-12 instrument (two displays) is set up.
int einrichtung_flag_b() { return einrichtung.typ12schalter; }
// Probe setting n: 1 the inductive-probe card, 2 the IBR probe is the probe
// interface, 3 the second display of types 6 and 12 is on; 0 for other n.
int einrichtung_tastereinstellung(int n) {
  switch (n) {
    case 1: return messsystem.tastertyp == 1 ? 1 : 0;
    case 2: return messsystem.tastertyp == 2 ? 1 : 0;
    case 3: return einrichtung.zweitanzeige;
    default: return 0;
  }
}

}  // namespace kalk

using namespace kalk;

namespace {

constexpr int instrumentzeilen = 16;  // rows of the instrument code tables
constexpr int kraftplaetze = 10;      // forces the force table holds
constexpr int ibr_kanal_init = 0;     // IBR adapter: find the modules
constexpr int ibr_kanal_abfrage = 9;  // IBR adapter: polling value

// Stand model of the vertical stand by option 34 (VUDDE250_Address).
int standmodell(int option) {
  switch (option) {
    case 1: return 640;
    case 2: return 672;
    default: return 720;
  }
}

// The IBR probe is needed by this set-up: hands the polling value to the
// adapter and has it find its modules.
void ibr_einrichten() {
  const int typ = amp.geraetetyp[0], untertyp = amp.geraetetyp[1];
  const bool noetig = messsystem.tastertyp == 2 || messsystem.yquelle == 2 ||
                      amp.tasterbetriebsart == 2 || untertyp == 5 || typ == 6 || typ == 7 ||
                      (glob.maschinentyp == 15 && typ < 8) || einrichtung.kanalquelle == 6;
  if (!noetig) return;
  IBR_wert(ibr_kanal_abfrage, amp.ibrteiler);
  IBR_wert(ibr_kanal_init, 0);
}

// The forces: at least two in the table, the selected number within it and
// its value taken as the task's force.
void kraefte_einrichten() {
  int anzahl = static_cast<int>(messkraefte[0]);
  if (anzahl < 2) anzahl = 2;
  if (anzahl > kraftplaetze) anzahl = kraftplaetze;
  messkraefte[0] = anzahl;
  akt.messkraftnr = std::clamp(akt.messkraftnr, 1, anzahl);
  akt.messkraft = messkraefte[akt.messkraftnr];
}

}  // namespace

// Opens the encoder box when the instrument type reads it (types 4 and 5).
extern "C" void fnv_IniDantrelGeraet(void) {
  if (amp.geraetetyp[0] == 4 || amp.geraetetyp[0] == 5) fnl_IniDantrel(0);
}

// Sets the measuring system up once at start, after the state file has been
// read. out1..out8 receive the layout values of the shell (serial last
// position, 0, 1, the two warning options, serial instrument, the variant's
// layout code, the instrument type code); the result is the machine-type
// code for the screen.
extern "C" int fni_TypMessgeraet(int* out1, int* out2, int* out3, int* out4, int* out5, int* out6,
                                 int* out7, int* out8) {
  int a[8] = {0, 0, 1, fnl_OptionWert(36), fnl_OptionWert(37), amp.geraetetyp[0] > 7 ? 1 : 0, 0, 0};
  einrichtung.ausgabemodus = einrichtung.dateiausgabe = einrichtung.testmodus = 0;
  glob.log = fnl_OptionWert(24);
  einrichtung.zahnradlog = fnl_OptionWert(83);
  einrichtung.zweikartenlog = fnl_OptionWert(12);
  par.anzeigevorgabe = 2;
  einrichtung.zeichenpause = fnl_OptionWert(6);
  // A new set-up starts from no type: nothing of a type set up before stays.
  einrichtung.typ6variante = einrichtung.typ9variante = einrichtung.typ7schalter = 0;
  einrichtung.typ12schalter = einrichtung.layoutzustand = einrichtung.modus3gesperrt = 0;
  lauf.zweikartenmodus = 0;

  // The instrument code tables, by the configured instrument.
  messsystem.modellindex = std::clamp(messsystem.modellindex, 0, instrumentzeilen - 1);
  const int zeile = messsystem.modellindex;
  if (serv_Instrumentcode(2, zeile) == 0) messsystem.zweitgeraet = 0;
  if (serv_Instrumentcode(4, zeile) == 0) messsystem.yquelle = 0;
  int mt = serv_Instrumentcode(0, zeile);
  if (serv_Instrumentcode(5, zeile) == 0) einrichtung.kanalquelle = 0;
  lauf.vertikalstand = messsystem.standart != 0 ? 1 : 0;

  lauf.ohneReferenz = mt == 14 ? 2 : fnl_OptionWert(20);
  if (mt == 13) {
    lauf.zweikartenmodus = 1;
    messsystem.zweitgeraet = 1;
  }
  if (mt < 1) mt = 1;
  a[7] = mt;
  if (mt == 3) mt = 1;

  const int variante = messsystem.unterauswahl;
  if (mt == 9) einrichtung.typ9variante = variante;
  if (mt == 6) {
    einrichtung.typ6variante = variante;
    if (fnl_OptionWert(38)) {
      einrichtung.layoutzustand = 3;
      einrichtung.anzeigeschalter[0] = 0;
    }
  }
  if (mt == 12) {
    einrichtung.typ12schalter = 1;
    einrichtung.typ6variante = variante + 1;
    const int v = (variante < 0 || variante > 8) ? 0 : variante;
    if (v > 5) {
      einrichtung.layoutzustand = 1;
      einrichtung.anzeigeschalter[0] = einrichtung.anzeigeschalter[1] = 0;
    } else {
      einrichtung.layoutzustand = 2;
      einrichtung.zweitanzeige = 1;
    }
    a[7] = v + 17;
  } else if (mt != 6) {
    einrichtung.zweitanzeige = 0;
  }

  kraefte_einrichten();

  int& modus = akt.messsystemmodus;
  auto wie_typ6 = [&]() {
    if (modus == 2) modus = 1;
    if (modus != 3) a[6] = 1;
    if (einrichtung.layoutzustand) a[6] = einrichtung.layoutzustand + 1;
    mt = 1;
  };
  switch (mt) {
    case 1: break;
    case 6: wie_typ6(); break;
    case 12:
      if (modus == 3) modus = 1;
      einrichtung.modus3gesperrt = 1;
      wie_typ6();
      break;
    case 7:
      einrichtung.typ7schalter = 1;
      einrichtung.aktanzeige = 0;
      if (modus == 3) modus = 1;
      einrichtung.modus3gesperrt = 1;
      break;
    case 9:
      if (modus == 2) modus = 1;
      if (einrichtung.typ9variante != 3) a[6] = 1;
      break;
    default:
      if (mt == 4) {
        vertikal_aufrufe.vuddeinit(standmodell(fnl_OptionWert(34)));
        messkraefte[0] = 1;
        messkraefte[1] = 1.0;
        akt.messkraftnr = 1;
        akt.messkraft = 1.0;
      }
      einrichtung.aktanzeige = 0;
      if (modus == 3) modus = 1;
      einrichtung.modus3gesperrt = 1;
      break;
  }
  glob.maschinentyp = mt;

  a[0] = ((seriell.kanal[0].verwendung == 2 || seriell.kanal[1].verwendung == 2) &&
          fnl_OptionWert(17) != 0)
             ? 1
             : 0;
  if (const int punkte = fnl_OptionWert(16); punkte != 0)
    einrichtung.ausgabemodus = punkte == 2 ? 2 : 1;
  if (fnl_OptionWert(18)) einrichtung.dateiausgabe = 1;
  if (fnl_OptionWert(24)) einrichtung.testmodus = 1;

  fnv_KorrekturwerteEinlesen();

  int r = mt;
  if (einrichtung.typ7schalter) r = 7;
  if (einrichtung.typ6variante) r = 6;
  if (einrichtung.typ9variante) r = 9;

  if (akt.temperaturkorrektur && tempeinst.vorhanden) fnl_IniTempInstrument(0);
  einrichtung.anzeigeart = fnl_OptionWert(73);
  if (fnl_OptionWert(89)) einrichtung.farbwert = 41;
  ibr_einrichten();
  fnv_IniDantrelGeraet();

  int* const aus[8] = {out1, out2, out3, out4, out5, out6, out7, out8};
  for (int i = 0; i < 8; ++i)
    if (aus[i]) *aus[i] = a[i];
  return r;
}
