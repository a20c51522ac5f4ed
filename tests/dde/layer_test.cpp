// The data-exchange layer on a private session bus: the partner tool and
// dbus-send reach the kit's top-level hook as Windows DDE messages, and
// messages from outside an open conversation, or too long, are refused; the
// layer's application keeps the numbers in the C form under a comma locale.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "comma_locale.h"
#include "dialogkit/dialogkit.h"
#include "platform/clock.h"
#include "platform/dde.h"
#include "platform/dde_kit.h"
#include "row_name.h"
#include "session_bus.h"

namespace dde = plat::dde;

namespace {

// What the hook saw of one message.
struct Seen {
  uint32_t message;
  uintptr_t partner;
  std::string first, second;  // atom texts, or the command text
};

// The program side of a test: a window that serves names, with the hook's
// answers chosen by the test.
struct Program {
  char window_tag = 0;
  bool accept = true;
  int ack_status = -1;  // -1: the execute is not acknowledged
  bool answer_terminate = true;
  std::vector<Seen> seen;

  dde::Window window() { return &window_tag; }
  int count(uint32_t message) const {
    int n = 0;
    for (const Seen& s : seen) n += s.message == message;
    return n;
  }
};

// The text of an atom, empty for none.
std::string atom_text(uintptr_t atom) {
  char text[dde::max_atom_text + 1];
  dde::atom_name(atom, text, sizeof text);
  return text;
}

// The kit's top-level hook of the test program.
int hook(void* argument, DM_Message* m) {
  Program& p = *static_cast<Program*>(argument);
  Seen s{m->message, m->wParam, {}, {}};
  dde::Window partner = reinterpret_cast<dde::Window>(m->wParam);
  uintptr_t own = reinterpret_cast<uintptr_t>(p.window());
  if (m->message == dde::WM_DDE_INITIATE) {
    const dde::Pair* names = reinterpret_cast<const dde::Pair*>(m->lParam);
    s.first = atom_text(names->low);
    s.second = atom_text(names->high);
    if (p.accept) {
      dde::Pair answer{dde::add_atom("BREL_W"), names->high};
      dde::send(partner, dde::WM_DDE_ACK, own, reinterpret_cast<intptr_t>(&answer));
    }
  } else if (m->message == dde::WM_DDE_EXECUTE) {
    const char* text = dde::global_lock(static_cast<uintptr_t>(m->lParam));
    s.first = text ? text : "";
    if (p.ack_status >= 0) {
      dde::Pair ack{static_cast<uintptr_t>(p.ack_status), static_cast<uintptr_t>(m->lParam)};
      dde::post(partner, dde::WM_DDE_ACK, own, reinterpret_cast<intptr_t>(&ack));
    }
  } else if (m->message == dde::WM_DDE_TERMINATE && p.answer_terminate) {
    dde::post(partner, dde::WM_DDE_TERMINATE, own, 0);
  }
  p.seen.push_back(s);
  return 0;
}

class Layer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ddetest::have_session_bus()) GTEST_SKIP() << "dbus-run-session is missing: no session bus to test on";
    dde::use_dialog_kit();
    ASSERT_TRUE(dde::start());
    DM_InstallHook(DM_HOOK_TOPLEVEL, hook, &program);
  }
  void TearDown() override {
    dde::stop();
    dde::set_defaults(nullptr, nullptr);
    DM_InstallHook(DM_HOOK_TOPLEVEL, nullptr, nullptr);
  }
  Program program;
};

TEST_F(Layer, MessagesCarryTheWindowsNumbers) {
  EXPECT_EQ(dde::WM_DDE_INITIATE, 0x03E0u);
  EXPECT_EQ(dde::WM_DDE_TERMINATE, 0x03E1u);
  EXPECT_EQ(dde::WM_DDE_ACK, 0x03E4u);
  EXPECT_EQ(dde::WM_DDE_REQUEST, 0x03E6u);
  EXPECT_EQ(dde::WM_DDE_POKE, 0x03E7u);
  EXPECT_EQ(dde::WM_DDE_EXECUTE, 0x03E8u);
  EXPECT_EQ(sizeof(dde::Pair::low), sizeof(void*));
  char name[64];
  ASSERT_TRUE(dde::bus_name("BREL_W", name, sizeof name));
  EXPECT_STREQ(name, "de.kuv.dde.BREL_W");
  EXPECT_FALSE(dde::bus_name("BREL W", name, sizeof name));
  EXPECT_FALSE(dde::bus_name("1ABC", name, sizeof name));
  EXPECT_FALSE(dde::bus_name("ABCDEFGHIJKLMNOP", name, sizeof name));
}

