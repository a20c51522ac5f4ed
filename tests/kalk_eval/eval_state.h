// Test helpers of the evaluation suite: a fixture that clears the core's
// records the evaluation reads and writes to a plain task (the test main
// puts them back after the test), and the options file of a test.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core_options.h"
#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"

namespace evaltest {

// Writes kuvxp.ini of the test folder and reads the options again.
inline void options(const std::string& text) { kuvtest::core_options(text); }

class Evaluation : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace kalk;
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
  void TearDown() override { options(""); }
};

}  // namespace evaltest
