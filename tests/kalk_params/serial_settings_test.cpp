// The serial settings dialog: kinds of the two channels, their fixed line
// settings, the settings texts and the take-over by the temperature unit.
#include <gtest/gtest.h>

#include <string>

#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "task_state.h"

namespace {

using kalk::seriell;

struct Dialog {
  int k1 = 0, k2 = 0, r1 = -9, r2 = -9, out = -9;
  char* t1 = nullptr;
  char* t2 = nullptr;
  void operator()(unsigned action) { fnv_EinstellungenSeriell(action, &k1, &k2, &r1, &r2, &out, &t1, &t2); }
};

void kanal(int c, int kind, int baud, int parity, int bits, int stop) {
  seriell.kanal[c] = {kind, baud, parity, bits, stop};
}

TEST(SerialSettings, LoadShowsKindsAndTexts) {
  kanal(0, 2, 1, 3, 1, 2);
  kanal(1, 4, 3, 1, 2, 1);
  Dialog d;
  d(0);
  EXPECT_EQ(d.k1, 2);
  EXPECT_EQ(d.k2, 4);
  EXPECT_EQ(d.r1, 0);
  EXPECT_EQ(d.r2, 0);
  EXPECT_EQ(d.out, 0);
  EXPECT_STREQ(d.t1, " 2400,E,7,2");
  EXPECT_STREQ(d.t2, "");  // nothing connected
}

TEST(SerialSettings, ChoosingAKindKeepsTheChannelsApart) {
  kanal(0, 4, 3, 1, 2, 1);
  kanal(1, 2, 3, 1, 2, 1);
  Dialog d;
  d(0);
  d.k1 = 2;  // channel 1, kind 2
  d(2);
  EXPECT_EQ(d.k1, 2);
  EXPECT_EQ(d.k2, 4);
  EXPECT_STREQ(d.t2, "");
  d.k1 = 7;  // channel 2, kind 3
  d(2);
  EXPECT_EQ(d.k1, 2);
  EXPECT_EQ(d.k2, 3);
  EXPECT_EQ(d.r2, 4);
  EXPECT_STREQ(d.t2, " 9600,O,7,1");
}

TEST(SerialSettings, TemperatureUnitTakesItsChannel) {
  kanal(0, 2, 3, 1, 2, 1);
  kanal(1, 3, 3, 2, 1, 1);
  kalk::tempeinst.vorhanden = 1;
  kalk::tempeinst.port = 2;
  kalk::bericht.temperaturgeraet = 1;
  Dialog d;
  d(0);
  EXPECT_EQ(d.k2, 3);  // a measuring device of kind 3 stays
  EXPECT_EQ(d.k1, 2);
  kalk::tempeinst.port = 1;
  d(0);
  EXPECT_EQ(d.k1, 1);
  EXPECT_EQ(d.r1, 1);  // the instrument kind
  EXPECT_STREQ(d.t1, " 9600,N,8,1");
  d(1);  // store: the unit stays on channel 1
  EXPECT_EQ(kalk::tempeinst.port, 1);
  EXPECT_EQ(seriell.kanal[0].verwendung, 1);
  EXPECT_EQ(seriell.kanal[0].baud, 3);
  kalk::bericht.temperaturgeraet = 2;  // the module runs at 19200 Bd
  d(0);
  EXPECT_STREQ(d.t1, "19200,N,8,1");
}

TEST(SerialSettings, EditingTheLineSettingsOfAChannel) {
  kanal(0, 2, 1, 3, 1, 2);
  kanal(1, 2, 2, 2, 2, 1);
  Dialog d;
  d(0);
  d.k1 = 0;
  d(5);
  EXPECT_EQ(d.k1, 1);
  EXPECT_EQ(d.k2, 3);
  EXPECT_EQ(d.r1, 1);
  EXPECT_EQ(d.r2, 2);
  EXPECT_STREQ(d.t1, " 2400,E,7,2");  // no text changed
  d.k1 = 4;
  d.k2 = 1;
  d.r1 = 2;
  d.r2 = 1;
  d(6);
  EXPECT_EQ(d.k1, 2);
  EXPECT_EQ(d.k2, 2);
  EXPECT_STREQ(d.t1, "19200,N,8,1");
  d(1);
  EXPECT_EQ(seriell.kanal[0].baud, 4);
  EXPECT_EQ(kalk::tempeinst.vorhanden, 0);  // no channel shows the temperature unit
}

TEST(SerialSettings, SerialCounterUnitSetsTheMeasuringSystemMode) {
  kanal(0, 3, 3, 2, 1, 1);
  kanal(1, 4, 3, 1, 2, 1);
  kalk::amp.geraetetyp[0] = 8;
  Dialog d;
  d(0);
  EXPECT_EQ(d.out, 2);
  d(1);
  EXPECT_EQ(kalk::akt.messsystemmodus, 1);
  d.k1 = 4;
  d(1);
  EXPECT_EQ(kalk::akt.messsystemmodus, 4);
}

// A null pointer is not touched: the kinds count as last shown, the line
// settings as in the working copy.
TEST(SerialSettings, NullPointersAreLeftAlone) {
  kanal(0, 2, 1, 3, 1, 2);
  kanal(1, 4, 3, 1, 2, 1);
  Dialog d;
  d(0);
  for (unsigned action : {0u, 2u, 5u, 6u, 1u, 9u})
    fnv_EinstellungenSeriell(action, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(seriell.kanal[0].verwendung, 2);
  EXPECT_EQ(seriell.kanal[0].baud, 1);
  EXPECT_EQ(seriell.kanal[1].verwendung, 4);
  int k1 = 6;  // channel 2, kind 2: channel 1 gives up kind 2
  fnv_EinstellungenSeriell(2, &k1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(k1, 4);
  d(0);
  EXPECT_EQ(d.k1, 2);
  EXPECT_EQ(d.k2, 4);
  EXPECT_STREQ(d.t1, " 2400,E,7,2");
}

}  // namespace
