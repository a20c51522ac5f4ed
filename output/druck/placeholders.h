// Services of the core that the printing library calls and that the core's
// public header does not declare yet: the query entry and the chart data.
// They are bound weakly: a core that has them answers, and while the core
// lacks one, its stand-in in placeholders.cpp answers instead. The library
// calls them only through the stand-ins' names below.
#pragma once

extern "C" {
__attribute__((weak)) int fnl_AskParam2Text(int code, char** text, int par);
__attribute__((weak)) int fnb_ChartOn(void);
__attribute__((weak)) void fnv_ChartSchwarzeAchse(int a, int* axis, double* range);
__attribute__((weak)) void fnv_ChartSchwarzeKurve(int a, int* count, int** points);
__attribute__((weak)) void fnv_ChartBlaueKurve(int a, int* count, int** points);
__attribute__((weak)) void fnv_ChartHeadline(int a, char** headline, char** xunit, char** yunit);
__attribute__((weak)) int fnb_ChartLegende(char** t1, char** t2, char** t3, char** t4);
}

namespace druck {

int kern_AskParam2Text(int code, char** text, int par);
int kern_ChartOn();
void kern_ChartSchwarzeAchse(int a, int* axis, double* range);
void kern_ChartSchwarzeKurve(int a, int* count, int** points);
void kern_ChartBlaueKurve(int a, int* count, int** points);
void kern_ChartHeadline(int a, char** headline, char** xunit, char** yunit);
int kern_ChartLegende(char** t1, char** t2, char** t3, char** t4);

}  // namespace druck
