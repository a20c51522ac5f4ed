// The program's data exchange on a private session bus: partner kinds, the
// client settings file, a job of the partner tool from initiate to the end of
// the measurement, the client towards the ahp.ini partner, and the refused
// executes. The core's calls are recorded by a stand-in of the test.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "app/datenaustausch.h"
#include "app/nachbarn.h"
#include "app/shell.h"
#include "dialogkit/testdriver.h"
#include "fixture.h"
#include "platform/clock.h"
#include "platform/dde.h"
#include "platform/msgbox.h"
#include "row_name.h"
#include "session_bus.h"

namespace dde = plat::dde;

namespace {

// What the stand-in of the core was asked.
std::vector<std::string> g_core_calls;
int g_read_result = 0;

// Stand-ins of the core's calls that the data exchange makes, put into the
// program's table of core calls for each case of the shell.
int record_read(int a) {
  g_core_calls.push_back("PmueFileLesen " + std::to_string(a));
  return g_read_result;
}
int partner_poke(int32_t* flag) {
  g_core_calls.push_back("MesysPoke");
  if (flag) *flag = 1;
  return 12;
}
void to_partner(int a) { g_core_calls.push_back("ZuMesys " + std::to_string(a)); }
int program_data(int a) {
  g_core_calls.push_back("KuvDaten " + std::to_string(a));
  return 0;
}

// True when the stand-in of the core was asked this.
bool called(const std::string& call) {
  for (const std::string& c : g_core_calls)
    if (c == call) return true;
  return false;
}

// The program's top-level hook as far as data exchange goes.
int window_hook(void*, DM_Message* m) {
  if (m->message >= DM_WM_DDE_FIRST && m->message <= DM_WM_DDE_LAST) return DDENachricht(m);
  return 1;
}

struct KindCase {
  const char* received;
  int kind;
};

const KindCase kind_cases[] = {
    {"MESYS3", 1}, {"CALVIN", 2}, {"MANAGER", 3}, {"PMSYSTEM", 3}, {"PRODV", 4}, {"QMSOFT", 6},
    {"AHP", 8},    {"AHP1", 9},   {"AHP2", 10},   {"M", 3},        {"P", 4},     {"AH", 8},
    {"MESYS33", 0}, {"BREL_W", 0}, {"", 0},       {"mesys3", 0},
};

class PartnerKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(PartnerKind, FromTheReceivedName) { EXPECT_EQ(DDEPartnerart(GetParam().received), GetParam().kind); }

INSTANTIATE_TEST_SUITE_P(Names, PartnerKind, ::testing::ValuesIn(kind_cases),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                           std::string n = info.param.received;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return "n" + std::to_string(info.index) + "_" + (n.empty() ? "empty" : n);
                         });

TEST(AhpIni, LastLinesWinBlanksDroppedValuesCut) {
  std::string long_service(60, 'S');
  kuvtest::write_file(kuvtest::test_folder() + "/ahp.ini",
                      " service = ERST\r\ntopic = EN DE\r\nSERVICE=" + long_service + "\r\nxTOPIC=NEIN\r\n");
  char app[64], topic[32];
  DDEAhpIniLesen(app, sizeof app, topic, sizeof topic);
  EXPECT_EQ(std::string(app), std::string(47, 'S'));
  EXPECT_STREQ(topic, "ENDE");
}

TEST(AhpIni, MissingFileGivesTheDefaultsAndIsCreated) {
  char app[64], topic[32];
  DDEAhpIniLesen(app, sizeof app, topic, sizeof topic);
  EXPECT_STREQ(app, "AHzINIFILE1           ");
  EXPECT_STREQ(topic, "AHzINIFILE2           ");
  EXPECT_TRUE(kuvtest::exists(kuvtest::test_folder() + "/ahp.ini"));
}

