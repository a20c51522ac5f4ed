// Page lines and texts shared by the result sources: the bounded writers of
// `seitenzeile`, the state the result page keeps between builds, the result
// texts by section and number, and the method of a record's method code.
#include <cstring>

#include "config/configuration_internal.h"
#include "files/results_internal.h"
#include "kalk/configuration.h"
#include "kalk/zustand.h"
#include "platform/text.h"

namespace kalk {

char zeilenvorsatz[2];
seitenmarken_t seitenmarken;
seitenschalter_t seitenschalter;
ausschuss_t ausschuss;
int32_t csvvariante = 1;

namespace {
// The column variant of the CSV rows, noted for the reset of tests.
const bool csvvariante_gemerkt = zustand().keep({{&csvvariante, sizeof csvvariante}});
}  // namespace
char gemeinsamtext[240];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    kalk::zustand().keep(zeilenvorsatz, seitenmarken, seitenschalter, ausschuss, gemeinsamtext);

// Page line n (1..SEITENZEILEN), or nullptr.
char* seite(int n) { return (n >= 1 && n <= SEITENZEILEN) ? seitenzeile[n - 1] : nullptr; }

// Writes the text into page line n (cut at its end); false when n is not a page line a writer may
// use.
bool seite_setzen(int n, const char* text) {
  if (n < 1 || n > LETZTE_SEITENZEILE) return false;
  plat::copy_text(seitenzeile[n - 1], ZEILENBREITE, text);
  return true;
}

// Appends the text to page line n, cut at its end; false when n is not a page line a writer may
// use.
bool seite_anhaengen(int n, const char* text) {
  if (n < 1 || n > LETZTE_SEITENZEILE) return false;
  plat::append_text(seitenzeile[n - 1], ZEILENBREITE, text);
  return true;
}

// Writes the text into the line after zeile and answers that line; at the last page line nothing is
// written and zeile comes back.
int seite_weiter(int zeile, const char* text) {
  if (zeile < 0) zeile = 0;
  return seite_setzen(zeile + 1, text) ? zeile + 1 : zeile;
}

namespace {

// Result texts kept in the core's table slots (the other texts of the
// result pages are single texts of the language file).
struct Textplatz {
  int16_t abschnitt;
  int16_t nummer;
  char* text;
};

const Textplatz textplaetze[] = {
    {1, 164, feldtext[20]},   {1, 178, feldtext[34]},   {1, 196, feldtext[22]},
    {1, 202, feldtext[13]},   {1, 218, feldtext[2]},    {1, 222, feldtext[14]},
    {1, 227, feldtext[8]},    {1, 229, feldtext[1]},    {1, 258, ergebniskopf[5]},
    {2, 14, aufgabentext[8]}, {3, 16, feldtext[30]},    {3, 28, ergebniskopf[0]},
    {3, 42, feldtext[84]},    {4, 72, feldtext[24]},    {6, 7, feldtext[23]},
    {6, 18, feldtext[47]},    {6, 19, feldtext[48]},    {6, 20, feldtext[49]},
    {6, 36, feldtext[52]},    {6, 47, feldtext[50]},    {6, 48, feldtext[51]},
    {6, 58, ergebniskopf[1]}, {6, 59, ergebniskopf[2]}, {6, 60, ergebniskopf[3]},
    {6, 61, ergebniskopf[4]}, {6, 62, ergebniskopf[6]}, {6, 63, ergebniskopf[7]},
    {6, 64, ergebniskopf[8]}, {6, 65, ergebniskopf[9]}, {7, 23, spaltentext[2]},
    {7, 28, spaltentext[0]},  {7, 29, spaltentext[1]},  {9, 1, feldtext[9]},
    {9, 2, feldtext[10]},     {9, 3, stellungstext[1]}, {9, 4, stellungstext[2]},
    {9, 5, stellungstext[0]}, {9, 6, feldtext[67]},
    {13, 1, t_semi[16]},      {13, 2, t_semi[17]},      {13, 3, t_semi[18]},
    {13, 4, t_semi[10]},      {13, 5, t_semi[1]},       {13, 6, t_semi[2]},
    {13, 7, t_semi[3]},       {13, 8, t_semi[12]},      {13, 9, t_semi[11]},
    {13, 10, t_semi[13]},     {13, 11, t_semi[19]},     {13, 13, t_semi[4]},
    {13, 14, t_semi[5]},      {13, 15, t_semi[6]},      {13, 16, t_semi[7]},
    {13, 17, t_semi[8]},      {13, 18, t_semi[9]},      {13, 19, t_semi[14]},
    {13, 20, t_semi[15]},     {13, 21, t_semi[21]},     {13, 22, t_semi[22]},
    {13, 23, t_semi[23]},     {13, 24, t_semi[24]},
};

}  // namespace

// A text of the result pages by section and number: the core's slot where it keeps one, else the
// single text of the language file.
const char* ergebnistext(int abschnitt, int nummer) {
  for (const Textplatz& t : textplaetze)
    if (t.abschnitt == abschnitt && t.nummer == nummer) return t.text;
  return kerntext(abschnitt, nummer);
}

// The core's code conversion sets the method of the task; the task's
// method, sub-method, taper method, inner flag and method-19 kind are put
// back afterwards, so only the answer remains.
int verfahren_des_codes(int code) {
  const int32_t mv = amp.mv, uv = amp.uv, art19 = amp.unterart19;
  const int32_t kv = glob.kegelverfahren, innen = innenmessung;
  fnv_CodeZuVerfahren(code);
  const int ergebnis = amp.mv;
  amp.mv = mv;
  amp.uv = uv;
  amp.unterart19 = art19;
  glob.kegelverfahren = kv;
  innenmessung = innen;
  return ergebnis;
}

// The taper method of the task (0 outside method 7).
int kegelverfahren_der_aufgabe() { return amp.mv == 7 ? glob.kegelverfahren : 0; }

}  // namespace kalk
