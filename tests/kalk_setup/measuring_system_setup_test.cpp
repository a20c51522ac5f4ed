// The machine-type set-up at start: type number, variants, layout state and
// layout values of every machine type of the instrument code tables, the
// forces, the stand start, the IBR set-up, the options it applies, and a new
// set-up that leaves nothing of the type set up before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/parameter_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "placeholders.h"
#include "platform/paths.h"
#include "row_name.h"
#include "service/service.h"
#include "setup_fixture.h"
#include "sim/ibr.h"

namespace {

using setuptest::device_calls;
using Calls = std::vector<std::string>;

// A case fills the global records and the options, then set_up runs fni_TypMessgeraet for one row
// of the instrument table and one variant. The return value, the eight outputs and the records
// written are then compared; an output still at -7 was never written. Options have to be in place
// before set_up, since the call works from them. Many cases run set_up several times, because the
// records live on between calls and a new type must clear or replace what the last one left.
struct Outs {
  int v[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
};

class MachineSetup : public setuptest::SetupTest {
 protected:
  void SetUp() override {
    // The base goes first: it empties the device journal and the options, so the values below meet
    // a known start.
    SetupTest::SetUp();
    kalk::amp.geraetetyp[0] = kalk::amp.geraetetyp[1] = 0;
    kalk::akt.temperaturkorrektur = 0;
    kalk::akt.messsystemmodus = 1;
    // Probe type 1 together with channel source 0 keeps the IBR driver kit closed unless a case
    // changes one of them.
    kalk::messsystem.tastertyp = 1;
    kalk::messsystem.standart = 0;
    kalk::messsystem.yquelle = 0;
    kalk::amp.tasterbetriebsart = 0;
    kalk::einrichtung.kanalquelle = 0;
    kalk::seriell.kanal[0].verwendung = kalk::seriell.kanal[1].verwendung = 4;
    // Three forces with the count in slot 0 and the second one selected; the force cases start
    // from this table.
    kalk::messkraefte[0] = 3;
    kalk::messkraefte[1] = 0.5;
    kalk::messkraefte[2] = 1.5;
    kalk::messkraefte[3] = 2.5;
    kalk::akt.messkraftnr = 2;
  }
  int set_up(int index, int variant) {
    // Row and variant travel through the global record, as the call takes only output pointers.
    // The row index may come back changed, since the set-up clamps it there.
    kalk::messsystem.modellindex = index;
    kalk::messsystem.unterauswahl = variant;
    return fni_TypMessgeraet(&out.v[0], &out.v[1], &out.v[2], &out.v[3], &out.v[4], &out.v[5],
                             &out.v[6], &out.v[7]);
  }
  Outs out;
};

// One row of expectations. out7 and out8 count the outputs from one, so they are compared with
// v[6] and v[7].
struct TypeCase {
  const char* name;
  int index, variant;
  std::string options;
  int result, out7, out8, machine_type, layout;
};

class MachineTypes : public MachineSetup, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(MachineTypes, GiveTypeNumberLayoutValuesAndLayoutState) {
  const TypeCase& c = GetParam();
  options(c.options);
  // The result can differ from the table's type: type 12 gives 6, and type 6 gives 1 with variant
  // 0 but 6 with variant 2.
  EXPECT_EQ(set_up(c.index, c.variant), c.result);
  EXPECT_EQ(out.v[6], c.out7);
  // For type 12 this value is 17 plus the variant: 3 gives 20 and 7 gives 24, while variant 12
  // counts as 0 and gives 17.
  EXPECT_EQ(out.v[7], c.out8);
  EXPECT_EQ(kalk::glob.maschinentyp, c.machine_type);
  // In these rows the layout state is the seventh output less one, and 0 where that output is 0;
  // an output of 4 goes with state 3.
  EXPECT_EQ(kalk::einrichtung.layoutzustand, c.layout);
  // These two outputs are the same for every row of the table.
  EXPECT_EQ(out.v[1], 0);
  EXPECT_EQ(out.v[2], 1);
}

// Instrument rows of the code table: 0 gives type 0, 1 type 3, 4 type 6, 5
// type 4, 6 type 9, 7 type 13, 8 type 12, 9 type 7, 13 type 5, 14 type 14,
// 15 type 1.
const TypeCase type_cases[] = {
    {"Type0CountsAsOne", 0, 0, "", 1, 0, 1, 1, 0},
    {"Type3ShowsThreeAndRunsAsOne", 1, 0, "", 1, 0, 3, 1, 0},
    {"Type6Variant0", 4, 0, "", 1, 1, 6, 1, 0},
    {"Type6Variant2", 4, 2, "", 6, 1, 6, 1, 0},
    {"Type6Variant2WithOption38", 4, 2, "Top_Technolfree?=1\n", 6, 4, 6, 1, 3},
    {"Type12Variant7", 8, 7, "", 6, 2, 24, 1, 1},
    {"Type12Variant3", 8, 3, "", 6, 3, 20, 1, 2},
    {"Type12Variant12CountsAs0", 8, 12, "", 6, 3, 17, 1, 2},
    {"Type9Variant3", 6, 3, "", 9, 0, 9, 9, 0},
    {"Type9Variant1", 6, 1, "", 9, 1, 9, 9, 0},
    {"Type7", 9, 0, "", 7, 0, 7, 7, 0},
    {"Type13TwoCards", 7, 0, "", 13, 0, 13, 13, 0},
    {"Type14", 14, 0, "", 14, 0, 14, 14, 0},
    {"Type5", 13, 0, "", 5, 0, 5, 5, 0},
    {"Type4Stand", 5, 0, "VUDDE250_Address=2\n", 4, 0, 4, 4, 0},
    {"LastRowType1", 15, 0, "", 1, 0, 1, 1, 0},
};
// GoogleTest needs case names that are unique and built from letters, digits and underscores, so a
// new row's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(Set, MachineTypes, ::testing::ValuesIn(type_cases),
                         kuvtest::RowName());

TEST_F(MachineSetup, StandOfType4StartsWithItsModelAndOneForce) {
  options("VUDDE250_Address=2\n");
  EXPECT_EQ(set_up(5, 0), 4);
  // Address 2 starts the stand as 672; below, address 1 gives 640 and an empty options file 720.
  EXPECT_EQ(device_calls(), (Calls{"vuddeinit(672)"}));
  // The stand replaces the fixture's three forces by a single one of 1.0, and the selection moves
  // from 2 to 1 to stay inside the table.
  EXPECT_EQ(kalk::messkraefte[0], 1.0);
  EXPECT_EQ(kalk::messkraefte[1], 1.0);
  EXPECT_EQ(kalk::akt.messkraftnr, 1);
  EXPECT_EQ(kalk::akt.messkraft, 1.0);
  options("VUDDE250_Address=1\n");
  set_up(5, 0);
  options("");
  set_up(5, 0);
  // The journal is not cleared between the set-ups, so all three starts are listed in order.
  EXPECT_EQ(device_calls(), (Calls{"vuddeinit(672)", "vuddeinit(640)", "vuddeinit(720)"}));
}

TEST_F(MachineSetup, LastRowStartsNoStand) {
  set_up(15, 0);
  EXPECT_TRUE(device_calls().empty());
}

TEST_F(MachineSetup, Type14AlwaysRunsWithoutReference) {
  // The option says 0, yet type 14 stores 2. The next type follows its option again and gets 1, so
  // the forced value does not stick.
  options("No_Reference=0\n");
  set_up(14, 0);
  EXPECT_EQ(kalk::lauf.ohneReferenz, 2);
  options("No_Reference=1\n");
  set_up(15, 0);
  EXPECT_EQ(kalk::lauf.ohneReferenz, 1);
}

TEST_F(MachineSetup, TwoCardTypeSetsTheSecondInstrument) {
  // Cleared so that the 1 below is known to come from the set-up of the two-card type, not from an
  // earlier state.
  kalk::messsystem.zweitgeraet = 0;
  set_up(7, 0);
  EXPECT_EQ(kalk::lauf.zweikartenmodus, 1);
  EXPECT_EQ(kalk::messsystem.zweitgeraet, 1);
  set_up(15, 0);
  EXPECT_EQ(kalk::lauf.zweikartenmodus, 0);
}

TEST_F(MachineSetup, ModesOfTheVariantTypes) {
  kalk::akt.messsystemmodus = 3;
  // The same row and variant give a seventh output of 1 in mode 1, so the 0 below is the effect of
  // mode 3.
  set_up(4, 2);
  EXPECT_EQ(kalk::akt.messsystemmodus, 3);  // type 6 keeps mode 3 ...
  EXPECT_EQ(out.v[6], 0);                   // ... and shows no variant layout
  set_up(8, 3);
  EXPECT_EQ(kalk::akt.messsystemmodus, 1);  // type 12 has no mode 3
  EXPECT_EQ(kalk::einrichtung_flag_a(), 1);
  // Mode 2 is put in by hand because the set-up before has already brought the mode down to 1.
  kalk::akt.messsystemmodus = 2;
  set_up(6, 1);
  EXPECT_EQ(kalk::akt.messsystemmodus, 1);
  EXPECT_EQ(kalk::einrichtung_flag_a(), 0);
}

TEST_F(MachineSetup, ForceTableHasTwoForcesAtLeast) {
  // Counts of 0 and 1 are both raised to 2. The stand of type 4 is the exception and ends with a
  // count of 1.
  for (double count : {0.0, 1.0}) {
    kalk::messkraefte[0] = count;
    kalk::akt.messkraftnr = 1;
    set_up(15, 0);
    EXPECT_EQ(kalk::messkraefte[0], 2.0);
  }
  // A table that is large enough keeps its count, and the selected force is read from it: number 2
  // gives 1.5.
  kalk::messkraefte[0] = 3;
  kalk::akt.messkraftnr = 2;
  set_up(15, 0);
  EXPECT_EQ(kalk::akt.messkraft, 1.5);
}

TEST_F(MachineSetup, SelectedForceStaysWithinTheForceTable) {
  kalk::akt.messkraftnr = 7;  // from a state file of another force table
  set_up(15, 0);
  // The number is brought to the nearest end, 7 to 3 and -4 to 1, and the force value is taken
  // after that, so number and value agree.
  EXPECT_EQ(kalk::akt.messkraftnr, 3);
  EXPECT_EQ(kalk::akt.messkraft, 2.5);
  kalk::akt.messkraftnr = -4;
  set_up(15, 0);
  EXPECT_EQ(kalk::akt.messkraftnr, 1);
  EXPECT_EQ(kalk::akt.messkraft, 0.5);
}

TEST_F(MachineSetup, InstrumentIndexIsClampedToTheInstrumentList) {
  kalk::messsystem.zweitgeraet = 1;
  // Index 99 ends at the last row, 15, and -3 at row 0. The clamped index is written back, so
  // later users of modellindex see a valid row.
  EXPECT_EQ(set_up(99, 0), 1);
  EXPECT_EQ(kalk::messsystem.modellindex, 15);
  EXPECT_EQ(kalk::messsystem.zweitgeraet, 0);  // the last row has no second instrument
  EXPECT_EQ(set_up(-3, 0), 1);
  EXPECT_EQ(kalk::messsystem.modellindex, 0);
}

TEST_F(MachineSetup, NewTypeLeavesNothingOfThePreviousType) {
  // The chain goes from type 12 to a plain type, then from type 9 to 7 and back to a plain type,
  // so each switch below is set by one step and has to be gone after a later one.
  EXPECT_EQ(set_up(8, 3), 6);
  EXPECT_EQ(kalk::einrichtung.typ12schalter, 1);
  EXPECT_EQ(set_up(15, 0), 1);
  EXPECT_EQ(kalk::einrichtung.typ6variante, 0);
  EXPECT_EQ(kalk::einrichtung.layoutzustand, 0);
  EXPECT_EQ(kalk::einrichtung.typ12schalter, 0);
  EXPECT_EQ(kalk::einrichtung.zweitanzeige, 0);
  EXPECT_EQ(set_up(6, 3), 9);
  EXPECT_EQ(set_up(9, 0), 7);
  EXPECT_EQ(kalk::einrichtung.typ9variante, 0);
  EXPECT_EQ(set_up(15, 0), 1);
  EXPECT_EQ(kalk::einrichtung.typ7schalter, 0);
}

TEST_F(MachineSetup, TablesClearWhatTheInstrumentLacks) {
  // All three are switched on first; row 4 shows that they survive where the instrument has them,
  // row 9 that they are cleared where it has not.
  kalk::messsystem.zweitgeraet = 1;
  kalk::messsystem.yquelle = 1;
  kalk::einrichtung.kanalquelle = 3;
  set_up(4, 0);  // second instrument, Y reading and channel source allowed
  EXPECT_EQ(kalk::messsystem.zweitgeraet, 1);
  EXPECT_EQ(kalk::messsystem.yquelle, 1);
  EXPECT_EQ(kalk::einrichtung.kanalquelle, 3);
  set_up(9, 0);  // none of them
  EXPECT_EQ(kalk::messsystem.zweitgeraet, 0);
  EXPECT_EQ(kalk::messsystem.yquelle, 0);
  EXPECT_EQ(kalk::einrichtung.kanalquelle, 0);
}

TEST_F(MachineSetup, LayoutValuesAndPointOutputFromTheOptions) {
  options(
      "Warning_File=1\nWarning_Record=3\nLast_Pos_RS232=1\nPoints_RS232=2\nFile_RS232=1\n"
      "Testpunkte_einlesen=1\nWait=7\nMITEC=2\nFARBE=1\n");
  // The use of the second serial channel changes to 3 for the second set-up, along with the
  // options.
  kalk::seriell.kanal[1].verwendung = 2;
  kalk::amp.geraetetyp[0] = 8;
  set_up(15, 0);
  EXPECT_EQ(out.v[0], 1);
  EXPECT_EQ(out.v[3], 1);
  EXPECT_EQ(out.v[4], 3);
  EXPECT_EQ(out.v[5], 1);
  EXPECT_EQ(kalk::einrichtung.ausgabemodus, 2);
  EXPECT_EQ(kalk::einrichtung.dateiausgabe, 1);
  EXPECT_EQ(kalk::einrichtung.testmodus, 1);
  EXPECT_EQ(kalk::einrichtung.zeichenpause, 7);
  EXPECT_EQ(kalk::einrichtung.anzeigeart, 2);
  EXPECT_EQ(kalk::einrichtung.farbwert, 41);
  EXPECT_EQ(kalk::par.anzeigevorgabe, 2);
  // The new text replaces the whole options file, so switches missing from it have to fall back to
  // 0 instead of keeping the last set-up's values.
  options("Points_RS232=1\n");
  kalk::seriell.kanal[1].verwendung = 3;
  set_up(15, 0);
  EXPECT_EQ(out.v[0], 0);
  EXPECT_EQ(kalk::einrichtung.ausgabemodus, 1);
  EXPECT_EQ(kalk::einrichtung.dateiausgabe, 0);
  EXPECT_EQ(kalk::einrichtung.testmodus, 0);
}

// The set-up opens the IBR driver kit and hands the polling value over: with
// 1 the adapter reads its module at every call.
TEST_F(MachineSetup, IbrProbeIsSetUpOnlyWhenUsed) {
  sim::ibr::add_module(1, 1, "IMB-im", 0.5);
  kalk::amp.ibrteiler = 1;
  set_up(15, 0);
  // A module is present, but probe type 1 with channel source 0 gives no reason to open the kit.
  EXPECT_FALSE(sim::ibr::is_open());
  kalk::messsystem.tastertyp = 2;
  set_up(15, 0);
  EXPECT_TRUE(sim::ibr::is_open());
  EXPECT_DOUBLE_EQ(IBR_wert(1, 0), 0.5);
  // One call made one read of the module, which shows that the polling value 1 arrived.
  EXPECT_EQ(sim::ibr::read_count(1), 1);
  IBR_wert(2, 0);  // closes the kit
  kalk::messsystem.tastertyp = 1;
  // The second way to need the kit: the probe type is back at 1 and the channel source alone asks
  // for it.
  kalk::einrichtung.kanalquelle = 6;
  set_up(4, 0);  // a row that keeps the channel source
  EXPECT_TRUE(sim::ibr::is_open());
  EXPECT_DOUBLE_EQ(IBR_wert(1, 0), 0.5);
  EXPECT_EQ(sim::ibr::read_count(1), 2);
  // The IBR path leaves no entry in the device journal, so neither the probe card nor a stand was
  // started.
  EXPECT_TRUE(device_calls().empty());
}

TEST_F(MachineSetup, ProbeSettingsFollowTheProbeInterface) {
  kalk::messsystem.tastertyp = 2;
  // The two set-ups differ in their row as well as in the probe type; keep both in mind when an
  // expectation below changes.
  set_up(8, 3);
  EXPECT_EQ(kalk::einrichtung_tastereinstellung(1), 0);
  EXPECT_EQ(kalk::einrichtung_tastereinstellung(2), 1);
  EXPECT_EQ(kalk::einrichtung_tastereinstellung(3), 1);
  EXPECT_EQ(kalk::einrichtung_flag_b(), 1);
  kalk::messsystem.tastertyp = 1;
  set_up(15, 0);
  EXPECT_EQ(kalk::einrichtung_tastereinstellung(1), 1);
  EXPECT_EQ(kalk::einrichtung_tastereinstellung(3), 0);
  EXPECT_EQ(kalk::einrichtung_flag_b(), 0);
}

TEST_F(MachineSetup, ImportsTheCorrectionValueFile) {
  // The import happens inside set_up, so the file has to lie in the working folder before the
  // call.
  kuvtest::write_file(kuvtest::test_folder() + "/kw_lesen.dat",
                      "2\r\n10\r\n0\r\n5\r\n1\r\n2\r\n3\r\n4\r\n5\r\n");
  set_up(15, 0);
  EXPECT_EQ(kalk::korrtab[2][0], 5.0);
  EXPECT_EQ(kalk::korrtab[2][7], 5.0);
  // After the import the file bears another name, so a later set-up finds nothing under the old
  // one to read again.
  EXPECT_TRUE(kuvtest::exists(kuvtest::test_folder() + "/kw_lesen0.dat"));
  EXPECT_FALSE(kuvtest::exists(kuvtest::test_folder() + "/kw_lesen.dat"));
  // The renamed file is removed here because the fixture does not know of it.
  plat::remove_file("kw_lesen0.dat");
}

}  // namespace
