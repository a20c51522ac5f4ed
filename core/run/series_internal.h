// Shared calls of the series evaluation and the stored series file.
#pragma once

namespace kalk {

// Path of the stored series file named by the parameter record.
const char* messreihendatei();

// The point-record limit: 201, or 41 when option 89 (FARBE) is set.
int punktgrenze();

// Builds line s + 1 of the running result list for point s (1-based) from
// the point's evaluated records.
void ergebniszeile(int s);

}  // namespace kalk
