// Atoms and memory blocks of data exchange: counted texts and movable
// blocks, both named by pointer-sized handles.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/dde.h"
#include "platform/text.h"

namespace plat::dde {

namespace {

constexpr uintptr_t first_atom = 0xC000;
constexpr size_t max_block = 65536;

struct Atom {
  std::string text;
  int count = 0;
};

std::map<uintptr_t, Atom> g_atoms;
uintptr_t g_next_atom = first_atom;
std::map<uintptr_t, std::vector<char>> g_blocks;
uintptr_t g_next_block = 0x10000;

}  // namespace

// Adds a text to the atom table or counts it once more; answers its atom.
uintptr_t add_atom(const char* text) {
  if (!text || !*text) return 0;
  std::string t(text, strnlen(text, max_atom_text));
  for (auto& [atom, a] : g_atoms)
    if (compare_nocase(a.text.c_str(), t.c_str()) == 0) {
      ++a.count;
      return atom;
    }
  uintptr_t atom = g_next_atom++;
  g_atoms[atom] = Atom{t, 1};
  return atom;
}

// Copies an atom's text into text (bounded); answers its length.
size_t atom_name(uintptr_t atom, char* text, size_t capacity) {
  auto it = g_atoms.find(atom);
  if (it == g_atoms.end()) {
    if (text && capacity) *text = '\0';
    return 0;
  }
  return copy_text(text, capacity, it->second.text.c_str());
}

// Counts an atom down; the last delete drops it.
void delete_atom(uintptr_t atom) {
  auto it = g_atoms.find(atom);
  if (it != g_atoms.end() && --it->second.count <= 0) g_atoms.erase(it);
}

// A zeroed memory block of size bytes; 0 for no size or a size too large.
uintptr_t global_alloc(size_t size) {
  if (size == 0 || size > max_block) return 0;
  uintptr_t h = g_next_block;
  g_next_block += 16;
  g_blocks[h].assign(size, '\0');
  return h;
}

// The bytes of a block, nullptr for no block.
char* global_lock(uintptr_t handle) {
  auto it = g_blocks.find(handle);
  return it == g_blocks.end() ? nullptr : it->second.data();
}

// True for a block (locks are not counted).
bool global_unlock(uintptr_t handle) { return g_blocks.count(handle) != 0; }

// Drops a block.
void global_free(uintptr_t handle) { g_blocks.erase(handle); }

// Drops every atom and block (the layer's stop).
void drop_atoms_and_blocks() {
  g_atoms.clear();
  g_blocks.clear();
}

}  // namespace plat::dde
