// Windows file names on Linux: drive roots, case-insensitive look-up, the
// working folder per drive, and the file operations of the system.
#include "platform/paths.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "base_state.h"
#include "platform/text.h"

namespace plat {

namespace {

std::mutex g_mutex;          // guards the drive folders
std::mutex g_program_mutex;  // guards the program folder
std::string g_program_folder;
std::map<char, std::string> g_drive_folders;  // host path of each drive's working folder
// The program folder goes back to none set and every drive to its root; the
// locks hold nothing between cases.
const bool state_noted = base_state().keep(g_program_folder, g_drive_folders) &&
                         base_state().keep_constant(g_mutex, g_program_mutex);

// The process's working folder as a host path ("/" when it cannot be had).
std::string host_cwd() {
  char buf[PATH_MAX];
  if (!::getcwd(buf, sizeof buf)) return std::string("/");
  return std::string(buf);
}

// base and name joined by one "/" (name alone for an empty base).
std::string join(const std::string& base, const std::string& name) {
  if (base.empty()) return name;
  if (base.back() == '/') return base + name;
  return base + "/" + name;
}

// Canonical form of an existing path (symbolic links resolved), else as given.
std::string canonical(const std::string& path) {
  char buf[PATH_MAX];
  if (::realpath(path.c_str(), buf)) return std::string(buf);
  return path;
}

// True when something (a link too) stands at the host path.
bool exists_host(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Walks the components of rel below base; a component that does not exist as
// spelled takes the first entry of its folder that matches without regard to
// case. Once a component is missing altogether the rest is kept as spelled.
// A ".." goes back one component, and at base it stays there: base is a
// drive's root (or empty for a name relative to the working folder), and on
// the system's own machine ".." stops at a drive's root, so that no name read
// from a file or a partner climbs out of its drive.
std::string resolve(const std::string& base, const std::string& rel) {
  std::string cur = base;
  std::vector<std::string> back;  // cur before each component taken
  std::vector<bool> was_missing;  // whether the rest was kept as spelled then
  bool missing = false;
  size_t pos = 0;
  while (pos <= rel.size()) {
    size_t end = rel.find('/', pos);
    if (end == std::string::npos) end = rel.size();
    std::string comp = rel.substr(pos, end - pos);
    pos = end + 1;
    if (comp.empty() || comp == ".") continue;
    if (comp == "..") {
      if (!back.empty()) {
        cur = back.back();
        missing = was_missing.back();
        back.pop_back();
        was_missing.pop_back();
      } else if (base.empty()) {
        // Relative to the working folder, above it: left to the host.
        cur = join(cur, comp);
      }
      continue;
    }
    back.push_back(cur);
    was_missing.push_back(missing);
    std::string candidate = join(cur, comp);
    if (missing || exists_host(candidate)) {
      cur = candidate;
      continue;
    }
    std::string folder = cur.empty() ? std::string(".") : cur;
    std::string found;
    if (DIR* d = ::opendir(folder.c_str())) {
      while (dirent* e = ::readdir(d)) {
        if (compare_nocase(e->d_name, comp.c_str()) == 0) {
          found = e->d_name;
          break;
        }
      }
      ::closedir(d);
    }
    if (found.empty()) {
      missing = true;
      cur = candidate;
    } else {
      cur = join(cur, found);
    }
  }
  if (cur.empty()) cur = ".";
  return cur;
}

// True when the Windows name (slashes already) has a ".." component.
bool climbs(const std::string& s) {
  size_t pos = 0;
  while (pos <= s.size()) {
    size_t end = s.find('/', pos);
    if (end == std::string::npos) end = s.size();
    if (s.compare(pos, end - pos, "..") == 0 && end - pos == 2) return true;
    pos = end + 1;
  }
  return false;
}

// The upper-case letter of c.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// True when s begins with a drive letter and ":".
bool is_drive_prefix(const std::string& s) {
  return s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':';
}

// Drive letter of a host path (the mapped root that holds it, longest first).
char drive_of_host(const std::string& host, std::string* rest) {
  std::string path = canonical(host);
  char best = 0;
  size_t best_len = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string root = drive_root(letter);
    if (root.empty()) continue;
    root = canonical(root);
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    bool inside = path == root || (root == "/" && !path.empty() && path[0] == '/') ||
                  (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                   path[root.size()] == '/');
    if (inside && (best == 0 || root.size() > best_len)) {
      best = letter;
      best_len = root.size();
      if (rest) {
        if (root == "/")
          *rest = path.substr(1);
        else
          *rest = path.size() > root.size() ? path.substr(root.size() + 1) : std::string();
      }
    }
  }
  return best;
}

// Notes the working folder as the current folder of its drive.
void remember_drive_folder() {
  std::string cwd = host_cwd();
  char letter = drive_of_host(cwd, nullptr);
  std::lock_guard<std::mutex> lock(g_mutex);
  if (letter) g_drive_folders[letter] = cwd;
}

}  // namespace

// Sets the program folder, the base of the mapped drives.
void set_program_folder(const std::string& host_path) {
  std::lock_guard<std::mutex> lock(g_program_mutex);
  g_program_folder = host_path;
}

// The program folder: the one set, else KUV_HOME, else the working folder.
std::string program_folder() {
  std::lock_guard<std::mutex> lock(g_program_mutex);
  if (g_program_folder.empty()) {
    const char* home = std::getenv("KUV_HOME");
    g_program_folder = (home && *home) ? std::string(home) : host_cwd();
  }
  return g_program_folder;
}

// The host folder of drive letter: KUV_DRIVE_<letter> (relative to the
// program folder), else drive_c for C: and "/" for Z:; "" for no drive.
std::string drive_root(char letter) {
  letter = upper(letter);
  if (letter < 'A' || letter > 'Z') return std::string();
  char var[] = "KUV_DRIVE_X";
  var[10] = letter;
  const char* value = std::getenv(var);
  if (value && *value) {
    std::string root(value);
    if (root[0] != '/') root = join(program_folder(), root);
    return root;
  }
  if (letter == 'C') return join(program_folder(), "drive_c");
  if (letter == 'Z') return std::string("/");
  return std::string();
}

// The host path of a Windows name: drive, backslashes and the drive's
// current folder resolved, components matched without regard to case; ""
// for a drive that is not mapped.
std::string host_path(const char* windows_name) {
  if (!windows_name) return std::string();
  std::string s(windows_name);
  std::replace(s.begin(), s.end(), '\\', '/');
  std::string base;
  std::string rel;
  if (is_drive_prefix(s)) {
    char letter = upper(s[0]);
    std::string root = drive_root(letter);
    if (root.empty()) return std::string();
    base = root;
    if (s.size() > 2 && s[2] == '/') {
      rel = s.substr(3);
    } else {
      // The drive's current folder, below its root, so that ".." stops there.
      std::string folder;
      {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_drive_folders.find(letter);
        if (it != g_drive_folders.end()) folder = it->second;
      }
      std::string inside;
      if (!folder.empty() && drive_of_host(folder, &inside) == letter)
        rel = join(inside, s.substr(2));
      else rel = s.substr(2);
    }
  } else if (!s.empty() && s[0] == '/') {
    // Root of the current drive.
    char letter = drive_of_host(host_cwd(), nullptr);
    base = letter ? drive_root(letter) : std::string("/");
    rel = s.substr(1);
  } else if (climbs(s)) {
    // A relative name that goes up: from the working folder's drive root,
    // so that ".." stops there.
    std::string inside;
    char letter = drive_of_host(host_cwd(), &inside);
    if (letter) {
      base = drive_root(letter);
      rel = join(inside, s);
    } else {
      rel = s;
    }
  } else {
    rel = s;
  }
  return resolve(base, rel);
}

// The Windows name of a host path on a mapped drive ("C:\..."); a path on no
// drive as it is.
std::string windows_path(const std::string& host) {
  std::string abs = host;
  if (abs.empty() || abs[0] != '/') abs = join(host_cwd(), abs);
  std::string rest;
  char letter = drive_of_host(abs, &rest);
  if (!letter) return abs;
  std::replace(rest.begin(), rest.end(), '/', '\\');
  std::string out;
  out += letter;
  out += ":\\";
  out += rest;
  return out;
}

// The working folder as a Windows name.
std::string current_folder() { return windows_path(host_cwd()); }

// Changes the working folder to windows_name and notes it for its drive.
bool change_folder(const char* windows_name) {
  std::string hp = host_path(windows_name);
  if (hp.empty() || ::chdir(hp.c_str()) != 0) return false;
  remember_drive_folder();
  return true;
}

// The current folder of drive letter as a Windows name (its root when none
// is noted).
std::string drive_current_folder(char letter) {
  letter = upper(letter);
  std::string host;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_drive_folders.find(letter);
    if (it != g_drive_folders.end()) host = it->second;
  }
  if (host.empty() || drive_of_host(host, nullptr) != letter) {
    std::string out;
    out += letter;
    out += ":\\";
    return out;
  }
  return windows_path(host);
}

