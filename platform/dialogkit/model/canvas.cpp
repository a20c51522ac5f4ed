// The canvas calls: each canvas keeps a display list of a logical size
// (y downward) whose items carry the graphic context set before them; the
// view paints the list scaled to the canvas, and tests read it back.
#include <utility>

#include "model.h"

namespace dialogkit {

namespace {

// The canvas of an id, nullptr (and a log line) when it is none.
Object* canvas_of(DM_ID id, const char* call) {
  Object* o = Model::get().find(id);
  if (!o || o->kind != Kind::Canvas) {
    log_line("%s: object %lu is no canvas", call, static_cast<unsigned long>(id));
    return nullptr;
  }
  return o;
}

// The canvas when its display list was started.
Object* drawing_canvas(DM_ID id, const char* call) {
  Object* o = canvas_of(id, call);
  if (o && !o->canvas.initialised) {
    log_line("%s: canvas %s has no display list (FG_InitCanvas first)", call, o->label.c_str());
    return nullptr;
  }
  return o;
}

// A resource id for the graphic context: 0, or an object of the kind.
DM_ID resource(DM_ID id, Kind kind, const char* what) {
  if (id == 0) return 0;
  Object* r = Model::get().find(id);
  if (!r || r->kind != kind) {
    log_line("FG_GrCtxt: the %s %lu is no %s resource", what, static_cast<unsigned long>(id), class_info(kind).word);
    return 0;
  }
  return id;
}

// Adds an item with the canvas's graphic context; answers 1, 0 without a list.
int add_item(DM_ID canvas, const char* call, DrawItem item) {
  Object* o = drawing_canvas(canvas, call);
  if (!o) return 0;
  item.context = o->canvas.context;
  o->canvas.items.push_back(std::move(item));
  return 1;
}

}  // namespace

}  // namespace dialogkit

using namespace dialogkit;

extern "C" {

// Readies the free graphics of a dialog; answers 1 for a dialog.
int FG_Init(DM_ID dialog) {
  Object* d = Model::get().find(dialog);
  if (!d || d->kind != Kind::Dialog) {
    log_line("FG_Init: %lu is no dialog", static_cast<unsigned long>(dialog));
    return 0;
  }
  return 1;
}

// Starts a display list of a logical size on a canvas.
int FG_InitCanvas(DM_ID canvas, int width, int height) {
  Object* o = canvas_of(canvas, "FG_InitCanvas");
  if (!o) return 0;
  if (width <= 0 || height <= 0) {
    log_line("FG_InitCanvas: canvas %s: size %d x %d", o->label.c_str(), width, height);
    return 0;
  }
  int refreshes = o->canvas.refreshes;
  o->canvas = DisplayList{};
  o->canvas.initialised = true;
  o->canvas.width = width;
  o->canvas.height = height;
  o->canvas.refreshes = refreshes;
  return 1;
}

// Drops a canvas's display list.
int FG_DeInitCanvas(DM_ID canvas) {
  Object* o = canvas_of(canvas, "FG_DeInitCanvas");
  if (!o) return 0;
  int refreshes = o->canvas.refreshes;
  o->canvas = DisplayList{};
  o->canvas.refreshes = refreshes;
  return 1;
}

// Sets the graphic context for the items that follow.
int FG_GrCtxt(DM_ID canvas, int line_width, int line_style, DM_ID foreground, DM_ID background, DM_ID tile,
              DM_ID font) {
  Object* o = drawing_canvas(canvas, "FG_GrCtxt");
  if (!o) return 0;
  GraphicContext& c = o->canvas.context;
  c.line_width = line_width < 0 ? 0 : line_width;
  c.line_style = line_style;
  c.foreground = resource(foreground, Kind::Color, "foreground");
  c.background = resource(background, Kind::Color, "background");
  c.tile = resource(tile, Kind::Tile, "tile");
  c.font = resource(font, Kind::Font, "font");
  return 1;
}

// Adds a line.
int FG_Line(DM_ID canvas, int x1, int y1, int x2, int y2) {
  DrawItem item;
  item.type = DrawItem::Line;
  item.x1 = x1;
  item.y1 = y1;
  item.x2 = x2;
  item.y2 = y2;
  return add_item(canvas, "FG_Line", std::move(item));
}

// Adds a text (bytes in the language file's code page) at its left baseline.
int FG_Text(DM_ID canvas, int x, int y, const char* text) {
  DrawItem item;
  item.type = DrawItem::Text;
  item.x1 = x;
  item.y1 = y;
  item.text = text ? text : "";
  return add_item(canvas, "FG_Text", std::move(item));
}

// Adds an icon (an icon or tile resource) with its top left corner at x, y.
int FG_Icon(DM_ID canvas, int x, int y, DM_ID icon) {
  Object* r = Model::get().find(icon);
  if (icon != 0 && (!r || (r->kind != Kind::Icon && r->kind != Kind::Tile))) {
    log_line("FG_Icon: %lu is no icon", static_cast<unsigned long>(icon));
    return 0;
  }
  DrawItem item;
  item.type = DrawItem::Icon;
  item.x1 = x;
  item.y1 = y;
  item.icon = icon;
  return add_item(canvas, "FG_Icon", std::move(item));
}

// Repaints a canvas from its display list.
int FG_RefreshCanvas(DM_ID canvas) {
  Object* o = canvas_of(canvas, "FG_RefreshCanvas");
  if (!o) return 0;
  ++o->canvas.refreshes;
  if (Model::get().view) Model::get().view->canvas_changed(*o);
  return 1;
}

// The kit's own canvas function: a paint event repaints the display list;
// other events are not handled.
int FG_EventFunc(DM_ID canvas, DM_CanvasEvent* event) {
  Object* o = canvas_of(canvas, "FG_EventFunc");
  if (!o) return 0;
  if (event && event->kind == FG_EV_paint) {
    if (Model::get().view) Model::get().view->canvas_changed(*o);
    return 1;
  }
  return 0;
}

}  // extern "C"
