// Stand-in for the Windows LZ functions: open, expand-copy and close files
// compressed in the "SZDD" format (see lzexpand.h for the format).
#include "platform/lzexpand.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "base_state.h"
#include "platform/paths.h"

namespace plat {

namespace {

constexpr unsigned char szdd_magic[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr size_t header_size = 14;
constexpr int method_a = 'A';
constexpr size_t window_size = 4096;
constexpr size_t window_start = window_size - 16;
constexpr size_t copy_chunk = 65536;

std::mutex handles_mutex;
std::map<int, FILE*> handles;
int next_handle = 0;

// Closes every open file and numbers from 0 again, as at load.
void close_every_handle() {
  std::lock_guard<std::mutex> lock(handles_mutex);
  for (auto& [handle, f] : handles) std::fclose(f);
  handles.clear();
  next_handle = 0;
}
// The open files go after each test case; the lock holds nothing between
// cases.
const bool state_noted =
    base_state().keep_reset(close_every_handle,
                            {{&handles, sizeof handles}, {&next_handle, sizeof next_handle}}) &&
    base_state().keep_constant(handles_mutex);

// The file of a handle, null for an unknown one.
FILE* file_of(int handle) {
  std::lock_guard<std::mutex> lock(handles_mutex);
  auto it = handles.find(handle);
  return it == handles.end() ? nullptr : it->second;
}

// Copies the rest of in to out as it is; -1 when a write fails.
int32_t copy_plain(FILE* in, FILE* out) {
  std::array<char, copy_chunk> buffer;
  int32_t written = 0;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
    if (std::fwrite(buffer.data(), 1, n, out) != n) return -1;
    written += static_cast<int32_t>(n);
  }
  return std::ferror(in) ? -1 : written;
}

// Expands the compressed data after the header; -1 on damaged data or a
// failed write.
int32_t expand(FILE* in, FILE* out) {
  std::array<unsigned char, window_size> window;
  window.fill(' ');
  size_t pos = window_start;
  int32_t written = 0;
  auto put = [&](unsigned char c) {
    window[pos] = c;
    pos = (pos + 1) % window_size;
    ++written;
    return std::fputc(c, out) != EOF;
  };
  int flags;
  while ((flags = std::fgetc(in)) != EOF) {
    for (int bit = 0; bit < 8; ++bit) {
      const int first = std::fgetc(in);
      if (first == EOF) return std::ferror(in) ? -1 : written;
      if (flags & (1 << bit)) {
        if (!put(static_cast<unsigned char>(first))) return -1;
        continue;
      }
      const int second = std::fgetc(in);
      if (second == EOF) return -1;  // a reference cut off
      size_t from = static_cast<size_t>(first) | (static_cast<size_t>(second & 0xF0) << 4);
      const int length = (second & 0x0F) + 3;
      for (int k = 0; k < length; ++k) {
        const unsigned char c = window[from];
        from = (from + 1) % window_size;
        if (!put(c)) return -1;
      }
    }
  }
  return std::ferror(in) ? -1 : written;
}

}  // namespace

// Opens a file for lz_copy, to read or (create) to write; answers its handle, -1 on failure.
int lz_open(const char* windows_name, bool create) {
  if (!windows_name || !*windows_name) return -1;
  FILE* f = open_file(windows_name, create ? "wb" : "rb");
  if (!f) return -1;
  std::lock_guard<std::mutex> lock(handles_mutex);
  const int handle = next_handle++;
  handles[handle] = f;
  return handle;
}

// Copies source to target, expanding it when it is compressed; answers the bytes
// written, -1 on damaged data, an unknown method or a failed write.
int32_t lz_copy(int source, int target) {
  FILE* in = file_of(source);
  FILE* out = file_of(target);
  if (!in || !out) return -1;
  unsigned char header[header_size];
  const size_t got = std::fread(header, 1, header_size, in);
  int32_t written;
  if (got == header_size && std::memcmp(header, szdd_magic, sizeof szdd_magic) == 0) {
    if (header[8] != method_a) return -1;
    written = expand(in, out);
  } else {
    // Not compressed: the bytes read so far and the rest as they are.
    if (got > 0 && std::fwrite(header, 1, got, out) != got) return -1;
    written = copy_plain(in, out);
    if (written >= 0) written += static_cast<int32_t>(got);
  }
  if (written >= 0 && std::fflush(out) != 0) return -1;
  return written;
}

// Closes the file of a handle; nothing happens for an unknown one.
void lz_close(int handle) {
  FILE* f = nullptr;
  {
    std::lock_guard<std::mutex> lock(handles_mutex);
    auto it = handles.find(handle);
    if (it == handles.end()) return;
    f = it->second;
    handles.erase(it);
  }
  std::fclose(f);
}

}  // namespace plat
