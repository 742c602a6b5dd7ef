#pragma once
// The text form of the device configuration record: one "name = value" a line, per-axis
// and per-input members as "name[i]", texts quoted, closed by a line "end" so that a cut
// file is never taken for a whole one. Comment lines start with '#'.

#include <cstdint>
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

// One entry of the record, named as in the file: "name", or "name[i]" for a per-axis or
// per-input member. CfgEntryText(cfg, key, text) -> true when key names an entry; text =
// its value as the file writes it.
bool CfgEntryText(const QtcCfg& cfg, std::string_view key, std::string& text);
// CfgEntryInt(cfg, key, value) -> true when key names an integer entry; value = it.
bool CfgEntryInt(const QtcCfg& cfg, std::string_view key, int32_t& value);
// SetCfgEntry(cfg, key, text) -> true when key names an entry and text is a value in its
// range, in the file's form; only that entry changes. On false cfg is unchanged.
bool SetCfgEntry(QtcCfg& cfg, std::string_view key, std::string_view text);
}  // namespace device
