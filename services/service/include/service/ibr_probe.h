/* The IBR probe adapter of the service library, over the IBR driver kit.
 * C linkage, so that the core binds it by name. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* IBR probes and measuring modules by channel: 0 finds the modules and
 * assigns them to channels, 1 and 3..8 return the channel's latest value
 * (the module is read only every so many calls), 2 closes the driver kit,
 * 9 sets the polling mode to the argument, 10 answers 2 once after a
 * positive status of channel 4, else 0. Other channels do nothing and answer
 * 0.12345, as do 0 and 2; 9 answers 0. */
double IBR_wert(int channel, int argument);

#ifdef __cplusplus
}
#endif
