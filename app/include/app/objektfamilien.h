// Die Familien nummerierter Dialogobjekte, die die Bildschirme über einen
// errechneten Namen ansprechen (Stamm und Nummer, "EdtMb_7"): je Familie
// der Stamm, die erste und letzte Nummer, die der Dialog führt, und eine
// Nachsilbe hinter der Nummer ("SttMeasAnzeige_3y"; meist keine). Die
// Schleifen der Bildschirme laufen über diese Nummern; `objektfamilien`
// zählt jede Familie einmal auf, damit eine Prüfung jedes Objekt findet;
// beim Übersetzen wird jede Familie gegen die Namen des Dialogs
// (app/objekte.h) geprüft.
#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "app/objekte.h"
#include "kalk/records.h"

// Eine Familie: die Objekte stamm + erste + nachsilbe bis stamm + letzte +
// nachsilbe.
struct Objektfamilie {
  const char* stamm;
  int erste;
  int letzte;
  const char* nachsilbe = "";
};

// Der Name des Objekts der Familie mit der Nummer in einen Puffer (ein
// zu langer Name wird abgeschnitten); liefert den Puffer.
const char* nummeriert(char* puffer, size_t groesse, const Objektfamilie& familie, int nummer);

// Der Messparameter-Bildschirm: die Beschriftungen der Listenpositionen,
// die Wertfelder mit ihren Knöpfen, die Auswahllisten (die ersten mit
// einem Knopf), die Gruppen mit ihren Gerätetexten, die Einheiten und die
// Knöpfe der Unterverfahren.
inline constexpr Objektfamilie parameterzeilen{"SttMb_", 1, 20};
inline constexpr Objektfamilie parameterwertfelder{"EdtMb_", 1, 14};
inline constexpr Objektfamilie parameterwertknoepfe{"PushEd", 1, parameterwertfelder.letzte};
inline constexpr Objektfamilie parameterlisten{"PopbMb", 1, 8};
inline constexpr Objektfamilie parameterlistenknoepfe{"PushMb", 1, 7};
inline constexpr Objektfamilie parametergruppen{"GboxMbed1", 1, 4};
inline constexpr Objektfamilie parametergruppentexte{"SttGeraMb_1", 1, parametergruppen.letzte};
inline constexpr Objektfamilie parametereinheiten{"SttMbm_", 1, 16};
inline constexpr Objektfamilie unterverfahrensknoepfe{"RdbnMeasMode", 1, kalk::UVKNOEPFE};

// Die Messfenster: die Zeichenzellen der Anzeigen von Messwert, Joch,
// Z-Wert und Umkehrpunkt, und die Bilder der Bildknöpfe.
inline constexpr Objektfamilie messwertzellen{"SttMeasAnzeige_", 1, 10};
inline constexpr Objektfamilie jochzellen{"SttMeasAnzeige_", 1, messwertzellen.letzte, "y"};
inline constexpr Objektfamilie zwertzellen{"SttMeasAnzeige_", 1, messwertzellen.letzte, "z"};
inline constexpr Objektfamilie umkehrzellen{"SttMeasUmkehr_", 1, messwertzellen.letzte};
inline constexpr Objektfamilie hinweisbilder{"MBILD", 1, 19};

// Die Ergebnisbox des Lehrenfensters und die GOST-Anzeige.
inline constexpr Objektfamilie ergebnisbeschriftungen{"SttAnzeige", 1, 10};
inline constexpr Objektfamilie ergebniswerte{"SttBwert", 1, 14};
inline constexpr Objektfamilie ergebniseinheiten{"SttMasseinheit", 1, ergebniswerte.letzte};
inline constexpr Objektfamilie ergebnisvorzeichen{"SttPlusMinus", 1, 5};
inline constexpr Objektfamilie ergebnisstriche{"SttBwert_Strich", 1, 3};
inline constexpr Objektfamilie gostwerte{"SttGostW", 1, 8};
inline constexpr Objektfamilie gostrahmen{"GboxGostAusw", 1, gostwerte.letzte};

// Die Auswahlknöpfe der Fehlerarten einer Messmittelaufgabe mit ihren Spannen.
inline constexpr Objektfamilie fehlerartknoepfe{"RdbnRec", 1, 5};
inline constexpr Objektfamilie fehlerartspannen{"SttSpanne", 1, fehlerartknoepfe.letzte};

// Die Sortimentsliste: ein Knopf und eine Nummer je Satz.
inline constexpr Objektfamilie sortimentsknoepfe{"RdbnFConf5_6_", 1, 6};
inline constexpr Objektfamilie sortimentsnummern{"SttFConf56_", 1, sortimentsknoepfe.letzte};
// Die Wertfelder der Sortimentsfenster (Messdrähte, Messkugeln,
// Zahnradkugeln und Messrollen, Prüfstift-Normale).
inline constexpr Objektfamilie drahtsatzwerte{"EdtC6_", 1, 30};
inline constexpr Objektfamilie kugelsatzwerte{"EdtC5_", 1, 20};
inline constexpr Objektfamilie zahnradkugelwerte{"EdtC10_", 1, 30};
inline constexpr Objektfamilie stiftnormalwerte{"EdtC13_", 1, 20};

