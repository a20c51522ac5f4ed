// The core's language texts: German defaults replaced from a language file,
// composite texts, the unit texts, the error-term names and captions, the
// character-set number and the small text helpers.
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/records.h"
#include "lang/lang.h"
#include "language_file.h"

namespace {

// Joins a name to the case's test folder. The cases write their files through this full path but
// hand the core only the bare name, so both must lead to the same folder.
std::string pfad(const std::string& name) { return kuvtest::test_folder() + "/" + name; }

using kuvtest::crlf;
using kuvtest::sprache_anwenden;

// A language file written by hand; each entry's length is its maximum plus 2.
// Every section stands in it: the reader seeks sections forward only.
const char* const sprachdatei =
    "Charset_No=0\n"
    "#1\n"
    "27;20;\"Uncertainty\"\n"
    "118;31;\"2-point gauges\"\n"
    "148;12;\"off-line\"\n"
    "196;24;\"Thread\"\n"
    "273;9;\"mm\"\n"
    "#2\n"
    "1;41;\"Clamping/reference\"\n"
    "3;42;\"down>up; without reference blocks\"\n"
    "13;39;\"Task 13\"\n"
    "14;39;\"Task 14\"\n"
    "15;41;\"Heading 15\"\n"
    "17;39;\"Task 17\"\n"
    "18;39;\"Task 18\"\n"
    "19;41;\"Heading 19\"\n"
    "#3\n"
    "#4\n"
    "#5\n"
    "17;43;\"Instrument task name of thirty\"\n"
    "#6\n"
    "3;6;\"um\"\n"
    "4;4;\"d\"\n"
    "5;4;\"kN\"\n"
    "65;37;\"Results\"\n"
    "#7\n"
    "#8\n"
    "32;14;\"inductive\"\n"
    "#9\n"
    "#10\n"
    "#11\n"
    "1;42;\"Please pass the reference mark\"\n"
    "   \"unused\"\n"
    "#12\n"
    "#13\n"
    "21;83;\"semi 21\"\n";

// Applies no file first, so a text left over from another case would make it fail.
TEST(LanguageTexts, GermanDefaultsBeforeAnyLanguage) {
  EXPECT_STREQ(kalk::feldtext[80], "Spannrichtung/Referenzma\xDF");
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the b
  // and e of "berfahren" would join \xFC.
  EXPECT_STREQ(kalk::stellungstext[9], "Bitte Referenzmarke \xFC" "berfahren");
  EXPECT_STREQ(kalk::feldtext[40], "              fges");
  EXPECT_STREQ(kalk::feldtext[41], "              fu");
  EXPECT_STREQ(kalk::einheitentext[2], "\xB5m  ");
  EXPECT_STREQ(kalk::sprachtext(1, 27), "Messunsicherheit");
  EXPECT_STREQ(kalk::t_semi[22], "t_semi[22]");
}

// One entry may feed several texts, and one text may need several entries, so each target is
// checked by itself.
TEST(LanguageTexts, FileReplacesTheDefaults) {
  kuvtest::write_file(pfad("deutsch.lng"), crlf(sprachdatei));
  sprache_anwenden("deutsch.lng");
  using namespace kalk;
  EXPECT_STREQ(sprachtext(1, 27), "Uncertainty");
  EXPECT_STREQ(feldtext[80], "Clamping/reference");
  EXPECT_STREQ(feldtext[81], "Messobjekth\xF6he");            // missing entry keeps its text
  EXPECT_STREQ(stellungstext[3], "down>up; without reference blocks");
  // Composed from two entries of section 1, number 148 and, in brackets, number 118.
  EXPECT_STREQ(offlinetext, "off-line (2-point gauges)");
  EXPECT_STREQ(feldtext[22], "Thread");
  EXPECT_STREQ(feldtext[62], "Thread");
  EXPECT_STREQ(einheitentext[0], "mm");
  EXPECT_STREQ(mmtext, "mm");
  // The numbers run against the indexes here: entry 13 lands in text 9 and entry 14 in text 8.
  EXPECT_STREQ(aufgabentext[9], "Task 13");
  EXPECT_STREQ(aufgabentext[8], "Task 14");
  EXPECT_STREQ(sprachtext(2, 15), "Heading 15");
  EXPECT_STREQ(messmittelaufgabe[0], "Instrument task name of ");  // cut to 24
  EXPECT_STREQ(einheitentext[2], "um");
  EXPECT_STREQ(einheitentext[4], "d");
  EXPECT_STREQ(gradzeichen, "d");
  // The file brings no inch sign, so the default stays in both places that hold it.
  EXPECT_STREQ(einheitentext[1], "in.");
  EXPECT_STREQ(inchtext, "in.");
  EXPECT_STREQ(krafteinheit[0], "kN");
  EXPECT_STREQ(ergebniskopf[9], "Results");
  EXPECT_STREQ(zusatzinduktiv, ", inductive");
  EXPECT_STREQ(zusatzmessbuegel, ", 2 Messb\xFCgel");            // missing 8/33
  // Padded with blanks to 40 characters, the entry's length of 42 less 2; the mark text itself has
  // 30.
  EXPECT_EQ(std::string(stellungstext[9]), "Please pass the reference mark          ");
  EXPECT_STREQ(t_semi[21], "semi 21");
  EXPECT_STREQ(t_semi[22], "t_semi[22]");
  EXPECT_STREQ(feldtext[40], "              fges");
}

TEST(LanguageTexts, GNamesReadTheirOwnHeadings) {
  // Must be set before the file is applied: it makes the core take entries 17, 18 and 19 of
  // section 2 in place of 13, 14 and 15. Heading 19 is then still asked for as number 15.
  kalk::messsystem.fehlersatz = 1;
  kuvtest::write_file(pfad("deutsch.lng"), crlf(sprachdatei));
  sprache_anwenden("deutsch.lng");
  EXPECT_STREQ(kalk::aufgabentext[9], "Task 17");
  EXPECT_STREQ(kalk::aufgabentext[8], "Task 18");
  EXPECT_STREQ(kalk::sprachtext(2, 15), "Heading 19");
  EXPECT_STREQ(kalk::feldtext[46], "              G");
}

TEST(LanguageTexts, ReloadSwitchesTheSet) {
  // The reload is given no file name; it reads lng/last.lng, so the folder has to exist before the
  // file is written.
  kuvtest::fresh_folder("lng");
  kuvtest::write_file(pfad("lng/last.lng"), crlf(sprachdatei));
  fnv_SprachtexteNachladen(1);
  EXPECT_STREQ(kalk::aufgabentext[9], "Task 17");
  // The file has no entry for this caption; it changes from r to fw with the set alone.
  EXPECT_STREQ(kalk::feldtext[44], "              r");
  fnv_SprachtexteNachladen(0);
  EXPECT_STREQ(kalk::sprachtext(2, 15), "Heading 15");
  EXPECT_STREQ(kalk::feldtext[44], "              fw");
}

TEST(LanguageTexts, CountryKeepsTheUnitSigns) {
  // With this country number the file's "um" and "d" are passed over and the default signs stay,
  // so it is written before the language file is applied.
  kuvtest::write_file(pfad("win.ini"), "[intl]\r\niCountry=42\r\n");
  EXPECT_EQ(fnb_EinheitenzeichenBehalten(), 1);
  kuvtest::write_file(pfad("deutsch.lng"), crlf(sprachdatei));
  sprache_anwenden("deutsch.lng");
  EXPECT_STREQ(kalk::einheitentext[2], "\xB5m  ");
  EXPECT_STREQ(kalk::einheitentext[4], "\xB0");
  EXPECT_STREQ(kalk::einheitentext[1], "in.");
}

// A file of no bytes leaves the German defaults standing, composite texts included.
TEST(LanguageTexts, EmptyLanguageFile) {
  kuvtest::write_file(pfad("leer.lng"), "");
  sprache_anwenden("leer.lng");
  EXPECT_STREQ(kalk::einheitentext[1], "in.");
  EXPECT_STREQ(kalk::zusatzinduktiv, ", induktiv");
  EXPECT_STREQ(kalk::feldtext[80], "Spannrichtung/Referenzma\xDF");
}

TEST(LanguageTexts, CharacterSetNumber) {
  kuvtest::fresh_folder("lng");
  // With no last.lng the answer is 0, and the call leaves the file behind.
  EXPECT_EQ(fni_ZeichensatzLesen(), 0);
  EXPECT_TRUE(kuvtest::exists(pfad("lng/last.lng")));
  // The key is found in lower case and with blanks around the equals sign.
  kuvtest::write_file(pfad("lng/last.lng"), "charset_no = 3\r\n#1\r\n");
  EXPECT_EQ(fni_ZeichensatzLesen(), 3);
  // A negative number is answered as 0.
  kuvtest::write_file(pfad("lng/last.lng"), "Charset_No=-2\r\n");
  EXPECT_EQ(fni_ZeichensatzLesen(), 0);
  // The key counts only ahead of the first section heading, so this 5 is not taken.
  kuvtest::write_file(pfad("lng/last.lng"), "#1\r\nCharset_No=5\r\n");
  EXPECT_EQ(fni_ZeichensatzLesen(), 0);
}

TEST(LanguageTexts, ErrorTermNames) {
  EXPECT_STREQ(fncp_Fehlerbezeichnung(0, 2, 0), "fges");
  EXPECT_STREQ(fncp_Fehlerbezeichnung(1, 4, 1), "r =");
  EXPECT_STREQ(fncp_Fehlerbezeichnung(1, 1, 0), "fu");
  // Arguments without a name give an empty text, not a null pointer.
  EXPECT_STREQ(fncp_Fehlerbezeichnung(2, 0, 0), "");
  EXPECT_STREQ(fncp_Fehlerbezeichnung(0, 7, 0), "");
}

// Trimming stops at the first character, so a text of blanks alone keeps one: three blanks become
// one.
TEST(LanguageTexts, TrailingBlanksAndColumnTexts) {
  struct {
    const char* vorher;
    const char* nachher;
  } faelle[] = {{"ab  ", "ab"}, {" ", " "}, {"", ""}, {"   ", " "}, {"a b", "a b"}};
  for (auto& f : faelle) {
    // The text is shortened in place, so it needs a writable copy of the literal.
    char text[16];
    std::snprintf(text, sizeof text, "%s", f.vorher);
    fnv_LeerzeichenAbschneiden(text);
    EXPECT_STREQ(text, f.nachher) << '"' << f.vorher << '"';
  }
  std::snprintf(kalk::spaltentext[0], sizeof kalk::spaltentext[0], "%s", "Soll");
  kalk::akt.feld8wahl = 2;
  std::snprintf(kalk::feld8auswahl[2], sizeof kalk::feld8auswahl[2], "%s", "zwei");
  fnv_SpaltentexteAuffuellen();
  // Column texts are filled to 12 characters: "Soll" gains 8 blanks, and an empty one becomes 12
  // blanks.
  EXPECT_EQ(std::string(kalk::spaltentext[0]), "Soll        ");
  EXPECT_EQ(std::string(kalk::spaltentext[1]), "            ");
  EXPECT_STREQ(kalk::parfeld[8].wert, "zwei");
  // A choice far out of range must still give a short text, and the earlier "zwei" must not
  // remain.
  kalk::akt.feld8wahl = 99;
  fnv_SpaltentexteAuffuellen();
  EXPECT_STREQ(kalk::parfeld[8].wert, " 3");
}

}  // namespace
