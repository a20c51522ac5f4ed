// The measuring system's configuration screens driven as an operator would:
// the temperature settings with the data logger, the serial channels, the
// instrument change, the laser name, the probe tables and operator names, and
// the channel menu; each reads back what the core holds afterwards.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/objektzugriff.h"
#include "fixture.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kuvxp_fixture.h"
#include "platform/msgbox.h"
#include "sim/almemo.h"

namespace {

using kuvtest::trimmed;

class Messsystem : public kuvtest::RunningProgramTest {
 protected:
  int active(const std::string& label) { return kit->integer(label, AT_activeitem); }
  std::string shown(const std::string& label) { return trimmed(kit->text(label, AT_text)); }
  std::string content(const std::string& label) { return trimmed(kit->text(label, AT_content)); }
  // The texts of the message boxes shown since the last call.
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& box : plat::message_box_log()) out.push_back(trimmed(box.text));
    plat::clear_message_box_log();
    return out;
  }
};

// The data logger on COM1 chosen on the temperature screen switches the
// correction on; opened again the screen shows the logger on its port with
// the core's cycle time and difference.
TEST_F(Messsystem, TemperatureScreenSetsUpTheDataLogger) {
  sim::DataLogger logger(1);
  ASSERT_TRUE(logger.ok());
  logger.follow_machine();
  press("MDaso2_4");
  ASSERT_TRUE(visible("FSet1"));
  EXPECT_EQ(kit->integer("RdbnFSet1_61", AT_active), fnb_MitTemperaturkorrektur());
  press("RdbnFSet1_61");
  choose("PopFSet1_Art", 3);
  press("PushFSet1_OK");
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_FALSE(visible("FSet1"));
  EXPECT_EQ(kalk::akt.temperaturkorrektur, 1);
  EXPECT_EQ(kalk::tempeinst.vorhanden, 1);
  EXPECT_EQ(kalk::tempeinst.port, 1);
  press("MDaso2_4");
  EXPECT_EQ(active("PopFSet1_Art"), 3);
  EXPECT_EQ(kit->integer("RdbnFSet1_61", AT_active), 1);
  EXPECT_EQ(shown("SttFSet1_Com"), "1");
  EXPECT_EQ(std::atoi(content("EdtFSet1_3").c_str()), kalk::tempeinst.zykluszeit);
  EXPECT_NEAR(std::atof(content("EdtFSet1_4").c_str()), kalk::tempeinst.temperaturdifferenz, 0.005);
}

// A cycle time or difference that cannot be taken gets the message, the field
// shows the old value again and the core keeps it; good values are stored.
TEST_F(Messsystem, TemperatureScreenRefusesBadValues) {
  sim::DataLogger logger(1);
  ASSERT_TRUE(logger.ok());
  logger.follow_machine();
  press("MDaso2_4");
  press("RdbnFSet1_61");
  choose("PopFSet1_Art", 3);
  press("PushFSet1_OK");
  const int cycle = kalk::tempeinst.zykluszeit;
  const double difference = kalk::tempeinst.temperaturdifferenz;
  press("MDaso2_4");
  const std::string old_cycle = content("EdtFSet1_3");
  for (const char* bad : {"abc", "5", "61", "7.5", "1e308"}) {
    ASSERT_TRUE(kit->type("EdtFSet1_3", bad));
    press("PushFSet1_OK");
    EXPECT_EQ(messages().size(), 1u) << bad;
    EXPECT_TRUE(visible("FSet1")) << bad;
    EXPECT_EQ(content("EdtFSet1_3"), old_cycle) << bad;
    EXPECT_EQ(kalk::tempeinst.zykluszeit, cycle) << bad;
  }
  for (const char* bad : {"0.005", "-1", "x"}) {
    ASSERT_TRUE(kit->type("EdtFSet1_4", bad));
    press("PushFSet1_OK");
    EXPECT_EQ(messages().size(), 1u) << bad;
    EXPECT_EQ(kalk::tempeinst.temperaturdifferenz, difference) << bad;
  }
  ASSERT_TRUE(kit->type("EdtFSet1_3", "30"));
  ASSERT_TRUE(kit->type("EdtFSet1_4", "0,25"));
  press("PushFSet1_OK");
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(kalk::tempeinst.zykluszeit, 30);
  EXPECT_DOUBLE_EQ(kalk::tempeinst.temperaturdifferenz, 0.25);
}

