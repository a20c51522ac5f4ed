// Laser start and the acceptance and correction-value runs on the simulated
// machine and counter card: the run's readings at the targets, its files
// with the decimal comma, the end and direction messages, a latch that
// never comes, the reference values read with the decimal comma and the
// report's columns.
#include <filesystem>
#include <string>
#include <vector>

#include "run_fixture.h"
#include "service/service.h"

namespace {


class LaserRuns : public runtest::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    // Every counter channel started, no gauge under the probe.
    for (int n = 1; n <= 8; ++n) *kalk::zaehlkanalflag(n) = 1;
    fnl_IniIK220Kanaele(-1);
    kalk::lauf.simulationsbetrieb = 0;
  }
  // A text buffer of the shell and a call of the acceptance run with it.
  int abnahme(int type, const char* value = "", int channel = 1) {
    std::snprintf(text_, sizeof text_, "%s", value);
    char* p = text_;
    return fnl_LaserAbnahme(type, channel, &p);
  }
  std::string file(const char* name) { return kuvtest::read_file(kuvtest::test_folder() + "/" + name); }
  std::vector<std::string> boxes() {
    std::vector<std::string> t;
    for (const auto& c : plat::message_box_log()) t.push_back(c.text);
    return t;
  }
  char text_[64] = "";
};

// The slide's position; the slide stays above the measuring zero, so the
// runs below lie above it.
void position(double p) { sim::machine::place(0, p); }

TEST_F(LaserRuns, AcceptanceRunReadsAtEveryTargetAndEnds) {
  abnahme(1, "50");
  abnahme(2, "150");
  abnahme(6);
  for (double p = 40.0; p <= 152.0; p += 1.0) {
    position(p);
    abnahme(0);
  }
  EXPECT_EQ(boxes(), std::vector<std::string>{"Messung beendet, Antrieb ausschalten. "});
  const std::string daso = file("DASO1.dat");
  EXPECT_EQ(daso.rfind("  51 ; DASO1.dat \r\n\r\n", 0), 0u) << daso;
  // The first capture when the axis passed -50, the last past 50.
  EXPECT_NE(daso.find("\n   0 ;     51,00000 \r\n"), std::string::npos) << daso;
  EXPECT_NE(daso.find("\n  50 ;    151,00000 \r\n"), std::string::npos) << daso;
  const std::string log = file("laserabnahme.dat");
  EXPECT_NE(log.find("  50 ;    151,00000 \n---------------------\n"), std::string::npos);
}

TEST_F(LaserRuns, NegativeStepLeadingAwayFromTheEndIsReported) {
  abnahme(1, "50");
  abnahme(2, "150");
  abnahme(3, "-2");
  EXPECT_STREQ(text_, "    -2.00000");
  abnahme(6);
  position(100.0);
  abnahme(0);
  EXPECT_EQ(boxes(), std::vector<std::string>{"falsche Messrichtung"});
  EXPECT_EQ(file("DASO1.dat"), "   0 ; DASO1.dat \r\n\r\n");
}

TEST_F(LaserRuns, SettingsOutsideTheirRangeAreIgnored) {
  abnahme(1, "6000");
  EXPECT_STREQ(text_, "   -50.00000");
  abnahme(3, "0.00001");
  EXPECT_STREQ(text_, "     2.00000");
  abnahme(4, "12");
  char expected[64];
  double twelve = 12.0;
  sprint2d(expected, &twelve, 12, 0);
  EXPECT_STREQ(text_, expected);
  abnahme(4, "10000");
  EXPECT_STREQ(text_, expected);
}

// A latch that never comes is no reading: the line shows "-", never -1.
// The run latches counter channel 2, whose latch never comes; the live
// value is read on the X channel.
TEST_F(LaserRuns, LatchTimeOutIsNoReading) {
  abnahme(1, "50");
  abnahme(2, "51");
  abnahme(6);
  sim::ik220::set_fault(1, sim::ik220::Fault::latch_never);
  position(40.0);
  abnahme(0, "", 2);
  position(51.0);
  abnahme(0, "", 2);
  const std::string daso = file("DASO1.dat");
  EXPECT_NE(daso.find("\n   0 ;            - \r\n"), std::string::npos) << daso;
  EXPECT_EQ(daso.find("-1,00000"), std::string::npos) << daso;
}

TEST_F(LaserRuns, SingleReadingWithDecimalComma) {
  position(12.5);
  abnahme(13);
  EXPECT_STREQ(text_, "    12.50000");
  EXPECT_EQ(file("IK4.dat"), "   0 ;     12,50000 \n");
}

class CorrectionRun : public LaserRuns {
 protected:
  void SetUp() override {
    LaserRuns::SetUp();
    kalk::lauf.laserpruefung.anfang = 0.0;
    kalk::lauf.laserpruefung.ende = 0.9;
    kalk::lauf.laserpruefung.schritt = 0.5;
  }
  void step(double v, double x) {
    kalk::lauf.laserpruefwert = v;
    sim::machine::place(0, x);
    fnl_LaserCheck2(2, 1, nullptr);
  }
  void report(const char* name) {
    void* p = const_cast<char*>(name);
    fnl_LaserCheck2(4, 0, &p);
  }
};

