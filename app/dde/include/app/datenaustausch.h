// Datenaustausch der Shell mit Außensystemen (DDE): der Server unter den
// Partnernamen, die Aufträge als EXECUTE, die Ende-Themen und der Client zum
// Partner aus "ahp.ini". Die Nachrichten kommen über den Fenster-Hook der
// Shell (ISFensterHook) als Windows-DDE-Nachrichten an.
#pragma once
#include <cstddef>
#include <cstdint>

#include "dialogkit/dialogkit.h"

// Anwendungsname, unter dem die Shell antwortet.
constexpr const char* dde_anwendung = "BREL_W";
// Längster Anwendungsname eines Partners, der gelesen wird.
constexpr size_t dde_partnername_max = 15;
// Längster Auftragstext eines Partners, der angenommen wird.
constexpr size_t dde_auftragstext_max = 255;
// Befehlstext, den der Client dem Partner aus "ahp.ini" schickt (höchstens
// 20 Zeichen).
constexpr const char* dde_client_befehl = "[MESSUNG_BEENDET]";
// Wie lange der Client auf die Bestätigung seines EXECUTE wartet; danach
// beendet er seine Gespräche, damit ein Server, der nie antwortet, nicht
// jedes spätere INITIATE unbeantwortet lässt.
constexpr int dde_client_wartezeit_ms = 5000;

// Zustand des Datenaustauschs (nur im Thread der Oberfläche).
struct DDEZustand {
  int partnerart = 0;             // 0: kein Außensystem
  int* externmodus = nullptr;     // Außensteuerungs-Merker der Shell (0 oder -1)
  void* eigenes_fenster = nullptr;
  int gespraech = 0;              // 1: ein Gespräch als Server ist offen
  void* partnerfenster = nullptr; // Partner des offenen Gesprächs
  void* execute_absender = nullptr;
  uintptr_t befehl = 0;           // Befehls-Handle des letzten EXECUTE
  char auftragstext[dde_auftragstext_max + 1] = {};
  int auftrag = -1;               // -1 frei, -2 ein Auftrag läuft
  int ende_angefordert = 0;       // Partnerart 4: erstes TERMINATE gesehen
  int client_zustand = 0;         // 0 frei, 1 INITIATE ausgesandt, 2 EXECUTE gesandt
  int client_execute_gesandt = 0;
  uint64_t client_frist = 0;       // Zustand 2: Ende des Wartens (plat::ticks_ms)
  void* messen_fenster = nullptr;  // von DDEMessen beim Auftragsstart gemerkt
  void* messen_partner = nullptr;
};

// Der Zustand des Datenaustauschs.
DDEZustand& dde_zustand();
// Setzt den Zustand zurück wie beim Programmstart (der Außensteuerungs-
// Merker bleibt verbunden).
void DDEZustandZuruecksetzen();

// Startet den Datenaustausch: verbindet mit dem Sitzungsbus und beansprucht
// "BREL_W" und die Namen der Partnerarten für das Fenster, das die
// Nachrichten bekommt (das Hauptfenster der Shell). externmodus zeigt auf den
// Außensteuerungs-Merker der Shell. 1, wenn der Bus erreichbar war, sonst 0.
int DDEStarten(void* fenster, int* externmodus);
// Beendet den Datenaustausch (am Ende von AppMain): Gesprächsmerker und
// Partnerfenster gelöscht, Namen freigegeben.
void DDEBeenden();

// Behandelt eine DDE-Nachricht des Fenster-Hooks (WM_DDE_INITIATE bis
// WM_DDE_EXECUTE). Ergebnis: 1 für ein ACK in der Rolle des Clients, sonst 0.
int DDENachricht(DM_Message* nachricht);

// Gebundene Callbacks des Dialogs.
extern "C" {
int ISStartoption(void);
int DDEMessen(void* fenster, int k, void* partnerfenster);
int DDEEndeMessen(DM_ID objekt);
int DDETerminateMessen(void);
}

// Interne Schritte, einzeln aufrufbar.
int DDEPartnerart(const char* anwendung);
int DDEAuftragStarten(void* fenster, int ignoriert, void* partnerfenster);
void DDEClientStarten();
int DDEClientExecute(void* serverfenster);
// Liest Anwendungs- und Themenname des Clients aus "ahp.ini" (das leer
// angelegt wird, wenn es fehlt).
void DDEAhpIniLesen(char* anwendung, size_t anwendung_groesse, char* thema, size_t thema_groesse);
// Prüft einen Auftragstext eines Partners: höchstens dde_auftragstext_max
// Zeichen, nur druckbare Zeichen. 1 angenommen, 0 abgelehnt.
int DDEAuftragstextPruefen(const char* text);
