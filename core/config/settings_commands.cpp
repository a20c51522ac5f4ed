// The core's command entry for switches and small settings, fnv_SetParam:
// one command number sets one switch or value of the core's records; three
// commands write a file (the language-font switch file kuvxp2.ini, the
// protocol-number file of the spreadsheet transfer, the laser-check
// statistics file Check_stat.dat).
//
// The commands are kept in one table, one row per command: a flag command
// names the flag, its value and whether the counter hardware is to be set
// up anew; the others have a small handler of their own.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "config/parameter_internal.h"
#include "config/query_internal.h"
#include "files/records_files_internal.h"
#include "files/results_internal.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/query.h"
#include "kalk/records.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace kalk {
namespace {

// Simulated counter's step per reading (mm) of commands 5 to 8.
constexpr double simschritt_schnell = 0.001234;
constexpr double simschritt_langsam = 0.0000001;

// Counter channels the channel number of counter-channel flag 2 may name.
constexpr int kanal_min = 1;
constexpr int kanal_max = 8;

// Decimals of the task and of the mean output.
constexpr int stellen_max = 9;

// An axis value that no reading has set.
constexpr double ohne_wert = 999.9999;

// Files of the commands.
constexpr char japandatei[] = "kuvxp2.ini";
constexpr char protnrdatei[] = "C:\\DASO_MS_Transfer\\DASO-Excel\\ProtNr.txt";
constexpr char protnrordner[] = "C:\\DASO_MS_Transfer\\DASO-Excel";
constexpr char statistikdatei[] = "Check_stat.dat";

struct befehl_t;
using befehlshandler_t = void (*)(const befehl_t& b, int param);

struct befehl_t {
  int befehl;
  befehlshandler_t handler;
  int flag;     // flag commands: the counter-channel flag 1..8
  int wert;     // the value it gets, or the constant of the row
  bool neustart;  // zaehlertyp := 0: the next task start sets the counter up anew
};

// Toggle of a switch: the absolute value of 1 minus the old value.
int32_t umschalten(int32_t alt) { return std::abs(1 - alt); }

// Writes a text file anew, whole, through the core's writer (a file that
// cannot be written stays as it was, and the operator is told).
void datei_neu_schreiben(const char* name, const char* inhalt) {
  datei_ersetzen(name, [inhalt](FILE* f) { return std::fputs(inhalt, f) >= 0; });
}

// Clamps decimals to 0..9.
int stellen(int n) { return n < 0 ? 0 : (n > stellen_max ? stellen_max : n); }

// ------------------------------------------------------------ handlers ----

// Counter-channel flag := value; with `neustart` the counter kind is reset.
void kanalflag(const befehl_t& b, int) {
  if (int32_t* f = zaehlkanalflag(b.flag)) *f = b.wert;
  if (b.neustart) glob.zaehlertyp = 0;
}

// 1, 2: the setting-standard table the instrument tables work on (0 table
// 2, 1 table 1).
void normaltabelle(const befehl_t& b, int) { lauf.normaltabellenschalter = b.wert; }

// 3, 4: the setting standard chosen from the configured ones (1) or typed
// (0), read by the set-up check and the parameter fields.
void normalliste(const befehl_t& b, int) { konf.einstellnormalliste = b.wert; }

// 5..8: the step of the simulated drive: fast or slow, forwards (5, 6) or backwards (7, 8).
void simulationsschritt(const befehl_t& b, int) {
  static const double schritte[4] = {simschritt_schnell, simschritt_langsam, -simschritt_schnell,
                                     -simschritt_langsam};
  lauf.simgeschwindigkeit = schritte[b.wert];
}

// 23, 24: the probe's fifth counter channel on (23) or off (24).
void tasterkanal5(const befehl_t& b, int) { geraet.tasterkanal[4] = b.wert; }

// 27: the probe offset, the negated param.
void tasteroffset(const befehl_t&, int param) { abfrage.tasteroffset = -param; }

// 28: the channel of counter-channel flag 2, 1..8 (others are refused).
void kanalnummer(const befehl_t&, int param) {
  if (param >= kanal_min && param <= kanal_max) geraet.kanalflag2 = param;
}

// 29, 30: device switch param (1..4) := 1 or 0; the auxiliary sensor kind
// (switch 2) stays while it is 3.
void geraeteschalter(const befehl_t& b, int param) {
  if (param < 1 || param > 4) return;
  if (param == 2 && geraet.geraeteschalter[1] == 3) return;
  geraet.geraeteschalter[param - 1] = b.wert;
}

// 31: the axis mode (device switch 5) := param.
void achsmodus(const befehl_t&, int param) { geraet.geraeteschalter[4] = param; }

// 32: the second-axis display. Switching it on keeps the display offset and
// chooses method 17; a repeated "on" keeps the offset saved first.
void zweitachsanzeige(const befehl_t&, int param) {
  if (param != 0) {
    if (geraet.zweitachsanzeige == 0) abfrage.gesichertesversatz = akt.anzeigeversatz;
    amp.mv = 17;
  } else {
    akt.anzeigeversatz = abfrage.gesichertesversatz;
  }
  geraet.zweitachsanzeige = param;
  abfrage.neigungskorrektur = 0;
}

// 33: the display offset := the fifth axis value, so the display shows zero there.
void nullsetzen(const befehl_t&, int) { akt.anzeigeversatz = achswert[4]; }

// 34: kuvxp2.ini with the language-font switch.
void japan(const befehl_t&, int param) {
  char t[32];
  std::snprintf(t, sizeof t, "JAPAN=%d\n ", param);
  datei_neu_schreiben(japandatei, t);
}

// 35: the offset of the typed X value from the X base.
void xversatz(const befehl_t&, int) {
  abfrage.xeingabeversatz = abfrage.xeingabe - abfrage.xbasis;
}

// 36: the Fahrenheit display: param 1 off, 2 on, 0 toggles it.
void fahrenheit(const befehl_t&, int param) {
  akt.fahrenheit = param != 0 ? param - 1 : umschalten(akt.fahrenheit);
}

// 37: toggles the switch that param names. 33 names the int that follows
// the two serial channel records of `seriell` (where a third record would
// begin): the switch that shows the taper as an angle.
void umschalter(const befehl_t&, int param) {
  switch (param) {
    case 16: akt.gangprozoll = umschalten(akt.gangprozoll); break;
    case 33: seriell.winkelanzeige = umschalten(seriell.winkelanzeige); break;
    case 4:
    case 5: *zaehlkanalflag(6) = umschalten(*zaehlkanalflag(6)); break;
    case 42:
    case 45:
      messsystem.fehlersatz = umschalten(messsystem.fehlersatz);
      fnv_SprachtexteNachladen(messsystem.fehlersatz);
      break;
    default: break;
  }
}

// 38: inches (param 1) or millimetres (0).
void zoll(const befehl_t&, int param) { akt.zoll = param; }

// 39: the decimal places of the values shown, at most nine.
void nachkommastellen(const befehl_t&, int param) { akt.nachkommastellen = stellen(param); }

// Sets a value; the results are no longer valid when it changes.
void aendern(int32_t& feld, int wert) {
  if (feld != wert) akt.ausgewertet = 0;
  feld = wert;
}

// 40: the setting-standard switch (measuring with a setting standard, which
// the set-up check, the parameter rows and the special option read), or the
// inner measurement of methods 7, 12.
void einstellnormal(const befehl_t&, int param) {
  if (param == 0 || param == 1) {
    if (amp.mv == 7 || amp.mv == 12) {
      aendern(innenmessung, param);
      if (amp.mv == 12 && param == 1 && bericht.zahnradart == 2) bericht.zahnradart = 0;
    } else {
      aendern(messsystem.mitreferenz, param);
    }
  } else if (param >= 2) {
    aendern(messsystem.mitreferenz, param - 2);
  }
}

// 41, 42: head switch param (0..19) := 1 (41) or 0 (42).
void kopfschalter(const befehl_t& b, int param) {
  if (param >= 0 && param < 20) messsystem.kopfschalter[param] = b.wert;
}

// 43: the mean line of the results := param.
void mittelzeile(const befehl_t&, int param) { konf.mittelzeile = param; }

// 44: the sub-kind of method 19, or else the probing arrangement := param.
void verfahrensoption(const befehl_t&, int param) {
  if (amp.mv == 19)
    amp.unterart19 = param;
  else
    lauf.antastanordnung = param;
}

// 45: the first axis offset grows by the display value (50 less with auxiliary sensor kinds 5..7).
void xachsversatz(const befehl_t&, int) {
  double d = lauf.anzeigewert;
  if (amp.geraetetyp[0] >= 5 && amp.geraetetyp[0] <= 7) d -= 50.0;
  lauf.achsversatz[0] += d;
}

// 56: the second axis offset of the axis correction grows by the second
// axis value (50 more with auxiliary sensor kind 4); a channel without a
// value leaves it alone.
void zweitachsversatz(const befehl_t&, int) {
  const double z = achswert[lauf.zachskanal == 2 ? 3 : 1];
  if (!std::isfinite(z) || z == ohne_wert) return;
  double d = z;
  if (geraet.geraeteschalter[1] == 4) d += 50.0;
  lauf.achsversatz[1] += d;
}

// 46: the counter-channel mode := param.
void zaehlkanalmodus(const befehl_t&, int param) { amp.zaehlkanalmodus = param; }

// 47: the chart switch := param.
void grafik(const befehl_t&, int param) { konf.grafikschalter = param; }

// 48: the CSV mode; on writes the protocol number for the spreadsheet.
void csv(const befehl_t&, int param) {
  glob.csvmodus = param;
  if (param == 0) return;
  char t[sizeof amp.freitext[protokollnummer] + 1];
  plat::copy_text(t, amp.freitext[protokollnummer]);
  // Without the transfer folder's spreadsheet folder the file is skipped.
  if (plat::folder_exists(protnrordner)) datei_neu_schreiben(protnrdatei, t);
}

// 49, 50: bar value 1 or 0 := param.
void balken(const befehl_t& b, int param) { abfrage.balkenwert[b.wert] = param; }

// 51: the column variant of the CSV output := param.
void csvspalten(const befehl_t&, int param) { csvvariante = param; }

// 52: the results show the good side again.
void gutseite(const befehl_t&, int) { glob.ausschussseite = 0; }

// 53: the laser-check switch (only in a laser measurement); on, it turns off the temperature
// correction.
void laserpruefschalter(const befehl_t&, int param) {
  if (!lauf.lasermessung) return;
  glob.lasercheck = param;
  if (glob.lasercheck) akt.temperaturkorrektur = 0;
}

// 54: one reading line of the laser check, with decimal commas.
void statistikzeile(const befehl_t&, int) {
  char t[96];
  const double x = std::isfinite(achswert[4]) ? achswert[4] : 0.0;
  const double e = std::isfinite(abfrage.xeingabe) ? abfrage.xeingabe : 0.0;
  std::snprintf(t, sizeof t, " %10.5lf  %10.5lf ", x, e);
  for (char* c = t; *c; ++c)
    if (*c == '.') *c = ',';
  if (FILE* f = plat::open_file(statistikdatei, "a")) {
    std::fprintf(f, "%s\n", t);
    std::fclose(f);
  }
  plat::beep(0);
}

// 55: the head of a block of the laser check.
void statistikkopf(const befehl_t&, int) {
  fnv_DatumUhrzeit();
  FILE* f = plat::open_file(statistikdatei, "a");
  if (!f) return;
  std::fprintf(f, "-----------------------------\n");
  std::fprintf(f, "%.12s       %.12s    n=%d  s=%7.4f\n", akt.datum, akt.uhrzeit,
               glob.lasercheckwiederholungen, glob.lasercheckgrenze);
  std::fprintf(f, "   Sios               X1 \n");
  std::fclose(f);
}

// 57, 58: chooses (57) or leaves out (58) point param (0..20); 58 sends the new mean.
void punktwahl(const befehl_t& b, int param) {
  if (param < 0 || param > 20) return;
  abfrage.punktauswahl[param] = b.wert;
  if (b.befehl == 58) fni_MittelwertSenden(0);
}

// 59: the decimal places of the mean values, at most nine.
void mittelstellen(const befehl_t&, int param) { abfrage.mittelnachkomma = stellen(param); }

// 60: the yoke zero grows by the Y value.
void jochnull(const befehl_t&, int) { lauf.jochnull += lauf.ywert; }

const befehl_t befehle[] = {
    {1, normaltabelle, 0, 0, false},      {2, normaltabelle, 0, 1, false},
    {3, normalliste, 0, 0, false},        {4, normalliste, 0, 1, false},
    {5, simulationsschritt, 0, 0, false}, {6, simulationsschritt, 0, 1, false},
    {7, simulationsschritt, 0, 2, false}, {8, simulationsschritt, 0, 3, false},
    {9, kanalflag, 2, 1, true},           {10, kanalflag, 2, 0, true},
    {11, kanalflag, 3, 1, true},          {12, kanalflag, 3, 0, true},
    {13, kanalflag, 6, 0, false},         {14, kanalflag, 6, 1, false},
    {15, kanalflag, 1, 1, true},          {16, kanalflag, 1, 0, true},
    {17, kanalflag, 4, 1, true},          {18, kanalflag, 4, 0, true},
    {19, kanalflag, 5, 1, true},          {20, kanalflag, 5, 0, true},
    {21, kanalflag, 7, 1, false},         {22, kanalflag, 7, 0, false},
    {23, tasterkanal5, 0, 1, false},      {24, tasterkanal5, 0, 0, false},
    {25, kanalflag, 8, 1, false},         {26, kanalflag, 8, 0, false},
    {27, tasteroffset, 0, 0, false},      {28, kanalnummer, 0, 0, false},
    {29, geraeteschalter, 0, 1, false},   {30, geraeteschalter, 0, 0, false},
    {31, achsmodus, 0, 0, false},         {32, zweitachsanzeige, 0, 0, false},
    {33, nullsetzen, 0, 0, false},        {34, japan, 0, 0, false},
    {35, xversatz, 0, 0, false},          {36, fahrenheit, 0, 0, false},
    {37, umschalter, 0, 0, false},        {38, zoll, 0, 0, false},
    {39, nachkommastellen, 0, 0, false},  {40, einstellnormal, 0, 0, false},
    {41, kopfschalter, 0, 0, false},      {42, kopfschalter, 0, 1, false},
    {43, mittelzeile, 0, 0, false},       {44, verfahrensoption, 0, 0, false},
    {45, xachsversatz, 0, 0, false},      {46, zaehlkanalmodus, 0, 0, false},
    {47, grafik, 0, 0, false},            {48, csv, 0, 0, false},
    {49, balken, 0, 0, false},            {50, balken, 0, 1, false},
    {51, csvspalten, 0, 0, false},        {52, gutseite, 0, 0, false},
    {53, laserpruefschalter, 0, 0, false}, {54, statistikzeile, 0, 0, false},
    {55, statistikkopf, 0, 0, false},     {56, zweitachsversatz, 0, 0, false},
    {57, punktwahl, 0, 1, false},         {58, punktwahl, 0, 0, false},
    {59, mittelstellen, 0, 0, false},     {60, jochnull, 0, 0, false},
};

}  // namespace

// Whether a settings command has a row, for the tests.
bool befehl_vorhanden(int befehl) {
  for (const befehl_t& b : befehle)
    if (b.befehl == befehl) return true;
  return false;
}

}  // namespace kalk

using namespace kalk;

// Sets the switch or value of `command` (1..60) from `param`; other
// commands do nothing.
extern "C" void fnv_SetParam(int command, int param) {
  for (const befehl_t& b : befehle)
    if (b.befehl == command) {
      b.handler(b, param);
      return;
    }
}
