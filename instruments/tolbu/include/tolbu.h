/* tolbu: client of the outside lift component "Gerfan.TolbuA_Class".
 * Each export answers the component's 16-bit result, 0 when the library is
 * not attached to the component or the call failed inside it. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

int16_t tolbuAb(int step);
int16_t tolbuAuf(int step);
int16_t tolbuHalt(void);
int16_t tolbuStatus(int which);

#ifdef __cplusplus
}

namespace tolbu {
// The attach that loading the library does (once, when no connection exists
// yet) and the release that unloading does; callable directly so that a
// test can install a component first.
void attach();
void detach();
// Whether a connection to the component exists, and the last result.
bool attached();
int16_t last_result();
}  // namespace tolbu
#endif
