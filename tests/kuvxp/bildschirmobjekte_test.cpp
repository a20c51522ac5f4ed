// The objects the screens address by a computed name exist in the
// program's dialog: every object of every family of numbered objects that
// the callbacks of the gauge selection and result box, the measuring-
// parameter screen, the measuring-means and gauge-block set screens and the
// configuration tables write to, from the first number to the last as the
// program's table of object families gives them, so that no call of theirs
// goes to an unknown name. The objects the callbacks address by a name of
// their own are found by the dialog-file test, which takes them from the
// program's sources.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "app/objektfamilien.h"
#include "kuvxp_fixture.h"

namespace {

class Bildschirmobjekte : public kuvtest::ProgramTest,
                          public ::testing::WithParamInterface<const Objektfamilie*> {};

TEST_P(Bildschirmobjekte, EveryObjectTheScreensAddressExists) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  const Objektfamilie& f = *GetParam();
  ASSERT_LE(f.erste, f.letzte) << f.stamm;
  for (int k = f.erste; k <= f.letzte; ++k) {
    std::string label = f.stamm + std::to_string(k);
    EXPECT_NE(kit->id(label), 0u) << label;
  }
}

// The table names each family once, by a stem no other family has.
TEST(Objektfamilien, EachStemOnce) {
  EXPECT_GT(std::size(objektfamilien), 30u);
  std::set<std::string> stems;
  for (const Objektfamilie* f : objektfamilien)
    EXPECT_TRUE(stems.insert(f->stamm).second) << f->stamm;
}

INSTANTIATE_TEST_SUITE_P(Familien, Bildschirmobjekte, ::testing::ValuesIn(objektfamilien),
                         [](const auto& info) { return std::string(info.param->stamm); });

}  // namespace
