#pragma once
// Options that mark and check read alike.

#include <string>

#include "apps/tavrel/args.h"

namespace cli {
inline constexpr int kMaxParts = 1000000;

// ParseParts(args, parts) -> empty when --parts is absent (parts stays) or a count from 1 to
// kMaxParts; else why not.
std::string ParseParts(const Args& args, int& parts);
// ParseRadius(args, radius) -> empty when --radius is absent (radius stays) or a length in mm
// above 0; else why not.
std::string ParseRadius(const Args& args, double& radius);
}  // namespace cli
