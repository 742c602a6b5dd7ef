#pragma once
// The files the host ships beside its programs (fonts, language texts), installed into a
// work folder as the host's installer would. A file the work folder lacks is copied; one
// that is an earlier version the host shipped is replaced by this version; one the user
// changed, or put there, is never touched. Each shipped folder lists every version of its
// files the host has ever shipped in its ".versions" (a line a version: the hash of its
// bytes, ShippedHash, in 16 hex digits, a space, the file's name), so a later program can
// tell an untouched file from a changed one without keeping anything in the work folder.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace host {
// InstallShippedFiles(from, to, folders) -> empty when the regular files of each folder of
// from (both ending with a separator) are installed in the same folder of to; else why one
// could not be. Names starting with '.' are the folder's own and are not installed. Every
// file is written whole or not at all (ReplaceFile).
std::string InstallShippedFiles(std::u16string_view from, std::u16string_view to,
                                std::initializer_list<std::u16string_view> folders);
// ShippedHash(bytes) -> the hash a ".versions" line gives a version by (64-bit FNV-1a).
uint64_t ShippedHash(std::string_view bytes);
}  // namespace host
