// The result page: page head, heading lines, table and verdict with their
// markers, the page file, the CSV mode with its decimal comma, the head-line
// label column, the results log and the question lines after the verdict.
#include <cstring>
#include <ostream>
#include <string>

#include "results_fixture.h"
#include "row_name.h"

namespace {

using ergebnistest::datei;
using ergebnistest::schreibe;
using ergebnistest::seitenlinien;
using ergebnistest::zeile;
using namespace kalk;

const std::string URTEIL = std::string(30, ' ') + "   ";

class Seite : public ergebnistest::Ergebnis {
 protected:
  void SetUp() override {
    Ergebnis::SetUp();
    std::strcpy(akt.datum, "05.03.2022 ");
    std::strcpy(amp.kennung, "A1.23");
    std::strcpy(geraet.zweitkennung, "Ring");
    std::strcpy(feldtext[1], "Objekt");
    std::strcpy(feldtext[2], "Kennung");
    std::strcpy(lauf.aufgabentitel, "Lehrring");
    sprache(6, 67, "Datum");
    sprache(6, 66, "Messung");
    sprache(6, 56, "Ergebnisse in");
    sprache(4, 83, "ausser Toleranz");
    sprache(4, 84, "in Toleranz");
    akt.massc = 10.0;
    akt.nennmass = 10.0;
    akt.abmass_oben = 0.005;
    akt.abmass_unten = -0.003;
    punkt(1, 10.002, 0.002);
    punkt(2, 10.007, 0.007);
  }
};

TEST_F(Seite, PlainGaugePageMarkersVerdictAndPageFile) {
  fnv_ErgebnisUebersicht();
  EXPECT_EQ(lauf.auswertungszustand, 2);
  EXPECT_EQ(zeile(3), std::string(81, '_'));
  EXPECT_EQ(zeile(4), "");
  EXPECT_EQ(zeile(5), "Datum:               05.03.2022 ");
  EXPECT_EQ(seitenmarken.kopfende, 6);
  EXPECT_EQ(zeile(6), "Objekt:              Ring");
  EXPECT_EQ(zeile(7), "Kennung:             A1.23");
  EXPECT_EQ(seitenmarken.kennende, 9);  // nominal and limit-size lines
  EXPECT_EQ(zeile(10), "Messung:             Lehrring");
  EXPECT_EQ(zeile(11), "");
  EXPECT_EQ(zeile(12), "Ergebnisse in mm  :");
  EXPECT_EQ(seitenmarken.tabellenanfang, 12);
  EXPECT_EQ(zeile(13), std::string(81, '_'));
  EXPECT_EQ(zeile(18).substr(0, 22), "     1        10.0020 ");
  EXPECT_EQ(zeile(19).substr(0, 22), "     2        10.0070 ");
  EXPECT_EQ(zeile(22), URTEIL + "ausser Toleranz");
  EXPECT_EQ(seitenmarken.seitenende, 22);
  EXPECT_EQ(zeile(23), " ");
  EXPECT_EQ(datei("temp\\kuvprot.pke"), seitenlinien(2, 22, " "));
}

TEST_F(Seite, WithoutLimitsTheVerdictLineHoldsOnlyBlanksAndSeparators) {
  akt.mitabweichung = 0;
  fnv_ErgebnisUebersicht();
  EXPECT_EQ(zeile(seitenmarken.seitenende), URTEIL);
}

// The test-size line: with the set-up's switch for method 3 while the
// position's set-up flag is clear, and for method 4 with sub-method 1.
struct PruefmassFall {
  const char* name;
  int mv, uv, schalter, flag;
  bool zeile;
};

void PrintTo(const PruefmassFall& f, std::ostream* os) { *os << f.name; }

class Pruefmass : public Seite, public ::testing::WithParamInterface<PruefmassFall> {};

TEST_P(Pruefmass, LineByMethodSwitchAndPositionFlag) {
  const PruefmassFall& f = GetParam();
  amp.mv = f.mv;
  amp.uv = f.uv;
  ergebnistest::pruefmass = f.schalter;
  ergebnistest::positionsflag = f.flag;
  geraet.pruefmass = 10.4321;
  fnv_ErgebnisUebersicht();
  int gefunden = 0;
  for (int i = 2; i <= seitenmarken.kennende; ++i)
    if (zeile(i).rfind("Pr\xFC" "fma\xDF:", 0) == 0) ++gefunden;
  EXPECT_EQ(gefunden, f.zeile ? 1 : 0);
}

const PruefmassFall pruefmass_faelle[] = {
    {"ThreadWithSwitch", 3, 0, 1, 0, true},
    {"ThreadWithPositionFlag", 3, 0, 1, 1, false},
    {"ThreadWithoutSwitch", 3, 0, 0, 0, false},
    {"BallSubMethodOneWithPositionFlag", 4, 1, 1, 1, true},
    {"BallSubMethodZero", 4, 0, 1, 0, false},
    {"PlainGauge", 1, 0, 1, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Faelle, Pruefmass, ::testing::ValuesIn(pruefmass_faelle),
                         kuvtest::RowName());

// Method 15 has a head line without a label after the measurement line,
// holding the method's extra text; other methods have none.
TEST_F(Seite, MethodFifteenHasItsExtraHeadLine) {
  amp.mv = 15;
  ergebnistest::zusatztext15 = "Kreis";
  fnv_ErgebnisUebersicht();
  const int k = seitenmarken.kennende;
  EXPECT_EQ(zeile(k + 1), "Messung:             Lehrring");
  EXPECT_EQ(zeile(k + 2), ":                    Kreis");
  EXPECT_EQ(zeile(k + 3), "");
  amp.mv = 1;
  fnv_ErgebnisUebersicht();
  EXPECT_EQ(zeile(seitenmarken.kennende + 2), "");
}

TEST_F(Seite, HeadLineLabelColumn) {
  struct Fall {
    const char* label;
    const char* zeile;
  } faelle[] = {{"Datum", "Datum:               x"},
                {"12345678901234567890", "12345678901234567890 x"},
                {"123456789012345678901", "123456789012345678901: x"}};
  for (const Fall& f : faelle) EXPECT_STREQ(fnv_KopfZeile(f.label, "x", 1), f.zeile) << f.label;
  char lang[200];
  std::memset(lang, 'y', sizeof lang - 1);
  lang[sizeof lang - 1] = 0;
  EXPECT_EQ(std::strlen(fnv_KopfZeile("Datum", lang, 1)), 79u);
}

TEST_F(Seite, CsvModeWithDecimalComma) {
  glob.csvmodus = 1;
  amp.dezimalkomma = 1;
  fnv_ErgebnisUebersicht();
  EXPECT_STREQ(feldtrenner, ";");
  EXPECT_EQ(zeile(5), "Datum:              ;'05.03.2022 ");  // before the ident: points kept
  EXPECT_EQ(zeile(7), "Kennung:            ;'A1,23");
  EXPECT_EQ(zeile(18).substr(0, 22), "'     1    ;   10,0020");
  EXPECT_EQ(zeile(seitenmarken.seitenende), std::string(30, ' ') + ";;;ausser Toleranz");
  EXPECT_EQ(datei("temp\\kuvprot.csv"), seitenlinien(2, seitenmarken.seitenende, ""));
}

// The reference line: size, unit, then " / IdNo=" and the identification;
// in CSV mode the separator takes the place of the blank before the slash.
// It names the setting standard the task measured against: the ring
// (method 2) its reference standard of setting-standard table 2, the thread
// over wires (method 3, comparison) its setting standard of table 1.
TEST_F(Seite, ReferenceLineKeepsTheSlashInCsvMode) {
  messsystem.kopfschalter[4] = 1;
  akt.einstellmass = 10.0;
  konf.einstellnormalliste = 1;
  konf.normal1nr = 1;
  std::strcpy(konf.normal1namen[1], "N-5");
  akt.referenznormal = 25.0;
  akt.referenznormalnr = 2;
  std::strcpy(konf.normal2namen[1], "R-25");
  const struct {
    int mv, uv;
    const char* text;
    const char* csv;
  } faelle[] = {{2, 0, "25.0000 mm   / IdNo=R-25", ";25.0000;mm  ;/ IdNo=R-25"},
                {3, 1, "10.0000 mm   / IdNo=N-5", ";10.0000;mm  ;/ IdNo=N-5"}};
  for (const auto& f : faelle) {
    amp.mv = f.mv;
    amp.uv = f.uv;
    for (int modus : {0, 1}) {
      glob.csvmodus = modus;
      fnv_ErgebnisUebersicht();                             // sets the separator of the mode
      const char* zeilenpuffer = fnv_KopfZeile("", "", 0);  // the core's head line
      ASSERT_EQ(fni_BezugZeile(), 1);
      const std::string z = zeilenpuffer;
      EXPECT_NE(z.find(modus ? f.csv : f.text), std::string::npos) << f.mv << ": " << z;
    }
  }
}

TEST_F(Seite, ResultsLogGetsEveryPageAppended) {
  plat::make_folder("dbw");
  plat::remove_file("dbw\\daso_results.txt");
  seitenschalter.ergebnislog = 1;
  fnv_ErgebnisUebersicht();
  fnv_ErgebnisUebersicht();
  std::string eine = "======================================\r\n" + seitenlinien(2, seitenmarken.seitenende, " ");
  EXPECT_EQ(datei("dbw\\daso_results.txt"), eine + eine);
}

struct Fragefall {
  const char* name;
  const char* datei;
  int fragezeilen;  // lines shown after the verdict
};

class Fragen : public Seite, public ::testing::WithParamInterface<Fragefall> {};

TEST_P(Fragen, QuestionLinesFollowTheVerdictAndNeverReplaceIt) {
  schreibe("question.txt", GetParam().datei);
  glob.spezialfrage = 2;
  fnv_ErgebnisUebersicht();
  const int n = GetParam().fragezeilen;
  int urteil = 0;
  for (int i = 1; i < 2005; ++i)
    if (zeile(i) == URTEIL + "ausser Toleranz") urteil = i;
  ASSERT_GT(urteil, 0);
  if (n == 0) {
    EXPECT_EQ(seitenmarken.seitenende, urteil);
  } else {
    EXPECT_EQ(zeile(urteil + 1), "Zeile 3");
    EXPECT_EQ(zeile(urteil + n), "Zeile " + std::to_string(n + 2));
    EXPECT_EQ(seitenmarken.seitenende, urteil + n + 1);
    EXPECT_EQ(zeile(seitenmarken.seitenende), "");
  }
  EXPECT_NE(datei("temp\\kuvprot.pke").find("ausser Toleranz"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Fragen,
    ::testing::Values(Fragefall{"TwoLines", "Frage?\nZeile 2\n", 0},
                      Fragefall{"FiveLines", "Frage?\nZeile 2\nZeile 3\nZeile 4\nZeile 5\n", 3},
                      Fragefall{"TwelveLines",
                                "F\n2\nZeile 3\nZeile 4\nZeile 5\nZeile 6\nZeile 7\nZeile 8\n"
                                "Zeile 9\nZeile 10\nZeile 11\nZeile 12\n",
                                8}),
    kuvtest::RowName());

TEST_F(Seite, SetPageRangeChecksTheGradeIndex) {
  kalk::satzansicht_t satz{};
  satz.zustand = 5;
  satz.gradart = 0;
  std::strcpy(satz.name, "Satz 1");
  ergebnistest::testsatz = &satz;
  amp.mv = 14;
  amp.satzart = 1;
  sprache(1, 121, "Genauigkeitsgrad");
  const int index[] = {2, 9, -5};
  const char* erwartet[] = {"0", "", ""};
  for (int i = 0; i < 3; ++i) {
    satz.gradindex = index[i];
    fnv_ErgebnisUebersicht();
    EXPECT_EQ(zeile(seitenmarken.kopfende - 2), std::string("Genauigkeitsgrad:   ") + " " + erwartet[i])
        << index[i];
  }
}

}  // namespace

namespace {

// A point whose geometry gave no result: its row shows the mark and the page
// draws no verdict from it; another point outside the tolerance still does.
TEST_F(Seite, PointWithoutResultLeavesThePageWithoutAVerdict) {
  std::memset(lauf.ohneergebnis, 0, sizeof lauf.ohneergebnis);
  punkt(1, 10.002, 0.002);
  punkt(2, 0.0, 0.0);
  akt.punkte = 2;
  lauf.ohneergebnis[2] = 1;
  fnv_ErgebnisUebersicht();
  EXPECT_EQ(zeile(19).substr(0, 21), "     2     " + std::string("     -    "));
  EXPECT_EQ(zeile(seitenmarken.seitenende), URTEIL + "-");
  EXPECT_EQ(akt.aussertoleranz, 0);
  // The page file and the protocol built from it carry the same.
  EXPECT_NE(datei("temp\\kuvprot.pke").find(URTEIL + "-\r\n"), std::string::npos);
  punkt(1, 10.007, 0.007);
  fnv_ErgebnisUebersicht();
  EXPECT_EQ(zeile(seitenmarken.seitenende), URTEIL + "ausser Toleranz");
}

// A gauge-block task of set kind 2 writes the set's single-value file with
// the page.
TEST_F(Seite, SetKindTwoWritesItsSingleValueFile) {
  plat::remove_file("temp\\ps-einzelwerte.csv");
  amp.mv = 14;
  amp.satzart = 2;
  fnv_ErgebnisUebersicht();
  EXPECT_EQ(datei("temp\\ps-einzelwerte.csv")
                .rfind("Ident= A1.23\r\nMe\xDF"
                       "ergebnisse:\r\n",
                       0),
            0u);
  plat::remove_file("temp\\ps-einzelwerte.csv");
  amp.satzart = 1;
  fnv_ErgebnisUebersicht();
  EXPECT_FALSE(plat::file_exists("temp\\ps-einzelwerte.csv"));
}

// The gear page names the gear ball of the task, not the measuring ball of
// the thread methods; over rollers the roller.
TEST_F(Seite, GearPageShowsTheGearBallOrRoller) {
  ergebnistest::Gesichert<bericht_t> b{bericht};
  amp.mv = 12;
  amp.uv = 0;
  akt.meku = 1.5;
  bericht.kugelwahl = 3.175;
  konf.rollendurchmesser = 4.0;
  fnv_ErgebnisUebersicht();
  auto steht = [](const std::string& text) {
    for (int i = 2; i <= seitenmarken.kennende; ++i)
      if (zeile(i).find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(steht("3.1750"));
  EXPECT_FALSE(steht("1.5000"));
  amp.uv = 1;
  fnv_ErgebnisUebersicht();
  EXPECT_TRUE(steht("4.0000"));
}

}  // namespace
