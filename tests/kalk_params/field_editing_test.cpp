// Typed numbers with fractions, and the editing of parameter fields: unit
// conversion, bounds, storage, the text handed back and the answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "fixture.h"
#include "kalk/kalk.h"
#include "kalk/parameters.h"
#include "kalk/records.h"
#include "task_state.h"

namespace {

using kalk::akt;

// Edits through a row index (0..19) or a code (20 and above) with the typed
// text; returns the answer, the text handed back in *shown.
int edit_index(int index, const std::string& typed, std::string* shown = nullptr) {
  char buffer[256];
  std::strncpy(buffer, typed.c_str(), sizeof buffer - 1);
  buffer[sizeof buffer - 1] = 0;
  char* text = buffer;
  int r = fnl_MessparEditfeld(index, &text);
  if (shown) *shown = text;
  if (r == -1) {
    EXPECT_EQ(text, buffer) << "an unchanged edit leaves the text";
  }
  return r;
}

// Edits field code c: codes below 20 are reached through the last row.
int edit(int c, const std::string& typed, std::string* shown = nullptr) {
  if (c >= 0 && c < 20) kalk::feldcode[19] = c;
  return edit_index(c >= 0 && c < 20 ? 19 : c, typed, shown);
}

class FieldEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    paramtest::grundzustand();
    fnv_Messparameter(1, 0);
  }
};

TEST(TypedNumbers, FractionsMixedNumbersAndErrors) {
  struct Fall {
    const char* text;
    int mode;
    double result;
    const char* after;
  } faelle[] = {
      {"  12", 0, 12, "0012"},
      {"11 1/2", 0, 11.5, "11 1/2"},
      {"3/4", 0, 0.75, "3/4"},
      {"11.5", 0, 11.5, "11.5"},
      {"12  ", 1, 12, "12"},
      {"11 /2", 0, -8, nullptr},
      {"1.5/2", 0, -6, nullptr},
      {"12a", 0, -5, nullptr},
      {"1//2", 0, -11, nullptr},
      {"1234567890123456", 0, -5, nullptr},
      {"11 5", 0, -9, nullptr},
      {"1/0", 0, -12, nullptr},
      {"1/2x", 0, -11, nullptr},
      {"a1", 0, -3, nullptr},
      {"1.5", 1, -4, nullptr},
      {"1.5", 2, -2, nullptr},
  };
  for (const Fall& f : faelle) {
    char text[64];
    std::strcpy(text, f.text);
    EXPECT_EQ(fnd_EingabeZahl(text, f.mode), f.result) << f.text;
    if (f.after) {
      EXPECT_STREQ(text, f.after);
    }
  }
  char gross[] = "123456789012345";
  EXPECT_EQ(fnd_EingabeZahl(gross, 0), static_cast<double>(123456789012345.0f));
}

TEST_F(FieldEditing, NominalSizeInInchAndMillimetres) {
  akt.zoll = 1;
  std::string shown;
  EXPECT_EQ(edit(3, "12.5", &shown), 0);
  EXPECT_DOUBLE_EQ(akt.massc, 317.5);
  EXPECT_EQ(shown, "  12.5000");
  akt.zoll = 0;
  EXPECT_EQ(edit(3, "0", &shown), 0);  // refused: the size stays
  EXPECT_DOUBLE_EQ(akt.massc, 317.5);
  EXPECT_EQ(shown, " 317.5000");
  EXPECT_EQ(edit(3, "4065"), 0);
  EXPECT_DOUBLE_EQ(akt.massc, 317.5);
  EXPECT_STREQ(kalk::parfeld[3].wert, " 317.5000");  // the fields are refilled
  kalk::amp.mv = 13;
  EXPECT_EQ(edit(3, "20"), 1);  // method 13 rebuilds its rows
}

