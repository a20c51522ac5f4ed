// The table through which the printing library calls the core, holding the
// core's own functions until a test sets a member.
#include "druck/core_calls.h"

#include "druck/zustand.h"
#include "kalk/kalk.h"

namespace druck {

namespace {

constexpr kern_aufrufe_t kern_eigen = {
    fnl_AskParam2Text,   fnb_ChartOn,       fnv_ChartSchwarzeAchse, fnv_ChartSchwarzeKurve,
    fnv_ChartBlaueKurve, fnv_ChartHeadline, fnb_ChartLegende};

}  // namespace

kern_aufrufe_t kern_aufrufe = kern_eigen;
// A test swaps a member for one case; the registry puts the table back.
const bool zustand_gemerkt = zustand().keep(kern_aufrufe);

void kernaufrufe_zuruecksetzen() { kern_aufrufe = kern_eigen; }

}  // namespace druck
