// Profile values of win.ini (the "intl" section with the regional formats).
// They are read from "win.ini" in the program folder when it is there; a key
// that it lacks (or the whole file) gets the value the program set as the
// installation's (set_profile_default), else the value Windows itself ships
// with.
#pragma once
#include <cstddef>

namespace plat {

// Like GetProfileString: copies the value (cut to the capacity) and returns its
// length; default_value when neither win.ini nor the built-in defaults know it.
size_t profile_string(const char* section, const char* key, const char* default_value,
                      char* out, size_t capacity);

// Like GetProfileInt: the leading integer of the value, default_value when the
// key is unknown.
int profile_int(const char* section, const char* key, int default_value);

// Sets the value of key in section for as long as win.ini does not name it,
// in place of the one Windows ships with: the regional formats of a Windows
// installed in the language the program shows (a German Windows writes its
// dates day first with points). A later call for the key replaces it.
void set_profile_default(const char* section, const char* key, const char* value);

}  // namespace plat
