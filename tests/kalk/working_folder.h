// The working folder, noted when a test starts and changed back to when it
// ends, for tests that load state files from folders of their own (the
// test main puts the core's records back after each case).
#pragma once
#include <string>

#include "platform/paths.h"

namespace kalktest {

class WorkingFolder {
 public:
  WorkingFolder() : folder_(plat::current_folder()) {}
  ~WorkingFolder() { plat::change_folder(folder_.c_str()); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::string folder_;
};

}  // namespace kalktest
