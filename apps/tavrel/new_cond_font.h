#pragma once
// The font of a condition made on the command line when none is given: the editor's
// default ("Arial") when the home has it, else the first font the home has, so that a text
// added or imported without a font is written in a font that is there.

#include <string>

namespace cli {
// NewCondFont(homeOption) -> that font for the home --home names (the per-user one when
// empty); a home not made yet has the fonts it will be given, those beside the program.
std::u16string NewCondFont(const std::string& homeOption);
}  // namespace cli
