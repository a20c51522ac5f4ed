// Loading the dialog file and running its rules.
//
// A dialog file is a Lua script. Each object is declared by its class's
// function, its label and a table of attributes, rules ("on_<event>"
// functions) and, in the table's list part, its children in their order:
//
//   dialog "KUVXP" {
//     on_start = function() ISSprache0() end,
//     color "Weiss" { rgb = 0xFFFFFF },
//     variable "GCD" { type = "integer", value = 0 },
//     record "RecText" { ".T1", ".T2", ".T3" },
//     timer "TimMeas" { interval = 100, active = false, on_tick = function(self) ISMeasProc() end },
//     window "FKuv" { xleft = 0, ytop = 0, width = 640, height = 480, title = "Main",
//       pushbutton "PushEnde" { xleft = 10, ytop = 10, width = 80, height = 24, text = "End",
//                               on_select = function(self) stop() end },
//     },
//   }
//   extern "Fnl_MessAbbruch" "integer(integer)"
//
// Labels are unique in the dialog and at most 24 characters; a file that
// breaks this, names an unknown attribute or has a Lua error is refused with
// its line. In rules, every labelled object is a global of its label, with its
// attributes as fields (PushMeasEnde.sensitive = false); externals are
// functions of their bound name. Events: start and exit (the dialog), select
// (buttons, menu items, a chosen list item), change (typed text, a toggled
// box), tick (timers), close (windows), extevent (queued events: the event
// number and its arguments follow the object).
//
// Further in rules: obj:get("text", i) and obj:set("text", i, value) for
// vector attributes, a list's .content as a table of texts, record fields as
// Rec[".T1"], messagebox:show() (the position of the button pressed),
// obj:queue(event, ...) and stop(). Declaring keys beside the attributes:
// type ("integer" or "string") of a variable, rgb of a colour, file of a tile
// or icon, family and size of a font, items of a list, buttons of a message
// box, multiline of an edit text, canvasfunc (the bound canvas function) of a
// canvas. The rules get Lua's base, table, string, math and utf8 libraries
// only; a rule that breaks its budget (budget.h) is ended and logged.
//
// A dialog file may be split into several files of the program folder (the
// folder of the main dialog file): include("hauptfenster.lua") runs the named
// file there, in the same environment and under the same rules as the main
// file, and answers what that file answers. The name is a bare file name or a
// relative path below the folder ("masken/messen.lua"); an absolute path, a
// ".." component, a backslash or a file that lies outside the folder (through
// a link) is refused. Each file runs once: a second include of it (or of the
// main file) answers the first run's result without running it again. A
// missing or broken included file refuses the whole dialog with the file and
// line, as a broken main file does. dofile, loadfile, load and require stay
// out of reach.
#include <lua5.4/lauxlib.h>
#include <lua5.4/lua.h>
#include <lua5.4/lualib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "budget.h"
#include "script.h"

