// The objects the choice and parameter screens address exist in the
// program's dialog: every family of numbered objects the callbacks of the
// gauge selection, the measuring-parameter screen, the measuring-means and
// gauge-block set screens and the configuration tables write to, so that no
// call of theirs goes to an unknown name.
#include <gtest/gtest.h>

#include <string>

#include "kuvxp_fixture.h"

namespace {

// A family of objects: the stem and the numbers from..to, or one object
// (from 0) named by the stem alone.
struct Family {
  const char* name;
  const char* stem;
  int from;
  int to;
};
void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

class Bildschirmobjekte : public kuvtest::ProgramTest, public ::testing::WithParamInterface<Family> {};

TEST_P(Bildschirmobjekte, EveryObjectTheScreensAddressExists) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  const Family& f = GetParam();
  if (f.from == 0) {
    EXPECT_NE(kit->id(f.stem), 0u) << f.stem;
    return;
  }
  for (int k = f.from; k <= f.to; ++k) {
    std::string label = f.stem + std::to_string(k);
    EXPECT_NE(kit->id(label), 0u) << label;
  }
}

const Family families[] = {
    // Measuring-parameter screen and what surrounds it.
    {"RowLabels", "SttMb_", 1, 20},
    {"ValueFields", "EdtMb_", 1, 14},
    {"ValueButtons", "PushEd", 1, 14},
    {"ChoiceLists", "PopbMb", 1, 8},
    {"ChoiceButtons", "PushMb", 1, 7},
    {"GroupBoxes", "GboxMbed1", 1, 4},
    {"GroupTexts", "SttGeraMb_1", 1, 4},
    {"UnitLabels", "SttMbm_", 1, 16},
    {"SubMethodButtons", "RdbnMeasMode", 1, 7},
    {"LoadSideOne", "RdbnFLoad_1", 1, 2},
    {"LoadSideTwo", "RdbnFLoad_2", 1, 2},
    {"SettingsInstrument", "Pp_FSet3_Instrument", 0, 0},
    {"SettingsZAxis", "Pp_FSet3_ZAchse", 0, 0},
    {"SettingsIndicator", "Pp_FSet3_IndMT", 0, 0},
    {"SettingsUnit", "Pp_FSet3_Unit", 0, 0},
    {"SettingsLength", "Pp_FSet3_Laenge", 0, 0},
    {"InstrumentKinds", "PopInst", 1, 2},
    {"InstrumentDesignation", "StFInst1", 0, 0},
    {"GradeList", "PopFSetA_2", 0, 0},
    {"MirrorList", "Pop_spann", 0, 0},
    {"ForceList", "Pop_C12_0", 0, 0},
    {"SelectionCanvas", "CvAuswahlMV", 0, 0},
    // Measuring-means and gauge-block set screens.
    {"SetList", "LstbSatz", 0, 0},
    {"ReferenceSetList", "LstbRefSatz", 0, 0},
    {"BlockList", "LstbF01", 0, 0},
    {"ReferencePopup", "Pp_Ref", 0, 0},
    {"ReferencePopupM", "Pp_RefM", 0, 0},
    {"SetCount", "SttSetBn", 0, 0},
    {"ReferenceCount", "SttRefSatz3", 0, 0},
    {"ProbeList", "LstbFConf1_T", 0, 0},
    {"AccessoryList", "LstbFConf1_T2", 0, 0},
    {"RingList", "LstbFConf1_J", 0, 0},
    {"OpticalList", "LstbFConf1_Op", 0, 0},
    {"TakeOverButton", "PushFConf1_GggJ", 0, 0},
    {"CheckPinList", "LstbFConf13", 0, 0},
    {"CheckPinTexts", "EdtFConf13_", 2, 3},
    {"CsvSections", "PopCsv1", 0, 0},
    {"CsvGroup", "Gb_Csv1", 0, 0},
    {"CsvUsed", "Rb_Csvbenutzt", 0, 0},
    {"CsvRejected", "Rb_CsvAusschuss", 0, 0},
    {"CsvRows", "LstbFCsv", 0, 0},
    {"TaskPositions", "LstbPr", 0, 0},
    {"TaskApproach", "SttFwAnfahrtMM", 0, 0},
    {"TaskOvertravel", "SttFwUeberwegMM", 0, 0},
    {"TaskTerms", "RdbnRec", 1, 5},
    {"TaskSpans", "SttSpanne", 1, 5},
    // Configuration tables.
    {"ForceFields", "EdtFConf71_", 1, 11},
    {"ForceSecondColumn", "EdtFConf72_", 1, 10},
    {"ForceUnits", "SttFConfm71_", 1, 10},
    {"ForceSecondUnits", "SttFConfm72_", 1, 10},
    {"ForceRowLabels", "SttFConf7_", 5, 12},
    {"ForceUnitButtons", "RdbnC7_", 1, 2},
    {"BallFields", "EdtFConf4_", 1, 6},
    {"BallUnits", "SttFConfm4_", 1, 5},
    {"BallRowLabels", "SttFConf4_", 5, 7},
    {"BallUnitButtons", "RdbnC4_", 1, 2},
    {"StandardFields", "EdtFConf1_", 1, 11},
    {"StandardUnits", "SttFConfm1_", 1, 10},
    {"StandardRowLabels", "SttFConf1_", 5, 12},
    {"StandardUnitButtonMm", "RdbnC1_1_J", 0, 0},
    {"StandardUnitButtonInch", "RdbnC1_2_J", 0, 0},
    {"SetListButtons", "RdbnFConf5_6_", 1, 6},
    {"SetListNumbers", "SttFConf56_", 1, 6},
    {"WireSetFields", "EdtC6_", 1, 30},
    {"BallSetFields", "EdtC5_", 1, 20},
    {"GearBallWindow", "FConf10", 0, 0},
    {"GearBallName", "EdtC10_01", 0, 0},
    {"GearBallFields", "EdtC10_", 1, 30},
    {"GearBallUnitButtons", "RdbnC10_", 1, 2},
    {"CheckPinName", "EdtC13_01", 0, 0},
    {"CheckPinFields", "EdtC13_", 1, 20},
    {"CheckPinUnitButtons", "RdbnC13_", 1, 2},
    {"CorrectionPositions", "StFConf9_N", 1, 11},
    {"CorrectionValues", "EdtC9_", 1, 11},
    {"QualitySystemValues", "Stt_Qsys", 1, 20},
    // Result box of the tolerance calculation.
    {"ResultCaptions", "SttAnzeige", 1, 10},
    {"ResultValues", "SttBwert", 1, 14},
    {"ResultUnits", "SttMasseinheit", 1, 14},
    {"ResultSigns", "SttPlusMinus", 1, 5},
    {"ResultDashes", "SttBwert_Strich", 1, 3},
    // The single objects of the screens, each by its own name.
    {"BezngAuswahl", "BezngAuswahl", 0, 0},
    {"BezngEingabe", "BezngEingabe", 0, 0},
    {"Cb_Soll7_A", "Cb_Soll7_A", 0, 0},
    {"GboxNomin7", "GboxNomin7", 0, 0},
    {"PopbDescr_Ausw", "PopbDescr_Ausw", 0, 0},
    {"PopbLgruppe", "PopbLgruppe", 0, 0},
    {"PopbNominLart", "PopbNominLart", 0, 0},
    {"PopbNominNorm", "PopbNominNorm", 0, 0},
    {"PopbTfeld", "PopbTfeld", 0, 0},
    {"EdtGaenge", "EdtGaenge", 0, 0},
    {"EdtGewindelaenge", "EdtGewindelaenge", 0, 0},
    {"SttGageNominal", "SttGageNominal", 0, 0},
    {"SttGewindelaenge", "SttGewindelaenge", 0, 0},
    {"SttTeil_Ausw", "SttTeil_Ausw", 0, 0},
    {"SttTfeld", "SttTfeld", 0, 0},
    {"SttType", "SttType", 0, 0},
    {"GboxMbed1", "GboxMbed1", 0, 0},
    {"Gbox_Mb2", "Gbox_Mb2", 0, 0},
    {"Gbox_Mb3", "Gbox_Mb3", 0, 0},
    {"RdbnMb_Model", "RdbnMb_Model", 0, 0},
    {"SttMb_0", "SttMb_0", 0, 0},
    {"Rasterkonstante", "Rasterkonstante", 0, 0},
    {"FConf5_6", "FConf5_6", 0, 0},
    {"GboxC5_6_1", "GboxC5_6_1", 0, 0},
    {"SttFConf5_6_1", "SttFConf5_6_1", 0, 0},
    {"SttFConf5_6_2", "SttFConf5_6_2", 0, 0},
    {"PushFConf5_6_E", "PushFConf5_6_E", 0, 0},
    {"PushFConf5_6_L", "PushFConf5_6_L", 0, 0},
    {"FConf6", "FConf6", 0, 0},
    {"EdtC6_01", "EdtC6_01", 0, 0},
    {"RdbnC6_1", "RdbnC6_1", 0, 0},
    {"RdbnC6_2", "RdbnC6_2", 0, 0},
    {"FConf2", "FConf2", 0, 0},
    {"EdtC2_01", "EdtC2_01", 0, 0},
    {"RdbnC2_1", "RdbnC2_1", 0, 0},
    {"RdbnC2_2", "RdbnC2_2", 0, 0},
    {"FConf5", "FConf5", 0, 0},
    {"EdtC5_01", "EdtC5_01", 0, 0},
    {"RdbnC5_1", "RdbnC5_1", 0, 0},
    {"RdbnC5_2", "RdbnC5_2", 0, 0},
    {"FConf13", "FConf13", 0, 0},
    {"FConf1", "FConf1", 0, 0},
    {"FConf4", "FConf4", 0, 0},
    {"FConf7", "FConf7", 0, 0},
    {"GboxW_Rec_Pos", "GboxW_Rec_Pos", 0, 0},
    {"GboxW_Rec11_W", "GboxW_Rec11_W", 0, 0},
    {"SttImg_3", "SttImg_3", 0, 0},
    {"PushRecL", "PushRecL", 0, 0},
    {"PushRecWdh", "PushRecWdh", 0, 0},
    {"PushRecEnde", "PushRecEnde", 0, 0},
    {"PushRecGrafik", "PushRecGrafik", 0, 0},
    {"PushNextAEnde", "PushNextAEnde", 0, 0},
    {"EdtRec1", "EdtRec1", 0, 0},
    {"EdtRec2", "EdtRec2", 0, 0},
    {"EdtRec3", "EdtRec3", 0, 0},
    {"EdtRec7", "EdtRec7", 0, 0},
    {"SttRecMe_1", "SttRecMe_1", 0, 0},
    {"SttRecMe_2", "SttRecMe_2", 0, 0},
    {"SttRecMe_7", "SttRecMe_7", 0, 0},
    {"SttRec1", "SttRec1", 0, 0},
    {"SttRec2", "SttRec2", 0, 0},
    {"SttRec3", "SttRec3", 0, 0},
    {"SttRec3_Me", "SttRec3_Me", 0, 0},
    {"SttRec7", "SttRec7", 0, 0},
    {"RdbnRec12_1", "RdbnRec12_1", 0, 0},
    {"RdbnRec12_2", "RdbnRec12_2", 0, 0},
    {"Ergebnis", "Ergebnis", 0, 0},
    {"SttTitel1", "SttTitel1", 0, 0},
    {"SttTitel2", "SttTitel2", 0, 0},
    {"PopbGesamtbez", "PopbGesamtbez", 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Familien, Bildschirmobjekte, ::testing::ValuesIn(families),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
