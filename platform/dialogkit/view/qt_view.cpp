// The kit's view on Qt 6 Widgets: each window a top-level widget, each
// object a child widget at its position in the raster units of its parent,
// canvases painted from their display lists, texts converted from the
// language file's code page. Operator input goes to the model's user
// actions; key events go to the hooks first, as Windows key messages, with
// the screen's autorepeat releases dropped so that a held key gives presses
// only. On a real screen the message boxes and file dialogs are Qt's.
//
// Map of this file, in order: key codes between Qt and Windows (`KeyRow` and
// its table); text, colour, picture and font conversions; the widgets of our
// own (`MenuBarFit`, `WindowWidget`, `CanvasWidget` and `Painted`, which
// paints a canvas's display list); then the class `QtView`, the view itself:
// the model's notices (changed, content and canvas changes, showing and
// forgetting a dialog), the event loop (run, quit, wake, process_events), the
// test driver's operations (click, type, choose, close, key, grab, the
// display's settling and what an object shows), the event filter that turns
// operator input into the model's user actions, building widgets from
// objects, and the syncs from attributes to widgets; at the end whether a
// screen can be opened and `make_view`.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <vector>

#include "platform/codepage.h"
#include "platform/filedialog.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "view.h"

namespace dialogkit {

namespace {

// Before the display's picture is taken, the view goes on with round trips
// to the window system until no exposure, update request or paint has come
// for display_quiet (real time, while it handles events all along), and
// at most for display_settle_most.
constexpr std::chrono::milliseconds display_quiet(100);
constexpr std::chrono::milliseconds display_settle_most(5000);

// Qt keys and their Windows virtual keys, one row per key; keypad keys are
// told apart by Qt's keypad modifier.
struct KeyRow {
  int qt_key;
  bool keypad;
  int virtual_key;
};
const KeyRow key_table[] = {
    {Qt::Key_Backspace, false, 0x08}, {Qt::Key_Tab, false, 0x09},     {Qt::Key_Return, false, 0x0D},
    {Qt::Key_Enter, true, 0x0D},      {Qt::Key_Shift, false, 0x10},   {Qt::Key_Control, false, 0x11},
    {Qt::Key_Alt, false, 0x12},       {Qt::Key_Escape, false, 0x1B},  {Qt::Key_Space, false, 0x20},
    {Qt::Key_PageUp, false, 0x21},    {Qt::Key_PageDown, false, 0x22}, {Qt::Key_End, false, 0x23},
    {Qt::Key_Home, false, 0x24},      {Qt::Key_Left, false, 0x25},    {Qt::Key_Up, false, 0x26},
    {Qt::Key_Right, false, 0x27},     {Qt::Key_Down, false, 0x28},    {Qt::Key_Insert, false, 0x2D},
    {Qt::Key_Delete, false, 0x2E},
    {Qt::Key_0, true, 0x60}, {Qt::Key_1, true, 0x61}, {Qt::Key_2, true, 0x62}, {Qt::Key_3, true, 0x63},
    {Qt::Key_4, true, 0x64}, {Qt::Key_5, true, 0x65}, {Qt::Key_6, true, 0x66}, {Qt::Key_7, true, 0x67},
    {Qt::Key_8, true, 0x68}, {Qt::Key_9, true, 0x69},
    {Qt::Key_Asterisk, true, 0x6A}, {Qt::Key_Plus, true, 0x6B}, {Qt::Key_Minus, true, 0x6D},
    {Qt::Key_Period, true, 0x6E},   {Qt::Key_Comma, true, 0x6E}, {Qt::Key_Slash, true, 0x6F},
    {Qt::Key_F1, false, 0x70}, {Qt::Key_F2, false, 0x71}, {Qt::Key_F3, false, 0x72}, {Qt::Key_F4, false, 0x73},
    {Qt::Key_F5, false, 0x74}, {Qt::Key_F6, false, 0x75}, {Qt::Key_F7, false, 0x76}, {Qt::Key_F8, false, 0x77},
    {Qt::Key_F9, false, 0x78}, {Qt::Key_F10, false, 0x79}, {Qt::Key_F11, false, 0x7A},
    {Qt::Key_F12, false, 0x7B},
};

// The virtual key of a Qt key event, 0 when it has none.
int virtual_key_of(int qt_key, bool keypad) {
  for (const KeyRow& r : key_table)
    if (r.qt_key == qt_key && r.keypad == keypad) return r.virtual_key;
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return 0x30 + (qt_key - Qt::Key_0);
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return 0x41 + (qt_key - Qt::Key_A);
  return 0;
}

// The Qt key (and keypad flag) of a virtual key, for driven key events.
bool qt_key_of(int virtual_key, int& qt_key, bool& keypad) {
  for (const KeyRow& r : key_table)
    if (r.virtual_key == virtual_key) {
      qt_key = r.qt_key;
      keypad = r.keypad;
      return true;
    }
  if ((virtual_key >= 0x30 && virtual_key <= 0x39) || (virtual_key >= 0x41 && virtual_key <= 0x5A)) {
    qt_key = virtual_key;  // Qt's keys of digits and letters are their ASCII codes
    keypad = false;
    return true;
  }
  return false;
}

// A text of the language file's code page for the screen.
QString to_screen(const std::string& bytes) {
  if (bytes.empty()) return QString();
  int n = plat::multibyte_to_wide(plat::CP_ACP, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (n <= 0) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  std::u16string wide(static_cast<size_t>(n), u'\0');
  plat::multibyte_to_wide(plat::CP_ACP, bytes.data(), static_cast<int>(bytes.size()), wide.data(), n);
  return QString::fromUtf16(wide.data(), n);
}

// A text from the screen in the language file's code page.
std::string from_screen(const QString& text) {
  if (text.isEmpty()) return std::string();
  const char16_t* src = reinterpret_cast<const char16_t*>(text.utf16());
  int n = plat::wide_to_multibyte(plat::CP_ACP, src, static_cast<int>(text.size()), nullptr, 0, nullptr);
  if (n <= 0) return text.toStdString();
  std::string out(static_cast<size_t>(n), '\0');
  plat::wide_to_multibyte(plat::CP_ACP, src, static_cast<int>(text.size()), out.data(), n, nullptr);
  return out;
}

// The screen colour of a colour resource; invalid for none.
QColor colour_of(DM_ID id) {
  Object* c = Model::get().find(id);
  if (!c || c->kind != Kind::Color) return QColor();
  return QColor(static_cast<int>((c->rgb >> 16) & 0xFF), static_cast<int>((c->rgb >> 8) & 0xFF),
                static_cast<int>(c->rgb & 0xFF));
}

// The pictures of the tile and icon resources read so far, by id; read once
// per resource, not at each sync of a button or paint of a canvas (dropped
// with the widgets).
std::map<DM_ID, QPixmap> pictures;

// A picture file as decoded ahead: its image and the file's time and size
// when it was read, so that a file changed since is read again.
struct Decoded {
  QImage image;
  QDateTime modified;
  qint64 size = 0;
};

// The picture files of the dialogs loaded, decoded on a thread of their own
// while the start rule runs (decoding a dialog's pictures is a sixth of a
// first start); `decoded` belongs to that thread until `decoding()` is
// ready.
std::map<std::string, Decoded> decoded;
// The thread decoding them (invalid before the first dialog).
std::future<void>& decoding() {
  static std::future<void> thread;
  return thread;
}

// Qt's image readers, made ready on a thread of their own while the first
// dialog file loads (see start_qt).
std::future<void>& image_readers() {
  static std::future<void> thread;
  return thread;
}

// Waits for the work begun ahead on threads (the kit's shutdown does, so
// that no thread is left inside Qt when the process ends).
void wait_for_work_ahead() {
  for (std::future<void>* work : {&image_readers(), &decoding()})
    if (work->valid()) work->wait();
}

// Whether a decoded picture is still the file's.
bool still_current(const Decoded& d, const QFileInfo& file) {
  return file.exists() && file.lastModified() == d.modified && file.size() == d.size;
}

// Decodes, on a thread, the picture files of a dialog's tile and icon
// resources that are not decoded yet (host paths).
void decode_ahead(Object& dialog) {
  std::vector<std::string> files;
  for (const auto& [label, o] : dialog.labels)
    if ((o->kind == Kind::Tile || o->kind == Kind::Icon) && !o->file.empty())
      files.push_back(plat::host_path(o->file.c_str()));
  if (decoding().valid()) decoding().wait();
  decoding() = std::async(std::launch::async, [files = std::move(files)] {
    for (const std::string& name : files) {
      QString path = QString::fromStdString(name);
      QFileInfo file(path);
      if (auto it = decoded.find(name); it != decoded.end() && still_current(it->second, file))
        continue;
      QImage image(path);
      if (image.isNull())
        decoded.erase(name);
      else
        decoded[name] = Decoded{image, file.lastModified(), file.size()};
    }
  });
}

// The picture of a tile or icon resource, from its file (decoded ahead
// where the dialog's load began that).
QPixmap picture_of(DM_ID id) {
  if (auto it = pictures.find(id); it != pictures.end()) return it->second;
  Object* t = Model::get().find(id);
  if (!t || t->file.empty()) return QPixmap();
  std::string name = plat::host_path(t->file.c_str());
  QPixmap picture;
  if (decoding().valid()) decoding().wait();
  const QString path = QString::fromStdString(name);
  if (auto it = decoded.find(name); it != decoded.end() && still_current(it->second, QFileInfo(path)))
    picture = QPixmap::fromImage(it->second.image);
  else
    picture = QPixmap(path);
  if (!picture.isNull()) pictures[id] = picture;  // a file missing now is looked for again
  return picture;
}

// The window an object stands in (a window its own), nullptr for none.
Object* window_of(Object& o) {
  Object* w = &o;
  while (w && w->kind != Kind::Window) w = w->parent;
  return w;
}

// The screen font of a font resource: its family at its size (points); the
// family "Monospace" is the screen's fixed-pitch face, whose columns line up
// as a printed record's.
QFont font_of(const Object& f) {
  QFont font(QString::fromStdString(f.file));
  if (f.file == "Monospace") font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(f.file == "Monospace");
  if (f.font_size > 0) font.setPointSize(f.font_size);
  return font;
}

// Keeps every menu of a menu bar in reach: when the menus do not fit the
// width of their window (a small screen, longer texts of another
// language), the bar's face is set smaller, down to a legible size, rather
// than folding menus into an overflow button or past the window's edge.
class MenuBarFit : public QObject {
 public:
  // Watches the bar and its window, so that the faces fit again when they change.
  explicit MenuBarFit(QMenuBar* bar) : QObject(bar), bar_(bar) {
    bar->installEventFilter(this);
    if (bar->parentWidget()) bar->parentWidget()->installEventFilter(this);
  }

  // Sets the largest face, from the screen's own size down, with which the
  // menus fit.
  void fit() {
    if (fitting_) return;
    fitting_ = true;
    QWidget* window = bar_->parentWidget();
    const int room = window ? window->width() : bar_->width();
    QFont font = QApplication::font(bar_);
    const int largest = font.pointSize() > 0 ? font.pointSize() : 9;
    for (int size = largest; size >= smallest_point_size; --size) {
      font.setPointSize(size);
      bar_->setFont(font);
      if (needed_width(font) <= room) break;
    }
    // The bar spans its window, the whole width its menus may take.
    if (window) bar_->setGeometry(0, bar_->y(), room, bar_->sizeHint().height());
    fitting_ = false;
  }

 protected:
  // A menu added or changed, or the window resized: the faces are fitted again soon.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if ((watched == bar_ && (t == QEvent::ActionChanged || t == QEvent::ActionAdded)) ||
        (watched != bar_ && t == QEvent::Resize))
      QTimer::singleShot(0, this, [this] { fit(); });
    return false;
  }

