// Message boxes and beeps behind one interface.
//
// The screen front end answers them; without one (headless, and in tests)
// every box is recorded and answered by a settable policy, by default with
// the box's default button.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace plat {

// Button sets, icons and default buttons of a box, and its answers, with the
// values Windows gives them.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONASTERISK = 0x40;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;
constexpr unsigned MB_APPLMODAL = 0x0000;
constexpr unsigned MB_SYSTEMMODAL = 0x1000;
constexpr unsigned MB_TASKMODAL = 0x2000;
constexpr unsigned MB_TOPMOST = 0x40000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows a box (text and title in the system's code page) and returns the
// button chosen.
int message_box(const char* text, const char* title, unsigned type);

// Beep of a kind (0xFFFFFFFF plain, else the icon value of a box).
void beep(unsigned type);

// The answer a box gets when nobody chooses: its default button.
int default_answer(unsigned type);

struct MessageBoxCall {
  std::string text;
  std::string title;
  unsigned type = 0;
  int answer = 0;
};

// Answers a box; the screen front end installs one, tests install their own.
// An empty policy restores the default-button answer.
using MessageBoxPolicy = std::function<int(const char* text, const char* title, unsigned type)>;
void set_message_box_policy(MessageBoxPolicy policy);

// Every box shown and every beep since the last clear.
std::vector<MessageBoxCall> message_box_log();
std::vector<unsigned> beep_log();
void clear_message_box_log();

}  // namespace plat