TEST(JobText, BoundedAndPrintable) {
  EXPECT_EQ(DDEAuftragstextPruefen("[job] c:\\kuv_nt"), 1);
  EXPECT_EQ(DDEAuftragstextPruefen(std::string(dde_auftragstext_max, 'a').c_str()), 1);
  EXPECT_EQ(DDEAuftragstextPruefen(std::string(dde_auftragstext_max + 1, 'a').c_str()), 0);
  EXPECT_EQ(DDEAuftragstextPruefen("a\x01" "b"), 0);
  EXPECT_EQ(DDEAuftragstextPruefen(nullptr), 0);
}

class Shell : public ::testing::Test {
 protected:
  // Whether the kit runs its view (on Qt's off-screen platform).
  virtual bool screen() const { return false; }
  void SetUp() override {
    if (!ddetest::have_session_bus()) GTEST_SKIP() << "dbus-run-session is missing: no session bus to test on";
    g_core_calls.clear();
    g_read_result = 0;
    kern_aufrufe.fnl_PmueFileLesen = record_read;
    kern_aufrufe.fni_MesysPoke = partner_poke;
    kern_aufrufe.fnv_ZuMesys = to_partner;
    kern_aufrufe.fnl_KuvDaten = program_data;
    kuvtest::write_file(kuvtest::test_folder() + "/sicht.lua", kuvtest::read_file(kuvtest::source_file("dde/sicht.lua")));
    if (screen()) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    kit = std::make_unique<dialogkit::test::Driver>(screen());
    ASSERT_EQ(kit->screen(), screen());
    ASSERT_TRUE(kit->load("sicht.dll", {{"DDEMessen", reinterpret_cast<DM_FuncPtr>(&DDEMessen)}}));
    ASSERT_TRUE(kit->start());
    DM_InstallHook(DM_HOOK_TOPLEVEL, window_hook, nullptr);
    window = DM_GetToolkitData(DM_PathToID(0, "FKuv"), DM_TOOLKIT_WINDOW_HANDLE);
    ASSERT_EQ(DDEStarten(window, &external_mode), 1);
  }
  void TearDown() override {
    DDEBeenden();
    DDEZustandZuruecksetzen();
    DM_InstallHook(DM_HOOK_TOPLEVEL, nullptr, nullptr);
    kit.reset();
  }
  // Turns the layer's loop and the kit's queue until the condition holds.
  template <typename Done> bool turn_until(Done done, int milliseconds = 10000) {
    uint64_t end = plat::ticks_ms() + static_cast<uint64_t>(milliseconds);
    while (!done() && plat::ticks_ms() < end) {
      dde::process(5);
      kit->run_until_idle();
    }
    return done();
  }
  std::string events() { return kit->text("Ereignisse", AT_value); }

  std::unique_ptr<dialogkit::test::Driver> kit;
  void* window = nullptr;
  int external_mode = 0;
};

TEST_F(Shell, QualitySystemJobFromInitiateToTheEndOfTheMeasurement) {
  ddetest::Background partner =
      ddetest::start_background({DDEPARTNER, "--app", "MESYS3", "--topic", "MESSEN", "--job", "[auftrag]"});
  ASSERT_TRUE(turn_until([&] { return events().find("1004=") != std::string::npos; })) << events();
  EXPECT_EQ(events(), "1004=12,1,Fehler  12;");
  EXPECT_EQ(external_mode, -1);
  EXPECT_EQ(kit->integer("GCD", AT_value), -1);
  EXPECT_EQ(dde_zustand().partnerart, 1);
  EXPECT_EQ(shell.dde_partnerart, 1);  // what the measuring screens read
  EXPECT_EQ(dde_zustand().auftrag, -2);
  EXPECT_STREQ(dde_zustand().auftragstext, "[auftrag]");
  EXPECT_TRUE(called("PmueFileLesen 1"));
  EXPECT_FALSE(called("ZuMesys 2"));
  // The operator has finished: the dialog's rules end the job.
  EXPECT_EQ(DDEMessen(window, 3, nullptr), 1);
  EXPECT_TRUE(called("ZuMesys 2"));
  std::string out;
  int rc = partner.finish(out);
  EXPECT_EQ(rc, 0) << out;
  EXPECT_NE(out.find("ack 0x0000"), std::string::npos) << out;
  // The partner's terminate saves the core's state and ends the program.
  ASSERT_TRUE(turn_until([] { return called("KuvDaten 0"); })) << out;
  EXPECT_EQ(dde_zustand().gespraech, 0);
  EXPECT_EQ(shell.dde_partnerart, 1);  // kept after the conversation
}

