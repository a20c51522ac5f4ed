// The query and command entry: a table of cases (code, par, the caller's
// text, the expected result and text, the expected change in the records)
// for every group of codes, run against the core's records after start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "config/parameter_internal.h"
#include "config/query_internal.h"
#include "files/gauge_block_sets_internal.h"
#include "files/instrument_internal.h"
#include "files/records_files_internal.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "kalk/zustand.h"
#include "query_fixture.h"

namespace {

using namespace kalk;

// One row is one call of fnl_AskParam2Text. Rows are filled by position, so the order of these
// fields must match the table below. The two function pointers accept lambdas without captures,
// which is why a row can reach nothing but globals and records, no local of the test body.
struct Case {
  const char* name;
  int code;
  int par;
  // Goes to the constructor of querytest::CallerText. Many rows put "keep" here and expect "keep"
  // back, which shows that the call left the text alone. Rows that expect "" after "keep" show
  // that the call emptied it.
  const char* input;     // the caller's text
  // Runs before the caller's text is built and before the call. It sets what the row depends on,
  // often with a value that differs from the expected one, so that a call without effect is
  // noticed.
  void (*prepare)();     // the state before the call, nullptr: as after start
  // Compared exactly with the returned number. Refused input is not marked by one common value:
  // some rows get 0, others the value kept, such as 5 for the margin of 16.
  int result;
  // Compared character by character, so the padding blanks of the number formats count: " 5" and
  // "5" are different results.
  const char* text;      // the caller's text afterwards, nullptr: not checked
  // Called after the result and the text have been compared. It gives one bool for several
  // conditions, so a failure does not tell which of them was wrong.
  bool (*changed)();     // the expected change in the records, nullptr: none checked
};

// Inclination points (x0, z0) and (x1, z1).
void points(double x0, double z0, double x1, double z1) {
  // The first index is the point, the second the axis, 0 for x and 1 for z. The rows of codes 47
  // and 48 work on (x1 - x0) / (z1 - z0): points(0, 0, 0.5, 1) gives 0.5 and is shown as 60
  // degrees, the angle whose cosine is 0.5. Ratios of 2 and -2 have no such angle and show 0.
  abfrage.neigungspunkt[0][0] = x0;
  abfrage.neigungspunkt[0][1] = z0;
  abfrage.neigungspunkt[1][0] = x1;
  abfrage.neigungspunkt[1][1] = z1;
}

// Reference set 1 with the sizes 1, 2 and 4, chosen, searched, for a check
// pin of method 14 measured with a setting standard.
void reference_sets() {
  // Element 0 is the number of sizes and the sizes follow from element 1 in rising order. With
  // these three, a check size of 3.0 is 1.0 away from both 2 and 4 and code 178 answers entry 3,
  // the larger one. 2.9 answers entry 2, 3.1 entry 3, and sizes below or above the set answer its
  // first or last entry.
  referenzsaetze[0] = 3;
  referenzsaetze[1] = 1.0;
  referenzsaetze[2] = 2.0;
  referenzsaetze[3] = 4.0;
  // Set numbers count from 1, so set 1 is the one that starts at element 0 of referenzsaetze.
  amp.referenzsatz = 1;
  // With the search on, code 178 looks for the nearest size itself. A row that wants its par taken
  // as the entry must clear this after calling reference_sets.
  amp.referenzsuche = 1;
  amp.mv = 14;
  amp.satzart = 2;
  messsystem.mitreferenz = 1;
  // Equals entry 2 of the set. Together with the point number 4 below it tells the outcomes apart:
  // a change to 4.0 sets akt.mstelle back to 0, while choosing 2.0 again, or a refused entry,
  // leaves the 4 in place.
  akt.einstellmass = 2.0;
  akt.mstelle = 4;
}

// Expected text of the row WorkbookCopiedAt200, where a field of 249 characters is handed out as
// 199. It must stay defined above the table, because the row takes its c_str() while the table is
// initialised, and it must live as long as the rows that hold that pointer.
const std::string long_text(199, 'x');

// Bytes above 0x7F in the texts are single-byte characters, written as hex escapes. A literal is
// split after such an escape where the next letter is a hex digit, as in "\xFC" "berfahren", since
// the escape would otherwise swallow the b. Row names become part of the test names and may hold
// nothing but letters, digits and underscores.
const Case cases[] = {
    // Plain results of fields, options and constants.
    {"PointsToMeasure", 0, 0, "", [] { lauf.punktzahl = 7; }, 7, "", nullptr},
    {"Method1Sub2", 1, 0, "", [] { amp.mv = 1; amp.uv = 2; }, 0, "", nullptr},
    {"Method1Sub1", 1, 0, "", [] { amp.mv = 1; amp.uv = 1; }, 1, "", nullptr},
    {"OptionByNumber", 2, 59, "", [] { querytest::options("RS232AN=3\r\n"); }, 3, "", nullptr},
    {"OptionOutsideStore", 2, 105, "", nullptr, 0, "", nullptr},
    {"ResultLogToTwo", 3, 2, "", [] { glob.serienmodus = 1; }, 2, "",
     [] { return glob.serienmodus == 2; }},
    {"ResultLogOffStays", 3, 2, "", [] { glob.serienmodus = 0; }, 0, "",
     [] { return glob.serienmodus == 0; }},
    {"AlwaysOne", 4, 0, "", nullptr, 1, "", nullptr},
    {"Inch", 8, 0, "", [] { akt.zoll = 1; }, 1, "", nullptr},
    {"CounterFlag4PlusOne", 10, 0, "", [] { *zaehlkanalflag(4) = 1; }, 2, "", nullptr},
    {"SerialOutputOn", 43, 0, "", [] { querytest::options("RS232AN=2\r\n"); }, 1, "", nullptr},
    {"ExternPmmZeroGivesSix", 51, 0, "", [] { querytest::options("EXTERN.PMM=0\r\n"); }, 6, "",
     nullptr},
    {"ExternPmmFive", 51, 0, "", [] { querytest::options("EXTERN.PMM=5\r\n"); }, 5, "", nullptr},
    {"OutOfTolerancePlusOne", 59, 0, "", [] { akt.aussertoleranz = 1; }, 2, "", nullptr},
    {"Method", 120, 0, "", [] { amp.mv = 12; }, 12, "", nullptr},
    {"TaperWindowOpen", 82, 0, "", [] {
       // Mode 1 with a second device answers 1. The following row differs in the mode alone, so
       // the pair pins the answer to akt.messsystemmodus.
       akt.messsystemmodus = 1;
       messsystem.zweitgeraet = 1;
     }, 1, "", nullptr},
    {"TaperWindowClosedOffLine", 82, 0, "", [] {
       // The second device stays switched on here, so the 0 comes from mode 4 and not from a
       // missing device.
       akt.messsystemmodus = 4;
       messsystem.zweitgeraet = 1;
     }, 0, "", nullptr},
    {"CouplingOption", 80, 0, "", [] { querytest::options("KOPP=1\r\n"); }, 1, "", nullptr},
    {"LastPointSent", 80, 1, "", [] {
       // Test mode has to be set before the call, since it diverts the point to the log file that
       // the check below reads.
       einrichtung.testmodus = 1;
       // Picks the point to send: the value expected in the log is the one stored under index 2 in
       // the next line.
       akt.mstelle = 2;
       messpunkt[2][1] = 12.5;
     }, 0, "", [] {
       // In test mode the point goes to the output log instead of the port.
       std::FILE* f = std::fopen("rs232jossa.log", "r");
       // Starts empty, so that a log that was not written fails the comparison below instead of
       // comparing unset memory.
       char line[80] = "";
       if (f) {
         // fgets leaves the buffer unspecified after a read error, so the first character is set
         // to 0 to give a defined, empty line.
         if (!std::fgets(line, sizeof line, f)) line[0] = 0;
         std::fclose(f);
         // The log must not outlive this row: LatchOutputAlternates expects the same file name to
         // be absent after its first call.
         std::remove("rs232jossa.log");
       }
       // Checks the prefix and that 12.5 appears somewhere after the start, which leaves the
       // padding and the number of decimals of the log line open.
       return std::strncmp(line, "ms: ", 4) == 0 && std::strstr(line, "12.5") != nullptr;
     }},
    {"MeasuringDirectionMinusLoadsSet1", 113, 2, "", [] {
       // Selects row 3 of messkraftpruefung, the one filled in the next line.
       akt.messkraftnr = 3;
       // Fills the row with 1.5, 3.0, 4.5, 6.0, 7.5, 9.0, 10.5 and 12.0. Direction minus must load
       // the second half, k = 5 to 8, so the check expects 7.5, 9.0, 10.5 and 12.0.
       for (int k = 1; k <= 8; ++k) amp.messkraftpruefung[3][k] = k * 1.5;
       // A marker that the load must leave alone: the four values go to the elements 1, 2, 4 and
       // 5. Element 3 is the one that code 112 stores to with par 2.
       amp.tasteranzeige[3] = 9.0;
     }, 0, "", [] {
       // The order of the targets matters: k = 5 and 6 land in elements 1 and 2, k = 7 and 8 in
       // elements 4 and 5, with element 3 skipped.
       return abfrage.messrichtung == -1 && amp.tasteranzeige[1] == 7.5 &&
              amp.tasteranzeige[2] == 9.0 && amp.tasteranzeige[4] == 10.5 &&
              amp.tasteranzeige[5] == 12.0 && amp.tasteranzeige[3] == 9.0;
     }},
    {"MeasuringDirectionReadsLoadsSet0", 113, 0, "", [] {
       // With par 0 the direction is read and not set, so it must be given here. The call still
       // reloads the values for that direction.
       abfrage.messrichtung = 1;
       akt.messkraftnr = 2;
       // Makes each value equal to its index, so the expected 1, 2, 3 and 4 show directly that
       // direction plus takes the first half of the row.
       for (int k = 1; k <= 8; ++k) amp.messkraftpruefung[2][k] = k;
     }, 1, "", [] {
       return amp.tasteranzeige[1] == 1.0 && amp.tasteranzeige[2] == 2.0 &&
              amp.tasteranzeige[4] == 3.0 && amp.tasteranzeige[5] == 4.0;
     }},
    {"UnitOfTable1", 31, 0, "", [] {
       // The switch at 1 takes the answer from konf.normal1einheit. The two units are set to
       // opposite values so that reading the wrong one changes the result.
       lauf.normaltabellenschalter = 1;
       konf.normal1einheit = 1;
       normal2einheit = 0;
     }, 1, "", nullptr},
    {"UnitOfTable2", 31, 0, "", [] {
       // The switch at 0, with einstellnormalliste on, moves the answer to normal2einheit. The
       // units are the same as in the row above, so the result flips from 1 to 0.
       lauf.normaltabellenschalter = 0;
       konf.einstellnormalliste = 1;
       konf.normal1einheit = 1;
       normal2einheit = 0;
     }, 0, "", nullptr},
    {"SetChanged", 128, 0, "", [] { erstcode = 5; letzter_lesecode = 7; }, 1, "", nullptr},
    {"SetUnchanged", 128, 0, "", [] { erstcode = 7; letzter_lesecode = 7; }, 0, "", nullptr},
    {"SelectedReferenceSet", 173, 0, "", [] { amp.referenzsatz = 2; }, 2, "", nullptr},
    // Integer settings: stored 0-based and shown 0- or 1-based.
    {"OfficeSwitch1Stores", 135, 3, "keep", [] { amp.officeschalter[1] = 1; }, 0, "keep",
     [] { return amp.officeschalter[0] == 2 && amp.officeschalter[1] == 1; }},
    {"TemperatureWarningStoresAndAnswers", 176, 3, "", nullptr, 2, "",
     [] { return geraet.temperaturwarnung == 2; }},
    {"BlockSortingReads", 117, 0, "", [] { blocksortierung = 1; }, 1, "", nullptr},
    {"AuxiliaryKindNoneSetsMode1", 167, 1, "", [] {
       // Starts from kind 4 and mode 3, so that both effects of par 1 are visible: the kind is
       // stored 0-based as 0 and the mode falls back to 1.
       geraet.geraeteschalter[1] = 4;
       akt.messsystemmodus = 3;
     }, 1, "", [] { return geraet.geraeteschalter[1] == 0 && akt.messsystemmodus == 1; }},
    {"AuxiliaryKindReads", 167, 0, "", [] {
       // Same kind as the row above leaves behind, but read with par 0. The mode must stay at 3,
       // because the fallback to mode 1 belongs to storing and not to reading.
       geraet.geraeteschalter[1] = 0;
       akt.messsystemmodus = 3;
     }, 1, "", [] { return akt.messsystemmodus == 3; }},
    {"ProtocolSwitch2Reads", 142, 0, "", [] { amp.protokollschalter[1] = 1; }, 1, "", nullptr},
    {"ProbeTypeReadsPlusOne", 69, 0, "", [] { messsystem.tastertyp = 2; }, 3, "", nullptr},
    {"ProbeTypeStores", 69, 3, "", nullptr, 0, "", [] { return messsystem.tastertyp == 2; }},
    {"DecimalCommaReadsPlusOne", 118, 0, "", [] { amp.dezimalkomma = 1; }, 2, "", nullptr},
    {"DecimalCommaStores", 118, 1, "", [] { amp.dezimalkomma = 1; }, 0, "",
     [] { return amp.dezimalkomma == 0; }},
    {"SecondPassReadsPlusOne", 170, 0, "", [] { zweitmessung = 1; }, 2, "", nullptr},
    {"GradeChoiceStores", 162, 1, "", nullptr, 0, "", [] { return amp.gradwahl == 1; }},
    {"ModelIndexReads", 67, 0, "", [] { messsystem.modellindex = 4; }, 4, "", nullptr},
    {"ContactDirectionMinus", 165, 2, "", nullptr, 0, "", [] { return amp.antastrichtung == -1; }},
    {"ContactDirectionReads", 165, 0, "", [] { amp.antastrichtung = -1; }, -1, "", nullptr},
    {"SearchSwitchStores", 174, 1, "", [] { amp.referenzsuche = 1; }, 0, "",
     [] { return amp.referenzsuche == 0; }},
    // Texts of the task and the configuration.
    {"OperatorStores", 37, 1, "Meier", nullptr, 0, "Meier",
     [] { return std::strcmp(amp.bediener, "Meier") == 0; }},
    {"OperatorCopies", 37, 0, "", [] { std::strcpy(amp.bediener, "Operator1"); }, 0, "Operator1",
     nullptr},
    {"WordProgramStores", 131, 1, "c:\\word\\", nullptr, 0, nullptr,
     [] { return std::strcmp(amp.wordprogramm, "c:\\word\\") == 0; }},
    {"WorkbookCopiedAt200", 140, 0, "",
     [] { std::memset(amp.excelmappe, 'x', 249); amp.excelmappe[249] = 0; }, 0,
     long_text.c_str(), nullptr},
    {"FreeTextStores", 38, 3, "Auftrag 7", nullptr, 0, nullptr,
     [] { return std::strcmp(amp.freitext[3], "Auftrag 7") == 0; }},
    {"FreeTextIndex20Refused", 38, 20, "x", nullptr, 0, "x", nullptr},
    {"FreeTextIndexMinus1Refused", 39, -1, "keep", nullptr, 0, "keep", nullptr},
    {"HeaderShortTextStores", 57, 2, "Kurz", nullptr, 0, nullptr,
     [] { return std::strcmp(messsystem.kopfkurztext[1], "Kurz") == 0; }},
    {"HeaderShortText6Refused", 58, 6, "keep", nullptr, 0, "keep", nullptr},
    {"LaserText", 65, 0, "", [] { std::strcpy(lauf.lasertext, "-"); }, 0, "-", nullptr},
    {"Identifier", 98, 0, "", [] { std::strcpy(amp.kennung, "L-4711"); }, 0, "L-4711", nullptr},
    {"MicroUnitMm", 151, 0, "", [] { akt.zoll = 0; }, 0, "\xB5m  ", nullptr},
    {"MicroUnitInch", 151, 0, "", [] { akt.zoll = 1; }, 0, "\xB5in.", nullptr},
    {"UnitText4", 155, 4, "", nullptr, 0, "\xB5in.", nullptr},
    {"UnitText0Empty", 155, 0, "keep", nullptr, 0, "", nullptr},
    {"UnitText6Refused", 155, 6, "keep", nullptr, 0, "keep", nullptr},
    {"WorkCopyName", 158, 1, "", [] { amp.satzart = 2; }, 2, "temp\\TempSet2.set",
     [] { return satztemperaturladen == 1; }},
    // Entered values: read, range-checked, stored and shown.
    {"Margin16Refused", 7, 0, "16", [] { amp.druckrand = 5; }, 5, " 5", nullptr},
    {"Margin15Stored", 7, 0, "15", [] { amp.druckrand = 5; }, 15, "15", nullptr},
    {"MarginPar2CopiesNothing", 7, 2, "abc", [] { amp.druckrand = 5; }, 5, "abc", nullptr},
    {"PrintFontSize1Refused", 17, 0, "1", [] { geraet.druckschrift = 20; }, 0, "20", nullptr},
    {"PrintFontSize89Stored", 17, 0, "89", nullptr, 0, "89",
     [] { return geraet.druckschrift == 89; }},
    {"ChartFontSize90Refused", 18, 0, "90", [] { geraet.grafikschrift = 20; }, 0, "20", nullptr},
    {"ChartFontSizeCopied", 16, 0, "", [] { geraet.grafikschrift = 24; }, 24, "24", nullptr},
    {"ReadingsNegativeKept", 32, 0, "-5", [] { amp.mv = 1; akt.messungenpropunkt = 3; }, 3, "3",
     nullptr},
    {"ReadingsZeroGivesOne", 32, 0, "0", [] { amp.mv = 1; }, 1, "1",
     [] { return akt.messungenpropunkt == 1; }},
    {"Readings20Gives16", 32, 0, "20", [] { amp.mv = 1; }, 16, "16", nullptr},
    {"ReadingsMethod10ResultZero", 32, 0, "4", [] { amp.mv = 10; }, 0, "4", nullptr},
    {"InstrumentReadingsKept", 34, 0, "-1", [] { serie.messungenpropunkt = 6; }, 6, "-1",
     [] { return serie.messungenpropunkt == 6; }},
    {"InstrumentReadingsZero", 34, 0, "0", [] { serie.messungenpropunkt = 6; }, 0, "0",
     [] { return serie.messungenpropunkt == 0; }},
    {"SimulationStepClamped", 44, 1, "5000", nullptr, 0, "1000",
     [] { return messsystem.simstufe == 1000; }},
    {"ValidityBelow1Gives24", 55, 1, "0", nullptr, 0, "24",
     [] { return messsystem.gueltigkeitsmonate == 24; }},
    {"ValidityAbove500", 55, 1, "600", nullptr, 0, "500", nullptr},
    {"BlocksPerEntryClamped", 124, 1, "200", nullptr, 150, "150",
     [] { return folgeanzahl == 150; }},
    {"LaserRepetitions4Refused", 152, 0, "4",
     [] { glob.lasercheckwiederholungen = 30; }, 0, " 30", nullptr},
    {"LaserRepetitions399Stored", 152, 0, "399", nullptr, 0, "399", nullptr},
    {"LaserLimitTooLargeRefused", 153, 0, "0.0051", [] { glob.lasercheckgrenze = 0.0001; }, 0,
     "0.00010", nullptr},
    {"LaserLimitSmallestStored", 153, 0, "0.00002", nullptr, 0, "0.00002", nullptr},
    {"LaserRangeStart", 96, 21, "10", [] { lauf.laserpruefung.ende = 10.5; }, 0, "   10.0000",
     [] { return lauf.laserpruefung.ende == 110.0 && lauf.laserpruefung.schritt == 1.0; }},
    {"LaserSeriesTenResets", 101, 0, "x", [] { abfrage.laserpruefreihe = 10; }, 10, "",
     [] { return abfrage.laserpruefreihe == 1; }},
    {"LaserSeriesThree", 101, 0, "x", [] { abfrage.laserpruefreihe = 3; }, 3, "Reihe 3", nullptr},
    {"TwoCardValueOutsideKept", 81, 6, "2", [] {
       // The entered 2 is outside the accepted range, so the value set below is kept and shown
       // with six decimals as 0.004000. With the mode at 0, as in the next row, the text is not
       // touched.
       lauf.zweikartenmodus = 1;
       messsystem.zweikartenwert = 0.004;
     }, 1, "0.004000", nullptr},
    {"TwoCardOffNothing", 81, 0, "keep", [] { lauf.zweikartenmodus = 0; }, 0, "keep", nullptr},
    {"ScaleTemperature40Kept", 20, 0, "40", [] {
       // Fahrenheit is off, so 40 is taken as Celsius and refused. In the next row it is on, and
       // 68 is stored as (68 - 32) * 5 / 9 = 20.0 while the text still shows 68.0.
       akt.fahrenheit = 0;
       glob.temperatur_massstab = 20.5;
     }, 0, "   20.5", [] { return glob.temperatur_massstab == 20.5; }},
    {"ScaleTemperatureFahrenheit", 20, 0, "68", [] { akt.fahrenheit = 1; }, 0, "   68.0",
     [] { return glob.temperatur_massstab == 20.0; }},
    {"GaugeTemperatureWhileMeasuring", 21, 0, "21.5", [] {
       // A point number above 0 directs code 21 to the temperature of the gauge. With 0, as in the
       // two rows that follow, the same code enters the temperature of the standard.
       akt.mstelle = 1;
       glob.temperatur_normal = 20.0;
     }, 0, "   21.5",
     [] {
       // The entry must reach temperatur_lehre and the working temperatures 0 and 3, while the
       // temperature of the standard keeps its 20.0.
       return glob.temperatur_lehre == 21.5 && glob.temperatur_normal == 20.0 &&
              lauf.arbeitstemperatur[0] == 21.5 && lauf.arbeitstemperatur[3] == 21.5;
     }},
    {"StandardTemperatureBeforePoints", 21, 0, "0.5", [] {
       // No point taken yet, so the entry is meant for the standard. 0.5 is refused and the old
       // 19.0 is shown in its place.
       akt.mstelle = 0;
       glob.temperatur_normal = 19.0;
     }, 0, "   19.0", [] { return glob.temperatur_normal == 19.0; }},
    {"StandardTemperatureTypedBeforePoints", 21, 0, "23", [] {
       akt.mstelle = 0;
       // Set to a value other than the entered 23, to prove that before the first point the entry
       // reaches working temperature 3 and not 0.
       lauf.arbeitstemperatur[0] = 20.0;
     }, 0, "   23.0",
     [] {
       return glob.temperatur_normal == 23.0 && lauf.arbeitstemperatur[3] == 23.0 &&
              lauf.arbeitstemperatur[0] == 20.0;
     }},
    // Indexed tables.
    {"FieldRow3", 30, 3, "", [] { feldcode[3] = 26; }, 26, "", nullptr},
    {"FieldRow20Refused", 30, 20, "", nullptr, 0, "", nullptr},
    {"LineSwitch19", 36, 19, "", [] { messsystem.kopfschalter[19] = 1; }, 1, "", nullptr},
    {"LineSwitch20Refused", 36, 20, "", nullptr, 0, "", nullptr},
    {"PointsOfKind3", 190, 3, "", nullptr, 15, "", nullptr},
    {"PointsOfKind9GiveKind1", 190, 9, "", nullptr, 7, "", nullptr},
    {"PointsOfNegativeKind", 190, -1, "", nullptr, 0, "", nullptr},
    {"ForceStepBeyondListRefused", 166, 12, "", [] {
       // Element 0 is the number of forces in the list. Par 12 lies beyond the two entries, so the
       // force number must stay at 1.
       messkraefte[0] = 2;
       akt.messkraftnr = 1;
     }, 0, "", [] { return akt.messkraftnr == 1; }},
    {"ForceStepChangesForce", 166, 2, "", [] {
       // Par 2 picks element 2 of the list, 2.5, as the new force in place of 1.0.
       messkraefte[0] = 2;
       messkraefte[1] = 1.0;
       messkraefte[2] = 2.5;
       akt.messkraftnr = 1;
       akt.messkraft = 1.0;
       // Preset so that the reset can be seen: a change of force takes back the evaluated state.
       akt.ausgewertet = 1;
     }, 0, "", [] { return akt.messkraft == 2.5 && akt.ausgewertet == 0; }},
    // Machine types and methods.
    {"Machine5Method9", 77, 9, "", [] { glob.maschinentyp = 5; }, 0, "", nullptr},
    {"Machine5Method1", 77, 1, "", [] { glob.maschinentyp = 5; }, 6, "", nullptr},
    {"Machine16Method13", 77, 13, "", [] { glob.maschinentyp = 16; }, 0, "", nullptr},
    {"Machine16Method15", 77, 15, "", [] { glob.maschinentyp = 16; }, 6, "", nullptr},
    {"EvaluationStateFromPoint", 75, 3, "", [] { akt.mstelle = 5; }, 0, "",
     [] {
       // One point number, 5, is copied into three fields of the run record. The row below shows
       // that clearing does not treat the three alike.
       return lauf.auswertungszustand == 5 && lauf.punktzahl == 5 && lauf.kegelteilpunkt == 5;
     }},
    {"EvaluationStateCleared", 75, 0, "", [] {
       lauf.auswertungszustand = 5;
       lauf.kegelteilpunkt = 5;
       // Set to 7 to show that par 0 clears the evaluation state and the taper part point but
       // leaves the number of points as it is.
       lauf.punktzahl = 7;
     }, 0, "", [] {
       return lauf.auswertungszustand == 0 && lauf.kegelteilpunkt == 0 && lauf.punktzahl == 7;
     }},
    {"StandFitted", 145, 0, "", [] { messsystem.standart = 3; }, 1, "", nullptr},
    // Inclination from two points.
    {"InclinationFlat", 47, 0, "", [] { points(0, 0, 1, 0.05); }, 1, " - ", nullptr},
    {"InclinationRatio1", 47, 0, "", [] { points(0, 0, 1, 1); }, 0, "-->   0 \xB0", nullptr},
    {"InclinationRatio2", 47, 0, "", [] { points(0, 0, 2, 1); }, 0, "-->   0\xB0", nullptr},
    {"InclinationRatioMinus2", 47, 0, "", [] { points(0, 0, -2, 1); }, 0, "-->   0 \xB0", nullptr},
    {"InclinationStored", 48, 0, "", [] { points(0, 0, 0.5, 1); }, 0, "-->  60 \xB0",
     [] { return messsystem.neigungsverhaeltnis == 0.5; }},
    {"InclinationOn", 49, 0, "", [] { messsystem.neigungsverhaeltnis = 0.5; }, 0, " 60 \xB0",
     [] { return abfrage.neigungskorrektur == 1; }},
    {"InclinationCleared", 46, 2, "", [] {
       // Code 46 has to clear three flags together, the correction and both taken points, so they
       // are all set first.
       abfrage.neigungskorrektur = 1;
       abfrage.neigunggenommen[0] = abfrage.neigunggenommen[1] = 1;
     }, 0, "", [] {
       return abfrage.neigungskorrektur == 0 && abfrage.neigunggenommen[0] == 0 &&
              abfrage.neigunggenommen[1] == 0;
     }},
    // Gauge-block and reference-set codes.
    {"EmptyReferenceSetFirst", 172, 0, "", [] {
       // Sets lie REFERENZSATZ elements apart and begin with their number of sizes. Sets 1 and 3
       // are empty here, and the answer must be the first of them, counted from 1.
       referenzsaetze[0] = 0;
       referenzsaetze[REFERENZSATZ] = 2;
       referenzsaetze[2 * REFERENZSATZ] = 0;
     }, 1, "", nullptr},
    {"NoEmptyReferenceSet", 172, 0, "", [] {
       // Gives the three sets one size each. With no empty set left the answer is 0, which cannot
       // be mistaken for a set number because these count from 1.
       for (int k = 0; k < 3; ++k) referenzsaetze[k * REFERENZSATZ] = 1;
     }, 0, "", nullptr},
    {"NearestEqualDistanceLarger", 178, 1, "", [] { reference_sets(); akt.massc = 3.0; },
     3, "", [] { return akt.einstellmass == 4.0 && akt.mstelle == 0; }},
    {"Nearest2_9", 178, 1, "", [] { reference_sets(); akt.massc = 2.9; }, 2, "",
     [] { return akt.einstellmass == 2.0 && akt.mstelle == 4; }},
    {"Nearest3_1", 178, 1, "", [] { reference_sets(); akt.massc = 3.1; }, 3, "", nullptr},
    {"NearestBelowAll", 178, 1, "", [] { reference_sets(); akt.massc = 0.5; }, 1, "",
     nullptr},
    {"NearestAboveAll", 178, 1, "", [] { reference_sets(); akt.massc = 5.0; }, 3, "",
     nullptr},
    {"ReferenceEntryBeyondSetRefused", 178, 7, "", [] {
       reference_sets();
       // Must follow reference_sets, which switches the search on. With it off, par 7 is taken as
       // the entry: the call answers 7, yet the set has three sizes, so size and point number
       // stay.
       amp.referenzsuche = 0;
     }, 7, "", [] { return akt.einstellmass == 2.0 && akt.mstelle == 4; }},
    {"ReferenceSizeTaken", 177, 3, "", reference_sets, 0, "",
     [] { return akt.einstellmass == 4.0 && akt.zweitbezugsmass == 4.0; }},
    {"ReferenceSize4Refused", 177, 4, "", reference_sets, 0, "",
     [] { return akt.einstellmass == 2.0; }},
    {"BlockPictureSecondRound", 91, 0, "", [] {
       amp.mv = 14;
       glob.satzmodus = 2;
       amp.satzauswertung = 1;
       // Point 9 falls into the second round and shows picture E1. The next row uses point 14,
       // which must give the same round and start again at the same picture.
       akt.mstelle = 9;
     }, 2, "Bitmaps\\DIV\\E1.bmp", [] { return lauf.hinweisbild == 1; }},
    {"BlockPicture6IsPicture1", 91, 0, "", [] {
       amp.mv = 14;
       glob.satzmodus = 2;
       amp.satzauswertung = 1;
       akt.mstelle = 14;
     }, 2, "Bitmaps\\DIV\\E1.bmp", nullptr},
    {"BlockPictureDonePar1", 91, 1, "", [] {
       // With evaluation 4, point 8 counts as done: the picture is E0 and the round is 0. Code 192
       // answers 1 for the same evaluation and point.
       amp.mv = 14;
       glob.satzmodus = 2;
       amp.satzauswertung = 4;
       akt.mstelle = 8;
     }, 0, "Bitmaps\\DIV\\E0.bmp", nullptr},
    {"Method19PromptPicture", 91, 1, "", [] {
       amp.mv = 19;
       // The position goes straight into the file name, 5 giving Z5.bmp.
       lauf.hinweisposition = 5;
       lauf.hinweisbild = 2;
     }, 1, "Bitmaps\\DIV\\Z5.bmp", nullptr},
    {"PictureOtherMethodEmpty", 91, 0, "keep", [] { amp.mv = 1; }, 0, "", nullptr},
    {"BlockRoundSecond", 191, 0, "", [] {
       // The same state as in BlockPictureSecondRound, because code 191 must report the same round
       // as code 91, but without touching the text.
       amp.mv = 14;
       glob.satzmodus = 2;
       amp.satzauswertung = 1;
       akt.mstelle = 9;
     }, 2, "", nullptr},
    {"BlockDoneOtherMethod", 192, 0, "", [] { amp.mv = 1; }, -1, "", nullptr},
    {"BlockDoneBeyondPoints", 192, 0, "", [] {
       // Method 14 is needed for an answer about the blocks. The row above shows that another
       // method gives -1 instead of 0 or 1.
       amp.mv = 14;
       amp.satzart = 1;
       amp.satzauswertung = 4;
       akt.mstelle = 8;
     }, 1, "", nullptr},
    {"AlternativeSwitchesSetMode", 94, 2, "", [] { glob.satzmodus = 2; }, 0, "",
     [] { return amp.endmassalternative == 1 && glob.satzmodus == 5; }},
    {"ThirdLimitText", 195, 0, "Grenze", [] { amp.satzart = 1; drittgrenze = 0.0015; }, 1,
     "h <   1.50 Grenze", nullptr},
    {"ThirdLimitOtherKind", 195, 0, "Grenze", [] { amp.satzart = 2; }, 0, "", nullptr},
    {"SetNameSavedAndRestored", 123, 1, "", [] {
       // The saved name and the current one differ, so the expected "Satz A" proves that the text
       // comes from the saved copy. The result is the kind of set, 3.
       std::strcpy(abfrage.satznamensicherung, "Satz A");
       std::strcpy(amp.satzname, "Satz B");
       amp.satzart = 3;
     }, 3, "Satz A", nullptr},
    // Task and run values of their own.
    {"GaugeKind4", 35, 0, "", [] { lauf.lehrenart = 4; }, 0, "", nullptr},
    {"GaugeKindOther", 35, 0, "", [] { lauf.lehrenart = 2; }, 1, "", nullptr},
    {"ReferenceMarkText", 66, 0, "", nullptr, 0, "Bitte Referenzmarke \xFC" "berfahren", nullptr},
    {"ReferenceMarkLaserBeyondTable", 66, 0, "keep", [] { lauf.lasermessung = 1; }, 0, "",
     nullptr},
    {"ReferenceMarkSerialBeyondTable", 66, 0, "keep", [] { amp.geraetetyp[0] = 8; }, 0, "",
     nullptr},
    {"TaperThreadPhaseWhileProbing", 78, 0, "", [] {
       // The options are given as text, one name=value per line and each line ended by a carriage
       // return and line feed.
       querytest::options("Velkar=1\r\n");
       akt.messsystemmodus = 4;
       // While Velkar is on, this arrangement decides the result: 4 lets the phase through,
       // whereas 1 in the third row of the group gives 0.
       lauf.antastanordnung = 4;
       lauf.kegelgewindephase = 3;
     }, 3, "KegGew3", nullptr},
    {"TaperThreadPhaseVelkarOff", 78, 0, "", [] {
       // With Velkar off the phase is answered without an arrangement being set, so the result is
       // 2.
       querytest::options("Velkar=0\r\n");
       akt.messsystemmodus = 4;
       lauf.kegelgewindephase = 2;
     }, 2, "KegGew2", nullptr},
    {"TaperThreadPhaseOtherwiseZero", 78, 0, "", [] {
       querytest::options("Velkar=1\r\n");
       akt.messsystemmodus = 4;
       // The result drops to 0, but the text still names phase 2. Result and text of code 78
       // therefore have to be checked separately.
       lauf.antastanordnung = 1;
       lauf.kegelgewindephase = 2;
     }, 0, "KegGew2", nullptr},
    {"LatchOutputOff", 79, 0, "", nullptr, 0, "", nullptr},
    {"LatchOutputFirstCallWaits", 79, 0, "", [] { lauf.gekoppelt = 1; }, 2, "",
     [] { return abfrage.latchwechsel == 1; }},
    {"TaperManualX", 83, 1, "12.5", [] { akt.zoll = 0; }, 0, "  12.5000",
     [] { return lauf.kegelhand_x == 12.5 && lauf.kegelhand_z == 0.0; }},
    {"TaperManualZInInches", 83, 2, "1", [] { akt.zoll = 1; }, 0, "   1.0000",
     [] { return std::fabs(lauf.kegelhand_z - 25.4) < 1e-9 && lauf.kegelhand_x == 0.0; }},
    {"TaperManualOtherParStoresNothing", 83, 3, "7", [] { akt.zoll = 0; }, 0, "   7.0000",
     [] { return lauf.kegelhand_x == 0.0 && lauf.kegelhand_z == 0.0; }},
    {"TaperManualHugeValue", 83, 1, "1e300", [] { akt.zoll = 0; }, 0, "   0.0000",
     [] { return lauf.kegelhand_x == 0.0; }},
    {"EncoderSourceStores", 87, 3, "", nullptr, 0, "", [] { return messsystem.yquelle == 2; }},
    {"EncoderSourceReads", 87, 0, "", [] { messsystem.yquelle = 1; }, 2, "", nullptr},
    {"EncoderWithoutSourceMoved", 87, 5, "", [] { messsystem.yquelle = 0; }, 1, "   0.000",
     [] { return abfrage.vorherigerencoder == 0.0 && messsystem.yquelle == 0; }},
    {"EncoderUnmoved", 87, 5, "", [] {
       messsystem.yquelle = 0;
       // A difference of 0.00005 from the current value 0 is too small to count as a movement, so
       // the result is 0.
       abfrage.vorherigerencoder = 0.00005;
     }, 0, "   0.000", nullptr},
    {"EncoderBoxNotReady", 87, 5, "", [] {
       // A source is chosen, but the encoder box is not ready. The value is then shown as 0 and,
       // with 0.0 as the previous value, nothing has moved.
       messsystem.yquelle = 1;
       einrichtung.encoderbox = 0;
       abfrage.vorherigerencoder = 0.0;
     }, 0, "   0.000", nullptr},
    {"AlmemoChannel", 89, 0, "", [] {
       // Two options work together: Almemokanal gives the port 3 that is stored, TESTNO the 7 that
       // is returned.
       querytest::options("Almemokanal=3\r\nTESTNO=7\r\n");
       // Starts at 0, since a configured channel must switch the temperature correction on by
       // itself.
       akt.temperaturkorrektur = 0;
     }, 7, "", [] { return akt.temperaturkorrektur == 1 && messsystem.loggerport == 3; }},
    {"NoAlmemoChannel", 89, 0, "", [] {
       akt.temperaturkorrektur = 0;
       // A value other than 0, so that an overwritten port would show when the option is missing.
       messsystem.loggerport = 1;
     }, 0, "", [] { return akt.temperaturkorrektur == 0 && messsystem.loggerport == 1; }},
    {"Comment", 90, 0, "keep", [] { std::strcpy(lauf.kommentartext, "Lehre 3"); }, 0, "Lehre 3",
     nullptr},
    {"CheckSizeClearedFirstCodeArmed", 127, 0, "", [] {
       // Both values must change: the check size goes to 0.0 and the first code to -1, which
       // differs from the 0 that par 1 leaves in the next row.
       akt.massc = 5.0;
       erstcode = 7;
     }, 0, "", [] { return akt.massc == 0.0 && erstcode == -1; }},
    {"NoAlternativeCheckSizeGivesGroup", 127, 1, "", [] {
       // Method 3 gets group 4 although akt.massc is set. For method 1 a given check size answers
       // 0, as the row after next shows, so the method decides which rule applies.
       amp.mv = 3;
       akt.massa = 0.05;
       akt.massc = 10.0;
       // The identifier must be copied to lauf.ladekennung by the same call. EvaluationKindTextCut
       // covers the case where it is too long for that field.
       std::strcpy(amp.kennung, "L-1");
     }, 4, "", [] { return std::strcmp(lauf.ladekennung, "L-1") == 0 && erstcode == 0; }},
    {"CheckSizeGivenGivesZero", 127, 1, "", [] { amp.mv = 1; akt.massc = 5.0; }, 0, "", nullptr},
    {"NoCheckSizeGroup1", 127, 1, "", [] { amp.mv = 1; akt.massc = 0.0; }, 2, "", nullptr},
    {"InstrumentMethodGivesZero", 127, 1, "", [] { amp.mv = 10; akt.massc = 0.0; }, 0, "",
     nullptr},
    {"SetKindPins", 156, 0, "", [] { amp.satzart = 2; amp.mv = 1; }, 2, "Pr\xFC" "fstifte",
     nullptr},
    {"SetKindBlocksPar1OtherMethod", 156, 1, "", [] { amp.satzart = 1; amp.mv = 1; }, 0,
     "Endma\xDF" "satz", nullptr},
    {"SetKindStepGaugesMethod14", 156, 1, "", [] { amp.satzart = 3; amp.mv = 14; }, 3,
     "Stufenma\xDF" "e", nullptr},
    {"SetKindOutsideTable", 156, 0, "keep", [] { amp.satzart = 7; }, 7, "", nullptr},
    {"EvaluationKindWithText", 160, 3, "Mittelwert", nullptr, 0, "Mittelwert", [] {
       // The number comes from par and the text from the caller, and one call has to store both.
       return amp.satzauswertung == 3 && std::strcmp(lauf.auswertungsarttext, "Mittelwert") == 0;
     }},
    {"EvaluationKindReads", 160, 0, "keep", [] { amp.satzauswertung = 4; }, 4, "keep",
     [] { return lauf.auswertungsarttext[0] == 0; }},
    // Probe values (no IBR probe on this machine type: its value is 0).
    {"ProbeValueMahrTestOff", 109, 3, "", [] { amp.tasteranzeige[1] = 0.01; }, -1, "  0.0000",
     nullptr},
    {"ProbeValueMahrTestOn", 109, 3, "", [] {
       querytest::options("Mahr828_Test=1\r\n");
       amp.tasteranzeige[1] = -0.25;
     }, 0, "  0.2000", nullptr},
    {"ProbeValueDisplay", 109, 2, "", [] {
       // Clears the probe displays so that the shown number can come from lauf.anzeigewert alone,
       // rounded from 1.23456 to 1.2346.
       for (double& v : amp.tasteranzeige) v = 0.0;
       lauf.anzeigewert = 1.23456;
     }, 0, "  1.2346", nullptr},
    {"ProbeValueSecondProbeMode", 109, 1, "", [] { querytest::options("Inductive_Probe=2\r\n"); },
     0, "       0", nullptr},
    // Thermal-expansion lines.
    {"ExpansionX4Short", 105, 0, "keep", [] {
       // The fourth coefficient goes with working temperature 4. The indices of the two arrays do
       // not run in parallel, as the rows below show.
       massstabausdehnung[3] = 8.0;
       lauf.arbeitstemperatur[4] = 21.5;
     }, 0, "alfa= 8.0  t=21.50 ", nullptr},
    {"ExpansionX1", 105, 1, "", [] {
       // The length change d is coefficient times difference from 20 degrees times length: 8.0e-6
       // * (22 - 20) * 100 mm = 0.0016 mm, shown as 1.60 micrometres.
       massstabausdehnung[0] = 8.0;
       lauf.arbeitstemperatur[1] = 22.0;
       lauf.unkorrigiert[0] = 100.0;
     }, 0, "alfa= 8.0  t=22.00      X1=100.00000      d=1.60 \xB5m", nullptr},
    {"ExpansionGauge", 105, 2, "", [] {
       // Par 2 uses the values of the gauge and par 3 those of the standard. Neither line has a
       // length or a d, so it ends after the temperature.
       glob.ausdehnung_lehre = 11.5;
       glob.temperatur_lehre = 20.25;
     }, 0, "alfa=11.5  t=20.25 ", nullptr},
    {"ExpansionStandard", 105, 3, "", [] {
       glob.ausdehnung_normal = 6.0;
       glob.temperatur_normal = 19.5;
     }, 0, "alfa= 6.0  t=19.50 ", nullptr},
    {"ExpansionX3", 105, 4, "", [] {
       // A temperature below 20 and a negative position cancel their signs: 6.0e-6 * (19 - 20) *
       // (-50) mm = 0.0003 mm, shown as 0.30. X3 takes working temperature 2, not 3.
       massstabausdehnung[2] = 6.0;
       lauf.arbeitstemperatur[2] = 19.0;
       lauf.unkorrigiert[2] = -50.0;
     }, 0, "alfa= 6.0  t=19.00      X3=-50.00000      d=0.30 \xB5m", nullptr},
    {"ExpansionX4", 105, 5, "", [] {
       // 6.0e-6 * (25 - 20) * 10 mm = 0.0003 mm, again 0.30. X4 pairs coefficient 3 with working
       // temperature 4 and uncorrected value 3.
       massstabausdehnung[3] = 6.0;
       lauf.arbeitstemperatur[4] = 25.0;
       lauf.unkorrigiert[3] = 10.0;
     }, 0, "alfa= 6.0  t=25.00      X4= 10.00000      d=0.30 \xB5m", nullptr},
    {"ExpansionOtherPar", 105, 9, "", nullptr, 0, "par=9    ", nullptr},
    {"ScaleTemperatureSetsX3", 20, 0, "21.5", [] {
       akt.fahrenheit = 0;
       // Set to 20.0 to show that the scale temperature spreads to the working temperatures 1 and
       // 2 and leaves number 0 alone.
       lauf.arbeitstemperatur[0] = 20.0;
     }, 0, "   21.5",
     [] {
       return glob.temperatur_massstab == 21.5 && lauf.arbeitstemperatur[1] == 21.5 &&
              lauf.arbeitstemperatur[2] == 21.5 && lauf.arbeitstemperatur[0] == 20.0;
     }},
    {"TransferRecordSwitch", 194, 1, "", nullptr, 0, "", [] { return lauf.autoprotokoll == 1; }},
    {"TransferRecordSwitchOff", 194, 0, "", [] { lauf.autoprotokoll = 1; }, 0, "",
     [] { return lauf.autoprotokoll == 0; }},
    // Further plain results, switches and texts of the table.
    {"CounterFlag2Ik220", 5, 0, "", [] {
       // The unit must be set for the flag to count: with 220 the answer is the flag plus one,
       // while the row below gets -1 with 121.
       querytest::options("UNIT=220\r\n");
       *zaehlkanalflag(2) = 1;
     }, 2, "", nullptr},
    {"CounterFlag3Ik121", 6, 0, "", [] { querytest::options("UNIT=121\r\n"); }, -1, "", nullptr},
    {"CounterFlag1SerialUnit", 9, 0, "", [] {
       querytest::options("UNIT=220\r\n");
       // A serial unit of type 8 overrides the UNIT option: the answer is 0 although the option is
       // the same as for flag 2.
       amp.geraetetyp[0] = 8;
     }, 0, "", nullptr},
    {"CounterFlag5PlusOne", 11, 0, "", [] { *zaehlkanalflag(5) = 0; }, 1, "", nullptr},
    {"HalfTaperWithFlag6", 12, 0, "", [] {
       // Option and taper procedure 1 together make code 12 answer flag 6 plus one. With procedure
       // 2, in the next row, the same option gives 0.
       querytest::options("KEGEL/2=1\r\n");
       glob.kegelverfahren = 1;
       *zaehlkanalflag(6) = 1;
     }, 2, "", nullptr},
    {"HalfTaperOtherMethod", 12, 0, "", [] {
       querytest::options("KEGEL/2=1\r\n");
       glob.kegelverfahren = 2;
     }, 0, "", nullptr},
    {"DemoOption", 13, 0, "", [] { querytest::options("G45DEMO=3\r\n"); }, 3, "", nullptr},
    {"PrintFontSizeCopied", 15, 0, "", [] { geraet.druckschrift = 12; }, 12, "12", nullptr},
    {"TemperatureCorrection", 23, 0, "", [] { akt.temperaturkorrektur = 1; }, 1, "", nullptr},
    {"Fahrenheit", 24, 0, "", [] { akt.fahrenheit = 1; }, 1, "", nullptr},
    {"ProbeModeMethod16", 26, 0, "", [] {
       amp.mv = 16;
       amp.uv = 1;
       akt.mstelle = 1;
       // The answer is the stored probe mode plus one, here 2. The next row holds 0 and gets 1.
       amp.tasterbetriebsart = 1;
     }, 2, "", nullptr},
    {"ProbeModeMethod16WithoutProbe", 26, 0, "", [] {
       amp.mv = 16;
       amp.uv = 1;
       akt.mstelle = 0;
       // Point number 0 with a running series counter must still give an answer for method 16, not
       // just a taken point.
       akt.serienzaehler = 2;
       amp.tasterbetriebsart = 0;
     }, 1, "", nullptr},
    {"OutOfToleranceFlag", 27, 0, "", [] { akt.aussertoleranz = 1; }, 1, "", nullptr},
    {"TaskDecimals", 33, 0, "", [] { akt.nachkommastellen = 6; }, 6, "", nullptr},
    {"UncertaintyStores", 40, 1, "0.3 um", nullptr, 0, nullptr,
     [] { return std::strcmp(messsystem.unsicherheit, "0.3 um") == 0; }},
    {"PrintFontSizeOnly", 41, 0, "keep", [] { geraet.druckschrift = 18; }, 18, "keep", nullptr},
    {"ChartFontSizeOnly", 42, 0, "keep", [] { geraet.grafikschrift = 16; }, 16, "keep", nullptr},
    {"ReversalBar", 45, 0, "", [] { lauf.umkehrbalken = 3; }, 3, "", nullptr},
    {"InstrumentIdentification1", 60, 1, "", [] {
       // An external machine number makes code 60 show the first identification. Without the
       // option the next row gets the second one from the same two texts.
       querytest::options("EXTERN.PMM=5\r\n");
       std::strcpy(messsystem.kennung1, "ID-1");
       std::strcpy(messsystem.kennung2, "ID-2");
     }, 0, "ID-1", nullptr},
    {"InstrumentIdentification2", 60, 1, "", [] {
       std::strcpy(messsystem.kennung1, "ID-1");
       std::strcpy(messsystem.kennung2, "ID-2");
     }, 0, "ID-2", nullptr},
    {"OrderTextStored", 60, 0, "A-17", nullptr, 0, "A-17",
     [] { return std::strcmp(messsystem.auftragstext, "A-17") == 0; }},
    {"InstrumentDesignation", 61, 0, "", nullptr, 0, "KUV 1000   4120-0001", nullptr},
    {"AlwaysOne64", 64, 0, "", nullptr, 1, "", nullptr},
    {"SubSelectionStores", 68, 2, "", nullptr, 0, "", [] { return messsystem.unterauswahl == 2; }},
    {"ZSourceStores", 70, 2, "", [] { glob.maschinentyp = 1; }, 2,
     "", [] { return messsystem.zweitgeraet == 1 && amp.geraetetyp[1] == 2; }},
    {"ProcedureKind0Sub1", 73, 0, "", [] { messsystem.verfahren10 = 0; amp.uv = 1; }, 1, "",
     nullptr},
    {"Taper6BeforeResultPage", 74, 0, "", [] {
       glob.kegelverfahren = 6;
       // State 1 lies before the result page and code 74 answers 1. Code 76 in the next row asks
       // from state 2 and gets 0.
       lauf.auswertungszustand = 1;
     }, 1, "", nullptr},
    {"Taper6AfterResultPage", 76, 0, "", [] {
       glob.kegelverfahren = 6;
       lauf.auswertungszustand = 2;
     }, 0, "", nullptr},
    {"NoReferenceMachine14", 84, 0, "", [] { glob.maschinentyp = 14; }, 1, "", nullptr},
    {"AuxiliaryKind4", 84, 1, "", [] { geraet.geraeteschalter[1] = 4; }, 1, "", nullptr},
    {"StandKindReadsPlusOne", 86, 0, "", [] { messsystem.standart = 2; }, 3, "", nullptr},
    {"BlocksSetKind1", 88, 0, "", [] { amp.mv = 14; amp.satzart = 1; }, 1, "", nullptr},
    {"AlternativeOn", 93, 0, "", [] { amp.endmassalternative = 0; }, 0, "",
     [] { return amp.endmassalternative == 1; }},
    {"ProbeModeStores", 95, 2, "", nullptr, 0, "", [] { return amp.tasterbetriebsart == 1; }},
    {"InstrumentType9SerialKind", 97, 9, "", nullptr, 0, "",
     [] { return amp.geraetetyp[0] == 9 && lauf.seriellanzeige == 3; }},
    {"NominalSizeAndReferenceSet", 99, 0, "", [] {
       akt.zoll = 0;
       akt.nennmass = 12.5;
       amp.referenzsatz = 2;
     }, 2, "  12.5000", nullptr},
    {"LaserRangeStartPassed", 100, 0, "", [] {
       // With the laser check off, the live axis value 1.0 is compared with the start 0.5 and has
       // passed it.
       glob.lasercheck = 0;
       achswert[4] = 1.0;
       lauf.laserpruefung.anfang = 0.5;
     }, 1, "", nullptr},
    {"LaserRangeEntryBelowStart", 100, 0, "", [] {
       // With the laser check on, the entered X value takes the place of the axis: 0.2 is below
       // 0.5, so the answer is 0.
       glob.lasercheck = 1;
       abfrage.xeingabe = 0.2;
       lauf.laserpruefung.anfang = 0.5;
     }, 0, "", nullptr},
    {"TemperatureInfoOption", 106, 0, "", [] { querytest::options("Temp-Info=2\r\n"); }, 1, "",
     nullptr},
    {"Setting107Stores", 107, 3, "", nullptr, 0, "", [] { return abfrage.einstellung107 == 2; }},
    {"VibrationOption", 108, 0, "", [] { querytest::options("Schwingungstest=1\r\n"); }, 1, "",
     nullptr},
    {"ForceText", 110, 0, "", [] { akt.messkraft = 2.5; }, 0, "2.5 N", nullptr},
    {"IbrMachine", 111, 0, "", [] {
       // The machine type and the instrument type are both set, since code 111 is asked about
       // their combination.
       glob.maschinentyp = 15;
       amp.geraetetyp[0] = 4;
     }, 1, "", nullptr},
    {"ProbeFactorStored", 112, 2, "1.005", [] { amp.tasteranzeige[3] = 1.0; }, 0, "   1.005000",
     [] { return amp.tasteranzeige[3] == 1.005; }},
    {"ProbeFactorOutsideKept", 112, 2, "1.02", [] { amp.tasteranzeige[3] = 1.0; }, 0,
     "   1.000000", [] { return amp.tasteranzeige[3] == 1.0; }},
    {"Setting115Reads", 115, 0, "", [] { abfrage.einstellung115 = 4; }, 4, "", nullptr},
    {"CharacterSet", 116, 0, "", [] { druckzeichensatz = 3; }, 3, "", nullptr},
    {"CsvInputOption", 119, 0, "", [] { querytest::options("CSV_Input=1\r\n"); }, 1, "", nullptr},
    {"Setting121ReadsPlusOne", 121, 0, "", [] { abfrage.einstellung121 = 1; }, 2, "", nullptr},
    {"SizeStepNotNegative", 125, 0, "-0.5", [] { folgeschritt = 1.0; }, 0, nullptr,
     [] { return folgeschritt == 0.0; }},
    {"SetNameCopies", 126, 0, "", [] { std::strcpy(amp.satzname, "Satz C"); }, 0, "Satz C",
     nullptr},
    {"LaserCheckOff", 144, 0, "", [] { glob.lasercheck = 0; }, 1, "", nullptr},
    {"NoTaperMethod7", 159, 0, "", [] { amp.mv = 7; }, 0, "", nullptr},
    {"SimpleBlockEvaluation", 161, 0, "", [] {
       amp.mv = 14;
       amp.satzart = 1;
       amp.satzauswertung = 1;
     }, 1, "", nullptr},
    {"UsbRateDefault", 164, 0, "", nullptr, 0, "(1...100) / empfohlen: 20", nullptr},
    {"UsbRateOption", 164, 0, "", [] { querytest::options("USB_Start_Rate=5\r\n"); }, 0,
     "(1...100) / empfohlen:  5", nullptr},
    {"EncoderOption", 168, 0, "", [] { querytest::options("X-Encoder2=2\r\n"); }, 2, "", nullptr},
    {"AirWithoutSensor", 169, 0, "keep", nullptr, 0, "keep", nullptr},
    {"AirTemperature", 169, 0, "", [] {
       // Without this option the call leaves the text alone and answers 0, as the row above shows.
       querytest::options("Air_sensor=1\r\n");
       akt.fahrenheit = 0;
       lauf.lufttemperatur = 21.5;
     }, 1, " 21.50", nullptr},
    {"HarvelPins", 171, 0, "", [] {
       querytest::options("Harvel=1\r\n");
       amp.satzart = 2;
     }, 1, "", nullptr},
    {"PinGroupsStored", 179, 3, "", [] {
       amp.mv = 14;
       amp.satzart = 2;
       // The text shows the number of repetitions, not the entered group. The group is returned
       // and stored.
       amp.stiftwiederholungen = 5;
     }, 3, " 5", [] { return amp.gruppenart == 3; }},
    {"PinGroups4Refused", 179, 4, "", [] {
       amp.mv = 14;
       amp.satzart = 2;
       // Group 4 is refused, so the old group 1 comes back while the repetitions are still shown.
       amp.gruppenart = 1;
       amp.stiftwiederholungen = 5;
     }, 1, " 5", nullptr},
    {"Method16Variant", 184, 0, "", [] { mv16variante = 1; }, 1, "", nullptr},
    {"TProbeCount", 185, 0, "", [] { tprobe[0] = 4; }, 4, "", nullptr},
    {"MeanOutputSwitch", 187, 1, "", nullptr, 1, "", [] { return lauf.sendeanforderung == 1; }},
    {"FirstResultChoiceStores", 189, 3, "", nullptr, 0, "", [] { return ergebniswahl[0] == 2; }},
    {"FirstResultChoiceReads", 189, 0, "", [] { ergebniswahl[0] = 1; }, 1, "", nullptr},
    {"SetMode2ForBlocks", 193, 0, "", [] { amp.satzart = 1; glob.satzmodus = 5; }, 0, "",
     [] { return glob.satzmodus == 2; }},
    {"SetModeKeptForPins", 193, 0, "", [] { amp.satzart = 2; glob.satzmodus = 5; }, 0, "",
     [] { return glob.satzmodus == 5; }},
    {"PictureOfSetMethod", 14, 0, "", [] { amp.mv = 14; amp.satzart = 2; }, 0,
     "bitmaps\\mv\\mv19-2.bmp", nullptr},
    {"PictureOfCode40", 14, 0, "", [] { amp.mv = 17; }, 1, "bitmaps\\mv\\mv40.bmp", nullptr},
    {"PictureOfMethod1", 14, 0, "", [] { amp.mv = 1; amp.uv = 1; }, 0, "bitmaps\\mv\\mv2.bmp",
     nullptr},
    {"CalibrationDateStored", 62, 1, "01.02.2026", nullptr, 0, "01.02.2026",
     [] { return std::strcmp(messsystem.kalibrierdatum, "01.02.2026") == 0; }},
    {"ChannelTemperatureNone", 104, 2, "", [] { bericht.temperaturgeraet = 0; }, 0, " - ",
     nullptr},
    {"ChannelTemperature6Refused", 104, 6, "keep", nullptr, 0, "keep", nullptr},
    {"BlockUpperDeviation", 129, 3, "", [] {
       // Millimetres, not inches, so the deviation is shown in micrometres: 0.0012 mm becomes 1.2.
       // Par 3 leads to slot 1 of the set.
       akt.zoll = 0;
       satz.oben[1] = 0.0012;
       satz.unten[1] = -0.0008;
     }, 0, "      1.2", [] { return akt.abmass_oben == 0.0012 && akt.abmass_unten == -0.0008; }},
    {"BlockLowerDeviation", 130, 3, "", [] {
       akt.zoll = 0;
       // Code 130 reads the same slot but shows the lower deviation: -0.0008 mm becomes -0.8.
       satz.oben[1] = 0.0012;
       satz.unten[1] = -0.0008;
     }, 0, "     -0.8", nullptr},
    {"BlockBeyondSlotsKeepsDeviation", 129, 500, "", [] {
       akt.zoll = 0;
       // Par 500 lies beyond the slots. Nothing is loaded then, and the deviation already in the
       // record is shown, 0.002 mm as 2.0.
       akt.abmass_oben = 0.002;
     }, 0, "      2.0", [] { return akt.abmass_oben == 0.002; }},
    {"NearestToBlockEqualDistance", 175, 1, "", [] { reference_sets(); satz.nennmass[0] = 3.0; },
     3, "", [] { return blocknennmass == 3.0; }},
    {"NearestToBlock2_9", 175, 1, "", [] { reference_sets(); satz.nennmass[0] = 2.9; }, 2, "",
     nullptr},
    {"NearestToBlock0_5", 175, 1, "", [] { reference_sets(); satz.nennmass[0] = 0.5; }, 1, "",
     nullptr},
    {"NearestToBlockAboveAll", 175, 1, "", [] { reference_sets(); satz.nennmass[0] = 5.0; }, 3,
     "", nullptr},
    {"NearestToBlockEmptySet", 175, 1, "", [] {
       reference_sets();
       // Must come after reference_sets. The sizes 1, 2 and 4 are still in memory, so the answer 0
       // shows that the count decides and not the leftover values.
       referenzsaetze[0] = 0;
       satz.nennmass[0] = 3.0;
     }, 0, "", nullptr},
    // Codes without a row.
    {"Code200", 200, 1, "keep", nullptr, 0, "keep", nullptr},
    {"CodeMinus1", -1, 1, "keep", nullptr, 0, "keep", nullptr},
    {"Code183WithoutRow", 196, 1, "keep", nullptr, 0, "keep", nullptr},
};

// Carries no state of its own. The base class supplies the row through GetParam, and what a row
// needs beyond that is set by its prepare function.
class QueryCode : public ::testing::TestWithParam<Case> {};

TEST_P(QueryCode, AnswersAndChanges) {
  const Case& c = GetParam();
  // Has to come before the call, as the answers depend on the records it fills.
  if (c.prepare) c.prepare();
  querytest::CallerText t(c.input);
  // The address of the text pointer is passed, not the text. The call may write into the caller's
  // buffer or redirect the pointer to a field of the core, so the checks below read t.text afresh.
  EXPECT_EQ(fnl_AskParam2Text(c.code, &t.text, c.par), c.result);
  if (c.text) {
    // An EXPECT and not an ASSERT, so that the record change and the buffer are still checked when
    // the text is wrong.
    EXPECT_STREQ(t.text, c.text);
  }
  if (c.changed) {
    EXPECT_TRUE(c.changed());
  }
  // Applies to every row, including those whose text is not compared, and guards against writing
  // past the caller's buffer.
  EXPECT_TRUE(t.tail_intact());
}

// Turns each row into a test of its own, so one failing code does not hide the others and a row
// can be run alone by its name.
INSTANTIATE_TEST_SUITE_P(Codes, QueryCode, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           // Test names may not contain a minus sign, so a negative code is
                           // written as 0: code -1 becomes "0_CodeMinus1". Rows may share a code,
                           // but the code and row name together must be unique.
                           return std::to_string(i.param.code < 0 ? 0 : i.param.code) + "_" +
                                  i.param.name;
                         });

