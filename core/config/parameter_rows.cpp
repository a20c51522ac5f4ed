// The rows of the measuring-parameter dialog per measuring method: for each
// method a table of field codes, top to bottom from position 1, each with
// the condition under which the row is shown, and the groups of rows that
// several methods share (tolerance, stylus, reference, closing row). Also
// what a method sets before its rows are built.
#include <cstdint>

#include "config/parameter_table.h"
#include "kalk/kalk.h"
#include "kalk/records.h"

namespace kalk {
namespace {

constexpr int S = einstellfeld;

// ------------------------------------------------------- conditions ----
// Each reads the task state: no-go side, temperature correction, machine
// type 16, deviations, reference, inside measurement, sub-method, limit
// sizes entered, taper method.
bool ausschuss() { return glob.ausschussseite == 1; }
bool gutseite() { return !ausschuss(); }
bool tk() { return akt.temperaturkorrektur == 1; }
bool ohne_tk() { return !tk(); }
bool typ16() { return glob.maschinentyp == 16; }
bool mitab() { return akt.mitabweichung != 0; }
bool ohne_ab() { return !mitab(); }
bool mitref() { return messsystem.mitreferenz != 0; }
bool innen() { return innenmessung != 0; }
bool uv0() { return amp.uv == 0; }
bool uv1() { return amp.uv == 1; }
bool grenzen() { return glob.toleranzart > 1; }  // limit sizes are entered
bool ohne_grenzen() { return !grenzen(); }
bool kv(int k) { return glob.kegelverfahren == k; }
// Force row of the first sub-method, where the machine has one.
bool kraft_uv0() { return uv0() && !typ16(); }

// ---------------------------------------------------- shared groups ----
// Limit sizes: the upper unless only the lower is entered, and vice versa.
constexpr zeile_t grenzmasse[] = {
    {55, [] { return glob.toleranzart != 3; }},
    {56, [] { return glob.toleranzart != 2; }},
};
// Upper and lower deviation, or the remark row without deviations.
constexpr zeile_t abweichungen[] = {{4, mitab}, {5, mitab}, {6, ohne_ab}};
// The tolerance group: limit sizes, or the nominal size with deviations.
constexpr zeile_t toleranz[] = {
    {0, grenzen, grenzmasse},
    {3, ohne_grenzen},
    {0, ohne_grenzen, abweichungen},
};
// The tolerance of the thread methods, whose nominal size has a row of its
// own; with a closing empty row after the remark row, or without.
constexpr zeile_t gewindetoleranz[] = {
    {0, grenzen, grenzmasse},
    {0, ohne_grenzen, abweichungen},
};
constexpr zeile_t gewindetoleranz_26[] = {
    {0, grenzen, grenzmasse},
    {0, ohne_grenzen, abweichungen},
    {26, [] { return ohne_grenzen() && ohne_ab(); }},
};
// The stylus group: the setting standard; with option TASTSTIFT on the
// second sub-method the stylus choice and its ball or standard; the roller
// on the third.
bool taststift() { return uv1() && fnl_OptionWert(54) != 0; }
constexpr zeile_t taster[] = {
    {13, uv0},
    {61, taststift},
    {13, [] { return taststift() && konf.taststiftwahl != 0; }},
    {62, [] { return taststift() && konf.taststiftwahl == 0; }},
    {13, [] { return uv1() && !taststift(); }},
    {23, [] { return !uv0() && !uv1(); }},
};
// The reference: the setting standard inside, else S with a reference.
constexpr zeile_t bezug[] = {{13, innen}, {S, [] { return !innen() && mitref(); }}};

// ----------------------------------------------------------- methods ----
constexpr zeile_t verfahren1[] = {
    {54, ausschuss}, {26}, {2}, {1}, {26}, {14}, {75, tk}, {0, nullptr, toleranz}, {26},
    {13, uv1},
    {S, [] { return !uv1() && mitref(); }},
    {7, [] { return !uv1() && !typ16(); }},
    {8, [] { return !uv1(); }},
    {26, gutseite}, {11, ohne_tk},
};

// Option Firm = 2: the variant with the serration diameter and the limits
// set for the gauge.
bool firma() { return fnl_OptionWert(45) == 2; }
bool ohne_firma() { return !firma(); }
constexpr zeile_t verfahren2[] = {
    {54, ausschuss}, {26, gutseite}, {2}, {1}, {26, ohne_firma}, {14}, {75, tk}, {24, firma},
    {0, nullptr, toleranz},
    {63, [] { return firma() && mitab(); }},
    {64, firma}, {26}, {7, kraft_uv0}, {0, nullptr, taster}, {26, ohne_firma}, {11, ohne_tk},
};

// The wire series has an intermediate gauge block.
bool zwischenmass() {
  const int r = akt.drahtreihe;
  return r >= 1 && r <= 3 && zwischenendmassflag[r] != 0;
}
constexpr zeile_t verfahren3[] = {
    {54, ausschuss}, {2}, {1},
    {26, [] { return (tk() || uv0()) && gutseite() && !zwischenmass(); }},
    {14}, {75, tk}, {15}, {0, nullptr, gewindetoleranz_26}, {16}, {27}, {18}, {S, uv1}, {19}, {20},
    {29, zwischenmass}, {26, typ16}, {7, [] { return !typ16(); }}, {11, ohne_tk},
};

// The ball set's flag.
bool kugelflag() {
  const int k = akt.kugelsatz;
  return k >= 0 && k < 7 && konf.kugelsatzflags[k] != 0;
}
constexpr zeile_t verfahren4[] = {
    {54, ausschuss}, {2}, {1},
    {26, [] { return (tk() || ohne_ab()) && (!kugelflag() || uv1()); }},
    {14}, {75, tk}, {15}, {0, nullptr, gewindetoleranz}, {16}, {27}, {18},
    {29, uv1},
    {29, [] { return !uv1() && kugelflag(); }},
    {7, [] { return !uv1() && !typ16(); }},
    {21}, {22}, {13}, {11, ohne_tk},
};

constexpr zeile_t verfahren5[] = {
    {54, ausschuss}, {26, gutseite}, {2}, {1}, {26}, {14}, {75, tk}, {24}, {18}, {25},
    {0, nullptr, abweichungen}, {21}, {22}, {28}, {11, ohne_tk},
};

constexpr zeile_t verfahren6[] = {{26}, {2}, {26}, {1}, {26}, {71}, {72}, {73}};

// Method 7 by taper method.
constexpr zeile_t kegel56[] = {{34}, {21}, {22}, {0, nullptr, bezug}, {65}};
constexpr zeile_t kegel4[] = {{33}, {29}, {35}, {13}};
constexpr zeile_t kegel3[] = {{34}, {21}, {22}, {13}};
constexpr zeile_t kegel2[] = {{34}, {59}, {60}, {0, nullptr, bezug}, {7}};
constexpr zeile_t kegel1[] = {{34}, {0, nullptr, bezug}, {7}, {35}};
// Whether the taper method is 4.
bool kv4() { return kv(4); }
// Taper method 4 with limit sizes shows them instead of size and deviations.
bool kegelgrenzen() { return grenzen() && kv4(); }
constexpr zeile_t verfahren7[] = {
    {57, [] { return !uv0(); }}, {2}, {1}, {26, uv0}, {14}, {75, tk},
    {26, [] { return tk() && amp.uv < 2; }},
    {30, kv4}, {33, [] { return !kv4(); }},
    {0, kegelgrenzen, grenzmasse},
    {3, [] { return kv4() && !grenzen(); }},
    {0, [] { return !kegelgrenzen(); }, abweichungen},
    {0, [] { return kv(5) || kv(6); }, kegel56},
    {0, kv4, kegel4},
    {0, [] { return kv(3); }, kegel3},
    {0, [] { return kv(2); }, kegel2},
    {0, [] { return kv(1); }, kegel1},
    {11, ohne_tk},
};

// Methods 8 and 16; method 16 adds the clamping direction, its variant the
// T-probe or the accessory kit and, on the first sub-method with a clamping
// direction, the wire rows.
bool m16() { return amp.mv == 16; }
bool m16variante() { return m16() && mv16variante != 0; }
int spannung() { return messsystem.spannrichtung; }
bool tprobe_zeile() { return m16variante() && (spannung() == 0 || amp.uv != 0); }
bool zubehoer_zeile() { return m16variante() && !tprobe_zeile(); }
bool drahtende() { return m16variante() && uv0() && spannung() != 0; }
constexpr zeile_t verfahren8[] = {
    {2}, {1}, {26, ohne_ab}, {14}, {75, tk}, {30}, {15}, {0, nullptr, gewindetoleranz}, {16}, {18},
    {31}, {32}, {26, m16}, {80, m16},
    {65, [] { return m16() && spannung() >= 2; }},
    {81, [] { return m16() && spannung() >= 2 && int64_t{spannung()} - amp.uv == 2; }},
    {26, tprobe_zeile}, {86, tprobe_zeile}, {7, zubehoer_zeile}, {87, zubehoer_zeile},
    {21, [] { return !m16variante(); }}, {22, [] { return !m16variante(); }},
    {19, drahtende}, {20, drahtende}, {S, [] { return drahtende() && mitref(); }},
    {13, [] { return !drahtende(); }},
};

// Methods 9, 10 and 11 (instrument tasks): the error limits without an
// outside task, or only the terms it asks for (fe fu fges ft fw fmax fme).
bool frei() { return !glob.messmittelvorgabe; }
bool vorgabe() { return !frei(); }
bool gefragt(int term) { return par.fehlervorgabe[term] != 0; }
bool m10() { return amp.mv == 10; }
bool anzeige() { return par.anzeigeart > 0; }
bool anzeige2() { return par.anzeigeart == 2; }
bool vorgabe0() { return par.anzeigevorgabe == 0; }
// The setting standard of method 10: with the full display, except for the
// second sub-method with procedure choice 0 and no reference.
bool einstellung10() {
  return anzeige2() && !(uv1() && messsystem.verfahren10 == 0 && !mitref());
}
constexpr zeile_t instrumentkopf[] = {
    {82, [] { return m10() && !uv0(); }}, {26}, {2}, {1},
    {26, [] { return tk() || amp.mv == 10 || amp.mv == 11; }},
    {14}, {75, tk}, {37}, {38}, {39},
};
constexpr zeile_t frei9[] = {{42}, {41}, {40}, {43}, {44}};
constexpr zeile_t vorgabe9[] = {
    {42, [] { return gefragt(0); }}, {26, [] { return !gefragt(0); }},
    {41, [] { return gefragt(1); }}, {40, [] { return gefragt(2); }},
    {43, [] { return gefragt(3); }}, {44, [] { return gefragt(4); }},
};
constexpr zeile_t einstellung_oder_26[] = {{S, einstellung10}, {26, [] { return !einstellung10(); }}};
constexpr zeile_t frei10[] = {
    {26, [] { return !anzeige(); }}, {45}, {44}, {46, anzeige}, {0, nullptr, einstellung_oder_26},
};
constexpr zeile_t vorgabe10[] = {
    {26, vorgabe0}, {45, [] { return gefragt(6); }}, {44, [] { return gefragt(4); }},
    {46, [] { return anzeige() && gefragt(5); }}, {0, nullptr, einstellung_oder_26},
};
constexpr zeile_t normal_oder_26[] = {{13, anzeige2}, {26, [] { return !anzeige2(); }}};
constexpr zeile_t frei11[] = {{26}, {45}, {46, anzeige}, {0, nullptr, normal_oder_26}};
constexpr zeile_t vorgabe11[] = {
    {26, vorgabe0}, {45, [] { return gefragt(6); }},
    {46, [] { return anzeige() && gefragt(5); }}, {0, nullptr, normal_oder_26},
};
constexpr zeile_t verfahren9[] = {
    {0, nullptr, instrumentkopf}, {0, frei, frei9}, {0, vorgabe, vorgabe9}, {28}, {11, ohne_tk},
};
constexpr zeile_t verfahren10[] = {
    {0, nullptr, instrumentkopf}, {0, frei, frei10}, {0, vorgabe, vorgabe10}, {28}, {11, ohne_tk},
};
constexpr zeile_t verfahren11[] = {
    {0, nullptr, instrumentkopf}, {0, frei, frei11}, {0, vorgabe, vorgabe11}, {28}, {11, ohne_tk},
};

// Whether the gear is of kind art.
bool zahnrad(int art) { return bericht.zahnradart == art; }
constexpr zeile_t verfahren12[] = {
    {2}, {1}, {14}, {75, tk}, {24, [] { return zahnrad(1); }}, {47, [] { return !zahnrad(1); }},
    {50}, {51}, {58, [] { return zahnrad(2); }}, {10}, {9}, {49}, {0, nullptr, bezug}, {52},
    {53, uv0}, {48, uv0}, {67, [] { return !uv0(); }}, {7, [] { return !typ16(); }},
};

constexpr zeile_t verfahren13[] = {
    {54, ausschuss}, {26, gutseite}, {2}, {1}, {26}, {14}, {75, tk}, {74}, {0, nullptr, toleranz},
    {83, [] { return fnl_OptionWert(88) != 0; }},
    {85, [] { return fnl_OptionWert(99) != 0; }},
    {76, [] { return amp.aufbiegungsart > 0; }},
    {26}, {7, kraft_uv0}, {0, nullptr, taster}, {26}, {11, ohne_tk},
};

// Whether the set kind is 3 or below.
bool satzart_bis3() { return amp.satzart <= 3; }
constexpr zeile_t verfahren14[] = {
    {26}, {57}, {26}, {2}, {26}, {1}, {26}, {75, tk}, {26, tk}, {26}, {7, [] { return !typ16(); }},
    {26}, {13, [] { return !satzart_bis3(); }}, {8, satzart_bis3}, {26, satzart_bis3},
    {84, [] { return amp.satzart == 2 && mitref(); }},
    {S, [] { return amp.satzart == 3 && mitref(); }},
    {26}, {11, ohne_tk},
};

constexpr zeile_t verfahren15[] = {
    {26}, {2}, {1}, {14}, {75, tk}, {0, nullptr, toleranz}, {21}, {22}, {7, kraft_uv0}, {13, uv0},
    {0, uv1, taster}, {11, ohne_tk},
};

constexpr zeile_t verfahren19[] = {
    {26}, {2}, {1}, {26}, {14}, {75, tk}, {57}, {26}, {0, nullptr, toleranz}, {26},
    {0, nullptr, taster}, {26}, {11, ohne_tk},
};

// ------------------------------------------- set before the rows ----
// Nothing to set; the choice of field 70 of methods 2 and 15.
void keine() {}
void wahl70_0() { par.wahl70 = 0; }
void wahl70_1() { par.wahl70 = 1; }
// Display kind of the instrument task.
void anzeigeart() {
  const int mv = amp.mv, uv = amp.uv, vg = par.anzeigevorgabe, mt = glob.maschinentyp;
  int aa;
  if (vg == 0 || mv == 9 || (mv == 11 && int64_t{vg} - 2 < uv)) {
    aa = 0;
  } else {
    aa = 2;
    if ((mv == 11 && uv > 0) || akt.messsystemmodus == 4 ||
        (mt != 7 && mt != 1 && !einrichtung.typ9variante) ||
        (mv == 10 && uv == 1 && messsystem.verfahren10 == 2))
      aa = 1;
  }
  par.anzeigeart = aa;
}
// Helical gears are measured outside only on the second sub-method.
void zahnradart() {
  if (amp.uv == 1 && bericht.zahnradart == 2 && innenmessung) bericht.zahnradart = 0;
}
// Option Bending_up measures at the bending with no correction choice.
void aufbiegung() {
  if (fnl_OptionWert(99) != 0) amp.aufbiegungsart = 0;
}
// Pins use the third assortment; gauge blocks always refer to a set.
void satzart() {
  if (amp.satzart == 2) akt.aktsortiment = 3;
  if (amp.satzart == 1) messsystem.mitreferenz = 1;
}

// The bit of sub-method n in the evaluation mask.
constexpr uint32_t uv(int n) { return 1u << n; }

constexpr verfahren_t verfahren_tabelle[] = {
    {1, keine, verfahren1, uv(1), false},
    {2, wahl70_0, verfahren2, uv(1) | uv(2), false},
    {3, keine, verfahren3, 0, true},
    {4, keine, verfahren4, uv(1), true},
    {5, keine, verfahren5, 0, false},
    {6, keine, verfahren6, 0, false},
    {7, keine, verfahren7, uv(2), false},
    {8, keine, verfahren8, 0, true},
    {9, anzeigeart, verfahren9, 0, false},
    {10, anzeigeart, verfahren10, 0, false},
    {11, anzeigeart, verfahren11, 0, false},
    {12, zahnradart, verfahren12, 0, false},
    {13, aufbiegung, verfahren13, uv(1), false},
    {14, satzart, verfahren14, 0, false},
    {15, wahl70_1, verfahren15, uv(1), false},
    {16, keine, verfahren8, 0, true},
    {19, keine, verfahren19, alle_uv, false},
};

}  // namespace

// The method's entry of the table, nullptr when it has none.
const verfahren_t* verfahren(int mv) {
  for (const verfahren_t& v : verfahren_tabelle)
    if (v.mv == mv) return &v;
  return nullptr;
}

}  // namespace kalk
