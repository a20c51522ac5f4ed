// The core's language texts: every text the core shows or writes lives in a
// fixed slot of its own (the `sprachtext` family) with a German default or
// empty. fnv_Language replaces the slots from a language file through lang's
// reader, text by text, by section, text number and maximum length; the
// key list below says which text goes where, in the reader's order (the
// reader searches forward only, so each section's texts ascend).
#include <cstdio>
#include <cstring>

#include "config/configuration_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "lang/lang.h"
#include "kalk/zustand.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "service/ini_line.h"
#include "service/service.h"

namespace kalk {

char aufgabentext[22][38];
char feld8auswahl[4][31];
char feldtext[90][52];
char stellungstext[10][41];
char variantentext[11][27];
char messmittelaufgabe[7][27];
char bedienertext[42][40];
char antasttext[9][56];
char ergebniskopf[10][36];
char listentext[4][25];
char t_semi[25][90];
char einheitentext[5][5];
char gradzeichen[3];
char mmtext[8];
char inchtext[8];
char krafteinheit[4][12];
char offlinetext[80];
char zusatzinduktiv[16];
char zusatzmessbuegel[16];
char endmasssatztext2[20];
char spaltentext[3][13];
int32_t druckzeichensatz;

namespace {

// Single texts: one slot per section, text number and line.
struct Einzeltext {
  int16_t abschnitt;
  int16_t nummer;
  int16_t zeile;
  char text[82];
};

Einzeltext einzeltexte[] = {
    {1, 27, 1, "Messunsicherheit"}, {1, 50, 1, ""}, {1, 117, 1, "2-Punkt Innenmessger\xE4te"},
    {1, 121, 1, "Genauigkeitsgrad"}, {1, 122, 1, "Kategorie"},
    {1, 130, 1, "Stufenma\xDF" "e innen"}, {1, 142, 1, "Messger\xE4t"}, {1, 181, 1, ""},
    {1, 182, 1, ""}, {1, 186, 1, ""}, {1, 190, 1, "Referenzsatz"}, {1, 192, 1, "Temperatur"},
    {1, 195, 1, "Stufenma\xDF" "e"}, {1, 204, 1, "Ma\xDF" "stab"}, {1, 208, 1, ""},
    {1, 212, 1, "MPE1"}, {1, 238, 1, ""}, {1, 239, 1, ""}, {1, 241, 1, "Protokoll-Nr."},
    {1, 242, 1, "g\xFCltig bis"}, {1, 247, 1, "Hersteller"}, {1, 248, 1, "zugeh\xF6rig"},
    {1, 269, 1, "Pr\xFC" "fstifte"}, {1, 311, 1, "Klasse ="}, {1, 316, 1, "Umgebungstemperatur"},
    {2, 15, 1, ""}, {2, 21, 1, ""}, {2, 22, 1, ""}, {2, 26, 1, ""},
    {3, 32, 1, ""}, {3, 33, 1, ""}, {3, 34, 1, ""}, {3, 35, 1, ""},
    {4, 14, 1, ""}, {4, 52, 1, ""}, {4, 53, 1, ""}, {4, 74, 1, "Toleranzklasse"}, {4, 78, 1, ""},
    {4, 83, 1, ""}, {4, 84, 1, ""},
    {6, 8, 1, ""}, {6, 13, 1, ""}, {6, 24, 1, ""}, {6, 37, 1, ""}, {6, 38, 1, ""}, {6, 39, 1, ""},
    {6, 52, 1, ""}, {6, 53, 1, ""}, {6, 54, 1, ""}, {6, 55, 1, ""}, {6, 56, 1, ""}, {6, 57, 1, ""},
    {6, 66, 1, "Messung"}, {6, 67, 1, "Datum"}, {6, 68, 1, "Zeit"}, {6, 69, 1, "Bediener"},
    {6, 73, 1, "Me\xDF" "ergebnisse:"},
    {7, 10, 1, " Nr.   Sollma\xDF       Toleranz        Istwert     Abweichung    au\xDF" "er Tol."},
    {7, 11, 1, " Nr.   Sollma\xDF      Toleranz           Abweichung           au\xDF" "er Tol."},
    {7, 12, 1, "   oG.    uG.      max.   mittel   Spanne"},
    {7, 13, 1, "   oG.    uG.                 min   max   Spanne"},
    {7, 14, 1, ""}, {7, 15, 1, ""}, {7, 16, 1, ""}, {7, 17, 1, ""}, {7, 18, 1, ""}, {7, 19, 1, ""},
    {7, 20, 1, ""}, {7, 22, 1, ""}, {7, 24, 1, ""}, {7, 25, 1, ""}, {7, 26, 1, ""}, {7, 27, 1, ""},
    {7, 30, 1, ""},
    // The names of the methods whose task title starts with the method
    // itself: the thread over three wires, the taper thread with probe and
    // the gear or spline over balls or rollers.
    {7, 31, 1, "Gewindelehrdorn \xFC" "ber drei Dr\xE4" "hte"},
    {7, 32, 1, "Kegelgewinde mit Taster"},
    {7, 33, 1, "Zahnrad und Keilwelle"},
    {8, 3, 1, ""}, {8, 4, 1, ""}, {8, 5, 1, ""}, {8, 6, 1, ""}, {8, 7, 1, ""}, {8, 9, 1, ""},
    {8, 12, 1, ""}, {8, 13, 1, ""}, {8, 18, 1, ""}, {8, 21, 1, ""}, {8, 23, 1, ""}, {8, 25, 1, ""},
    {8, 26, 1, ""}, {8, 27, 1, ""},
    {9, 10, 1, ""}, {9, 12, 1, "letzte Kalibr."}, {9, 13, 1, "Endma\xDF" "satz"},
    {9, 14, 1, "Number of pieces"}, {9, 15, 1, "Kategorie"}, {9, 16, 1, "Genauigkeitsgrad"},
    {9, 17, 1, "empfohlen"},
    {10, 8, 1, "                    Spanne   max    Mitte"},
    {10, 9, 1, "    abweichung  Oa   Oe   Om      C1     C2     Cm      a      b      d      e"},
    {10, 10, 1, "Nr.   Sollma\xDF   Toleranz   Referenzma\xDF  Mittenma\xDF         Abweichung(\xB5m)     out "},
    {10, 11, 1, "       (mm)        (\xB5m)       (mm)         (mm)     Mitte  Spanne  fu   fo       "},
    {11, 2, 1, " Nr.   Sollma\xDF    Toleranz     Mittenma\xDF-      Abweichung       au\xDF" "er Tol."},
    {11, 2, 2, "                                 abweichung     vom Mittenma\xDF"},
    // The texts of the core's own boxes: the office transfer, the deletion
    // of the vibration readings and the no-go side without values.
    {13, 25, 1, "Transferdatei kann nicht geschrieben werden"},
    {13, 26, 1, "Der Ordner"},
    {13, 27, 1, "fehlt: bitte anlegen und die Office-Dokumente hineinlegen."},
    {13, 28, 1, "Dokument liegt nicht im Transferordner"},
    {13, 29, 1, "Datei wirklich l\xF6schen?"},
    {13, 30, 1, "keine Ausschusswerte (keine \xFC" "bernommenen Werte, kein Begleitdatensatz)"},
    // The boxes of the vibration recording, the laser runs, the counter
    // reads' signal warnings, the series export, the state file and the z
    // end of the live display, with their titles.
    {13, 31, 1, "Messung beendet-Punkte gespeichert"},
    {13, 32, 1, "Schwingungsmessung"},
    {13, 33, 1, "Messung beendet, Antrieb ausschalten."},
    {13, 34, 1, "falsche Messrichtung"},
    {13, 35, 1, "N\xE4" "chste Messreihe starten"},
    {13, 36, 1, "Abnahme"},
    {13, 37, 1, "Amplitude zu klein - weiterhin melden?"},
    {13, 38, 1, "Frequenz\xFC" "berschreitung - weiterhin melden?"},
    {13, 39, 1, "Verschmutzungswarnung - weiterhin melden?"},
    {13, 40, 1, "REF aktiv - weiterhin melden?"},
    {13, 41, 1, "Signal\xFC" "berwachung"},
    {13, 42, 1, "Messreihe \xFC" "berschreiben ?"},
    {13, 43, 1, "Warning"},
    {13, 44, 1, "Error"},
    {13, 45, 1, "Cannot find measuring probe"},
    {13, 46, 1, "The state file"},
    {13, 47, 1, "is empty; the default settings are used"},
    {13, 48, 1, "is too short; the default settings are used"},
    {13, 49, 1, "is too long; the default settings are used"},
    {13, 50, 1, "It was kept as"},
    {13, 51, 1, "No copy of it could be kept, so it is left as it is"},
    {13, 52, 1, "and the settings are not saved over it."},
    {13, 53, 1, "End!"},
    // The default names the operator may change (see default_names.cpp):
    // the six axis names and the three wire series.
    {13, 54, 1, "LS-Messsystem"}, {13, 55, 1, "MBE 300 / ZME"}, {13, 56, 1, "Messbett links"},
    {13, 57, 1, "Messbett rechts"}, {13, 58, 1, "z-Messsystem"}, {13, 59, 1, "temporaer"},
    {13, 60, 1, "Metric row"}, {13, 61, 1, "Zeiss row"}, {13, 62, 1, "Special row"},
    // The box of a file that could not be written (a full disk, say), and
    // of a parameter record that cannot be read whole or whose method the
    // machine does not measure, and of a set file that cannot be read whole.
    {13, 63, 1, "The file could not be written (is the disk full?):"},
    {13, 64, 1, "What the file held before is kept as it was."},
    {13, 65, 1, "The parameter record cannot be read whole; nothing was loaded:"},
    {13, 66, 1, "The parameter record is missing:"},
    {13, 67, 1, "Lines that cannot be read take the default settings in"},
    {13, 68, 1, "This task's result is not shown, and no record is made of it."},
    {13, 69, 1, "This machine does not measure the record's method; nothing was loaded:"},
    {13, 70, 1, "The set file cannot be read whole; nothing was loaded:"},
};

// The single text slot of section, number and line, or nullptr when the core keeps none.
char* einzel(int abschnitt, int nummer, int zeile) {
  for (Einzeltext& e : einzeltexte)
    if (e.abschnitt == abschnitt && e.nummer == nummer && e.zeile == zeile) return e.text;
  return nullptr;
}

// Destinations of the key list.
enum Ziel : uint8_t {
  FELD, AUFG, STELL, VAR, BED, ANTAST, KOPF, LISTE, TSEMI, F8, EINZEL,
  OFFLINE,    // 1/148: work text of the off-line text
  MM,         // 1/273: the millimetre texts
  MMAUFG,     // 5/17..23: instrument task names, cut to 24 characters
  MIKRO,      // 6/3: micrometre unit text (unless kept)
  GRAD,       // 6/4: degree sign (unless kept)
  KRAFT,      // 6/5: force unit text
  SPALTE,     // 7/23, 28, 29: short column texts
  INDUKTIV,   // 8/32
  BUEGEL,     // 8/33
};

struct Schluessel {
  uint8_t abschnitt;
  int16_t nummer;
  uint8_t laenge;
  Ziel ziel;
  int8_t index;
  uint8_t zeile = 1;
  bool fehlersatzabhaengig = false;
  bool ungekuerzt = false;  // read without removing trailing blanks
};

const Schluessel schluesselliste[] = {
    {1, 27, 18, EINZEL, 0}, {1, 50, 16, EINZEL, 0}, {1, 117, 29, EINZEL, 0},
    {1, 118, 29, STELL, 3}, {1, 121, 24, EINZEL, 0}, {1, 122, 24, EINZEL, 0},
    {1, 130, 24, EINZEL, 0}, {1, 142, 18, EINZEL, 0}, {1, 148, 10, OFFLINE, 0},
    {1, 164, 30, FELD, 20}, {1, 178, 32, FELD, 34}, {1, 179, 30, FELD, 75},
    {1, 181, 30, EINZEL, 0}, {1, 182, 30, EINZEL, 0}, {1, 186, 25, EINZEL, 0},
    {1, 188, 25, FELD, 31}, {1, 190, 20, EINZEL, 0}, {1, 192, 25, EINZEL, 0},
    {1, 195, 24, EINZEL, 0}, {1, 196, 22, FELD, 22}, {1, 202, 20, FELD, 13},
    {1, 204, 18, EINZEL, 0}, {1, 208, 20, EINZEL, 0}, {1, 212, 18, EINZEL, 0},
    {1, 216, 20, FELD, 28}, {1, 218, 16, FELD, 2}, {1, 219, 16, FELD, 7}, {1, 222, 15, FELD, 14},
    {1, 227, 20, FELD, 8}, {1, 229, 20, FELD, 1}, {1, 238, 14, EINZEL, 0},
    {1, 239, 14, EINZEL, 0}, {1, 241, 18, EINZEL, 0}, {1, 242, 18, EINZEL, 0},
    {1, 247, 18, EINZEL, 0}, {1, 248, 18, EINZEL, 0}, {1, 258, 10, KOPF, 5},
    {1, 269, 20, EINZEL, 0}, {1, 273, 7, MM, 0}, {1, 311, 18, EINZEL, 0},
    {1, 316, 25, EINZEL, 0},

    {2, 1, 39, FELD, 80}, {2, 2, 39, FELD, 81}, {2, 3, 40, STELL, 3}, {2, 4, 40, STELL, 4},
    {2, 5, 40, STELL, 5}, {2, 6, 40, STELL, 6}, {2, 7, 47, ANTAST, 0}, {2, 8, 47, ANTAST, 1},
    {2, 9, 47, ANTAST, 2}, {2, 10, 47, ANTAST, 3}, {2, 11, 55, ANTAST, 4},
    {2, 12, 55, ANTAST, 5}, {2, 13, 37, AUFG, 9, 1, true}, {2, 14, 37, AUFG, 8, 1, true},
    {2, 15, 39, EINZEL, 0, 1, true}, {2, 21, 24, EINZEL, 0}, {2, 22, 24, EINZEL, 0},
    {2, 23, 30, F8, 1}, {2, 24, 24, F8, 2}, {2, 25, 24, F8, 3}, {2, 26, 26, EINZEL, 0},
    {2, 27, 40, STELL, 7}, {2, 28, 40, STELL, 8}, {2, 29, 47, ANTAST, 6},
    {2, 30, 47, ANTAST, 7}, {2, 31, 55, ANTAST, 8}, {2, 32, 24, BED, 40}, {2, 33, 24, BED, 41},

    {3, 2, 39, BED, 14}, {3, 3, 39, BED, 15}, {3, 4, 39, BED, 16}, {3, 5, 39, BED, 10},
    {3, 6, 39, BED, 11}, {3, 7, 39, BED, 0}, {3, 8, 39, BED, 1}, {3, 9, 39, BED, 2},
    {3, 10, 39, BED, 21}, {3, 11, 39, BED, 22}, {3, 12, 39, BED, 23}, {3, 13, 39, BED, 24},
    {3, 14, 39, BED, 9}, {3, 15, 39, BED, 18}, {3, 16, 32, FELD, 30}, {3, 23, 37, AUFG, 0},
    {3, 24, 37, AUFG, 1}, {3, 27, 37, AUFG, 6}, {3, 28, 35, KOPF, 0}, {3, 29, 32, FELD, 18},
    {3, 30, 32, FELD, 29}, {3, 32, 45, EINZEL, 0}, {3, 33, 45, EINZEL, 0},
    {3, 34, 30, EINZEL, 0}, {3, 35, 30, EINZEL, 0}, {3, 36, 35, FELD, 6}, {3, 37, 40, FELD, 11},
    {3, 39, 32, FELD, 19}, {3, 40, 32, FELD, 21}, {3, 41, 39, BED, 39}, {3, 42, 32, FELD, 84},

    {4, 14, 16, EINZEL, 0}, {4, 15, 25, FELD, 76}, {4, 28, 28, FELD, 3}, {4, 31, 28, FELD, 39},
    {4, 39, 32, FELD, 12}, {4, 43, 37, AUFG, 12}, {4, 44, 37, AUFG, 13}, {4, 45, 37, AUFG, 2},
    {4, 46, 28, FELD, 37}, {4, 47, 28, FELD, 38}, {4, 48, 33, AUFG, 16}, {4, 49, 33, AUFG, 3},
    {4, 52, 15, EINZEL, 0}, {4, 53, 15, EINZEL, 0}, {4, 72, 16, FELD, 24},
    {4, 73, 16, FELD, 17}, {4, 74, 16, EINZEL, 0}, {4, 78, 16, EINZEL, 0},
    {4, 79, 16, FELD, 16}, {4, 83, 39, EINZEL, 0}, {4, 84, 39, EINZEL, 0},

    {5, 17, 41, MMAUFG, 0}, {5, 18, 41, MMAUFG, 1}, {5, 19, 41, MMAUFG, 2},
    {5, 20, 41, MMAUFG, 3}, {5, 21, 41, MMAUFG, 4}, {5, 22, 41, MMAUFG, 5},
    {5, 23, 41, MMAUFG, 6},

    {6, 3, 4, MIKRO, 2}, {6, 4, 2, GRAD, 4}, {6, 5, 2, KRAFT, 0}, {6, 7, 32, FELD, 23},
    {6, 8, 16, EINZEL, 0}, {6, 9, 32, FELD, 25}, {6, 11, 32, FELD, 27}, {6, 12, 32, FELD, 32},
    {6, 13, 24, EINZEL, 0}, {6, 14, 32, FELD, 33}, {6, 15, 32, FELD, 35}, {6, 16, 32, FELD, 36},
    {6, 17, 25, FELD, 74}, {6, 18, 32, FELD, 47}, {6, 19, 32, FELD, 48}, {6, 20, 32, FELD, 49},
    {6, 24, 30, EINZEL, 0}, {6, 25, 24, VAR, 0}, {6, 26, 24, VAR, 1}, {6, 27, 24, VAR, 2},
    {6, 28, 24, VAR, 3}, {6, 29, 24, VAR, 4}, {6, 30, 24, VAR, 5}, {6, 31, 24, VAR, 6},
    {6, 32, 24, VAR, 7}, {6, 33, 24, VAR, 8}, {6, 34, 24, VAR, 9}, {6, 35, 24, VAR, 10},
    {6, 36, 32, FELD, 52}, {6, 37, 24, EINZEL, 0}, {6, 38, 24, EINZEL, 0},
    {6, 39, 24, EINZEL, 0}, {6, 40, 39, BED, 17}, {6, 41, 39, BED, 3}, {6, 42, 39, BED, 4},
    {6, 43, 39, BED, 5}, {6, 44, 39, BED, 6}, {6, 45, 39, BED, 7}, {6, 46, 39, BED, 8},
    {6, 47, 32, FELD, 50}, {6, 48, 32, FELD, 51}, {6, 49, 24, LISTE, 0}, {6, 50, 24, LISTE, 1},
    {6, 51, 39, BED, 13}, {6, 52, 24, EINZEL, 0}, {6, 53, 24, EINZEL, 0},
    {6, 54, 24, EINZEL, 0}, {6, 55, 24, EINZEL, 0}, {6, 56, 39, EINZEL, 0},
    {6, 57, 39, EINZEL, 0}, {6, 58, 35, KOPF, 1}, {6, 59, 20, KOPF, 2}, {6, 60, 20, KOPF, 3},
    {6, 61, 35, KOPF, 4}, {6, 62, 35, KOPF, 6}, {6, 63, 35, KOPF, 7}, {6, 64, 35, KOPF, 8},
    {6, 65, 35, KOPF, 9}, {6, 66, 18, EINZEL, 0}, {6, 67, 14, EINZEL, 0},
    {6, 68, 14, EINZEL, 0}, {6, 69, 14, EINZEL, 0}, {6, 70, 39, BED, 37}, {6, 71, 39, BED, 38},
    {6, 72, 35, AUFG, 21}, {6, 73, 39, EINZEL, 0}, {6, 74, 24, FELD, 87}, {6, 75, 24, FELD, 86},

    {7, 1, 35, AUFG, 17}, {7, 2, 35, AUFG, 18}, {7, 3, 35, AUFG, 19}, {7, 4, 35, AUFG, 20},
    {7, 5, 37, AUFG, 4}, {7, 6, 37, AUFG, 5}, {7, 8, 37, AUFG, 10}, {7, 9, 37, AUFG, 11},
    {7, 10, 76, EINZEL, 0}, {7, 11, 76, EINZEL, 0}, {7, 12, 15, EINZEL, 0},
    {7, 13, 55, EINZEL, 0}, {7, 14, 29, EINZEL, 0}, {7, 15, 32, EINZEL, 0},
    {7, 16, 58, EINZEL, 0}, {7, 17, 73, EINZEL, 0}, {7, 18, 45, EINZEL, 0},
    {7, 19, 73, EINZEL, 0}, {7, 20, 73, EINZEL, 0}, {7, 22, 58, EINZEL, 0},
    {7, 23, 12, SPALTE, 2}, {7, 24, 58, EINZEL, 0}, {7, 25, 58, EINZEL, 0},
    {7, 26, 58, EINZEL, 0}, {7, 27, 58, EINZEL, 0}, {7, 28, 12, SPALTE, 0},
    {7, 29, 12, SPALTE, 1}, {7, 30, 58, EINZEL, 0}, {7, 31, 37, EINZEL, 0},
    {7, 32, 37, EINZEL, 0}, {7, 33, 37, EINZEL, 0},

    {8, 1, 37, AUFG, 7}, {8, 2, 37, AUFG, 14}, {8, 3, 24, EINZEL, 0}, {8, 4, 32, EINZEL, 0},
    {8, 5, 32, EINZEL, 0}, {8, 6, 24, EINZEL, 0}, {8, 7, 24, EINZEL, 0}, {8, 9, 21, EINZEL, 0},
    {8, 10, 39, BED, 19}, {8, 11, 39, BED, 20}, {8, 12, 12, EINZEL, 0}, {8, 13, 12, EINZEL, 0},
    {8, 14, 32, FELD, 61}, {8, 15, 24, LISTE, 2}, {8, 16, 24, LISTE, 3}, {8, 17, 24, FELD, 57},
    {8, 18, 26, EINZEL, 0}, {8, 19, 32, FELD, 58}, {8, 20, 32, FELD, 60},
    {8, 21, 18, EINZEL, 0}, {8, 22, 32, FELD, 59}, {8, 23, 23, EINZEL, 0},
    {8, 25, 22, EINZEL, 0}, {8, 26, 24, EINZEL, 0}, {8, 27, 25, EINZEL, 0},
    {8, 29, 39, BED, 34}, {8, 30, 39, BED, 35}, {8, 31, 39, BED, 36}, {8, 32, 12, INDUKTIV, 0},
    {8, 33, 12, BUEGEL, 0},

    {9, 1, 38, FELD, 9}, {9, 2, 38, FELD, 10}, {9, 3, 38, STELL, 1}, {9, 4, 38, STELL, 2},
    {9, 5, 37, STELL, 0}, {9, 6, 37, FELD, 67}, {9, 7, 32, AUFG, 15}, {9, 9, 32, FELD, 65},
    {9, 10, 24, EINZEL, 0}, {9, 12, 18, EINZEL, 0}, {9, 13, 18, EINZEL, 0},
    {9, 14, 18, EINZEL, 0}, {9, 15, 18, EINZEL, 0}, {9, 16, 18, EINZEL, 0},
    {9, 17, 18, EINZEL, 0},

    {10, 2, 24, FELD, 82}, {10, 8, 81, EINZEL, 0}, {10, 9, 81, EINZEL, 0},
    {10, 10, 81, EINZEL, 0}, {10, 11, 81, EINZEL, 0},

    {11, 1, 40, STELL, 9, 1, false, true}, {11, 2, 76, EINZEL, 0, 1}, {11, 2, 76, EINZEL, 0, 2},
    {11, 3, 32, FELD, 4, 1}, {11, 3, 32, FELD, 5, 2},

    {13, 1, 76, TSEMI, 16}, {13, 2, 76, TSEMI, 17}, {13, 3, 15, TSEMI, 18},
    {13, 4, 55, TSEMI, 10}, {13, 5, 29, TSEMI, 1}, {13, 6, 34, TSEMI, 2}, {13, 7, 58, TSEMI, 3},
    {13, 8, 73, TSEMI, 12}, {13, 9, 45, TSEMI, 11}, {13, 10, 73, TSEMI, 13},
    {13, 11, 73, TSEMI, 19}, {13, 13, 58, TSEMI, 4}, {13, 14, 58, TSEMI, 5},
    {13, 15, 58, TSEMI, 6}, {13, 16, 58, TSEMI, 7}, {13, 17, 58, TSEMI, 8},
    {13, 18, 58, TSEMI, 9}, {13, 19, 76, TSEMI, 14}, {13, 20, 76, TSEMI, 15},
    {13, 21, 81, TSEMI, 21}, {13, 22, 81, TSEMI, 22}, {13, 23, 81, TSEMI, 23},
    {13, 24, 81, TSEMI, 24}, {13, 25, 50, EINZEL, 0}, {13, 26, 20, EINZEL, 0},
    {13, 27, 76, EINZEL, 0}, {13, 28, 50, EINZEL, 0}, {13, 29, 40, EINZEL, 0},
    {13, 30, 76, EINZEL, 0}, {13, 31, 40, EINZEL, 0}, {13, 32, 30, EINZEL, 0},
    {13, 33, 50, EINZEL, 0}, {13, 34, 40, EINZEL, 0}, {13, 35, 40, EINZEL, 0},
    {13, 36, 30, EINZEL, 0}, {13, 37, 60, EINZEL, 0}, {13, 38, 60, EINZEL, 0},
    {13, 39, 60, EINZEL, 0}, {13, 40, 60, EINZEL, 0}, {13, 41, 30, EINZEL, 0},
    {13, 42, 40, EINZEL, 0}, {13, 43, 20, EINZEL, 0}, {13, 44, 20, EINZEL, 0},
    {13, 45, 40, EINZEL, 0}, {13, 46, 30, EINZEL, 0}, {13, 47, 60, EINZEL, 0},
    {13, 48, 60, EINZEL, 0}, {13, 49, 60, EINZEL, 0}, {13, 50, 40, EINZEL, 0},
    {13, 51, 76, EINZEL, 0}, {13, 52, 76, EINZEL, 0}, {13, 53, 20, EINZEL, 0},
    {13, 54, 20, EINZEL, 0}, {13, 55, 20, EINZEL, 0}, {13, 56, 20, EINZEL, 0},
    {13, 57, 20, EINZEL, 0}, {13, 58, 20, EINZEL, 0}, {13, 59, 20, EINZEL, 0},
    {13, 60, 15, EINZEL, 0}, {13, 61, 15, EINZEL, 0}, {13, 62, 15, EINZEL, 0},
    {13, 63, 76, EINZEL, 0}, {13, 64, 76, EINZEL, 0}, {13, 65, 76, EINZEL, 0},
    {13, 66, 76, EINZEL, 0}, {13, 67, 76, EINZEL, 0}, {13, 68, 76, EINZEL, 0},
    {13, 69, 76, EINZEL, 0}, {13, 70, 76, EINZEL, 0},
};

// Sections read by the core, in file order (section 12 is not the core's).
const int abschnitte[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};

constexpr const char* LETZTE_SPRACHE = "lng\\last.lng";

struct Slot {
  char* text;
  size_t groesse;
};

// The slot a key's text goes into, with its size.
Slot slot_von(const Schluessel& s) {
  switch (s.ziel) {
    case FELD: return {feldtext[s.index], sizeof feldtext[0]};
    case AUFG: return {aufgabentext[s.index], sizeof aufgabentext[0]};
    case STELL: return {stellungstext[s.index], sizeof stellungstext[0]};
    case VAR: return {variantentext[s.index], sizeof variantentext[0]};
    case BED: return {bedienertext[s.index], sizeof bedienertext[0]};
    case ANTAST: return {antasttext[s.index], sizeof antasttext[0]};
    case KOPF: return {ergebniskopf[s.index], sizeof ergebniskopf[0]};
    case LISTE: return {listentext[s.index], sizeof listentext[0]};
    case TSEMI: return {t_semi[s.index], sizeof t_semi[0]};
    case F8: return {feld8auswahl[s.index], sizeof feld8auswahl[0]};
    case EINZEL: return {einzel(s.abschnitt, s.nummer, s.zeile), sizeof einzeltexte[0].text};
    case MMAUFG: return {messmittelaufgabe[s.index], sizeof messmittelaufgabe[0]};
    case MIKRO:
    case GRAD: return {einheitentext[s.index], sizeof einheitentext[0]};
    case KRAFT: return {krafteinheit[0], sizeof krafteinheit[0]};
    case SPALTE: return {spaltentext[s.index], sizeof spaltentext[0]};
    default: return {nullptr, 0};
  }
}

// Reads one text through lang's reader into a work text preset with the
// slot's contents, so that a missing entry keeps them; the caller copies the
// work text into its slot, bounded by the slot's size.
void lese(int nummer, char* arbeit, int laenge, int zeile, int zeilen, bool kuerzen) {
  int nr = nummer;
  int z = zeile;
  sprachelesen(&nr, arbeit, &z, zeilen, laenge, kuerzen ? 1 : 0);
  arbeit[laenge] = '\0';
}

// Whether the language file pfad has section abschnitt.
bool abschnitt_suchen(char* pfad, int abschnitt) {
  int nr = 0;
  int zeile = 0;
  return sprachelesen(&nr, pfad, &zeile, abschnitt, 0, 0) == 0;
}

// Closes the language file.
void schliessen() {
  int nr = -1;
  int zeile = 0;
  char leer[1] = {0};
  sprachelesen(&nr, leer, &zeile, 0, 0, 0);
}

// Reads the text of key s into its slot (the off-line text with its mode, two-line texts of section
// 11 both lines).
void text_lesen(const Schluessel& s, char* work_offline) {
  char arbeit[128];
  int nummer = s.nummer;
  if (s.fehlersatzabhaengig && messsystem.fehlersatz == 1) nummer += 4;
  int zeilen = s.abschnitt == 11 ? 2 : 1;
  switch (s.ziel) {
    case OFFLINE:
      plat::copy_text(arbeit, work_offline);
      lese(nummer, arbeit, s.laenge, s.zeile, zeilen, true);
      plat::copy_text(offlinetext, arbeit);
      plat::append_text(offlinetext, " (");
      plat::append_text(offlinetext, stellungstext[3]);
      plat::append_text(offlinetext, ")");
      return;
    case MM:
      plat::copy_text(arbeit, mmtext);
      lese(nummer, arbeit, s.laenge, s.zeile, zeilen, true);
      plat::copy_text_n(einheitentext[0], sizeof einheitentext[0], arbeit, 4);
      plat::copy_text(mmtext, arbeit);
      return;
    case INDUKTIV:
    case BUEGEL: {
      plat::copy_text(arbeit, s.ziel == INDUKTIV ? "induktiv" : "2 Messb\xFCgel");
      lese(nummer, arbeit, s.laenge, s.zeile, zeilen, true);
      char* ziel = s.ziel == INDUKTIV ? zusatzinduktiv : zusatzmessbuegel;
      plat::copy_text(ziel, 16, ", ");
      plat::append_text(ziel, 16, arbeit);
      return;
    }
    case KRAFT:
      // The inch entry loses its trailing blanks and becomes the inch text,
      // whether or not the two texts before were read.
      fnv_LeerzeichenAbschneiden(einheitentext[1]);
      plat::copy_text(inchtext, einheitentext[1]);
      break;
    case MIKRO:
    case GRAD:
      if (fnb_EinheitenzeichenBehalten()) return;
      break;
    default:
      break;
  }
  Slot ziel = slot_von(s);
  if (!ziel.text) return;
  plat::copy_text(arbeit, ziel.text);
  lese(nummer, arbeit, s.laenge, s.zeile, zeilen, !s.ungekuerzt);
  size_t hoechstens = s.ziel == MMAUFG ? 24 : s.laenge;
  plat::copy_text_n(ziel.text, ziel.groesse, arbeit, hoechstens);
  if (s.ziel == GRAD) plat::copy_text(gradzeichen, einheitentext[4]);
}

// What follows some texts: copies of one slot into another.
void nach_text(const Schluessel& s) {
  if (s.abschnitt == 1 && s.nummer == 196) plat::copy_text(feldtext[62], feldtext[22]);
  if (s.abschnitt == 6 && s.nummer == 65) plat::copy_text(feldtext[15], ergebniskopf[0]);
  if (s.abschnitt == 9 && s.nummer == 13) plat::copy_text(endmasssatztext2, einzel(9, 13, 1));
}

// German defaults of the table slots.
void texte_vorbelegen() {
  plat::copy_text(aufgabentext[21], "Abstand zur Ebene");
  plat::copy_text(feld8auswahl[0], " 3");
  plat::copy_text(feldtext[80], "Spannrichtung/Referenzma\xDF");
  plat::copy_text(feldtext[81], "Messobjekth\xF6he");
  plat::copy_text(feldtext[82], "Messverfahren");
  plat::copy_text(feldtext[83], "Aufbiegungskorr?");
  plat::copy_text(feldtext[84], "Referenzsatz");
  plat::copy_text(feldtext[85], "bei Aufbiegung");
  plat::copy_text(feldtext[86], "T-probe");
  plat::copy_text(feldtext[87], "Accessory kit");
  plat::copy_text(feldtext[41], "              fu");
  fnv_FehlerspaltenSetzen(0);
  static const char* const stellung[7] = {
      "unten>oben; ohne Referenzendma\xDF" "e", "unten<oben; ohne Referenzendma\xDF" "e",
      "unten>oben; mit Referenzendma\xDF" "en", "unten<oben; mit Referenzendma\xDF" "en",
      "unten>oben; Referenznormal oben", "unten<oben; Referenznormal oben",
      "Bitte Referenzmarke \xFC" "berfahren"};
  for (int i = 0; i < 7; ++i) plat::copy_text(stellungstext[3 + i], stellung[i]);
  plat::copy_text(bedienertext[34], "n\xE4" "chste Messelementposition einfahren: ");
  plat::copy_text(bedienertext[35], "Messelement arritieren.");
  plat::copy_text(bedienertext[36], "Position \xFC" "bernehmen (statisch).");
  plat::copy_text(bedienertext[37], "rechts unten");
  plat::copy_text(bedienertext[38], "rechts oben");
  plat::copy_text(bedienertext[39], "Referenzendma\xDF antasten");
  plat::copy_text(bedienertext[40], "lower position");
  plat::copy_text(bedienertext[41], "upper position");
  static const char* const antast[9] = {
      "Auflagefl\xE4" "che mit linker Tastkugel", "Auflagefl\xE4" "che mit rechter Tastkugel",
      "Referenzendma\xDF" "1 mit linker Tastkugel", "Referenzendma\xDF" "2 mit rechter Tastkugel",
      "Stirnseite mit linker Tastkugel", "Stirnseite mit rechter Tastkugel",
      "Auflageendma\xDF mit linker Tastkugel", "Auflageendma\xDF mit rechter Tastkugel",
      "Contact upper side with t-probe centre pin"};
  for (int i = 0; i < 9; ++i) plat::copy_text(antasttext[i], antast[i]);
  for (int i = 21; i <= 24; ++i) std::snprintf(t_semi[i], sizeof t_semi[i], "t_semi[%d]", i);
  static const char* const einheit[5] = {"mm  ", "in. ", "\xB5m  ", "\xB5in.", "\xB0"};
  for (int i = 0; i < 5; ++i) plat::copy_text(einheitentext[i], einheit[i]);
  plat::copy_text(gradzeichen, "\xB0");
  plat::copy_text(mmtext, "mm");
  plat::copy_text(inchtext, "inch");
  static const char* const kraft[4] = {"N ", "lbf. / oz.", "lbf.", "oz."};
  for (int i = 0; i < 4; ++i) plat::copy_text(krafteinheit[i], kraft[i]);
  plat::copy_text(offlinetext, "off-line (2-/3-Punkt Innenmessger\xE4te)");
  plat::copy_text(zusatzinduktiv, "induktiv");
  plat::copy_text(zusatzmessbuegel, "2 Messb\xFCgel");
  plat::copy_text(endmasssatztext2, "Endma\xDF" "satz");
}

const bool vorbelegt = (texte_vorbelegen(), true);

// Every text with its German default, noted for the reset of tests.
const bool gemerkt = vorbelegt && zustand().keep({
    {&aufgabentext, sizeof aufgabentext},
    {&feld8auswahl, sizeof feld8auswahl},
    {&feldtext, sizeof feldtext},
    {&stellungstext, sizeof stellungstext},
    {&variantentext, sizeof variantentext},
    {&messmittelaufgabe, sizeof messmittelaufgabe},
    {&bedienertext, sizeof bedienertext},
    {&antasttext, sizeof antasttext},
    {&ergebniskopf, sizeof ergebniskopf},
    {&listentext, sizeof listentext},
    {&t_semi, sizeof t_semi},
    {&einheitentext, sizeof einheitentext},
    {&gradzeichen, sizeof gradzeichen},
    {&mmtext, sizeof mmtext},
    {&inchtext, sizeof inchtext},
    {&krafteinheit, sizeof krafteinheit},
    {&offlinetext, sizeof offlinetext},
    {&zusatzinduktiv, sizeof zusatzinduktiv},
    {&zusatzmessbuegel, sizeof zusatzmessbuegel},
    {&endmasssatztext2, sizeof endmasssatztext2},
    {&spaltentext, sizeof spaltentext},
    {&druckzeichensatz, sizeof druckzeichensatz},
    {&einzeltexte, sizeof einzeltexte},
});

char fehlertext[16];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(fehlertext);

}  // namespace

// The slot of a text by section and number: the table entry or single text
// its key names, nullptr when the core keeps none.
char* sprachtext(int abschnitt, int nummer) {
  for (const Schluessel& s : schluesselliste)
    if (s.abschnitt == abschnitt && s.nummer == nummer && s.zeile == 1) return slot_von(s).text;
  return einzel(abschnitt, nummer, 1);
}

// Line zeile of the single text of section and number, or nullptr.
char* sprachtext_zeile(int abschnitt, int nummer, int zeile) {
  return einzel(abschnitt, nummer, zeile);
}

}  // namespace kalk

