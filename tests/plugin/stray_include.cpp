// Compiled only by the test plugin_stray_include, which expects this include to fail: the
// plug-in's code reaches the host through seam/host*.h alone.
#include "seam/host.h"
#include "host/sim_host.h"
