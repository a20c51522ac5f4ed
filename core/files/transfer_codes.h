// Codes of the query and command entry that write or read files of results
// and series, hand results to the office programs, and compute the running
// statistics of a gauge block's repeated readings. Each code is one function
// with the entry's text pointer and integer; the entry's table calls it for
// its code and hands its result back.
//
// Texts: a code that "copies" writes into the caller's buffer (at least
// textplatz bytes); one that "hands out" points *text at a core buffer. A
// null text or *text is taken as no buffer: nothing is copied or read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace kalk {

// Room of the caller's text buffer of the query entry.
constexpr int textplatz = 200;

// ---------------------------------------------- go/no-go and series files ----
// 52: writes gut.tmp / aus.tmp / gutaus.tmp for the current series (the
// gauge-block set's readings for method 14); copies the total count.
int gutaus_schreiben(char** text, int par);
// 53: *text is the path of the summary export file; writes it with the
// go/no-go title of code 54.
int gutaus_exportieren(char** text, int par);
// 85: copies the comment of point `mstelle` from mscomment.txt.
int punktkommentar(char** text, int par);
// 103: series list of dbw\serie.txt: par 0 starts a series, par 1 or more
// hands out the next entry. 1 when started with entries or delivered.
int serienliste(char** text, int par);
// 146: par is the series number; checks or creates its export file. 1 when
// the file exists and is marked empty.
int serienexport_pruefen(char** text, int par);
// 147: *text is the series number (digits only); par 0 marks its export
// file empty, par 1 or more writes the point results after asking before a
// filled file is overwritten.
int serienexport_schreiben(char** text, int par);
// 183: copies the name of the transfer record.
int transfersatzname(char** text, int par);

// Go and no-go counts (no-go count: process lifetime).
int32_t ausschussanzahl();

// ------------------------------------------------ transfer-folder commands ----
// 133: Word transfer; 139: spreadsheet transfer; 150: template transfer.
// 0 when the program was started on the new transfer files, -1 when a
// transfer file could not be written (the program is then not started,
// and the operator is told) or the program could not be started.
int word_uebergabe(char** text, int par);
int tabellen_uebergabe(char** text, int par);
int vorlagen_uebergabe(char** text, int par);
// 122: export name and spreadsheet start by option 87; result option 87.
int exportname_tabellenstart(char** text, int par);

// Office transfer files: the Word transfer file export.txt (true when it
// was written), and the reader of excel.ini (with start 1 it starts the
// program line; true when a start was asked for and succeeded).
bool wordtransfer_schreiben();
bool excelini_lesen(int start);
// The spreadsheet start-file text that the excel.ini reader built.
const char* tabellenstartdatei();

// -------------------------------------------- statistics of repeated readings ----
// 154: item par of the current block at `mstelle`; copies the value as a
// length (items other than 7 in micrometres) and stores it as result par of
// the block. Result: the item's status.
int wiederholstatistik(char** text, int par);

// The single-point (evaluation kinds 1..4) and multi-point statistics of
// item `eintrag` for block n (1-based) at point m; the status 0, 1 or 2,
// the value into *wert.
int einzelpunktstatistik(int n, int m, int eintrag, double* wert);
int mehrpunktstatistik(int n, int m, int eintrag, double* wert);

// ------------------------------------------------------------- helpers ----
// Writes a text whose lines end in "\n" as a Windows text file (CR LF),
// through a temporary file renamed into place. False when it cannot be
// written; the file is then as it was, and with melden the operator is told
// which file could not be written (without it the caller tells).
bool textdatei_schreiben(const char* name, const std::string& text, bool melden = true);
// The whole bytes of a file; false when it cannot be opened.
bool datei_lesen(const char* name, std::string* bytes);
// A text field of a record as a string, at most the field's size (a field
// without its NUL stays inside).
template <size_t N>
std::string feldinhalt(const char (&feld)[N]) {
  return std::string(feld, strnlen(feld, N));
}
// Copies a text into the caller's buffer of the query entry, when there is
// one.
void text_kopieren(char** text, const char* wert);

}  // namespace kalk
