// Values the parts of the service library share among themselves (and its
// own tests, through service_statisch): not exported.
#pragma once
#include <cstddef>

// Default file name of the file dialogs, set by Edit_pfad mode 3 (at most 40
// characters; empty until set).
const char* standarddateiname();

// Site folder 1 (the absolute folder of nottel.ini) or 2 (pmm.ini's folder
// as read), as Edit_pfad mode 0 read them; empty before that.
const char* standortordner(int n);

// The second form of check_folder: blanks removed and capitals, then the same.
int check_folder_gross(const char* base, char* path, int create);

namespace service {
// Writes the number format into a buffer of platz characters (cut there)
// and returns the length of the full text.
size_t zahltext(char* text, size_t platz, double wert, int breite, int nachkomma, bool plus);

// The second reader of the probe adapter, which serves the channels in turn.
double IBR_wert_reihum(int kanal);
}  // namespace service
