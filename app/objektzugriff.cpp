// Zugriff der Shell auf die Dialogobjekte über die Aufrufe des Dialog-Kits:
// Name auflösen (bei jedem Aufruf neu, ohne Zwischenspeicher), Wertsatz
// füllen, setzen oder lesen. Texte des Kits werden kopiert, nie gehalten.
// Dazu die Namen der nummerierten Objekte einer Familie.
#include "app/objektzugriff.h"
#include "app/nachbarn.h"
#include "app/objekte.h"
#include "app/objektfamilien.h"
#include "app/shell.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "dialogkit/dialogkit.h"
#include "platform/text.h"

namespace {

// Puffer, in den SetzeNachArt einen Text vor dem Setzen kopiert.
constexpr size_t nachart_puffer = 184;

// Die Gruppen, deren innere Objekte die Startkonfiguration nicht anfassen
// darf: HoleChildcount meldet für sie 0 Kinder.
const char* const gesperrte_gruppen[] = {
    objekte::Gb_G45Balken,       objekte::Gb_G45X,    objekte::GboxxWert_K, objekte::GboxAnzeige_K,
    objekte::GboxUmkehrpunkt_K2, objekte::GboxTasten, objekte::GboxXquer_K, objekte::GboxDemoXZ_K,
    objekte::GboxAnzeigeZplus,
};

// Setzoption des Kits zur Option der Shell (1 wird 2).
int setzoption(int option) { return option == 1 ? 2 : 0; }

// Setzt ein Attribut mit einem Ganzzahl-, Wahrheits- oder Aufzählungswert.
int setze_zahl(const char* name, DM_Attribute attribut, uint8_t typ, int wert, int index, int option) {
  return SetzeZahlAn(kit_aufrufe.DM_PathToID(0, name), attribut, typ, wert, index, option);
}

// Setzt ein Textattribut.
int setze_text(const char* name, DM_Attribute attribut, const char* text, int index) {
  DM_Value v{};
  v.type = DT_string;
  v.value.string = const_cast<char*>(text ? text : "");
  return kit_aufrufe.DM_SetValue(kit_aufrufe.DM_PathToID(0, name), attribut, index, &v, 0);
}

// Setzt ein Attribut auf eine Ressource des Dialogs (Farbe, Kachel).
int setze_ressource(const char* name, DM_Attribute attribut, uint8_t typ, const char* ressource) {
  return SetzeKennung(name, attribut, typ, kit_aufrufe.DM_PathToID(0, ressource));
}

// Liest ein Attribut vom Typ typ in v; false, wenn das Kit nicht antwortet.
bool hole_wert(const char* name, DM_Attribute attribut, uint8_t typ, DM_Value& v) {
  v = DM_Value{};
  v.type = typ;
  return kit_aufrufe.DM_GetValue(kit_aufrufe.DM_PathToID(0, name), attribut, 0, &v, 0) != 0;
}

// Liest ein Zahlenattribut; 0, wenn das Kit nicht antwortet.
int hole_zahl(const char* name, DM_Attribute attribut) {
  return HoleZahlVon(kit_aufrufe.DM_PathToID(0, name), attribut);
}

}  // namespace

// Setzt ein Attribut des Objekts mit der Kennung objekt auf einen Ganzzahl-,
// Wahrheits- oder Aufzählungswert vom Typ typ; das Ergebnis des Kits.
int SetzeZahlAn(DM_ID objekt, DM_Attribute attribut, uint8_t typ, int wert, int index, int option) {
  DM_Value v{};
  v.type = typ;
  v.value.integer = wert;
  return kit_aufrufe.DM_SetValue(objekt, attribut, index, &v, option);
}

// Liest ein Zahlenattribut des Objekts mit der Kennung objekt; 0, wenn das
// Kit nicht antwortet.
int HoleZahlVon(DM_ID objekt, DM_Attribute attribut, int index) {
  DM_Value v{};
  v.type = DT_integer;
  return kit_aufrufe.DM_GetValue(objekt, attribut, index, &v, 0) ? v.value.integer : 0;
}

// Setzt ein Attribut auf eine Kennung des Kits (Farbe, Kachel) vom Typ typ.
int SetzeKennung(const char* name, DM_Attribute attribut, uint8_t typ, DM_ID kennung) {
  DM_Value v{};
  v.type = typ;
  v.value.id = kennung;
  return kit_aufrufe.DM_SetValue(kit_aufrufe.DM_PathToID(0, name), attribut, 0, &v, 0);
}

// Die Kennung des Kits in einem Attribut vom Typ typ; 0, wenn das Kit nicht
// antwortet.
DM_ID HoleKennung(const char* name, DM_Attribute attribut, uint8_t typ) {
  DM_Value v;
  return hole_wert(name, attribut, typ, v) ? v.value.id : 0;
}

// Setzt .text, .content, .title oder den Textwert einer Variablen.
int SetzeText(const char* name, const char* text, int index) { return setze_text(name, AT_text, text, index); }

