// Calls between the measuring-system set-up and its device services that
// other parts of the core make: the record output after a parameter record
// is written and the probe's second mode.
#pragma once

namespace kalk {

// Sends the current parameter record file and its points over the output
// port, when the record output of the point output is on.
void datensatz_senden();

// 1 when the last probe start found option 2 equal to 2 (second-probe mode).
int tasterzweitmodus();

}  // namespace kalk
