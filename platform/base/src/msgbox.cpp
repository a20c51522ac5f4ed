// Message boxes and beeps. Without a screen front end every box is recorded
// and answered by the policy in force (by default its default button), so
// that a headless run and the tests never block on a box.
#include "platform/msgbox.h"

#include <mutex>

#include "base_state.h"

namespace plat {

namespace {

std::mutex g_mutex;
MessageBoxPolicy g_policy;
std::vector<MessageBoxCall> g_boxes;
std::vector<unsigned> g_beeps;
// The policy and the logs go back to their start (no policy, empty logs);
// the lock holds nothing between cases.
const bool state_noted =
    base_state().keep(g_policy, g_boxes, g_beeps) && base_state().keep_constant(g_mutex);

}  // namespace

// The button a box of the type answers when nobody chooses: its default button.
int default_answer(unsigned type) {
  // Buttons of each set, in the order they stand in the box.
  static const int buttons[6][3] = {
      {IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},
      {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
      {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL},
  };
  unsigned set = type & 0xF;
  unsigned def = (type >> 8) & 0xF;
  if (set > 5) set = 0;
  if (def > 2) def = 0;
  return buttons[set][def];
}

// Shows a message box through the policy (or answers its default button) and notes it;
// answers the button chosen (IDOK, IDYES and the like).
int message_box(const char* text, const char* title, unsigned type) {
  MessageBoxPolicy policy;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    policy = g_policy;
  }
  const char* t = text ? text : "";
  const char* c = title ? title : "";
  int answer = policy ? policy(t, c, type) : default_answer(type);
  std::lock_guard<std::mutex> lock(g_mutex);
  g_boxes.push_back(MessageBoxCall{t, c, type, answer});
  return answer;
}

// Notes a beep of the type (MB_ICON... sound).
void beep(unsigned type) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_beeps.push_back(type);
}

// Sets who answers message boxes (empty: their default buttons).
void set_message_box_policy(MessageBoxPolicy policy) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_policy = std::move(policy);
}

// The message boxes shown since the log was cleared.
std::vector<MessageBoxCall> message_box_log() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_boxes;
}

// The beeps since the log was cleared.
std::vector<unsigned> beep_log() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_beeps;
}

// Clears the logs of message boxes and beeps.
void clear_message_box_log() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_boxes.clear();
  g_beeps.clear();
}

}  // namespace plat