TEST_F(FieldEditing, DeviationsInMicrometresOrInches) {
  std::string shown;
  EXPECT_EQ(edit(4, "5", &shown), 0);
  EXPECT_DOUBLE_EQ(akt.abmass_oben, 0.005);
  EXPECT_EQ(shown, "   5.00");
  akt.zoll = 1;
  EXPECT_EQ(edit(4, "5", &shown), 0);
  EXPECT_DOUBLE_EQ(akt.abmass_oben, 127);
  EXPECT_EQ(shown, "   5.0000");
  akt.zoll = 0;
  EXPECT_EQ(edit(5, "5000000", &shown), 0);  // beyond the limit: 0
  EXPECT_EQ(akt.abmass_unten, 0);
  EXPECT_EQ(shown, "   0.00");
  EXPECT_EQ(edit(104, "-7"), 0);
  EXPECT_DOUBLE_EQ(akt.abmass_unten, -0.007);
}

TEST_F(FieldEditing, IdentifierAndDesignationAreCut) {
  std::string sechzig(60, 'k'), shown;
  EXPECT_EQ(edit(2, sechzig, &shown), 0);
  EXPECT_EQ(shown, std::string(41, 'k'));  // what the record holds
  EXPECT_EQ(std::strlen(kalk::amp.kennung), sizeof kalk::amp.kennung - 1);
  EXPECT_EQ(std::string(kalk::amp.bediener).find('k'), std::string::npos);
  EXPECT_EQ(edit(14, std::string(40, 'b'), &shown), 0);
  EXPECT_EQ(shown, std::string(24, 'b'));
  EXPECT_STREQ(kalk::amp.satzname, std::string(24, 'b').c_str());
  EXPECT_EQ(edit(1, std::string(200, 'f'), &shown), 0);
  EXPECT_EQ(shown, std::string(63, 'f'));  // the text handed back holds 63
}

// A longer identifier: the text handed back, the record and the row's value
// are the same 41 characters, and typing again what the record already holds
// is no change under a fixed task.
TEST_F(FieldEditing, IdentifierRowShowsWhatTheRecordHolds) {
  const std::string lang = std::string(30, 'a') + std::string(20, 'b');
  const std::string gehalten = lang.substr(0, sizeof kalk::amp.kennung - 1);
  std::string shown;
  EXPECT_EQ(edit(2, lang, &shown), 0);
  EXPECT_EQ(shown, gehalten);
  EXPECT_EQ(std::string(kalk::amp.kennung), gehalten);
  EXPECT_EQ(std::string(kalk::parfeld[2].wert), gehalten);
  kalk::par.vorgabefest = 1;
  kalk::par.kennunggeaendert = 0;
  EXPECT_EQ(edit(2, lang + "c", &shown), 0);
  EXPECT_EQ(kalk::par.kennunggeaendert, 0);
  EXPECT_EQ(edit(2, "neu", &shown), 0);
  EXPECT_EQ(kalk::par.kennunggeaendert, 1);
  kalk::par.vorgabefest = 0;
  kalk::par.kennunggeaendert = 0;
}

TEST_F(FieldEditing, ThreadsPerInchWithFractions) {
  akt.gangprozoll = 1;
  akt.massb = 25.4 / 20;
  std::string shown;
  EXPECT_EQ(edit(16, "11 1/2", &shown), 1);
  EXPECT_NEAR(akt.massb, 25.4 / 11.5, 1e-6);
  EXPECT_EQ(shown, " 11.5000");
  for (const char* schlecht : {"11 1/0", "abc", "11 5"}) {
    EXPECT_EQ(edit(16, schlecht, &shown), 1);
    EXPECT_NEAR(akt.massb, 25.4 / 11.5, 1e-6) << schlecht;
    EXPECT_EQ(shown, " 11.5000");
  }
}

