// The record file format: the stepped marker, the text length, the text and
// the one or two chart metafiles; reading, splitting, joining and writing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "druck/record_file.h"
#include "platform/paths.h"

namespace druck {
namespace {

constexpr char markentext[] = "grafik";

// A 32-bit little-endian length at p.
uint32_t laenge_lesen(const char* p) {
  const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
  return uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24;
}

// Appends n as a 4-byte little-endian length.
void laenge_anhaengen(std::string& out, size_t n) {
  uint32_t v = uint32_t(n);
  for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

}  // namespace

// Writes the marker: character i of "grafik" plus 2 x i, modulo 256, then 0.
void grafikmarke_schreiben(char* marke) {
  for (int i = 0; i < 6; ++i) marke[i] = char((unsigned char)markentext[i] + 2 * i);
  marke[6] = 0;
}

// Lowers byte i by 2 x i and compares the result as a zero-ended text with
// "grafik".
bool ist_grafikmarke(const char* marke) {
  char text[markenlaenge];
  for (size_t i = 0; i < 6; ++i) text[i] = char((unsigned char)marke[i] - 2 * i);
  text[6] = marke[6];
  return std::strcmp(text, markentext) == 0;
}

// Splits the file's bytes; see the header for the damaged forms.
Protokolldatei protokoll_zerlegen(const std::string& bytes) {
  Protokolldatei d;
  if (bytes.size() < markenlaenge || !ist_grafikmarke(bytes.data())) {
    d.text = bytes;
    return d;
  }
  // A marker without the whole length N, or a length beyond the file: the
  // record is cut short.
  if (bytes.size() < kopflaenge ||
      laenge_lesen(bytes.data() + markenlaenge) > bytes.size() - kopflaenge) {
    d.text = bytes;
    d.text_gekuerzt = true;
    return d;
  }
  size_t n = laenge_lesen(bytes.data() + markenlaenge);
  size_t pos = kopflaenge;
  d.grafikform = true;
  d.text = bytes.substr(pos, n);
  pos += n;
  d.diagrammteil = bytes.substr(pos);
  if (bytes.size() - pos < 4) {
    d.schaden = Diagrammschaden::laenge_fehlt;
    return d;
  }
  size_t m = laenge_lesen(bytes.data() + pos);
  pos += 4;
  if (m == 0) d.schaden = Diagrammschaden::erstes_leer;
  if (m > bytes.size() - pos) {
    d.schaden = Diagrammschaden::erstes_zu_lang;
    m = bytes.size() - pos;
  }
  d.grafik1 = bytes.substr(pos, m);
  d.grafik2 = bytes.substr(pos + m);
  return d;
}

// The text behind the header for a record cut short, else the whole text.
std::string_view protokolltext(const Protokolldatei& d) {
  std::string_view text = d.text;
  return d.text_gekuerzt ? text.substr(std::min(kopflaenge, text.size())) : text;
}

// Joins the parts; a chart part that was read goes back unchanged, so a
// damaged one loses no byte; otherwise the chart form only with a first
// chart.
std::string protokoll_zusammensetzen(const Protokolldatei& d) {
  const bool wie_gelesen = d.grafikform;
  if (d.grafik1.empty() && !wie_gelesen) return d.text;
  std::string out(markenlaenge, '\0');
  grafikmarke_schreiben(out.data());
  laenge_anhaengen(out, d.text.size());
  out += d.text;
  if (wie_gelesen) {
    out += d.diagrammteil;
    return out;
  }
  laenge_anhaengen(out, d.grafik1.size());
  out += d.grafik1;
  out += d.grafik2;
  return out;
}

// Reads the whole file without text translation.
bool protokoll_lesen(const char* name, Protokolldatei& datei) {
  FILE* f = name ? plat::open_file(name, "rb") : nullptr;
  if (!f) return false;
  std::string bytes;
  char puffer[8192];
  size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) bytes.append(puffer, n);
  std::fclose(f);
  datei = protokoll_zerlegen(bytes);
  return true;
}

// Writes the file whole through the platform's temporary-file writer, so a
// failed write (a full disk) leaves the old file as it was.
bool protokoll_schreiben(const char* name, const Protokolldatei& datei) {
  if (!name || !*name) return false;
  const std::string bytes = protokoll_zusammensetzen(datei);
  return plat::write_file_replacing(name, {{bytes.data(), bytes.size()}});
}

}  // namespace druck
