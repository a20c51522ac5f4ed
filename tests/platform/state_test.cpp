// The platform layers' state goes back through their registries, as the
// test main puts it back after each case: the clock, the box policy and
// logs, the program and drive folders, the open LZ files, the code page, the
// file-dialog policy and log and the protocol sleep are as at load again.
#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/filedialog.h"
#include "platform/lzexpand.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/serial_events.h"
#include "platform/state.h"

namespace {

TEST(PlatformState, LayersGoBackWithTheirRegistries) {
  plat::LocalTime start{};
  start.year = 1999;
  start.month = 12;
  start.day = 31;
  plat::FakeClock clock(start);
  plat::set_clock(&clock);
  plat::set_message_box_policy([](const char*, const char*, unsigned) { return plat::IDNO; });
  EXPECT_EQ(plat::message_box("Weiter?", "kuvxp", plat::MB_YESNO), plat::IDNO);
  plat::beep(0);
  const int ansi = plat::ansi_code_page();
  plat::set_ansi_code_page(ansi == 1250 ? 1251 : 1250);
  plat::set_file_dialog_policy([](const plat::FileDialogRequest&) {
    return plat::FileDialogAnswer{true, "c:\\a.txt"};
  });
  char file[260] = "";
  plat::OpenFileName ofn;
  ofn.file = file;
  ofn.file_capacity = sizeof file;
  EXPECT_NE(plat::get_open_file_name(ofn), 0);
  int slept = 0;
  plat::serial_events::set_sleep_hook([&slept](uint32_t) { ++slept; });
  plat::serial_events::pause_ms(1);
  EXPECT_EQ(slept, 1);
  const int open = plat::lz_open("offen.txt", true);
  ASSERT_GE(open, 0);
  const std::string folder = plat::program_folder();
  plat::set_program_folder(folder + "/elsewhere");

  plat::restore_every_state();

  EXPECT_NE(plat::local_time().year, 1999);
  EXPECT_TRUE(plat::message_box_log().empty());
  EXPECT_TRUE(plat::beep_log().empty());
  EXPECT_EQ(plat::message_box("Weiter?", "kuvxp", plat::MB_YESNO), plat::IDYES);
  EXPECT_EQ(plat::ansi_code_page(), ansi);
  EXPECT_TRUE(plat::file_dialog_log().empty());
  file[0] = '\0';
  EXPECT_EQ(plat::get_open_file_name(ofn), 0);  // headless: cancelled
  plat::serial_events::pause_ms(1);
  EXPECT_EQ(slept, 1);
  // No program folder set: the first use takes the working folder.
  EXPECT_NE(plat::program_folder(), folder + "/elsewhere");
  plat::set_program_folder(folder);
  // The open LZ file is closed and the numbering starts again.
  EXPECT_EQ(plat::lz_copy(open, open), -1);
  const int again = plat::lz_open("offen.txt", false);
  EXPECT_EQ(again, 0);
  plat::lz_close(again);
}

}  // namespace
