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
#include <cstdio>

namespace plat {

FILE* open_file(const char* windows_name, const char* mode);

// Text-mode stream over an already mapped host path.
FILE* open_host_file(const char* host_path, const char* mode);

}  // namespace plat
