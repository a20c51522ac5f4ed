// Printing through a real print queue: the test starts a CUPS daemon of its
// own in a temporary folder (its socket, spool and logs there, as root in CI
// or as any user), with a queue that writes each job into a file as the default
// destination, prints a record with a chart through it and reads the pages
// that came out with pdftotext. Without a CUPS daemon the test is skipped.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core_double.h"
#include "druck/druck.h"
#include "druck/record_file.h"
#include "fixture.h"
#include "fixtures.h"
#include "platform/clock.h"
#include "platform/graphics.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* cupsd = "/usr/sbin/cupsd";
constexpr const char* cups_programs = "/usr/lib/cups";

// The queue's device: writes the job (a file argument or standard input)
// into the file its URI names, whole or not at all.
constexpr const char* backend_script =
    "#!/bin/sh\n"
    "if [ $# -eq 0 ]; then echo 'file kuvdatei \"Unknown\" \"Print into a file\"'; exit 0; fi\n"
    "out=${DEVICE_URI#kuvdatei:}\n"
    "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.tmp\"; else cat > \"$out.tmp\"; fi && mv \"$out.tmp\" \"$out\"\n";

// An environment variable, put back as it was at the end.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    const char* v = getenv(name);
    had_ = v != nullptr;
    if (v) value_ = v;
  }
  ~SavedVariable() {
    if (had_) setenv(name_.c_str(), value_.c_str(), 1);
    else unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::string value_;
  bool had_ = false;
};

class CupsPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::access(cupsd, X_OK) != 0) GTEST_SKIP() << "cupsd cannot start: " << cupsd << " is missing";
    // A folder of its own beside the test folder, open for reading to the
    // user the daemon runs its devices as; removed at the end.
    char folder[] = "/tmp/kuvcups.XXXXXX";
    if (!::mkdtemp(folder)) GTEST_SKIP() << "cupsd cannot start: no folder for it";
    dir_ = folder;
    ::chmod(dir_.c_str(), 0755);
    out_ = dir_ + "/ausgabe";
    fs::create_directories(dir_ + "/bin/backend");
    for (const char* sub : {"spool", "cache", "state", "log", "tmp"}) fs::create_directories(dir_ + "/" + sub);
    fs::create_directories(out_);
    // The daemon runs its devices and filters as another user when started
    // as root: they write into folders open to all.
    ::chmod(out_.c_str(), 01777);
    ::chmod((dir_ + "/tmp").c_str(), 01777);
    for (const auto& f : fs::directory_iterator(cups_programs))
      if (f.path().filename() != "backend") fs::create_symlink(f.path(), dir_ + "/bin/" + f.path().filename().string());
    kuvtest::write_file(dir_ + "/bin/backend/kuvdatei", backend_script);
    ::chmod((dir_ + "/bin/backend/kuvdatei").c_str(), 0755);
    kuvtest::write_file(dir_ + "/cupsd.conf",
                        "Listen " + dir_ + "/cups.sock\n"
                        "LogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                        "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n");
    kuvtest::write_file(dir_ + "/cups-files.conf",
                        "ServerRoot " + dir_ + "\nRequestRoot " + dir_ + "/spool\nCacheDir " + dir_ +
                            "/cache\nStateDir " + dir_ + "/state\nTempDir " + dir_ + "/tmp\nServerBin " + dir_ +
                            "/bin\nDataDir /usr/share/cups\nErrorLog " + dir_ + "/log/error_log\nAccessLog " +
                            dir_ + "/log/access_log\nPageLog " + dir_ + "/log/page_log\nSandboxing Relaxed\n");
    std::string conf = dir_ + "/cupsd.conf", files = dir_ + "/cups-files.conf";
    const char* argv[] = {cupsd, "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
    if (posix_spawn(&pid_, cupsd, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      pid_ = 0;
      GTEST_SKIP() << "cupsd cannot start";
    }
    setenv("CUPS_SERVER", (dir_ + "/cups.sock").c_str(), 1);
    uint64_t until = plat::ticks_ms() + 10000;
    while (!fs::exists(dir_ + "/cups.sock") && plat::ticks_ms() < until) plat::sleep_ms(50);
    std::string queue = "lpadmin -p kuvdatei -E -v kuvdatei:" + out_ + "/druck.pdf -m raw 2>/dev/null";
    if (!fs::exists(dir_ + "/cups.sock") || std::system(queue.c_str()) != 0 ||
        std::system("lpadmin -d kuvdatei") != 0)
      GTEST_SKIP() << "cupsd cannot start: " << kuvtest::read_file(dir_ + "/log/error_log");
    unsetenv("KUV_PRINT_FILE");
  }
  void TearDown() override {
    fdv_EndeDrucken();
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  // The printed file, once the queue has written it whole.
  bool wait_for_print(int milliseconds) {
    uint64_t until = plat::ticks_ms() + static_cast<uint64_t>(milliseconds);
    while (!fs::exists(out_ + "/druck.pdf") && plat::ticks_ms() < until) plat::sleep_ms(100);
    return fs::exists(out_ + "/druck.pdf");
  }

  SavedVariable server_{"CUPS_SERVER"};
  SavedVariable print_file_{"KUV_PRINT_FILE"};
  pid_t pid_ = 0;
  std::string dir_, out_;
};

TEST_F(CupsPrint, RecordWithAChartComesOutOfTheDefaultQueue) {
  drucktest::Core core;
  core->chart[0].black = {0, 250, 500, 500, 1000, 750};
  druck::Protokolldatei d;
  d.text = drucktest::record_text;
  std::string meta = kuvtest::test_folder() + "/meta.wmf";
  auto wmf = plat::create_metafile(meta);
  ASSERT_EQ(fdb_GrafikZeichnen(0, wmf.get(), 300, 2600), 1);
  ASSERT_TRUE(wmf->close());
  d.grafik1 = kuvtest::read_file(meta);
  ASSERT_TRUE(druck::protokoll_schreiben("grafik.prk", d));
  ASSERT_GT(fdv_PrintRecord("grafik.prk"), 0);
  fdv_EndeDrucken();
  ASSERT_TRUE(wait_for_print(30000)) << kuvtest::read_file(dir_ + "/log/error_log");
  std::string info = drucktest::run("pdfinfo " + out_ + "/druck.pdf 2>/dev/null");
  size_t at = info.find("Pages:");
  ASSERT_NE(at, std::string::npos) << info;
  EXPECT_EQ(std::atoi(info.c_str() + at + 6), 1) << info;
  std::string all = drucktest::run("pdftotext -layout " + out_ + "/druck.pdf - 2>/dev/null");
  EXPECT_NE(all.find("Pruefprotokoll Messmittel"), std::string::npos) << all;
  EXPECT_NE(all.find("Bediener: Operator1 ok"), std::string::npos) << all;
  EXPECT_NE(all.find("Messmittel fe"), std::string::npos) << all;  // the chart's title
  // Nothing went to the file fallback.
  EXPECT_FALSE(kuvtest::exists(kuvtest::test_folder() + "/print.pdf"));
}

}  // namespace
