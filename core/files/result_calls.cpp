// The table through which the result pages call the parts of the core they
// show, holding the core's own functions until a test sets a member.
#include "files/result_calls.h"

#include "kalk/zustand.h"
namespace kalk {

ergebnisaufrufe_t ergebnisaufrufe;
// A test swaps a member for one case; the registry puts the table back.
const bool zustand_gemerkt = zustand().keep(ergebnisaufrufe);

// Puts the core's own result calls back.
void ergebnisaufrufe_zuruecksetzen() { ergebnisaufrufe = {}; }

}  // namespace kalk
