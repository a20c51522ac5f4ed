// Output of measured values over a serial port to an outside device: the
// last point, single points as they are taken, and a whole parameter record
// with its points. Characters go one at a time with the configured pause; in
// test mode the texts go to "rs232jossa.log" instead.
#include <cstdio>
#include <cstring>

#include "config/parameter_internal.h"
#include "config/setup_internal.h"
#include "kalk/configuration.h"
#include "kalk/evaluation.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/setup.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "run/device_calls.h"

using namespace kalk;

namespace {

constexpr char testlog[] = "rs232jossa.log";
constexpr int ausgabeports = 2;          // output ports 1 and 2
constexpr int ausgabebreite = 10;        // width of a value's text
constexpr int letzter_punkt_bytes = 15;  // bytes sent of the last point
constexpr int punkt_bytes = 11;          // bytes sent of a single point
constexpr int satzzeichen = 52;          // characters sent of a record line
constexpr int satzpuffer = 256;          // read buffer of a record line
constexpr int seriell_geraet = 2;        // channel kind of an outside device

// Sends one character through the output port; 1 when the port took it.
// Nothing goes to a port that does not exist.
int zeichen_senden(char c) {
  const int port = einrichtung.ausgabeport;
  if (port < 1 || port > ausgabeports) return 0;
  char text[2] = {c, '\0'};
  return thermio_aufrufe.WriteRS232(port - 1, text, 1) == 0 ? 1 : 0;
}

// Sends count bytes of text (zero bytes past its end), each followed by the
// character pause.
void senden(const char* text, int count) {
  const size_t laenge = std::strlen(text);
  for (int i = 0; i < count; ++i) {
    zeichen_senden(static_cast<size_t>(i) < laenge ? text[i] : '\0');
    fnv_WarteSekunden(einrichtung.zeichenpause * 0.01);
  }
}

// The value's text as the task shows it (width 10), room for the control
// characters after it.
void werttext(char* text, size_t capacity, double value) {
  char puffer[64];
  fni_WertText(puffer, &value, ausgabebreite, nachkomma, akt.zoll);
  plat::copy_text(text, capacity, puffer);
}

// Serial channel 1 holds an outside device.
bool geraet_am_kanal() { return seriell.kanal[0].verwendung == seriell_geraet; }

}  // namespace

namespace kalk {

// Sends the current parameter record file line by line and then its points,
// when the record output is on.
void datensatz_senden() { datensatz_senden(amp.dat); }

// Sends the record file `datei` line by line and then the points, when the
// record output is on.
void datensatz_senden(const char* datei) {
  if (!einrichtung.dateiausgabe || !geraet_am_kanal()) return;
  if (FILE* f = plat::open_file(datei ? datei : amp.dat, "r")) {
    char zeile[satzpuffer];
    while (std::fgets(zeile, sizeof zeile, f)) {
      for (int i = 0; i < satzzeichen && zeile[i] && zeile[i] != '\n'; ++i) {
        zeichen_senden(zeile[i]);
        fnv_WarteSekunden(einrichtung.zeichenpause * 0.01);
      }
      zeichen_senden('\r');
      fnv_WarteSekunden(einrichtung.zeichenpause * 0.01);
    }
    std::fclose(f);
  }
  if (einrichtung.testmodus) plat::append_log(testlog, "_____\n  dbdateieinzelmessstellen:\n");
  const int n = akt.mstelle < PUNKTSAETZE ? akt.mstelle : PUNKTSAETZE - 1;
  // A point without a result has no value: nothing is sent for it.
  for (int i = 1; i <= n; ++i)
    if (!fnb_PunktOhneErgebnis(i)) fnv_V24OutWert(messpunkt[i][1], 0);
  if (einrichtung.testmodus) plat::append_log(testlog, "______\n");
}

}  // namespace kalk

// Sends the last measuring point (with option 11 the current axis value less
// the task's reference value) over the output port; a last point without a
// result sends nothing. Result 0.
extern "C" int fnl_V24OutLetzteMessstelle(void) {
  const int n = akt.mstelle >= 0 && akt.mstelle < PUNKTSAETZE ? akt.mstelle : 0;
  const bool kopp = fnl_OptionWert(11) != 0;
  // The last point without a result has no value to send.
  if (!kopp && fnb_PunktOhneErgebnis(n)) return 0;
  const double wert = kopp ? achswert[4] - lauf.bezugsmass : messpunkt[n][1];
  char text[letzter_punkt_bytes + 1];
  werttext(text, sizeof text - 4, wert);
  if (einrichtung.testmodus) {
    plat::append_log(testlog, "ms: %s \n", text);
    return 0;
  }
  std::strcat(text, kopp ? "\v\r\b\r" : "\r");
  senden(text, letzter_punkt_bytes);
  return 0;
}

// Sends one value of a point of the given kind when the point output is on
// for that kind and serial channel 1 holds an outside device.
extern "C" void fnv_V24OutWert(double value, int kind) {
  if (einrichtung.ausgabemodus <= 0 || !geraet_am_kanal()) return;
  if (einrichtung.ausgabemodus == 1 && kind != 0) return;
  if (einrichtung.ausgabemodus == 2 && kind == 0) return;
  char text[punkt_bytes + 2];
  werttext(text, sizeof text - 1, value);
  if (einrichtung.testmodus) {
    plat::append_log(testlog, "mp: %s \n", text);
    return;
  }
  std::strcat(text, "\r");
  senden(text, punkt_bytes);
}
