// Simulated PCI SDK: boards with bridge registers and a local register file,
// found by their location, opened per access, recorded and scriptable.
#include <cstring>
#include <mutex>
#include <string>

#include "interfaces/plx.h"
#include "sim/plx.h"

namespace {

struct Board {
  std::string serial;
  uint8_t bus = 0;
  uint8_t slot = 0;
  uint16_t device_id = 0x9054;
  uint16_t vendor_id = 0x10B5;
  bool open_fails = false;
  uint32_t bridge[64] = {};
  uint8_t local[256] = {};
  std::vector<sim::plx::Access> accesses;
};

struct Sdk {
  std::recursive_mutex mutex;
  std::vector<Board> boards;
  std::vector<int> handles;  // board of each handle - 1; -1 closed
  sim::plx::AccessHook hook;
  int opens = 0;
};

// The boards and handles of the process.
Sdk& sdk() {
  static Sdk* s = new Sdk;  // lives to the end of the process
  return *s;
}

// Whether a board matches a location (its "any" fields match every board).
bool matches(const Board& b, const DEVICE_LOCATION& l) {
  return (l.BusNumber == PCI_ANY_BYTE || l.BusNumber == b.bus) &&
         (l.SlotNumber == PCI_ANY_BYTE || l.SlotNumber == b.slot) &&
         (l.DeviceId == PCI_ANY_ID || l.DeviceId == b.device_id) &&
         (l.VendorId == PCI_ANY_ID || l.VendorId == b.vendor_id) &&
         (l.SerialNumber[0] == '\0' ||
          std::strncmp(l.SerialNumber, b.serial.c_str(), sizeof l.SerialNumber) == 0);
}

// The board of an open handle, null for a handle that is closed or none.
Board* board_of(PLX_HANDLE handle) {
  Sdk& s = sdk();
  if (handle <= 0 || static_cast<size_t>(handle) > s.handles.size()) return nullptr;
  int b = s.handles[handle - 1];
  return b < 0 ? nullptr : &s.boards[b];
}

// The number of a board in the list.
int number_of(const Board* b) { return static_cast<int>(b - sdk().boards.data()); }

// The board of a local-bus transfer (its number into *n), or the failure.
RETURN_CODE local_board(PLX_HANDLE handle, IOP_SPACE space, uint32_t address, uint32_t bytes,
                        const void* buffer, int* n) {
  Board* b = board_of(handle);
  if (!b || !buffer) return ApiInvalidHandle;
  if (space != IopSpace0 || address + bytes > sizeof b->local) return ApiInvalidAddress;
  *n = number_of(b);
  return ApiSuccess;
}

// Whether a number names a board.
bool valid(int board) { return board >= 0 && static_cast<size_t>(board) < sdk().boards.size(); }

}  // namespace

extern "C" {

// Finds the board of a location: the *request_limit'th match, its fields filled in, or
// with FIND_AMOUNT_MATCHED the number of matches into *request_limit.
RETURN_CODE PlxPciDeviceFind(DEVICE_LOCATION* location, uint32_t* request_limit) {
  if (!location || !request_limit) return ApiNullParam;
  Sdk& s = sdk();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  uint32_t count = 0;
  for (const Board& b : s.boards) {
    if (!matches(b, *location)) continue;
    if (*request_limit != FIND_AMOUNT_MATCHED && count == *request_limit) {
      location->BusNumber = b.bus;
      location->SlotNumber = b.slot;
      location->DeviceId = b.device_id;
      location->VendorId = b.vendor_id;
      std::strncpy(location->SerialNumber, b.serial.c_str(), sizeof location->SerialNumber - 1);
      location->SerialNumber[sizeof location->SerialNumber - 1] = '\0';
      return ApiSuccess;
    }
    ++count;
  }
  if (*request_limit == FIND_AMOUNT_MATCHED) {
    *request_limit = count;
    return ApiSuccess;
  }
  return ApiFailed;
}

// Opens the first board that matches the location; answers its handle in *handle.
RETURN_CODE PlxPciDeviceOpen(DEVICE_LOCATION* location, PLX_HANDLE* handle) {
  if (!location || !handle) return ApiNullParam;
  Sdk& s = sdk();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  *handle = 0;
  for (size_t i = 0; i < s.boards.size(); ++i) {
    if (!matches(s.boards[i], *location)) continue;
    if (s.boards[i].open_fails) return ApiNoActiveDriver;
    s.handles.push_back(static_cast<int>(i));
    *handle = static_cast<PLX_HANDLE>(s.handles.size());
    ++s.opens;
    return ApiSuccess;
  }
  return ApiInvalidDeviceInfo;
}

// Closes a handle.
RETURN_CODE PlxPciDeviceClose(PLX_HANDLE handle) {
  Sdk& s = sdk();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (!board_of(handle)) return ApiInvalidHandle;
  s.handles[handle - 1] = -1;
  return ApiSuccess;
}

// Reads a bridge register at a byte offset (a multiple of 4 below 256); *result tells
// whether that worked.
uint32_t PlxRegisterRead(PLX_HANDLE handle, uint32_t offset, RETURN_CODE* result) {
  Sdk& s = sdk();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  Board* b = board_of(handle);
  RETURN_CODE rc = !b ? ApiInvalidHandle : (offset % 4 || offset / 4 >= 64) ? ApiInvalidAddress : ApiSuccess;
  if (result) *result = rc;
  return rc == ApiSuccess ? b->bridge[offset / 4] : 0;
}

// Writes a bridge register at a byte offset (a multiple of 4 below 256).
RETURN_CODE PlxRegisterWrite(PLX_HANDLE handle, uint32_t offset, uint32_t value) {
  Sdk& s = sdk();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  Board* b = board_of(handle);
  if (!b) return ApiInvalidHandle;
  if (offset % 4 || offset / 4 >= 64) return ApiInvalidAddress;
  b->bridge[offset / 4] = value;
  return ApiSuccess;
}

// Reads bytes of the local register file (space 0), each through the access hook.
RETURN_CODE PlxBusIopRead(PLX_HANDLE handle, IOP_SPACE space, uint32_t address, bool /*remap*/,
                          void* buffer, uint32_t bytes, ACCESS_TYPE /*access*/) {
  Sdk& s = sdk();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  int n = -1;
  if (RETURN_CODE rc = local_board(handle, space, address, bytes, buffer, &n); rc != ApiSuccess) return rc;
  auto* out = static_cast<uint8_t*>(buffer);
  for (uint32_t i = 0; i < bytes; ++i) {
    if (s.hook) s.hook(n, false, address + i, 0);
    out[i] = s.boards[n].local[address + i];
    s.boards[n].accesses.push_back({false, address + i, out[i]});
  }
  return ApiSuccess;
}

// Writes bytes of the local register file (space 0), each through the access hook.
RETURN_CODE PlxBusIopWrite(PLX_HANDLE handle, IOP_SPACE space, uint32_t address, bool /*remap*/,
                           const void* buffer, uint32_t bytes, ACCESS_TYPE /*access*/) {
  Sdk& s = sdk();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  int n = -1;
  if (RETURN_CODE rc = local_board(handle, space, address, bytes, buffer, &n); rc != ApiSuccess) return rc;
  const auto* in = static_cast<const uint8_t*>(buffer);
  for (uint32_t i = 0; i < bytes; ++i) {
    s.boards[n].local[address + i] = in[i];
    s.boards[n].accesses.push_back({true, address + i, in[i]});
    if (s.hook) s.hook(n, true, address + i, in[i]);
  }
  return ApiSuccess;
}

}  // extern "C"

