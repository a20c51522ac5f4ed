// The kit's view: Qt 6 widgets that follow the model.
#pragma once
#include "../model/model.h"

namespace dialogkit {

// Starts the Qt view when a screen can be opened (QT_QPA_PLATFORM, DISPLAY
// or WAYLAND_DISPLAY set); nullptr otherwise, and the kit runs headless.
View* make_view();

// Whether the kit runs without a screen whatever the environment says.
void set_no_screen(bool no_screen);

}  // namespace dialogkit
