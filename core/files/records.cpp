// The core's working records, set tables, shared shell tables and run state:
// one definition of each, zero-filled at load (and noted, so that tests can
// put them back); the defaults come from the start-up (startup.cpp) and the
// state file (state_file.cpp).
#include "kalk/records.h"
#include "kalk/zustand.h"

namespace kalk {

// Every definition here also needs its entry in the keep list below, since a record left out would
// carry one test's values into the next. An initialiser has to be a constant, or stand above that
// list, so that its value is in place when the list is noted.
parfeld_t parfeld[PARFELDER];
int32_t feldcode[FELDCODES];
uvknopf_t uvknopf[UVKNOEPFE];
char seitenzeile[SEITENZEILEN][ZEILENBREITE];
// The pointer tables start as null pointers and must be filled before anything reads through them.
parfeld_t* parfeldzeiger[PARFELDER];
int32_t* feldcodezeiger[FELDCODES];
uvknopf_t* uvknopfzeiger[UVKNOEPFE];
// One pointer more than there are lines, so index SEITENZEILEN is still inside the array.
char* seitenzeilenzeiger[SEITENZEILEN + 1];

amp_t amp;
// mstelle is the reading count that wiederholstatistik evaluates; fnb_PbBezugswertermittlung sets
// it back to 0 when it advances.
akt_t akt;
serie_t serie;
messsystem_t messsystem;
// zaehlkanalflag hands out pointers into this record, so its callers can change it directly.
geraet_t geraet;
konf_t konf;
bericht_t bericht;
tempeinst_t tempeinst;
seriell_t seriell;
textaenderung_t textaenderung;
int32_t ergebniswahl[20];

double endmasssoll[3 * ENDMASSSATZ];
double endmassist[3 * ENDMASSSATZ];
// One flat run of 93 values, indices 0..92: an index above 30 is still inside the array and raises
// no error.
double drahtreihen[3 * 31];
double kugelsaetze[6 * 21];
double messkraefte[11];
double tabelle6[6];
double einstellnormale[11];
int32_t frei8;
int32_t normal2einheit;
int32_t frei10[11];
int32_t endmasswahl[4];
int32_t drahtwahl[4];
int32_t kugelwahl[7];
// A row holds at most 29 characters and the closing zero.
char satznamenblock[28][30];
int32_t zwischenendmassflag[4];
double zwischengrenze1[4];
double zwischengrenze2[4];
int32_t innenmessung;
int32_t feldauswahl;
int32_t frei22[5];
double zahnradkugeln[3 * 31];
int32_t zahnradkugelwahl[4];
char zahnradnamenblock[4][28];
int32_t satzflags[7];
double normal2[101];
double massstabausdehnung[6];
double proportionalkorrektur[6];
char referenznamenblock[4][28];
double rollen[31];
int32_t rollenwahl[4];
double normal1[101];
double korrtab[6][KORRBREITE];
double referenzsaetze[3 * REFERENZSATZ];
int32_t referenzeinheit[4];
double tprobe[62];

char endmasssatznamen[4][SATZNAME];
char drahtreihennamen[4][SATZNAME];
char kugelsatznamen[7][SATZNAME];
char messsystembeschreibung[5][SATZNAME];
// These rows are 28 bytes, not SATZNAME, so a copy has to take its limit from the target row.
char zahnradsatznamen[4][28];
char referenzsatznamen[4][28];

messerg_t messerg[PUNKTSAETZE];
messerg56_t messerg56[PUNKTSAETZE];
// The repeat statistics read column 1 as the reading of a point, with point numbers up to 23, so
// PUNKTSAETZE must be at least 24.
double messpunkt[PUNKTSAETZE][5];
// All seven values are written out because C++ fills missing ones with 0.0; a longer array needs
// more of them.
double achswert[7] = {999.9999, 999.9999, 999.9999, 999.9999, 999.9999, 999.9999, 999.9999};
double streuung[4];

// spezialfrage steers fnb_SpezialfrageToleranz: at 1 the question is read, a yes makes it 2, a no
// 3, and an empty question 0.
glob_t glob;
laufzustand_t lauf;
// With 4 decimals and width 9, wiederholstatistik shows 0.0012 mm as 1.2 in width 7 with 1
// decimal; below 3 decimals it stops at 0.
int32_t nachkomma = 4;
int32_t feldbreite = 9;
intl_t intl;

// Every record above, noted with its start values for the reset of tests.
const bool gemerkt = zustand().keep({
    {&parfeld, sizeof parfeld},
    {&feldcode, sizeof feldcode},
    {&uvknopf, sizeof uvknopf},
    {&seitenzeile, sizeof seitenzeile},
    {&parfeldzeiger, sizeof parfeldzeiger},
    {&feldcodezeiger, sizeof feldcodezeiger},
    {&uvknopfzeiger, sizeof uvknopfzeiger},
    {&seitenzeilenzeiger, sizeof seitenzeilenzeiger},
    {&amp, sizeof amp},
    {&akt, sizeof akt},
    {&serie, sizeof serie},
    {&messsystem, sizeof messsystem},
    {&geraet, sizeof geraet},
    {&konf, sizeof konf},
    {&bericht, sizeof bericht},
    {&tempeinst, sizeof tempeinst},
    {&seriell, sizeof seriell},
    {&textaenderung, sizeof textaenderung},
    {&ergebniswahl, sizeof ergebniswahl},
    {&endmasssoll, sizeof endmasssoll},
    {&endmassist, sizeof endmassist},
    {&drahtreihen, sizeof drahtreihen},
    {&kugelsaetze, sizeof kugelsaetze},
    {&messkraefte, sizeof messkraefte},
    {&tabelle6, sizeof tabelle6},
    {&einstellnormale, sizeof einstellnormale},
    {&frei8, sizeof frei8},
    {&normal2einheit, sizeof normal2einheit},
    {&frei10, sizeof frei10},
    {&endmasswahl, sizeof endmasswahl},
    {&drahtwahl, sizeof drahtwahl},
    {&kugelwahl, sizeof kugelwahl},
    {&satznamenblock, sizeof satznamenblock},
    {&zwischenendmassflag, sizeof zwischenendmassflag},
    {&zwischengrenze1, sizeof zwischengrenze1},
    {&zwischengrenze2, sizeof zwischengrenze2},
    {&innenmessung, sizeof innenmessung},
    {&feldauswahl, sizeof feldauswahl},
    {&frei22, sizeof frei22},
    {&zahnradkugeln, sizeof zahnradkugeln},
    {&zahnradkugelwahl, sizeof zahnradkugelwahl},
    {&zahnradnamenblock, sizeof zahnradnamenblock},
    {&satzflags, sizeof satzflags},
    {&normal2, sizeof normal2},
    {&massstabausdehnung, sizeof massstabausdehnung},
    {&proportionalkorrektur, sizeof proportionalkorrektur},
    {&referenznamenblock, sizeof referenznamenblock},
    {&rollen, sizeof rollen},
    {&rollenwahl, sizeof rollenwahl},
    {&normal1, sizeof normal1},
    {&korrtab, sizeof korrtab},
    {&referenzsaetze, sizeof referenzsaetze},
    {&referenzeinheit, sizeof referenzeinheit},
    {&tprobe, sizeof tprobe},
    {&endmasssatznamen, sizeof endmasssatznamen},
    {&drahtreihennamen, sizeof drahtreihennamen},
    {&kugelsatznamen, sizeof kugelsatznamen},
    {&messsystembeschreibung, sizeof messsystembeschreibung},
    {&zahnradsatznamen, sizeof zahnradsatznamen},
    {&referenzsatznamen, sizeof referenzsatznamen},
    {&messerg, sizeof messerg},
    {&messerg56, sizeof messerg56},
    {&messpunkt, sizeof messpunkt},
    {&achswert, sizeof achswert},
    {&streuung, sizeof streuung},
    {&glob, sizeof glob},
    {&lauf, sizeof lauf},
    {&nachkomma, sizeof nachkomma},
    {&feldbreite, sizeof feldbreite},
    {&intl, sizeof intl},
});

// Counter-channel flag n (1..5 the channels, 6 the taper limit angle, 7 and 8 the channels 7, 8),
// or nullptr for another n.
int32_t* zaehlkanalflag(int n) {
  // The numbers count from 1 and the array from 0: n = 5 gives zaehlkanal[4].
  if (n >= 1 && n <= 5) return &geraet.zaehlkanal[n - 1];
  if (n == 6) return &geraet.kegelgrenzwinkel;
  // Number 6 lies between the two channel groups, so 7 and 8 start again at index 0 and 1.
  if (n == 7 || n == 8) return &geraet.zaehlkanal78[n - 7];
  // Callers must test for this before they read or write through the result.
  return nullptr;
}

}  // namespace kalk
