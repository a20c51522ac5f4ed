// The options store: 104 integer positions read once per process from the
// options file kuvxp.ini, served to the whole core by fnl_OptionWert.
//
// Each position is the value of one key of the core's fixed key list. The
// file is read by the system's ini-line rule in the core's variant: lines in
// pieces of 80 characters, only the first 42 count and lose their blanks,
// keys matched without regard to case, the last matching line wins. Every
// value is checked against its range as it is read (a value outside gets its
// default, logged in "akuvoptionen.log"); a line that cannot be read at all
// is logged there too, and the start tells that the defaults apply to it.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "files/read_checks.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "service/ini_line.h"

namespace kalk {
namespace {

constexpr int OPTIONEN = 104;
constexpr const char* OPTIONSDATEI = "kuvxp.ini";
// The log of the option values that were replaced.
constexpr const char* optionslog = "akuvoptionen.log";
// Longest device wait of option 6, in hundredths of a second (5 s).
constexpr int32_t hoechste_wartezeit = 500;
// Any option without a range of its own stays within this, so that no use
// of it in the core's arithmetic can overflow.
constexpr int32_t optionsgrenze = 1000000;

// The options with a range of their own: times, counts that multiply, ports
// and line settings. A value outside the range gets the default (the wait of
// option 6 goes to the nearer end), and the replacement is logged.
struct Optionsbereich {
  int n;
  int32_t min, max, vorgabe;
  bool klemmen;
};
const Optionsbereich optionsbereiche[] = {
    // "Wait=": hundredths of a second after each axis reading and each
    // character sent; beyond a few seconds it is a typing slip that would
    // stall every reading for hours.
    {6, 0, hoechste_wartezeit, 0, true},
    {27, 0, 1000, 0, false},     // "Latch_Delay=", hundredths of a second
    {40, 0, 100000, 0, false},   // "Delay_AE1IH_Ref=", the serial reading's wait
    {61, 0, 1000, 0, false},     // "SPEED=": five samples per reading for each
    {71, 0, 500, 0, false},      // "Wait_vudde250=", hundredths of a second
    {74, 0, 921600, 0, false},   // "BAUDRATE=", 0 is 9600
    {75, 0, 8, 0, false},        // "DATABITS=", 0 is 8
    {94, 0, 100, 0, false},      // "USB_Start_Rate="
    {102, 0, 255, 0, false},     // "Almemokanal=", the data-logger port
};

// The key list: position n (1..104) holds the value of key n. Positions 58,
// 67 and 78 hold no key. "LogFile" has no equals sign.
const char* const schluessel[OPTIONEN + 1] = {
    nullptr,
    "Z-on-line=", "Inductive_Probe=", "Test=", "Instrument=", "GainTest=",            // 1-5
    "Wait=", "No_LMM=", "W_RING=", "Wait_Multi=", "OutputCom=",                      // 6-10
    "KOPP=", "Logvorlix=", "XML=", "Gorvat=", "RecordTime=",                         // 11-15
    "Points_RS232=", "Last_Pos_RS232=", "File_RS232=", "Hard_Byte1=", "No_Reference=",  // 16-20
    "CSV_Input=", "IBRStart=", "TEST_KEG_FALSCH=", "Testpunkte_einlesen=", "ZMYA=",  // 21-25
    "LogFile", "Latch_Delay=", "UNIT=", "Moveable=", "SPECIAL_OPTION=",              // 26-30
    "IK220_SignalCheck=", "KEGEL/2=", "IK121_Address=", "VUDDE250_Address=",         // 31-34
    "Question_Out_Tol=",                                                             // 35
    "Warning_File=", "Warning_Record=", "Top_Technolfree?=", "HOLTRAB7162=",         // 36-39
    "Delay_AE1IH_Ref=",                                                              // 40
    "KEGEL_SET_K=", "Serial_No=", "DB_OLD=", "Current_Ball=", "Firm=",               // 41-45
    "MOBRANT=", "Filter=", "FANU_BED=", "Z_END1=", "Z_END2=",                        // 46-50
    "TUXA_KAL=", "Fanu_Count_Direction=", "SILD_BED=", "TASTSTIFT=", "RANGE=",       // 51-55
    "FREE=", "REVERSALPOINT=", nullptr, "RS232AN=", "INT.METHOD=",                   // 56-60
    "SPEED=", "FANU_PCT=", "TESTNO=", "Z_YOKE=", "PROBE_TYPE=",                      // 61-65
    "PRUEFMASS=", nullptr, "ZORVIKAN=", "G45DEMO=", "TAPER_DEV=",                    // 66-70
    "Wait_vudde250=", "EXTERN.PMM=", "MITEC=", "BAUDRATE=", "DATABITS=",             // 71-75
    "PARITY=", "STOPBITS=", nullptr, "REF_SET=", "TESTMODUL=",                       // 76-80
    "Laser_check=", "Temp-Info=", "Zahnrad_log=", "Schwingungstest=", "Mahr828_Test=",  // 81-85
    "SIOSLOG=", "PELTRIX=", "SNAP_GAUGE=", "FARBE=", "No_Ref_X2=",                   // 86-90
    "Duvmo=", "Almemo_for_two=", "Export_excel=", "USB_Start_Rate=", "Dantrel_test=",  // 91-95
    "X-Encoder2=", "Air_sensor=", "Harvel=", "Bending_up=", "Velkar=",               // 96-100
    "Tarnwig=", "Almemokanal=", "ENCODER1-PERIOD=", "MK-EXPORT=",                    // 101-104
};

// The store keeps its positions in storage of its own.
int32_t optionen[OPTIONEN + 1];
int geladen = 0;

// Checks every position read against its range (its own, else the general
// bound), with the log line of each replacement.
void optionen_pruefen() {
  for (int n = 1; n <= OPTIONEN; ++n) {
    if (!schluessel[n]) continue;
    char name[48];
    plat::copy_text(name, schluessel[n]);
    if (size_t l = std::strlen(name); l > 0 && name[l - 1] == '=') name[l - 1] = '\0';
    Ganzfeld feld{name, -optionsgrenze, optionsgrenze, 0};
    for (const Optionsbereich& b : optionsbereiche)
      if (b.n == n) feld = Ganzfeld{name, b.min, b.max, b.vorgabe, b.klemmen};
    ganzzahl_pruefen(optionslog, OPTIONSDATEI, feld, optionen[n]);
  }
}

// Whether one line of the options file can be read: no control bytes (a
// file of other bytes is no options file), and a line of one of the core's
// keys holds a whole number after it (blanks do not count). Lines of the
// other readers' keys are theirs.
bool zeile_lesbar(const std::string& zeile) {
  std::string ohne;
  for (char c : zeile) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 && b != '\t' && b != '\r') return false;
    if (c != ' ' && c != '\t' && c != '\r') ohne.push_back(c);
  }
  for (int n = 1; n <= OPTIONEN; ++n) {
    const char* k = schluessel[n];
    if (!k) continue;
    const size_t l = std::strlen(k);
    if (ohne.size() < l || plat::compare_nocase_n(ohne.c_str(), k, l) != 0) continue;
    size_t i = l;
    if (i < ohne.size() && (ohne[i] == '-' || ohne[i] == '+')) ++i;
    // "LogFile" has no equals sign: what follows it is its own.
    return k[l - 1] != '=' ||
           (i < ohne.size() && std::isdigit(static_cast<unsigned char>(ohne[i])));
  }
  return true;
}