// Without an instrument that answers the message says so and the screen stays;
// switching the correction off stores that.
TEST_F(Messsystem, TemperatureScreenTellsWhenNoInstrumentAnswers) {
  ::setenv("KUV_COM1", "/nonexistent/tty", 1);
  press("MDaso2_4");
  press("RdbnFSet1_61");
  choose("PopFSet1_Art", 3);
  // The data logger is looked for on its port of the start first, COM1,
  // which has no device here.
  EXPECT_EQ(kalk::messsystem.loggerport, 1);
  press("PushFSet1_OK");
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_TRUE(visible("FSet1"));
  EXPECT_TRUE(visible("SttFSet1_Zustand"));
  EXPECT_EQ(kalk::tempeinst.vorhanden, 0);
  press("RdbnFSet1_62");
  press("PushFSet1_OK");
  EXPECT_FALSE(visible("FSet1"));
  EXPECT_EQ(kalk::akt.temperaturkorrektur, 0);
}

// The temperature unit buttons switch the core between °C and °F.
TEST_F(Messsystem, TemperatureUnitIsChosenOnTheScreen) {
  press("MDaso2_4");
  press("RdbnFSet1_51");
  EXPECT_EQ(kalk::akt.fahrenheit, 1);
  press("RdbnFSet1_52");
  EXPECT_EQ(kalk::akt.fahrenheit, 0);
}

// The serial channels: a kind chosen for channel 1 that channel 2 holds frees
// channel 2; a measuring device of kind 3 takes its fixed line settings; the
// line settings edited show in the channel's text; OK stores the kinds.
TEST_F(Messsystem, SerialChannelsAreSetOnTheirScreen) {
  // The machine's state file holds channel 1 unused and channel 2 with
  // measuring device 2 at 9600,N,8,1.
  kuvtest::restart_with_state_file(kit, [](std::string& file) {
    const size_t kanal = kuvtest::state_block::seriell + offsetof(kalk::seriell_t, kanal);
    kuvtest::put(file, kanal, kalk::kanalsatz_t{4, 3, 1, 2, 1});
    kuvtest::put(file, kanal + sizeof(kalk::kanalsatz_t), kalk::kanalsatz_t{2, 3, 1, 2, 1});
  });
  ASSERT_TRUE(kit);
  press("MDaso2_5");
  ASSERT_TRUE(visible("FEin6"));
  EXPECT_EQ(active("PopEin6_1"), 4);
  EXPECT_EQ(active("PopEin6_2"), 2);
  EXPECT_EQ(shown("SttEin6_Text1"), "");
  EXPECT_EQ(kit->text("SttEin6_Text2", AT_text), " 9600,N,8,1");
  choose("PopEin6_1", 2);
  EXPECT_EQ(active("PopEin6_1"), 2);
  EXPECT_EQ(active("PopEin6_2"), 4);
  EXPECT_EQ(shown("SttEin6_Text2"), "");
  choose("PopEin6_Baud", 4);
  choose("PopEin6_Paritaet", 3);
  EXPECT_EQ(shown("SttEin6_Text1"), "19200,E,8,1");
  choose("PopEin6_2", 3);
  EXPECT_EQ(kit->text("SttEin6_Text2", AT_text), " 9600,O,7,1");
  press("RdbnEin6_K2");
  EXPECT_EQ(active("PopEin6_Baud"), 3);
  EXPECT_EQ(active("PopEin6_Daten"), 1);
  press("PushEin6_OK");
  EXPECT_FALSE(visible("FEin6"));
  EXPECT_EQ(kalk::seriell.kanal[0].verwendung, 2);
  EXPECT_EQ(kalk::seriell.kanal[0].baud, 4);
  EXPECT_EQ(kalk::seriell.kanal[0].paritaet, 3);
  EXPECT_EQ(kalk::seriell.kanal[1].verwendung, 3);
}

