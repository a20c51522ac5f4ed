// The laser command of the settings dialog against the simulated laser
// library (found, no device, missing library, missing function, open
// laser), its log, and the laser acceptance comparison from hand-written
// "DASO1.dat" and "Laser1.txt".
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kalk/kalk.h"
#include "kalk/records.h"
#include "laser2/laser2.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "row_name.h"
#include "setup_fixture.h"
#include "sim/laser.h"

namespace {

using setuptest::in_folder;

// Drives fnv_SiosLaser against a simulated library and checks the files written by
// fnl_LaserVergleich byte for byte. LaserCommand resets the simulation and the laser state in
// kalk::lauf; a case that needs the library copies it in with install, sends its commands through
// command(), and then looks at the returned text, the recorded library calls, the records or the
// log. LaserComparison needs no library: its cases prepare the files in the program folder, run
// the comparison and read temp.txt and Abnahme1.txt.
class LaserCommand : public setuptest::SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    sim::laser::reset();
    kalk::lauf.laserzustand = 0;
    kalk::lauf.lasergefunden = 0;
  }
  void TearDown() override {
    int32_t error = 0;
    usb_laser(3, 0.0, &error);  // releases whatever the case bound
    for (const char* f : {"libsiosusb.so", "asios.log"}) plat::remove_file(f);
    sim::laser::reset();
    SetupTest::TearDown();
  }
  // Copies a simulated library from the build into the program folder under
  // the name laser2 loads.
  static void install(const std::string& built) {
    kuvtest::write_file(in_folder("libsiosusb.so"),
                        kuvtest::read_file(std::string(SIMLIB_DIR) + "/" + built));
  }
  // The command may point text away from buffer, so the answer is read through the pointer and
  // copied into a string before buffer goes out of scope. A null input is passed on as a null
  // pointer, and a pointer still null afterwards shows as "(null)".
  static std::string command(int c, const char* in = "x", int number = 0) {
    char buffer[64];
    plat::copy_text(buffer, in ? in : "");
    char* text = in ? buffer : nullptr;
    fnv_SiosLaser(c, number, &text);
    return text ? text : "(null)";
  }
};

struct FindCase {
  const char* name;
  const char* library;  // nullptr: no library in the program folder
  int devices;
  int found;
};
class LaserSearch : public LaserCommand, public ::testing::WithParamInterface<FindCase> {};

TEST_P(LaserSearch, DeviceIsFoundOnlyWhenTheLibraryCountsOne) {
  const FindCase& c = GetParam();
  if (c.library) install(c.library);
  sim::laser::sios().max_devices = c.devices;
  // 7 is neither of the expected results, so the rows expecting 0 prove that the search writes the
  // 0 itself.
  kalk::lauf.lasergefunden = 7;
  EXPECT_EQ(command(3), "fanuusb");
  EXPECT_EQ(kalk::lauf.lasergefunden, c.found);
}

// The result is a flag and not a count: two devices give 1 as well. A missing library and a
// library without a needed function both end like a search with no device, with 0.
const FindCase find_cases[] = {
    {"OneDevice", "libsiosusb.so", 1, 1},
    {"TwoDevices", "libsiosusb.so", 2, 1},
    {"NoDevice", "libsiosusb.so", 0, 0},
    {"MissingLibrary", nullptr, 1, 0},
    {"MissingFunction", "libsiosusb_nocount.so", 1, 0},
};
INSTANTIATE_TEST_SUITE_P(Library, LaserSearch, ::testing::ValuesIn(find_cases),
                         kuvtest::RowName());

TEST_F(LaserCommand, OpenLaserIsNotSearchedAgain) {
  // With the library in place a search would leave calls behind, so the empty list below comes
  // from laserzustand alone.
  install("libsiosusb.so");
  kalk::lauf.laserzustand = 1;
  EXPECT_EQ(command(3), "fanuusb");
  EXPECT_TRUE(sim::laser::calls().empty());
}

