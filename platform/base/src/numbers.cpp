// Numbers in the C form for the whole process (see platform/numbers.h).
#include "platform/numbers.h"

#include <clocale>

namespace plat {

// Sets LC_NUMERIC to "C"; the other categories stay.
void keep_c_numbers() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace plat
