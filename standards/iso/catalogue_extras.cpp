// The catalogue's remaining exports, none of which the running system calls:
// the set-standard answer, the language test boxes, and the one routine that
// starts the probe's pump through the probe starter library quarntast.
#include "iso/iso.h"
#include "platform/msgbox.h"
#include "quarntast.h"

namespace iso {

// Starts the probe's motor and pump unit through the probe starter and
// answers 1. Not exported; nothing calls it.
__attribute__((visibility("hidden"))) int start_probe_pump() {
  quarn();
  return 1;
}

}  // namespace iso

// Answers 0.
extern "C" int fii_SatzStandard(void) { return 0; }

// Shows two boxes with OK and Cancel and answers the button of the second.
extern "C" int fiv_LanguageIso(void) {
  plat::message_box("fiv_LanguageIso", "Hallo-0", plat::MB_OKCANCEL);
  return plat::message_box("fiv_LanguageIso", "Hallo", plat::MB_OKCANCEL);
}
