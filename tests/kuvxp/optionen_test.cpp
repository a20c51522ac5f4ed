// The option screens worked as an operator works them: the print and number
// settings, the calibration certificate, the office switches of a transfer
// window, the series export file, the series of gauges from the series
// list, the spreadsheet start key and the windows the measuring menu opens.
// Each setting typed or chosen is shown again when its window is opened
// anew, so the window shows what the core took.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/objektzugriff.h"
#include "fixture.h"
#include "kalk/records.h"
#include "kuvxp_fixture.h"
#include "platform/paths.h"

namespace {

using kuvtest::trimmed;

class Optionen : public kuvtest::RunningProgramTest {
 protected:
  void tippen(const std::string& feld, const std::string& text) {
    ASSERT_TRUE(kit->type(feld, text)) << feld;
  }
  std::string inhalt(const std::string& feld) { return trimmed(kit->text(feld, AT_content)); }
  std::string text(const std::string& objekt) { return trimmed(kit->text(objekt, AT_text)); }
  bool aktiv(const std::string& objekt) { return kit->integer(objekt, AT_active) != 0; }
  bool sichtbar(const std::string& objekt) { return kit->integer(objekt, AT_visible) != 0; }
  // Closes a window with its frame and opens it again from its menu item.
  void neu_oeffnen(const std::string& fenster) {
    ASSERT_TRUE(kit->close(fenster)) << fenster;
    kit->run_until_idle();
    press("Mi_" + fenster);
    ASSERT_TRUE(sichtbar(fenster)) << fenster;
  }
};

// Font sizes, margin, decimals and the switches typed and stored show again
// when the window opens anew; the switches go off again the same way.
TEST_F(Optionen, PrintAndNumberSettingsAreKept) {
  press("Mi_FDruck");
  ASSERT_TRUE(sichtbar("FDruck"));
  tippen("EdtDruck1", "12");
  tippen("EdtDruck2", "14");
  tippen("EdtDruck3", "3");
  tippen("EdtDruck4", "3");
  for (const char* schalter : {"CbDruckKomma", "CbDruckSort", "CbDruckKopf", "CbDruckFuss"})
    if (!aktiv(schalter)) press(schalter);
  press("PushDruckOK");
  neu_oeffnen("FDruck");
  EXPECT_EQ(inhalt("EdtDruck1"), "12");
  EXPECT_EQ(inhalt("EdtDruck2"), "14");
  EXPECT_EQ(inhalt("EdtDruck3"), "3");
  EXPECT_EQ(inhalt("EdtDruck4"), "3");
  for (const char* schalter : {"CbDruckKomma", "CbDruckSort", "CbDruckKopf", "CbDruckFuss"})
    EXPECT_TRUE(aktiv(schalter)) << schalter;
  EXPECT_FALSE(aktiv("CbDruckDritt"));
  press("CbDruckKomma");
  press("PushDruckOK");
  neu_oeffnen("FDruck");
  EXPECT_FALSE(aktiv("CbDruckKomma"));
  EXPECT_TRUE(aktiv("CbDruckSort"));
}

// A size the core does not take (90, a margin of 16) is not stored: the
// message shows and the fields show the sizes held before.
TEST_F(Optionen, SizesOutOfRangeAreRefused) {
  press("Mi_FDruck");
  const std::string schrift = inhalt("EdtDruck1"), rand = inhalt("EdtDruck3");
  tippen("EdtDruck1", "90");
  tippen("EdtDruck3", "16");
  press("PushDruckOK");
  EXPECT_EQ(inhalt("EdtDruck1"), schrift);
  EXPECT_EQ(inhalt("EdtDruck3"), rand);
  EXPECT_EQ(kit->text("Messagebox1", AT_text), kit->text("FalscherWert", AT_value));
}

// The calibration certificate's months, short texts, uncertainty and a free
// text typed and stored show again; the months give a valid-until date and
// the calibration date of today is shown.
TEST_F(Optionen, CalibrationCertificateTextsAreKept) {
  press("Mi_FKalibrierschein");
  tippen("EdtKopfMonate", "36");
  tippen("EdtKopfKurz1", "Pruefer A");
  tippen("EdtKopfKurz5", "Labor 2");
  tippen("EdtKopfUnsicherheit", "0.5 um");
  ASSERT_TRUE(kit->choose("PopKopfFrei", 3));
  kit->run_until_idle();
  tippen("EdtKopfFrei", "Frei drei");
  press("PushKopfOK");
  press("PushKopfHeute");
  EXPECT_FALSE(text("SttKopfDatum").empty());
  neu_oeffnen("FKalibrierschein");
  EXPECT_EQ(inhalt("EdtKopfMonate"), "36");
  EXPECT_EQ(inhalt("EdtKopfKurz1"), "Pruefer A");
  EXPECT_EQ(inhalt("EdtKopfKurz5"), "Labor 2");
  EXPECT_EQ(inhalt("EdtKopfUnsicherheit"), "0.5 um");
  EXPECT_FALSE(text("SttKopfBis").empty());
  ASSERT_TRUE(kit->choose("PopKopfFrei", 3));
  kit->run_until_idle();
  EXPECT_EQ(inhalt("EdtKopfFrei"), "Frei drei");
  ASSERT_TRUE(kit->choose("PopKopfFrei", 2));
  kit->run_until_idle();
  EXPECT_NE(inhalt("EdtKopfFrei"), "Frei drei");
}

// The office switches chosen on the Word window show on the Excel window
// too (one pair for every office program) and when the window opens anew.
TEST_F(Optionen, OfficeSwitchesAreTheCoresPair) {
  press("Mi_FWord");
  ASSERT_FALSE(aktiv("CbWord_C1"));
  press("CbWord_C1");
  neu_oeffnen("FWord");
  EXPECT_TRUE(aktiv("CbWord_C1"));
  EXPECT_FALSE(aktiv("CbWord_C2"));
  press("Mi_FExcel");
  EXPECT_TRUE(aktiv("CbExcel_C1"));
}

// The laser check's range and texts typed and stored show again (the step
// as the core derives it), and so do the stable readings and their limit.
TEST_F(Optionen, LaserCheckSettingsAreKept) {
  press("Mi_FLaserCheck");
  tippen("EdtLcAnfang", "10");
  tippen("EdtLcEnde", "210");
  tippen("EdtLcSchritt", "4");
  tippen("EdtLcPruefer", "M. Muster");
  tippen("EdtLcAnzahl", "40");
  tippen("EdtLcGrenze", "0.0002");
  press("PushLcOK");
  neu_oeffnen("FLaserCheck");
  EXPECT_EQ(std::atof(inhalt("EdtLcAnfang").c_str()), 10.0);
  EXPECT_EQ(std::atof(inhalt("EdtLcEnde").c_str()), 210.0);
  EXPECT_EQ(std::atof(inhalt("EdtLcSchritt").c_str()), 4.0);
  EXPECT_EQ(inhalt("EdtLcPruefer"), "M. Muster");
  EXPECT_EQ(inhalt("EdtLcAnzahl"), "40");
  EXPECT_EQ(std::atof(inhalt("EdtLcGrenze").c_str()), 0.0002);
  EXPECT_FALSE(aktiv("CbLcPruefung"));  // the laser is not the measuring system
}

// The scales' temperature typed on the temperature window is kept; one
// outside 1 to 35 degrees is refused and the held one shows again.
TEST_F(Optionen, ScaleTemperatureTypedIsKept) {
  press("Mi_FSet5");
  tippen("EdtFSet5_M", "22.5");
  press("PushFSet5_OK");
  EXPECT_FALSE(sichtbar("FSet5"));
  press("Mi_FSet5");
  EXPECT_EQ(std::atof(inhalt("EdtFSet5_M").c_str()), 22.5) << inhalt("EdtFSet5_M");
  tippen("EdtFSet5_M", "40");
  press("PushFSet5_OK");
  EXPECT_TRUE(sichtbar("FSet5"));
  EXPECT_EQ(std::atof(inhalt("EdtFSet5_M").c_str()), 22.5) << inhalt("EdtFSet5_M");
}

// The record details switch the lines of the result page's head: a line
// switched on shows checked when the window opens again, and off again.
TEST_F(Optionen, RecordDetailsSwitchThePageHeadLines) {
  press("Mi_FRecOpt");
  ASSERT_FALSE(aktiv("Cb_ReportNo"));
  press("Cb_ReportNo");
  press("Cb_ValidUntil");
  neu_oeffnen("FRecOpt");
  EXPECT_TRUE(aktiv("Cb_ReportNo"));
  EXPECT_TRUE(aktiv("Cb_ValidUntil"));
  EXPECT_FALSE(aktiv("Cb_Hersteller"));
  press("Cb_ReportNo");
  neu_oeffnen("FRecOpt");
  EXPECT_FALSE(aktiv("Cb_ReportNo"));
  EXPECT_TRUE(aktiv("Cb_ValidUntil"));
}

// The series export file of a series number: a missing file is made marked
// empty, the check says so, and the empty key writes the six blanks.
TEST_F(Optionen, SeriesExportFileIsCheckedAndMarkedEmpty) {
  namespace fs = std::filesystem;
  fs::create_directories("drive_c/DASO_MS_Transfer/Export");
  const char* datei = "drive_c/DASO_MS_Transfer/Export/mr_3.txt";
  kuvtest::write_file(datei, "1,234\n");
  press("Mi_FMessreihe");
  tippen("EdtMessreihe", "3");
  press("PushMessreihePruefen");
  EXPECT_EQ(text("SttMessreiheStand"), trimmed(kit->text("MessreiheBelegt", AT_value)));
  press("PushMessreiheLeeren");
  EXPECT_EQ(kuvtest::read_file(datei), "      \r\n");
  EXPECT_EQ(text("SttMessreiheStand"), trimmed(kit->text("MessreiheLeer", AT_value)));
  fs::remove(datei);
  press("PushMessreihePruefen");
  EXPECT_EQ(text("SttMessreiheStand"), trimmed(kit->text("MessreiheLeer", AT_value)));
  EXPECT_TRUE(fs::exists(datei));
}

// The windows the measuring menu opens: the parameters' window and the
// short display, each shown by its menu item and closed by its frame.
TEST_F(Optionen, MeasuringMenuOpensParametersAndShortDisplay) {
  for (const auto& [eintrag, fenster] :
       {std::pair<const char*, const char*>{"MDaso1_Aktpar", "FAktpar"},
        std::pair<const char*, const char*>{"MDaso1_Kurz", "FConf_Kurzanzeige"}}) {
    press(eintrag);
    EXPECT_TRUE(sichtbar(fenster)) << fenster;
    EXPECT_FALSE(text(eintrag).empty()) << eintrag;
    ASSERT_TRUE(kit->close(fenster));
    kit->run_until_idle();
    EXPECT_FALSE(sichtbar(fenster)) << fenster;
  }
}

// The display set to a typed value shows that value as the core formats
// it; a text that is no number is refused. The inclination's two points show
// their X and Z values, the angle of two points at one height is none (" - "),
// and the clear key empties the lines.
TEST_F(Optionen, DisplayValueAndInclinationPoints) {
  press("Mi_FNullpunkt");
  tippen("EdtNullWert", "5");
  press("PushNullSetzen");
  EXPECT_EQ(std::atof(inhalt("EdtNullWert").c_str()), 5.0) << inhalt("EdtNullWert");
  EXPECT_NE(inhalt("EdtNullWert"), "5");
  tippen("EdtNullWert", "abc");
  press("PushNullSetzen");
  EXPECT_EQ(kit->text("Messagebox1", AT_text), kit->text("FalscherWert", AT_value));
  press("PushNeigung1");
  press("PushNeigung2");
  EXPECT_NE(text("SttNeigungP1").find(" / "), std::string::npos) << text("SttNeigungP1");
  EXPECT_NE(text("SttNeigungP2").find(" / "), std::string::npos) << text("SttNeigungP2");
  press("PushNeigungWinkel");
  EXPECT_EQ(text("SttNeigungWinkel"), "-");
  press("PushNeigungAus");
  EXPECT_EQ(text("SttNeigungP1"), "");
  EXPECT_EQ(text("SttNeigungWinkel"), "");
}

// The language menu's font items write the font switch file kuvxp2.ini
// (the switch line, a line end and one blank) and tell that it counts from
// the next start.
TEST_F(Optionen, JapaneseFontItemsWriteTheFontSwitch) {
  press("MDaso5_Japan1");
  EXPECT_EQ(kuvtest::read_file("kuvxp2.ini"), "JAPAN=1\r\n ");
  EXPECT_EQ(kit->text("Messagebox1", AT_text), kit->text("NeustartHinweis", AT_value));
  press("MDaso5_Japan0");
  EXPECT_EQ(kuvtest::read_file("kuvxp2.ini"), "JAPAN=0\r\n ");
}

// The probe's settings chosen and typed show again when the window opens
// anew: the probe mode, the contact direction, the probe factor with its
// decimals and the IBR polling divider; a factor or divider the core does
// not take is refused and the held one shows.
TEST_F(Optionen, ProbeSettingsAreKept) {
  press("Mi_FTastereinst");
  ASSERT_TRUE(sichtbar("FTastereinst"));
  EXPECT_FALSE(text("SttTastPar1").empty());
  EXPECT_FALSE(aktiv("CbTastBetrieb"));
  EXPECT_EQ(kit->integer("PopTastAntast", AT_activeitem), 1);
  press("CbTastBetrieb");
  ASSERT_TRUE(kit->choose("PopTastAntast", 2));
  kit->run_until_idle();
  tippen("EdtTastPar3", "1.005");
  tippen("EdtTastTeiler", "7");
  press("PushTastOK");
  neu_oeffnen("FTastereinst");
  EXPECT_TRUE(aktiv("CbTastBetrieb"));
  EXPECT_EQ(kit->integer("PopTastAntast", AT_activeitem), 2);
  EXPECT_EQ(inhalt("EdtTastPar3"), "1.005000");
  EXPECT_EQ(inhalt("EdtTastTeiler"), "7");
  EXPECT_EQ(text("SttTastParWert2"), "0.0000");
  tippen("EdtTastPar3", "1.2");
  tippen("EdtTastTeiler", "100");
  press("PushTastOK");
  EXPECT_EQ(kit->text("Messagebox1", AT_text), kit->text("FalscherWert", AT_value));
  EXPECT_EQ(inhalt("EdtTastPar3"), "1.005000");
  EXPECT_EQ(inhalt("EdtTastTeiler"), "7");
  press("PushTastLesen");
  EXPECT_FALSE(text("SttTastWert").empty());
}

// The readings per point typed on the parameter screen show again when the
// method is chosen anew; a number outside 1 to 16 is refused and the held
// one shows.
TEST_F(Optionen, ReadingsPerPointOnTheParameterScreen) {
  press("MDaso1_8");
  ASSERT_TRUE(sichtbar("FMessbed"));
  ASSERT_TRUE(kit->choose("PopVerfahren", 1));
  kit->run_until_idle();
  ASSERT_TRUE(sichtbar("EdtMb_Messungen"));
  tippen("EdtMb_Messungen", "7");
  press("PushMbFeld");
  EXPECT_EQ(inhalt("EdtMb_Messungen"), "7");
  ASSERT_TRUE(kit->choose("PopVerfahren", 3));
  kit->run_until_idle();
  ASSERT_TRUE(kit->choose("PopVerfahren", 1));
  kit->run_until_idle();
  EXPECT_EQ(inhalt("EdtMb_Messungen"), "7");
  tippen("EdtMb_Messungen", "20");
  press("PushMbFeld");
  EXPECT_NE(kit->text("Messagebox1", AT_text).find("(1 ... 16)"), std::string::npos)
      << kit->text("Messagebox1", AT_text);
  EXPECT_EQ(inhalt("EdtMb_Messungen"), "7");
}

// The auxiliary sensor chosen on the instrument change shows when the
// window opens anew.
TEST_F(Optionen, AuxiliarySensorOnTheInstrumentChange) {
  press("Mi_Wechsel");
  ASSERT_TRUE(sichtbar("FInst"));
  EXPECT_EQ(kit->integer("PopInst_Zusatz", AT_activeitem), 1);
  ASSERT_TRUE(kit->choose("PopInst_Zusatz", 3));
  kit->run_until_idle();
  press("PushFInst_Wechsel");
  EXPECT_FALSE(sichtbar("FInst"));
  press("Mi_Wechsel");
  EXPECT_EQ(kit->integer("PopInst_Zusatz", AT_activeitem), 3);
}

// The second axis's display switched on in the measuring window: the core
// measures with the second axis's method and keeps the display offset,
// which it takes back when the display is switched off.
TEST_F(Optionen, SecondAxisDisplayInTheMeasuringWindow) {
  press("Mi_FNullpunkt");
  tippen("EdtNullWert", "5");
  press("PushNullSetzen");
  const double versatz = kalk::akt.anzeigeversatz;
  SetzeVisible("FMeas", 1, 0);
  kit->run_until_idle();
  ASSERT_FALSE(aktiv("CbMeasZweiteAchse"));
  press("CbMeasZweiteAchse");
  EXPECT_TRUE(aktiv("CbMeasZweiteAchse"));
  EXPECT_EQ(kalk::geraet.zweitachsanzeige, 1);
  EXPECT_EQ(kalk::amp.mv, 17);
  press("PushNullAnzeige");
  press("CbMeasZweiteAchse");
  EXPECT_FALSE(aktiv("CbMeasZweiteAchse"));
  EXPECT_EQ(kalk::geraet.zweitachsanzeige, 0);
  EXPECT_EQ(kalk::akt.anzeigeversatz, versatz);
}

// The setting standards show the unit of table 1 beside its list as the
// core holds it (millimetres or inches): the unit flag the state file brings
// at start. (The configuration record is block 34 of the state file, at byte
// 20,992; the unit flag of table 1 lies 3,432 bytes into it. The screen's
// unit keys work on table 2, so the state file is the road to table 1's.)
class Einheitstabelle1 : public kuvtest::ProgramTest,
                         public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(Einheitstabelle1, SettingStandardsShowTheUnitOfTableOne) {
  const auto [flag, shown] = GetParam();
  kuvtest::write_state_file(
      {{kuvtest::state_block::konf + offsetof(kalk::konf_t, normal1einheit), flag}});
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  ASSERT_TRUE(kit->click("MDaso3_3"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->integer("FConf1", AT_visible));
  EXPECT_EQ(trimmed(kit->text("SttFConf1_Einheit_J", AT_text)), shown);
  // Opened again, the window shows the same unit.
  ASSERT_TRUE(kit->close("FConf1"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("MDaso3_3"));
  kit->run_until_idle();
  EXPECT_EQ(trimmed(kit->text("SttFConf1_Einheit_J", AT_text)), shown);
  EXPECT_EQ(kuvtest::call_errors(*kit), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Zustandsdatei, Einheitstabelle1,
                         ::testing::Values(std::pair{0, "mm"}, std::pair{1, "in."}),
                         [](const auto& info) {
                           return std::string(info.param.first ? "Inches" : "Millimetres");
                         });

// A fresh program folder whose options switch the result log on (a series needs
// it) and name the export of code 122 (the identifier and the date).
class OptionenMitOptionen : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    kuvtest::write_file("kuvxp.ini", "TESTMODUL=1\r\nPELTRIX=1\r\n");
    std::filesystem::create_directories("dbw");
    kuvtest::write_file("dbw/serie.txt", "2\nA-1\nB-2\n");
    // A fresh program folder: no state file yet, and the options count.
    ASSERT_FALSE(std::filesystem::exists("kuv_v6.dat"));
    kit = kuvtest::start_program(1.0);
    ASSERT_TRUE(kit);
  }
};

// The series started on its window takes the list's first identifier; the
// next object from the result page takes the next one.
TEST_F(OptionenMitOptionen, SeriesGivesTheIdentifiersInTurn) {
  ASSERT_TRUE(kit->click("Mi_FSerie"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PushSerieStart"));
  kit->run_until_idle();
  EXPECT_EQ(trimmed(kit->text("SttSerieStand", AT_text)), "A-1");
  SetzeVisible("FNext", 1, 0);
  ASSERT_TRUE(kit->click("PushNextA6"));
  kit->run_until_idle();
  EXPECT_EQ(trimmed(kit->text("SttSerieStand", AT_text)), "B-2");
  EXPECT_NE(kuvtest::read_file("dbw/verlauf.txt").find("Anzahl=2\r\nA-1\r\nB-2\r\n"), std::string::npos)
      << kuvtest::read_file("dbw/verlauf.txt");
}

// The spreadsheet's start key shows the export name the options ask for:
// the identifier (none yet) and today's six-digit date code.
TEST_F(OptionenMitOptionen, SpreadsheetStartKeyShowsTheExportName) {
  ASSERT_TRUE(kit->click("Mi_FExcel"));
  kit->run_until_idle();
  ASSERT_TRUE(kit->click("PbExcel_Start"));
  kit->run_until_idle();
  const std::string name = trimmed(kit->text("StExcel_Start", AT_text));
  ASSERT_EQ(name.size(), 7u) << name;
  EXPECT_EQ(name[0], '_');
}

}  // namespace
