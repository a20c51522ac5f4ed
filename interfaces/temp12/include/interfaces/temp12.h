// The temperature-module library temp12 as laser2 calls it: the functions
// laser2 looks up by name at run time (laser2 links no part of it; see
// platform/dynload). The declarations give each function's type for the
// binding, with C linkage as the library exports them.
#pragma once

extern "C" {

// Whether a module answers; 1 when it does.
int TEMP12_Check(void);
// Initialises the module; a present module answers at most 220000.
int TEMP12_Init(void);
// Temperature of a channel (0 to 15) in degrees Celsius; the first argument
// selects the module (laser2 passes 1).
double TEMP12_ChannelRead(int first, int channel);
// Closes the module.
int TEMP12_Close(void);

}  // extern "C"
