// Date and time texts in the regional order, the valid-until date, the angle
// text of tapers and the heading lines of result pages (a label column, a
// value and its unit) built in the core's single work line `zeilenpuffer`.
// The regional settings themselves are read at start-up into `intl`.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "config/parameter_internal.h"
#include "config/value_texts.h"
#include "config/parameter_internal.h"
#include "config/value_texts.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "service/service.h"

namespace kalk {

char zeilenpuffer[ZEILENPUFFER];
char wertpuffer[32];
char feldtrenner[4] = " ";
char datumscode[8];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt2 =
    kalk::zustand().keep(zeilenpuffer, wertpuffer, feldtrenner, datumscode);

}  // namespace kalk

using namespace kalk;

namespace {

char gueltigtext[32];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(gueltigtext);

constexpr int MONATSTAGE[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Appends text to the work line, cut at its end.
void anhaengen(const char* text) { plat::append_text(zeilenpuffer, text); }

// The value text (width 10, working decimals, unit) without blanks.
void werttext(double wert, int unit) {
  fni_WertText(wertpuffer, &wert, 10, nachkomma, unit);
  fnv_LeerzeichenEntfernen(wertpuffer);
}

// The unit text of unit 0..4, "" for another.
const char* einheit(int unit) { return (unit >= 0 && unit < 5) ? einheitentext[unit] : ""; }

// Value, separator, unit text, separator (the tail of value lines).
void wert_mit_einheit(double wert, int unit) {
  werttext(wert, unit);
  anhaengen(wertpuffer);
  anhaengen(feldtrenner);
  anhaengen(einheit(unit));
  anhaengen(feldtrenner);
}

// Appends the label with ":"; when the work line is then shorter than 20
// characters it is padded with blanks and cut to width, otherwise one blank
// follows when asked for.
void kurzlabel(const char* label, size_t width, bool blank_wenn_lang) {
  anhaengen(label);
  anhaengen(":");
  size_t n = std::strlen(zeilenpuffer);
  if (n < 20) {
    while (n < width) zeilenpuffer[n++] = ' ';
    zeilenpuffer[width] = 0;
  } else if (blank_wenn_lang) {
    anhaengen(" ");
  }
}

}  // namespace

// Fills the task's date and time texts and the date code from the clock.
extern "C" void fnv_DatumUhrzeit(void) {
  plat::LocalTime t = plat::local_time();
  const char* ds = intl.datumstrenner;
  char text[64];
  if (intl.datumsfolge == 2) {
    std::snprintf(text, sizeof text, "%04d%s%02d%s%02d ", t.year, ds, t.month, ds, t.day);
  } else if (intl.datumsfolge == 1) {
    std::snprintf(text, sizeof text, "%02d%s%02d%s%04d ", t.day, ds, t.month, ds, t.year);
  } else {
    std::snprintf(text, sizeof text, "%02d%s%02d%s%04d ", t.month, ds, t.day, ds, t.year);
  }
  plat::copy_text(akt.datum, text);
  std::snprintf(text, sizeof text, "%02d%02d%02d ", (t.year - 2000) % 100, t.month, t.day);
  plat::copy_text(datumscode, text);
  if (intl.uhr24 == 1) {
    std::snprintf(text, sizeof text, "%02d%s%02d ", t.hour, intl.zeittrenner, t.minute);
  } else {
    int h = t.hour % 12;
    if (h == 0) h = 12;
    const char* suffix = t.hour < 12 ? intl.vormittag : intl.nachmittag;
    char s[6];
    plat::copy_text_n(s, sizeof s, suffix, 5);
    std::snprintf(text, sizeof text, "%02d%s%02d %s ", h, intl.zeittrenner, t.minute, s);
  }
  plat::copy_text(akt.uhrzeit, text);
}

// The date `months` months ahead of today, at the end of that month.
extern "C" char* fncp_GueltigBis(int months) {
  plat::LocalTime t = plat::local_time();
  if (months < 0) months = 0;
  int jahr = t.year + months / 12;
  int monat = t.month + months % 12;
  if (monat > 12) {
    monat -= 12;
    ++jahr;
  }
  int tag = months > 0 ? MONATSTAGE[monat - 1] : t.day;
  const char* ds = intl.datumstrenner;
  char text[64];
  if (intl.datumsfolge == 2) {
    std::snprintf(text, sizeof text, "%04d%s%02d%s%02d ", jahr, ds, monat, ds, tag);
  } else if (intl.datumsfolge == 1) {
    std::snprintf(text, sizeof text, "%02d%s%02d%s%02d ", tag, ds, monat, ds, (jahr - 2000) % 100);
  } else {
    std::snprintf(text, sizeof text, "%02d%s%02d%s%04d ", monat, ds, tag, ds, jahr);
  }
  plat::copy_text(gueltigtext, text);
  return gueltigtext;
}

// The label column: label and ":", padded with blanks to the width (20..50)
// and cut there; a longer label stays whole. CSV mode adds the separator.
extern "C" void fnv_LabelSpalte(const char* label, int width) {
  plat::copy_text(zeilenpuffer, label ? label : "");
  anhaengen(":");
  if (width < 20) width = 20;
  if (width > 50) width = 50;
  size_t n = std::strlen(zeilenpuffer);
  if (n < static_cast<size_t>(width)) {
    while (n < static_cast<size_t>(width)) zeilenpuffer[n++] = ' ';
    zeilenpuffer[width] = 0;
  }
  if (glob.csvmodus) anhaengen(feldtrenner);
}

// The value line: the label in its column of width, the value with its separator and unit text.
// Answers the work line.
extern "C" char* fncp_WertZeile(const char* label, double value, int unit, int width) {
  fnv_LabelSpalte(label, width);
  anhaengen(" ");
  wert_mit_einheit(value, unit);
  return zeilenpuffer;
}

// The angle line: the label in its column, the angle (two decimals) and the degree sign, each with
// its separator. Answers the work line.
extern "C" char* fncp_WinkelZeile(const char* label, double value, int width) {
  fnv_LabelSpalte(label, width);
  fni_WertText(wertpuffer, &value, 10, 2, 0);
  fnv_LeerzeichenEntfernen(wertpuffer);
  anhaengen(wertpuffer);
  anhaengen(feldtrenner);
  anhaengen(einheitentext[4]);
  anhaengen(feldtrenner);
  return zeilenpuffer;
}

// The count line: the label in its column and the whole number with its separator. Answers the work
// line.
extern "C" char* fncp_AnzahlZeile(const char* label, double value, int width) {
  fnv_LabelSpalte(label, width);
  zahltext(wertpuffer, sizeof wertpuffer, value, 10, 0);
  fnv_LeerzeichenEntfernen(wertpuffer);
  anhaengen(wertpuffer);
  anhaengen(feldtrenner);
  return zeilenpuffer;
}

// The text line: the label in its column and the text with its separator. Answers the work line.
extern "C" char* fncp_TextZeile(const char* label, const char* text, int width) {
  fnv_LabelSpalte(label, width);
  anhaengen(text ? text : "");
  anhaengen(feldtrenner);
  return zeilenpuffer;
}

// An angle in radians as degrees, minutes and seconds with the degree sign
// slot, the minute mark and the second mark; out holds at least 16 bytes.
// An angle that is no number shows the marks of a value that cannot be
// written.
extern "C" char* fncp_WinkelText(char* out, double radians) {
  if (!out) return out;
  if (!std::isfinite(radians)) {
    plat::copy_text(out, 16, "**********");
    return out;
  }
  double s = radians < 0 ? -1.0 : 1.0;
  if (glob.kegelverfahren == 1 && fnl_OptionWert(32) != 0) radians /= 2;
  double d = std::fmod(s * radians * 180.0 / PI, 360.0);
  int t = ganzzahl(d * 3600 + 0.5);
  int grad = ganzzahl((t + 0.1) / 3600);
  int rest = t - grad * 3600;
  int minuten = rest / 60;
  int sekunden = rest - minuten * 60;
  char text[32];
  std::snprintf(text, sizeof text, "%4d%s%2d'%2d\"", grad, einheitentext[4], minuten, sekunden);
  // The degree slot is one byte wide in the code page; positions count from
  // the minutes after it.
  size_t g = std::strlen(einheitentext[4]);
  if (text[4 + g] == ' ') text[4 + g] = '0';
  if (text[7 + g] == ' ') text[7 + g] = '0';
  if (s < 0) text[grad < 10 ? 2 : grad < 100 ? 1 : 0] = '-';
  plat::copy_text(out, 16, text);
  return out;
}

// The line of the ball (sub-methods 0 and 1) or of the roller diameter, in the unit.
extern "C" char* fncp_KugelRolleZeile(int unit) {
  if (amp.uv < 2) return fncp_WertZeile(kerntext(6, 19), akt.meku, unit, 16);
  return fncp_WertZeile(kerntext(9, 6), konf.rollendurchmesser, unit, 16);
}

// The line of the test dimension, in the unit.
extern "C" char* fncp_PruefmassZeile(int unit) {
  plat::copy_text(zeilenpuffer, "Pr\xFC" "fma\xDF:         ");
  anhaengen(feldtrenner);
  wert_mit_einheit(geraet.pruefmass, unit);
  return zeilenpuffer;
}

// The line of the nominal size by method: the half taper angle (0), the nominal size (5, 3, 4 and
// others) and the taper as a size, angle or ratio (7).
extern "C" char* fncp_SollmassZeile(int unit, int method) {
  char winkel[32];
  if (method == 0) {
    char label[64];
    plat::copy_text(label, kerntext(1, 188));
    plat::append_text(label, "/2");
    fncp_WinkelText(winkel, std::atan(akt.kegelvj / 2));
    fnv_LeerzeichenEntfernen(winkel);
    return fncp_TextZeile(label, winkel, 16);
  }
  if (method == 5) return fncp_WertZeile(kerntext(6, 9), akt.nennmass, unit, 16);
  if (method == 7) {
    if (glob.kegelverfahren == 4) return fncp_WertZeile(kerntext(4, 28), akt.nennmass, unit, 16);
    if (seriell.winkelanzeige) {
      char label[64];
      plat::copy_text(label, kerntext(8, 4));
      if (glob.kegelverfahren == 1 && fnl_OptionWert(32) != 0) plat::append_text(label, "/2  ");
      fncp_WinkelText(winkel, 2 * std::atan(akt.kegelvj / 2));
      fnv_LeerzeichenEntfernen(winkel);
      return fncp_TextZeile(label, winkel, 16);
    }
    double v = akt.kegelvj;
    zahltext(winkel, sizeof winkel, v, 10, 5);
    fnv_LeerzeichenEntfernen(winkel);
    return fncp_TextZeile(kerntext(6, 14), winkel, 16);
  }
  if (method == 3 || method == 4) return fncp_WertZeile(kerntext(1, 258), akt.nennmass, unit, 16);
  return fncp_WertZeile(kerntext(4, 28), akt.nennmass, unit, 16);
}

namespace {

// One limit size: an angle text, or the value, separator and unit.
void grenzwert(double wert, int unit) {
  if (glob.kegelverfahren > 0 && geraet.kegelgrenzwinkel) {
    char winkel[32];
    fncp_WinkelText(winkel, wert);
    anhaengen(winkel);
  } else {
    werttext(wert, unit);
    anhaengen(wertpuffer);
    anhaengen(feldtrenner);
    anhaengen(einheit(unit));
  }
}

}  // namespace

// The limit-size line of a task with limits; otherwise the work line as it
// stands.
extern "C" char* fncp_GrenzmassZeilen(int unit) {
  if (!akt.mitabweichung) return zeilenpuffer;
  int mv = amp.mv;
  int k = 1;
  if ((mv < 9 || mv == 16) && (glob.toleranzart == 2 || glob.toleranzart == 3)) k = glob.toleranzart;
  if (mv != 5) {
    zeilenpuffer[0] = 0;
    kurzlabel(kerntext(6, 60), 20, false);
    anhaengen(feldtrenner);
    int kv = glob.kegelverfahren;
    if (kv >= 1 && kv <= 6 && kv != 4) akt.nennmass = 0;
    grenzwert(akt.nennmass + akt.abmass_unten, unit);
    anhaengen("  ");
    anhaengen(feldtrenner);
    if (k != 3) {
      if (k == 2) {
        zeilenpuffer[0] = 0;
        kurzlabel(kerntext(6, 59), 19, true);
      } else {
        anhaengen(kerntext(6, 59));
        anhaengen(": ");
      }
      anhaengen(feldtrenner);
      grenzwert(akt.nennmass + akt.abmass_oben, unit);
      anhaengen(feldtrenner);
    }
    return zeilenpuffer;
  }
  zeilenpuffer[0] = 0;
  kurzlabel(kerntext(8, 9), 19, false);
  anhaengen(feldtrenner);
  wert_mit_einheit(akt.abmass_unten, unit);
  anhaengen("/ ");
  anhaengen(feldtrenner);
  wert_mit_einheit(akt.abmass_oben, unit);
  return zeilenpuffer;
}

// Removes every blank of the text in place (the first 31 characters kept).
extern "C" void fnv_LeerzeichenEntfernen(char* text) {
  if (!text) return;
  char arbeit[32];
  size_t n = 0;
  for (const char* p = text; *p && n < sizeof arbeit - 1; ++p) {
    if (*p != ' ') arbeit[n++] = *p;
  }
  arbeit[n] = 0;
  std::memcpy(text, arbeit, n + 1);
}
