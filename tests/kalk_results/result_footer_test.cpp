// Result footer, next measuring object, reference-value decision and the
// special question with its protocol-number file.
#include <cstring>
#include <filesystem>
#include <string>

#include "results_fixture.h"

namespace {

using ergebnistest::datei;
using ergebnistest::schreibe;
using namespace kalk;

// The four outputs of the footer call live in the fixture, so a test can call fuss() repeatedly
// and check what each change of method or side does to them.
class Fuss : public ergebnistest::Ergebnis {
 protected:
  void SetUp() override {
    Ergebnis::SetUp();
    sprache(1, 50, "fertig");
    sprache(4, 53, "zur Ausschussseite");
    sprache(6, 8, "Begleitsatz");
  }
  // Starting at -1 makes an output that the call leaves unwritten fail the checks for 0 and 1.
  int von = -1, bezug = -1, an = -1;
  const char* text = nullptr;
  void fuss() { fnv_ErgebnisFuss(&von, &bezug, &an, &text); }
};

TEST_F(Fuss, FooterByMethodAndSide) {
  akt.parameterquelle = 1;
  fuss();
  EXPECT_EQ(von, 1);
  EXPECT_EQ(bezug, 1);
  EXPECT_EQ(an, 1);
  EXPECT_STREQ(text, "zur Ausschussseite");
  glob.ausschussseite = 1;  // on the no-go side: the footer finishes the pair
  fuss();
  EXPECT_EQ(glob.ausschussseite, 2);
  EXPECT_STREQ(text, "fertig");
  amp.mv = 9;
  fuss();
  EXPECT_EQ(bezug, 0);
  EXPECT_EQ(an, 0);
}

TEST_F(Fuss, SetTaskFooterIsOffEvenWithACompanionRecord) {
  amp.mv = 14;
  std::strcpy(ausschuss.begleitpfad, "aus.db");
  // The companion file exists on disk, so the 0 expected in an cannot come from a missing file.
  schreibe("aus.db", "x\n");
  fuss();
  EXPECT_EQ(an, 0);
  EXPECT_EQ(ausschuss.fussdatei, 1);
  EXPECT_STREQ(text, "Begleitsatz");
}

TEST_F(Fuss, NextMeasuringObject) {
  akt.parameterquelle = 1;
  fnv_NextMessobjekt(4, 1);
  EXPECT_EQ(akt.parameterquelle, 1);
  EXPECT_EQ(akt.ausgewertet, 1);
  fnv_NextMessobjekt(0, 0);
  EXPECT_EQ(akt.parameterquelle, 0);
  EXPECT_EQ(akt.ausgewertet, 0);
  // The same call (0, 0) that has just cleared ausgewertet leaves 11 there under method 11.
  amp.mv = 11;
  fnv_NextMessobjekt(0, 0);
  EXPECT_EQ(akt.ausgewertet, 11);
}

TEST_F(Fuss, ReferenceValueMeasurementFirst) {
  akt.mstelle = 1;
  EXPECT_EQ(fnb_PbBezugswertermittlung(0), 1);
  lauf.punktzaehler = 5;
  akt.ausgewertet = 1;
  EXPECT_EQ(fnb_PbBezugswertermittlung(1), 0);
  EXPECT_EQ(akt.mstelle, 0);
  EXPECT_EQ(akt.ausgewertet, 0);
  EXPECT_EQ(lauf.punktzaehler, 0);
  amp.mv = 5;
  // Set again because the call with 1 has cleared it; the 0 below therefore comes from method 5,
  // not from mstelle.
  akt.mstelle = 1;
  EXPECT_EQ(fnb_PbBezugswertermittlung(0), 0);
}

TEST_F(Fuss, SpecialQuestion) {
  // A file left by an earlier run could supply a question and hide the creation of the empty one.
  plat::remove_file("question.txt");
  glob.spezialfrage = 1;
  const char* frage = nullptr;
  EXPECT_EQ(fnb_SpezialfrageToleranz(0, &frage), 0);  // created empty: no question
  EXPECT_TRUE(plat::file_exists("question.txt"));
  EXPECT_EQ(glob.spezialfrage, 0);
  schreibe("question.txt", "Teil trotzdem freigeben?\r\nZeile 2\r\n");
  // The call without a question has reset the switch to 0, so it is raised again before the file
  // is read.
  glob.spezialfrage = 1;
  EXPECT_EQ(fnb_SpezialfrageToleranz(0, &frage), 1);
  EXPECT_STREQ(frage, "Teil trotzdem freigeben?");
  // Only the first line counts as the question: when it is empty, the text in the second line does
  // not replace it.
  schreibe("question.txt", "\r\nZeile 2\r\n");
  EXPECT_EQ(fnb_SpezialfrageToleranz(0, &frage), 0);
  EXPECT_EQ(glob.spezialfrage, 0);
  EXPECT_EQ(fnb_SpezialfrageToleranz(2, &frage), 0);
  EXPECT_EQ(glob.spezialfrage, 3);
}

TEST_F(Fuss, ProtocolNumberFileOnlyWhenTheTransferFolderExists) {
  // The protocol number is the report text of the parameters, not the
  // task's title.
  std::strcpy(amp.freitext[7], "P-17");
  std::strcpy(akt.prot, "Titel");
  glob.spezialfrage = 0;
  fnb_SpezialfrageToleranz(0, nullptr);
  EXPECT_FALSE(plat::file_exists("C:\\DASO_MS_Transfer\\DASO-Word\\ProtNr.txt"));
  // The folder is created only after the first check, since that check needs it to be absent.
  std::filesystem::create_directories(plat::host_path("C:\\DASO_MS_Transfer\\DASO-Word"));
  fnb_SpezialfrageToleranz(0, nullptr);
  // The file holds the bare number, without a line end.
  EXPECT_EQ(datei("C:\\DASO_MS_Transfer\\DASO-Word\\ProtNr.txt"), "P-17");
}

}  // namespace