// The instrument change shows the measuring system the core holds and hands
// the choices to the core, which takes them at the next start (the message
// says so); the Y reading is offered only where the instrument allows one.
TEST_F(Messsystem, InstrumentChangeSetsUpTheMeasuringSystem) {
  // The machine's state file holds instrument 2 with probe type 1 on
  // instrument type 1.
  kuvtest::restart_with_state_file(kit, [](std::string& file) {
    kuvtest::put(file, kuvtest::state_block::messsystem + offsetof(kalk::messsystem_t, modellindex),
                 int32_t{2});
    kuvtest::put(file, kuvtest::state_block::messsystem + offsetof(kalk::messsystem_t, tastertyp),
                 int32_t{1});
    kuvtest::put(file, kuvtest::state_block::amp + offsetof(kalk::amp_t, geraetetyp), int32_t{1});
  });
  ASSERT_TRUE(kit);
  press("Mi_Wechsel");
  ASSERT_TRUE(visible("FInst"));
  EXPECT_EQ(active("PopInst_Modell"), 2);
  EXPECT_EQ(active("PopInst7"), 1);
  EXPECT_EQ(active("PopInst_Taster"), 2);
  EXPECT_EQ(kit->integer("PopInst_Y", AT_sensitive), 1);
  EXPECT_EQ(trimmed(kit->text("PopInst_Y", AT_text, 2)), "Encoderbox");  // from the language
  choose("PopInst_Modell", 3);
  EXPECT_EQ(kit->integer("PopInst_Y", AT_sensitive), 0);
  choose("PopInst_Modell", 4);
  choose("PopInst_Taster", 3);
  choose("PopInst_Stativ", 2);
  choose("PopInst_Y", 2);
  choose("PopInst7", 6);
  press("PushFInst_Wechsel");
  EXPECT_FALSE(visible("FInst"));
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(kalk::messsystem.modellindex, 4);
  EXPECT_EQ(kalk::messsystem.tastertyp, 2);
  EXPECT_EQ(kalk::messsystem.standart, 1);
  EXPECT_EQ(kalk::messsystem.yquelle, 1);
  EXPECT_EQ(kalk::amp.geraetetyp[0], 6);
}

// The Z source of the instrument change shows the second instrument the
// core holds, is offered only where the instrument allows a second one, and
// goes to the core when the operator changed it.
TEST_F(Messsystem, InstrumentChangeOffersTheZSource) {
  // The machine's state file holds instrument 2 with the IBR probe as its
  // second instrument.
  kuvtest::restart_with_state_file(kit, [](std::string& file) {
    kuvtest::put(file, kuvtest::state_block::messsystem + offsetof(kalk::messsystem_t, modellindex),
                 int32_t{2});
    kuvtest::put(file, kuvtest::state_block::messsystem + offsetof(kalk::messsystem_t, zweitgeraet),
                 int32_t{4});
    kuvtest::put(file,
                 kuvtest::state_block::amp + offsetof(kalk::amp_t, geraetetyp) + sizeof(int32_t),
                 int32_t{5});
  });
  ASSERT_TRUE(kit);
  press("Mi_Wechsel");
  ASSERT_TRUE(visible("FInst"));
  EXPECT_EQ(active("PopInst_Z"), 4);
  EXPECT_EQ(trimmed(kit->text("PopInst_Z", AT_text, 4)), "IBR-Taster");  // from the language
  EXPECT_EQ(kit->integer("PopInst_Z", AT_sensitive), 1);
  choose("PopInst_Modell", 3);
  EXPECT_EQ(kit->integer("PopInst_Z", AT_sensitive), 0);
  EXPECT_EQ(active("PopInst_Z"), 1);
  choose("PopInst_Modell", 2);
  EXPECT_EQ(kit->integer("PopInst_Z", AT_sensitive), 1);
  choose("PopInst_Z", 3);
  press("PushFInst_Wechsel");
  EXPECT_FALSE(visible("FInst"));
  EXPECT_EQ(kalk::messsystem.zweitgeraet, 3);
  EXPECT_EQ(kalk::amp.geraetetyp[1], 4);
  // Unchanged, the source stays as the core holds it: the next start finds
  // the second instrument kind 1 in the state file beside the sub-type 4.
  messages();
  kuvtest::restart_with_state_file(kit, [](std::string& file) {
    kuvtest::put(file, kuvtest::state_block::messsystem + offsetof(kalk::messsystem_t, zweitgeraet),
                 int32_t{1});
  });
  ASSERT_TRUE(kit);
  ASSERT_EQ(kalk::messsystem.zweitgeraet, 1);
  ASSERT_EQ(kalk::amp.geraetetyp[1], 4);
  press("Mi_Wechsel");
  EXPECT_EQ(active("PopInst_Z"), 3);
  press("PushFInst_Wechsel");
  EXPECT_EQ(kalk::messsystem.zweitgeraet, 1);
  EXPECT_EQ(kalk::amp.geraetetyp[1], 4);
  // An instrument without a second one: none.
  press("Mi_Wechsel");
  choose("PopInst_Modell", 3);
  press("PushFInst_Wechsel");
  EXPECT_EQ(kalk::messsystem.zweitgeraet, 0);
  EXPECT_EQ(kalk::messsystem.modellindex, 3);
  messages();
}

