// Loading libraries at run time by name.
//
// The system loads outside libraries by their bare Windows names ("siosusb",
// "temp12", "pilmo"). Here such a name means libNAME.so, looked for first in
// the program folder and then along the library path (dlopen's own search).
// A name with a ".dll" or ".so" ending is taken without it; a name with a
// folder part is opened as it is.
#pragma once

namespace plat {

using LibraryHandle = void*;

// Loads a library; nullptr when it cannot be found or loaded (the reason is
// kept for last_library_error). Loading a library that is already loaded
// hands back the same library and counts one more load.
LibraryHandle load_library(const char* name);

// Address of an exported function (or object) of a loaded library; nullptr
// when the library has no such name or the handle is null.
void* library_symbol(LibraryHandle library, const char* name);

// Typed form: the function with the signature F, nullptr when missing.
template <class F> F library_function(LibraryHandle library, const char* name) {
  return reinterpret_cast<F>(library_symbol(library, name));
}

// Counts one load off; the library goes away with its last load. A null
// handle does nothing.
void free_library(LibraryHandle library);

// Host file that a bare name stands for in a folder ("siosusb" -> folder/libsiosusb.so).
const char* library_file_name(const char* name, char* out, unsigned capacity);

// Text of the last failure of load_library (empty when none).
const char* last_library_error();

}  // namespace plat