// Free texts are handed out as the record's own field, which stays valid.
TEST(QueryEntry, FreeTextHandedOutIsTheRecordField) {
  std::strcpy(amp.freitext[5], "Pruefling");
  querytest::CallerText t;
  fnl_AskParam2Text(39, &t.text, 5);
  // Compares the addresses, not the characters: the caller's pointer must now point into the
  // record.
  EXPECT_EQ(t.text, amp.freitext[5]);
}

// Code 186 counts the accessory kits of the instrument tables; a damaged
// count reads 0.
TEST(QueryEntry, AccessoryKitCount) {
  kalk::kit_k[0] = 3;
  querytest::CallerText t;
  EXPECT_EQ(fnl_AskParam2Text(186, &t.text, 0), 3);
  // Far beyond the range of an int, where a plain conversion would be undefined. The call has to
  // notice this and answer 0.
  kalk::kit_k[0] = 1e300;
  EXPECT_EQ(fnl_AskParam2Text(186, &t.text, 0), 0);
}

// The display offset is the current axis value minus the entered length;
// the length is handed out in the work line.
TEST(QueryEntry, DisplayOffsetFromEnteredLength) {
  achswert[4] = 12.5;
  akt.zoll = 0;
  querytest::CallerText t("2.5");
  fnl_AskParam2Text(19, &t.text, 0);
  // 12.5 on the axis minus the entered 2.5 gives 10.0.
  EXPECT_DOUBLE_EQ(akt.anzeigeversatz, 10.0);
  // An address comparison again. The pointer no longer refers to the caller's own buffer, so the
  // text lasts no longer than the contents of the work line.
  EXPECT_EQ(t.text, zeilenpuffer);
  // Compares the number and not the text, which leaves padding and decimals open.
  EXPECT_DOUBLE_EQ(std::strtod(t.text, nullptr), 2.5);
}

