// Calls from the rules into the program's bound functions through libffi,
// with the C types the dialog file declares for each external function:
// integer (int32), boolean (int32 0 or 1), string (char*, a copy the callee
// may change), double, object and record (pointer-sized ids), integer* (a
// pointer to an int32 that goes back into the variable passed) and string*
// (a pointer to a text pointer; the text it designates afterwards goes back
// into the variable passed). The text a string or string* argument points at
// is a buffer of at least text_buffer_size bytes (more for a longer text), so
// that a function which writes a text of a known width back into it never
// writes past it, whatever the variable held before.
#include <ffi.h>
#include <lua5.4/lauxlib.h>
#include <lua5.4/lua.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "budget.h"
#include "script.h"

namespace dialogkit {

namespace {

struct TypeName {
  const char* name;
  CType type;
};

const TypeName type_names[] = {
    {"void", CType::Void},       {"integer", CType::Integer},     {"boolean", CType::Boolean},
    {"string", CType::String},   {"double", CType::Double},       {"object", CType::Object},
    {"integer*", CType::IntegerRef}, {"string*", CType::StringRef}, {"record", CType::Record},
};

// The text without its leading and trailing blanks.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return std::string();
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// The type of a signature word ("integer*").
bool type_of(const std::string& word, CType& out) {
  std::string w;
  for (char c : word)
    if (c != ' ' && c != '\t') w += c;
  for (const TypeName& t : type_names)
    if (w == t.name) {
      out = t.type;
      return true;
    }
  return false;
}

// libffi's type of a declared type.
ffi_type* ffi_of(CType t) {
  switch (t) {
    case CType::Void: return &ffi_type_void;
    case CType::Integer:
    case CType::Boolean: return &ffi_type_sint32;
    case CType::Double: return &ffi_type_double;
    case CType::Object:
    case CType::Record: return &ffi_type_uint64;
    case CType::String:
    case CType::IntegerRef:
    case CType::StringRef: return &ffi_type_pointer;
  }
  return &ffi_type_void;
}

static_assert(sizeof(DM_ID) == sizeof(uint64_t), "object ids go through libffi as 64-bit values");

// One argument's storage for the call.
// The smallest buffer a string or string* argument points at.
constexpr size_t text_buffer_size = 1024;

// A buffer of at least text_buffer_size bytes holding the text and zeros.
std::string text_buffer(const std::string& text) {
  std::string buffer = text;
  buffer.resize(std::max(text.size() + 1, text_buffer_size), '\0');
  return buffer;
}

struct Slot {
  int32_t i32 = 0;
  double d = 0;
  uint64_t id = 0;
  void* pointer = nullptr;
  std::string text;        // the copy a string argument points at
  char* text_pointer = nullptr;  // what a string* argument points at
  Object* variable = nullptr;    // the variable a reference goes back into
};

}  // namespace

// Parses "result(argument, ...)".
bool parse_signature(const std::string& text, Signature& out, std::string& reason) {
  size_t open = text.find('(');
  size_t close = text.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open ||
      !trim(text.substr(close + 1)).empty()) {
    reason = "the signature is not \"result(arguments)\"";
    return false;
  }
  out = Signature{};
  std::string result = trim(text.substr(0, open));
  if (!type_of(result, out.result) || out.result == CType::IntegerRef || out.result == CType::StringRef ||
      out.result == CType::Record) {
    reason = "unknown result type \"" + result + "\"";
    return false;
  }
  std::string args = trim(text.substr(open + 1, close - open - 1));
  if (args.empty() || args == "void") return true;
  size_t start = 0;
  while (start <= args.size()) {
    size_t comma = args.find(',', start);
    std::string word = trim(args.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    CType t;
    if (!type_of(word, t) || t == CType::Void) {
      reason = "unknown argument type \"" + word + "\"";
      return false;
    }
    out.arguments.push_back(t);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

// Calls the bound function of a name with the Lua arguments converted to the
// declared types.
int call_external(lua_State* L, const std::string& name, const Signature& sig, int first, const std::string& where) {
  Model& m = Model::get();
  const Binding* b = m.binding(name);
  if (!b || !b->function) {
    log_line("%s %s is not bound", where.c_str(), name.c_str());
    return 0;
  }
  if (b->record && (sig.arguments.empty() || sig.arguments[0] != CType::Record)) {
    log_line("%s %s is bound as a record function: its first argument is a record", where.c_str(), name.c_str());
    return 0;
  }
  int given = lua_gettop(L) - first + 1;
  if (given != static_cast<int>(sig.arguments.size())) {
    log_line("%s %s takes %zu arguments, %d given", where.c_str(), name.c_str(), sig.arguments.size(), given);
    return 0;
  }
  size_t n = sig.arguments.size();
  std::vector<Slot> slots(n);
  std::vector<ffi_type*> types(n);
  std::vector<void*> values(n);
  for (size_t k = 0; k < n; ++k) {
    int idx = first + static_cast<int>(k);
    Slot& s = slots[k];
    CType t = sig.arguments[k];
    types[k] = ffi_of(t);
    bool ok = true;
    switch (t) {
      case CType::Integer:
        if (lua_isinteger(L, idx) && lua_tointeger(L, idx) >= INT32_MIN && lua_tointeger(L, idx) <= INT32_MAX)
          s.i32 = static_cast<int32_t>(lua_tointeger(L, idx));
        else if (lua_isboolean(L, idx)) s.i32 = lua_toboolean(L, idx);
        else ok = false;
        values[k] = &s.i32;
        break;
      case CType::Boolean:
        if (lua_isboolean(L, idx)) s.i32 = lua_toboolean(L, idx);
        else if (lua_isinteger(L, idx)) s.i32 = lua_tointeger(L, idx) != 0;
        else ok = false;
        values[k] = &s.i32;
        break;
      case CType::Double:
        if (lua_type(L, idx) == LUA_TNUMBER) s.d = lua_tonumber(L, idx);
        else ok = false;
        values[k] = &s.d;
        break;
      case CType::String:
        if (lua_type(L, idx) == LUA_TSTRING) {
          size_t len = 0;
          const char* p = lua_tolstring(L, idx, &len);
          s.text = text_buffer(std::string(p, len));
          s.pointer = s.text.data();
        } else {
          ok = false;
        }
        values[k] = &s.pointer;
        break;
      case CType::Object:
      case CType::Record: {
        DM_ID id = to_object(L, idx);
        Object* o = m.find(id);
        if (lua_isnil(L, idx)) s.id = 0;
        else if (!o || (t == CType::Record && o->kind != Kind::Record)) ok = false;
        else s.id = id;
        values[k] = &s.id;
        break;
      }
      case CType::IntegerRef:
      case CType::StringRef: {
        Object* v = m.find(to_object(L, idx));
        bool want_string = t == CType::StringRef;
        if (!v || v->kind != Kind::Variable || v->string_variable != want_string) {
          ok = false;
        } else {
          s.variable = v;
          if (want_string) {
            s.text = text_buffer(m.text(*v, AT_value));
            s.text_pointer = s.text.data();
            s.pointer = &s.text_pointer;
          } else {
            s.i32 = m.integer(*v, AT_value);
            s.pointer = &s.i32;
          }
        }
        values[k] = &s.pointer;
        break;
      }
      case CType::Void: ok = false; break;
    }
    if (!ok) {
      log_line("%s %s: argument %zu is no %s (%s given)", where.c_str(), name.c_str(), k + 1,
               type_names[static_cast<int>(t)].name, luaL_typename(L, idx));
      return 0;
    }
  }
  ffi_cif cif;
  if (ffi_prep_cif(&cif, FFI_DEFAULT_ABI, static_cast<unsigned>(n), ffi_of(sig.result), types.data()) != FFI_OK) {
    log_line("%s %s: the call cannot be prepared", where.c_str(), name.c_str());
    return 0;
  }
  union {
    ffi_arg integer;
    double d;
    uint64_t id;
    void* pointer;
  } result{};
  {
    OutsideBudget outside;  // the program's time is not the rule's
    ffi_call(&cif, reinterpret_cast<void (*)()>(b->function), &result, values.data());
  }
  // The references go back into their variables.
  for (Slot& s : slots) {
    if (!s.variable) continue;
    Value v;
    if (s.variable->string_variable) {
      v.type = DT_string;
      v.text = s.text_pointer ? s.text_pointer : "";
    } else {
      v.type = DT_integer;
      v.integer = s.i32;
    }
    m.set(*s.variable, *attr_by_code(AT_value), 0, v);
  }
  switch (sig.result) {
    case CType::Void: return 0;
    case CType::Integer: lua_pushinteger(L, static_cast<int32_t>(result.integer)); return 1;
    case CType::Boolean: lua_pushboolean(L, static_cast<int32_t>(result.integer) != 0); return 1;
    case CType::Double: lua_pushnumber(L, result.d); return 1;
    case CType::String:
      if (result.pointer) lua_pushstring(L, static_cast<const char*>(result.pointer));
      else lua_pushnil(L);
      return 1;
    case CType::Object: push_object(L, static_cast<DM_ID>(result.id)); return 1;
    default: return 0;
  }
}

}  // namespace dialogkit
