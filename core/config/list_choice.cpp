// List-box choice of a parameter row: the entry the operator picked in a
// choice list is stored in the task data by the row's field code (one rule
// per code in a table), the results are marked as no longer valid where the
// change matters, and the field texts are refilled or the rows rebuilt.
// Entries beyond a table's count or capacity change nothing.
#include <cstdlib>

#include "config/parameter_internal.h"
#include "files/records_files_internal.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/setup.h"
#include "placeholders.h"
#include "platform/text.h"

using namespace kalk;

namespace {

constexpr int keine_regel = -1;
constexpr int kraftplaetze = 10;    // forces of the force table
constexpr int normalplaetze = 100;  // values of a setting-standard table
constexpr int drahtplaetze = 30;    // wires of a wire series
constexpr int kugelplaetze = 20;    // balls of a ball set
constexpr int rollenplaetze = 30;   // rollers of the roller set
constexpr int kontaktplaetze = 5;   // balls of a contact-ball table
constexpr int tprobeplaetze = 30;   // entries of the T-probe table

// Count of a value table (element 0), within its capacity.
int tabellenzahl(const double* tabelle, int plaetze) {
  const int n = static_cast<int>(tabelle[0] + 0.1);
  return n < 0 ? 0 : n > plaetze ? plaetze : n;
}

// Number of sets of a name table (entry 0 holds it as a text), within the
// sets the table has room for.
int satzzahl(const char* anzahltext, int plaetze) {
  const int n = std::atoi(anzahltext);
  return n < 0 ? 0 : n > plaetze ? plaetze : n;
}

// Whether entry n (1-based) is among the values a value table holds.
bool in_tabelle(int n, const double* tabelle, int plaetze) {
  return n >= 1 && n <= tabellenzahl(tabelle, plaetze);
}

// A size taken over: the results stay valid only when it is the same.
void groesse_setzen(double& ziel, double wert) {
  if (ziel != wert) akt.ausgewertet = 0;
  ziel = wert;
}

// Entry n of a value table taken over as a size (see groesse_setzen), with
// its number: answers ergebnis, or keine_regel (and nothing changes) when the
// table does not hold the entry.
int eintrag_setzen(int n, const double* tabelle, int plaetze, double& groesse, int32_t& nr,
                   int ergebnis) {
  if (!in_tabelle(n, tabelle, plaetze)) return keine_regel;
  groesse_setzen(groesse, tabelle[n]);
  nr = n;
  return ergebnis;
}

// The rule of a choice stored 0-based (entry 1 is 0) in its field; answers
// ergebnis.
template <int32_t* feld, int ergebnis>
int nullbasiert(int n) {
  *feld = n - 1;
  return ergebnis;
}

// The rules by field code; each stores entry n and answers the result, or
// keine_regel for an entry the table does not hold.
int kraft(int n) {
  return eintrag_setzen(n, messkraefte, kraftplaetze, akt.messkraft, akt.messkraftnr, 0);
}
// Field 8: the text of choice n (1..3); the pin sets of method 14 keep choice 3 and rebuild the
// rows.
int feld8(int n) {
  if (n < 1 || n > 3) return keine_regel;
  plat::copy_text(akt.feld8text, feld8auswahl[n]);
  const bool stifte = amp.mv == 14 && amp.satzart == 2;
  const int index = stifte ? 3 : n;
  if (akt.feld8wahl != index) akt.ausgewertet = 0;
  akt.feld8wahl = index;
  return stifte ? 2 : 0;
}
// Field 13: the inner setting standard n of its table, which the run then measures against.
int einstellnormal2(int n) {
  const int ergebnis =
      eintrag_setzen(n, normal2, normalplaetze, akt.referenznormal, akt.referenznormalnr, 0);
  // The chosen reference standard is the inner setting-standard size that
  // the run measures against.
  if (ergebnis != keine_regel) lauf.einstellmass_innen = akt.referenznormal;
  return ergebnis;
}
// Field 19: wire series n (1..3) with its name; the best-wire choice is forgotten.
int drahtreihe(int n) {
  if (n < 1 || n > satzzahl(drahtreihennamen[0], 3)) return keine_regel;
  akt.drahtreihe = n;
  plat::copy_text(akt.drahtreihename, drahtreihennamen[n]);
  bestwahl_vergessen(0);
  return 2;
}
// Field 20: wire n of the chosen wire series.
int draht(int n) {
  if (akt.drahtreihe < 1 || akt.drahtreihe > 3) return keine_regel;
  const double* reihe = drahtreihen + 31 * (akt.drahtreihe - 1);
  if (!in_tabelle(n, reihe, drahtplaetze)) return keine_regel;
  akt.draht = reihe[n];
  akt.drahtnr = n;
  return 0;
}
// A ball diameter taken over; a changed one also resets the probe
// calibration (its increment, state and offset): the probe was calibrated
// on the ball it had.
void kugel_setzen(double& ziel, double wert) {
  if (ziel != wert) {
    lauf.tasterkalibriert = 0;
    fnv_TesaNeukalib(0);
  }
  groesse_setzen(ziel, wert);
}
// Field 21: ball set n (1..6) with its name; the chosen ball is taken again from the new set and
// the best-ball choice is forgotten.
int kugelsatz(int n) {
  if (n < 1 || n > satzzahl(kugelsatznamen[0], 6)) return keine_regel;
  akt.kugelsatz = n;
  plat::copy_text(akt.kugelsatzname, kugelsatznamen[n]);
  const double* satz = kugelsaetze + 21 * (n - 1);
  if (akt.mekunr >= 1 && akt.mekunr <= kugelplaetze) kugel_setzen(akt.meku, satz[akt.mekunr]);
  bestwahl_vergessen(1);
  return 2;
}
// Field 22: ball n of the chosen ball set.
int kugel(int n) {
  if (akt.kugelsatz < 1 || akt.kugelsatz > 6) return keine_regel;
  const double* satz = kugelsaetze + 21 * (akt.kugelsatz - 1);
  if (!in_tabelle(n, satz, kugelplaetze)) return keine_regel;
  kugel_setzen(akt.meku, satz[n]);
  akt.mekunr = n;
  return 0;
}
// Fields 23 and 67: roller n of the roller set, the roller a gear task over rollers measures
// with; the gear ball chosen stays.
int rolle(int n) {
  return eintrag_setzen(n, rollen, rollenplaetze, konf.rollendurchmesser, konf.rollennr, 0);
}
// Field 31: taper ratio n (1..4).
int kegelverhaeltnis(int n) {
  if (n < 1 || n > 4) return keine_regel;
  kegelverhaeltnis_setzen(n);
  return 1;
}
// Field 32: the first taper flag (entry 1 sets it, 2 clears it).
int feld32(int n) {
  akt.kegelflag1 = 2 - n;
  return 0;
}
// Field 48: ball n of the chosen gear ball set.
int zahnradkugel(int n) {
  const int s = bericht.zahnradkugelsatz;
  if (s < 1 || s > 3) return keine_regel;
  return eintrag_setzen(n, zahnradkugeln + 31 * (s - 1), 30, bericht.kugelwahl, bericht.kugelnr, 0);
}
// Field 52: the gear kind (0-based); kind 2 under sub-method 2 measures outside.
int zahnradart(int n) {
  bericht.zahnradart = n - 1;
  if (amp.uv == 2 && n - 1 == 2) innenmessung = 0;
  return 2;
}
// Field 53: gear ball set n (1..3) with its name; a new set starts at its first ball.
int zahnradkugelsatz(int n) {
  if (n < 1 || n > satzzahl(zahnradsatznamen[0], 3)) return keine_regel;
  const bool neu = bericht.zahnradkugelsatz != n;
  bericht.zahnradkugelsatz = n;
  plat::copy_text(bericht.satzname, zahnradsatznamen[n]);
  if (neu) {
    groesse_setzen(bericht.kugelwahl, zahnradkugeln[31 * (n - 1) + 1]);
    bericht.kugelnr = 1;
  }
  return 1;
}
// Field 57: the variant of the method (sub-kind of method 19, set kind of method 14, taper variant
// of method 7).
int variante(int n) {
  if (amp.mv == 19) amp.unterart19 = n - 1;
  else if (amp.mv == 14) amp.satzart = n;
  else if (amp.mv == 7) fnv_KegelvarianteSetzen(n);
  return 2;
}
// Field 62: contact ball n of the stylus's contact-ball table.
int taststiftkugel(int n) {
  if (!in_tabelle(n, konf.kontaktkugeln[0], kontaktplaetze)) return keine_regel;
  konf.taststiftkugel = konf.kontaktkugeln[0][n];
  konf.kontaktkugelwahl[0] = n;
  return 0;
}
// Field 68: outer setting standard n of its table.
int einstellnormal1(int n) {
  return eintrag_setzen(n, normal1, normalplaetze, konf.normal1wahl, konf.normal1nr, 2);
}
// Field 80: the clamping direction (0-based); a change makes the results invalid.
int spannrichtung(int n) {
  if (messsystem.spannrichtung != n - 1) akt.ausgewertet = 0;
  messsystem.spannrichtung = n - 1;
  return 2;
}
// Field 82: the sub-choice of method 10 (0-based); other methods ignore it.
int verfahren10(int n) {
  if (amp.mv != 10) return 0;
  messsystem.verfahren10 = n - 1;
  return 2;
}
// Field 84: reference set n (1..3) with its name.
int referenzsatz(int n) {
  if (n < 1 || n > satzzahl(referenzsatznamen[0], 3)) return keine_regel;
  amp.referenzsatz = n;
  plat::copy_text(amp.referenzsatzname, referenzsatznamen[n]);
  return 2;
}
// Field 86: T-probe n of its table: its diameter as the ball, and its height.
int ttaster(int n) {
  // The T-probe table: diameters in elements 1..30, heights in 32..61.
  if (!in_tabelle(n, tprobe, tprobeplaetze)) return keine_regel;
  kugel_setzen(akt.meku, tprobe[n]);
  amp.tprobe_d = tprobe[n];
  amp.tprobe_h = tprobe[31 + n];
  amp.tprobeindex = n;
  return 0;
}
// Field 87: accessory n with its three parts.
int zubehoer(int n) {
  if (n < 1 || n > zubehoeranzahl()) return keine_regel;
  amp.zubehoerwahl = n;
  for (int i = 0; i < 3; ++i) amp.zubehoer[i] = zubehoertabelle(i, n);
  return 0;
}
// Field 99 changes nothing and answers the counter type.
int zaehler(int) { return glob.zaehlertyp; }

struct regel_t {
  int code;
  int (*regel)(int entry);
};
constexpr regel_t regeln[] = {
    {7, kraft},
    {8, feld8},
    {13, einstellnormal2},
    {19, drahtreihe},
    {20, draht},
    {21, kugelsatz},
    {22, kugel},
    {23, rolle},
    {28, nullbasiert<&akt.feld28schalter, 1>},  // the switch: entry 1 off, 2 on
    {31, kegelverhaeltnis},
    {32, feld32},
    {35, nullbasiert<&akt.kegelwahl, 2>},  // the taper choice
    {48, zahnradkugel},
    {52, zahnradart},
    {53, zahnradkugelsatz},
    {57, variante},
    {61, nullbasiert<&konf.taststiftwahl, 2>},  // the stylus choice
    {62, taststiftkugel},
    {63, nullbasiert<&par.pruefungsart, 0>},  // the kind of check
    {67, rolle},
    {68, einstellnormal1},
    {70, nullbasiert<&par.wahl70, 2>},               // choice 70
    {74, nullbasiert<&geraet.aufbiegungsmodus, 2>},  // the bending device's opening mode
    {80, spannrichtung},
    {82, verfahren10},
    {83, nullbasiert<&amp.aufbiegungsart, 2>},  // the opening kind
    {84, referenzsatz},
    {86, ttaster},
    {87, zubehoer},
    {99, zaehler},
};

}  // namespace