// The resolution window shows the core's scale selections of the two
// counter channels and the channels read; OK stores the choices.
TEST_F(Messsystem, ResolutionWindowStoresTheScaleSelections) {
  int s[7] = {};
  fnv_Radio(0, &s[1], &s[2], &s[3], &s[4], &s[5], &s[6]);
  press("Mi_FSet2");
  ASSERT_TRUE(visible("FSet2"));
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(kit->integer("RdbnFSet2_1" + std::to_string(k), AT_active), k == s[1] ? 1 : 0) << k;
    EXPECT_EQ(kit->integer("RdbnFSet2_2" + std::to_string(k), AT_active), k == s[4] ? 1 : 0) << k;
  }
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(kit->integer("RdbnFSet2_3" + std::to_string(k), AT_active), k == s[3] ? 1 : 0) << k;
  EXPECT_EQ(shown("RdbnFSet2_13"), "0.002 mm");
  press("RdbnFSet2_13");
  press("RdbnFSet2_24");
  press("RdbnFSet2_32");
  press("PushFSet2_OK");
  EXPECT_FALSE(visible("FSet2"));
  int t[7] = {};
  fnv_Radio(0, &t[1], &t[2], &t[3], &t[4], &t[5], &t[6]);
  EXPECT_EQ(t[1], 3);
  EXPECT_EQ(t[4], 4);
  EXPECT_EQ(t[3], 2);
  EXPECT_EQ(t[2], s[2]);
  EXPECT_EQ(t[5], s[5]);
  EXPECT_EQ(kalk::akt.messsystemmodus, 2);
  press("Mi_FSet2");
  EXPECT_EQ(kit->integer("RdbnFSet2_13", AT_active), 1);
  EXPECT_EQ(kit->integer("RdbnFSet2_24", AT_active), 1);
  EXPECT_EQ(kit->integer("RdbnFSet2_32", AT_active), 1);
  // OK without a change leaves the task's mode as the core set it: the next
  // start finds mode 3 in the state file.
  press("PushFSet2_OK");
  kuvtest::restart_with_state_file(kit, [](std::string& file) {
    kuvtest::put(file, kuvtest::state_block::akt + offsetof(kalk::akt_t, messsystemmodus),
                 int32_t{3});
  });
  ASSERT_TRUE(kit);
  ASSERT_EQ(kalk::akt.messsystemmodus, 3);
  press("Mi_FSet2");
  press("PushFSet2_OK");
  EXPECT_FALSE(visible("FSet2"));
  EXPECT_EQ(kalk::akt.messsystemmodus, 3);
}