// Die Zeilentabellen (Messkräfte, Kontaktkugeln, Einstellnormale): Feld 1
// ist die Anzahl, Feld r + 1 der Wert der Zeile r, Einheit r die der Zeile
// r, Beschriftung r + 2 die der Zeile r. Die Zeilen ab erste_wahlzeile
// zeigen sich nach der Anzahl. Die Messkräfte haben eine zweite Spalte
// (Wert und Einheit der Zeile r).
inline constexpr int erste_wahlzeile = 3;
inline constexpr int messkraftzeilen = 10;
inline constexpr int kontaktkugelzeilen = 5;
inline constexpr int einstellnormalzeilen = 10;
inline constexpr Objektfamilie messkraftwerte{"EdtFConf71_", 1, messkraftzeilen + 1};
inline constexpr Objektfamilie messkrafteinheiten{"SttFConfm71_", 1, messkraftzeilen};
inline constexpr Objektfamilie messkrafttexte{"SttFConf7_", erste_wahlzeile + 2,
                                              messkraftzeilen + 2};
inline constexpr Objektfamilie messkraftwerte_zweite{"EdtFConf72_", 1, messkraftzeilen};
inline constexpr Objektfamilie messkrafteinheiten_zweite{"SttFConfm72_", 1, messkraftzeilen};
inline constexpr Objektfamilie kontaktkugelwerte{"EdtFConf4_", 1, kontaktkugelzeilen + 1};
inline constexpr Objektfamilie kontaktkugeleinheiten{"SttFConfm4_", 1, kontaktkugelzeilen};
inline constexpr Objektfamilie kontaktkugeltexte{"SttFConf4_", erste_wahlzeile + 2,
                                                 kontaktkugelzeilen + 2};
inline constexpr Objektfamilie einstellnormalwerte{"EdtFConf1_", 1, einstellnormalzeilen + 1};
inline constexpr Objektfamilie einstellnormaleinheiten{"SttFConfm1_", 1, einstellnormalzeilen};
inline constexpr Objektfamilie einstellnormaltexte{"SttFConf1_", erste_wahlzeile + 2,
                                                   einstellnormalzeilen + 2};

// Die Korrekturwerte der Achse (Position und Wert je Zeile) und die
// Punktwerte des Qualitätssystems.
inline constexpr Objektfamilie korrekturpositionen{"StFConf9_N", 1, 11};
inline constexpr Objektfamilie korrekturfelder{"EdtC9_", 1, korrekturpositionen.letzte};
inline constexpr Objektfamilie qsyswerte{"Stt_Qsys", 1, 20};

// Jede Familie einmal, nach Bildschirmen.
// clang-format off
inline constexpr const Objektfamilie* objektfamilien[] = {
    &parameterzeilen, &parameterwertfelder, &parameterwertknoepfe, &parameterlisten,
    &parameterlistenknoepfe, &parametergruppen, &parametergruppentexte, &parametereinheiten,
    &unterverfahrensknoepfe,
    &messwertzellen, &jochzellen, &zwertzellen, &umkehrzellen, &hinweisbilder,
    &ergebnisbeschriftungen, &ergebniswerte, &ergebniseinheiten, &ergebnisvorzeichen,
    &ergebnisstriche, &gostwerte, &gostrahmen,
    &fehlerartknoepfe, &fehlerartspannen,
    &sortimentsknoepfe, &sortimentsnummern,
    &drahtsatzwerte, &kugelsatzwerte, &zahnradkugelwerte, &stiftnormalwerte,
    &messkraftwerte, &messkrafteinheiten, &messkrafttexte, &messkraftwerte_zweite,
    &messkrafteinheiten_zweite,
    &kontaktkugelwerte, &kontaktkugeleinheiten, &kontaktkugeltexte,
    &einstellnormalwerte, &einstellnormaleinheiten, &einstellnormaltexte,
    &korrekturpositionen, &korrekturfelder, &qsyswerte,
};
// clang-format on

// Ob der Dialog das Objekt stamm + nummer + nachsilbe hat: unter den Namen
// mit dem Stamm (in der sortierten Liste beieinander) einer, auf den die
// Nummer ohne führende Null und die Nachsilbe folgen.
constexpr bool im_dialog(const Objektfamilie& f, int nummer) {
  const std::string_view stamm = f.stamm, nachsilbe = f.nachsilbe;
  auto n = std::lower_bound(std::begin(objekte::alle), std::end(objekte::alle), stamm);
  for (; n != std::end(objekte::alle) && n->starts_with(stamm); ++n) {
    std::string_view rest = n->substr(stamm.size());
    if (rest.empty() || rest.front() < '1' || rest.front() > '9') continue;
    int zahl = 0;
    while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
      zahl = zahl * 10 + (rest.front() - '0');
      rest.remove_prefix(1);
    }
    if (zahl == nummer && rest == nachsilbe) return true;
  }
  return false;
}

// Ob der Dialog jedes Objekt jeder Familie hat.
constexpr bool familien_im_dialog() {
  for (const Objektfamilie* f : objektfamilien) {
    if (f->erste > f->letzte) return false;
    for (int k = f->erste; k <= f->letzte; ++k)
      if (!im_dialog(*f, k)) return false;
  }
  return true;
}
static_assert(familien_im_dialog(),
              "eine Familie nummerierter Objekte reicht über die Objekte des Dialogs hinaus");
