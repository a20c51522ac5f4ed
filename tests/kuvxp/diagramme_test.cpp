// The result charts on the chart window's canvases: geometry from the
// canvas width, axes, ticks, labels and grid, the green limit segment and
// the curves of the core's chart data (given by the test through the chart
// exports), a canvas without a chart, and the heading canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/nachbarn.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "fixture.h"
#include "kuvxp_fixture.h"
#include "row_name.h"

namespace {

// The chart data the core hands out in these tests.
struct ChartData {
  int axis[4] = {8, 5, 0, 0};
  double range[4] = {0.0, 80.0, -2.0, 3.0};
  int green[2] = {0, 0};
  std::vector<int> black, blue, red;
  int green_count = 0;
};
ChartData& data() {
  static ChartData d;
  return d;
}
const bool data_reset = kuvtest::reset_after_each_case([] { data() = ChartData{}; });

// The core's chart data as these tests give it.
void black_axis(int, int* axis, double* range) {
  for (int i = 0; i < 4; ++i) {
    axis[i] = data().axis[i];
    range[i] = data().range[i];
  }
}
void green_marks(int, int* marks) {
  marks[0] = data().green[0];
  marks[1] = data().green[1];
}
void black_curve(int, int* count, int** points) {
  *count = static_cast<int>(data().black.size() / 2);
  *points = data().black.data();
}
void green_curve(int, int* count) { *count = data().green_count; }
void blue_curve(int, int* count, int** points) {
  *count = static_cast<int>(data().blue.size() / 2);
  *points = data().blue.data();
}
void red_curve(int, int* count, int** points) {
  *count = static_cast<int>(data().red.size() / 2);
  *points = data().red.data();
}
void chart_headline(int, char** headline, char** xunit, char** yunit) {
  static char h[] = "Abweichungen", x[] = "mm", y[] = "\xB5m";
  *headline = h;
  *xunit = x;
  *yunit = y;
}

class Diagramme : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    kern_aufrufe.fnv_ChartSchwarzeAchse = black_axis;
    kern_aufrufe.fnv_ChartGrueneAchse = green_marks;
    kern_aufrufe.fnv_ChartSchwarzeKurve = black_curve;
    kern_aufrufe.fnv_ChartGrueneKurve = green_curve;
    kern_aufrufe.fnv_ChartBlaueKurve = blue_curve;
    kern_aufrufe.fnv_ChartRoteKurve = red_curve;
    kern_aufrufe.fnv_ChartHeadline = chart_headline;
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
  }
  // Draws chart 0 on the chart canvas of the given width.
  dialogkit::test::Canvas draw(int width) {
    SetzeWidth("CnvDiagramm1", width);
    ISGrafikLinie(0, kit->id("CnvDiagramm1"), kit->id("FontAchse"), kit->id("FontText"), 0);
    return kit->canvas("CnvDiagramm1");
  }
  static std::vector<dialogkit::test::DrawnItem> lines(const dialogkit::test::Canvas& c,
                                                       const std::string& colour, int width) {
    std::vector<dialogkit::test::DrawnItem> l;
    for (const auto& i : c.items)
      if (i.kind == "line" && i.foreground == colour && i.line_width == width) l.push_back(i);
    return l;
  }
};

TEST_F(Diagramme, GeometryFollowsTheCanvasWidth) {
  auto c = draw(500);
  EXPECT_EQ(c.width, 1304);  // x0 = 190
  EXPECT_EQ(c.height, 1300);
  // The y axis at x0, the x axis 400 units above the bottom (-2 .. 3).
  auto axes = lines(c, "ColBlack", 2);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].x1, 190);
  EXPECT_EQ(axes[1].y1, 1100 - 400);
  EXPECT_EQ(draw(1000).width, 1152);
}