// The X entry value above 1000 mm in size becomes 0; the axis value comes
// back from the save slot of code 71.
TEST(QueryEntry, XEntryAndSaveSlot) {
  achswert[4] = 7.0;
  querytest::CallerText shown;
  fnl_AskParam2Text(71, &shown.text, 0);
  // Moves the axis away from the saved 7.0. Without this the check after code 72 could not tell a
  // restored value from an untouched one.
  achswert[4] = 1.0;
  querytest::CallerText t("1500");
  fnl_AskParam2Text(72, &t.text, 0);
  // 1500 is above the limit of 1000 and must give 0, not the limit. The second entry, 12.25, is
  // within it and is stored unchanged.
  EXPECT_EQ(abfrage.xeingabe, 0.0);
  EXPECT_EQ(achswert[4], 7.0);
  querytest::CallerText u("12.25");
  fnl_AskParam2Text(72, &u.text, 0);
  EXPECT_DOUBLE_EQ(abfrage.xeingabe, 12.25);
}

// A long caller's text never overruns the record's text fields.
TEST(QueryEntry, LongTextsAreCut) {
  // 199 characters are longer than each of the three fields filled here, so the stored length must
  // be exactly the field size less one for the final zero.
  querytest::CallerText t(std::string(199, 'o').c_str());
  fnl_AskParam2Text(37, &t.text, 1);
  EXPECT_EQ(std::strlen(amp.bediener), sizeof amp.bediener - 1);
  // Header texts count from 1, so par 5 fills index 4.
  fnl_AskParam2Text(57, &t.text, 5);
  EXPECT_EQ(std::strlen(messsystem.kopfkurztext[4]), sizeof messsystem.kopfkurztext[4] - 1);
  // 19 is the last free text that is accepted, as the table shows 20 being refused. An overrun
  // here would leave the array altogether.
  fnl_AskParam2Text(38, &t.text, 19);
  EXPECT_EQ(std::strlen(amp.freitext[19]), sizeof amp.freitext[19] - 1);
}

