// Device contexts over Qt's QPainter: PDF files, PNG page images, printers
// through CUPS and paint devices of the screen. The Windows mapping modes
// become the painter's transform; text is placed by the Windows alignment
// rules and keeps the face's own proportions under an anisotropic mapping,
// as GDI draws it.
#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTransform>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/codepage.h"
#include "platform/graphics.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace plat {

Canvas::~Canvas() = default;

namespace {

// An A4 page at the page resolution, in pixels.
constexpr int a4_width = 4961;
constexpr int a4_height = 7016;
// Page images are written at a quarter of the page resolution.
constexpr int png_dpi = 150;
// The cell height of the default font: 12 points at the page resolution.
constexpr int default_font_cell = 100;

// Qt needs its application object for fonts and printers; without a screen it
// runs on the off-screen platform. Widgets come along, so that a view started
// later still finds the application it needs.
void ensure_application() {
  if (QCoreApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "kuvxp";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  plat::keep_c_numbers();  // the application took the numbers' locale
}

// The colour of an RGB value 0x00BBGGRR.
QColor qcolor(uint32_t c) { return QColor(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF); }

// A device context over one QPainter. Subclasses provide the paint device and
// its pages; scale_ is device pixels per caller pixel.
class PainterCanvas : public Canvas {
 public:
  // Makes sure Qt's application object stands before any painter is used.
  PainterCanvas() { ensure_application(); }
  // Ends the painter if a page or document is still open.
  ~PainterCanvas() override {
    if (painter_.isActive()) painter_.end();
  }

  // Selects a pen for lines and frames; answers the pen selected before.
  Pen select_pen(const Pen& pen) override {
    Pen old = pen_;
    pen_ = pen;
    apply_pen();
    return old;
  }
  // Selects the brush that fills rectangles; answers the brush selected before.
  Brush select_brush(const Brush& brush) override {
    Brush old = brush_;
    brush_ = brush;
    return old;
  }
  // Selects the font of text_out; answers the font selected before.
  Font select_font(const Font& font) override {
    Font old = font_;
    font_ = font;
    return old;
  }
  // set_text_align keeps the TA_ flags of text_out; set_text_color its colour.
  void set_text_align(int flags) override { align_ = flags; }
  void set_text_color(uint32_t color) override { text_color_ = color; }

  // Moves the current position, in logical units.
  void move_to(int x, int y) override { position_ = QPointF(x, y); }
  // Draws a line from the current position to (x, y), which becomes the current position.
  void line_to(int x, int y) override {
    QPointF to(x, y);
    if (ready()) {
      apply_pen();
      painter_.drawLine(position_, to);
    }
    position_ = to;
  }
  // Draws the line through count points, in logical units.
  void polyline(const Point* points, int count) override {
    if (!ready() || count < 2) return;
    std::vector<QPointF> p;
    for (int i = 0; i < count; ++i) p.emplace_back(points[i].x, points[i].y);
    apply_pen();
    painter_.drawPolyline(p.data(), int(p.size()));
  }
  // Draws a rectangle framed by the pen and filled by the brush.
  void rectangle(int left, int top, int right, int bottom) override {
    if (!ready()) return;
    apply_pen();
    painter_.setBrush(brush_.style == BS_NULL ? QBrush(Qt::NoBrush) : QBrush(qcolor(brush_.color)));
    painter_.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
  }
  // Draws count bytes of text at (x, y) by the text alignment, in the font's code page.
  void text_out(int x, int y, const char* text, int count) override {
    if (!ready() || count <= 0) return;
    QString s = decode(text, count);
    // The reference point goes through the mapping; the text is drawn in
    // device pixels with the font's height mapped along y.
    QPointF at = transform().map(QPointF(x, y));
    QFont f = device_font();
    QFontMetricsF fm(f);
    double w = fm.horizontalAdvance(s);
    double dx = (align_ & TA_CENTER) == TA_CENTER ? -w / 2 : (align_ & TA_RIGHT) ? -w : 0;
    double dy = (align_ & TA_BASELINE) == TA_BASELINE ? 0
                : (align_ & TA_BOTTOM)                ? -fm.descent()
                                                      : fm.ascent();
    painter_.save();
    painter_.resetTransform();
    painter_.setFont(f);
    painter_.setPen(qcolor(text_color_));
    painter_.drawText(QPointF(at.x() + dx, at.y() + dy), s);
    painter_.restore();
  }

  // Sets the mapping mode (MM_TEXT or MM_ANISOTROPIC).
  void set_map_mode(int mode) override {
    map_mode_ = mode;
    update_transform();
  }
  // Sets the origin of the logical window.
  void set_window_org(int x, int y) override {
    window_org_ = QPointF(x, y);
    update_transform();
  }
  // Sets the extent of the logical window; a zero extent is ignored.
  void set_window_ext(int w, int h) override {
    if (w && h) window_ext_ = QSizeF(w, h);
    update_transform();
  }
  // Sets the origin of the viewport, in caller pixels.
  void set_viewport_org(int x, int y) override {
    viewport_org_ = QPointF(x, y);
    update_transform();
  }
  // Sets the extent of the viewport; a zero extent is ignored.
  void set_viewport_ext(int w, int h) override {
    if (w && h) viewport_ext_ = QSizeF(w, h);
    update_transform();
  }
  // Clips drawing to a rectangle in logical units.
  void set_clip_rect(int left, int top, int right, int bottom) override {
    if (ready()) painter_.setClipRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
  }
  // Drawing is clipped no more.
  void clear_clip() override {
    if (ready()) painter_.setClipping(false);
  }

  // The metrics of the selected font, in logical units.
  TextMetrics text_metrics() override {
    QFontMetricsF fm(device_font());
    double sy = std::abs(y_scale());
    if (sy <= 0) sy = 1;
    TextMetrics m;
    m.ascent = int(std::lround(fm.ascent() / sy));
    m.descent = int(std::lround(fm.descent() / sy));
    m.height = m.ascent + m.descent;
    m.external_leading = int(std::lround(std::max(0.0, fm.leading()) / sy));
    m.average_char_width = int(std::lround(fm.averageCharWidth() / std::abs(x_scale())));
    return m;
  }

 protected:
  // Whether the painter is on a page, so that drawing goes somewhere.
  bool ready() const { return painter_.isActive(); }
  // Called after the painter begins on a page: the state applies afresh.
  void begin_state() {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    update_transform();
    apply_pen();
  }

  QPainter painter_;
  double scale_ = 1.0;

 private:
  // Device pixels per logical unit along x.
  double x_scale() const {
    double s = scale_;
    if (map_mode_ == MM_ANISOTROPIC) s *= viewport_ext_.width() / window_ext_.width();
    return s;
  }
  // Device pixels per logical unit along y (negative when y runs upwards).
  double y_scale() const {
    double s = scale_;
    if (map_mode_ == MM_ANISOTROPIC) s *= viewport_ext_.height() / window_ext_.height();
    return s;
  }
  // The transform from logical units to device pixels of the mapping mode.
  QTransform transform() const {
    QTransform t;
    t.scale(scale_, scale_);
    t.translate(viewport_org_.x(), viewport_org_.y());
    if (map_mode_ == MM_ANISOTROPIC)
      t.scale(viewport_ext_.width() / window_ext_.width(),
              viewport_ext_.height() / window_ext_.height());
    t.translate(-window_org_.x(), -window_org_.y());
    return t;
  }
  // Gives the painter the current mapping.
  void update_transform() {
    if (ready()) painter_.setTransform(transform());
  }
  // Gives the painter the selected pen (width 0: one device pixel wide).
  void apply_pen() {
    if (!ready()) return;
    if (pen_.style == PS_NULL) {
      painter_.setPen(Qt::NoPen);
      return;
    }
    QPen p(qcolor(pen_.color));
    if (pen_.width <= 0) {
      p.setCosmetic(true);
      p.setWidthF(1.0);
    } else {
      p.setWidthF(pen_.width);
    }
    p.setStyle(pen_.style == PS_DASH ? Qt::DashLine : pen_.style == PS_DOT ? Qt::DotLine : Qt::SolidLine);
    p.setCapStyle(Qt::RoundCap);
    painter_.setPen(p);
    painter_.setBrush(Qt::NoBrush);
  }
  // The selected font in device pixels: the installed face, its cell (or
  // character) height mapped along y.
  QFont device_font() const {
    QFont f(QString::fromStdString(installed_face(font_.face)));
    f.setStyleHint(QFont::TypeWriter);
    f.setWeight(font_.weight >= 600 ? QFont::Bold : QFont::Normal);
    double sy = std::abs(y_scale());
    double h = (font_.height ? std::abs(font_.height) : default_font_cell) * sy;
    double pixel = h;
    if (font_.height >= 0) {
      // A cell height: the em size that gives that ascent plus descent.
      QFont probe = f;
      probe.setPixelSize(1000);
      QFontMetricsF fm(probe);
      double cell = fm.ascent() + fm.descent();
      if (cell > 0) pixel = h * 1000 / cell;
    }
    f.setPixelSize(std::max(1, int(std::lround(pixel))));
    return f;
  }
  // count bytes of text as Unicode, by the code page of the font's character set.
  QString decode(const char* text, int count) const {
    if (font_.charset == SYMBOL_CHARSET) {
      std::u16string s = symbol_text(text, count);
      return QString::fromUtf16(s.data(), qsizetype(s.size()));
    }
    std::vector<char16_t> wide(size_t(count) * 2 + 2);
    int cp = charset_code_page(font_.charset);
    int n = multibyte_to_wide(cp, text, count, wide.data(), int(wide.size()));
    if (n <= 0) return QString::fromLatin1(text, count);
    return QString::fromUtf16(wide.data(), n);
  }

  Pen pen_;
  Brush brush_;
  Font font_;
  int align_ = TA_LEFT | TA_TOP;
  uint32_t text_color_ = 0;
  QPointF position_;
  int map_mode_ = MM_TEXT;
  QPointF window_org_, viewport_org_;
  QSizeF window_ext_{1, 1}, viewport_ext_{1, 1};
};

// A PDF file or a printer: one paged device, the painter runs from the start
// of the document to its end.
class PagedCanvas : public PainterCanvas {
 public:
  // A canvas over a paged device of the given resolution in dots per inch.
  PagedCanvas(std::unique_ptr<QPagedPaintDevice> device, int resolution)
      : device_(std::move(device)) {
    scale_ = double(resolution) / page_dpi;
  }
  // page_width and page_height: the page in caller pixels.
  int page_width() const override { return int(std::lround(device_->width() / scale_)); }
  int page_height() const override { return int(std::lround(device_->height() / scale_)); }
  // Begins the painter on the device; answers 1, or 0 when it failed or runs already.
  int start_doc(const char*) override {
    if (ready()) return 0;
    pages_ = 0;
    return painter_.begin(device_.get()) ? 1 : 0;
  }
  // Begins a page (a new one after the first); answers 1, or 0 on a failure.
  int start_page() override {
    if (!ready()) return 0;
    if (pages_ > 0 && !device_->newPage()) return 0;
    begin_state();
    return 1;
  }
  // Ends a page; answers 1, or 0 outside a document.
  int end_page() override {
    if (!ready()) return 0;
    ++pages_;
    return 1;
  }
  // Ends the document and finishes the file or print job; answers 1, or 0 on a failure.
  int end_doc() override {
    if (!ready()) return 0;
    return painter_.end() ? 1 : 0;
  }

 private:
  std::unique_ptr<QPagedPaintDevice> device_;
  int pages_ = 0;
};

// A PDF file: the document is made in memory and written whole at its end
// through a temporary file, so that a print that cannot be written (a full
// disk) leaves no empty or cut file where an older print stood.
class PdfFileCanvas : public PagedCanvas {
 public:
  // A canvas over writer, which writes into buffer (a child of writer, so
  // that it outlives the writer's own end), for the host file path.
  PdfFileCanvas(std::unique_ptr<QPdfWriter> writer, QBuffer* buffer, std::string path)
      : PagedCanvas(std::move(writer), page_dpi), buffer_(buffer), path_(std::move(path)) {}
  // Ends the document and writes the file whole; answers 1, or 0 when either failed.
  int end_doc() override {
    if (PagedCanvas::end_doc() == 0) return 0;
    const QByteArray& bytes = buffer_->data();
    return write_host_file_replacing(path_, {{bytes.constData(), size_t(bytes.size())}}) ? 1 : 0;
  }

 private:
  QBuffer* buffer_;
  std::string path_;
};

// PNG page images: each page is an image of its own, made in memory at its
// end and written whole through a temporary file, as the PDF file is, so that
// a page that cannot be written leaves an older image where it stood.
class ImageCanvas : public PainterCanvas {
 public:
  // A canvas that writes its pages as PNG images named after path.
  explicit ImageCanvas(const std::string& path) : path_(path) {
    scale_ = double(png_dpi) / page_dpi;
  }
  // page_width and page_height: an A4 page in caller pixels.
  int page_width() const override { return a4_width; }
  int page_height() const override { return a4_height; }
  // Begins a document of page images; answers 1.
  int start_doc(const char*) override {
    in_doc_ = true;
    pages_ = 0;
    failed_ = false;
    return 1;
  }
  // Begins a page on a fresh white image; answers 1, or 0 outside a document.
  int start_page() override {
    if (!in_doc_ || ready()) return 0;
    image_ = QImage(int(a4_width * scale_), int(a4_height * scale_), QImage::Format_RGB32);
    image_.setDotsPerMeterX(int(png_dpi / 0.0254));
    image_.setDotsPerMeterY(int(png_dpi / 0.0254));
    image_.fill(Qt::white);
    if (!painter_.begin(&image_)) return 0;
    begin_state();
    return 1;
  }
  // Ends a page and writes its image; answers 1, or 0 when it could not be written.
  int end_page() override {
    if (!ready()) return 0;
    painter_.end();
    ++pages_;
    QBuffer buffer;
    bool ok = buffer.open(QIODevice::WriteOnly) && image_.save(&buffer, "PNG");
    const QByteArray& bytes = buffer.data();
    ok = ok &&
         write_host_file_replacing(page_path(pages_), {{bytes.constData(), size_t(bytes.size())}});
    if (!ok) failed_ = true;
    return ok ? 1 : 0;
  }
  // Ends the document, and the page still open; answers 1, or 0 outside a
  // document or when a page of it could not be written.
  int end_doc() override {
    if (!in_doc_) return 0;
    if (ready()) end_page();
    in_doc_ = false;
    return failed_ ? 0 : 1;
  }

 private:
  // The file of a page: path for the first, "name-N.ext" for page N after it.
  std::string page_path(int page) const {
    if (page == 1) return path_;
    size_t dot = path_.rfind('.');
    size_t slash = path_.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
      return path_ + "-" + std::to_string(page);
    return path_.substr(0, dot) + "-" + std::to_string(page) + path_.substr(dot);
  }

  std::string path_;
  QImage image_;
  bool in_doc_ = false;
  int pages_ = 0;
  bool failed_ = false;  // a page of the document could not be written
};

// A paint device of the caller's (a widget, an image): drawn at once.
class DeviceCanvas : public PainterCanvas {
 public:
  // A canvas that paints at once on device, a paint device of the caller's.
  explicit DeviceCanvas(QPaintDevice* device) : device_(device) {
    if (painter_.begin(device_)) begin_state();
  }
  // The size of the device; a device has no documents or pages, so those calls answer 1.
  int page_width() const override { return device_->width(); }
  int page_height() const override { return device_->height(); }
  int start_doc(const char*) override { return 1; }
  int start_page() override { return 1; }
  int end_page() override { return 1; }
  int end_doc() override { return 1; }

 private:
  QPaintDevice* device_;
};

// True when text ends with tail (a lower-case tail; text's case not counting).
bool ends_with(const std::string& text, const char* tail) {
  std::string t(tail);
  if (text.size() < t.size()) return false;
  for (size_t i = 0; i < t.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[text.size() - t.size() + i])) != t[i])
      return false;
  }
  return true;
}

}  // namespace

