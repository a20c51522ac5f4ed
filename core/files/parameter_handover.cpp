// The test routine of the parameter hand-over between the dialog and the
// core: fixed test texts handed out and taken back.
#include <cstdint>
#include <cstring>

#include "kalk/parameters.h"
#include "kalk/zustand.h"
#include "platform/text.h"

namespace {

char testtext[6][32];
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = kalk::zustand().keep(testtext);

}  // namespace

// A test of the parameter hand-over between the dialog and the core: type 1
// sets the six test texts and hands out the first three, type 2 hands out
// the fourth and the sixth and copies the sixth into the caller's text, type
// 4 takes the fourth and the sixth from the caller. p, q and out are the
// caller's pointers; one that is null is neither read nor written. Always 1.
extern "C" int fni_ParameterTransfer(int type, int, int, int, intptr_t* p, char** q,
                                     intptr_t* out) {
  if (type == 1) {
    static const char* const vorgabe[6] = {"12", "34", "56", "012345678901234567890123456789",
                                           "123456789012345678901234567890",
                                           "234567890123456789012345678901"};
    for (int i = 0; i < 6; ++i) plat::copy_text(testtext[i], vorgabe[i]);
    if (p) *p = reinterpret_cast<intptr_t>(testtext[0]);
    if (q) *q = testtext[1];
    if (out) *out = reinterpret_cast<intptr_t>(testtext[2]);
  } else if (type == 2) {
    if (p) *p = reinterpret_cast<intptr_t>(testtext[3]);
    // The caller's text holds at least the test text's 31 bytes.
    if (q && *q) std::memcpy(*q, testtext[5], std::strlen(testtext[5]) + 1);
    if (out) *out = reinterpret_cast<intptr_t>(testtext[5]);
  } else if (type == 4) {
    const char* vierter = p && *p ? reinterpret_cast<const char*>(*p) : "";
    plat::copy_text(testtext[3], vierter);
    plat::copy_text(testtext[5], q && *q ? *q : "");
  }
  return 1;
}
