// The table through which the result pages call the parts of the core they
// show, holding the core's own functions until a test sets a member.
#include "result_calls.h"

namespace kalk {

ergebnisaufrufe_t ergebnisaufrufe;

void ergebnisaufrufe_zuruecksetzen() { ergebnisaufrufe = {}; }

}  // namespace kalk
