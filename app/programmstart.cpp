// Programmstart der Shell: Argumente und Programmordner prüfen, Startart
// wählen, das Kit starten und die Dialogdatei laden (AppMain); Aufruftabelle
// und Satzfunktion binden, Bildschirmfaktor aus "streck.txt", Hooks,
// Startfenster und Hauptschleife (ISDialogStarten); die Startfolge, die die
// Startregel des Dialogs aufruft (ISSprache0); die Kanaltexte (TextAufruf).
#include <dirent.h>
#include <fnmatch.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/datenaustausch.h"
#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "app/zustand.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "service/service.h"

ShellZustand shell;
// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen.
const bool zustand_gemerkt2 = kuvxp::zustand().keep(shell);

namespace {

// Grenzen der Argumente: Programmpfad und Anzahl samt Programmpfad.
constexpr size_t pfad_max = 200;
constexpr int argumente_max = 6;
// Das Argumentfeld der Shell: Platz 0 für den Pfad, 1 bis 7 für Argumente,
// dahinter die beiden Schriftoptionen des Kits.
constexpr size_t platz0 = 208;
constexpr size_t platz = 26;
constexpr int plaetze = 8;
// Grenzen der Streckung in Prozent.
constexpr int streckung_min = 40;
constexpr int streckung_max = 120;
constexpr int streckung_vorgabe = 100;

char argument0[platz0 + 1];
char argumente[plaetze - 1][platz + 1];
char schriftoption[] = "-IDMfont";
char schriftwert[] = "1";
char* argumentfeld[plaetze + 3];

// Die Hookfunktionen, die ISDialogStarten dem Kit gibt.
DM_HookFunc fensterhook = nullptr;
DM_HookFunc tastenhook = nullptr;

// Die beiden Texttabellen von TextAufruf, 4 Zeilen zu 7 Spalten: Zeile 1
// Messschieber mit Kanälen, Zeile 3 Gerät mit seriellen Tastern, Zeile 4
// Geräte mit nur einer Achse.
const char* const texte1[4][7] = {
    {"Messwert X", "Messwert Z", "Tastwert 1", "Tastwert 2", "Differenz", "Summe", "Mittelwert"},
    {"Messwert X", "Messwert Y", "Tastwert 1", "Tastwert 2", "Differenz", "Summe", "Mittelwert"},
    {"Taster 1", "Taster 2", "Taster 3", "Taster 4", "Differenz", "Summe", "Mittelwert"},
    {"Messwert", "Messwert", "Tastwert 1", "Tastwert 2", "Differenz", "Summe", "Mittelwert"},
};
const char* const texte2[4][7] = {
    {"mm", "mm", "\xB5m", "\xB5m", "\xB5m", "\xB5m", "\xB5m"},
    {"mm", "mm", "\xB5m", "\xB5m", "\xB5m", "\xB5m", "\xB5m"},
    {"\xB5m", "\xB5m", "\xB5m", "\xB5m", "\xB5m", "\xB5m", "\xB5m"},
    {"mm", "mm", "\xB5m", "\xB5m", "\xB5m", "\xB5m", "\xB5m"},
};

// Feldbeschreibung des Satzes von TextAufruf; die Verknüpfungswörter löscht
// TextAufrufBinden vor dem Binden.
DM_RecordField satzfelder[3] = {
    {".T1", DT_string, offsetof(TextSatz, t1), 31, 0},
    {".T2", DT_string, offsetof(TextSatz, t2), 15, 0},
    {".T3", DT_string, offsetof(TextSatz, t3), 13, 0},
};
// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen.
const bool zustand_gemerkt =
    kuvxp::zustand().keep(argument0, argumente, schriftoption, schriftwert, argumentfeld,
                          fensterhook, tastenhook, satzfelder);

// Schneidet den Pfad an seinem letzten Backslash ab und macht den Ordner
// zum Arbeitsordner (nichts, wenn der Pfad keinen oder nur am Anfang einen hat).
void programmordner_setzen(const char* pfad) {
  char ordner[platz0 + 1];
  plat::copy_text(ordner, pfad);
  char* strich = std::strrchr(ordner, '\\');
  if (!strich || strich == ordner) return;
  *strich = '\0';
  plat::change_folder(ordner);
}

// Löscht im Arbeitsordner die Dateien "idm*.log" und "lang.log".
void protokolle_loeschen() {
  std::string ordner = plat::host_path(".");
  if (DIR* d = opendir(ordner.c_str())) {
    while (dirent* e = readdir(d)) {
      if (fnmatch("idm*.log", e->d_name, FNM_CASEFOLD) == 0) std::remove((ordner + "/" + e->d_name).c_str());
    }
    closedir(d);
  }
  std::remove(plat::host_path("lang.log").c_str());
}

}  // namespace

