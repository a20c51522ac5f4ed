// Windows code pages on Linux.
//
// The system's texts are byte strings in the ANSI code page (Windows-1252 for
// the western languages). Where it converts between code pages and UTF-16 it
// follows the Windows rules: an unmappable character becomes the code page's
// default character and raises the lost-character flag; in a double-byte code
// page a lead byte and its trail byte are one character. The conversions run
// on glibc's iconv; a code page that glibc does not carry is not supported.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

constexpr int CP_ACP = 0;        // the system's ANSI code page
constexpr int CP_UTF16LE = 1200;
constexpr int CP_UTF16BE = 1201;
constexpr int CP_UTF7 = 65000;
constexpr int CP_UTF8 = 65001;

// The system's ANSI code page: the one set by set_ansi_code_page, else the
// number in the environment variable KUV_ANSI_CODEPAGE, else 1252.
int ansi_code_page();
// Changes the ANSI code page (tests, and machines set up for another
// language); 0 goes back to the default.
void set_ansi_code_page(int code_page);

// Whether conversions from and to the code page are available (0: the ANSI
// code page).
bool code_page_supported(int code_page);

// Whether the byte starts a two-byte character in the code page (0: the ANSI
// code page); false for every single-byte code page.
bool is_lead_byte(int code_page, unsigned char byte);

// The 256 lead-byte flags of a code page (all 0 for a single-byte one).
const uint8_t* lead_byte_table(int code_page);

// Like MultiByteToWideChar: converts length bytes (-1: up to and with the
// ending zero) of the code page into UTF-16 units. Without output only counts.
// A byte sequence that the code page does not define becomes the code page's
// default Unicode character. Returns the number of units, 0 when the code page
// is not supported or the output is too small.
int multibyte_to_wide(int code_page, const char* src, int length, char16_t* out, int capacity);

// Like WideCharToMultiByte: converts length UTF-16 units (-1: up to and with
// the ending zero) into the code page. A character that the code page cannot
// hold becomes its default character ("?") and sets *lost (when lost is given;
// never for UTF-8 and UTF-7, where Windows does not report it). Without output
// only counts. Returns the number of bytes, 0 when the code page is not
// supported or the output is too small.
int wide_to_multibyte(int code_page, const char16_t* src, int length, char* out, int capacity,
                      bool* lost);

// The code page of the locale's character set (LC_ALL, LC_CTYPE, LANG),
// which is a terminal's: 65001 for UTF-8, 20127 for the C locale's ASCII,
// and 65001 for a character set no code page carries.
int locale_code_page();

// Converts a text from one code page into another through UTF-16 (0: the
// ANSI code page); a character the target cannot hold becomes its default
// character. An empty text, or one of a code page that is not supported,
// comes back unchanged.
std::string convert_text(int from_code_page, int to_code_page, const std::string& text);

}  // namespace plat
