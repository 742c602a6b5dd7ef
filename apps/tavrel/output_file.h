#pragma once
// An output a command writes on request (--trace, --report): a file, replaced whole, or
// standard output for "-".

#include <string>

namespace cli {
// LowerExtension(path) -> the extension of the file name path ends in, with its dot, in
// lower case (".svg"); empty when it has none.
std::string LowerExtension(const std::string& path);
// OutputPath(word) -> word made absolute (the command may change folder), "-" and empty as
// they are.
std::string OutputPath(const std::string& word);
// WriteOutput(option, bytes, what) -> empty when written (nothing for an empty option), else
// "cannot write the WHAT to FILE".
std::string WriteOutput(const std::string& option, const std::string& bytes, const std::string& what);
}  // namespace cli
