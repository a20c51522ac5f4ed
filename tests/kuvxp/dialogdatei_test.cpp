// The program's dialog file as a whole: every object name that the shell
// addresses and every object of the language library's dialog-text table is
// found in the loaded dialog, each label is there once and at most 24
// characters long, and the windows the menus open are reachable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/shell.h"
#include "dialogkit/dialogkit.h"
#include "fixture.h"
#include "kuvxp_fixture.h"
#include "lang/lang.h"

namespace {

// Names the shell addresses by path, written as families: "Stem{a..b}Tail"
// stands for Stem a Tail up to Stem b Tail. The windows, their objects,
// resources and dialog variables of the start, the language application,
// the start configuration, the measuring-run screens, charts, gauge
// selection, record files, result box, parameter screen, measuring-means
// screens and configuration screens.
const char* const shell_names[] = {
    // Dialog, start windows, main window, message box, variables, resources.
    "KUVXP", "KUVXP.WINDOW", "KUVXP.GROUPBOX", "KUVXP.RADIOBUTTON", "KUVXP.STATICTEXT", "KUVXP.CANVAS",
    "KUVXP.GCD", "FKuv", "FKuv_ANF", "FKuv_ANF_GCD", "B_Logostart", "Messagebox1",
    "Breite", "GCD", "Instrument", "Idmfont1", "Lurn", "Ueber_Com", "ZX2", "X34DASOtop", "Status_Dbf",
    "Status_RecoA", "VzAnzeige", "Gklasse", "TextCancel", "TextRepeat", "Rasterkonstante",
    "Weiss", "Rot", "Hellgrau", "Gruen", "Blau", "ColBlack", "B_daso_mbe", "B_Nx4", "B_Nx7", "MBILD{1..19}",
    // Windows of the window list that a click on "close" walks.
    "W_Mb_T", "W_Mb_A", "FAktpar", "FMeas", "FNext", "FRec", "FRec2", "FGage", "FStore_PRK", "FStore_PRN",
    "FStore_DBEING", "FStore_L", "FSet2", "FSet3", "FConf3", "FConf1", "FConf7", "FConf4", "FSet1", "FConf5",
    "FConf6", "FConf2", "FConf9", "W_GggSteigung", "FConf9_A", "FConf8", "FWarnung",
    "FConf5_6", "FConf13", "FConf_Kurzanzeige", "FDiagramm",
    // Main window and menus.
    "MDaso1_3", "MDaso1_4", "MDaso1_5", "MDaso1_8", "MDaso2_2", "MDaso2_2D", "MDaso2_2R", "MDaso2_2_X4",
    "MDaso2_4", "MDaso3_10", "MDaso3_11", "MDaso3_14", "MDaso3_1_J", "MDaso3_2", "MDaso3_3", "MDaso3_4",
    "MDaso3_5", "MDaso3_6", "MDaso3_7", "MDaso3_8", "MDaso3_9_box", "MDaso4_0", "MDaso4_2", "M3_S",
    "StWInfo1", "SttMeas1_1", "SttMeas1_4", "SttC9_1", "SttC9_5", "SttC9_7", "SttGrad", "SttTitel1", "SttTitel2",
    "SttPlusMinus{1..5}", "RdbnFSet1_51", "RdbnFSet1_52", "RdbnFSet8_tmm", "RdbnFSet8_tmy",
    "SttZwert_2_L", "SttZwert_3_L", "SttZwert_5_L", "RIconAFocus", "B_Mvf1", "B_Mvf3", "B_Mvf{5..12}", "GboxTasten",
    // Settings windows laid out by instrument type.
    "GboxFSet1", "GboxFSet1_3", "GboxFSet1_4", "GboxFSet1_6", "SttFSet1_5", "SttFSet1_8", "SttFSet1_9",
    "SttFSet1_N", "EdtFSet1_3", "GboxFSet2_1", "GboxFSet2_2", "GboxFSet2_3", "SttFSet2_2", "SttFSet2_3",
    "SttFSet2_4", "SttFSet2_5", "SttFSet2_31", "SttFSet2_32", "SttFSet2_33", "RdbnFSet2_11", "RdbnFSet2_12",
    "RdbnFSet2_21", "RdbnFSet2_22", "RdbnFSet2_33", "PushFSet2_OK", "RdbnModel_K9_A", "SttFSet8_T",
    "GboxC7_2", "GboxDemoKurz_Geschw", "Gb_ueberFConf9", "GboxFConf9_1", "GboxFConf2_1", "GboxC5_1",
    "GboxC6_1", "Bez", "PushC9_Sp", "PushC9_Ab",
    // Group boxes the scaling walk treats apart.
    "Gb_G45Balken", "Gb_G45X", "GboxxWert_K", "GboxAnzeige_K", "GboxUmkehrpunkt_K2", "GboxXquer_K",
    "GboxDemoXZ_K", "GboxAnzeigeZplus", "GboxyWert_K", "GboxW_RecRahmen", "GboxW_Rec11", "GboxMahrkraft_kurz",
    // Texts of the language application.
    "PushMeasAusw", "PushMeasGggMw", "PbvMeasDel", "PushMeasAusw_K", "PopInst7",
    "SttFConf1_2_T", "SttFConf1_2_T2", "SttFConf1_2_Op", "SttFConf13_2", "PopFSetA_1", "SttMb_Spann1",
    "SttFSetA_11", "SttToleranzfeld", "RdbnSoll6_F", "SttC6_7", "SttC5_5", "PushSetBEnde", "SttC12_3",
    "SttC12_4", "Rdbn1301aussen", "Rdbn1301innen", "Cb_Soll7_G", "Cb_Soll7_A", "RdbnSoll6_T",
    "STFConf9_Me_{12..22}", "SttMasseinheit2", "SttMasseinheit7", "SttFSetA_8", "SttFSetA_9", "SttFSetA_12",
    "SttLoad1", "SttZzahl", "SttGear4", "SttEingriffswinkel", "SttNomCone2", "SttNomCone3", "Pop_EmMv",
    "SttNomCone1", "SttGear2", "SttSetB2", "RdbnSetAEndmass", "RdbnSetAEndmassStandard", "SttSetBMitte",
    "SttSetBMitteGost", "Cb_LetzteKalibrierung", "SttSetBDatei", "SttFSetA_3", "SttRefSatzFile",
    "SttMessverfahren", "RdbnFnstP1_43", "RbRefsatz1", "RbRefsatz2", "SttGost2A", "SttGost2B", "SttGost2D",
    "SttGost2E", "SttGost2F", "SttFConf13_1",
    // Measuring-run screens.
    "SttMeasAnzeige_{1..12}", "SttMeasAnzeige_{1..10}z", "SttMeasAnzeige_{1..10}y", "SttZwert_4_L",
    "SttZwert_4", "SttMeas22_2", "SttZplusOnline", "SttZplusOnline2", "SttGanganzeige", "SttMeasGises",
    "SttGisesdemowert", "Push_G45Accept", "Gbv_Ywert", "SttAnzeigeY", "SttAnzeigeZ", "SttMeasUmkehr_{1..10}",
    "SttMeasUmkehr_Model", "B_Black", "GbvUmkehr", "B_Cyan", "B_Cyan1", "B_Cyan2", "PushMeasMax",
    "PushMeasMin", "PushMeasDynMax", "PushMeasDynMin", "PushMeasPlus", "PushMeasMinus", "PushMeasWdh",
    "SttMeas2_13", "B_Meas", "B_AnzMM", "B_Next5", "B_Next4", "PushNextA{1..3}", "PushNextA7", "PushNextA8",
    "GboxNextA4", "GboxNextA5", "SttNextCalvin", "PushRecAb", "PushNextAZurueck", "PushNextAWord",
    "LstbAuswahl", "LstbMeas2", "LstbMeas2_K", "LstbMeas4", "PushMeasL", "PushMeasEnde", "PushSpezialkegel",
    "Thermo_Model", "FSterbo", "EdtFNext",
    // Charts.
    "Canvas3",
    // Gauge selection and result box.
    "BezngAuswahl", "BezngEingabe", "PopbTfeld", "PopbDescr_Ausw", "PopbLgruppe", "PopbNominNorm",
    "PopbNominLart", "SttType", "SttGageNominal", "SttTeil_Ausw", "SttTfeld", "SttGewindelaenge", "GboxNomin7",
    "EdtGewindelaenge", "EdtGaenge", "Ergebnis", "PopbGesamtbez", "SttAnzeige{1..10}", "SttBwert{1..14}",
    "SttMasseinheit{1..14}", "SttBwert_Strich{1..3}", "SttGostW{1..8}", "GboxGostAusw{1..8}",
    // Record files.
    "EdtFRec_K", "EdtFRec", "EdtFRec_F", "EdtFRec_SAP", "EdtFRec2", "EdtSp_Nottel_Liste",
    // Measuring-parameter screen.
    "SttMb_{0..20}", "EdtMb_{1..14}", "PushEd{1..14}", "PopbMb{1..8}", "PushMb{1..7}", "GboxMbed1",
    "GboxMbed1{1..4}", "SttGeraMb_1{1..4}", "SttMbm_{1..16}", "Pop_spann", "Pop_C12_0", "RdbnMb_Model",
    "RdbnMeasMode{1..7}", "Gbox_Mb2", "Gbox_Mb3", "CvAuswahlMV", "StFInst1", "MDaso3_14",
    // Measuring-means and set screens.
    "SttRefSatz3", "SttSetBn", "PushFConf1_GggJ", "LstbPr", "PushRecL", "Pp_RefM", "EdtC13_01",
    "EdtFConf13_2", "EdtFConf13_3", "RdbnFConf5_6_{1..6}", "SttFConf56_{1..6}", "PushFConf5_6_E",
    "LstbFConf13", "EdtRec1", "SttRecMe_1", "EdtRec2", "SttRecMe_2", "SttRec1", "SttRec2", "EdtRec3", "SttRec3",
    "SttRec3_Me", "EdtRec7", "SttRecMe_7", "SttRec7", "RdbnRec12_1", "RdbnRec12_2", "GboxW_Rec11_W",
    "GboxW_Rec_Pos", "SttImg_3", "SttFwAnfahrtMM", "SttFwUeberwegMM", "PushRecWdh", "RdbnRec{1..5}",
    "SttSpanne{1..5}", "PushRecEnde", "PushRecGrafik", "PushNextAEnde",
    // Configuration table screens.
    "SttFConf5_6_1", "SttFConf5_6_2", "GboxC5_6_1", "PushFConf5_6_L", "EdtC6_01", "RdbnC6_1", "RdbnC6_2",
    "EdtC6_{1..30}", "EdtC5_01", "RdbnC5_1", "RdbnC5_2", "EdtC5_{1..20}", "EdtC2_01", "RdbnC2_1", "RdbnC2_2",
    "RdbnC13_1", "RdbnC13_2", "StFConf9_N{1..11}", "EdtC9_{1..11}", "Stt_Qsys{1..20}", "SttFConf4_1",
    // The measuring screen's header texts, and the lists, choice lists and
    // table fields of the set, instrument, force, ball, setting-standard and
    // CSV screens.
    "EdtLaserCheck_rechts", "EdtCheck{1..4}", "EdtTempInfo",
    "RdbnFLoad_11", "RdbnFLoad_12", "RdbnFLoad_21", "RdbnFLoad_22", "Pp_FSet3_Instrument", "Pp_FSet3_ZAchse",
    "Pp_FSet3_IndMT", "Pp_FSet3_Unit", "Pp_FSet3_Laenge", "PopInst1", "PopInst2", "PopFSetA_2",
    "EdtFConf1_{1..11}", "SttFConfm1_{1..10}", "SttFConf1_{3..12}", "SttFConf1_2_J", "RdbnC1_1_J", "RdbnC1_2_J",
    "EdtFConf4_{1..6}", "SttFConfm4_{1..5}", "SttFConf4_{2..7}", "RdbnC4_1", "RdbnC4_2",
    "EdtFConf71_{1..11}", "EdtFConf72_{1..10}", "SttFConfm71_{1..10}", "SttFConfm72_{1..10}",
    "SttFConf7_{2..12}", "RdbnC7_1", "RdbnC7_2",
    "FConf10", "EdtC10_01", "EdtC10_{1..30}", "RdbnC10_1", "RdbnC10_2",
    "LstbSatz", "LstbRefSatz", "LstbF01", "Pp_Ref", "LstbFConf1_J", "LstbFConf1_Op", "LstbFConf1_T",
    "LstbFConf1_T2", "PopCsv1", "Rb_Csvbenutzt", "Rb_CsvAusschuss", "Gb_Csv1", "LstbFCsv", "StFCsv1",
    "MDaso1_5CSV",
};

// Expands a family "Stem{a..b}Tail" into its names; a plain name stays one.
std::vector<std::string> expand(const std::string& family) {
  size_t open = family.find('{');
  if (open == std::string::npos) return {family};
  size_t dots = family.find("..", open);
  size_t close = family.find('}', open);
  int from = std::stoi(family.substr(open + 1, dots - open - 1));
  int to = std::stoi(family.substr(dots + 2, close - dots - 2));
  std::vector<std::string> names;
  for (int n = from; n <= to; ++n)
    names.push_back(family.substr(0, open) + std::to_string(n) + family.substr(close + 1));
  return names;
}

// Every object name of the dialog-text table, each once.
std::set<std::string> table_names() {
  std::set<std::string> names;
  sprachstruct satz{};
  for (int r = 0;; ++r) {
    adrsprachstruct(&satz, r == 0 ? 0 : 1);
    if (satz.breite <= 0) break;
    int objekt = 0;
    for (int g = 0; g < 3; ++g)
      for (int i = 0; i < satz.anzahl[g] && objekt < 26; ++i, ++objekt)
        if (satz.objekt[objekt]) names.insert(satz.objekt[objekt]);
  }
  return names;
}

template <size_t N>
std::set<std::string> listed(const char* const (&families)[N]) {
  std::set<std::string> names;
  for (const char* f : families)
    for (const std::string& n : expand(f)) names.insert(n);
  return names;
}

// The names in one line, each followed by a blank.
std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += n + " ";
  return s;
}

