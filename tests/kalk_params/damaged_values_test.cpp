// Parameter fields of a damaged task: every size, force, angle, count and
// set value of the records holds a huge, infinite or not-a-number value and
// the task's decimals lie far outside what the formatter writes. Every
// method and sub-method fills its fields and every field code is edited;
// every text stays inside its record and the handed-back text inside 63
// characters. Run under the sanitizer build this also shows that no fixed
// buffer overflows.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "row_name.h"
#include "task_state.h"

namespace {

using namespace kalk;

// Byte copies of the records a case changes, put back when it ends.
class Snapshot {
 public:
  template <class T> void keep(T& record) {
    std::vector<unsigned char> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    saved_.push_back({&record, std::move(bytes)});
  }
  void restore() {
    for (auto& [where, bytes] : saved_) std::memcpy(where, bytes.data(), bytes.size());
  }

 private:
  struct Entry {
    void* where;
    std::vector<unsigned char> bytes;
  };
  std::vector<Entry> saved_;
};

// Every double the parameter fields show, the rows read or the set
// selections look at.
std::vector<double*> damaged_doubles() {
  std::vector<double*> v = {
      &akt.massa, &akt.massb, &akt.massc, &akt.massd, &akt.kegelvj, &akt.abmass_oben,
      &akt.abmass_unten, &akt.messkraft, &akt.flankenwinkel, &akt.gangzahl, &akt.einstellmass,
      &akt.referenznormal, &akt.draht, &akt.meku, &akt.pruefebene, &akt.kegellaenge, &akt.nennmass,
      &bericht.kugelmass_unten, &bericht.kugelmass_oben, &bericht.teilkreis, &bericht.kugelwahl,
      &bericht.kugelnenn, &bericht.zaehnezahl, &bericht.zahnradwinkel, &serie.bereichsanfang,
      &serie.bereichsende, &serie.mindestschritt, &serie.grenze_fges, &serie.grenze_fu,
      &serie.grenze_fe, &serie.grenze_ft, &serie.grenze_fw, &serie.grenze_fme, &serie.grenze_fmax,
      &konf.rollendurchmesser, &konf.kegellaenge1, &konf.kegellaenge2, &konf.taststiftkugel,
      &konf.feld65laenge, &konf.normal1wahl, &seriell.helixwinkel, &glob.ausdehnung_lehre,
      &geraet.feld71, &geraet.feld72, &geraet.feld73, &messsystem.objekthoehe, &amp.tprobe_d,
  };
  for (double* table : {drahtreihen, kugelsaetze, zahnradkugeln})
    for (int i = 0; i < (table == kugelsaetze ? 6 * 21 : 3 * 31); ++i) v.push_back(table + i);
  for (double& d : tprobe) v.push_back(&d);
  for (double& d : rollen) v.push_back(&d);
  for (double& d : normal1) v.push_back(&d);
  for (double& d : normal2) v.push_back(&d);
  for (double& d : einstellnormale) v.push_back(&d);
  return v;
}

// The texts the fields show, filled to their last byte without an end.
template <size_t N> void unterminated(char (&text)[N]) { std::memset(text, 'x', N); }

struct Damage {
  const char* name;
  double value;
  int decimals;
};

const Damage damages[] = {
    {"Huge", 1e300, 4},
    {"HugeNegative", -1e300, 4},
    {"Largest", DBL_MAX, 6},
    {"LargestNegative", -DBL_MAX, 2},
    {"Infinite", HUGE_VAL, 4},
    {"InfiniteNegative", -HUGE_VAL, 4},
    {"NotANumber", NAN, 4},
    {"Smallest", 5e-324, 4},
    {"Decimals64", 12.5, 64},
    {"Decimals1000", 12.5, 1000},
    {"DecimalsLargest", 1e300, INT_MAX},
    {"DecimalsNegative", -1e300, -1},
    {"DecimalsSmallest", NAN, INT_MIN},
};

// Keeps the records the cases change and puts them back after each case.
class RecordsKept : public ::testing::Test {
 protected:
  void SetUp() override {
    snapshot_.keep(akt);
    snapshot_.keep(amp);
    snapshot_.keep(bericht);
    snapshot_.keep(serie);
    snapshot_.keep(konf);
    snapshot_.keep(seriell);
    snapshot_.keep(glob);
    snapshot_.keep(geraet);
    snapshot_.keep(messsystem);
    snapshot_.keep(lauf);
    snapshot_.keep(par);
    snapshot_.keep(parfeld);
    snapshot_.keep(feldcode);
    snapshot_.keep(drahtreihen);
    snapshot_.keep(kugelsaetze);
    snapshot_.keep(zahnradkugeln);
    snapshot_.keep(tprobe);
    snapshot_.keep(rollen);
    snapshot_.keep(normal1);
    snapshot_.keep(normal2);
    snapshot_.keep(einstellnormale);
    snapshot_.keep(kugelwahl);
    snapshot_.keep(nachkomma);
    snapshot_.keep(innenmessung);
    snapshot_.keep(mv16variante);
    snapshot_.keep(zeilenpuffer);
    paramtest::grundzustand();
  }
  void TearDown() override { snapshot_.restore(); }

