// The Lua side of the kit: the dialog file is a Lua script that declares the
// dialog's objects, resources, variables, records, timers, the external
// functions with their C signatures and the rules; rules run in one Lua state
// and call the program's bound functions through libffi.
#pragma once
#include <string>
#include <vector>

#include "model/model.h"

struct lua_State;

namespace dialogkit {

// Types of an external function's arguments and result.
enum class CType { Void, Integer, Boolean, String, Double, Object, IntegerRef, StringRef, Record };

struct Signature {
  CType result = CType::Void;
  std::vector<CType> arguments;
};

// Parses "integer(integer, string*)"; false with a reason when it is not one.
bool parse_signature(const std::string& text, Signature& out, std::string& reason);

class Script {
 public:
  // Loads a dialog file (host path): answers the dialog, or nullptr with the
  // reason (the file's line) in the kit's log.
  Object* load(const std::string& host_path);
  // Why the last load was refused (the line the log got), empty after a
  // load that succeeded.
  const std::string& error() const { return error_; }
  // Whether the object has a rule for the event.
  bool has_rule(Object& object, const char* event) const;
  // Runs an object's rule for an event with arguments; a Lua error is logged
  // with the dialog file's line and the rule ends. Answers the rule's first
  // result as an integer (0 when none).
  int run(Object& object, const char* event, const std::vector<Value>& arguments);
  // The names the Lua global table holds itself (not those its __index
  // answers, the labels of the dialog's objects), sorted.
  std::vector<std::string> global_names() const;
  // Closes the Lua state and forgets every rule.
  void close();
  // Closes the Lua state.
  ~Script() { close(); }

 private:
  void refuse(const std::string& reason);
  lua_State* state_ = nullptr;
  std::string error_;
};

// Calls a bound function by its declared signature with the Lua arguments
// from stack index first on; pushes the result (or nothing for void) and
// answers the number of results. A wrong or missing argument, or a name that
// is not bound, is logged with where (the rule's line) and nothing is called.
int call_external(lua_State* L, const std::string& name, const Signature& signature, int first,
                  const std::string& where);

// Pushes an object as a Lua value (nil for an invalid id).
void push_object(lua_State* L, DM_ID id);
// The object of a Lua value, 0 when it is none.
DM_ID to_object(lua_State* L, int index);

}  // namespace dialogkit