class Dialogdatei : public kuvtest::ProgramTest {
 protected:
  void SetUp() override {
    kuvtest::ProgramTest::SetUp();
    kit = std::make_unique<dialogkit::test::Driver>(false);
    std::vector<DM_FuncMap> table(Aufruftabelle, Aufruftabelle + aufruftabelle_anzahl);
    ASSERT_TRUE(kit->load("sicht.dll", table, {{"TextAufruf", reinterpret_cast<DM_FuncPtr>(&TextAufruf)}}))
        << joined(kit->log());
    collect(kit->dialog());
  }

  // Walks the object tree below an object and counts every label.
  void collect(DM_ID object) {
    DM_Value v{};
    v.type = DT_integer;
    if (!DM_GetValue(object, AT_childcount, 0, &v, 0)) return;
    int count = v.value.integer;
    for (int k = 1; k <= count; ++k) {
      DM_Value child{};
      child.type = DT_object;
      if (!DM_GetValue(object, AT_child, k, &child, 0)) continue;
      DM_Value label{};
      label.type = DT_string;
      if (DM_GetValue(child.value.id, AT_label, 0, &label, 0) && label.value.string)
        ++labels[label.value.string];
      collect(child.value.id);
    }
  }

  // The names of the set that the loaded dialog does not resolve.
  std::vector<std::string> missing(const std::set<std::string>& names) const {
    std::vector<std::string> out;
    for (const std::string& n : names)
      if (kit->id(n) == 0) out.push_back(n);
    return out;
  }