// Setzt einen Text unter der Attributnummer aus der Sprachtabelle.
void SetzeAttr(const char* name, const char* text, int index, int attribut) {
  setze_text(name, static_cast<DM_Attribute>(attribut), text, index);
}

// Setzt .content.
int SetzeInhalt(const char* name, const char* text, int index) { return setze_text(name, AT_content, text, index); }

// Setzt .title.
int SetzeTitle(const char* name, const char* text, int index) { return setze_text(name, AT_title, text, index); }

// Setzt .value als Text.
void SetzeValueText(const char* name, const char* text) { setze_text(name, AT_value, text, 0); }

// Setzt .value; Option 1 gibt dem Kit die Setzoption 2.
int SetzeValue(const char* name, int wert, int option) {
  return setze_zahl(name, AT_value, DT_integer, wert, 0, setzoption(option));
}

// Liest .value als Ganzzahl.
int HoleValue(const char* name) { return hole_zahl(name, AT_value); }

// Setzt .visible; Option 1 gibt dem Kit die Setzoption 2.
int SetzeVisible(const char* name, int wert, int option) {
  return setze_zahl(name, AT_visible, DT_boolean, wert != 0, 0, setzoption(option));
}

// Die übrigen Setzer und Leser: je ein Attribut mit seinem Typ, Setzoption 0.
int HoleVisible(const char* name) { return hole_zahl(name, AT_visible); }
int SetzeSensitive(const char* name, int wert) { return setze_zahl(name, AT_sensitive, DT_boolean, wert != 0, 0, 0); }
int SetzeActive(const char* name, int wert) { return setze_zahl(name, AT_active, DT_boolean, wert != 0, 0, 0); }
int HoleActive(const char* name) { return hole_zahl(name, AT_active); }
int SetzeVsbVisible(const char* name, int wert) { return setze_zahl(name, AT_vsb_visible, DT_boolean, wert != 0, 0, 0); }
int SetzeCloseable(const char* name, int wert) { return setze_zahl(name, AT_closeable, DT_boolean, wert != 0, 0, 0); }
int SetzeMoveable(const char* name, int wert) { return setze_zahl(name, AT_moveable, DT_boolean, wert != 0, 0, 0); }
int SetzeSizeable(const char* name, int wert) { return setze_zahl(name, AT_sizeable, DT_boolean, wert != 0, 0, 0); }
int SetzeXleft(const char* name, int wert) { return setze_zahl(name, AT_xleft, DT_integer, wert, 0, 0); }
int HoleXleft(const char* name) { return hole_zahl(name, AT_xleft); }
int SetzeYtop(const char* name, int wert) { return setze_zahl(name, AT_ytop, DT_integer, wert, 0, 0); }
int HoleYtop(const char* name) { return hole_zahl(name, AT_ytop); }
int SetzeWidth(const char* name, int wert) { return setze_zahl(name, AT_width, DT_integer, wert, 0, 0); }
int HoleWidth(const char* name) { return hole_zahl(name, AT_width); }
int SetzeHeight(const char* name, int wert) { return setze_zahl(name, AT_height, DT_integer, wert, 0, 0); }
int HoleHeight(const char* name) { return hole_zahl(name, AT_height); }
int SetzeXraster(const char* name, int wert) { return setze_zahl(name, AT_xraster, DT_integer, wert, 0, 0); }
int HoleXraster(const char* name) { return hole_zahl(name, AT_xraster); }
int SetzeYraster(const char* name, int wert) { return setze_zahl(name, AT_yraster, DT_integer, wert, 0, 0); }
int HoleYraster(const char* name) { return hole_zahl(name, AT_yraster); }

// Setzt .userdata; Option 1 gibt dem Kit die Setzoption 2.
int SetzeUserdata(const char* name, int wert, int option) {
  return setze_zahl(name, AT_userdata, DT_integer, wert, 0, setzoption(option));
}

// Liest .userdata; die weiteren Setzer und Leser wie oben.
int HoleUserdata(const char* name) { return hole_zahl(name, AT_userdata); }
int SetzeActiveitem(const char* name, int wert) { return setze_zahl(name, AT_activeitem, DT_integer, wert, 0, 0); }
int HoleActiveitem(const char* name) { return hole_zahl(name, AT_activeitem); }
int SetzeTopitem(const char* name, int wert) { return setze_zahl(name, AT_topitem, DT_integer, wert, 0, 0); }
int SetzeItemcount(const char* name, int wert) { return setze_zahl(name, AT_itemcount, DT_integer, wert, 0, 0); }
int SetzeMaxchars(const char* name, int wert) { return setze_zahl(name, AT_maxchars, DT_integer, wert, 0, 0); }
int SetzeDefbutton(const char* name, int wert) { return setze_zahl(name, AT_defbutton, DT_integer, wert, 0, 0); }
int SetzeIcon(const char* name, int wert) { return setze_zahl(name, AT_icon, DT_enum, wert, 0, 0); }
int SetzeButton(const char* name, int wert, int index) { return setze_zahl(name, AT_button, DT_enum, wert, index, 0); }
int SetzeBgc(const char* name, const char* farbe) { return setze_ressource(name, AT_bgc, DT_color, farbe); }
int SetzePicture(const char* name, const char* kachel) { return setze_ressource(name, AT_picture, DT_tile, kachel); }

