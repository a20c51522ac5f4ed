/* tolbu: client of the outside lift component "Gerfan.TolbuA_Class".
 * Each export answers the component's 16-bit result, 0 when the library is
 * not attached to the component or the call failed inside it. */
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* tolbu is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

int16_t tolbuAb(int step);
int16_t tolbuAuf(int step);
int16_t tolbuHalt(void);
int16_t tolbuStatus(int which);

#pragma GCC visibility pop
#ifdef __cplusplus
}

// The attach that loading the library does (once, when no connection exists
// yet) and the release that unloading does; exported so that a test program
// that loads the library can install a component first (tolbu.map).
#pragma GCC visibility push(default)
namespace tolbu {
void attach();
void detach();
}  // namespace tolbu
#pragma GCC visibility pop
#endif