// A canvas of A4 pages for target: a PNG file, a PDF file at path, or the
// printer path names (the default one for ""); nullptr without that printer.
std::unique_ptr<Canvas> open_page_canvas(PageTarget target, const std::string& path) {
  ensure_application();
  switch (target) {
    case PageTarget::png:
      return std::make_unique<ImageCanvas>(path);
    case PageTarget::pdf: {
      auto* buffer = new QBuffer();
      buffer->open(QIODevice::WriteOnly);
      auto writer = std::make_unique<QPdfWriter>(buffer);
      buffer->setParent(writer.get());
      writer->setResolution(page_dpi);
      writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(0, 0, 0, 0)));
      writer->setTitle("Test");
      return std::make_unique<PdfFileCanvas>(std::move(writer), buffer, path);
    }
    case PageTarget::printer: {
      QPrinterInfo info = path.empty() ? QPrinterInfo::defaultPrinter()
                                       : QPrinterInfo::printerInfo(QString::fromStdString(path));
      if (info.isNull()) return nullptr;
      auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
      printer->setFullPage(true);
      printer->setPageSize(QPageSize(QPageSize::A4));
      printer->setDocName("Test");
      int resolution = printer->resolution();
      return std::make_unique<PagedCanvas>(std::move(printer), resolution > 0 ? resolution : page_dpi);
    }
  }
  return nullptr;
}

// The canvas of the default printer: the file KUV_PRINT_FILE names (PNG or
// PDF) when set, else the printer, else print.pdf.
std::unique_ptr<Canvas> open_default_printer() {
  ensure_application();
  const char* file = std::getenv("KUV_PRINT_FILE");
  if (file && *file) {
    std::string path(file);
    return open_page_canvas(ends_with(path, ".png") ? PageTarget::png : PageTarget::pdf, path);
  }
  if (auto printer = open_page_canvas(PageTarget::printer, "")) return printer;
  return open_page_canvas(PageTarget::pdf, "print.pdf");
}

// A canvas that draws on device, nullptr without one.
std::unique_ptr<Canvas> open_device_canvas(QPaintDevice* device) {
  ensure_application();
  if (!device) return nullptr;
  return std::make_unique<DeviceCanvas>(device);
}

}  // namespace plat
