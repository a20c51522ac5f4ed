// Stand-in of the gauge-block set actions for the record-file tests: every
// call is recorded with the texts it was handed.
#include "records_fixture.h"

namespace recordtest {
std::vector<SetCall> set_calls;
}

extern "C" int fnl_SatzAktion(int action, int index, int, int, int, char** text, int) {
  recordtest::SetCall call{action, index, {}};
  if (action == 42 && text)
    for (int i = 0; i < 3; ++i) call.fields[i] = text[i] ? text[i] : "";
  recordtest::set_calls.push_back(call);
  return 0;
}
