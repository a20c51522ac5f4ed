// Go/no-go pages: the saved go side, the switch to the no-go side with
// taken-over values, with the companion record or with neither, the CSV
// switch, and the method question.
#include <cstring>
#include <string>

#include "results_fixture.h"
#include "row_name.h"

namespace {

using ergebnistest::datei;
using ergebnistest::schreibe;
using namespace kalk;

class Ausschuss : public ergebnistest::Ergebnis {
 protected:
  void SetUp() override {
    Ergebnis::SetUp();
    std::strcpy(seitenzeile[3], "kopf a");
    std::strcpy(seitenzeile[4], "kopf b");
    std::strcpy(seitenzeile[7], "tab a");
    std::strcpy(seitenzeile[8], "tab b");
    seitenmarken = {3, 5, 7, 9};
    punkt(1, 1.5, 0);
    punkt(2, 2.25, 0);
    std::strcpy(amp.kennung, "A1");
    std::strcpy(amp.satzname, "S-1");
    akt.massc = 10.0;
    for (const char* n : {"gosidea.tmp", "gosideb.tmp", "gosidea_c.tmp", "gosideb_c.tmp", "gut.tmp"})
      plat::remove_file(n);
  }
};

TEST_F(Ausschuss, GoSideIsSavedInTwoPartsWithItsPoints) {
  schreibe("gosidea_c.tmp", "old job\n");
  fnv_GutseiteSichern();
  EXPECT_EQ(datei("gosidea.tmp"), " kopf a\r\n kopf b\r\n\r\n");
  EXPECT_EQ(datei("gosideb.tmp"), " tab a\r\n tab b\r\n");
  EXPECT_EQ(datei("gut.tmp"), " 1.50000\r\n 2.25000\r\n");
  EXPECT_EQ(glob.gutanzahl, 2);
  EXPECT_FALSE(plat::file_exists("gosidea_c.tmp"));  // no stale part of an earlier job
}

// A go-side point without a result is saved as the mark, never as 0.
TEST_F(Ausschuss, GoSidePointWithoutResultIsSavedAsTheMark) {
  std::memset(lauf.ohneergebnis, 0, sizeof lauf.ohneergebnis);
  lauf.ohneergebnis[2] = 1;
  fnv_GutseiteSichern();
  lauf.ohneergebnis[2] = 0;
  EXPECT_EQ(datei("gut.tmp"), " 1.50000\r\n -\r\n");
}

TEST_F(Ausschuss, TakenOverNoGoValuesForTheSameGauge) {
  std::strcpy(ausschuss.kennung, "A1");
  ausschuss.nennmass = 10.02;
  ausschuss.oben = 0.002;
  ausschuss.unten = 0.0;
  std::strcpy(ausschuss.begleitpfad, "aus.db");
  schreibe("aus.db", "x\nx\nS-1\n1\n");
  fnv_ZurAusschussseite();
  EXPECT_EQ(glob.ausschussseite, 1);
  EXPECT_DOUBLE_EQ(akt.massc, 10.02);
  EXPECT_DOUBLE_EQ(akt.abmass_oben, 0.002);
  EXPECT_TRUE(ergebnistest::geladene_saetze.empty());  // the companion is not read
  EXPECT_TRUE(plat::message_box_log().empty());
  // A second switch does not save the go side again.
  plat::remove_file("gosidea.tmp");
  fnv_ZurAusschussseite();
  EXPECT_FALSE(plat::file_exists("gosidea.tmp"));
}

TEST_F(Ausschuss, NeitherValuesNorCompanionRecordIsReportedNotMeasuredAgainstZero) {
  fnv_ZurAusschussseite();
  EXPECT_EQ(glob.ausschussseite, 1);
  EXPECT_DOUBLE_EQ(akt.massc, 10.0);
  EXPECT_EQ(plat::message_box_log().size(), 1u);
}

// The box says so in the language read: the page's name as its title and
// the text of the language file after it.
TEST_F(Ausschuss, NoValuesBoxTakesTheLanguageTexts) {
  sprache(4, 53, "No-go side");
  sprache(13, 30, "no no-go values");
  fnv_ZurAusschussseite();
  ASSERT_EQ(plat::message_box_log().size(), 1u);
  EXPECT_EQ(plat::message_box_log()[0].text, "No-go side: no no-go values");
  EXPECT_EQ(plat::message_box_log()[0].title, "No-go side");
}

struct Begleitfall {
  const char* name;
  int mv;
  const char* inhalt;
  bool geladen;
};

class Begleitsatz : public Ausschuss, public ::testing::WithParamInterface<Begleitfall> {};

TEST_P(Begleitsatz, CompanionRecordIsLoadedOnlyForTheSameSetAndMethod) {
  const Begleitfall& f = GetParam();
  amp.mv = f.mv;
  std::strcpy(ausschuss.begleitpfad, "aus.db");
  schreibe("aus.db", f.inhalt);
  fnv_ZurAusschussseite();
  EXPECT_EQ(ergebnistest::geladene_saetze.size(), f.geladen ? 1u : 0u);
  EXPECT_EQ(ausschuss.begleitpfad[0], 0);
  EXPECT_EQ(plat::message_box_log().size(), f.geladen ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Begleitsatz,
    ::testing::Values(Begleitfall{"SameSetAndMethod", 1, "a\nb\nS-1\n2\n", true},
                      Begleitfall{"CodeThreeIsMethodTwo", 2, "a\nb\nS-1\n3\n", true},
                      Begleitfall{"Code50CountsAsZero", 1, "a\nb\nS-1\n50\n", false},
                      Begleitfall{"OtherSet", 1, "a\nb\nS-2\n1\n", false}),
    kuvtest::RowName());

TEST_F(Ausschuss, CsvModeRewritesTheCsvPartsAtEverySwitch) {
  glob.csvmodus = 1;
  fnv_ZurAusschussseite();
  EXPECT_TRUE(plat::file_exists("gosidea_c.tmp"));
  plat::remove_file("gosidea_c.tmp");
  fnv_ZurAusschussseite();
  EXPECT_TRUE(plat::file_exists("gosidea_c.tmp"));
  EXPECT_TRUE(plat::file_exists("gut.tmp"));
  EXPECT_EQ(glob.ausschussseite, 0);
}

TEST_F(Ausschuss, MethodQuestion) {
  glob.ausschussseite = 2;
  EXPECT_EQ(fnb_AusschussNachfrage(2), 0);  // state 2 becomes 0 and the values are kept
  EXPECT_EQ(glob.ausschussseite, 0);
  glob.ausschussseite = 1;
  amp.mv = 3;
  EXPECT_EQ(fnb_AusschussNachfrage(0), 1);
  EXPECT_EQ(ausschuss.merkmv, 1);
  EXPECT_EQ(fnb_AusschussNachfrage(1), 0);
  EXPECT_EQ(glob.ausschussseite, 0);
  EXPECT_EQ(ausschuss.merkmv, 3);
}

TEST_F(Ausschuss, CompanionFilePresence) {
  EXPECT_EQ(fni_AusschussDateiVorhanden(), 0);
  std::strcpy(ausschuss.begleitpfad, "aus.db");
  plat::remove_file("aus.db");
  EXPECT_EQ(fni_AusschussDateiVorhanden(), 0);
  schreibe("aus.db", "x\n");
  EXPECT_EQ(fni_AusschussDateiVorhanden(), 1);
}

}  // namespace
