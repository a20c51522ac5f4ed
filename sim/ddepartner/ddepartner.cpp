// ddepartner: an outside partner of data exchange, usable by hand and by
// tests. As a client it initiates a conversation with an application and
// topic, sends one job as an execute, waits for the acknowledgement that ends
// the measurement and terminates; as a server (--serve) it answers
// initiates, acknowledges every execute positively and prints what it got
// (with --no-ack it acknowledges none, as a server that hangs).
//
//   ddepartner [--app MESYS3] [--topic MESSEN] [--job TEXT] [--wait-ms 10000]
//              [--keep] [--serve NAME [--serve-ms 10000] [--refuse] [--no-ack]]
//
// An empty job (--job "") opens the conversation and terminates it at once.
// Every event is printed on a line of its own ("initiate accepted", "ack
// 0x8000", "execute TEXT", "terminated"). Exit status: 0 done, 1 no server
// answered, 2 no end within the wait, 3 no session bus, 4 bad arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/dde.h"

namespace dde = plat::dde;

namespace {

constexpr int default_wait_ms = 10000;
constexpr int poll_ms = 10;

struct Options {
  std::string app = "MESYS3";
  std::string topic = "MESSEN";
  std::string job = "[auftrag]";
  int wait_ms = default_wait_ms;
  bool keep = false;
  std::string serve;
  bool refuse = false;
  bool no_ack = false;  // server: executes are not acknowledged
};

// What the partner has seen so far.
struct Seen {
  dde::Window server = nullptr;  // client: the server's window
  bool ended = false;            // client: the acknowledgement of the end came
  bool terminated = false;       // the partner terminated the conversation
  int executes = 0;              // server: executes received
};

Seen g_seen;
char g_own_window_tag;  // its address is the partner's own window

// The partner's own window handle.
dde::Window own_window() { return &g_own_window_tag; }

// Prints one event line at once.
void say(const char* format, const char* text = "") {
  std::printf(format, text);
  std::printf("\n");
  std::fflush(stdout);
}

// Handles what reaches the partner, in either role.
int receive(dde::Message& m, const Options& o) {
  switch (m.message) {
    case dde::WM_DDE_INITIATE: {
      if (o.serve.empty() || o.refuse) return 0;
      const dde::Pair* p = reinterpret_cast<const dde::Pair*>(m.lParam);
      dde::Pair answer{dde::add_atom(o.serve.c_str()), p->high};
      dde::send(reinterpret_cast<dde::Window>(m.wParam), dde::WM_DDE_ACK,
                reinterpret_cast<uintptr_t>(own_window()), reinterpret_cast<intptr_t>(&answer));
      say("initiate answered");
      return 0;
    }
    case dde::WM_DDE_ACK: {
      const dde::Pair* p = reinterpret_cast<const dde::Pair*>(m.lParam);
      if (!g_seen.server) {
        g_seen.server = reinterpret_cast<dde::Window>(m.wParam);
        say("initiate accepted");
        return 0;
      }
      char status[16];
      std::snprintf(status, sizeof status, "0x%04X", static_cast<unsigned>(p->low));
      say("ack %s", status);
      if (!(p->low & dde::ack_positive)) g_seen.ended = true;
      return 0;
    }
    case dde::WM_DDE_EXECUTE: {
      const char* text = dde::global_lock(static_cast<uintptr_t>(m.lParam));
      say("execute %s", text ? text : "");
      ++g_seen.executes;
      if (o.no_ack) return 0;
      dde::Pair ack{dde::ack_positive, static_cast<uintptr_t>(m.lParam)};
      dde::post(reinterpret_cast<dde::Window>(m.wParam), dde::WM_DDE_ACK,
                reinterpret_cast<uintptr_t>(own_window()), reinterpret_cast<intptr_t>(&ack));
      return 0;
    }
    case dde::WM_DDE_TERMINATE:
      say("terminated by the partner");
      g_seen.terminated = true;
      dde::post(reinterpret_cast<dde::Window>(m.wParam), dde::WM_DDE_TERMINATE,
                reinterpret_cast<uintptr_t>(own_window()), 0);
      return 0;
    default:
      return 0;
  }
}

// Reads the command line; false for an unknown or incomplete option.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool more = i + 1 < argc;
    if (a == "--keep") o.keep = true;
    else if (a == "--refuse") o.refuse = true;
    else if (a == "--no-ack") o.no_ack = true;
    else if (!more) return false;
    else if (a == "--app") o.app = argv[++i];
    else if (a == "--topic") o.topic = argv[++i];
    else if (a == "--job") o.job = argv[++i];
    else if (a == "--wait-ms") o.wait_ms = std::atoi(argv[++i]);
    else if (a == "--serve") o.serve = argv[++i];
    else return false;
  }
  return true;
}

