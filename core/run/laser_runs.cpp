// Laser start and the two runs that check an axis against a reference: the
// acceptance run, which latches the counter card at fixed target positions
// while the operator drives the axis, and the correction-value run, which
// records or verifies the axis correction values in three passes and writes
// a report beside the values of a reference laser. Both write their readings
// with a decimal comma into laserabnahme.dat and DASO1.dat to DASO3.dat;
// single readings also go to IK4.dat. Every call does one step and returns.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/records_files_internal.h"
#include "interfaces/ik220.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "placeholders.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "run/device_calls.h"
#include "run/run_internal.h"
#include "service/service.h"

namespace kalk {
namespace {

// Readings a run holds.
constexpr int lesungen_max = 10001;
// Rows of each column of the correction-value report.
constexpr int berichtzeilen = 1000;
// Polls a latch is awaited.
constexpr int latchabfragen = 500;
// Start lines of asios.log per start type.
constexpr int startzeilen_max = 20;
// Mark of a reading that was not obtained (latch time-out or failed read).
const double keine_lesung = std::nan("");
// The probe value of a reading without one.
constexpr double kein_tasterwert = -2.2;

constexpr const char* abnahmedatei = "laserabnahme.dat";
constexpr const char* einzeldatei = "IK4.dat";
// The language texts of the runs' boxes (section 13): the end of a run,
// the wrong direction, the next pass, and their title "Abnahme".
constexpr int ende_text = 33;
constexpr int richtung_text = 34;
constexpr int naechste_text = 35;
constexpr int abnahmetitel = 36;

// Shows a box of the runs in the language; the end text is followed by a
// blank.
void abnahme_melden(int nummer) {
  char text[96];
  plat::copy_text(text, sprachtext(13, nummer));
  if (nummer == ende_text) plat::append_text(text, " ");
  plat::message_box(text, sprachtext(13, abnahmetitel), plat::MB_ICONERROR);
}

// Laser start.
struct laserstart_t {
  double bettlaenge;        // 0 until the first start
  double startzeilen[3];    // lines written to asios.log per type
};

// Acceptance run.
struct abnahme_t {
  double anfang, ende, schritt;
  int32_t richtung;
  int32_t jeposition;       // readings per position (modes 1 and 2)
  int32_t modus;            // 0 one per target, 1 block at the first target, 2 block at once
  int32_t zustand;          // 0 idle, 1 armed, 2 running
  double ziel;
  int32_t dateinummer;      // 0..2
  int32_t anzahl;
  int32_t schleife;         // the loop counter as the last loop over the readings left it
  int32_t gestartet;        // the hardware was started by the first live call
  int32_t achse;            // card channel of the live call (0-based)
  double periode;           // mm per count of the live call's channel
  double lesung[lesungen_max];
  double taster[lesungen_max];
};

// Correction-value run.
struct korrektur_t {
  int32_t aktiv;
  int32_t durchgang;        // 1..3, 10 after the third
  double ziel;
  int32_t anzahl;
  int32_t stabil;           // stability counter
  double letzter;           // last value of the stability check
  double lesung[lesungen_max];
  double zweit[lesungen_max];
  double bericht[7][berichtzeilen];  // columns 1..6, rows 0..999
};

struct laserlaeufe_t {
  laserstart_t start;
  abnahme_t ab;
  korrektur_t kw;
};

// Start values of the runs.
void laeufe_vorbelegen(laserlaeufe_t& l) {
  l = laserlaeufe_t{};
  l.ab.anfang = -50.0;
  l.ab.ende = 50.0;
  l.ab.schritt = 2.0;
  l.ab.richtung = 1;
  l.ab.jeposition = 200;
  for (int i = 0; i < lesungen_max; ++i) {
    l.ab.lesung[i] = -1.0;
    l.ab.taster[i] = kein_tasterwert;
    l.kw.lesung[i] = -1.0;
    l.kw.zweit[i] = kein_tasterwert;
  }
  l.kw.durchgang = 1;
}

// The runs' state lies on the heap (its readings are large), made at load
// and filled in again by the reset between test cases.
laserlaeufe_t* const laeufe_speicher = [] {
  auto* n = new laserlaeufe_t;
  laeufe_vorbelegen(*n);
  return n;
}();
// The laser runs' working record.
laserlaeufe_t& laeufe() { return *laeufe_speicher; }
// Fills the laser runs' record with its start values again.
void laeufe_zuruecksetzen() { laeufe_vorbelegen(laeufe()); }
const bool gemerkt =
    zustand().keep_constant(laeufe_speicher) && zustand().keep_filler(laeufe_zuruecksetzen);

// The number as the acceptance files write it: width 12, 5 decimals, the
// decimal point replaced by ","; a reading not obtained shows "-".
void kommazahl(char (&text)[48], double wert) {
  if (std::isnan(wert)) {
    plat::copy_text(text, "           -");
    return;
  }
  sprint2d(text, &wert, 12, 5);
  char* punkt = std::strchr(text, '.');
  if (punkt) *punkt = ',';
}

// Reads a number written with the decimal comma (or point).
double kommazahl_lesen(const char* text) {
  char t[96];
  plat::copy_text(t, text);
  for (char* c = t; *c; ++c)
    if (*c == ',') *c = '.';
  return std::atof(t);
}

// One line of a reading: index, reading and, when option 14 is 2, the
// second value.
void lesezeile(FILE* f, int i, double lesung, double zweit) {
  char a[48], b[48];
  kommazahl(a, lesung);
  if (fnl_OptionWert(14) == 2) {
    kommazahl(b, zweit);
    std::fprintf(f, "%4d ; %s;  %s\n", i, a, b);
  } else {
    std::fprintf(f, "%4d ; %s \n", i, a);
  }
}

// Appends the readings of a run and the closing line to laserabnahme.dat
// (a log) and rewrites DASO<nummer>.dat whole; a DASO file that cannot be
// written keeps the last run's, and the operator is told.
void laufdateien(const double* lesung, const double* zweit, int anzahl, int nummer) {
  if (FILE* f = std::fopen(abnahmedatei, "a")) {
    for (int i = 0; i < anzahl; ++i) lesezeile(f, i, lesung[i], zweit[i]);
    std::fprintf(f, "---------------------\n");
    std::fclose(f);
  }
  char name[32];
  std::snprintf(name, sizeof name, "DASO%d.dat", nummer);
  datei_ersetzen(name, [&](FILE* f) {
    std::fprintf(f, "%4d ; %s \n\n", anzahl, name);
    for (int i = 0; i < anzahl; ++i) lesezeile(f, i, lesung[i], zweit[i]);
    return !std::ferror(f);
  });
}

// Triggers the latch of the card channel, awaits it (500 polls) and reads
// the count: the reading -count x period, or no reading on a time-out or a
// failed read.
double latchlesung(int achse, double periode, bool ausloesen) {
  if (ausloesen) IK220LatchInt(static_cast<uint16_t>(achse));
  bool gekommen = false;
  for (int i = 0; i < latchabfragen && !gekommen; ++i)
    gekommen = fnl_IK220LatchStatus(achse, 0) != 0;
  if (!gekommen) return keine_lesung;
  double zaehlung = 0.0;
  if (!IK220Read48(static_cast<uint16_t>(achse), 0, &zaehlung)) return keine_lesung;
  return -zaehlung * periode;
}

// The probe value of a reading: channel 4 of the IBR probe with option 14
// equal to 2.
double tasterwert() { return fnl_OptionWert(14) == 2 ? IBR_wert(4, 0) : kein_tasterwert; }

// Corrects a reading with the error map of axis 1; no reading stays none.
double korrigiert(double x) {
  if (std::isnan(x)) return x;
  lauf.achswertroh = x;
  return fnd_AchsKorrektur(1, x);
}

// Card channel and counter period of the 1-based counter channel of the
// acceptance run.
void kanalwahl(int kanal, int& achse, double& periode) {
  achse = kanal >= 1 && kanal <= 4 ? kanal - 1 : 0;
  if (kanal <= 1) {
    periode = signalperiode_der_skala(0);
  } else if (kanal == 2) {
    if (lauf.messkopfvariante || lauf.lasermessung)
      periode = -0.02;
    else if (lauf.zweikartenmodus)
      periode = -0.01;
    else
      periode = signalperiode_der_skala(1);
  } else if (kanal == 3) {
    periode = -0.02;
  } else {
    periode = 0.02;
  }
}

// End of an acceptance run: corrected readings, the files and the box.
void abnahme_beenden() {
  abnahme_t& a = laeufe().ab;
  a.zustand = 0;
  int n = a.anzahl < lesungen_max ? a.anzahl : lesungen_max;
  for (int i = 0; i < n; ++i) a.lesung[i] = korrigiert(a.lesung[i]);
  a.schleife = n;
  laufdateien(a.lesung, a.taster, n, a.dateinummer + 1);
  const int d = a.richtung;
  abnahme_melden(d * a.ende < d * a.anfang ? richtung_text : ende_text);
}

// One capture of the acceptance run at the target.
void abnahme_erfassen() {
  abnahme_t& a = laeufe().ab;
  if (a.anzahl >= lesungen_max) return;
  a.ziel += a.schritt;
  plat::beep(0xFFFFFFFF);
  IK220LatchInt(static_cast<uint16_t>(a.achse));
  a.taster[a.anzahl] = tasterwert();
  a.lesung[a.anzahl] = latchlesung(a.achse, a.periode, false);
  ++a.anzahl;
  if (a.modus == 1 || a.modus == 2) {
    int k = 0;
    for (; k < a.jeposition - 1 && a.anzahl < lesungen_max; ++k) {
      a.lesung[a.anzahl] = latchlesung(a.achse, a.periode, true);
      ++a.anzahl;
    }
    a.schleife = k;
    a.ziel = a.ende + a.richtung;
  }
}

// The live call of the acceptance run: reads axis 1, shows the position
// and runs the arming, capturing and ending logic. A failed read shows
// "     - " and takes no run step.
void abnahme_live(int kanal, char* text) {
  abnahme_t& a = laeufe().ab;
  if (!a.gestartet) {
    fni_IniMesshardware();
    a.gestartet = 1;
  }
  kanalwahl(kanal, a.achse, a.periode);
  lauf.signalperiode = signalperiode_der_skala(0);
  double position = 0.0;
  const bool gut = fni_IK220Lesen(0, 0) == 0;
  if (gut) {
    position = fnd_AchsKorrektur(1, lauf.achswertroh);
    if (text) sprint2d(text, &position, 12, 5);
  } else {
    if (text) plat::copy_text(text, 13, "     - ");
    return;
  }
  const int d = a.richtung;
  if (a.zustand == 1 && (d * a.anfang > d * position || a.modus == 2)) {
    a.zustand = 2;
    a.ziel = a.anfang;
  }
  if (a.zustand == 2) {
    if (!lauf.zweikartenmodus && (d * position > d * a.ziel || a.modus == 2)) abnahme_erfassen();
    if (d * a.ende < d * a.ziel || a.anzahl >= lesungen_max - 1) abnahme_beenden();
  }
}

// One single reading (type 13): latched on the live call's card, appended
// to laserabnahme.dat and IK4.dat. A reading not obtained is written as "-".
void einzellesung() {
  abnahme_t& a = laeufe().ab;
  plat::beep(0xFFFFFFFF);
  IK220LatchInt(static_cast<uint16_t>(a.achse));
  const double t = tasterwert();
  const double x = korrigiert(latchlesung(a.achse, a.periode, false));
  for (const char* name : {abnahmedatei, einzeldatei}) {
    if (FILE* f = std::fopen(name, "a")) {
      lesezeile(f, a.schleife, x, t);
      std::fclose(f);
    }
  }
}

// Reads the number of the text when it lies strictly between the limits
// (by absolute value); false when it does not.
bool zahl_im_bereich(const char* text, double unten, double oben, double& wert) {
  if (!text) return false;
  const double v = std::atof(text);
  if (!(std::fabs(v) > unten && std::fabs(v) < oben)) return false;
  wert = v;
  return true;
}

// ----------------------------------------------- correction-value run ----

// Ends a pass: corrected readings into the report columns of the pass, the
// files, the box of the next step.
void durchgang_beenden(int typ) {
  korrektur_t& k = laeufe().kw;
  k.aktiv = 0;
  const int n = k.anzahl < lesungen_max ? k.anzahl : lesungen_max;
  const int p = k.durchgang >= 1 && k.durchgang <= 3 ? k.durchgang : 3;
  for (int i = 0; i < n; ++i) {
    k.lesung[i] = korrigiert(k.lesung[i]);
    // Each column holds 1000 rows: later readings do not spill into the
    // next column.
    if (i < berichtzeilen) {
      k.bericht[3 + p][i] = k.lesung[i];
      if (lauf.laserpruefmodus) k.bericht[p][i] = k.zweit[i];
    }
  }
  laufdateien(k.lesung, k.zweit, n, p);
  if (typ == 12) {
    FILE* f = nullptr;
    if (p < 3) {
      f = std::fopen("dreifach.txt", "w");
    } else if (FILE* g = std::fopen("dreifach.txt", "r")) {
      std::fclose(g);
    } else {
      f = std::fopen("dreifach.txt", "w");
    }
    if (f) std::fclose(f);
  }
  if (p >= 3) {
    k.durchgang = 10;
    abnahme_melden(ende_text);
  } else {
    k.durchgang = p + 1;
    if (typ == 2) fnv_SetParam(55, 0);
    abnahme_melden(naechste_text);
  }
}

// A live step of a pass with the value v (types 2 and 12). The direction
// of the step decides on which side of the target a capture follows.
void durchgang_schritt(int typ, int zeile) {
  korrektur_t& k = laeufe().kw;
  const laserpruefung_t& e = lauf.laserpruefung;
  const double v = lauf.laserpruefwert;
  const double d = e.schritt < 0.0 ? -1.0 : 1.0;
  const int achse = zeile >= 1 && zeile <= 4 ? zeile - 1 : 0;
  const double periode = signalperiode_der_skala(zeile >= 1 && zeile <= 5 ? zeile - 1 : 0);
  if (typ == 12 && k.stabil > 0) {
    if (std::fabs(v - k.letzter) < glob.lasercheckgrenze)
      ++k.stabil;
    else
      k.stabil = 1;
    k.letzter = v;
    if (k.stabil >= glob.lasercheckwiederholungen) {
      k.stabil = 0;
      fnv_SetParam(54, 0);
    }
  }
  if (d * v > d * k.ziel && k.anzahl < lesungen_max) {
    k.ziel += e.schritt;
    plat::beep(0xFFFFFFFF);
    IK220LatchInt(0);
    if (typ == 12) {
      k.stabil = 1;
      k.letzter = v;
      int32_t fehler = 0;
      const double l = fnd_LaserMesswert(&fehler, 0);
      k.zweit[k.anzahl] = fehler ? keine_lesung : l;
    } else if (fnl_OptionWert(14) == 2) {
      k.zweit[k.anzahl] = IBR_wert(4, 0);
    }
    k.lesung[k.anzahl] = latchlesung(achse, periode, false);
    ++k.anzahl;
  }
  if (d * e.ende < d * k.ziel || k.anzahl >= lesungen_max - 1) durchgang_beenden(typ);
}

// Reads the reference values of the three passes from a file: from each
// line the first 12 characters are skipped and the rest read as a number
// (decimal comma or point); lines 3 to n + 2 fill column 1, the next n
// column 2, the next n column 3.
void referenz_lesen(const char* name) {
  korrektur_t& k = laeufe().kw;
  k.durchgang = 1;
  if (!name) return;
  FILE* f = plat::open_file(name, "r");
  if (!f) return;
  const int n = k.anzahl < berichtzeilen ? k.anzahl : berichtzeilen;
  char zeile[81];
  int nr = 0;
  while (std::fgets(zeile, sizeof zeile, f)) {
    ++nr;
    const size_t l = std::strcspn(zeile, "\r\n");
    zeile[l] = 0;
    const int i = nr - 3;
    if (i < 0 || n < 1) continue;
    const int spalte = 1 + i / n, reihe = i % n;
    if (spalte > 3) break;
    k.bericht[spalte][reihe] = l > 12 ? kommazahl_lesen(zeile + 12) : 0.0;
  }
  std::fclose(f);
}

// Writes the report of the correction-value run (type 4) or of the laser
// check (type 14) to the file (a Windows name), whole: a report that cannot
// be written leaves the last one, and the operator is told.
void bericht_schreiben(int typ, const char* name) {
  korrektur_t& k = laeufe().kw;
  const laserpruefung_t& e = lauf.laserpruefung;
  fnv_DatumUhrzeit();
  if (!name) return;
  datei_ersetzen(name, [&](FILE* f) {
    std::fputs(glob.lasercheck == 1 ? "Korrekturwertaufnahme" : "Korrekturwert\xFC" "berpr\xFC" "fung", f);
    std::fprintf(f, "\nDatum:\t %s\t %s\t Bediener:\t %s\n", akt.datum, akt.uhrzeit, e.pruefer);
    std::fprintf(f, "Laser:\t %s\t %s\n", e.lasertext, e.text);
    if (typ == 4) {
      std::fprintf(f, "L\xE4ngenmesser:\t %s\t '%s\n", e.maschine, e.teilenummer);
      std::fprintf(f, "\t ZLM1\t ZLM2\t ZLM3\t  DASO1\t  DASO2\t  DASO3\n");
    } else {
      std::fprintf(f, "L\xE4ngenmesser:\t %s\t %s\n", e.maschine, e.teilenummer);
      std::fprintf(f,
                   "\t Sios1\t Sios2\t Sios3\t  DASO1\t  DASO2\t  DASO3\t  DASO1b\t  DASO2b\t  "
                   "DASO3b\n");
    }
    const int n = k.anzahl < berichtzeilen ? k.anzahl : berichtzeilen;
    for (int i = 0; i < n; ++i) {
      char z[160];
      std::snprintf(z, sizeof z, "%3d\t %12.6f\t %12.6f\t %12.6f\t %12.6f\t %12.6f\t %12.6f\t", i,
                    k.bericht[1][i], k.bericht[2][i], k.bericht[3][i], k.bericht[4][i],
                    k.bericht[5][i], k.bericht[6][i]);
      for (int pos : {11, 25, 39, 53, 67, 81})
        if (pos - 1 < static_cast<int>(std::strlen(z)) && z[pos - 1] == '.') z[pos - 1] = ',';
      std::fprintf(f, "\n%s", z);
    }
    return !std::ferror(f);
  });
}

}  // namespace
}  // namespace kalk