TEST_F(FieldEditing, PitchOfZeroOrBelowIsRefused) {
  akt.massb = 1.5;
  for (const char* schlecht : {"0", "-1", "5000"}) {
    EXPECT_EQ(edit(16, schlecht), 1);
    EXPECT_DOUBLE_EQ(akt.massb, 1.5) << schlecht;
  }
  EXPECT_EQ(edit(16, "1.25"), 1);
  EXPECT_DOUBLE_EQ(akt.massb, 1.25);
  EXPECT_EQ(edit(25, "0"), 1);
  EXPECT_DOUBLE_EQ(akt.massb, 1.25);
  akt.gangzahl = 2;
  std::string shown;
  EXPECT_EQ(edit(17, "-3", &shown), 0);  // lead: refused, shows the old lead
  EXPECT_DOUBLE_EQ(akt.massb, 1.25);
  EXPECT_EQ(shown, "   2.5000");
  EXPECT_EQ(edit(17, "3"), 0);
  EXPECT_DOUBLE_EQ(akt.massb, 1.5);
}

TEST_F(FieldEditing, CountsAndAngles) {
  akt.gangzahl = 2;
  std::string shown;
  EXPECT_EQ(edit(27, "3.7", &shown), 0);
  EXPECT_EQ(akt.gangzahl, 3);
  EXPECT_EQ(shown, "   3");
  EXPECT_EQ(edit(27, "31"), 0);
  EXPECT_EQ(akt.gangzahl, 3);
  akt.flankenwinkel = 60;
  EXPECT_EQ(edit(18, "10", &shown), 1);
  EXPECT_EQ(akt.flankenwinkel, 60);
  EXPECT_EQ(shown, "   60.00");
  EXPECT_EQ(edit(18, "90"), 1);
  EXPECT_EQ(akt.flankenwinkel, 90);
  EXPECT_EQ(kalk::bericht.halbflanke[0], 45);
  EXPECT_EQ(edit(51, "20"), 0);
  EXPECT_EQ(edit(58, "15"), 0);
  EXPECT_STREQ(kalk::seriell.helixtext, "20.00\xB0/15.00\xB0");
  EXPECT_EQ(edit(64, "21", &shown), 0);
  EXPECT_EQ(shown, "   0");
  EXPECT_EQ(edit(75, "101", &shown), 1);
  EXPECT_EQ(shown, "101");
}

// Both limit sizes of a 20 mm nominal size with deviations of 0.01 mm.
void beide_grenzen() {
  kalk::glob.toleranzart = 4;
  akt.massc = 20;
  akt.abmass_oben = 0.01;
  akt.abmass_unten = -0.01;
}

TEST_F(FieldEditing, LimitSizesMoveNominalAndDeviations) {
  beide_grenzen();
  std::string shown;
  EXPECT_EQ(edit(56, "19.5", &shown), 0);
  EXPECT_DOUBLE_EQ(akt.massc, 19.5);
  EXPECT_EQ(akt.abmass_unten, 0);
  EXPECT_NEAR(akt.abmass_oben, 0.51, 1e-12);
  EXPECT_EQ(shown, "  19.5000");
  EXPECT_EQ(edit(55, "20.1"), 0);
  EXPECT_NEAR(akt.abmass_oben, 0.6, 1e-12);
  kalk::glob.toleranzart = 2;
  EXPECT_EQ(edit(55, "21"), 0);
  EXPECT_DOUBLE_EQ(akt.massc, 21);
  EXPECT_EQ(akt.abmass_oben, 0);
}

TEST_F(FieldEditing, RefusedLowerLimitKeepsTheLowerDeviation) {
  beide_grenzen();
  std::string shown;
  EXPECT_EQ(edit(56, "-1", &shown), 0);
  EXPECT_DOUBLE_EQ(akt.abmass_unten, -0.01);
  EXPECT_DOUBLE_EQ(akt.massc, 20);
  EXPECT_EQ(shown, "  19.9900");
}

TEST_F(FieldEditing, NotEditableHere) {
  EXPECT_EQ(edit_index(22, "1"), -1);  // a list field's code
  EXPECT_EQ(edit_index(105, "1"), -1);
  EXPECT_EQ(edit_index(-1, "1"), -1);
  kalk::feldcode[11] = 7;              // force, a list field, through its row
  EXPECT_EQ(edit_index(11, "1"), -1);
  kalk::feldcode[3] = 2;               // the identifier through its row
  EXPECT_EQ(edit_index(3, "row"), 0);
  EXPECT_STREQ(kalk::amp.kennung, "row");
}

