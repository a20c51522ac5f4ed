/* pilmo: a marker library that the core can look for by name. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Always 4. */
int Halloauspilmo(void);

#ifdef __cplusplus
}
#endif