namespace dialogkit {

namespace {

const char object_meta[] = "dialogkit.object";
const char dialog_key[] = "dialogkit.dialog";  // registry: the dialog being loaded or run
const char folder_key[] = "dialogkit.folder";  // registry: the program folder of the dialog files
const char included_key[] = "dialogkit.included";  // registry: the files run, by canonical path
constexpr int max_rule_arguments = 16;
// The libraries a dialog file's rules get: no files, no processes.
void open_safe_libraries(lua_State* L) {
  const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},       {LUA_TABLIBNAME, luaopen_table},
                                {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math},
                                {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const luaL_Reg& lib : libraries) {
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  for (const char* name : {"dofile", "loadfile", "load", "require"}) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
}

struct ObjectBox {
  DM_ID id;
};

// The dialog being loaded or run.
Object* current_dialog(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, dialog_key);
  DM_ID id = static_cast<DM_ID>(lua_tointeger(L, -1));
  lua_pop(L, 1);
  return Model::get().find(id);
}

// Where the running Lua code is ("sicht.lua:12:"), for log lines.
std::string where(lua_State* L) {
  luaL_where(L, 1);
  std::string w = lua_tostring(L, -1);
  lua_pop(L, 1);
  while (!w.empty() && w.back() == ' ') w.pop_back();
  return w;
}

// Pushes a model value as a Lua value.
void push_value(lua_State* L, const Value& v) {
  switch (v.type) {
    case DT_boolean: lua_pushboolean(L, v.integer != 0); break;
    case DT_integer:
    case DT_enum: lua_pushinteger(L, v.integer); break;
    case DT_string: lua_pushlstring(L, v.text.data(), v.text.size()); break;
    case DT_object:
    case DT_color:
    case DT_tile:
    case DT_font: push_object(L, v.id); break;
    default: lua_pushnil(L); break;
  }
}

// A Lua value as a model value of the type the attribute wants; false when
// it cannot be one.
bool lua_to_value(lua_State* L, int index, AttrType type, Value& out) {
  int t = lua_type(L, index);
  if (t == LUA_TBOOLEAN) {
    out.type = DT_boolean;
    out.integer = lua_toboolean(L, index);
  } else if (t == LUA_TNUMBER && lua_isinteger(L, index)) {
    out.type = type == AttrType::Enum ? DT_enum : DT_integer;
    out.integer = static_cast<int32_t>(lua_tointeger(L, index));
  } else if (t == LUA_TSTRING) {
    size_t n = 0;
    const char* s = lua_tolstring(L, index, &n);
    out.type = DT_string;
    out.text.assign(s, n);
  } else if (t == LUA_TUSERDATA && to_object(L, index)) {
    out.type = type == AttrType::Color  ? DT_color
               : type == AttrType::Tile ? DT_tile
               : type == AttrType::Font ? DT_font
                                        : DT_object;
    out.id = to_object(L, index);
  } else if (t == LUA_TNIL && (type == AttrType::Object || type == AttrType::Color ||
                               type == AttrType::Tile || type == AttrType::Font)) {
    out.type = type_code(type);
    out.id = 0;
  } else {
    return false;
  }
  return true;
}

// Sets an attribute from a Lua value (a table for a list's content).
bool set_from_lua(lua_State* L, Object& o, const AttrInfo& attr, int value_index) {
  Model& m = Model::get();
  if (attr.code == AT_content && lua_istable(L, value_index) &&
      (o.kind == Kind::ListBox || o.kind == Kind::PopupList)) {
    std::vector<std::string> items;
    lua_Integer n = luaL_len(L, value_index);
    for (lua_Integer i = 1; i <= n; ++i) {
      lua_geti(L, value_index, i);
      const char* s = lua_tostring(L, -1);
      items.emplace_back(s ? s : "");
      lua_pop(L, 1);
    }
    m.set_content(o, items);
    return true;
  }
  Value v;
  if (!lua_to_value(L, value_index, attr.type, v)) {
    log_line("%s .%s of %s cannot take a %s", where(L).c_str(), attr.name, o.label.c_str(),
             luaL_typename(L, value_index));
    return false;
  }
  return m.set(o, attr, 0, v);
}

// __index of an object: its attributes, record fields and methods.
int object_index(lua_State* L) {
  Object* o = Model::get().find(to_object(L, 1));
  const char* key = luaL_checkstring(L, 2);
  if (!o) {
    log_line("%s .%s of an object that is gone", where(L).c_str(), key);
    return 0;
  }
  if (o->kind == Kind::Record && key[0] == '.') {
    for (auto& f : o->fields)
      if (f.first == key) {
        lua_pushstring(L, f.second.c_str());
        return 1;
      }
    log_line("%s record %s has no field %s", where(L).c_str(), o->label.c_str(), key);
    return 0;
  }
  if (std::strcmp(key, "get") == 0 || std::strcmp(key, "set") == 0 || std::strcmp(key, "show") == 0 ||
      std::strcmp(key, "queue") == 0) {
    luaL_getmetatable(L, object_meta);
    lua_getfield(L, -1, key);
    return 1;
  }
  const AttrInfo* attr = attr_by_name(key);
  if (!attr) {
    log_line("%s %s has no attribute .%s", where(L).c_str(), o->label.c_str(), key);
    return 0;
  }
  if (attr->code == AT_content && (o->kind == Kind::ListBox || o->kind == Kind::PopupList)) {
    lua_createtable(L, static_cast<int>(o->items.size()), 0);
    for (size_t i = 0; i < o->items.size(); ++i) {
      lua_pushstring(L, o->items[i].c_str());
      lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
  }
  Value v;
  if (!Model::get().get(*o, *attr, attr->code == AT_child ? 1 : 0, v)) return 0;
  push_value(L, v);
  return 1;
}

// __newindex of an object: sets an attribute or a record field.
int object_newindex(lua_State* L) {
  Object* o = Model::get().find(to_object(L, 1));
  const char* key = luaL_checkstring(L, 2);
  if (!o) return 0;
  if (o->kind == Kind::Record && key[0] == '.') {
    for (auto& f : o->fields)
      if (f.first == key) {
        const char* s = lua_tostring(L, 3);
        f.second = s ? s : "";
        return 0;
      }
    log_line("%s record %s has no field %s", where(L).c_str(), o->label.c_str(), key);
    return 0;
  }
  const AttrInfo* attr = attr_by_name(key);
  if (!attr) {
    log_line("%s %s has no attribute .%s", where(L).c_str(), o->label.c_str(), key);
    return 0;
  }
  set_from_lua(L, *o, *attr, 3);
  return 0;
}

// obj:get("text", index): a vector attribute by index.
int object_get(lua_State* L) {
  Object* o = Model::get().find(to_object(L, 1));
  const AttrInfo* attr = attr_by_name(luaL_checkstring(L, 2));
  int index = static_cast<int>(luaL_optinteger(L, 3, 0));
  Value v;
  if (!o || !attr) {
    log_line("%s get of an unknown object or attribute", where(L).c_str());
    return 0;
  }
  if (!Model::get().get(*o, *attr, index, v)) return 0;
  push_value(L, v);
  return 1;
}

// obj:set("text", index, value): a vector attribute by index.
int object_set(lua_State* L) {
  Object* o = Model::get().find(to_object(L, 1));
  const AttrInfo* attr = attr_by_name(luaL_checkstring(L, 2));
  int index = static_cast<int>(luaL_checkinteger(L, 3));
  Value v;
  if (!o || !attr || !lua_to_value(L, 4, attr->type, v)) {
    log_line("%s set of an unknown object, attribute or value", where(L).c_str());
    lua_pushboolean(L, 0);
    return 1;
  }
  lua_pushboolean(L, Model::get().set(*o, *attr, index, v));
  return 1;
}

// messagebox:show(): shows the box modally and answers the button's position.
int object_show(lua_State* L) {
  Object* o = Model::get().find(to_object(L, 1));
  if (!o || o->kind != Kind::MessageBox) {
    log_line("%s show() of an object that is no message box", where(L).c_str());
    return 0;
  }
  int answer;
  {
    OutsideBudget waiting;  // the operator's time is not the rule's
    answer = Model::get().show_message_box(*o);
  }
  lua_pushinteger(L, answer);
  return 1;
}

// obj:queue(event, ...): queues a numbered event with integer or text arguments.
int object_queue(lua_State* L) {
  DM_ID id = to_object(L, 1);
  QueuedEvent e;
  e.object = id;
  e.event = static_cast<int32_t>(luaL_checkinteger(L, 2));
  for (int i = 3; i <= lua_gettop(L); ++i) {
    Value v;
    if (lua_to_value(L, i, AttrType::Integer, v)) e.arguments.push_back(v);
  }
  if (Model::get().find(id)) Model::get().queue(std::move(e));
  return 0;
}

// Two Lua values of one object are equal.
int object_eq(lua_State* L) {
  lua_pushboolean(L, to_object(L, 1) == to_object(L, 2));
  return 1;
}

// An object prints as its label.
int object_tostring(lua_State* L) {
  Object* o = Model::get().find(to_object(L, 1));
  lua_pushstring(L, o ? o->label.c_str() : "(gone)");
  return 1;
}

// _ENV's __index: a label of the dialog names its object.
int globals_index(lua_State* L) {
  const char* key = lua_tostring(L, 2);
  Object* d = current_dialog(L);
  if (key && d) {
    if (d->label == key) {
      push_object(L, d->id);
      return 1;
    }
    if (Object* o = Model::get().by_label(*d, key)) {
      push_object(L, o->id);
      return 1;
    }
  }
  return 0;
}

// Takes the entry at the top of the stack (entry k of the list part) of a
// declaration's table: a record's field, a list's item, or a child.
void take_entry(lua_State* L, Object& o, int k) {
  Model& m = Model::get();
  if (o.kind == Kind::Record && lua_type(L, -1) == LUA_TSTRING) {
    o.fields.emplace_back(lua_tostring(L, -1), "");
  } else if (o.kind == Kind::ListBox || o.kind == Kind::PopupList) {
    if (lua_type(L, -1) == LUA_TSTRING) o.items.emplace_back(lua_tostring(L, -1));
    else if (Object* child = m.find(to_object(L, -1))) m.adopt(o, *child);
  } else if (Object* child = m.find(to_object(L, -1))) {
    if (child->parent) luaL_error(L, "%s is declared inside two objects", child->label.c_str());
    if (o.kind == Kind::Dialog && !class_info(child->kind).shown &&
        child->kind != Kind::MessageBox && child->kind != Kind::MenuBar) {
      child->parent = &o;  // resources, variables, records, timers: members, not children
    } else {
      m.adopt(o, *child);
    }
  } else {
    luaL_error(L, "entry %d of %s is no object", k, o.label.c_str());
  }
}

// Applies a declaration's table to its new object: in the first pass the
// children (the list part), rules and class-specific keys, in the second the
// attributes, so that a list's items are there before its selection.
void apply_declaration(lua_State* L, Object& o, int table) {
  // The list part in its order: the children's order is the file's.
  lua_Integer listed = static_cast<lua_Integer>(lua_rawlen(L, table));
  for (lua_Integer k = 1; k <= listed; ++k) {
    lua_rawgeti(L, table, k);
    take_entry(L, o, static_cast<int>(k));
    lua_pop(L, 1);
  }
  for (int pass = 1; pass <= 2; ++pass) {
  lua_pushnil(L);
  while (lua_next(L, table) != 0) {
    if (pass == 2) {
      const char* key = lua_type(L, -2) == LUA_TSTRING ? lua_tostring(L, -2) : nullptr;
      const AttrInfo* attr = key ? attr_by_name(key) : nullptr;
      bool special = key && ((std::strcmp(key, "type") == 0 && o.kind == Kind::Variable) ||
                             (std::strcmp(key, "items") == 0));
      if (attr && !special) {
        if (!has_attr(o.kind, *attr) || attr->read_only)
          luaL_error(L, "%s (%s) has no attribute %s", o.label.c_str(), class_info(o.kind).lua_name, key);
        if (attr->code == AT_value && o.kind == Kind::Variable && lua_type(L, -1) == LUA_TSTRING)
          o.string_variable = true;
        if (!set_from_lua(L, o, *attr, lua_gettop(L)))
          luaL_error(L, "%s: .%s cannot take this value", o.label.c_str(), key);
      }
      lua_pop(L, 1);
      continue;
    }
    if (lua_type(L, -2) == LUA_TNUMBER) {
      lua_Integer k = lua_isinteger(L, -2) ? lua_tointeger(L, -2) : 0;
      if (k < 1 || k > listed)
        take_entry(L, o, static_cast<int>(k));  // 1 .. listed are taken already
      lua_pop(L, 1);
      continue;
    }
    const char* key = lua_tostring(L, -2);
    if (!key) luaL_error(L, "a key of %s is no name", o.label.c_str());
    std::string k = key;
    if (k.rfind("on_", 0) == 0) {
      luaL_checktype(L, -1, LUA_TFUNCTION);
      lua_pushvalue(L, -1);
      o.rules[k.substr(3)] = luaL_ref(L, LUA_REGISTRYINDEX);
    } else if (k == "type" && o.kind == Kind::Variable) {
      std::string t = luaL_checkstring(L, -1);
      if (t != "integer" && t != "string") luaL_error(L, "variable %s: type %s", o.label.c_str(), t.c_str());
      o.string_variable = t == "string";
    } else if (k == "rgb" && o.kind == Kind::Color) {
      o.rgb = static_cast<uint32_t>(luaL_checkinteger(L, -1));
    } else if (k == "file" && (o.kind == Kind::Tile || o.kind == Kind::Icon)) {
      o.file = luaL_checkstring(L, -1);
    } else if (k == "family" && o.kind == Kind::Font) {
      o.file = luaL_checkstring(L, -1);
    } else if (k == "size" && o.kind == Kind::Font) {
      o.font_size = static_cast<int>(luaL_checkinteger(L, -1));
    } else if (k == "multiline" && o.kind == Kind::EditText) {
      o.multiline = lua_toboolean(L, -1);
    } else if (k == "canvasfunc" && o.kind == Kind::Canvas) {
      o.canvas_function = luaL_checkstring(L, -1);
    } else if (k == "items" && (o.kind == Kind::ListBox || o.kind == Kind::PopupList)) {
      luaL_checktype(L, -1, LUA_TTABLE);
      std::vector<std::string> items;
      for (lua_Integer i = 1; i <= luaL_len(L, -1); ++i) {
        lua_geti(L, -1, i);
        const char* s = lua_tostring(L, -1);
        items.emplace_back(s ? s : "");
        lua_pop(L, 1);
      }
      o.items = items;
    } else if (k == "buttons" && o.kind == Kind::MessageBox) {
      luaL_checktype(L, -1, LUA_TTABLE);
      for (int i = 1; i <= 3; ++i) {
        lua_geti(L, -1, i);
        Value v{DT_enum, static_cast<int32_t>(lua_tointeger(L, -1)), 0, {}, {}};
        o.vector_values[{AT_button, i}] = v;
        lua_pop(L, 1);
      }
    } else if (!attr_by_name(k)) {
      luaL_error(L, "%s (%s) has no attribute %s", o.label.c_str(), class_info(o.kind).lua_name, key);
    }
    lua_pop(L, 1);
  }
  }
}

// The second call of a declaration: `class "Label" { ... }`.
int declare_with_table(lua_State* L) {
  Kind kind = static_cast<Kind>(lua_tointeger(L, lua_upvalueindex(1)));
  const char* label = lua_tostring(L, lua_upvalueindex(2));
  luaL_checktype(L, 1, LUA_TTABLE);
  Model& m = Model::get();
  Object* d = current_dialog(L);
  if (!d) luaL_error(L, "no dialog is being loaded");
  lua_Debug ar;
  int line = 0;
  if (lua_getstack(L, 1, &ar) && lua_getinfo(L, "l", &ar)) line = ar.currentline;
  Object* o = nullptr;
  if (kind == Kind::Dialog) {
    if (!d->label.empty()) luaL_error(L, "a dialog file declares one dialog (%s is declared already)", d->label.c_str());
    d->label = label;
    d->line = line;
    o = d;
  } else {
    if (Object* other = m.by_label(*d, label))
      luaL_error(L, "label %s is declared twice (first at line %d)", label, other->line);
    o = m.create(kind, label, d, line);
  }
  apply_declaration(L, *o, 1);
  push_object(L, o->id);
  return 1;
}

// The first call of a declaration: checks the label and answers the
// function that takes the table.
int declare(lua_State* L) {
  size_t n = 0;
  const char* label = luaL_checklstring(L, 1, &n);
  if (n == 0) luaL_error(L, "an object needs a label");
  if (n > label_max) luaL_error(L, "label %s is longer than %d characters", label, static_cast<int>(label_max));
  // ASCII letters, digits and "_" only, whatever the process's character
  // locale: the same dialog file loads on every machine or on none.
  for (size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(label[i]);
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!(letter || (c >= '0' && c <= '9') || c == '_'))
      luaL_error(L, "label %s holds the character '%c'", label, c);
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushvalue(L, 1);
  lua_pushcclosure(L, declare_with_table, 2);
  return 1;
}

// The function an extern declaration makes: calls the bound function.
int call_bound(lua_State* L) {
  const char* name = lua_tostring(L, lua_upvalueindex(1));
  const Signature* sig = static_cast<const Signature*>(lua_touserdata(L, lua_upvalueindex(2)));
  return call_external(L, name, *sig, 1, where(L));
}

// Frees an external function's signature with its Lua value.
int signature_gc(lua_State* L) {
  static_cast<Signature*>(lua_touserdata(L, 1))->~Signature();
  return 0;
}

// The second call of `extern "Name" "integer(integer)"`.
int extern_with_signature(lua_State* L) {
  const char* name = lua_tostring(L, lua_upvalueindex(1));
  Signature parsed;
  std::string reason;
  if (!parse_signature(luaL_checkstring(L, 1), parsed, reason))
    luaL_error(L, "extern %s: %s", name, reason.c_str());
  lua_pushstring(L, name);
  void* mem = lua_newuserdatauv(L, sizeof(Signature), 0);
  new (mem) Signature(std::move(parsed));
  if (luaL_newmetatable(L, "dialogkit.signature")) {
    lua_pushcfunction(L, signature_gc);
    lua_setfield(L, -2, "__gc");
  }
  lua_setmetatable(L, -2);
  lua_pushcclosure(L, call_bound, 2);
  lua_setglobal(L, name);
  return 0;
}

// The first call of `extern "Name"`: answers the function that takes the signature.
int extern_declare(lua_State* L) {
  luaL_checkstring(L, 1);
  lua_pushvalue(L, 1);
  lua_pushcclosure(L, extern_with_signature, 1);
  return 1;
}

// stop(): stops the dialog after the running rule.
int kit_stop(lua_State* L) {
  (void)L;
  DM_StopDialog(0);
  return 0;
}

// log(text): a line into the kit's log.
int kit_log(lua_State* L) {
  log_line("%s %s", where(L).c_str(), luaL_checkstring(L, 1));
  return 0;
}

// The message handler of rules: the error with the rule's file and line.
int rule_error(lua_State* L) {
  const char* msg = lua_tostring(L, 1);
  luaL_traceback(L, L, msg ? msg : "(error object)", 1);
  return 1;
}

// The file and line where the rule of the reference is defined ("sicht.lua:12:").
std::string rule_place(lua_State* L, int reference) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
  lua_Debug ar;
  std::string place;
  if (lua_getinfo(L, ">S", &ar))
    place = std::string(ar.short_src) + ":" + std::to_string(ar.linedefined) + ":";
  return place;
}

// Reads a whole file; false when it cannot be opened.
bool read_whole_file(const std::string& path, std::string& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  out.clear();
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return true;
}

// Why an include name is refused, or empty when it names a file below the
// program folder: a bare name or a relative path without "..".
std::string include_name_fault(const std::string& name) {
  if (name.empty()) return "no file name";
  if (name.find('\0') != std::string::npos) return "a NUL in the name";
  if (name[0] == '/') return "an absolute path";
  if (name.find('\\') != std::string::npos || name.find(':') != std::string::npos)
    return "a Windows path";
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2)
      return "a \"..\" component";
    start = end + 1;
  }
  if (name.back() == '/') return "a folder";
  return {};
}

