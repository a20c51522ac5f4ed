// The print texts of the measuring screens, loaded from the language file:
// warnings before continuing a measurement, error texts of measuring
// conditions, of measuring and of instrument calibration, the captions of the
// total evaluation and the reference-mark texts.
#include <cstring>

#include "druck/druck.h"
#include "druck/zustand.h"
#include "lang/lang.h"
#include "platform/text.h"

namespace {

// A text buffer of the library: its length and the text, blanks at first.
template <int N>
struct Drucktext {
  char text[N + 1];
  // A text of N blanks.
  Drucktext() {
    std::memset(text, ' ', N);
    text[N] = 0;
  }
};

// The size of the caller's text that an error text is copied into: the
// width of the error texts and the end.
constexpr size_t fehlertext_groesse = 46;

Drucktext<70> warnung[2][3];
Drucktext<16> gesamt1;
Drucktext<21> gesamt2;
Drucktext<45> messm[4];     // 1..3
Drucktext<45> messen;
Drucktext<45> messbed[22];  // 1..18, 20 and 21 (19, method 6, has none)
Drucktext<40> referenz[2];
// Texts the loader reads that no export hands out.
Drucktext<45> text1_32, text1_33, text4_21;
Drucktext<30> text4_5;
Drucktext<18> text8_28;

char* referenzzeiger[2] = {referenz[0].text, referenz[1].text};
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt =
    druck::zustand().keep(warnung, gesamt1, gesamt2, messm, messen, messbed, referenz, text1_32,
                          text1_33, text4_21, text4_5, text8_28, referenzzeiger);

// One entry of the loader's table: section, entry, line of a two-line entry
// (0: a one-line entry), length, strip switch and buffer.
struct Eintrag {
  int abschnitt;
  int nummer;
  int zeile;
  int laenge;
  int kuerzen;
  char* ziel;
};

const Eintrag eintraege[] = {
    {1, 32, 0, 45, 0, text1_32.text},     {1, 33, 0, 45, 0, text1_33.text},
    {4, 1, 0, 70, 0, warnung[0][0].text}, {4, 2, 0, 70, 0, warnung[0][1].text},
    {4, 3, 0, 70, 0, warnung[0][2].text}, {4, 4, 0, 70, 0, warnung[1][0].text},
    {4, 5, 0, 30, 0, text4_5.text},       {4, 7, 0, 16, 1, gesamt1.text},
    {4, 8, 0, 21, 1, gesamt2.text},       {4, 9, 0, 45, 0, messm[1].text},
    {4, 10, 0, 45, 0, messm[2].text},     {4, 11, 0, 45, 0, messm[3].text},
    {4, 12, 0, 45, 0, messen.text},       {4, 21, 0, 45, 0, text4_21.text},
    {4, 54, 0, 45, 0, messbed[1].text},   {4, 55, 0, 45, 0, messbed[2].text},
    {4, 56, 0, 45, 0, messbed[3].text},   {4, 57, 0, 45, 0, messbed[4].text},
    {4, 58, 0, 45, 0, messbed[5].text},   {4, 59, 0, 45, 0, messbed[6].text},
    {4, 60, 0, 45, 0, messbed[7].text},   {4, 61, 0, 45, 0, messbed[8].text},
    {4, 62, 0, 45, 0, messbed[9].text},   {4, 63, 0, 45, 0, messbed[10].text},
    {4, 64, 0, 45, 0, messbed[11].text},  {4, 65, 0, 45, 0, messbed[12].text},
    {4, 66, 0, 45, 0, messbed[13].text},  {4, 67, 0, 45, 0, messbed[14].text},
    {4, 68, 0, 45, 0, messbed[15].text},  {4, 69, 0, 45, 0, messbed[16].text},
    {4, 70, 0, 45, 0, messbed[17].text},  {4, 71, 0, 45, 0, messbed[18].text},
    {4, 75, 0, 45, 0, messbed[20].text},  {4, 76, 0, 45, 0, messbed[21].text},
    {8, 28, 0, 18, 0, text8_28.text},     {11, 1, 1, 40, 0, referenz[0].text},
    {11, 1, 2, 40, 0, referenz[1].text},
};

// Removes trailing blanks in place; the first character stays.
void rechts_kuerzen(char* text) {
  size_t n = std::strlen(text);
  while (n > 1 && text[n - 1] == ' ') text[--n] = 0;
}

// Copies a library text into the caller's text of the given size, cut to
// fit and always ended.
void kopieren(char** ziel, size_t groesse, const char* text) {
  if (ziel && *ziel) plat::copy_text(*ziel, groesse, text);
}

}  // namespace

