#include "apps/tavrel/args.h"

#include <charconv>
#include <cmath>

namespace cli {
std::string Args::Value(const std::string& option, const std::string& fallback) const {
  auto it = values.find(option);
  return it == values.end() || it->second.empty() ? fallback : it->second.back();
}

std::string ParseArgs(char** argv, int first, int argc, const std::vector<OptionDef>& options,
                      Args& args) {
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    // "-x" is a mistyped option; "-", "-5" and "-.5" are words.
    if (word.size() > 1 && word[0] == '-' && word[1] != '-' && word[1] != '.' && !(word[1] >= '0' && word[1] <= '9'))
      return "unknown option " + word;
    if (word.rfind("--", 0) != 0) {
      args.words.push_back(word);
      continue;
    }
    const size_t eq = word.find('=');
    const std::string name = word.substr(0, eq);
    const OptionDef* def = nullptr;
    for (const OptionDef& s : options)
      if (s.name == name) def = &s;
    if (!def) return "unknown option " + name;
    if (!def->bRepeat && args.Has(name)) return name + " is given twice";
    std::string value;
    if (def->bValue) {
      if (eq != std::string::npos) {
        value = word.substr(eq + 1);
      } else if (i + 1 < argc) {
        value = argv[++i];
      } else {
        return name + " needs a value";
      }
      if (value.empty()) return name + " needs a value";
    } else if (eq != std::string::npos) {
      return name + " takes no value";
    }
    args.values[name].push_back(value);
  }
  return "";
}

bool ParseInt(const std::string& text, long long& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

bool ParseReal(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(value);
}
}  // namespace cli
