// The kit's view: Qt 6 widgets that follow the model.
#pragma once
#include <functional>

#include "model/model.h"

namespace dialogkit {

// Whether a screen can be opened: Qt is told a platform (QT_QPA_PLATFORM)
// or a display (DISPLAY, WAYLAND_DISPLAY) is there.
bool screen_possible();

// Starts the Qt view when a screen can be opened; nullptr otherwise, and
// the kit runs headless. beside, when given, runs before the answer in any
// case: on a thread of its own while Qt starts, when Qt was not started
// yet, else on the calling thread.
View* make_view(const std::function<void()>& beside = nullptr);

// Starts the view now when the kit's start left that to the first dialog's
// load (the test driver asks when it asks whether the kit has a screen).
void start_screen_now();

// Whether the kit runs without a screen whatever the environment says.
void set_no_screen(bool no_screen);

// Without a screen: runs what other layers have pending on Qt's loop (the
// data exchange's bus calls), then waits at most wait_ms for more; only
// sleeps when the process has no Qt application (outside_events.cpp).
void run_outside_events(int wait_ms);

}  // namespace dialogkit
