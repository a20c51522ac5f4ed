// Files compressed in the Windows LZ format, read the way the Windows LZ
// functions (LZOpenFile, LZCopy, LZClose) read them: a file that starts with
// the "SZDD" header reads expanded, any other file as it is.
//
// The compressed format: the 14-byte header "SZDD" 0x88 0xF0 0x27 0x33, the
// method byte 'A', the missing last character of the name, the expanded
// length (32 bits, little end first); then groups of one flag byte and up to
// eight items, the flag's bits from the lowest: a set bit is one literal
// byte, a clear bit a two-byte reference into a 4096-byte window (preset
// with blanks, first write at 4080): position = first byte | (high nibble of
// the second byte << 4), length = low nibble of the second byte + 3.
#pragma once
#include <cstdint>

namespace plat {

// Opens a file for an LZ copy: for reading (create false) or created empty
// for writing (create true). Returns a handle of 0 or more, or -1 when the
// file cannot be opened.
int lz_open(const char* windows_name, bool create);
// Copies the source handle's file, expanded when it is compressed, to the
// target handle's file. Returns the number of bytes written, or -1 when a
// handle is not open, the compressed data are damaged (an unknown method, a
// reference cut off by the end of the file) or a write fails.
int32_t lz_copy(int source, int target);
// Closes a handle; a handle that is not open is ignored.
void lz_close(int handle);

}  // namespace plat