// Loads the texts section by section. An entry the file lacks (or a section
// it lacks) leaves only that text as it was.
extern "C" int fdv_LanguageDruck(const char* pfad) {
  if (!pfad) return 0;
  int offen = -1;
  bool abschnitt_da = false;
  for (const Eintrag& e : eintraege) {
    if (e.abschnitt != offen) {
      offen = e.abschnitt;
      int nr = 0;
      int zeile = 1;
      // The reader seeks forward; a section it cannot find closes the file,
      // so the next section starts from the top.
      abschnitt_da = sprachelesen(&nr, const_cast<char*>(pfad), &zeile, offen, 0, 0) == 0;
      if (!abschnitt_da) {
        int schliessen = -1;
        char leer[4] = "";
        sprachelesen(&schliessen, leer, &zeile, 0, 0, 0);
      }
    }
    if (!abschnitt_da) continue;
    char puffer[128];
    int nr = e.nummer;
    int zeile = e.zeile ? e.zeile : 1;
    if (sprachelesen(&nr, puffer, &zeile, e.zeile ? 2 : 1, e.laenge, e.kuerzen) == 0)
      plat::copy_text(e.ziel, size_t(e.laenge) + 1, puffer);
  }
  int nr = -1;
  int zeile = 1;
  char leer[4] = "";
  sprachelesen(&nr, leer, &zeile, 0, 0, 0);
  return 0;
}

// The warning text for kind of block 0 or 1 (another block counts as 0).
extern "C" char* fdcp_WarnungVorWeitermessen(int kind, int* weiter, int block) {
  if (weiter) *weiter = (kind == 0 || kind == -1 || kind == -2 || kind == -5) ? 0 : 1;
  int b = block == 1 ? 1 : 0;
  int t = 0;
  if (kind == 2 || kind == -3) t = 1;
  if (kind == 3) t = 2;
  char* text = warnung[b][t].text;
  rechts_kuerzen(text);
  return text;
}

// Measuring-condition error text n (1..18, 20: an instrument task's error
// term without its limit, 21: no setting standard chosen); another n leaves
// the caller's text.
extern "C" void fdv_FehlerTextMessbed(int n, char** ziel) {
  if ((n >= 1 && n <= 18) || n == 20 || n == 21)
    kopieren(ziel, fehlertext_groesse, messbed[n].text);
}

// Instrument-calibration error text n (1..3).
extern "C" void fdv_FehlerTextMessm(int n, char** ziel) {
  if (n >= 1 && n <= 3) kopieren(ziel, fehlertext_groesse, messm[n].text);
}

// The measuring error text, for n = 2.
extern "C" void fdv_FehlerTextMessen(int n, char** ziel) {
  if (n == 2) kopieren(ziel, fehlertext_groesse, messen.text);
}

// Caption 2 for kinds 4 and 7, caption 1 otherwise.
extern "C" const char* fdcp_PbGesamtauswertung(int kind) {
  return kind == 4 || kind == 7 ? gesamt2.text : gesamt1.text;
}

// Overwrites reference-mark text 1 and hands out the pointer to text 2 for
// selector 2, else to text 1.
extern "C" char** fdcpp_TextReferenzmarke(int selector) {
  plat::copy_text(referenz[0].text, sizeof referenz[0].text, "das geht nicht mehr");
  return selector == 2 ? &referenzzeiger[1] : &referenzzeiger[0];
}