 private:
  Snapshot snapshot_;
};

// Edits field code c with the typed text; codes below 20 through the last
// row. Returns the answer, the handed-back text in *shown.
int edit(int code, const char* typed, std::string* shown = nullptr) {
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%s", typed);
  char* text = buffer;
  int index = code;
  if (code < FELDCODES) {
    feldcode[FELDCODES - 1] = code;
    index = FELDCODES - 1;
  }
  int r = fnl_MessparEditfeld(index, &text);
  if (shown) *shown = std::string(text, strnlen(text, 64));
  return r;
}

class DamagedValues : public RecordsKept, public ::testing::WithParamInterface<Damage> {
 protected:
  void SetUp() override {
    RecordsKept::SetUp();
    doubles_ = damaged_doubles();
  }

  // Puts the damage into the records again (an edit may have mended one).
  void damage() {
    const Damage& d = GetParam();
    for (double* p : doubles_) *p = d.value;
    akt.nachkommastellen = d.decimals;
    unterminated(geraet.zweitkennung);
    unterminated(amp.kennung);
    unterminated(amp.satzname);
    unterminated(akt.drahtreihename);
    unterminated(akt.kugelsatzname);
    unterminated(akt.kegeltext);
    unterminated(akt.feld8text);
    unterminated(glob.lasttext);
    unterminated(bericht.satzname);
    for (auto& t : lauf.teilenummer) unterminated(t);
  }

  // Every text of every field record ends inside its array.
  void expect_bounded(const std::string& where) {
    for (int n = 1; n < PARFELDER; ++n) {
      const parfeld_t& p = parfeld[n];
      EXPECT_NE(std::memchr(p.einheit, 0, sizeof p.einheit), nullptr) << where << " unit " << n;
      EXPECT_NE(std::memchr(p.wert, 0, sizeof p.wert), nullptr) << where << " value " << n;
      EXPECT_NE(std::memchr(p.text, 0, sizeof p.text), nullptr) << where << " label " << n;
    }
  }

