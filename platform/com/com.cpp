// Component automation: registry, running-object table and client calls.
#include "platform/com.h"

#include <map>
#include <mutex>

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

// The classes and running objects of the process.
Layer& layer() {
  static Layer* l = new Layer;  // lives to the end of the process
  return *l;
}

}  // namespace

// Drops one reference; deletes the object at the last one.
void Object::release() {
  if (--refs_ == 0) delete this;
}

// Gives the object again (one more reference) when it offers the interface; kNoInterface
// when the dispatch interface is asked for and it has none.
Result Object::query_interface(Interface which, Object** out) {
  if (!out) return kFail;
  *out = nullptr;
  if (which == Interface::Dispatch && !has_dispatch()) return kNoInterface;
  add_ref();
  *out = this;
  return kOk;
}

// Registers a factory under a program id (again: the class keeps its id); answers the id.
ClassId register_class(const char* prog_id, Factory factory) {
  Layer& l = layer();
  std::lock_guard<std::mutex> lock(l.mutex);
  auto it = l.classes.find(prog_id);
  ClassId id = it != l.classes.end() ? it->second.id : l.next_id++;
  l.classes[prog_id] = Registered{id, std::move(factory)};
  return id;
}

// Forgets the class of a program id.
void unregister_class(const char* prog_id) {
  Layer& l = layer();
  std::lock_guard<std::mutex> lock(l.mutex);
  l.classes.erase(prog_id);
}

// Registers an object as the running one of a class, with a reference of its own.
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

// The running object of a class is no more; its reference goes.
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

// The class id of a program id; kInvalidClassString for an unknown one.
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

// The running object of a class, with one more reference; kUnavailable when none runs.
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

// Makes an object of a class and gives it as the interface asked for;
// kClassNotRegistered for an unknown class.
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

// Counts a start of the object layer; always kOk.
Result initialize() {
  Layer& l = layer();
  std::lock_guard<std::mutex> lock(l.mutex);
  ++l.initialize_calls;
  return kOk;
}

// Counts an end of the object layer.
void uninitialize() {
  Layer& l = layer();
  std::lock_guard<std::mutex> lock(l.mutex);
  ++l.uninitialize_calls;
}

// How often the layer was started.
int initialize_calls() {
  std::lock_guard<std::mutex> lock(layer().mutex);
  return layer().initialize_calls;
}

// How often the layer was ended.
int uninitialize_calls() {
  std::lock_guard<std::mutex> lock(layer().mutex);
  return layer().uninitialize_calls;
}

// Forgets every class and running object and the counts (between tests).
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

}  // namespace plat::com
