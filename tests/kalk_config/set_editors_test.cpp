// The set and standard editors: edit copy and store action, sort and
// compact, refused inputs, unit handling, the capacity of every table, the
// deletion of a set and the force table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "config/configuration_internal.h"
#include "kalk/configuration.h"
#include "kalk/kalk.h"
#include "kalk/records.h"

using namespace kalk;

namespace {

std::string zeile(int n) { return seitenzeile[n - 1]; }
void tippe(int n, const char* text) { std::strcpy(seitenzeile[n - 1], text); }

TEST(ContactBalls, CompactAndStore) {
  char einheit[] = "mm  ";
  char* u = einheit;
  int anzahl = 0;
  konf.kontaktkugeln[1][0] = 3;
  konf.kontaktkugeln[1][1] = 3.0;
  konf.kontaktkugeln[1][2] = 0.0;
  konf.kontaktkugeln[1][3] = 1.5;
  EXPECT_EQ(fnl_KonfKontaktkugel(0, 0, &anzahl, &u, 1), 0);
  EXPECT_EQ(anzahl, 3);
  EXPECT_EQ(zeile(1), " 3");
  EXPECT_EQ(zeile(2), "   3.0000");
  EXPECT_EQ(fnl_KonfKontaktkugel(3, 0, &anzahl, &u, 1), 0);
  EXPECT_EQ(anzahl, 2);
  EXPECT_EQ(zeile(2), "   1.5000");
  EXPECT_EQ(zeile(3), "   3.0000");
  EXPECT_EQ(fnl_KonfKontaktkugel(1, 0, &anzahl, &u, 1), 0);
  EXPECT_EQ(konf.kontaktkugeln[1][0], 2);
  EXPECT_EQ(konf.kontaktkugeln[1][1], 1.5);
  EXPECT_EQ(konf.kontaktkugeln[1][2], 3.0);
  EXPECT_EQ(konf.kontaktkugeln[1][3], 0.0);
  EXPECT_EQ(konf.kontaktkugelwahl[1], 1);
  // The chosen ball of table 1 is the task's contact ball.
  EXPECT_EQ(akt.kontaktkugel, 1.5);
}

TEST(ContactBalls, RefusedCountsAndDiameters) {
  char* u = nullptr;
  int anzahl = 0;
  konf.kontaktkugeln[0][0] = 2;
  konf.kontaktkugeln[0][1] = 1.4;
  konf.kontaktkugeln[0][2] = 3.0;
  fnl_KonfKontaktkugel(0, 0, &anzahl, &u, 0);
  tippe(1, "7");
  EXPECT_EQ(fnl_KonfKontaktkugel(2, 1, &anzahl, &u, 0), -1);
  EXPECT_EQ(anzahl, 2);
  tippe(3, "25");
  EXPECT_EQ(fnl_KonfKontaktkugel(2, 3, &anzahl, &u, 0), -1);
  EXPECT_EQ(zeile(3), "   0.0000");
  tippe(3, "5");
  EXPECT_EQ(fnl_KonfKontaktkugel(2, 3, &anzahl, &u, 0), 0);
  EXPECT_EQ(fnl_KonfKontaktkugel(2, 9, &anzahl, &u, 0), -1);  // no such line
  EXPECT_EQ(fnl_KonfKontaktkugel(0, 0, &anzahl, &u, 2), -1);  // no such table
  // Inch: 0.1 inch is 2.54 mm.
  char zoll[] = "in. ";
  u = zoll;
  fnl_KonfKontaktkugel(4, 0, &anzahl, &u, 0);
  tippe(2, "0.1");
  fnl_KonfKontaktkugel(2, 2, &anzahl, &u, 0);
  akt.kontaktkugel = 1.0;
  fnl_KonfKontaktkugel(1, 0, &anzahl, &u, 0);
  EXPECT_NEAR(konf.kontaktkugeln[0][1], 2.54, 1e-12);
  EXPECT_EQ(konf.kontaktkugeleinheit[0], 1);
  // Table 0 is the stylus table: its chosen ball is the stylus ball, and
  // the task's contact ball stays.
  EXPECT_NEAR(konf.taststiftkugel, 2.54, 1e-12);
  EXPECT_EQ(akt.kontaktkugel, 1.0);
}

TEST(SettingStandards, LimitByMachineType) {
  char* u = nullptr;
  int anzahl = 0;
  fnl_KonfEinstellnormal(0, 0, &anzahl, &u);
  tippe(2, "700");
  glob.maschinentyp = 4;
  EXPECT_EQ(fnl_KonfEinstellnormal(2, 2, &anzahl, &u), -1);
  glob.maschinentyp = 3;
  tippe(2, "700");
  EXPECT_EQ(fnl_KonfEinstellnormal(2, 2, &anzahl, &u), 0);
  glob.maschinentyp = 2;
  tippe(3, "203.3");
  EXPECT_EQ(fnl_KonfEinstellnormal(2, 3, &anzahl, &u), -1);
  tippe(3, "203.2");
  EXPECT_EQ(fnl_KonfEinstellnormal(2, 3, &anzahl, &u), 0);
  akt.referenznormal = 0.0;
  fnl_KonfEinstellnormal(1, 0, &anzahl, &u);
  EXPECT_EQ(normal2[1], 700.0);
  EXPECT_EQ(normal2[2], 203.2);
  EXPECT_EQ(einstellnormale[1], 700.0);
  EXPECT_EQ(akt.referenznormal, 700.0);
  EXPECT_EQ(akt.referenznormalnr, 1);
}

// Storing the setting standards: a standard added in a row beyond the
// former count becomes the chosen reference standard; with none added the
// standard chosen before stays chosen at its place (its size typed anew, or
// sorted to another row with its name), else the first (a refused size
// leaves no standard in its row). Every row keeps
// the name of its standard. The table before each case: 14 mm "A-14" and
// 50 mm "B-50".
TEST(SettingStandards, StoreKeepsTheOperatorsStandard) {
  char* u = nullptr;
  int anzahl = 0;
  const struct {
    const char* fall;
    int vorher;                       // the chosen standard's row before
    std::vector<const char*> zeilen;  // count, then the sizes typed
    bool sortiert;                    // the sort key before the store
    double danach;
    int nr;
    std::vector<const char*> namen;  // the names of rows 1..3 after
  } faelle[] = {
      {"added", 1, {"3", "14", "50", "25"}, false, 25.0, 3, {"A-14", "B-50", ""}},
      {"first kept", 1, {"2", "14", "50"}, false, 14.0, 1, {"A-14", "B-50", ""}},
      {"second kept", 2, {"2", "14", "50"}, false, 50.0, 2, {"A-14", "B-50", ""}},
      {"two of one size, second kept", 2, {"2", "50", "50"}, false, 50.0, 2, {"A-14", "B-50", ""}},
      {"size corrected", 2, {"2", "14", "50.002"}, false, 50.002, 2, {"A-14", "B-50", ""}},
      {"sorted with its name", 2, {"2", "50", "14"}, true, 14.0, 1, {"B-50", "A-14", ""}},
      {"size refused, first", 2, {"2", "14", "9999"}, false, 14.0, 1, {"A-14", "B-50", ""}},
  };
  for (const auto& f : faelle) {
    normal2[0] = 2, normal2[1] = 14.0, normal2[2] = 50.0, normal2[3] = 0.0;
    std::strcpy(konf.normal2namen[0], "A-14");
    std::strcpy(konf.normal2namen[1], "B-50");
    konf.normal2namen[2][0] = '\0';
    akt.referenznormalnr = f.vorher;
    akt.referenznormal = normal2[f.vorher];
    fnl_KonfEinstellnormal(0, 0, &anzahl, &u);
    for (size_t k = 0; k < f.zeilen.size(); ++k) {
      tippe(static_cast<int>(k) + 1, f.zeilen[k]);
      fnl_KonfEinstellnormal(2, static_cast<int>(k) + 1, &anzahl, &u);
    }
    if (f.sortiert) fnl_KonfEinstellnormal(3, 0, &anzahl, &u);
    fnl_KonfEinstellnormal(1, 0, &anzahl, &u);
    EXPECT_EQ(akt.referenznormal, f.danach) << f.fall;
    EXPECT_EQ(akt.referenznormalnr, f.nr) << f.fall;
    EXPECT_EQ(lauf.einstellmass_innen, f.danach) << f.fall;
    for (int i = 0; i < 3; ++i)
      EXPECT_STREQ(konf.normal2namen[i], f.namen[i]) << f.fall << " " << i;
  }
}

TEST(AccessorySets, DefaultsAndLoad) {
  char* name = nullptr;
  char* u = nullptr;
  EXPECT_EQ(drahtreihen[0], 18);
  EXPECT_EQ(kugelsaetze[21 * 5 + 0], 8);
  EXPECT_EQ(endmasssoll[0], 46);
  EXPECT_EQ(zahnradkugeln[0], 29);
  EXPECT_EQ(rollen[29], 18.0);
  fnv_KonfSortimentBelegen(0, 1, 0, &name, &u);
  EXPECT_STREQ(name, "Metric row");
  EXPECT_STREQ(u, "mm  ");
  EXPECT_EQ(zeile(2), "   0.1730");
  EXPECT_EQ(zeile(19), "   2.3090");
  EXPECT_EQ(zeile(20), "   0.0000");
}

TEST(AccessorySets, WireTextsAndIntermediateGaugeBlockMark) {
  char* name = nullptr;
  char* u = nullptr;
  fnv_KonfSortimentBelegen(0, 2, 0, &name, &u);
  zwischenendmassflag[2] = 1;
  zwischengrenze2[2] = 0.5;
  char text[] = "*0.577";
  char* t = text;
  fnv_DrahtKugelEingabe(3, &t);
  EXPECT_STREQ(t, "*  0.5770");
  zwischenendmassflag[2] = 0;
  char gross[] = "31";
  t = gross;
  fnv_DrahtKugelEingabe(4, &t);  // above 30 mm: 0
  EXPECT_STREQ(t, "   0.0000");
}

TEST(AccessorySets, GaugeBlockDeviationInMicrometres) {
  char* name = nullptr;
  char* u = nullptr;
  fnv_KonfSortimentBelegen(2, 1, 0, &name, &u);
  char soll[] = "10", abw[] = "0.5";
  char* s = soll;
  char* a = abw;
  fnv_EndmassEingabe(2, &s, &a);
  EXPECT_STREQ(s, "  10.0000");
  EXPECT_STREQ(a, "     0.50");
  EXPECT_EQ(zeile(3), "  2    10.0000      0.50");
  char gross[] = "2000";
  a = gross;
  char soll2[] = "10";
  s = soll2;
  fnv_EndmassEingabe(2, &s, &a);
  EXPECT_STREQ(a, "     0.00");
  char neu[] = "Mein Satz";
  name = neu;
  fnv_KonfSortimentBelegen(2, 1, 2, &name, &u);
  EXPECT_EQ(endmasssoll[1], 1.0);  // sorted: block 1 first
  EXPECT_EQ(endmasssoll[2], 1.001);
  EXPECT_EQ(endmassist[46], 100.0);
  EXPECT_EQ(endmassist[0], endmasssoll[0]);
  EXPECT_STREQ(endmasssatznamen[1], "Mein Satz");
}

TEST(AccessorySets, AllZeroSetStoresCountOne) {
  char* name = nullptr;
  char* u = nullptr;
  fnv_KonfSortimentBelegen(3, 1, 0, &name, &u);
  for (int i = 1; i <= 29; ++i) {
    char null[] = "0";
    char* t = null;
    fnv_DrahtKugelEingabe(i, &t);
  }
  char neu[] = "leer";
  name = neu;
  fnv_KonfSortimentBelegen(3, 1, 2, &name, &u);
  EXPECT_EQ(zahnradkugeln[0], 1);
  EXPECT_EQ(zahnradkugeln[1], 0.0);
}

TEST(AccessorySets, NewSetIsStoredAndCounted) {
  char* name = nullptr;
  char* u = nullptr;
  fnv_KonfSortimentBelegen(3, 0, 1, &name, &u);  // gear-ball set 2
  EXPECT_STREQ(name, "-------");
  char a[] = "2.5", b[] = "1.5";
  char* t = a;
  fnv_DrahtKugelEingabe(1, &t);
  t = b;
  fnv_DrahtKugelEingabe(2, &t);
  char neu[] = "Neu";
  name = neu;
  fnv_KonfSortimentBelegen(3, 0, 2, &name, &u);
  EXPECT_EQ(zahnradkugeln[31], 2);
  EXPECT_EQ(zahnradkugeln[32], 1.5);
  EXPECT_EQ(zahnradkugeln[33], 2.5);
  EXPECT_EQ(std::atoi(zahnradsatznamen[0]), 2);
  EXPECT_STREQ(zahnradsatznamen[2], "Neu");
  // A name is cut to its 15 significant characters.
  fnv_KonfSortimentBelegen(3, 2, 0, &name, &u);
  char lang[] = "ein sehr langer Satzname";
  name = lang;
  fnv_KonfSortimentBelegen(3, 2, 2, &name, &u);
  EXPECT_STREQ(zahnradsatznamen[2], "ein sehr langer");
}

TEST(AccessorySets, NoSetBeyondTheCapacity) {
  // The roller set has room for one set only.
  double vorher[31];
  std::memcpy(vorher, rollen, sizeof vorher);
  const int32_t wahl_vorher[4] = {rollenwahl[0], rollenwahl[1], rollenwahl[2], rollenwahl[3]};
  char* name = nullptr;
  char* u = nullptr;
  fnv_KonfSortimentBelegen(5, 1, 0, &name, &u);
  for (int versuch = 0; versuch < 3; ++versuch) {
    fnv_KonfSortimentBelegen(5, 0, 1, &name, &u);
    char neu[] = "zu viel";
    name = neu;
    fnv_KonfSortimentBelegen(5, 0, 2, &name, &u);  // stores set 1 again
  }
  EXPECT_EQ(std::atoi(rollennamen[0]), 1);
  EXPECT_EQ(rollen[1], vorher[1]);
  EXPECT_EQ(rollen[0], vorher[0]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rollenwahl[i], wahl_vorher[i]);
  // Six ball sets at most.
  std::strcpy(kugelsatznamen[0], " 6");
  double letzter = kugelsaetze[125];
  fnv_KonfSortimentBelegen(1, 0, 1, &name, &u);
  fnv_KonfSortimentBelegen(1, 0, 2, &name, &u);
  EXPECT_EQ(std::atoi(kugelsatznamen[0]), 6);
  EXPECT_EQ(kugelsaetze[125], letzter);
  // An entry beyond the width of a set is refused.
  fnv_KonfSortimentBelegen(0, 1, 0, &name, &u);
  char d[] = "1.5";
  char* t = d;
  fnv_DrahtKugelEingabe(31, &t);
  EXPECT_EQ(t, d);
  fnv_KonfSortimentBelegen(0, 1, 2, &name, &u);
  EXPECT_EQ(drahtreihen[31], 21);  // series 2 is untouched
  EXPECT_EQ(drahtreihen[32], 0.17);
  // A set number outside the table is not loaded.
  fnv_KonfSortimentBelegen(0, 4, 0, &name, &u);
  fnv_KonfSortimentBelegen(0, 0, 0, &name, &u);
  fnv_KonfSortimentBelegen(4, 1, 0, &name, &u);  // type 4 does not exist
}

TEST(AccessorySets, DeleteMovesTheFollowingSets) {
  std::strcpy(kugelsatznamen[0], "3");
  akt.kugelsatz = 3;
  const double dritter = kugelsaetze[42 + 1];
  std::string name3 = kugelsatznamen[3];
  fnv_KonfSortimente(1, 2);
  EXPECT_EQ(akt.kugelsatz, 2);
  EXPECT_EQ(kugelsaetze[21 + 1], dritter);
  EXPECT_EQ(std::string(kugelsatznamen[2]), name3);
  EXPECT_EQ(std::atoi(kugelsatznamen[0]), 2);
  EXPECT_STREQ(kugelsatznamen[3], " ");
  EXPECT_EQ(zeile(3), " ");
  // The removed set of the task: set 1 with its name.
  akt.kugelsatz = 2;
  fnv_KonfSortimente(1, 2);
  EXPECT_EQ(akt.kugelsatz, 1);
  EXPECT_STREQ(akt.kugelsatzname, "1-1030-0100");
  // The last set in use is never deleted.
  fnv_KonfSortimente(1, 1);
  EXPECT_EQ(std::atoi(kugelsatznamen[0]), 1);
}

TEST(AccessorySets, StoringABallSetRerunsTheBallSelection) {
  char* name = nullptr;
  char* u = nullptr;
  akt.kugelsatz = 1;
  akt.massb = 2.0;
  akt.flankenwinkel = 60.0;
  fnv_BesteKugelWaehlen();
  const double vorher = akt.meku;
  fnv_KonfSortimentBelegen(1, 1, 0, &name, &u);
  char a[] = "1.15";
  char* t = a;
  fnv_DrahtKugelEingabe(1, &t);
  std::string n = "Set A";
  name = n.data();
  fnv_KonfSortimentBelegen(1, 1, 2, &name, &u);
  fnv_BesteKugelWaehlen();  // b = 1.1547: 1.15 is nearer than 1.35
  EXPECT_NE(akt.meku, vorher);
  EXPECT_EQ(akt.meku, 1.15);
}

TEST(ForceTable, PoundForceAndRefusals) {
  char* u = nullptr;
  char* oz = nullptr;
  int anzahl = 0;
  messkraefte[0] = 3;
  messkraefte[1] = 10.0;
  akt.lbf = 1;
  EXPECT_EQ(fnl_KonfMesskraft(0, 0, &anzahl, &u, &oz), 0);
  EXPECT_STREQ(u, "lbf.");
  EXPECT_STREQ(oz, "oz.");
  EXPECT_EQ(zeile(2), "  2");
  EXPECT_EQ(zeile(12), "  4");
  tippe(2, "1");
  tippe(12, "0");
  EXPECT_EQ(fnl_KonfMesskraft(2, 12, &anzahl, &u, &oz), 0);
  fnl_KonfMesskraft(1, 0, &anzahl, &u, &oz);
  EXPECT_NEAR(messkraefte[1], 4.448, 0.0005);
  // In N: 25 N is refused and the line shows the previous force.
  char n[] = "N ";
  u = n;
  fnl_KonfMesskraft(4, 0, &anzahl, &u, &oz);
  EXPECT_EQ(akt.lbf, 0);
  EXPECT_STREQ(u, "N ");
  tippe(3, "25");
  EXPECT_EQ(fnl_KonfMesskraft(2, 3, &anzahl, &u, &oz), -1);
  EXPECT_EQ(zeile(3), "  1.50");
  tippe(1, "11");
  EXPECT_EQ(fnl_KonfMesskraft(2, 1, &anzahl, &u, &oz), -1);
  EXPECT_EQ(anzahl, 3);
}

TEST(SineTable, RangeAndUnit) {
  akt.zoll = 0;
  akt.sinustisch = 20.0;
  char* wert = nullptr;
  char* u = nullptr;
  fnv_KonfSinustisch(0, &wert, &u);
  EXPECT_STREQ(wert, "  20.0000");
  char zu[] = "91";
  wert = zu;
  fnv_KonfSinustisch(2, &wert, &u);
  EXPECT_STREQ(wert, "  20.0000");
  char gut[] = "-20";
  wert = gut;
  fnv_KonfSinustisch(2, &wert, &u);
  fnv_KonfSinustisch(1, &wert, &u);
  EXPECT_EQ(akt.sinustisch, -20.0);
  akt.zoll = 1;
  char z[] = "1";
  char* zt = z;
  EXPECT_DOUBLE_EQ(fnd_EingabeMm(&zt), 25.4);
}

}  // namespace
