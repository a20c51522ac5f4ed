// Compiled into every program that links the core statically (kalk_statisch):
// such a program holds the core's records and state itself, so it must not
// load libkalk.so too, which would hold a second core whose records the
// program never sees. Its start ends the program when it does.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the program when libkalk.so is loaded beside the static core.
bool nur_ein_kern() {
  if (void* h = dlopen("libkalk.so", RTLD_NOW | RTLD_NOLOAD)) {
    dlclose(h);
    std::fprintf(stderr, "the core is linked statically and libkalk.so is loaded too\n");
    std::abort();
  }
  return true;
}

[[maybe_unused]] const bool einzeln = nur_ein_kern();

}  // namespace
