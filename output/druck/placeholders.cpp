// Stand-ins for the core's query entry and chart data until the core
// provides them; each answers what a machine without the function would.
#include "placeholders.h"

// The query entry answers the settings a fresh state file holds: the print
// left margin 5 (code 7), print and chart font sizes 20 (codes 41, 42), the
// character set 0 (code 116); any other code 0.
__attribute__((weak)) int fnl_AskParam2Text(int code, char**, int) {
  switch (code) {
    case 7:
      return 5;
    case 41:
    case 42:
      return 20;
    default:
      return 0;
  }
}

// No chart data: the chart switch is off and no chart has divisions.
__attribute__((weak)) int fnb_ChartOn(void) { return 0; }

__attribute__((weak)) void fnv_ChartSchwarzeAchse(int, int* axis, double*) {
  if (axis) axis[0] = 0;
}

__attribute__((weak)) void fnv_ChartSchwarzeKurve(int, int* count, int**) {
  if (count) *count = 0;
}

__attribute__((weak)) void fnv_ChartBlaueKurve(int, int* count, int**) {
  if (count) *count = 0;
}

__attribute__((weak)) void fnv_ChartHeadline(int, char** headline, char** xunit, char** yunit) {
  static char leer[] = "";
  if (headline) *headline = leer;
  if (xunit) *xunit = leer;
  if (yunit) *yunit = leer;
}

__attribute__((weak)) int fnb_ChartLegende(char**, char**, char**, char**) { return 0; }
