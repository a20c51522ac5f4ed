// One real window under an X server: the test runs itself again under
// xvfb-run on Qt's X11 platform; it is skipped where no X server can start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fixture.h"
#include "kit_fixture.h"

TEST(XServer, RealWindowOpensUnderXvfb) {
  const kuvtest::XServerRun run = kuvtest::run_under_x_server("XServerChild.*");
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("PASSED"), std::string::npos) << run.output;
}

TEST(XServerChild, OpensTheTestDialogInARealWindow) {
  if (!std::getenv(kuvtest::x_child_marker))
    GTEST_SKIP() << "runs only inside the X server smoke test";
  kuvtest::write_file(kuvtest::test_folder() + "/testdialog.lua",
                      kuvtest::read_file(kittest::source_file("testdialog.lua")));
  dialogkit::test::Driver kit(true);
  ASSERT_TRUE(kit.screen());
  ASSERT_TRUE(kit.load("testdialog.lua", kittest::functions(), kittest::record_functions()));
  ASSERT_TRUE(kit.start());
  int w = 0, h = 0;
  DM_GetScreenSize(&w, &h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 1024);
  EXPECT_NE(DM_GetToolkitData(kit.id("FHaupt"), DM_TOOLKIT_WINDOW_HANDLE), nullptr);
  ASSERT_TRUE(kit.click("PushRechne"));
  EXPECT_EQ(kit.text("SttErgebnis", AT_text), "R8 acht 2.5");
  EXPECT_TRUE(kit.grab("FHaupt", kuvtest::test_folder() + "/x.png"));
}