// Typed texts that are no number, or a number outside the field's range:
// the core keeps its value, the text handed back shows it, and the refusal
// is told (1 no number, 2 outside the range).
TEST_F(FieldEditing, TextsThatAreNoNumberKeepTheValueAndAreTold) {
  akt.massc = 20;
  akt.abmass_oben = 0.021;
  struct Fall {
    int code;
    const char* typed;
    int refusal;
  } faelle[] = {
      {3, "abc", 1}, {3, "1e308", 2}, {3, "-1.5", 2},  {3, "9,026", 1},
      {3, "", 1},    {3, "0x10", 1},  {3, "inf", 1},   {3, "1.2.3", 1},
      {4, "abc", 1}, {4, "1e308", 2}, {4, "21 um", 1}, {3, " 12.5 ", 0},
  };
  for (const Fall& f : faelle) {
    const double massc = akt.massc, oben = akt.abmass_oben;
    std::string shown;
    edit(f.code, f.typed, &shown);
    EXPECT_EQ(fni_EingabeAbgelehnt(), f.refusal) << f.code << " " << f.typed;
    if (f.refusal == 1) {
      EXPECT_EQ(akt.massc, massc) << f.typed;
      EXPECT_EQ(akt.abmass_oben, oben) << f.typed;
      EXPECT_EQ(shown, kalk::parfeld[f.code].wert) << "the text shows the value kept: " << f.typed;
    }
  }
  EXPECT_DOUBLE_EQ(akt.massc, 12.5);
  EXPECT_STREQ(kalk::parfeld[3].wert, "  12.5000");
}

// The decimal sign follows the regional settings: a comma is read as the
// decimal sign where win.ini's "intl" section names it, the point always.
TEST_F(FieldEditing, DecimalCommaOfTheRegionalSettings) {
  kuvtest::write_file(kuvtest::test_folder() + "/win.ini", "[intl]\r\nsDecimal=,\r\n");
  EXPECT_EQ(edit(3, "9,026"), 0);
  EXPECT_EQ(fni_EingabeAbgelehnt(), 0);
  EXPECT_DOUBLE_EQ(akt.massc, 9.026);
  EXPECT_EQ(edit(4, "-32,5"), 0);
  EXPECT_DOUBLE_EQ(akt.abmass_oben, -0.0325);
  EXPECT_EQ(edit(3, "10.5"), 0);
  EXPECT_DOUBLE_EQ(akt.massc, 10.5);
  std::remove((kuvtest::test_folder() + "/win.ini").c_str());
  edit(3, "9,026");
  EXPECT_EQ(fni_EingabeAbgelehnt(), 1);
  EXPECT_DOUBLE_EQ(akt.massc, 10.5);
}

TEST(NominalSize, TakenFromAndStoredToTheMethodsOwnSize) {
  struct Fall {
    int mv, uv;
    double* size;
  } faelle[] = {{1, 0, &akt.massc}, {3, 0, &akt.massa}, {16, 1, &akt.massa},
                {5, 0, &akt.massb}, {7, 0, &akt.kegelvj}, {7, 2, &akt.massc},
                {12, 0, &akt.massc}};
  for (const Fall& f : faelle) {
    akt.massc = akt.massa = akt.massb = akt.kegelvj = 0;
    kalk::amp.mv = f.mv;
    kalk::amp.uv = f.uv;
    *f.size = 7.5;
    fnv_NennmassHolen();
    EXPECT_EQ(akt.nennmass, 7.5) << f.mv;
    akt.nennmass = 9;
    fnv_NennmassAblegen();
    EXPECT_EQ(*f.size, 9) << f.mv;
  }
}

}  // namespace
