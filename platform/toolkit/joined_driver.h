#pragma once
// The driver of a copy that joined another copy's session: it asks that session's driver.

#include "toolkit/session.h"

namespace tk {
SessionDriver& JoinedDriver();
}  // namespace tk
