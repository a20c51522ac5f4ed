// Process start without waiting: posix_spawn, with the child reaped on a
// thread of its own so that no finished program is left behind as a zombie.
#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/paths.h"

extern char** environ;

namespace plat {

// The words of a command line: split at blanks outside double quotes, the quotes dropped.
std::vector<std::string> split_command_line(const char* command_line) {
  std::vector<std::string> words;
  if (!command_line) return words;
  std::string word;
  bool in_word = false, quoted = false;
  for (const char* p = command_line; *p; ++p) {
    char c = *p;
    if (c == '"') {
      quoted = !quoted;
      in_word = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (in_word) words.push_back(word);
  return words;
}

// Starts a program (a Windows name, else looked up on PATH) with the arguments and does
// not wait for it; answers its process id, -1 when it could not be started.
int start_program(const char* program_name, const std::vector<std::string>& arguments) {
  if (!program_name || !*program_name) return -1;
  std::string program = program_name;
  bool has_folder = program.find_first_of("\\/:") != std::string::npos;
  std::string mapped = host_path(program.c_str());
  bool use_path = !has_folder && ::access(mapped.c_str(), X_OK) != 0;
  if (!use_path) program = mapped;
  if (program.empty()) return -1;
  std::vector<std::string> words = arguments;
  std::vector<char*> argv;
  argv.push_back(program.data());
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = use_path ? ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ)
                    : ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) return -1;
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return static_cast<int>(pid);
}

// Starts the program of a command line; answers its process id, -1 on failure.
int start_process(const char* command_line) {
  std::vector<std::string> words = split_command_line(command_line);
  if (words.empty()) return -1;
  return start_program(words[0].c_str(), std::vector<std::string>(words.begin() + 1, words.end()));
}

}  // namespace plat