using namespace kalk;

// Laser start: typ 0 sets the laser to the bed length (option 48), typ 1
// answers 1 and clears the restart flag when it was set, typ 2 sets it.
// Without laser measurement, off-line or in simulation types 0 and 1 do
// nothing.
// Result 0 except typ 1 as said.
extern "C" int fnb_StarteLaser(int typ) {
  laserstart_t& s = laeufe().start;
  if (fnl_OptionWert(86) && typ >= 0 && typ <= 2) {
    if (typ == 1) s.startzeilen[2] = 0;
    if (s.startzeilen[typ] < startzeilen_max) {
      s.startzeilen[typ] += 1;
      if (FILE* f = std::fopen("asios.log", "a")) {
        std::fprintf(f, "fnb_StarteLaser typ=%ld \n", static_cast<long>(typ));
        std::fclose(f);
      }
    }
  }
  // A failed laser reading always notes the restart request, so that the
  // next start sees it.
  if (typ == 2) {
    lauf.laserneustart = 1;
    return 0;
  }
  if (!lauf.lasermessung || akt.messsystemmodus == 4 || lauf.simulationsbetrieb) return 0;
  if (typ == 0) {
    if (s.bettlaenge < 1.0) {
      const int b = fnl_OptionWert(48);
      s.bettlaenge = (b == 1 || b == 2) ? 1430.0 : 830.0;
    }
    int32_t fehler = 0;
    laser2_aufrufe.usb_laser(4, s.bettlaenge, &fehler);
    return 0;
  }
  if (typ == 1) {
    if (lauf.laserneustart) {
      lauf.laserneustart = 0;
      return 1;
    }
    return 0;
  }
  return 0;
}

