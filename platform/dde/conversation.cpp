// The conversations of data exchange on the session bus: service names,
// initiate and its acknowledgement, the posted messages of an open
// conversation and their delivery to the program's receiver.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QThread>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "bus_object.h"
#include "platform/dde.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace plat::dde {

namespace {

constexpr const char* object_path = "/dde";
constexpr const char* interface_name = "de.kuv.Dde";
constexpr const char* name_prefix = "de.kuv.dde.";
constexpr size_t max_application = 15;
constexpr uintptr_t first_window = 0xDDE0000;

enum class State { initiating, open, terminating, peer_terminated };

// One conversation, in either role; the partner is a window handle here.
struct Conversation {
  uintptr_t handle = 0;      // the partner's window handle in this process
  std::string peer;          // the partner's unique bus name
  uint32_t id = 0;           // the conversation's number, given by the server
  bool server = false;       // this process is the server
  Window local = nullptr;    // the local window of the conversation
  State state = State::initiating;
  uintptr_t sent_block = 0;      // client: the command of the last execute
  uintptr_t received_block = 0;  // server: the command of the last execute
};

BusObject* g_object = nullptr;
QDBusServiceWatcher* g_watcher = nullptr;  // partners of open conversations
std::map<uintptr_t, Conversation> g_conversations;
std::map<std::string, Window> g_served;  // application (upper case) -> window
uintptr_t g_next_window = first_window;
uint32_t g_next_id = 0;
uintptr_t g_initiating = 0;  // the conversation whose initiate is being handled
bool g_accepted = false;
int g_refused = 0;
Receiver g_receiver;
// What the program set for the case it says nothing (set_defaults).
Receiver g_default_receiver;
std::function<void()> g_make_application;

// The session-bus connection of the process.
QDBusConnection bus() { return QDBusConnection::sessionBus(); }

// True for a name the bus accepts as the last element of a bus name.
bool valid_application(const char* application) {
  if (!application || !*application) return false;
  size_t n = std::strlen(application);
  if (n > max_application || std::isdigit(static_cast<unsigned char>(application[0]))) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(application[i]);
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  }
  return true;
}

