// The gauge-block set the result tests lay out: it answers the result
// pages' calls of the set view, the gear evaluation, the set-up and the
// parameter record reader in place of the core's, once a case puts it into
// the core's table of result calls.
#include <string>
#include <vector>

#include "files/result_calls.h"
#include "files/results_internal.h"
#include "fixture.h"
#include "results_fixture.h"

namespace ergebnistest {

kalk::satzansicht_t* testsatz = nullptr;
std::vector<kalk::satzblock_t> testbloecke;
std::vector<std::string> testzeilen;
std::vector<std::string> geladene_saetze;
int kugelart = 0;
int pruefmass = 0;
int positionsflag = 0;
const char* zusatztext15 = "";

namespace {

const kalk::satzansicht_t* ansicht() { return testsatz; }

bool block(int i, kalk::satzblock_t* b) {
  if (i < 1 || i > static_cast<int>(testbloecke.size())) return false;
  *b = testbloecke[i - 1];
  return true;
}

const char* seitenzeile(int i, int k) {
  const int zeilen = testsatz ? testsatz->zeilenzahl : 1;
  const size_t n = static_cast<size_t>((i - 1) * (zeilen < 1 ? 1 : zeilen) + (k - 1));
  if (i < 1 || k < 1 || n >= testzeilen.size()) return nullptr;
  return testzeilen[n].c_str();
}

// The parameter record reader of the tests: notes the record it was asked
// for and answers it as loaded with the current method.
int dateien(int argc, char** argv) {
  if (argc == 1 && argv && argv[0]) geladene_saetze.emplace_back(argv[0]);
  return kalk::amp.mv;
}

}  // namespace

void testsatz_einsetzen() {
  kalk::ergebnisaufrufe.satzansicht = ansicht;
  kalk::ergebnisaufrufe.satzblock = block;
  kalk::ergebnisaufrufe.satzseitenzeile = seitenzeile;
  kalk::ergebnisaufrufe.kugelanzahlart = [] { return kugelart; };
  kalk::ergebnisaufrufe.pruefmassschalter = [] { return pruefmass; };
  kalk::ergebnisaufrufe.positionsflag = [] { return positionsflag; };
  kalk::ergebnisaufrufe.verfahren15_zusatztext = [] { return zusatztext15; };
  kalk::ergebnisaufrufe.fnl_DbDateien = dateien;
}

}  // namespace ergebnistest