TEST_F(Shell, SecondInitiateWhileOpenIsNotAnswered) {
  ddetest::Background first = ddetest::start_background({DDEPARTNER, "--app", "CALVIN", "--wait-ms", "3000"});
  ASSERT_TRUE(turn_until([&] { return events().find("1004=") != std::string::npos; })) << events();
  std::string out;
  EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", "MESYS3"}, out), 1) << out;
  EXPECT_EQ(dde_zustand().partnerart, 2);
  EXPECT_EQ(shell.dde_partnerart, 2);  // the second partner does not replace the first
  EXPECT_EQ(kit->integer("GCD", AT_value), -3);
  EXPECT_EQ(kit->integer("GboxNextA4", AT_visible), 1);
  EXPECT_EQ(kit->text("PushNextA8", AT_text), "CALVIN");
  DDEMessen(window, 1, nullptr);
  EXPECT_EQ(first.finish(out), 0) << out;
}

TEST_F(Shell, AhpJobEndsWithTheClientTowardsTheAhpIniPartner) {
  kuvtest::write_file(kuvtest::test_folder() + "/ahp.ini", "SERVICE=QSPARTNER\r\nTOPIC=ENDE\r\n");
  ddetest::Background server = ddetest::start_background({DDEPARTNER, "--serve", "QSPARTNER", "--wait-ms", "8000"});
  ASSERT_TRUE(turn_until([] { return ddetest::name_has_owner("de.kuv.dde.QSPARTNER"); }));
  ddetest::Background client =
      ddetest::start_background({DDEPARTNER, "--app", "AHP", "--job", "[ahp]", "--wait-ms", "1500"});
  ASSERT_TRUE(turn_until([&] { return events().find("1004=") != std::string::npos; })) << events();
  EXPECT_EQ(events(), "1004=12,0,Fehler  12;");
  EXPECT_EQ(DDEMessen(window, 1, nullptr), 1);
  EXPECT_EQ(dde_zustand().client_zustand, 2);
  // A stray acknowledgement of a window that is none of the client's servers
  // neither ends nor repeats the client's conversation.
  DM_Message stray{window, dde::WM_DDE_ACK, 0xBAD0, 0};
  EXPECT_EQ(DM_SendHookMessage(DM_HOOK_TOPLEVEL, &stray), 0);
  EXPECT_EQ(dde_zustand().client_zustand, 2);
  std::string out;
  EXPECT_EQ(server.finish(out), 0) << out;
  EXPECT_NE(out.find("execute " + std::string(dde_client_befehl)), std::string::npos) << out;
  EXPECT_NE(out.find("terminated by the partner"), std::string::npos) << out;
  std::string client_out;
  client.finish(client_out);
  EXPECT_NE(client_out.find("ack 0x8000"), std::string::npos) << client_out;
  turn_until([] { return dde::conversations() == 0; }, 2000);
  EXPECT_EQ(dde_zustand().client_zustand, 0);
  // Kind 8: the partner's terminate closes the conversation, the program runs on.
  EXPECT_FALSE(called("KuvDaten 0"));
  EXPECT_EQ(dde_zustand().gespraech, 0);
  // The client is ready for the next server.
  ddetest::Background next = ddetest::start_background({DDEPARTNER, "--serve", "QSPARTNER", "--wait-ms", "8000"});
  ASSERT_TRUE(turn_until([] { return ddetest::name_has_owner("de.kuv.dde.QSPARTNER"); }));
  DDEClientStarten();
  EXPECT_EQ(next.finish(out), 0) << out;
  EXPECT_NE(out.find("execute " + std::string(dde_client_befehl)), std::string::npos) << out;
}

