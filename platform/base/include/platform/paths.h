// Windows file names on Linux.
//
// The system names its files the Windows way ("temp\kuvprot.hd",
// "c:\kuv_nt\auftrag.dat") and keeps them so in its records. They are turned
// into host paths only here, when a file is opened, created, removed or listed:
// backslashes become slashes; a drive letter maps to the folder named by the
// environment variable KUV_DRIVE_<letter> (drive C defaults to "drive_c" in the
// program folder, drive Z to the host root "/", the way Wine shows the host);
// a name that does not exist as spelled is looked up component by component
// without regard to case, as Windows would.
#pragma once
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace plat {

// The program folder: set by the program at start (and by tests); when never
// set, the folder named by KUV_HOME, else the working folder at first use.
void set_program_folder(const std::string& host_path);
std::string program_folder();

// Host root folder of a drive letter, empty when the drive is not mapped.
std::string drive_root(char letter);

// Host path of a Windows name (absolute, drive-relative or relative). Relative
// names stay relative to the working folder. Existing components are matched
// without regard to case; the rest is kept as spelled. Empty for a name on a
// drive that is not mapped.
std::string host_path(const char* windows_name);

// Windows form ("C:\dir\file") of a host path, on the drive whose root holds it
// (the longest root wins; the host root is drive Z).
std::string windows_path(const std::string& host_path);

// The working folder in Windows form, and changing it (a Windows name). The
// working folder of every drive is remembered, as Windows does per drive.
std::string current_folder();
bool change_folder(const char* windows_name);
// Current folder remembered for a drive (its root when never visited).
std::string drive_current_folder(char letter);
// Makes the remembered folder of a drive the working folder; false when the
// drive is not mapped or its folder is gone.
bool change_drive(char letter);
// Forgets the working folder remembered for every drive, as at program start
// (tests, between cases).
void forget_drive_folders();

// File operations on Windows names. They answer true on success.
FILE* open_file(const char* windows_name, const char* mode);  // see textfile.h
bool file_exists(const char* windows_name);
bool folder_exists(const char* windows_name);
bool make_folder(const char* windows_name);
bool remove_folder(const char* windows_name);
bool remove_file(const char* windows_name);
// Renames like Windows: fails when the target already exists.
bool rename_file(const char* from, const char* to);
// Renames over an existing target in one step (for rewrites through a
// temporary file).
bool replace_file(const char* from, const char* to);
// One piece of the bytes a file is written from.
struct FilePart {
  const void* data;
  size_t size;
};
// The one writer of every file the system rewrites whole. It writes the
// parts, one after the other, to a temporary file beside the target (the
// target's name with ".tmp"), checks every write, flushes the file to the
// disk and closes it, and only then renames it over the target in one step,
// so a failed write (a full disk, say) never leaves a partly written or empty
// file where the whole one stood. Returns false on any failure (no name, the
// temporary file cannot be created or written, the rename fails); the target
// is then as it was, the temporary file is removed and errno tells why.
bool write_file_replacing(const char* windows_name, std::initializer_list<FilePart> parts);
// The same for a host path (a file the user names outside the drives, such
// as the print file).
bool write_host_file_replacing(const std::string& host_path, std::initializer_list<FilePart> parts);
// The same for content written to a stream: writer gets a memory stream and
// answers false when it could not write what it meant to. With text set the
// stream is in Windows text mode: every line feed becomes CR LF in the file.
bool write_stream_replacing(const char* windows_name, bool (*writer)(FILE*, void*), void* data,
                            bool text);
// The typed form of write_stream_replacing: writer is called with the stream.
template <class F>
bool write_text_replacing(const char* windows_name, F writer, bool text = true) {
  return write_stream_replacing(
      windows_name, [](FILE* f, void* d) { return (*static_cast<F*>(d))(f); }, &writer, text);
}
// Copies a file; with overwrite false an existing target makes it fail.
bool copy_file(const char* from, const char* to, bool overwrite);
// Size in bytes, -1 when the file is missing.
long long file_size(const char* windows_name);

// File attributes as the system sets them (read-only, normal, archive).
constexpr unsigned FILE_ATTRIBUTE_READONLY = 0x01;
constexpr unsigned FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr unsigned FILE_ATTRIBUTE_NORMAL = 0x80;
bool set_file_attributes(const char* windows_name, unsigned attributes);

// Names (without folder) of the entries matching a Windows pattern such as
// "lng\*.lng" or "*.db" ('*' and '?', without regard to case), sorted.
// Folders are included only when folders is true.
std::vector<std::string> list_folder(const char* windows_pattern, bool folders = false);

// Matches a name against a Windows wildcard pattern without regard to case.
bool wildcard_match(const char* pattern, const char* name);

}  // namespace plat
