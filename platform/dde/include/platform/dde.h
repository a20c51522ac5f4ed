// Data exchange (Windows DDE) between programs, carried over the D-Bus
// session bus in the Qt event loop.
//
// A program that answers a service name (a DDE application name) claims the
// well-known bus name "de.kuv.dde.<application>" and serves the object
// "/dde" with the interface "de.kuv.Dde":
//   Initiate(s application, s topic) -> (b accepted, u conversation, s server)
//   Execute(u conversation, s command)         posted by the client
//   Poke(u conversation, s item, s data)       posted by the client
//   Request(u conversation, s item)            posted by the client
//   Ack(u conversation, u status, b execute)   posted by either side
//   Terminate(u conversation)                  posted by either side
// Every program on the layer serves the same object on its own connection,
// so that the server can post its acknowledgements and terminates back.
//
// The program sees Windows DDE message records {window, message, wParam,
// lParam}: its partners appear as window handles of the layer, atoms and
// memory handles are pointer-sized. lParam of WM_DDE_INITIATE, WM_DDE_ACK,
// WM_DDE_POKE and WM_DDE_REQUEST points to a Pair (low, high) that the
// layer keeps for the duration of the call; lParam of WM_DDE_EXECUTE is the
// command's memory handle; of WM_DDE_TERMINATE 0, or partner_left when the
// layer ends the conversation because the partner left the bus.
//
// What the layer mends of the Windows protocol: a terminate is matched to
// its conversation (the answer to one's own terminate closes the
// conversation and never reaches the program again, so no terminate goes
// back and forth); every message must come from the partner of an open
// conversation (anything else is refused and never reaches the program);
// command texts are bounded (longer ones get a negative acknowledgement);
// a partner whose connection leaves the bus without its terminate (a
// crash, or dbus-send after its one call) ends its conversations with a
// terminate marked partner_left, so the program is never left in a
// conversation nobody can end and can tell a partner that left from one that
// ended the conversation; an initiate's application may be a leading part
// of a served one (as a Windows server reads the names it gets), and reaches
// the window that serves it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace plat::dde {

// Windows message numbers of data exchange.
constexpr uint32_t WM_DDE_INITIATE = 0x03E0;
constexpr uint32_t WM_DDE_TERMINATE = 0x03E1;
constexpr uint32_t WM_DDE_ADVISE = 0x03E2;
constexpr uint32_t WM_DDE_UNADVISE = 0x03E3;
constexpr uint32_t WM_DDE_ACK = 0x03E4;
constexpr uint32_t WM_DDE_DATA = 0x03E5;
constexpr uint32_t WM_DDE_REQUEST = 0x03E6;
constexpr uint32_t WM_DDE_POKE = 0x03E7;
constexpr uint32_t WM_DDE_EXECUTE = 0x03E8;

// lParam of the WM_DDE_TERMINATE that the layer delivers for a partner that
// left the bus without its terminate.
constexpr intptr_t partner_left = 1;
// Status word of an acknowledgement: positive.
constexpr uint32_t ack_positive = 0x8000;
// Longest command, item or data text that a partner may send (bytes).
constexpr size_t max_command_text = 255;
// Longest atom text (bytes).
constexpr size_t max_atom_text = 255;
// How long an initiate waits for a server's answer.
constexpr int initiate_timeout_ms = 2000;

using Window = void*;
// The broadcast window of an initiate: every server of the application.
inline Window broadcast_window() { return reinterpret_cast<Window>(static_cast<uintptr_t>(0xFFFF)); }

// Two pointer-sized words of an lParam (the packed lParam of Windows).
struct Pair {
  uintptr_t low;
  uintptr_t high;
};

// A message record handed to the program.
struct Message {
  Window window;
  uint32_t message;
  uintptr_t wParam;
  intptr_t lParam;
};

// Where received messages go. Answers the message's result.
using Receiver = std::function<int(Message&)>;

// Connects to the session bus and serves "/dde"; when the process has no Qt
// application, the maker given to set_defaults makes it, else the layer
// makes Qt's core application. False without a session bus.
bool start();
// Ends every conversation without messages, gives up the service names and
// the connection's object; atoms and memory blocks are dropped.
void stop();
// True between start() and stop().
bool running();
// Claims the bus name of an application (letters, digits, "_" and "-", at
// most 15 characters, not beginning with a digit) for the local window that
// receives its messages. False for an invalid or taken name.
bool serve(const char* application, Window window);
// Gives the name up again.
void unserve(const char* application);
// The well-known bus name of an application ("de.kuv.dde.BREL_W").
bool bus_name(const char* application, char* name, size_t capacity);

// Sets where received messages go; an empty receiver restores the default
// receiver.
void set_receiver(Receiver receiver);
// Sets what the layer does where the program says nothing: the receiver of
// messages while set_receiver has none (empty: messages are not handled,
// answer 0), and the maker of Qt's application at start (empty: Qt's core
// application). The dialog kit's binding (platform/dde_kit.h) sets both.
void set_defaults(Receiver receiver, std::function<void()> make_application);

// Atoms: a counted table of texts (at most max_atom_text bytes, compared
// without regard to case). add answers the atom (0 for an empty text),
// name copies its text (bounded) and answers the length (0 for no atom).
uintptr_t add_atom(const char* text);
size_t atom_name(uintptr_t atom, char* text, size_t capacity);
void delete_atom(uintptr_t atom);

// Memory blocks: alloc answers a handle (0 when size is 0 or too large),
// lock the block's bytes (nullptr for no block), free drops it.
uintptr_t global_alloc(size_t size);
char* global_lock(uintptr_t handle);
bool global_unlock(uintptr_t handle);
void global_free(uintptr_t handle);

// Sends a message and waits for its handling: WM_DDE_INITIATE to
// broadcast_window() (lParam: Pair of application and topic atom) asks the
// application's server; answers 1 when it opened a conversation (its
// WM_DDE_ACK has reached the receiver before the answer), else 0.
// WM_DDE_ACK to the partner of an initiate being handled accepts it.
intptr_t send(Window to, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Posts a message to the partner of an open conversation: WM_DDE_EXECUTE
// (lParam the command's memory handle; the layer frees it when the
// acknowledgement has been handed over), WM_DDE_ACK (lParam Pair of
// status and the command handle received), WM_DDE_POKE (Pair of data handle
// and item atom), WM_DDE_REQUEST (Pair of format and item atom) and
// WM_DDE_TERMINATE. False for a window that is no partner.
bool post(Window to, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Runs the Qt event loop for a time (0: what is pending), for programs and
// tests that have no loop of their own.
void process(int milliseconds);
// Open conversations (both roles) and refused messages so far.
int conversations();
int refused();

}  // namespace plat::dde
