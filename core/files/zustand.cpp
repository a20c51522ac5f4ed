// The noted areas of the core's process-wide state and their reset.
#include "kalk/zustand.h"

#include <cstring>
#include <vector>

namespace kalk {
namespace {

// A noted area and its bytes at load.
struct Abbild {
  Zustandsbereich bereich;
  std::vector<unsigned char> bytes;
};

// Function-local, as the files note their areas while the library loads.
std::vector<Abbild>& abbilder() {
  static std::vector<Abbild> liste;
  return liste;
}

std::vector<void (*)()>& vorbelegungen() {
  static std::vector<void (*)()> liste;
  return liste;
}

}  // namespace

bool zustand_merken(std::initializer_list<Zustandsbereich> bereiche) {
  for (const Zustandsbereich& b : bereiche) {
    const unsigned char* von = static_cast<const unsigned char*>(b.anfang);
    abbilder().push_back(Abbild{b, std::vector<unsigned char>(von, von + b.groesse)});
  }
  return true;
}

bool vorbelegung_merken(void (*vorbelegen)()) {
  if (vorbelegen) vorbelegungen().push_back(vorbelegen);
  return true;
}

void zustand_zuruecksetzen() {
  for (const Abbild& a : abbilder()) std::memcpy(a.bereich.anfang, a.bytes.data(), a.bytes.size());
  for (void (*vorbelegen)() : vorbelegungen()) vorbelegen();
}

}  // namespace kalk
