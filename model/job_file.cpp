#include "model/job_file.h"

#include <algorithm>
#include <new>
#include <string_view>

#include "model/decimal.h"
#include "model/job_keys.h"
#include "seam/host_file.h"

namespace {

constexpr std::u16string_view kInfo = u"CONDINFO";
constexpr std::u16string_view kCondNum = u"CONDNUM";
constexpr std::u16string_view kLineNum = u"TEXTLINENUM";

// Text lines go to TEXT1..TEXTk, each without its LF. A piece is written when its LF is
// reached and the last one at the last character, so a text ending in LF writes one line
// fewer than TEXTLINENUM counts (a missing key reads back as that empty line).
void PutText(JobEntrySink& sink, std::u16string_view key, std::u16string_view text) {
  int nLines = text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), u'\n'));
  sink.Int(kLineNum, nLines);
  size_t start = 0;
  int line = 1;
  for (size_t j = 0; j < text.size(); ++j) {
    if (text[j] == u'\n') {
      sink.Text(Numbered(key, line++), text.substr(start, j - start));
      start = j + 1;
    } else if (j + 1 == text.size()) {
      sink.Text(Numbered(key, line), text.substr(start));
    }
  }
}

// TEXT1..TEXTk joined by LF, or the single key "TEXT" when k <= 0. Joining stops once the
// text is past what a condition keeps, so a huge TEXTLINENUM costs no more than that.
std::u16string ReadText(const CQIniFile& ini, const std::u16string& sec, std::u16string_view key) {
  int nLines = ini.GetValueI(sec, kLineNum);
  if (nLines <= 0) return ini.GetValue(sec, key);
  std::u16string text;
  for (int line = 1; line <= nLines && text.size() <= static_cast<size_t>(kCondTextMax); ++line) {
    if (line > 1) text += u'\n';
    text += ini.GetValue(sec, Numbered(key, line));
  }
  return text;
}

// The job's entries into an INI image.
class IniSink : public JobEntrySink {
public:
  explicit IniSink(CQIniFile& ini) : m_ini(ini) {}
  void Section(std::u16string_view name) override { m_section.assign(name); }
  void Int(std::u16string_view key, int value) override { m_ini.SetValueI(m_section, key, value); }
  void Real(std::u16string_view key, double value) override { m_ini.SetValueF(m_section, key, value); }
  void Text(std::u16string_view key, std::u16string_view value) override { m_ini.SetValue(m_section, key, value, 1); }

private:
  CQIniFile& m_ini;
  std::u16string m_section;
};

// Every stored field is assigned, present or not: a missing key gives the INI service's
// missing value (0, 0.0, empty), not the condition default.
void ReadCond(const CQIniFile& ini, const std::u16string& sec, GradCond& c) {
  for (const JobKey& k : JobKeys()) {
    switch (k.kind) {
      case JobKeyKind::Int: k.Int(c) = ini.GetValueI(sec, k.key); break;
      case JobKeyKind::Real: k.Real(c) = ini.GetValueF(sec, k.key); break;
      case JobKeyKind::Text: SetCondText(k.Text(c), ini.GetValue(sec, k.key)); break;
      case JobKeyKind::Lines: SetCondText(k.Text(c), ReadText(ini, sec, k.key)); break;
    }
  }
}

// The count of conditions the file asks for, or -1 when it is not a job file: "CONDNUM"
// in "CONDINFO" (names in any letter case) is what makes it one.
int CondCount(const CQIniFile& ini) {
  for (std::u16string key : ini.GetKeyNames(kInfo)) {
    for (char16_t& c : key)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (key == kCondNum) return std::max(ini.GetValueI(kInfo, kCondNum), 0);
  }
  return -1;
}

}  // namespace

bool ReadJobFile(const std::u16string& path, CGradCondArray& conds, JobReadError* pWhy) {
  JobReadError unused;
  JobReadError& why = pWhy ? *pWhy : unused;
  // Read aside and swap in, so that running out of memory (a file near the INI service's
  // size limit does on a 32-bit host) leaves the job as it was.
  try {
    CQIniFile ini(path);
    if (!ini.ReadFile()) {
      why = JobReadError::kUnreadable;
      return false;
    }
    const int n = CondCount(ini);
    if (n < 0) {
      why = JobReadError::kNotAJob;
      return false;
    }
    // The sections are counted (a list of all their names) only for a count that needs it.
    if (n > kMaxJobConds) {
      why = JobReadError::kOverLimit;
      return false;
    }
    if (n > kMaxUnbackedConds && n > static_cast<int>(ini.GetSectionNames().size()) + kMaxUnbackedConds) {
      why = JobReadError::kTooManyConds;
      return false;
    }
    CGradCondArray read;
    read.Reserve(n);
    for (int i = 0; i < n; ++i) {
      GradCond cond;
      ReadCond(ini, Numbered(u"COND", i), cond);
      read.Add(cond);
    }
    conds.Swap(read);
  } catch (const std::bad_alloc&) {
    why = JobReadError::kNoMemory;
    return false;
  }
  why = JobReadError::kNone;
  return true;
}

bool IsJobFile(const std::u16string& path) {
  try {
    CQIniFile ini(path);
    return ini.ReadFile() && CondCount(ini) >= 0;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void PutJobHead(int count, JobEntrySink& sink) {
  sink.Section(kInfo);
  sink.Int(kCondNum, count);
}

void PutJobCond(int i, const GradCond& c, JobEntrySink& sink) {
  sink.Section(Numbered(u"COND", i));
  for (const JobKey& k : JobKeys()) {
    switch (k.kind) {
      case JobKeyKind::Int: sink.Int(k.key, k.Int(c)); break;
      case JobKeyKind::Real: sink.Real(k.key, k.Real(c)); break;
      case JobKeyKind::Text: sink.Text(k.key, GetCondText(k.Text(c))); break;
      case JobKeyKind::Lines: PutText(sink, k.key, GetCondText(k.Text(c))); break;
    }
  }
}

bool WriteJobFile(const std::u16string& path, const CGradCondArray& conds) {
  try {
    CQIniFile ini(path);
    IniSink sink(ini);
    PutJobHead(conds.GetSize(), sink);
    for (int i = 0; i < conds.GetSize(); ++i) PutJobCond(i, conds.ElementAt(i), sink);
    return ini.WriteFile() != 0;
  } catch (const std::bad_alloc&) {
    return false;  // the image did not fit in memory; the file was not touched
  }
}
