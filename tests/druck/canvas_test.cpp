// The drawing layer on a paint device of the caller's: the text and the
// anisotropic mapping modes place lines where GDI would, text lands on the
// page, and the face table maps the record fonts to installed faces; the
// layer's application keeps the numbers in the C form under a comma locale.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <string>

#include "comma_locale.h"
#include "platform/graphics.h"

namespace {

// Whether the pixel, or one beside it, is dark.
bool dark_near(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (qGray(image.pixel(x + dx, y + dy)) < 128) return true;
  return false;
}

TEST(Canvas, AnisotropicMappingPlacesLines) {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    auto dc = plat::open_device_canvas(&image);
    dc->select_pen(plat::Pen{plat::PS_SOLID, 0, 0});
    dc->set_map_mode(plat::MM_ANISOTROPIC);
    dc->set_window_ext(1000, 1000);
    dc->set_viewport_ext(200, 100);
    dc->set_viewport_org(100, 50);
    // Window (0, 500) to (1000, 500) lands on device (100, 100) to (300, 100).
    dc->move_to(0, 500);
    dc->line_to(1000, 500);
  }
  EXPECT_TRUE(dark_near(image, 200, 100));
  EXPECT_FALSE(dark_near(image, 200, 150));
  EXPECT_FALSE(dark_near(image, 350, 100));
}

TEST(Canvas, TextIsDrawnInTheTextMode) {
  QImage image(400, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    auto dc = plat::open_device_canvas(&image);
    dc->select_font(plat::Font{40, 0, 400, 0, "Courier New"});
    auto tm = dc->text_metrics();
    EXPECT_NEAR(tm.height, 40, 2);
    EXPECT_GT(tm.average_char_width, 15);
    dc->text_out(10, 10, "MMMM", 4);
  }
  int dark = 0;
  for (int y = 10; y < 50; ++y)
    for (int x = 10; x < 120; ++x) dark += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(dark, 100);
}

struct FaceCase {
  const char* label;
  const char* windows;
  const char* installed;
};

class Faces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(Faces, MapToInstalledFaces) {
  EXPECT_EQ(plat::installed_face(GetParam().windows), GetParam().installed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Faces,
    ::testing::Values(FaceCase{"CourierNew", "Courier New", "Liberation Mono"},
                      FaceCase{"PLCourierNew", "PL Courier New", "Liberation Mono"},
                      FaceCase{"ArialAnyCase", "arial", "Liberation Sans"},
                      FaceCase{"TimesNewRoman", "Times New Roman", "Liberation Serif"},
                      FaceCase{"JapaneseGothic", "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E", "Liberation Mono"},
                      FaceCase{"Symbol", "Symbol", "Liberation Serif"},
                      FaceCase{"Unknown", "Unbekannt", "Liberation Mono"}),
    [](const auto& info) { return std::string(info.param.label); });

// The Symbol face's letters are the Greek ones ("m" the micro sign's mu);
// digits and signs stand for themselves.
TEST(Canvas, SymbolTextIsGreek) {
  EXPECT_EQ(plat::symbol_text("m", 1), u"\u03BC");
  EXPECT_EQ(plat::symbol_text("aWz 1+", 6), u"\u03B1\u03A9\u03B6 1+");
}

TEST(Canvas, MissingOrForeignFileIsNoMetafile) {
  EXPECT_FALSE(plat::is_metafile("/nonexistent/x.wmf"));
  EXPECT_FALSE(plat::is_metafile("/etc/hostname"));
}

}  // namespace

namespace {

// The drawing layer makes Qt's application for its fonts and printers, which
// takes the environment's locale: on a desktop with a decimal comma the
// numbers of the process still keep the C form. The test runs a copy of
// itself in the German locale.
TEST(CommaLocale, ApplicationOfTheDrawingLayerKeepsTheCNumberForm) {
  const kuvtest::CommaLocale comma = kuvtest::make_comma_locale();
  if (!comma.ok()) GTEST_SKIP() << comma.missing;
  std::string output;
  EXPECT_EQ(kuvtest::run_locale_copy("LocaleCopy.*", comma.environment(), "1", output), 0) << output;
}

// The copy: a device context opened in the locale of the environment.
TEST(LocaleCopy, CanvasOpensAndTheNumbersKeepTheCForm) {
  if (!std::getenv(kuvtest::locale_copy_marker)) GTEST_SKIP() << "runs only as the copy of the comma-locale test";
  QImage image(40, 30, QImage::Format_RGB32);
  {
    auto dc = plat::open_device_canvas(&image);
    ASSERT_TRUE(dc);
  }
  EXPECT_EQ(kuvtest::number_form_fault(), "");
}

}  // namespace
