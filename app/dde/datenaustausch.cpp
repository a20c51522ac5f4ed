// Der Server des Datenaustauschs: Partnerarten nach dem Anwendungsnamen,
// INITIATE mit den Themen "MESSEN"/"MEASURE" und den Ende-Themen, EXECUTE als
// Auftrag, Ende des Auftrags mit ACK und TERMINATE des Partners.
#include <cstdio>
#include <cstring>
#include <map>

#include "app/datenaustausch.h"
#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektzugriff.h"
#include "app/shell.h"
#include "app/zustand.h"
#include "kalk/kalk.h"
#include "platform/clock.h"
#include "platform/dde.h"
#include "platform/dde_kit.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace dde = plat::dde;

namespace {

// Partnerarten nach dem Anwendungsnamen des INITIATE, in der Reihenfolge der
// Prüfung (der letzte Treffer gilt); mindestlaenge: so viele Zeichen muss der
// empfangene Name mindestens haben.
struct Partner {
  const char* name;
  int art;
  size_t mindestlaenge;
};
constexpr Partner partnertabelle[] = {
    {"MESYS3", 1, 1},   {"CALVIN", 2, 1}, {"MANAGER", 3, 1}, {"PMSYSTEM", 3, 1}, {"PRODV", 4, 1},
    {"QMSOFT", 6, 1},   {"AHP", 8, 1},    {"AHP1", 9, 4},    {"AHP2", 10, 4},
};

// Die Datei, mit der das Programm dem Partner der Art 5 meldet, dass sein
// Auftrag läuft.
constexpr const char* meldedatei = "breldungs.dat";

// Themen, die ein Gespräch öffnen, und Ende-Themen.
constexpr const char* messthemen[] = {"MESSEN", "MEASURE"};
constexpr const char* endethemen[] = {"ENDE_BREL_W", "ENDE_BREL"};

// Die Meldung an den Bediener, wenn der Partner während seines Auftrags
// gegangen ist.
constexpr const char* partner_fort_text =
    "Das Au\xDF" "ensystem hat die Verbindung w\xE4hrend des Auftrags verlassen. "
    "Die Messung bleibt offen, die aufgenommenen Punkte bleiben erhalten.";
constexpr const char* partner_fort_titel = "DASO-MS";

constexpr int ereignis_ende = 1002;
constexpr int ereignis_partnerauftrag = 1004;
constexpr int ereignis_auftrag_ahp2 = 1044;
constexpr int auftrag_frei = -1;
constexpr int auftrag_laeuft = -2;

DDEZustand g_zustand;
int g_eigener_externmodus = 0;

// Setzt die Partnerart des Datenaustauschs; die Messbildschirme lesen sie
// aus dem Zustand der Shell, wo sie auch nach dem Ende des Gesprächs bleibt.
void partnerart_setzen(int art) {
  g_zustand.partnerart = art;
  shell.dde_partnerart = art;
}

// Wahr, wenn text ein Anfangsstück von ganz ist (text nicht leer).
bool anfangsstueck(const char* text, const char* ganz) {
  size_t n = std::strlen(text);
  return n > 0 && n <= std::strlen(ganz) && std::strncmp(text, ganz, n) == 0;
}

// Ein Fenster-Handle als Nachrichtenwort und zurück.
uintptr_t fenster_wert(void* fenster) { return reinterpret_cast<uintptr_t>(fenster); }
void* als_fenster(uintptr_t wert) { return reinterpret_cast<void*>(wert); }

// Zeigt oder verbirgt ein Fenster der Shell nach seinem Fenster-Handle (das
// Hauptfenster FKuv ist das Fenster der Nachrichten).
void fenster_zeigen(void* fenster, int sichtbar) {
  DM_ID fkuv = kit_aufrufe.DM_PathToID(0, objekte::FKuv);
  if (fenster && fkuv && kit_aufrufe.DM_GetToolkitData(fkuv, DM_TOOLKIT_WINDOW_HANDLE) == fenster)
    SetzeVisible(objekte::FKuv, sichtbar, 0);
}

// Bestätigt dem Partner ein EXECUTE mit einem Status.
void ack_senden(void* an, void* von, int status, uintptr_t befehl) {
  dde::Pair p{static_cast<uintptr_t>(status), befehl};
  dde::post(an, dde::WM_DDE_ACK, fenster_wert(von), reinterpret_cast<intptr_t>(&p));
}

// Die Server unserer Client-Gespräche: Fenster -> 1 INITIATE bestätigt,
// 2 EXECUTE gesandt. Jeder Server hat sein eigenes Gespräch, so dass ein
// zweiter antwortender Server den Client nicht lahmlegt.
std::map<void*, int> g_clientgespraeche;
// Ob DDEStarten den Server der Schicht gestartet hat (bis DDEBeenden).
bool g_server_laeuft = false;

// Beendet den Server, den DDEStarten gestartet hat, ohne Nachrichten, wie
// ein neuer Prozess keinen hat; einen Server, den das Programm nicht
// gestartet hat, lässt es laufen.
void server_anhalten() {
  if (g_server_laeuft) dde::stop();
}

// Mit dem Wert beim Laden gemerkt, für das Zurücksetzen zwischen Testfällen;
// der laufende Server wird dabei beendet.
const bool zustand_gemerkt =
    kuvxp::zustand().keep(g_zustand, g_eigener_externmodus, g_clientgespraeche, g_server_laeuft) &&
    kuvxp::zustand().keep_reset(server_anhalten);

// WM_DDE_INITIATE eines Partners.
int initiate(const DM_Message& m) {
  DDEZustand& z = g_zustand;
  z.eigenes_fenster = m.window;
  const dde::Pair* namen = reinterpret_cast<const dde::Pair*>(m.lParam);
  if (!namen) return 0;
  char anwendung[dde_partnername_max + 1];
  if (dde::atom_name(namen->low, anwendung, sizeof anwendung) == 0 || z.client_zustand != 0) return 0;
  int art = DDEPartnerart(anwendung);
  if (art == 0) return 0;
  // Ein offener Auftrag gehört seinem Partner, bis der Bediener ihn beendet
  // hat: solange öffnet kein INITIATE ein Gespräch, mit und ohne offenes
  // Gespräch (auch wenn der Partner den Bus verlassen hat), und die
  // Partnerart des Auftrags bleibt. Nur das Ende-Thema wirkt noch.
  const bool auftrag_offen = z.auftrag == auftrag_laeuft;
  // Ein offenes Gespräch behält die Partnerart, mit der es geöffnet wurde.
  if (!z.gespraech && !auftrag_offen) partnerart_setzen(art);
  *z.externmodus = -1;
  ISStartoption();
  char thema[dde::max_atom_text + 1];
  if (dde::atom_name(namen->high, thema, sizeof thema) == 0) return 0;
  for (const char* ende : endethemen)
    if (anfangsstueck(thema, ende)) {
      DDETerminateMessen();
      break;
    }
  if (auftrag_offen) return 0;
  // Ein zweiter Partner wird nur neben einem Gespräch der Art 4 angenommen.
  if (z.gespraech && (art != 4 || z.partnerart != 4)) return 0;
  bool messthema = false;
  for (const char* t : messthemen) messthema = messthema || anfangsstueck(thema, t);
  if (!messthema) return 0;
  dde::Pair antwort{dde::add_atom(dde_anwendung), namen->high};
  if (dde::send(als_fenster(m.wParam), dde::WM_DDE_ACK, fenster_wert(z.eigenes_fenster),
                reinterpret_cast<intptr_t>(&antwort))) {
    z.gespraech = 1;
    z.partnerfenster = als_fenster(m.wParam);
    partnerart_setzen(art);
  } else {
    dde::delete_atom(antwort.low);
  }
  return 0;
}

// WM_DDE_EXECUTE: nur im offenen Gespräch von seinem Partner, mit einem
// geprüften Auftragstext; alles andere wird abgelehnt und startet nichts.
int execute(const DM_Message& m) {
  DDEZustand& z = g_zustand;
  void* absender = als_fenster(m.wParam);
  uintptr_t befehl = static_cast<uintptr_t>(m.lParam);
  if (!z.gespraech || absender != z.partnerfenster) return 0;
  const char* text = dde::global_lock(befehl);
  if (!text || !DDEAuftragstextPruefen(text)) {
    ack_senden(absender, m.window, 0, befehl);
    return 0;
  }
  if (z.partnerart < 1 || z.partnerart > 11) partnerart_setzen(1);
  z.ende_angefordert = 0;
  z.execute_absender = absender;
  z.befehl = befehl;
  plat::copy_text(z.auftragstext, text);
  if (z.partnerart == 8 || z.partnerart == 9 || z.partnerart == 10) {
    ack_senden(absender, m.window, text ? static_cast<int>(dde::ack_positive) : 0, befehl);
  }
  DDEAuftragStarten(m.window, 0, absender);
  return 0;
}

// WM_DDE_ACK: in der Rolle des Clients der Fortgang des Gesprächs mit dem
// Server, der es sendet; sonst ohne Bedeutung.
int ack(const DM_Message& m) {
  DDEZustand& z = g_zustand;
  void* server = als_fenster(m.wParam);
  auto it = g_clientgespraeche.find(server);
  if (it == g_clientgespraeche.end()) {
    if (z.client_zustand != 1) return 0;
    it = g_clientgespraeche.emplace(server, 1).first;
  }
  if (it->second < 2 && DDEClientExecute(server)) {
    it->second = 2;
    z.client_zustand = 2;
    z.client_frist = plat::ticks_ms() + dde_client_wartezeit_ms;
  } else {
    dde::post(server, dde::WM_DDE_TERMINATE, fenster_wert(z.eigenes_fenster), 0);
    g_clientgespraeche.erase(it);
    if (g_clientgespraeche.empty()) z.client_zustand = 0;
  }
  return 1;
}

// Gibt die Client-Gespräche auf, wenn die Bestätigung des EXECUTE länger
// ausbleibt als dde_client_wartezeit_ms: jeder Server bekommt das TERMINATE
// des Clients, und der Client ist wieder frei. Geprüft wird vor jeder
// Nachricht des Datenaustauschs, so dass das INITIATE des nächsten Partners
// wieder beantwortet wird.
void client_frist_pruefen() {
  DDEZustand& z = g_zustand;
  if (z.client_zustand != 2 || plat::ticks_ms() < z.client_frist) return;
  for (auto& [server, stand] : g_clientgespraeche)
    dde::post(server, dde::WM_DDE_TERMINATE, fenster_wert(z.eigenes_fenster), 0);
  g_clientgespraeche.clear();
  z.client_zustand = 0;
}

// WM_DDE_TERMINATE: nur der Partner des offenen Gesprächs beendet es (und
// für die meisten Partnerarten das Programm).
int terminate(const DM_Message& m) {
  DDEZustand& z = g_zustand;
  void* partner = als_fenster(m.wParam);
  dde::post(partner, dde::WM_DDE_TERMINATE, fenster_wert(z.eigenes_fenster), 0);
  if (g_clientgespraeche.erase(partner)) {
    if (g_clientgespraeche.empty()) z.client_zustand = 0;
    return 0;
  }
  if (!z.gespraech || partner != z.partnerfenster) return 0;
  // Ein Partner, der während seines Auftrags den Bus verlassen hat, beendet
  // nur das Gespräch: die Messung und ihre Punkte bleiben, der Bediener
  // erfährt es.
  if (m.lParam == dde::partner_left && z.auftrag == auftrag_laeuft) {
    z.gespraech = 0;
    z.partnerfenster = nullptr;
    plat::message_box(partner_fort_text, partner_fort_titel, plat::MB_ICONWARNING);
    return 0;
  }
  if (z.partnerart == 4 && !z.ende_angefordert) {
    z.ende_angefordert = 1;
    return 0;
  }
  z.gespraech = 0;
  z.partnerfenster = nullptr;
  if (z.partnerart != 8 && z.partnerart != 10) {
    kern_aufrufe.fnl_KuvDaten(0);
    kit_aufrufe.DM_StopDialog(kit_aufrufe.DM_PathToID(0, objekte::KUVXP));
  }
  return 0;
}

}  // namespace