TEST_F(Layer, PartnerToolRunsAJobThroughTheHook) {
  ASSERT_TRUE(dde::serve("BREL_W", program.window()));
  program.ack_status = 0;
  std::string out;
  int rc = ddetest::run_turning({DDEPARTNER, "--app", "BREL_W", "--topic", "MESSEN", "--job", "[job] 17"}, out);
  EXPECT_EQ(rc, 0) << out;
  EXPECT_NE(out.find("initiate accepted"), std::string::npos) << out;
  EXPECT_NE(out.find("ack 0x0000"), std::string::npos) << out;
  ASSERT_GE(program.seen.size(), 3u);
  EXPECT_EQ(program.seen[0].message, dde::WM_DDE_INITIATE);
  EXPECT_EQ(program.seen[0].first, "BREL_W");
  EXPECT_EQ(program.seen[0].second, "MESSEN");
  EXPECT_EQ(program.seen[1].message, dde::WM_DDE_EXECUTE);
  EXPECT_EQ(program.seen[1].first, "[job] 17");
  EXPECT_EQ(program.seen[1].partner, program.seen[0].partner);
  EXPECT_EQ(program.count(dde::WM_DDE_TERMINATE), 1);
  EXPECT_EQ(dde::conversations(), 0);
}

TEST_F(Layer, PartnerWithoutServerIsNotAnswered) {
  program.accept = false;
  ASSERT_TRUE(dde::serve("MESYS3", program.window()));
  std::string out;
  EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", "MESYS3"}, out), 1) << out;
  EXPECT_EQ(ddetest::run_turning({DDEPARTNER, "--app", "NOBODY"}, out), 1) << out;
  EXPECT_EQ(program.count(dde::WM_DDE_INITIATE), 1);
  EXPECT_EQ(program.count(dde::WM_DDE_EXECUTE), 0);
  EXPECT_EQ(dde::conversations(), 0);
}

TEST_F(Layer, DbusSendReachesTheHookAndItsExecuteFromElsewhereIsRefused) {
  ASSERT_TRUE(dde::serve("MESYS3", program.window()));
  std::string out;
  int rc = ddetest::run_turning({"dbus-send", "--session", "--print-reply", "--dest=de.kuv.dde.MESYS3", "/dde",
                                 "de.kuv.Dde.Initiate", "string:MESYS3", "string:MESSEN"},
                                out);
  EXPECT_EQ(rc, 0) << out;
  EXPECT_NE(out.find("boolean true"), std::string::npos) << out;
  ASSERT_EQ(program.count(dde::WM_DDE_INITIATE), 1);
  EXPECT_EQ(program.seen[0].first, "MESYS3");
  EXPECT_EQ(program.seen[0].second, "MESSEN");
  // A second dbus-send is another connection: not the partner.
  size_t at = out.find("uint32 ");
  ASSERT_NE(at, std::string::npos) << out;
  std::string id = out.substr(at + 7, out.find('\n', at) - at - 7);
  rc = ddetest::run_turning({"dbus-send", "--session", "--print-reply", "--dest=de.kuv.dde.MESYS3", "/dde",
                             "de.kuv.Dde.Execute", "uint32:" + id, "string:[job]"},
                            out);
  EXPECT_NE(rc, 0);
  EXPECT_NE(out.find("de.kuv.Dde.Error.Refused"), std::string::npos) << out;
  EXPECT_EQ(program.count(dde::WM_DDE_EXECUTE), 0);
  EXPECT_EQ(dde::refused(), 1);
  // The conversation ended with the first dbus-send's connection.
  EXPECT_EQ(program.count(dde::WM_DDE_TERMINATE), 1);
  EXPECT_EQ(dde::conversations(), 0);
}

TEST_F(Layer, PartnerLeavingTheBusEndsItsConversationAsItsTerminate) {
  ASSERT_TRUE(dde::serve("MESYS3", program.window()));
  {
    ddetest::RawPartner partner;
    QList<QVariant> r = partner.call("de.kuv.dde.MESYS3", "Initiate", {QString("MESYS3"), QString("MESSEN")});
    ASSERT_EQ(r.size(), 3);
    ASSERT_TRUE(r[0].toBool());
    EXPECT_EQ(dde::conversations(), 1);
  }
  for (int i = 0; i < 400 && program.count(dde::WM_DDE_TERMINATE) == 0; ++i) dde::process(5);
  EXPECT_EQ(program.count(dde::WM_DDE_TERMINATE), 1);
  EXPECT_EQ(program.seen.back().partner, program.seen[0].partner);
  EXPECT_EQ(dde::conversations(), 0);
}