namespace sim::plx {

// The SDK goes back to no boards, no handles and no hook.
void reset() {
  Sdk& s = sdk();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.boards.clear();
  s.handles.clear();
  s.hook = nullptr;
  s.opens = 0;
}

// Adds a board with a serial number on bus 1; answers its number.
int add_board(const char* serial) {
  Sdk& s = sdk();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  Board b;
  b.serial = serial ? serial : "";
  b.bus = 1;
  b.slot = static_cast<uint8_t>(s.boards.size());
  s.boards.push_back(b);
  return static_cast<int>(s.boards.size() - 1);
}

// Makes opening the board fail (or succeed again).
void set_open_fails(int board, bool fails) {
  std::lock_guard<std::recursive_mutex> lock(sdk().mutex);
  if (valid(board)) sdk().boards[board].open_fails = fails;
}

// A byte of a board's local register file (0 outside it).
uint8_t local(int board, uint32_t address) {
  std::lock_guard<std::recursive_mutex> lock(sdk().mutex);
  return valid(board) && address < 256 ? sdk().boards[board].local[address] : 0;
}

// Sets a byte of a board's local register file.
void set_local(int board, uint32_t address, uint8_t value) {
  std::lock_guard<std::recursive_mutex> lock(sdk().mutex);
  if (valid(board) && address < 256) sdk().boards[board].local[address] = value;
}

// A bridge register of a board at a byte offset (0 outside them).
uint32_t bridge(int board, uint32_t offset) {
  std::lock_guard<std::recursive_mutex> lock(sdk().mutex);
  return valid(board) && offset / 4 < 64 ? sdk().boards[board].bridge[offset / 4] : 0;
}

// Sets a bridge register of a board at a byte offset.
void set_bridge(int board, uint32_t offset, uint32_t value) {
  std::lock_guard<std::recursive_mutex> lock(sdk().mutex);
  if (valid(board) && offset / 4 < 64) sdk().boards[board].bridge[offset / 4] = value;
}

// Sets the hook called at each local access (before a read, after a write).
void set_hook(AccessHook hook) {
  std::lock_guard<std::recursive_mutex> lock(sdk().mutex);
  sdk().hook = std::move(hook);
}

// The local accesses of a board since they were cleared.
std::vector<Access> accesses(int board) {
  std::lock_guard<std::recursive_mutex> lock(sdk().mutex);
  return valid(board) ? sdk().boards[board].accesses : std::vector<Access>();
}

// Clears the accesses of every board.
void clear_accesses() {
  std::lock_guard<std::recursive_mutex> lock(sdk().mutex);
  for (Board& b : sdk().boards) b.accesses.clear();
}

// How often a board was opened.
int opens() {
  std::lock_guard<std::recursive_mutex> lock(sdk().mutex);
  return sdk().opens;
}

// The handles open now.
int open_now() {
  std::lock_guard<std::recursive_mutex> lock(sdk().mutex);
  int n = 0;
  for (int h : sdk().handles) n += h >= 0;
  return n;
}

}  // namespace sim::plx