// The valid-until date is handed out as the instrument header's own text;
// today's date becomes the calibration date.
TEST(QueryEntry, ValidUntilAndCalibrationDates) {
  messsystem.gueltigkeitsmonate = 24;
  querytest::CallerText t;
  fnl_AskParam2Text(56, &t.text, 0);
  // The same address is required, so the caller sees the header's own field. For code 62 below the
  // contents are compared instead.
  EXPECT_EQ(t.text, messsystem.gueltigbis);
  // The expected date is worked out by the core at run time, so the test does not depend on the
  // day it runs.
  EXPECT_STREQ(messsystem.gueltigbis, fncp_GueltigBis(24));
  querytest::CallerText u("keep");
  // Par 0 enters today's date and overwrites the "keep" of the caller, whereas par 1 in the table
  // stores the text the caller brings.
  fnl_AskParam2Text(62, &u.text, 0);
  EXPECT_STREQ(u.text, fncp_GueltigBis(0));
  EXPECT_STREQ(messsystem.kalibrierdatum, u.text);
  EXPECT_TRUE(u.tail_intact());
}

// Code 79 alternates while the latch fires: the second call sends the last
// point (in test mode into the output log), the third waits again.
TEST(QueryEntry, LatchOutputAlternates) {
  einrichtung.testmodus = 1;
  akt.mstelle = 1;
  messpunkt[1][1] = 4.5;
  // The latch is what makes code 79 act at all: with it off the table expects 0.
  lauf.gekoppelt = 1;
  querytest::CallerText t;
  EXPECT_EQ(fnl_AskParam2Text(79, &t.text, 0), 2);
  // The first answer, 2, means waiting, so nothing may have been written yet. The file may appear
  // only with the answer 1.
  EXPECT_FALSE(kuvtest::exists(kuvtest::test_folder() + "/rs232jossa.log"));
  EXPECT_EQ(fnl_AskParam2Text(79, &t.text, 0), 1);
  EXPECT_TRUE(kuvtest::exists(kuvtest::test_folder() + "/rs232jossa.log"));
  EXPECT_EQ(fnl_AskParam2Text(79, &t.text, 0), 2);
  // Clears the log away, since other tests use the same file name.
  std::remove("rs232jossa.log");
}