 private:
  static constexpr int smallest_point_size = 6;

  // The width the bar's visible menus take at a face, with the style's
  // margins around each title and at the ends.
  int needed_width(const QFont& font) const {
    const QFontMetrics fm(font);
    QStyle* style = bar_->style();
    const int item_margin = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar_) +
                            2 * style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar_) + 12;
    int width = 2 * style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar_);
    for (QAction* a : bar_->actions())
      if (a->isVisible()) width += fm.horizontalAdvance(a->text()) + item_margin;
    return width;
  }

  QMenuBar* bar_;
  bool fitting_ = false;
};

// A top-level window: closing it is the operator's close of the window.
class WindowWidget : public QWidget {
 public:
  // The window of the model's window object id.
  explicit WindowWidget(DM_ID id) : id_(id) {}

 protected:
  // The close button: the model decides.
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (Object* o = Model::get().find(id_)) user_close(*o);
  }

 private:
  DM_ID id_;
};

// A canvas: paints its display list scaled to the widget, and hands mouse
// and key input to its canvas function in logical units.
class CanvasWidget : public QWidget {
 public:
  // The canvas of the model's object id, inside parent; it takes the keyboard focus.
  explicit CanvasWidget(DM_ID id, QWidget* parent) : QWidget(parent), id_(id) { setFocusPolicy(Qt::StrongFocus); }

