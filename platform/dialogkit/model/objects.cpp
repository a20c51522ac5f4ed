// Objects of the model: creation, labels, the child order, path names,
// default objects, and setting and getting one attribute with its checks.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "model.h"
#include "platform/paths.h"
#include "platform/textfile.h"

namespace dialogkit {

namespace {

constexpr size_t log_keep = 2000;  // lines the in-memory copy of the log keeps
const char empty_text[] = "";

// Whether a value of the record's type may go into an attribute of the type.
bool type_fits(AttrType type, uint8_t given) {
  switch (type) {
    case AttrType::Boolean:
    case AttrType::Integer:
    case AttrType::Enum:
      return given == DT_boolean || given == DT_integer || given == DT_enum;
    case AttrType::String: return given == DT_string;
    case AttrType::Object: return given == DT_object;
    case AttrType::Color: return given == DT_color || given == DT_object;
    case AttrType::Tile: return given == DT_tile || given == DT_object;
    case AttrType::Font: return given == DT_font || given == DT_object;
  }
  return false;
}

// The object's label, or its class's word when it has none (for the log).
const char* describe(const Object& o) { return o.label.empty() ? class_info(o.kind).word : o.label.c_str(); }

// Whether the object is a list box or a popup list.
bool is_list(const Object& o) { return o.kind == Kind::ListBox || o.kind == Kind::PopupList; }

}  // namespace

// The one model of the process.
Model& Model::get() {
  static Model model;
  return model;
}

// Writes a formatted line into the kit's log.
void log_line(const char* format, ...) {
  char line[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  Model::get().log(line);
}

// Appends a line to "idm.log" in the working folder and to the in-memory
// copy. The file is opened once and stays open (again only when the working
// folder has changed, closed at the kit's shutdown); each line goes out at
// once, with the Windows line ends of a text file.
void Model::log(const std::string& line) {
  const std::string path = plat::host_path("idm.log");
  if (log_file_ && path != log_file_path_) close_log();
  if (!log_file_ && !path.empty()) {
    log_file_ = plat::open_host_file(path.c_str(), "ab");
    log_file_path_ = path;
  }
  if (log_file_) {
    for (char c : line) {
      if (c == '\n') std::fputc('\r', log_file_);
      std::fputc(c, log_file_);
    }
    std::fputs("\r\n", log_file_);
    std::fflush(log_file_);
  }
  if (log_.size() >= log_keep) log_.erase(log_.begin());
  log_.push_back(line);
}

// Closes the kit's log file; the next line opens it again.
void Model::close_log() {
  if (log_file_) std::fclose(log_file_);
  log_file_ = nullptr;
  log_file_path_.clear();
}

// The object of an id, nullptr for an invalid or dropped id.
Object* Model::find(DM_ID id) {
  auto it = objects_.find(id);
  return it == objects_.end() ? nullptr : it->second.get();
}

// Makes an object of a class; a labelled one is entered in its dialog's
// labels (the loader has checked that the label is free and short enough).
Object* Model::create(Kind kind, const std::string& label, Object* dialog, int line) {
  auto object = std::make_unique<Object>();
  object->id = next_id_++;
  object->kind = kind;
  object->label = label;
  object->line = line;
  object->dialog = kind == Kind::Dialog ? object.get() : dialog;
  Object* raw = object.get();
  objects_[raw->id] = std::move(object);
  if (kind == Kind::Dialog) dialogs_.push_back(raw);
  else if (dialog && !label.empty()) dialog->labels[label] = raw;
  if (kind == Kind::Timer) timers_.push_back(raw->id);
  return raw;
}

// Appends a child at the end of a parent's child order.
void Model::adopt(Object& parent, Object& child) {
  child.parent = &parent;
  parent.children.push_back(&child);
}

// An object of a dialog by its label.
Object* Model::by_label(Object& dialog, std::string_view label) {
  auto it = dialog.labels.find(label);
  return it == dialog.labels.end() ? nullptr : it->second;
}

// The default object of a class in a dialog, made at first use.
Object* Model::default_object(Object& dialog, Kind kind) {
  auto it = dialog.defaults.find(static_cast<int>(kind));
  if (it != dialog.defaults.end()) return it->second;
  Object* o = create(kind, "", &dialog, 0);
  o->is_default = true;
  o->parent = &dialog;
  dialog.defaults[static_cast<int>(kind)] = o;
  return o;
}

// The dialogs loaded, in their order.
std::vector<Object*> Model::dialogs() { return dialogs_; }

// Resolves "Label" (in every dialog), "DIALOG.Label", "DIALOG.CLASS" and
// "DIALOG.Variable"; further components name objects of the same dialog.
DM_ID Model::path_to_id(DM_ID scope, const char* path) {
  if (!path || !*path) return 0;
  if (!std::strchr(path, '.')) return name_to_id(scope, path);
  std::vector<std::string> parts;
  std::string part;
  for (const char* p = path; *p; ++p) {
    if (*p == '.') {
      parts.push_back(part);
      part.clear();
    } else {
      part += *p;
    }
  }
  parts.push_back(part);
  Object* current = nullptr;
  if (Object* s = find(scope); s && scope != 0) {
    current = s->dialog;
  }
  size_t first = 0;
  if (!current) {
    for (Object* d : dialogs_)
      if (d->label == parts[0]) current = d;
    if (current) {
      first = 1;
    } else {
      for (Object* d : dialogs_)
        if ((current = by_label(*d, parts[0]))) break;
      if (!current) return 0;
      first = 1;
    }
  }
  for (size_t i = first; i < parts.size(); ++i) {
    Object* next = by_label(*current->dialog, parts[i]);
    if (!next && current->kind == Kind::Dialog) {
      if (const ClassInfo* c = class_by_word(parts[i]); c && c->kind != Kind::Dialog)
        next = default_object(*current, c->kind);
    }
    if (!next) return 0;
    current = next;
  }
  return current->id;
}

// A path of one name, as path_to_id resolves it without taking the path
// apart: with a scope a label (or class word) of the scope's dialog, else a
// dialog's label (the last dialog of it) or the label of an object of the
// first dialog that has one.
DM_ID Model::name_to_id(DM_ID scope, std::string_view name) {
  if (Object* s = find(scope); s && scope != 0 && s->dialog) {
    Object* next = by_label(*s->dialog, name);
    if (!next && s->dialog->kind == Kind::Dialog) {
      if (const ClassInfo* c = class_by_word(std::string(name)); c && c->kind != Kind::Dialog)
        next = default_object(*s->dialog, c->kind);
    }
    return next ? next->id : 0;
  }
  Object* current = nullptr;
  for (Object* d : dialogs_)
    if (d->label == name) current = d;
  if (current) return current->id;
  for (Object* d : dialogs_)
    if (Object* o = by_label(*d, name)) return o->id;
  return 0;
}

// Drops a dialog and every object of it.
void Model::drop_dialog(Object& dialog) {
  DM_ID id = dialog.id;
  for (auto it = objects_.begin(); it != objects_.end();) {
    if (it->second->dialog && it->second->dialog->id == id && it->first != id) it = objects_.erase(it);
    else ++it;
  }
  std::erase(dialogs_, &dialog);
  objects_.erase(id);
  std::erase_if(timers_, [this](DM_ID t) { return !find(t); });
}

// Drops every dialog, binding, queued event and hook.
void Model::clear() {
  if (view) view->forget_all();
  close_log();
  objects_.clear();
  timers_.clear();
  dialogs_.clear();
  bindings_.clear();
  queue_.clear();
  for (auto& h : hooks_) h = nullptr;
  for (auto& a : hook_arguments_) a = nullptr;
  stopped_ = false;
}

// Binds a function by name; a later binding of the name replaces it.
void Model::bind(const std::string& name, DM_FuncPtr function, bool record) {
  bindings_[name] = Binding{function, record};
}

// The binding of a name, nullptr when it is not bound.
const Binding* Model::binding(const std::string& name) const {
  auto it = bindings_.find(name);
  return it == bindings_.end() ? nullptr : &it->second;
}

// Sets one attribute (a menu's .title is its header, its .text): checks the
// class, the type, the index and the value, logs why a set is refused, and
// tells the view.
bool Model::set(Object& o, const AttrInfo& attr, int index, const Value& v) {
  if (o.kind == Kind::Menu && attr.code == AT_title) return set(o, *attr_by_code(AT_text), index, v);
  if (!has_attr(o.kind, attr) || attr.read_only) {
    log_line("set: object %s (%s) has no settable attribute .%s", describe(o), class_info(o.kind).word, attr.name);
    return false;
  }
  AttrType type = attr.type;
  if (attr.code == AT_value && o.string_variable) type = AttrType::String;
  if (!type_fits(type, v.type)) {
    log_line("set: .%s of %s takes another type than %d", attr.name, describe(o), v.type);
    return false;
  }
  if ((type == AttrType::Color || type == AttrType::Tile || type == AttrType::Font) && v.id != 0) {
    Object* r = find(v.id);
    Kind want = type == AttrType::Color  ? Kind::Color
                : type == AttrType::Font ? Kind::Font
                                         : Kind::Tile;
    if (!r || r->kind != want) {
      log_line("set: .%s of %s: %s is not a %s resource", attr.name, describe(o), r ? describe(*r) : "(invalid)",
               class_info(want).word);
      return false;
    }
  }
  if (attr.code == AT_focus && v.id != 0) {
    Object* f = find(v.id);
    Object* up = f;
    while (up && up != &o) up = up->parent;
    if (!up) {
      log_line("set: .focus of %s names no object of the window", describe(o));
      return false;
    }
  }
  Value stored = v;
  stored.type = type_code(type);
  stored.stable = nullptr;
  if (type == AttrType::Boolean) stored.integer = v.integer != 0;
  if (is_list(o) && (attr.code == AT_text || attr.code == AT_content)) {
    if (index < 1 || static_cast<size_t>(index) > o.items.size()) {
      log_line("set: .%s[%d] of %s: the list has %zu items", attr.name, index, describe(o), o.items.size());
      return false;
    }
    o.items[index - 1] = v.text;
    if (view) view->content_changed(o);
    return true;
  }
  switch (attr.code) {
    case AT_text:
    case AT_content:
      if (o.kind != Kind::EditText && index != 0) {
        log_line("set: .%s[%d] of %s: no such index", attr.name, index, describe(o));
        return false;
      }
      if (o.kind == Kind::EditText) {
        int max = integer(o, AT_maxchars);
        if (max > 0 && stored.text.size() > static_cast<size_t>(max)) stored.text.resize(max);
      }
      o.values[AT_text] = stored;
      if (view) view->changed(o, AT_text);
      return true;
    case AT_itemcount:
      if (v.integer < 0) {
        log_line("set: .itemcount of %s: %d", describe(o), v.integer);
        return false;
      }
      o.items.resize(v.integer);
      if (integer(o, AT_activeitem) > v.integer) o.values[AT_activeitem] = Value{DT_integer, v.integer, 0, {}, {}};
      if (view) view->content_changed(o);
      return true;
    case AT_activeitem:
    case AT_topitem:
      if (v.integer < 0 || static_cast<size_t>(v.integer) > o.items.size()) {
        log_line("set: .%s of %s: %d outside the %zu items", attr.name, describe(o), v.integer, o.items.size());
        return false;
      }
      break;
    case AT_button:
      if (index < 1 || index > 3) {
        log_line("set: .button[%d] of %s: buttons are 1 to 3", index, describe(o));
        return false;
      }
      o.vector_values[{AT_button, index}] = stored;
      if (view) view->changed(o, AT_button);
      return true;
    case AT_interval:
      if (v.integer <= 0) {
        log_line("set: .interval of %s: %d", describe(o), v.integer);
        return false;
      }
      break;
    default:
      if (index != 0 && !attr.vector) {
        log_line("set: .%s of %s takes no index (%d)", attr.name, describe(o), index);
        return false;
      }
      break;
  }
  o.values[attr.code] = stored;
  if (attr.code == AT_active && o.kind == Kind::RadioButton && stored.integer && o.parent) {
    // One radio button of a group is active.
    for (Object* sibling : o.parent->children)
      if (sibling != &o && sibling->kind == Kind::RadioButton && integer(*sibling, AT_active)) {
        sibling->values[AT_active] = Value{DT_boolean, 0, 0, {}, {}};
        if (view) view->changed(*sibling, AT_active);
      }
  }
  if (o.kind == Kind::Timer && (attr.code == AT_active || attr.code == AT_interval)) {
    // The loop learns of the timer's new state and counts its ticks from now.
    o.next_tick = 0;
    if (view) view->wake(0);
  }
  if (view) view->changed(o, attr.code);
  return true;
}

// Gets one attribute into out (a menu's .title is its .text), with the
// attribute's own type code; a text points into the model's storage. An attribute never set comes from the
// class's default object of the dialog, else from the table's default.
bool Model::get(Object& o, const AttrInfo& attr, int index, Value& out) {
  if (o.kind == Kind::Menu && attr.code == AT_title) return get(o, *attr_by_code(AT_text), index, out);
  if (!has_attr(o.kind, attr)) {
    log_line("get: object %s (%s) has no attribute .%s", describe(o), class_info(o.kind).word, attr.name);
    return false;
  }
  bool indexed = attr.vector || o.kind == Kind::ListBox || o.kind == Kind::PopupList;
  if (index != 0 && (!indexed || ((attr.code == AT_text || attr.code == AT_content) && !is_list(o) &&
                                  o.kind != Kind::EditText))) {
    log_line("get: .%s of %s takes no index (%d)", attr.name, describe(o), index);
    return false;
  }
  AttrType type = attr.type;
  if (attr.code == AT_value && o.string_variable) type = AttrType::String;
  out = Value{};
  out.type = type_code(type);
  out.stable = empty_text;
  switch (attr.code) {
    case AT_label:
      out.text = o.label;
      out.stable = o.label.c_str();
      return true;
    case AT_class:
      out.text = class_info(o.kind).word;
      out.stable = class_info(o.kind).word;
      return true;
    case AT_child:
      if (index < 1 || static_cast<size_t>(index) > o.children.size()) {
        log_line("get: .child[%d] of %s: it has %zu children", index, describe(o), o.children.size());
        return false;
      }
      out.id = o.children[index - 1]->id;
      return true;
    case AT_childcount:
      out.integer = static_cast<int32_t>(o.children.size());
      return true;
    case AT_itemcount:
      out.integer = static_cast<int32_t>(o.items.size());
      return true;
    case AT_focus:
      if (view && (out.id = view->focus_object(o)) != 0) return true;
      break;
    case AT_button: {
      if (index < 1 || index > 3) {
        log_line("get: .button[%d] of %s: buttons are 1 to 3", index, describe(o));
        return false;
      }
      auto it = o.vector_values.find({AT_button, index});
      if (it != o.vector_values.end()) out.integer = it->second.integer;
      return true;
    }
    default:
      break;
  }
  if (is_list(o) && (attr.code == AT_text || attr.code == AT_content)) {
    if (index < 1 || static_cast<size_t>(index) > o.items.size()) {
      log_line("get: .%s[%d] of %s: the list has %zu items", attr.name, index, describe(o), o.items.size());
      return false;
    }
    out.text = o.items[index - 1];
    out.stable = o.items[index - 1].c_str();
    return true;
  }
  DM_Attribute code = attr.code == AT_content ? static_cast<DM_Attribute>(AT_text) : attr.code;
  const Value* found = nullptr;
  auto it = o.values.find(code);
  if (it != o.values.end()) {
    found = &it->second;
  } else if (!o.is_default && o.dialog) {
    auto d = o.dialog->defaults.find(static_cast<int>(o.kind));
    if (d != o.dialog->defaults.end()) {
      auto dv = d->second->values.find(code);
      if (dv != d->second->values.end()) found = &dv->second;
    }
  }
  if (found) {
    out.integer = found->integer;
    out.id = found->id;
    out.text = found->text;
    out.stable = found->text.c_str();
    return true;
  }
  out.integer = attr.default_value;
  if (attr.code == AT_visible && (o.kind == Kind::Window || o.kind == Kind::MessageBox)) out.integer = 0;
  return true;
}

// The integer (or boolean) value of an attribute, 0 when it has none.
int32_t Model::integer(Object& o, DM_Attribute code, int index) {
  const AttrInfo* a = attr_by_code(code);
  Value v;
  if (!a || !has_attr(o.kind, *a) || !get(o, *a, index, v)) return 0;
  return v.integer;
}

// The text of an attribute, empty when it has none.
std::string Model::text(Object& o, DM_Attribute code, int index) {
  const AttrInfo* a = attr_by_code(code);
  Value v;
  if (!a || !has_attr(o.kind, *a) || !get(o, *a, index, v)) return std::string();
  return v.text;
}

// The object id of an attribute, 0 when it has none.
DM_ID Model::object_value(Object& o, DM_Attribute code, int index) {
  const AttrInfo* a = attr_by_code(code);
  Value v;
  if (!a || !has_attr(o.kind, *a) || !get(o, *a, index, v)) return 0;
  return v.id;
}

// Replaces a list's items; the selection is kept where it still fits.
void Model::set_content(Object& o, const std::vector<std::string>& items) {
  o.items = items;
  if (integer(o, AT_activeitem) > static_cast<int32_t>(items.size()))
    o.values[AT_activeitem] = Value{DT_integer, 0, 0, {}, {}};
  if (integer(o, AT_topitem) > static_cast<int32_t>(items.size()))
    o.values[AT_topitem] = Value{DT_integer, 1, 0, {}, {}};
  if (view) view->content_changed(o);
}

}  // namespace dialogkit
