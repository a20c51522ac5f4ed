// The operator's session on a real X server: the test runs itself again
// under xvfb-run on Qt's X11 platform, walks a whole task there and takes
// each screenshot twice, from the window's own widgets and from the
// display's root window, read over an X connection of the test driver's
// own as a screenshot tool reads it. What the display shows of a window
// must be what its widgets render: a window that is mapped but never
// painted shows the server's background, one left under another shows the
// other. Skipped where no X server can start.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "dialogkit/testdriver.h"
#include "fixture.h"
#include "sim/machine.h"
#include "sim/session.h"

namespace {

// How a window's place on the display compares with its own picture.
struct Likeness {
  int compared = 0;   // pixels of the window on the screen
  int differing = 0;  // of those, the ones that differ clearly
  int colours = 0;    // different colours the display shows there
  double share() const { return compared > 0 ? static_cast<double>(differing) / compared : 1.0; }
};

// Compares the window's picture with the screen's pixels where the window
// stands (the part of it on the screen).
Likeness compare(const sim::session::DisplayShot& d) {
  Likeness l;
  QImage own(QString::fromStdString(d.window_png));
  QImage screen(QString::fromStdString(d.screen_png));
  if (own.isNull() || screen.isNull()) return l;
  own = own.convertToFormat(QImage::Format_RGB32);
  screen = screen.convertToFormat(QImage::Format_RGB32);
  const QRect on_screen = QRect(d.x, d.y, own.width(), own.height()) & screen.rect();
  std::set<QRgb> colours;
  for (int y = on_screen.top(); y <= on_screen.bottom(); ++y)
    for (int x = on_screen.left(); x <= on_screen.right(); ++x) {
      const QRgb a = screen.pixel(x, y), b = own.pixel(x - d.x, y - d.y);
      ++l.compared;
      if (colours.size() < 64) colours.insert(a);
      const int diff = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))});
      if (diff > 40) ++l.differing;
    }
  l.colours = static_cast<int>(colours.size());
  return l;
}

}  // namespace

TEST(XServer, WholeTaskPaintsEveryWindowOnTheDisplay) {
  const kuvtest::XServerRun run = kuvtest::run_under_x_server("XServerChild.*");
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("PASSED"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("SKIPPED"), std::string::npos) << run.output;
}

// The thread task on the X server: the gauge window with its result box
// after "Calculate", the result page and the record window after the task
// and the reopened record each show on the display as their widgets render
// them, on top of the windows shown before.
TEST(XServerChild, WholeTaskPaintsEveryWindowOnTheDisplay) {
  if (!std::getenv(kuvtest::x_child_marker)) GTEST_SKIP() << "runs only inside the X server test";
  ASSERT_TRUE(
      sim::session::install_program(KUV_DIALOG_SOURCE, KUV_DIALOG_BUILD, kuvtest::test_folder()));
  ::setenv("KUV_PRINT_FILE", "protokoll.pdf", 1);
  ASSERT_TRUE(sim::machine::load(std::string(KUV_DIALOG_SOURCE) + "/simmachine.ini"));
  // The screen's own message boxes wait for a click on the X server: the
  // operator answers each with its default key once it shows.
  std::vector<std::string> boxes;
  QTimer operator_at_boxes;
  QObject::connect(&operator_at_boxes, &QTimer::timeout, [&boxes] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    boxes.push_back(box->text().toStdString());
    QAbstractButton* b = box->defaultButton();
    if (!b) b = box->buttons().value(0);
    if (b) b->click();
  });
  sim::session::Plan plan;
  plan.work = sim::session::Work::thread_plug;
  plan.further_roads = true;
  plan.display_screenshots = true;
  plan.screenshot_folder = std::string(KUV_SCREENSHOTS) + "/display";
  {
    dialogkit::test::Driver screen(true);  // starts the screen's application
    ASSERT_TRUE(screen.screen());
  }
  operator_at_boxes.start(100);
  sim::session::Outcome out = sim::session::run(plan);
  operator_at_boxes.stop();
  for (const std::string& b : boxes) std::printf("message box: %s\n", b.c_str());
  ::unsetenv("KUV_PRINT_FILE");
  ASSERT_TRUE(out.ok()) << "stopped at " << out.failed << ": " << out.message;
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  std::set<std::string> seen;
  for (const sim::session::DisplayShot& d : out.display_shots) {
    seen.insert(d.name);
    const Likeness l = compare(d);
    SCOPED_TRACE(d.name + " (" + d.window + "): " + d.screen_png);
    ASSERT_GT(l.compared, 0);
    // Painted: the window shows more than one colour on the display.
    EXPECT_GT(l.colours, 2);
    // On top and painted as its widgets render it: the few pixels that may
    // differ are a blinking text cursor and the like.
    EXPECT_LT(l.share(), 0.02) << l.differing << " of " << l.compared << " pixels differ";
  }
  for (const char* name : {"result-box", "result-page", "record", "reopened"})
    EXPECT_TRUE(seen.count(name)) << name;
}
