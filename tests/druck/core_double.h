// The core as the printing tests see it: the query entry's settings and the
// chart data, set by each test that holds a Core, and put back when it ends.
#pragma once
#include <string>
#include <vector>

namespace drucktest {

struct ChartData {
  bool on = true;
  int axis[4] = {5, 4, 2, 1};
  double range[4] = {0, 50, -1, 3};
  std::vector<int> black;  // x, y pairs in 0..1000
  std::vector<int> blue;
  std::string title = "Messmittel fe";
  std::string xunit = "mm  ";
  std::string yunit = "\xB5m  ";
  bool legend = true;
  std::string legend1 = "vorw\xE4rts";
  std::string legend3 = "r\xFC" "ckw\xE4rts";
};

struct CoreSettings {
  int margin = 5;      // code 7
  int print_font = 20;  // code 41
  int chart_font = 20;  // code 42
  int charset = 0;     // code 116
  ChartData chart[2];
};

// The settings the stand-ins answer; tests change them through a Core.
CoreSettings& core();

// While it lives, the printing library asks the stand-ins instead of the
// core, with the default settings; afterwards the core itself again.
class Core {
 public:
  Core();
  ~Core();
  CoreSettings* operator->() { return &core(); }
};

// Runs a command line and returns its standard output.
std::string run(const std::string& command);

}  // namespace drucktest
