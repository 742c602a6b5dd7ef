#include "host/shipped_files.h"

#include <charconv>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "host/native_file.h"
#include "toolkit/utf8.h"

namespace host {
namespace {
// Larger than any file the host ships; a bigger file in the work folder is the user's.
constexpr uint64_t kMaxFileBytes = 64ull << 20;
constexpr uint64_t kMaxListBytes = 1ull << 20;

using Versions = std::set<std::pair<std::u16string, uint64_t>>;  // (name, hash)

// A line that is not "16 hex digits, a space, a name" is ignored: a file of such a version
// then counts as the user's and is left alone.
Versions ReadVersions(std::u16string_view file) {
  Versions versions;
  std::string text;
  if (!ReadWholeFile(file, kMaxListBytes, text)) return versions;
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    uint64_t hash = 0;
    if (line.size() < 18 || line[16] != ' ') continue;
    const auto [stop, ec] = std::from_chars(line.data(), line.data() + 16, hash, 16);
    if (ec == std::errc() && stop == line.data() + 16) versions.emplace(tk::FromUtf8(line.substr(17)), hash);
  }
  return versions;
}

std::string InstallFolder(const std::u16string& source, const std::u16string& target) {
  const std::vector<std::u16string> names = ListFiles(source, u"");
  if (names.empty()) return "";
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(NativePath(target)), ec);
  if (ec) return "cannot make " + tk::ToUtf8(target) + ": " + ec.message();
  const Versions earlier = ReadVersions(source + u".versions");
  for (const std::u16string& name : names) {
    if (name[0] == u'.') continue;
    std::string shipped;
    if (!ReadWholeFile(source + name, kMaxFileBytes, shipped)) return "cannot read " + tk::ToUtf8(source + name);
    const std::u16string path = target + name;
    const bool present = PathExists(path);
    if (present) {
      std::string bytes;
      // Not a regular file, unreadable or too large: not one of ours.
      if (!ReadWholeFile(path, kMaxFileBytes, bytes) || bytes == shipped) continue;
      if (!earlier.count({name, ShippedHash(bytes)})) continue;  // the user's version
    }
    // A file still there that cannot be replaced (in use, or a folder gone read-only) keeps
    // serving as it is, and the next start tries again; a missing one is an error.
    if (!ReplaceFile(path, shipped) && !present)
      return "cannot copy " + tk::ToUtf8(source + name) + " to " + tk::ToUtf8(path);
  }
  return "";
}
}  // namespace

uint64_t ShippedHash(std::string_view bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

std::string InstallShippedFiles(std::u16string_view from, std::u16string_view to,
                                std::initializer_list<std::u16string_view> folders) {
  for (std::u16string_view folder : folders) {
    const std::u16string sub = std::u16string(folder) + u'/';
    if (std::string why = InstallFolder(std::u16string(from) + sub, std::u16string(to) + sub); !why.empty())
      return why;
  }
  return "";
}
}  // namespace host