// Runs the loop until done() holds or the time is over; answers done().
template <typename Done> bool wait_for(int milliseconds, Done done) {
  uint64_t end = plat::ticks_ms() + static_cast<uint64_t>(milliseconds);
  while (!done() && plat::ticks_ms() < end) dde::process(poll_ms);
  return done();
}

// Serves a name until the time is over or the partner terminated.
int serve(const Options& o) {
  if (!dde::serve(o.serve.c_str(), own_window())) {
    say("cannot serve %s", o.serve.c_str());
    return 4;
  }
  say("serving %s", o.serve.c_str());
  wait_for(o.wait_ms, [] { return g_seen.terminated; });
  return g_seen.executes > 0 ? 0 : 2;
}

// Starts one job and waits for its end.
int run_job(const Options& o) {
  dde::Pair names{dde::add_atom(o.app.c_str()), dde::add_atom(o.topic.c_str())};
  intptr_t answered = dde::send(dde::broadcast_window(), dde::WM_DDE_INITIATE,
                                reinterpret_cast<uintptr_t>(own_window()), reinterpret_cast<intptr_t>(&names));
  if (!answered || !g_seen.server) {
    say("no server answered");
    return 1;
  }
  if (o.job.empty()) {  // only the conversation: initiate and terminate
    dde::post(g_seen.server, dde::WM_DDE_TERMINATE, reinterpret_cast<uintptr_t>(own_window()), 0);
    wait_for(o.wait_ms, [] { return dde::conversations() == 0; });
    say("terminated");
    return 0;
  }
  uintptr_t block = dde::global_alloc(o.job.size() + 1);
  std::memcpy(dde::global_lock(block), o.job.c_str(), o.job.size() + 1);
  if (!dde::post(g_seen.server, dde::WM_DDE_EXECUTE, reinterpret_cast<uintptr_t>(own_window()),
                 static_cast<intptr_t>(block))) {
    say("execute not sent");
    dde::global_free(block);
    return 2;
  }
  say("job sent");
  bool ended = wait_for(o.wait_ms, [] { return g_seen.ended || g_seen.terminated; });
  if (!o.keep && !g_seen.terminated) {
    dde::post(g_seen.server, dde::WM_DDE_TERMINATE, reinterpret_cast<uintptr_t>(own_window()), 0);
    wait_for(o.wait_ms, [] { return dde::conversations() == 0; });
    say("terminated");
  }
  if (!ended) say("no end of the measurement");
  return ended ? 0 : 2;
}

}  // namespace

// Runs the partner program: sends a measuring job to the application (or,
// with --serve, answers as a server). Exit code 0 done, 2 no end of the
// measurement, 1 no server answered, 3 no session bus, 4 bad arguments.
int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: ddepartner [--app NAME] [--topic NAME] [--job TEXT] [--wait-ms N] [--keep]\n"
                 "                  [--serve NAME [--refuse] [--no-ack]]\n");
    return 4;
  }
  if (!dde::start()) {
    say("no session bus");
    return 3;
  }
  dde::set_receiver([&o](dde::Message& m) { return receive(m, o); });
  int rc = o.serve.empty() ? run_job(o) : serve(o);
  dde::stop();
  return rc;
}
