// Shared parts of the kit's tests: the bound functions of the test dialog
// with what they were called with, and a fixture that loads the dialog.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogkit/dialogkit.h"
#include "dialogkit/testdriver.h"

namespace kittest {

struct Calls {
  int alles = 0;
  int32_t i = 0;
  int32_t b = 0;
  std::string s;
  double d = 0;
  DM_ID object = 0;
  int32_t ref_in = 0;
  std::string sref_in;
  DM_ID record = 0;
  std::vector<int> events;
  std::vector<int> event_arguments;
  int beendet = 0;
  int geschlossen = 0;
  std::vector<DM_CanvasEvent> canvas_events;
  std::vector<DM_Message> control_messages;
  std::vector<DM_Message> toplevel_messages;
};
extern Calls calls;

// The bound functions of the test dialog.
std::vector<DM_FuncMap> functions();
std::vector<DM_FuncMap> record_functions();

// Host path of a file of the test sources.
std::string source_file(const std::string& name);

// Records the hook messages; answers the kit's default.
int control_hook(void* argument, DM_Message* message);
int toplevel_hook(void* argument, DM_Message* message);

// Value records for the kit's calls: an integer, a boolean, a text (the
// record points at the caller's text) and an object id of the given type
// (a colour, a tile, ...); request(type) is an empty record of the type,
// which asks the kit for an attribute in that type.
DM_Value integer_value(int32_t v);
DM_Value boolean_value(int32_t v);
DM_Value text_value(const char* s);
DM_Value id_value(uint8_t type, DM_ID id);
DM_Value request(uint8_t type);

// Whether some line of the kit's log holds the text.
bool log_has(const dialogkit::test::Driver& driver, const std::string& text);

// The line of the test dialog file that holds a text (1-based), 0 if none.
int dialog_line(const std::string& text);

// Loads and starts the test dialog, with or without the screen.
class KitTest : public ::testing::Test {
 protected:
  explicit KitTest(bool screen = false) : screen_(screen) {}
  void SetUp() override;
  void TearDown() override;
  // Switches the test dialog's timer on; its rule stops the dialog at the tick.
  bool start_timer_stopping_after(int ticks);
  std::unique_ptr<dialogkit::test::Driver> kit;
  bool screen_;
};

}  // namespace kittest