 protected:
  // Paints the display list scaled from its logical size to the widget.
  void paintEvent(QPaintEvent*) override {
    Object* o = Model::get().find(id_);
    if (!o) return;
    QPainter p(this);
    QColor bg = colour_of(Model::get().object_value(*o, AT_bgc));
    p.fillRect(rect(), bg.isValid() ? bg : QColor(Qt::white));
    const DisplayList& list = o->canvas;
    if (!list.initialised || list.width <= 0 || list.height <= 0) return;
    double sx = static_cast<double>(width()) / list.width;
    double sy = static_cast<double>(height()) / list.height;
    for (const DrawItem& item : list.items) {
      QColor fg = colour_of(item.context.foreground);
      QPen pen(fg.isValid() ? fg : QColor(Qt::black));
      pen.setWidthF(item.context.line_width * (sx < sy ? sx : sy));
      if (pen.widthF() < 1) pen.setWidthF(1);
      pen.setStyle(item.context.line_style == FG_LINE_solid ? Qt::SolidLine : Qt::DotLine);
      p.setPen(pen);
      if (Object* f = Model::get().find(item.context.font); f && f->kind == Kind::Font)
        p.setFont(font_of(*f));
      switch (item.type) {
        case DrawItem::Line:
          p.drawLine(QPointF(item.x1 * sx, item.y1 * sy), QPointF(item.x2 * sx, item.y2 * sy));
          break;
        case DrawItem::Text:
          p.drawText(QPointF(item.x1 * sx, item.y1 * sy), to_screen(item.text));
          break;
        case DrawItem::Icon: {
          QPixmap pm = picture_of(item.icon);
          if (!pm.isNull()) p.drawPixmap(QPointF(item.x1 * sx, item.y1 * sy), pm);
          break;
        }
      }
    }
  }
  // A press, release or double click of a mouse button goes to the canvas function.
  void mousePressEvent(QMouseEvent* e) override { send(FG_EV_button_press, e->button(), e->position()); }
  void mouseReleaseEvent(QMouseEvent* e) override { send(FG_EV_button_release, e->button(), e->position()); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { send(FG_EV_double_click, e->button(), e->position()); }
  // Cursor keys and characters go to the canvas function.
  void keyPressEvent(QKeyEvent* e) override {
    Object* o = Model::get().find(id_);
    if (!o) return;
    DM_CanvasEvent ev{};
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
      ev.kind = FG_EV_cursor;
      ev.code = e->key() == Qt::Key_Up ? FG_CURSOR_up : FG_CURSOR_down;
    } else if (!e->text().isEmpty()) {
      ev.kind = FG_EV_character;
      std::string c = from_screen(e->text());
      ev.code = static_cast<unsigned char>(c.empty() ? 0 : c[0]);
    } else {
      QWidget::keyPressEvent(e);
      return;
    }
    user_canvas(*o, ev);
  }

 private:
  // A mouse event in the display list's logical units.
  void send(int kind, Qt::MouseButton button, QPointF at) {
    Object* o = Model::get().find(id_);
    if (!o) return;
    DM_CanvasEvent ev{};
    ev.kind = kind;
    ev.code = button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 3;
    int lw = o->canvas.width > 0 ? o->canvas.width : width();
    int lh = o->canvas.height > 0 ? o->canvas.height : height();
    ev.x = width() > 0 ? static_cast<int>(at.x() * lw / width()) : 0;
    ev.y = height() > 0 ? static_cast<int>(at.y() * lh / height()) : 0;
    user_canvas(*o, ev);
  }
  DM_ID id_;
};

// While it lives, windows that are painted only for a picture of them (on
// a platform where no one sees the screen) paint as on a screen; then they
// go back to painting nothing.
class Painted {
 public:
  // Lets the windows that paint nothing paint while this stands.
  explicit Painted(std::vector<QWidget*> windows) {
    for (QWidget* w : windows)
      if (w && !w->updatesEnabled()) {
        w->setUpdatesEnabled(true);
        quiet_.push_back(w);
      }
  }
  // The windows go back to painting nothing.
  ~Painted() {
    for (QWidget* w : quiet_)
      if (w) w->setUpdatesEnabled(false);
  }
  Painted(const Painted&) = delete;
  Painted& operator=(const Painted&) = delete;

 private:
  std::vector<QPointer<QWidget>> quiet_;
};

class QtView : public QObject, public View {
 public:
  // The view of the application: its pump timer and event filter, and the system's own
  // dialogs where a screen shows them.
  QtView() {
    pump_timer_.setSingleShot(true);
    QObject::connect(&pump_timer_, &QTimer::timeout, [this] { pump(); });
    qApp->installEventFilter(this);
    QString platform = QGuiApplication::platformName();
    screen_stacks_ = platform != "offscreen" && platform != "minimal";
    if (screen_stacks_) install_screen_dialogs();
  }

  // The model changed: the widget follows with what the attribute shows
  // (see View for each call). A window's widgets are made when it is first
  // shown or asked for; until then the model alone holds what changes.
  void changed(Object& o, DM_Attribute attribute) override {
    if (o.is_default) {
      default_changed(o, attribute);
      return;
    }
    if (o.kind == Kind::Window && attribute == AT_visible && Model::get().integer(o, AT_visible))
      make_window(o);
    QWidget* w = widget(o.id);
    if (w) sync(o, w, attribute);
    if (QAction* a = action(o.id)) sync_action(o, a);
    // A window the program shows comes to the front, also when it was shown
    // already and lay under others.
    if (screen_stacks_ && w && w->isWindow() && attribute == AT_visible && w->isVisible()) {
      w->raise();
      w->activateWindow();
    }
  }
  // The items of a list changed: its widget shows them afresh.
  void content_changed(Object& o) override {
    if (QWidget* w = widget(o.id)) sync_list(o, w, true);
  }
  // The display list of a canvas changed: its widget paints afresh.
  void canvas_changed(Object& o) override {
    if (QWidget* w = widget(o.id)) w->update();
  }

