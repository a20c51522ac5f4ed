// The two tables that bring a language file's entries onto the dialog
// objects: the language library's dialog-text table (record k for entry k of
// section 1) and the program's fixed entries. An entry gives an object its
// text through one of them only: a fixed entry of section 1 names no object
// that the table's record of the same entry names, unless it completes that
// text with an appendix (" ...", "  - F9").
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/sprache.h"
#include "row_name.h"
#include "text_lines.h"

namespace {

// The objects of each record of a dialog-text table, by the number of its
// entry in section 1.
using TableObjects = std::map<int, std::set<std::string>>;

// The objects of the language library's dialog-text table.
TableObjects table_objects() {
  TableObjects objects;
  DialogtexteDurchgehen([&](int entry, const sprachstruct& record) {
    std::set<std::string>& names = objects[entry];
    SatzobjekteDurchgehen(record, [&](const char* object, int) { names.insert(object); });
  });
  return objects;
}

// Whether a fixed entry completes the text the table gave: it writes the
// objects' text at index 0 with an appendix behind the entry's text.
bool completes(const Eintrag& row) {
  return row.ziel == Ziel::text && row.index == 0 && row.anhang != nullptr && row.anhang[0] != '\0';
}

// Each object that a fixed entry of section 1 names while the table's record
// of the same entry names it too, as "1/81 PushSetBKomplett"; a completion
// is no second feed.
std::vector<std::string> fed_twice(const TableObjects& table, std::span<const Eintrag> rows) {
  std::vector<std::string> twice;
  for (const Eintrag& row : rows) {
    if (row.abschnitt != 1 || row.nummer <= 0 || completes(row)) continue;
    auto record = table.find(row.nummer);
    if (record == table.end()) continue;
    for (int n = 0; n < row.objekte.anzahl; ++n)
      if (record->second.count(row.objekte.name[n]) != 0)
        twice.push_back("1/" + std::to_string(row.nummer) + " " + row.objekte.name[n]);
  }
  return twice;
}

// The program's fixed entries, both groups, against the library's table.
TEST(Sprachtabellen, NoEntryFeedsAnObjectThroughBothTables) {
  const TableObjects table = table_objects();
  ASSERT_EQ(table.size(), 338u);
  std::vector<std::string> twice = fed_twice(table, FesteEintraegeVorher());
  const std::vector<std::string> after = fed_twice(table, FesteEintraegeNachher());
  twice.insert(twice.end(), after.begin(), after.end());
  EXPECT_TRUE(twice.empty()) << "fed through the dialog-text table and a fixed entry: "
                             << kuvtest::joined(twice, " ");
}

// A hand-made fixed entry, named for its case, and whether the rule refuses it.
struct Row {
  const char* name;
  Eintrag row;
  bool refused;
};

class SprachtabellenRegel : public ::testing::TestWithParam<Row> {};

// The rule on hand-made rows over a small table: a fixed entry that gives a
// table object the same entry again, as text, title or list item, is
// refused; a completion with an appendix, another entry of section 1 and an
// entry of another section pass.
TEST_P(SprachtabellenRegel, RefusesASecondFeedOfOneEntry) {
  const TableObjects table = {{53, {"PushRecoADru", "MDaso4_2"}}, {81, {"PushSetBKomplett"}}};
  const Eintrag rows[] = {GetParam().row};
  EXPECT_EQ(fed_twice(table, rows).size(), GetParam().refused ? 1u : 0u);
}

// The cases, each named for its row.
INSTANTIATE_TEST_SUITE_P(
    Rows, SprachtabellenRegel,
    ::testing::Values(
        Row{"PlainCopy", {1, 81, 20, true, Ziel::text, "PushSetBKomplett"}, true},
        Row{"CopyAmongOthers", {1, 53, 15, true, Ziel::text, {"SttRec1", "PushRecoADru"}}, true},
        Row{"Title", {1, 81, 20, true, Ziel::titel, "PushSetBKomplett"}, true},
        Row{"ListItem", {1, 81, 20, true, Ziel::text, "PushSetBKomplett", 2}, true},
        Row{"ProgramTextShown", {1, 81, 20, false, Ziel::programm, "PushSetBKomplett"}, true},
        Row{"Completion", {1, 53, 15, true, Ziel::text, "MDaso4_2", 0, " ..."}, false},
        Row{"OtherEntry", {1, 82, 20, true, Ziel::text, "PushSetBKomplett"}, false},
        Row{"OtherSection", {15, 81, 20, true, Ziel::text, "PushSetBKomplett"}, false},
        Row{"OtherObject", {1, 81, 20, true, Ziel::text, "RdbnSetBGrad"}, false}),
    kuvtest::RowName());

}  // namespace
