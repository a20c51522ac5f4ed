// Reads the binary dump of a compiled Lua 5.4 chunk (lua_dump with its
// debug information) and follows each function's accesses to the _ENV
// upvalue. Lua 5.4 compiles a global of a constant name as GETTABUP or
// SETTABUP on _ENV; when the function's constant table has grown past what
// an instruction's operand reaches, as GETUPVAL of _ENV into a register,
// LOADK of the name into another, and GETTABLE or SETTABLE on the two.
#include "lua_globals.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <set>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace kuvtest {
namespace {

// The opcodes of Lua 5.4 this reader tells apart (lopcodes.h's order).
enum Opcode : int {
  op_loadk = 3,
  op_loadkx = 4,
  op_lfalseskip = 6,
  op_getupval = 9,
  op_setupval = 10,
  op_gettabup = 11,
  op_gettable = 12,
  op_getfield = 14,
  op_settabup = 15,
  op_settable = 16,
  op_seti = 17,
  op_setfield = 18,
  op_self = 20,
  op_mmbin = 46,
  op_mmbink = 48,
  op_close = 54,
  op_tbc = 55,
  op_jmp = 56,
  op_eq = 57,
  op_test = 66,
  op_testset = 67,
  op_return = 70,
  op_return1 = 72,
  op_forloop = 73,
  op_forprep = 74,
  op_tforprep = 75,
  op_tforloop = 77,
  op_setlist = 78,
  op_varargprep = 81,
  op_extraarg = 82,
};

// The fields of one instruction (iABC, iABx, iAx and isJ forms).
struct Instruction {
  uint32_t code;
  int op() const { return static_cast<int>(code & 0x7F); }
  int a() const { return static_cast<int>((code >> 7) & 0xFF); }
  bool k() const { return ((code >> 15) & 1) != 0; }
  int b() const { return static_cast<int>((code >> 16) & 0xFF); }
  int c() const { return static_cast<int>((code >> 24) & 0xFF); }
  int bx() const { return static_cast<int>(code >> 15); }
  int ax() const { return static_cast<int>(code >> 7); }
  int sj() const { return static_cast<int>(code >> 7) - 16777215; }
};

// One compiled function as far as the walk needs it.
struct Function {
  int line_defined = 0;
  std::vector<uint32_t> code;
  std::vector<std::string> constants;  // string constants; others empty
  std::vector<bool> is_string;
  std::vector<Function> protos;
  std::vector<signed char> line_info;
  std::vector<std::pair<int, int>> abs_line_info;  // (pc, line)
  std::vector<std::string> upvalue_names;
};

// A cursor over the dump; any read past its end marks it failed.
class DumpReader {
 public:
  explicit DumpReader(const std::string& bytes) : bytes_(bytes) {}
  bool failed() const { return failed_; }

  // One byte.
  int byte() {
    if (at_ >= bytes_.size()) {
      failed_ = true;
      return 0;
    }
    return static_cast<unsigned char>(bytes_[at_++]);
  }
  // A size in 7-bit groups, most significant first, the last one marked.
  size_t size() {
    size_t x = 0;
    for (int n = 0; n < 10 && !failed_; ++n) {
      const int b = byte();
      x = (x << 7) | static_cast<size_t>(b & 0x7F);
      if (b & 0x80) return x;
    }
    failed_ = true;
    return 0;
  }
  // Skips n bytes.
  void skip(size_t n) {
    if (bytes_.size() - at_ < n) {
      failed_ = true;
      at_ = bytes_.size();
    } else {
      at_ += n;
    }
  }
  // A string: its size plus one, then its bytes (size 0: none).
  std::string text() {
    const size_t n = size();
    if (n == 0 || failed_) return std::string();
    if (bytes_.size() - at_ < n - 1) {
      failed_ = true;
      return std::string();
    }
    std::string s = bytes_.substr(at_, n - 1);
    at_ += n - 1;
    return s;
  }
  // A little-endian 32-bit instruction.
  uint32_t word() {
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w |= static_cast<uint32_t>(byte()) << (8 * i);
    return w;
  }
  // Whether the next bytes are these.
  bool expect(const char* what, size_t n) {
    if (bytes_.size() - at_ < n || std::memcmp(bytes_.data() + at_, what, n) != 0) return false;
    at_ += n;
    return true;
  }

