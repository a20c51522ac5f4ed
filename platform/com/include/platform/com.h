// Component automation, the way the system reaches outside components.
//
// A component class is registered under its programmatic identifier
// ("Gerfan.TolbuA_Class") with a factory; the registry gives it a class
// identifier. A running instance can be entered in the running-object table.
// A client looks up the class identifier, asks for a running instance or
// creates one, asks the object for its dispatch interface, calls methods by
// dispatch identifier with integer arguments and releases the object.
// Objects count their references and delete themselves at the last release.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace plat::com {

using Result = int32_t;
constexpr Result kOk = 0;
constexpr Result kFail = static_cast<Result>(0x80004005);
constexpr Result kNoInterface = static_cast<Result>(0x80004002);
constexpr Result kClassNotRegistered = static_cast<Result>(0x80040154);
constexpr Result kInvalidClassString = static_cast<Result>(0x800401F3);
constexpr Result kUnavailable = static_cast<Result>(0x800401E3);  // not in the running-object table
constexpr Result kUnknownName = static_cast<Result>(0x80020006);  // no such dispatch identifier
constexpr Result kBadParameterCount = static_cast<Result>(0x8002000E);

using ClassId = uint32_t;  // 0 is none

enum class Interface { Unknown, Dispatch };

// Argument or result of a method: a 16-bit or 32-bit integer, or nothing.
struct Value {
  enum class Type { Empty, Int16, Int32 } type = Type::Empty;
  int32_t value = 0;
  // A 16-bit or a 32-bit integer value.
  static Value int16(int16_t v) { return {Type::Int16, v}; }
  static Value int32(int32_t v) { return {Type::Int32, v}; }
};

// An object with a reference count and a dispatch interface.
class Object {
 public:
  virtual ~Object() = default;
  // Takes one more reference.
  void add_ref() { ++refs_; }
  // Drops one reference; deletes the object at the last one.
  void release();
  // The references held.
  int refs() const { return refs_.load(); }
  // Gives the object again (one more reference) when it offers the interface.
  virtual Result query_interface(Interface which, Object** out);
  // Calls a method by dispatch identifier; the result goes to *result.
  virtual Result invoke(int32_t dispatch_id, const Value* args, int count, Value* result) = 0;
  // Whether the object offers the dispatch interface (all do by default).
  virtual bool has_dispatch() const { return true; }

 private:
  std::atomic<int> refs_{1};
};

using Factory = std::function<Object*()>;  // a new object with one reference

// Registry of component classes; registering an identifier again replaces it.
ClassId register_class(const char* prog_id, Factory factory);
void unregister_class(const char* prog_id);

// Running-object table: the table keeps one reference of the object.
void register_active(ClassId id, Object* object);
void revoke_active(ClassId id);

// Client calls.
Result class_from_prog_id(const char* prog_id, ClassId* id);        // CLSIDFromProgID
Result get_active_object(ClassId id, Object** out);                 // GetActiveObject
Result create_instance(ClassId id, Interface which, Object** out);  // CoCreateInstance
Result initialize();                                                 // CoInitialize
void uninitialize();                                                 // OleUninitialize

// How often the calling threads have initialised and ended the component
// layer (for tests). The layer's state goes back between test cases through
// its state registry, inside the layer.
int initialize_calls();
int uninitialize_calls();

}  // namespace plat::com
