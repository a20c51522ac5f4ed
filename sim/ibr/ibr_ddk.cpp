// The simulated IBR probe driver kit.
//
// It answers the kit's calls from a table of modules that tests and the demo
// run fill (see sim/ibr.h) or that the device description file names, and
// records every call so that tests can check what the adapter passed.
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "interfaces/ibr.h"
#include "platform/textfile.h"
#include "sim/ibr.h"

namespace {

struct Module {
  int bus;
  int position;
  std::string name;
  double value;
  int16_t status;
  int fault;
  int reads;
  bool from_file;
};

std::mutex lock;
std::vector<Module> modules;
std::vector<std::string> call_log;
int init_result = sim::ibr::init_from_file;
bool open_kit = false;

// Notes a call of the kit in the log.
void note(const std::string& call) { call_log.push_back(call); }

// A text argument for the log, "(null)" for none.
std::string text_of(const char* text) { return text != nullptr ? text : "(null)"; }

// The module at a position of any bus, null when there is none.
Module* at_position(int position) {
  for (Module& m : modules)
    if (m.position == position) return &m;
  return nullptr;
}

// The module at a position of a bus, null when there is none.
Module* at(int bus, int position) {
  for (Module& m : modules)
    if (m.bus == bus && m.position == position) return &m;
  return nullptr;
}

// Reads "bus;position;name;value" lines of the description file; false when
// the file is missing.
bool load_description(const char* ddk_file) {
  if (ddk_file == nullptr) return false;
  FILE* file = plat::open_file(ddk_file, "r");
  if (file == nullptr) return false;
  std::vector<Module> kept;
  for (const Module& m : modules)
    if (!m.from_file) kept.push_back(m);
  modules = kept;
  char line[160];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    int bus = 0;
    int position = 0;
    char name[ibr_name_max + 1] = {};
    double value = 0.0;
    if (std::sscanf(line, "%d;%d;%31[^;\n];%lf", &bus, &position, name, &value) < 3) continue;
    if (at(bus, position) != nullptr) continue;
    modules.push_back(Module{bus, position, name, value, 0, 0, 0, true});
  }
  std::fclose(file);
  return true;
}

}  // namespace

extern "C" {

// Notes the call; always 0.
int Device_PreInit(int a, int b, int c, int d, int e, int f, int g) {
  std::lock_guard<std::mutex> guard(lock);
  note("Device_PreInit(" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) +
       "," + std::to_string(d) + "," + std::to_string(e) + "," + std::to_string(f) + "," +
       std::to_string(g) + ")");
  return 0;
}

// Opens the kit: the result set by the test, or (by default) 0 when the description file
// could be read, else 1.
int Device_Init(int mode, const char* ddk_file, int a, int b) {
  std::lock_guard<std::mutex> guard(lock);
  note("Device_Init(" + std::to_string(mode) + "," + text_of(ddk_file) + "," + std::to_string(a) +
       "," + std::to_string(b) + ")");
  int result = init_result;
  if (result == sim::ibr::init_from_file) result = load_description(ddk_file) ? 0 : 1;
  if (result == 0) open_kit = true;
  return result;
}

// Writes an empty description file unless it exists; 0, or 1 when it cannot be written.
int Device_Setup(int mode, const char* ddk_file, int a, const char* text) {
  std::lock_guard<std::mutex> guard(lock);
  note("Device_Setup(" + std::to_string(mode) + "," + text_of(ddk_file) + "," + std::to_string(a) +
       "," + text_of(text) + ")");
  if (init_result == 1) init_result = sim::ibr::init_from_file;  // set up now
  if (ddk_file == nullptr) return 1;
  FILE* probe = plat::open_file(ddk_file, "r");
  if (probe != nullptr) {
    std::fclose(probe);
    return 0;
  }
  FILE* file = plat::open_file(ddk_file, "w");
  if (file == nullptr) return 1;
  std::fputs("; IBR device description: bus;position;name;value\n", file);
  std::fclose(file);
  return 0;
}

// The name of the module at a bus and position into name (ibr_name_max characters at
// most); 0, or 1 when there is none.
int Device_GetName(int mode, const char* ddk_file, int bus, int b, int position, char* name) {
  std::lock_guard<std::mutex> guard(lock);
  note("Device_GetName(" + std::to_string(mode) + "," + text_of(ddk_file) + "," + std::to_string(bus) +
       "," + std::to_string(b) + "," + std::to_string(position) + ")");
  const Module* m = at(bus, position);
  if (m == nullptr || name == nullptr) return 1;
  size_t n = m->name.size() < ibr_name_max ? m->name.size() : ibr_name_max;
  std::memcpy(name, m->name.data(), n);
  name[n] = '\0';
  return 0;
}

// The value and status of the module at a position; 0, the module's fault result, or -1
// when there is none.
int Device_ValueEx(int mode, int16_t module, int a, double* value, int16_t* out, int16_t in,
                   int16_t* status) {
  std::lock_guard<std::mutex> guard(lock);
  note("Device_ValueEx(" + std::to_string(mode) + "," + std::to_string(module) + "," +
       std::to_string(a) + "," + std::to_string(in) + ")");
  Module* m = at_position(module);
  if (m == nullptr) return -1;
  ++m->reads;
  if (m->fault != 0) return m->fault;
  if (value != nullptr) *value = m->value;
  if (out != nullptr) *out = 0;
  if (status != nullptr) *status = m->status;
  return 0;
}

// Closes the kit; always 0.
int Device_DeInit(void) {
  std::lock_guard<std::mutex> guard(lock);
  note("Device_DeInit()");
  open_kit = false;
  return 0;
}

}  // extern "C"

namespace sim::ibr {

// The kit goes back to no modules, no calls, closed, reading its description file.
void reset() {
  std::lock_guard<std::mutex> guard(lock);
  modules.clear();
  call_log.clear();
  init_result = init_from_file;
  open_kit = false;
}

// Adds a module at a bus and position, or gives the one there a new name and value.
void add_module(int bus, int position, const char* name, double value) {
  std::lock_guard<std::mutex> guard(lock);
  Module* m = at(bus, position);
  if (m != nullptr) {
    m->name = name != nullptr ? name : "";
    m->value = value;
    m->from_file = false;
    return;
  }
  modules.push_back(Module{bus, position, name != nullptr ? name : "", value, 0, 0, 0, false});
}

// The value of the module at a position.
void set_value(int position, double value) {
  std::lock_guard<std::mutex> guard(lock);
  if (Module* m = at_position(position)) m->value = value;
}

// The status of the module at a position.
void set_status(int position, int16_t status) {
  std::lock_guard<std::mutex> guard(lock);
  if (Module* m = at_position(position)) m->status = status;
}

// The result reading the module at a position answers (0: none, the value is read).
void set_read_fault(int position, int result) {
  std::lock_guard<std::mutex> guard(lock);
  if (Module* m = at_position(position)) m->fault = result;
}

// The result Device_Init answers (init_from_file: as the description file is read).
void set_init_result(int result) {
  std::lock_guard<std::mutex> guard(lock);
  init_result = result;
}

// How often the module at a position was read.
int read_count(int position) {
  std::lock_guard<std::mutex> guard(lock);
  const Module* m = at_position(position);
  return m != nullptr ? m->reads : 0;
}

// The calls of the kit, with their arguments.
std::vector<std::string> calls() {
  std::lock_guard<std::mutex> guard(lock);
  return call_log;
}

// Whether the kit is open.
bool is_open() {
  std::lock_guard<std::mutex> guard(lock);
  return open_kit;
}

}  // namespace sim::ibr
