// The result-log switch of the result pages for the transfer tests (kept
// apart: the result sources' internal header and the set sources' one do
// not go into one file).
#include "results_internal.h"
#include "transfer_fixture.h"

namespace kuvtest {

int ergebnislog() { return kalk::seitenschalter.ergebnislog; }
void ergebnislog_setzen(int wert) { kalk::seitenschalter.ergebnislog = wert; }

}  // namespace kuvtest