// The temperature of the gauge blocks: shown as the core holds it (at the
// reference point the setting standard's) in the unit of the task; a text
// that is no temperature from 1 to 35 degrees Celsius gets the message and
// the held one stays; a good one is stored. The measuring screen's
// temperature key opens the same window.
TEST_F(Messsystem, GaugeBlockTemperatureIsEnteredOnItsScreen) {
  // At the reference point, in degrees Celsius: the program's start.
  ASSERT_EQ(kalk::akt.mstelle, 0);
  ASSERT_EQ(kalk::akt.fahrenheit, 0);
  // The operator entered 21.5 before.
  press("Mi_FSet5");
  ASSERT_TRUE(visible("FSet5"));
  ASSERT_TRUE(kit->type("EdtFSet5_1", "21.5"));
  press("PushFSet5_OK");
  ASSERT_FALSE(visible("FSet5"));
  press("Mi_FSet5");
  ASSERT_TRUE(visible("FSet5"));
  EXPECT_EQ(content("EdtFSet5_1"), "21.5");
  EXPECT_EQ(kit->text("SttFSet5_E", AT_text),
            "\xB0"
            "C");
  for (const char* bad : {"abc", "40", "0.5", "1e1", "  "}) {
    ASSERT_TRUE(kit->type("EdtFSet5_1", bad));
    press("PushFSet5_OK");
    EXPECT_EQ(messages().size(), 1u) << bad;
    EXPECT_TRUE(visible("FSet5")) << bad;
    EXPECT_EQ(content("EdtFSet5_1"), "21.5") << bad;
    EXPECT_DOUBLE_EQ(kalk::glob.temperatur_normal, 21.5) << bad;
  }
  ASSERT_TRUE(kit->type("EdtFSet5_1", "22,5"));
  press("PushFSet5_OK");
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_FALSE(visible("FSet5"));
  EXPECT_DOUBLE_EQ(kalk::glob.temperatur_normal, 22.5);
  // In degrees Fahrenheit at point 2 of the task, as the machine's state
  // file holds them for the next start; the measuring screen's key.
  kuvtest::restart_with_state_file(kit, [](std::string& file) {
    kuvtest::put(file, kuvtest::state_block::akt + offsetof(kalk::akt_t, fahrenheit), int32_t{1});
    kuvtest::put(file, kuvtest::state_block::akt + offsetof(kalk::akt_t, mstelle), int32_t{2});
  });
  ASSERT_TRUE(kit);
  ASSERT_EQ(kalk::akt.fahrenheit, 1);
  ASSERT_EQ(kalk::akt.mstelle, 2);
  ASSERT_DOUBLE_EQ(kalk::glob.temperatur_lehre, 20.0);
  const double normal = kalk::glob.temperatur_normal;
  SetzeSensitive("Thermo_Model", 1);
  SetzeVisible("FMeas", 1, 0);
  press("Thermo_Model");
  ASSERT_TRUE(visible("FSet5"));
  EXPECT_EQ(content("EdtFSet5_1"), "68.0");
  EXPECT_EQ(kit->text("SttFSet5_E", AT_text),
            "\xB0"
            "F");
  ASSERT_TRUE(kit->type("EdtFSet5_1", "77"));
  press("PushFSet5_OK");
  EXPECT_FALSE(visible("FSet5"));
  EXPECT_DOUBLE_EQ(kalk::glob.temperatur_lehre, 25.0);
  EXPECT_DOUBLE_EQ(kalk::glob.temperatur_normal, normal);
}

// The laser's name: shown as the core keeps it, a typed name stored with OK,
// an empty one refused with the message.
TEST_F(Messsystem, LaserNameIsKeptOnItsScreen) {
  // The machine's state file keeps the laser's name.
  kuvtest::restart_with_state_file(kit, [](std::string& file) {
    char name[sizeof kalk::konf.lasername] = "SIOS SP 2000";
    kuvtest::put(file, kuvtest::state_block::konf + offsetof(kalk::konf_t, lasername), name);
  });
  ASSERT_TRUE(kit);
  press("Mi_FSet7");
  ASSERT_TRUE(visible("FSet7"));
  EXPECT_EQ(content("EdtFSet7_Name"), "SIOS SP 2000");
  ASSERT_TRUE(kit->type("EdtFSet7_Name", "  "));
  press("PushFSet7_OK");
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_STREQ(kalk::konf.lasername, "SIOS SP 2000");
  EXPECT_EQ(content("EdtFSet7_Name"), "SIOS SP 2000");
  ASSERT_TRUE(kit->type("EdtFSet7_Name", "ZLM 800"));
  press("PushFSet7_OK");
  EXPECT_FALSE(visible("FSet7"));
  EXPECT_STREQ(kalk::konf.lasername, "ZLM 800");
}

// The T-probe table: typed entries are added in order, a bad one refused
// with the message, the entry chosen deleted and the table stored.
TEST_F(Messsystem, ProbeTableIsEditedOnItsScreen) {
  press("MDaso3_Velkar");
  ASSERT_TRUE(visible("FConf1_T"));
  const size_t before = kit->items("LstbFConf1_T").size();
  for (const char* d : {"5", "2"}) {
    ASSERT_TRUE(kit->type("EdtFConf1_W1_T", d));
    ASSERT_TRUE(kit->type("EdtFConf1_W2_T", "30"));
    ASSERT_TRUE(kit->type("EdtFConf1_W3_T", "T1"));
    press("PushFConf1_H_T");
  }
  ASSERT_EQ(kit->items("LstbFConf1_T").size(), before + 2);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  for (const char* bad : {"abc", "0", "10000"}) {
    ASSERT_TRUE(kit->type("EdtFConf1_W1_T", bad));
    ASSERT_TRUE(kit->type("EdtFConf1_W2_T", "30"));
    press("PushFConf1_H_T");
    EXPECT_EQ(messages().size(), 1u) << bad;
    EXPECT_EQ(kit->items("LstbFConf1_T").size(), before + 2) << bad;
  }
  choose("LstbFConf1_T", 1);
  press("PushFConf1_Ggg_T");
  EXPECT_EQ(kit->items("LstbFConf1_T").size(), before + 1);
  press("PushFConf1_OK_T");
  EXPECT_FALSE(visible("FConf1_T"));
  EXPECT_EQ(fnl_AskParam2Text(185, nullptr, 0), static_cast<int>(before) + 1);
}

