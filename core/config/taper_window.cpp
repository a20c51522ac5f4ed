// The taper measuring window: which of its three extra controls the shell
// shows beside the running reading, the Y value at which a taper is probed,
// and the stylus option the shell asks for at start.
#include <cmath>
#include <cstdlib>

#include "config/configuration_internal.h"
#include "config/parameter_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/setup.h"
#include "kalk/zustand.h"
#include "platform/text.h"

using namespace kalk;

namespace {

constexpr double ygrenze = 300.0;   // largest Y of the taper window in mm
constexpr double ygrenze16 = 51.0;  // largest Y of method 16 in mm
constexpr int ytextbreite = 8;

double kegely = 0.0;    // Y value of every other taper method
double kegely5 = 0.1;   // Y value of taper method 5
double kegely16 = 0.0;  // Y value of method 16
char ytext[48];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(kegely, kegely5, kegely16, ytext);

}  // namespace

// The Y value of the taper window last shown or typed, in mm.
double kalk::kegel_y() { return kegely; }

// Which controls of the taper window show: windowOn (the window switch),
// second and third field; 0 hides a control, 1 and 2 show it (2 where the
// variant takes two values).
extern "C" void fnv_InitKegelMessfenster(int* windowOn, int* second, int* third) {
  int w = 1, s = 0, t = 1;
  const int mv = amp.mv;
  const int km = glob.kegelverfahren;
  const bool variante =
      einrichtung.typ6variante || einrichtung.typ9variante || messsystem.zweitgeraet;
  if (!(akt.messsystemmodus == 1 && variante)) w = 0;
  if (mv != 7 && mv != 12 && mv != 16 && !par.hoehenfenster) {
    t = messsystem.yquelle ? 1 : 0;
    s = 0;
  } else {
    if (akt.kegelwahl != 0 || mv == 16) t = 0;
    if (t + w == 0) s = 1;
    if (km == 5 && akt.mstelle == 0 && akt.serienzaehler > 1) t = 1;
    if (km == 3 || km == 5 || km == 6) {
      t *= 2;
      s *= 2;
    }
    if (mv == 16) s *= 2;
    if (mv == 12) {
      t = s = 0;
      if (konf.fensterwahl && akt.mstelle != 0 && amp.uv == 0) {
        if (konf.fensterwahl == 1) t = 1;
        if (t + w == 0) s = 1;
      }
    }
    if (par.hoehenfenster) {
      if (akt.mstelle > 0) {
        t = 1;
        s = 1 - w;
      } else {
        t = s = 0;
      }
    }
    if (messsystem.yquelle) t = 1;
  }
  if (windowOn) *windowOn = w;
  if (second) *second = s;
  if (third) *third = t;
}

// The Y value of the taper window: with set 1 the typed value in *text is
// stored (in the display unit; values beyond the method's limit are
// ignored); *text then points to the core's text of the value shown. Nothing
// happens while the height window is shown.
extern "C" void fnv_MwKegelY(int set, char** text) {
  if (par.hoehenfenster) return;
  const int mv = amp.mv;
  const bool km5 = glob.kegelverfahren == 5;
  if (set == 1 && text && *text) {
    double y = std::atof(*text);
    if (akt.zoll == 1) y *= zoll_mm;
    if (mv == 16) {
      if (std::fabs(y) < ygrenze16) kegely16 = y;
    } else if (std::fabs(y) < ygrenze) {
      if (km5) kegely5 = y;
      else kegely = y;
    }
  }
  const double v = mv == 16 ? kegely16 : km5 ? kegely5 : kegely;
  kegely = v;
  if (v + ygrenze > 0) {
    double wert = v;
    fni_WertText(ytext, &wert, ytextbreite, nachkomma, akt.zoll);
  } else {
    plat::copy_text(ytext, " ");
  }
  if (text) *text = ytext;
}

// The stylus option: *stylusOn := 1 with option 54 (TASTSTIFT); otherwise
// the caller's value stays and the setting standard is used instead of a
// stylus ball.
extern "C" void fnv_Taststift(int* stylusOn) {
  if (fnl_OptionWert(54)) {
    if (stylusOn) *stylusOn = 1;
  } else {
    konf.taststiftwahl = 1;
  }
}
