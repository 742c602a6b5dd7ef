/*
 * Keeps fault rules in the order they were added and decides at each call whether it fails and
 * with which code.
 */
#include "device/faults.h"

namespace device {
void Faults::Add(std::string_view op, int code, int nth, bool bFromThenOn) {
  m_rules.push_back({std::string(op), code, nth, bFromThenOn});
}

bool Faults::Fire(std::string_view op, int& code) {
  bool fired = false;
  for (Rule& r : m_rules) {
    if (r.op != op) continue;
    if (r.calls < r.nth) ++r.calls;  // saturates: a rule "from then on" never wraps
    const bool hit = r.bFromThenOn ? r.calls >= r.nth : r.calls == r.nth && !r.bSpent;
    // The first rule that hits gives the code; the loop goes on so that later rules count this
    // call too.
    if (hit && !fired) {
      code = r.code;
      fired = true;
    }
    // The count stays at nth, so without this mark a one-off fault would hit again on the next
    // call.
    if (hit && !r.bFromThenOn) r.bSpent = true;
  }
  return fired;
}
}  // namespace device
