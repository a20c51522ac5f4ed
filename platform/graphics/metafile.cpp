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
#include <optional>
#include <variant>
#include <vector>

#include "platform/codepage.h"
#include "platform/graphics.h"

namespace plat {
namespace {

// Coordinates of a metafile are 16-bit.
int16_t clamp16(int value) { return int16_t(std::clamp(value, -32768, 32767)); }

// A metafile point of x and y, each held to the 16-bit range.
U_POINT16 point16(int x, int y) { return U_POINT16{clamp16(x), clamp16(y)}; }

// A metafile colour of an RGB value 0x00BBGGRR.
U_COLORREF colorref(uint32_t color) {
  return U_COLORREF{uint8_t(color & 0xFF), uint8_t(color >> 8 & 0xFF), uint8_t(color >> 16 & 0xFF),
                    0};
}

// The micro sign of the code pages whose byte 0xB5 it is.
constexpr char micro_sign = '\xB5';

// Whether byte 0xB5 is the micro sign in the code page of the font's
// character set.
bool micro_in_code_page(const Font& font) {
  int cp = charset_code_page(font.charset);
  if (cp == 0) cp = ansi_code_page();
  char16_t wide[2] = {};
  return multibyte_to_wide(cp, &micro_sign, 1, wide, 2) == 1 && wide[0] == u'\u00B5';
}

// Whether the font is the Symbol face in which the recorder writes a micro
// sign as its letter m.
bool is_symbol_face(const Font& font) {
  return font.charset == SYMBOL_CHARSET && font.face == "Symbol";
}

// Records into libUEMF's growing buffer; the objects the caller selects are
// created in the metafile, selected, and the one they replace deleted.
class WmfRecorder : public MetafileCanvas {
 public:
  // Starts a metafile to be written to path, with its header.
  explicit WmfRecorder(const std::string& path) : path_(path) {
    wmf_highwater(U_HIGHWATER_CLEAR);
    if (wmf_start(path_.c_str(), 1 << 16, 1 << 16, &track_) != 0) track_ = nullptr;
    if (wmf_htable_create(128, 128, &handles_) != 0) handles_ = nullptr;
    // A metafile on disk without a placeable header, as CreateMetaFileA writes.
    if (ok()) wmf_header_append(reinterpret_cast<U_METARECORD*>(U_WMRHEADER_set(nullptr, 0)),
                                track_, 1);
  }
  // Closes the metafile if that has not been done and frees its object table.
  ~WmfRecorder() override {
    close();
    if (handles_) wmf_htable_free(&handles_);
  }

  // Ends the metafile and writes its file; answers whether that worked (again on a second call).
  bool close() override {
    if (!track_) return closed_ok_;
    append(U_WMREOF_set());
    closed_ok_ = wmf_finish(track_) == 0;
    wmf_free(&track_);
    track_ = nullptr;
    return closed_ok_;
  }

  // Records a pen and selects it; answers the pen selected before.
  Pen select_pen(const Pen& pen) override {
    return exchange_selected(pen_, pen, pen_handle_, [&](uint32_t* ih) {
      return wcreatepenindirect_set(
          ih, handles_,
          U_PEN_set(uint16_t(pen.style), uint16_t(std::max(pen.width, 0)), colorref(pen.color)));
    });
  }
  // Records a brush and selects it; answers the brush selected before.
  Brush select_brush(const Brush& brush) override {
    return exchange_selected(brush_, brush, brush_handle_, [&](uint32_t* ih) {
      return wcreatebrushindirect_set(
          ih, handles_, U_WLOGBRUSH_set(uint16_t(brush.style), colorref(brush.color), 0));
    });
  }
  // Records a font (its face cut to 31 characters) and selects it; answers the font before.
  Font select_font(const Font& font) override {
    return exchange_selected(font_, font, font_handle_, [&](uint32_t* ih) {
      char face[32] = {};
      std::memcpy(face, font.face.data(), std::min(font.face.size(), sizeof face - 1));
      U_FONT* uf = U_FONT_set(clamp16(font.height), clamp16(font.width), 0, 0, clamp16(font.weight),
                              0, 0, 0, uint8_t(font.charset), 0, 0, 0, 0, face);
      char* record = uf ? wcreatefontindirect_set(ih, handles_, uf) : nullptr;
      std::free(uf);
      return record;
    });
  }
  // Records the text alignment (TA_ flags), kept too for the placing of text.
  void set_text_align(int flags) override {
    align_ = flags;
    append(U_WMRSETTEXTALIGN_set(uint16_t(flags)));
  }
  // Records the colour of text.
  void set_text_color(uint32_t color) override {
    append(U_WMRSETTEXTCOLOR_set(colorref(color)));
  }

