// The main window on the offscreen screen: after the start its title and
// menu headers are those of the chosen language, and a grab of it is a
// picture that is not blank.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "app/shell.h"
#include "fixture.h"
#include "kuvxp_fixture.h"
#include "row_name.h"

namespace {

class Hauptfenster : public kuvtest::ProgramTest {};

// Number of different colours in a picture: a blank grab has one.
size_t colours(const QImage& image) {
  std::set<QRgb> seen;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
  return seen.size();
}

struct ScreenCase {
  const char* name;
  const char* language;
  const char* title;
  const char* menu1;
  const char* menu4;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class Bildschirm : public Hauptfenster, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(Bildschirm, MainWindowShowsTitleAndMenusOfTheLanguage) {
  kuvtest::install_program(GetParam().language);
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  ASSERT_TRUE(kit->screen());
  EXPECT_EQ(kit->integer("FKuv", AT_visible), 1);
  EXPECT_EQ(kit->text("FKuv", AT_title), GetParam().title);
  EXPECT_EQ(kit->text("MDaso1", AT_text), GetParam().menu1);
  EXPECT_EQ(kit->text("MDaso4", AT_text), GetParam().menu4);
  EXPECT_EQ(kit->text("SttKopf", AT_text), GetParam().title);
  std::string png = kuvtest::test_folder() + "/fkuv_" + GetParam().name + ".png";
  ASSERT_TRUE(kit->grab("FKuv", png));
  QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 900);
  EXPECT_GT(colours(image), 3u);
  if (const char* keep = std::getenv("KUV_SCREENSHOT_DIR"))
    image.save(QString::fromStdString(std::string(keep) + "/fkuv_" + GetParam().name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(
    Sprache, Bildschirm,
    ::testing::Values(ScreenCase{"Deutsch", "deutsch.lng", "Messprogramm DASO-MS", "Messparameter", "Protokoll"},
                      ScreenCase{"English", "english.lng", "Measuring program DASO-MS", "Measuring parameters",
                                 "Record"}),
    kuvtest::RowName());

}  // namespace