// Der Zustand des Datenaustauschs.
DDEZustand& dde_zustand() { return g_zustand; }

// Zustand wie beim Programmstart.
void DDEZustandZuruecksetzen() {
  int* merker = g_zustand.externmodus;
  g_zustand = DDEZustand{};
  g_zustand.externmodus = merker ? merker : &g_eigener_externmodus;
  shell.dde_partnerart = 0;
  g_clientgespraeche.clear();
}

// Partnerart nach dem empfangenen Anwendungsnamen, 0 für keinen Partner.
int DDEPartnerart(const char* anwendung) {
  size_t n = anwendung ? strnlen(anwendung, dde_partnername_max) : 0;
  int art = 0;
  if (n == 0) return 0;
  for (const Partner& p : partnertabelle)
    if (n >= p.mindestlaenge && n <= std::strlen(p.name) && std::strncmp(anwendung, p.name, n) == 0) art = p.art;
  return art;
}

// Startet den Datenaustausch für das Fenster der Nachrichten.
int DDEStarten(void* fenster, int* externmodus) {
  DDEZustandZuruecksetzen();
  if (externmodus) g_zustand.externmodus = externmodus;
  dde::use_dialog_kit();
  if (!dde::start()) return 0;
  g_server_laeuft = true;
  dde::set_receiver(nullptr);
  dde::serve(dde_anwendung, fenster);
  for (const Partner& p : partnertabelle) dde::serve(p.name, fenster);
  return 1;
}