// Logs each line of the options file that cannot be read and, when there
// is one, tells at start that the default settings apply to those lines.
void unlesbare_zeilen_melden() {
  FILE* f = plat::open_file(OPTIONSDATEI, "r");
  if (!f) return;
  int nr = 1, unlesbar = 0;
  std::string zeile;
  bool ende = false;
  while (!ende) {
    const int c = std::fgetc(f);
    ende = c == EOF;
    if (!ende && c != '\n') {
      zeile.push_back(static_cast<char>(c));
      continue;
    }
    if (!ende || !zeile.empty()) {
      if (!zeile_lesbar(zeile)) {
        ++unlesbar;
        plat::append_log(optionslog, "%s: Zeile %d nicht lesbar, Vorgabe gilt\n", OPTIONSDATEI, nr);
      }
    }
    zeile.clear();
    ++nr;
  }
  std::fclose(f);
  if (unlesbar == 0) return;
  char text[300];
  std::snprintf(text, sizeof text, "%s %s (%d)", sprachtext(13, 67), OPTIONSDATEI, unlesbar);
  plat::message_box(text, sprachtext(13, 43), plat::MB_OK | plat::MB_ICONWARNING);
}

// Whether the file name can be opened for reading.
bool datei_lesbar(const char* name) {
  FILE* f = plat::open_file(name, "r");
  if (!f) return false;
  std::fclose(f);
  return true;
}

}  // namespace
}  // namespace kalk

using namespace kalk;

// Reads the options file into the store and applies the fix-ups. Called by
// fnl_OptionWert on first use.
extern "C" void fnv_OptionenLesen(void) {
  // A missing file is created empty.
  if (FILE* f = plat::open_file(OPTIONSDATEI, "a")) std::fclose(f);
  geladen = 1;
  for (int n = 1; n <= OPTIONEN; ++n) optionen[n] = 0;

  // The last matching line wins; 80-character pieces, 42 counted, blanks
  // dropped; the file is not created here.
  const service::IniLineRule regel{.last_match_wins = true, .create_missing = false};
  // One pass over the file for all keys (position 0 has none), each line
  // matched against every key.
  service::ini_ints(OPTIONSDATEI, schluessel, OPTIONEN + 1, regel, optionen);

  optionen_pruefen();
  unlesbare_zeilen_melden();
  if (optionen[45] == 2 && !datei_lesbar("lms_prot.txt")) optionen[45] = 0;
  if (optionen[56] < 2) optionen[56] = 2;
  if (optionen[56] > 20) optionen[56] = 20;
  if (optionen[28] == 232 && (optionen[4] == 4 || optionen[4] == 6 || optionen[4] > 8))
    optionen[28] = 0;
  if (optionen[28] == 0) optionen[28] = 220;
  asioslog = optionen[86] != 0 ? 1 : 0;
  mv16variante = optionen[100] == 0 ? 1 : 0;
}

// The value at option position n; the file is read on the first call. A
// position outside 0..104 answers 0.
extern "C" int fnl_OptionWert(int n) {
  if (!geladen) fnv_OptionenLesen();
  if (n < 0 || n > OPTIONEN) return 0;
  return optionen[n];
}

namespace kalk {
int32_t asioslog;
int32_t mv16variante;

namespace {
// The store unread, noted for the reset of tests.
const bool gemerkt = zustand().keep({{&optionen, sizeof optionen},
                                     {&geladen, sizeof geladen},
                                     {&asioslog, sizeof asioslog},
                                     {&mv16variante, sizeof mv16variante}});
}  // namespace
}  // namespace kalk
