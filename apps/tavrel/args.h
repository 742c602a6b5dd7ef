#pragma once
// The command line of one command: its words, and the options it takes ("--name VALUE",
// "--name=VALUE" or a "--flag"). Words that start with "--" are options, and "-x" is taken
// for a mistyped one; anything else, "-" and a negative number included, is a word.

#include <map>
#include <string>
#include <vector>

namespace cli {
struct OptionDef {
  std::string name;  // with its "--"
  bool bValue;       // takes a value
  bool bRepeat;      // may be given more than once
};

struct Args {
  std::vector<std::string> words;
  std::map<std::string, std::vector<std::string>> values;  // option -> its values
  bool Has(const std::string& option) const { return values.count(option) > 0; }
  // The option's value; fallback when it was not given.
  std::string Value(const std::string& option, const std::string& fallback = "") const;
};

// ParseArgs(argv, first, argc, options, args) -> empty when args holds argv[first..argc),
// else what is wrong with it.
std::string ParseArgs(char** argv, int first, int argc, const std::vector<OptionDef>& options,
                      Args& args);

// ParseInt / ParseReal(text, value) -> true when the whole text is a number.
bool ParseInt(const std::string& text, long long& value);
bool ParseReal(const std::string& text, double& value);
}  // namespace cli
