// Stand-ins for the core's query entry and chart data while the core lacks
// them. The core's functions are weak references: once the core (or a test
// program) defines one, the call goes there; until then each stand-in
// answers what a machine without the function would. The core's functions
// live in another library, so a weak definition here could take their place
// in the process; a weak reference never does.
#include "placeholders.h"

namespace druck {

// The query entry; without it, the settings a fresh state file holds: the
// print left margin 5 (code 7), print and chart font sizes 20 (codes 41, 42),
// the character set 0 (code 116); any other code 0.
int kern_AskParam2Text(int code, char** text, int par) {
  if (fnl_AskParam2Text) return fnl_AskParam2Text(code, text, par);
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

// The chart switch; without chart data it is off.
int kern_ChartOn() { return fnb_ChartOn ? fnb_ChartOn() : 0; }

// The axis description; without chart data no chart has divisions.
void kern_ChartSchwarzeAchse(int a, int* axis, double* range) {
  if (fnv_ChartSchwarzeAchse) {
    fnv_ChartSchwarzeAchse(a, axis, range);
  } else if (axis) {
    axis[0] = 0;
  }
}

// The curves; without chart data they are empty.
void kern_ChartSchwarzeKurve(int a, int* count, int** points) {
  if (fnv_ChartSchwarzeKurve) {
    fnv_ChartSchwarzeKurve(a, count, points);
  } else if (count) {
    *count = 0;
  }
}

void kern_ChartBlaueKurve(int a, int* count, int** points) {
  if (fnv_ChartBlaueKurve) {
    fnv_ChartBlaueKurve(a, count, points);
  } else if (count) {
    *count = 0;
  }
}

// The title and unit texts; without chart data empty.
void kern_ChartHeadline(int a, char** headline, char** xunit, char** yunit) {
  if (fnv_ChartHeadline) {
    fnv_ChartHeadline(a, headline, xunit, yunit);
    return;
  }
  static char leer[] = "";
  if (headline) *headline = leer;
  if (xunit) *xunit = leer;
  if (yunit) *yunit = leer;
}

// The legend; without chart data none.
int kern_ChartLegende(char** t1, char** t2, char** t3, char** t4) {
  return fnb_ChartLegende ? fnb_ChartLegende(t1, t2, t3, t4) : 0;
}

}  // namespace druck
