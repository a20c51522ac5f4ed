// Stand-ins for calls of the parameter sources into the measuring run. Each
// is a weak symbol: the run's own function, once it is part of the library,
// takes its place. Each answers what a machine without it would answer.
#include "parameter_internal.h"

#define SCHWACH __attribute__((weak))

