// The common Open and Save file dialogs over a settable policy.
//
// The request is taken from the caller's dialog record, the policy (screen
// front end or test) answers it, and the answer is written back into the
// record's buffers the way the Windows dialog wrote them.
#include "platform/filedialog.h"

#include <cstring>
#include <mutex>

#include "platform/state.h"

namespace plat {

namespace {

std::mutex lock;
FileDialogPolicy policy;
std::vector<FileDialogCall> calls;
// The layer's registry of its noted state, for the reset between test
// cases (see platform/state.h). Function-local, as the state is noted while
// the layer loads.
StateSnapshot& file_dialog_state() {
  static StateSnapshot registry;
  return registry;
}
// The policy and the log go back to their start (no policy, empty log).
const bool state_noted =
    file_dialog_state().keep(policy, calls) && file_dialog_state().keep_constant(lock);

// The text of a buffer up to its NUL or its capacity.
std::string buffer_text(const char* buffer, size_t capacity) {
  if (buffer == nullptr || capacity == 0) return std::string();
  return std::string(buffer, strnlen(buffer, capacity));
}

// Offset of the name part of a Windows path (behind the last "\", "/" or ":").
size_t name_offset(const std::string& path) {
  size_t cut = path.find_last_of("\\/:");
  return cut == std::string::npos ? 0 : cut + 1;
}

// Asks the policy for a file as the open or save box does and writes its answer into
// ofn (the default extension added); answers 1 for a file chosen that fits, else 0.
int show(OpenFileName& ofn, bool save) {
  FileDialogRequest request;
  request.save = save;
  request.owner = ofn.owner;
  request.filters = split_filter(ofn.filter);
  request.filter_index = ofn.filter_index;
  request.file = buffer_text(ofn.file, ofn.file_capacity);
  request.file_title = buffer_text(ofn.file_title, ofn.file_title_capacity);
  request.initial_folder = ofn.initial_folder != nullptr ? ofn.initial_folder : "";
  request.has_title = ofn.title != nullptr;
  request.title = ofn.title != nullptr ? ofn.title : "";
  request.default_extension = ofn.default_extension != nullptr ? ofn.default_extension : "";
  request.flags = ofn.flags;

  FileDialogPolicy answerer;
  {
    std::lock_guard<std::mutex> guard(lock);
    answerer = policy;
  }
  FileDialogAnswer answer;
  if (answerer) answer = answerer(request);

  std::string path = answer.path;
  if (answer.chosen && !path.empty() && !request.default_extension.empty()) {
    const size_t name = name_offset(path);
    if (path.find('.', name) == std::string::npos) path += "." + request.default_extension;
  }
  int result = 0;
  if (answer.chosen && !path.empty() && ofn.file != nullptr && path.size() < ofn.file_capacity) {
    std::memcpy(ofn.file, path.c_str(), path.size() + 1);
    if (ofn.file_title != nullptr && ofn.file_title_capacity > 0) {
      const std::string name = path.substr(name_offset(path));
      const size_t n = name.size() < ofn.file_title_capacity ? name.size() : ofn.file_title_capacity - 1;
      std::memcpy(ofn.file_title, name.data(), n);
      ofn.file_title[n] = '\0';
    }
    result = 1;
  }
  answer.chosen = result != 0;
  answer.path = result != 0 ? path : std::string();
  std::lock_guard<std::mutex> guard(lock);
  calls.push_back(FileDialogCall{request, answer});
  return result;
}

}  // namespace

// The pairs (description, pattern) of a filter of NUL-separated texts ending in two NULs.
std::vector<std::pair<std::string, std::string>> split_filter(const char* filter) {
  std::vector<std::pair<std::string, std::string>> pairs;
  if (filter == nullptr) return pairs;
  const char* p = filter;
  while (*p != '\0') {
    std::string description = p;
    p += description.size() + 1;
    std::string pattern = p;
    pairs.emplace_back(description, pattern);
    if (pattern.empty()) break;  // the list's closing NUL came early
    p += pattern.size() + 1;
  }
  return pairs;
}

// The open box; 1 when a file was chosen.
int get_open_file_name(OpenFileName& ofn) { return show(ofn, false); }

// The save box; 1 when a file was chosen.
int get_save_file_name(OpenFileName& ofn) { return show(ofn, true); }

// Sets who answers the file boxes (empty: nobody, each box is cancelled).
void set_file_dialog_policy(FileDialogPolicy new_policy) {
  std::lock_guard<std::mutex> guard(lock);
  policy = std::move(new_policy);
}

// The file boxes shown since the log was cleared.
std::vector<FileDialogCall> file_dialog_log() {
  std::lock_guard<std::mutex> guard(lock);
  return calls;
}

// Clears the log of file boxes.
void clear_file_dialog_log() {
  std::lock_guard<std::mutex> guard(lock);
  calls.clear();
}

}  // namespace plat
