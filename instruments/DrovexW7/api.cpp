// DrovexW7: exports of the motor and pump unit. All state lives in one static
// module (`Drovex_C01`) shared by the caller's thread, the port's receive
// thread (reply evaluation) and the timer thread of the probing run; each
// shared state is one atomic value, and each frame goes to the port as one
// unit, so no further locking is needed.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

#include "DrovexW7.h"
#include "DrovexW7/zustand.h"
#include "platform/logger.h"
#include "platform/serial_events.h"
#include "platform/text.h"
#include "protocol.h"

namespace {

using plat::serial_events::pause_ms;

// Pauses of the unit's protocol.
constexpr uint32_t kFramePauseMs = 100;     // between move frames and after a move
constexpr uint32_t kAnnounceWaitMs = 2000;  // one wait for the unit's pump-state reply
constexpr int kOpenWaits = 5;               // waits on the port asked for
constexpr int kSearchWaits = 3;             // waits on each port of the search
constexpr int kFirstSearchPort = 3;
constexpr int kLastSearchPort = 27;
constexpr uint32_t kProbeTickMs = 100;      // tick of the probing run
constexpr int kProbeLastTick = 40;
// `Drovex_GetMess` waits for the held force at most this long: a probing run
// holds it at its last tick after 4 s.
constexpr uint32_t kMessWaitMs = 10000;
constexpr uint32_t kMessPollMs = 10;

// Switch, pump and measuring states as whole values.
enum Switch : int { kSwitchNone, kSwitchLower, kSwitchUpper };
enum Pump : int { kPumpNone, kPumpOn, kPumpOff };
enum Move : int { kMoveNone = 0, kFastUp = 1, kSlowUp = 2, kFastDown = 3, kSlowDown = 4 };

struct Drovex_C01 {
  plat::logging::Logger log{"Drovex_C01", "DrovexW7.log.config"};
  plat::serial_events::SerialLine DrovexPort1;
  std::atomic<int> get_switch{kSwitchNone};
  std::atomic<int> get_pump{kPumpNone};
  std::atomic<bool> get_mess{false};  // "a" after the measuring force is held
  std::atomic<bool> pump_exist{false};
  std::atomic<bool> portsuche{false};
  std::atomic<int> lastcall{kMoveNone};
  std::atomic<int> ZaehlerMess{0};
  std::atomic<int> ZaehlerMess_Max{kProbeLastTick};
  char get_UsedCom[16] = "";
  char com_suche[16] = "";
  drovex::LineReader inByte;  // receive thread only
  // Declared last, so destroyed first: no tick runs once the port is gone.
  plat::serial_events::PeriodicTimer Timer_Mess;
};

// The unit of the process, made at its first use (on the calling thread,
// before any port or timer of it runs); a slot, so that the reset of tests
// can drop it and the next use makes a fresh one.
std::unique_ptr<Drovex_C01>& unit_slot() {
  static std::unique_ptr<Drovex_C01> module;
  return module;
}

// The unit of the process, made at the first call.
Drovex_C01& unit() {
  std::unique_ptr<Drovex_C01>& slot = unit_slot();
  if (!slot) slot = std::make_unique<Drovex_C01>();
  return *slot;
}

// The texts of a switch state ("e" lower, "E" upper) and of a pump state
// ("p_on", "p_off"); "" for none.
const char* switch_text(int s) { return s == kSwitchLower ? "e" : s == kSwitchUpper ? "E" : ""; }
const char* pump_text(int p) { return p == kPumpOn ? "p_on" : p == kPumpOff ? "p_off" : ""; }

// Sends one frame to the unit's port; false when it does not go out.
bool send(const drovex::Frame& f) { return unit().DrovexPort1.write(f.bytes, f.size); }

// Forgets the switch reported and the held measuring force.
void clear_switch_and_mess() {
  unit().get_switch = kSwitchNone;
  unit().get_mess = false;
}

// Receive side: each complete reply line is evaluated once, when its CR
// arrives.
void on_byte(uint8_t byte) {
  Drovex_C01& u = unit();
  if (!u.inByte.feed(byte)) return;
  switch (drovex::evaluate(u.inByte.fields(), u.inByte.field_count())) {
    case drovex::Reply::SwitchLower:
      u.get_switch = kSwitchLower;
      u.log.info("Switch: {0}", "e");
      break;
    case drovex::Reply::SwitchUpper:
      u.get_switch = kSwitchUpper;
      u.log.info("Switch: {0}", "E");
      break;
    case drovex::Reply::PumpOn:
      u.get_pump = kPumpOn;
      u.pump_exist = true;
      break;
    case drovex::Reply::PumpOff:
      u.get_pump = kPumpOff;
      u.pump_exist = true;
      break;
    case drovex::Reply::None:
      break;
  }
}

// Opens "COMn" at 38400 Bd, 8 data bits, no parity, one stop bit, no handshake.
bool open_port(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "COM%d", n);
  unit().inByte.restart();  // the receive thread of the last port has ended
  plat::SerialSettings settings;
  settings.baud = 38400;
  settings.data_bits = 8;
  settings.parity = plat::Parity::none;
  settings.stop_bits = 1;
  settings.hw_flow = false;
  settings.sw_flow = false;
  return unit().DrovexPort1.open(name, settings, on_byte);
}