// A server of the client that never acknowledges the client's EXECUTE
// holds the client only for its bound: then the client terminates the
// conversation and the next partner's job is answered again.
TEST_F(Shell, ClientGivesUpAServerThatNeverAcknowledgesItsExecute) {
  kuvtest::write_file(kuvtest::test_folder() + "/ahp.ini", "SERVICE=QSPARTNER\r\nTOPIC=ENDE\r\n");
  ddetest::Background server = ddetest::start_background(
      {DDEPARTNER, "--serve", "QSPARTNER", "--no-ack", "--wait-ms", "8000"});
  ASSERT_TRUE(turn_until([] { return ddetest::name_has_owner("de.kuv.dde.QSPARTNER"); }));
  std::string out;
  ddetest::Background client =
      ddetest::start_background({DDEPARTNER, "--app", "AHP", "--job", "[ahp]", "--wait-ms", "300"});
  ASSERT_TRUE(turn_until([&] { return events().find("1004=") != std::string::npos; })) << events();
  EXPECT_EQ(DDEMessen(window, 1, nullptr), 1);
  EXPECT_EQ(dde_zustand().client_zustand, 2);
  client.finish(out);
  ASSERT_TRUE(turn_until([] { return dde_zustand().gespraech == 0; })) << out;
  // Within the bound the client waits and no partner is answered.
  EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", "AHP", "--job", ""}, out), 1) << out;
  {
    plat::FakeClock later(plat::LocalTime{}, 1);
    later.advance_ms(plat::ticks_ms() + dde_client_wartezeit_ms);
    plat::set_clock(&later);
    EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", "AHP", "--job", ""}, out), 0) << out;
    plat::set_clock(nullptr);
  }
  EXPECT_NE(out.find("initiate accepted"), std::string::npos) << out;
  EXPECT_EQ(dde_zustand().client_zustand, 0);
  EXPECT_EQ(server.finish(out), 0) << out;
  EXPECT_NE(out.find("execute " + std::string(dde_client_befehl)), std::string::npos) << out;
  EXPECT_NE(out.find("terminated by the partner"), std::string::npos) << out;
}

TEST_F(Shell, ProdvFirstTerminateOnlyArmsTheSecondEndsTheProgram) {
  std::string out;
  ddetest::Background partner = ddetest::start_background({DDEPARTNER, "--app", "PRODV", "--job", "[prodv]"});
  ASSERT_TRUE(turn_until([&] { return events().find("1004=") != std::string::npos; })) << events();
  DDEMessen(window, 1, nullptr);
  EXPECT_EQ(partner.finish(out), 0) << out;
  ASSERT_TRUE(turn_until([] { return dde_zustand().ende_angefordert == 1; })) << out;
  EXPECT_FALSE(called("KuvDaten 0"));
  // A second initiate of PRODV is answered; its terminate ends the program.
  EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", "PRODV", "--job", ""}, out), 0) << out;
  ASSERT_TRUE(turn_until([] { return called("KuvDaten 0"); })) << out;
}

TEST_F(Shell, EndTopicQueuesOneEndEventAndIsNotAnswered) {
  std::string out;
  EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", "MESYS3", "--topic", "ENDE_BREL"}, out), 1) << out;
  kit->run_until_idle();
  EXPECT_EQ(events(), "1002=10,nil,nil;");
  EXPECT_EQ(dde_zustand().gespraech, 0);
}

TEST_F(Shell, UnreadableTaskFileGetsANegativeAckAndNoJob) {
  g_read_result = 19;
  std::string out;
  EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", "MESYS3"}, out), 0) << out;
  EXPECT_NE(out.find("ack 0x0000"), std::string::npos) << out;
  kit->run_until_idle();
  EXPECT_EQ(events(), "");
  EXPECT_EQ(dde_zustand().auftrag, -1);
}

