// usb_laser: every laser operation through one entry, chosen by an action
// number; the device library siosusb is bound by name before each use. Also
// the simulated reading for machines without a laser (key "LASER_OFF=") and
// the laser log asios.log, which keeps the entries of the last calls only.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "device_library.h"
#include "laser2/laser2.h"
#include "laser2/zustand.h"
#include "options.h"
#include "platform/textfile.h"

namespace laser2 {
namespace {

// Library state, one device for the whole process.
int configured = 0;              // device search found a device (action 1)
int log_counter = 40;            // see write_log / the end of usb_laser
int simulation_switch = -1;      // "LASER_OFF=", -1 until the first call read it
int simulation_calls = 0;
int32_t simulated_value = 123456780;
int32_t simulated_step = 793;
// The state before the first call, noted for the reset of tests.
const bool kept = zustand().keep({{&configured, sizeof configured},
                                  {&log_counter, sizeof log_counter},
                                  {&simulation_switch, sizeof simulation_switch},
                                  {&simulation_calls, sizeof simulation_calls},
                                  {&simulated_value, sizeof simulated_value},
                                  {&simulated_step, sizeof simulated_step}});
// The empty serial number answered when the device library gives none.
char no_serial_number[255];
const bool serial_number_kept = zustand().keep(no_serial_number);

constexpr int SIMULATION_PASS_CALLS = 501;   // calls that still go to the device
constexpr int32_t SIMULATION_TURN = 200000000;
constexpr int LOG_ENTRIES = 20;
constexpr const char* LOG_FILE = "asios.log";

const MeasuringParameters kMeasuringParameters = {1, 1, 12000, 2};

// Appends one line to the laser log while the log counter lets it; a log
// that cannot be opened is skipped.
[[gnu::format(printf, 1, 2)]] void write_log(const char* format, ...) {
  if (log_counter >= LOG_ENTRIES) return;
  va_list args;
  va_start(args, format);
  plat::append_log_v(LOG_FILE, format, args);
  va_end(args);
}

// Starts the laser log anew with its marker line.
void rewrite_log() {
  FILE* f = plat::open_file(LOG_FILE, "w");
  if (!f) return;
  std::fputs("--------log>20-----------------\n ", f);
  std::fclose(f);
}

// ---- the device library's functions, bound before each use ----

// Loads siosusb anew and asks its device count (-1 no library, -2 no function).
int bind_and_count() {
  load_into(sios_library(), "siosusb");
  int status;
  auto f = reinterpret_cast<decltype(&GetMAXDevicesNumber)>(bind(sios_library(), "GetMAXDevicesNumber", &status));
  return f ? f() : status;
}

// Searches the SIOS devices; their number, or -1/-2 when unbound.
int search_devices() {
  int status;
  auto f = reinterpret_cast<decltype(&SearchForSIOSDevices)>(bind(sios_library(), "SearchForSIOSDevices", &status));
  return f ? f("SIOS") : status;
}

// The serial number of device 0, "" when unbound or none.
const char* serial_number() {
  std::memset(no_serial_number, 0, sizeof no_serial_number);
  int status;
  auto f = reinterpret_cast<decltype(&GetDeviceSerialNumber)>(bind(sios_library(), "GetDeviceSerialNumber", &status));
  const char* text = f ? f(0) : nullptr;
  return text ? text : no_serial_number;
}

// The functions answering a boolean byte, 0 when unbound.
uint8_t device_call(const char* name) {
  int status;
  auto f = reinterpret_cast<decltype(&ConfigUSBDevice)>(bind(sios_library(), name, &status));
  return f ? f(0) : 0;
}

// Gives device 0 the measuring parameters; 0 when unbound or refused.
uint8_t set_parameters() {
  int status;
  auto f = reinterpret_cast<decltype(&SetMParam)>(bind(sios_library(), "SetMParam", &status));
  return f ? f(0, kMeasuringParameters) : 0;
}

// Reads device 0's measuring parameters into area; 0 when unbound or refused.
uint8_t get_parameters(void* area) {
  int status;
  auto f = reinterpret_cast<decltype(&GetMParam)>(bind(sios_library(), "GetMParam", &status));
  return f ? f(0, area) : 0;
}

// Fills *count and the reading record of device 0; 0 when unbound or empty.
uint8_t read_length_values(int32_t* count, ReadingRecord* record) {
  int status;
  auto f = reinterpret_cast<decltype(&ReadLengthValues)>(bind(sios_library(), "ReadLengthValues", &status));
  return f ? f(0, count, record) : 0;
}

// The next raw count of device 0's buffer, 0 when unbound.
int64_t next_raw_count() {
  int status;
  auto f = reinterpret_cast<decltype(&ReadNextBufValue)>(bind(sios_library(), "ReadNextBufValue", &status));
  return f ? f(0) : 0;
}

// Sets device 0's count to value; 0 when unbound or refused.
uint8_t set_to_zero(int value) {
  int status;
  auto f = reinterpret_cast<decltype(&SetToZero)>(bind(sios_library(), "SetToZero", &status));
  return f ? f(0, value) : 0;
}

// Ends the configuration of device 0 when the function can be bound.
void unconfigure() {
  int status;
  auto f = reinterpret_cast<decltype(&UnConfigUSBDevice)>(bind(sios_library(), "UnConfigUSBDevice", &status));
  if (f) f(0);
}

// Closes the device list and releases the library (also when the name is missing).
void close_device_list() {
  int status;
  auto f = reinterpret_cast<decltype(&CloseSIOSDeviceList)>(bind(sios_library(), "CloseSIOSDeviceList", &status));
  if (f) f();
  release(sios_library());
}

// The length of a raw count by the record's scale and offset.
double length_of(int64_t raw, const ReadingRecord& record) {
  return static_cast<double>(raw) * record.scale - record.offset;
}

// True when v is a finite number that truncates to a 64-bit int.
bool in_int64_range(double v) {
  return std::isfinite(v) && v >= -9.2233720368547758e18 && v < 9.2233720368547758e18;
}

// ---- the actions ----

// Searches the devices and configures the first one found, with its
// measuring parameters. Returns 0.
int64_t search_and_configure() {
  int found = search_devices();
  write_log(" SearchForSIOSDevices=%d: \n ", found);
  if (found >= 1) {
    configured = 1;
    write_log(" ConfigUSBDevice=%d: \n ", device_call("ConfigUSBDevice"));
    write_log(" SetMParam=%d: \n ", set_parameters());
  }
  return 0;
}

// Reads one length of the configured device; *error 1 and -8888 when not
// configured, 0 when nothing was read, -9999 for a reading in error or a
// length that is no 64-bit number.
int64_t read_length(int32_t* error) {
  if (!configured) {
    *error = 1;
    return -8888;
  }
  int32_t count = 0;
  ReadingRecord record{};
  uint8_t filled = read_length_values(&count, &record);
  write_log(" ReadLengthValues=%d: \n ", filled);
  if (!filled) {
    *error = 1;
    return 0;
  }
  int64_t raw = next_raw_count();
  write_log(" ReadNextBufValue=%d: \n ", static_cast<int32_t>(raw));
  const double length = length_of(raw, record);
  int64_t result;
  // A length that is no number or lies beyond the 64-bit range (a scale or
  // offset that is no number or too large) is a reading in error as well.
  if ((record.status & siosusb::reading_in_error) || !in_int64_range(length)) {
    *error = 1;
    result = -9999;
  } else {
    *error = 0;
    result = truncate64(length);
  }
  write_log(" in case 2:  *error=%d  dd=%f  \n ", *error, static_cast<double>(result));
  return result;
}

// Unconfigures the device, closes the device list and releases the library.
// Returns 0.
int64_t close_laser() {
  if (configured) {
    unconfigure();
    write_log(" UnConfigUSBDevice=%d: \n ", 0);
  }
  close_device_list();
  write_log(" CloseSIOSDeviceList \n ");
  configured = 0;
  return 0;
}

// Sets the configured device's count to value (cut to an int). Returns 0.
int64_t zero_laser(double value) {
  if (configured) write_log(" SetToZero=%d: \n ", set_to_zero(truncate_int(value)));
  return 0;
}

// Every step once, each logged; only the length read is answered.
int64_t diagnostic_sequence() {
  int count = bind_and_count();
  write_log(" defaullt: GetMAXDevicesNumber=%d \n ", count);
  write_log(" defaullt: SearchForSIOSDevices=%d \n ", search_devices());
  write_log(" defaullt: GetDeviceSerialNumber=%d \n ", static_cast<int>(std::strlen(serial_number())));
  write_log(" defaullt: ConfigUSBDevice(0)=%d \n ", device_call("ConfigUSBDevice"));
  unsigned char parameter_area[256] = {};
  write_log(" defaullt: GetMParam(0,&Rec)=%d \n ", get_parameters(parameter_area));
  int32_t values = 0;
  ReadingRecord record{};
  uint8_t filled = read_length_values(&values, &record);
  write_log(" defaullt: ReadLengthValues(0,&NVal,&RecR)=%d \n ", filled);
  int64_t result = 0;
  if (filled) {
    int64_t raw = next_raw_count();
    write_log(" defaullt: ReadNextBufValue(0);=%d \n ", static_cast<int32_t>(raw));
    result = truncate64(length_of(raw, record));
  }
  unconfigure();
  write_log(" defaullt: UnConfigUSBDevice(0)=%d \n ", 0);
  close_device_list();
  write_log(" defaullt: GetMAXDevicesNumber=%d: \n ", count);
  return result;
}

}  // namespace
}  // namespace laser2

