// The tables of the object model: one row per object class and one row per
// attribute, with the classes that have it, its type and its default.
#include <strings.h>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "model.h"

namespace dialogkit {

namespace {

// The bit of a class kind in a set of kinds.
constexpr uint32_t bit(Kind kind) { return 1u << static_cast<int>(kind); }

const ClassInfo classes[] = {
    {Kind::Dialog, "DIALOG", "dialog", false},
    {Kind::Window, "WINDOW", "window", true},
    {Kind::GroupBox, "GROUPBOX", "groupbox", true},
    {Kind::StaticText, "STATICTEXT", "statictext", true},
    {Kind::PushButton, "PUSHBUTTON", "pushbutton", true},
    {Kind::RadioButton, "RADIOBUTTON", "radiobutton", true},
    {Kind::CheckBox, "CHECKBOX", "checkbox", true},
    {Kind::EditText, "EDITTEXT", "edittext", true},
    {Kind::ListBox, "LISTBOX", "listbox", true},
    {Kind::PopupList, "POPUP", "popup", true},
    {Kind::Image, "IMAGE", "image", true},
    {Kind::Canvas, "CANVAS", "canvas", true},
    {Kind::MenuBar, "MENUBAR", "menubar", false},
    {Kind::Menu, "MENU", "menu", false},
    {Kind::MenuItem, "MENUITEM", "menuitem", false},
    {Kind::MessageBox, "MESSAGEBOX", "messagebox", false},
    {Kind::Timer, "TIMER", "timer", false},
    {Kind::MessageResource, "MESSAGE", "message", false},
    {Kind::Variable, "VARIABLE", "variable", false},
    {Kind::Record, "RECORD", "record", false},
    {Kind::Color, "COLOR", "color", false},
    {Kind::Tile, "TILE", "tile", false},
    {Kind::Font, "FONT", "font", false},
    {Kind::Icon, "ICON", "icon", false},
};
static_assert(sizeof(classes) / sizeof(classes[0]) == static_cast<size_t>(Kind::Count));

constexpr uint32_t shown = bit(Kind::Window) | bit(Kind::GroupBox) | bit(Kind::StaticText) |
                           bit(Kind::PushButton) | bit(Kind::RadioButton) | bit(Kind::CheckBox) |
                           bit(Kind::EditText) | bit(Kind::ListBox) | bit(Kind::PopupList) |
                           bit(Kind::Image) | bit(Kind::Canvas);
constexpr uint32_t menus = bit(Kind::MenuBar) | bit(Kind::Menu) | bit(Kind::MenuItem);
constexpr uint32_t lists = bit(Kind::ListBox) | bit(Kind::PopupList);
constexpr uint32_t all = ~0u;

const AttrInfo attributes[] = {
    // code, name, type, classes, vector, read only, default
    {AT_visible, "visible", AttrType::Boolean, shown | menus | bit(Kind::MessageBox), false, false, 1},
    {AT_sensitive, "sensitive", AttrType::Boolean, shown | menus, false, false, 1},
    {AT_active, "active", AttrType::Boolean,
     bit(Kind::RadioButton) | bit(Kind::CheckBox) | bit(Kind::Timer) | bit(Kind::MenuItem), false, false, 0},
    // A menu's title is its header in the menu bar, the same text as its .text.
    {AT_title, "title", AttrType::String,
     bit(Kind::Dialog) | bit(Kind::Window) | bit(Kind::GroupBox) | bit(Kind::MessageBox) | bit(Kind::Menu), false,
     false, 0},
    {AT_bgc, "bgc", AttrType::Color, shown, false, false, 0},
    {AT_font, "font", AttrType::Font,
     bit(Kind::StaticText) | bit(Kind::EditText) | bit(Kind::ListBox) | bit(Kind::PushButton),
     false, false, 0},
    {AT_xleft, "xleft", AttrType::Integer, shown, false, false, 0},
    {AT_width, "width", AttrType::Integer, shown, false, false, 0},
    {AT_ytop, "ytop", AttrType::Integer, shown, false, false, 0},
    {AT_height, "height", AttrType::Integer, shown, false, false, 0},
    {AT_text, "text", AttrType::String,
     bit(Kind::StaticText) | bit(Kind::PushButton) | bit(Kind::RadioButton) | bit(Kind::CheckBox) |
         bit(Kind::EditText) | lists | bit(Kind::GroupBox) | bit(Kind::Menu) | bit(Kind::MenuItem) |
         bit(Kind::MessageBox) | bit(Kind::MessageResource),
     true, false, 0},
    {AT_picture, "picture", AttrType::Tile, bit(Kind::Image) | bit(Kind::PushButton), false, false, 0},
    {AT_activeitem, "activeitem", AttrType::Integer, lists, false, false, 0},
    {AT_topitem, "topitem", AttrType::Integer, bit(Kind::ListBox), false, false, 1},
    {AT_maxchars, "maxchars", AttrType::Integer, bit(Kind::EditText), false, false, 0},
    {AT_itemcount, "itemcount", AttrType::Integer, lists, false, false, 0},
    {AT_vsb_visible, "vsb_visible", AttrType::Boolean, bit(Kind::ListBox) | bit(Kind::EditText), false, false, 0},
    {AT_closeable, "closeable", AttrType::Boolean, bit(Kind::Window), false, false, 1},
    {AT_moveable, "moveable", AttrType::Boolean, bit(Kind::Window), false, false, 1},
    {AT_sizeable, "sizeable", AttrType::Boolean, bit(Kind::Window), false, false, 1},
    {AT_content, "content", AttrType::String, bit(Kind::EditText) | lists, true, false, 0},
    {AT_value, "value", AttrType::Integer, bit(Kind::Variable), false, false, 0},
    {AT_xraster, "xraster", AttrType::Integer, bit(Kind::Dialog) | bit(Kind::Window) | bit(Kind::GroupBox), false,
     false, 1},
    {AT_yraster, "yraster", AttrType::Integer, bit(Kind::Dialog) | bit(Kind::Window) | bit(Kind::GroupBox), false,
     false, 1},
    {AT_label, "label", AttrType::String, all, false, true, 0},
    {AT_class, "class", AttrType::String, all, false, true, 0},
    {AT_child, "child", AttrType::Object, all, true, true, 0},
    {AT_childcount, "childcount", AttrType::Integer, all, false, true, 0},
    {AT_userdata, "userdata", AttrType::Integer, all, false, false, 0},
    {AT_defbutton, "defbutton", AttrType::Integer, bit(Kind::MessageBox) | bit(Kind::Window), false, false, 1},
    {AT_icon, "icon", AttrType::Enum, bit(Kind::MessageBox), false, false, 0},
    {AT_button, "button", AttrType::Enum, bit(Kind::MessageBox), true, false, 0},
    {AT_focus, "focus", AttrType::Object, bit(Kind::Window), false, false, 0},
    {AT_interval, "interval", AttrType::Integer, bit(Kind::Timer), false, false, 1000},
};

}  // namespace

// The row of a class.
const ClassInfo& class_info(Kind kind) { return classes[static_cast<int>(kind)]; }

// The class of a default-object path's class word ("WINDOW"), nullptr when none.
const ClassInfo* class_by_word(const std::string& word) {
  for (const ClassInfo& c : classes)
    if (::strcasecmp(c.word, word.c_str()) == 0) return &c;
  return nullptr;
}

// The class of a dialog file's declaring function ("pushbutton").
const ClassInfo* class_by_lua_name(const std::string& name) {
  for (const ClassInfo& c : classes)
    if (name == c.lua_name) return &c;
  return nullptr;
}

// The attribute rows by code and by name, built once from the table: the
// model looks an attribute up at every get and set, the loader at every key
// of a declaration.
namespace {
constexpr size_t codes = 256;  // codes from here on are looked for in the table
struct AttrIndex {
  const AttrInfo* by_code[codes] = {};
  std::unordered_map<std::string_view, const AttrInfo*> by_name;
  // Indexes every row of the attribute table.
  AttrIndex() {
    for (const AttrInfo& a : attributes) {
      if (a.code < codes) by_code[a.code] = &a;
      by_name.emplace(a.name, &a);
    }
  }
};
// The index, built at its first use.
const AttrIndex& attr_index() {
  static const AttrIndex index;
  return index;
}
}  // namespace

// The row of an attribute code, nullptr for an unknown code.
const AttrInfo* attr_by_code(DM_Attribute code) {
  if (code < codes) return attr_index().by_code[code];
  for (const AttrInfo& a : attributes)
    if (a.code == code) return &a;
  return nullptr;
}

// The row of an attribute name of the dialog file ("sensitive").
const AttrInfo* attr_by_name(std::string_view name) {
  const auto& by_name = attr_index().by_name;
  auto it = by_name.find(name);
  return it == by_name.end() ? nullptr : it->second;
}

// Whether objects of the class have the attribute.
bool has_attr(Kind kind, const AttrInfo& attr) { return (attr.classes & bit(kind)) != 0; }

// The value record's type code of an attribute type.
uint8_t type_code(AttrType type) {
  switch (type) {
    case AttrType::Boolean: return DT_boolean;
    case AttrType::Integer: return DT_integer;
    case AttrType::String: return DT_string;
    case AttrType::Enum: return DT_enum;
    case AttrType::Object: return DT_object;
    case AttrType::Color: return DT_color;
    case AttrType::Tile: return DT_tile;
    case AttrType::Font: return DT_font;
  }
  return DT_void;
}

}  // namespace dialogkit
