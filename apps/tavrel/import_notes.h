#pragma once
// What the host's vector-file imports left out during a command, once per file: a line
// "import PATH: REPORT" for each file that was refused or read only in part.

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace cli {
class ImportNotes {
 public:
  // say gets each line as the host reports the import; the host's observer is held for
  // this object's life.
  explicit ImportNotes(std::function<void(const std::string&)> say = nullptr);
  ~ImportNotes();
  ImportNotes(const ImportNotes&) = delete;
  ImportNotes& operator=(const ImportNotes&) = delete;

  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  std::function<void(const std::string&)> m_say;
  std::set<std::u16string> m_seen;
  std::vector<std::string> m_lines;
};
}  // namespace cli
