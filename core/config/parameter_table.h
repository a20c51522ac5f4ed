// The tables behind the measuring-parameter dialog: one row per field code
// (label, kind, unit, in-use state, value text and edit rule), read by the
// field fill, the row builder and the field editing; and, per measuring
// method, the rows of the dialog as a table of field codes with their
// conditions. Also the bounded value-text writers that every field's value
// and every handed-back edit text goes through.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "config/configuration_internal.h"
#include "config/parameter_internal.h"
#include "config/value_texts.h"

namespace kalk {

// ------------------------------------------------------ value texts ----
// Decimals the number formatter writes correctly (its scaled value is a
// 64-bit integer): more are cut to these.
constexpr int groesste_stellen = 19;
// Widest field width the parameter texts use.
constexpr int groesste_breite = 60;
// Work text of one formatted value: wide enough for the formatter's text of
// any double (309 integer digits of the largest, sign, point) with the
// decimals and width above.
constexpr int werttext = 400;
static_assert(werttext > 1 + 309 + 1 + groesste_stellen && werttext > groesste_breite);

// A value in the standard length form (width `feldbreite` up to 60, the
// task's decimals, the display unit; `einheit` 1 forces inches) into ziel of
// groesse bytes, cut to fit.
void standardtext(char* ziel, size_t groesse, double wert, int einheit);
// A value with width and decimals, without unit conversion, is written by
// zahltext (value_texts.h), cut to fit.
// An angle in radians as degrees, minutes and seconds, cut to fit.
void winkeltext(char* ziel, size_t groesse, double radiant);

// --------------------------------------------------- the field table ----
// Unit texts of the catalogue.
enum class Einheit : uint8_t {
  keine,
  laenge,       // the length unit of the display
  klein,        // micrometres, or inches
  grad,         // "°"
  zahl,         // " "
  breit,        // "  "
  kraft,        // "N ", empty while forces are shown in pound-force
  ausdehnung,   // "/1000000 K"
  satz,         // a configured set's own unit (millimetres)
  normal1,      // unit flag of setting-standard table 1
  normal2,      // unit flag of setting-standard table 2
  taststift,    // unit flag of the stylus table
};

// The text of a unit rule.
const char* einheitstext(Einheit e);

// What an edit asks the caller to rebuild.
enum class Folge : uint8_t {
  felder,        // 0: the field texts are refilled
  zeilen,        // 1: the rows are rebuilt
  zeilen_bei_13, // 1 for method 13, else 0
  beschriftung,  // 2: the labels changed
};

// Accepted range of a typed value: `ueber` von < v <= bis, `ab`
// von <= v <= bis, `betrag` |v| <= bis. A `bis` of anwendungsgrenze is the
// application limit of the method (MAX).
enum class Pruefung : uint8_t { ueber, ab, betrag };
struct bereich_t {
  Pruefung pruefung;
  double von;
  double bis;
};
constexpr double anwendungsgrenze = -1;
// The ranges by check: ueber von < v <= bis, ab von <= v <= bis, betrag |v| <= bis.
constexpr bereich_t ueber(double von, double bis) { return {Pruefung::ueber, von, bis}; }
constexpr bereich_t ab(double von, double bis) { return {Pruefung::ab, von, bis}; }
constexpr bereich_t betrag(double bis) { return {Pruefung::betrag, 0, bis}; }
// Whether w lies in the range (NaN never does).
bool im_bereich(const bereich_t& b, double w);

struct parameterfeld_t;
// A field's own label, unit and in-use rule after the defaults of its row.
using anpassung_t = void (*)(const parameterfeld_t& f);
// A field's value text into its record.
using wertregel_t = void (*)(const parameterfeld_t& f);
// A field's edit: x the typed number, v = x in millimetres; the text handed
// back goes into the work line. Returns the result 0, 1 or 2.
using editregel_t = int (*)(const parameterfeld_t& f, double x, double v, const char* getippt);

// The task variable that a field's value shows and its edit stores: a
// double, an int or a text of `groesse` bytes.
enum class Ortart : uint8_t { keiner, zahl, ganz, text };
struct ort_t {
  double* zahl = nullptr;
  int32_t* ganz = nullptr;
  char* text = nullptr;
  size_t groesse = 0;
  Ortart art = Ortart::keiner;   // which of the three it is
};
// The task variable of a field: a double, an int or a text buffer of N bytes.
constexpr ort_t in(double& d) { return {&d, nullptr, nullptr, 0, Ortart::zahl}; }
constexpr ort_t in(int32_t& n) { return {nullptr, &n, nullptr, 0, Ortart::ganz}; }
template <size_t N> constexpr ort_t in(char (&t)[N]) { return {nullptr, nullptr, t, N, Ortart::text}; }

// One field code: the catalogue entry of its record and its edit rule.
struct parameterfeld_t {
  int code;
  int art = 0;                         // kind 0..4
  Einheit einheit = Einheit::keine;
  int benutzt = 0;                     // in-use state
  const char* beschriftung = nullptr;  // built-in label; none: the language text
  anpassung_t anpassung = nullptr;
  wertregel_t wert = nullptr;          // none: the value stays empty
  editregel_t edit = nullptr;          // none: not editable here (-1)
  ort_t ort = {};
  int breite = 0, stellen = 0;         // the (width, decimals) form of the value
  int editbreite = 0;                  // width of the edited text, where it differs
  bereich_t bereich = ueber(0, anwendungsgrenze);
  Folge folge = Folge::felder;
};

// Every row, codes ascending: 1..89 of the catalogue, then the edit-only
// second forms 100..104.
std::span<const parameterfeld_t> parameterfelder();
// The row of a code, nullptr when there is none.
const parameterfeld_t* parameterfeld(int code);
// The result an edit of the row gives by its Folge.
int folge(const parameterfeld_t& f);
// Whether the row's rule reads the typed text as a plain decimal number (not
// a text, an angle, a fraction or nothing).
bool liest_zahl(const parameterfeld_t& f);
// Whether the row's rule refuses the typed number x (v = x in millimetres):
// it lies outside the row's range, so the rule keeps the old value or puts
// its replacement in its place.
bool ausserhalb(const parameterfeld_t& f, double x, double v);

// ------------------------------------------------ the rows per method ----
// Pseudo code of a row: the setting-standard field S (68 or 12).
constexpr int einstellfeld = -1;

// One row of a method: a field code, or (code 0) a group of rows, shown
// when the condition holds (none: always). The conditions read the task
// state as it stands when the rows are built.
struct zeile_t {
  int code;
  bool (*wenn)() = nullptr;
  std::span<const zeile_t> gruppe = {};
};

// One measuring method: what it sets before its rows, its rows, the
// sub-methods whose series are evaluated, and whether its nominal size is
// the thread diameter.
struct verfahren_t {
  int mv;
  void (*vorbereitung)();
  std::span<const zeile_t> zeilen;
  uint32_t auswertung;     // bit uv set: `auswertungsschalter` 1
  bool gewinde;
};
constexpr uint32_t alle_uv = 0xFFFFFFFFu;

// The method's table entry, nullptr for methods without rows.
const verfahren_t* verfahren(int mv);

}  // namespace kalk
