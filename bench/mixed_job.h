#pragma once
// The mixed job of the benchmarks: a wide line, a hatched two-line TrueType text (twelve
// labels in turn, as a dial's) and the examples' compass.dxf, in turn, spread over the
// sphere.

#include "model/grad_cond_array.h"

namespace bench {
CGradCondArray MixedJob(int n);
}  // namespace bench
