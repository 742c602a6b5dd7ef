#pragma once
// Where the origin of a run comes from, for the user to see before marking: the section of
// home.par that the dialog reads for the document, or that there is none, so that a
// mistyped --document is not silently a run at origin 0,0.

#include <filesystem>
#include <string>

namespace cli {
// OriginNote(home, document) -> one line: the origin and the section of home.par it came
// from, or that home.par has no section for document (naming the sections it has). Empty
// when home.par cannot be read (the command says so itself).
std::string OriginNote(const std::filesystem::path& home, const std::string& document);
}  // namespace cli
