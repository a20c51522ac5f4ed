// Numbers in the C form for the whole process: the decimal sign of every
// strtod, atof, sscanf and printf is ".", whatever the environment's locale
// says. The operator's own decimal sign is the program's setting (win.ini
// "intl" "sDecimal"), never the C library's locale.
#pragma once
#include <locale.h>

namespace plat {

// Sets the C library's number locale (LC_NUMERIC) back to "C" and leaves the
// other categories (characters, messages, ...) as they are. Qt's application
// object sets every category from the environment when it is made, so each
// layer that makes one calls this right after. No result.
void keep_c_numbers();

// While it lives, the calling thread has a locale of its own: the
// process's locale as it stood when it was made, with numbers in the C
// form. A thread that works while another makes Qt's application (which
// sets the process's locale from the environment as it goes) reads and
// writes its numbers and characters alike from start to end; its maker
// sets the process's locale as the application will leave it first.
class ThreadNumbersInC {
 public:
  ThreadNumbersInC();
  ~ThreadNumbersInC();
  ThreadNumbersInC(const ThreadNumbersInC&) = delete;
  ThreadNumbersInC& operator=(const ThreadNumbersInC&) = delete;

 private:
  locale_t own_ = nullptr;
  locale_t before_ = nullptr;
};

}  // namespace plat
