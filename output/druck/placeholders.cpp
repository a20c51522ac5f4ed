// Stand-in for the core's query entry while the core lacks it. The core's
// function is a weak reference: once the core (or a test program) defines
// it, the call goes there; until then the stand-in answers what a fresh
// state file holds. The core's function lives in another library, so a weak
// definition here could take its place in the process; a weak reference
// never does.
#include "placeholders.h"

namespace druck {

// The query entry; without it, the settings a fresh state file holds: the
// print left margin 5 (code 7), print and chart font sizes 20 (codes 41, 42),
// the character set 0 (code 116); any other code 0.
int kern_AskParam2Text(int code, char** text, int par) {
  if (fnl_AskParam2Text) return fnl_AskParam2Text(code, text, par);
  switch (code) {
    case 7:
      return 5;
    case 41:
    case 42:
      return 20;
    default:
      return 0;
  }
}

}  // namespace druck
