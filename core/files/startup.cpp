// Start-up of the core: the shared tables handed to the shell, the start
// sequence (defaults, state file, start values), the two defaults routines,
// the remembered start folder, two option tests and the XML test call.
#include <cstdio>

#include "config/configuration_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "pludekxml/pludekxml.h"

using namespace kalk;

namespace {

// Copies the text into the field of kapazitaet bytes, cut to fit.
void feld(char* ziel, size_t kapazitaet, const char* text) { plat::copy_text(ziel, kapazitaet, text); }
#define SETZE(f, t) feld((f), sizeof(f), (t))

// Creates a file empty when it is missing; existing content stays.
void leer_anlegen(const char* name) {
  if (FILE* f = plat::open_file(name, "a")) std::fclose(f);
}

// Defaults of the set-name tables (entry 0 is the number of sets): those
// the set editors show on a fresh installation; the measuring-system
// description starts empty.
void satznamen_anfangswerte() {
  kalk::satznamen_vorbelegen();
  for (auto& t : messsystembeschreibung) t[0] = '\0';
}

}  // namespace

// Hands the shell the bases of the four shared tables and fills their
// pointer tables.
extern "C" void fnv_IniDllCalc(intptr_t* fields, int32_t** codes, void** buttons, char** lines) {
  for (int i = 0; i < PARFELDER; ++i) parfeldzeiger[i] = &parfeld[i];
  for (int i = 0; i < FELDCODES; ++i) feldcodezeiger[i] = &feldcode[i];
  for (int i = 0; i < UVKNOEPFE; ++i) uvknopfzeiger[i] = &uvknopf[i];
  seitenzeilenzeiger[0] = nullptr;
  for (int i = 1; i <= SEITENZEILEN; ++i) seitenzeilenzeiger[i] = seitenzeile[i - 1];
  if (fields) *fields = reinterpret_cast<intptr_t>(&parfeld[0]);
  if (codes) *codes = &feldcode[0];
  if (buttons) *buttons = &uvknopf[0];
  if (lines) *lines = seitenzeilenzeiger[1];
}

// The start sequence: regional settings, task defaults, the state file over
// them, and the start values that hold whatever the file brought.
extern "C" void fnv_Startparameter(void) {
  fnv_IntlEinstellungen();
  fnv_AktVorbelegung();
  if (fnl_KuvDaten(1) != 0) fnv_AktVorbelegung();
  akt.ausgewertet = 0;
  for (double& w : serie.fehlerwert) w = -1.0;
  // Neither serial channel serves the temperature instrument.
  if (seriell.kanal[0].verwendung > 1 && seriell.kanal[1].verwendung > 1) tempeinst.vorhanden = 0;
  fnv_SpaltentexteAuffuellen();
}

