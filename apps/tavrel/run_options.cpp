/*
 * Checks option values, writing them to the caller's variable and returning a text when they are
 * refused.
 */
#include "apps/tavrel/run_options.h"

#include "toolkit/int_text.h"

namespace cli {
std::string ParseParts(const Args& args, int& parts) {
  if (!args.Has("--parts")) return "";
  // The number is parsed straight into parts and tested there, so an out-of-range count remains in
  // it after an error.
  if (!tk::ParseInteger(args.Value("--parts"), parts) || parts < 1 || parts > kMaxParts)
    return "--parts takes a count from 1 to " + std::to_string(kMaxParts);
  return "";
}

std::string ParseRadius(const Args& args, double& radius) {
  if (!args.Has("--radius")) return "";
  if (!ParseReal(args.Value("--radius"), radius) || radius <= 0 || radius > 1e6)
    return "--radius takes a length in mm above 0";
  return "";
}
}  // namespace cli
