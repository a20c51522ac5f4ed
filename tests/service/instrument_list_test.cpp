// The instrument list, its size lists and designations, and the code tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "service/service.h"

namespace {

// Checks the lookups of serv_Instrument and serv_Instrumentcode against fixed expectations. The
// first argument of serv_Instrument picks the kind of list: 0 the names, 1 the sizes of an
// instrument, 2 a designation made of both. Each answer is an array of C strings ended by a null
// pointer, which this helper copies into a vector; a null array gives an empty one.
std::vector<std::string> list(char** l) {
  std::vector<std::string> out;
  for (; l && *l; ++l) out.emplace_back(*l);
  return out;
}

TEST(InstrumentList, NamesEndAfterTavro) {
  auto names = list(serv_Instrument(0, 0, 0));
  ASSERT_EQ(13u, names.size());
  EXPECT_EQ("Daso", names[0]);
  EXPECT_EQ("Brel pexal", names[7]);
  EXPECT_EQ("Tavro", names[12]);
}

TEST(InstrumentList, SizeLists) {
  struct Case {
    int instrument;
    size_t count;
  } cases[] = {{0, 5}, {1, 2}, {2, 1}, {3, 4}, {4, 1}, {5, 3}, {6, 1}, {7, 8}, {8, 2}, {9, 3}, {10, 1}, {12, 1}};
  for (const Case& c : cases) EXPECT_EQ(c.count, list(serv_Instrument(1, c.instrument, 0)).size()) << c.instrument;
  EXPECT_EQ((std::vector<std::string>{"302M", "1002M"}), list(serv_Instrument(1, 8, 0)));
  EXPECT_EQ((std::vector<std::string>{"200", "500", "1000"}), list(serv_Instrument(1, 9, 0)));
  EXPECT_EQ("S", list(serv_Instrument(1, 7, 0)).back());
  EXPECT_EQ("   ", list(serv_Instrument(1, 11, 0))[0]);
  // Unknown instruments and kinds give instrument 0's list.
  EXPECT_EQ(list(serv_Instrument(1, 0, 0)), list(serv_Instrument(1, 13, 0)));
  EXPECT_EQ(list(serv_Instrument(1, 0, 0)), list(serv_Instrument(5, 3, 1)));
}

TEST(InstrumentList, Designations) {
  // Here a and b count from 1, while the size lists above count instruments from 0. So {10, 3} is
  // instrument 9 with its third size, 1000, and {1, 6} finds nothing because instrument 0 has five
  // sizes.
  struct Case {
    int a, b;
    std::vector<std::string> texts;
  } cases[] = {
      {10, 3, {"Mahr 828 - 1000"}},
      {9, 1, {"SIP 302M"}},
      {8, 8, {"Brel pexal S"}},
      {11, 1, {"Daso-Mini   "}},
      // No entry: nothing chosen, past the end of the list, outside the tables.
      {0, 1, {}},
      {14, 1, {}},
      {1, 0, {}},
      {1, 6, {}},
      {7, 2, {}},
      {7, 3, {}},
      {8, 11, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.texts, list(serv_Instrument(2, c.a, c.b))) << c.a << "," << c.b;
}

TEST(InstrumentCode, Tables) {
  EXPECT_EQ(13, serv_Instrumentcode(0, 7));
  EXPECT_EQ(3, serv_Instrumentcode(6, 7));
  EXPECT_EQ(3, serv_Instrumentcode(-1, 7));
  EXPECT_EQ(1, serv_Instrumentcode(0, 15));
  EXPECT_EQ(1, serv_Instrumentcode(3, 5));
  EXPECT_EQ(1, serv_Instrumentcode(5, 11));
  EXPECT_EQ(0, serv_Instrumentcode(4, 7));
  // A second argument outside the table gives -1, since 0 is a regular code.
  EXPECT_EQ(-1, serv_Instrumentcode(0, 16));
  EXPECT_EQ(-1, serv_Instrumentcode(2, -1));
}

}  // namespace
