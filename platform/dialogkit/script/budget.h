// The budget of the rules: every rule (and the loading of the dialog file),
// with the protected calls and finalizers it runs, may take a bounded number
// of Lua instructions and a bounded time, and the Lua state's memory is
// capped. A rule that breaks a bound is stopped: the error cannot be caught
// by the rule itself, and the break is logged with the file and line.
#pragma once
#include <chrono>
#include <string>

struct lua_State;

namespace dialogkit {

// The time a rule is charged: the processor time of the thread that runs
// it. A loaded machine that gives the thread no turn for a while does not
// end a rule that computes little; a runaway rule still spends its own time.
struct RuleClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<RuleClock>;
  static constexpr bool is_steady = true;
  static time_point now() noexcept;
};

// A fresh Lua state whose allocator counts its memory against the cap.
lua_State* new_budgeted_state();

// Installs the budget on the state after its libraries are opened: the hook
// that counts the instructions and checks the time on every return, the
// library functions charged by their arguments, the bounded string pattern
// functions and the deferred finalizers of setmetatable.
void install_budget(lua_State* L);

// The budget of one rule, from its start to its end. A rule that runs inside
// another's call into the program gets a budget of its own; the outer one
// goes on afterwards.
class RuleBudget {
 public:
  RuleBudget();
  ~RuleBudget();
  RuleBudget(const RuleBudget&) = delete;
  RuleBudget& operator=(const RuleBudget&) = delete;
  // Why the rule was stopped, with the file and line where it was stopped, or
  // else the place given (the rule's own file and line); "" when it broke no
  // bound. status is the rule's Lua status (a memory error is a break too).
  std::string broken(const std::string& place, int status) const;
};

// Time spent outside the rule (in a call into the program, in a modal box)
// while this lives does not count against the rule's time.
class OutsideBudget {
 public:
  OutsideBudget();
  ~OutsideBudget();
  OutsideBudget(const OutsideBudget&) = delete;
  OutsideBudget& operator=(const OutsideBudget&) = delete;

 private:
  RuleClock::time_point start_;
};

// Runs the finalizers of the tables collected since the last call, each as
// a protected call with a budget of its own; errors and breaks are logged.
void run_finalizers(lua_State* L);

}  // namespace dialogkit
