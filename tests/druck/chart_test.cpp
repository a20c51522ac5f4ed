// The chart drawing: its geometry on a device context that notes the
// drawing, the charts without data or without a scale, and a chart recorded
// into a metafile that libwmf's wmf2svg shows with its lines and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <utility>

#include "core_double.h"
#include "druck/druck.h"
#include "fixture.h"
#include "recording_canvas.h"
#include "row_name.h"

namespace {

using drucktest::Core;
using drucktest::RecordingCanvas;

constexpr int X = 300;
constexpr int Y = 2600;

// Lines drawn with a pen of the width.
std::vector<drucktest::Line> with_width(const RecordingCanvas& c, int width) {
  std::vector<drucktest::Line> out;
  for (const auto& l : c.lines)
    if (l.pen.width == width) out.push_back(l);
  return out;
}

TEST(Chart, AxesGridTicksCurvesAndLegend) {
  Core core;
  core->chart[0].black = {0, 250, 500, 500, 1000, 750};
  core->chart[0].blue = {0, 100, 1000, 200};
  RecordingCanvas c;
  ASSERT_EQ(fdb_GrafikZeichnen(0, &c, X, Y), 1);
  // Range -1..3: z = -1 / 4 x 2000 = -500, the x axis 500 above the box's foot.
  auto axis = with_width(c, 17);
  ASSERT_EQ(axis.size(), 1u);
  EXPECT_EQ(axis[0].y1, Y - 500);
  EXPECT_EQ(axis[0].x2, X + 2000);
  auto yaxis = with_width(c, 7);
  ASSERT_EQ(yaxis.size(), 1u);
  EXPECT_EQ(yaxis[0].y1, Y - 2000);
  // Five dotted verticals; 4 y divisions give 5 grid lines less the one on
  // the x axis, then 6 x ticks and 5 y ticks.
  auto fine = with_width(c, 4);
  int dotted = 0;
  for (const auto& l : fine) dotted += l.pen.style == plat::PS_DOT;
  EXPECT_EQ(dotted, 5);
  EXPECT_EQ(fine.size(), 5u + 4u + 6u + 5u);
  // Texts: title, units, tick labels, legend.
  EXPECT_TRUE(c.has_text("Messmittel fe"));
  EXPECT_TRUE(c.has_text("\xB5m  "));
  EXPECT_TRUE(c.has_text("mm  "));
  EXPECT_TRUE(c.has_text("0.00"));
  EXPECT_TRUE(c.has_text("50.00"));
  EXPECT_TRUE(c.has_text("-1.0"));
  EXPECT_TRUE(c.has_text(" 3.0"));  // y labels keep the sign column
  EXPECT_TRUE(c.has_text("vorw\xE4rts"));
  // The curves: doubled points from the box's lower left corner, red then blue.
  ASSERT_EQ(c.polylines.size(), 2u);
  EXPECT_EQ(c.polylines[0][1].x, X + 1000);
  EXPECT_EQ(c.polylines[0][1].y, Y - 1000);
  EXPECT_EQ(c.polyline_pens[0].color, plat::rgb(210, 0, 0));
  EXPECT_EQ(c.polyline_pens[1].color, plat::rgb(0, 0, 128));
  ASSERT_FALSE(c.fonts.empty());
  EXPECT_EQ(c.fonts[0].face, "PL Courier New");
  EXPECT_EQ(c.fonts[0].height, 7 * 20);
  // The caller's font is back afterwards.
  EXPECT_EQ(c.font.face, "");
}

TEST(Chart, NoneWithoutChartOrDivisions) {
  Core core;
  RecordingCanvas c;
  core->chart[0].on = false;
  EXPECT_EQ(fdb_GrafikZeichnen(0, &c, X, Y), 0);
  core->chart[0].on = true;
  core->chart[0].axis[0] = 0;
  EXPECT_EQ(fdb_GrafikZeichnen(0, &c, X, Y), 0);
  EXPECT_EQ(fdb_GrafikZeichnen(0, nullptr, X, Y), 0);
  EXPECT_TRUE(c.lines.empty());
  EXPECT_TRUE(c.texts.empty());
}

// Charts that have no y scale: drawn without one, never divided by zero.
struct ScaleCase {
  const char* name;
  int chart;
  int ydivisions;
  double ylow, yhigh;
};

class ChartWithoutScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ChartWithoutScale, DrawsNoScale) {
  Core core;
  const auto& p = GetParam();
  for (auto& ch : core->chart) {
    ch.axis[1] = p.ydivisions;
    ch.range[2] = p.ylow;
    ch.range[3] = p.yhigh;
    ch.black = {0, 0, 1000, 0};
  }
  RecordingCanvas c;
  ASSERT_EQ(fdb_GrafikZeichnen(p.chart, &c, X, Y), 1);
  for (const auto& t : c.texts) EXPECT_NE(t.align, plat::TA_RIGHT | plat::TA_BASELINE) << t.text;
  EXPECT_EQ(c.polylines.size(), 1u);
  for (const auto& l : c.lines) EXPECT_GE(l.y1, -10000);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartWithoutScale,
                         ::testing::Values(ScaleCase{"EqualLimits", 0, 4, 2, 2},
                                           ScaleCase{"NoDivisions", 0, 0, -1, 3},
                                           ScaleCase{"SecondNoDivisions", 1, 0, 1, 3},
                                           ScaleCase{"SecondEqualLimits", 1, 3, 5, 5}),
                         kuvtest::RowName());