  std::map<std::string, int> labels;
};

// The dialog stands in several files of the program folder: the main file
// includes every other dialog file of the source folder, so that none is
// shipped without being loaded, and each is included once.
TEST(DialogdateiTeile, MainFileIncludesEveryScreenFileOnce) {
  namespace fs = std::filesystem;
  std::string main_file = kuvtest::read_file(kuvtest::dialog_source() + "/sicht.lua");
  int files = 0;
  for (const fs::directory_entry& f : fs::directory_iterator(kuvtest::dialog_source())) {
    if (f.path().extension() != ".lua" || f.path().filename() == "sicht.lua") continue;
    ++files;
    std::string include = "include(\"" + f.path().filename().string() + "\")";
    size_t at = main_file.find(include);
    EXPECT_NE(at, std::string::npos) << include;
    if (at != std::string::npos) {
      EXPECT_EQ(main_file.find(include, at + 1), std::string::npos) << include;
    }
  }
  EXPECT_GE(files, 1);
}

TEST_F(Dialogdatei, HoldsEveryObjectOfTheDialogTextTable) {
  std::set<std::string> names = table_names();
  EXPECT_GT(names.size(), 400u);
  EXPECT_EQ(joined(missing(names)), "");
}

TEST_F(Dialogdatei, HoldsEveryObjectTheShellAddresses) {
  EXPECT_EQ(joined(missing(listed(shell_names))), "");
}