// A server on a connection of its own that answers every initiate with
// another connection's unique name as the server's; it counts the executes
// it gets. It runs in a thread of its own, as the client's initiate waits
// for its answer without turning the loop.
class NamingServer : public QDBusVirtualObject {
 public:
  explicit NamingServer(const std::string& named)
      : named_(QString::fromStdString(named)),
        connection_(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, "kuv-naming-server")) {
    moveToThread(&thread_);
    thread_.start();
    connection_.registerVirtualObject("/dde", this);
    connection_.registerService("de.kuv.dde.NAMING");
  }
  ~NamingServer() override {
    connection_.unregisterService("de.kuv.dde.NAMING");
    connection_.unregisterObject("/dde");
    QDBusConnection::disconnectFromBus("kuv-naming-server");
    thread_.quit();
    thread_.wait();
  }
  // Answers the initiate with the other name; an execute is counted.
  bool handleMessage(const QDBusMessage& m, const QDBusConnection& c) override {
    if (m.member() == "Initiate") return c.send(m.createReply({true, uint(4242), named_}));
    if (m.member() == "Execute") ++executes;
    return true;
  }
  // The object describes no interface.
  QString introspect(const QString&) const override { return {}; }

  std::atomic<int> executes{0};

 private:
  QString named_;
  QDBusConnection connection_;
  QThread thread_;
};

// The client's partner is the connection that answered its initiate, not
// the one the answer names: that other connection's acknowledgement is
// refused, and the execute goes to the server that answered.
TEST_F(Layer, ClientsPartnerIsTheConnectionThatAnsweredTheInitiate) {
  ddetest::RawPartner other;
  NamingServer server(other.unique_name());
  dde::Pair names{dde::add_atom("NAMING"), dde::add_atom("MESSEN")};
  ASSERT_EQ(
      dde::send(dde::broadcast_window(), dde::WM_DDE_INITIATE,
                reinterpret_cast<uintptr_t>(program.window()), reinterpret_cast<intptr_t>(&names)),
      1);
  ASSERT_EQ(program.count(dde::WM_DDE_ACK), 1);
  const std::string own = QDBusConnection::sessionBus().baseService().toStdString();
  std::string error;
  other.call(own, "Ack", {QVariant(uint(4242)), QVariant(uint(dde::ack_positive)), QVariant(true)},
             &error);
  EXPECT_EQ(error, "de.kuv.Dde.Error.Refused");
  EXPECT_EQ(dde::refused(), 1);
  EXPECT_EQ(program.count(dde::WM_DDE_ACK), 1);
  uintptr_t block = dde::global_alloc(8);
  std::strcpy(dde::global_lock(block), "[job]");
  dde::Window partner = reinterpret_cast<dde::Window>(program.seen[0].partner);
  ASSERT_TRUE(dde::post(partner, dde::WM_DDE_EXECUTE, reinterpret_cast<uintptr_t>(program.window()),
                        static_cast<intptr_t>(block)));
  uint64_t end = plat::ticks_ms() + 5000;
  while (server.executes == 0 && plat::ticks_ms() < end) dde::process(5);
  EXPECT_EQ(server.executes, 1);
}

// Refused executes: none reaches the hook.
struct RefusedCase {
  const char* name;
  bool accept;          // the hook accepts the initiate
  bool terminate_first; // the partner ends the conversation before
  int conversation_shift;
  size_t text_length;
};

const RefusedCase refused_cases[] = {
    {"without_initiate", false, false, 0, 5},
    {"initiate_not_accepted", false, false, 0, 5},
    {"other_conversation", true, false, 1, 5},
    {"after_terminate", true, true, 0, 5},
    {"text_too_long", true, false, 0, dde::max_command_text + 1},
};

