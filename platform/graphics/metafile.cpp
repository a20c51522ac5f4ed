// Windows metafiles: recording a device context's drawing into a metafile on
// disk, and playing a metafile on disk back onto any device context. Both go
// through libUEMF for the records the charts and records use (pens, brushes,
// fonts, lines, polylines, rectangles, text, text alignment and colour,
// mapping and clipping); other records are passed over when played.
#include <uwmf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <variant>
#include <vector>

#include "platform/graphics.h"

namespace plat {
namespace {

// Coordinates of a metafile are 16-bit.
int16_t clamp16(int value) { return int16_t(std::clamp(value, -32768, 32767)); }

U_POINT16 point16(int x, int y) { return U_POINT16{clamp16(x), clamp16(y)}; }

U_COLORREF colorref(uint32_t color) {
  return U_COLORREF{uint8_t(color & 0xFF), uint8_t(color >> 8 & 0xFF), uint8_t(color >> 16 & 0xFF),
                    0};
}

uint32_t color_of(const U_COLORREF& c) { return rgb(c.Red, c.Green, c.Blue); }

// Records into libUEMF's growing buffer; the objects the caller selects are
// created in the metafile, selected, and the one they replace deleted.
class WmfRecorder : public MetafileCanvas {
 public:
  explicit WmfRecorder(const std::string& path) : path_(path) {
    wmf_highwater(U_HIGHWATER_CLEAR);
    if (wmf_start(path_.c_str(), 1 << 16, 1 << 16, &track_) != 0) track_ = nullptr;
    if (wmf_htable_create(128, 128, &handles_) != 0) handles_ = nullptr;
    // A metafile on disk without a placeable header, as CreateMetaFileA writes.
    if (ok()) wmf_header_append(reinterpret_cast<U_METARECORD*>(U_WMRHEADER_set(nullptr, 0)),
                                track_, 1);
  }
  ~WmfRecorder() override {
    close();
    if (handles_) wmf_htable_free(&handles_);
  }

  bool close() override {
    if (!track_) return closed_ok_;
    append(U_WMREOF_set());
    closed_ok_ = wmf_finish(track_) == 0;
    wmf_free(&track_);
    track_ = nullptr;
    return closed_ok_;
  }

  Pen select_pen(const Pen& pen) override {
    Pen old = pen_;
    pen_ = pen;
    uint32_t ih = 0;
    append(wcreatepenindirect_set(&ih, handles_,
                                  U_PEN_set(uint16_t(pen.style), uint16_t(std::max(pen.width, 0)),
                                            colorref(pen.color))));
    replace(ih, pen_handle_);
    return old;
  }
  Brush select_brush(const Brush& brush) override {
    Brush old = brush_;
    brush_ = brush;
    uint32_t ih = 0;
    append(wcreatebrushindirect_set(
        &ih, handles_, U_WLOGBRUSH_set(uint16_t(brush.style), colorref(brush.color), 0)));
    replace(ih, brush_handle_);
    return old;
  }
  Font select_font(const Font& font) override {
    Font old = font_;
    font_ = font;
    char face[32] = {};
    std::memcpy(face, font.face.data(), std::min(font.face.size(), sizeof face - 1));
    U_FONT* uf = U_FONT_set(clamp16(font.height), clamp16(font.width), 0, 0, clamp16(font.weight),
                            0, 0, 0, uint8_t(font.charset), 0, 0, 0, 0, face);
    uint32_t ih = 0;
    append(wcreatefontindirect_set(&ih, handles_, uf));
    std::free(uf);
    replace(ih, font_handle_);
    return old;
  }
  void set_text_align(int flags) override { append(U_WMRSETTEXTALIGN_set(uint16_t(flags))); }
  void set_text_color(uint32_t color) override {
    append(U_WMRSETTEXTCOLOR_set(colorref(color)));
  }

