// Die Prüfung einer Signatur in den Typwörtern des Kits gegen den
// C-Prototyp einer Funktion, beim Übersetzen: "integer(integer, string*)"
// passt zu int f(int, char**). Jedes Typwort hat die C-Typen, die das Kit
// so übergibt: integer und boolean ein int (32 Bit), double ein double,
// string einen Textzeiger, integer* einen Zeiger auf int, string* einen
// Zeiger auf einen Textzeiger (auch auf eine Textadresse als intptr_t),
// object und record eine Objektnummer (DM_ID; object auch ein Fenster);
// als Ergebnis außerdem void. Die Aufruftabelle prüft damit jede Zeile der
// Aufrufliste (app/aufrufliste.h).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dialogkit/dialogkit.h"

namespace kuvxp {

// Die Typwörter eines C-Typs, höchstens zwei; ein leeres ist keines.
using Typwoerter = std::array<std::string_view, 2>;

// Die Typwörter, in denen das Kit einen Wert des C-Typs T übergibt, eine
// Zeile je Typ; keine für einen Typ, den es nicht übergibt.
template <typename T>
struct Typ {
  static constexpr Typwoerter woerter{};
};
// clang-format off
template <> struct Typ<int> { static constexpr Typwoerter woerter{"integer", "boolean"}; };
template <> struct Typ<unsigned> { static constexpr Typwoerter woerter{"integer"}; };
template <> struct Typ<double> { static constexpr Typwoerter woerter{"double"}; };
template <> struct Typ<char*> { static constexpr Typwoerter woerter{"string"}; };
template <> struct Typ<const char*> { static constexpr Typwoerter woerter{"string"}; };
template <> struct Typ<int*> { static constexpr Typwoerter woerter{"integer*"}; };
template <> struct Typ<char**> { static constexpr Typwoerter woerter{"string*"}; };
// Ein Text, dessen Adresse die Funktion zurückgibt, auch als Zahl in
// Zeigerbreite oder als untypisierter Zeiger.
template <> struct Typ<const char**> { static constexpr Typwoerter woerter{"string*"}; };
template <> struct Typ<intptr_t*> { static constexpr Typwoerter woerter{"string*"}; };
template <> struct Typ<void**> { static constexpr Typwoerter woerter{"string*"}; };
template <> struct Typ<DM_ID> { static constexpr Typwoerter woerter{"object", "record"}; };
// Ein Fenster, das das Kit als Objektnummer übergibt.
template <> struct Typ<void*> { static constexpr Typwoerter woerter{"object"}; };
template <> struct Typ<void> { static constexpr Typwoerter woerter{"void"}; };
// clang-format on

// Ob das Typwort zum C-Typ T passt.
template <typename T>
constexpr bool typwort_passt(std::string_view w) {
  for (size_t i = 0; i < Typ<T>::woerter.size(); ++i)
    if (!Typ<T>::woerter[i].empty() && Typ<T>::woerter[i] == w) return true;
  return false;
}

// Der Text ohne Leerzeichen am Anfang und Ende.
constexpr std::string_view ohne_rand(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Das Argument an der Stelle (ab 0) der Argumentliste "a, b, c"; leer, wenn
// die Liste weniger hat.
constexpr std::string_view argumentwort(std::string_view liste, int stelle) {
  for (; stelle > 0; --stelle) {
    size_t komma = liste.find(',');
    if (komma == std::string_view::npos) return {};
    liste.remove_prefix(komma + 1);
  }
  return ohne_rand(liste.substr(0, liste.find(',')));
}

// Die Zahl der Argumente der Liste "a, b, c" ("" und "void": keine).
constexpr int argumentzahl(std::string_view liste) {
  liste = ohne_rand(liste);
  if (liste.empty() || liste == "void") return 0;
  int n = 1;
  for (char c : liste) n += c == ',';
  return n;
}

template <typename F>
struct Prototyp;

template <typename R, typename... A>
struct Prototyp<R(A...)> {
  // Ob die Signatur "ergebnis(argumente)" zu R(A...) passt.
  static constexpr bool passt(std::string_view signatur) {
    size_t auf = signatur.find('(');
    if (auf == std::string_view::npos || signatur.empty() || signatur.back() != ')') return false;
    std::string_view argumente = signatur.substr(auf + 1, signatur.size() - auf - 2);
    if (!typwort_passt<R>(ohne_rand(signatur.substr(0, auf)))) return false;
    if (argumentzahl(argumente) != static_cast<int>(sizeof...(A))) return false;
    int stelle = 0;
    return (typwort_passt<A>(argumentwort(argumente, stelle++)) && ...);
  }
};

// Ob die Signatur zum Typ der Funktion passt; eine leere Signatur (nur
// gebunden, ohne extern-Erklärung) passt zu jeder.
template <typename F>
constexpr bool signatur_passt(std::string_view signatur) {
  return signatur.empty() || Prototyp<F>::passt(signatur);
}

}  // namespace kuvxp
