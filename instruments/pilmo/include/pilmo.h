/* pilmo: a marker library that the core can look for by name. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
/* pilmo is built with hidden visibility: what this block declares is
 * its export. */
#pragma GCC visibility push(default)

/* Always 4. */
int Halloauspilmo(void);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
