// laser2's reader of the options file kuvxp.ini.
#pragma once

namespace laser2 {

// Integer value of a key (with its "=", e.g. "LASER_OFF=") in a file of the
// working folder, by the options-file line rule: the file is created empty
// when missing; lines are read in pieces of up to 80 characters; only the
// first 42 characters of a piece count, their blanks dropped; the key is
// matched at the start without regard to case; the first matching line wins;
// the rest is read as an integer. 0 when the file or the key is missing.
int ini_value(const char* file, const char* key);

}  // namespace laser2
