// Texts taken apart into lines and lines put together again, for the cases
// that compare what a file or a screen holds line by line.
#pragma once
#include <sstream>
#include <string>
#include <vector>

namespace kuvtest {

// The lines of a text without their line ends (LF or CR LF); an empty line
// stays as an empty entry.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The pieces in one text, each followed by the separator.
inline std::string joined(const std::vector<std::string>& pieces, const std::string& separator) {
  std::string s;
  for (const std::string& p : pieces) s += p + separator;
  return s;
}

}  // namespace kuvtest
