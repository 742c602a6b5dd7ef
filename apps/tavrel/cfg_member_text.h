#pragma once
// Members of the device configuration as `tavrel device` shows and takes them: the names
// of the record ("nEndPulseMs", "nHomeMode[1]", "szInputName[3]") with values in the file's
// form, except that an input name may be given without quotes and a mask in decimal.

#include <string>

struct QtcCfg;

namespace cli {
// One "name = value" line per entry, in the record's order. The password shows only
// whether one is set.
std::string CfgMembersText(const QtcCfg& cfg);
// SetCfgMember(cfg, name, value) -> empty when the entry now holds value; else why not,
// with cfg unchanged.
std::string SetCfgMember(QtcCfg& cfg, const std::string& name, const std::string& value);
}  // namespace cli
