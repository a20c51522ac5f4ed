// Fixture of the result tests: each case starts from a plain task (method 1,
// millimetres, 4 decimals, limits on, no go/no-go pair, no CSV mode) with
// empty page lines, works in the test folder with a "temp" folder, and puts
// every record of the core it touched back as it found it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "config/parameter_internal.h"
#include "files/results_internal.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

namespace ergebnistest {

// The test's gauge-block set (set_view.cpp answers it to the result pages).
extern kalk::satzansicht_t* testsatz;
extern std::vector<kalk::satzblock_t> testbloecke;
extern std::vector<std::string> testzeilen;  // prepared lines, block by block
// Records the test's parameter record reader was asked to load.
extern std::vector<std::string> geladene_saetze;
// Ball-count kind of the test's gear evaluation.
extern int kugelart;
// The set-up's test-size switch and position flag, and the extra text of
// method 15, as the test's set-up answers them.
extern int pruefmass;
extern int positionsflag;
extern const char* zusatztext15;
// Puts the test's set, set-up and record reader into the core's table of
// result calls for the case.
void testsatz_einsetzen();

// Saves a record on construction and puts it back on destruction.
template <typename T>
struct Gesichert {
  T& ziel;
  std::vector<unsigned char> kopie;
  explicit Gesichert(T& t) : ziel(t), kopie(sizeof(T)) { std::memcpy(kopie.data(), &t, sizeof(T)); }
  ~Gesichert() { std::memcpy(&ziel, kopie.data(), sizeof(T)); }
};

// Line n of the page (1-based).
inline std::string zeile(int n) { return kalk::seitenzeile[n - 1]; }

// The page lines von..bis as a file writes them: format with one %s.
inline std::string seitenlinien(int von, int bis, const char* vorsatz) {
  std::string s;
  for (int i = von; i <= bis; ++i) s += std::string(vorsatz) + kalk::seitenzeile[i - 1] + "\r\n";
  return s;
}

// A file of the test folder by its Windows name.
inline std::string datei(const char* name) { return kuvtest::read_file(plat::host_path(name)); }
inline void schreibe(const char* name, const std::string& inhalt) {
  kuvtest::write_file(plat::host_path(name), inhalt);
}

class Ergebnis : public ::testing::Test {
 protected:
  Gesichert<kalk::amp_t> amp_{kalk::amp};
  Gesichert<kalk::akt_t> akt_{kalk::akt};
  Gesichert<kalk::glob_t> glob_{kalk::glob};
  Gesichert<kalk::serie_t> serie_{kalk::serie};
  Gesichert<kalk::messsystem_t> messsystem_{kalk::messsystem};
  Gesichert<kalk::konf_t> konf_{kalk::konf};
  Gesichert<kalk::seriell_t> seriell_{kalk::seriell};
  Gesichert<kalk::geraet_t> geraet_{kalk::geraet};
  Gesichert<kalk::laufzustand_t> lauf_{kalk::lauf};
  Gesichert<kalk::parameterzustand_t> par_{kalk::par};
  Gesichert<decltype(kalk::messerg)> messerg_{kalk::messerg};
  Gesichert<decltype(kalk::messpunkt)> messpunkt_{kalk::messpunkt};
  Gesichert<decltype(kalk::seitenzeile)> seiten_{kalk::seitenzeile};
  Gesichert<decltype(kalk::streuung)> streuung_{kalk::streuung};
  Gesichert<kalk::seitenmarken_t> marken_{kalk::seitenmarken};
  Gesichert<kalk::seitenschalter_t> schalter_{kalk::seitenschalter};
  Gesichert<kalk::ausschuss_t> ausschuss_{kalk::ausschuss};
  Gesichert<int32_t> csvvariante_{kalk::csvvariante};
  Gesichert<decltype(kalk::feldtext)> feldtext_{kalk::feldtext};
  Gesichert<decltype(kalk::ergebniskopf)> ergebniskopf_{kalk::ergebniskopf};
  Gesichert<int32_t> nachkomma_{kalk::nachkomma};
  Gesichert<int32_t> innen_{kalk::innenmessung};
  Gesichert<char[4]> trenner_{kalk::feldtrenner};
  Gesichert<char[2]> vorsatz_{kalk::zeilenvorsatz};
  std::string ordner_ = plat::current_folder();
  std::vector<std::pair<char*, std::string>> texte_;

  void SetUp() override {
    std::memset(kalk::seitenzeile, 0, sizeof kalk::seitenzeile);
    std::memset(kalk::messerg, 0, sizeof kalk::messerg);
    std::memset(kalk::messpunkt, 0, sizeof kalk::messpunkt);
    kalk::amp.mv = 1;
    kalk::amp.uv = 0;
    kalk::akt.zoll = 0;
    kalk::nachkomma = 4;
    kalk::akt.mitabweichung = 1;
    kalk::akt.temperaturkorrektur = 0;
    kalk::glob.toleranzart = 1;
    kalk::glob.kegelverfahren = 0;
    kalk::glob.csvmodus = 0;
    kalk::glob.ausschussseite = 0;
    kalk::glob.log = 0;
    kalk::glob.spezialfrage = 0;
    kalk::konf.mittelzeile = 0;
    kalk::seriell.winkelanzeige = 0;
    std::memset(kalk::messsystem.kopfschalter, 0, sizeof kalk::messsystem.kopfschalter);
    std::strcpy(kalk::feldtrenner, " ");
    kalk::zeilenvorsatz[0] = 0;
    kalk::akt.aussertoleranz = 0;
    kalk::lauf.startordner[0] = 0;
    testsatz = nullptr;
    testbloecke.clear();
    testzeilen.clear();
    geladene_saetze.clear();
    kugelart = 0;
    pruefmass = 0;
    positionsflag = 0;
    zusatztext15 = "";
    testsatz_einsetzen();
    plat::make_folder("temp");
    plat::clear_message_box_log();
  }
  void TearDown() override {
    for (auto& t : texte_) std::strcpy(t.first, t.second.c_str());
    plat::change_folder(ordner_.c_str());
    testsatz = nullptr;
    pruefmass = 0;
    positionsflag = 0;
    zusatztext15 = "";
  }
  // Sets a language text for this case only.
  void sprache(int abschnitt, int nummer, const char* t, int zeile_ = 1) {
    char* slot = kalk::sprachtext_zeile(abschnitt, nummer, zeile_);
    ASSERT_NE(slot, nullptr);
    texte_.emplace_back(slot, slot);
    std::strcpy(slot, t);
  }
  // A point: result value, table result, second result (negative: none).
  void punkt(int p, double wert, double tabelle, double zweit = -1.0) {
    kalk::messpunkt[p][1] = wert;
    kalk::messerg[p].tabellenergebnis = tabelle;
    kalk::messerg[p].zweitergebnis = zweit;
    if (p > kalk::akt.punkte) kalk::akt.punkte = p;
  }
};

}  // namespace ergebnistest