// A partner that leaves the bus without its terminate (dbus-send after its
// call) does not leave the server in a conversation nobody can end: for the
// AHP kind the program runs on and answers the next partner.
TEST_F(Shell, PartnerLeavingWithoutTerminateFreesTheServer) {
  {
    ddetest::RawPartner partner;
    QList<QVariant> r = partner.call("de.kuv.dde.AHP", "Initiate", {QString("AHP"), QString("MESSEN")});
    ASSERT_EQ(r.size(), 3);
    ASSERT_TRUE(r[0].toBool());
    EXPECT_EQ(dde_zustand().gespraech, 1);
  }
  ASSERT_TRUE(turn_until([] { return dde_zustand().gespraech == 0; }));
  EXPECT_FALSE(called("KuvDaten 0"));
  std::string out;
  EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", "AHP", "--job", ""}, out), 0) << out;
  EXPECT_NE(out.find("initiate accepted"), std::string::npos) << out;
}

// A partner that leaves the bus during its job ends only the conversation:
// the operator is told, the job and its points stay, the program runs on.
TEST_F(Shell, PartnerLeavingDuringItsJobEndsOnlyTheConversation) {
  plat::clear_message_box_log();
  {
    ddetest::RawPartner partner;
    QList<QVariant> r = partner.call("de.kuv.dde.MESYS3", "Initiate", {QString("MESYS3"), QString("MESSEN")});
    ASSERT_EQ(r.size(), 3);
    ASSERT_TRUE(r[0].toBool());
    partner.call("de.kuv.dde.MESYS3", "Execute", {QVariant(r[1].toUInt()), QString("[auftrag]")});
    ASSERT_TRUE(turn_until([&] { return events().find("1004=") != std::string::npos; })) << events();
  }
  ASSERT_TRUE(turn_until([] { return dde_zustand().gespraech == 0; }));
  kit->run_until_idle();
  EXPECT_FALSE(called("KuvDaten 0"));
  EXPECT_EQ(events(), "1004=12,1,Fehler  12;");
  EXPECT_EQ(dde_zustand().auftrag, -2);
  auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("aufgenommenen Punkte bleiben"), std::string::npos) << boxes[0].text;
  // The operator ends the measurement: the result file is still written.
  EXPECT_EQ(DDEMessen(window, 1, nullptr), 1);
  EXPECT_TRUE(called("ZuMesys 0"));
  // The next partner is answered.
  std::string out;
  EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", "CALVIN", "--job", ""}, out), 0) << out;
  EXPECT_NE(out.find("initiate accepted"), std::string::npos) << out;
}

// A job that is open belongs to its partner: until the operator has ended
// it, a second partner (another connection to the bus) gets no conversation
// and starts no job over it, whether the first partner is still in its
// conversation or has left the bus; the job keeps its kind and its task.
struct OpenJob {
  const char* name;
  bool first_leaves;
  const char* second;  // the second partner's application
};

class JobOpen : public Shell, public ::testing::WithParamInterface<OpenJob> {};

