#pragma once
// No exception leaves the simulation's plain-C face: the stand-ins call it from code built
// in the host vendor's ABI, which has no unwind data for GCC's exceptions, so one that
// passed would end the process.

// Guarded(failed, call) -> what call gives, or failed when it throws anything.
template <typename R, typename F>
R Guarded(R failed, F&& call) {
  try {
    return call();
  } catch (...) {
    return failed;
  }
}

// Guarded(call): runs call; what it throws ends there.
template <typename F>
void Guarded(F&& call) {
  try {
    call();
  } catch (...) {
  }
}
