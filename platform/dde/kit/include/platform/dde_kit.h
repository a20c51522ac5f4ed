// The data-exchange layer bound to the dialog kit: received messages go to
// the kit's top-level hook and the layer makes a widget application, as the
// kit's view and the drawing layer need it. The program links this binding;
// a command-line partner links the layer alone.
#pragma once

namespace plat::dde {

// Makes the kit's top-level hook (DM_SendHookMessage) the layer's default
// receiver and a widget application the application the layer makes at
// start (on Qt's off-screen platform when the process has no screen).
void use_dialog_kit();

}  // namespace plat::dde
