// Run-time library loading by bare name through dlopen and dlsym: the program
// folder first, then the library path.
#include "platform/dynload.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/paths.h"
#include "platform/text.h"

namespace plat {
namespace {

thread_local std::string last_error;

// Whether s ends with tail, in any case.
bool ends_with_nocase(const std::string& s, const char* tail) {
  size_t n = std::strlen(tail);
  return s.size() >= n && compare_nocase(s.c_str() + s.size() - n, tail) == 0;
}

// Whether a host path names a regular file.
bool is_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// The host file name of a library name: "x.dll" (or "x") becomes "libx.so"; written into
// out of capacity bytes, which it answers.
const char* library_file_name(const char* name, char* out, unsigned capacity) {
  std::string base = name ? name : "";
  for (char& c : base)
    if (c == '\\') c = '/';
  if (ends_with_nocase(base, ".dll")) base.resize(base.size() - 4);
  if (ends_with_nocase(base, ".so")) base.resize(base.size() - 3);
  std::string file = base.rfind("lib", 0) == 0 ? base + ".so" : "lib" + base + ".so";
  copy_text(out, capacity, file.c_str());
  return out;
}

// Loads a library: a name with a folder from that path, else from the program folder or
// the system's search; null on failure, with the reason kept for last_library_error.
LibraryHandle load_library(const char* name) {
  last_error.clear();
  if (!name || !*name) {
    last_error = "no library name";
    return nullptr;
  }
  std::string spelled = name;
  for (char& c : spelled)
    if (c == '\\') c = '/';
  void* handle = nullptr;
  if (spelled.find('/') != std::string::npos) {
    handle = ::dlopen(host_path(name).c_str(), RTLD_NOW | RTLD_LOCAL);
  } else {
    char file[256];
    library_file_name(name, file, sizeof file);
    std::string in_program_folder = program_folder() + "/" + file;
    if (is_file(in_program_folder))
      handle = ::dlopen(in_program_folder.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
  }
  if (!handle) {
    const char* why = ::dlerror();
    last_error = why ? why : "cannot load library";
  }
  return handle;
}

// The address of a symbol of the library, null when it has none.
void* library_symbol(LibraryHandle library, const char* name) {
  if (!library || !name) return nullptr;
  ::dlerror();
  return ::dlsym(library, name);
}

// Unloads a library; nothing happens for null.
void free_library(LibraryHandle library) {
  if (library) ::dlclose(library);
}

// Why the last load_library of the thread failed ("" when it did not).
const char* last_library_error() { return last_error.c_str(); }

}  // namespace plat
