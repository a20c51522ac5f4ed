// Office transfer files: the Word transfer file export.txt in the transfer
// folder, and the user's excel.ini, from which the core takes the
// spreadsheet program with its start file.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "files/transfer_codes.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace kalk {

namespace {

constexpr const char* wordtransferdatei = "C:\\DASO_MS_Transfer\\DASO-Word\\export.txt";
constexpr const char* excelini = "excel.ini";
constexpr int excelzeile = 200;  // excel.ini lines are read up to 199 characters

// The start-file text of the spreadsheet (process lifetime).
char startdatei[excelzeile + 20] = "";
const bool gemerkt = zustand().keep({{&startdatei, sizeof startdatei}});

// A line of excel.ini without its line end; only CR and LF are removed, so
// a last line without a line end keeps every character.
std::string ohne_zeilenende(const char* zeile) {
  std::string s = zeile;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

}  // namespace

// Writes the ten lines of export.txt: the second identifier, the set name,
// the producer and customer lines, the gauge identifier, the task's date
// and the MPE text (the apostrophes make a spreadsheet take them as text).
bool wordtransfer_schreiben() {
  std::string s;
  s += feldinhalt(geraet.zweitkennung) + "\n";
  s += feldinhalt(amp.satzname) + "\n";
  s += "Producer\n";
  s += "'" + feldinhalt(amp.kennung) + "\n";
  s += "Customer-1\n-2\n-3\n-4\n";
  s += feldinhalt(akt.datum) + "\n";
  s += "'" + feldinhalt(amp.freitext[13]) + "\n";
  return textdatei_schreiben(wordtransferdatei, s, false);
}

// Reads excel.ini: line 3 the program, line 4 the start file's folder,
// line 5 its name. The start-file text becomes the folder + "//Start_File.txt";
// with start 1 the program is started with the folder, "//" and the name
// as one argument of its own.
bool excelini_lesen(int start) {
  if (!plat::file_exists(excelini)) textdatei_schreiben(excelini, "");
  FILE* f = plat::open_file(excelini, "r");
  if (!f) return false;
  char zeile[excelzeile];
  std::string zeilen[5];
  int anzahl = 0;
  while (anzahl < 5 && std::fgets(zeile, sizeof zeile, f))
    zeilen[anzahl++] = ohne_zeilenende(zeile);
  std::fclose(f);
  if (anzahl < 3) return false;
  std::vector<std::string> argumente;
  if (anzahl >= 4) {
    std::string datei = zeilen[3];
    const std::string text = zeilen[3] + "//Start_File.txt";
    plat::copy_text(startdatei, text.c_str());
    if (anzahl >= 5) datei += "//" + zeilen[4];
    argumente.push_back(datei);
  }
  if (start != 1) return false;
  return plat::start_program(zeilen[2].c_str(), argumente) >= 0;
}

// The spreadsheet start file read from excel.ini.
const char* tabellenstartdatei() { return startdatei; }

}  // namespace kalk
