// The core's bounded number texts: the system's number format written into a
// buffer of known size, for any double and any width and decimals. The
// unit-aware value texts, the heading lines and the editors' list lines all
// write their numbers through it.
#pragma once
#include <cstddef>

namespace kalk {

// Most decimals a number text gets: more than a double carries are never
// asked for, and the formatter's scaled integer stays within its range.
constexpr int zahltext_dezimalen = 15;
// Widest field a number text is padded to (one list line).
constexpr int zahltext_breite = 99;
// Longest number text beyond its field width: a value whose scaled digits
// fill the formatter's integer, with sign and point.
constexpr int zahltext_ziffern = 21;
// Room that holds every number text (the widest field and its terminator).
constexpr size_t zahltext_puffer = zahltext_breite + 1;
// Longest text the system's formatter sprint2d writes for any double at a
// width up to this length; a buffer of formatierer_puffer bytes holds it.
constexpr int formatierer_laenge = 42;
constexpr size_t formatierer_puffer = formatierer_laenge + 1;

// Writes value with width and decimals (sprint2dv's rule, "+" for values of
// 0 and above when plus is set) into text, which holds capacity bytes; the
// text is cut to fit. The decimals are kept within 0..zahltext_dezimalen and
// the width within 0..zahltext_breite. A value the formatter cannot write
// exactly (infinite, not a number, or too large for its scaled integer) is
// written as a row of '*' as long as the field. Returns the length written.
int zahltext(char* text, size_t capacity, double value, int width, int decimals, bool plus = false);

// A stored or computed double as an int: truncated, NaN as 0, beyond the int
// range the nearest end of it. Every conversion of a value that came from
// outside (a file, a device, a typed text) goes through it.
int ganzzahl(double wert);

}  // namespace kalk