  // move_to and line_to record a move or a line to (x, y).
  void move_to(int x, int y) override { append(U_WMRMOVETO_set(point16(x, y))); }
  void line_to(int x, int y) override { append(U_WMRLINETO_set(point16(x, y))); }
  // Records the line through count points (at most 32767).
  void polyline(const Point* points, int count) override {
    if (count < 2) return;
    std::vector<U_POINT16> p;
    for (int i = 0; i < count && i < 0x7FFF; ++i) p.push_back(point16(points[i].x, points[i].y));
    append(U_WMRPOLYLINE_set(uint16_t(p.size()), p.data()));
  }
  // Records a rectangle, framed by the pen and filled by the brush.
  void rectangle(int left, int top, int right, int bottom) override {
    append(U_WMRRECTANGLE_set(
        U_RECT16{clamp16(left), clamp16(top), clamp16(right), clamp16(bottom)}));
  }
  // A text. A micro sign in it is written as the letter m of the Symbol
  // face, as Windows programs write it: metafile players that draw with the
  // standard encoding of their own fonts drop every byte above 127. The
  // pieces stand where a fixed-pitch face of the font's height puts them,
  // the whole aligned as asked.
  void text_out(int x, int y, const char* text, int count) override {
    if (count <= 0) return;
    count = std::min(count, 0x7FFE);
    if ((align_ & TA_UPDATECP) || !has_micro(text, count)) {
      write_text(x, y, std::string(text, size_t(count)));
      return;
    }
    // A fixed-pitch glyph is 0.6 of the height wide; players take the height
    // as a slightly larger size, so each piece keeps 0.65 of it.
    const int advance = (std::abs(font_.height ? font_.height : 100) * 13 + 19) / 20;
    int left = x;
    if ((align_ & TA_CENTER) == TA_CENTER) left -= count * advance / 2;
    else if (align_ & TA_RIGHT) left -= count * advance;
    const int align = align_;
    if (align & TA_CENTER) set_text_align(align & ~TA_CENTER);
    const Font font = font_;
    Font symbol = font;
    symbol.charset = SYMBOL_CHARSET;
    symbol.face = "Symbol";
    for (int i = 0; i < count;) {
      int j = i + 1;
      if (text[i] == micro_sign) {
        select_font(symbol);
        write_text(left + i * advance, y, "m");
        select_font(font);
      } else {
        while (j < count && text[j] != micro_sign) ++j;
        write_text(left + i * advance, y, std::string(text + i, size_t(j - i)));
      }
      i = j;
    }
    if (align & TA_CENTER) set_text_align(align);
  }

  // set_map_mode, set_window_org and set_window_ext record the mapping mode, window origin
  // and window extent.
  void set_map_mode(int mode) override { append(U_WMRSETMAPMODE_set(uint16_t(mode))); }
  void set_window_org(int x, int y) override { append(U_WMRSETWINDOWORG_set(point16(x, y))); }
  void set_window_ext(int w, int h) override { append(U_WMRSETWINDOWEXT_set(point16(w, h))); }
  // Records the viewport's origin.
  void set_viewport_org(int x, int y) override {
    append(U_WMRSETVIEWPORTORG_set(point16(x, y)));
  }
  // Records the viewport's extent.
  void set_viewport_ext(int w, int h) override {
    append(U_WMRSETVIEWPORTEXT_set(point16(w, h)));
  }
  // Records a clip rectangle, which narrows the clip region.
  void set_clip_rect(int left, int top, int right, int bottom) override {
    append(U_WMRINTERSECTCLIPRECT_set(
        U_RECT16{clamp16(left), clamp16(top), clamp16(right), clamp16(bottom)}));
  }
  // A metafile's clip region cannot be widened again: nothing is recorded.
  void clear_clip() override {}

  // A metafile has no device of its own; its metrics follow the font.
  int page_width() const override { return 0; }
  int page_height() const override { return 0; }
  // Metrics of the selected font: ascent four fifths of its height, characters 0.6 wide.
  TextMetrics text_metrics() override {
    int h = font_.height ? std::abs(font_.height) : 100;
    return TextMetrics{h, h * 4 / 5, h - h * 4 / 5, 0, h * 3 / 5};
  }
  // A metafile has no documents or pages: those calls answer 1.
  int start_doc(const char*) override { return 1; }
  int start_page() override { return 1; }
  int end_page() override { return 1; }
  int end_doc() override { return 1; }