// Whether the laser measures the axis: the laser mode of the machine type,
// 0 when the axis is read without the laser. The program picks the text of a
// failed reading by it.
extern "C" int fni_Lasermessung(void) { return lauf.lasermessung; }

// The acceptance run: types 1 to 4 set start, end, step and readings per
// position from the text; 5 idle; 6 arm; 7 to 9 the modes 1, 2, 0; 10 to 12
// the file number; 13 a live call and one single reading; others a live
// call. Every call writes the value shown back into the text (at least 13
// characters). Result 0.
extern "C" int fnl_LaserAbnahme(int type, int channel, char** text) {
  abnahme_t& a = laeufe().ab;
  char* t = text ? *text : nullptr;
  double v = 0.0;
  switch (type) {
    case 1:
      if (zahl_im_bereich(t, -1.0, 5000.0, v)) a.anfang = v;
      a.zustand = 0;
      if (t) sprint2d(t, &a.anfang, 12, 5);
      return 0;
    case 2:
      if (zahl_im_bereich(t, -1.0, 5000.0, v)) a.ende = v;
      a.zustand = 0;
      if (t) sprint2d(t, &a.ende, 12, 5);
      return 0;
    case 3:
      if (zahl_im_bereich(t, 0.00009, 500.0, v)) {
        a.schritt = v;
        a.richtung = v < 0.0 ? -1 : 1;
      }
      a.zustand = 0;
      if (t) sprint2d(t, &a.schritt, 12, 5);
      return 0;
    case 4: {
      const int n = t ? std::atoi(t) : 0;
      if (n > 0 && n < 10000) a.jeposition = n;
      a.zustand = 0;
      double d = a.jeposition;
      if (t) sprint2d(t, &d, 12, 0);
      return 0;
    }
    case 5:
      a.zustand = 0;
      return 0;
    case 6:
      a.zustand = 1;
      for (int i = 0; i < lesungen_max; ++i) {
        a.lesung[i] = -1.0;
        a.taster[i] = kein_tasterwert;
      }
      a.anzahl = 0;
      a.schleife = lesungen_max;
      return 0;
    case 7:
    case 8:
    case 9:
      a.modus = type == 7 ? 1 : type == 8 ? 2 : 0;
      a.zustand = 0;
      return 0;
    case 10:
    case 11:
    case 12:
      a.dateinummer = type - 10;
      a.zustand = 0;
      return 0;
    default:
      abnahme_live(channel, t);
      if (type == 13) einzellesung();
      return 0;
  }
}

