// Date and time texts in the regional formats, the valid-until date, the
// label column, value lines, the angle text and the limit-size line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "platform/clock.h"
#include "task_state.h"

namespace {

using kalk::intl;

// Sets the regional settings by hand (as the "intl" section would).
void regional(int order, const char* sep, int clock24) {
  // Order 0 gives month/day/year, 1 day.month.year and 2 year-month-day, as the date tests below
  // show. The settings are globals that outlive a test, so each test in need of them calls this
  // itself.
  intl.datumsfolge = order;
  std::strcpy(intl.datumstrenner, sep);
  std::strcpy(intl.zeittrenner, ":");
  intl.uhr24 = clock24;
  std::strcpy(intl.vormittag, "AM");
  std::strcpy(intl.nachmittag, "PM");
}

// A test may call start() several times to move the time; the code under test reads whichever fake
// clock was set last.
class Clocked : public ::testing::Test {
 protected:
  void start(int year, int month, int day, int hour, int minute) {
    plat::LocalTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    // The assignment destroys the clock of an earlier start(), so set_clock has to follow before
    // anything asks for the time.
    clock_ = std::make_unique<plat::FakeClock>(t, 0);
    plat::set_clock(clock_.get());
  }
  // Runs before the fixture's members are destroyed, so the platform layer never keeps a pointer
  // to a dead clock.
  void TearDown() override { plat::set_clock(nullptr); }
  std::unique_ptr<plat::FakeClock> clock_;
};

TEST_F(Clocked, DateTextAndDateCodeInEachOrder) {
  start(2022, 3, 5, 14, 9);
  struct Fall {
    int order;
    const char* sep;
    const char* datum;
  } faelle[] = {{1, ".", "05.03.2022 "}, {0, "/", "03/05/2022 "}, {2, "-", "2022-03-05 "}};
  for (const Fall& f : faelle) {
    regional(f.order, f.sep, 1);
    fnv_DatumUhrzeit();
    EXPECT_STREQ(kalk::akt.datum, f.datum);
    // The date code stays year, month, day in two digits each, whatever the regional order is;
    // like the other texts it ends in a blank.
    EXPECT_STREQ(kalk::datumscode, "220305 ");
    EXPECT_STREQ(kalk::akt.uhrzeit, "14:09 ");
  }
}

// The edges of the twelve-hour clock: hour 0 is written as 12 AM, hour 12 stays 12 but turns to
// PM, and 23 becomes 11 PM.
TEST_F(Clocked, TwelveHourClock) {
  regional(1, ".", 0);
  start(2022, 3, 5, 0, 7);
  fnv_DatumUhrzeit();
  EXPECT_STREQ(kalk::akt.uhrzeit, "12:07 AM ");
  start(2022, 3, 5, 12, 30);
  fnv_DatumUhrzeit();
  EXPECT_STREQ(kalk::akt.uhrzeit, "12:30 PM ");
  start(2022, 3, 5, 23, 59);
  fnv_DatumUhrzeit();
  EXPECT_STREQ(kalk::akt.uhrzeit, "11:59 PM ");
}

TEST_F(Clocked, ValidUntilDate) {
  start(2022, 5, 10, 9, 0);
  regional(1, ".", 1);
  // Whole months are added and the date moves to the end of the month reached: 10 May 2022 plus 12
  // gives 31 May 2023. Zero months keep the day itself. Order 1 writes the year with two digits,
  // the other orders with four.
  EXPECT_STREQ(fncp_GueltigBis(12), "31.05.23 ");
  EXPECT_STREQ(fncp_GueltigBis(0), "10.05.22 ");
  regional(0, "/", 1);
  EXPECT_STREQ(fncp_GueltigBis(12), "05/31/2023 ");
  regional(2, "-", 1);
  // May plus 7 is December of the same year; plus 8 makes month 13, which has to carry into
  // January of the next year.
  EXPECT_STREQ(fncp_GueltigBis(7), "2022-12-31 ");
  EXPECT_STREQ(fncp_GueltigBis(8), "2023-01-31 ");
  start(2023, 5, 10, 9, 0);
  EXPECT_STREQ(fncp_GueltigBis(9), "2024-02-28 ");  // no leap day
}

TEST(HeadingLines, LabelColumnWidths) {
  kalk::glob.csvmodus = 0;
  // 24 letters and the colon make 25 characters, more than the width of 20 asked for.
  std::string label25(24, 'L');
  fnv_LabelSpalte(label25.c_str(), 20);
  EXPECT_EQ(std::string(kalk::zeilenpuffer), label25 + ":");  // not cut
  fnv_LabelSpalte("Kurz", 60);
  // The width is held between 20 and 50: 60 comes out as 50, and 5 as 20, which is "Kurz:" and 15
  // blanks.
  EXPECT_EQ(std::strlen(kalk::zeilenpuffer), 50u);
  fnv_LabelSpalte("Kurz", 5);
  EXPECT_EQ(std::string(kalk::zeilenpuffer), "Kurz:" + std::string(15, ' '));
  kalk::glob.csvmodus = 1;
  std::strcpy(kalk::feldtrenner, ";");
  fnv_LabelSpalte("Kurz", 5);
  EXPECT_EQ(std::string(kalk::zeilenpuffer), "Kurz:" + std::string(15, ' ') + ";");
  std::string lang(300, 'x');
  fnv_LabelSpalte(lang.c_str(), 20);  // bounded by the work line
  EXPECT_EQ(std::strlen(kalk::zeilenpuffer), sizeof kalk::zeilenpuffer - 1);
}

TEST(HeadingLines, ValueCountTextAndAngleLines) {
  kalk::glob.csvmodus = 0;
  std::strcpy(kalk::feldtrenner, " ");
  kalk::nachkomma = 4;
  const std::string spalte = "Mass:" + std::string(15, ' ');
  EXPECT_EQ(std::string(fncp_WertZeile("Mass", 12.5, 0, 16)), spalte + " 12.5000 mm   ");
  // The value goes in as millimetres; the third argument asks for inches, so 25.4 is printed as
  // 1.0000. Both units are padded to five characters.
  EXPECT_EQ(std::string(fncp_WertZeile("Mass", 25.4, 1, 16)), spalte + " 1.0000 in.  ");
  // This line takes degrees, whereas fncp_WinkelText below takes radians.
  EXPECT_EQ(std::string(fncp_WinkelZeile("Mass", 30, 16)), spalte + "30.00 \xB0 ");
  EXPECT_EQ(std::string(fncp_AnzahlZeile("Mass", 7, 16)), spalte + "7 ");
  EXPECT_EQ(std::string(fncp_TextZeile("Mass", "abc", 16)), spalte + "abc ");
  kalk::geraet.pruefmass = 3;
  // The literal is split because a hex escape swallows every hex digit after it: the f would
  // otherwise become part of \xFC.
  EXPECT_EQ(std::string(fncp_PruefmassZeile(0)),
            "Pr\xFC" "fma\xDF:          3.0000 mm   ");
}

TEST(HeadingLines, AngleText) {
  char text[32];
  // -0.1 rad is -5.7296 degrees: 5 degrees, then 0.7296 * 60 = 43 minutes and 46 seconds. The sign
  // stands directly before the degrees, which are right-aligned to four places; minutes and
  // seconds keep their leading zero.
  EXPECT_STREQ(fncp_WinkelText(text, -0.1), "  -5\xB0" "43'46\"");
  double a = (1 + 5.0 / 60 + 3.0 / 3600) * kalk::PI / 180;
  EXPECT_STREQ(fncp_WinkelText(text, a), "   1\xB0" "05'03\"");
  EXPECT_STREQ(fncp_WinkelText(text, -(45 + 30.0 / 60) * kalk::PI / 180), " -45\xB0" "30'00\"");
  EXPECT_STREQ(fncp_WinkelText(text, -(145.0) * kalk::PI / 180), "-145\xB0" "00'00\"");
}

// Values beyond the number texts (a damaged task) keep the lines within the
// work line and the angle text within its 16 bytes.
TEST(HeadingLines, ValuesBeyondTheNumberTexts) {
  kalk::glob.csvmodus = 0;
  std::strcpy(kalk::feldtrenner, " ");
  kalk::nachkomma = 4;
  const std::string spalte = "Mass:" + std::string(15, ' ');
  EXPECT_EQ(std::string(fncp_AnzahlZeile("Mass", 1e300, 16)), spalte + "********* ");
  EXPECT_EQ(std::string(fncp_WertZeile("Mass", -1e300, 0, 16)), spalte + " ********** mm   ");
  EXPECT_EQ(std::string(fncp_WinkelZeile("Mass", std::nan(""), 16)), spalte + "********** \xB0 ");
  char text[16];
  EXPECT_STREQ(fncp_WinkelText(text, std::nan("")), "**********");
  EXPECT_STREQ(fncp_WinkelText(text, -HUGE_VAL), "**********");
  // The taper and both switches are globals shared with other tests, so they are saved here and
  // put back at the end. The EXPECT checks go on after a failure; an ASSERT would return early and
  // skip the restoring.
  const double kegel = kalk::akt.kegelvj;
  kalk::akt.kegelvj = 1e300;
  const int32_t anzeige = kalk::seriell.winkelanzeige;
  kalk::seriell.winkelanzeige = 0;
  const int32_t verfahren = kalk::glob.kegelverfahren;
  kalk::glob.kegelverfahren = 1;
  EXPECT_LT(std::strlen(fncp_SollmassZeile(0, 7)), sizeof kalk::zeilenpuffer);
  EXPECT_NE(std::string(fncp_SollmassZeile(0, 7)).find("*********"), std::string::npos);
  kalk::akt.kegelvj = kegel;
  kalk::seriell.winkelanzeige = anzeige;
  kalk::glob.kegelverfahren = verfahren;
}

TEST(HeadingLines, LimitSizeLineByLimitKind) {
  kalk::glob.csvmodus = 0;
  std::strcpy(kalk::feldtrenner, " ");
  kalk::nachkomma = 4;
  kalk::akt.mitabweichung = 1;
  kalk::amp.mv = 1;
  kalk::akt.nennmass = 10;
  kalk::akt.abmass_oben = 0.01;
  kalk::akt.abmass_unten = -0.02;
  std::string unten = kalk::kerntext(6, 60), oben = kalk::kerntext(6, 59);
  // Builds the expected label: the colon is added, then blanks up to w, but a label of 20
  // characters or more keeps its length.
  auto spalte = [](std::string l, size_t w) {
    l += ":";
    if (l.size() < 20) l.resize(w, ' ');
    return l;
  };
  kalk::glob.toleranzart = 3;
  EXPECT_EQ(std::string(fncp_GrenzmassZeilen(0)), spalte(unten, 20) + " 9.9800 mm     ");
  kalk::glob.toleranzart = 2;
  // The upper limit gets a column of 19, one less than the lower one, because 10.0100 is one
  // character longer than 9.9800; the last digits then line up.
  EXPECT_EQ(std::string(fncp_GrenzmassZeilen(0)), spalte(oben, 19) + " 10.0100 mm   ");
  kalk::glob.toleranzart = 4;
  EXPECT_EQ(std::string(fncp_GrenzmassZeilen(0)),
            spalte(unten, 20) + " 9.9800 mm     " + oben + ":  10.0100 mm   ");
  // Without deviations the function returns the shared work line untouched, so the text put there
  // beforehand comes back.
  kalk::akt.mitabweichung = 0;
  std::strcpy(kalk::zeilenpuffer, "unchanged");
  EXPECT_STREQ(fncp_GrenzmassZeilen(0), "unchanged");
}

TEST(HeadingLines, BlankRemoval) {
  char text[64] = " 1 2  3 ";
  fnv_LeerzeichenEntfernen(text);
  EXPECT_STREQ(text, "123");
}

}  // namespace
