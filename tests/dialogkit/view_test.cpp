// The kit on Qt's offscreen platform: operator input through the widgets,
// a screenshot of a window, texts converted for the screen, canvases painted
// from their display lists, and native key events reaching the hooks as
// Windows key messages, a held key giving presses without releases.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

#include "fixture.h"
#include "kit_fixture.h"

using kittest::boolean_value;
using kittest::calls;
using kittest::integer_value;
using kittest::text_value;

namespace {

class ScreenTest : public kittest::KitTest {
 protected:
  ScreenTest() : KitTest(true) {}
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    KitTest::SetUp();
    if (!kit->screen()) GTEST_SKIP() << "the kit could not start Qt's offscreen platform";
  }

  // The widget that shows an object.
  QWidget* widget_of(const std::string& label) {
    qulonglong id = kit->id(label);
    for (QWidget* w : QApplication::allWidgets())
      if (w->property("dialogkit.id").toULongLong() == id) return w;
    return nullptr;
  }

  // Whether a rectangle of the image holds a pixel darker than the threshold.
  static bool has_dark(const QImage& img, QRect r, int threshold = 96) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(img.pixel(x, y)) < threshold) return true;
    return false;
  }
};

}  // namespace

TEST_F(ScreenTest, ClicksTypingAndChoicesGoThroughTheWidgets) {
  ASSERT_TRUE(kit->click("PushRechne"));
  EXPECT_EQ(calls.alles, 1);
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "R8 acht 2.5");
  ASSERT_TRUE(kit->click("PushNaechst"));
  EXPECT_EQ(kit->text("SttEreignis", AT_text), "E77:3:drei");
  ASSERT_TRUE(kit->type("EdtEingabe", "abc"));
  EXPECT_EQ(kit->text("EdtEingabe", AT_text), "abc");
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "T:abc");
  ASSERT_TRUE(kit->choose("LstPunkte", 3));
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "L3 drei");
  ASSERT_TRUE(kit->choose("PopEinheit", 2));
  EXPECT_EQ(kit->text("SttErgebnis", AT_text), "P2");
  ASSERT_TRUE(kit->click("ChkOption"));
  EXPECT_EQ(kit->integer("ChkOption", AT_active), 1);
  ASSERT_TRUE(kit->click("RdbB"));
  EXPECT_EQ(kit->integer("RdbA", AT_active), 0);
  ASSERT_TRUE(kit->click("MItemZweit"));
  EXPECT_EQ(kit->integer("FZweit", AT_visible), 1);
  ASSERT_TRUE(kit->close("FZweit"));
  EXPECT_EQ(calls.geschlossen, 1);
  EXPECT_FALSE(kit->click("PushZeichne"));
}

