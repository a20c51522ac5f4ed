// Single-answer switches of the core: the temperature-correction and company
// norm switches and a start-up question of the shell.
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"

using namespace kalk;

// 1 when the temperature correction is on, else 0.
extern "C" int fnb_MitTemperaturkorrektur(void) { return akt.temperaturkorrektur != 0 ? 1 : 0; }

// 1 when option 39 is set, else 0; the shell hands it to the gauge library.
extern "C" int HoltrabOption7162(void) { return fnl_OptionWert(39) != 0 ? 1 : 0; }

// 1 for type 3 when the task runs without a reference, else 0.
extern "C" int fni_AskParamText(int type) { return (type == 3 && lauf.ohneReferenz == 1) ? 1 : 0; }
