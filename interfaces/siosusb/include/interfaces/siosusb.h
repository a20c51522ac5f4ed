// The interferometer maker's device library siosusb as laser2 calls it: the
// records it exchanges and the functions laser2 looks up by name at run time
// (laser2 links no part of it; see platform/dynload). The declarations give
// each function's type for the binding, with C linkage as the library
// exports them.
#pragma once
#include <cstddef>
#include <cstdint>

namespace siosusb {

// Measuring-parameter record passed by value to SetMParam (six bytes).
struct MeasuringParameters {
  uint8_t first;
  uint8_t second;
  uint16_t rate;
  uint16_t mode;
};
static_assert(sizeof(MeasuringParameters) == 6);
static_assert(offsetof(MeasuringParameters, rate) == 2);
static_assert(offsetof(MeasuringParameters, mode) == 4);

// Reading record filled by ReadLengthValues, packed without gaps (18 bytes).
#pragma pack(push, 1)
struct ReadingRecord {
  uint16_t status;  // bit reading_in_error: the reading is in error
  double scale;     // length per raw count
  double offset;    // subtracted from raw count x scale
};
#pragma pack(pop)
static_assert(sizeof(ReadingRecord) == 18);
static_assert(offsetof(ReadingRecord, scale) == 2);
static_assert(offsetof(ReadingRecord, offset) == 10);

constexpr uint16_t reading_in_error = 0x1000;

}  // namespace siosusb

extern "C" {

// Number of devices the library can serve.
int GetMAXDevicesNumber(void);
// Searches the devices whose name starts with the text; the number found.
int SearchForSIOSDevices(const char* name);
// Serial text of a device, in the library's buffer.
const char* GetDeviceSerialNumber(int device);
// Configures and unconfigures a device; non-zero when done.
uint8_t ConfigUSBDevice(int device);
void UnConfigUSBDevice(int device);
// Sets and reads the measuring parameters (the read fills six bytes).
uint8_t SetMParam(int device, siosusb::MeasuringParameters parameters);
uint8_t GetMParam(int device, void* record);
// Fills the value count and the reading record; non-zero when read.
uint8_t ReadLengthValues(int device, int32_t* count, siosusb::ReadingRecord* record);
// The next raw count of the device's buffer.
int64_t ReadNextBufValue(int device);
// Sets the device's count to a value; non-zero when done.
uint8_t SetToZero(int device, int value);
// Forgets the devices found.
void CloseSIOSDeviceList(void);

}  // extern "C"