TEST_P(JobOpen, BelongsToItsPartnerUntilTheOperatorEndsIt) {
  const OpenJob& c = GetParam();
  plat::clear_message_box_log();
  auto first = std::make_unique<ddetest::RawPartner>();
  QList<QVariant> r = first->call("de.kuv.dde.MESYS3", "Initiate", {QString("MESYS3"), QString("MESSEN")});
  ASSERT_EQ(r.size(), 3);
  ASSERT_TRUE(r[0].toBool());
  first->call("de.kuv.dde.MESYS3", "Execute", {QVariant(r[1].toUInt()), QString("[auftrag]")});
  ASSERT_TRUE(turn_until([&] { return events().find("1004=") != std::string::npos; })) << events();
  if (c.first_leaves) {
    first.reset();
    ASSERT_TRUE(turn_until([] { return dde_zustand().gespraech == 0; }));
  }
  const auto reads = std::count_if(g_core_calls.begin(), g_core_calls.end(),
                                   [](const std::string& s) { return s.rfind("PmueFileLesen", 0) == 0; });
  const std::string bus = std::string("de.kuv.dde.") + c.second;
  {
    ddetest::RawPartner second;
    std::string error;
    QList<QVariant> s2 = second.call(bus, "Initiate", {QString(c.second), QString("MESSEN")}, &error);
    EXPECT_TRUE(s2.empty() || !s2[0].toBool()) << "a second partner got a conversation";
    uint handle = s2.size() > 1 ? s2[1].toUInt() : 1;
    second.call(bus, "Execute", {QVariant(handle), QString("[zweiter]")}, &error);
    turn_until([] { return false; }, 300);
  }
  kit->run_until_idle();
  EXPECT_EQ(events(), "1004=12,1,Fehler  12;");
  EXPECT_EQ(std::count_if(g_core_calls.begin(), g_core_calls.end(),
                          [](const std::string& s) { return s.rfind("PmueFileLesen", 0) == 0; }),
            reads);
  EXPECT_FALSE(called("ZuMesys 2"));
  EXPECT_EQ(dde_zustand().auftrag, -2);
  EXPECT_EQ(dde_zustand().partnerart, 1);
  EXPECT_EQ(shell.dde_partnerart, 1);
  EXPECT_STREQ(dde_zustand().auftragstext, "[auftrag]");
  // The operator ends the job: the first partner's result file.
  EXPECT_EQ(DDEMessen(window, 1, nullptr), 1);
  EXPECT_TRUE(called("ZuMesys 0"));
  EXPECT_EQ(dde_zustand().auftrag, -1);
  if (!c.first_leaves) {
    first.reset();
    ASSERT_TRUE(turn_until([] { return called("KuvDaten 0"); }));
    return;
  }
  // Then the next partner is answered.
  ddetest::RawPartner next;
  QList<QVariant> n = next.call(bus, "Initiate", {QString(c.second), QString("MESSEN")});
  ASSERT_EQ(n.size(), 3);
  EXPECT_TRUE(n[0].toBool());
}

INSTANTIATE_TEST_SUITE_P(Partners, JobOpen,
                         ::testing::Values(OpenJob{"FirstLeftSecondQualitySystem", true, "MESYS3"},
                                           OpenJob{"FirstLeftSecondCalvin", true, "CALVIN"},
                                           OpenJob{"FirstLeftSecondProdv", true, "PRODV"},
                                           OpenJob{"FirstStaysSecondProdv", false, "PRODV"}),
                         kuvtest::RowName());

// While a conversation is open it keeps the kind it was opened with: a
// second partner of kind 4 is refused beside another kind, and beside kind 4
// while its job runs.
struct SecondPartner {
  const char* name;
  const char* first;
  int first_kind;
};

class SecondProdv : public Shell, public ::testing::WithParamInterface<SecondPartner> {};

TEST_P(SecondProdv, IsRefusedAndTheJobEndsAsItsKindSays) {
  const SecondPartner& c = GetParam();
  ddetest::Background first =
      ddetest::start_background({DDEPARTNER, "--app", c.first, "--job", "[auftrag]", "--wait-ms", "8000"});
  ASSERT_TRUE(turn_until([&] { return events().find("1004=") != std::string::npos; })) << events();
  std::string out;
  EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", "PRODV", "--job", ""}, out), 1) << out;
  EXPECT_EQ(dde_zustand().partnerart, c.first_kind);
  EXPECT_EQ(shell.dde_partnerart, c.first_kind);
  EXPECT_EQ(DDEMessen(window, 1, nullptr), 1);
  EXPECT_EQ(called("ZuMesys 0"), c.first_kind == 1);  // the quality system's result file
  EXPECT_EQ(first.finish(out), 0) << out;
  EXPECT_NE(out.find("ack 0x0000"), std::string::npos) << out;
  // The first partner's terminate ends the program as its kind says.
  if (c.first_kind == 1) {
    ASSERT_TRUE(turn_until([] { return called("KuvDaten 0"); })) << out;
  } else {
    ASSERT_TRUE(turn_until([] { return dde_zustand().ende_angefordert == 1; })) << out;
    EXPECT_FALSE(called("KuvDaten 0"));
  }
}

INSTANTIATE_TEST_SUITE_P(Partners, SecondProdv,
                         ::testing::Values(SecondPartner{"BesideQualitySystem", "MESYS3", 1},
                                           SecondPartner{"BesideProdvJob", "PRODV", 4}),
                         kuvtest::RowName());

