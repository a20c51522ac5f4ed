// Schreibt den Kopf app/objekte.h des Baus: die Namen aller Objekte des
// Dialogs, wie das Kit ihn lädt (ohne Bildschirm), je Name eine Konstante
// im Namensraum objekte, die den Namen als Text hält
// (objekte::SttMeas1_1 ist "SttMeas1_1"), nach Objektklassen, dazu die
// sortierte Liste aller Namen (objekte::alle), gegen die
// app/objektfamilien.h jede Familie nummerierter Objekte beim Übersetzen
// prüft. Die Shell nennt Objekte nur über diese Konstanten; ein Name, den
// der Dialog nicht mehr hat, übersetzt nicht mehr.
//
// Aufruf: objekte_h DIALOGORDNER DATEI (im Ordner sicht.lua und die
// Dateien, die sie einbindet). Ergebnis 0, oder 1, wenn der Dialog nicht
// lädt oder die Datei nicht geschrieben werden kann.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogkit/testdriver.h"

namespace {

// Die Klassenwörter der Dialogdatei, deren Objekte Namen haben.
constexpr const char* klassen[] = {
    "window",   "groupbox", "statictext", "pushbutton", "radiobutton", "checkbox",
    "edittext", "listbox",  "popup",      "image",      "canvas",      "menubar",
    "menu",     "menuitem", "messagebox", "timer",      "message",     "variable",
    "record",   "color",    "tile",       "font",       "icon",
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "objekte_h DIALOGORDNER DATEI\n");
    return 1;
  }
  dialogkit::test::Driver kit(false);
  const std::string dialog = std::string(argv[1]) + "/sicht.lua";
  if (!kit.load(dialog, {})) {
    std::fprintf(stderr, "objekte_h: %s does not load\n", dialog.c_str());
    for (const std::string& zeile : kit.log()) std::fprintf(stderr, "%s\n", zeile.c_str());
    return 1;
  }
  std::FILE* f = std::fopen(argv[2], "wb");
  if (!f) {
    std::perror(argv[2]);
    return 1;
  }
  std::fprintf(f,
               "// Die Namen der Objekte des Dialogs, vom Bau aus app/dialog geschrieben\n"
               "// (app/werkzeuge/objekte_h.cpp); nicht von Hand ändern.\n"
               "#pragma once\n#include <string_view>\n\nnamespace objekte {\n\n"
               "// Der Dialog.\ninline constexpr const char* KUVXP = \"KUVXP\";\n");
  std::vector<std::string> alle;
  for (const char* klasse : klassen) {
    std::vector<std::string> namen = kit.labels(klasse);
    if (namen.empty()) continue;
    std::fprintf(f, "\n// Klasse %s.\n", klasse);
    for (const std::string& n : namen) {
      std::fprintf(f, "inline constexpr const char* %s = \"%s\";\n", n.c_str(), n.c_str());
      alle.push_back(n);
    }
  }
  std::sort(alle.begin(), alle.end());
  std::fprintf(f, "\n// Alle Namen, sortiert.\ninline constexpr std::string_view alle[] = {\n");
  for (const std::string& n : alle) std::fprintf(f, "    \"%s\",\n", n.c_str());
  std::fprintf(f, "};\n\n}  // namespace objekte\n");
  return std::fclose(f) == 0 ? 0 : 1;
}