// Programmstart: prüft Pfad und Argumente, setzt den Arbeitsordner, wählt
// die Startart, startet das Kit, lädt die Dialogdatei und läuft bis zum Ende
// der Hauptschleife. 0 nach einem normalen Lauf, 1 bei einem Startfehler.
int AppMain(int argc, char** argv) {
  fensterhook = ISFensterHook;
  tastenhook = ISTastenHook;
  const char* pfad = argc > 0 && argv[0] ? argv[0] : "";
  if (std::strlen(pfad) > pfad_max || argc > argumente_max) {
    plat::message_box("The program path is too long.", "Error", plat::MB_ICONERROR);
    return 1;
  }
  programmordner_setzen(pfad);
  shell.japan = LesenIni2(0);

  bool alle_passen = std::strlen(pfad) <= platz0;
  plat::copy_text(argument0, pfad);
  argumentfeld[0] = argument0;
  for (int i = 1; i < argc; ++i) {
    if (std::strlen(argv[i]) > platz) alle_passen = false;
    plat::copy_text(argumente[i - 1], argv[i]);
    argumentfeld[i] = argumente[i - 1];
  }
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "gcd") == 0) {
      shell.extern_modus = -1;
      shell.auftragssteuerung = -1;
    } else if (std::strcmp(argv[i], "calvin") == 0 || std::strcmp(argv[i], "server") == 0) {
      shell.extern_modus = -1;
      shell.auftragssteuerung = 0;
    }
  }

  // Das Kit bekommt das Feld der Shell (mit der Schriftoption) oder das
  // empfangene; es nimmt seine eigenen Optionen aus Anzahl und Feld.
  int anzahl = argc;
  char** feld = argv;
  if (shell.japan > 0 && alle_passen) {
    argumentfeld[anzahl++] = schriftoption;
    argumentfeld[anzahl++] = schriftwert;
    argumentfeld[anzahl] = nullptr;
    feld = argumentfeld;
  }
  if (!kit_aufrufe.DM_Initialize(&anzahl, feld, 0)) return 1;

  // Die Dialogdatei: das erste Argument, nur wenn die Anzahl, wie das Kit
  // sie gelassen hat, es noch umfasst.
  const char* datei = "sicht.dll";
  if (anzahl >= 2 && shell.extern_modus != -1 && feld[1]) datei = feld[1];
  DM_ID dialog = kit_aufrufe.DM_LoadDialog(datei, 0);
  if (!dialog) return 1;

  ISDialogStarten(dialog, 1);
  shell.dde_gespraech = 0;
  shell.dde_partner = nullptr;
  return 0;
}

// Bindet die Aufruftabelle und TextAufruf, berechnet den Bildschirmfaktor,
// setzt die Hooks und zeigt das Startfenster (Modus 1); startet dann den
// Dialog und läuft in der Hauptschleife, bis sie endet.
void ISDialogStarten(DM_ID dialog, int modus) {
  if (modus == 1) {
    TextAufrufBinden(dialog);
    kit_aufrufe.DM_BindCallBacks(Aufruftabelle, aufruftabelle_anzahl, dialog, 0);
    kit_aufrufe.FG_Init(dialog);

    int breite = 0, hoehe = 0;
    kit_aufrufe.DM_GetScreenSize(&breite, &hoehe);
    double fx = breite / 1024.0;
    double fy = hoehe / 768.0;
    double faktor = fx < fy ? fx : fy;
    shell.bildfaktor = faktor * LiesStreckfaktor() / 100.0;
    SetzeValue(objekte::Breite, static_cast<int>(4.0 * shell.bildfaktor), 1);

    kit_aufrufe.DM_Control(dialog, 8, 10);
    kit_aufrufe.DM_InstallHook(DM_HOOK_TOPLEVEL, fensterhook, nullptr);
    kit_aufrufe.DM_InstallHook(DM_HOOK_CONTROL, tastenhook, nullptr);
    SetzeVisible(shell.extern_modus == -1 ? objekte::FKuv_ANF_GCD : objekte::FKuv_ANF, 1, 1);
  }
  if (kit_aufrufe.DM_StartDialog(dialog, 0)) {
    // Der Datenaustausch antwortet, sobald das Kit läuft, unter den Namen
    // des Programms und bis die Hauptschleife endet.
    DDEStarten(kit_aufrufe.DM_GetToolkitData(kit_aufrufe.DM_PathToID(0, objekte::FKuv),
                                             DM_TOOLKIT_WINDOW_HANDLE),
               &shell.extern_modus);
    kit_aufrufe.DM_EventLoop(0);
    DDEBeenden();
  }
}

