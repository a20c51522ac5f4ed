// The gauge-block selection of a setting standard worked as an operator
// would: a block of the first assortment given its actual size on the
// gauge-block table, then the selection opened from the gauge menu, blocks
// stacked from the assortment list and one taken off again, the stack
// confirmed; the window shows the total and the setting standard's size as
// the core keeps them, also when it is opened again, and a total typed
// with the operator's decimal comma replaces the stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "kuvxp_fixture.h"

namespace {

using kuvtest::trimmed;

class Endmassauswahl : public kuvtest::RunningProgramTest {
 protected:
  // Adds entry k (1-based) of the assortment list to the stack.
  void hinzu(int k) {
    choose("LstbEmSortiment", k);
    press("PushEmHinzu");
  }
  std::vector<std::string> stapel() {
    std::vector<std::string> zeilen;
    for (const std::string& z : kit->items("LstbEmStapel")) zeilen.push_back(trimmed(z));
    return zeilen;
  }
  std::string summe() { return trimmed(kit->text("EdtEmSumme", AT_content)); }
};

TEST_F(Endmassauswahl, StackChosenConfirmedAndHandedOnAsTheSettingStandard) {
  // Block 2 of the first assortment (nominal 1.002 mm) is 100 um over its
  // size.
  ASSERT_NO_FATAL_FAILURE(type_block_two("100"));
  press("PushC2_OK");

  press("MDaso2_Endmass");
  ASSERT_TRUE(visible("FEndmassAuswahl"));
  EXPECT_EQ(kit->integer("RdbnEmSatz1", AT_active), 1);
  // The assortments are named as on the ball sets' screen in the language.
  EXPECT_EQ(kit->text("RdbnEmSatz2", AT_text), kit->text("RdbnC5_4", AT_text));
  // The assortment as the core lists it, in the order of the nominal sizes
  // (1, 1.001, 1.002, ... 1.009, 1.01, ... 1.09, 1.1, ... 1.9, 2, ... 10,
  // 20, ... 100 mm): nominal size and the difference of the actual size.
  const std::vector<std::string> sortiment = kit->items("LstbEmSortiment");
  ASSERT_GE(sortiment.size(), 38u);
  EXPECT_NE(sortiment[2].find("1.0020 mm"), std::string::npos) << sortiment[2];
  EXPECT_NE(sortiment[2].find("+ 100.00"), std::string::npos) << sortiment[2];
  EXPECT_NE(sortiment[1].find("1.0010 mm +   0.00"), std::string::npos) << sortiment[1];
  EXPECT_NE(sortiment[32].find("6.0000 mm"), std::string::npos) << sortiment[32];
  EXPECT_NE(sortiment[37].find("20.0000 mm"), std::string::npos) << sortiment[37];
  EXPECT_EQ(kit->integer("PushEmEntfernen", AT_sensitive), 0);

  // Three blocks, each with its actual size; the same block twice is one.
  hinzu(3);
  hinzu(33);
  hinzu(38);
  hinzu(3);
  EXPECT_EQ(stapel(), (std::vector<std::string>{"1.1020 mm", "6.0000 mm", "20.0000 mm"}));
  EXPECT_EQ(summe(), "27.1020 mm");
  // The middle block off again, a 2 mm block on.
  choose("LstbEmStapel", 2);
  press("PushEmEntfernen");
  EXPECT_EQ(stapel(), (std::vector<std::string>{"1.1020 mm", "20.0000 mm"}));
  EXPECT_EQ(summe(), "21.1020 mm");
  hinzu(29);
  EXPECT_EQ(stapel(), (std::vector<std::string>{"1.1020 mm", "20.0000 mm", "2.0000 mm"}));
  EXPECT_EQ(summe(), "23.1020 mm");

  // Confirmed: the setting standard's size the core keeps.
  press("PushEmOK");
  EXPECT_EQ(trimmed(kit->text("SttEmEinstellmass", AT_text)), "23.1020");
  ASSERT_TRUE(kit->close("FEndmassAuswahl"));
  kit->run_until_idle();

  // Opened again: the stack is emptied, the total kept and the confirmed
  // stack in the first line.
  press("MDaso2_Endmass");
  EXPECT_EQ(summe(), "23.1020 mm");
  EXPECT_EQ(stapel(), (std::vector<std::string>{"23.1020 mm"}));
  EXPECT_EQ(kit->integer("PushEmEntfernen", AT_sensitive), 0);

  // A total typed with a decimal comma replaces it.
  ASSERT_TRUE(kit->type("EdtEmSumme", "12,5"));
  press("PushEmOK");
  EXPECT_EQ(summe(), "12.5000 mm");
  EXPECT_EQ(trimmed(kit->text("SttEmEinstellmass", AT_text)), "12.5000");
}

}  // namespace