// Makes drive letter current, at its noted folder or its root; false for a
// drive that is not mapped.
bool change_drive(char letter) {
  letter = upper(letter);
  std::string root = drive_root(letter);
  if (root.empty()) return false;
  std::string target;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_drive_folders.find(letter);
    target = it != g_drive_folders.end() ? it->second : root;
  }
  if (::chdir(target.c_str()) != 0) return false;
  remember_drive_folder();
  return true;
}

// Forgets the current folders of every drive.
void forget_drive_folders() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_drive_folders.clear();
}

// True when a file or folder stands at windows_name.
bool file_exists(const char* windows_name) {
  std::string hp = host_path(windows_name);
  struct stat st;
  return !hp.empty() && ::stat(hp.c_str(), &st) == 0;
}

// True when a folder stands at windows_name.
bool folder_exists(const char* windows_name) {
  std::string hp = host_path(windows_name);
  struct stat st;
  return !hp.empty() && ::stat(hp.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes the folder windows_name; true when done.
bool make_folder(const char* windows_name) {
  std::string hp = host_path(windows_name);
  return !hp.empty() && ::mkdir(hp.c_str(), 0777) == 0;
}

// Removes the empty folder windows_name; true when done.
bool remove_folder(const char* windows_name) {
  std::string hp = host_path(windows_name);
  return !hp.empty() && ::rmdir(hp.c_str()) == 0;
}

// Removes the file windows_name; true when done.
bool remove_file(const char* windows_name) {
  std::string hp = host_path(windows_name);
  return !hp.empty() && ::unlink(hp.c_str()) == 0;
}

// Renames from to to; false when to exists already.
bool rename_file(const char* from, const char* to) {
  std::string a = host_path(from), b = host_path(to);
  if (a.empty() || b.empty() || exists_host(b)) return false;
  return ::rename(a.c_str(), b.c_str()) == 0;
}

// Renames from to to, replacing a file that stands there.
bool replace_file(const char* from, const char* to) {
  std::string a = host_path(from), b = host_path(to);
  return !a.empty() && !b.empty() && ::rename(a.c_str(), b.c_str()) == 0;
}

namespace {

// Writes size bytes to the descriptor, piece by piece; false on a failed or
// short write (a full disk answers with one).
bool write_all(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

// Writes parts one after the other to the host path through a temporary file
// beside it that is flushed to the disk and renamed over it; the old file
// stays when any step fails, and errno holds the first failure's cause.
bool write_host_file_replacing(const std::string& host, std::initializer_list<FilePart> parts) {
  if (host.empty()) {
    errno = ENOENT;
    return false;
  }
  const std::string temp = host + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  int cause = 0;
  for (const FilePart& part : parts) {
    if (!ok || part.size == 0) continue;
    if (!part.data) {
      ok = false;
      cause = EINVAL;
    } else if (!write_all(fd, part.data, part.size)) {
      ok = false;
      cause = errno;
    }
  }
  if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
    ok = false;
    cause = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    cause = errno;
  }
  if (ok && ::rename(temp.c_str(), host.c_str()) != 0) {
    ok = false;
    cause = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    errno = cause;
  }
  return ok;
}

// Writes parts one after the other to windows_name through a temporary file
// that replaces it; the old file stays when a write fails.
bool write_file_replacing(const char* windows_name, std::initializer_list<FilePart> parts) {
  if (!windows_name || !*windows_name) {
    errno = ENOENT;
    return false;
  }
  const std::string host = host_path(windows_name);
  if (host.empty()) {
    errno = ENOENT;
    return false;
  }
  return write_host_file_replacing(host, parts);
}

// Builds the content in memory through writer (line feeds as CR LF with
// text) and writes it whole through write_file_replacing.
bool write_stream_replacing(const char* windows_name, bool (*writer)(FILE*, void*), void* data,
                            bool text) {
  if (!writer) {
    errno = EINVAL;
    return false;
  }
  char* buffer = nullptr;
  size_t length = 0;
  FILE* f = ::open_memstream(&buffer, &length);
  if (!f) return false;
  bool ok = writer(f, data);
  if (std::fflush(f) != 0 || std::ferror(f)) ok = false;
  std::fclose(f);
  std::string bytes;
  if (ok && text) {
    bytes.reserve(length + length / 8);
    for (size_t i = 0; i < length; ++i) {
      if (buffer[i] == '\n') bytes.push_back('\r');
      bytes.push_back(buffer[i]);
    }
  } else if (ok) {
    bytes.assign(buffer, length);
  }
  std::free(buffer);
  if (!ok) {
    errno = EIO;
    return false;
  }
  return write_file_replacing(windows_name, {{bytes.data(), bytes.size()}});
}

// Copies from to to (replacing it only with overwrite); true when done.
bool copy_file(const char* from, const char* to, bool overwrite) {
  std::string a = host_path(from), b = host_path(to);
  if (a.empty() || b.empty()) return false;
  int in = ::open(a.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (overwrite ? O_TRUNC : O_EXCL);
  int out = ::open(b.c_str(), flags, 0666);
  if (out < 0) {
    ::close(in);
    return false;
  }
  bool ok = true;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      ok = false;
      break;
    }
    for (ssize_t done = 0; done < n;) {
      ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
      if (w <= 0) {
        ok = false;
        break;
      }
      done += w;
    }
    if (!ok) break;
  }
  ::close(in);
  if (::close(out) != 0) ok = false;
  return ok;
}

// The size of the file windows_name in bytes, -1 when it is not there.
long long file_size(const char* windows_name) {
  std::string hp = host_path(windows_name);
  struct stat st;
  if (hp.empty() || ::stat(hp.c_str(), &st) != 0) return -1;
  return static_cast<long long>(st.st_size);
}

// Makes the file read-only or writable as FILE_ATTRIBUTE_READONLY in
// attributes says.
bool set_file_attributes(const char* windows_name, unsigned attributes) {
  std::string hp = host_path(windows_name);
  struct stat st;
  if (hp.empty() || ::stat(hp.c_str(), &st) != 0) return false;
  mode_t mode = st.st_mode & 07777;
  if (attributes & FILE_ATTRIBUTE_READONLY)
    mode &= static_cast<mode_t>(~0222);
  else
    mode |= S_IWUSR;
  return ::chmod(hp.c_str(), mode) == 0;
}

// True when name matches pattern ("*" and "?", case not counting; "*.*"
// matches every name).
bool wildcard_match(const char* pattern, const char* name) {
  if (std::strcmp(pattern, "*.*") == 0) return true;
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == '?' ||
               std::tolower(static_cast<unsigned char>(*pattern)) ==
                   std::tolower(static_cast<unsigned char>(*name))) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0';
}

// The names in the folder of windows_pattern that match its last part,
// folders among them only with folders, sorted.
std::vector<std::string> list_folder(const char* windows_pattern, bool folders) {
  std::vector<std::string> names;
  if (!windows_pattern) return names;
  std::string s(windows_pattern);
  size_t cut = s.find_last_of("\\/");
  std::string folder, pattern;
  if (cut == std::string::npos) {
    if (is_drive_prefix(s)) {
      folder = s.substr(0, 2);
      pattern = s.substr(2);
    } else {
      folder = ".";
      pattern = s;
    }
  } else {
    folder = s.substr(0, cut + 1);
    pattern = s.substr(cut + 1);
  }
  if (pattern.empty()) pattern = "*";
  std::string hp = host_path(folder.c_str());
  if (hp.empty()) return names;
  DIR* d = ::opendir(hp.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (!wildcard_match(pattern.c_str(), e->d_name)) continue;
    struct stat st;
    bool is_dir = ::stat(join(hp, e->d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (is_dir && !folders) continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace plat
