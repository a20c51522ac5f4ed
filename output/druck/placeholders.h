// The core's query entry, which the printing library asks for its settings
// and which the core does not export yet. It is bound weakly: a core that has
// it answers, and while the core lacks it, the stand-in in placeholders.cpp
// answers instead. The library calls it only through the stand-in's name.
#pragma once

extern "C" {
__attribute__((weak)) int fnl_AskParam2Text(int code, char** text, int par);
}

namespace druck {

int kern_AskParam2Text(int code, char** text, int par);

}  // namespace druck