// The canonical path of a file that is there and lies inside the folder;
// empty otherwise.
std::string inside_folder(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code e;
  fs::path base = fs::weakly_canonical(folder, e);
  if (e) return {};
  fs::path file = fs::canonical(base / name, e);
  if (e || !fs::is_regular_file(file, e)) return {};
  auto [b, f] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
  if (b != base.end() || f == file.end()) return {};
  return file.string();
}

// Notes the program folder and the main file, which counts as run.
void begin_includes(lua_State* L, const std::string& main_path) {
  namespace fs = std::filesystem;
  std::string folder = fs::path(main_path).parent_path().string();
  if (folder.empty()) folder = ".";
  lua_pushstring(L, folder.c_str());
  lua_setfield(L, LUA_REGISTRYINDEX, folder_key);
  lua_newtable(L);
  std::error_code e;
  fs::path main_file = fs::canonical(main_path, e);
  if (!e) {
    lua_pushboolean(L, 1);
    lua_setfield(L, -2, main_file.string().c_str());
  }
  lua_setfield(L, LUA_REGISTRYINDEX, included_key);
}

// Includes nested deeper than this are refused: each level holds a call of
// the C stack, and Lua's own limit would end the dialog with no file named.
constexpr int include_depth_max = 32;
// The includes running now, the innermost last.
int include_depth = 0;