 private:
  std::vector<double*> doubles_;
};

// The display switches the cases run under: units, force unit, threads per
// inch, angle display with limit angles, limit sizes, inside measurement and
// method 16's variant.
struct Modes {
  int zoll, lbf, gangprozoll, winkel, toleranzart, innen, variante;
};
const Modes modes[] = {
    {0, 0, 0, 0, 1, 0, 0},
    {1, 1, 1, 1, 4, 1, 1},
    {0, 1, 1, 1, 2, 0, 1},
    {1, 0, 0, 0, 0, 1, 0},
};

void set_modes(const Modes& m) {
  akt.zoll = m.zoll;
  akt.lbf = m.lbf;
  akt.gangprozoll = m.gangprozoll;
  seriell.winkelanzeige = m.winkel;
  geraet.kegelgrenzwinkel = m.winkel;
  glob.toleranzart = m.toleranzart;
  innenmessung = m.innen;
  mv16variante = m.variante;
}

TEST_P(DamagedValues, EveryMethodFillsItsFieldsBounded) {
  for (const Modes& m : modes) {
    for (int mv = 1; mv <= 19; ++mv) {
      for (int uv = 0; uv <= 2; ++uv) {
        for (int taper = 0; taper <= (mv == 7 ? 6 : 0); ++taper) {
          set_modes(m);
          damage();
          konf.kegelmethode = taper;
          int n = fnv_Messparameter(mv, uv);
          const std::string where = "method " + std::to_string(mv) + "/" + std::to_string(uv) +
                                    " taper " + std::to_string(taper);
          EXPECT_GE(n, 1) << where;
          EXPECT_LE(n, FELDCODES) << where;
          expect_bounded(where);
        }
      }
    }
  }
}

TEST_P(DamagedValues, EveryFieldCodeEditsBounded) {
  const char* typed[] = {"1e300", "nan", "1.0.0", "11 1/2"};
  for (const Modes& m : {modes[0], modes[1]}) {
    for (int mv : {1, 7, 16}) {
      set_modes(m);
      damage();
      fnv_Messparameter(mv, mv % 3);
      for (int code = 1; code <= 110; ++code) {
        for (const char* t : typed) {
          damage();
          const std::string where = "method " + std::to_string(mv) + " code " +
                                    std::to_string(code) + " typed " + t;
          std::string shown;
          int r = edit(code, t, &shown);
          EXPECT_GE(r, -1) << where;
          EXPECT_LE(r, 2) << where;
          EXPECT_LE(shown.size(), 63u) << where;
          expect_bounded(where);
        }
      }
    }
  }
}

// A typed text that is no number stores nothing.
TEST_F(RecordsKept, TypedNotANumberStoresNothing) {
  struct Field {
    int code;
    double* value;
  } fields[] = {{3, &akt.massc},  {4, &akt.abmass_oben},     {17, &akt.massb},
                {40, &serie.grenze_fges}, {55, &akt.abmass_oben}, {56, &akt.massc}};
  for (const Field& f : fields) {
    paramtest::grundzustand();
    glob.toleranzart = 4;
    fnv_Messparameter(1, 0);
    akt.massc = 20;
    akt.massb = 1.5;
    akt.gangzahl = 1;
    akt.abmass_oben = 0.01;
    akt.abmass_unten = -0.01;
    serie.grenze_fges = 0.002;
    const double before = *f.value;
    edit(f.code, "nan");
    // Not a number: the value stays, also in the deviation and error-limit
    // fields (which a too large number sets to 0), and the refusal is told.
    EXPECT_NEAR(*f.value, before, 1e-12) << f.code;
    EXPECT_EQ(fni_EingabeAbgelehnt(), 1) << f.code;
    EXPECT_FALSE(std::isnan(akt.abmass_oben)) << f.code;
    EXPECT_FALSE(std::isnan(akt.massc)) << f.code;
    EXPECT_FALSE(std::isnan(akt.massb)) << f.code;
  }
}

// Values the texts cannot write show the same marks in the parameter texts
// as in the value texts: the gear and helix angle text of a huge, infinite
// or not-a-number angle.
TEST_F(RecordsKept, UnwritableAnglesShowTheValueTextsMarks) {
  const double angles[] = {1e300, -HUGE_VAL, std::nan("")};
  for (double a : angles) {
    bericht.zahnradwinkel = a;
    seriell.helixwinkel = 20;
    fnv_ZahnWinkelText();
    char marks[32];
    double x = a;
    fni_WertText(marks, &x, 5, 2, 0);
    EXPECT_STREQ(marks, "*****") << a;
    EXPECT_EQ(std::string(seriell.helixtext), std::string("*****\xB0/20.00\xB0")) << a;
  }
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedValues, ::testing::ValuesIn(damages),
                         kuvtest::RowName());

}  // namespace
