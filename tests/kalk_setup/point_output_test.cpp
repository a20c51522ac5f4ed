// The serial point output: single points by kind, the last point with and
// without option 11, the parameter record with its points (also the record
// the parameter-record files have just written), test mode into
// "rs232jossa.log", and no output to a port that does not exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/parameter_internal.h"
#include "config/setup_internal.h"
#include "files/records_files_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/records_files.h"
#include "platform/paths.h"
#include "row_name.h"
#include "setup_fixture.h"

namespace {

using setuptest::device_answers;
using setuptest::device_calls;
using setuptest::in_folder;

class PointOutput : public setuptest::SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    // Ports count from 1 here but from 0 in the driver call: port 1 shows up as WriteRS232(0,...)
    // and uses kanal[0].
    kalk::einrichtung.ausgabeport = 1;
    kalk::einrichtung.ausgabemodus = 1;
    kalk::einrichtung.dateiausgabe = 0;
    kalk::einrichtung.testmodus = 0;
    kalk::einrichtung.zeichenpause = 0;
    kalk::seriell.kanal[0].verwendung = 2;
    kalk::akt.zoll = 0;
    // With millimetres and four decimals a value fills ten characters, so 1.5 becomes four blanks
    // and 1.5000.
    kalk::nachkomma = 4;
  }
  void TearDown() override {
    // These are relative names, so they are removed while the case's folder is still the working
    // folder.
    for (const char* f : {"rs232jossa.log", "rec.db"}) plat::remove_file(f);
    SetupTest::TearDown();
  }
  static std::string sent() { return device_answers().sent; }

 private:
};

TEST_F(PointOutput, PointOfKind0GoesOutWithACarriageReturn) {
  fnv_V24OutWert(1.5, 0);
  // Ten characters and the carriage return make 11 bytes. Each byte is a driver call of its own,
  // hence the 11 calls.
  EXPECT_EQ(sent(), std::string("    1.5000\r", 11));
  EXPECT_EQ(device_calls().size(), 11u);
  EXPECT_EQ(device_calls().front(), "WriteRS232(0,1)");
}

struct KindCase {
  const char* name;
  int mode, kind;
  bool sent;
};
class PointKinds : public PointOutput, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PointKinds, ModeChoosesTheKindsSent) {
  // In the rows below, mode 0 sends nothing, mode 1 sends kind 0 but not kind 1, and mode 2 sends
  // kind 3 but not kind 0.
  kalk::einrichtung.ausgabemodus = GetParam().mode;
  fnv_V24OutWert(2.0, GetParam().kind);
  EXPECT_EQ(!device_calls().empty(), GetParam().sent);
}
const KindCase kind_cases[] = {
    {"Off", 0, 0, false},        {"Mode1Kind0", 1, 0, true}, {"Mode1Kind1", 1, 1, false},
    {"Mode2Kind0", 2, 0, false}, {"Mode2Kind3", 2, 3, true},
};
INSTANTIATE_TEST_SUITE_P(Output, PointKinds, ::testing::ValuesIn(kind_cases),
                         kuvtest::RowName());

TEST_F(PointOutput, ChannelWithoutAnOutsideDeviceSendsNothing) {
  // Only the channel's use differs from the fixture; with 1 in place of 2 the same value stays
  // unsent.
  kalk::seriell.kanal[0].verwendung = 1;
  fnv_V24OutWert(2.0, 0);
  EXPECT_TRUE(device_calls().empty());
}

TEST_F(PointOutput, NothingGoesToAPortThatDoesNotExist) {
  // Only ports 1 and 2 exist. 0 and 3 lie just outside, and a port less one would be a negative
  // index for 0 and -1.
  for (int port : {0, 3, -1}) {
    kalk::einrichtung.ausgabeport = port;
    fnv_V24OutWert(2.0, 0);
    fnl_V24OutLetzteMessstelle();
  }
  EXPECT_TRUE(device_calls().empty());
  kalk::einrichtung.ausgabeport = 2;
  fnv_V24OutWert(2.0, 0);
  EXPECT_EQ(device_calls().front(), "WriteRS232(1,1)");
}

