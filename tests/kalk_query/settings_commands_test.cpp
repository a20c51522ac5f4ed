// The settings commands: a table of cases (command, parameter, the state
// before, the expected change in the records), and the three files the
// commands write, checked byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "config/parameter_internal.h"
#include "config/query_internal.h"
#include "files/results_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/msgbox.h"
#include "query_fixture.h"

namespace {

using namespace kalk;

// Each row drives one settings command through fnv_SetParam and judges it by the global records it
// leaves behind: prepare sets the state before, the command is given as often as the row asks, and
// changed compares the records afterwards. The parameterized test runs the rows one by one. The
// single tests after it cover what a row cannot hold: sequences of different commands, the pixel
// positions of the bar, the reset, and the exact bytes of the written files. Rows and tests share
// the same global records, so each relies on the records being put back between cases.
struct Command {
  const char* name;
  int command;
  int param;
  int repeat;          // how many times the command is given
  void (*prepare)();   // nullptr: as after start
  bool (*changed)();   // the expected state afterwards
};

// The lambdas capture nothing, which is what lets them convert to plain function pointers; a row
// can therefore reach only global records, not values of its own. No row builds on another, so new
// ones may go in at any place.
const Command commands[] = {
    {"TableSwitchTable2", 1, 0, 1, [] {
       // Both switches start at 1, so the check shows that command 1 clears the running switch and
       // leaves the configured one alone.
       lauf.normaltabellenschalter = 1;
       konf.einstellnormalliste = 1;
     }, [] { return lauf.normaltabellenschalter == 0 && konf.einstellnormalliste == 1; }},
    {"TableSwitchTable1", 2, 0, 1, [] {
       // The mirror of the row before: both start at 0 and only the running switch may become 1.
       lauf.normaltabellenschalter = 0;
       konf.einstellnormalliste = 0;
     }, [] { return lauf.normaltabellenschalter == 1 && konf.einstellnormalliste == 0; }},
    {"StandardTyped", 3, 0, 1, [] {
       // Commands 3 and 4 work the other way round: the configured switch changes and the running
       // one must keep its value.
       konf.einstellnormalliste = 1;
       lauf.normaltabellenschalter = 1;
     }, [] { return konf.einstellnormalliste == 0 && lauf.normaltabellenschalter == 1; }},
    {"StandardFromList", 4, 0, 1, [] {
       konf.einstellnormalliste = 0;
       lauf.normaltabellenschalter = 0;
     }, [] { return konf.einstellnormalliste == 1 && lauf.normaltabellenschalter == 0; }},
    {"SimulationFast", 5, 0, 1, nullptr, [] { return lauf.simgeschwindigkeit == 0.001234; }},
    {"SimulationSlowBack", 8, 0, 1, nullptr,
     [] { return lauf.simgeschwindigkeit == -0.0000001; }},
    {"CounterFlag2On", 9, 0, 1, [] { glob.zaehlertyp = 220; },
     [] { return *zaehlkanalflag(2) == 1 && glob.zaehlertyp == 0; }},
    {"CounterFlag5Off", 20, 0, 1, [] {
       *zaehlkanalflag(5) = 1;
       // The counter type starts at a nonzero value so that its clearing is visible. Switching
       // flag 5 resets it to 0, while the rows for flags 6 and 7 that check it expect 220 to
       // survive.
       glob.zaehlertyp = 220;
     }, [] { return *zaehlkanalflag(5) == 0 && glob.zaehlertyp == 0; }},
    {"CounterFlag6OnKeepsCounter", 14, 0, 1, [] { glob.zaehlertyp = 220; },
     [] { return *zaehlkanalflag(6) == 1 && glob.zaehlertyp == 220; }},
    {"CounterFlag8On", 25, 0, 1, nullptr, [] { return *zaehlkanalflag(8) == 1; }},
    {"ProbeChannel5On", 23, 0, 1, nullptr, [] { return geraet.tasterkanal[4] == 1; }},
    {"ChannelNumberStored", 28, 3, 1, nullptr, [] { return geraet.kanalflag2 == 3; }},
    {"ChannelNumberZeroRefused", 28, 0, 1, [] { geraet.kanalflag2 = 1; },
     [] { return geraet.kanalflag2 == 1; }},
    {"ChannelNumberNegativeRefused", 28, -4, 1, [] { geraet.kanalflag2 = 1; },
     [] { return geraet.kanalflag2 == 1; }},
    {"ChannelNumber99Refused", 28, 99, 1, [] { geraet.kanalflag2 = 1; },
     [] { return geraet.kanalflag2 == 1; }},
    {"DeviceSwitch3On", 29, 3, 1, nullptr, [] { return geraet.geraeteschalter[2] == 1; }},
    {"DeviceSwitch5Refused", 29, 5, 1, nullptr, [] { return geraet.geraeteschalter[4] == 0; }},
    {"DeviceSwitch0Refused", 30, 0, 1, [] {
       // Seven is a marker that differs from the values the other rows expect. Switch numbers
       // count from 1, as number 3 lands in index 2, so number 0 has no entry and all five must
       // still hold the marker.
       for (int i = 0; i < 5; ++i) geraet.geraeteschalter[i] = 7;
     }, [] {
       for (int i = 0; i < 5; ++i)
         if (geraet.geraeteschalter[i] != 7) return false;
       return true;
     }},
    {"AuxiliaryKind3Stays", 30, 2, 1, [] { geraet.geraeteschalter[1] = 3; },
     [] { return geraet.geraeteschalter[1] == 3; }},
    {"SecondAxisOnSavesOffset", 32, 1, 1, [] {
       // The offset in use must be copied to the saved one when the display goes on. The display
       // flag starts at 0 because a repeated "on" does not save again.
       akt.anzeigeversatz = 1.5;
       geraet.zweitachsanzeige = 0;
     }, [] {
       // Switching the second axis on also sets amp.mv to 17, so the command changes more than the
       // display flag.
       return abfrage.gesichertesversatz == 1.5 && amp.mv == 17 && geraet.zweitachsanzeige == 1;
     }},
    {"SecondAxisOffRestores", 32, 0, 1, [] {
       // The 9.0 is the value to be thrown away: "off" must bring back the saved 1.5 and also
       // clear the tilt correction.
       akt.anzeigeversatz = 9.0;
       abfrage.gesichertesversatz = 1.5;
       geraet.zweitachsanzeige = 1;
       abfrage.neigungskorrektur = 1;
     }, [] { return akt.anzeigeversatz == 1.5 && abfrage.neigungskorrektur == 0; }},
    {"ZeroAtCurrentPosition", 33, 0, 1, [] { achswert[4] = 3.25; },
     [] { return akt.anzeigeversatz == 3.25; }},
    {"FahrenheitToggleTwice", 36, 0, 2, [] { akt.fahrenheit = 0; },
     [] { return akt.fahrenheit == 0; }},
    {"FahrenheitParam2", 36, 2, 1, nullptr, [] { return akt.fahrenheit == 1; }},
    {"FahrenheitToggleOfTwo", 36, 0, 1, [] { akt.fahrenheit = 2; },
     [] { return akt.fahrenheit == 1; }},
    {"ToggleParam3Nothing", 37, 3, 1, [] { *zaehlkanalflag(6) = 0; akt.gangprozoll = 0; },
     [] { return *zaehlkanalflag(6) == 0 && akt.gangprozoll == 0; }},
    {"ToggleFlag6", 37, 4, 1, [] { *zaehlkanalflag(6) = 0; },
     [] { return *zaehlkanalflag(6) == 1; }},
    {"TaperAsAngleOff", 37, 33, 1, [] {
       // Parameter 33 toggles the angle display from 1 to 0. The serial channel is filled with
       // known values because it must come through the command unchanged.
       seriell.winkelanzeige = 1;
       seriell.kanal[1] = kanalsatz_t{2, 3, 1, 2, 1};
     }, [] {
       const kanalsatz_t& k = seriell.kanal[1];
       return seriell.winkelanzeige == 0 && k.verwendung == 2 && k.baud == 3 &&
              k.paritaet == 1 && k.datenbits == 2 && k.stoppbits == 1;
     }},
    {"TaperAsAngleTwiceBack", 37, 33, 2, [] { seriell.winkelanzeige = 0; },
     [] { return seriell.winkelanzeige == 0; }},
    {"TaperAsAngleOfTwo", 37, 33, 1, [] { seriell.winkelanzeige = 2; },
     [] { return seriell.winkelanzeige == 1; }},
    {"Inch", 38, 1, 1, nullptr, [] { return akt.zoll == 1; }},
    {"DecimalsStored", 39, 3, 1, nullptr, [] { return akt.nachkommastellen == 3; }},
    {"DecimalsClampedHigh", 39, 25, 1, nullptr, [] { return akt.nachkommastellen == 9; }},
    {"DecimalsClampedLow", 39, -2, 1, nullptr, [] { return akt.nachkommastellen == 0; }},
    {"SettingStandardMode1", 40, 3, 1, [] {
       // With amp.mv at 1, command 40 writes messsystem.mitreferenz. The value really changes
       // here, from 0 to 1, so the evaluated mark has to be cleared.
       amp.mv = 1;
       messsystem.mitreferenz = 0;
       akt.ausgewertet = 1;
     }, [] { return messsystem.mitreferenz == 1 && akt.ausgewertet == 0; }},
    {"SettingStandardRepeatKeepsResults", 40, 3, 1, [] {
       // The same command meets a setting that is already 1. Nothing changes, so the evaluated
       // results must stay valid.
       amp.mv = 1;
       messsystem.mitreferenz = 1;
       akt.ausgewertet = 1;
     }, [] { return messsystem.mitreferenz == 1 && akt.ausgewertet == 1; }},
    {"InnerMeasurementMethod7", 40, 1, 1, [] {
       // With amp.mv at 7, the same command 40 sets innenmessung instead; the record it writes
       // depends on the method in force.
       amp.mv = 7;
       innenmessung = 0;
       akt.ausgewertet = 7;
     }, [] { return innenmessung == 1 && akt.ausgewertet == 0; }},
    {"LineSwitchOn", 42, 19, 1, nullptr, [] { return messsystem.kopfschalter[19] == 1; }},
    {"LineSwitch20Refused", 42, 20, 1, nullptr, [] {
       // Valid line switches run from 0 to 19. Number 20 is one past the end, and the loop shows
       // that it was not redirected to another entry either.
       for (int i = 0; i < 20; ++i)
         if (messsystem.kopfschalter[i] != 0) return false;
       return true;
     }},
    {"MethodOption", 44, 4, 1, [] { amp.mv = 1; }, [] { return lauf.antastanordnung == 4; }},
    {"Method19Option", 44, 5, 1, [] { amp.mv = 19; }, [] { return amp.unterart19 == 5; }},
    {"AxisOffsetAccumulates", 45, 0, 2, [] {
       // Each call adds the shown value to the offset: 0.0 + 0.25 + 0.25 = 0.5. These fractions
       // are exact in binary, so comparing with == is sound.
       lauf.anzeigewert = 0.25;
       amp.geraetetyp[0] = 4;
       lauf.achsversatz[0] = 0.0;
     }, [] { return lauf.achsversatz[0] == 0.5; }},
    {"CsvOffNoFile", 48, 0, 1, [] { glob.csvmodus = 1; }, [] {
       // Switching off must only clear the mode. The protocol number file is written by the same
       // command with parameter 1.
       return glob.csvmodus == 0 &&
              !kuvtest::exists(kuvtest::test_folder() +
                               "/drive_c/DASO_MS_Transfer/DASO-Excel/ProtNr.txt");
     }},
    {"CsvColumns", 51, 2, 1, nullptr, [] { return csvvariante == 2; }},
    {"GoSide", 52, 0, 1, [] { glob.ausschussseite = 2; },
     [] { return glob.ausschussseite == 0; }},
    {"LaserCheckOnlyWithLaser", 53, 1, 1, [] { lauf.lasermessung = 0; },
     [] { return glob.lasercheck == 0; }},
    {"LaserCheckOffTemperature", 53, 1, 1, [] {
       // The check is accepted only while laser measurement is on, and accepting it switches the
       // temperature correction off.
       lauf.lasermessung = 1;
       akt.temperaturkorrektur = 1;
     }, [] { return glob.lasercheck == 1 && akt.temperaturkorrektur == 0; }},
    {"SecondAxisOffsetAccumulates", 56, 0, 2, [] {
       // Two calls add 0.25 each to the second axis offset, and the offset of the first axis must
       // not move with it.
       achswert[1] = 0.25;
       lauf.zachskanal = 1;
       geraet.geraeteschalter[1] = 0;
       lauf.achsversatz[1] = 0.0;
     }, [] { return lauf.achsversatz[1] == 0.5 && lauf.achsversatz[0] == 0.0; }},
    {"SecondAxisOffsetKind4", 56, 0, 1, [] {
       // With device switch value 4 the result lies 50 above the plain sum: 1.0 + 0.25 would give
       // 1.25, and 51.25 is expected.
       achswert[1] = 0.25;
       lauf.zachskanal = 1;
       geraet.geraeteschalter[1] = 4;
       lauf.achsversatz[1] = 1.0;
     }, [] { return lauf.achsversatz[1] == 51.25; }},
    {"SecondAxisOffsetChannel3", 56, 0, 1, [] {
       // Two different readings show which one is used: with zachskanal at 2 the offset takes 2.0
       // from achswert[3], not 5.0 from achswert[1].
       achswert[1] = 5.0;
       achswert[3] = 2.0;
       lauf.zachskanal = 2;
       lauf.achsversatz[1] = 0.0;
     }, [] { return lauf.achsversatz[1] == 2.0; }},
    {"SecondAxisWithoutValueKept", 56, 0, 1, [] {
       // The reading 999.9999 stands for "no value". Adding it would ruin the offset, so the
       // offset must stay at 1.0.
       achswert[1] = 999.9999;
       lauf.zachskanal = 1;
       lauf.achsversatz[1] = 1.0;
     }, [] { return lauf.achsversatz[1] == 1.0; }},
    {"PointSelected", 57, 20, 1, nullptr, [] { return abfrage.punktauswahl[20] == 1; }},
    {"PointSelection21Refused", 57, 21, 1, nullptr, [] {
       // The selection has entries 0 to 20, hence the <= in the loop; 21 is the first number
       // refused.
       for (int i = 0; i <= 20; ++i)
         if (abfrage.punktauswahl[i]) return false;
       return true;
     }},
    {"MeanDecimals", 59, 6, 1, nullptr, [] { return abfrage.mittelnachkomma == 6; }},
    {"MeanDecimalsClamped", 59, 40, 1, nullptr, [] { return abfrage.mittelnachkomma == 9; }},
    {"MeanDecimalsNegative", 59, -1, 1, nullptr, [] { return abfrage.mittelnachkomma == 0; }},
    {"YokeZero", 60, 0, 1, [] {
       // The reading is added to the yoke zero, 2.2 + 0.3. These decimals have no exact binary
       // form, so the result is compared with a tolerance.
       lauf.jochnull = 2.2;
       lauf.ywert = 0.3;
     }, [] { return std::fabs(lauf.jochnull - 2.5) < 1e-12; }},
    {"SimulationSlow", 6, 0, 1, nullptr, [] { return lauf.simgeschwindigkeit == 0.0000001; }},
    {"SimulationFastBack", 7, 0, 1, nullptr, [] { return lauf.simgeschwindigkeit == -0.001234; }},
    {"CounterFlag2Off", 10, 0, 1, [] {
       *zaehlkanalflag(2) = 1;
       glob.zaehlertyp = 220;
     }, [] { return *zaehlkanalflag(2) == 0 && glob.zaehlertyp == 0; }},
    {"CounterFlag3On", 11, 0, 1, [] { glob.zaehlertyp = 220; },
     [] { return *zaehlkanalflag(3) == 1 && glob.zaehlertyp == 0; }},
    {"CounterFlag3Off", 12, 0, 1, [] { *zaehlkanalflag(3) = 1; },
     [] { return *zaehlkanalflag(3) == 0; }},
    {"CounterFlag6Off", 13, 0, 1, [] {
       *zaehlkanalflag(6) = 1;
       glob.zaehlertyp = 220;
     }, [] { return *zaehlkanalflag(6) == 0 && glob.zaehlertyp == 220; }},
    {"CounterFlag1On", 15, 0, 1, [] { *zaehlkanalflag(1) = 0; glob.zaehlertyp = 121; },
     [] { return *zaehlkanalflag(1) == 1 && glob.zaehlertyp == 0; }},
    {"CounterFlag1Off", 16, 0, 1, [] { *zaehlkanalflag(1) = 1; },
     [] { return *zaehlkanalflag(1) == 0; }},
    {"CounterFlag4On", 17, 0, 1, [] { *zaehlkanalflag(4) = 0; glob.zaehlertyp = 220; },
     [] { return *zaehlkanalflag(4) == 1 && glob.zaehlertyp == 0; }},
    {"CounterFlag4Off", 18, 0, 1, [] { *zaehlkanalflag(4) = 1; },
     [] { return *zaehlkanalflag(4) == 0; }},
    {"CounterFlag5On", 19, 0, 1, [] { *zaehlkanalflag(5) = 0; glob.zaehlertyp = 220; },
     [] { return *zaehlkanalflag(5) == 1 && glob.zaehlertyp == 0; }},
    {"CounterFlag7On", 21, 0, 1, [] { glob.zaehlertyp = 220; },
     [] { return *zaehlkanalflag(7) == 1 && glob.zaehlertyp == 220; }},
    {"CounterFlag7Off", 22, 0, 1, [] { *zaehlkanalflag(7) = 1; },
     [] { return *zaehlkanalflag(7) == 0; }},
    {"ProbeChannel5Off", 24, 0, 1, [] { geraet.tasterkanal[4] = 1; },
     [] { return geraet.tasterkanal[4] == 0; }},
    {"CounterFlag8Off", 26, 0, 1, [] { *zaehlkanalflag(8) = 1; },
     [] { return *zaehlkanalflag(8) == 0; }},
    {"ProbeOffsetNegated", 27, 12, 1, nullptr, [] { return abfrage.tasteroffset == -12.0; }},
    {"AxisMode", 31, 2, 1, nullptr, [] { return geraet.geraeteschalter[4] == 2; }},
    {"XEntryOffset", 35, 0, 1, [] {
       // The offset is entry minus base: 5.5 - 2.0 = 3.5.
       abfrage.xeingabe = 5.5;
       abfrage.xbasis = 2.0;
     }, [] { return abfrage.xeingabeversatz == 3.5; }},
    {"LineSwitchOff", 41, 7, 1, [] { messsystem.kopfschalter[7] = 1; },
     [] { return messsystem.kopfschalter[7] == 0; }},
    {"LineSwitchMinus1Refused", 41, -1, 1, [] {
       // All switches start on, because an "off" that hit a wrong entry would go unseen among
       // zeros.
       for (int i = 0; i < 20; ++i) messsystem.kopfschalter[i] = 1;
     }, [] {
       for (int i = 0; i < 20; ++i)
         if (messsystem.kopfschalter[i] != 1) return false;
       return true;
     }},
    {"MeanRow", 43, 3, 1, nullptr, [] { return konf.mittelzeile == 3; }},
    {"CounterChannelMode", 46, 4, 1, nullptr, [] { return amp.zaehlkanalmodus == 4; }},
    {"ChartValue", 47, 2, 1, nullptr, [] { return konf.grafikschalter == 2; }},
    {"Command0Nothing", 0, 1, 1, [] { akt.zoll = 0; }, [] { return akt.zoll == 0; }},
    {"Command61Nothing", 61, 1, 1, [] { akt.zoll = 0; }, [] { return akt.zoll == 0; }},
};

class SettingsCommand : public ::testing::TestWithParam<Command> {};

TEST_P(SettingsCommand, ChangesTheRecords) {
  const Command& c = GetParam();
  if (c.prepare) c.prepare();
  // A second call tells toggling and adding commands from plain setting ones: the Fahrenheit
  // toggle is back at 0 after two calls, and an axis offset has grown twice.
  for (int i = 0; i < c.repeat; ++i) fnv_SetParam(c.command, c.param);
  EXPECT_TRUE(c.changed());
}

INSTANTIATE_TEST_SUITE_P(Commands, SettingsCommand, ::testing::ValuesIn(commands),
                         [](const ::testing::TestParamInfo<Command>& i) {
                           // Test names must be unique and may hold only letters, digits and
                           // underscores. Several rows share a command number, such as 28, so the
                           // row's name is appended; parameters stay out because a minus sign
                           // would be invalid.
                           return std::to_string(i.param.command) + "_" + i.param.name;
                         });

// A repeated "on" of the second-axis display keeps the offset saved by the
// first, so that "off" brings back the offset from before.
TEST(SettingsCommands, RepeatedSecondAxisOnKeepsSavedOffset) {
  akt.anzeigeversatz = 1.5;
  fnv_SetParam(32, 1);
  // A changed offset between the two "on" commands exposes a second save: if it happened, "off"
  // would bring back 8.0 instead of 1.5.
  akt.anzeigeversatz = 8.0;
  fnv_SetParam(32, 1);
  fnv_SetParam(32, 0);
  EXPECT_EQ(akt.anzeigeversatz, 1.5);
}

// The points chosen by commands 57 and 58 are the ones the mean output
// averages; 58 sends the mean at once.
TEST(SettingsCommands, PointSelectionGivesTheMean) {
  akt.punkte = 3;
  messpunkt[1][1] = 1.0;
  messpunkt[2][1] = 3.0;
  messpunkt[3][1] = 11.0;
  fnv_SetParam(57, 1);
  fnv_SetParam(57, 2);
  fnv_SetParam(57, 3);
  // Command 58 takes point 3 out of the selection again before the mean is formed. That leaves
  // (1.0 + 3.0) / 2 = 2.0; with all three points it would be 5.0.
  fnv_SetParam(58, 3);
  EXPECT_DOUBLE_EQ(lauf.gesendetermittelwert, 2.0);
  EXPECT_EQ(achswert[0], 999.9999);
}

// Commands 49 and 50 give the bar's two pixel ends; the probe display
// parameters written under numbers 8 and 9 do not move the bar.
TEST(SettingsCommands, BarEndsOfTheBarPosition) {
  for (double& v : amp.tasteranzeige) v = 0.0;
  amp.tasteranzeige[1] = -10.0;
  amp.tasteranzeige[2] = 10.0;
  amp.tasteranzeige[5] = 2.0;
  // Entries 8 and 9 get nonzero values on purpose, so that any influence on the bar would shift
  // the positions checked below.
  amp.tasteranzeige[8] = 1.02;
  amp.tasteranzeige[9] = 5.0;
  fnv_SetParam(49, 100);
  fnv_SetParam(50, 800);
  EXPECT_EQ(abfrage.balkenwert[0], 100);
  EXPECT_EQ(abfrage.balkenwert[1], 800);
  // The scale runs backwards: the lower limit -10 lies at the second end, 800, and the upper limit
  // 10 at the first, 100. Zero falls halfway, (100 + 800) / 2 = 450.
  EXPECT_EQ(fnl_BalkenPosition(-10.0), 800);
  EXPECT_EQ(fnl_BalkenPosition(0.0), 450);
  EXPECT_EQ(fnl_BalkenPosition(10.0), 100);
}

// The column variant of the CSV rows lives beside the records: the core's
// reset brings it back.
TEST(SettingsCommands, CsvColumnsReset) {
  // The starting value is read rather than assumed, and adding 2 guarantees a different one, so
  // the reset has something to undo.
  const int32_t variante = csvvariante;
  fnv_SetParam(51, variante + 2);
  EXPECT_EQ(csvvariante, variante + 2);
  zustand_zuruecksetzen();
  EXPECT_EQ(csvvariante, variante);
}

// kuvxp2.ini: "JAPAN=", the value, a line end, one blank.
TEST(SettingsCommands, LanguageFontFile) {
  fnv_SetParam(34, 1);
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/kuvxp2.ini"), "JAPAN=1\r\n ");
  // The second command must replace the file, not append to it; the whole content is compared, so
  // a leftover first line would fail.
  fnv_SetParam(34, 0);
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/kuvxp2.ini"), "JAPAN=0\r\n ");
}

// One reading line: two fields of ten characters, decimal commas.
TEST(SettingsCommands, LaserCheckReadingLine) {
  achswert[4] = 1.5;
  abfrage.xeingabe = -2.25;
  fnv_SetParam(54, 0);
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/Check_stat.dat"),
            "    1,50000    -2,25000 \r\n");
}

