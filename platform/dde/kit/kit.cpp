// The data-exchange layer's defaults for a program on the dialog kit.
#include <QApplication>
#include <cstdlib>

#include "dialogkit/dialogkit.h"
#include "platform/dde.h"
#include "platform/dde_kit.h"
#include "platform/numbers.h"

namespace plat::dde {

namespace {

// Hands a message to the kit's top-level hook; answers the hook's result.
int to_toplevel_hook(Message& m) {
  DM_Message dm{m.window, m.message, m.wParam, m.lParam};
  return DM_SendHookMessage(DM_HOOK_TOPLEVEL, &dm);
}

// Makes a widget application, as the kit's view and the drawing layer need
// it when they come later in the process; without a screen on Qt's
// off-screen platform (given on its command line, the environment stays).
void make_widget_application() {
  bool screen = false;
  for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(v);
    screen = screen || (value && *value);
  }
  static char name[] = "kuvdde";
  static char option[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  static int argc = screen ? 1 : 3;
  new QApplication(argc, argv);
  plat::keep_c_numbers();  // the application took the numbers' locale
}

}  // namespace

// Sets the kit's hook and the widget application as the layer's defaults.
void use_dialog_kit() { set_defaults(to_toplevel_hook, make_widget_application); }

}  // namespace plat::dde
