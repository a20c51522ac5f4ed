// Process start without waiting (what WinExec and ShellExecute did for the
// system: the temperature-lab program and the office programs).
#pragma once
#include <string>
#include <vector>

namespace plat {

// Starts the program named by the first word of a Windows command line
// (quotes group words); the rest are its arguments. The program name is
// mapped like every Windows file name, and looked up in PATH when it has no
// folder part and is not found so. Returns the process id, or -1 when the
// program cannot be started. The child is reaped in the background.
int start_process(const char* command_line);

// Starts a program with its arguments, each handed over as it is (no
// splitting at blanks, no quotes, no shell). The program name is mapped and
// looked up as in start_process. Returns the process id, or -1 when the
// program cannot be started.
int start_program(const char* program, const std::vector<std::string>& arguments);

// The words of a command line, split at blanks, with quotes grouping words.
std::vector<std::string> split_command_line(const char* command_line);

}  // namespace plat