TEST_F(PointOutput, LastPointSendsFifteenBytes) {
  kalk::akt.mstelle = 2;
  kalk::messpunkt[2][1] = 2.25;
  EXPECT_EQ(fnl_V24OutLetzteMessstelle(), 0);
  // The value and its carriage return are followed by four zero bytes. The length has to be given,
  // as a string built from the literal alone would end at the first zero.
  EXPECT_EQ(sent(), std::string("    2.2500\r\0\0\0\0", 15));
}

TEST_F(PointOutput, LastPointWithOption11IsTheAxisLessTheReference) {
  options("KOPP=1\n");
  kalk::achswert[4] = 12.5;
  kalk::lauf.bezugsmass = 2.25;
  fnl_V24OutLetzteMessstelle();
  // 12.5 less 2.25 gives 10.25. The 15 bytes remain, but other control characters follow the ten
  // of the value.
  EXPECT_EQ(sent(), std::string("   10.2500\v\r\b\r\0", 15));
}

TEST_F(PointOutput, TestModeWritesTheLogInstead) {
  kalk::einrichtung.testmodus = 1;
  kalk::akt.mstelle = 1;
  kalk::messpunkt[1][1] = -0.5;
  fnl_V24OutLetzteMessstelle();
  fnv_V24OutWert(3.0, 0);
  EXPECT_TRUE(device_calls().empty());
  // The log tells the two paths apart: ms marks the last point, mp a single value. The second call
  // adds its line and keeps the first.
  EXPECT_EQ(kuvtest::read_file(in_folder("rs232jossa.log")),
            "ms:    -0.5000 \r\nmp:     3.0000 \r\n");
}

TEST_F(PointOutput, RecordGoesOutLineByLineThenItsPoints) {
  // 60 characters are longer than the 52 that are sent of a line, so the cut becomes visible.
  const std::string long_line(60, 'a');
  kuvtest::write_file(in_folder("rec.db"), "kopf\r\n" + long_line + "\r\n");
  plat::copy_text(kalk::amp.dat, "rec.db");
  kalk::einrichtung.dateiausgabe = 1;
  kalk::akt.mstelle = 2;
  kalk::messpunkt[1][1] = 1.0;
  kalk::messpunkt[2][1] = 2.0;
  kalk::datensatz_senden();
  // The points follow the text lines in their order from 1 to mstelle, each in the same form as a
  // single value.
  EXPECT_EQ(sent(),
            "kopf\r" + std::string(52, 'a') + "\r" + std::string("    1.0000\r    2.0000\r"));
  device_answers().sent.clear();
  kalk::einrichtung.testmodus = 1;
  kalk::datensatz_senden();
  // In test mode the log holds a frame and the points but not the text lines of the record file.
  EXPECT_EQ(
      kuvtest::read_file(in_folder("rs232jossa.log")),
      "_____\r\n  dbdateieinzelmessstellen:\r\nmp:     1.0000 \r\nmp:     2.0000 \r\n______\r\n");
}

// A point without a result has no value to send: the record's points skip
// it, and a last point without a result sends nothing.
TEST_F(PointOutput, PointWithoutAResultIsNotSent) {
  kuvtest::write_file(in_folder("rec.db"), "kopf\r\n");
  plat::copy_text(kalk::amp.dat, "rec.db");
  kalk::einrichtung.dateiausgabe = 1;
  kalk::akt.mstelle = 3;
  kalk::messpunkt[1][1] = 1.0;
  kalk::messpunkt[2][1] = 0.0;  // what a point without a result holds
  kalk::messpunkt[3][1] = 3.0;
  // The mark decides, not the 0.0: a measured zero would look the same in messpunkt.
  kalk::lauf.ohneergebnis[2] = 1;
  kalk::datensatz_senden();
  EXPECT_EQ(sent(), "kopf\r    1.0000\r    3.0000\r");
  device_answers().sent.clear();
  // With mstelle back at 2 the last point is the marked one, so nothing may be sent, not even the
  // filler bytes.
  kalk::akt.mstelle = 2;
  fnl_V24OutLetzteMessstelle();
  EXPECT_EQ(sent(), "");
}

