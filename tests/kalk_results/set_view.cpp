// The gauge-block set the result tests lay out: it answers the core's set
// view in place of the set actions.
#include <string>
#include <vector>

#include "files/results_internal.h"

namespace ergebnistest {
kalk::satzansicht_t* testsatz = nullptr;
std::vector<kalk::satzblock_t> testbloecke;
std::vector<std::string> testzeilen;
}  // namespace ergebnistest

namespace kalk {

const satzansicht_t* satzansicht() { return ergebnistest::testsatz; }

bool satzblock(int i, satzblock_t* block) {
  if (i < 1 || i > static_cast<int>(ergebnistest::testbloecke.size())) return false;
  *block = ergebnistest::testbloecke[i - 1];
  return true;
}

const char* satzseitenzeile(int i, int k) {
  const int zeilen = ergebnistest::testsatz ? ergebnistest::testsatz->zeilenzahl : 1;
  const size_t n = static_cast<size_t>((i - 1) * (zeilen < 1 ? 1 : zeilen) + (k - 1));
  if (i < 1 || k < 1 || n >= ergebnistest::testzeilen.size()) return nullptr;
  return ergebnistest::testzeilen[n].c_str();
}

}  // namespace kalk

namespace ergebnistest {
std::vector<std::string> geladene_saetze;
}

// The parameter record reader of the tests: notes the record it was asked
// for and answers it as loaded with the current method.
extern "C" int fnl_DbDateien(int argc, char** argv) {
  if (argc == 1 && argv && argv[0]) ergebnistest::geladene_saetze.emplace_back(argv[0]);
  return kalk::amp.mv;
}

namespace ergebnistest {
int kugelart = 0;
int pruefmass = 0;
int positionsflag = 0;
const char* zusatztext15 = "";
}

// The ball-count kind of the test's gear evaluation.
int kalk::kugelanzahlart() { return ergebnistest::kugelart; }
// The set-up's test-size switch and position flag, and method 15's text.
int kalk::pruefmassschalter() { return ergebnistest::pruefmass; }
int kalk::positionsflag() { return ergebnistest::positionsflag; }
const char* kalk::verfahren15_zusatztext() { return ergebnistest::zusatztext15; }
