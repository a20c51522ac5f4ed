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
};
INSTANTIATE_TEST_SUITE_P(Familien, Bildschirmobjekte, ::testing::ValuesIn(families),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
