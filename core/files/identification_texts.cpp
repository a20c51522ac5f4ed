// Identification texts: the second identifier and the gauge identifier of
// the object, and the instrument identifier with its prefix and number part
// joined into the identifier of the protocol.
#include <algorithm>
#include <cstring>

#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "platform/text.h"

using namespace kalk;

namespace {

constexpr int kennung_gesamt = 18;  // prefix and number of the joined identifier

// Number text cut to 18 characters minus the prefix, joined after the prefix.
void kennung_verbinden(const char* nummer) {
  size_t frei = kennung_gesamt - std::min<size_t>(std::strlen(amp.kennungvorsatz), kennung_gesamt);
  char teil[sizeof amp.kennungnummer];
  plat::copy_text_n(teil, sizeof teil, nummer, frei);
  plat::copy_text(amp.kennungnummer, teil);
  char verbunden[kennung_gesamt + 1];
  plat::copy_text(verbunden, amp.kennungvorsatz);
  plat::append_text(verbunden, amp.kennungnummer);
  plat::copy_text(messsystem.kennung2, verbunden);
}

}  // namespace

// Identification texts: 0 hand out, 1 take the object texts, 2 hand out the
// instrument texts, 3 take them. p, q and r are the caller's text pointers;
// one that is null is neither read nor written (a missing text counts as
// empty).
extern "C" void fnv_SetIdentifikation(int a, char** p, char** q, char** r) {
  auto gegeben = [](char** t) -> const char* { return t && *t ? *t : ""; };
  switch (a) {
    case 0:
      if (p) *p = geraet.zweitkennung;
      if (q) *q = amp.kennung;
      break;
    case 1:
      plat::copy_text(geraet.zweitkennung, gegeben(p));
      plat::copy_text(amp.kennung, gegeben(q));
      break;
    case 2:
      if (p) *p = messsystem.kennung1;
      if (r) *r = amp.kennungvorsatz;
      kennung_verbinden(fnl_OptionWert(72) == 5 ? messsystem.kennung1 : amp.kennungnummer);
      if (q) *q = amp.kennungnummer;
      break;
    case 3:
      plat::copy_text(messsystem.kennung1, gegeben(p));
      plat::copy_text(amp.kennungvorsatz, gegeben(r));
      kennung_verbinden(gegeben(q));
      if (q) *q = amp.kennungnummer;
      break;
    default:
      break;
  }
}