// Compiles a dialog file's text (name is the file's as the messages name
// it). Text only: Lua does not check a precompiled chunk, and a damaged one
// can break the rules' state.
int load_text(lua_State* L, const std::string& source, const std::string& name) {
  int rc = luaL_loadbufferx(L, source.data(), source.size(), ("@" + name).c_str(), "t");
  if (rc != LUA_OK && !source.empty() && source[0] == LUA_SIGNATURE[0]) {
    lua_pop(L, 1);
    lua_pushfstring(L, "%s: a precompiled chunk, not the text of a dialog file", name.c_str());
  }
  return rc;
}

// include(name): runs a further dialog file of the program folder once and
// answers its first result (true when it answers none).
int kit_include(lua_State* L) {
  size_t n = 0;
  const char* arg = luaL_checklstring(L, 1, &n);
  std::string name(arg, n);
  std::string fault = include_name_fault(name);
  if (!fault.empty())
    return luaL_error(L, "include of %s refused: %s", name.c_str(), fault.c_str());
  if (include_depth >= include_depth_max)
    return luaL_error(L, "include of %s refused: more than %d nested includes", name.c_str(),
                      include_depth_max);
  lua_getfield(L, LUA_REGISTRYINDEX, folder_key);
  std::string folder = lua_isstring(L, -1) ? lua_tostring(L, -1) : ".";
  lua_pop(L, 1);
  std::string path = inside_folder(folder, name);
  if (path.empty())
    return luaL_error(L, "dialog file %s cannot be opened in the program folder", name.c_str());
  lua_getfield(L, LUA_REGISTRYINDEX, included_key);
  int included = lua_gettop(L);
  if (lua_getfield(L, included, path.c_str()) != LUA_TNIL) return 1;
  lua_pop(L, 1);
  std::string source;
  if (!read_whole_file(path, source))
    return luaL_error(L, "dialog file %s cannot be opened in the program folder", name.c_str());
  // Noted before it runs, so that a file including itself runs once.
  lua_pushboolean(L, 1);
  lua_setfield(L, included, path.c_str());
  if (load_text(L, source, name) != LUA_OK)
    return lua_error(L);  // the message names the file already
  // A protected call, so that the depth goes back also when the file fails;
  // its error goes on as it came.
  ++include_depth;
  const int rc = lua_pcall(L, 0, 1, 0);
  --include_depth;
  if (rc != LUA_OK) return lua_error(L);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    lua_pushboolean(L, 1);
  }
  lua_pushvalue(L, -1);
  lua_setfield(L, included, path.c_str());
  return 1;
}

}  // namespace