// Default settings of the task data: what a fresh installation shows.
extern "C" void fnv_AktVorbelegung(void) {
  amp.mv = 1;
  amp.uv = 0;
  amp.kennung[0] = '\0';
  amp.satzname[0] = '\0';
  SETZE(amp.bediener, "Operator1");
  SETZE(amp.dat, "akt.dat[75]");
  amp.bedieneranzahl = 1;
  SETZE(amp.bedienername[0], "Odrin");
  amp.satzart = 1;
  amp.satzauswertung = 1;
  amp.gradwahl = 2;
  amp.ibrteiler = 1;
  // The contact direction of a fresh installation is +1 (a state file read
  // keeps +1 and takes any other value as -1).
  amp.antastrichtung = 1;
  amp.stiftwiederholungen = 5;
  amp.aufbiegungsart = 1;
  amp.dezimalkomma = 0;
  SETZE(amp.wordprogramm, "c:\\");
  SETZE(amp.wordordner, "C:\\DASO_MS_Transfer\\daso-word");
  SETZE(amp.worddokument, "Sample1.doc");
  SETZE(amp.excelprogramm, "c:\\");
  SETZE(amp.excelordner, "C:\\DASO_MS_Transfer\\daso-excel");
  SETZE(amp.excelmappe, "Record_1.xls");
  SETZE(amp.vorlage, "Vorlage1.xls");
  SETZE(amp.vorlagenordner, "C:\\DASO_MS_Transfer\\ZVD");

  akt.zoll = 0;
  akt.messsystemmodus = 1;
  lauf.onlinemodus = 1;
  SETZE(akt.temperaturtext1, "20.0 20.0 20.0  ");
  SETZE(akt.temperaturtext2, "10.8 11.5 11.5  ");
  akt.fahrenheit = 0;
  akt.lbf = 0;
  akt.mstelle = 0;
  akt.serienzaehler = 0;
  akt.punkte = 0;
  akt.temperaturkorrektur = 1;
  akt.mitabweichung = 1;
  akt.messungenpropunkt = 16;
  akt.radio1[0] = 3;
  akt.radio1[1] = 2;
  akt.radio4[0] = 2;
  akt.radio4[1] = 2;
  akt.drahtreihe = 1;
  SETZE(akt.drahtreihename, drahtreihennamen[1]);
  fnv_LeerzeichenAbschneiden(akt.drahtreihename);
  akt.draht = drahtreihen[1];
  akt.drahtnr = 1;
  akt.kugelsatz = 1;
  SETZE(akt.kugelsatzname, kugelsatznamen[1]);
  fnv_LeerzeichenAbschneiden(akt.kugelsatzname);
  akt.meku = kugelsaetze[1];
  akt.mekunr = 1;

  // Setting-standard table 2 first: the selected reference standard is its
  // first size.
  normal2[0] = 2;
  normal2[1] = 14.0;
  normal2[2] = 50.0;
  akt.referenznormal = normal2[1];
  akt.referenznormalnr = 1;
  lauf.einstellmass_innen = akt.referenznormal;

  akt.kegelvj = 0.05;
  akt.flankenwinkel = 60.0;
  akt.massb = 1.0;
  akt.gangzahl = 1.0;
  akt.kegelflag1 = 1;
  akt.nachkommastellen = 4;
  SETZE(akt.kegeltext, " 1:16");
  akt.kegelverhaeltnis = 0.0625;
  SETZE(akt.prot, "akt.prot[25]");
  akt.ausgewertet = 0;
  SETZE(glob.lasttext, " 1/1 -   0 N/ 0 N");
  glob.toleranzart = 1;

  konf.kontaktkugeln[0][0] = 2;
  konf.kontaktkugeln[0][1] = 1.4;
  konf.kontaktkugeln[0][2] = 3.0;
  konf.kontaktkugeln[1][0] = 2;
  konf.kontaktkugeln[1][1] = 0.8;
  konf.kontaktkugeln[1][2] = 3.0;

  serie.bereichsanfang = 25.0;
  serie.bereichsende = 50.0;
  serie.mindestschritt = 0.01;
  serie.startpos[0] = 25.0;
  serie.schritt[0] = 0.0;
  serie.anzahl[0] = 3;
  serie.posoffset[0][0] = 0.0;
  serie.posoffset[1][0] = 0.1;
  serie.posoffset[2][0] = 0.2;
  messsystem.startoffset[0] = 0.0;
  messsystem.startoffset[1] = 0.0;
  serie.fwanzahl = 1;
  serie.fwpositionen[0] = 5.0;
  serie.grenze_fges = serie.grenze_fu = serie.grenze_fe = serie.grenze_ft = 0.0;
  serie.grenze_fw = serie.grenze_fme = serie.grenze_fmax = 0.0;

  tempeinst.zykluszeit = 20;
  tempeinst.temperaturdifferenz = 0.2;
  bericht.temperaturgeraet = 3;
  bericht.zahnradart = 0;
  bericht.zaehnezahl = 14.0;
  bericht.zahnradwinkel = 30.0;
  bericht.halbflanke[0] = 30.0;
  bericht.halbflanke[1] = 30.0;
  konf.kegellaenge1 = 8.0;
  konf.kegellaenge2 = 20.0;
  konf.feld65laenge = 0.0;
  SETZE(konf.lasername, "not defined");
  konf.punkteproebene = 3;
  konf.einstellnormalliste = 1;
  seriell.helixwinkel = 10.0;
  seriell.winkelanzeige = 1;
  messsystem.objekthoehe = 10.0;
  messsystem.loggerport = 1;

  double* satz1 = referenzsaetze;
  double* satz2 = referenzsaetze + REFERENZSATZ;
  satz1[0] = 91;
  for (int i = 0; i <= 90; ++i) satz1[1 + i] = 1.0 + 0.1 * i;
  satz2[0] = 20;
  for (int i = 1; i <= 20; ++i) satz2[i] = i;
  for (int32_t& e : ergebniswahl) e = 0;
  textaenderung.alt1[0] = '\0';
  textaenderung.alt2[0] = '\0';
  textaenderung.alt3[0] = '\0';
  textaenderung.zaehler = 0;
}

