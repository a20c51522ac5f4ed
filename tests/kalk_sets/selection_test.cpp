// Gauge-block selection list: the target size over three wires, the list of
// an assortment with its end line, adding and removing blocks of the stack
// with their own units, a typed total, and the refusal of indices outside
// the assortments.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "sets_fixture.h"

using namespace kalk;
using namespace kuvtest;

namespace {

class Selection : public SetsTest {
 protected:
  void SetUp() override {
    SetsTest::SetUp();
    for (auto& b : puffer) b[0] = '\0';
    for (int k = 0; k < 7; ++k) texte[k] = puffer[k];
    std::memset(endmasssoll, 0, sizeof endmasssoll);
    std::memset(endmassist, 0, sizeof endmassist);
    endmasswahl[1] = 0;
    endmasswahl[2] = 1;  // assortment 2 is kept in inches
    endmasswahl[3] = 0;
    eintrag(1, 0, 1.0, 1.0002);
    eintrag(1, 1, 1.5, 1.4999);
    eintrag(1, 2, 2.0, 2.0);
    eintrag(2, 0, 25.4, 25.4);
    eintrag(3, 0, 1.0, 1.0001);
    fnl_EndmassEntfernen(0, texte);
    akt.einstellmass = 0.0;
  }
  void TearDown() override {
    fnl_EndmassEntfernen(0, nullptr);
    SetsTest::TearDown();
  }
  // Entry i (0-based) of assortment a.
  void eintrag(int a, int i, double soll, double ist) {
    endmasssoll[ENDMASSSATZ * (a - 1) + 1 + i] = soll;
    endmassist[ENDMASSSATZ * (a - 1) + 1 + i] = ist;
  }
  int hinzu(int a, int i) {
    akt.aktsortiment = a;
    return fnl_EndmassHinzufuegen(i, texte);
  }
  char puffer[7][100];
  char* texte[7];
};

TEST_F(Selection, DimensionOverThreeWires) {
  akt.massa = 10.0;
  akt.massb = 1.5;
  akt.gangzahl = 1.0;
  akt.flankenwinkel = 60.0;
  akt.draht = 0.866;
  EXPECT_NEAR(fnd_MassUeberDraehte(), 11.30038, 5e-6);
  akt.flankenwinkel = 0.0;  // no flank angle: no size, no division by zero
  EXPECT_EQ(fnd_MassUeberDraehte(), 0.0);
}

TEST_F(Selection, StartOffersTheTargetOrRefusesAThreadWithoutData) {
  amp.mv = 3;
  akt.massa = 10.0;
  akt.massb = 1.5;
  akt.gangzahl = 1.0;
  akt.flankenwinkel = 0.0;
  int aus = 0;
  std::strcpy(puffer[1], "keep");
  EXPECT_EQ(fnl_IniEndmassAuswahl(texte, &aus), -1);
  EXPECT_STREQ(puffer[1], "keep");
  EXPECT_EQ(aus, 0);
  amp.mv = 1;
  akt.massc = 25.0;
  akt.aktsortiment = 2;
  EXPECT_EQ(fnl_IniEndmassAuswahl(texte, &aus), 2);
  EXPECT_EQ(aus, 1);
  EXPECT_STREQ(puffer[0], "   25.0000 mm  ");
  EXPECT_STREQ(puffer[1], "Set 1          ");
  EXPECT_STREQ(puffer[3], "Set 3          ");
  EXPECT_DOUBLE_EQ(akt.nennmass, 25.0);
}

TEST_F(Selection, AnAssortmentListsItsEntriesAndAlwaysEndsWithAnEndLine) {
  fnv_EndmassListe(1);
  EXPECT_EQ(akt.aktsortiment, 1);
  EXPECT_EQ(seite(1), "    1.0000 mm   +   0.20 \xB5m  ");
  EXPECT_EQ(seite(2), "    1.5000 mm   -   0.10 \xB5m  ");
  EXPECT_EQ(seite(3), "    2.0000 mm   +   0.00 \xB5m  ");
  EXPECT_EQ(seite(4), " ");
  for (int i = 0; i < ENDMASSSATZ - 1; ++i) eintrag(3, i, 1.0 + i, 1.0 + i);
  fnv_EndmassListe(3);
  EXPECT_EQ(seite(160), "  160.0000 mm   +   0.00 \xB5m  ");
  EXPECT_EQ(seite(161), " ");
  for (int a : {0, 4, -1}) {
    fnv_EndmassListe(a);
    EXPECT_EQ(akt.aktsortiment, 3) << a;
  }
}

// The listed entries, with the one that ends the list, go into the edit
// list of the configuration editors; the entries after the end stay.
TEST_F(Selection, TheListedEntriesGoIntoTheEditorsList) {
  char* name = nullptr;
  char* unit = nullptr;
  fnv_KonfSortimentBelegen(2, 1, 0, &name, &unit);  // edits assortment 1, in mm
  EXPECT_STREQ(fncp_EndmassZeile(2), "  2     1.5000     -0.10");
  fnv_EndmassListe(3);
  EXPECT_STREQ(fncp_EndmassZeile(1), "  1     1.0000      0.10");
  EXPECT_STREQ(fncp_EndmassZeile(2), "  2     0.0000      0.00");
  EXPECT_STREQ(fncp_EndmassZeile(3), "  3     2.0000      0.00");
  fnv_EndmassListe(1);
  EXPECT_STREQ(fncp_EndmassZeile(1), "  1     1.0000      0.20");
  EXPECT_STREQ(fncp_EndmassZeile(2), "  2     1.5000     -0.10");
}

TEST_F(Selection, AddingKeepsOneBlockPerEntryAndRefusesEntriesOutside) {
  EXPECT_EQ(hinzu(1, 0), 1);
  EXPECT_EQ(hinzu(1, 0), 1);
  EXPECT_EQ(hinzu(3, 0), 2);  // the same index of another assortment
  for (int i : {-1, 3, 160, 500}) EXPECT_EQ(hinzu(1, i), 2) << i;
  EXPECT_EQ(hinzu(0, 0), 2);
  EXPECT_EQ(hinzu(4, 0), 2);
  EXPECT_NEAR(akt.einstellmass, 2.0003, 1e-12);
  EXPECT_STREQ(puffer[0], "    2.0003 mm  ");
  EXPECT_STREQ(puffer[2], "    1.0001 mm  ");
  hinzu(1, 1);
  hinzu(1, 2);
  hinzu(2, 0);
  eintrag(3, 1, 3.0, 3.0);
  EXPECT_EQ(hinzu(3, 1), 6);
  eintrag(3, 2, 4.0, 4.0);
  EXPECT_EQ(hinzu(3, 2), 6);
}

TEST_F(Selection, RemovingKeepsEveryBlockWithItsOwnUnit) {
  hinzu(2, 0);  // 25.4 mm, inches
  hinzu(1, 0);  // 1.0002 mm
  hinzu(1, 1);  // 1.4999 mm
  EXPECT_STREQ(puffer[1], "    1.0000 in. ");
  EXPECT_EQ(fnl_EndmassEntfernen(2, texte), 2);
  EXPECT_NEAR(akt.einstellmass, 26.8999, 1e-12);
  EXPECT_STREQ(puffer[1], "    1.0000 in. ");
  EXPECT_STREQ(puffer[2], "    1.4999 mm  ");
  EXPECT_STREQ(puffer[3], " ");
  EXPECT_EQ(fnl_EndmassEntfernen(1, texte), 1);
  EXPECT_STREQ(puffer[1], "    1.4999 mm  ");
  EXPECT_EQ(fnl_EndmassEntfernen(5, texte), 0);
  EXPECT_EQ(fnl_EndmassEntfernen(1, texte), 0);
}

TEST_F(Selection, ATypedTotalInInchesEmptiesTheStackAndShowsTheConfirmedText) {
  hinzu(1, 0);
  char bestaetigt[100] = "Stack A";
  char* p = bestaetigt;
  fnv_EndmassOK(&p);
  EXPECT_STREQ(p, "   1.0002");
  akt.zoll = 1;
  std::strcpy(puffer[0], "25.4");
  EXPECT_EQ(fnl_EndmassEdit(texte), 0);
  EXPECT_NEAR(akt.einstellmass, 645.16, 1e-9);
  EXPECT_STREQ(puffer[1], "Stack A");
  EXPECT_STREQ(puffer[2], " ");
}

}  // namespace
