// Small text, ini, folder and locale helpers: trailing blanks, single keys of
// kuvxp2.ini and kuvxp.ini, the two site folders of nottel.ini and pmm.ini,
// folder creation, file copy, numbered names, country tests and the fixed
// path test texts.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "internal.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "service/ini_line.h"
#include "service/service.h"
#include "service/zustand.h"

namespace {

char g_site_folder1[250];        // absolute folder of nottel.ini
char g_site_folder2[200];        // folder of pmm.ini, as read
char g_saved_folder[250];        // working folder remembered by Edit_pfad mode 1
char g_default_file_name[41];    // default file name of the file dialogs
char g_name_buffer[120];         // result of MyAktpar
char g_path_test[2][141];        // texts of serv_Pfadtest
// Noted with its value at load, for the reset between test cases.
const bool zustand_gemerkt = service::zustand().keep(g_name_buffer, g_path_test);
// The folders and the name, noted for the reset of tests.
const bool g_kept = service::zustand().keep({{&g_site_folder1, sizeof g_site_folder1},
                                             {&g_site_folder2, sizeof g_site_folder2},
                                             {&g_saved_folder, sizeof g_saved_folder},
                                             {&g_default_file_name, sizeof g_default_file_name}});

// Caller buffers that receive site folder 1 hold its 249 characters.
constexpr size_t kSiteFolderCapacity = sizeof g_site_folder1;
// Longest folder component and rewritten path of check_folder.
constexpr size_t kMaxComponent = 79;
constexpr size_t kMaxCheckPath = 79;

// Creates the file when missing and reads its first line (at most 199
// characters) with every line feed removed; empty when it has no lines.
void first_line(const char* name, char* out, size_t capacity) {
  if (FILE* f = plat::open_file(name, "a")) std::fclose(f);
  out[0] = '\0';
  FILE* f = plat::open_file(name, "r");
  if (!f) return;
  char line[200];
  if (std::fgets(line, sizeof line, f)) {
    char* w = line;
    for (char* r = line; *r; ++r)
      if (*r != '\n') *w++ = *r;
    *w = '\0';
    plat::copy_text(out, capacity, line);
  }
  std::fclose(f);
}

// The key rule of the single-key readers: first match, 42 characters,
// blanks dropped, file created when missing.
int read_key(const char* file, const char* key) {
  service::IniLineRule rule;
  return service::ini_int(file, key, rule, 0);
}

// The country code of the system's international settings, 0 when unset.
int country() { return plat::profile_int("intl", "iCountry", 0); }


}  // namespace

// The default file name of the file dialogs.
const char* standarddateiname() { return g_default_file_name; }

// Site folder n (1: the folder of nottel.ini, 2: that of pmm.ini); "" else.
const char* standortordner(int n) {
  if (n == 1) return g_site_folder1;
  if (n == 2) return g_site_folder2;
  return "";
}

extern "C" {

// Removes the trailing blanks of text in place; the first character stays.
void ohne_leerzeichen(char* text) {
  if (!text || !*text) return;
  size_t n = std::strlen(text);
  while (n > 1 && text[n - 1] == ' ') text[--n] = '\0';
}

// The remembered site folders: 0 reads them (and hands folder 1 out in
// *path), 1 changes into folder 1, 2 changes back, 3 sets the default file
// name of the file dialogs. Returns 1.
int Edit_pfad(int mode, char** path) {
  switch (mode) {
    case 0: {
      char folder1[200];
      first_line("nottel.ini", folder1, sizeof folder1);
      first_line("pmm.ini", g_site_folder2, sizeof g_site_folder2);
      std::string came_from = plat::current_folder();
      // The absolute form of folder 1 is the working folder after changing
      // into it; an empty or unreachable folder gives the working folder.
      if (folder1[0] && plat::change_folder(folder1)) {
        plat::copy_text(g_site_folder1, plat::current_folder().c_str());
        plat::change_folder(came_from.c_str());
      } else {
        plat::copy_text(g_site_folder1, came_from.c_str());
      }
      if (path && *path) plat::copy_text(*path, kSiteFolderCapacity, g_site_folder1);
      break;
    }
    case 1:
      plat::copy_text(g_saved_folder, plat::current_folder().c_str());
      plat::change_folder(g_site_folder1);
      break;
    case 2:
      if (g_saved_folder[0]) plat::change_folder(g_saved_folder);
      break;
    case 3:
      plat::copy_text(g_default_file_name, path ? *path : nullptr);
      break;
    default:
      break;
  }
  return 1;
}

// The value of "JAPAN=" in kuvxp2.ini, 0 when absent.
int LesenIni2(int) { return read_key("kuvxp2.ini", "JAPAN="); }

// The Japanese flag: the value of "JAPAN=" in kuvxp2.ini.
int japan(void) { return LesenIni2(0); }

// Czech is never chosen: 0.
int czech(void) { return 0; }

// 1 for the country codes 42, 48, 420 and 421.
int polski(void) {
  int c = country();
  return c == 42 || c == 48 || c == 420 || c == 421;
}

// 1 for country code 7.
int russisch(void) { return country() == 7; }

// The value of "INTERPOLATION=" in kuvxp.ini, 0 when absent.
int LesenIniInterpolation(void) { return read_key("kuvxp.ini", "INTERPOLATION="); }

}  // extern "C"