// Default state of the configuration and device data, the header files and
// the outside temperature-lab program. Runs before the state file is read.
extern "C" void fnv_AktStandard(void) {
  for (kanalsatz_t& k : seriell.kanal) k = kanalsatz_t{4, 3, 1, 2, 1};
  messsystem.mitreferenz = 0;
  messsystem.zweikartenwert = 0.004;
  messsystem.standart = 0;
  messsystem.tastertyp = 0;
  messsystem.simstufe = 21;
  messsystem.gueltigkeitsmonate = 24;
  messsystem.modellindex = 1;
  messsystem.unterauswahl = 3;
  messsystem.zweitgeraet = 1;
  messsystem.verfahren10 = 1;
  for (int32_t& k : messsystem.kopfschalter) k = 0;
  for (int n = 1; n <= 6; ++n) *zaehlkanalflag(n) = n <= 5 ? 1 : 0;
  geraet.kanalflag2 = 1;
  geraet.druckschrift = 20;
  geraet.grafikschrift = 20;
  geraet.massstabindex[0] = 4;
  geraet.massstabindex[1] = 3;
  geraet.massstabindex[2] = 4;
  geraet.zaehlrichtung[0] = 2;
  geraet.zaehlrichtung[1] = 1;
  geraet.zaehlrichtung[2] = 1;
  geraet.kegelgrenzwinkel = 0;
  geraet.tastersimschritt = 0;
  geraet.aufbiegungsmodus = 0;
  for (auto& tripel : lauf.temperaturtripel) {
    tripel[0] = 11.5;
    tripel[1] = 11.0;
    tripel[2] = 11.0;
  }
  amp.druckrand = 5;
  amp.endmassalternative = 1;
  amp.tasterbetriebsart = 0;
  amp.geraetetyp[0] = 4;
  amp.geraetetyp[1] = 4;
  amp.tprobe_d = 1.1;
  amp.tprobe_h = 5.0;
  amp.referenzsuche = 1;
  SETZE(amp.basispfad, "-");
  for (int i = 1; i <= 10; ++i) {
    double* r = amp.messkraftpruefung[i];
    r[0] = i * 0.5;
    r[1] = -i * 0.5;
    r[2] = i * 0.5;
    r[3] = i * 0.1;
    r[4] = i * 0.0005;
    r[5] = -i * 0.5;
    r[6] = i * 0.5;
    r[7] = i * 0.1;
    r[8] = i * 0.0005;
  }
  akt.sinustisch = 20.0;

  // Tables of the file with defaults of their own.
  satznamen_anfangswerte();
  tabelle6[0] = 2;
  tabelle6[1] = 0.8;
  tabelle6[2] = 3.0;
  static const double grenze1[4] = {0, 2, 2, 2}, grenze2[4] = {0, 3, 3, 3};
  for (int i = 0; i < 4; ++i) {
    zwischengrenze1[i] = grenze1[i];
    zwischengrenze2[i] = grenze2[i];
  }
  static const int32_t block22[5] = {1, 1, 1, 1, 0};
  for (int i = 0; i < 5; ++i) frei22[i] = block22[i];
  static const double ausdehnung[6] = {8, 8, 6, 6, 8, 8};
  for (int i = 0; i < 6; ++i) massstabausdehnung[i] = ausdehnung[i];

  // Axis correction tables 1..5; table 6 keeps its values.
  for (int t = 0; t < 5; ++t) {
    korrtab[t][0] = 21;
    korrtab[t][1] = 5;
    korrtab[t][2] = -50;
    for (int i = 3; i < KORRBREITE; ++i) korrtab[t][i] = 0.0;
  }

  lauf.instrumenttext[0] = '\0';
  SETZE(lauf.seriennummer, "0123456789");
  SETZE(lauf.teilenummer[0], "1-1030-0100");
  SETZE(lauf.teilenummer[1], "1-1030-0200");
  SETZE(lauf.teilenummer[2], "1-1030-0300");
  for (auto& t : amp.freitext) SETZE(t, "-");

  laserpruefung_t& lp = lauf.laserpruefung;
  lp.anfang = -50.0;
  lp.ende = 50.0;
  lp.schritt = 1.0;
  SETZE(lp.datei, "lcfile.txt");
  SETZE(lp.lasertext, "SIOS/ZLM 500?");
  SETZE(lp.text, "???");
  SETZE(lp.maschine, "Brel ULM");
  SETZE(lp.teilenummer, "1-1000-0000");
  SETZE(lp.pruefer, "W. Tresch");
  SETZE(lp.kurz1, "?");
  SETZE(lp.kurz2, " ");
  lp.leer[0] = '\0';

  glob.kesmar1 = 0;
  glob.kesmar2 = 0;
  glob.csvmodus = 0;
  glob.lasercheck = 0;
  glob.lasercheckwiederholungen = 30;
  glob.lasercheckgrenze = 0.0001;
  glob.endmassliste = 1;
  // The special question of the tolerance is settled at the first task start.
  glob.spezialfrage = -1;

  // Run values with start values of their own.
  glob.ausdehnung_lehre = glob.ausdehnung_normal = 11.5;
  glob.temperatur_lehre = glob.temperatur_massstab = glob.temperatur_normal = 20.0;
  static const double arbeit[9] = {20.0, 20.0, 20.0, 20.0, 20.0, 11.5, 11.5, 20.0, 20.0};
  for (int i = 0; i < 9; ++i) lauf.arbeitstemperatur[i] = arbeit[i];
  lauf.lehrentemperatur = 20.0;
  lauf.referenzblockausdehnung = 11.5;
  lauf.kegelabstand80 = 10.0;
  lauf.kegelvorzeichen = 1;

  leer_anlegen("header\\lasercheck.txt");
  leer_anlegen("header\\check1.txt");
  leer_anlegen("header\\check2.txt");
  leer_anlegen("header\\check3.txt");
  leer_anlegen("header\\check4.txt");
  leer_anlegen("header\\TempInfo.txt");
  plat::start_process("Vantorix\\Vantorix.exe");
  plat::remove_file("C:\\DASO_MS_Transfer\\init.txt");
}