TEST_F(ScreenTest, WidgetsFollowTheModel) {
  QWidget* push = widget_of("PushNaechst");
  ASSERT_NE(push, nullptr);
  EXPECT_FALSE(push->isEnabled());
  ASSERT_TRUE(kit->click("PushRechne"));
  EXPECT_TRUE(push->isEnabled());
  QWidget* radio = widget_of("RdbA");
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(radio->geometry(), QRect(10, 16, 80, 20));  // raster 2 x 2 of its group box
  char text[] = "Me\xDF";  // the language file's code page
  DM_Value t = text_value(text);
  ASSERT_EQ(DM_SetValue(kit->id("SttGruss"), AT_text, 0, &t, 0), 1);
  auto* label = qobject_cast<QLabel*>(widget_of("SttGruss"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QString::fromUtf8("Me\xC3\x9F"));
  EXPECT_EQ(kit->text("SttGruss", AT_text), "Me\xDF");
  EXPECT_NE(DM_GetToolkitData(kit->id("SttGruss"), DM_TOOLKIT_WINDOW_HANDLE), nullptr);
  EXPECT_EQ(DM_GetToolkitData(kit->id("SttGruss"), DM_TOOLKIT_WINDOW_HANDLE), widget_of("FHaupt"));
}

// The widgets of a list and a popup list follow their items, and showing
// them reads only what the lists hold: the kit's log stays without a line
// of a list read past its items.
TEST_F(ScreenTest, ListsAreShownWithoutAReadPastTheirItems) {
  kit->clear_log();
  char eins[] = "eins", zwei[] = "zwei";
  DM_Content items[2] = {{eins, 0, 1, 0}, {zwei, 0, 1, 0}};
  for (const char* list : {"LstPunkte", "PopEinheit"}) {
    ASSERT_EQ(DM_SetContent(kit->id(list), 0, nullptr, items, 2, 0), 1) << list;
    kit->run_until_idle();
  }
  auto* list = qobject_cast<QListWidget*>(widget_of("LstPunkte"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 2);
  for (const std::string& line : kit->log()) EXPECT_EQ(line.find("the list has"), std::string::npos) << line;
}

// A menu's header (its text or title) and a menu item follow their text,
// visibility and sensitivity as the model changes them at run time.
TEST_F(ScreenTest, MenuHeadersAndItemsFollowTheModel) {
  EXPECT_EQ(kit->shown("MDatei").text, "Datei");
  char header[] = "Fen\xFCster";  // the language file's code page
  DM_Value t = text_value(header);
  ASSERT_EQ(DM_SetValue(kit->id("MDatei"), AT_text, 0, &t, 0), 1);
  EXPECT_EQ(kit->shown("MDatei").text, "Fen\xC3\xBCster");
  // A menu's title is its header: the language texts set it so.
  char title[] = "Ablage";
  t.value.string = title;
  kit->clear_log();
  ASSERT_EQ(DM_SetValue(kit->id("MDatei"), AT_title, 0, &t, 0), 1);
  EXPECT_EQ(kit->shown("MDatei").text, "Ablage");
  EXPECT_EQ(kit->text("MDatei", AT_title), "Ablage");
  EXPECT_EQ(kit->text("MDatei", AT_text), "Ablage");
  EXPECT_EQ(kit->log(), std::vector<std::string>{});
  char item[] = "Second window";
  t.value.string = item;
  ASSERT_EQ(DM_SetValue(kit->id("MItemZweit"), AT_text, 0, &t, 0), 1);
  EXPECT_EQ(kit->shown("MItemZweit").text, "Second window");
  DM_Value off = boolean_value(0);
  ASSERT_EQ(DM_SetValue(kit->id("MDatei"), AT_visible, 0, &off, 0), 1);
  EXPECT_FALSE(kit->shown("MDatei").visible);
  ASSERT_EQ(DM_SetValue(kit->id("MItemZweit"), AT_sensitive, 0, &off, 0), 1);
  EXPECT_FALSE(kit->click("MItemZweit"));
}

// The screen's view of an object: its place in its parent, its text and the
// text's extent at the widget's font against the room the widget gives it.
TEST_F(ScreenTest, ShownObjectTellsPlaceTextAndItsExtent) {
  dialogkit::test::ShownObject s = kit->shown("SttGruss");
  ASSERT_TRUE(s.has_widget);
  EXPECT_TRUE(s.visible);
  EXPECT_EQ(s.x, 10);
  EXPECT_EQ(s.y, 30);
  EXPECT_EQ(s.width, 200);
  EXPECT_EQ(s.text, "Hallo Welt");
  EXPECT_GT(s.text_width, 20);
  EXPECT_LT(s.text_width, s.room_width);
  EXPECT_GT(s.text_height, 5);
  std::string longer(80, 'W');
  DM_Value t = text_value(longer.data());
  ASSERT_EQ(DM_SetValue(kit->id("SttGruss"), AT_text, 0, &t, 0), 1);
  EXPECT_GT(kit->shown("SttGruss").text_width, kit->shown("SttGruss").room_width);
  EXPECT_EQ(kit->shown("FHaupt").text, "Hauptfenster");
  EXPECT_FALSE(kit->shown("Weiss").has_widget);
}

TEST_F(ScreenTest, ScreenshotShowsTheWindowAndAKnownTextAtItsPlace) {
  std::string png = kuvtest::test_folder() + "/fhaupt.png";
  ASSERT_TRUE(kit->grab("FHaupt", png));
  QImage img(QString::fromStdString(png));
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.width(), 420);
  EXPECT_EQ(img.height(), 320);
  QRgb first = img.pixel(0, 0);
  bool varied = false;
  for (int y = 0; y < img.height() && !varied; y += 4)
    for (int x = 0; x < img.width() && !varied; x += 4) varied = img.pixel(x, y) != first;
  EXPECT_TRUE(varied) << "the screenshot is blank";
  EXPECT_TRUE(has_dark(img, QRect(10, 30, 100, 20))) << "no text where SttGruss stands";
  EXPECT_FALSE(has_dark(img, QRect(140, 30, 60, 20))) << "text right of the short greeting";
}

TEST_F(ScreenTest, CanvasIsPaintedFromItsDisplayList) {
  ASSERT_TRUE(kit->click("MItemZweit"));
  ASSERT_TRUE(kit->click("PushZeichne"));
  std::string png = kuvtest::test_folder() + "/leinwand.png";
  ASSERT_TRUE(kit->grab("FHaupt", png));
  QImage img(QString::fromStdString(png));
  ASSERT_FALSE(img.isNull());
  QRect canvas(270, 180, 140, 120);
  int red = 0;
  for (int y = canvas.top(); y <= canvas.bottom(); ++y)
    for (int x = canvas.left(); x <= canvas.right(); ++x) {
      QColor c = img.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++red;
    }
  EXPECT_GT(red, 20) << "the red line of the display list is not painted";
}

TEST_F(ScreenTest, NativeKeysReachTheHooksAndAHeldKeyGivesPressesOnly) {
  DM_InstallHook(DM_HOOK_CONTROL, kittest::control_hook, nullptr);
  DM_InstallHook(DM_HOOK_TOPLEVEL, kittest::toplevel_hook, nullptr);
  ASSERT_TRUE(kit->key("EdtEingabe", 0x6B, true));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(kit->key("EdtEingabe", 0x6B, false, true));  // the screen's autorepeat pair
    ASSERT_TRUE(kit->key("EdtEingabe", 0x6B, true, true));
  }
  ASSERT_TRUE(kit->key("EdtEingabe", 0x6B, false));
  int downs = 0, ups = 0, repeats = 0;
  for (const DM_Message& m : calls.control_messages) {
    if (m.wParam != 0x6B) continue;
    EXPECT_EQ((m.lParam >> 16) & 0xFF, 0x4E);
    if (m.message == DM_WM_KEYDOWN) ++downs;
    if (m.message == DM_WM_KEYUP) ++ups;
    if (m.message == DM_WM_KEYDOWN && (m.lParam & (1 << 30))) ++repeats;
  }
  EXPECT_EQ(downs, 4);
  EXPECT_EQ(repeats, 3);
  EXPECT_EQ(ups, 1);
  ASSERT_FALSE(calls.control_messages.empty());
  EXPECT_EQ(calls.control_messages[0].window, widget_of("EdtEingabe"));
  ASSERT_TRUE(kit->key("EdtEingabe", 0x6D, true));  // keypad minus
  EXPECT_EQ((calls.control_messages.back().lParam >> 16) & 0xFF, 0x4A);
  EXPECT_EQ(calls.control_messages.back().wParam, 0x6Du);
}