// A value of 10000 or more widens its field: both decimal points are
// still replaced and no digit is overwritten.
TEST(SettingsCommands, LaserCheckReadingLineWideValues) {
  // With five decimals these values take 11 and 12 characters, more than the field of ten. The
  // blanks around the fields must remain, so the numbers never run together.
  achswert[4] = 12345.5;
  abfrage.xeingabe = 123456.25;
  fnv_SetParam(54, 0);
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/Check_stat.dat"),
            " 12345,50000  123456,25000 \r\n");
}

// The block head: a rule, date, time, repetitions and limit, the column
// heads.
TEST(SettingsCommands, LaserCheckBlockHead) {
  glob.lasercheckwiederholungen = 30;
  glob.lasercheckgrenze = 0.0001;
  fnv_SetParam(55, 0);
  // Date and time are taken from the records after the command has run, so the text does not
  // depend on the clock. The limit keeps its decimal point here, unlike the numbers of the reading
  // lines.
  const std::string expected = std::string("-----------------------------\r\n") + akt.datum +
                               "       " + akt.uhrzeit + "    n=30  s= 0.0001\r\n" +
                               "   Sios               X1 \r\n";
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/Check_stat.dat"), expected);
}

// The protocol number of the task for the spreadsheet, without line end.
TEST(SettingsCommands, ProtocolNumberFile) {
  // The folders are made level by level, parent first, since the command's file goes into the
  // innermost one.
  kuvtest::fresh_folder("drive_c");
  kuvtest::fresh_folder("drive_c/DASO_MS_Transfer");
  const std::string folder = kuvtest::fresh_folder("drive_c/DASO_MS_Transfer/DASO-Excel");
  std::strcpy(amp.freitext[7], "P-2026-17");
  std::strcpy(akt.prot, "Titel");  // the task's title is not the protocol number
  fnv_SetParam(48, 1);
  EXPECT_EQ(glob.csvmodus, 1);
  EXPECT_EQ(kuvtest::read_file(folder + "/ProtNr.txt"), "P-2026-17");
}

}  // namespace