class RefusedExecute : public Layer, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedExecute, NeverReachesTheHook) {
  const RefusedCase& c = GetParam();
  program.accept = c.accept;
  ASSERT_TRUE(dde::serve("MESYS3", program.window()));
  ddetest::RawPartner partner;
  uint id = 7777;
  if (std::string(c.name) != "without_initiate") {
    QList<QVariant> r = partner.call("de.kuv.dde.MESYS3", "Initiate", {QString("MESYS3"), QString("MESSEN")});
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].toBool(), c.accept);
    id = r[1].toUInt() + static_cast<uint>(c.conversation_shift);
  }
  if (c.terminate_first) partner.call("de.kuv.dde.MESYS3", "Terminate", {id});
  std::string error;
  partner.call("de.kuv.dde.MESYS3", "Execute", {id, QString(static_cast<int>(c.text_length), 'x')}, &error);
  EXPECT_EQ(error, "de.kuv.Dde.Error.Refused");
  EXPECT_EQ(program.count(dde::WM_DDE_EXECUTE), 0);
  EXPECT_GE(dde::refused(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedExecute, ::testing::ValuesIn(refused_cases),
                         kuvtest::RowName());

TEST_F(Layer, AnswerToOwnTerminateClosesQuietly) {
  ASSERT_TRUE(dde::serve("MESYS3", program.window()));
  ddetest::RawPartner partner;
  QList<QVariant> r = partner.call("de.kuv.dde.MESYS3", "Initiate", {QString("MESYS3"), QString("MESSEN")});
  ASSERT_EQ(r.size(), 3);
  uint id = r[1].toUInt();
  ASSERT_EQ(program.count(dde::WM_DDE_INITIATE), 1);
  dde::Window partner_window = reinterpret_cast<dde::Window>(program.seen[0].partner);
  ASSERT_TRUE(dde::post(partner_window, dde::WM_DDE_TERMINATE, 0, 0));
  EXPECT_EQ(dde::conversations(), 1);
  std::string error;
  partner.call("de.kuv.dde.MESYS3", "Terminate", {id}, &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(program.count(dde::WM_DDE_TERMINATE), 0);
  EXPECT_EQ(dde::conversations(), 0);
  partner.call("de.kuv.dde.MESYS3", "Terminate", {id}, &error);
  EXPECT_EQ(error, "de.kuv.Dde.Error.Refused");
  EXPECT_FALSE(dde::post(partner_window, dde::WM_DDE_TERMINATE, 0, 0));
}

TEST_F(Layer, PartnersTerminateReachesTheHookOnceAndIsAnswered) {
  program.answer_terminate = false;
  ASSERT_TRUE(dde::serve("MESYS3", program.window()));
  ddetest::RawPartner partner;
  QList<QVariant> r = partner.call("de.kuv.dde.MESYS3", "Initiate", {QString("MESYS3"), QString("MESSEN")});
  ASSERT_EQ(r.size(), 3);
  partner.call("de.kuv.dde.MESYS3", "Terminate", {r[1].toUInt()});
  EXPECT_EQ(program.count(dde::WM_DDE_TERMINATE), 1);
  EXPECT_EQ(dde::conversations(), 0);
}

TEST_F(Layer, AtomsAndBlocksAreBounded) {
  uintptr_t a = dde::add_atom("messen");
  EXPECT_EQ(dde::add_atom("MESSEN"), a);
  std::string long_name(400, 'n');
  uintptr_t b = dde::add_atom(long_name.c_str());
  char text[8];
  EXPECT_EQ(dde::atom_name(b, text, sizeof text), 7u);
  EXPECT_EQ(atom_text(b).size(), dde::max_atom_text);
  dde::delete_atom(a);
  EXPECT_EQ(atom_text(a), "messen");
  dde::delete_atom(a);
  EXPECT_EQ(atom_text(a), "");
  EXPECT_EQ(dde::add_atom(""), 0u);
  EXPECT_EQ(dde::global_alloc(0), 0u);
  uintptr_t h = dde::global_alloc(21);
  ASSERT_NE(dde::global_lock(h), nullptr);
  dde::global_free(h);
  EXPECT_EQ(dde::global_lock(h), nullptr);
}

// The partner tool is a command-line program: the layer it links brings
// neither the dialog kit nor its Lua, libffi and Qt Widgets into it.
TEST(PartnerTool, LoadsNeitherTheKitNorWidgets) {
  FILE* p = popen("ldd " DDEPARTNER, "r");
  ASSERT_NE(p, nullptr);
  std::string libraries;
  char line[512];
  while (std::fgets(line, sizeof line, p)) libraries += line;
  ASSERT_EQ(pclose(p), 0) << libraries;
  EXPECT_NE(libraries.find("libplatform_dde.so"), std::string::npos) << libraries;
  for (const char* name :
       {"libdialogkit", "liblua", "libffi", "libQt6Widgets", "libplatform_dde_kit"})
    EXPECT_EQ(libraries.find(name), std::string::npos) << name << " in\n" << libraries;
}

}  // namespace

namespace {

// The layer makes Qt's application, which takes the environment's locale: on
// a desktop with a decimal comma the numbers of the process still keep the C
// form, with the core application the layer makes alone and with the widget
// application it makes for the dialog kit. The test runs a copy of itself in
// the German locale for each.
TEST(CommaLocale, ApplicationOfTheLayerKeepsTheCNumberForm) {
  const kuvtest::CommaLocale comma = kuvtest::make_comma_locale();
  if (!comma.ok()) GTEST_SKIP() << comma.missing;
  for (const char* application : {"core", "widgets"}) {
    std::string output;
    EXPECT_EQ(kuvtest::run_locale_copy("LocaleCopy.*", comma.environment(), application, output), 0)
        << application << "\n"
        << output;
  }
}

// The copy: the layer started in the locale of the environment, with the
// application the marker names.
TEST(LocaleCopy, LayerStartsAndTheNumbersKeepTheCForm) {
  const char* application = std::getenv(kuvtest::locale_copy_marker);
  if (!application) GTEST_SKIP() << "runs only as the copy of the comma-locale test";
  if (std::string(application) == "widgets") dde::use_dialog_kit();
  dde::start();
  ASSERT_NE(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(kuvtest::number_form_fault(), "");
  dde::stop();
}

}  // namespace
