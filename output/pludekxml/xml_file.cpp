// Reading and writing XML files: byte-order marks, the declared encoding,
// removal of zero units, byte swapping, conversion to and from the ANSI code
// page, and the short description of every load that the document keeps as
// its result text.
#include <platform/codepage.h>
#include <platform/textfile.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "xml_doc.h"

namespace pludekxml {

namespace {

struct ByteOrderMark {
  const char* bytes;
  int length;
  const char* name;
  uint32_t flag;
  int unit_size;
};
constexpr ByteOrderMark kMarks[] = {
    {"\xEF\xBB\xBF", 3, "UTF-8", kFileUtf8Bom, 1},
    {"\xFF\xFE", 2, "UTF-16LE", kFileUtf16Le, 2},
    {"\xFE\xFF", 2, "UTF-16BE", kFileUtf16Be, 2},
};

constexpr int kHeaderBytes = 1024;

// Answers value written with a printf format.
std::string Number(const char* format, int value) {
  char buffer[64];
  snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Adds the note of characters lost in conversion when lost.
void NoteLost(std::string* note, bool lost) {
  if (lost) *note += "(chars lost in conversion!) ";
}

// Bytes per unit of an encoding: 2 for UTF-16, 4 for UTF-32, else 1.
int UnitBytes(const char* encoding) {
  int cp = CodePageOf(encoding);
  return cp == kCodePageUtf16 ? 2 : cp == kCodePageUtf32 ? 4 : 1;
}

// Converts the f->units bytes of UTF-8 just read into *out (from the file
// position start) into the ANSI code page: in place, or, where the fast
// conversion declines (and may have changed the bytes), from the bytes read
// again, the general way. *lost tells of characters lost; false when the
// file could not be read again.
bool ConvertReadUtf8(std::string* out, TextFile* f, off_t start, bool* lost) {
  int n = Utf8ToAnsiInPlace(out->data(), f->units, lost);
  if (n >= 0) {
    out->resize((size_t)n);
    return true;
  }
  out->resize((size_t)f->read_length + 1);
  if (fseeko(f->handle, start, SEEK_SET) != 0 || !ReadRawUnits(out->data(), f)) return false;
  *out = ConvertBytes("", "UTF-8", out->data(), f->units, lost);
  return true;
}

}  // namespace

// EncodingFromHeader of a zero-ended text.
std::string EncodingFromHeader(const char* text) {
  return EncodingFromHeader(text, text ? (int)strlen(text) : 0);
}

// Answers the encoding the first length bytes of text declare: the encoding
// of the XML declaration, or the charset of an HTML meta Content-Type; ""
// when none is declared.
std::string EncodingFromHeader(const char* text, int length) {
  if (!text || length <= 0) return std::string();
  ScanCursor cursor(text, length, kDocIgnoreCase);
  NodeToken node;
  bool tag_seen = false;
  bool pi_seen = false;
  bool html = false;
  for (;;) {
    int type = ScanNode(&cursor, &node);
    if (type == kNodeEndOfText || type == kNodeBad) break;
    int after = cursor.pos;
    if (type == kNodeProcessing) {
      if (pi_seen || tag_seen) continue;
      pi_seen = true;
      ScanCursor target(text, length, kDocIgnoreCase);
      target.pos = node.start + 2;
      target.ReadName();
      if (!target.NameMatches("xml")) continue;
      target.pos = node.start + 2;
      if (target.FindAttribute("encoding", 0)) return target.TokenText();
      return std::string();
    }
    if (type == kNodeEndTag) {
      tag_seen = true;
      if (cursor.NameMatches("head")) break;
      continue;
    }
    if (type != kNodeElement) continue;
    tag_seen = true;
    ScanCursor tag(text, length, kDocIgnoreCase);
    tag.pos = node.start + 1;
    tag.ReadName();
    if (!html) {
      if (!tag.NameMatches("html")) break;
      html = true;
      continue;
    }
    if (!tag.NameMatches("meta")) continue;
    tag.pos = node.start + 1;
    if (!tag.FindAttribute("http-equiv", 0)) continue;
    std::string equiv = tag.TokenText();
    if (equiv.size() != 12 || strncasecmp(equiv.c_str(), "Content-Type", 12) != 0) continue;
    tag.pos = node.start + 1;
    if (!tag.FindAttribute("content", 0)) break;
    // The words of the value: "charset", "=", then the encoding.
    ScanCursor words(text, tag.token_end + 1, kDocIgnoreCase);
    words.pos = tag.token_start;
    int state = 0;
    while (words.ReadName()) {
      if (state == 2) return words.TokenText();
      if (state == 1)
        state = words.NameMatches("=") ? 2 : 0;
      else if (words.NameMatches("charset"))
        state = 1;
    }
    (void)after;
    break;
  }
  return std::string();
}

// Opens the file at path for the mode in f->flags. Reading finds the length,
// the byte-order mark and the declared encoding; writing a new file puts the
// mark the flags ask for. False with f->description the system's reason.
bool OpenTextFile(const char* path, TextFile* f) {
  f->description.clear();
  const char* mode = (f->flags & kFileAppend) ? "ab" : (f->flags & kFileWrite) ? "wb" : "rb";
  errno = 0;
  f->handle = path ? plat::open_file(path, mode) : nullptr;
  if (!f->handle) {
    if (errno == 0) errno = ENOENT;
    f->description = SystemErrorText();
    return false;
  }
  bool mark = false;
  if (f->flags & kFileRead) {
    f->unit_size = 1;
    f->encoding.clear();
    f->flags &= ~kFileMarks;
    long long size = -1;
    if (fseeko(f->handle, 0, SEEK_END) == 0) size = ftello(f->handle);
    if (size < 0 || fseeko(f->handle, 0, SEEK_SET) != 0) {
      f->description = SystemErrorText();
      fclose(f->handle);
      f->handle = nullptr;
      return false;
    }
    if (size > INT32_MAX - 16) {
      f->description = "File too large";
      fclose(f->handle);
      f->handle = nullptr;
      return false;
    }
    f->length = (int32_t)size;
    if (size > 0) {
      char head[kHeaderBytes];
      int want = size < kHeaderBytes ? (int)size : kHeaderBytes;
      if (fread(head, 1, (size_t)want, f->handle) != (size_t)want) {
        f->description = SystemErrorText();
        fclose(f->handle);
        f->handle = nullptr;
        return false;
      }
      int skip = 0;
      for (const ByteOrderMark& m : kMarks) {
        if (want >= m.length && memcmp(head, m.bytes, (size_t)m.length) == 0) {
          f->flags |= m.flag;
          f->length -= m.length;
          f->unit_size = m.unit_size;
          f->encoding = m.name;
          skip = m.length;
          mark = true;
          break;
        }
      }
      fseeko(f->handle, skip, SEEK_SET);
      if (!mark) {
        f->encoding = EncodingFromHeader(head, want);
        if (f->encoding.empty() && head[0] == '<') f->encoding = "UTF-8";
      }
    }
  } else if (f->flags & kFileWrite) {
    f->unit_size = 1;
    long long position = (f->flags & kFileAppend) ? ftello(f->handle) : 0;
    f->length = position > 0 ? (int32_t)(position > INT32_MAX ? INT32_MAX : position) : 0;
    if (f->length == 0) {
      for (const ByteOrderMark& m : kMarks) {
        if (f->flags & m.flag) {
          fwrite(m.bytes, 1, (size_t)m.length, f->handle);
          if (m.unit_size == 2) {
            f->unit_size = 2;
            f->encoding = m.name;
          }
          mark = true;
          break;
        }
      }
    }
  }
  if (!f->encoding.empty()) {
    f->description = f->encoding;
    if (mark) f->description += " BOM +";
    f->description += ' ';
  }
  return true;
}

// Closes f's file and clears its mode; false when it was not open.
bool CloseTextFile(TextFile* f) {
  f->flags &= ~kFileModes;
  if (!f->handle) return false;
  fclose(f->handle);
  f->handle = nullptr;
  return true;
}

// Reads f->read_length bytes into buffer, drops zero units and swaps the
// bytes of big-endian UTF-16; f->units gets the units left and f->description
// what was done. False on a read error.
bool ReadRawUnits(void* buffer, TextFile* f) {
  size_t want = (size_t)f->read_length;
  errno = 0;
  if (want > 0 && fread(buffer, 1, want, f->handle) != want) {
    if (errno == 0) errno = EIO;
    f->description = SystemErrorText();
    return false;
  }
  f->units = f->read_length / f->unit_size;
  f->description = Number("length %d ", f->units);
  int removed = 0;
  if (f->unit_size == 1) {
    // Most files hold no zero byte: memchr finds the first, if any, and only
    // the bytes after it move.
    char* p = static_cast<char*>(buffer);
    const void* zero = memchr(p, 0, (size_t)f->units);
    if (zero) {
      int w = (int)(static_cast<const char*>(zero) - p);
      for (int r = w + 1; r < f->units; ++r) {
        if (p[r] != 0) p[w++] = p[r];
      }
      removed = f->units - w;
    }
  } else {
    char16_t* p = static_cast<char16_t*>(buffer);
    int w = 0;
    for (int r = 0; r < f->units; ++r) {
      char16_t u;
      memcpy(&u, p + r, 2);
      if (u != 0) memcpy(p + w++, &u, 2);
    }
    removed = f->units - w;
  }
  if (removed) {
    f->description += Number("(%d nulls removed) ", removed);
    f->units -= removed;
  }
  if (f->unit_size == 2 && (f->flags & kFileUtf16Be)) {
    unsigned char* b = static_cast<unsigned char*>(buffer);
    for (int i = 0; i < f->units; ++i) {
      unsigned char t = b[2 * i];
      b[2 * i] = b[2 * i + 1];
      b[2 * i + 1] = t;
    }
    f->description += "endian swap ";
  }
  return true;
}

// Reads the rest of the open file f into *out in the ANSI code page,
// converting from UTF-16, the declared encoding or detected UTF-8. False on a
// read error; f->description tells what was done.
bool ReadDecodedText(std::string* out, TextFile* f) {
  f->description.clear();
  out->clear();
  if (f->length == 0) {
    f->description = "0 length ";
    return true;
  }
  std::string note;
  bool ok;
  if (f->flags & (kFileUtf16Le | kFileUtf16Be)) {
    f->read_length = f->length - f->length % 2;
    std::vector<char16_t> buffer((size_t)f->read_length / 2 + 1);
    ok = ReadRawUnits(buffer.data(), f);
    if (ok) {
      bool lost = false;
      *out = ConvertBytes("", "UTF-16", buffer.data(), f->units, &lost);
      note = Number("to %d bytes ", (int)out->size());
      NoteLost(&note, lost);
    }
  } else {
    bool detect = f->encoding.empty();
    if (!detect && CodePageOf(f->encoding.c_str()) == kCodePageUtf8 &&
        CodePagesDiffer(f->encoding.c_str(), "")) {
      // UTF-8: read into the text and converted there.
      off_t start = ftello(f->handle);
      ReserveText(out, (size_t)f->read_length + 1);
      out->assign((size_t)f->read_length + 1, '\0');
      ok = ReadRawUnits(out->data(), f);
      bool lost = false;
      if (ok) ok = ConvertReadUtf8(out, f, start, &lost);
      if (ok) {
        note = Number("to length %d ", (int)out->size());
        NoteLost(&note, lost);
      }
    } else if (!detect && CodePagesDiffer(f->encoding.c_str(), "")) {
      std::vector<char> buffer((size_t)f->read_length + 1);
      ok = ReadRawUnits(buffer.data(), f);
      if (ok) {
        // A declared UTF-16 or UTF-32 in a file of bytes: whole units only,
        // so that the conversion never reads past the bytes read.
        bool lost = false;
        *out = ConvertBytes("", f->encoding.c_str(), buffer.data(),
                            f->units / UnitBytes(f->encoding.c_str()), &lost);
        note = Number("to length %d ", (int)out->size());
        NoteLost(&note, lost);
      }
    } else {
      off_t start = ftello(f->handle);
      const size_t room = (size_t)f->read_length + (size_t)f->read_length / 100 + 1;
      ReserveText(out, room);
      out->assign(room, '\0');
      ok = ReadRawUnits(out->data(), f);
      if (ok) {
        out->resize((size_t)f->units);
        int multibyte = 0;
        if (detect) {
          if (IsUtf8(out->data(), (int)out->size(), &multibyte) && multibyte > 0) {
            f->encoding = "UTF-8";
            bool lost = false;
            ok = ConvertReadUtf8(out, f, start, &lost);
            note = Number("to length %d ", (int)out->size());
            NoteLost(&note, lost);
          }
          note += "(used UTF-8 detection) ";
        }
      }
    }
  }
  if (!ok) {
    out->clear();
    return false;
  }
  f->description += note;
  return true;
}

// Reads the whole file at path into *out in the ANSI code page (forced, when
// given and not empty, overrides the declared encoding of a byte file).
// *description gets the load's short description, *flags the file's marks.
bool ReadFileText(const char* path, std::string* out, std::string* description, int* flags,
                  const std::string* forced) {
  TextFile f;
  f.flags = (uint32_t)(flags ? *flags : 0) | kFileRead;
  out->clear();
  if (!OpenTextFile(path, &f)) {
    if (description) *description = f.description;
    if (flags) *flags = (int)(f.flags & ~kFileModes);
    return false;
  }
  std::string desc = f.description;
  if (forced && !forced->empty() && f.unit_size == 1 && f.encoding != *forced) {
    f.encoding = *forced;
    desc += "forced " + *forced + " ";
  }
  f.read_length = f.length;
  bool ok = ReadDecodedText(out, &f);
  CloseTextFile(&f);
  if (desc.empty()) desc = f.encoding.empty() ? "ANSI " : f.encoding + " ";
  desc += f.description;
  if (flags) *flags = (int)(f.flags & ~kFileModes);
  if (description) *description = desc;
  return ok;
}

// Writes f->units units of buffer, swapping bytes for big-endian UTF-16.
// False with the system's reason on a write error.
bool WriteRawUnits(const void* buffer, TextFile* f) {
  const void* data = buffer;
  std::vector<unsigned char> swapped;
  f->description.clear();
  if (f->unit_size == 2 && (f->flags & kFileUtf16Be)) {
    const unsigned char* b = static_cast<const unsigned char*>(buffer);
    swapped.assign(b, b + (size_t)f->units * 2);
    for (size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
    data = swapped.data();
    f->description += "endian swap ";
  }
  size_t bytes = (size_t)f->units * (size_t)f->unit_size;
  errno = 0;
  if (bytes > 0 && fwrite(data, 1, bytes, f->handle) != bytes) {
    if (errno == 0) errno = EIO;
    f->description = SystemErrorText();
    return false;
  }
  f->length += (int32_t)bytes;
  f->description += Number("length %d ", f->units);
  return true;
}

// Writes text (ANSI code page) to the open file f in its encoding: UTF-16
// for a marked file, else the encoding of f, converted where it differs.
bool WriteEncodedText(const std::string& text, TextFile* f) {
  std::string note;
  if (text.empty()) {
    f->description = "0 length ";
    return true;
  }
  bool ok;
  if (f->flags & (kFileUtf16Le | kFileUtf16Be)) {
    EncodingConverter r;
    r.target = "UTF-16";
    r.source = "";
    r.source_units = text.data();
    r.source_count = (int)text.size();
    int n = ConvertText(&r, nullptr);
    std::vector<char16_t> wide((size_t)n + 1);
    r.output_size = n;
    n = ConvertText(&r, wide.data());
    f->unit_size = 2;
    f->units = n;
    note = Number("from byte length %d ", (int)text.size());
    ok = WriteRawUnits(wide.data(), f);
  } else if (CodePagesDiffer(f->encoding.c_str(), "")) {
    int unit = UnitBytes(f->encoding.c_str());
    EncodingConverter r;
    r.target = f->encoding;
    r.source = "";
    r.source_units = text.data();
    r.source_count = (int)text.size();
    int n = ConvertText(&r, nullptr);
    std::string converted(((size_t)n + (size_t)n / 100 + 1) * (size_t)unit, '\0');
    r.output_size = (int)(converted.size() / (size_t)unit);
    n = ConvertText(&r, converted.data());
    f->unit_size = unit;
    f->units = n;
    note = Number("from length %d ", (int)text.size());
    NoteLost(&note, r.lost);
    ok = WriteRawUnits(converted.data(), f);
  } else {
    f->units = (int)text.size();
    ok = WriteRawUnits(text.data(), f);
  }
  if (ok) f->description += note;
  return ok;
}

// Writes text to the file at path in the encoding its header declares (or
// forced, or the mark *flags asks for). *description gets the short
// description of the write.
bool WriteFileText(const char* path, const std::string& text, std::string* description, int* flags,
                   const std::string* forced) {
  TextFile f;
  f.flags = ((uint32_t)(flags ? *flags : 0) & ~kFileRead) | kFileWrite;
  if (!OpenTextFile(path, &f)) {
    if (description) *description = f.description;
    return false;
  }
  std::string desc = f.description;
  if (f.encoding.empty()) {
    f.encoding = EncodingFromHeader(text.c_str(), (int)(text.size() < 1024 ? text.size() : 1024));
    if (f.encoding.empty() && !text.empty() && text[0] == '<') f.encoding = "UTF-8";
    if (!f.encoding.empty()) desc += f.encoding + " ";
  }
  if (forced && !forced->empty() && f.unit_size == 1 && f.encoding != *forced) {
    f.encoding = *forced;
    desc += "forced " + *forced + " ";
  }
  bool ok = WriteEncodedText(text, &f);
  CloseTextFile(&f);
  if (desc.empty()) desc = "ANSI ";
  desc += f.description;
  if (flags) *flags = (int)(f.flags & ~kFileModes);
  if (description) *description = desc;
  return ok;
}

// Loads and parses the file at path; the result text describes the load.
// False when the file cannot be read or does not parse.
bool XmlDoc::LoadFile(const char* path) {
  // The file is read into the document's own text, so that a document
  // loaded again reuses the memory of its last text rather than a fresh
  // buffer whose every page the system must first map.
  std::string description;
  int flags = (int)flags_;
  bool read = ReadFileText(path, &text_, &description, &flags, nullptr);
  flags_ = (uint32_t)flags;
  if (!read) {
    text_.clear();
    ParseDocument();
    result_ = description;
    return false;
  }
  result_ = description;
  return ParseDocument();
}

// Saves the document text to the file at path; the result text describes
// the write. False on an error.
bool XmlDoc::SaveFile(const char* path) {
  std::string description;
  int flags = (int)flags_;
  bool ok = WriteFileText(path, text_, &description, &flags, nullptr);
  result_ = description;
  flags_ = (uint32_t)flags;
  return ok;
}

}  // namespace pludekxml
