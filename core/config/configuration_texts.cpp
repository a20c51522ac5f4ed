// Language texts of the configuration services by section and number: the
// labels of the sub-method buttons, the captions of the special option and
// the label of the taper probing positions. The texts live in the slots of
// the core's language texts; this table says which slot holds which text.
#include <cstring>

#include "config/configuration_internal.h"
#include "kalk/records.h"
#include "platform/text.h"

namespace kalk {

// Language text section.number for the core's texts; the variant, measuring-means and field texts
// come from the core's own slots; "" when there is none.
const char* kerntext(int abschnitt, int nummer) {
  if (abschnitt == 6 && nummer >= 25 && nummer <= 35) return variantentext[nummer - 25];
  if (abschnitt == 5 && nummer >= 17 && nummer <= 23) return messmittelaufgabe[nummer - 17];
  if (abschnitt == 1 && nummer == 188) return feldtext[31];
  if (const char* t = sprachtext(abschnitt, nummer)) return t;
  return "";
}

// Copies the text into the caller's text buffer (of the return-text size), where there is one.
void text_zurueck(char** ziel, const char* text) {
  if (ziel && *ziel) plat::copy_text(*ziel, rueckgabetext_groesse, text);
}

}  // namespace kalk
