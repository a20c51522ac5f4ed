// The budget of the rules: instructions and time per rule, the Lua state's
// memory cap, string patterns whose backtracking could outlast the budget,
// and finalizers that run as protected calls instead of inside the
// collector (where Lua runs no hooks, so nothing could stop them), the
// finalizers of one round under one budget.
//
// The time is checked in the count hook and on the return of every
// function, the library's C functions too, so that a rule that calls a
// function in a loop is ended after the call that passes its time, whatever
// the function. A library function whose one call could itself outlast the
// budget (string.rep of empty pieces, table.move of nils, string.format's
// %q, the pack formats and their kin) is charged by its arguments before it
// starts, and stopped there when the charge is more than is left.
//
// A rule that breaks a bound is stopped for good: from the break on, the
// hook raises the error again at every instruction, so that no pcall or
// xpcall of the rule can catch it and go on.
#include "budget.h"

#include <lua5.4/lauxlib.h>
#include <lua5.4/lua.h>

#include <time.h>

#include <cstdlib>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "model/model.h"

namespace dialogkit {

// The CPU time of the calling thread, the clock of a rule's time budget.
RuleClock::time_point RuleClock::now() noexcept {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return time_point(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec));
}

namespace {

using Clock = RuleClock;

constexpr int instruction_check = 1000;         // instructions between two checks
constexpr int instruction_checks_max = 100000;  // checks before the rule is ended
constexpr Clock::duration rule_time = std::chrono::seconds(3);
constexpr size_t memory_cap = size_t(256) << 20;  // bytes of the Lua state
constexpr double copy_bytes_per_unit = 16;        // bytes string.rep copies per instruction charged
// Instructions charged per character for the library's loops in C that
// take longer per character than an instruction: an item of a pack format,
// a character string.format writes quoted (a control character takes a
// formatted escape of its own).
constexpr double format_item_units = 5;
constexpr double quoted_character_units = 48;
// Time between two readings of the thread's processor time: a reading
// costs a system call, while the coarse wall clock that gates it costs
// little, and the thread cannot have spent more of its own time than has
// passed on the wall.
constexpr std::chrono::milliseconds time_reading_gap(5);
// Backtracking steps a pattern may take at most, by the estimate below.
constexpr double pattern_steps_max = 1e8;

const char sentinel_meta[] = "dialogkit.finalizer";
const char sentinels_key[] = "dialogkit.finalizable";  // table -> its sentinel, weak keys
const char pending_key[] = "dialogkit.pending";        // tables collected, to finalize

const char too_long[] = "the rule runs too long and is ended";
const char too_much_memory[] = "the rule uses too much memory and is ended";
const char pattern_too_long[] = "the rule's pattern takes too long and is ended";

// The budget of the running rule.
struct Budget {
  bool active = false;
  int checks = 0;
  Clock::time_point start{};
  Clock::duration outside{0};
  std::chrono::nanoseconds last_reading{0};  // coarse wall time of the last time reading
  bool broken = false;
  std::string reason;  // with the file and line when known
  bool placed = false;
  bool refused = false;  // the allocator refused the rule memory
  size_t refused_size = 0;  // the block it refused
};

Budget current;
size_t memory_used = 0;
lua_State* budget_state = nullptr;

// The hook: counts the instructions and the time of the running rule, and
// checks the time on each return; once the rule has broken a bound it
// raises at every instruction and return.
void budget_hook(lua_State* L, lua_Debug* ar);

constexpr int hook_mask = LUA_MASKCOUNT | LUA_MASKRET;

// Sets the hook at the normal interval of checks.
void normal_hook(lua_State* L) { lua_sethook(L, budget_hook, hook_mask, instruction_check); }

// The coarse monotonic wall clock, cheap to read.
std::chrono::nanoseconds coarse_wall() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Whether the running rule has spent its time (time outside the script not
// counted). The thread's time is read only when time_reading_gap has passed
// on the wall since the last reading: until then the rule cannot have spent
// more than that gap beyond what the last reading found.
bool out_of_time() {
  const std::chrono::nanoseconds wall = coarse_wall();
  if (wall - current.last_reading < time_reading_gap) return false;
  current.last_reading = wall;
  return Clock::now() - current.start - current.outside > rule_time;
}

// "file:line: " of the function at the stack level, as luaL_where gives it,
// without allocating in the Lua state; "" when there is none.
std::string place_of(lua_State* L, int level) {
  lua_Debug ar;
  if (!lua_getstack(L, level, &ar) || !lua_getinfo(L, "Sl", &ar) || ar.currentline <= 0) return "";
  return std::string(ar.short_src) + ":" + std::to_string(ar.currentline) + ": ";
}

// "file:line: " of the innermost function from the stack level on that has
// a line (a C function has none: its caller's line is given); "" when none
// has.
std::string place_from(lua_State* L, int level) {
  lua_Debug ar;
  for (; lua_getstack(L, level, &ar); ++level) {
    std::string w = place_of(L, level);
    if (!w.empty()) return w;
  }
  return "";
}

// Notes the break; level is the stack level from which the line is
// reported (-1: none can be had).
void note_break(lua_State* L, const char* text, int level) {
  if (current.broken) return;
  current.broken = true;
  std::string w = L && level >= 0 ? place_from(L, level) : std::string();
  current.reason = w + text;
  current.placed = !w.empty();
  if (L) lua_sethook(L, budget_hook, hook_mask, 1);
}

// Raises the break as a memory error: the state refuses every allocation of
// a broken rule, and a memory error, unlike others, runs no message handler
// of an xpcall (one would run without hooks here, out of reach).
[[noreturn]] void raise_break(lua_State* L) {
  lua_newuserdatauv(L, 16, 0);
  lua_pushstring(L, current.reason.c_str());  // not reached while refused
  lua_error(L);
  std::abort();
}

// The hook of a rule: breaks it once it has run too many checks (counted
// on the count event) or too long (time outside the script not counted),
// and gives a break without a place the line where the rule goes on.
void budget_hook(lua_State* L, lua_Debug* ar) {
  if (!current.active) return;
  if (!current.broken) {
    const bool counted = ar->event == LUA_HOOKCOUNT;
    if (counted) ++current.checks;
    bool over = (counted && current.checks > instruction_checks_max) || out_of_time();
    if (!over) return;
    note_break(L, too_long, 0);  // in a hook the running function is level 0
  } else if (!current.placed) {
    // A break without a place (the memory cap) gets the line where the rule
    // goes on after catching it.
    std::string w = place_from(L, 0);
    if (!w.empty()) {
      current.reason = w + current.reason;
      current.placed = true;
    }
  }
  raise_break(L);
}

// The allocator: counts the state's bytes and refuses what goes over the
// cap. Lua asks once more after a full collection; a rule refused a second
// time (after that collection, or when it asks again after catching the
// first refusal) needs more than the cap and breaks its budget. A rule
// whose collection made the room is given the block and starts afresh: the
// garbage of a rule that works through large texts is no memory it needs.
void* budget_alloc(void*, void* block, size_t old_size, size_t new_size) {
  size_t old = block ? old_size : 0;  // without a block the size is a type code
  if (new_size == 0) {
    std::free(block);
    memory_used -= old;
    return nullptr;
  }
  // A broken rule gets nothing more (see raise_break).
  if (current.active && current.broken && new_size > old) return nullptr;
  // Only a rule is refused: the kit's own pushes outside a rule are few and
  // small, and a refusal there could not be caught.
  if (current.active && new_size > old && memory_used - old + new_size > memory_cap) {
    if (current.refused) note_break(budget_state, too_much_memory, -1);
    current.refused = true;
    current.refused_size = new_size;
    return nullptr;
  }
  void* grown = std::realloc(block, new_size);
  if (grown) {
    memory_used = memory_used - old + new_size;
    if (current.refused && new_size >= current.refused_size) current.refused = false;
  }
  return grown;
}

// The end of the character class that starts at p[i], as Lua's matcher
// reads it.
size_t class_end(const char* p, size_t len, size_t i) {
  char c = p[i++];
  if (c == '%') return i < len ? i + 1 : i;
  if (c != '[') return i;
  if (i < len && p[i] == '^') ++i;
  do {
    if (i >= len) return len;
    if (p[i++] == '%' && i < len) ++i;
  } while (i < len && p[i] != ']');
  return i < len ? i + 1 : len;
}

// An upper estimate of the backtracking steps of a pattern on a subject of
// n characters: each repeated item may try every position of the subject
// for every try of the items before it, an optional one two ways, and an
// unanchored pattern starts at every position.
double pattern_steps(size_t n, const char* p, size_t len) {
  const double positions = double(n) + 1;
  double steps = positions;
  size_t i = 0;
  if (len > 0 && p[0] == '^') {
    steps = 1;
    i = 1;
  }
  while (i < len && steps <= pattern_steps_max) {
    char c = p[i];
    if (c == '(' || c == ')' || (c == '$' && i + 1 == len)) {
      ++i;
      continue;
    }
    if (c == '%' && i + 1 < len) {
      char e = p[i + 1];
      if (e == 'b') {  // a balance scans forward from each try
        steps *= positions;
        i += 4;
        continue;
      }
      if (e == 'f') {
        i = i + 2 < len ? class_end(p, len, i + 2) : len;
        continue;
      }
      if (e >= '0' && e <= '9') {  // a back reference compares a capture
        steps *= positions;
        i += 2;
        continue;
      }
    }
    size_t end = class_end(p, len, i);
    if (end < len && (p[end] == '*' || p[end] == '+' || p[end] == '-')) {
      steps *= positions;
      ++end;
    } else if (end < len && p[end] == '?') {
      steps *= 2;
      ++end;
    }
    i = end;
  }
  return steps;
}

// string.find, match, gmatch and gsub: the original (upvalue 1) when the
// pattern's estimate stays within the bound, else the rule is stopped.
// Calls the original function (upvalue 1) with the arguments as they stand
// and answers what it answers.
int call_original(lua_State* L) {
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

// Charges the running rule for work that a library function does in C
// without running Lua code (one unit per element moved, copy made or
// character scanned, as one instruction each). Work beyond what is left of
// the budget stops the rule before the function starts; level is the stack
// level whose line is reported.
void charge(lua_State* L, double units, int level) {
  if (!current.active) return;
  if (current.broken) raise_break(L);
  double left = double(instruction_checks_max - current.checks) * instruction_check;
  if (units > left || out_of_time()) {
    note_break(L, too_long, level);
    raise_break(L);
  }
  current.checks += static_cast<int>(units / instruction_check);
}

// The length of a string argument (a number counts as its text), 0 for
// any other value.
size_t text_length(lua_State* L, int index) {
  int t = lua_type(L, index);
  if (t != LUA_TSTRING && t != LUA_TNUMBER) return 0;
  size_t n = 0;
  lua_tolstring(L, index, &n);
  return n;
}

// string.find, match, gmatch and gsub: the original (upvalue 1) when the
// pattern's estimate stays within the bound, else the rule is stopped. A
// number subject or pattern is taken as its text first, as Lua takes it;
// the scan of the subject is charged to the rule.
int bounded_pattern(lua_State* L) {
  bool plain = lua_toboolean(L, lua_upvalueindex(2)) && lua_toboolean(L, 4);  // find's plain flag
  for (int i : {1, 2})
    if (lua_type(L, i) == LUA_TNUMBER) lua_tolstring(L, i, nullptr);
  if (lua_type(L, 1) == LUA_TSTRING && lua_type(L, 2) == LUA_TSTRING) {
    size_t n = 0, len = 0;
    lua_tolstring(L, 1, &n);
    const char* p = lua_tolstring(L, 2, &len);
    if (!plain && pattern_steps(n, p, len) > pattern_steps_max) {
      if (!current.active) return luaL_error(L, "%s", pattern_too_long);
      note_break(L, pattern_too_long, 1);
      raise_break(L);
    }
    charge(L, double(n), 1);
  }
  return call_original(L);
}

// string.rep(s, n, sep): the result's length is bounded by the memory cap
// and the copies are charged to the rule. Copies of empty pieces allocate
// nothing, so only the charge bounds them: one unit per copy. Other copies
// are bounded by the memory cap already and are charged by the bytes they
// make, copy_bytes_per_unit to one unit, so that a rule that grows its
// memory meets the memory cap rather than the instruction budget.
int bounded_rep(lua_State* L) {
  int is_integer = 0;
  lua_Integer n = lua_tointegerx(L, 2, &is_integer);
  if (current.active && is_integer && n > 0) {
    double units = double(text_length(L, 1)) + double(text_length(L, 3));
    if (units > 0 && double(n) * units > double(memory_cap)) {
      note_break(L, too_much_memory, 1);
      raise_break(L);
    }
    charge(L, units > 0 ? double(n) * units / copy_bytes_per_unit : double(n), 1);
  }
  return call_original(L);
}

// The length of table argument 1 as the table functions take it (its __len
// runs when it has one), 0 when it is no table.
double table_length(lua_State* L) {
  if (lua_type(L, 1) != LUA_TTABLE) return 0;
  if (luaL_getmetafield(L, 1, "__len") == LUA_TNIL) return double(lua_rawlen(L, 1));
  lua_pop(L, 1);
  int is_integer = 0;
  lua_len(L, 1);
  lua_Integer n = lua_tointegerx(L, -1, &is_integer);
  lua_pop(L, 1);
  return is_integer && n > 0 ? double(n) : 0;
}

// An integer argument, or the default when it is absent (nil); false when
// it is something else (the original then raises its own error).
bool integer_argument(lua_State* L, int index, double fallback, double& value) {
  if (lua_isnoneornil(L, index)) {
    value = fallback;
    return true;
  }
  int is_integer = 0;
  lua_Integer v = lua_tointegerx(L, index, &is_integer);
  value = double(v);
  return is_integer != 0;
}

// table.move(a, f, e, t, a2): the e - f + 1 elements moved are charged,
// nils too (moving them allocates nothing).
int bounded_move(lua_State* L) {
  double f = 0, e = 0;
  if (integer_argument(L, 2, 0, f) && integer_argument(L, 3, 0, e) && e >= f)
    charge(L, e - f + 1, 1);
  return call_original(L);
}

// table.concat(t, sep, i, j) and table.unpack(t, i, j): the elements i..j
// are charged.
int bounded_range(lua_State* L) {
  const int first = lua_toboolean(L, lua_upvalueindex(2)) ? 3 : 2;  // concat has sep first
  double i = 0, j = 0;
  bool integers = integer_argument(L, first, 1, i);
  if (integers && lua_isnoneornil(L, first + 1)) j = table_length(L);
  else integers = integers && integer_argument(L, first + 1, 0, j);
  if (integers && j >= i) charge(L, j - i + 1, 1);
  return call_original(L);
}

// table.insert, table.remove and table.sort: the elements of the table
// (moved or compared) are charged.
int bounded_table(lua_State* L) {
  charge(L, table_length(L), 1);
  return call_original(L);
}

// string.upper, lower, reverse, utf8.len and utf8.offset: the characters of
// the subject are charged.
int bounded_scan(lua_State* L) {
  charge(L, double(text_length(L, 1)), 1);
  return call_original(L);
}

// The length of a string argument, 0 for any other value (a number is
// left as it is: string.format writes a number otherwise than its text).
double string_length(lua_State* L, int index) {
  return lua_type(L, index) == LUA_TSTRING ? double(lua_rawlen(L, index)) : 0;
}

// string.format(fmt, ...): the format's characters and those of the text
// arguments are charged, quoted_character_units each when the format
// quotes (%q), one each else.
int bounded_format(lua_State* L) {
  size_t len = 0;
  const char* f = lua_type(L, 1) == LUA_TSTRING ? lua_tolstring(L, 1, &len) : nullptr;
  const double per = f && memmem(f, len, "%q", 2) ? quoted_character_units : 1;
  double units = double(len);
  for (int i = 2, n = lua_gettop(L); i <= n; ++i) units += per * string_length(L, i);
  charge(L, units, 1);
  return call_original(L);
}

// The sizes a pack format names (the digits after its options, "c60" 60),
// summed: a fixed-size text is padded byte by byte.
double format_sizes(const char* f, size_t len) {
  double sum = 0, size = 0;
  for (size_t i = 0; i < len; ++i) {
    if (f[i] >= '0' && f[i] <= '9') {
      size = size * 10 + (f[i] - '0');
    } else {
      sum += size;
      size = 0;
    }
  }
  return sum + size;
}

// string.pack, string.unpack and string.packsize: format_item_units for
// each character of the format (argument 1), and for pack the sizes it
// names and the texts it packs, for unpack the data it reads.
int bounded_pack(lua_State* L) {
  size_t len = 0;
  const char* f = lua_type(L, 1) == LUA_TSTRING ? lua_tolstring(L, 1, &len) : nullptr;
  double units = double(len) * format_item_units;
  if (f && lua_toboolean(L, lua_upvalueindex(2))) units += format_sizes(f, len);
  for (int i = 2, n = lua_gettop(L); i <= n; ++i) units += string_length(L, i);
  charge(L, units, 1);
  return call_original(L);
}

// The round of finalizers running now (0: none; a table made then is the
// round's), and the rounds that broke their budget: the tables they made
// are never finalized, so that a finalizer that loops and makes the next
// one cannot stall every later rule.
long finalizer_round = 0;
long finalizer_rounds = 0;
std::unordered_set<long> broken_rounds;

// The sentinel of a table with a finalizer is collected with it (it lives
// only in a weak-keyed table under the table): it queues the table, which
// it still holds, with the round that made it, for run_finalizers. Nothing
// of the rules runs here.
int sentinel_gc(lua_State* L) {
  if (lua_getiuservalue(L, 1, 1) != LUA_TTABLE) return 0;
  long made_in = 0;
  std::memcpy(&made_in, lua_touserdata(L, 1), sizeof made_in);
  if (lua_getfield(L, LUA_REGISTRYINDEX, pending_key) != LUA_TTABLE) return 0;
  auto n = static_cast<lua_Integer>(lua_rawlen(L, -1));
  lua_pushvalue(L, -2);
  lua_rawseti(L, -2, n + 1);
  lua_pushinteger(L, made_in);
  lua_rawseti(L, -2, n + 2);
  return 0;
}

// setmetatable(t, mt): a metatable with __gc is set without it, so that the
// collector never runs the finalizer itself; a sentinel queues the table for
// run_finalizers instead, which calls the __gc the metatable holds then.
int deferred_setmetatable(lua_State* L) {
  bool defer = false;
  if (lua_type(L, 1) == LUA_TTABLE && lua_type(L, 2) == LUA_TTABLE) {
    lua_pushliteral(L, "__gc");
    defer = lua_rawget(L, 2) != LUA_TNIL;
    lua_pop(L, 1);
  }
  if (!defer) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
  }
  lua_settop(L, 2);
  if (luaL_getmetafield(L, 1, "__metatable") != LUA_TNIL)
    return luaL_error(L, "cannot change a protected metatable");
  lua_pushliteral(L, "__gc");
  lua_rawget(L, 2);  // 3: the finalizer
  lua_pushliteral(L, "__gc");
  lua_pushnil(L);
  lua_rawset(L, 2);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushvalue(L, 1);
  lua_pushvalue(L, 2);
  lua_call(L, 2, 0);
  lua_pushliteral(L, "__gc");
  lua_pushvalue(L, 3);
  lua_rawset(L, 2);
  lua_getfield(L, LUA_REGISTRYINDEX, sentinels_key);
  lua_pushvalue(L, 1);
  void* sentinel = lua_newuserdatauv(L, sizeof finalizer_round, 1);
  std::memcpy(sentinel, &finalizer_round, sizeof finalizer_round);
  lua_pushvalue(L, 1);
  lua_setiuservalue(L, -2, 1);
  luaL_setmetatable(L, sentinel_meta);
  lua_rawset(L, -3);
  lua_settop(L, 1);
  return 1;
}

// Replaces a function of a library table by a closure over the original.
void wrap(lua_State* L, int table, const char* name, lua_CFunction f, bool flag) {
  lua_getfield(L, table, name);
  lua_pushboolean(L, flag);
  lua_pushcclosure(L, f, 2);
  lua_setfield(L, table, name);
}

}  // namespace

// A new script state whose memory the budget's allocator counts and caps.
lua_State* new_budgeted_state() { return lua_newstate(budget_alloc, nullptr); }

// Puts the budget into state L: the count hook, bounded forms of the string
// and table functions, and the deferred finalizers of setmetatable.
void install_budget(lua_State* L) {
  budget_state = L;
  normal_hook(L);
  lua_getglobal(L, "string");
  int s = lua_gettop(L);
  wrap(L, s, "find", bounded_pattern, true);
  for (const char* name : {"match", "gmatch", "gsub"}) wrap(L, s, name, bounded_pattern, false);
  wrap(L, s, "rep", bounded_rep, false);
  for (const char* name : {"upper", "lower", "reverse"}) wrap(L, s, name, bounded_scan, false);
  wrap(L, s, "format", bounded_format, false);
  wrap(L, s, "pack", bounded_pack, true);
  for (const char* name : {"unpack", "packsize"}) wrap(L, s, name, bounded_pack, false);
  lua_pop(L, 1);
  lua_getglobal(L, "utf8");
  for (const char* name : {"len", "offset"}) wrap(L, lua_gettop(L), name, bounded_scan, false);
  lua_pop(L, 1);
  lua_getglobal(L, "table");
  int t = lua_gettop(L);
  wrap(L, t, "move", bounded_move, false);
  wrap(L, t, "concat", bounded_range, true);
  wrap(L, t, "unpack", bounded_range, false);
  for (const char* name : {"insert", "remove", "sort"}) wrap(L, t, name, bounded_table, false);
  lua_pop(L, 1);
  lua_pushglobaltable(L);
  wrap(L, lua_gettop(L), "setmetatable", deferred_setmetatable, false);
  lua_pop(L, 1);
  luaL_newmetatable(L, sentinel_meta);
  lua_pushcfunction(L, sentinel_gc);
  lua_setfield(L, -2, "__gc");
  lua_pop(L, 1);
  lua_newtable(L);
  lua_newtable(L);
  lua_pushliteral(L, "k");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  lua_setfield(L, LUA_REGISTRYINDEX, sentinels_key);
  lua_newtable(L);
  lua_setfield(L, LUA_REGISTRYINDEX, pending_key);
}

namespace {
// The budgets of the rules that this rule runs inside, innermost last.
std::vector<Budget> outer_budgets;
}  // namespace

// Starts a rule's budget; the budget of the rule around it waits until this
// one ends.
RuleBudget::RuleBudget() {
  outer_budgets.push_back(current);
  current = Budget{};
  current.active = true;
  current.start = Clock::now();
  if (budget_state) normal_hook(budget_state);
}

// Ends the rule's budget; the outer rule's goes on.
RuleBudget::~RuleBudget() {
  current = outer_budgets.back();
  outer_budgets.pop_back();
  if (budget_state) normal_hook(budget_state);
}

// Why the rule was broken, with place before it unless it has its own; ""
// when it ran within its budget (status: the rule's result).
std::string RuleBudget::broken(const std::string& place, int status) const {
  // A rule that ends in an error after being refused memory (Lua's buffers
  // raise an ordinary error then) ran out of its memory too.
  bool out_of_memory = status == LUA_ERRMEM || (status != LUA_OK && current.refused);
  if (!current.broken && out_of_memory) return place + " " + too_much_memory;
  if (!current.broken) return std::string();
  return current.placed || place.empty() ? current.reason : place + " " + current.reason;
}

// Time spent while this lives (outside the script) does not count for the
// running rule.
OutsideBudget::OutsideBudget() : start_(Clock::now()) {}

// Adds the time spent to the running rule's time outside the script.
OutsideBudget::~OutsideBudget() {
  if (current.active) current.outside += Clock::now() - start_;
}

// Runs the finalizers queued since the last round under one budget; those
// of tables made in a broken round never run.
void run_finalizers(lua_State* L) {
  if (finalizer_round != 0) return;  // a rule run from a finalizer's call
  int top = lua_gettop(L);
  if (lua_getfield(L, LUA_REGISTRYINDEX, pending_key) != LUA_TTABLE || lua_rawlen(L, -1) == 0) {
    lua_settop(L, top);
    return;
  }
  // Finalizers that queue further tables leave them for the next round.
  lua_newtable(L);
  lua_setfield(L, LUA_REGISTRYINDEX, pending_key);
  int list = lua_gettop(L);
  lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, list));
  // The whole round runs under one budget; once a finalizer has broken it,
  // the round's other finalizers do not run.
  const long round = ++finalizer_rounds;
  RuleBudget budget;
  for (lua_Integer i = 1; i + 1 <= n && budget.broken("", LUA_OK).empty(); i += 2) {
    lua_settop(L, list);
    lua_rawgeti(L, list, i);
    lua_rawgeti(L, list, i + 1);
    const long made_in = static_cast<long>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    if (broken_rounds.count(made_in) != 0) continue;
    if (!lua_getmetatable(L, -1)) continue;
    lua_pushliteral(L, "__gc");
    if (lua_rawget(L, -2) != LUA_TFUNCTION) continue;
    lua_pushvalue(L, list + 1);
    finalizer_round = round;
    int rc = lua_pcall(L, 1, 0, 0);
    finalizer_round = 0;
    if (rc != LUA_OK) {
      std::string why = budget.broken("", LUA_ERRRUN);
      if (why.empty()) why = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(error object)";
      log_line("finalizer: %s", why.substr(0, why.find('\n')).c_str());
    }
  }
  if (!budget.broken("", LUA_OK).empty()) broken_rounds.insert(round);
  lua_settop(L, top);
}

}  // namespace dialogkit
