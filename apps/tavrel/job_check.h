#pragma once
// What can be known of a job's conditions from the conditions themselves and the host they
// will be marked on, before any is built: kinds, values out of the ranges the run and the
// device can take, fonts that are not installed, vector files that are not there.

#include <vector>

#include "apps/tavrel/problem.h"
#include "model/grad_cond_array.h"
#include "seam/device.h"

namespace cli {
struct MarkedElement;

// The problems of each condition, in job order. cfg is the device configuration the run
// will use (its pulses per turn bound the angles an axis can be sent to); a line must lie
// within radius (mm) of the point facing the laser.
std::vector<Problem> CondProblems(const CGradCondArray& conds, const QtcCfg& cfg, double radius);

// The problems of an element marked at the point that faced the laser: the parts of it
// farther than radius (mm) from that point cannot lie on the sphere.
std::vector<Problem> CapProblems(const std::vector<MarkedElement>& elements, double radius);
}  // namespace cli
