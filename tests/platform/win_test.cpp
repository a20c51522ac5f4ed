// Profile values of win.ini, the replaceable clock, message boxes and
// process start.
#include <gtest/gtest.h>
#include <unistd.h>

#include "fixture.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/profile.h"

using kuvtest::test_folder;

namespace {

// The caller's fallback, 99 or "?", comes back only for a key that has no built-in value either,
// as iUnknown shows.
TEST(Profile, WindowsDefaultsWithoutWinIni) {
  char buf[16];
  EXPECT_EQ(1, plat::profile_int("intl", "iCountry", 99));
  plat::profile_string("intl", "sDate", "?", buf, sizeof buf);
  EXPECT_STREQ("/", buf);
  plat::profile_string("intl", "s2359", "?", buf, sizeof buf);
  EXPECT_STREQ("PM", buf);
  EXPECT_EQ(99, plat::profile_int("intl", "iUnknown", 99));
}

TEST(Profile, WinIniInTheProgramFolderWins) {
  // The iCountry under [windows] is a decoy: a look-up that ignored sections would return 5
  // instead of 420. Section and key match in any case, and the blanks around the equals sign are
  // not part of the value.
  kuvtest::write_file(test_folder() + "/win.ini",
                      "[windows]\r\niCountry=5\r\n[Intl]\r\nICOUNTRY = 420\r\nsDate=.\r\nsLongDate=dddd, d. MMMM yyyy\r\n");
  char buf[8];
  EXPECT_EQ(420, plat::profile_int("intl", "iCountry", 0));
  plat::profile_string("INTL", "sdate", "?", buf, sizeof buf);
  EXPECT_STREQ(".", buf);
  // The 8-byte buffer holds seven characters and the terminator; the result is the length copied,
  // not the length of the whole value.
  EXPECT_EQ(7u, plat::profile_string("intl", "sLongDate", "", buf, sizeof buf));  // cut to the buffer
  EXPECT_STREQ("dddd, d", buf);
  plat::profile_string("intl", "sTime", "?", buf, sizeof buf);  // not in the file: Windows' value
  EXPECT_STREQ(":", buf);
}

// The installation's regional formats that the program sets stand in for
// Windows' own where win.ini names no value, and a later setting replaces
// an earlier one; win.ini still wins.
TEST(Profile, InstallationDefaultsStandInForWindowsOwn) {
  char buf[8];
  plat::set_profile_default("intl", "iDate", "2");
  // Section and key ignore case here too, so this entry and the next are the same one and the dot
  // replaces the dash.
  plat::set_profile_default("INTL", "SDATE", "-");
  plat::set_profile_default("intl", "sDate", ".");
  EXPECT_EQ(2, plat::profile_int("intl", "idate", 0));
  plat::profile_string("intl", "sDate", "?", buf, sizeof buf);
  EXPECT_STREQ(".", buf);
  plat::profile_string("intl", "s1159", "?", buf, sizeof buf);  // not set: Windows' value
  EXPECT_STREQ("AM", buf);
  // The file appears after values were already looked up, and the next look-up must see it. It
  // names only iDate, so 1 now hides the default 2 while sDate still comes from the default.
  kuvtest::write_file(test_folder() + "/win.ini", "[intl]\r\niDate=1\r\n");
  EXPECT_EQ(1, plat::profile_int("intl", "iDate", 0));
  plat::profile_string("intl", "sDate", "?", buf, sizeof buf);
  EXPECT_STREQ(".", buf);
}

TEST(Clock, FakeClockReplacesTheLocalClock) {
  const plat::LocalTime start{.year = 2026,
                              .month = 12,
                              .day = 31,
                              .weekday = 4,
                              .hour = 23,
                              .minute = 59,
                              .second = 59,
                              .millisecond = 500};
  // Each reading returns the present time and then moves it on by 250 ms. The readings give 500
  // and 750 and leave the clock at midnight; the sleep adds 1000 ms, so the third reads
  // 00:00:01.000 on 1 January 2027, with the weekday gone from 4 to 5.
  plat::FakeClock fake(start, 250);
  plat::set_clock(&fake);
  plat::LocalTime a = plat::local_time();
  plat::LocalTime b = plat::local_time();
  plat::sleep_ms(1000);
  plat::LocalTime c = plat::local_time();
  // The fake lives on this test's stack, so it is taken out before the test ends; its count can
  // still be read below. The sleep does not count as a reading.
  plat::set_clock(nullptr);
  EXPECT_EQ(500, a.millisecond);
  EXPECT_EQ(750, b.millisecond);
  EXPECT_EQ((std::vector<int>{2027, 1, 1, 5, 0, 0, 1, 0}),
            (std::vector<int>{c.year, c.month, c.day, c.weekday, c.hour, c.minute, c.second, c.millisecond}));
  EXPECT_EQ(3u, fake.readings());
  // The system clock is back.
  EXPECT_GE(plat::local_time().year, 2024);
  uint64_t t0 = plat::ticks_ms();
  plat::sleep_ms(5);
  EXPECT_GE(plat::ticks_ms() - t0, 5u);
}

// 2028 is a leap year: 24 hours after noon on 28 February is the 29th, and 48 hours after is 1
// March.
TEST(Clock, CalendarCarriesLeapDays) {
  const plat::LocalTime t{.year = 2028, .month = 2, .day = 28, .hour = 12};
  plat::LocalTime n = plat::add_milliseconds(t, 24ull * 3600 * 1000);
  EXPECT_EQ(29, n.day);
  n = plat::add_milliseconds(t, 2ull * 24 * 3600 * 1000);
  EXPECT_EQ(3, n.month);
  EXPECT_EQ(1, n.day);
}

// Without a policy the answer is the default button: the first one, unless MB_DEFBUTTON2 or
// MB_DEFBUTTON3 moves it. That makes plain MB_YESNO answer Yes and the same box with the second
// button as default answer No.
TEST(MessageBox, HeadlessBoxesAreRecordedAndAnswered) {
  struct Case {
    unsigned type;
    int answer;
  } cases[] = {
      {plat::MB_OK, plat::IDOK},
      {plat::MB_YESNO | plat::MB_ICONQUESTION, plat::IDYES},
      {plat::MB_YESNO | plat::MB_DEFBUTTON2, plat::IDNO},
      {plat::MB_YESNOCANCEL | plat::MB_DEFBUTTON3, plat::IDCANCEL},
      {plat::MB_RETRYCANCEL, plat::IDRETRY},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer, plat::message_box("t", "x", c.type));
  plat::set_message_box_policy([](const char* text, const char*, unsigned) {
    return text[0] == 'n' ? plat::IDNO : plat::IDYES;
  });
  EXPECT_EQ(plat::IDNO, plat::message_box("nein?", "Frage", plat::MB_YESNO));
  plat::set_message_box_policy(nullptr);
  plat::beep(plat::MB_ICONEXCLAMATION);
  auto log = plat::message_box_log();
  // Five boxes from the table and one answered by the policy make six, so the last has index 5.
  // The beep goes to its own log and does not count here.
  ASSERT_EQ(6u, log.size());
  EXPECT_EQ("nein?", log[5].text);
  EXPECT_EQ("Frage", log[5].title);
  EXPECT_EQ(plat::IDNO, log[5].answer);
  EXPECT_EQ(std::vector<unsigned>{plat::MB_ICONEXCLAMATION}, plat::beep_log());
  plat::clear_message_box_log();
  EXPECT_TRUE(plat::message_box_log().empty());
}

TEST(Process, StartsWithoutWaitingAndSplitsQuotedWords) {
  // A run of blanks separates words just once, and quotes keep the blank inside a word but are
  // dropped from it.
  EXPECT_EQ((std::vector<std::string>{"prog.exe", "a b", "c"}),
            plat::split_command_line("prog.exe  \"a b\" c"));
  ASSERT_GT(plat::start_process("touch started.txt"), 0);
  // The start returns before the child has done its work, so the file is polled for, 200 times 10
  // ms or about two seconds at most. The relative name lands in the test folder.
  for (int i = 0; i < 200 && !kuvtest::exists(test_folder() + "/started.txt"); ++i) ::usleep(10000);
  EXPECT_TRUE(kuvtest::exists(test_folder() + "/started.txt"));
  // A program that cannot be found and an empty command line are both reported by the call itself
  // as -1, while a successful start gives a value above 0.
  EXPECT_EQ(-1, plat::start_process("c:\\nowhere\\tlab.exe"));
  EXPECT_EQ(-1, plat::start_process(""));
}

}  // namespace
