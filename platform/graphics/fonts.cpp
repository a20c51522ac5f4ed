// Fonts and character sets: the installed faces that stand in for the Windows
// faces the system names, and the code page of each Windows character set.
#include <cctype>
#include <string>

#include "platform/graphics.h"

namespace plat {
namespace {

// Windows face (compared without regard to case) and its installed stand-in,
// the metric-compatible Liberation faces. The Japanese gothic face (stored in
// Shift-JIS) has no installed twin and takes the fixed-pitch face.
struct FaceRow {
  const char* windows;
  const char* installed;
};
constexpr FaceRow face_table[] = {
    {"Courier New", "Liberation Mono"},
    {"PL Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E", "Liberation Mono"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
};
constexpr const char* default_face = "Liberation Mono";

// Windows character set and the code page of its texts.
struct CharsetRow {
  int charset;
  int code_page;
};
constexpr CharsetRow charset_table[] = {
    {0, 1252},   {1, 0},      {128, 932},  {129, 949},  {134, 936},  {136, 950},
    {161, 1253}, {162, 1254}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251},
    {222, 874},  {238, 1250},
};

bool same_text(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return i == a.size() && !b[i];
}

}  // namespace

std::string installed_face(const std::string& windows_face) {
  for (const FaceRow& row : face_table) {
    if (same_text(windows_face, row.windows)) return row.installed;
  }
  return default_face;
}

int charset_code_page(int charset) {
  for (const CharsetRow& row : charset_table) {
    if (row.charset == charset) return row.code_page;
  }
  return 0;
}

}  // namespace plat
