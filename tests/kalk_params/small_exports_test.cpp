// Single-answer exports: switches, the service password, identification
// texts, the measuring-condition window, the special two-point evaluation
// and the parameter hand-over test.
#include <crypt.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "task_state.h"

namespace {

// The exports hand texts out as integers that hold addresses; the cast turns one back into a
// pointer so that EXPECT_STREQ compares the characters and not the numbers.
const char* text_at(intptr_t p) { return reinterpret_cast<const char*>(p); }

TEST(SmallExports, Switches) {
  // The stored switch is 2 but the answer must be 1: the export reduces a nonzero setting to a
  // plain yes.
  kalk::akt.temperaturkorrektur = 2;
  EXPECT_EQ(fnb_MitTemperaturkorrektur(), 1);
  kalk::akt.temperaturkorrektur = 0;
  EXPECT_EQ(fnb_MitTemperaturkorrektur(), 0);
  kalk::lauf.ohneReferenz = 1;
  // The answer depends on the argument as well as on the switch: with ohneReferenz at 1, asking
  // for 3 gives 1 and asking for 1 gives 0. With the switch at 2, asking for 3 gives 0 too, so a
  // nonzero switch alone is not enough.
  EXPECT_EQ(fni_AskParamText(3), 1);
  EXPECT_EQ(fni_AskParamText(1), 0);
  kalk::lauf.ohneReferenz = 2;
  EXPECT_EQ(fni_AskParamText(3), 0);
}

TEST(SmallExports, CompanyNormOption) {
  paramtest::optionen("HOLTRAB7162=1\r\n");
  EXPECT_EQ(HoltrabOption7162(), 1);
}

TEST(SmallExports, ServicePasswordInEitherFormAndAnyCase) {
  // The options file holds only hashes of the lower-case forms.
  std::string hash1 = crypt("ab-cd", "$6$kuvtest1$");
  // Each entry has its own salt and covers one spelling, with or without the hyphen, so a typed
  // text has to be tried against both hashes.
  std::string hash2 = crypt("abcd", "$6$kuvtest2$");
  paramtest::optionen("SERVICEPASS1=" + hash1 + "\r\nSERVICEPASS2=" + hash2 + "\r\n");
  struct Fall {
    const char* typed;
    // 0 means accepted and 1 refused. Upper case is accepted although only lower-case forms were
    // hashed, while a trailing blank is not trimmed and leads to a refusal.
    int answer;
  } faelle[] = {{"ab-cd", 0}, {"AB-Cd", 0}, {"ABCD", 0}, {"abcd ", 1}, {"abc", 1}, {"", 1}};
  for (const Fall& f : faelle) {
    // The export takes a char**, so the literal is copied into a writable buffer; 16 bytes hold
    // the longest entry, five characters and the terminator.
    char text[16];
    std::strcpy(text, f.typed);
    char* p = text;
    EXPECT_EQ(fnl_PasswordWensk(&p), f.answer) << f.typed;
  }
}

// The option's value counts as a hash, so typing exactly what stands in the file must still be
// refused.
TEST(SmallExports, PasswordInTheClearIsNotAccepted) {
  paramtest::optionen("SERVICEPASS1=ab-cd\r\n");
  char text[] = "ab-cd";
  char* p = text;
  EXPECT_EQ(fnl_PasswordWensk(&p), 1);
}

// This case writes no SERVICEPASS entry: without a hash to compare with, the answer has to be a
// refusal, not a match of nothing with nothing.
TEST(SmallExports, NoPasswordConfiguredAcceptsNothing) {
  char text[] = "";
  char* p = text;
  EXPECT_EQ(fnl_PasswordWensk(&p), 1);
}

TEST(SmallExports, IdentificationTexts) {
  char obj[] = "Objekt";
  char gauge[] = "L-100";
  char* p = obj;
  char* q = gauge;
  char* r = nullptr;
  fnv_SetIdentifikation(1, &p, &q, &r);
  // The pointers are cleared so that the texts compared below can only come from the load (action
  // 0), not from the local arrays used for the store (action 1).
  p = q = nullptr;
  fnv_SetIdentifikation(0, &p, &q, &r);
  EXPECT_STREQ(p, "Objekt");
  EXPECT_STREQ(q, "L-100");
  char ident[] = "Instr";
  char prefix[] = "ABCDEFGH";
  // The number has 13 digits. The prefix takes 8 of the 18 places, which leaves 10, so the last
  // three digits are dropped, and q shows the shortened number right after the store.
  char nummer[] = "1234567890123";
  p = ident;
  q = nummer;
  r = prefix;
  fnv_SetIdentifikation(3, &p, &q, &r);
  EXPECT_STREQ(q, "1234567890");  // 18 characters with the prefix
  EXPECT_STREQ(kalk::messsystem.kennung2, "ABCDEFGH1234567890");
  // kennung2 holds prefix and number joined, yet the load (action 2) must give them back as
  // separate texts.
  fnv_SetIdentifikation(2, &p, &q, &r);
  EXPECT_STREQ(p, "Instr");
  EXPECT_STREQ(r, "ABCDEFGH");
  EXPECT_STREQ(q, "1234567890");
}

// A null text pointer is neither read nor written: a missing text counts as
// empty, a missing out-pointer gets nothing.
TEST(SmallExports, IdentificationTextsLeaveNullPointersAlone) {
  for (int a = 0; a <= 4; ++a) fnv_SetIdentifikation(a, nullptr, nullptr, nullptr);
  char obj[] = "Objekt";
  char gauge[] = "L-200";
  char* p = obj;
  char* q = gauge;
  fnv_SetIdentifikation(1, nullptr, &q, nullptr);
  q = nullptr;
  fnv_SetIdentifikation(0, nullptr, &q, nullptr);
  EXPECT_STREQ(q, "L-200");
  EXPECT_STREQ(kalk::geraet.zweitkennung, "");
  // This store leaves out the text that the previous one supplied. A missing text is stored as
  // empty instead of being skipped, which is why amp.kennung is expected to be empty afterwards.
  fnv_SetIdentifikation(1, &p, nullptr, nullptr);
  p = nullptr;
  fnv_SetIdentifikation(0, &p, nullptr, nullptr);
  EXPECT_STREQ(p, "Objekt");
  EXPECT_STREQ(kalk::amp.kennung, "");
  char ident[] = "Instr";
  char prefix[] = "AB";
  p = ident;
  char* r = prefix;
  fnv_SetIdentifikation(3, &p, nullptr, &r);
  EXPECT_STREQ(kalk::messsystem.kennung2, "AB");  // no number part
  q = nullptr;
  fnv_SetIdentifikation(2, nullptr, &q, nullptr);
  EXPECT_STREQ(q, "");
}

TEST(SmallExports, MeasuringConditionWindow) {
  intptr_t t[4] = {0, 0, 0, 0};
  // Filling the rows with the same code first makes row 3 the only one of the 20 that opens a
  // window; rows 4 and 12 keep 26 and answer -1.
  for (int i = 0; i < 20; ++i) kalk::feldcode[i] = 26;
  kalk::feldcode[3] = 58;
  kalk::bericht.zahnradwinkel = 20;
  kalk::seriell.helixwinkel = 15;
  // Starts nonzero so that the reset to 0 by the opening call can be seen.
  kalk::akt.ausgewertet = 4;
  EXPECT_EQ(fnl_MessbedFensterOn(3, &t[0], &t[1], &t[2], &t[3]), 7);
  EXPECT_STREQ(text_at(t[0]), " 20.00");
  EXPECT_STREQ(text_at(t[1]), " 15.00");
  EXPECT_EQ(kalk::akt.ausgewertet, 0);
  kalk::akt.abmass_oben = 0.01;
  kalk::akt.abmass_unten = -0.02;
  EXPECT_EQ(fnl_MessbedFensterOn(4, &t[0], &t[1], &t[2], &t[3]), -1);  // row 4 is empty
  // Row 33 lies beyond the 20 codes set above and shows the deviations multiplied by 1000: 0.01
  // becomes 10.00 and -0.02 becomes -20.00.
  EXPECT_EQ(fnl_MessbedFensterOn(33, &t[0], &t[1], &t[2], &t[3]), 8);
  EXPECT_STREQ(text_at(t[1]), "  10.00");
  EXPECT_STREQ(text_at(t[2]), " -20.00");
  EXPECT_EQ(fnl_MessbedFensterOn(36, &t[0], &t[1], &t[2], &t[3]), 6);
  EXPECT_EQ(fnl_MessbedFensterOn(12, &t[0], &t[1], &t[2], &t[3]), -1);
}

class TwoPoint : public ::testing::Test {
 protected:
  void SetUp() override {
    kalk::amp.mv = 3;
    std::strcpy(kalk::amp.kennung, "R-7");
    std::strcpy(kalk::amp.bediener, "Op");
    std::strcpy(kalk::akt.datum, "05.03.2022 ");
    kalk::akt.nennmass = 10;
    kalk::akt.abmass_oben = 0.010;
    kalk::akt.abmass_unten = -0.010;
    // Marks a result as not yet logged. The logging call clears it and then answers 0, so each
    // test has to start with it set.
    kalk::par.ilvanneu = 1;
  }
  int call(int a) { return fnl_IlvanH(a, &t[0], &t[1], &t[2], &t[3], &t[4]); }
  // Zeroed for each test, so a slot still at 0 after a call was not written.
  intptr_t t[5] = {};
};

TEST_F(TwoPoint, NothingWithoutTheOptionOrForOtherMethods) {
  EXPECT_EQ(call(1), 0);
  paramtest::optionen("TUXA_KAL=1\r\n");
  kalk::amp.mv = 2;
  EXPECT_EQ(call(1), 0);
}

TEST_F(TwoPoint, TwoPointsVerdictsAndLog) {
  paramtest::optionen("TUXA_KAL=2\r\n");
  // TUXA_KAL=2 asks for two points; with one measured the call answers 1 and writes no log, even
  // with action 1.
  kalk::akt.punkte = 1;
  EXPECT_EQ(call(1), 1);
  EXPECT_FALSE(kuvtest::exists(kuvtest::test_folder() + "/tuxa_kal.txt"));
  kalk::akt.punkte = 2;
  kalk::messpunkt[1][1] = 10.005;
  kalk::messpunkt[2][1] = 9.995;
  EXPECT_EQ(call(0), 3);
  EXPECT_STREQ(text_at(t[3]), "0");
  EXPECT_STREQ(text_at(t[1]), "  10.00500");
  kalk::messpunkt[1][1] = 10.011;  // 0.001 beyond the upper deviation
  EXPECT_EQ(call(0), 3);
  EXPECT_STREQ(text_at(t[3]), "1");
  // Action 1 evaluates and logs. The two calls with action 0 before it leave no trace, as the file
  // is expected to hold exactly one line.
  EXPECT_EQ(call(1), 3);
  EXPECT_EQ(kuvtest::read_file(kuvtest::test_folder() + "/tuxa_kal.txt"),
            "R-7:  10.01100:   9.99500:1:05.03.2022 :Op\r\n");
  EXPECT_EQ(kalk::par.ilvanneu, 0);
  EXPECT_EQ(call(1), 0);  // no new result
}

TEST_F(TwoPoint, FourPointsOutsideGiveTwo) {
  paramtest::optionen("TUXA_KAL=3\r\n");
  kalk::akt.punkte = 4;
  // Index 0 is only a filler because measuring points count from 1. The limits are 9.990 and
  // 10.010, so only point 1 lies outside.
  const double w[5] = {0, 10.011, 10.0, 9.999, 9.998};
  for (int i = 1; i <= 4; ++i) kalk::messpunkt[i][1] = w[i];
  EXPECT_EQ(call(0), 2);
  EXPECT_STREQ(text_at(t[3]), "2");
  EXPECT_STREQ(text_at(t[2]), "   9.99900");
  // The same four points give verdict 2 with action 0 but 1 with action 2, so the verdict depends
  // on the action too.
  EXPECT_EQ(call(2), 2);
  EXPECT_STREQ(text_at(t[3]), "1");
}

// A point without a result gives no value: no verdict is drawn from it,
// nothing is logged, and the evaluation answers as before its points.
TEST_F(TwoPoint, PointWithoutAResultGivesNoVerdict) {
  paramtest::optionen("TUXA_KAL=2\r\n");
  kalk::akt.punkte = 2;
  kalk::messpunkt[1][1] = 10.005;
  kalk::messpunkt[2][1] = 0.0;  // what a point without a result holds
  // Without this flag the 0.0 would count as a size far below the lower limit of 9.990. With it
  // the answer is 1, as if only one point were measured, and ilvanneu stays set.
  kalk::lauf.ohneergebnis[2] = 1;
  EXPECT_EQ(call(1), 1);
  EXPECT_FALSE(kuvtest::exists(kuvtest::test_folder() + "/tuxa_kal.txt"));
  EXPECT_EQ(kalk::par.ilvanneu, 1);
  EXPECT_EQ(t[3], 0);
}

TEST(SmallExports, ParameterHandOver) {
  intptr_t p = 0, out = 0;
  char* q = nullptr;
  EXPECT_EQ(fni_ParameterTransfer(1, 0, 0, 0, &p, &q, &out), 1);
  EXPECT_STREQ(text_at(p), "12");
  EXPECT_STREQ(q, "34");
  EXPECT_STREQ(text_at(out), "56");
  // Type 1 points q at a text, whereas type 2 copies into the buffer q points to. The 40 bytes
  // hold the 30 characters and the terminator.
  char ziel[40] = "";
  q = ziel;
  fni_ParameterTransfer(2, 0, 0, 0, &p, &q, &out);
  EXPECT_STREQ(text_at(p), "012345678901234567890123456789");
  EXPECT_STREQ(ziel, "234567890123456789012345678901");
  char neu4[] = "vier";
  char neu6[] = "sechs";
  p = reinterpret_cast<intptr_t>(neu4);
  q = neu6;
  // Type 4 stores the two texts; the following type 2 returns the one given through p in p and the
  // one given through q in out.
  fni_ParameterTransfer(4, 0, 0, 0, &p, &q, &out);
  fni_ParameterTransfer(2, 0, 0, 0, &p, &q, &out);
  EXPECT_STREQ(text_at(p), "vier");
  EXPECT_STREQ(text_at(out), "sechs");
  // An unknown type also answers 1, so the return value does not tell whether anything was handed
  // over.
  EXPECT_EQ(fni_ParameterTransfer(9, 0, 0, 0, &p, &q, &out), 1);
}

// Null pointers are neither read nor written, for every type.
TEST(SmallExports, ParameterHandOverLeavesNullPointersAlone) {
  for (int type : {1, 2, 4, 9}) EXPECT_EQ(fni_ParameterTransfer(type, 0, 0, 0, nullptr, nullptr, nullptr), 1) << type;
  char* q = nullptr;
  fni_ParameterTransfer(1, 0, 0, 0, nullptr, &q, nullptr);
  EXPECT_STREQ(q, "34");
  char neu4[] = "vier";
  intptr_t p = reinterpret_cast<intptr_t>(neu4);
  fni_ParameterTransfer(4, 0, 0, 0, &p, nullptr, nullptr);  // no sixth text: empty
  intptr_t out = 0;
  // Cleared so that the text read below has to come from the store and not from the old address of
  // neu4.
  p = 0;
  fni_ParameterTransfer(2, 0, 0, 0, &p, nullptr, &out);
  EXPECT_STREQ(text_at(p), "vier");
  EXPECT_STREQ(text_at(out), "");
}

}  // namespace