using namespace laser2;

// The laser's one entry: aktion 0 device count, 1 search and configure,
// 2 read a length (*error 1 when none), 3 close, 4 set to zero at wert,
// others every step for diagnosis. With LASER_OFF set, calls after the
// first 501 answer a simulated length. Logs the last calls to asios.log.
extern "C" int64_t usb_laser(int aktion, double wert, int32_t* error) {
  int32_t no_error_slot = 0;
  if (!error) error = &no_error_slot;

  if (simulation_switch == -1) {
    simulation_switch = ini_value("kuvxp.ini", "LASER_OFF=");
    if (simulation_switch == -1) simulation_switch = 0;  // keeps "read" apart from "not read"
    simulated_value = 123456780;
    simulated_step = 793;
  }
  if (simulation_switch > 0 && ++simulation_calls > SIMULATION_PASS_CALLS) {
    simulation_calls = SIMULATION_PASS_CALLS + 1;  // no overflow on a long run
    simulated_value += simulated_step;
    if (simulated_value > SIMULATION_TURN || simulated_value < -SIMULATION_TURN) simulated_step = -simulated_step;
    *error = 0;
    return aktion == 2 ? simulated_value : 0;
  }

  if (log_counter > LOG_ENTRIES - 1 && aktion == 4) --log_counter;
  // Only a call that wrote its first line can bring the counter to 20 and
  // so rewrite the log: the counting down of the first action-4 calls ends
  // at 20 without a rewrite.
  const bool header_written = log_counter < LOG_ENTRIES;
  if (header_written) {
    write_log("usb_laser aktion=%d:  nlog=%d\n ", aktion, log_counter);
    ++log_counter;
  }

  int64_t result = 0;
  switch (static_cast<unsigned>(aktion)) {
    case 0:
      result = bind_and_count();
      write_log(" GetMAXDevicesNumber=%d: \n ", static_cast<int>(result));
      break;
    case 1: result = search_and_configure(); break;
    case 2: result = read_length(error); break;
    case 3: result = close_laser(); break;
    case 4: result = zero_laser(wert); break;
    default: result = diagnostic_sequence(); break;
  }

  if (log_counter < LOG_ENTRIES) {
    write_log("ende usb_laser aktion=%d  return=%d wert=%12.4lf *error=%d \n---\n ", aktion,
              static_cast<int32_t>(result), wert, *error);
    if (log_counter == LOG_ENTRIES - 1) write_log("-------------------------\n ");
  }
  if (header_written && log_counter == LOG_ENTRIES) {
    rewrite_log();
    log_counter = 0;
  }
  return result;
}