// The accessory kits: an entry added and the table stored.
TEST_F(Messsystem, ProbeSetTableIsEditedOnItsScreen) {
  press("MDaso3_Velkar2");
  ASSERT_TRUE(visible("FConf1_T2"));
  const size_t before = kit->items("LstbFConf1_T2").size();
  ASSERT_TRUE(kit->type("EdtFConf1_W1_T2", "12"));
  ASSERT_TRUE(kit->type("EdtFConf1_W2_T2", "4"));
  ASSERT_TRUE(kit->type("EdtFConf1_W3_T2", "2"));
  press("PushFConf1_H_T2");
  ASSERT_EQ(kit->items("LstbFConf1_T2").size(), before + 1);
  press("PushFConf1_Ggg_T2");  // nothing chosen: nothing deleted
  EXPECT_EQ(kit->items("LstbFConf1_T2").size(), before + 1);
  press("PushFConf1_OK_T2");
  EXPECT_EQ(fnl_AskParam2Text(186, nullptr, 0), static_cast<int>(before) + 1);
}

// The operator names: a name added and chosen becomes the task's operator
// when the operator box is ticked.
TEST_F(Messsystem, OperatorNamesAreEditedOnTheirScreen) {
  press("Mi_FConf1_Op");
  ASSERT_TRUE(visible("FConf1_Op"));
  ASSERT_TRUE(kit->type("EdtFConf1_Op", "M. Keller"));
  press("PushFConf1_H_Op");
  std::vector<std::string> names = kit->items("LstbFConf1_Op");
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(trimmed(names.back()), "M. Keller");
  choose("LstbFConf1_Op", static_cast<int>(names.size()));
  press("Cb_Operator");
  press("PushFConf1_OK_Op");
  EXPECT_FALSE(visible("FConf1_Op"));
  EXPECT_EQ(trimmed(kalk::amp.bediener), "M. Keller");
}

// The check table of the measuring-force instrument: the four values of a row
// typed and taken come back as the core put them in order; a value that is
// not a number is refused with the message; Save stores the table.
TEST_F(Messsystem, ForceCheckTableIsEditedOnItsScreen) {
  press("MDaso3_16");
  ASSERT_TRUE(visible("FConf12"));
  choose("PopC12_Zeile", 2);
  press("RdbnC12_2");
  for (const auto& [field, text] : std::vector<std::pair<std::string, std::string>>{
           {"EdtC12_1", "2"}, {"EdtC12_2", "1"}, {"EdtC12_3", "3"}, {"EdtC12_4", "0.06"}})
    ASSERT_TRUE(kit->type(field, text));
  press("PushC12_Ueb");
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(content("EdtC12_1"), "1.0000");
  EXPECT_EQ(content("EdtC12_2"), "2.0000");
  EXPECT_EQ(content("EdtC12_3"), "2.0000");
  EXPECT_EQ(content("EdtC12_4"), "0.0500");
  ASSERT_TRUE(kit->type("EdtC12_3", "abc"));
  press("PushC12_Ueb");
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(content("EdtC12_3"), "2.0000");
  press("PushC12_Sp");
  EXPECT_FALSE(visible("FConf12"));
  EXPECT_DOUBLE_EQ(kalk::amp.messkraftpruefung[2][5], 1.0);
  EXPECT_DOUBLE_EQ(kalk::amp.messkraftpruefung[2][7], 2.0);
}