 private:
  // Whether the metafile and its object table were made, so records can be written.
  bool ok() const { return track_ && handles_; }
  // Appends a record made by libUEMF, which then owns it (freed when nothing is written).
  void append(char* record) {
    if (!record) return;
    if (ok()) {
      wmf_append(reinterpret_cast<U_METARECORD*>(record), track_, 1);
    } else {
      std::free(record);
    }
  }
  // Whether the text holds a micro sign in the font's code page.
  bool has_micro(const char* text, int count) const {
    return std::memchr(text, micro_sign, size_t(count)) && micro_in_code_page(font_);
  }

  // Records a TextOut of the bytes at (x, y).
  void write_text(int x, int y, std::string bytes) {
    append(U_WMRTEXTOUT_set(point16(x, y), bytes.data()));
  }

  // Makes next the selected object of its kind in place of current (whose
  // handle is handle): make writes its record and its table index into *ih.
  // Answers the object selected before.
  template <class T, class Make>
  T exchange_selected(T& current, const T& next, std::optional<uint32_t>& handle, Make make) {
    T old = current;
    current = next;
    uint32_t ih = 0;
    char* record = make(&ih);
    create_and_select(record, ih, handle);
    return old;
  }

  // Appends the record that creates an object in slot ih of the metafile's
  // object table, selects the object and deletes the one it replaces (the
  // slot in current, none before the first). Slots count from 0, as the
  // metafile numbers them: the first object made takes slot 0. Nothing
  // when the record could not be made.
  void create_and_select(char* record, uint32_t ih, std::optional<uint32_t>& current) {
    if (!record) return;
    if (!ok()) {
      std::free(record);
      return;
    }
    append(record);
    append(wselectobject_set(ih, handles_));
    if (current) {
      uint32_t old = *current;
      append(wdeleteobject_set(&old, handles_));
    }
    current = ih;
  }

