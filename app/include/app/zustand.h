// Das Zustandsregister der Shell, für das Zurücksetzen zwischen Testfällen:
// keine Funktion des Programms. Die Dateien mit prozessweitem Zustand merken
// ihn dort beim Laden, neben dem Zustand (siehe platform/state.h); ein
// Testprogramm setzt nach jedem Fall alle Register zurück
// (plat::restore_every_state).
#pragma once
#include "platform/state.h"

namespace kuvxp {

// Das Register der Shell mit ihrem gemerkten Zustand.
plat::StateSnapshot& zustand();

}  // namespace kuvxp