using namespace kalk;

// Applies the language file at path to all texts of the core. The caller has
// closed lang's reader; the file stays open afterwards.
extern "C" void fnv_Language(const char* path) {
  (void)vorbelegt;
  druckzeichensatz = fni_ZeichensatzLesen();
  char pfad[512];
  plat::copy_text(pfad, path);
  char offline_arbeit[16] = "";
  // The names still at their default follow the new language.
  const Vorgabestand vorgabenamen = vorgabenamen_erkennen();
  for (int abschnitt : abschnitte) {
    abschnitt_suchen(pfad, abschnitt);
    for (const Schluessel& s : schluesselliste) {
      if (s.abschnitt != abschnitt) continue;
      text_lesen(s, offline_arbeit);
      nach_text(s);
    }
  }
  plat::copy_text(feldtext[68], feldtext[13]);
  fnv_FehlerspaltenSetzen(messsystem.fehlersatz);
  vorgabenamen_setzen(vorgabenamen);
}

// Re-reads the three heading texts of the error-term set from the last
// language file and sets the captions of that set.
extern "C" void fnv_SprachtexteNachladen(int set) {
  char pfad[32];
  plat::copy_text(pfad, LETZTE_SPRACHE);
  abschnitt_suchen(pfad, 1);
  abschnitt_suchen(pfad, 2);
  int erste = set == 1 ? 17 : 13;
  struct {
    char* slot;
    size_t groesse;
    int laenge;
  } ziele[3] = {{aufgabentext[9], sizeof aufgabentext[9], 37},
                {aufgabentext[8], sizeof aufgabentext[8], 37},
                {einzel(2, 15, 1), sizeof einzeltexte[0].text, 39}};
  for (int i = 0; i < 3; ++i) {
    char arbeit[128];
    plat::copy_text(arbeit, ziele[i].slot);
    lese(erste + i, arbeit, ziele[i].laenge, 1, 1, true);
    plat::copy_text(ziele[i].slot, ziele[i].groesse, arbeit);
  }
  schliessen();
  fnv_FehlerspaltenSetzen(set);
}

