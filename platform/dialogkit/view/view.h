// The kit's view: Qt 6 widgets that follow the model.
#pragma once
#include "model/model.h"

namespace dialogkit {

// Starts the Qt view when a screen can be opened (QT_QPA_PLATFORM, DISPLAY
// or WAYLAND_DISPLAY set); nullptr otherwise, and the kit runs headless.
View* make_view();

// Whether the kit runs without a screen whatever the environment says.
void set_no_screen(bool no_screen);

// Without a screen: runs what other layers have pending on Qt's loop (the
// data exchange's bus calls), then waits at most wait_ms for more; only
// sleeps when the process has no Qt application (outside_events.cpp).
void run_outside_events(int wait_ms);

}  // namespace dialogkit
