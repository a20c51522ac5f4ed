// Der Client des Datenaustauschs: am Ende eines Auftrags der Partnerarten 8
// und 10 ein Gespräch mit Anwendung und Thema aus "ahp.ini", ein EXECUTE und
// das TERMINATE.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "app/datenaustausch.h"
#include "platform/dde.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace dde = plat::dde;

namespace {

constexpr const char* ahp_datei = "ahp.ini";
constexpr size_t ahp_zeile_max = 256;
constexpr size_t client_anwendung_max = 47;
constexpr size_t client_thema_max = 23;
constexpr size_t client_befehl_max = 20;
constexpr const char* standard_anwendung = "AHzINIFILE1           ";
constexpr const char* standard_thema = "AHzINIFILE2           ";

}  // namespace

// Liest Anwendung und Thema des Clients aus "ahp.ini": Leerzeichen jeder
// Zeile entfernt, "SERVICE=" und "TOPIC=" ohne Rücksicht auf Groß- und
// Kleinschreibung, die letzte Zeile gilt; zu lange Werte werden gekürzt.
void DDEAhpIniLesen(char* anwendung, size_t anwendung_groesse, char* thema, size_t thema_groesse) {
  char a[client_anwendung_max + 1], t[client_thema_max + 1];
  plat::copy_text(a, standard_anwendung);
  plat::copy_text(t, standard_thema);
  FILE* f = plat::open_file(ahp_datei, "rb");
  if (!f) {
    if (FILE* neu = plat::open_file(ahp_datei, "wb")) std::fclose(neu);
  } else {
    char zeile[ahp_zeile_max];
    while (std::fgets(zeile, sizeof zeile, f)) {
      char ohne[ahp_zeile_max];
      size_t n = 0;
      for (const char* c = zeile; *c && *c != '\n' && *c != '\r'; ++c)
        if (*c != ' ') ohne[n++] = *c;
      ohne[n] = '\0';
      if (plat::compare_nocase_n(ohne, "SERVICE=", 8) == 0) plat::copy_text(a, ohne + 8);
      if (plat::compare_nocase_n(ohne, "TOPIC=", 6) == 0) plat::copy_text(t, ohne + 6);
    }
    std::fclose(f);
  }
  plat::copy_text(anwendung, anwendung_groesse, a);
  plat::copy_text(thema, thema_groesse, t);
}

// Öffnet das Client-Gespräch: INITIATE an alle Server der Anwendung aus
// "ahp.ini"; ihre Bestätigung führt über den Fenster-Hook zum EXECUTE.
void DDEClientStarten() {
  DDEZustand& z = dde_zustand();
  char anwendung[client_anwendung_max + 1], thema[client_thema_max + 1];
  DDEAhpIniLesen(anwendung, sizeof anwendung, thema, sizeof thema);
  dde::Pair namen{dde::add_atom(anwendung), dde::add_atom(thema)};
  z.client_execute_gesandt = 0;
  z.client_zustand = 1;
  intptr_t antwort = dde::send(dde::broadcast_window(), dde::WM_DDE_INITIATE,
                               reinterpret_cast<uintptr_t>(z.eigenes_fenster), reinterpret_cast<intptr_t>(&namen));
  if (!antwort || z.client_zustand == 1) z.client_zustand = antwort && z.client_zustand == 2 ? 2 : 0;
  dde::delete_atom(namen.low);
  dde::delete_atom(namen.high);
}

// Schickt dem Server einmal je Client-Gespräch den Befehl. 1 gesandt, 0 wenn
// er schon gesandt war oder der Block fehlt.
int DDEClientExecute(void* serverfenster) {
  DDEZustand& z = dde_zustand();
  if (z.client_execute_gesandt) return 0;
  uintptr_t block = dde::global_alloc(client_befehl_max + 1);
  char* text = dde::global_lock(block);
  if (!text) return 0;
  plat::copy_text(text, client_befehl_max + 1, dde_client_befehl);
  dde::global_unlock(block);
  if (!dde::post(serverfenster, dde::WM_DDE_EXECUTE, reinterpret_cast<uintptr_t>(z.eigenes_fenster),
                 static_cast<intptr_t>(block))) {
    dde::global_free(block);
    return 0;
  }
  z.client_execute_gesandt = 1;
  return 1;
}