namespace kalk {
// The name of deviation head i (0..5) by deviation set (1 the G names, else the f names); "" for
// another i.
const char* fehlerkopfname(int satz, int i) {
  static const char* const g[6] = {"Gges", "Ge", "Gt", "r", "Gme", "G"};
  static const char* const f[6] = {"fges", "fe", "ft", "fw", "fme", "fmax"};
  if (i < 0 || i > 5) return "";
  return satz == 1 ? g[i] : f[i];
}
}  // namespace kalk

// The six error-term captions of a set (1 the G names, else the f names),
// each right behind 14 blanks.
extern "C" void fnv_FehlerspaltenSetzen(int set) {
  static const int eintrag[6] = {40, 42, 43, 44, 45, 46};
  for (int i = 0; i < 6; ++i) {
    plat::copy_text(feldtext[eintrag[i]], "              ");
    plat::append_text(feldtext[eintrag[i]], fehlerkopfname(set, i));
  }
}

// The name of an error term (set 0 or 1, index 0..6), with " =" when asked;
// the text is overwritten by the next call. An index outside the table
// gives an empty text.
extern "C" char* fncp_Fehlerbezeichnung(int set, int index, int with_equals) {
  static const char* const namen[2][7] = {{"fe", "fu", "fges", "ft", "fw", "fmax", "fme"},
                                         {"Ge", "fu", "Gges", "Gt", "r", "G", "Gme"}};
  fehlertext[0] = '\0';
  if (set < 0 || set > 1 || index < 0 || index > 6) return fehlertext;
  plat::copy_text(fehlertext, namen[set][index]);
  if (with_equals) plat::append_text(fehlertext, " =");
  return fehlertext;
}