// The correction-value run: 1 start a pass, 2 live step, 3 read the
// reference values from the file *p, 4 write the report to *p (14 in
// laser-check mode), 5 reset, 12 live step of the laser check, 14 write
// the laser-check report. Result 0.
extern "C" int fnl_LaserCheck2(int type, int row, void** p) {
  korrektur_t& k = laeufe().kw;
  const char* name = p ? static_cast<const char*>(*p) : nullptr;
  switch (type) {
    case 1:
      // A step of 0 never reaches the end: the pass is not started.
      if (lauf.laserpruefung.schritt == 0.0) return 0;
      k.aktiv = 1;
      fnv_SetParam(55, 0);
      if (k.durchgang == 1 || k.durchgang == 10) {
        k.durchgang = 1;
        for (int i = 0; i < lesungen_max; ++i) {
          k.lesung[i] = -1.0;
          k.zweit[i] = kein_tasterwert;
        }
      }
      k.anzahl = 0;
      k.ziel = lauf.laserpruefung.anfang;
      k.stabil = 1;
      return 0;
    case 2:
      if (k.aktiv && !lauf.laserpruefmodus) durchgang_schritt(2, row);
      return 0;
    case 12:
      if (k.aktiv) durchgang_schritt(12, row);
      return 0;
    case 3:
      if (!lauf.laserpruefmodus) referenz_lesen(name);
      return 0;
    case 4:
      bericht_schreiben(lauf.laserpruefmodus ? 14 : 4, name);
      return 0;
    case 14:
      bericht_schreiben(14, name);
      return 0;
    case 5:
      k.durchgang = 1;
      k.aktiv = 0;
      return 0;
    default:
      return 0;
  }
}