// Beendet den Datenaustausch.
void DDEBeenden() {
  g_zustand.gespraech = 0;
  g_zustand.partnerfenster = nullptr;
  g_clientgespraeche.clear();
  dde::stop();
  g_server_laeuft = false;
}

// Eine Nachricht des Fenster-Hooks.
int DDENachricht(DM_Message* m) {
  if (!m) return 0;
  if (!g_zustand.externmodus) g_zustand.externmodus = &g_eigener_externmodus;
  client_frist_pruefen();
  switch (m->message) {
    case dde::WM_DDE_INITIATE:
      return initiate(*m);
    case dde::WM_DDE_EXECUTE:
      return execute(*m);
    case dde::WM_DDE_ACK:
      return ack(*m);
    case dde::WM_DDE_TERMINATE:
      return terminate(*m);
    default:
      return 0;  // ADVISE, UNADVISE, DATA, REQUEST, POKE: ohne Antwort
  }
}

// Prüft einen Auftragstext eines Partners.
int DDEAuftragstextPruefen(const char* text) {
  if (!text) return 0;
  size_t n = strnlen(text, dde_auftragstext_max + 1);
  if (n > dde_auftragstext_max) return 0;
  for (size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return 0;
  }
  return 1;
}

// Lässt den Kern den Auftrag lesen und startet ihn.
int DDEAuftragStarten(void* fenster, int ignoriert, void* partnerfenster) {
  (void)ignoriert;
  DDEZustand& z = g_zustand;
  int ergebnis = kern_aufrufe.fnl_PmueFileLesen(z.partnerart);
  if (z.partnerart == 1 && ergebnis != 0) {
    ack_senden(partnerfenster, fenster, 0, z.befehl);
    return ergebnis;
  }
  DDEMessen(fenster, 0, partnerfenster);
  return ergebnis;
}

