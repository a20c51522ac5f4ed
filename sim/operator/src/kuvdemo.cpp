// kuvdemo: the demo run of scripts/run --demo, the thread session of the
// simulated operator headless on the simulated machine (see sim/session.h).
#include "sim/session.h"

// kuvdemo [SETUP]: the demo's result is the process's exit status.
int main(int argc, char** argv) { return sim::session::demo_main(argc, argv); }
