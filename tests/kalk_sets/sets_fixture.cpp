// Fixture of the gauge-block set tests (see sets_fixture.h).
#include "sets_fixture.h"

#include "gauge_block_sets_internal.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "parameter_internal.h"
#include "platform/paths.h"

using namespace kalk;

namespace kuvtest {

struct SetsTest::Saved {
  amp_t amp;
  akt_t akt;
  glob_t glob;
  messsystem_t messsystem;
  satz_t satz;
  satzwerte_t satzwerte;
  zweitwerte_t zweitwerte;
  basissatz_t basissatz;
  double messpunkt[PUNKTSAETZE][5];
  double endmasssoll[3 * ENDMASSSATZ], endmassist[3 * ENDMASSSATZ];
  int32_t endmasswahl[4];
  double lehrentemperatur;
  int32_t nachkomma, feldbreite, zweitmessung, folgeanzahl, blocksortierung, satztemperaturladen;
  double folgeschritt, tempwert1, tempwert2;
  char feldtrenner[4], referenzsatznummer[24], startordner[201];
  std::string folder;
};

SetsTest::SetsTest() = default;
SetsTest::~SetsTest() = default;

void SetsTest::SetUp() {
  saved_ = std::make_unique<Saved>();
  Saved& s = *saved_;
  s.amp = amp;
  s.akt = akt;
  s.glob = glob;
  s.messsystem = messsystem;
  s.satz = satz;
  s.satzwerte = satzwerte;
  s.zweitwerte = zweitwerte;
  s.basissatz = basissatz;
  std::memcpy(s.messpunkt, messpunkt, sizeof messpunkt);
  std::memcpy(s.endmasssoll, endmasssoll, sizeof endmasssoll);
  std::memcpy(s.endmassist, endmassist, sizeof endmassist);
  std::memcpy(s.endmasswahl, endmasswahl, sizeof endmasswahl);
  s.lehrentemperatur = lauf.lehrentemperatur;
  s.nachkomma = nachkomma;
  s.feldbreite = feldbreite;
  s.zweitmessung = zweitmessung;
  s.folgeanzahl = folgeanzahl;
  s.blocksortierung = blocksortierung;
  s.satztemperaturladen = satztemperaturladen;
  s.folgeschritt = folgeschritt;
  s.tempwert1 = tempwert1;
  s.tempwert2 = tempwert2;
  std::memcpy(s.feldtrenner, feldtrenner, sizeof feldtrenner);
  std::memcpy(s.referenzsatznummer, referenzsatznummer, sizeof referenzsatznummer);
  std::memcpy(s.startordner, lauf.startordner, sizeof lauf.startordner);
  s.folder = plat::current_folder();
  // Every test starts in millimetres with the standard widths, outside CSV
  // mode, on method 14 with gauge blocks.
  nachkomma = 4;
  feldbreite = 9;
  akt.zoll = 0;
  glob.csvmodus = 0;
  std::strcpy(feldtrenner, " ");
  amp.mv = 14;
  amp.satzart = 1;
  lauf.startordner[0] = '\0';
  plat::make_folder("temp");
}

void SetsTest::TearDown() {
  Saved& s = *saved_;
  amp = s.amp;
  akt = s.akt;
  glob = s.glob;
  messsystem = s.messsystem;
  satz = s.satz;
  satzwerte = s.satzwerte;
  zweitwerte = s.zweitwerte;
  basissatz = s.basissatz;
  std::memcpy(messpunkt, s.messpunkt, sizeof messpunkt);
  std::memcpy(endmasssoll, s.endmasssoll, sizeof endmasssoll);
  std::memcpy(endmassist, s.endmassist, sizeof endmassist);
  std::memcpy(endmasswahl, s.endmasswahl, sizeof endmasswahl);
  lauf.lehrentemperatur = s.lehrentemperatur;
  nachkomma = s.nachkomma;
  feldbreite = s.feldbreite;
  zweitmessung = s.zweitmessung;
  folgeanzahl = s.folgeanzahl;
  blocksortierung = s.blocksortierung;
  satztemperaturladen = s.satztemperaturladen;
  folgeschritt = s.folgeschritt;
  tempwert1 = s.tempwert1;
  tempwert2 = s.tempwert2;
  std::memcpy(feldtrenner, s.feldtrenner, sizeof feldtrenner);
  std::memcpy(referenzsatznummer, s.referenzsatznummer, sizeof referenzsatznummer);
  std::memcpy(lauf.startordner, s.startordner, sizeof lauf.startordner);
  plat::change_folder(plat::windows_path(s.folder).c_str());
}

int Aufruf::operator()(int action, int index, const char* pt, const char* qt, const char* rt,
                       const char* tt) {
  if (pt) std::strcpy(pb, pt), p = pb;
  if (qt) std::strcpy(qb, qt), q = qb;
  if (rt) std::strcpy(rb, rt), r = rb;
  if (tt) std::strcpy(tb, tt), t = tb;
  return fnl_SatzAktion(action, index, &p, &q, &r, &s, &t);
}

void put_i32(std::string& b, size_t at, int32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
}

void put_f64(std::string& b, size_t at, double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  for (int k = 0; k < 8; ++k) b[at + k] = static_cast<char>((bits >> (8 * k)) & 0xFF);
}

void put_text(std::string& b, size_t at, const char* text) {
  std::memcpy(&b[at], text, std::strlen(text) + 1);
}

std::string seite(int n) { return seitenzeile[n - 1]; }

}  // namespace kuvtest
