// Die Fensterhooks der Shell und der Tippbetrieb: die Plus- und Minustaste
// des Ziffernblocks fahren den Messständer, solange sie gehalten werden;
// ShowKopp legt das Rahmenfenster ab und holt es wieder.
#include <cstring>

#include "app/datenaustausch.h"
#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "kalk/kalk.h"

namespace {

// Virtuelle Tasten und Abtastcodes des Ziffernblocks.
constexpr uintptr_t vk_add = 0x6B;
constexpr uintptr_t vk_subtract = 0x6D;
constexpr int scan_minus = 0x4A;
constexpr int scan_plus = 0x4E;
// Tippzustände in .userdata von SttMeas1_1: 1 minus, 2 plus gedrückt;
// 3 minus, 4 plus gehalten (bei umgekehrter Anzeige).
constexpr int tipp_minus = 1;
constexpr int tipp_plus = 2;
constexpr int gehalten = 2;

// Ob die Nachricht ein Drücken oder Loslassen einer Taste ist.
bool taste(const DM_Message* m) { return m->message == DM_WM_KEYDOWN || m->message == DM_WM_KEYUP; }

// Hat das Hauptfenster ein Fokusobjekt?
bool hauptfenster_mit_fokus() {
  DM_Value v{};
  v.type = DT_object;
  if (!kit_aufrufe.DM_GetValue(kit_aufrufe.DM_PathToID(0, objekte::FKuv), AT_focus, 0, &v, 0))
    return false;
  return v.value.id != 0;
}

}  // namespace

// Hook der Bedienelemente: die Plus- und Minustaste gehen an den
// Tippbetrieb (0), alles andere an die Vorgabe des Kits.
int ISTastenHook(void* argument, DM_Message* meldung) {
  if (meldung && taste(meldung) && (meldung->wParam == vk_add || meldung->wParam == vk_subtract)) {
    ISTippbetrieb(meldung->message == DM_WM_KEYUP, meldung->wParam == vk_add);
    return 0;
  }
  return kit_aufrufe.DM_DefaultHook(DM_HOOK_CONTROL, argument, meldung);
}

// Hook der Fenster: merkt sich das erste Fenster als Rahmenfenster; die
// Tasten des Ziffernblocks (nach Abtastcode) gehen an den Tippbetrieb, alles
// andere (auch der Datenaustausch, den die Shell noch nicht bedient) an die
// Vorgabe des Kits.
int ISFensterHook(void* argument, DM_Message* meldung) {
  if (!meldung) return kit_aufrufe.DM_DefaultHook(DM_HOOK_TOPLEVEL, argument, meldung);
  if (!shell.rahmenfenster) shell.rahmenfenster = meldung->window;
  // Nachrichten des Datenaustauschs gehen an den Server und den Client.
  if (meldung->message >= DM_WM_DDE_FIRST && meldung->message <= DM_WM_DDE_LAST)
    return DDENachricht(meldung);
  int scan = static_cast<int>((static_cast<uintptr_t>(meldung->lParam) >> 16) & 0xFF);
  if (taste(meldung) && (scan == scan_minus || scan == scan_plus)) {
    ISTippbetrieb(meldung->message == DM_WM_KEYUP, scan != scan_minus);
    return 0;
  }
  return kit_aufrufe.DM_DefaultHook(DM_HOOK_TOPLEVEL, argument, meldung);
}

// Ein Tastenereignis des Tippbetriebs: beim ersten Drücken und beim
// Loslassen Ereignis 1 an FKuv (Argument: losgelassen) und den Ständer
// fahren oder anhalten; die Wiederholungen einer gehaltenen Taste tun nichts.
void ISTippbetrieb(bool losgelassen, bool plus) {
  int s = losgelassen ? 0 : HoleUserdata(objekte::SttMeas1_1);
  if (shell.instrumenttyp != 4) {
    if (shell.tipp_losgelassen) s = 0;
    shell.tipp_losgelassen = losgelassen ? 1 : 0;
  }
  if (plus) {
    if (s != tipp_plus + gehalten) s = tipp_plus;
  } else {
    if (s != tipp_minus + gehalten) s = tipp_minus;
  }
  if (s != tipp_minus && s != tipp_plus) return;
  if (!hauptfenster_mit_fokus() &&
      !(HoleVisible(objekte::FConf_Kurzanzeige) && HoleVisible(objekte::GboxDemoKurz_Geschw)))
    return;
  SendeEreignis(objekte::FKuv, losgelassen ? 1 : 0, ereignis_tippen);
  kern_aufrufe.fnl_A250fahren(plus ? 1 : 0, losgelassen ? 1 : 0);
  if (HoleValue(objekte::VzAnzeige) == -1) {
    // Gehalten merken; beim Loslassen wieder freigeben, sonst bliebe die
    // Taste nach dem ersten Drücken ohne Wirkung.
    SetzeUserdata(objekte::SttMeas1_1, losgelassen ? 0 : s + gehalten, 1);
  }
}

// Typ 1 legt das gemerkte Rahmenfenster ab, Typ 2 holt es wieder; das Kit
// kennt kein Ablegen, das Fenster wird verborgen und wieder gezeigt.
int ShowKopp(int typ) {
  if (typ != 1 && typ != 2) return 1;
  DM_ID dialog = kit_aufrufe.DM_PathToID(0, objekte::KUVXP);
  int anzahl = HoleZahlVon(dialog, AT_childcount);
  for (int i = 1; i <= anzahl; ++i) {
    DM_Value kind{};
    kind.type = DT_object;
    if (!kit_aufrufe.DM_GetValue(dialog, AT_child, i, &kind, 0)) continue;
    if (!shell.rahmenfenster || kit_aufrufe.DM_GetToolkitData(
                                    kind.value.id, DM_TOOLKIT_WINDOW_HANDLE) != shell.rahmenfenster)
      continue;
    SetzeZahlAn(kind.value.id, AT_visible, DT_boolean, typ == 2, 0, 2);
    break;
  }
  return 1;
}
