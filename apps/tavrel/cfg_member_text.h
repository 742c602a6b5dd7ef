#pragma once
// Members of the device configuration as `tavrel device` shows and takes them: the names
// of the record ("nEndPulseMs", "nHomeMode[1]", "szInputName[3]") with values in the file's
// form, except that an input name may be given without quotes and a mask in decimal.

#include <string>
#include <vector>

struct QtcCfg;

namespace cli {
// One "name = value unit" line per entry, in the record's order, with the record's units
// (pulse/turn, pulse/s, pulse, ms, s); only the members named (a member, "nHomeMode",
// or one entry, "nHomeMode[1]") when names is not empty. The password shows only whether
// one is set. -> empty with why set when a name is no member.
std::string CfgMembersText(const QtcCfg& cfg, const std::vector<std::string>& names, std::string& why);
// SetCfgMember(cfg, name, value) -> empty when the entry now holds value; else why not,
// with cfg unchanged.
std::string SetCfgMember(QtcCfg& cfg, const std::string& name, const std::string& value);
}  // namespace cli