// Stores the entry (1-based) chosen in the list of the row at position
// (0..19): -1 when the row has no list rule or the entry is not in its table
// (nothing changes), 0 stored and the field texts refilled, 1 or 2 stored
// and the rows rebuilt; the counter type for code 99.
extern "C" int fnl_AuswahlListboxElement(int entry, int position) {
  if (position < 0 || position >= FELDCODES) return keine_regel;
  const int code = feldcode[position];
  for (const regel_t& r : regeln) {
    if (r.code != code) continue;
    const int ergebnis = r.regel(entry);
    if (code == 99 || ergebnis == keine_regel) return ergebnis;
    if (ergebnis == 0) fnv_ParameterfelderFuellen();
    else fnv_Messparameter(amp.mv, amp.uv);
    return ergebnis;
  }
  return keine_regel;
}

// The taper variant of method 7 by list entry: sets the taper method (and
// the inside switch) by sub-method and remembers it.
extern "C" void fnv_KegelvarianteSetzen(int entry) {
  if (amp.uv == 1) {
    if (entry == 1) {
      glob.kegelverfahren = 6;
      innenmessung = 1;
    } else if (entry == 2) {
      glob.kegelverfahren = 5;
    } else if (entry == 3) {
      glob.kegelverfahren = 2;
      if (innenmessung == 1) {
        akt.ausgewertet = 0;
        innenmessung = 0;
      }
    }
  } else if (amp.uv == 2) {
    glob.kegelverfahren = entry == 1 ? 3 : 4;
  } else {
    return;
  }
  konf.kegelmethode = glob.kegelverfahren;
}
