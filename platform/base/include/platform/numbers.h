// Numbers in the C form for the whole process: the decimal sign of every
// strtod, atof, sscanf and printf is ".", whatever the environment's locale
// says. The operator's own decimal sign is the program's setting (win.ini
// "intl" "sDecimal"), never the C library's locale.
#pragma once

namespace plat {

// Sets the C library's number locale (LC_NUMERIC) back to "C" and leaves the
// other categories (characters, messages, ...) as they are. Qt's application
// object sets every category from the environment when it is made, so each
// layer that makes one calls this right after. No result.
void keep_c_numbers();

}  // namespace plat