TEST_F(LaserCommand, CloseOfALaserNeverOpenedOnlyStoresTheName) {
  plat::copy_text(kalk::konf.lasername, "alt");
  // Command 1 only holds the new name and returns it; the stored name stays "alt" until command 2
  // takes it over.
  EXPECT_EQ(command(1, "SP 2000"), "SP 2000");
  EXPECT_STREQ(kalk::konf.lasername, "alt");
  // Cleared first so that the 1 checked below must come from command 2.
  kalk::lauf.laserneustart = 0;
  command(2);
  EXPECT_TRUE(sim::laser::calls().empty());
  EXPECT_STREQ(kalk::konf.lasername, "SP 2000");
  EXPECT_EQ(kalk::lauf.laserneustart, 1);
  EXPECT_EQ(kalk::lauf.laserzustand, 0);
}

TEST_F(LaserCommand, CloseOfAnOpenLaserReleasesTheLibrary) {
  install("libsiosusb.so");
  // The search binds the library, so the close has something to release; the open state is then
  // set by hand.
  command(3);
  kalk::lauf.laserzustand = 1;
  // Drops the calls of the search, so that the unload found below belongs to the close.
  sim::laser::calls().clear();
  command(2);
  EXPECT_EQ(kalk::lauf.laserzustand, 0);
  const std::vector<std::string>& calls = sim::laser::calls();
  ASSERT_FALSE(calls.empty());
  // The unload has to be the last call, since no function of the library can be called after it.
  EXPECT_EQ(calls.back(), "siosusb:unload");
}

TEST_F(LaserCommand, NamesAreCopiedWithinTheirField) {
  plat::copy_text(kalk::konf.lasername, "Laser A");
  EXPECT_EQ(command(0), "Laser A");
  const std::string long_name(60, 'L');
  // The 60 characters are cut to 23 as soon as command 1 takes the name, not only when command 2
  // stores it.
  EXPECT_EQ(command(1, long_name.c_str()), std::string(23, 'L'));
  command(2);
  EXPECT_EQ(std::string(kalk::konf.lasername), std::string(23, 'L'));
  // A null text is answered with an empty one; had the pointer stayed null, the helper would
  // return "(null)".
  EXPECT_EQ(command(1, nullptr), "");
}

TEST_F(LaserCommand, LogHoldsTwentyLinesPerCommand) {
  options("SIOSLOG=1\n");
  plat::copy_text(kalk::konf.lasername, "L1");
  // Numbers 0 to 20 make 21 calls, one more than the log takes for a command, so number 20 is
  // missing from the expected text.
  for (int i = 0; i < 21; ++i) command(0, "abc", i);
  // Command 1 has a count of its own and is still logged after command 0 has used up its twenty
  // lines; its null text is logged as empty.
  command(1, nullptr, 4);
  std::string expected;
  for (int i = 0; i < 20; ++i)
    expected += "fnv_SiosLaser  typ=0  nr" + std::to_string(i) + "   char *text=<abc> \r\n";
  expected += "fnv_SiosLaser  typ=1  nr4   char *text=<> \r\n";
  EXPECT_EQ(kuvtest::read_file(in_folder("asios.log")), expected);
}

class LaserComparison : public setuptest::SetupTest {
 protected:
  void TearDown() override {
    for (const char* f : {"DASO1.dat", "Laser1.txt", "temp.txt", "Abnahme1.txt"})
      plat::remove_file(f);
    SetupTest::TearDown();
  }
};

