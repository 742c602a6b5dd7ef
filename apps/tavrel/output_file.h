#pragma once
// An output a command writes on request (--trace, --report): a file, replaced whole, or
// standard output for "-".

#include <string>

namespace cli {
// OutputPath(word) -> word made absolute (the command may change folder), "-" and empty as
// they are.
std::string OutputPath(const std::string& word);
// WriteOutput(option, bytes, what) -> empty when written (nothing for an empty option), else
// "cannot write the WHAT to FILE".
std::string WriteOutput(const std::string& option, const std::string& bytes, const std::string& what);
}  // namespace cli
