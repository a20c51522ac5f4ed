#include <cstdio>
#include "sim/session.h"
int main(int argc, char** argv) { return sim::session::demo_main(argc, argv); }
