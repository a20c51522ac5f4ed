// Transfer-folder commands of the query entry: the Word, spreadsheet and
// template transfers write the transfer files and init.txt into the office
// transfer folder and start the office program on its document, and the
// export name with the spreadsheet start of excel.ini.
//
// The document is handed to the program as an argument of its own (never
// through a command line split at blanks, never through a shell), and only
// when it lies in the transfer folder. When a transfer file cannot be
// written, the program is not started on what an earlier job left there:
// the operator is told and the code answers -1.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "files/transfer_codes.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text.h"

namespace kalk {

namespace {

constexpr const char* transferordner = "C:\\DASO_MS_Transfer";
constexpr const char* initdatei = "C:\\DASO_MS_Transfer\\init.txt";
constexpr const char* berichtdateien[] = {"C:\\DASO_MS_Transfer\\DASO-Word\\report.txt",
                                          "C:\\DASO_MS_Transfer\\DASO-Word\\report2.txt",
                                          "C:\\DASO_MS_Transfer\\DASO-Word\\daten.txt"};
constexpr const char* meldungstitel = "Office";

// Whether a Windows path names a file below the transfer folder: it starts
// with the folder (without regard to case) and no part of it is "." or
// "..", so that it cannot lead out of the folder.
bool im_transferordner(const std::string& pfad) {
  const size_t n = std::strlen(transferordner);
  if (pfad.size() <= n + 1 || plat::compare_nocase_n(pfad.c_str(), transferordner, n) != 0 ||
      (pfad[n] != '\\' && pfad[n] != '/'))
    return false;
  size_t anfang = n + 1;
  while (anfang <= pfad.size()) {
    size_t ende = pfad.find_first_of("\\/", anfang);
    if (ende == std::string::npos) ende = pfad.size();
    const std::string teil = pfad.substr(anfang, ende - anfang);
    if (teil.empty() || teil == "." || teil == "..") return false;
    anfang = ende + 1;
  }
  return true;
}

// Tells the operator that a transfer file could not be written, and, when
// its folder is missing (as on a fresh installation), which folder to
// create: the transfer folder holds the office documents the operator puts
// there, so the program does not make it on its own.
void nicht_geschrieben(const char* datei) {
  std::string text = sprachtext(13, 25);
  text += ": ";
  text += datei;
  const std::string pfad = datei;
  const size_t schnitt = pfad.find_last_of('\\');
  if (schnitt != std::string::npos) {
    // The outermost missing folder is the one to create first.
    std::string fehlt;
    for (size_t ende = pfad.find('\\', 3); ende != std::string::npos && ende <= schnitt;
         ende = pfad.find('\\', ende + 1)) {
      const std::string ordner = pfad.substr(0, ende);
      if (!plat::folder_exists(ordner.c_str())) {
        fehlt = ordner;
        break;
      }
    }
    if (!fehlt.empty())
      text += std::string("\n") + sprachtext(13, 26) + " " + fehlt + " " + sprachtext(13, 27);
  }
  plat::message_box(text.c_str(), meldungstitel, plat::MB_OK | plat::MB_ICONWARNING);
}

// The steps of the three transfers: document := folder + "\" + file;
// init.txt names it; the transfer files; then the program is started with
// the document as its argument. 0 when started, -1 otherwise.
int uebergabe(const std::string& programm, const std::string& ordner, const std::string& datei,
              bool wordtransfer, bool satzberichte) {
  const std::string dokument = ordner + "\\" + datei;
  if (!im_transferordner(dokument)) {
    std::string text = std::string(sprachtext(13, 28)) + ": " + dokument;
    plat::message_box(text.c_str(), meldungstitel, plat::MB_OK | plat::MB_ICONWARNING);
    return -1;
  }
  if (!textdatei_schreiben(initdatei, dokument, false)) {
    nicht_geschrieben(initdatei);
    return -1;
  }
  if (wordtransfer && !wordtransfer_schreiben()) {
    nicht_geschrieben("C:\\DASO_MS_Transfer\\DASO-Word\\export.txt");
    return -1;
  }
  if (satzberichte) {
    // The set actions skip a report file they cannot create: the old ones
    // go first, so that a missing one shows the failure.
    for (const char* b : berichtdateien) plat::remove_file(b);
    char puffer[textplatz] = "";
    char* leer = puffer;  // the list the action rebuilds counts into it
    fnl_SatzAktion(60, 0, &leer, &leer, &leer, &leer, &leer);
    for (const char* b : berichtdateien)
      if (!plat::file_exists(b)) {
        nicht_geschrieben(b);
        return -1;
      }
  }
  return plat::start_program(programm.c_str(), {dokument}) >= 0 ? 0 : -1;
}

}  // namespace

// Code 133: the Word transfer of the task's document (with the set reports for set kind 1 of method
// 14).
int word_uebergabe(char** /*text*/, int /*par*/) {
  return uebergabe(feldinhalt(amp.wordprogramm), feldinhalt(amp.wordordner),
                   feldinhalt(amp.worddokument), true, amp.mv == 14 && amp.satzart == 1);
}

// Code 139: the spreadsheet transfer of the task's workbook; par 0 also writes the Word transfer
// file.
int tabellen_uebergabe(char** /*text*/, int par) {
  return uebergabe(feldinhalt(amp.excelprogramm), feldinhalt(amp.excelordner),
                   feldinhalt(amp.excelmappe), par == 0, false);
}

// Code 150: the template transfer; par 0 also writes the Word transfer file.
int vorlagen_uebergabe(char** /*text*/, int par) {
  return uebergabe(feldinhalt(amp.excelprogramm), feldinhalt(amp.vorlagenordner),
                   feldinhalt(amp.vorlage), par == 0, false);
}

// Code 122 by option 87: 1 hands out the export name (identification and date), 2 the spreadsheet's
// start file; par 1 then starts the program line of excel.ini. Answers option 87.
int exportname_tabellenstart(char** text, int par) {
  const int option = fnl_OptionWert(87);
  if (option == 1) {
    const plat::LocalTime t = plat::local_time();
    char datum[16];
    std::snprintf(datum, sizeof datum, "%02d%02d%02d", t.year % 100, t.month % 100, t.day % 100);
    const std::string name = feldinhalt(amp.kennung) + "_" + datum;
    text_kopieren(text, name.c_str());
  } else if (option == 2) {
    excelini_lesen(0);
    text_kopieren(text, tabellenstartdatei());
  }
  if (par == 1) excelini_lesen(1);
  return option;
}

}  // namespace kalk