TEST_F(PointOutput, RecordOutputNeedsItsSwitch) {
  kuvtest::write_file(in_folder("rec.db"), "kopf\r\n");
  plat::copy_text(kalk::amp.dat, "rec.db");
  // File and name are ready and dateiausgabe is still 0 from the fixture, so only the switch holds
  // the record back.
  kalk::datensatz_senden();
  EXPECT_TRUE(device_calls().empty());
}

// What the port receives of a record file: each line cut to 52 characters
// and ended by a carriage return.
std::string as_sent(const std::string& file) {
  std::string out;
  size_t start = 0;
  // Text after the last line end is left out. Moving on by 2 skips the CR LF pair, and an empty
  // line still yields its carriage return.
  for (size_t at; (at = file.find("\r\n", start)) != std::string::npos; start = at + 2)
    out += file.substr(start, std::min<size_t>(at - start, 52)) + "\r";
  return out;
}

// Here the record files are written by fnl_DbDateien, which also sends them when dateiausgabe is
// on. With mstelle at 0 no points follow, so the bytes sent must equal the file's lines as as_sent
// forms them.
class WrittenRecord : public PointOutput {
 protected:
  void SetUp() override {
    PointOutput::SetUp();
    kalk::amp.mv = 1;
    kalk::amp.uv = 0;
    plat::copy_text(kalk::amp.kennung, "R-12");
    kalk::akt.mstelle = 0;
    kalk::einrichtung.dateiausgabe = 1;
  }
  void TearDown() override { PointOutput::TearDown(); }
  static int write(int argc, const char* name) {
    // The callee takes char*, so the name is copied into a writable buffer; it has to fit 64
    // characters with its end.
    char buf[64];
    plat::copy_text(buf, name);
    char* argv[1] = {buf};
    // argc selects the kind of record and does not count argv, which has one element: 3 writes the
    // named file, 5 the transfer record.
    return fnl_DbDateien(argc, argv);
  }

 private:
};

TEST_F(WrittenRecord, GoesOutOverThePortOnceWritten) {
  ASSERT_EQ(write(3, "out.db"), 1);
  const std::string file = kuvtest::read_file(in_folder("out.db"));
  ASSERT_EQ(file.substr(0, 6), "R-12\r\n");
  EXPECT_EQ(sent(), as_sent(file));
}

// The transfer record is sent, not the current record of another name.
TEST_F(WrittenRecord, TransferRecordGoesOutItself) {
  kuvtest::write_file(in_folder("rec.db"), "other\r\n");
  plat::copy_text(kalk::amp.dat, "rec.db");
  ASSERT_EQ(write(5, ""), 1);
  // The current record's name must survive the transfer, although another file was written and
  // sent.
  EXPECT_STREQ(kalk::amp.dat, "rec.db");
  const std::string file = kuvtest::read_file(in_folder("BRELWCAL.DB"));
  EXPECT_EQ(sent(), as_sent(file));
  EXPECT_EQ(sent().substr(0, 5), "R-12\r");
}

TEST_F(WrittenRecord, NothingGoesOutWithoutTheSwitchOrTheFile) {
  kalk::einrichtung.dateiausgabe = 0;
  ASSERT_EQ(write(3, "out.db"), 1);
  EXPECT_TRUE(device_calls().empty());
  // A record that cannot be created sends nothing, not even an older file.
  kalk::einrichtung.dateiausgabe = 1;
  // The result is 1 as after a good write, so only the empty journal shows that nothing went out.
  // The out.db written just above is the older file that must not be sent.
  ASSERT_EQ(write(3, "missing\\out.db"), 1);
  EXPECT_TRUE(device_calls().empty());
}

}  // namespace