// Pushes an object as a Lua value (nil for 0).
void push_object(lua_State* L, DM_ID id) {
  if (!id) {
    lua_pushnil(L);
    return;
  }
  auto* box = static_cast<ObjectBox*>(lua_newuserdatauv(L, sizeof(ObjectBox), 0));
  box->id = id;
  luaL_setmetatable(L, object_meta);
}

// The object id of a Lua value, 0 when it is no object.
DM_ID to_object(lua_State* L, int index) {
  auto* box = static_cast<ObjectBox*>(luaL_testudata(L, index, object_meta));
  return box ? box->id : 0;
}

// Notes why the dialog file was refused and logs it.
void Script::refuse(const std::string& reason) {
  error_ = reason;
  log_line("%s", reason.c_str());
}

// Loads a dialog file into a fresh Lua state.
Object* Script::load(const std::string& host_path) {
  close();
  error_.clear();
  lua_State* L = new_budgeted_state();
  state_ = L;
  open_safe_libraries(L);
  install_budget(L);
  luaL_newmetatable(L, object_meta);
  const luaL_Reg methods[] = {{"__index", object_index}, {"__newindex", object_newindex}, {"__eq", object_eq},
                              {"__tostring", object_tostring}, {"get", object_get}, {"set", object_set},
                              {"show", object_show}, {"queue", object_queue}, {nullptr, nullptr}};
  luaL_setfuncs(L, methods, 0);
  // The rules never get the table itself: a finalizer put into it would run
  // inside the collector, out of the budget's reach.
  lua_pushstring(L, object_meta);
  lua_setfield(L, -2, "__metatable");
  lua_pop(L, 1);
  for (int k = 0; k < static_cast<int>(Kind::Count); ++k) {
    lua_pushinteger(L, k);
    lua_pushcclosure(L, declare, 1);
    lua_setglobal(L, class_info(static_cast<Kind>(k)).lua_name);
  }
  lua_register(L, "extern", extern_declare);
  lua_register(L, "stop", kit_stop);
  lua_register(L, "log", kit_log);
  lua_register(L, "include", kit_include);
  begin_includes(L, host_path);
  lua_pushglobaltable(L);
  lua_newtable(L);
  lua_pushcfunction(L, globals_index);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  lua_pop(L, 1);

  Model& m = Model::get();
  Object* d = m.create(Kind::Dialog, "", nullptr, 0);
  lua_pushinteger(L, static_cast<lua_Integer>(d->id));
  lua_setfield(L, LUA_REGISTRYINDEX, dialog_key);

  std::string name = host_path.substr(host_path.find_last_of('/') + 1);
  std::string source;
  if (!read_whole_file(host_path, source)) {
    refuse("dialog file " + host_path + " cannot be opened");
    m.drop_dialog(*d);
    close();
    return nullptr;
  }
  lua_pushcfunction(L, rule_error);
  int rc = load_text(L, source, name);
  std::string broken;
  if (rc == LUA_OK) {
    RuleBudget budget;
    rc = lua_pcall(L, 0, 0, -2);
    broken = budget.broken(name + ":", rc);
  }
  if (rc == LUA_OK) run_finalizers(L);
  if (rc != LUA_OK) {
    const char* msg = lua_tostring(L, -1);
    std::string first = !broken.empty() ? broken : msg ? msg : "(error)";
    first = first.substr(0, first.find('\n'));
    refuse("dialog file refused: " + first);
    m.drop_dialog(*d);
    close();
    return nullptr;
  }
  lua_pop(L, 1);
  if (d->label.empty()) {
    refuse("dialog file refused: " + name + " declares no dialog");
    m.drop_dialog(*d);
    close();
    return nullptr;
  }
  return d;
}

