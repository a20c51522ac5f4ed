// The stand's keys of the options file kuvxp.ini, read by the system's ini
// line rule with the last matching line winning.
#include "service/ini_line.h"
#include "stand.h"

namespace vertikal {

namespace {

constexpr const char* kOptionsFile = "kuvxp.ini";

// The ini line rule of the stand's keys: last match wins, 80-character
// pieces, 42 counted, blanks dropped, a missing file created.
service::IniLineRule rule() { return {.last_match_wins = true, .create_missing = true}; }

// A board speed value: a byte for the speed register. A value outside 0..255
// is refused and the current one kept, since the register would take only
// its low byte (300 would become 44, a speed in the other direction).
void read_speed(const char* key, int* value) {
  char rest[96];
  if (!service::ini_find(kOptionsFile, key, rule(), rest, sizeof rest)) return;
  int v = service::parse_int(rest);
  if (v >= 0 && v <= 255) *value = v;
}

}  // namespace

// Reads the board speeds V1UP, V2UP, V1DOWN, V2DOWN and FTIME (ms, kept in
// seconds) into the stand; missing keys leave the values as they are.
void read_options() {
  Stand& s = stand();
  read_speed("V1UP=", &s.V1UP);
  read_speed("V2UP=", &s.V2UP);
  read_speed("V1DOWN=", &s.V1DOWN);
  read_speed("V2DOWN=", &s.V2DOWN);
  char rest[96];
  if (service::ini_find(kOptionsFile, "FTIME=", rule(), rest, sizeof rest)) {
    s.FTIME = service::parse_int(rest) * 0.001;
  }
}

}  // namespace vertikal