TEST_F(ScreenTest, QtLoopRunsTimersAndQueuedEventsUntilARuleStopsTheDialog) {
  DM_Value args[1] = {integer_value(9)};
  ASSERT_EQ(DM_QueueExtEvent(kit->id("FHaupt"), 5, 1, args, 0), 1);
  ASSERT_TRUE(start_timer_stopping_after(2));
  EXPECT_EQ(DM_EventLoop(0), 1);
  EXPECT_EQ(kit->integer("Takte", AT_value), 2);
  EXPECT_EQ(calls.events, (std::vector<int>{5}));
  EXPECT_EQ(calls.beendet, 1);
}

TEST_F(ScreenTest, CanvasInputReachesItsFunctionInLogicalUnits) {
  ASSERT_TRUE(kit->click("MItemZweit"));
  ASSERT_TRUE(kit->click("PushZeichne"));  // a display list of 100 x 50 on 140 x 120 pixels
  QWidget* canvas = widget_of("CnvGrafik");
  ASSERT_NE(canvas, nullptr);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(70, 60), canvas->mapToGlobal(QPointF(70, 60)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(canvas, &press);
  canvas->setFocus();
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(canvas, &up);
  kit->run_until_idle();
  ASSERT_EQ(calls.canvas_events.size(), 2u);
  EXPECT_EQ(calls.canvas_events[0].kind, FG_EV_button_press);
  EXPECT_EQ(calls.canvas_events[0].code, 1);
  EXPECT_EQ(calls.canvas_events[0].x, 50);
  EXPECT_EQ(calls.canvas_events[0].y, 25);
  EXPECT_EQ(calls.canvas_events[1].kind, FG_EV_cursor);
  EXPECT_EQ(calls.canvas_events[1].code, FG_CURSOR_up);
}

TEST_F(ScreenTest, WindowFocusNamesTheFocusedObject) {
  ASSERT_TRUE(kit->type("EdtEingabe", "x"));
  EXPECT_EQ(kit->object_label("FHaupt", AT_focus), "EdtEingabe");
}
