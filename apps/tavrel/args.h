#pragma once
// The command line of one command: its words, and the options it takes ("--name VALUE",
// "--name=VALUE", a "--flag", or an option's short form "-x [VALUE]" or "-xVALUE"). Words
// that start with "--" are options, and an unknown "-x" is taken for a mistyped one; anything
// else, "-" and a negative number included, is a word, and so is every word after "--". An
// option's value that looks like an option is refused (give it as --name=VALUE).

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cli {
struct OptionDef {
  OptionDef(std::string name_, std::string valueName_, std::string help_, bool bRepeat_ = false,
            std::string shortName_ = "")
      : name(std::move(name_)), valueName(std::move(valueName_)), help(std::move(help_)), bRepeat(bRepeat_),
        shortName(std::move(shortName_)) {}

  std::string name;       // with its "--"
  std::string valueName;  // what its value is ("N", "FILE|-"); empty for a flag
  std::string help;       // one sentence, for --help and the man page
  bool bRepeat;           // may be given more than once
  std::string shortName;  // "-y", or empty
  bool TakesValue() const { return !valueName.empty(); }
};

struct Args {
  std::vector<std::string> words;
  std::map<std::string, std::vector<std::string>> values;  // option -> its values
  bool Has(const std::string& option) const { return values.count(option) > 0; }
  // The option's value; fallback when it was not given.
  std::string Value(const std::string& option, const std::string& fallback = "") const;
};

// ParseArgs(argv, first, argc, options, args) -> empty when args holds argv[first..argc),
// else what is wrong with it (an unknown option names the nearest one there is).
std::string ParseArgs(char** argv, int first, int argc, const std::vector<OptionDef>& options,
                      Args& args);

// Nearest(word, names) -> the name closest to word by edits, when it is close enough to be
// what was meant; else empty.
std::string Nearest(const std::string& word, const std::vector<std::string>& names);

// ToLower(text) -> text with A-Z in lower case: formats and words are taken without case.
std::string ToLower(std::string text);

// Unescaped(text) -> a text given on the command line, with "\n" for a line feed and
// "\\" for a backslash.
std::string Unescaped(const std::string& text);

// ParseReal(text, value) -> true when the whole text is a finite number.
bool ParseReal(const std::string& text, double& value);
}  // namespace cli