  void move_to(int x, int y) override { append(U_WMRMOVETO_set(point16(x, y))); }
  void line_to(int x, int y) override { append(U_WMRLINETO_set(point16(x, y))); }
  void polyline(const Point* points, int count) override {
    if (count < 2) return;
    std::vector<U_POINT16> p;
    for (int i = 0; i < count && i < 0x7FFF; ++i) p.push_back(point16(points[i].x, points[i].y));
    append(U_WMRPOLYLINE_set(uint16_t(p.size()), p.data()));
  }
  void rectangle(int left, int top, int right, int bottom) override {
    append(U_WMRRECTANGLE_set(
        U_RECT16{clamp16(left), clamp16(top), clamp16(right), clamp16(bottom)}));
  }
  void text_out(int x, int y, const char* text, int count) override {
    if (count <= 0) return;
    std::string bytes(text, size_t(std::min(count, 0x7FFE)));
    append(U_WMRTEXTOUT_set(point16(x, y), bytes.data()));
  }

  void set_map_mode(int mode) override { append(U_WMRSETMAPMODE_set(uint16_t(mode))); }
  void set_window_org(int x, int y) override { append(U_WMRSETWINDOWORG_set(point16(x, y))); }
  void set_window_ext(int w, int h) override { append(U_WMRSETWINDOWEXT_set(point16(w, h))); }
  void set_viewport_org(int x, int y) override {
    append(U_WMRSETVIEWPORTORG_set(point16(x, y)));
  }
  void set_viewport_ext(int w, int h) override {
    append(U_WMRSETVIEWPORTEXT_set(point16(w, h)));
  }
  void set_clip_rect(int left, int top, int right, int bottom) override {
    append(U_WMRINTERSECTCLIPRECT_set(
        U_RECT16{clamp16(left), clamp16(top), clamp16(right), clamp16(bottom)}));
  }
  void clear_clip() override {}

  // A metafile has no device of its own; its metrics follow the font.
  int page_width() const override { return 0; }
  int page_height() const override { return 0; }
  TextMetrics text_metrics() override {
    int h = font_.height ? std::abs(font_.height) : 100;
    return TextMetrics{h, h * 4 / 5, h - h * 4 / 5, 0, h * 3 / 5};
  }
  int start_doc(const char*) override { return 1; }
  int start_page() override { return 1; }
  int end_page() override { return 1; }
  int end_doc() override { return 1; }

 private:
  bool ok() const { return track_ && handles_; }
  void append(char* record) {
    if (!record) return;
    if (ok()) {
      wmf_append(reinterpret_cast<U_METARECORD*>(record), track_, 1);
    } else {
      std::free(record);
    }
  }
  // Selects the new object and deletes the one it replaces.
  void replace(uint32_t ih, uint32_t& current) {
    if (!ok() || ih == 0) return;
    append(wselectobject_set(ih, handles_));
    if (current) append(wdeleteobject_set(&current, handles_));
    current = ih;
  }

