// Files in Windows text mode.
//
// open_file() opens a Windows name with an fopen mode. Without "b" in the mode
// the stream is in text mode, as the original's runtime opened it: every line
// feed written becomes CR LF, and a CR before a line feed is dropped on
// reading (a lone CR stays). Positions (ftell/fseek) count the translated
// bytes, so a position taken with ftell can be handed back to fseek.
// The callers keep their own fixed read-buffer sizes (fgets); a longer line
// arrives in pieces.
#pragma once
#include <cstdarg>
#include <cstdio>

namespace plat {

FILE* open_file(const char* windows_name, const char* mode);

// Text-mode stream over an already mapped host path.
FILE* open_host_file(const char* host_path, const char* mode);

// Appends one printf-formatted text to a log file (text mode, opened and
// closed for this message, as the system's logs are); a log that cannot be
// opened is skipped.
void append_log(const char* windows_name, const char* format, ...) __attribute__((format(printf, 2, 3)));
void append_log_v(const char* windows_name, const char* format, va_list args);

}  // namespace plat
