// The calls of the printing library into the core: the query entry for the
// print settings and the chart exports, reached through one table of
// function pointers. The table holds the core's own functions; a test that
// stands in for the core sets its members for one case and puts the table
// back with kernaufrufe_zuruecksetzen.
#pragma once

namespace druck {

struct kern_aufrufe_t {
  int (*fnl_AskParam2Text)(int code, char** text, int index);
  int (*fnb_ChartOn)(void);
  void (*fnv_ChartSchwarzeAchse)(int chart, int* achse, double* bereich);
  void (*fnv_ChartSchwarzeKurve)(int chart, int* anzahl, int** punkte);
  void (*fnv_ChartBlaueKurve)(int chart, int* anzahl, int** punkte);
  void (*fnv_ChartHeadline)(int chart, char** titel, char** xeinheit, char** yeinheit);
  int (*fnb_ChartLegende)(char** t1, char** t2, char** t3, char** t4);
};
extern kern_aufrufe_t kern_aufrufe;

// Puts the table back to the core's own functions.
void kernaufrufe_zuruecksetzen();

}  // namespace druck
