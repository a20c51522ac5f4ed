// The calls of the printing library into the core: the query entry for the
// print settings and the chart exports, reached through one table of
// function pointers that covers every core function the library calls. The
// table holds the core's own functions; a test that stands in for the core
// sets its members for one case, and the library's registry puts the table
// back (kernaufrufe_zuruecksetzen for a case that puts it back itself).
#pragma once
#include "kalk/kalk.h"

namespace druck {

struct kern_aufrufe_t {
  decltype(&::fnl_AskParam2Text) fnl_AskParam2Text = ::fnl_AskParam2Text;
  decltype(&::fnb_ChartOn) fnb_ChartOn = ::fnb_ChartOn;
  decltype(&::fnv_ChartSchwarzeAchse) fnv_ChartSchwarzeAchse = ::fnv_ChartSchwarzeAchse;
  decltype(&::fnv_ChartSchwarzeKurve) fnv_ChartSchwarzeKurve = ::fnv_ChartSchwarzeKurve;
  decltype(&::fnv_ChartBlaueKurve) fnv_ChartBlaueKurve = ::fnv_ChartBlaueKurve;
  decltype(&::fnv_ChartHeadline) fnv_ChartHeadline = ::fnv_ChartHeadline;
  decltype(&::fnb_ChartLegende) fnb_ChartLegende = ::fnb_ChartLegende;
};
extern kern_aufrufe_t kern_aufrufe;

// Puts the table back to the core's own functions.
void kernaufrufe_zuruecksetzen();

}  // namespace druck