  // A dialog was loaded: its pictures are decoded ahead.
  void dialog_loaded(Object& dialog) override { decode_ahead(dialog); }
  // The kit shuts down: the work begun ahead is finished first.
  void finish_work() override { wait_for_work_ahead(); }

  // Shows the dialog's windows marked visible, their widgets made first;
  // the other windows get theirs when they are first shown or asked for.
  void show_dialog(Object& dialog) override {
    shown_dialogs_.insert(dialog.id);
    Model& m = Model::get();
    for (Object* child : dialog.children) {
      if (child->kind != Kind::Window) continue;
      if (QWidget* w = widget(child->id)) sync_tree(*child, w);
      else if (m.integer(*child, AT_visible)) make_window(*child);
    }
  }

  // Forgets every widget and action and deletes every window.
  void forget_all() override {
    std::vector<QPointer<QWidget>> tops;
    for (auto& [id, w] : widgets_)
      if (w && w->isWindow()) tops.push_back(w);
    widgets_.clear();
    actions_.clear();
    shown_dialogs_.clear();
    pictures.clear();
    for (auto& w : tops) delete w.data();
  }

  // Runs the event loop until quit.
  void run() override {
    QEventLoop loop;
    loop_ = &loop;
    wake(0);
    loop.exec();
    loop_ = nullptr;
  }
  // Ends the event loop that run runs.
  void quit() override {
    if (loop_) loop_->quit();
  }
  // Has the model's work pumped within delay_ms (sooner when asked before).
  void wake(int delay_ms) override {
    if (!pump_timer_.isActive() || pump_timer_.remainingTime() > delay_ms) pump_timer_.start(delay_ms);
  }
  // Handles the events that wait, without blocking.
  void process_events() override {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

  // The window's widget as its handle, or its id while it has no widget.
  void* window_handle(Object& window) override {
    QWidget* w = made_widget(window);
    return w ? static_cast<void*>(w) : reinterpret_cast<void*>(window.id);
  }

  // The size of the primary screen in pixels; false without a screen.
  bool screen_size(int& width, int& height) override {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return false;
    width = s->geometry().width();
    height = s->geometry().height();
    return width > 0 && height > 0;
  }

  // The object of the window that holds the keyboard focus; 0 when none does.
  DM_ID focus_object(Object& window) override {
    QWidget* top = widget(window.id);
    QWidget* f = QApplication::focusWidget();
    if (!top || !f || f->window() != top) return 0;
    Object* o = object_of(f);
    return o && o != &window ? o->id : 0;
  }

  // Clicks a menu item or button as the operator does; false when it is disabled or hidden.
  bool click(Object& o) override {
    if (QAction* a = made_action(o)) {
      if (!a->isEnabled()) return false;
      a->trigger();
      return true;
    }
    auto* b = qobject_cast<QAbstractButton*>(made_widget(o));
    if (!b || !b->isEnabled() || !b->isVisible()) return false;
    b->click();
    return true;
  }

  // Types text into an edit field key by key, replacing what it held; false when the field
  // is disabled or hidden.
  bool type_text(Object& o, const std::string& text) override {
    QWidget* w = made_widget(o);
    if (!w || !w->isEnabled() || !w->isVisible()) return false;
    focus(w);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->selectAll();
    for (QChar c : to_screen(text)) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &press);
      QApplication::sendEvent(w, &release);
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) emit e->editingFinished();
    return true;
  }

  // Chooses the item'th entry (from 1) of a list as the operator does; false when the list
  // is disabled or hidden or has no such item.
  bool choose(Object& o, int item) override {
    QWidget* w = made_widget(o);
    if (!w || !w->isEnabled() || !w->isVisible()) return false;
    if (auto* l = qobject_cast<QListWidget*>(w)) {
      if (item < 1 || item > l->count()) return false;
      QListWidgetItem* it = l->item(item - 1);
      l->setCurrentItem(it);
      emit l->itemClicked(it);
      return true;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      if (item < 1 || item > c->count()) return false;
      c->setCurrentIndex(item - 1);
      emit c->activated(item - 1);
      return true;
    }
    return false;
  }

  // Closes a window as its close button does; false when it is no shown window.
  bool close_window(Object& o) override {
    QWidget* w = made_widget(o);
    if (!w || !w->isWindow() || !w->isVisible()) return false;
    w->close();
    return true;
  }

  // Sends a key press or release (a Windows virtual key) to the focus within the object's
  // window; false for an unknown key or an object without widget.
  bool key(Object& o, int virtual_key, bool press, bool autorepeat) override {
    QWidget* w = made_widget(o);
    int qt_key = 0;
    bool keypad = false;
    if (!w || !qt_key_of(virtual_key, qt_key, keypad)) return false;
    focus(w);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, qt_key,
                keypad ? Qt::KeypadModifier : Qt::NoModifier, QString(), autorepeat);
    QApplication::sendEvent(target, &e);
    return true;
  }

  // Writes a picture of the object's widget to a PNG file; false when it could not.
  bool grab(Object& o, const std::string& png_path) override {
    QWidget* w = made_widget(o);
    if (!w) return false;
    Painted painted({w->window()});
    return w->grab().save(QString::fromStdString(png_path), "PNG");
  }

  // Waits until the X server has done every request sent so far and the
  // events it answered with are handled, round after round (the first maps
  // and raises, the exposures are answered with paints, the next puts the
  // paints on the screen), until the display has been quiet for a while:
  // Qt paints a changed window on a timer of its own, which a loaded
  // machine runs late, so no count of rounds is enough. Every round handles
  // the events first, a late timer's among them, before it asks whether
  // the display is quiet. False on a platform without a display server.
  bool settle_display() override {
    if (QGuiApplication::platformName() != "xcb") return false;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    last_paint_ = start;
    QEventLoop wait;
    QTimer tick;
    tick.setSingleShot(true);
    QObject::connect(&tick, &QTimer::timeout, &wait, &QEventLoop::quit);
    for (;;) {
      tick.start(5);
      wait.exec();  // the events of the next few milliseconds, timers too
      QGuiApplication::sync();
      const Clock::time_point now = Clock::now();
      if (now - last_paint_ >= display_quiet || now - start >= display_settle_most) break;
    }
    return true;
  }

  // The picture of the whole screen as Qt's screen holds it (where no one
  // sees the screen, the windows are painted for it first).
  bool grab_screen(const std::string& png_path) override {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return false;
    std::vector<QWidget*> tops;
    for (auto& [id, w] : widgets_)
      if (w && w->isWindow() && w->isVisible()) tops.push_back(w);
    Painted painted(tops);
    if (!screen_stacks_) QCoreApplication::processEvents();  // the paints into the screen's picture
    settle_display();
    QPixmap shot = s->grabWindow(0);
    return !shot.isNull() && shot.save(QString::fromStdString(png_path), "PNG");
  }

  // What the object's widget shows (place, text, state) into out; has_widget false without one.
  bool shown(Object& o, Shown& out) override {
    out = Shown();
    if (QAction* a = made_action(o)) {
      out.has_widget = true;
      out.visible = a->isVisible();
      out.text = a->text().toStdString();
      // A menu's header: its place in the bar (empty when the bar has no
      // room for it), the bar's width as its room.
      for (QObject* holder : a->associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(holder)) {
          const QRect r = bar->actionGeometry(a);
          out.x = r.x();
          out.y = r.y();
          out.width = r.width();
          out.height = r.height();
          out.room_width = bar->width();
          out.room_height = bar->height();
        }
      return true;
    }
    QWidget* w = made_widget(o);
    if (!w) return false;
    out.has_widget = true;
    out.visible = w->isWindow() ? w->isVisible() : w->isVisibleTo(w->window());
    QRect g = w->isWindow() ? QRect(QPoint(0, 0), w->size()) : w->geometry();
    out.x = g.x();
    out.y = g.y();
    out.width = g.width();
    out.height = g.height();
    QPoint on_screen = w->mapToGlobal(QPoint(0, 0));
    out.screen_x = on_screen.x();
    out.screen_y = on_screen.y();
    out.fixed_pitch = QFontInfo(w->font()).fixedPitch();
    QString text;
    int room_w = g.width(), room_h = g.height();
    QStyle* style = w->style();
    if (w->isWindow()) {
      text = w->windowTitle();
      room_w = room_h = 0;
    } else if (auto* gb = qobject_cast<QGroupBox*>(w)) {
      text = gb->title();
      room_w -= 2 * style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, w) / 3;
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      text = l->text();
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
      text = b->text();
      room_w -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    } else if (auto* b = qobject_cast<QRadioButton*>(w)) {
      text = b->text();
      room_w -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      text = b->text();
      room_w -= 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) / 3;
      if (!b->icon().isNull()) text.clear();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      // A list shows its chosen item in the field beside its arrow.
      text = c->currentText();
      QStyleOptionComboBox option;
      option.initFrom(c);
      room_w = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c)
                   .width();
    }
    out.text = text.toStdString();
    // Blanks after the text show nothing: they are not measured.
    while (!text.isEmpty() && text.back() == QLatin1Char(' ')) text.chop(1);
    if (!text.isEmpty()) {
      QFontMetrics fm(w->font());
      QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextExpandTabs, text);
      out.text_width = r.width();
      out.text_height = r.height();
    }
    out.room_width = room_w;
    out.room_height = room_h;
    return true;
  }

 protected:
  // Key events to the hooks first; the screen's autorepeat releases are
  // dropped, its autorepeat presses are repeats. Exposures, update requests
  // and paints are noted for settle_display.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if (t == QEvent::Expose || t == QEvent::UpdateRequest || t == QEvent::Paint)
      last_paint_ = std::chrono::steady_clock::now();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    QWidget* f = QApplication::focusWidget();
    if (w != (f ? f : w->window())) return false;  // the same event on its way to the parents
    auto* k = static_cast<QKeyEvent*>(event);
    bool press = event->type() == QEvent::KeyPress;
    if (!press && k->isAutoRepeat()) return true;
    int vk = virtual_key_of(k->key(), (k->modifiers() & Qt::KeypadModifier) != 0);
    if (!vk) return false;
    Object* o = object_of(w);
    if (!o) return false;
    Object* window = o;
    while (window && window->kind != Kind::Window) window = window->parent;
    Object* control = o->kind == Kind::Window ? nullptr : o;
    return Model::get().key_message(control, window, press, vk, scan_code(vk), press && k->isAutoRepeat());
  }

 private:
  // Runs the model's pending work and arms the timer for the next tick.
  void pump() {
    int delay = Model::get().pump();
    if (Model::get().stopped()) {
      quit();
      return;
    }
    if (delay >= 0) pump_timer_.start(delay);
  }

  // Gives a widget the keyboard focus.
  static void focus(QWidget* w) {
    w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
  }

  // The widget, action and object of each other.
  QWidget* widget(DM_ID id) {
    auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second.data();
  }
  // The menu action of the model's object id, null when it has none.
  QAction* action(DM_ID id) {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second.data();
  }
  // Makes the widgets of a window of a shown dialog and applies the model
  // to them (showing the window when it is visible), unless it has them.
  void make_window(Object& window) {
    if (widget(window.id) || !window.dialog || !shown_dialogs_.count(window.dialog->id)) return;
    build(window, nullptr);
    if (QWidget* w = widget(window.id)) {
      // Where no one sees the screen, a window is painted only for a
      // picture of it (see Painted).
      if (!screen_stacks_) w->setUpdatesEnabled(false);
      sync_tree(window, w);
    }
  }
  // The widget and action of an object, its window's widgets made first.
  QWidget* made_widget(Object& o) {
    if (Object* window = window_of(o)) make_window(*window);
    return widget(o.id);
  }
  // The action of a menu object, the widgets of its window made first.
  QAction* made_action(Object& o) {
    if (Object* window = window_of(o)) make_window(*window);
    return action(o.id);
  }

  // The object of a widget or of the nearest widget above it that has one.
  Object* object_of(QWidget* w) {
    for (; w; w = w->parentWidget()) {
      bool ok = false;
      qulonglong id = w->property("dialogkit.id").toULongLong(&ok);
      if (ok && id) return Model::get().find(static_cast<DM_ID>(id));
    }
    return nullptr;
  }

  // Makes the widget of an object and those of its children.
  void build(Object& o, QWidget* parent) {
    Model& m = Model::get();
    QWidget* w = nullptr;
    DM_ID id = o.id;
    switch (o.kind) {
      case Kind::Window: w = new WindowWidget(id); break;
      case Kind::GroupBox: w = new QGroupBox(parent); break;
      case Kind::StaticText: w = new QLabel(parent); break;
      case Kind::PushButton:
      case Kind::Image: {
        auto* b = new QPushButton(parent);
        b->setFlat(o.kind == Kind::Image);
        QObject::connect(b, &QPushButton::clicked, [id] {
          if (Object* x = Model::get().find(id)) user_click(*x);
        });
        w = b;
        break;
      }
      case Kind::RadioButton:
      case Kind::CheckBox: {
        // A click runs the object's rules and hands its new state to the model.
        QAbstractButton* b = nullptr;
        if (o.kind == Kind::RadioButton) {
          auto* r = new QRadioButton(parent);
          r->setAutoExclusive(false);
          b = r;
        } else {
          b = new QCheckBox(parent);
        }
        QObject::connect(b, &QAbstractButton::clicked, [this, id] {
          if (Object* x = Model::get().find(id)) {
            user_click(*x);
            changed(*x, AT_active);
          }
        });
        w = b;
        break;
      }
      case Kind::EditText:
        if (o.multiline) {
          auto* e = new QPlainTextEdit(parent);
          QObject::connect(e, &QPlainTextEdit::textChanged, [e, id] {
            if (!e->hasFocus()) return;
            if (Object* x = Model::get().find(id)) user_type(*x, from_screen(e->toPlainText()));
          });
          w = e;
        } else {
          auto* e = new QLineEdit(parent);
          QObject::connect(e, &QLineEdit::textEdited, [e, id] {
            if (Object* x = Model::get().find(id)) user_type(*x, from_screen(e->text()));
          });
          w = e;
        }
        break;
      case Kind::ListBox: {
        auto* l = new QListWidget(parent);
        QObject::connect(l, &QListWidget::itemClicked, [l, id](QListWidgetItem* it) {
          if (Object* x = Model::get().find(id)) user_choose(*x, l->row(it) + 1);
        });
        w = l;
        break;
      }
      case Kind::PopupList: {
        auto* c = new QComboBox(parent);
        QObject::connect(c, &QComboBox::activated, [id](int index) {
          if (Object* x = Model::get().find(id)) user_choose(*x, index + 1);
        });
        w = c;
        break;
      }
      case Kind::Canvas: w = new CanvasWidget(id, parent); break;
      case Kind::MenuBar: {
        auto* bar = new QMenuBar(parent);
        new MenuBarFit(bar);
        w = bar;
        for (Object* menu : o.children) {
          if (menu->kind != Kind::Menu) continue;
          QMenu* qm = bar->addMenu(to_screen(m.text(*menu, AT_text)));
          actions_[menu->id] = qm->menuAction();
          sync_action(*menu, qm->menuAction());
          for (Object* item : menu->children) {
            if (item->kind != Kind::MenuItem) continue;
            QAction* a = qm->addAction(to_screen(m.text(*item, AT_text)));
            DM_ID item_id = item->id;
            QObject::connect(a, &QAction::triggered, [item_id] {
              if (Object* x = Model::get().find(item_id)) user_click(*x);
            });
            actions_[item_id] = a;
            sync_action(*item, a);
          }
        }
        break;
      }
      default: return;
    }
    w->setProperty("dialogkit.id", QVariant::fromValue(static_cast<qulonglong>(id)));
    widgets_[id] = w;
    if (o.kind == Kind::MenuBar) return;
    for (Object* child : o.children) build(*child, w);
  }

  // Applies every attribute of an object and its children to their widgets.
  void sync_tree(Object& o, QWidget* w) {
    for (Object* child : o.children)
      if (QWidget* cw = widget(child->id)) sync_tree(*child, cw);
    sync(o, w);
  }

  // Applies a menu's or menu item's attributes to its action (a menu's
  // action is its header in the menu bar).
  void sync_action(Object& o, QAction* a) {
    Model& m = Model::get();
    a->setText(to_screen(m.text(o, AT_text)));
    a->setEnabled(m.integer(o, AT_sensitive) != 0);
    a->setVisible(m.integer(o, AT_visible) != 0);
  }

  // What a change of an attribute shows on a widget; each part applies all
  // the attributes it shows, and every_part is the whole widget.
  enum Part : unsigned {
    part_place = 1u << 0,  // place and size, in the parent's raster
    part_sensitivity = 1u << 1,
    part_colour = 1u << 2,
    part_face = 1u << 3,     // the font
    part_content = 1u << 4,  // text, title, picture, check mark, a list's items, ...
    part_visibility = 1u << 5,
    every_part = ~0u,
  };
  // The parts of a widget that a change of the attribute shows (0: none).
  static unsigned parts_of(DM_Attribute attribute) {
    switch (attribute) {
      case AT_xleft:
      case AT_ytop:
      case AT_width:
      case AT_height: return part_place;
      case AT_sensitive: return part_sensitivity;
      case AT_bgc: return part_colour;
      case AT_font: return part_face;
      case AT_text:
      case AT_content:
      case AT_title:
      case AT_picture:
      case AT_active:
      case AT_maxchars:
      case AT_vsb_visible:
      case AT_sizeable:
      case AT_activeitem:
      case AT_topitem: return part_content;
      case AT_visible: return part_visibility;
      default: return 0;  // nothing a widget shows
    }
  }

  // A change of an attribute of a class's default object: the objects of
  // the class that take it from there show it.
  void default_changed(Object& def, DM_Attribute attribute) {
    const unsigned parts = parts_of(attribute);
    if (!parts || !def.dialog) return;
    Model& m = Model::get();
    for (auto& [id, w] : widgets_) {
      Object* o = m.find(id);
      if (w && o && o->kind == def.kind && o->dialog == def.dialog && !o->values.count(attribute))
        sync_parts(*o, w, parts);
    }
  }

  // Applies an object's attributes to its widget: all of them, or what a
  // change of one attribute shows. A change of a raster moves the children.
  void sync(Object& o, QWidget* w) { sync_parts(o, w, every_part); }
  // Applies what a change of one attribute shows.
  void sync(Object& o, QWidget* w, DM_Attribute attribute) {
    if (attribute == AT_xraster || attribute == AT_yraster) {
      for (Object* child : o.children)
        if (QWidget* cw = widget(child->id)) sync_parts(*child, cw, part_place);
      return;
    }
    if (unsigned parts = parts_of(attribute)) sync_parts(o, w, parts);
  }

  // Applies the attributes of the given parts to the object's widget, its signals held back.
  void sync_parts(Object& o, QWidget* w, unsigned parts) {
    Model& m = Model::get();
    QSignalBlocker block(w);
    if (parts & part_place) {
      int xr = 1, yr = 1;
      if (o.parent) {
        xr = m.integer(*o.parent, AT_xraster);
        yr = m.integer(*o.parent, AT_yraster);
        if (xr <= 0) xr = 1;
        if (yr <= 0) yr = 1;
      }
      if (o.kind != Kind::MenuBar)
        w->setGeometry(m.integer(o, AT_xleft) * xr, m.integer(o, AT_ytop) * yr,
                       m.integer(o, AT_width) * xr, m.integer(o, AT_height) * yr);
    }
    if (parts & part_sensitivity) w->setEnabled(m.integer(o, AT_sensitive) != 0);
    if (parts & part_colour) {
      QColor bg = colour_of(m.object_value(o, AT_bgc));
      if (bg.isValid()) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, bg);
        pal.setColor(QPalette::Button, bg);
        pal.setColor(QPalette::Base, bg);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
      }
    }
    if (parts & part_face)
      if (Object* f = Model::get().find(m.object_value(o, AT_font)); f && f->kind == Kind::Font)
        w->setFont(font_of(*f));
    if (parts & (part_content | part_place)) sync_content(o, w, parts);
    if (parts & part_visibility) {
      bool visible = m.integer(o, AT_visible) != 0;
      if (w->isWindow()) {
        if (visible && !w->isVisible()) w->show();
        if (!visible && w->isVisible()) w->hide();
      } else {
        w->setVisible(visible);
      }
    }
  }

  // The class's own part of a widget: its text, title, picture, check
  // mark, items; on a change of place and size what follows the size (a
  // fixed window's size, a picture's size on its button).
  void sync_content(Object& o, QWidget* w, unsigned parts) {
    Model& m = Model::get();
    const bool all = (parts & part_content) != 0;
    switch (o.kind) {
      case Kind::Window:
        if (all) w->setWindowTitle(to_screen(m.text(o, AT_title)));
        if (m.integer(o, AT_sizeable)) {
          w->setMinimumSize(0, 0);
          w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
          w->setFixedSize(w->size());
        }
        break;
      case Kind::GroupBox:
        if (all) static_cast<QGroupBox*>(w)->setTitle(to_screen(m.text(o, AT_title)));
        break;
      case Kind::StaticText:
        if (all) static_cast<QLabel*>(w)->setText(to_screen(m.text(o, AT_text)));
        break;
      case Kind::PushButton:
      case Kind::Image: {
        auto* b = static_cast<QPushButton*>(w);
        if (all) {
          b->setText(to_screen(m.text(o, AT_text)));
          QPixmap pm = picture_of(m.object_value(o, AT_picture));
          b->setIcon(pm.isNull() ? QIcon() : QIcon(pm));
        }
        if (!b->icon().isNull()) b->setIconSize(b->size());
        break;
      }
      case Kind::RadioButton:
      case Kind::CheckBox:
        if (all) {
          auto* b = static_cast<QAbstractButton*>(w);
          b->setText(to_screen(m.text(o, AT_text)));
          b->setChecked(m.integer(o, AT_active) != 0);
        }
        break;
      case Kind::EditText:
        if (!all) break;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
          QString text = to_screen(m.text(o, AT_text));
          if (e->text() != text) e->setText(text);
          int max = m.integer(o, AT_maxchars);
          e->setMaxLength(max > 0 ? max : 32767);
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
          QString text = to_screen(m.text(o, AT_text));
          if (e->toPlainText() != text) e->setPlainText(text);
          e->setVerticalScrollBarPolicy(m.integer(o, AT_vsb_visible) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        }
        break;
      case Kind::ListBox:
      case Kind::PopupList:
        // The items are the list's content; they are set anew only with
        // the whole widget (a change of the items comes as content_changed).
        if (all) sync_list(o, w, parts == every_part);
        break;
      case Kind::Canvas:
        if (all) w->update();
        break;
      default: break;
    }
  }

  // A list's items for the screen, put into the list in one step.
  static QStringList screen_items(const Object& o) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(o.items.size()));
    for (const std::string& item : o.items) items.append(to_screen(item));
    return items;
  }

  // A list's items (when asked), its chosen item, its first shown item and
  // its scroll bar.
  void sync_list(Object& o, QWidget* w, bool items) {
    Model& m = Model::get();
    QSignalBlocker block(w);
    if (auto* l = qobject_cast<QListWidget*>(w)) {
      if (items) {
        l->clear();
        l->addItems(screen_items(o));
      }
      int active = m.integer(o, AT_activeitem);
      l->setCurrentRow(active - 1);
      int top = m.integer(o, AT_topitem);
      if (top >= 1 && top <= l->count())
        l->scrollToItem(l->item(top - 1), QAbstractItemView::PositionAtTop);
      l->setVerticalScrollBarPolicy(m.integer(o, AT_vsb_visible) ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAsNeeded);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      if (items) {
        c->clear();
        c->addItems(screen_items(o));
      }
      c->setCurrentIndex(m.integer(o, AT_activeitem) - 1);
    }
  }

  // On a real screen the message boxes and file dialogs are Qt's own.
  static void install_screen_dialogs() {
    plat::set_message_box_policy([](const char* text, const char* title, unsigned type) {
      QMessageBox box;
      box.setText(to_screen(text ? text : ""));
      box.setWindowTitle(to_screen(title ? title : ""));
      unsigned icon = type & 0xF0;
      box.setIcon(icon == plat::MB_ICONERROR ? QMessageBox::Critical
                  : icon == plat::MB_ICONQUESTION ? QMessageBox::Question
                  : icon == plat::MB_ICONWARNING ? QMessageBox::Warning
                  : icon == plat::MB_ICONINFORMATION ? QMessageBox::Information
                                                     : QMessageBox::NoIcon);
      struct Pair {
        QMessageBox::StandardButton button;
        int answer;
      };
      std::vector<Pair> pairs;
      switch (type & 0x0F) {
        case plat::MB_OKCANCEL: pairs = {{QMessageBox::Ok, plat::IDOK}, {QMessageBox::Cancel, plat::IDCANCEL}}; break;
        case plat::MB_ABORTRETRYIGNORE:
          pairs = {{QMessageBox::Abort, plat::IDABORT}, {QMessageBox::Retry, plat::IDRETRY},
                   {QMessageBox::Ignore, plat::IDIGNORE}};
          break;
        case plat::MB_YESNOCANCEL:
          pairs = {{QMessageBox::Yes, plat::IDYES}, {QMessageBox::No, plat::IDNO}, {QMessageBox::Cancel, plat::IDCANCEL}};
          break;
        case plat::MB_YESNO: pairs = {{QMessageBox::Yes, plat::IDYES}, {QMessageBox::No, plat::IDNO}}; break;
        case plat::MB_RETRYCANCEL: pairs = {{QMessageBox::Retry, plat::IDRETRY}, {QMessageBox::Cancel, plat::IDCANCEL}}; break;
        default: pairs = {{QMessageBox::Ok, plat::IDOK}}; break;
      }
      for (const Pair& p : pairs) box.addButton(p.button);
      size_t def = (type >> 8) & 0x3;
      if (def < pairs.size()) box.setDefaultButton(pairs[def].button);
      int chosen = box.exec();
      for (const Pair& p : pairs)
        if (p.button == chosen) return p.answer;
      return plat::default_answer(type);
    });
    plat::set_file_dialog_policy([](const plat::FileDialogRequest& r) {
      QString filter;
      for (const auto& f : r.filters) {
        if (!filter.isEmpty()) filter += ";;";
        filter += to_screen(f.first) + " (" + QString::fromStdString(f.second).replace(';', ' ') + ")";
      }
      QString folder = QString::fromStdString(plat::host_path(r.initial_folder.c_str()));
      QString title = to_screen(r.title);
      QString chosen = r.save ? QFileDialog::getSaveFileName(nullptr, title, folder, filter)
                              : QFileDialog::getOpenFileName(nullptr, title, folder, filter);
      plat::FileDialogAnswer a;
      if (!chosen.isEmpty()) {
        a.chosen = true;
        a.path = plat::windows_path(chosen.toStdString());
      }
      return a;
    });
  }

  std::map<DM_ID, QPointer<QWidget>> widgets_;
  // When the screen last exposed, asked to update or painted a window (see
  // settle_display).
  std::chrono::steady_clock::time_point last_paint_{};
  std::map<DM_ID, QPointer<QAction>> actions_;
  std::set<DM_ID> shown_dialogs_;  // the dialogs started: their windows get widgets
  QTimer pump_timer_;
  QEventLoop* loop_ = nullptr;
  bool screen_stacks_ = false;  // a real screen: its windows lie over one another
};

