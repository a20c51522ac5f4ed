// Editing of one measuring-parameter field: the typed text is read (with
// fractions for threads per inch, degrees-minutes-seconds for angles),
// converted from the display unit to millimetres, checked against the
// field's bounds, stored in the task data and handed back as the text the
// row shows from now on. Also the rule that maps the method's nominal size
// to `nennmass` and back, and the gear-angle text.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "config/parameter_internal.h"
#include "config/parameter_table.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "service/service.h"

using namespace kalk;

namespace {

constexpr int ergebnistext = 63;   // characters of the text handed back
constexpr size_t zahltext_max = 40;  // characters of a typed number that are read

// How the last field edit took the typed text: 0 taken, 1 not a number, 2 a
// number outside the field's range (the old value stays).
int feldablehnung = 0;
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(feldablehnung);

// Reads a typed decimal number: blanks around it are dropped, the point and,
// where the regional settings (win.ini "intl", sDecimal) use it, the comma
// are the decimal sign; an optional sign, digits, one decimal sign and an
// exponent are all a number may hold. False for anything else and for a
// number that is not finite.
bool zahl_lesen(const char* getippt, double& x) {
  char dezimal[4] = ".";
  plat::profile_string("intl", "sDecimal", ".", dezimal, sizeof dezimal);
  const char komma = dezimal[0] == ',' ? ',' : '.';
  while (*getippt == ' ') ++getippt;
  char t[zahltext_max + 1];
  size_t n = 0;
  for (; getippt[n] && n < zahltext_max; ++n) t[n] = getippt[n] == komma ? '.' : getippt[n];
  if (getippt[n]) return false;
  while (n > 0 && t[n - 1] == ' ') --n;
  t[n] = 0;
  size_t i = 0, ziffern_vorher = 0, ziffern_nachher = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  while (std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++ziffern_vorher;
  if (t[i] == '.') {
    ++i;
    while (std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++ziffern_nachher;
  }
  if (ziffern_vorher + ziffern_nachher == 0) return false;
  if (t[i] == 'e' || t[i] == 'E') {
    ++i;
    if (t[i] == '+' || t[i] == '-') ++i;
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    while (std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  }
  if (t[i]) return false;
  x = std::strtod(t, nullptr);
  return std::isfinite(x);
}

// Runs of digits of the typed numbers; the fraction parts stop at position 14.
size_t ziffern(const char* t, size_t i, size_t bis) {
  while (i <= bis && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  return i;
}

// The fraction N/D read from position i; value added to wert.
double bruch(const char* t, size_t i, double wert) {
  size_t n0 = i;
  i = ziffern(t, i, 14);
  if (t[i] != '/') return -9;
  double zaehler = std::atof(std::string(t + n0, i - n0).c_str());
  size_t d0 = ++i;
  i = ziffern(t, i, 14);
  if (t[i] != 0) return -11;
  double nenner = std::atof(std::string(t + d0, i - d0).c_str());
  if (nenner == 0) return -12;
  return wert + zaehler / nenner;
}

}  // namespace

namespace kalk {

// The variable that holds the nominal size of the current method.
double& nennmass_des_verfahrens() {
  const verfahren_t* v = verfahren(amp.mv);
  if (v && v->gewinde) return akt.massa;
  if (amp.mv == 5) return akt.massb;
  if (amp.mv == 7) return amp.uv > 1 ? akt.massc : akt.kegelvj;
  return akt.massc;
}

}  // namespace kalk

// The nominal size of the current method into akt.nennmass, and back.
extern "C" void fnv_NennmassHolen(void) { akt.nennmass = nennmass_des_verfahrens(); }

// The typed nominal size back into the variable of the current method.
extern "C" void fnv_NennmassAblegen(void) { nennmass_des_verfahrens() = akt.nennmass; }

// The gear's angle text: the gear angle and the helix angle with degree signs, into the helix text.
extern "C" void fnv_ZahnWinkelText(void) {
  char a[32], b[32], text[80];
  zahltext(a, sizeof a, bericht.zahnradwinkel, 5, 2);
  zahltext(b, sizeof b, seriell.helixwinkel, 5, 2);
  plat::copy_text(text, a);
  plat::append_text(text, "\xB0");
  plat::append_text(text, " /");
  plat::append_text(text, b);
  plat::append_text(text, "\xB0");
  fnv_LeerzeichenEntfernen(text);
  plat::copy_text(seriell.helixtext, text);
}

// A typed number, with fractions: "11 1/2", "3/4", "12" or, with decimalMode
// 0, "11.5". The text is changed in place (leading blanks become "0",
// trailing blanks go). Negative results are error codes.
extern "C" double fnd_EingabeZahl(char* text, int decimalMode) {
  if (!text) return -3;
  for (char* p = text; *p == ' '; ++p) *p = '0';
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = 0;
  if (!std::isdigit(static_cast<unsigned char>(text[0]))) return -3;
  size_t i = 0;
  while (i < 15 && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  char c = text[i];
  double wert;
  if (c == 0 || (c == '.' && decimalMode == 0)) {
    for (const char* p = text; *p; ++p)
      if (!std::isdigit(static_cast<unsigned char>(*p)) && *p != '.') return -6;
    wert = std::atof(text);
  } else if (c == '.') {
    return decimalMode == 1 ? -4 : -2;
  } else if (c == ' ') {
    double ganz = std::atof(std::string(text, i).c_str());
    size_t j = i;
    while (text[j] == ' ' || text[j] == '\t') ++j;
    if (!std::isdigit(static_cast<unsigned char>(text[j]))) return -8;
    wert = bruch(text, j, ganz);
    if (wert < 0) return wert;
  } else if (c == '/') {
    wert = bruch(text, 0, 0);
    if (wert < 0) return wert;
  } else {
    return -5;
  }
  return static_cast<double>(static_cast<float>(wert));
}

// Edits one parameter field by the rule of its row in the field table:
// index 0..19 a row position, 20 and above the field code itself. -1 not
// editable here, 0 stored, 1 stored and the rows rebuilt, 2 stored and the
// labels changed. A typed number that is no number counts as beyond every
// limit.
extern "C" int fnl_MessparEditfeld(int index, char** text) {
  if (index < 0 || !text || !*text) return -1;
  const int c = index < FELDCODES ? feldcode[index] : index;
  char getippt[ZEILENPUFFER];
  plat::copy_text(getippt, *text);
  plat::copy_text(zeilenpuffer, getippt);
  double x = 0;
  if (c == 16 && akt.gangprozoll) x = fnd_EingabeZahl(zeilenpuffer, 0);
  else if (c > 2) x = std::atof(getippt);
  if (std::isnan(x)) x = HUGE_VAL;
  const parameterfeld_t* f = parameterfeld(c);
  if (!f || !f->edit) return -1;
  feldablehnung = 0;
  if (liest_zahl(*f) && !zahl_lesen(getippt, x)) {
    // Text that is no number changes nothing: the row shows the value the
    // core holds.
    feldablehnung = 1;
    const int satz = c == 103 ? 4 : c == 104 ? 5 : c;
    fnv_ParameterfelderFuellen();
    if (satz < PARFELDER)
      plat::copy_text_n(zeilenpuffer, sizeof zeilenpuffer, parfeld[satz].wert,
                        sizeof parfeld[satz].wert);
    plat::copy_text_n(par.ergebnistext, sizeof par.ergebnistext, zeilenpuffer, ergebnistext);
    *text = par.ergebnistext;
    return 0;
  }
  if (c == 16 && akt.gangprozoll && x <= 0.1) feldablehnung = x < 0 ? 1 : 2;
  const double v = x * (akt.zoll ? zoll_mm : 1.0);
  if (liest_zahl(*f) && ausserhalb(*f, x, v)) feldablehnung = 2;
  const int ergebnis = f->edit(*f, x, v, getippt);
  plat::copy_text_n(par.ergebnistext, sizeof par.ergebnistext, zeilenpuffer, ergebnistext);
  *text = par.ergebnistext;
  if (ergebnis == 1) fnv_Messparameter(amp.mv, amp.uv);
  else fnv_ParameterfelderFuellen();
  return ergebnis;
}

// Whether the last typed field value was refused.
extern "C" int fni_EingabeAbgelehnt(void) { return feldablehnung; }