TEST_F(Diagramme, LabelsTicksAndGridWithoutTheLineOnTheAxis) {
  auto c = draw(1000);  // x0 = 95, cw = 6
  std::vector<std::string> texts;
  for (const auto& i : c.items)
    if (i.kind == "text") texts.push_back(i.text);
  ASSERT_EQ(texts.size(), 9u + 6u);
  EXPECT_EQ(texts[0], "0");
  EXPECT_EQ(texts[8], "80");
  EXPECT_EQ(texts[9], "-2");
  for (const auto& i : c.items) {
    if (i.kind == "text" && i.text == "80") {
      EXPECT_EQ(i.x1, 1095 - 2 * 6);
    }
  }
  int dotted = 0;
  for (const auto& i : c.items)
    if (i.kind == "line" && i.line_style == 2) {
      ++dotted;
      if (i.y1 == i.y2) {
        EXPECT_NE(i.y1, 700);  // no grid line on the x axis
      }
    }
  EXPECT_EQ(dotted, 8 + 5);
}

TEST_F(Diagramme, CurvesAreDrawnFromTheirOwnPointsOnly) {
  data().black = {0, 0, 500, 200, 1000, 100};
  data().green_count = 2;  // a count without points: nothing to draw
  data().blue = {0, 100, 1000, 100};
  data().green[0] = 100;
  data().green[1] = 300;
  auto c = draw(1000);
  auto black = lines(c, "ColBlack", 1);
  auto blue = lines(c, "Blau", 1);
  EXPECT_EQ(lines(c, "Gruen", 1).size(), 0u);
  ASSERT_EQ(blue.size(), 1u);
  EXPECT_EQ(blue[0].x1, 95);
  EXPECT_EQ(blue[0].y1, 1000);
  auto limit = lines(c, "Gruen", 3);
  ASSERT_EQ(limit.size(), 1u);
  EXPECT_EQ(limit[0].x1, 195);
  // The black curve: two segments beside the ticks.
  int segments = 0;
  for (const auto& i : black)
    if (i.x1 == 95 + 500 && i.y1 == 1100 - 200) ++segments;
  EXPECT_EQ(segments, 1);
}

struct EmptyCase {
  const char* name;
  int width;
  int x_divisions;
  int y_divisions;
  double y_low, y_high;
};
class LeeresDiagramm : public Diagramme, public ::testing::WithParamInterface<EmptyCase> {};

// A canvas without width, equal limits or no divisions give an empty canvas.
TEST_P(LeeresDiagramm, DrawsNothing) {
  const EmptyCase& e = GetParam();
  data().axis[0] = e.x_divisions;
  data().axis[1] = e.y_divisions;
  data().range[2] = e.y_low;
  data().range[3] = e.y_high;
  data().black = {0, 0, 1000, 1000};
  auto c = draw(e.width);
  EXPECT_TRUE(c.initialised);
  EXPECT_TRUE(c.items.empty());
  EXPECT_GE(c.refreshes, 1);
}

INSTANTIATE_TEST_SUITE_P(Faelle, LeeresDiagramm,
                         ::testing::Values(EmptyCase{"WidthZero", 0, 8, 5, -2, 3},
                                           EmptyCase{"EqualLimits", 500, 8, 5, 1.5, 1.5},
                                           EmptyCase{"NoXDivisions", 500, 0, 5, -2, 3},
                                           EmptyCase{"NoYDivisions", 500, 8, 0, -2, 3}),
                         kuvtest::RowName());

TEST_F(Diagramme, ChartWindowFromTheMeasuringWindow) {
  data().black = {0, 0, 500, 200, 1000, 100};
  SetzeVisible("FMeas", 1, 0);
  ASSERT_TRUE(kit->click("PushMeasDiagramm"));
  EXPECT_EQ(kit->integer("FDiagramm", AT_visible), 1);
  EXPECT_EQ(kit->text("FDiagramm", AT_title), "Abweichungen");
  auto head = kit->canvas("Canvas3");
  EXPECT_EQ(head.width, 100);
  ASSERT_EQ(head.items.size(), 8u);
  EXPECT_EQ(head.items[6].text, "\xB5m");
  EXPECT_EQ(head.items[7].text, "mm");
  EXPECT_FALSE(kit->canvas("CnvDiagramm1").items.empty());
  if (kit->screen()) {
    std::string png = kuvtest::test_folder() + "/diagramm.png";
    ASSERT_TRUE(kit->grab("FDiagramm", png));
    EXPECT_GT(kuvtest::read_file(png).size(), 1000u);
  }
}

}  // namespace