TEST(Chart, SecondChartBesideZeroDrawsAxisOneDivisionAboveItsFoot) {
  Core core;
  core->chart[1].range[2] = 1;
  core->chart[1].range[3] = 5;
  core->chart[1].axis[1] = 4;
  RecordingCanvas c;
  ASSERT_EQ(fdb_GrafikZeichnen(1, &c, X, Y), 1);
  auto axis = with_width(c, 17);
  ASSERT_EQ(axis.size(), 1u);
  EXPECT_EQ(axis[0].y1, Y - 500);
  // No legend on the second chart.
  EXPECT_FALSE(c.has_text("vorw\xE4rts"));
}

// The first chart of the core (two curves) recorded into a metafile of the
// test folder with the name; the file's path.
std::string recorded_chart(Core& core, const std::string& name) {
  core->chart[0].black = {0, 250, 500, 500, 1000, 750};
  core->chart[0].blue = {0, 100, 1000, 200};
  const std::string path = kuvtest::test_folder() + "/" + name;
  auto wmf = plat::create_metafile(path);
  EXPECT_EQ(fdb_GrafikZeichnen(0, wmf.get(), X, Y), 1);
  EXPECT_TRUE(wmf->close());
  return path;
}

TEST(Chart, MetafileShowsLinesAndTexts) {
  Core core;
  const std::string path = recorded_chart(core, "meta.wmf");
  ASSERT_TRUE(plat::is_metafile(path));
  std::string svg = drucktest::run("wmf2svg -o /dev/stdout " + path + " 2>/dev/null");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("Messmittel fe"), std::string::npos) << svg.substr(0, 2000);
  EXPECT_NE(svg.find(">50.00<"), std::string::npos);
  size_t lines = 0;
  for (size_t at = svg.find("<line"); at != std::string::npos; at = svg.find("<line", at + 1))
    ++lines;
  EXPECT_GE(lines, 20u);
  EXPECT_NE(svg.find("<polyline"), std::string::npos);

  // Played back, the metafile draws what the chart drew: the unit's micro
  // sign, which the file holds as the Symbol face's "m", joins its word
  // again.
  RecordingCanvas direct, played;
  fdb_GrafikZeichnen(0, &direct, X, Y);
  ASSERT_TRUE(plat::play_metafile(played, path));
  EXPECT_EQ(played.lines.size(), direct.lines.size());
  EXPECT_EQ(played.texts.size(), direct.texts.size());
  EXPECT_TRUE(played.has_text("\xB5m  "));
  EXPECT_FALSE(played.has_text("m"));
  EXPECT_EQ(played.polylines.size(), 2u);
  EXPECT_TRUE(played.has_text("Messmittel fe"));
}

// Every text of the chart, drawn or played back from its metafile, stands
// in the chart's face "PL Courier New", none in the device's own font: the
// title, the units, the y labels and the legend at 7 x the chart font size,
// the x labels at the height that fits their share of the axis. The chart
// font is the first object the metafile makes, so it takes the file's first
// object slot; played back, each text has the font it was drawn in.
TEST(Chart, EveryTextInTheChartFontDrawnAndPlayedBack) {
  Core core;
  const std::string path = recorded_chart(core, "fonts.wmf");
  RecordingCanvas direct, played;
  ASSERT_EQ(fdb_GrafikZeichnen(0, &direct, X, Y), 1);
  ASSERT_TRUE(plat::play_metafile(played, path));
  // The title, two units, six x and five y labels, two legend texts.
  for (const RecordingCanvas* c : {&direct, &played}) {
    const char* how = c == &direct ? "drawn" : "played";
    ASSERT_EQ(c->texts.size(), 16u) << how;
    for (const drucktest::Text& t : c->texts) {
      EXPECT_EQ(t.font.face, "PL Courier New") << how << ": " << t.text;
      const bool x_label = t.y == Y + 300;
      if (!x_label) {
        EXPECT_EQ(t.font.height, 7 * 20) << how << ": " << t.text;
      }
    }
  }
  for (size_t i = 0; i < played.texts.size(); ++i) {
    EXPECT_EQ(played.texts[i].text, direct.texts[i].text) << i;
    EXPECT_EQ(played.texts[i].font.height, direct.texts[i].font.height) << direct.texts[i].text;
    EXPECT_EQ(played.texts[i].font.charset, direct.texts[i].font.charset) << direct.texts[i].text;
  }
  EXPECT_EQ(played.texts[0].text, "Messmittel fe");
}