  std::string path_;
  WMFTRACK* track_ = nullptr;
  WMFHANDLES* handles_ = nullptr;
  bool closed_ok_ = false;
  // The slots of the pen, brush and font selected; none before the first.
  std::optional<uint32_t> pen_handle_, brush_handle_, font_handle_;
  Pen pen_;
  Brush brush_;
  Font font_;
  int align_ = TA_LEFT | TA_TOP;
};

// Reads a little-endian 16-bit value from unaligned bytes.
int16_t get16(const char* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

// Reads a little-endian 32-bit value from unaligned bytes.
uint32_t get32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// A colour reference (red, green, blue, reserved) from unaligned bytes.
uint32_t color_at(const char* p) { return rgb(uint8_t(p[0]), uint8_t(p[1]), uint8_t(p[2])); }

// The object table of a metafile being played: slots by index, a created
// object takes the lowest free one, as Windows numbers them.
using Object = std::variant<std::monostate, Pen, Brush, Font>;

// Puts object into the lowest free slot of the table; answers its index.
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

// A canvas that records what is drawn as a Windows metafile at path.
std::unique_ptr<MetafileCanvas> create_metafile(const std::string& path) {
  return std::make_unique<WmfRecorder>(path);
}

namespace {

constexpr uint32_t placeable_key = 0x9AC6CDD7;
constexpr size_t placeable_size = 22;
constexpr size_t header_size = 18;
constexpr size_t record_head = 6;  // size in words (4 bytes) and type (2 bytes)

// The bytes of a metafile file and the size of its header(s); 0 when the file
// is missing or holds no metafile header (a placeable header may come first).
size_t read_metafile(const std::string& path, std::vector<char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  size_t at = bytes.size() >= 4 && get32(bytes.data()) == placeable_key ? placeable_size : 0;
  if (bytes.size() < at + header_size) return 0;
  int type = get16(bytes.data() + at);
  if ((type != 1 && type != 2) || get16(bytes.data() + at + 2) != 9) return 0;
  return at + header_size;
}

// One record of a metafile being played: its bytes as far as its size says,
// which never reach past the file. Every field is read only where the record
// holds it.
struct Record {
  const char* p;
  size_t size;
  // The type of the record (the low byte of its function number).
  int type() const { return uint8_t(p[4]); }
  // Whether the record holds n bytes from the offset.
  bool holds(size_t offset, size_t n) const { return offset <= size && n <= size - offset; }
  int16_t at16(size_t offset) const { return get16(p + offset); }
};

// The record that starts at the position, or one of size 0 when its size is
// below the record head or runs past the end of the bytes.
Record record_at(const char* rec, const char* limit) {
  size_t left = size_t(limit - rec);
  if (left < record_head) return Record{rec, 0};
  uint64_t size = uint64_t(get32(rec)) * 2;
  if (size < record_head || size > left) return Record{rec, 0};
  return Record{rec, size_t(size)};
}

// The text of a TextOut record (length, text padded to words, y, x); false
// when the length is negative or the record is shorter than it says.
bool text_out_of(const Record& r, Point& at, const char*& text, int& count) {
  if (!r.holds(6, 2)) return false;
  int n = r.at16(6);
  if (n < 0) return false;
  size_t padded = size_t(n + (n & 1));
  if (!r.holds(8 + padded, 4)) return false;
  at = Point{r.at16(10 + padded), r.at16(8 + padded)};
  text = r.p + 8;
  count = n;
  return true;
}

// The text of an ExtTextOut record (y, x, length, options, the rectangle
// when the options name one, the text); false when the length is negative or
// the record is shorter than it says.
bool ext_text_out_of(const Record& r, Point& at, const char*& text, int& count) {
  if (!r.holds(6, 8)) return false;
  int n = r.at16(10);
  uint16_t options = uint16_t(r.at16(12));
  size_t from = 14 + ((options & (U_ETO_OPAQUE | U_ETO_CLIPPED)) ? 8 : 0);
  if (n < 0 || !r.holds(from, size_t(n))) return false;
  at = Point{r.at16(8), r.at16(6)};
  text = r.p + from;
  count = n;
  return true;
}

// The smallest size of a record of the type that the player draws from, so
// that its fixed fields are all there; 0 for types it passes over.
size_t fixed_size(int type) {
  switch (type) {
    case U_WMR_CREATEPENINDIRECT: return 16;
    case U_WMR_CREATEBRUSHINDIRECT: return 14;
    case U_WMR_CREATEFONTINDIRECT: return 24;
    case U_WMR_SELECTOBJECT:
    case U_WMR_DELETEOBJECT:
    case U_WMR_SETTEXTALIGN:
    case U_WMR_SETMAPMODE:
    case U_WMR_POLYLINE: return 8;
    case U_WMR_MOVETO:
    case U_WMR_LINETO:
    case U_WMR_SETTEXTCOLOR:
    case U_WMR_SETWINDOWORG:
    case U_WMR_SETWINDOWEXT:
    case U_WMR_SETVIEWPORTORG:
    case U_WMR_SETVIEWPORTEXT: return 10;
    case U_WMR_RECTANGLE:
    case U_WMR_INTERSECTCLIPRECT: return 14;
    default: return 0;
  }
}

}  // namespace

// True when path holds a metafile that can be played.
bool is_metafile(const std::string& path) {
  std::vector<char> bytes;
  return read_metafile(path, bytes) > 0;
}

// Plays the metafile at path onto canvas, whose pen, brush and font are put
// back afterwards; false when it is no metafile.
bool play_metafile(Canvas& canvas, const std::string& path) {
  std::vector<char> bytes;
  size_t header = read_metafile(path, bytes);
  if (header == 0) return false;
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

  // A micro sign that the recorder wrote as the Symbol face's m beside the
  // rest of its text is drawn with that rest again, as one text in the
  // rest's font where that font has the sign: the pieces' places are the
  // recorder's guess of a glyph's width, which a device of its own mapping
  // and faces does not meet, and the sign would stand apart from its word.
  // The m waits for the next text; anything else drawn first, or a text
  // that is not its rest, draws it alone as the recorder wrote it.
  Font font = old_font;
  struct {
    bool waiting = false;
    Point at;
    Font symbol;
  } micro;
  auto draw_waiting_micro = [&] {
    if (!micro.waiting) return;
    micro.waiting = false;
    canvas.select_font(micro.symbol);
    canvas.text_out(micro.at.x, micro.at.y, "m", 1);
    canvas.select_font(font);
  };

  // A record whose size leaves the file ends the playing: what follows it
  // cannot be found. A record too short for its fields is passed over.
  const char* rec = start + header;
  while (rec < limit) {
    Record r = record_at(rec, limit);
    if (r.size == 0) break;
    int type = r.type();
    if (type == U_WMR_EOF) break;
    rec += r.size;
    if (r.size < fixed_size(type)) continue;
    const bool keeps_micro_waiting = type == U_WMR_CREATEFONTINDIRECT ||
                                     type == U_WMR_SELECTOBJECT || type == U_WMR_DELETEOBJECT ||
                                     type == U_WMR_TEXTOUT || type == U_WMR_EXTTEXTOUT;
    if (!keeps_micro_waiting) draw_waiting_micro();
    switch (type) {
      case U_WMR_CREATEPENINDIRECT:
        add_object(table, Pen{r.at16(6) & 0xFF, r.at16(8), color_at(r.p + 12)});
        break;
      case U_WMR_CREATEBRUSHINDIRECT: add_object(table, Brush{r.at16(6), color_at(r.p + 8)}); break;
      case U_WMR_CREATEFONTINDIRECT: add_object(table, font_of(r.p + 6, r.p + r.size)); break;
      case U_WMR_CREATEPALETTE:
      case U_WMR_CREATEPATTERNBRUSH:
      case U_WMR_DIBCREATEPATTERNBRUSH:
      case U_WMR_CREATEREGION:
        // Objects the player does not draw with still take their slot.
        add_object(table, Brush{BS_NULL, 0});
        break;
      case U_WMR_SELECTOBJECT: {
        size_t i = uint16_t(r.at16(6));
        if (i < table.size()) {
          if (auto* p = std::get_if<Pen>(&table[i])) canvas.select_pen(*p);
          if (auto* b = std::get_if<Brush>(&table[i])) canvas.select_brush(*b);
          if (auto* f = std::get_if<Font>(&table[i])) {
            font = *f;
            canvas.select_font(font);
          }
        }
        break;
      }
      case U_WMR_DELETEOBJECT: {
        size_t i = uint16_t(r.at16(6));
        if (i < table.size()) table[i] = std::monostate{};
        break;
      }
      // Points are stored y first.
      case U_WMR_MOVETO: canvas.move_to(r.at16(8), r.at16(6)); break;
      case U_WMR_LINETO: canvas.line_to(r.at16(8), r.at16(6)); break;
      case U_WMR_POLYLINE: {
        int n = r.at16(6);
        if (n < 0 || !r.holds(8, 4 * size_t(n))) break;
        std::vector<Point> pts(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) pts[i] = Point{r.at16(8 + 4 * i), r.at16(10 + 4 * i)};
        canvas.polyline(pts.data(), n);
        break;
      }
      // Rectangles are stored bottom, right, top, left.
      case U_WMR_RECTANGLE: canvas.rectangle(r.at16(12), r.at16(10), r.at16(8), r.at16(6)); break;
      case U_WMR_INTERSECTCLIPRECT:
        canvas.set_clip_rect(r.at16(12), r.at16(10), r.at16(8), r.at16(6));
        break;
      case U_WMR_TEXTOUT:
      case U_WMR_EXTTEXTOUT: {
        Point at{};
        const char* text = nullptr;
        int count = 0;
        bool ok = type == U_WMR_TEXTOUT ? text_out_of(r, at, text, count)
                                        : ext_text_out_of(r, at, text, count);
        if (!ok || count <= 0) break;
        const bool rest_of_micro = micro.waiting && !is_symbol_face(font) && at.y == micro.at.y &&
                                   at.x > micro.at.x && micro_in_code_page(font);
        if (rest_of_micro) {
          micro.waiting = false;
          std::string word = micro_sign + std::string(text, size_t(count));
          canvas.text_out(micro.at.x, micro.at.y, word.data(), int(word.size()));
          break;
        }
        draw_waiting_micro();
        if (is_symbol_face(font) && count == 1 && text[0] == 'm') {
          micro.waiting = true;
          micro.at = at;
          micro.symbol = font;
          break;
        }
        canvas.text_out(at.x, at.y, text, count);
        break;
      }
      case U_WMR_SETTEXTALIGN: canvas.set_text_align(uint16_t(r.at16(6))); break;
      case U_WMR_SETTEXTCOLOR: canvas.set_text_color(color_at(r.p + 6)); break;
      case U_WMR_SETMAPMODE: canvas.set_map_mode(uint16_t(r.at16(6))); break;
      case U_WMR_SETWINDOWORG: canvas.set_window_org(r.at16(8), r.at16(6)); break;
      case U_WMR_SETWINDOWEXT: canvas.set_window_ext(r.at16(8), r.at16(6)); break;
      case U_WMR_SETVIEWPORTORG: canvas.set_viewport_org(r.at16(8), r.at16(6)); break;
      case U_WMR_SETVIEWPORTEXT: canvas.set_viewport_ext(r.at16(8), r.at16(6)); break;
      default:
        break;
    }
  }
  draw_waiting_micro();
  canvas.select_pen(old_pen);
  canvas.select_brush(old_brush);
  canvas.select_font(old_font);
  return true;
}

}  // namespace plat
