#pragma once
// A problem found in a job, by check or by a strict mark: the condition it is about, and
// what is wrong.

#include <string>

namespace cli {
struct Problem {
  int cond = -1;  // index in the job; -1 for the job or the run as a whole
  std::string text;
};
}  // namespace cli
