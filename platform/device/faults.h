#pragma once
// Injected faults: an operation answers a chosen code on its n-th call, or on every call
// from the n-th on, counted from when the fault was set. A faulted call does nothing else.

#include <string>
#include <string_view>
#include <vector>

namespace device {
class Faults {
 public:
  // Add(op, code, nth, fromThenOn): nth >= 1.
  void Add(std::string_view op, int code, int nth, bool bFromThenOn);
  void Clear() { m_rules.clear(); }
  // Fire(op, code) -> true when this call of op is to fail; code is then its result. Every
  // fault on op counts the call.
  bool Fire(std::string_view op, int& code);

 private:
  struct Rule {
    std::string op;
    int code;
    int nth;
    bool bFromThenOn;
    int calls = 0;        // calls counted, up to nth
    bool bSpent = false;  // a one-off fault that has fired
  };
  std::vector<Rule> m_rules;
};
}  // namespace device
