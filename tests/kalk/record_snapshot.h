// A copy of the core's records, taken when a test starts and put back when
// it ends, for tests that load damaged state files and so change nearly
// every record; the working folder is kept and restored the same way.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "kalk/records.h"
#include "platform/paths.h"

namespace kalktest {

class RecordSnapshot {
 public:
  RecordSnapshot() : folder_(plat::current_folder()) {
    using namespace kalk;
    keep(amp), keep(akt), keep(serie), keep(messsystem), keep(geraet), keep(konf);
    keep(bericht), keep(tempeinst), keep(seriell), keep(textaenderung), keep(ergebniswahl);
    keep(glob), keep(lauf), keep(intl), keep(nachkomma), keep(feldbreite);
    keep(parfeld), keep(feldcode), keep(uvknopf), keep(seitenzeile);
    keep(endmasssoll), keep(endmassist), keep(drahtreihen), keep(kugelsaetze);
    keep(messkraefte), keep(tabelle6), keep(einstellnormale), keep(frei8), keep(normal2einheit);
    keep(frei10), keep(endmasswahl), keep(drahtwahl), keep(kugelwahl), keep(satznamenblock);
    keep(zwischenendmassflag), keep(zwischengrenze1), keep(zwischengrenze2);
    keep(innenmessung), keep(feldauswahl), keep(frei22), keep(zahnradkugeln);
    keep(zahnradkugelwahl), keep(zahnradnamenblock), keep(satzflags), keep(normal2);
    keep(massstabausdehnung), keep(proportionalkorrektur), keep(referenznamenblock);
    keep(rollen), keep(rollenwahl), keep(normal1), keep(korrtab), keep(referenzsaetze);
    keep(referenzeinheit), keep(tprobe), keep(endmasssatznamen), keep(drahtreihennamen);
    keep(kugelsatznamen), keep(messsystembeschreibung), keep(zahnradsatznamen);
    keep(referenzsatznamen), keep(messerg), keep(messpunkt), keep(achswert);
  }
  ~RecordSnapshot() {
    for (const Kept& k : kept_) std::memcpy(k.where, k.bytes.data(), k.bytes.size());
    plat::change_folder(folder_.c_str());
  }
  RecordSnapshot(const RecordSnapshot&) = delete;
  RecordSnapshot& operator=(const RecordSnapshot&) = delete;

 private:
  struct Kept {
    void* where;
    std::vector<unsigned char> bytes;
  };
  template <class T> void keep(T& object) {
    const auto* p = reinterpret_cast<const unsigned char*>(&object);
    kept_.push_back({&object, std::vector<unsigned char>(p, p + sizeof object)});
  }
  std::string folder_;
  std::vector<Kept> kept_;
};

}  // namespace kalktest
