// Named loggers configured from their file.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "fixture.h"
#include "platform/logger.h"

namespace {

using plat::logging::Level;
using plat::logging::Logger;

std::string path(const char* name) { return kuvtest::test_folder() + "/" + name; }

// Without a usable configuration even the Error level is off, and logging calls are harmless.
TEST(Logger, WithoutAConfigurationNothingIsWritten) {
  Logger log("Drovex_C01", "x.log.config");
  log.debug("eins");
  log.info("zwei");
  EXPECT_FALSE(log.enabled(Level::Error));
}

// The plain level line holds for loggers without a line of their own, so Other writes at DEBUG
// while Drovex_C01 is held to INFO. Key and level names are accepted in either case, and the
// backslash in the path leads into the logs folder.
TEST(Logger, TheLevelsOfTheConfigurationChooseTheLines) {
  kuvtest::write_file(path("x.log.config"),
                      "# comment\r\n; comment\r\nFILE = logs\\x.log\r\nlevel=debug\r\nDrovex_C01.level=INFO\r\n");
  kuvtest::fresh_folder("logs");
  Logger own("Drovex_C01", "x.log.config");
  Logger other("Other", "x.log.config");
  own.debug("hidden");
  own.info("Switch: {0}", "e");
  other.debug("ZaehlerMess: {0}", 40);
  std::string text = kuvtest::read_file(path("logs/x.log"));
  EXPECT_EQ(text.find("hidden"), std::string::npos);
  EXPECT_NE(text.find(" INFO  Drovex_C01 - Switch: e\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" DEBUG Other - ZaehlerMess: 40\r\n"), std::string::npos) << text;
  // "2026-12-15 21:10:00,123 [thread] ": a date, a time with milliseconds.
  ASSERT_GT(text.size(), 24u);
  // The date fills positions 0 to 9 and the time 11 to 18; the milliseconds at 20 to 22 and a
  // blank put the bracket at 24.
  EXPECT_EQ(text[4], '-');
  EXPECT_EQ(text[10], ' ');
  EXPECT_EQ(text[19], ',');
  EXPECT_EQ(text[24], '[');
}

// The same Logger object must notice the rewritten file. While the level is OFF, the log file is
// not even created.
TEST(Logger, AChangedConfigurationIsReadAgain) {
  kuvtest::write_file(path("y.log.config"), "file=y.log\nlevel=OFF\n");
  Logger log("L", "y.log.config");
  log.info("first");
  EXPECT_FALSE(kuvtest::exists(path("y.log")));
  kuvtest::write_file(path("y.log.config"), "file=y.log\nlevel=INFO\n");
  log.info("second");
  EXPECT_NE(kuvtest::read_file(path("y.log")).find("second"), std::string::npos);
}

TEST(Logger, MessagesAreFormattedAndWrittenInUtf8) {
  EXPECT_EQ(plat::logging::format_message("a {0} b {0}", "x"), "a x b x");
  EXPECT_EQ(plat::logging::format_message("no {1}", "x"), "no {1}");
  EXPECT_EQ(plat::logging::format_message("keep {0}", nullptr), "keep {0}");
  // Byte 80 is the euro sign in code page 1252 and takes three bytes in UTF-8. Byte 81 has no
  // character there and passes through as U+0081.
  EXPECT_EQ(plat::logging::cp1252_to_utf8("ausgef\xFChrt \xB5m \x80 \x81"),
            "ausgef\xC3\xBChrt \xC2\xB5m \xE2\x82\xAC \xC2\x81");
}

}  // namespace
