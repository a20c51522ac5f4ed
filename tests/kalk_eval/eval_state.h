// Test helpers of the evaluation suite: a fixture that saves the core's
// records the evaluation reads and writes, clears them to a plain task and
// puts them back after the test, and the options file of a test.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"

namespace evaltest {

// Everything the evaluation touches, saved whole.
struct Saved {
  kalk::akt_t akt;
  kalk::amp_t amp;
  kalk::glob_t glob;
  kalk::laufzustand_t lauf;
  kalk::konf_t konf;
  kalk::geraet_t geraet;
  kalk::bericht_t bericht;
  kalk::serie_t serie;
  kalk::seriell_t seriell;
  kalk::messerg_t messerg[kalk::PUNKTSAETZE];
  double messpunkt[kalk::PUNKTSAETZE][5];
  int32_t satzflags[7];
  int32_t zwischenendmassflag[4];
  double zwischengrenze1[4];
  int32_t innenmessung;
};

// Writes kuvxp.ini of the test folder and reads the options again.
inline void options(const std::string& text) {
  kuvtest::write_file(kuvtest::test_folder() + "/kuvxp.ini", text);
  fnv_OptionenLesen();
}

class Evaluation : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = new Saved;
    using namespace kalk;
    saved_->akt = akt;
    saved_->amp = amp;
    saved_->glob = glob;
    saved_->lauf = lauf;
    saved_->konf = konf;
    saved_->geraet = geraet;
    saved_->bericht = bericht;
    saved_->serie = serie;
    saved_->seriell = seriell;
    std::memcpy(saved_->messerg, messerg, sizeof messerg);
    std::memcpy(saved_->messpunkt, messpunkt, sizeof messpunkt);
    std::memcpy(saved_->satzflags, satzflags, sizeof satzflags);
    std::memcpy(saved_->zwischenendmassflag, zwischenendmassflag, sizeof zwischenendmassflag);
    std::memcpy(saved_->zwischengrenze1, zwischengrenze1, sizeof zwischengrenze1);
    saved_->innenmessung = innenmessung;
    // A plain task: everything 0, coefficients 11.5, 20 degrees.
    std::memset(&akt, 0, sizeof akt);
    std::memset(&amp, 0, sizeof amp);
    std::memset(static_cast<void*>(&lauf), 0, sizeof lauf);  // every run field 0
    std::memset(&konf, 0, sizeof konf);
    std::memset(&geraet, 0, sizeof geraet);
    std::memset(&bericht, 0, sizeof bericht);
    std::memset(&serie, 0, sizeof serie);
    std::memset(&seriell, 0, sizeof seriell);
    std::memset(messerg, 0, sizeof messerg);
    std::memset(messpunkt, 0, sizeof messpunkt);
    std::memset(satzflags, 0, sizeof satzflags);
    std::memset(zwischenendmassflag, 0, sizeof zwischenendmassflag);
    std::memset(zwischengrenze1, 0, sizeof zwischengrenze1);
    innenmessung = 0;
    glob.ausdehnung_lehre = glob.ausdehnung_normal = 11.5;
    glob.temperatur_normal = 20.0;
    glob.kegelverfahren = 0;
    glob.satzmessart = 0;
    glob.maschinentyp = 0;
    for (double& t : lauf.arbeitstemperatur) t = 20.0;
    lauf.kegelvorzeichen = 1;
    for (auto& m : messerg) m.temperatur = 20.0;
    akt.gangzahl = 1.0;
    akt.flankenwinkel = 60.0;
    options("");
  }
  void TearDown() override {
    using namespace kalk;
    akt = saved_->akt;
    amp = saved_->amp;
    glob = saved_->glob;
    lauf = saved_->lauf;
    konf = saved_->konf;
    geraet = saved_->geraet;
    bericht = saved_->bericht;
    serie = saved_->serie;
    seriell = saved_->seriell;
    std::memcpy(messerg, saved_->messerg, sizeof messerg);
    std::memcpy(messpunkt, saved_->messpunkt, sizeof messpunkt);
    std::memcpy(satzflags, saved_->satzflags, sizeof satzflags);
    std::memcpy(zwischenendmassflag, saved_->zwischenendmassflag, sizeof zwischenendmassflag);
    std::memcpy(zwischengrenze1, saved_->zwischengrenze1, sizeof zwischengrenze1);
    innenmessung = saved_->innenmessung;
    delete saved_;
    options("");
  }
  Saved* saved_ = nullptr;
};

}  // namespace evaltest
