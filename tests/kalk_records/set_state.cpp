// Copies of the open gauge-block set for the record-file fixture, and the
// reset of the core's process state (options, parameter-field state) after
// every case of this program.
#include "files/gauge_block_sets_internal.h"
#include "fixture.h"
#include "kalk/zustand.h"
#include "records_fixture.h"

namespace recordtest {

// A copy of the open set, its readings and its second pass.
std::unique_ptr<SetState> save_set() {
  return std::make_unique<SetState>(SetState{kalk::satz, kalk::satzwerte, kalk::zweitwerte});
}

// Puts the copy back.
void restore_set(const SetState& kept) {
  kalk::satz = kept.satz;
  kalk::satzwerte = kept.werte;
  kalk::zweitwerte = kept.zweit;
}

}  // namespace recordtest
