// Windows text mode on Linux streams.
//
// A text-mode stream is a stdio stream (fopencookie) over the raw file: line
// feeds are written as CR LF, and a CR directly before a line feed is dropped
// on reading. Positions count the translated bytes; seeking to a position
// other than the current one rescans the raw file from its start, which is
// cheap for the small text files of the system.
#include "platform/textfile.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/paths.h"

namespace plat {

namespace {

struct TextStream {
  FILE* raw = nullptr;
  off64_t pos = 0;  // translated position
};

// Next translated byte of the raw file: CR LF becomes LF, a lone CR stays.
int next_translated(FILE* raw) {
  int c = std::fgetc(raw);
  if (c == '\r') {
    int next = std::fgetc(raw);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, raw);
  }
  return c;
}

// Reads a block of the raw file and translates it in place: a CR directly
// before a LF is dropped (a CR at the block's end looks at the next raw
// byte). Answers the translated bytes, 0 at the end of the file.
ssize_t text_read(void* cookie, char* buf, size_t size) {
  auto* t = static_cast<TextStream*>(cookie);
  if (size == 0) return 0;
  size_t got = std::fread(buf, 1, size, t->raw);
  if (got == 0) return std::ferror(t->raw) ? -1 : 0;
  size_t n = 0;
  for (size_t i = 0; i < got; ++i) {
    char c = buf[i];
    if (c == '\r') {
      if (i + 1 < got) {
        if (buf[i + 1] == '\n') continue;
      } else {
        int next = std::fgetc(t->raw);
        if (next == '\n') c = '\n';
        else if (next != EOF) std::ungetc(next, t->raw);
      }
    }
    buf[n++] = c;
  }
  t->pos += static_cast<off64_t>(n);
  return static_cast<ssize_t>(n);
}

// Writes translated bytes: LF becomes CR LF.
ssize_t text_write(void* cookie, const char* buf, size_t size) {
  auto* t = static_cast<TextStream*>(cookie);
  for (size_t i = 0; i < size; ++i) {
    if (buf[i] == '\n' && std::fputc('\r', t->raw) == EOF) return i > 0 ? static_cast<ssize_t>(i) : -1;
    if (std::fputc(static_cast<unsigned char>(buf[i]), t->raw) == EOF)
      return i > 0 ? static_cast<ssize_t>(i) : -1;
    t->pos += 1;
  }
  return static_cast<ssize_t>(size);
}

// Translated length of the whole raw file; leaves the raw file at its end.
off64_t translated_length(FILE* raw) {
  if (std::fseek(raw, 0, SEEK_SET) != 0) return -1;
  off64_t len = 0;
  int prev = EOF;
  for (int c; (c = std::fgetc(raw)) != EOF; prev = c) {
    if (!(c == '\n' && prev == '\r')) ++len;
  }
  return len;
}

// Positions the raw file at the translated position target.
bool seek_translated(TextStream* t, off64_t target) {
  if (std::fseek(t->raw, 0, SEEK_SET) != 0) return false;
  off64_t logical = 0;
  while (logical < target && next_translated(t->raw) != EOF) ++logical;
  // Writing past the end is not supported in text mode; reading there gives EOF.
  std::fseek(t->raw, std::ftell(t->raw), SEEK_SET);  // allow a switch to writing
  t->pos = logical;
  return logical == target;
}

// Seeks in the translated text; answers 0, or -1 for a place before the start or past the end.
int text_seek(void* cookie, off64_t* offset, int whence) {
  auto* t = static_cast<TextStream*>(cookie);
  off64_t target;
  switch (whence) {
    case SEEK_SET: target = *offset; break;
    case SEEK_CUR: target = t->pos + *offset; break;
    case SEEK_END: {
      off64_t len = translated_length(t->raw);
      if (len < 0) return -1;
      target = len + *offset;
      break;
    }
    default: errno = EINVAL; return -1;
  }
  if (target < 0) {
    errno = EINVAL;
    return -1;
  }
  if (whence == SEEK_END && *offset == 0) {
    std::fseek(t->raw, 0, SEEK_END);
    t->pos = target;
  } else if (target != t->pos || whence != SEEK_CUR) {
    if (!seek_translated(t, target)) {
      errno = EINVAL;
      return -1;
    }
  }
  *offset = t->pos;
  return 0;
}

// Closes the file under the text stream.
int text_close(void* cookie) {
  auto* t = static_cast<TextStream*>(cookie);
  int rc = std::fclose(t->raw);
  delete t;
  return rc == 0 ? 0 : -1;
}

}  // namespace

// Opens a host file; in text mode (no "b") line ends are translated as on Windows.
FILE* open_host_file(const char* host, const char* mode) {
  if (!host || !*host || !mode) return nullptr;
  std::string raw_mode;
  bool binary = false;
  for (const char* m = mode; *m; ++m) {
    if (*m == 'b') binary = true;
    else if (*m != 't') raw_mode += *m;
  }
  if (binary) return std::fopen(host, (raw_mode + "b").c_str());
  FILE* raw = std::fopen(host, raw_mode.c_str());
  if (!raw) return nullptr;
  auto* t = new TextStream;
  t->raw = raw;
  if (raw_mode[0] == 'a') {
    std::fseek(raw, 0, SEEK_END);
    t->pos = translated_length(raw);
  }
  cookie_io_functions_t io{text_read, text_write, text_seek, text_close};
  FILE* f = fopencookie(t, raw_mode.c_str(), io);
  if (!f) {
    std::fclose(raw);
    delete t;
  }
  return f;
}

// Appends printf-style text to the file of a Windows name; nothing when it cannot be opened.
void append_log_v(const char* windows_name, const char* format, va_list args) {
  FILE* f = open_file(windows_name, "a");
  if (!f) return;
  std::vfprintf(f, format, args);
  std::fclose(f);
}

// Appends printf-style text to the file of a Windows name.
void append_log(const char* windows_name, const char* format, ...) {
  va_list args;
  va_start(args, format);
  append_log_v(windows_name, format, args);
  va_end(args);
}

// Opens the file of a Windows name, as open_host_file does.
FILE* open_file(const char* windows_name, const char* mode) {
  std::string hp = host_path(windows_name);
  if (hp.empty()) return nullptr;
  return open_host_file(hp.c_str(), mode);
}

}  // namespace plat
