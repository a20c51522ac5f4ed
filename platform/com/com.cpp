// Component automation: registry, running-object table and client calls.
#include "platform/com.h"

#include <map>
#include <mutex>

#include "platform/state.h"

namespace plat::com {

namespace {

struct Registered {
  ClassId id;
  Factory factory;
};

struct Layer {
  std::mutex mutex;
  std::map<std::string, Registered> classes;
  std::map<ClassId, Object*> running;
  ClassId next_id = 1;
  int initialize_calls = 0;
  int uninitialize_calls = 0;
};

// The component layer of the process: classes, running objects, counts.
Layer& layer() {
  static Layer* l = new Layer;  // lives to the end of the process
  return *l;
}

}  // namespace

// Drops one reference; the object goes with the last.
void Object::release() {
  if (--refs_ == 0) delete this;
}

// Gives the object itself as interface which into *out with a reference
// more; kNoInterface for Dispatch on an object without it.
Result Object::query_interface(Interface which, Object** out) {
  if (!out) return kFail;
  *out = nullptr;
  if (which == Interface::Dispatch && !has_dispatch()) return kNoInterface;
  add_ref();
  *out = this;
  return kOk;
}

// Registers the class prog_id with its factory (again: the factory is
// replaced); answers its class id.
ClassId register_class(const char* prog_id, Factory factory) {
  Layer& l = layer();
  std::lock_guard<std::mutex> lock(l.mutex);
  auto it = l.classes.find(prog_id);
  ClassId id = it != l.classes.end() ? it->second.id : l.next_id++;
  l.classes[prog_id] = Registered{id, std::move(factory)};
  return id;
}

// Forgets the class prog_id.
void unregister_class(const char* prog_id) {
  Layer& l = layer();
  std::lock_guard<std::mutex> lock(l.mutex);
  l.classes.erase(prog_id);
}

// Makes object the running object of class id, holding a reference; the one
// before is released.
void register_active(ClassId id, Object* object) {
  if (!object) return;
  object->add_ref();
  Object* old = nullptr;
  {
    Layer& l = layer();
    std::lock_guard<std::mutex> lock(l.mutex);
    auto it = l.running.find(id);
    if (it != l.running.end()) old = it->second;
    l.running[id] = object;
  }
  if (old) old->release();
}

// Releases the running object of class id, when there is one.
void revoke_active(ClassId id) {
  Object* old = nullptr;
  {
    Layer& l = layer();
    std::lock_guard<std::mutex> lock(l.mutex);
    auto it = l.running.find(id);
    if (it == l.running.end()) return;
    old = it->second;
    l.running.erase(it);
  }
  old->release();
}

// The class id of prog_id into *id; kInvalidClassString for an unknown one.
Result class_from_prog_id(const char* prog_id, ClassId* id) {
  if (!id) return kFail;
  *id = 0;
  if (!prog_id) return kInvalidClassString;
  Layer& l = layer();
  std::lock_guard<std::mutex> lock(l.mutex);
  auto it = l.classes.find(prog_id);
  if (it == l.classes.end()) return kInvalidClassString;
  *id = it->second.id;
  return kOk;
}

// The running object of class id into *out with a reference more;
// kUnavailable when none runs.
Result get_active_object(ClassId id, Object** out) {
  if (!out) return kFail;
  *out = nullptr;
  Layer& l = layer();
  std::lock_guard<std::mutex> lock(l.mutex);
  auto it = l.running.find(id);
  if (it == l.running.end()) return kUnavailable;
  it->second->add_ref();
  *out = it->second;
  return kOk;
}

// Makes an object of class id by its factory and gives its interface which
// into *out; kClassNotRegistered for an unknown class.
Result create_instance(ClassId id, Interface which, Object** out) {
  if (!out) return kFail;
  *out = nullptr;
  Factory factory;
  {
    Layer& l = layer();
    std::lock_guard<std::mutex> lock(l.mutex);
    for (const auto& [name, reg] : l.classes) {
      if (reg.id == id) factory = reg.factory;
    }
  }
  if (!factory) return kClassNotRegistered;
  Object* made = factory();
  if (!made) return kFail;
  Result r = made->query_interface(which, out);
  made->release();
  return r;
}

// Counts a start of the layer's use; answers kOk.
Result initialize() {
  Layer& l = layer();
  std::lock_guard<std::mutex> lock(l.mutex);
  ++l.initialize_calls;
  return kOk;
}

// Counts an end of the layer's use.
void uninitialize() {
  Layer& l = layer();
  std::lock_guard<std::mutex> lock(l.mutex);
  ++l.uninitialize_calls;
}

// The starts of use counted so far.
int initialize_calls() {
  std::lock_guard<std::mutex> lock(layer().mutex);
  return layer().initialize_calls;
}

// The ends of use counted so far.
int uninitialize_calls() {
  std::lock_guard<std::mutex> lock(layer().mutex);
  return layer().uninitialize_calls;
}

namespace {

// Forgets every class and count and releases the running objects, as the
// layer is at load; class ids are not given out again.
void reset() {
  std::map<ClassId, Object*> running;
  {
    Layer& l = layer();
    std::lock_guard<std::mutex> lock(l.mutex);
    l.classes.clear();
    running.swap(l.running);
    l.initialize_calls = l.uninitialize_calls = 0;
  }
  for (auto& [id, object] : running) object->release();
}

// The layer's registry of its noted state, for the reset between test cases
// (see platform/state.h). Function-local, as the state is noted while the
// layer loads.
StateSnapshot& com_state() {
  static StateSnapshot registry;
  return registry;
}

// The registered classes, the running objects and the counts go back to none.
const bool state_noted = com_state().keep_reset(reset);

}  // namespace

}  // namespace plat::com
