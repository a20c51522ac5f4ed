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
    {"Symbol", "Liberation Serif"},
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

// Whether a and b are the same text, in any case.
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

// The installed face that stands for a Windows face name (the default one for an unknown name).
std::string installed_face(const std::string& windows_face) {
  for (const FaceRow& row : face_table) {
    if (same_text(windows_face, row.windows)) return row.installed;
  }
  return default_face;
}

// The Windows code page of a font's character set; 0 where there is none (the symbol set).
int charset_code_page(int charset) {
  for (const CharsetRow& row : charset_table) {
    if (row.charset == charset) return row.code_page;
  }
  return 0;
}

// count bytes in the Symbol face as Unicode: the Latin letters become Greek ones.
std::u16string symbol_text(const char* text, int count) {
  // The Greek letters of the Symbol face's "A" to "Z" and "a" to "z".
  static const char16_t upper[] =
      u"\u0391\u0392\u03A7\u0394\u0395\u03A6\u0393\u0397\u0399\u03D1\u039A\u039B"
      u"\u039C\u039D\u039F\u03A0\u0398\u03A1\u03A3\u03A4\u03A5\u03C2\u03A9\u039E"
      u"\u03A8\u0396";
  static const char16_t lower[] =
      u"\u03B1\u03B2\u03C7\u03B4\u03B5\u03C6\u03B3\u03B7\u03B9\u03D5\u03BA\u03BB"
      u"\u03BC\u03BD\u03BF\u03C0\u03B8\u03C1\u03C3\u03C4\u03C5\u03D6\u03C9\u03BE"
      u"\u03C8\u03B6";
  std::u16string out;
  for (int i = 0; i < count; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') out += upper[c - 'A'];
    else if (c >= 'a' && c <= 'z') out += lower[c - 'a'];
    else out += char16_t(c);
  }
  return out;
}

}  // namespace plat