 private:
  const std::string& bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};

// Reads one function of the dump and, recursively, those it defines.
void read_function(DumpReader& in, Function& f, int depth) {
  if (depth > 200) {
    in.skip(static_cast<size_t>(-1));
    return;
  }
  in.text();  // the source name
  f.line_defined = static_cast<int>(in.size());
  in.size();   // the last line
  in.skip(3);  // parameters, vararg flag, stack size
  const size_t code = in.size();
  for (size_t i = 0; i < code && !in.failed(); ++i) f.code.push_back(in.word());
  const size_t constants = in.size();
  for (size_t i = 0; i < constants && !in.failed(); ++i) {
    const int tag = in.byte();
    if (tag == 0x04 || tag == 0x14) {  // short and long strings
      f.constants.push_back(in.text());
      f.is_string.push_back(true);
      continue;
    }
    if (tag == 0x03 || tag == 0x13) in.skip(8);  // integer, float
    f.constants.emplace_back();
    f.is_string.push_back(false);
  }
  const size_t upvalues = in.size();
  in.skip(3 * upvalues);
  const size_t protos = in.size();
  for (size_t i = 0; i < protos && !in.failed(); ++i) {
    f.protos.emplace_back();
    read_function(in, f.protos.back(), depth + 1);
  }
  const size_t lines = in.size();
  for (size_t i = 0; i < lines && !in.failed(); ++i)
    f.line_info.push_back(static_cast<signed char>(in.byte()));
  const size_t abs_lines = in.size();
  for (size_t i = 0; i < abs_lines && !in.failed(); ++i) {
    const int pc = static_cast<int>(in.size());
    f.abs_line_info.emplace_back(pc, static_cast<int>(in.size()));
  }
  const size_t locals = in.size();
  for (size_t i = 0; i < locals && !in.failed(); ++i) {
    in.text();
    in.size();
    in.size();
  }
  const size_t upvalue_names = in.size();
  for (size_t i = 0; i < upvalue_names && !in.failed(); ++i) f.upvalue_names.push_back(in.text());
}

// The source line of the instruction at pc: from the last absolute line at
// or before it, the relative steps of the instructions after that.
int line_of(const Function& f, int pc) {
  int base_pc = -1;
  int line = f.line_defined;
  for (const auto& [at, abs] : f.abs_line_info) {
    if (at > pc) break;
    base_pc = at;
    line = abs;
  }
  for (int i = base_pc + 1; i <= pc && i < static_cast<int>(f.line_info.size()); ++i)
    line += f.line_info[i];
  return line;
}

// The pcs a jump of the function lands on; what a register held before
// one of them may not hold on every way there.
std::set<int> jump_targets(const Function& f) {
  std::set<int> targets;
  for (int pc = 0; pc < static_cast<int>(f.code.size()); ++pc) {
    const Instruction i{f.code[pc]};
    const int op = i.op();
    if (op == op_jmp) targets.insert(pc + 1 + i.sj());
    if (op == op_lfalseskip || (op >= op_eq && op <= op_testset)) targets.insert(pc + 2);
    if (op == op_forloop || op == op_tforloop) targets.insert(pc + 1 - i.bx());
    if (op == op_forprep) targets.insert(pc + 2 + i.bx());
    if (op == op_tforprep) targets.insert(pc + 1 + i.bx());
  }
  return targets;
}

// Whether the instruction leaves every register as it was (stores, jumps,
// tests, returns); every other one writes its register A and may write
// those above it.
bool writes_no_register(int op) {
  return op == op_setupval || (op >= op_settabup && op <= op_setfield) ||
         (op >= op_mmbin && op <= op_mmbink) || op == op_close || op == op_tbc || op == op_jmp ||
         (op >= op_eq && op <= op_test) || (op >= op_return && op <= op_return1) ||
         op == op_setlist || op == op_varargprep || op == op_extraarg;
}

// Adds the function's accesses to globals by name, then its inner functions'.
void walk(const Function& f, std::vector<GlobalUse>& uses) {
  const auto is_env = [&](int upvalue) {
    return upvalue < static_cast<int>(f.upvalue_names.size()) && f.upvalue_names[upvalue] == "_ENV";
  };
  const auto string_constant = [&](int index, std::string& name) {
    if (index < 0 || index >= static_cast<int>(f.constants.size()) || !f.is_string[index])
      return false;
    name = f.constants[index];
    return true;
  };
  std::set<int> env_registers;                // registers holding _ENV
  std::map<int, std::string> name_registers;  // registers holding a string constant
  // A name register counts as a key only above the _ENV register: loaded
  // after it, a temporary, not a local that holds a string.
  const auto key_of = [&](int env, int key, std::string& name) {
    const auto it = name_registers.find(key);
    if (!env_registers.count(env) || key <= env || it == name_registers.end()) return false;
    name = it->second;
    return true;
  };
  const std::set<int> targets = jump_targets(f);
  const auto add = [&](const std::string& name, int pc, bool write) {
    uses.push_back(GlobalUse{name, line_of(f, pc), write});
  };
  for (int pc = 0; pc < static_cast<int>(f.code.size()); ++pc) {
    if (targets.count(pc)) {
      env_registers.clear();
      name_registers.clear();
    }
    const Instruction i{f.code[pc]};
    const int op = i.op();
    std::string name;
    if (op == op_gettabup && is_env(i.b()) && string_constant(i.c(), name)) add(name, pc, false);
    if (op == op_settabup && is_env(i.a()) && string_constant(i.b(), name)) add(name, pc, true);
    if (op == op_gettable && key_of(i.b(), i.c(), name)) add(name, pc, false);
    if (op == op_getfield && env_registers.count(i.b()) && string_constant(i.c(), name))
      add(name, pc, false);
    if (op == op_self && env_registers.count(i.b()) &&
        (i.k() ? string_constant(i.c(), name) : key_of(i.b(), i.c(), name)))
      add(name, pc, false);
    if (op == op_settable && key_of(i.a(), i.b(), name)) add(name, pc, true);
    if (op == op_setfield && env_registers.count(i.a()) && string_constant(i.b(), name))
      add(name, pc, true);
    if (writes_no_register(op)) continue;
    // What the instruction writes no longer holds _ENV or a name.
    env_registers.erase(env_registers.lower_bound(i.a()), env_registers.end());
    name_registers.erase(name_registers.lower_bound(i.a()), name_registers.end());
    if (op == op_getupval && is_env(i.b())) env_registers.insert(i.a());
    if (op == op_loadk && string_constant(i.bx(), name)) name_registers[i.a()] = name;
    if (op == op_loadkx && pc + 1 < static_cast<int>(f.code.size()) &&
        string_constant(Instruction{f.code[pc + 1]}.ax(), name))
      name_registers[i.a()] = name;
  }
  for (const Function& inner : f.protos) walk(inner, uses);
}

// lua_dump's writer: appends the piece to the string.
int append_piece(lua_State*, const void* piece, size_t size, void* to) {
  static_cast<std::string*>(to)->append(static_cast<const char*>(piece), size);
  return 0;
}

}  // namespace