// The print character-set number from the first line of the last language
// file ("Charset_No=" and a number); 0 without one, never negative.
extern "C" int fni_ZeichensatzLesen(void) {
  if (FILE* f = plat::open_file(LETZTE_SPRACHE, "a")) std::fclose(f);
  FILE* f = plat::open_file(LETZTE_SPRACHE, "r");
  if (!f) return 0;
  char zeile[81];
  bool gelesen = std::fgets(zeile, 80, f) != nullptr;
  std::fclose(f);
  if (!gelesen) return 0;
  zeile[42] = '\0';
  char kompakt[43];
  size_t n = 0;
  for (size_t i = 0; zeile[i] && zeile[i] != '\n'; ++i)
    if (zeile[i] != ' ') kompakt[n++] = zeile[i];
  kompakt[n] = '\0';
  static const char schluessel[] = "Charset_No=";
  if (plat::compare_nocase_n(kompakt, schluessel, sizeof schluessel - 1) != 0) return 0;
  int wert = service::parse_int(kompakt + sizeof schluessel - 1);
  return wert < 0 ? 0 : wert;
}

// 1 when the regional country code keeps the unit signs (42 or 48).
extern "C" int fnb_EinheitenzeichenBehalten(void) {
  int land = plat::profile_int("intl", "iCountry", 0);
  return land == 42 || land == 48 ? 1 : 0;
}

// Removes trailing blanks in place, never the first character.
extern "C" void fnv_LeerzeichenAbschneiden(char* text) { ohne_leerzeichen(text); }

// Pads the three short column texts to 12 characters and puts the chosen
// entry of field 8's list into the value text of field 8.
extern "C" void fnv_SpaltentexteAuffuellen(void) {
  for (auto& t : spaltentext) {
    char arbeit[32];
    plat::copy_text(arbeit, t);
    plat::append_text(arbeit, "              ");
    plat::copy_text_n(t, sizeof t, arbeit, 12);
  }
  int wahl = akt.feld8wahl;
  if (wahl < 0 || wahl > 3) wahl = 0;
  plat::copy_text(parfeld[8].wert, feld8auswahl[wahl]);
}
