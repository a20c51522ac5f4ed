// Answers for the libraries that the core links when one of them is not part
// of the build: what a machine without that library would answer.
#include <cstdint>

#include "outside.h"

#ifdef KALK_OHNE_VERTIKAL
// No stand: the motor and pump unit does not answer; travel does nothing.
extern "C" int quarninit(int, int) { return 0; }
extern "C" int truvofahren(int, int) { return 0; }
#endif

#ifdef KALK_OHNE_LASER2
// No temperature module: its library is missing.
extern "C" double temp12gn(int type, double, int32_t* out) {
  if (type == 2 && out) *out = -1;
  return 0.0;
}
#endif

#ifdef KALK_OHNE_LANG
// No language reader: every file and entry is missing.
extern "C" int sprachelesen(int* nr, char*, int*, int, int, int) {
  return nr && *nr <= 0 ? (*nr == 0 ? 1 : 0) : 1;
}
#endif

#ifdef KALK_OHNE_PLUDEKXML
// No XML transfer reader.
extern "C" int xmlfile(int, kalk_xmlsatz) { return 0; }
extern "C" int xmlfile1(int, kalk_xmlsatz*) { return 0; }
#endif
