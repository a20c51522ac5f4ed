// The common Open and Save file dialogs.
//
// The caller fills a request the way the system filled its Windows dialog
// record: owner window, filter list (description, NUL, pattern, NUL, ...,
// ended by a second NUL), filter index, file buffer with the start name,
// file-title buffer, start folder, title, default extension and flags. The
// dialog is answered by the screen front end; without one (headless, and in
// tests) by a settable policy, by default "cancelled". On a choice the full
// path goes into the file buffer, the name without folder into the
// file-title buffer (both cut to their capacity), and the default extension
// is appended to a chosen name that has none.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// Flags of the dialog, with the values Windows gives them.
constexpr unsigned OFN_READONLY = 0x00000001;
constexpr unsigned OFN_OVERWRITEPROMPT = 0x00000002;
constexpr unsigned OFN_HIDEREADONLY = 0x00000004;
constexpr unsigned OFN_NOCHANGEDIR = 0x00000008;
constexpr unsigned OFN_PATHMUSTEXIST = 0x00000800;
constexpr unsigned OFN_FILEMUSTEXIST = 0x00001000;

struct OpenFileName {
  void* owner = nullptr;               // owner window
  const char* filter = nullptr;        // description NUL pattern NUL ... NUL
  unsigned filter_index = 0;           // 1 = the first filter
  char* file = nullptr;                // in: start name, out: chosen full path
  size_t file_capacity = 0;            // bytes of file, NUL included
  char* file_title = nullptr;          // out: chosen name without folder
  size_t file_title_capacity = 0;
  const char* initial_folder = nullptr;
  const char* title = nullptr;         // nullptr: the dialog's own title
  const char* default_extension = nullptr;
  unsigned flags = 0;
};

// What a dialog is shown with, as the policy sees it.
struct FileDialogRequest {
  bool save = false;  // Save dialog, else Open
  void* owner = nullptr;
  std::vector<std::pair<std::string, std::string>> filters;  // description, pattern
  unsigned filter_index = 0;
  std::string file;            // start name in the file buffer
  std::string file_title;      // start text of the file-title buffer
  std::string initial_folder;
  std::string title;
  bool has_title = false;
  std::string default_extension;
  unsigned flags = 0;
};

// The answer: chosen, with the full Windows path of the file; or cancelled.
struct FileDialogAnswer {
  bool chosen = false;
  std::string path;
};

// Shows the Open (get_open_file_name) or Save (get_save_file_name) dialog.
// Returns non-zero when a file was chosen, 0 when the dialog was cancelled or
// the chosen path does not fit the file buffer (the buffers are then left as
// they were).
int get_open_file_name(OpenFileName& ofn);
int get_save_file_name(OpenFileName& ofn);

// Answers the dialogs; the screen front end installs one, tests their own.
// An empty policy restores the headless answer "cancelled".
using FileDialogPolicy = std::function<FileDialogAnswer(const FileDialogRequest&)>;
void set_file_dialog_policy(FileDialogPolicy policy);

// Every dialog shown since the last clear, with its answer.
struct FileDialogCall {
  FileDialogRequest request;
  FileDialogAnswer answer;
};
std::vector<FileDialogCall> file_dialog_log();
void clear_file_dialog_log();

// Splits a double-NUL-ended filter list into (description, pattern) pairs.
std::vector<std::pair<std::string, std::string>> split_filter(const char* filter);

}  // namespace plat
