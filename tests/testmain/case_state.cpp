// The per-case fixture of every test program: a fresh folder for each case,
// and the process put back afterwards, so that cases pass in any order and
// all in one process as well as one per process.
#include "case_state.h"

#include <dlfcn.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/paths.h"
#include "platform/state.h"

extern char** environ;

namespace kuvtest {

namespace {

// The process environment as name and value.
std::map<std::string, std::string> current_environment() {
  std::map<std::string, std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const char* eq = std::strchr(*e, '=');
    if (!eq || eq == *e) continue;
    env[std::string(*e, static_cast<size_t>(eq - *e))] = std::string(eq + 1);
  }
  return env;
}

// nftw visitors: the first makes every folder writable and searchable before
// its entries are visited, the second removes entries after their contents.
int open_up(const char* path, const struct stat* st, int kind, FTW*) {
  if (kind == FTW_D) ::chmod(path, (st->st_mode & 07777) | S_IRWXU);
  return 0;
}

int remove_entry(const char* path, const struct stat*, int kind, FTW*) {
  if (kind == FTW_DP)
    ::rmdir(path);
  else
    ::unlink(path);
  return 0;
}

}  // namespace

int write_state_list(const char* path) {
  FILE* out = std::fopen(path, "w");
  if (!out) return 2;
  for (const plat::StateSnapshot* registry : plat::every_state()) {
    for (const plat::StateArea& area : registry->areas()) {
      Dl_info info{};
      if (!::dladdr(area.start, &info) || !info.dli_fbase) continue;
      const char* file = info.dli_fname && *info.dli_fname ? info.dli_fname : "/proc/self/exe";
      std::string name = file;
      if (name == "/proc/self/exe" || name.find('/') == std::string::npos) {
        char exe[4096];
        ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n > 0) name.assign(exe, static_cast<size_t>(n));
      }
      name = name.substr(name.rfind('/') + 1);
      std::fprintf(
          out, "%s %zx %zx\n", name.c_str(),
          static_cast<size_t>(static_cast<char*>(area.start) - static_cast<char*>(info.dli_fbase)),
          area.size);
    }
  }
  return std::fclose(out) == 0 ? 0 : 2;
}

bool remove_tree(const std::string& host_path) {
  ::nftw(host_path.c_str(), open_up, 32, FTW_PHYS);
  ::nftw(host_path.c_str(), remove_entry, 32, FTW_PHYS | FTW_DEPTH);
  struct stat st;
  return ::lstat(host_path.c_str(), &st) != 0;
}

CaseState::CaseState(const std::string& root, bool keep)
    : root_(root), keep_(keep), environment_(current_environment()) {}

void CaseState::OnTestStart(const ::testing::TestInfo& info) {
  std::string name = "case" + std::to_string(++cases_);
  folder_ = root_ + "/" + name;
  if (::mkdir(folder_.c_str(), 0755) != 0 || ::chdir(folder_.c_str()) != 0) {
    std::fprintf(stderr, "cannot make the case folder %s\n", folder_.c_str());
    std::fflush(stderr);
    std::_Exit(2);
  }
  // A kept folder tells which case worked in which case folder.
  if (keep_) {
    if (FILE* list = std::fopen((root_ + "/cases.txt").c_str(), "a")) {
      std::fprintf(list, "%s %s.%s\n", name.c_str(), info.test_suite_name(), info.name());
      std::fclose(list);
    }
  }
  set_test_folder(folder_);
  plat::set_program_folder(folder_);
  plat::forget_drive_folders();
}

void CaseState::OnTestEnd(const ::testing::TestInfo&) {
  // Every library, the platform layers too, goes back as it was at load
  // (the clock, sleeps, code page, box and file-dialog policies, the program
  // and drive folders); then the program folder is the program's folder again.
  plat::restore_every_state();
  run_stand_in_resets();
  restore_environment();
  if (::chdir(root_.c_str()) != 0) std::_Exit(2);
  set_test_folder(root_);
  plat::set_program_folder(root_);
  if (!keep_) remove_tree(folder_);
}

void CaseState::restore_environment() {
  std::map<std::string, std::string> now = current_environment();
  for (const auto& [name, value] : now)
    if (!environment_.count(name)) ::unsetenv(name.c_str());
  for (const auto& [name, value] : environment_) {
    auto it = now.find(name);
    if (it == now.end() || it->second != value) ::setenv(name.c_str(), value.c_str(), 1);
  }
}

}  // namespace kuvtest