// Flag 0 remembers the current drive and working folder; any other value
// makes them current again.
extern "C" void fnv_ArbeitsverzeichnisMerken(int flag) {
  if (flag == 0) {
    SETZE(lauf.startordner, plat::current_folder().c_str());
  } else if (lauf.startordner[0]) {
    plat::change_folder(lauf.startordner);
  }
}

// Whether the records are kept with the time (option 15).
extern "C" int fnl_AufzeichnungMitZeit(void) { return fnl_OptionWert(15) != 0 ? 1 : 0; }

// Whether the records carry a serial number (option 42).
extern "C" int fnl_MitSeriennummer(void) { return fnl_OptionWert(42) != 0 ? 1 : 0; }

// The test call of the XML transfer reader.
extern "C" void fnv_XmlTest(void) {
  aktxml satz{11, 22, {0}};
  plat::copy_text(satz.text, "ident");
  xmlfile(0, satz);
  xmlfile1(0, &satz);
}

// Reads the regional date and time settings of win.ini's "intl" section.
extern "C" void fnv_IntlEinstellungen(void) {
  intl.datumsfolge = plat::profile_int("intl", "iDate", 0);
  intl.uhr24 = plat::profile_int("intl", "iTime", 0);
  plat::profile_string("intl", "sDate", "/", intl.datumstrenner, sizeof intl.datumstrenner);
  plat::profile_string("intl", "sTime", ":", intl.zeittrenner, sizeof intl.zeittrenner);
  plat::profile_string("intl", "s1159", "AM", intl.vormittag, sizeof intl.vormittag);
  plat::profile_string("intl", "s2359", "PM", intl.nachmittag, sizeof intl.nachmittag);
}
