// Numbers in the C form for the whole process (see platform/numbers.h).
#include "platform/numbers.h"

#include <clocale>

namespace plat {

// Sets LC_NUMERIC to "C"; the other categories stay.
void keep_c_numbers() { std::setlocale(LC_NUMERIC, "C"); }

// A copy of the process's locale (its data stays shared with the
// process's, so neither making nor freeing it reads or unmaps a file),
// numbers in the C form, made the calling thread's locale.
ThreadNumbersInC::ThreadNumbersInC() {
  if (locale_t process = duplocale(LC_GLOBAL_LOCALE)) {
    own_ = newlocale(LC_NUMERIC_MASK, "C", process);
    if (!own_) freelocale(process);
  }
  if (own_) before_ = uselocale(own_);
}

// The thread's locale as it was before.
ThreadNumbersInC::~ThreadNumbersInC() {
  if (!own_) return;
  uselocale(before_);
  freelocale(own_);
}

}  // namespace plat