TEST_F(LaserComparison, DifferencesAndSumsRelativeToTheFirstPair) {
  // Measuring element: seven characters, the running number and ";".
  kuvtest::write_file(in_folder("DASO1.dat"),
                      "DASO Abnahme\r\nNr;Wert\r\n"
                      "Wert    1;10,000000\r\nWert    2;10,001000\r\nWert    3;10,003000\r\n"
                      "Wert    4;9,999000\r\nWert    5;10,000000\r\nWert    6;10,1\r\n"
                      "Wert    7;10,2\r\nWert    8;10,3\r\n");
  // Laser: thirty characters, the running number and ";".
  const std::string vorsatz = "Laser 2026-12-16 01:00:00 SP  ";
  // The running number is found by its position in the line, so a prefix of another length would
  // spoil the input rather than test the comparison.
  ASSERT_EQ(vorsatz.size(), 30u);
  // Five laser lines stand against eight of the measuring element, and the output ends with the
  // fifth pair. The third line has a decimal comma among points, and both are read.
  kuvtest::write_file(in_folder("Laser1.txt"), "Laser\r\nKopf\r\n" + vorsatz + "1;5.000000\r\n" +
                                                   vorsatz + "2;5.002000\r\n" + vorsatz +
                                                   "3;5,001000\r\n" + vorsatz + "4;5.000000\r\n" +
                                                   vorsatz + "5;4.999000\r\n");
  EXPECT_EQ(fnl_LaserVergleich(), 0);
  // Both columns count from the first pair, 10 and 5. In the second pair the measuring element has
  // moved by 0.001 and the laser by 0.002, which gives the difference -0.001 and the sum 0.003.
  EXPECT_EQ(kuvtest::read_file(in_folder("temp.txt")),
            "  Differenzwerte Messelement-Laser\r\n\r\n"
            "  0\t    0.000000\t    0.000000\r\n"
            "  1\t   -0.001000\t    0.003000\r\n"
            "  2\t    0.002000\t    0.004000\r\n"
            "  3\t   -0.001000\t   -0.001000\r\n"
            "  4\t    0.001000\t   -0.001000\r\n");
  // The same lines as in temp.txt, but with decimal commas.
  EXPECT_EQ(kuvtest::read_file(in_folder("Abnahme1.txt")),
            "  Differenzwerte Messelement-Laser\r\n\r\n"
            "  0\t    0,000000\t    0,000000\r\n"
            "  1\t   -0,001000\t    0,003000\r\n"
            "  2\t    0,002000\t    0,004000\r\n"
            "  3\t   -0,001000\t   -0,001000\r\n"
            "  4\t    0,001000\t   -0,001000\r\n");
}

// On a full disk the comparisons of the last time stay whole, the operator
// is told, and the answer is the failure of the close.
TEST_F(LaserComparison, FullDiskKeepsTheLastComparisonAndAnswersFailure) {
  // Both files get recognisable old contents, so a result cut short or emptied by the failed write
  // would show.
  kuvtest::write_file(in_folder("temp.txt"), "last temp\r\n");
  kuvtest::write_file(in_folder("Abnahme1.txt"), "last comparison\r\n");
  plat::clear_message_box_log();
  int antwort;
  {
    // The disk is full only inside this block, around the comparison itself.
    kuvtest::FullDisk voll;
    antwort = fnl_LaserVergleich();
  }
  EXPECT_EQ(antwort, EOF);
  EXPECT_EQ(kuvtest::read_file(in_folder("temp.txt")), "last temp\r\n");
  EXPECT_EQ(kuvtest::read_file(in_folder("Abnahme1.txt")), "last comparison\r\n");
  // Counts just the boxes that name Abnahme1.txt; exactly one is expected, so the operator is not
  // told twice about the same file.
  int boxen = 0;
  for (const auto& b : plat::message_box_log())
    if (b.text.find("Abnahme1.txt") != std::string::npos) ++boxen;
  EXPECT_EQ(boxen, 1);
}

TEST_F(LaserComparison, MissingFilesGiveTheHeadingOnly) {
  EXPECT_EQ(fnl_LaserVergleich(), 0);
  // The case wrote neither input, yet both exist after the comparison, which still answers 0;
  // without any pair only the heading is written.
  EXPECT_TRUE(kuvtest::exists(in_folder("DASO1.dat")));
  EXPECT_TRUE(kuvtest::exists(in_folder("Laser1.txt")));
  EXPECT_EQ(kuvtest::read_file(in_folder("Abnahme1.txt")),
            "  Differenzwerte Messelement-Laser\r\n\r\n");
}

}  // namespace
