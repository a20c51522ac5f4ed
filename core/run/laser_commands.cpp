// The laser command of the settings dialog (the laser's name, opening and
// closing it through laser2) and the laser acceptance comparison of the
// measuring element with the laser, whose result the operator reads in
// "Abnahme1.txt".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/records_files_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/setup.h"
#include "kalk/zustand.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "run/device_calls.h"

using namespace kalk;

namespace {

constexpr int laserbefehle = 4;        // commands 0..3 of the settings dialog
constexpr int logzeilen = 20;          // log lines per command and program run
constexpr int laser_schliessen = 3;    // usb_laser: release the device library
constexpr int laser_zaehlen = 0;       // usb_laser: bind and count the devices
constexpr int vergleichszeilen = 201;  // lines read of each comparison file
constexpr int vergleichsbreite = 100;  // characters of a line that count
constexpr int lesepuffer = 120;        // read buffer of a comparison line

char arbeitsname[sizeof konf.lasername];  // working copy of the laser name
char antwort[sizeof konf.lasername];      // the text handed back
char geraetename[] = "fanuusb";
int logzaehler[laserbefehle];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(arbeitsname, antwort, geraetename, logzaehler);

// One line of the laser log per call, at most 20 per command; the caller's
// text as it came in (an empty text for none).
void laserlog(int command, int number, char** text) {
  if (!asioslog || command < 0 || command >= laserbefehle) return;
  if (logzaehler[command] >= logzeilen) return;
  ++logzaehler[command];
  const char* t = (text && *text) ? *text : "";
  plat::append_log("asios.log", "fnv_SiosLaser  typ=%d  nr%d   char *text=<%s> \n", command, number,
                   t);
}

// Reads the values of a comparison file: line 3 onward, the first `blank`
// characters blanked, commas as decimal points, the number after the
// running number and ";". Returns the number of lines read.
int vergleichswerte(const char* name, int blank, double* werte) {
  int zeilen = 0;
  FILE* f = plat::open_file(name, "r");
  if (!f) return 0;
  char zeile[lesepuffer];
  while (zeilen < vergleichszeilen && std::fgets(zeile, sizeof zeile, f)) {
    ++zeilen;
    zeile[vergleichsbreite] = '\0';
    char* ende = std::strchr(zeile, '\n');
    if (ende) *ende = '\0';
    if (zeilen < 3) continue;
    const size_t laenge = std::strlen(zeile);
    for (size_t i = 0; i < laenge; ++i) {
      if (i < static_cast<size_t>(blank)) zeile[i] = ' ';
      else if (zeile[i] == ',') zeile[i] = '.';
    }
    const char* zahl = std::strchr(zeile, ';');
    werte[zeilen] = std::atof(zahl ? zahl + 1 : zeile);
  }
  std::fclose(f);
  return zeilen;
}

// Makes sure a file exists (opened for appending and closed).
void anlegen(const char* name) {
  if (FILE* f = plat::open_file(name, "a")) std::fclose(f);
}

}  // namespace

// The laser command of the settings dialog: 0 hands out the stored name, 1
// takes the caller's text as the working copy, 2 closes the laser and stores
// the working copy, 3 looks for the laser device. number is only logged.
// *text points to a text of the core afterwards.
extern "C" void fnv_SiosLaser(int command, int number, char** text) {
  laserlog(command, number, text);
  switch (command) {
    case 0:
      plat::copy_text(arbeitsname, konf.lasername);
      plat::copy_text(antwort, konf.lasername);
      if (text) *text = antwort;
      break;
    case 1:
      plat::copy_text(arbeitsname, (text && *text) ? *text : "");
      plat::copy_text(antwort, arbeitsname);
      if (text) *text = antwort;
      break;
    case 2:
      if (lauf.laserzustand != 0) {
        int32_t fehler = 0;
        laser2_aufrufe.usb_laser(laser_schliessen, 0.0, &fehler);
      }
      lauf.laserzustand = 0;
      lauf.laserneustart = 1;
      plat::copy_text(konf.lasername, arbeitsname);
      break;
    case 3:
      if (lauf.laserzustand == 0) {
        int32_t fehler = 0;
        // A device is found only when the library answered a device count:
        // none, a missing library (-1) and a missing function (-2) are not.
        lauf.lasergefunden = laser2_aufrufe.usb_laser(laser_zaehlen, 0.0, &fehler) > 0 ? 1 : 0;
      }
      if (text) *text = geraetename;
      break;
    default: break;
  }
}

// The laser acceptance comparison: the differences and sums of the measuring
// element's values ("DASO1.dat") and the laser's ("Laser1.txt"), relative to
// the first pair, into "temp.txt" and, with decimal commas, "Abnahme1.txt".
// Each file is written whole or, when it cannot be written, keeps the last
// comparison and the operator is told. Returns 0, or EOF when
// "Abnahme1.txt" could not be written.
extern "C" int fnl_LaserVergleich(void) {
  anlegen("DASO1.dat");
  anlegen("Laser1.txt");
  double messelement[vergleichszeilen + 1], laser[vergleichszeilen + 1];
  const int n1 = vergleichswerte("DASO1.dat", 7, messelement);
  const int n2 = vergleichswerte("Laser1.txt", 30, laser);
  const int n = n1 < n2 ? n1 : n2;
  std::string temp = "  Differenzwerte Messelement-Laser\n\n";
  if (n >= 3) {
    const double d = messelement[3] - laser[3], s = messelement[3] + laser[3];
    for (int k = 3; k <= n; ++k) {
      char zeile[800];  // room for two numbers of any size
      std::snprintf(zeile, sizeof zeile, "  %d\t%12.6f\t%12.6f\n", k - 3,
                    messelement[k] - laser[k] - d, messelement[k] + laser[k] - s);
      temp += zeile;
    }
  }
  datei_ersetzen("temp.txt", [&](FILE* f) { return std::fputs(temp.c_str(), f) >= 0; });
  // The lines of "temp.txt" as a read buffer takes them (a longer line in
  // pieces), each cut to the characters that count, with decimal commas.
  std::string abnahme;
  size_t anfang = 0;
  for (int i = 0; i < vergleichszeilen && anfang < temp.size(); ++i) {
    size_t ende = temp.find('\n', anfang);
    ende = ende == std::string::npos ? temp.size() : ende + 1;
    if (ende - anfang > lesepuffer - 1) ende = anfang + lesepuffer - 1;
    std::string zeile = temp.substr(anfang, ende - anfang).substr(0, vergleichsbreite);
    for (char& c : zeile)
      if (c == '.') c = ',';
    abnahme += zeile;
    anfang = ende;
  }
  const bool gut =
      datei_ersetzen("Abnahme1.txt", [&](FILE* f) { return std::fputs(abnahme.c_str(), f) >= 0; });
  return gut ? 0 : EOF;
}