// Starts Qt, with beside (when given) on a thread of its own meanwhile; both
// are done on return.
//
// A first start spends most of its time here: Qt's application object (its
// platform plugin looked up and loaded), fontconfig reading its
// configuration and the entry of every font, Qt's font database filled from
// that, the first window's faces opened, the image readers' plugins loaded
// and the code page's converter opened (glibc loads two modules for it).
// Only the program's thread may make the application, so the rest is
// spread around it: fontconfig and the converter start at once on a thread
// (neither needs Qt, and each keeps what it read for the process, under
// its own lock), and beside (the dialog file's load) on another. Once the
// application stands, a thread loads the image readers for the first
// picture, and the program's thread, when fontconfig is ready, fills Qt's
// font database and opens the application's and the menu bars' faces:
// Qt keeps its faces per thread, and the first menu bar measures with them
// on this one.
void start_qt(const std::function<void()>& beside) {
  static int argc = 1;
  static char name[] = "kuvxp";
  static char* argv[] = {name, nullptr};
  // The process's locale as the application will set it, numbers in the C
  // form, before the threads copy it (see ThreadNumbersInC).
  std::setlocale(LC_ALL, "");
  plat::keep_c_numbers();
  std::future<void> work;
  if (beside) work = std::async(std::launch::async, beside);
  std::future<void> fonts = std::async(std::launch::async, [] {
    plat::ThreadNumbersInC numbers;  // fontconfig reads numbers in its files
    FcInit();
    to_screen("x");
  });
  new QApplication(argc, argv);
  plat::keep_c_numbers();  // the application took the numbers' locale
  image_readers() = std::async(std::launch::async, [] { QImageReader::supportedImageFormats(); });
  fonts.get();
  QFontDatabase::families();
  for (const QFont& face : {QGuiApplication::font(), QApplication::font("QMenuBar")})
    QFontMetrics(face).horizontalAdvance(QStringLiteral("x"));
  if (work.valid()) work.get();
}

}  // namespace

// Whether a screen can be opened: Qt is told a platform or a display is there.
bool screen_possible() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(name);
    if (v && *v) return true;
  }
  return false;
}

// Starts Qt (once per process) and the view, when a screen can be opened;
// beside runs in any case, beside Qt's start when Qt is not started yet.
View* make_view(const std::function<void()>& beside) {
  if (!screen_possible()) {
    if (beside) beside();
    return nullptr;
  }
  // The menus stand in their windows, as the dialog files draw them. A
  // menu bar that may go to the desktop's global menu asks the session bus
  // in its constructor, and with no session bus the bus's start can wait
  // for ever on a helper that never answers: the window would never open.
  // Set whoever started the application, as menu bars read it when built.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  if (!QCoreApplication::instance()) start_qt(beside);
  else if (beside) beside();
  static QtView* view = new QtView;
  return view;
}

}  // namespace dialogkit
