// One real window under an X server: the test runs itself again under
// xvfb-run on Qt's X11 platform; it is skipped where no X server can start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fixture.h"
#include "kit_fixture.h"

namespace {

constexpr const char* child_marker = "KUV_DIALOGKIT_X_CHILD";

std::string run(const std::string& command, int& status) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) {
    status = -1;
    return out;
  }
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  status = ::pclose(p);
  return out;
}

}  // namespace

TEST(XServer, RealWindowOpensUnderXvfb) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  char self[4096];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  self[n] = '\0';
  std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' env -u KUV_SCREEN QT_QPA_PLATFORM=xcb " +
                        std::string(child_marker) + "=1 '" + self +
                        "' --gtest_filter=XServerChild.* --gtest_brief=1 2>&1";
  int status = 0;
  std::string out = run(command, status);
  if (status != 0 && (out.find("xvfb-run: error") != std::string::npos ||
                      out.find("could not connect to display") != std::string::npos ||
                      out.find("Xvfb failed") != std::string::npos ||
                      out.find("cannot open display") != std::string::npos))
    GTEST_SKIP() << "no X server can start here: " << out.substr(0, 300);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("PASSED"), std::string::npos) << out;
}

TEST(XServerChild, OpensTheTestDialogInARealWindow) {
  if (!std::getenv(child_marker)) GTEST_SKIP() << "runs only inside the X server smoke test";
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