// Whether the object has a rule for the event.
bool Script::has_rule(Object& object, const char* event) const {
  return state_ && object.rules.count(event) != 0;
}

// Runs a rule; Lua errors are logged with the file's line, never raised.
int Script::run(Object& object, const char* event, const std::vector<Value>& arguments) {
  auto it = object.rules.find(event);
  if (!state_ || it == object.rules.end()) return 0;
  lua_State* L = state_;
  int base = lua_gettop(L);
  lua_pushcfunction(L, rule_error);
  lua_rawgeti(L, LUA_REGISTRYINDEX, it->second);
  push_object(L, object.id);
  int count = 1;
  for (const Value& v : arguments) {
    if (count > max_rule_arguments) break;
    push_value(L, v);
    ++count;
  }
  int result = 0;
  std::string broken;
  int rc;
  {
    // A rule may run inside another's call into the program: it has a
    // budget of its own.
    RuleBudget budget;
    rc = lua_pcall(L, count, 1, base + 1);
    broken = budget.broken(rule_place(L, it->second), rc);
  }
  if (rc != LUA_OK) {
    const char* msg = lua_tostring(L, -1);
    std::string text = !broken.empty() ? broken : msg ? msg : "(error)";
    log_line("rule %s.on_%s: %s", object.label.c_str(), event, text.substr(0, text.find('\n')).c_str());
  } else if (lua_isinteger(L, -1)) {
    result = static_cast<int>(lua_tointeger(L, -1));
  } else if (lua_isboolean(L, -1)) {
    result = lua_toboolean(L, -1);
  }
  lua_settop(L, base);
  // What a stopped rule held goes now, so that the next rule has the memory.
  if (!broken.empty()) lua_gc(L, LUA_GCCOLLECT);
  run_finalizers(L);
  return result;
}

// Closes the Lua state; the rules' references go with it.
void Script::close() {
  if (state_) lua_close(state_);
  state_ = nullptr;
}

// The names the Lua state holds in its global table, for the test of the
// dialog's globals.
std::vector<std::string> Script::global_names() const {
  std::vector<std::string> names;
  if (!state_) return names;
  lua_State* L = state_;
  lua_pushglobaltable(L);
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING) names.emplace_back(lua_tostring(L, -2));
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace dialogkit
