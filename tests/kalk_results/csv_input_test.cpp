// CSV input of gauge data from files written for the test: the section list,
// the rows of a section with its method and side, a row taken over by column
// variant, and the limits of the reader.
#include <cstring>
#include <string>

#include "results_fixture.h"
#include "row_name.h"

namespace {

using ergebnistest::schreibe;
using ergebnistest::zeile;
using namespace kalk;

// A "#" line opens a section with name, text, method code and side; the lines after it are its
// rows. In row A123, fields 5 to 7 hold the size and limits of column variant 1, fields 8 and 9
// the limits of variant 2, fields 10 to 12 the no-go size and limits. T1 adds pitch, angle and
// starts in fields 13 to 15; T2 stops after field 7.
const char* DATEI =
    "vorab;ohne Abschnitt\n"
    "#Gauges;Plug gauges;8;1\n"
    "P1;Dorn;D-1;11.5;10;2;-2\n"
    "#Rings;Ring gauges;M3;x\n"
    "A123;S-1;Object,2;11.5;10;5;-3;4;-6;10,02;2;0\n"
    "B7;Ring;S-2;11.5;12,5;1;-1\n"
    "#Threads;Thread;5;2\n"
    "T1;Gewinde;G-1;11.5;20;4;0;;;;;;1.5;60;2\n"
    "T2;Gewinde;G-2;11.5;21;4;0\n";

class Csv : public ergebnistest::Ergebnis {
 protected:
  void SetUp() override {
    Ergebnis::SetUp();
    schreibe("gauges.csv", DATEI);
    // These differ from the values in row T1 (1.5, 60, 2), so a test can tell a field taken from
    // the row from one left alone.
    akt.massb = 1.25;
    akt.flankenwinkel = 30;
    akt.gangzahl = 1;
    ausschuss.kennung[0] = 0;
  }
  // Action 0 lists the sections, 1 lists the rows of section b and answers its side, 2 takes over
  // row c of section b. The name is copied into a writable buffer and must stay under 64
  // characters.
  int aktion(int a, int b, int c, const char* name = "gauges.csv") {
    char puffer[64];
    std::strcpy(puffer, name);
    char* p = puffer;
    return fnl_CsvAktion(a, b, c, &p);
  }
};

std::string links(const char* t, size_t breite) {
  std::string s(t);
  s.resize(breite, ' ');
  return s;
}

TEST_F(Csv, SectionListAndRowsOfASection) {
  EXPECT_EQ(aktion(0, 0, 0), 0);
  EXPECT_EQ(zeile(1), links("#Gauges", 31) + "Plug gauges   8");
  EXPECT_EQ(zeile(2), links("#Rings", 31) + "Ring gauges   M3");
  // The line before the first "#" is not listed, and a row past the end reads as one blank.
  EXPECT_EQ(zeile(4), " ");
  EXPECT_EQ(aktion(1, 1, 0), 1);  // side 1
  EXPECT_EQ(amp.mv, 5);           // method of code 8
  EXPECT_EQ(zeile(1), links("P1", 41) + "Dorn   D-1");
  EXPECT_EQ(zeile(2), " ");
  EXPECT_EQ(aktion(1, 2, 0), 0);  // side "x" counts as 0
  EXPECT_EQ(amp.mv, 2);           // "M3" reads as code 3
  EXPECT_EQ(zeile(1), links("A123", 41) + "S-1   Object,2");
  EXPECT_EQ(zeile(3), " ");
}

// Limits are in the unit of the size: the file's 5 and -3 are thousandths, so variant 1 expects
// 0.005 and -0.003.
struct Variante {
  const char* name;
  int variante;
  double mass, oben, unten;
};

class Varianten : public Csv, public ::testing::WithParamInterface<Variante> {};

TEST_P(Varianten, RowTakenOverByColumnVariant) {
  const Variante& v = GetParam();
  csvvariante = v.variante;
  aktion(0, 0, 0);
  aktion(1, 2, 0);
  aktion(2, 2, 1);
  EXPECT_STREQ(amp.kennung, "A123");
  EXPECT_STREQ(geraet.zweitkennung, "S-1");
  EXPECT_STREQ(amp.satzname, "Object,2");  // a comma before field 5 stays
  EXPECT_DOUBLE_EQ(glob.ausdehnung_lehre, 11.5);
  EXPECT_NEAR(akt.massc, v.mass, 1e-12);
  EXPECT_NEAR(akt.abmass_oben, v.oben, 1e-12);
  EXPECT_NEAR(akt.abmass_unten, v.unten, 1e-12);
  EXPECT_STREQ(ausschuss.kennung, "A123");
  EXPECT_NEAR(ausschuss.nennmass, 10.02, 1e-12);
  EXPECT_NEAR(ausschuss.oben, 0.002, 1e-12);
  EXPECT_NEAR(ausschuss.unten, 0.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Varianten,
                         ::testing::Values(Variante{"Variant1", 1, 10.0, 0.005, -0.003},
                                           Variante{"Variant2", 2, 10.0, 0.004, -0.006},
                                           Variante{"Variant3", 3, 10.02, 0.002, 0.0}),
                         kuvtest::RowName());

TEST_F(Csv, RowIsTakenWithItsOwnSectionsMethod) {
  aktion(0, 0, 0);
  aktion(1, 1, 0);  // lists section 1: method 5
  csvvariante = 1;
  // Code "M3" of section 2 gives method 2; a method left over from the listing would be 5.
  aktion(2, 2, 2);  // takes a row of section 2
  EXPECT_EQ(amp.mv, 2);
  EXPECT_DOUBLE_EQ(akt.massc, 12.5);
  EXPECT_STREQ(amp.kennung, "B7");
}

TEST_F(Csv, RowsWithoutTheirLastFieldsLeaveNoGoPitchAndAngle) {
  csvvariante = 1;
  aktion(0, 0, 0);
  // Taking a row needs no listing of its section first.
  aktion(2, 3, 2);
  EXPECT_EQ(amp.mv, 3);
  EXPECT_DOUBLE_EQ(akt.massa, 21.0);
  EXPECT_DOUBLE_EQ(akt.massb, 1.25);
  EXPECT_DOUBLE_EQ(akt.flankenwinkel, 30.0);
  EXPECT_DOUBLE_EQ(akt.gangzahl, 1.0);
  EXPECT_STREQ(ausschuss.kennung, "");
  aktion(2, 3, 1);
  EXPECT_DOUBLE_EQ(akt.massa, 20.0);
  EXPECT_DOUBLE_EQ(akt.massb, 1.5);
  EXPECT_DOUBLE_EQ(akt.flankenwinkel, 60.0);
  EXPECT_DOUBLE_EQ(akt.gangzahl, 2.0);
}

TEST_F(Csv, TheFortiethSectionIsRead) {
  std::string inhalt;
  for (int i = 1; i <= 41; ++i)
    inhalt += "#S" + std::to_string(i) + ";Abschnitt;3;1\nR" + std::to_string(i) + ";x;y\n";
  schreibe("viele.csv", inhalt);
  aktion(0, 0, 0, "viele.csv");
  EXPECT_EQ(zeile(40), links("#S40", 31) + "Abschnitt   3");
  EXPECT_EQ(zeile(41), " ");
  EXPECT_EQ(aktion(1, 40, 0), 1);
  EXPECT_EQ(zeile(1), links("R40", 41) + "x   y");
  // Row 1 still showed R40 from the listing before, so the blank proves that the list was emptied.
  aktion(1, 41, 0);
  EXPECT_EQ(zeile(1), " ");
}

TEST_F(Csv, ALongLineIsOneRow) {
  // If the tail of the long field became a row of its own, R2 would not be row 2.
  schreibe("lang.csv", "#L;lang;3;1\nR1;" + std::string(1500, 'z') + "\nR2;b;c\n");
  aktion(0, 0, 0, "lang.csv");
  aktion(1, 1, 0);
  EXPECT_EQ(zeile(1).substr(0, 2), "R1");
  EXPECT_EQ(zeile(2), links("R2", 41) + "b   c");
  EXPECT_EQ(zeile(3), " ");
}

TEST_F(Csv, MissingFileGivesAnEmptyList) {
  EXPECT_EQ(aktion(0, 0, 0, "fehlt.csv"), 0);
  EXPECT_EQ(zeile(1), " ");
  EXPECT_EQ(aktion(1, 1, 0), 0);
  EXPECT_EQ(zeile(1), " ");
}

TEST_F(Csv, LineSplitter) {
  char kopf[1000] = "#M;text;M 12;2";
  EXPECT_EQ(fnl_CsvZeile(3, 1, kopf), 2);
  EXPECT_EQ(amp.mv, 9);
  // The row is rewritten in place and grows, here from 5 characters to 46, so the buffer must be
  // larger than the text.
  char reihe[1000] = "a;b;c";
  EXPECT_EQ(fnl_CsvZeile(2, 1, reihe), 0);
  EXPECT_EQ(std::string(reihe), links("a", 41) + "b   c");
}

}  // namespace