TEST_F(CorrectionRun, PassesReferenceValuesAndReport) {
  fnl_LaserCheck2(1, 1, nullptr);
  step(0.1, 0.125);
  step(0.2, 0.2);  // before the next target
  step(0.6, 0.625);
  EXPECT_EQ(boxes(), std::vector<std::string>{"N\xE4" "chste Messreihe starten"});
  EXPECT_EQ(file("DASO1.dat"),
            "   2 ; DASO1.dat \r\n\r\n   0 ;      0,12500 \r\n   1 ;      0,62500 \r\n");
  // Reference values with the decimal comma, lines 3 to 8 in columns 1 to 3.
  kuvtest::write_file(kuvtest::test_folder() + "/ref.txt",
                      "Kopf\nKopf\n1          :0,1\n2          :0,6\n3          :1,5\n"
                      "4          :2,5\n5          :3,5\n6          :4,5\n");
  void* p = const_cast<char*>("ref.txt");
  fnl_LaserCheck2(3, 0, &p);
  report("bericht.txt");
  const std::string r = file("bericht.txt");
  EXPECT_NE(r.find("\n  0\t     0,100000\t     1,500000\t     3,500000\t     0,125000\t     0,000000"),
            std::string::npos)
      << r;
  EXPECT_NE(r.find("\t ZLM1\t ZLM2\t ZLM3\t  DASO1\t  DASO2\t  DASO3\r\n"), std::string::npos);
}

// The reference values and the report take the dialog's Windows names;
// the report goes to its file whole or, on a full disk, leaves the last one
// and says so, and so does a pass's file.
TEST_F(CorrectionRun, FilesTakeWindowsNamesAndAFullDiskKeepsTheLastOnes) {
  std::filesystem::create_directory(kuvtest::test_folder() + "/prot");
  kuvtest::write_file(kuvtest::test_folder() + "/prot/ref.txt",
                      "Kopf\r\nKopf\r\n1          :0,1\r\n2          :0,6\r\n");
  fnl_LaserCheck2(1, 1, nullptr);
  step(0.1, 0.125);
  step(0.6, 0.625);
  void* p = const_cast<char*>("prot\\ref.txt");
  fnl_LaserCheck2(3, 0, &p);
  report("prot\\bericht.txt");
  const std::string r = file("prot/bericht.txt");
  EXPECT_NE(r.find("\n  0\t     0,100000\t     0,000000\t     0,000000\t     0,125000"),
            std::string::npos)
      << r;
  // Reading the reference values started the passes again at the first.
  const std::string daso = file("DASO1.dat");
  plat::clear_message_box_log();
  {
    kuvtest::FullDisk voll;
    report("prot\\bericht.txt");
    fnl_LaserCheck2(1, 1, nullptr);
    step(0.1, 0.125);
    step(0.6, 0.625);
  }
  EXPECT_EQ(file("prot/bericht.txt"), r);
  EXPECT_EQ(file("DASO1.dat"), daso);
  int boxen = 0;
  for (const std::string& b : boxes())
    if (b.find("bericht.txt") != std::string::npos || b.find("DASO1.dat") != std::string::npos)
      ++boxen;
  EXPECT_EQ(boxen, 2);
}

// More readings than a report column holds never spill into the next
// column.
TEST_F(CorrectionRun, ReportColumnsDoNotOverflow) {
  kalk::lauf.laserpruefung.ende = 1200.0;
  kalk::lauf.laserpruefung.schritt = 1.0;
  fnl_LaserCheck2(1, 1, nullptr);
  for (int i = 0; i <= 1001; ++i) step(i + 0.5, 7.0);
  kalk::lauf.laserpruefung.ende = 0.0;
  step(2000.0, 7.0);
  report("bericht.txt");
  const std::string r = file("bericht.txt");
  EXPECT_NE(r.find("\n  0\t     0,000000\t     0,000000\t     0,000000\t     7,000000\t     0,000000"),
            std::string::npos)
      << r.substr(0, 600);
  EXPECT_EQ(r.find("\n1000\t"), std::string::npos);
}

// A negative step captures when the value passes the target downwards.
TEST_F(CorrectionRun, NegativeStepRunsDownwards) {
  kalk::lauf.laserpruefung.anfang = 0.0;
  kalk::lauf.laserpruefung.ende = -0.9;
  kalk::lauf.laserpruefung.schritt = -0.5;
  fnl_LaserCheck2(1, 1, nullptr);
  step(-0.1, 1.0);
  step(-0.6, 2.0);
  EXPECT_EQ(file("DASO1.dat"),
            "   2 ; DASO1.dat \r\n\r\n   0 ;      1,00000 \r\n   1 ;      2,00000 \r\n");
}

TEST_F(LaserRuns, StartOnlyOnALaserMachine) {
  kalk::lauf.lasermessung = 0;
  kalk::lauf.laserneustart = 1;
  EXPECT_EQ(fnb_StarteLaser(1), 0);
  EXPECT_EQ(kalk::lauf.laserneustart, 1);
  kalk::lauf.lasermessung = 1;
  kalk::lauf.simulationsbetrieb = 0;
  kalk::akt.messsystemmodus = 1;
  EXPECT_EQ(fnb_StarteLaser(1), 1);
  EXPECT_EQ(kalk::lauf.laserneustart, 0);
  EXPECT_EQ(fnb_StarteLaser(1), 0);
  EXPECT_EQ(fnb_StarteLaser(2), 0);
  EXPECT_EQ(kalk::lauf.laserneustart, 1);
}

}  // namespace