bool chunk_globals(const std::string& source, const std::string& chunk_name,
                   std::vector<GlobalUse>& uses, std::string& error) {
  uses.clear();
  lua_State* L = luaL_newstate();
  if (!L) {
    error = "no Lua state";
    return false;
  }
  std::string dump;
  if (luaL_loadbuffer(L, source.data(), source.size(), ("@" + chunk_name).c_str()) != LUA_OK) {
    const char* message = lua_tostring(L, -1);
    error = message ? message : "(error)";
    lua_close(L);
    return false;
  }
  lua_dump(L, append_piece, &dump, 0);
  lua_close(L);

  DumpReader in(dump);
  // The header: signature, version 5.4, format 0, the check bytes, the
  // sizes of an instruction, an integer and a number, and the integer and
  // number samples; then the main function's upvalue count.
  const char signature[] = "\x1bLua\x54\x00\x19\x93\r\n\x1a\n\x04\x08\x08";
  if (!in.expect(signature, sizeof signature - 1)) {
    error = "the dump is not that of Lua 5.4 with 32-bit instructions";
    return false;
  }
  in.skip(16 + 1);
  Function main;
  read_function(in, main, 0);
  if (in.failed()) {
    error = "the dump ends early";
    return false;
  }
  walk(main, uses);
  return true;
}

}  // namespace kuvtest
