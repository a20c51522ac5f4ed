// The core's options file in a test of the core: kuvxp.ini of the case's
// folder (the program folder the core reads it from), written with the
// lines given and read again by the core. For the programs that link the
// core (kalk_statisch).
#pragma once
#include <string>

#include "fixture.h"
#include "kalk/kalk.h"

namespace kuvtest {

// Writes kuvxp.ini of the test folder with `lines` ("SPEED=2\r\n") and has
// the core read its options again.
inline void core_options(const std::string& lines) {
  write_file(test_folder() + "/kuvxp.ini", lines);
  fnv_OptionenLesen();
}

}  // namespace kuvtest
