// Füllen der Auswahllisten der Bildschirme: aus einer mit einem Nullzeiger
// endenden Textliste einer Bibliothek oder aus den gemeinsamen Textzeilen
// des Kerns (ab Zeile 1 bis vor die erste Zeile aus einem Leerzeichen).
#pragma once

// Gibt der Liste die Einträge der Textliste (auch keinen) und setzt ihren
// aktiven Eintrag; liefert die Anzahl der Einträge.
int ListeAusTexten(const char* name, const char* const* liste, int auswahl);
// Gibt der Liste die gemeinsamen Zeilen des Kerns ab Zeile 1, höchstens
// hoechstens Zeilen (0: alle), und setzt ihren aktiven Eintrag; liefert die
// Anzahl der Einträge.
int ListeAusZeilen(const char* name, int auswahl, int hoechstens = 0);
// Die Zeile des Kerns mit der Nummer ab 1; nullptr außerhalb.
char* KernZeile(int nummer);