// The comment text is handed out as the run record's own field.
TEST(QueryEntry, CommentHandedOutIsTheRecordField) {
  querytest::CallerText t;
  fnl_AskParam2Text(90, &t.text, 0);
  EXPECT_EQ(t.text, lauf.kommentartext);
}

// The encoder value counts as moved only against the value read last.
TEST(QueryEntry, EncoderMovedOnlyOnce) {
  messsystem.yquelle = 0;
  querytest::CallerText t;
  EXPECT_EQ(fnl_AskParam2Text(87, &t.text, 5), 1);  // from the start value 999.0
  // The first call has stored the value it read, 0.0, as the new comparison value. The second
  // finds no difference, although the source is unchanged.
  EXPECT_EQ(fnl_AskParam2Text(87, &t.text, 5), 0);
  EXPECT_STREQ(t.text, "   0.000");
}

// The thermal-expansion lines stay within the work line whatever the values.
TEST(QueryEntry, ExpansionLineBounded) {
  // Written out with fixed decimals such a number has about 300 digits, and three of them go into
  // one line.
  massstabausdehnung[0] = 1e300;
  lauf.arbeitstemperatur[1] = 1e300;
  lauf.unkorrigiert[0] = -1e300;
  querytest::CallerText t;
  fnl_AskParam2Text(105, &t.text, 1);
  EXPECT_EQ(t.text, zeilenpuffer);
  // Strictly less, because the final zero needs a place in the buffer too.
  EXPECT_LT(std::strlen(t.text), sizeof zeilenpuffer);
}