TEST_F(Dialogdatei, EveryLabelOnceAndShort) {
  EXPECT_GT(labels.size(), 1000u);
  for (const auto& [label, count] : labels) {
    EXPECT_EQ(count, 1) << label;
    EXPECT_LE(label.size(), 24u) << label;
    EXPECT_FALSE(label.empty());
  }
  // The table's own first path names the dialog and the main window.
  EXPECT_EQ(kit->id("KUVXP.FKuv"), kit->id("FKuv"));
}

// Every item of the window menu opens its window, and the window's frame
// closes it again.
TEST_F(Dialogdatei, WindowMenuOpensEveryScreen) {
  kit.reset();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  DM_ID menu = kit->id("MDaso6");
  ASSERT_NE(menu, 0u);
  int count = kit->integer("MDaso6", AT_childcount);
  EXPECT_GT(count, 40);
  for (int k = 1; k <= count; ++k) {
    std::string item = kit->object_label("MDaso6", AT_child, k);
    ASSERT_EQ(item.rfind("Mi_", 0), 0u) << item;
    std::string window = item.substr(3);
    ASSERT_NE(kit->id(window), 0u) << window;
    EXPECT_EQ(kit->integer(window, AT_visible), 0) << window;
    ASSERT_TRUE(kit->click(item)) << item;
    kit->run_until_idle();
    EXPECT_EQ(kit->integer(window, AT_visible), 1) << window;
    ASSERT_TRUE(kit->close(window)) << window;
    kit->run_until_idle();
    EXPECT_EQ(kit->integer(window, AT_visible), 0) << window;
  }
}