  std::string path_;
  WMFTRACK* track_ = nullptr;
  WMFHANDLES* handles_ = nullptr;
  bool closed_ok_ = false;
  uint32_t pen_handle_ = 0, brush_handle_ = 0, font_handle_ = 0;
  Pen pen_;
  Brush brush_;
  Font font_;
};

// Reads a little-endian 16-bit value from unaligned bytes.
int16_t get16(const char* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

// The object table of a metafile being played: slots by index, a created
// object takes the lowest free one, as Windows numbers them.
using Object = std::variant<std::monostate, Pen, Brush, Font>;

size_t add_object(std::vector<Object>& table, Object object) {
  for (size_t i = 0; i < table.size(); ++i) {
    if (std::holds_alternative<std::monostate>(table[i])) {
      table[i] = std::move(object);
      return i;
    }
  }
  table.push_back(std::move(object));
  return table.size() - 1;
}

// A font record's bytes (the record's end bounds the face name).
Font font_of(const char* p, const char* end) {
  Font f;
  if (end - p < 18) return f;
  f.height = get16(p);
  f.width = get16(p + 2);
  f.weight = get16(p + 8);
  f.charset = uint8_t(p[13]);
  const char* face = p + 18;
  size_t n = 0;
  while (face + n < end && n < 32 && face[n]) ++n;
  f.face.assign(face, n);
  return f;
}

}  // namespace

std::unique_ptr<MetafileCanvas> create_metafile(const std::string& path) {
  return std::make_unique<WmfRecorder>(path);
}

namespace {

// The bytes of a metafile file and the size of its header(s); 0 when the file
// is missing or holds no metafile header (a placeable header may come first).
int read_metafile(const std::string& path, std::vector<char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (bytes.size() < 18) return 0;
  U_WMRPLACEABLE placeable;
  U_WMRHEADER header;
  int header_size = wmfheader_get(bytes.data(), bytes.data() + bytes.size(), &placeable, &header);
  if (header_size <= 0 || (header.iType != 1 && header.iType != 2) || header.Size16w != 9)
    return 0;
  return header_size;
}

}  // namespace

bool is_metafile(const std::string& path) {
  std::vector<char> bytes;
  return read_metafile(path, bytes) > 0;
}

bool play_metafile(Canvas& canvas, const std::string& path) {
  std::vector<char> bytes;
  int header_size = read_metafile(path, bytes);
  if (header_size <= 0) return false;
  const char* start = bytes.data();
  const char* limit = start + bytes.size();

  // The state the metafile's records change is put back afterwards.
  std::vector<Object> table;
  Pen old_pen = canvas.select_pen(Pen{});
  canvas.select_pen(old_pen);
  Brush old_brush = canvas.select_brush(Brush{});
  canvas.select_brush(old_brush);
  Font old_font = canvas.select_font(Font{});
  canvas.select_font(old_font);

  const char* rec = start + header_size;
  while (rec < limit) {
    size_t size = U_WMRRECSAFE_get(rec, limit);
    if (size == 0) break;
    const char* end = rec + size;
    int type = U_WMRTYPE(rec);
    if (type == U_WMR_EOF) break;
    switch (type) {
      case U_WMR_CREATEPENINDIRECT: {
        U_PEN pen;
        if (U_WMRCREATEPENINDIRECT_get(rec, &pen))
          add_object(table, Pen{pen.Style & 0xFF, pen.Widthw[0], color_of(pen.Color)});
        break;
      }
      case U_WMR_CREATEBRUSHINDIRECT: {
        const char* lb = nullptr;
        if (U_WMRCREATEBRUSHINDIRECT_get(rec, &lb) && lb && end - lb >= 6) {
          U_COLORREF c;
          std::memcpy(&c, lb + 2, 4);
          add_object(table, Brush{get16(lb), color_of(c)});
        }
        break;
      }
      case U_WMR_CREATEFONTINDIRECT: {
        const char* uf = nullptr;
        if (U_WMRCREATEFONTINDIRECT_get(rec, &uf) && uf) add_object(table, font_of(uf, end));
        break;
      }
      case U_WMR_CREATEPALETTE:
      case U_WMR_CREATEPATTERNBRUSH:
      case U_WMR_DIBCREATEPATTERNBRUSH:
      case U_WMR_CREATEREGION:
        // Objects the player does not draw with still take their slot.
        add_object(table, Brush{BS_NULL, 0});
        break;
      case U_WMR_SELECTOBJECT: {
        uint16_t i = 0;
        if (U_WMRSELECTOBJECT_get(rec, &i) && i < table.size()) {
          if (auto* p = std::get_if<Pen>(&table[i])) canvas.select_pen(*p);
          if (auto* b = std::get_if<Brush>(&table[i])) canvas.select_brush(*b);
          if (auto* f = std::get_if<Font>(&table[i])) canvas.select_font(*f);
        }
        break;
      }
      case U_WMR_DELETEOBJECT: {
        uint16_t i = 0;
        if (U_WMRDELETEOBJECT_get(rec, &i) && i < table.size()) table[i] = std::monostate{};
        break;
      }
      case U_WMR_MOVETO:
      case U_WMR_LINETO: {
        U_POINT16 p;
        if (type == U_WMR_MOVETO ? U_WMRMOVETO_get(rec, &p) : U_WMRLINETO_get(rec, &p)) {
          if (type == U_WMR_MOVETO) canvas.move_to(p.x, p.y);
          else canvas.line_to(p.x, p.y);
        }
        break;
      }
      case U_WMR_POLYLINE: {
        uint16_t n = 0;
        const char* data = nullptr;
        if (U_WMRPOLYLINE_get(rec, &n, &data) && data && data + 4 * size_t(n) <= end) {
          std::vector<Point> pts(n);
          for (uint16_t i = 0; i < n; ++i) pts[i] = Point{get16(data + 4 * i), get16(data + 4 * i + 2)};
          canvas.polyline(pts.data(), n);
        }
        break;
      }
      case U_WMR_RECTANGLE: {
        U_RECT16 r;
        if (U_WMRRECTANGLE_get(rec, &r)) canvas.rectangle(r.left, r.top, r.right, r.bottom);
        break;
      }
      case U_WMR_TEXTOUT: {
        U_POINT16 p;
        int16_t n = 0;
        const char* s = nullptr;
        if (U_WMRTEXTOUT_get(rec, &p, &n, &s) && s && n > 0 && s + n <= end)
          canvas.text_out(p.x, p.y, s, n);
        break;
      }
      case U_WMR_EXTTEXTOUT: {
        U_POINT16 p;
        int16_t n = 0;
        uint16_t opts = 0;
        const char* s = nullptr;
        const int16_t* dx = nullptr;
        U_RECT16 r;
        if (U_WMREXTTEXTOUT_get(rec, &p, &n, &opts, &s, &dx, &r) && s && n > 0 && s + n <= end)
          canvas.text_out(p.x, p.y, s, n);
        break;
      }
      case U_WMR_SETTEXTALIGN: {
        uint16_t m = 0;
        if (U_WMRSETTEXTALIGN_get(rec, &m)) canvas.set_text_align(m);
        break;
      }
      case U_WMR_SETTEXTCOLOR: {
        U_COLORREF c;
        if (U_WMRSETTEXTCOLOR_get(rec, &c)) canvas.set_text_color(color_of(c));
        break;
      }
      case U_WMR_SETMAPMODE: {
        uint16_t m = 0;
        if (U_WMRSETMAPMODE_get(rec, &m)) canvas.set_map_mode(m);
        break;
      }
      case U_WMR_SETWINDOWORG:
      case U_WMR_SETWINDOWEXT:
      case U_WMR_SETVIEWPORTORG:
      case U_WMR_SETVIEWPORTEXT: {
        U_POINT16 p;
        if (type == U_WMR_SETWINDOWORG && U_WMRSETWINDOWORG_get(rec, &p)) canvas.set_window_org(p.x, p.y);
        if (type == U_WMR_SETWINDOWEXT && U_WMRSETWINDOWEXT_get(rec, &p)) canvas.set_window_ext(p.x, p.y);
        if (type == U_WMR_SETVIEWPORTORG && U_WMRSETVIEWPORTORG_get(rec, &p))
          canvas.set_viewport_org(p.x, p.y);
        if (type == U_WMR_SETVIEWPORTEXT && U_WMRSETVIEWPORTEXT_get(rec, &p))
          canvas.set_viewport_ext(p.x, p.y);
        break;
      }
      case U_WMR_INTERSECTCLIPRECT: {
        // The record holds bottom, right, top, left.
        if (end - rec >= 14)
          canvas.set_clip_rect(get16(rec + 12), get16(rec + 10), get16(rec + 8), get16(rec + 6));
        break;
      }
      default:
        break;
    }
    rec = end;
  }
  canvas.select_pen(old_pen);
  canvas.select_brush(old_brush);
  canvas.select_font(old_font);
  return true;
}

}  // namespace plat