// A text in upper case (service names are looked up so).
std::string upper(const char* text) {
  std::string s(text ? text : "");
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Hands a message to the receiver, else to the default receiver; 0 (not
// handled) when there is neither.
int deliver(Message& m) {
  if (g_receiver) return g_receiver(m);
  if (g_default_receiver) return g_default_receiver(m);
  return 0;
}

// The conversation with a partner by its number, nullptr for none.
Conversation* find(const QString& peer, uint32_t id) {
  std::string p = peer.toStdString();
  for (auto& [h, c] : g_conversations)
    if (c.id == id && c.peer == p && c.state != State::initiating) return &c;
  return nullptr;
}

// The conversation of a partner window handle, nullptr for none.
Conversation* find(uintptr_t handle) {
  auto it = g_conversations.find(handle);
  return it == g_conversations.end() ? nullptr : &it->second;
}

// A new window handle for a partner.
uintptr_t new_handle() {
  uintptr_t h = g_next_window;
  g_next_window += 16;
  return h;
}

// Posts one message of the interface to a partner (no answer awaited).
bool post_call(const Conversation& c, const char* method, const QList<QVariant>& arguments) {
  QDBusMessage m = QDBusMessage::createMethodCall(QString::fromStdString(c.peer), object_path, interface_name,
                                                  method);
  m.setArguments(arguments);
  m.setAutoStartService(false);
  return bus().send(m);
}

// A received text as bytes (Latin-1 carries the code page's bytes); false
// when it is longer than the bound or holds characters beyond one byte.
bool bounded_bytes(const QString& text, std::string& bytes) {
  if (static_cast<size_t>(text.size()) > max_command_text) return false;
  for (QChar ch : text)
    if (ch.unicode() > 0xFF || ch.unicode() == 0) return false;
  bytes = text.toLatin1().toStdString();
  return true;
}

// Counts a refused message and answers the call with an error.
void refuse(const char* reason) {
  ++g_refused;
  if (g_object) g_object->refuse(reason);
}

// The served application that the name (upper case) names: itself, or else
// the first served one it is a leading part of.
std::map<std::string, Window>::iterator served_window(const std::string& name) {
  auto it = g_served.find(name);
  if (it != g_served.end() || name.empty()) return it;
  for (it = g_served.begin(); it != g_served.end(); ++it)
    if (it->first.compare(0, name.size(), name) == 0) return it;
  return it;
}

// Watches a partner's connection for its end.
void watch(const std::string& peer) {
  if (g_watcher) g_watcher->addWatchedService(QString::fromStdString(peer));
}

// Drops a conversation with its memory blocks.
void drop(uintptr_t handle) {
  Conversation* c = find(handle);
  if (!c) return;
  if (c->sent_block) global_free(c->sent_block);
  if (c->received_block) global_free(c->received_block);
  g_conversations.erase(handle);
}

// A partner's connection has left the bus (it ended or crashed without its
// terminate, as dbus-send does after its one call): each of its
// conversations ends with a terminate marked partner_left, so that the
// program is not left waiting in a conversation nobody can end; one it was
// ending already closes quietly.
void peer_gone(const QString& name) {
  std::string peer = name.toStdString();
  std::vector<uintptr_t> handles;
  for (auto& [h, c] : g_conversations)
    if (c.peer == peer) handles.push_back(h);
  for (uintptr_t handle : handles) {
    Conversation* c = find(handle);
    if (!c) continue;
    if (c->state == State::open) {
      c->state = State::peer_terminated;
      Message m{c->local, WM_DDE_TERMINATE, handle, partner_left};
      deliver(m);
    }
    drop(handle);
  }
  if (g_watcher) g_watcher->removeWatchedService(name);
}

}  // namespace

// Answers the running call with the layer's refusal and its reason.
void BusObject::refuse(const char* reason) {
  if (calledFromDBus()) sendErrorReply("de.kuv.Dde.Error.Refused", QString::fromLatin1(reason));
}

// A partner's initiate: handed to the window serving the application; an
// acknowledgement sent while it is handled opens the conversation.
bool BusObject::Initiate(const QString& application, const QString& topic, uint& conversation, QString& server) {
  conversation = 0;
  server = bus().baseService();
  std::string app, top;
  if (!bounded_bytes(application, app) || !bounded_bytes(topic, top) || app.size() > max_atom_text) {
    dde::refuse("name too long");
    return false;
  }
  auto served = served_window(upper(app.c_str()));
  if (served == g_served.end()) return false;
  Conversation c;
  c.handle = new_handle();
  c.peer = message().service().toStdString();
  c.id = ++g_next_id;
  c.server = true;
  c.local = served->second;
  g_conversations[c.handle] = c;
  uintptr_t a = add_atom(app.c_str()), t = add_atom(top.c_str());
  Pair p{a, t};
  Message m{c.local, WM_DDE_INITIATE, c.handle, reinterpret_cast<intptr_t>(&p)};
  uintptr_t saved = g_initiating;
  bool saved_accepted = g_accepted;
  g_initiating = c.handle;
  g_accepted = false;
  deliver(m);
  bool accepted = g_accepted;
  g_initiating = saved;
  g_accepted = saved_accepted;
  delete_atom(a);
  delete_atom(t);
  Conversation* open = find(c.handle);
  if (!open) return false;
  if (!accepted) {
    g_conversations.erase(c.handle);
    return false;
  }
  open->state = State::open;
  conversation = open->id;
  watch(open->peer);
  return true;
}

// A client's command: only within an open conversation from its partner,
// and only a bounded text; anything else is refused and never delivered.
void BusObject::Execute(uint conversation, const QString& command) {
  Conversation* c = find(message().service(), conversation);
  if (!c || !c->server || c->state != State::open) {
    dde::refuse("no open conversation with this partner");
    return;
  }
  std::string bytes;
  if (!bounded_bytes(command, bytes)) {
    post_call(*c, "Ack", {QVariant(uint(conversation)), QVariant(uint(0)), QVariant(true)});
    dde::refuse("command text too long");
    return;
  }
  if (c->received_block) global_free(c->received_block);
  uintptr_t block = global_alloc(bytes.size() + 1);
  copy_text(global_lock(block), bytes.size() + 1, bytes.c_str());
  c->received_block = block;
  Message m{c->local, WM_DDE_EXECUTE, c->handle, static_cast<intptr_t>(block)};
  deliver(m);
}

// A client's poke: delivered with a data block and the item's atom.
void BusObject::Poke(uint conversation, const QString& item, const QString& data) {
  Conversation* c = find(message().service(), conversation);
  std::string i, d;
  if (!c || !c->server || c->state != State::open || !bounded_bytes(item, i) || !bounded_bytes(data, d)) {
    dde::refuse("no open conversation with this partner, or text too long");
    return;
  }
  uintptr_t block = global_alloc(d.size() + 1);
  copy_text(global_lock(block), d.size() + 1, d.c_str());
  uintptr_t atom = add_atom(i.c_str());
  Pair p{block, atom};
  Message m{c->local, WM_DDE_POKE, c->handle, reinterpret_cast<intptr_t>(&p)};
  deliver(m);
  delete_atom(atom);
  global_free(block);
}

// A client's request: delivered with the text format and the item's atom.
void BusObject::Request(uint conversation, const QString& item) {
  Conversation* c = find(message().service(), conversation);
  std::string i;
  if (!c || !c->server || c->state != State::open || !bounded_bytes(item, i)) {
    dde::refuse("no open conversation with this partner, or text too long");
    return;
  }
  constexpr uintptr_t text_format = 1;
  uintptr_t atom = add_atom(i.c_str());
  Pair p{text_format, atom};
  Message m{c->local, WM_DDE_REQUEST, c->handle, reinterpret_cast<intptr_t>(&p)};
  deliver(m);
  delete_atom(atom);
}

// A partner's acknowledgement: delivered with its status and the command
// block it acknowledges, which is then freed.
void BusObject::Ack(uint conversation, uint status, bool execute) {
  Conversation* c = find(message().service(), conversation);
  if (!c || c->state != State::open) {
    dde::refuse("no open conversation with this partner");
    return;
  }
  uintptr_t block = execute ? c->sent_block : 0;
  Pair p{status & 0xFFFFu, block};
  uintptr_t handle = c->handle;
  Message m{c->local, WM_DDE_ACK, handle, reinterpret_cast<intptr_t>(&p)};
  deliver(m);
  if (block) {
    global_free(block);
    if (Conversation* still = find(handle)) still->sent_block = 0;
  }
}

// A partner's terminate: the answer to one's own closes the conversation
// quietly; a partner's own reaches the program, and is answered by the
// layer when the program does not answer it.
void BusObject::Terminate(uint conversation) {
  Conversation* c = find(message().service(), conversation);
  if (!c) {
    dde::refuse("no conversation with this partner");
    return;
  }
  uintptr_t handle = c->handle;
  if (c->state == State::terminating) {
    drop(handle);
    return;
  }
  c->state = State::peer_terminated;
  Message m{c->local, WM_DDE_TERMINATE, handle, 0};
  deliver(m);
  if (find(handle)) post(reinterpret_cast<Window>(handle), WM_DDE_TERMINATE, 0, 0);
}

// Connects to the session bus and serves the layer's object.
bool start() {
  if (g_object) return true;
  if (!QCoreApplication::instance()) {
    if (g_make_application) {
      g_make_application();
    } else {
      // The bus needs only Qt's core application.
      static char name[] = "kuvdde";
      static char* argv[] = {name, nullptr};
      static int argc = 1;
      new QCoreApplication(argc, argv);
    }
    plat::keep_c_numbers();  // the application took the numbers' locale
  }
  if (!bus().isConnected()) return false;
  g_object = new BusObject;
  if (!bus().registerObject(object_path, g_object, QDBusConnection::ExportAllSlots)) {
    delete g_object;
    g_object = nullptr;
    return false;
  }
  g_watcher = new QDBusServiceWatcher(QString(), bus(), QDBusServiceWatcher::WatchForUnregistration);
  QObject::connect(g_watcher, &QDBusServiceWatcher::serviceUnregistered, [](const QString& name) { peer_gone(name); });
  // Conversation numbers start at a value of this process, so that two
  // programs talking both ways never share one.
  g_next_id = static_cast<uint32_t>(::getpid()) << 12;
  return true;
}

// Ends everything without messages.
void stop() {
  if (!g_object) return;
  for (auto& [app, window] : g_served) {
    char name[64];
    if (bus_name(app.c_str(), name, sizeof name)) bus().unregisterService(QString::fromLatin1(name));
  }
  g_served.clear();
  g_conversations.clear();
  bus().unregisterObject(object_path);
  delete g_watcher;
  g_watcher = nullptr;
  delete g_object;
  g_object = nullptr;
  g_initiating = 0;
  g_refused = 0;
  drop_atoms_and_blocks();
}

// True between start() and stop().
bool running() { return g_object != nullptr; }

// The well-known bus name of an application.
bool bus_name(const char* application, char* name, size_t capacity) {
  if (!valid_application(application)) return false;
  std::string n = std::string(name_prefix) + application;
  if (n.size() + 1 > capacity) return false;
  copy_text(name, capacity, n.c_str());
  return true;
}

// Claims an application's bus name for a local window.
bool serve(const char* application, Window window) {
  char name[64];
  if (!g_object || !bus_name(application, name, sizeof name)) return false;
  std::string key = upper(application);
  if (g_served.count(key)) {
    g_served[key] = window;
    return true;
  }
  if (!bus().registerService(QString::fromLatin1(name))) return false;
  g_served[key] = window;
  return true;
}

// Gives an application's bus name up.
void unserve(const char* application) {
  char name[64];
  auto it = g_served.find(upper(application));
  if (it == g_served.end() || !bus_name(application, name, sizeof name)) return;
  bus().unregisterService(QString::fromLatin1(name));
  g_served.erase(it);
}

// Sets where received messages go (empty: the default receiver).
void set_receiver(Receiver receiver) { g_receiver = std::move(receiver); }

// Sets the default receiver and the maker of Qt's application.
void set_defaults(Receiver receiver, std::function<void()> make_application) {
  g_default_receiver = std::move(receiver);
  g_make_application = std::move(make_application);
}

namespace {

// Calls Initiate at a bus name; true when that server accepted.
bool initiate_at(const QString& name, const char* app, const char* topic, QDBusMessage& reply) {
  QDBusMessage call = QDBusMessage::createMethodCall(name, object_path, interface_name, "Initiate");
  call.setArguments({QString::fromLatin1(app), QString::fromLatin1(topic)});
  call.setAutoStartService(false);
  reply = bus().call(call, QDBus::Block, initiate_timeout_ms);
  return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 3 &&
         reply.arguments()[0].toBool();
}

// The initiate of a broadcast: the server of the application's own bus name,
// else the first server whose application the name is a leading part of (as
// every Windows server reads the names of a broadcast initiate); true when
// one accepted.
bool initiate_reply(const QString& name, const char* app, const char* topic, QDBusMessage& reply) {
  if (initiate_at(name, app, topic, reply)) return true;
  QDBusConnectionInterface* names = bus().interface();
  if (!names) return false;
  QStringList owned = names->registeredServiceNames().value();
  owned.sort();
  for (const QString& other : owned)
    if (other != name && other.startsWith(name) && initiate_at(other, app, topic, reply)) return true;
  return false;
}

}  // namespace

// Sends an initiate to an application's server, or accepts an initiate
// being handled.
intptr_t send(Window to, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (!g_object) return 0;
  if (message == WM_DDE_ACK && g_initiating && reinterpret_cast<uintptr_t>(to) == g_initiating) {
    g_accepted = true;
    const Pair* p = reinterpret_cast<const Pair*>(lParam);
    if (p) delete_atom(p->low);
    return 1;
  }
  if (message != WM_DDE_INITIATE || to != broadcast_window() || !lParam) return 0;
  const Pair* p = reinterpret_cast<const Pair*>(lParam);
  char app[max_atom_text + 1], topic[max_atom_text + 1], name[64];
  atom_name(p->low, app, sizeof app);
  atom_name(p->high, topic, sizeof topic);
  if (!bus_name(app, name, sizeof name) || g_served.count(upper(app))) return 0;
  QDBusMessage reply;
  if (!initiate_reply(QString::fromLatin1(name), app, topic, reply)) return 0;
  Conversation c;
  c.handle = new_handle();
  // The partner is the connection the bus names as the answer's sender, not
  // the server name the answer carries: an answer cannot make another
  // connection the partner whose messages are taken and that gets the posts.
  c.peer = reply.service().toStdString();
  c.id = reply.arguments()[1].toUInt();
  c.local = reinterpret_cast<Window>(wParam);
  c.state = State::open;
  g_conversations[c.handle] = c;
  watch(c.peer);
  Pair answer{add_atom(app), add_atom(topic)};
  Message m{c.local, WM_DDE_ACK, c.handle, reinterpret_cast<intptr_t>(&answer)};
  deliver(m);
  delete_atom(answer.low);
  delete_atom(answer.high);
  return 1;
}

// Posts a message to the partner of an open conversation.
bool post(Window to, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  (void)wParam;
  Conversation* c = find(reinterpret_cast<uintptr_t>(to));
  if (!c || c->state == State::initiating) return false;
  uintptr_t handle = c->handle;
  const Pair* p = reinterpret_cast<const Pair*>(lParam);
  switch (message) {
    case WM_DDE_EXECUTE: {
      const char* text = global_lock(static_cast<uintptr_t>(lParam));
      if (c->server || c->state != State::open || !text) return false;
      size_t n = strnlen(text, max_command_text + 1);
      if (n > max_command_text) return false;
      if (!post_call(*c, "Execute", {QVariant(uint(c->id)), QString::fromLatin1(text, static_cast<int>(n))}))
        return false;
      if (c->sent_block && c->sent_block != static_cast<uintptr_t>(lParam)) global_free(c->sent_block);
      c->sent_block = static_cast<uintptr_t>(lParam);
      return true;
    }
    case WM_DDE_ACK: {
      if (!p || c->state != State::open) return false;
      bool execute = c->server && p->high && p->high == c->received_block;
      if (execute) {
        global_free(c->received_block);
        c->received_block = 0;
      }
      return post_call(*c, "Ack", {QVariant(uint(c->id)), QVariant(uint(p->low & 0xFFFFu)), QVariant(execute)});
    }
    case WM_DDE_POKE:
    case WM_DDE_REQUEST: {
      if (!p || c->server || c->state != State::open) return false;
      char item[max_atom_text + 1];
      atom_name(p->high, item, sizeof item);
      if (message == WM_DDE_REQUEST) return post_call(*c, "Request", {QVariant(uint(c->id)), QString::fromLatin1(item)});
      const char* data = global_lock(p->low);
      if (!data || strnlen(data, max_command_text + 1) > max_command_text) return false;
      bool sent = post_call(*c, "Poke", {QVariant(uint(c->id)), QString::fromLatin1(item), QString::fromLatin1(data)});
      if (sent) global_free(p->low);
      return sent;
    }
    case WM_DDE_TERMINATE: {
      if (c->state == State::terminating) return true;
      bool answer = c->state == State::peer_terminated;
      bool sent = post_call(*c, "Terminate", {QVariant(uint(c->id))});
      if (answer) {
        drop(handle);
      } else {
        c->state = State::terminating;
      }
      return sent;
    }
    default:
      return false;
  }
}

// Runs the Qt event loop for a time.
void process(int milliseconds) {
  if (!QCoreApplication::instance()) return;
  QElapsedTimer timer;
  timer.start();
  do {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (milliseconds > 0) QThread::msleep(2);
  } while (timer.elapsed() < milliseconds);
}

// Open conversations, both roles.
int conversations() {
  int n = 0;
  for (auto& [h, c] : g_conversations) n += c.state != State::initiating;
  return n;
}

// Messages refused since start().
int refused() { return g_refused; }

}  // namespace plat::dde