namespace {

// Walks the folders of a path from start, creating the missing ones when
// create is set. Returns 0, -1 (cannot be created) or -2 (missing).
int walk_folders(const char* start, int create) {
  const char* p = start;
  while (*p) {
    const char* end = std::strchr(p, '\\');
    size_t len = end ? static_cast<size_t>(end - p) : std::strlen(p);
    if (len > kMaxComponent) return -1;
    if (len > 0) {
      char comp[kMaxComponent + 1];
      plat::copy_text_n(comp, sizeof comp, p, len);
      if (!plat::change_folder(comp)) {
        if (!create) return -2;
        if (!plat::make_folder(comp) || !plat::change_folder(comp)) return -1;
      }
    }
    if (!end) break;
    p = end + 1;
  }
  return 0;
}

// Length of the longest component of a path, the parts between "\\".
size_t longest_component(const char* path) {
  size_t longest = 0;
  while (*path) {
    size_t len = std::strcspn(path, "\\");
    if (len > longest) longest = len;
    path += len;
    if (*path) ++path;
  }
  return longest;
}

// Writes the root folder of drive letter into out ("C:\"; four bytes).
void drive_root_name(char letter, char* out) {
  out[0] = letter;
  out[1] = ':';
  out[2] = '\\';
  out[3] = '\0';
}

}  // namespace

extern "C" {

// Makes sure the folder path exists (creating it when create is not 0) and
// rewrites a path that is not absolute into one built on base, the caller's
// working folder. Returns 0, -1 for a bad drive part, a drive that cannot be
// selected, a folder that cannot be created or a path too long (a component
// above 79 characters, a rewritten path above 79; nothing is then done), -2
// for a missing folder.
int check_folder(const char* base, char* path, int create) {
  if (!base || !path) return -1;
  const char* colon = std::strchr(path, ':');
  if (colon && colon != path + 1) return -1;

  // Paths that are not absolute are rewritten onto base. A rewritten path
  // that does not fit the caller's 80 characters would name another folder
  // when cut: it is refused before any folder is created or the working
  // folder changes, the path is left as it was and the call fails.
  std::string rewritten;
  bool base_slash = base[0] && base[std::strlen(base) - 1] == '\\';
  bool rewrite = true;
  if (path[0] == '\\') {
    rewritten = std::string(1, base[0]) + ":" + path;
  } else if (!colon) {
    rewritten = std::string(base) + (base_slash ? "" : "\\") + path;
  } else if (path[0] == base[0] && path[2] != '\\') {
    rewritten = std::string(base) + (base_slash ? "" : "\\") + (path + 2);
  } else {
    rewrite = false;
  }
  if (rewrite && rewritten.size() > kMaxCheckPath) return -1;
  // A component too long to walk is refused before the walk, too, so that
  // the folders in front of it are not created first.
  if (longest_component(path) > kMaxComponent) return -1;

  char root[4];
  int result = 0;
  bool switched = false;
  std::string other_drive_folder;
  if (!colon || path[0] == base[0]) {
    const char* start = path;
    if (path[0] == '\\') {
      plat::change_folder("\\");
      start = path + 1;
    } else if (colon && path[2] == '\\') {
      plat::change_folder("\\");
      start = path + 3;
    }
    result = walk_folders(start, create);
  } else {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    if (!plat::change_drive(letter)) return -1;
    switched = true;
    other_drive_folder = plat::drive_current_folder(letter);
    if (other_drive_folder.size() > 65) other_drive_folder.resize(65);
    drive_root_name(letter, root);
    plat::change_folder(root);
    result = walk_folders(path + (path[2] == '\\' ? 3 : 2), create);
  }
  if (switched) {
    plat::change_folder(other_drive_folder.c_str());
    plat::change_drive(base[0]);
  }
  plat::change_folder(base);

  if (rewrite) plat::copy_text(path, kMaxCheckPath + 1, rewritten.c_str());
  return result;
}

// Copies source over target (an existing target is overwritten) and leaves
// the target with normal, then archive attributes. Returns 0; failures are
// not reported.
int Copy_File(const char* target, const char* source) {
  plat::set_file_attributes(target, plat::FILE_ATTRIBUTE_NORMAL);
  plat::copy_file(source, target, true);
  plat::set_file_attributes(target, plat::FILE_ATTRIBUTE_NORMAL);
  plat::set_file_attributes(target, plat::FILE_ATTRIBUTE_ARCHIVE);
  return 0;
}

// The prefix followed by n in decimal, in the library's name buffer.
const char* MyAktpar(int n, const char* prefix) {
  std::snprintf(g_name_buffer, sizeof g_name_buffer, "%s%d", prefix ? prefix : "", n);
  return g_name_buffer;
}

// Fills the two path test texts (a123456789b123456789... and the same in
// capitals) and hands out the address of the first. Returns 0.
int serv_Pfadtest(int, intptr_t* out) {
  for (int t = 0; t < 2; ++t) {
    char* w = g_path_test[t];
    for (int i = 0; i < 14; ++i) {
      *w++ = static_cast<char>((t == 0 ? 'a' : 'A') + i);
      for (char d = '1'; d <= '9'; ++d) *w++ = d;
    }
    *w = '\0';
  }
  if (out) *out = reinterpret_cast<intptr_t>(g_path_test[0]);
  return 0;
}

}  // extern "C"

// Second form: blanks removed and capitals, then the same as check_folder.
int check_folder_gross(const char* base, char* path, int create) {
  if (!path) return -1;
  char* w = path;
  for (char* r = path; *r; ++r)
    if (*r != ' ') *w++ = static_cast<char>(std::toupper(static_cast<unsigned char>(*r)));
  *w = '\0';
  return check_folder(base, path, create);
}