// Texts kept from the caller are cut to their fields.
TEST(QueryEntry, EvaluationKindTextCut) {
  querytest::CallerText t(std::string(199, 'e').c_str());
  fnl_AskParam2Text(160, &t.text, 2);
  EXPECT_EQ(std::strlen(lauf.auswertungsarttext), sizeof lauf.auswertungsarttext - 1);
  std::memset(amp.kennung, 'k', sizeof amp.kennung - 1);
  // The field is filled to its last usable character, so the copy below starts from the longest
  // valid identifier.
  amp.kennung[sizeof amp.kennung - 1] = 0;
  fnl_AskParam2Text(127, &t.text, 1);
  // Expects the target to be completely filled, which holds because the identifier is at least as
  // long as lauf.ladekennung can take.
  EXPECT_EQ(std::strlen(lauf.ladekennung), sizeof lauf.ladekennung - 1);
}

// The settings that live in plain globals of the core beside the records
// go back to their start values with the core's reset.
TEST(QueryEntry, PlainSettingsReset) {
  // The present values are remembered instead of being written as constants, so the test need not
  // know the start values. It does rely on the core being in its start state here.
  const int32_t folge = folgeanzahl, sortierung = blocksortierung, zweit = zweitmessung;
  const int32_t laden = satztemperaturladen;
  const double kits = kit_k[0], grenze = drittgrenze, t1 = tempwert1;
  // The changes are made relative to the old value, which guarantees a difference whatever the
  // start value is.
  folgeanzahl = folge + 7;
  blocksortierung = sortierung + 1;
  zweitmessung = zweit + 1;
  satztemperaturladen = laden + 1;
  kit_k[0] = kits + 3;
  drittgrenze = grenze + 0.5;
  tempwert1 = t1 + 1.0;
  lauf.gekoppelt = 1;
  // Goes through the test access to the core's own reset, so the comparisons below read what the
  // core itself restored.
  zustand_zuruecksetzen();
  EXPECT_EQ(folgeanzahl, folge);
  EXPECT_EQ(blocksortierung, sortierung);
  EXPECT_EQ(zweitmessung, zweit);
  EXPECT_EQ(satztemperaturladen, laden);
  // Exact comparison of a double is right here, as the reset must bring back the same value and
  // not a computed one.
  EXPECT_EQ(kit_k[0], kits);
  EXPECT_EQ(drittgrenze, grenze);
  EXPECT_EQ(tempwert1, t1);
  EXPECT_EQ(lauf.gekoppelt, 0);
}

// A null text pointer is never followed.
TEST(QueryEntry, WithoutCallerText) {
  // Covers the codes from 0 to 195 with par 0 in a single run without a reset between them, so
  // later codes meet the records as earlier ones left them.
  for (int code = 0; code <= 195; ++code) {
    // Of the four codes left out, 145 has a row in the table, StandFitted. The other three have
    // none.
    if (code == 50 || code == 145 || code == 163 || code == 188) continue;  // devices
    // The null is the address of the text pointer itself, so the call has neither a text to read
    // nor a place to hand one out.
    fnl_AskParam2Text(code, nullptr, 0);
  }
  // There is nothing to compare: the test passes by getting through the loop, and a followed null
  // pointer would end the program before this point.
  SUCCEED();
}

}  // namespace
