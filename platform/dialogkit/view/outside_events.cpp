// Events of other layers on Qt's loop while the kit runs without a screen:
// the data exchange's session bus (and any other layer that lives on a Qt
// application of the process) is served from the kit's own loop, as Qt's
// loop serves it when the view runs.
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "platform/clock.h"
#include "view.h"

namespace dialogkit {

// Runs what is pending on Qt's loop of this thread (posted events, bus calls,
// socket notifiers, Qt timers); with wait_ms above 0 it then waits at most
// that long for more and runs what arrives. Without a Qt application on this
// thread it only sleeps wait_ms.
void run_outside_events(int wait_ms) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || app->thread() != QThread::currentThread()) {
    if (wait_ms > 0) plat::sleep_ms(static_cast<uint32_t>(wait_ms));
    return;
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (wait_ms <= 0) return;
  // The timer ends the wait when nothing else arrives first.
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(wait_ms);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace dialogkit
