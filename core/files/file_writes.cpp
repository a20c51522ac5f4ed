// Files the core writes whole: the text-file writer over the platform's
// temporary-file writer, and the message that tells the operator when a
// file could not be written (a full disk, say) and what became of it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "files/records_files_internal.h"
#include "kalk/records.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"

namespace kalk {

namespace {
constexpr const char* schreiblog = "akuvdaten.log";  // the core's log of its file checks
// Largest refused file that is copied (a state file is 65,288 bytes).
constexpr long long kopie_hoechstens = 64LL << 20;
}  // namespace

// Shows the box of a file that could not be written: the file's name, the
// cause as the system names it, and what became of the file (language text
// nachsatz); the log notes it too.
void schreibfehler_melden(const char* pfad, int nachsatz) {
  const int ursache = errno;
  const char* name = pfad ? pfad : "";
  char text[512];
  std::snprintf(text, sizeof text, "%s\n%s\n(%s)\n%s", sprachtext(13, 63), name,
                std::strerror(ursache), sprachtext(13, nachsatz));
  plat::append_log(schreiblog, "%s: nicht geschrieben (%s)\n", name, std::strerror(ursache));
  plat::message_box(text, sprachtext(13, 44), plat::MB_OK | plat::MB_ICONERROR);
}

// Writes a text file whole in Windows text mode (CR LF) through the
// platform's temporary-file writer; see the header.
bool datei_ersetzen_roh(const char* pfad, bool (*schreiben)(FILE*, void*), void* daten,
                        int nachsatz) {
  if (plat::write_stream_replacing(pfad, schreiben, daten, true)) return true;
  schreibfehler_melden(pfad, nachsatz);
  return false;
}

// Writes the parts through the platform's temporary-file writer and tells
// the operator when the file could not be written; see the header.
bool bild_ersetzen(const char* pfad, std::initializer_list<plat::FilePart> teile, int nachsatz) {
  if (plat::write_file_replacing(pfad, teile)) return true;
  schreibfehler_melden(pfad, nachsatz);
  return false;
}

// Copies a refused file whole to a temporary file beside the copy and
// renames that into place, so that a copy is either whole or not there (an
// older copy stays whole until the new one replaces it). False when no
// whole copy could be written.
bool kopie_schreiben(const char* datei, const char* kopie) {
  const long long groesse = plat::file_size(datei);
  if (groesse < 0 || groesse > kopie_hoechstens) return false;
  std::vector<unsigned char> bild(static_cast<size_t>(groesse));
  FILE* f = plat::open_file(datei, "rb");
  if (!f) return false;
  const size_t gelesen = bild.empty() ? 0 : std::fread(bild.data(), 1, bild.size(), f);
  std::fclose(f);
  if (gelesen != bild.size()) return false;
  return plat::write_file_replacing(kopie, {{bild.data(), bild.size()}});
}

}  // namespace kalk
