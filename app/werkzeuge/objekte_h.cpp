// Schreibt den Kopf app/objekte.h des Baus: die Namen aller Objekte des
// Dialogs, wie das Kit ihn lädt (ohne Bildschirm), je Name eine Konstante
// im Namensraum objekte, die den Namen als Text hält
// (objekte::SttMeas1_1 ist "SttMeas1_1"), nach Objektklassen, die Pfade
// der Variablen und der Vorgabeobjekte der Klassen über den Dialog
// (objekte::KUVXP_GCD ist "KUVXP.GCD", objekte::KUVXP_WINDOW
// "KUVXP.WINDOW") mit ihrer Liste (objekte::pfade), dazu die sortierte
// Liste aller Namen (objekte::alle),
// gegen die
// app/objektfamilien.h jede Familie nummerierter Objekte beim Übersetzen
// prüft. Die Shell nennt Objekte nur über diese Konstanten; ein Name, den
// der Dialog nicht mehr hat, übersetzt nicht mehr.
//
// Aufruf: objekte_h DATEI PROGRAMMORDNER DIALOGORDNER... : die
// Dialogdateien und Bilder der Dialogordner (die von Hand geschriebenen in
// app/dialog, dann die vom Bau geschriebenen) kommen in den Programmordner,
// der vorher geleert wird, und der Dialog lädt von dort wie im Programm.
// Ergebnis 0, oder 1, wenn ein Ordner nicht kopiert werden kann, der Dialog
// nicht lädt oder die Datei nicht geschrieben werden kann.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogkit/testdriver.h"

namespace {

// Die Klassen des Dialogs, deren Objekte Namen haben: das Wort der
// Dialogdatei und das der Pfade ihres Vorgabeobjekts.
struct Klasse {
  const char* wort;
  const char* pfadwort;
};
constexpr Klasse klassen[] = {
    {"window", "WINDOW"},
    {"groupbox", "GROUPBOX"},
    {"statictext", "STATICTEXT"},
    {"pushbutton", "PUSHBUTTON"},
    {"radiobutton", "RADIOBUTTON"},
    {"checkbox", "CHECKBOX"},
    {"edittext", "EDITTEXT"},
    {"listbox", "LISTBOX"},
    {"popup", "POPUP"},
    {"image", "IMAGE"},
    {"canvas", "CANVAS"},
    {"menubar", "MENUBAR"},
    {"menu", "MENU"},
    {"menuitem", "MENUITEM"},
    {"messagebox", "MESSAGEBOX"},
    {"timer", "TIMER"},
    {"message", "MESSAGE"},
    {"variable", "VARIABLE"},
    {"record", "RECORD"},
    {"color", "COLOR"},
    {"tile", "TILE"},
    {"font", "FONT"},
    {"icon", "ICON"},
};

// Der Name des geladenen Dialogs ("KUVXP").
std::string dialogname(const dialogkit::test::Driver& kit) {
  DM_Value v{};
  v.type = DT_string;
  if (DM_GetValue(kit.dialog(), AT_label, 0, &v, 0) && v.value.string) return v.value.string;
  return std::string();
}

}  // namespace

// Legt die Dialogdateien der DIALOGORDNER in den PROGRAMMORDNER, lädt den
// Dialog von dort und schreibt den Kopf der Objektnamen nach DATEI.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "objekte_h DATEI PROGRAMMORDNER DIALOGORDNER...\n");
    return 1;
  }
  const std::string datei = argv[1];
  const std::string programmordner = argv[2];
  std::error_code fehler;
  std::filesystem::remove_all(programmordner, fehler);
  std::filesystem::create_directories(programmordner, fehler);
  for (int i = 3; i < argc; ++i) {
    if (!dialogkit::test::copy_dialog_files(argv[i], programmordner)) {
      std::fprintf(stderr, "objekte_h: no dialog files copied from %s to %s\n", argv[i],
                   programmordner.c_str());
      return 1;
    }
  }
  dialogkit::test::Driver kit(false);
  const std::string dialog = programmordner + "/sicht.lua";
  if (!kit.load(dialog, {})) {
    std::fprintf(stderr, "objekte_h: %s does not load\n", dialog.c_str());
    for (const std::string& zeile : kit.log()) std::fprintf(stderr, "%s\n", zeile.c_str());
    return 1;
  }
  std::FILE* f = std::fopen(datei.c_str(), "wb");
  if (!f) {
    std::perror(datei.c_str());
    return 1;
  }
  const std::string d = dialogname(kit);
  std::fprintf(f,
               "// Die Namen der Objekte des Dialogs, vom Bau aus app/dialog geschrieben\n"
               "// (app/werkzeuge/objekte_h.cpp); nicht von Hand ändern.\n"
               "#pragma once\n#include <string_view>\n\nnamespace objekte {\n\n"
               "// Der Dialog.\ninline constexpr const char* %s = \"%s\";\n",
               d.c_str(), d.c_str());
  std::vector<std::string> alle;
  std::vector<std::string> variablen;
  for (const Klasse& klasse : klassen) {
    std::vector<std::string> namen = kit.labels(klasse.wort);
    if (std::string(klasse.wort) == "variable") variablen = namen;
    if (namen.empty()) continue;
    std::fprintf(f, "\n// Klasse %s.\n", klasse.wort);
    for (const std::string& n : namen) {
      std::fprintf(f, "inline constexpr const char* %s = \"%s\";\n", n.c_str(), n.c_str());
      alle.push_back(n);
    }
  }
  std::fprintf(f, "\n// Die Variablen und die Vorgabeobjekte der Klassen über den Dialog.\n");
  std::vector<std::string> pfade;
  for (const std::string& n : variablen) pfade.push_back(n);
  for (const Klasse& klasse : klassen) pfade.push_back(klasse.pfadwort);
  for (const std::string& n : pfade)
    std::fprintf(f, "inline constexpr const char* %s_%s = \"%s.%s\";\n", d.c_str(), n.c_str(),
                 d.c_str(), n.c_str());
  std::fprintf(f,
               "\n// Alle Pfade über den Dialog.\ninline constexpr std::string_view pfade[] = {\n");
  for (const std::string& n : pfade) std::fprintf(f, "    \"%s.%s\",\n", d.c_str(), n.c_str());
  std::fprintf(f, "};\n");
  std::sort(alle.begin(), alle.end());
  std::fprintf(f, "\n// Alle Namen, sortiert.\ninline constexpr std::string_view alle[] = {\n");
  for (const std::string& n : alle) std::fprintf(f, "    \"%s\",\n", n.c_str());
  std::fprintf(f, "};\n\n}  // namespace objekte\n");
  return std::fclose(f) == 0 ? 0 : 1;
}