// A partner's application name and topic may be leading parts of the
// names in the table ("AHP1" and "AHP2" want more than three characters;
// the last match wins).
struct LeadingPart {
  const char* name;
  const char* app;
  const char* topic;
  int kind;
};

class LeadingParts : public Shell, public ::testing::WithParamInterface<LeadingPart> {};

TEST_P(LeadingParts, OpenTheConversationOfTheirKind) {
  const LeadingPart& c = GetParam();
  std::string out;
  EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", c.app, "--topic", c.topic, "--job", ""}, out), 0) << out;
  EXPECT_NE(out.find("initiate accepted"), std::string::npos) << out;
  EXPECT_EQ(dde_zustand().partnerart, c.kind);
}

INSTANTIATE_TEST_SUITE_P(Names, LeadingParts,
                         ::testing::Values(LeadingPart{"Mes", "MES", "MESS", 1},
                                           LeadingPart{"M", "M", "MEAS", 3},
                                           LeadingPart{"Prod", "PROD", "M", 4},
                                           LeadingPart{"Ahp", "AHP", "MESSEN", 8},
                                           LeadingPart{"Ahp1", "AHP1", "MEASURE", 9}),
                         kuvtest::RowName());

// Executes that never start a job.
TEST_F(Shell, ExecuteOutsideTheConversationOrWithABadTextStartsNothing) {
  // Straight to the hook, from a window that opened no conversation.
  uintptr_t block = dde::global_alloc(8);
  DM_Message m{window, dde::WM_DDE_EXECUTE, 0xBAD0, static_cast<intptr_t>(block)};
  EXPECT_EQ(DM_SendHookMessage(DM_HOOK_TOPLEVEL, &m), 0);
  dde::global_free(block);
  // From a partner of an open conversation, with a control character.
  std::string out;
  EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", "MESYS3", "--job", "a\tb"}, out), 0) << out;
  EXPECT_NE(out.find("ack 0x0000"), std::string::npos) << out;
  kit->run_until_idle();
  EXPECT_EQ(events(), "");
  EXPECT_FALSE(called("PmueFileLesen 1"));
}

// The kit's own event loop, without a screen and with the view, answers a
// partner from initiate to terminate: the job's start event ends the job at
// once, the partner gets its acknowledgement and terminates, and that
// terminate ends the loop.
class KitLoop : public Shell, public ::testing::WithParamInterface<bool> {
 protected:
  bool screen() const override { return GetParam(); }
};

TEST_P(KitLoop, AnswersAPartnerUntilItsTerminateEndsTheLoop) {
  DM_Value on{};
  on.type = DT_integer;
  on.value.integer = 1;
  DM_SetValue(kit->id("JobEndsAtOnce"), AT_value, 0, &on, 0);
  on.type = DT_boolean;
  DM_SetValue(kit->id("Brake"), AT_active, 0, &on, 0);
  ddetest::Background partner =
      ddetest::start_background({DDEPARTNER, "--app", "MESYS3", "--topic", "MESSEN", "--job", "[auftrag]"});
  uint64_t start = plat::ticks_ms();
  DM_EventLoop(0);
  EXPECT_LT(plat::ticks_ms() - start, 15000u) << "the brake stopped the loop: " << events();
  std::string out;
  EXPECT_EQ(partner.finish(out), 0) << out;
  EXPECT_NE(out.find("initiate accepted"), std::string::npos) << out;
  EXPECT_NE(out.find("ack 0x0000"), std::string::npos) << out;
  EXPECT_EQ(events(), "1004=12,1,Fehler  12;");
  EXPECT_TRUE(called("PmueFileLesen 1"));
  EXPECT_TRUE(called("ZuMesys 0"));
  EXPECT_TRUE(called("KuvDaten 0"));
  EXPECT_EQ(dde_zustand().gespraech, 0);
}

INSTANTIATE_TEST_SUITE_P(Kit, KitLoop, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "WithView" : "Headless");
                         });

}  // namespace
