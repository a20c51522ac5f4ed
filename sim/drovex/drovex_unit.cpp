// Simulated motor and pump unit: a thread reads frames from the pty master,
// answers them and sends its unasked pump-state announcements.
#include "sim/drovex.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace sim {

constexpr char stx = 0x02;
constexpr char cr = 0x0D;

// A unit on a new raw pseudo terminal, its thread running; throws when there is none.
DrovexUnit::DrovexUnit() {
  // The pty starts raw, so that nothing is echoed or translated before the
  // library sets its own line up.
  if (!pty_.create()) throw std::runtime_error("no pseudo terminal");
  master_ = pty_.master_fd();
  thread_ = std::thread(&DrovexUnit::run, this);
}

// Stops the unit's thread.
DrovexUnit::~DrovexUnit() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

// The unit's frame for a state byte: STX, length, "0$", the state, check byte and CR.
std::string DrovexUnit::reply_frame(char state) {
  std::string f = {stx, '7', '0', '$', state};
  unsigned sum = cr;
  for (char c : f) sum += static_cast<unsigned char>(c);
  f += static_cast<char>((256 - (sum & 0xFF)) & 0xFF);
  f += cr;
  return f;
}

// Writes bytes to the line (byte by byte with the piece pause, when set); a line nobody
// reads drops them after a while, and an unplugged unit sends nothing.
void DrovexUnit::write_bytes(const std::string& bytes) {
  std::lock_guard<std::mutex> lock(write_mutex_);
  if (unplugged_) return;
  int pause = piece_pause_ms_;
  int full_ms = 0;  // a line nobody reads fills up: bytes are dropped then
  for (size_t i = 0; i < bytes.size();) {
    size_t n = pause > 0 ? 1 : bytes.size() - i;
    ssize_t w = ::write(master_, bytes.data() + i, n);
    if (w < 0) {
      if ((errno == EAGAIN || errno == EINTR) && full_ms++ < 100) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      return;
    }
    i += static_cast<size_t>(w);
    if (pause > 0 && i < bytes.size()) std::this_thread::sleep_for(std::chrono::milliseconds(pause));
  }
}

// Sends bytes as they are.
void DrovexUnit::send_raw(const std::string& bytes) { write_bytes(bytes); }

// Sends the frame of a state byte ('P' pump on, 'p' off, 'e' contact).
void DrovexUnit::send_reply(char state) { write_bytes(reply_frame(state)); }

// Pulls the unit's cable: the thread stops and the pseudo terminal closes.
void DrovexUnit::unplug() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  std::lock_guard<std::mutex> lock(write_mutex_);
  if (unplugged_) return;
  unplugged_ = true;
  pty_.close();
  master_ = -1;
}

// The line settings the library applied; false when they cannot be read.
bool DrovexUnit::line_settings(plat::SerialSettings* out) const { return pty_.line_settings(out); }

// The commands received, without frame bytes.
std::vector<std::string> DrovexUnit::commands() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return commands_;
}

// Forgets the commands received.
void DrovexUnit::clear_commands() {
  std::lock_guard<std::mutex> lock(mutex_);
  commands_.clear();
}

// Waits until n commands have come; false when timeout_ms passed first.
bool DrovexUnit::wait_for_commands(size_t n, int timeout_ms) const {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < end) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (commands_.size() >= n) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// One frame from STX to CR: checks its length character and check byte,
// records the command and answers it.
void DrovexUnit::handle(const std::string& frame) {
  unsigned sum = 0;
  for (char c : frame) sum += static_cast<unsigned char>(c);
  if (frame.size() < 5 || frame[0] != stx || frame[1] != static_cast<char>('0' + frame.size()) ||
      (sum & 0xFF) != 0) {
    ++rejected_;
    return;
  }
  std::string command = frame.substr(2, frame.size() - 4);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.push_back(command);
    // Downward moves, and holding the measuring force (which lowers the
    // probe onto the workpiece), bring the probe to contact.
    if ((command == "0r" || command == "0R" || command == "0m" || command == "0Fr58" ||
         command.rfind("0G-", 0) == 0) &&
        contact_after_ms_ >= 0) {
      contact_pending_ = true;
      contact_due_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(contact_after_ms_);
    }
  }
  if (command == "0P") pump_on_ = true;
  if (command == "0p") pump_on_ = false;
  if (!answering_) return;
  if (command == "0P" || command == "0p" || command == "0$P") send_reply(pump_on_ ? 'P' : 'p');
}

// The unit's thread: gathers frames from STX to CR, sends the pump state every
// announce period and the contact when it is due.
void DrovexUnit::run() {
  std::string pending;
  auto next_announce = std::chrono::steady_clock::now();
  while (!stop_) {
    pollfd p{master_, POLLIN, 0};
    ::poll(&p, 1, 5);
    if (p.revents & POLLIN) {
      char buffer[256];
      ssize_t n = ::read(master_, buffer, sizeof buffer);
      for (ssize_t i = 0; i < n; ++i) {
        if (pending.empty() && buffer[i] != stx) {
          ++rejected_;
          continue;
        }
        pending += buffer[i];
        if (buffer[i] == cr) {
          handle(pending);
          pending.clear();
        } else if (pending.size() > 16) {
          ++rejected_;
          pending.clear();
        }
      }
    }
    auto now = std::chrono::steady_clock::now();
    int announce = announce_ms_;
    if (announce > 0 && answering_ && now >= next_announce) {
      send_reply(pump_on_ ? 'P' : 'p');
      next_announce = now + std::chrono::milliseconds(announce);
    }
    bool contact = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (contact_pending_ && now >= contact_due_) {
        contact_pending_ = false;
        contact = true;
      }
    }
    if (contact && answering_) send_reply('e');
  }
}

}  // namespace sim