namespace {
// Die Satzfunktion, die TextAufrufBinden dem Kit gibt: beim Laden gebaut und
// nie geändert.
DM_FuncMap satzfunktion[1] = {{"TextAufruf", reinterpret_cast<DM_FuncPtr>(&TextAufruf)}};
// Der leere Text der Kanalspalten ohne Kanaltext.
char leerer_text[1] = {0};
const bool satzfunktion_gemerkt =
    kuvxp::zustand().keep_constant(satzfunktion) && kuvxp::zustand().keep(leerer_text);
}  // namespace

// Bindet TextAufruf als Satzfunktion.
int TextAufrufBinden(DM_ID dialog) {
  for (DM_RecordField& f : satzfelder) f.link = 0;
  return kit_aufrufe.DM_BindCallBacks(satzfunktion, 1, dialog, DMF_RecordFunction);
}

// Streckung in Prozent aus der ersten Zeile von "streck.txt": 40 bis 120,
// sonst (oder ohne lesbare Datei) 100.
int LiesStreckfaktor() {
  FILE* datei = plat::open_file("streck.txt", "r");
  if (!datei) return streckung_vorgabe;
  char zeile[81];
  bool gelesen = std::fgets(zeile, sizeof zeile, datei) != nullptr;
  std::fclose(datei);
  if (!gelesen) return streckung_vorgabe;
  int prozent = std::atoi(zeile);
  if (prozent < streckung_min || prozent > streckung_max) return streckung_vorgabe;
  return prozent;
}

// Zeile, Spalte (ab 1) und Kanaltext (1 bis 4, 0 keiner) für einen
// Kanalindex. Eine Spalte 2 wird für jeden Typ außer 3 zur Spalte 1 der
// Zeile 4; Zeile und Spalte bleiben in den Tabellen.
void TextAufrufWahl(int index, int instrumenttyp, int* zeile, int* spalte, int* kanal) {
  int z = instrumenttyp == 3 ? 3 : instrumenttyp == 5 ? 4 : 1;
  int s = index < 6 ? (index + 1) / 2 : index - 2;
  if (s == 2 && instrumenttyp != 3) {
    s = 1;
    z = 4;
  }
  int k = index % 2 == 0 ? 2 : 1;
  if (index == 11 || index == 12) {
    s = 1;
    z = 1;
    k = index == 11 ? 3 : 4;
  }
  if (instrumenttyp == 9) s = 2;
  if (z < 1) z = 1;
  if (z > 4) z = 4;
  if (s < 1) s = 1;
  if (s > 7) s = 7;
  *zeile = z;
  *spalte = s;
  *kanal = k;
}

// Füllt .T1, .T2 und .T3 des Satzes für den Kanalindex und gibt ihn dem Kit
// zurück; das Ergebnis ist die Antwort des Kits.
int TextAufruf(DM_ID satz, int index) {
  int zeile, spalte, kanal;
  TextAufrufWahl(index, shell.instrumenttyp, &zeile, &spalte, &kanal);
  TextSatz werte{};
  werte.t1 = const_cast<char*>(texte1[zeile - 1][spalte - 1]);
  werte.t2 = const_cast<char*>(texte2[zeile - 1][spalte - 1]);
  werte.t3 = spalte == 1 ? programmtexte.kanaltext[kanal - 1] : leerer_text;
  return kit_aufrufe.DM_PutRecord(satz, satzfelder, 3, &werte, 2);
}

// Die Startfolge, von der Startregel des Dialogs aufgerufen: alte
// Protokolle löschen, zuletzt gewählte Sprache anwenden, Startkonfiguration,
// Texte für Typ 14, Einheiten und Lehrenbibliothek.
void ISSprache0() {
  protokolle_loeschen();
  // Eine fehlende, abgeschnittene oder fremde Sprachdatei lässt Texte des
  // Programms ohne Sprache stehen: der Bediener erfährt es und wählt eine
  // Sprache im Menü (in beiden Sprachen gesagt, da keine gilt).
  if (ISSpracheAnwenden("lng\\last.lng") != 0 || !SprachdateiVollstaendig("lng\\last.lng"))
    plat::message_box(
        "Die Sprachdatei lng\\last.lng fehlt oder ist unvollst\xE4ndig: bitte im Men\xFC eine "
        "Sprache w\xE4hlen.\nThe language file lng\\last.lng is missing or incomplete: please "
        "choose a language in the menu.",
        "DASO-MS", plat::MB_ICONWARNING);
  ISStartKonfiguration();
  ISTexteTyp14("lng\\last.lng", shell.instrumenttyp);
  ISEinheitenTexte();
}