// The four moves: the fast and slow up frames go three times with a pause
// between them, the down frames once followed by a pause.
bool move(Move m) {
  drovex::Frame f = m == kFastUp     ? drovex::fast_up()
                    : m == kSlowUp   ? drovex::slow_up()
                    : m == kFastDown ? drovex::fast_down()
                                     : drovex::slow_down();
  int times = (m == kFastUp || m == kSlowUp) ? 3 : 1;
  for (int i = 0; i < times; ++i) {
    if (!send(f)) return false;
    if (i + 1 < times || times == 1) pause_ms(kFramePauseMs);
  }
  unit().lastcall = m;
  clear_switch_and_mess();
  return true;
}

// A move export: sends the move unless it was the last one sent.
int move_export(Move m, const char* sent_line, const char* skipped_line) {
  try {
    if (unit().lastcall == m) {
      unit().log.debug(skipped_line);
      return 1;
    }
    unit().log.debug(sent_line);
    return move(m) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

// Holds the measuring force: the probing timer stops, the hold-force frame
// goes out and the pump is switched off twice.
bool move_m() {
  Drovex_C01& u = unit();
  u.Timer_Mess.stop();
  if (!send(drovex::hold_force())) return false;
  pause_ms(kFramePauseMs);
  if (!send(drovex::pump_off())) return false;
  pause_ms(kFramePauseMs);
  if (!send(drovex::pump_off())) return false;
  u.get_mess = true;
  u.log.info("get_mess: {0}", "a");
  u.lastcall = kMoveNone;
  u.log.debug("Funktion Move_M() ausgef\xFChrt");
  return true;
}

// One 100 ms tick of the probing run (timer thread).
void probe_tick() {
  try {
    Drovex_C01& u = unit();
    int tick = ++u.ZaehlerMess;
    bool contact = u.get_switch == kSwitchLower;
    auto hold = [&u, tick] {
      u.log.debug("ZaehlerMess: {0}", tick);
      move_m();
      u.Timer_Mess.stop();
    };
    if (tick >= u.ZaehlerMess_Max) {
      u.get_switch = kSwitchLower;
      hold();
    } else if (tick == 1 || tick == 3) {
      send(drovex::slow_down());
      clear_switch_and_mess();
      u.log.debug("ZaehlerMess: {0}", tick);
    } else if (tick == 15 || tick == 17) {
      if (contact) {
        hold();
      } else {
        send(drovex::slow_down());
      }
    } else if ((tick == 5 || tick == 10 || tick >= 18) && contact) {
      hold();
    }
  } catch (...) {
  }
}

// Waits for the unit's unasked pump-state reply: up to `waits` pauses of 2 s.
bool wait_for_unit(int waits) {
  for (int i = 0; i < waits; ++i) {
    pause_ms(kAnnounceWaitMs);
    if (unit().pump_exist) return true;
  }
  return false;
}

// After the open or the search: pump off and the fast-up move on the port
// that is open then; failures are ignored.
void park() {
  send(drovex::pump_off());
  move(kFastUp);
}

// Searches COM3 to COM27 for the unit (it announces its pump state) and
// notes the port found, or "no"; then parks the unit.
void search() {
  Drovex_C01& u = unit();
  for (int n = kFirstSearchPort; n <= kLastSearchPort; ++n) {
    std::snprintf(u.com_suche, sizeof u.com_suche, "%d", n);
    u.DrovexPort1.close();
    if (!open_port(n)) continue;
    u.pump_exist = false;
    if (wait_for_unit(kSearchWaits)) {
      plat::copy_text(u.get_UsedCom, u.com_suche);
      u.portsuche = true;
      break;
    }
    plat::copy_text(u.get_UsedCom, "no");
  }
  park();
}

// An export that sends one frame, logging line first when given; 1 when it
// went out, 0 otherwise.
int send_export(const drovex::Frame& f, const char* line) {
  try {
    if (line) unit().log.debug(line);
    return send(f) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace

namespace drovex {

// The library's registry of states kept for the reset of tests.
plat::StateSnapshot& zustand() {
  static plat::StateSnapshot abbild;
  return abbild;
}

namespace {

// Stops the probing timer, closes the port and drops the unit, as the
// library is at load (no unit made yet).
void einheit_freigeben() {
  std::unique_ptr<Drovex_C01>& slot = unit_slot();
  if (!slot) return;
  slot->Timer_Mess.stop();
  slot->DrovexPort1.close();
  // Nothing runs on the unit any more (no tick, no receive thread): it goes.
  slot.reset();
}

const bool einheit_gemerkt =
    zustand().keep_reset(einheit_freigeben, {{&unit_slot(), sizeof(std::unique_ptr<Drovex_C01>)}});

}  // namespace

}  // namespace drovex

extern "C" {

// Opens the unit on COM<port> or, when it does not answer there, searches
// for it; parks it. Answers the number of the port in use ("no" when the
// search found none).
const char* DrovexOpen(int port) {
  Drovex_C01& u = unit();
  try {
    u.portsuche = false;
    u.pump_exist = false;
    u.get_UsedCom[0] = '\0';
    u.get_pump = kPumpNone;
    clear_switch_and_mess();
    u.lastcall = kMoveNone;
    // The system's continuous execution state: a Linux host does not put a
    // process to sleep while it waits, so there is nothing to request.
    u.DrovexPort1.close();
    if (open_port(port)) {
      if (wait_for_unit(kOpenWaits)) {
        std::snprintf(u.get_UsedCom, sizeof u.get_UsedCom, "%d", port);
        park();
        return u.get_UsedCom;
      }
      u.DrovexPort1.close();
      pause_ms(kAnnounceWaitMs);
    }
    search();
  } catch (...) {
  }
  return u.get_UsedCom;
}

// Moves fast up, switches the pump off and closes the port; 1 when both
// frames went out.
int DrovexClose(void) {
  try {
    bool ok = move(kFastUp) && send(drovex::pump_off());
    unit().DrovexPort1.close();
    return ok ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

// Sends the calibration frame; 1 when it went out.
int DrovexCal(void) { return send_export(drovex::calibrate(), "Cal() extern"); }

// The four moves: fast and slow up, fast and slow down; a move already the
// last one sent is not sent again. 1 when sent or skipped.
int DrovexMoveUp_S(void) { return move_export(kFastUp, "Schnell hoch() extern", "Schnell hoch() ***"); }
int DrovexMoveUp_L(void) { return move_export(kSlowUp, "Langsam hoch() extern", "Langsam hoch() ***"); }
// Fast down.
int DrovexMoveDown_S(void) {
  return move_export(kFastDown, "Schnell runter() extern", "Schnell runter() +***");
}
// Slow down.
int DrovexMoveDown_L(void) {
  return move_export(kSlowDown, "Langsam runter() extern", "Langsam runter() ***");
}

// Runs up at speed (20 to 100, see run_speed); 1 when sent.
int DrovexMoveUp_G(int speed) {
  clear_switch_and_mess();
  return send_export(drovex::speed_run(true, speed), "Fahren Geschwindigkeit hoch() extern");
}

// Runs down at speed; 1 when sent.
int DrovexMoveDown_G(int speed) {
  clear_switch_and_mess();
  return send_export(drovex::speed_run(false, speed), "Fahren Geschwindigkeit runter() extern");
}

// Sends the continuous run; 1 when sent.
int DrovexMove_D(void) { return send_export(drovex::continuous_run(), "Dauerfahren() extern"); }

// Holds the measuring force (see move_m); 1 when done.
int DrovexMove_M(void) {
  try {
    unit().log.debug("Funktion Move_M()");
    return move_m() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

// Starts the probing run: a 100 ms tick that moves slowly down and holds the
// force at contact or after 4 s. Returns 1.
int DrovexMove_A(void) {
  try {
    Drovex_C01& u = unit();
    u.log.debug("Messen mit Antastung() extern");
    u.Timer_Mess.stop();
    u.ZaehlerMess = 0;
    u.ZaehlerMess_Max = kProbeLastTick;
    u.Timer_Mess.start(kProbeTickMs, probe_tick);
    return 1;
  } catch (...) {
    return 0;
  }
}

// Stops the unit; 1 when the frame went out.
int DrovexMove_Stopp(void) {
  unit().lastcall = kMoveNone;
  return send_export(drovex::stop(), "Stopp() extern");
}

// Switch the pump on or off and ask its state; 1 when sent.
int DrovexPump_on(void) { return send_export(drovex::pump_on(), "Pumpe ein() extern"); }
int DrovexPump_off(void) { return send_export(drovex::pump_off(), "Pumpe aus() extern"); }
int DrovexState_pump(void) { return send_export(drovex::pump_query(), "Status Pumpe() extern"); }

// Forgets the switch reported and the held force; returns 1.
int Drovex_DELSwitch(void) {
  unit().log.debug("DelSwitch() extern");
  clear_switch_and_mess();
  return 1;
}

// Send the three movement frames as they are, without logging; 1 when sent.
int DrovexSend_MoveDown_L(void) { return send_export(drovex::send_move_down_l(), nullptr); }
int DrovexSend_MoveUp_L(void) { return send_export(drovex::send_move_up_l(), nullptr); }
int DrovexSend_Move_M(void) { return send_export(drovex::send_move_m(), nullptr); }

// The switch the unit reported: "e" lower, "E" upper, "" none.
const char* Drovex_GetSwitch(void) {
  try {
    return switch_text(unit().get_switch);
  } catch (...) {
    return "0";
  }
}

// Waits up to 10 s for the held measuring force: "a" once held, else "".
const char* Drovex_GetMess(void) {
  try {
    // Waits for the held force, within a time limit on the clock (the
    // probing run's ticks are not shortened by the sleep hook either);
    // without it the answer is the measuring state as it is, "".
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kMessWaitMs);
    while (!unit().get_mess && std::chrono::steady_clock::now() < end) pause_ms(kMessPollMs);
    return unit().get_mess ? "a" : "";
  } catch (...) {
    return "0";
  }
}

// The pump state the unit reported: "p_on", "p_off", "" none.
const char* Drovex_GetPump(void) {
  try {
    return pump_text(unit().get_pump);
  } catch (...) {
    return "0";
  }
}

}  // extern "C"
