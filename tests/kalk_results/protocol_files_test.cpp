// Protocol files: appending and joining files byte for byte (CR LF line
// ends, the end byte 255), the protocol body of a single side and of a
// finished go/no-go pair, the head and foot files, the CSV protocol and the
// path handed back.
#include <cstdio>
#include <cstring>
#include <string>

#include "fixture.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "results_fixture.h"
#include "row_name.h"

namespace {

using ergebnistest::datei;
using ergebnistest::schreibe;
using ergebnistest::seitenlinien;
using namespace kalk;

class Protokoll : public ergebnistest::Ergebnis {
 protected:
  void SetUp() override {
    Ergebnis::SetUp();
    for (int i = 2; i <= 9; ++i) std::snprintf(seitenzeile[i - 1], 100, "zeile %d", i);
    seitenmarken = {3, 5, 6, 9};
    sprache(4, 52, "Gutseite");
    sprache(4, 53, "Ausschussseite");
    for (const char* n : {"temp\\kuvprot.pkf", "gosidea_c.tmp", "gosideb_c.tmp"}) plat::remove_file(n);
  }
  std::string pfad_(const char* eingabe) {
    plat::copy_text(puffer_, eingabe);
    char* p = puffer_;
    fnl_Protokoll(2, &p);
    return p;
  }
  char puffer_[400];
};

TEST_F(Protokoll, AppendKeepsEveryByteAndEndsWithTheEndMark) {
  // A byte 255 inside the source is data, not the end of the file.
  schreibe("quelle.txt", "eins\r\nzw\xFF" "ei\r\n");
  EXPECT_EQ(fni_DateiAnhaengen("quelle.txt", "ziel.txt", 1, 1), 0);
  EXPECT_EQ(datei("ziel.txt"), "eins\r\nzw\xFF" "ei\r\n\xFF");
  EXPECT_EQ(fni_DateiAnhaengen("quelle.txt", "ziel.txt", 0, 0), 0);
  EXPECT_EQ(datei("ziel.txt"), "eins\r\nzw\xFF" "ei\r\n\xFF" "eins\r\nzw\xFF" "ei\r\n");
  // A missing source is created empty; the target is replaced by nothing.
  plat::remove_file("fehlt.txt");
  EXPECT_EQ(fni_DateiAnhaengen("fehlt.txt", "ziel.txt", 0, 1), 0);
  EXPECT_TRUE(plat::file_exists("fehlt.txt"));
  EXPECT_EQ(datei("ziel.txt"), "");
  // A target that cannot be created: the call fails, nothing is closed twice.
  EXPECT_EQ(fni_DateiAnhaengen("quelle.txt", "keinordner\\ziel.txt", 1, 1), EOF);
  EXPECT_EQ(datei("quelle.txt"), "eins\r\nzw\xFF" "ei\r\n");
}

TEST_F(Protokoll, AppendWithDecimalComma) {
  schreibe("werte.txt", " 1.50000\r\n 2.25000\r\n");
  plat::remove_file("komma.txt");
  EXPECT_EQ(fni_DateiAnhaengenKomma("werte.txt", "komma.txt", 1), 0);
  EXPECT_EQ(datei("komma.txt"), " 1,50000\r\n 2,25000\r\n\xFF");
}

TEST_F(Protokoll, PathHandedBackAndItsLengthLimit) {
  const std::string erwartet = plat::current_folder() + "\\temp\\kuvprot.pkf";
  EXPECT_EQ(pfad_(""), erwartet);
  EXPECT_FALSE(plat::file_exists("temp\\kuvprot.pkf"));
  EXPECT_EQ(pfad_(std::string(290, 'x').c_str()), erwartet);
  EXPECT_EQ(pfad_(std::string(291, 'x').c_str()), std::string(291, 'x'));
}

TEST_F(Protokoll, BodyOfOneSide) {
  char leer[1] = "";
  char* p = leer;
  EXPECT_EQ(fnl_Protokoll(1, &p), 0);
  EXPECT_EQ(datei("temp\\kuvprot.pkf"), seitenlinien(2, 9, " "));
  EXPECT_TRUE(plat::file_exists("temp\\kuvprot.hd"));
  // Type 3 copies the body to a named file and ends it with byte 255.
  char name[] = "kopie.pkf";
  p = name;
  fnl_Protokoll(3, &p);
  EXPECT_EQ(datei("kopie.pkf"), seitenlinien(2, 9, " ") + "\xFF");
}

TEST_F(Protokoll, BodyOfAFinishedGoNoGoPairJoinsBothSides) {
  glob.ausschussseite = 2;
  schreibe("gosidea.tmp", " gut kopf\r\n\r\n");
  schreibe("gosideb.tmp", " gut tabelle\r\n");
  char leer[1] = "";
  char* p = leer;
  fnl_Protokoll(1, &p);
  const std::string erwartet = seitenlinien(2, 3, " ") + "\r\n Gutseite :\r\n" + " gut kopf\r\n\r\n" +
                               " Ausschussseite:\r\n" + seitenlinien(4, 6, " ") + " Gutseite :\r\n" +
                               " gut tabelle\r\n" + " Ausschussseite :\r\n" + seitenlinien(7, 9, " ");
  EXPECT_EQ(datei("temp\\kuvprot.pkf"), erwartet);
}

TEST_F(Protokoll, HeadAndFootFilesFromTheUsersFile) {
  schreibe("temp\\kuvprot.hd", "alter Kopf\r\n");
  schreibe("temp\\kuvprotf.hd", "alter Fuss\r\n");
  char fehlt[] = "gibtesnicht.txt";
  char* p = fehlt;
  fnl_Protokoll(4, &p);
  p = fehlt;
  fnl_Protokoll(6, &p);
  EXPECT_EQ(datei("temp\\kuvprot.hd"), "alter Kopf\r\n");  // left as it was
  EXPECT_EQ(datei("temp\\kuvprotf.hd"), "alter Fuss\r\n");
  EXPECT_FALSE(plat::file_exists("gibtesnicht.txt"));
  schreibe("kopf.txt", "neuer Kopf\r\n");
  char name[] = "kopf.txt";
  p = name;
  fnl_Protokoll(5, &p);
  EXPECT_EQ(datei("temp\\kuvprot.hd"), "neuer Kopf\r\n");
}

TEST_F(Protokoll, CsvProtocolWithAndWithoutHeadAndFoot) {
  schreibe("temp\\kuvprot.hd", "Kopf\r\n");
  schreibe("temp\\kuvprotf.hd", "Fuss\r\n");
  char name[] = "protokoll.csv";
  char* p = name;
  amp.protokollschalter[0] = amp.protokollschalter[1] = 0;
  fnl_Protokoll(8, &p);
  EXPECT_EQ(p, name);  // type 8 hands nothing back
  EXPECT_EQ(datei("protokoll.csv"), seitenlinien(2, 9, " "));
  amp.protokollschalter[0] = amp.protokollschalter[1] = 1;
  fnl_Protokoll(8, &p);
  EXPECT_EQ(datei("protokoll.csv"), "Kopf\r\n" + seitenlinien(2, 9, " ") + "Fuss\r\n");
}

TEST_F(Protokoll, CsvProtocolOfAPairTakesThePartsOfThisPair) {
  glob.ausschussseite = 2;
  amp.protokollschalter[0] = amp.protokollschalter[1] = 0;
  schreibe("gosidea.tmp", " kopf\r\n\r\n");
  schreibe("gosideb.tmp", " tabelle\r\n");
  char name[] = "paar.csv";
  char* p = name;
  auto erwartet = [](const char* kopf, const char* tabelle) {
    return seitenlinien(2, 3, " ") + "\r\n Gutseite :\r\n" + kopf + " Ausschussseite:\r\n" +
           seitenlinien(4, 6, " ") + " Gutseite :\r\n" + tabelle + " Ausschussseite :\r\n" +
           seitenlinien(7, 9, " ");
  };
  // The pair was saved outside CSV mode: its plain parts are joined.
  fnl_Protokoll(8, &p);
  EXPECT_EQ(datei("paar.csv"), erwartet(" kopf\r\n\r\n", " tabelle\r\n"));
  // Saved in CSV mode: the CSV parts.
  schreibe("gosidea_c.tmp", "'kopf\r\n\r\n");
  schreibe("gosideb_c.tmp", "'tabelle\r\n");
  fnl_Protokoll(8, &p);
  EXPECT_EQ(datei("paar.csv"), erwartet("'kopf\r\n\r\n", "'tabelle\r\n"));
}

TEST_F(Protokoll, InstrumentHeader) {
  std::strcpy(messsystem.kennung1, "Geraet 1");
  std::strcpy(messsystem.kennung2, "Geraet 2");
  std::strcpy(amp.bediener, "Meier");
  std::strcpy(messsystem.kalibrierdatum, "01.02.2022");
  char leer[1] = "";
  char* p = leer;
  fnl_Protokoll(7, &p);
  std::string inhalt = datei("temp\\kuvsap.tmp");
  EXPECT_EQ(inhalt.substr(0, 41), "\r\nGeraet 1\r\nGeraet 2\r\nMeier\r\n01.02.2022\r\n");
  EXPECT_EQ(inhalt.substr(inhalt.size() - 4), "\r\n\r\n");
}

// The core's files on the operator's road, each written on a full disk: the
// file of the last write stays whole (a protocol body is taken away, so no
// screen shows the task before as this one), no temporary file is left,
// and one box names the file.
struct VollePlatte {
  const char* name;
  const char* datei;  // the file the call writes
  bool weg;           // taken away instead of kept
  int (*aufruf)();    // the call, answering what the core answers
  int antwort;        // what it answers on a full disk
  size_t boxen = 1;   // boxes of the call: one for each file it writes
};
// fnl_Protokoll of the type with the path text given.
template <int typ>
int protokoll_mit(const char* text) {
  char pfad[64];
  plat::copy_text(pfad, text);
  char* p = pfad;
  return fnl_Protokoll(typ, &p);
}
int koerper() { return protokoll_mit<1>(""); }
int kopf() { return protokoll_mit<5>("kopf.txt"); }
int geraetekopf() { return protokoll_mit<7>(""); }
int csv() { return protokoll_mit<8>("protokoll.csv"); }
int anhaengen() { return fni_DateiAnhaengen("kopf.txt", "ziel.txt", 1, 0); }
int ersetzen() { return fni_DateiAnhaengen("kopf.txt", "ziel.txt", 1, 1); }
int gutseite() {
  fnv_GutseiteSichern();
  return 0;
}
const VollePlatte volle_platte[] = {
    {"ProtocolBody", "temp\\kuvprot.pkf", true, koerper, -1},
    {"HeadFromTheUsersFile", "temp\\kuvprot.hd", false, kopf, 0},
    {"InstrumentHead", "temp\\kuvsap.tmp", false, geraetekopf, 0},
    {"CsvProtocol", "protokoll.csv", false, csv, 0},
    {"Append", "ziel.txt", false, anhaengen, EOF},
    {"Replace", "ziel.txt", false, ersetzen, EOF},
    // The go page's head and table parts and its values: three files.
    {"GoPageValues", "gut.tmp", false, gutseite, 0, 3},
};
class ProtokollVollePlatte : public Protokoll, public ::testing::WithParamInterface<VollePlatte> {};

TEST_P(ProtokollVollePlatte, OldFileStaysWholeAndTheBoxNamesIt) {
  const VollePlatte& v = GetParam();
  schreibe("kopf.txt", "neuer Kopf\r\n");
  akt.punkte = 2;
  const std::string alt = "the file of the last write, whole\r\n";
  schreibe(v.datei, alt);
  plat::clear_message_box_log();
  int antwort;
  {
    kuvtest::FullDisk voll;
    antwort = v.aufruf();
  }
  EXPECT_EQ(antwort, v.antwort);
  if (v.weg) EXPECT_FALSE(plat::file_exists(v.datei));
  else EXPECT_EQ(datei(v.datei), alt);
  EXPECT_FALSE(plat::file_exists((std::string(v.datei) + ".tmp").c_str()));
  const auto boxen = plat::message_box_log();
  ASSERT_EQ(boxen.size(), v.boxen);
  EXPECT_NE(boxen.back().text.find(v.datei), std::string::npos) << boxen.back().text;
}
INSTANTIATE_TEST_SUITE_P(Datei, ProtokollVollePlatte, ::testing::ValuesIn(volle_platte),
                         kuvtest::RowName());

}  // namespace