// The language reaches the messages: the texts the dialog-text table writes
// into a value land in the message variables, plain texts in the message
// resources.
TEST_F(Dialogdatei, LanguageFillsTheMessages) {
  kit.reset();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->text("MessenStopp", AT_value), "Messung angehalten");
  EXPECT_EQ(kit->text("MM", AT_value), "mm");
  EXPECT_EQ(kit->text("TxtCancel", AT_text), "Abbruch");
  ASSERT_TRUE(kit->click("MDaso5_2"));
  kit->run_until_idle();
  EXPECT_EQ(kit->text("MessenStopp", AT_value), "Measurement stopped");
  EXPECT_EQ(kit->text("TxtCancel", AT_text), "Cancel");
}

// One attribute of an object as an integer; ok tells whether the object has it.
int attribute(DM_ID object, DM_Attribute code, bool* ok = nullptr) {
  DM_Value v{};
  v.type = DT_integer;
  bool answered = DM_GetValue(object, code, 0, &v, 0) != 0;
  if (ok) *ok = answered;
  return answered ? v.value.integer : 0;
}

std::string label_of(DM_ID object) {
  DM_Value v{};
  v.type = DT_string;
  if (DM_GetValue(object, AT_label, 0, &v, 0) && v.value.string) return v.value.string;
  return "";
}

