#pragma once
// The text form of the device configuration record: one "name = value" a line, per-axis
// and per-input members as "name[i]", texts quoted, closed by a line "end" so that a cut
// file is never taken for a whole one. Comment lines start with '#'.

#include <string>
#include <string_view>

struct QtcCfg;

namespace device {
// IsValidQtcCfg(cfg) -> true when every member is in the range the file accepts; only
// such records are written, so every file written reads back.
bool IsValidQtcCfg(const QtcCfg& cfg);
// FormatQtcCfg(cfg) -> the text (UTF-8) of a valid record.
std::string FormatQtcCfg(const QtcCfg& cfg);
// ParseQtcCfg(text, cfg) -> true when text is a whole configuration with every member
// once and in range; cfg is then replaced (reserved bytes 0). On false cfg is unchanged.
bool ParseQtcCfg(std::string_view text, QtcCfg& cfg);
}  // namespace device