// The service screen opens its settings only with a service password of the
// options file (case aside); there the site folder shows, the path test
// fills its field and the instrument change opens.
TEST_F(Messsystem, ServiceScreenOpensWithThePasswordOnly) {
  kuvtest::write_file("kuvxp.ini",
                      "SERVICEPASS1=$6$kuvtest$NC322QMez/CEZScO4fu8Z1UgDiQ5KW0THoch0ZGtm8Ljc/"
                      "cZ4tyEtqXYDRrWphBQDXKLe2r04CPQjBojqCgbE0\r\n");
  press("M3_S");
  ASSERT_TRUE(visible("FService"));
  EXPECT_FALSE(visible("GboxService"));
  ASSERT_TRUE(kit->type("EdtService_Passwort", "servic"));
  press("PushService_Pruefen");
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_FALSE(visible("GboxService"));
  EXPECT_EQ(content("EdtService_Passwort"), "");
  ASSERT_TRUE(kit->type("EdtService_Passwort", "Service"));
  press("PushService_Pruefen");
  EXPECT_EQ(messages(), std::vector<std::string>{});
  ASSERT_TRUE(visible("GboxService"));
  EXPECT_FALSE(shown("SttService_Ordner").empty());
  press("PushService_Pfadtest");
  EXPECT_EQ(content("EdtService_Pfadtest").substr(0, 20), "a123456789b123456789");
  ASSERT_TRUE(kit->type("EdtService_Datei", std::string(41, 'x')));
  press("PushService_Datei");
  EXPECT_EQ(messages().size(), 1u);
  press("PushService_Geraet");
  EXPECT_FALSE(visible("FService"));
  EXPECT_TRUE(visible("FInst"));
  // Without a box on the serial ports the search shows none.
  for (int n = 3; n <= 39; ++n)
    ::setenv(("KUV_COM" + std::to_string(n)).c_str(), "/nonexistent/tty", 1);
  press("PushInst_Encoder");
  EXPECT_EQ(shown("SttInst_Encoder"), "-");
}

// A size added to setting-standard table 1 is stored by the apply key, which
// the screen offers only after an entry was added; the screen stays.
TEST_F(Messsystem, ApplyKeyStoresTheSizesJustAdded) {
  press("MDaso3_3");
  ASSERT_TRUE(visible("FConf1"));
  EXPECT_EQ(kit->integer("PushFConf1_GggJ", AT_sensitive), 0);
  const int before = static_cast<int>(kalk::normal1[0]);
  ASSERT_TRUE(kit->type("EdtFConf1_Wert_J", "12.5"));
  press("PushFConf1_H_J");
  ASSERT_EQ(kit->integer("PushFConf1_GggJ", AT_sensitive), 1);
  EXPECT_EQ(static_cast<int>(kalk::normal1[0]), before);
  press("PushFConf1_GggJ");
  EXPECT_EQ(static_cast<int>(kalk::normal1[0]), before + 1);
  EXPECT_EQ(kit->integer("PushFConf1_GggJ", AT_sensitive), 0);
  EXPECT_TRUE(visible("FConf1"));
}

// The channel menu: all channels off, on with channel X4, on with the fifth
// channel, channel X4 switched; the channel window shows the core's
// channels afterwards.
TEST_F(Messsystem, ChannelMenuSwitchesTheCounterChannels) {
  // The counter card of the options' default unit.
  ASSERT_EQ(fnl_OptionWert(28), 220);
  press("MDaso2_2_OFF");
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(*kalk::zaehlkanalflag(n), 0) << n;
  EXPECT_TRUE(visible("FEin4"));
  EXPECT_EQ(kit->integer("RdbnEin4_1", AT_active), 1);  // the task runs on-line
  EXPECT_EQ(kit->integer("RdbnEin4_2", AT_active), 0);
  // The X4 items show on machines with a fourth channel only.
  SetzeVisible("MDaso2_2_ON_X4", 1, 0);
  press("MDaso2_2_ON_X4");
  EXPECT_EQ(*kalk::zaehlkanalflag(1), 1);
  EXPECT_EQ(*kalk::zaehlkanalflag(4), 1);
  EXPECT_EQ(*kalk::zaehlkanalflag(5), 0);
  press("MDaso2_2_ON_ZME");
  EXPECT_EQ(*kalk::zaehlkanalflag(5), 1);
  SetzeVisible("MDaso2_2_X4", 1, 0);
  press("MDaso2_2_X4");
  EXPECT_EQ(*kalk::zaehlkanalflag(4), 0);
  press("MDaso2_2_X4");
  EXPECT_EQ(*kalk::zaehlkanalflag(4), 1);
}

}  // namespace
