/*
 * Splits a command's arguments into words and options, and holds small text helpers that commands
 * use on the values. ParseArgs walks argv once, lets IsWord sort each argument and looks options
 * up in the caller's table. Errors come back as text, and args then keeps what was read before the
 * fault. An unknown option goes through Unknown to Nearest, which ranks the known names by
 * EditDistance.
 */
#include "apps/tavrel/args.h"

#include <algorithm>
#include <cmath>

#include "toolkit/real_text.h"

namespace cli {
namespace {
bool IsWord(const std::string& word) {
  // "-", "-5" and "-.5" are words.
  return word.size() < 2 || word[0] != '-' || word[1] == '.' || (word[1] >= '0' && word[1] <= '9');
}

// Edits (insert, delete, replace, swap of two neighbours) that make a into b.
size_t EditDistance(const std::string& a, const std::string& b) {
  // d[i][j] is the cost of turning the first i characters of a into the first j of b, so the last
  // cell is the answer.
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // Without this case a swap would cost two replacements: "--tetx" is one edit from "--text",
      // not two.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

std::string Unknown(const std::string& what, const std::string& word, const std::vector<OptionDef>& options) {
  std::vector<std::string> names;
  for (const OptionDef& o : options) names.push_back(o.name);
  const std::string near = Nearest(word, names);
  return "unknown " + what + " " + word + (near.empty() ? "" : " (did you mean " + near + "?)");
}
}  // namespace

// The last value wins when an option was repeated.
std::string Args::Value(const std::string& option, const std::string& fallback) const {
  auto it = values.find(option);
  return it == values.end() || it->second.empty() ? fallback : it->second.back();
}

std::string Nearest(const std::string& word, const std::vector<std::string>& names) {
  constexpr size_t kLongestCompared = 64;  // the edit table grows with the square of the length
  if (word.size() > kLongestCompared) return "";
  std::string best;
  size_t bestDistance = 0;
  for (const std::string& name : names) {
    const size_t d = EditDistance(word, name);
    // Strictly less, so of equally near names the first listed wins.
    if (best.empty() || d < bestDistance) {
      best = name;
      bestDistance = d;
    }
  }
  // A third of the longer name may be wrong: "--prts" is --parts, "--colour" is nothing.
  const size_t allowed = std::max<size_t>(1, std::max(word.size(), best.size()) / 3);
  return !best.empty() && bestDistance <= allowed ? best : "";
}

std::string ParseArgs(char** argv, int first, int argc, const std::vector<OptionDef>& options,
                      Args& args) {
  bool onlyWords = false;
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    if (onlyWords || IsWord(word)) {
      args.words.push_back(word);
      continue;
    }
    if (word == "--") {  // the words after it are words, whatever they look like
      onlyWords = true;
      continue;
    }
    const bool isShort = word[1] != '-';
    // "--name=VALUE", and a short option's value joined to it: "-n3".
    const size_t eq = isShort ? (word.size() > 2 ? 2 : std::string::npos) : word.find('=');
    const std::string name = word.substr(0, eq);
    const OptionDef* def = nullptr;
    for (const OptionDef& o : options)
      if (isShort ? o.shortName == name : o.name == name) def = &o;
    if (!def) return Unknown("option", name, options);
    // Checked by the long name, so "-n 3 --name 4" counts as twice too.
    if (!def->bRepeat && args.Has(def->name)) return def->name + " is given twice";
    std::string value;
    if (def->TakesValue()) {
      if (eq != std::string::npos) {
        // A long option skips its "=", a short one has none to skip: both examples above leave
        // "3".
        value = word.substr(eq + 1 - (isShort ? 1 : 0));
      } else if (i + 1 < argc && !IsWord(argv[i + 1])) {
        // "--report --strict" is a forgotten value, not a report named --strict.
        return def->name + " needs a value, not the option " + argv[i + 1] + " (write " + def->name +
               "=VALUE for a value that starts with -)";
      } else if (i + 1 < argc) {
        value = argv[++i];
      } else {
        return def->name + " needs a value";
      }
      if (value.empty()) return def->name + " needs a value";
    } else if (eq != std::string::npos) {
      return (isShort ? name : def->name) + " takes no value";
    }
    // A flag stores an empty string, which is what makes Has true for it.
    args.values[def->name].push_back(value);
  }
  return "";
}

std::string ToLower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

std::string Unescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Taking both characters at once keeps a doubled backslash before n from becoming a line feed.
    // Other pairs, such as \t, and a backslash at the end stay as typed.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      out += text[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// value is written only on success, so a caller's default survives bad text.
bool ParseReal(const std::string& text, double& value) {
  double v = 0;
  if (!tk::ParseReal(text, v) || !std::isfinite(v)) return false;
  value = v;
  return true;
}
}  // namespace cli
