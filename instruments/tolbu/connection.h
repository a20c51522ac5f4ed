// The connection to the lift component, inside the library (and its own
// tests, through tolbu_statisch): not exported.
#pragma once
#include <stdint.h>

namespace tolbu {

// Whether a connection to the component exists, and the last result.
bool attached();
int16_t last_result();

}  // namespace tolbu
