// The rules' budget: a rule that loops inside protected calls, in a
// finalizer or in a string pattern, that takes too long or too much memory
// is stopped and logged with its file and line, and the next rule runs; and
// the text buffers the kit hands to the program's functions.
#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <cstring>
#include <string>

#include "fixture.h"
#include "kit_fixture.h"
#include "row_name.h"

using dialogkit::test::Driver;
using kittest::log_has;

namespace {

// A dialog whose button PushRegel runs the rule's body (on line 6) and whose
// button PushDanach sets Danach afterwards.
void write_dialog(const std::string& body) {
  kuvtest::write_file(
      kuvtest::test_folder() + "/budget.lua",
      "dialog \"BUDGET\" {\n"
      "  variable \"Danach\" { value = 0 },\n"
      "  variable \"Text\" { type = \"string\", value = \"\" },\n"
      "  window \"FA\" { visible = true,\n"
      "    pushbutton \"PushRegel\" { xleft = 0, ytop = 0, width = 10, height = 10,\n"
      "      on_select = function(self) " +
          body +
          " end },\n"
          "    pushbutton \"PushDanach\" { xleft = 0, ytop = 20, width = 10, height = 10,\n"
          "      on_select = function(self) collectgarbage() Danach.value = #string.rep(\"x\", 1000000) end },\n"
          "  },\n"
          "}\n"
          "extern \"Lang\" \"void(string*)\"\n"
          "extern \"LangKopie\" \"integer(string)\"\n");
}

struct Runaway {
  const char* name;
  const char* body;
  const char* logged;  // after "budget.lua:6: "
  // For a loop over one long call: a rule that makes the call once (with
  // what it needs made first), whose time the budget may overrun by.
  const char* one_round = nullptr;
};

// The processor time of the test's thread, which runs the rules.
std::chrono::nanoseconds thread_time() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Runs the runaway rule: it must end within the time given (of the wall
// clock, or of the thread's processor time), with its line in the log, and
// the next rule must run.
template <typename Clock>
void expect_stopped(const Runaway& r, Clock now, std::chrono::milliseconds within) {
  write_dialog(r.body);
  Driver d(false);
  ASSERT_TRUE(d.load("budget.lua", {}));
  ASSERT_TRUE(d.start());
  d.clear_log();  // only this rule's lines count
  auto start = now();
  EXPECT_TRUE(d.click("PushRegel"));
  const auto took = now() - start;
  EXPECT_LT(took, within) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                          << " ms, allowed " << within.count() << " ms";
  EXPECT_TRUE(log_has(d, std::string("budget.lua:6: ") + r.logged))
      << (d.log().empty() ? "" : d.log().back());
  EXPECT_TRUE(d.click("PushDanach"));
  EXPECT_EQ(d.integer("Danach", AT_value), 1000000) << (d.log().empty() ? "" : d.log().back());
}

class RuleBudget : public ::testing::TestWithParam<Runaway> {};

TEST_P(RuleBudget, StopsTheRuleAndLogsItsLine) {
  expect_stopped(GetParam(), [] { return std::chrono::steady_clock::now(); },
                 std::chrono::milliseconds(60000));
}

const char runs_too_long[] = "the rule runs too long and is ended";

INSTANTIATE_TEST_SUITE_P(
    Rules, RuleBudget,
    ::testing::Values(
        Runaway{"Loop", "while true do end", runs_too_long},
        Runaway{"PcallLoop", "while true do pcall(function() while true do end end) end",
                runs_too_long},
        Runaway{
            "XpcallLoop",
            "while true do xpcall(function() while true do end end, function(e) return e end) end",
            runs_too_long},
        Runaway{"NestedPcalls", "local function f() while true do pcall(f) end end f()",
                runs_too_long},
        Runaway{"ErrorHandlerLoop",
                "while true do xpcall(error, function() while true do end end) end", runs_too_long},
        Runaway{"FinalizerLoop",
                "setmetatable({}, {__gc = function() while true do end end}) collectgarbage()",
                runs_too_long},
        Runaway{"SlowLibraryCalls", "for i = 1, 1e12 do local s = string.rep('x', 1000000) end",
                runs_too_long},
        Runaway{"PatternBacktracking", "string.find(string.rep('a', 5000), '.-.-.-.-b')",
                "the rule's pattern takes too long and is ended"},
        Runaway{"PatternInPcallLoop",
                "while true do pcall(string.match, string.rep('a', 5000), '(a*)*.-.-b') end",
                "the rule's pattern takes too long and is ended"},
        Runaway{"GmatchBacktracking", "for w in ('a'):rep(3000):gmatch('a-a-a-a-a-c') do end",
                "the rule's pattern takes too long and is ended"},
        Runaway{"HugeString", "local s = string.rep('x', 1 << 30)",
                "the rule uses too much memory and is ended"},
        Runaway{"HugeStringInPcallLoop", "while true do pcall(string.rep, 'x', 1 << 30) end",
                "the rule uses too much memory and is ended"},
        Runaway{"GrowingTable",
                "local s, t = 'x', {} for i = 1, 1e9 do s = s .. s t[i] = s end",
                "the rule uses too much memory and is ended"}),
    kuvtest::RowName());

// Library functions that loop in C without running Lua code, and finalizers
// of one round: each case ends within one rule's budget (3 s of the
// thread's time, with some room for the kit's own work) with the kit's
// message, and the next rule runs.
class BoundedInC : public ::testing::TestWithParam<Runaway> {};

// The rule is ended after the call that passes its budget, so a loop of
// long calls may overrun it by one call. The room for that is twice the
// time of one round, measured here as the machine runs now. On a slow or
// loaded machine (the sanitizer's build beside other tests) that round may
// itself outlast the budget and be ended; its time is then the budget's,
// and the loop below is ended after at most the call under way then.
TEST_P(BoundedInC, EndsWithinTheBudget) {
  std::chrono::milliseconds within(4000);
  if (GetParam().one_round) {
    write_dialog(GetParam().one_round);
    Driver d(false);
    ASSERT_TRUE(d.load("budget.lua", {}));
    ASSERT_TRUE(d.start());
    d.clear_log();  // the kit's log keeps the lines of the cases before
    auto start = thread_time();
    EXPECT_TRUE(d.click("PushRegel"));
    within += 2 * std::chrono::duration_cast<std::chrono::milliseconds>(thread_time() - start);
  }
  expect_stopped(GetParam(), thread_time, within);
}

const char pattern_too_long[] = "the rule's pattern takes too long and is ended";

INSTANTIATE_TEST_SUITE_P(
    Rules, BoundedInC,
    ::testing::Values(
        Runaway{"RepOfEmptyString", "string.rep('', 1 << 62)", runs_too_long},
        Runaway{"RepOfEmptyStringAndSeparator", "string.rep('', 1 << 62, '')", runs_too_long},
        Runaway{"MoveOfNils", "table.move({}, 1, 1 << 62, 2)", runs_too_long},
        Runaway{"MoveOfNilsToAnotherTable", "table.move({}, 1, 1 << 62, 1, {})", runs_too_long},
        Runaway{"InsertIntoLongTable",
                "table.insert(setmetatable({}, {__len = function() return 1 << 62 end}), 1, 0)",
                runs_too_long},
        Runaway{"FindOnNumberSubject",
                "string.find(1234567890123456789, string.rep('%d*', 30) .. 'x')", pattern_too_long},
        Runaway{"GsubOnNumberSubject",
                "string.gsub(1234567890123456789, string.rep('%d*', 30) .. 'x', '')",
                pattern_too_long},
        // Library functions called in a loop: each call is short, but none
        // runs Lua code, so only the check on their return sees the time.
        Runaway{"PackPaddingInALoop", "while true do string.pack('c60000000', '') end",
                runs_too_long},
        Runaway{"UnpackOfALongFormatInALoop",
                "local f = string.rep('Xi', 25000000) while true do string.unpack(f, '') end",
                runs_too_long},
        Runaway{"PacksizeOfALongFormatInALoop",
                "local f = string.rep('b', 25000000) while true do string.packsize(f) end",
                runs_too_long},
        Runaway{"CollectionOfManyTablesInALoop",
                "local t = {} for i = 1, 1000000 do t[i] = {} end "
                "while true do collectgarbage() end",
                runs_too_long, "local t = {} for i = 1, 1000000 do t[i] = {} end collectgarbage()"},
        Runaway{"QuotedFormatInALoop",
                "local s = string.rep('\\0', 1 << 20) while true do string.format('%q', s) end",
                runs_too_long},
        Runaway{"SubOfALongStringInALoop",
                "local s = string.rep('x', 1 << 26) while true do local t = s:sub(2) end",
                runs_too_long, "local s = string.rep('x', 1 << 26) local t = s:sub(2)"},
        Runaway{"Utf8OffsetInALoop",
                "local s = 'a' .. string.rep('\\x80', 1 << 25) while true do utf8.offset(s, 2) end",
                runs_too_long},
        Runaway{"TonumberOfALongTextInALoop",
                "local s = string.rep('1', 1 << 25) while true do tonumber(s, 36) end",
                runs_too_long, "local s = string.rep('1', 1 << 25) tonumber(s, 36)"},
        // One call that alone would outlast the budget: charged before it starts.
        Runaway{"QuotedFormatOfALongString", "string.format('%q', string.rep('\\0', 1 << 26))",
                runs_too_long},
        Runaway{"HundredLoopingFinalizers",
                "for i = 1, 100 do setmetatable({}, {__gc = function() while true do end end}) end "
                "collectgarbage()",
                runs_too_long}),
    kuvtest::RowName());

// A finalizer that loops and makes the next looping one before: its round
// is ended, and the table it made is never finalized, so the rules after it
// run at once.
TEST(FinalizerChain, EndsWithItsRound) {
  write_dialog(
      "local function f() setmetatable({}, {__gc = f}) while true do end end "
      "setmetatable({}, {__gc = f}) collectgarbage() collectgarbage()");
  Driver d(false);
  ASSERT_TRUE(d.load("budget.lua", {}));
  ASSERT_TRUE(d.start());
  d.clear_log();  // the kit's log keeps the lines of the cases before
  EXPECT_TRUE(d.click("PushRegel"));
  auto count = [&d] {
    int n = 0;
    for (const std::string& line : d.log()) n += line.find("finalizer:") != std::string::npos;
    return n;
  };
  EXPECT_EQ(count(), 1);
  auto start = thread_time();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(d.click("PushDanach"));
  EXPECT_LT(thread_time() - start, std::chrono::milliseconds(1500));
  EXPECT_EQ(count(), 1) << d.log().back();
  EXPECT_EQ(d.integer("Danach", AT_value), 1000000);
}

// Rules within their budget: what they leave in Danach.
struct Outcome {
  const char* name;
  const char* body;
  int danach;
};

class WithinBudget : public ::testing::TestWithParam<Outcome> {};

TEST_P(WithinBudget, RuleRunsWhole) {
  write_dialog(GetParam().body);
  Driver d(false);
  ASSERT_TRUE(d.load("budget.lua", {}));
  ASSERT_TRUE(d.start());
  EXPECT_TRUE(d.click("PushRegel"));
  EXPECT_EQ(d.integer("Danach", AT_value), GetParam().danach);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WithinBudget,
    ::testing::Values(
        // A finalizer runs as a counted call after the rule and sees its table.
        Outcome{"FinalizerSeesItsTable",
                "local t = setmetatable({wert = 41}, {__gc = function(o) Danach.value = o.wert + 1 end}) "
                "t = nil collectgarbage() collectgarbage()",
                42},
        // A __gc put into a metatable after setmetatable is never called (as
        // in Lua), and the kit's objects do not hand out their metatable.
        Outcome{"LaterFinalizerAndObjectsTableOutOfReach",
                "local mt = {} setmetatable({}, mt) mt.__gc = function() while true do end end "
                "collectgarbage() collectgarbage() "
                "Danach.value = type(getmetatable(PushDanach)) == 'string' and 7 or 0",
                7},
        Outcome{"OrdinaryLibraryCalls",
                "local t = table.move({1, 2, 3}, 1, 3, 2) table.insert(t, 1, 9) table.remove(t) "
                "table.sort(t) "
                "Danach.value = #string.rep('ab', 3, ',') * 1000 + #table.concat(t) * 100 + "
                "select('#', table.unpack(t)) * 10 + #(''):rep(5)",
                8000 + 400 + 40},
        Outcome{"OrdinaryPatterns",
                "local a, b = string.find('  Wert 12  ', '^%s*(.-)%s*$') "
                "local w = ('Wert 12'):match('(%d+)') "
                "local n = select(2, ('a,b,c'):gsub(',', ';')) "
                "local k = 0 for _ in ('x y z'):gmatch('%a') do k = k + 1 end "
                "local p = ('a.-b'):find('.-', 1, true) "
                "Danach.value = tonumber(w) * 1000 + n * 100 + k * 10 + p",
                12000 + 200 + 30 + 2}),
    kuvtest::RowName());

// Time the program spends in a call from a rule is the program's, not the
// rule's.
void Schlaf() {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3500);
  while (std::chrono::steady_clock::now() < until) {}
}

TEST(RuleBudgetTime, CallsIntoTheProgramDoNotCount) {
  kuvtest::write_file(
      kuvtest::test_folder() + "/budget.lua",
      "dialog \"BUDGET\" {\n"
      "  variable \"Danach\" { value = 0 },\n"
      "  window \"FA\" { visible = true,\n"
      "    pushbutton \"PushRegel\" { xleft = 0, ytop = 0, width = 10, height = 10,\n"
      "      on_select = function(self) Schlaf() Danach.value = 5 end },\n"
      "  },\n"
      "}\n"
      "extern \"Schlaf\" \"void()\"\n");
  Driver d(false);
  ASSERT_TRUE(d.load("budget.lua", {{"Schlaf", reinterpret_cast<DM_FuncPtr>(&Schlaf)}}));
  ASSERT_TRUE(d.start());
  EXPECT_TRUE(d.click("PushRegel"));
  EXPECT_EQ(d.integer("Danach", AT_value), 5);
}

// The program writes a text of its own width back, whatever the variable or
// the text passed held.
void Lang(char** text) {
  std::memset(*text, 'L', 200);
  (*text)[200] = 0;
}
int LangKopie(char* text) {
  std::memset(text, 'K', 300);
  text[300] = 0;
  return static_cast<int>(std::strlen(text));
}

TEST(KitTextBuffers, HoldWhatTheProgramWritesBack) {
  write_dialog("Lang(Text) Danach.value = LangKopie('')");
  Driver d(false);
  ASSERT_TRUE(d.load("budget.lua", {{"Lang", reinterpret_cast<DM_FuncPtr>(&Lang)},
                                    {"LangKopie", reinterpret_cast<DM_FuncPtr>(&LangKopie)}}));
  ASSERT_TRUE(d.start());
  EXPECT_TRUE(d.click("PushRegel"));
  EXPECT_EQ(d.text("Text", AT_value), std::string(200, 'L'));
  EXPECT_EQ(d.integer("Danach", AT_value), 300);
}

}  // namespace
