#include "model/job_keys.h"

std::span<const JobKey> JobKeys() { return kJobKeys; }
