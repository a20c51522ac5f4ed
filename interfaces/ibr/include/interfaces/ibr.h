// The IBR probe driver kit (library ibr_ddk) as the service library calls
// it: pre-set-up, set-up check and set-up of the device description file,
// the type name of the module at a bus position, the value of a module, and
// close. C linkage, as the kit's library exports them; the service library
// links the kit.
#pragma once
#include <cstdint>

// Longest module type name the kit writes, without the NUL.
constexpr int ibr_name_max = 31;

extern "C" {

int Device_PreInit(int a, int b, int c, int d, int e, int f, int g);
// Opens the device description file; a result above 0 means that the kit must
// be set up first (Device_Setup), 0 ready, below 0 failed.
int Device_Init(int mode, const char* ddk_file, int a, int b);
// Sets the kit up: writes the device description file when it is missing.
int Device_Setup(int mode, const char* ddk_file, int a, const char* text);
// Type name of the module at a bus (1..8) and position (1..7) into name
// (at least ibr_name_max + 1 bytes); 0 when a module is there.
int Device_GetName(int mode, const char* ddk_file, int bus, int b, int position, char* name);
// Latest value of a module (by its position) into *value, with a status;
// 0 when read, non-zero (and nothing written) when there is no such module
// or the read failed.
int Device_ValueEx(int mode, int16_t module, int a, double* value, int16_t* out, int16_t in,
                   int16_t* status);
int Device_DeInit(void);

}  // extern "C"
