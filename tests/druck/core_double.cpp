// Stand-ins for the core's query entry and chart exports, answering from the
// settings the tests choose, which a Core puts into the printing library's
// table of core calls for its case; and a small runner for the independent
// readers the tests call.
#include "core_double.h"

#include <array>
#include <cstdio>

#include "druck/core_calls.h"
#include "fixture.h"

namespace drucktest {

CoreSettings& core() {
  static CoreSettings settings;
  return settings;
}

std::string run(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

}  // namespace drucktest

namespace {

drucktest::ChartData& chart_of(int a) { return drucktest::core().chart[a > 0 ? 1 : 0]; }

// The core's curve array: overwritten by every curve call.
std::vector<int> curve;

int setting_of(int code, char**, int) {
  auto& c = drucktest::core();
  switch (code) {
    case 7: return c.margin;
    case 41: return c.print_font;
    case 42: return c.chart_font;
    case 116: return c.charset;
    default: return 0;
  }
}

int chart_on() { return drucktest::core().chart[0].on ? 1 : 0; }

void black_axis(int a, int* axis, double* range) {
  auto& d = chart_of(a);
  if (!d.on) {
    axis[0] = 0;
    return;
  }
  for (int i = 0; i < 4; ++i) {
    axis[i] = d.axis[i];
    range[i] = d.range[i];
  }
}

void black_curve(int a, int* count, int** points) {
  curve = chart_of(a).black;
  *count = int(curve.size() / 2);
  *points = curve.data();
}

void blue_curve(int a, int* count, int** points) {
  curve = a > 0 ? std::vector<int>{} : chart_of(a).blue;
  *count = int(curve.size() / 2);
  *points = curve.data();
}

void chart_headline(int a, char** headline, char** xunit, char** yunit) {
  static std::string h, x, y;
  auto& d = chart_of(a == 2 ? 1 : 0);
  h = d.title;
  x = d.xunit;
  y = d.yunit;
  *headline = h.data();
  *xunit = x.data();
  *yunit = y.data();
}

int legend(char** t1, char** t2, char** t3, char** t4) {
  static std::string l1, l3;
  auto& d = drucktest::core().chart[0];
  if (!d.legend) return 0;
  l1 = d.legend1;
  l3 = d.legend3;
  *t1 = *t2 = l1.data();
  *t3 = *t4 = l3.data();
  return 1;
}

}  // namespace

namespace drucktest {

Core::Core() {
  core() = CoreSettings{};
  druck::kern_aufrufe = {.fnl_AskParam2Text = setting_of,
                         .fnb_ChartOn = chart_on,
                         .fnv_ChartSchwarzeAchse = black_axis,
                         .fnv_ChartSchwarzeKurve = black_curve,
                         .fnv_ChartBlaueKurve = blue_curve,
                         .fnv_ChartHeadline = chart_headline,
                         .fnb_ChartLegende = legend};
}

Core::~Core() {
  druck::kernaufrufe_zuruecksetzen();
  core() = CoreSettings{};
}

}  // namespace drucktest
