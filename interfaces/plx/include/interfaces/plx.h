// The PCI SDK of the PCI 9054 bridge that carries the stand's motor board:
// device search, open and close, the bridge's own registers and byte access
// to its local bus, with the calls, records and codes the motor board driver
// uses. C linkage, as the SDK's library exports them; KolvinW7 links it.
#pragma once
#include <cstdint>

using RETURN_CODE = int32_t;
constexpr RETURN_CODE ApiSuccess = 512;
constexpr RETURN_CODE ApiFailed = 513;
constexpr RETURN_CODE ApiNullParam = 514;
constexpr RETURN_CODE ApiInvalidDeviceInfo = 516;
constexpr RETURN_CODE ApiNoActiveDriver = 517;
constexpr RETURN_CODE ApiInvalidHandle = 524;
constexpr RETURN_CODE ApiInvalidAddress = 527;

// A field of the device location that matches any device.
constexpr uint8_t PCI_ANY_BYTE = 0xFF;
constexpr uint16_t PCI_ANY_ID = 0xFFFF;
// Request limit of a search that asks for the number of matching devices,
// which comes back in the limit.
constexpr uint32_t FIND_AMOUNT_MATCHED = 80001;

struct DEVICE_LOCATION {
  uint8_t BusNumber;
  uint8_t SlotNumber;
  uint16_t DeviceId;
  uint16_t VendorId;
  char SerialNumber[12];  // empty matches any board
};

using PLX_HANDLE = intptr_t;  // 0 is no device
enum IOP_SPACE : int { IopSpace0 = 0, IopSpace1 = 1 };
enum ACCESS_TYPE : int { BitSize8 = 0, BitSize16 = 1, BitSize32 = 2 };

extern "C" {

// With *request_limit FIND_AMOUNT_MATCHED: stores the number of boards that
// match the location in *request_limit. Otherwise *request_limit is the index
// of the match wanted, whose full location is filled in (ApiFailed when
// there is none).
RETURN_CODE PlxPciDeviceFind(DEVICE_LOCATION* location, uint32_t* request_limit);
// Opens the first board that matches the location.
RETURN_CODE PlxPciDeviceOpen(DEVICE_LOCATION* location, PLX_HANDLE* handle);
RETURN_CODE PlxPciDeviceClose(PLX_HANDLE handle);
// The bridge's own configuration registers (byte offsets, 32 bits each).
uint32_t PlxRegisterRead(PLX_HANDLE handle, uint32_t offset, RETURN_CODE* result);
RETURN_CODE PlxRegisterWrite(PLX_HANDLE handle, uint32_t offset, uint32_t value);
// Transfers on the local bus: `bytes` bytes from/to `address` of the space.
RETURN_CODE PlxBusIopRead(PLX_HANDLE handle, IOP_SPACE space, uint32_t address, bool remap,
                          void* buffer, uint32_t bytes, ACCESS_TYPE access);
RETURN_CODE PlxBusIopWrite(PLX_HANDLE handle, IOP_SPACE space, uint32_t address, bool remap,
                           const void* buffer, uint32_t bytes, ACCESS_TYPE access);

}  // extern "C"