// Die Außensteuerung im Dialog: Variable GCD, Gruppe GboxNextA4, Knopf
// PushNextA8, Schließbarkeit von FKuv.
int ISStartoption(void) {
  DDEZustand& z = g_zustand;
  if (!z.externmodus) z.externmodus = &g_eigener_externmodus;
  bool aussen = *z.externmodus != 0 && z.partnerart > 1;
  SetzeValue(objekte::KUVXP_GCD, aussen ? -3 : *z.externmodus, 2);
  if (aussen) {
    SetzeVisible(objekte::GboxNextA4, 1, 0);
    if (z.partnerart == 2) SetzeText(objekte::PushNextA8, "CALVIN", 0);
  }
  SetzeCloseable(objekte::FKuv, *z.externmodus == 0 ? 1 : 0);
  return 0;
}

// Start (k = 0) und Ende (k > 0) eines Auftrags eines Außensystems.
int DDEMessen(void* fenster, int k, void* partnerfenster) {
  DDEZustand& z = g_zustand;
  if (k == 0) {
    z.messen_fenster = fenster;
    z.messen_partner = partnerfenster;
    int merker = 1;
    // Der Rückgabecode des Auftrags (kein Wertezähler): das Ereignis trägt
    // ihn als Fehlernummer.
    int n = kern_aufrufe.fni_MesysPoke(&merker);
    if (z.partnerart > 1) merker = 0;
    int ereignis = ereignis_partnerauftrag;
    if (z.partnerart == 10) {
      ereignis = ereignis_auftrag_ahp2;
      plat::remove_file("brel-1.db");
      plat::remove_file("brel-2.db");
    }
    char fehler[32];
    std::snprintf(fehler, sizeof fehler, "Fehler  %d", n);
    DM_Value argumente[3]{};
    argumente[0].type = DT_integer;
    argumente[0].value.integer = n;
    argumente[1].type = DT_integer;
    argumente[1].value.integer = merker;
    argumente[2].type = DT_string;
    argumente[2].value.string = fehler;
    kit_aufrufe.DM_QueueExtEvent(kit_aufrufe.DM_PathToID(0, objekte::FKuv), ereignis, 3, argumente,
                                 0);
    if (z.partnerart != 10) fenster_zeigen(z.messen_fenster, 1);
    z.auftrag = auftrag_laeuft;
    return 1;
  }
  fenster_zeigen(z.messen_fenster, 0);
  if (z.partnerart == 5) {
    // Eine Textzeile mit Windows-Zeilenende, ganz oder gar nicht.
    constexpr char meldung[] = "1\r\n";
    if (!plat::write_file_replacing(meldedatei, {{meldung, sizeof meldung - 1}}))
      datei_nicht_geschrieben(meldedatei);
  }
  if (z.auftrag == auftrag_laeuft) {
    if (z.partnerart == 8 || z.partnerart == 10) {
      DDEClientStarten();
      fenster_zeigen(fenster, 0);
    } else {
      if (z.partnerart == 1) kern_aufrufe.fnv_ZuMesys(k - 1);
      ack_senden(z.messen_partner, z.messen_fenster, 0, z.befehl);
    }
  }
  z.auftrag = auftrag_frei;
  return 1;
}

// Verbirgt das Fenster eines Dialogobjekts.
int DDEEndeMessen(DM_ID objekt) { return SetzeZahlAn(objekt, AT_visible, DT_boolean, 0); }

// Das Ende-Ereignis eines Partners an FKuv.
int DDETerminateMessen(void) { return SendeEreignis(objekte::FKuv, 10, ereignis_ende); }
