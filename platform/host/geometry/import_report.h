#pragma once
// What one read of an outside file drew and what it left out, counted by kind, so the user
// can be told ("401 SPLINE read, 2 IMAGE skipped"). Every reader of vector files fills one;
// the host hands it to whoever watches its imports (sim_host.h: SetImportObserver).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace host::geo {
class ImportReport {
 public:
  // Read(kind, n): n items of kind were drawn. Skip(kind, n): n items were left out.
  void Read(std::string_view kind, size_t n = 1);
  void Skip(std::string_view kind, size_t n = 1);
  // Note(text): a left-out of its own wording ("Roman Simplex has no glyph for °, Ł");
  // the same text noted twice is kept once.
  void Note(std::string text);
  // Refuse(why): the file was refused; why says it in a few words ("binary DXF of an
  // unknown version"). The first reason is kept.
  void Refuse(std::string why);
  // Merge(other): other's counts and notes added to these (a refusal is kept too).
  void Merge(const ImportReport& other);

  size_t ReadCount(std::string_view kind) const;
  size_t SkippedTotal() const;
  const std::vector<std::string>& Notes() const { return m_notes; }
  bool Refused() const { return !m_refusal.empty(); }
  const std::string& Refusal() const { return m_refusal; }
  // LeftOut() -> true when something was skipped or noted, or the file was refused: the
  // user should be told.
  bool LeftOut() const;

  // Text(): the report in one line: the kinds read, then those skipped, each in the order
  // first met, then the notes, joined by ", " ("3 LINE read, 1 SPLINE read, 2 IMAGE
  // skipped"); a refusal leads ("refused: ..."). "nothing read" for an empty report.
  std::string Text() const;

 private:
  struct Count {
    std::string kind;
    size_t read = 0, skipped = 0;
  };
  Count& Entry(std::string_view kind);
  const Count* Find(std::string_view kind) const;

  std::vector<Count> m_counts;
  std::vector<std::string> m_notes;
  std::string m_refusal;
};
}  // namespace host::geo