// Collects the objects below parent (of the pixel size given) that do not lie
// inside it; positions count in the parent's raster.
void outside(DM_ID parent, int width, int height, std::vector<std::string>& found) {
  int xr = std::max(1, attribute(parent, AT_xraster));
  int yr = std::max(1, attribute(parent, AT_yraster));
  int count = attribute(parent, AT_childcount);
  for (int k = 1; k <= count; ++k) {
    DM_Value child{};
    child.type = DT_object;
    if (!DM_GetValue(parent, AT_child, k, &child, 0)) continue;
    bool placed = false;
    int w = attribute(child.value.id, AT_width, &placed) * xr;
    if (!placed) continue;  // menus, resources, variables
    int h = attribute(child.value.id, AT_height) * yr;
    int x = attribute(child.value.id, AT_xleft) * xr;
    int y = attribute(child.value.id, AT_ytop) * yr;
    if (x < 0 || y < 0 || x + w > width + 2 || y + h > height + 2) found.push_back(label_of(child.value.id));
    outside(child.value.id, w, h, found);
  }
}

// After the start (screen factor 1, the rasters set) every object lies inside
// its window or group box, the captions of the table windows included.
TEST_F(Dialogdatei, EveryObjectInsideItsWindow) {
  kit.reset();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  std::vector<std::string> found;
  DM_ID dialog = kit->dialog();
  int count = attribute(dialog, AT_childcount);
  for (int k = 1; k <= count; ++k) {
    DM_Value child{};
    child.type = DT_object;
    if (!DM_GetValue(dialog, AT_child, k, &child, 0)) continue;
    bool placed = false;
    int w = attribute(child.value.id, AT_width, &placed);
    if (placed) outside(child.value.id, w, attribute(child.value.id, AT_height), found);
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

// The menus of the main window open the screens they name.
TEST_F(Dialogdatei, MenusOpenTheirScreens) {
  kit.reset();
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  const std::pair<const char*, const char*> menus[] = {
      {"MDaso1_3", "FRecMM"},     {"MDaso1_4", "FSetA"},   {"MDaso1_8", "FMessbed"},
      {"MDaso2_1", "FGage"},      {"MDaso2_2", "FEin4"},   {"MDaso2_2D", "FAnzmm"},
      {"MDaso2_2R", "FReferenz"}, {"MDaso2_5", "FEin6"},   {"MDaso3_1_J", "FConf1"},
      {"MDaso3_4", "FConf4"},     {"MDaso3_7", "FConf7"},  {"MDaso3_14", "FConf9"},
      {"Mi_Info", "FInfo"},       {"Mi_Wechsel", "FInst"}, {"MDaso3_9", "FConf9_A"},
  };
  for (const auto& [item, window] : menus) {
    ASSERT_TRUE(kit->click(item)) << item;
    kit->run_until_idle();
    EXPECT_EQ(kit->integer(window, AT_visible), 1) << item << " " << window;
  }
}

}  // namespace
