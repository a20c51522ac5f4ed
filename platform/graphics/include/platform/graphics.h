// Drawing, metafiles and printing the Windows way.
//
// One drawing interface (a device context: pens, brushes, lines, rectangles,
// text, fonts, clipping and the mapping modes) with two kinds of target:
// - painted targets over Qt's QPainter: a PDF file (QPdfWriter), PNG page
//   images, a printer (QPrinter through CUPS) and any QPaintDevice the screen
//   hands in;
// - a Windows metafile being recorded (libUEMF), which writes the file that
//   CreateMetaFileA/CloseMetaFile would write, so other programs open it.
// A metafile on disk plays back onto any device context. Texts are byte
// strings in the code page of the font's character set; fonts name Windows
// faces, which map to installed metric-compatible faces.
//
// Coordinates are logical units. In the text mapping mode a logical unit is a
// device pixel; a painted page always shows 600 pixels per inch to the caller,
// whatever the resolution of the target behind it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class QPaintDevice;

namespace plat {

// Windows pen styles, text-alignment flags, mapping modes and character sets.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;
constexpr int TA_UPDATECP = 0x01;
constexpr int TA_LEFT = 0x00;
constexpr int TA_RIGHT = 0x02;
constexpr int TA_CENTER = 0x06;
constexpr int TA_TOP = 0x00;
constexpr int TA_BOTTOM = 0x08;
constexpr int TA_BASELINE = 0x18;
constexpr int MM_TEXT = 1;
constexpr int MM_ANISOTROPIC = 8;
constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;
constexpr int SYMBOL_CHARSET = 2;
constexpr int BS_SOLID = 0;
constexpr int BS_NULL = 1;

// The resolution a painted page shows to its caller.
constexpr int page_dpi = 600;

// A colour as Windows keeps it: red in the low byte, then green and blue.
constexpr uint32_t rgb(int r, int g, int b) {
  return uint32_t(r & 0xFF) | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF) << 16;
}

struct Pen {
  int style = PS_SOLID;
  int width = 0;  // logical units; 0 is one device pixel
  uint32_t color = 0;
};

struct Brush {
  int style = BS_SOLID;
  uint32_t color = 0xFFFFFF;
};

// A logical font: height in logical units (above 0 the cell height, below 0
// the character height, 0 the default), width 0 for the face's own.
struct Font {
  int height = 0;
  int width = 0;
  int weight = 400;
  int charset = DEFAULT_CHARSET;
  std::string face;  // Windows face name, bytes as the system stores them
};

// What GetTextMetrics answers, in logical units.
struct TextMetrics {
  int height = 0;            // ascent plus descent
  int ascent = 0;
  int descent = 0;
  int external_leading = 0;  // extra space between lines
  int average_char_width = 0;
};

struct Point {
  int x = 0;
  int y = 0;
};

// A device context. Objects (pens, brushes, fonts) are selected by value; the
// previous one is handed back so a caller can restore it.
class Canvas {
 public:
  virtual ~Canvas();

  virtual Pen select_pen(const Pen& pen) = 0;
  virtual Brush select_brush(const Brush& brush) = 0;
  virtual Font select_font(const Font& font) = 0;
  virtual void set_text_align(int flags) = 0;
  virtual void set_text_color(uint32_t color) = 0;

  virtual void move_to(int x, int y) = 0;
  virtual void line_to(int x, int y) = 0;
  virtual void polyline(const Point* points, int count) = 0;
  virtual void rectangle(int left, int top, int right, int bottom) = 0;
  // Writes count bytes of text at (x, y), placed by the text alignment.
  virtual void text_out(int x, int y, const char* text, int count) = 0;

  // Mapping: the mode, window origin and extent, viewport origin and extent.
  virtual void set_map_mode(int mode) = 0;
  virtual void set_window_org(int x, int y) = 0;
  virtual void set_window_ext(int w, int h) = 0;
  virtual void set_viewport_org(int x, int y) = 0;
  virtual void set_viewport_ext(int w, int h) = 0;
  // Clips to the rectangle (logical units); clear_clip lifts it.
  virtual void set_clip_rect(int left, int top, int right, int bottom) = 0;
  virtual void clear_clip() = 0;

  // Device size in pixels (HORZRES, VERTRES) and the selected font's metrics.
  virtual int page_width() const = 0;
  virtual int page_height() const = 0;
  virtual TextMetrics text_metrics() = 0;

  // Documents and pages (StartDoc, StartPage, EndPage, EndDoc): 1 or more
  // success, 0 or below failure. Targets without pages answer 1.
  virtual int start_doc(const char* name) = 0;
  virtual int start_page() = 0;
  virtual int end_page() = 0;
  virtual int end_doc() = 0;
};

// A page target of the QPainter kind.
enum class PageTarget { pdf, png, printer };

// Opens a painted device context. pdf: one PDF file at path, written whole
// through a temporary file when the document ends (end_doc answers 0 when it
// cannot be written, and an older file stays as it was); png: one image
// per page, page 1 at path and page n at path with "-n" before its extension,
// each written whole the same way at the end of its page (end_page answers 0
// when it cannot be written, and end_doc then answers 0 too);
// printer: the named CUPS printer (empty: the default one). Pages are A4.
// Null when the target cannot be opened. Documents start with start_doc.
std::unique_ptr<Canvas> open_page_canvas(PageTarget target, const std::string& path);

// The default printer's device context, the way a print dialog without a
// window hands it out: the default CUPS printer when there is one, else the
// PDF file that would have been printed. The environment variable
// KUV_PRINT_FILE names that file instead of "print.pdf" in the working
// folder, and when set always takes the place of the printer (a name ending
// in ".png" writes page images).
std::unique_ptr<Canvas> open_default_printer();

// A device context over a paint device the caller owns (a screen widget or
// an image); the caller's logical units are the device's pixels.
std::unique_ptr<Canvas> open_device_canvas(QPaintDevice* device);

// A Windows metafile being recorded to a host file path (CreateMetaFileA).
// close writes the file (CloseMetaFile); false when it cannot be written. A
// metafile never closed is written when the canvas is destroyed.
class MetafileCanvas : public Canvas {
 public:
  virtual bool close() = 0;
};
std::unique_ptr<MetafileCanvas> create_metafile(const std::string& path);

// Plays the Windows metafile at the host path onto the device context
// (GetMetaFileA and PlayMetaFile). False when the file is missing or not a
// metafile; records the player does not know are passed over. A micro sign
// that a recorded metafile holds as the Symbol face's m beside the rest of
// its text is drawn as one text with that rest again.
bool play_metafile(Canvas& canvas, const std::string& path);
// Whether the host file holds a Windows metafile that can be played.
bool is_metafile(const std::string& path);

// The installed face that stands in for a Windows face name.
std::string installed_face(const std::string& windows_face);

// The code page of a Windows character set (0: the ANSI code page).
int charset_code_page(int charset);

// A text of the Symbol face (SYMBOL_CHARSET) in Unicode: its Latin letters
// stand for the Greek ones ("m" is the micro sign's mu), other bytes for
// themselves.
std::u16string symbol_text(const char* text, int count);

}  // namespace plat
