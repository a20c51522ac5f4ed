// Services of the core that the printing library calls and that the core's
// public header does not declare yet: the query entry and the chart data.
// Their stand-ins are in placeholders.cpp.
#pragma once

extern "C" {
int fnl_AskParam2Text(int code, char** text, int par);
int fnb_ChartOn(void);
void fnv_ChartSchwarzeAchse(int a, int* axis, double* range);
void fnv_ChartSchwarzeKurve(int a, int* count, int** points);
void fnv_ChartBlaueKurve(int a, int* count, int** points);
void fnv_ChartHeadline(int a, char** headline, char** xunit, char** yunit);
int fnb_ChartLegende(char** t1, char** t2, char** t3, char** t4);
}