// A text as libwmf's wmf2svg placed it: its left end, baseline, size, face.
struct SvgText {
  double x, y, size;
  std::string text, family;
};

// The texts of an SVG that wmf2svg wrote (translated by its matrix).
std::vector<SvgText> svg_texts(const std::string& svg) {
  std::vector<SvgText> out;
  std::regex text_re(
      R"re(<text x="0" y="0" style="font-family:([^;]*);[^"]*font-size:([0-9.]+)[^"]*" transform="matrix\([^ ]+ [^ ]+ [^ ]+ [^ ]+ ([-0-9.]+) ([-0-9.]+)\)"\s*>([^<]*)<)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text_re);
       it != std::sregex_iterator(); ++it)
    out.push_back(
        SvgText{std::stod((*it)[3]), std::stod((*it)[4]), std::stod((*it)[2]), (*it)[5], (*it)[1]});
  return out;
}

// x labels of many divisions and decimals, played by libwmf: the labels of
// one baseline stand apart (libwmf plays the chart's face as Courier, whose
// glyphs are 0.6 of the size wide), and the unit "µm" keeps its µ: libwmf
// draws only the standard encoding of its fonts, so the µ comes as the
// Symbol face's "m", just before the rest of the unit and clear of it, and
// no text holds a byte above 127.
struct LabelCase {
  const char* name;
  int divisions;
  int decimals;
  double high;
};

class ChartLabelsInMetafile : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ChartLabelsInMetafile, StandApartAndKeepTheMicro) {
  Core core;
  const LabelCase& c = GetParam();
  core->chart[0].axis[0] = c.divisions;
  core->chart[0].axis[2] = c.decimals;
  core->chart[0].range[0] = 0;
  core->chart[0].range[1] = c.high;
  core->chart[0].black = {0, 250, 1000, 750};
  std::string path = kuvtest::test_folder() + "/labels.wmf";
  {
    auto wmf = plat::create_metafile(path);
    ASSERT_EQ(fdb_GrafikZeichnen(0, wmf.get(), X, Y), 1);
    ASSERT_TRUE(wmf->close());
  }
  std::string svg = drucktest::run("wmf2svg -o /dev/stdout " + path + " 2>/dev/null");
  std::vector<SvgText> texts = svg_texts(svg);
  ASSERT_GT(texts.size(), size_t(c.divisions));
  // The x labels are the texts of the baseline that most texts share.
  std::vector<SvgText> labels;
  for (const SvgText& t : texts) {
    std::vector<SvgText> line;
    for (const SvgText& u : texts)
      if (std::abs(u.y - t.y) < 1) line.push_back(u);
    if (line.size() > labels.size()) labels = line;
  }
  ASSERT_EQ(labels.size(), size_t(c.divisions + 1)) << svg.substr(0, 3000);
  std::sort(labels.begin(), labels.end(),
            [](const SvgText& a, const SvgText& b) { return a.x < b.x; });
  for (size_t i = 0; i + 1 < labels.size(); ++i) {
    double right = labels[i].x + 0.6 * labels[i].size * double(labels[i].text.size());
    EXPECT_LT(right, labels[i + 1].x) << labels[i].text << " runs into " << labels[i + 1].text;
  }
  bool micro = false;
  for (const SvgText& mu : texts) {
    if (mu.family != "Symbol" || mu.text != "m") continue;
    for (const SvgText& rest : texts)
      micro = micro || (rest.text == "m  " && std::abs(rest.y - mu.y) < 1 &&
                        rest.x >= mu.x + 0.6 * mu.size && rest.x < mu.x + 1.2 * mu.size);
  }
  EXPECT_TRUE(micro) << "the unit has lost its micro sign\n" << svg.substr(0, 3000);
  for (const SvgText& t : texts) EXPECT_EQ(t.text.find('\xB5'), std::string::npos) << t.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartLabelsInMetafile,
                         ::testing::Values(LabelCase{"FiveOfTwoDecimals", 5, 2, 50},
                                           LabelCase{"EightOfThreeDecimals", 8, 3, 1.6},
                                           LabelCase{"TenOfThreeDecimals", 10, 3, 2},
                                           LabelCase{"TwentyOfFourDecimals", 20, 4, 4}),
                         kuvtest::RowName());

}  // namespace
