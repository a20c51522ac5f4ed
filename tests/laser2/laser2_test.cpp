// The laser wrapper against the simulated device library and temperature
// module, which each test puts into the program folder (or leaves out).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "fixture.h"
#include "laser2/laser2.h"
#include "sim/laser.h"

namespace {

using Calls = std::vector<std::string>;

// Copies a simulated library from the build into the program folder under
// the name the wrapper loads.
void install(const std::string& built, const std::string& as) {
  kuvtest::write_file(kuvtest::test_folder() + "/" + as,
                      kuvtest::read_file(std::string(SIMLIB_DIR) + "/" + built));
}

// The fixture of one of the wrapper's exports: the simulated library starts
// afresh for each case, and call() passes its two arguments to the export
// with the third, out (the laser's error, the temperature's output), set to
// 77 before, so that a call that leaves it alone shows.
template <auto wrapper_export>
class WrapperTest : public ::testing::Test {
 protected:
  // The simulated device library and temperature module as at load.
  void SetUp() override { sim::laser::reset(); }
  // The export's answer to the two arguments, with out set to 77 before.
  auto call(int what, double value = 0.0) {
    out = 77;
    return wrapper_export(what, value, &out);
  }
  int32_t out = 0;
};

using Laser = WrapperTest<usb_laser>;

TEST_F(Laser, ReadBeforeConfigurationGivesMinus8888WithoutAnyCall) {
  install("libsiosusb.so", "libsiosusb.so");
  EXPECT_EQ(call(2), -8888);
  EXPECT_EQ(out, 1);
  EXPECT_TRUE(sim::laser::calls().empty());
}

TEST_F(Laser, MissingDeviceLibraryAnswersMinusOne) {
  EXPECT_EQ(call(0), -1);
  EXPECT_EQ(out, 77);  // left as it was
  EXPECT_EQ(call(1), 0);
  EXPECT_EQ(call(2), -8888);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(call(3), 0);
}

TEST_F(Laser, MissingFunctionAnswersMinusTwoAndReleasesTheLibrary) {
  install("libsiosusb_nocount.so", "libsiosusb.so");
  EXPECT_EQ(call(0), -2);
  EXPECT_EQ(sim::laser::calls(), (Calls{"siosusb:load", "siosusb:unload"}));
  EXPECT_EQ(call(1), 0);  // no library any more: the search gives -1 and nothing follows
  EXPECT_EQ(sim::laser::calls().size(), 2u);
}

TEST_F(Laser, OpenConfigureReadZeroAndClose) {
  install("libsiosusb.so", "libsiosusb.so");
  sim::laser::sios().max_devices = 2;
  EXPECT_EQ(call(0), 2);
  EXPECT_EQ(call(1), 0);
  EXPECT_EQ(sim::laser::sios().search_text, "SIOS");
  EXPECT_EQ(sim::laser::sios().configured, 1);
  const sim::laser::MeasuringParameters& p = sim::laser::sios().parameters;
  EXPECT_EQ(p.first, 1);
  EXPECT_EQ(p.second, 1);
  EXPECT_EQ(p.rate, 12000);
  EXPECT_EQ(p.mode, 2);

  struct Case {
    int64_t raw;
    double scale, offset;
    uint16_t status;
    uint8_t filled;
    int64_t result;
    int32_t error;
  } cases[] = {
      {1000, 0.5, 100.0, 0, 1, 400, 0},
      {-7, 1.5, 0.0, 0, 1, -10, 0},          // truncation toward zero
      {123, 1.0, 0.0, 0x1000, 1, -9999, 1},  // reading in error
      {123, 1.0, 0.0, 0x0FFF, 1, 123, 0},    // other status bits do not count
      {123, 1.0, 0.0, 0, 0, 0, 1},           // no reading record
      {5000000000LL, 1.0, 0.0, 0, 1, 5000000000LL, 0},
  };
  for (const Case& c : cases) {
    sim::laser::sios().raw = c.raw;
    sim::laser::sios().record = {c.status, c.scale, c.offset};
    sim::laser::sios().read_answer = c.filled;
    EXPECT_EQ(call(2), c.result) << c.raw << " " << c.status;
    EXPECT_EQ(out, c.error);
  }

  EXPECT_EQ(call(4, 830.9), 0);
  EXPECT_EQ(sim::laser::sios().zero_value, 830);

  sim::laser::calls().clear();
  EXPECT_EQ(call(3), 0);
  EXPECT_EQ(sim::laser::calls(),
            (Calls{"siosusb:UnConfigUSBDevice", "siosusb:CloseSIOSDeviceList", "siosusb:unload"}));
  EXPECT_EQ(sim::laser::sios().configured, 0);
  EXPECT_EQ(call(2), -8888);  // forgotten until 0 and 1 run again
  EXPECT_EQ(call(0), 2);
  EXPECT_EQ(call(1), 0);
  sim::laser::sios().read_answer = 1;
  sim::laser::sios().record = {0, 1.0, 0.0};
  sim::laser::sios().raw = 42;
  EXPECT_EQ(call(2), 42);
}

// A length that is no number or lies beyond the 64-bit range is no reading.
TEST_F(Laser, LengthOutOfTheIntegerRangeIsAReadingInError) {
  install("libsiosusb.so", "libsiosusb.so");
  call(0);
  call(1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double scale, offset;
  } cases[] = {{nan, 0.0}, {inf, 0.0}, {-inf, 0.0}, {1.0, nan}, {1e16, 0.0}, {-1e16, 0.0}};
  for (const Case& c : cases) {
    sim::laser::sios().record = {0, c.scale, c.offset};
    sim::laser::sios().raw = 1000;
    EXPECT_EQ(call(2), -9999) << c.scale << " " << c.offset;
    EXPECT_EQ(out, 1) << c.scale << " " << c.offset;
  }
}

TEST_F(Laser, SearchWithoutDeviceLeavesItUnconfigured) {
  install("libsiosusb.so", "libsiosusb.so");
  sim::laser::sios().devices_found = 0;
  call(0);
  call(1);
  EXPECT_EQ(call(4, 830), 0);
  EXPECT_EQ(call(2), -8888);
  EXPECT_EQ(sim::laser::calls(), (Calls{"siosusb:load", "siosusb:GetMAXDevicesNumber",
                                      "siosusb:SearchForSIOSDevices"}));
  call(3);  // not configured: only the list is closed
  EXPECT_EQ(sim::laser::calls().back(), "siosusb:unload");
  EXPECT_EQ(sim::laser::calls()[sim::laser::calls().size() - 2], "siosusb:CloseSIOSDeviceList");
}

TEST_F(Laser, MissingReadFunctionReleasesTheLibraryMidRead) {
  install("libsiosusb_noread.so", "libsiosusb.so");
  call(0);
  call(1);
  sim::laser::sios().record = {0, 2.0, 3.0};
  EXPECT_EQ(call(2), -3);  // raw count 0 when unbound
  EXPECT_EQ(out, 0);
  EXPECT_EQ(sim::laser::calls().back(), "siosusb:unload");
  EXPECT_EQ(call(2), 0);  // no library: no reading record
  EXPECT_EQ(out, 1);
}

TEST_F(Laser, DiagnosticSequenceRunsEveryStepAndKeepsTheFlag) {
  install("libsiosusb.so", "libsiosusb.so");
  sim::laser::sios().raw = 250;
  sim::laser::sios().record = {0, 2.0, 0.0};
  EXPECT_EQ(call(7), 500);
  EXPECT_EQ(out, 77);
  EXPECT_EQ(sim::laser::calls(),
            (Calls{"siosusb:load", "siosusb:GetMAXDevicesNumber", "siosusb:SearchForSIOSDevices",
                   "siosusb:GetDeviceSerialNumber", "siosusb:ConfigUSBDevice", "siosusb:GetMParam",
                   "siosusb:ReadLengthValues", "siosusb:ReadNextBufValue",
                   "siosusb:UnConfigUSBDevice", "siosusb:CloseSIOSDeviceList", "siosusb:unload"}));
  EXPECT_EQ(call(2), -8888);
  EXPECT_EQ(call(-1), 500);  // negative actions fall to the sequence too
}

TEST_F(Laser, SimulationTakesOverFromThe502ndCall) {
  kuvtest::write_file("kuvxp.ini", "  laser_off = 1\r\n");
  for (int i = 0; i < 501; ++i) ASSERT_EQ(call(2), -8888);
  EXPECT_EQ(call(2), 123456780 + 793);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(call(2), 123456780 + 2 * 793);
  EXPECT_EQ(call(3), 0);
  EXPECT_EQ(out, 0);
  int64_t last = 123456780 + 3 * 793;
  while (last <= 200000000) last = call(2);
  EXPECT_EQ(call(2), last + 793 - 793 * 2);  // the step turned at the value past the limit
  EXPECT_EQ(call(2), last - 2 * 793);
  EXPECT_TRUE(sim::laser::calls().empty());
}

TEST_F(Laser, OptionsFileIsCreatedWhenMissing) {
  call(2);
  EXPECT_TRUE(kuvtest::exists(kuvtest::test_folder() + "/kuvxp.ini"));
}

TEST_F(Laser, LogStartsAtThe21stZeroCallAndKeepsTheLastEntries) {
  install("libsiosusb.so", "libsiosusb.so");
  const std::string log = kuvtest::test_folder() + "/asios.log";
  const std::string rewrite = "--------log>20-----------------\r\n ";
  for (int i = 0; i < 20; ++i) call(4, 830);
  EXPECT_FALSE(kuvtest::exists(log));
  call(4, 830);
  EXPECT_EQ(kuvtest::read_file(log), rewrite);
  call(0);
  EXPECT_EQ(kuvtest::read_file(log),
            rewrite + "usb_laser aktion=0:  nlog=0\r\n  GetMAXDevicesNumber=1: \r\n "
                      "ende usb_laser aktion=0  return=1 wert=      0.0000 *error=77 \r\n---\r\n ");
  for (int i = 0; i < 18; ++i) call(2);
  std::string full = kuvtest::read_file(log);
  EXPECT_NE(full.find("nlog=18"), std::string::npos);
  EXPECT_NE(full.find("-------------------------\r\n "), std::string::npos);
  call(2);  // the 20th call after the rewrite
  EXPECT_EQ(kuvtest::read_file(log), rewrite);
}

using Temperature = WrapperTest<temp12gn>;

TEST_F(Temperature, ReadWithoutModuleGivesMinusOne) {
  EXPECT_EQ(call(3, 0), 0.0);
  EXPECT_EQ(out, -1);
  EXPECT_EQ(call(4), 0.0);
  EXPECT_EQ(out, -1);
  EXPECT_EQ(call(2), 0.0);
  EXPECT_EQ(out, -1);  // library cannot be loaded
}

TEST_F(Temperature, InitCheckReadAndClose) {
  install("libtemp12.so", "libtemp12.so");
  sim::laser::temp().init_answer = 220000;
  EXPECT_EQ(call(2), 0.0);
  EXPECT_EQ(out, 220000);
  sim::laser::temp().check_answer = 5;
  call(1);
  EXPECT_EQ(out, 5);
  EXPECT_EQ(sim::laser::temp().loads, 1);  // a new load keeps the same library
  EXPECT_EQ(sim::laser::temp().unloads, 0);

  struct Case {
    double reading;
    double result;
    int32_t out;
  } cases[] = {{70.0, 70.0, 0}, {0.0, 0.0, 0}, {21.25, 21.25, 0},
               {70.5, 0.0, 70}, {-0.5, 0.0, 0}, {-12.7, 0.0, -12}};
  for (const Case& c : cases) {
    sim::laser::temp().channel[2] = c.reading;
    EXPECT_EQ(call(3, 2.9), c.result) << c.reading;
    EXPECT_EQ(out, c.out) << c.reading;
  }
  EXPECT_EQ(sim::laser::temp().last_first_argument, 1);
  EXPECT_EQ(sim::laser::temp().last_channel, 2);

  sim::laser::temp().close_answer = 3;
  call(4);
  EXPECT_EQ(out, 3);
  EXPECT_EQ(sim::laser::temp().unloads, 0);  // closing leaves the library loaded
  sim::laser::temp().channel[0] = 20.5;
  EXPECT_EQ(call(3, 0), 20.5);
}

TEST_F(Temperature, MissingFunctionsAnswerMinusTwoAndRelease) {
  install("libtemp12_partial.so", "libtemp12.so");
  call(2);
  EXPECT_EQ(out, -2);
  EXPECT_EQ(sim::laser::temp().unloads, 1);
  call(1);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(call(3, 1), 0.0);
  EXPECT_EQ(out, -2);
  EXPECT_EQ(sim::laser::temp().unloads, 2);
  call(4);
  EXPECT_EQ(out, -1);
}

}  // namespace
