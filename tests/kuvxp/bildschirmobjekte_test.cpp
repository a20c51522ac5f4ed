// The objects the screens address by a computed name exist in the
// program's dialog: every object of every family of numbered objects that
// the callbacks of the measuring windows, the gauge selection and result
// box, the measuring-parameter screen, the measuring-means and gauge-block
// set screens and the configuration tables write to, from the first number
// to the last as the program's table of object families gives them, so that
// no call of theirs goes to an unknown name. The objects the callbacks
// address by a name of their own are found by the dialog-file test, which
// takes them from the program's sources.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "app/objektfamilien.h"
#include "fixture.h"
#include "kuvxp_fixture.h"

namespace {

// The name of a family: its stem and suffix.
std::string family_name(const Objektfamilie& f) { return std::string(f.stamm) + f.nachsilbe; }

class Bildschirmobjekte : public kuvtest::ProgramTest,
                          public ::testing::WithParamInterface<const Objektfamilie*> {};

TEST_P(Bildschirmobjekte, EveryObjectTheScreensAddressExists) {
  kit = kuvtest::start_program(1.0);
  ASSERT_TRUE(kit);
  const Objektfamilie& f = *GetParam();
  ASSERT_LE(f.erste, f.letzte) << family_name(f);
  for (int k = f.erste; k <= f.letzte; ++k) {
    std::string label = f.stamm + std::to_string(k) + f.nachsilbe;
    EXPECT_NE(kit->id(label), 0u) << label;
  }
}

// The table names each family once, by a stem and suffix no other family has.
TEST(Objektfamilien, EachFamilyOnce) {
  EXPECT_GT(std::size(objektfamilien), 30u);
  std::set<std::string> names;
  for (const Objektfamilie* f : objektfamilien)
    EXPECT_TRUE(names.insert(family_name(*f)).second) << family_name(*f);
}

// Every family the program's header defines stands in its table, so that
// the check of the screens' objects walks each of them.
TEST(Objektfamilien, EveryFamilyOfTheHeaderInTheTable) {
  const std::string text =
      kuvtest::read_file(kuvtest::source_file("../app/include/app/objektfamilien.h"));
  const std::regex definition(R"(\bconstexpr Objektfamilie \w+\{)");
  const auto defined = std::distance(std::sregex_iterator(text.begin(), text.end(), definition),
                                     std::sregex_iterator());
  EXPECT_GT(defined, 0);
  EXPECT_EQ(static_cast<size_t>(defined), std::size(objektfamilien));
}

// The compile-time check of the families finds a member by its stem,
// number without a leading zero and suffix, and nothing past the last.
TEST(Objektfamilien, CheckAgainstTheDialogsNames) {
  EXPECT_TRUE(im_dialog(parameterzeilen, parameterzeilen.letzte));
  EXPECT_FALSE(im_dialog(parameterzeilen, parameterzeilen.letzte + 1));
  EXPECT_FALSE(im_dialog(parameterzeilen, 0));
  EXPECT_TRUE(im_dialog(jochzellen, 1));
  EXPECT_FALSE(im_dialog(Objektfamilie{"SttMeasAnzeige_", 1, 1, "q"}, 1));
  EXPECT_FALSE(im_dialog(Objektfamilie{"SttKeinStamm_", 1, 1}, 1));
  EXPECT_TRUE(familien_im_dialog());
}

INSTANTIATE_TEST_SUITE_P(Familien, Bildschirmobjekte, ::testing::ValuesIn(objektfamilien),
                         [](const auto& info) { return family_name(*info.param); });

}  // namespace