// Kopiert den Inhalt (Index 0) begrenzt in den Puffer des Aufrufers.
int HoleContent(const char* name, char* puffer, size_t groesse) {
  DM_Value v{};
  v.type = DT_string;
  if (kit_aufrufe.DM_GetValue(kit_aufrufe.DM_PathToID(0, name), AT_content, 0, &v, 0) == 1 &&
      v.type == DT_string) {
    plat::copy_text(puffer, groesse, v.value.string);
    return 1;
  }
  plat::copy_text(puffer, groesse, "");
  return 0;
}

// Bezeichnung eines Objekts, auf 24 Zeichen gekürzt; leer, wenn das Kit
// keine liefert.
void HoleBezeichnung(DM_ID objekt, char* puffer) {
  DM_Value bezeichnung{};
  bezeichnung.type = DT_string;
  plat::copy_text(puffer, objektname_max + 1, "");
  if (!kit_aufrufe.DM_GetValue(objekt, AT_label, 0, &bezeichnung, 0) ||
      bezeichnung.type != DT_string || !bezeichnung.value.string)
    return;
  plat::copy_text_n(puffer, objektname_max + 1, bezeichnung.value.string, objektname_max);
}

// Bezeichnung des Kindes index (ab 1), auf 24 Zeichen gekürzt.
void HoleChildName(const char* name, char* puffer, int index) {
  DM_Value kind{};
  kind.type = DT_object;
  plat::copy_text(puffer, objektname_max + 1, "");
  if (!kit_aufrufe.DM_GetValue(kit_aufrufe.DM_PathToID(0, name), AT_child, index, &kind, 0)) return;
  HoleBezeichnung(kind.value.id, puffer);
}

// Anzahl der Kinder; 0 für die gesperrten Gruppen.
int HoleChildcount(const char* name) {
  for (const char* gruppe : gesperrte_gruppen)
    if (name && std::strcmp(name, gruppe) == 0) return 0;
  return hole_zahl(name, AT_childcount);
}

// Setzt nach Art: 1 Text, 3 Sichtbarkeit, 4 Wert, 5 Schließbarkeit.
void SetzeNachArt(int art, const char* name, const char* text, int wert, int option) {
  switch (art) {
    case 1: {
      char puffer[nachart_puffer];
      plat::copy_text(puffer, text);
      SetzeText(name, puffer, 0);
      break;
    }
    case 3: SetzeVisible(name, wert, option); break;
    case 4: SetzeValue(name, wert, option); break;
    case 5: setze_zahl(name, AT_closeable, DT_boolean, wert != 0, 0, setzoption(option)); break;
    default: break;
  }
}

// Füllt eine Liste aus einer mit einem Nullzeiger endenden Textliste, wählt
// den gewünschten Eintrag (1, wenn es ihn nicht gibt) und zeigt sie; eine
// leere Liste wird verborgen, Inhalt und Auswahl bleiben.
void FuelleListe(const char* name, int ignoriert, int auswahl, char** liste) {
  (void)ignoriert;
  int anzahl = 0;
  while (liste && liste[anzahl]) ++anzahl;
  if (anzahl == 0) {
    SetzeVisible(name, 0, 0);
    return;
  }
  std::vector<DM_Content> eintraege(static_cast<size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i) {
    eintraege[i] = DM_Content{};
    eintraege[i].string = liste[i];
  }
  kit_aufrufe.DM_SetContent(kit_aufrufe.DM_PathToID(0, name), 0, nullptr, eintraege.data(), anzahl,
                            2);
  SetzeActiveitem(name, auswahl > anzahl ? 1 : auswahl);
  SetzeVisible(name, 1, 0);
}

// Schickt dem Objekt das Ereignis mit einem Ganzzahlargument.
int SendeEreignis(const char* name, int wert, int ereignis) {
  DM_Value argument{};
  argument.type = DT_integer;
  argument.value.integer = wert;
  return kit_aufrufe.DM_QueueExtEvent(kit_aufrufe.DM_PathToID(0, name), ereignis, 1, &argument, 0);
}

// Der Name "stamm" + Nummer + Nachsilbe eines Objekts der Familie in den Puffer.
const char* nummeriert(char* puffer, size_t groesse, const Objektfamilie& familie, int nummer) {
  text_formatieren(puffer, groesse, "%s%d%s", familie.stamm, nummer, familie.nachsilbe);
  return puffer;
}
