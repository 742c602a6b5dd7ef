#include "model/job_file.h"

#include <algorithm>
#include <new>
#include <string_view>

#include "model/decimal.h"
#include "plugin/host_file.h"

namespace {

constexpr std::u16string_view kInfo = u"CONDINFO";
constexpr std::u16string_view kCondNum = u"CONDNUM";
constexpr std::u16string_view kLineNum = u"TEXTLINENUM";

// Text lines go to TEXT1..TEXTk, each without its LF. A piece is written when its LF is
// reached and the last one at the last character, so a text ending in LF writes one line
// fewer than TEXTLINENUM counts (a missing key reads back as that empty line).
void WriteText(CQIniFile& ini, const std::u16string& sec, std::u16string_view text) {
  int nLines = text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), u'\n'));
  ini.SetValueI(sec, kLineNum, nLines);
  size_t start = 0;
  int line = 1;
  for (size_t j = 0; j < text.size(); ++j) {
    if (text[j] == u'\n') {
      ini.SetValue(sec, Numbered(u"TEXT", line++), text.substr(start, j - start), 1);
      start = j + 1;
    } else if (j + 1 == text.size()) {
      ini.SetValue(sec, Numbered(u"TEXT", line), text.substr(start), 1);
    }
  }
}

// TEXT1..TEXTk joined by LF, or the single key "TEXT" when k <= 0. Joining stops once the
// text is past what a condition keeps, so a huge TEXTLINENUM costs no more than that.
std::u16string ReadText(const CQIniFile& ini, const std::u16string& sec) {
  int nLines = ini.GetValueI(sec, kLineNum);
  if (nLines <= 0) return ini.GetValue(sec, u"TEXT");
  std::u16string text;
  for (int line = 1; line <= nLines && text.size() <= static_cast<size_t>(kCondTextMax); ++line) {
    if (line > 1) text += u'\n';
    text += ini.GetValue(sec, Numbered(u"TEXT", line));
  }
  return text;
}

void WriteCond(CQIniFile& ini, const std::u16string& sec, const GradCond& c) {
  ini.SetValueI(sec, u"TYPE", c.m_nType);
  ini.SetValueI(sec, u"PEN", c.m_nPen);
  ini.SetValueF(sec, u"LONGITUDE", c.m_dLongitude);
  ini.SetValueF(sec, u"LATITUDE", c.m_dLatitude);
  ini.SetValueF(sec, u"BASEX", c.m_ptBase.x);
  ini.SetValueF(sec, u"BASEY", c.m_ptBase.y);
  ini.SetValueF(sec, u"ENDX", c.m_ptEnd.x);
  ini.SetValueF(sec, u"ENDY", c.m_ptEnd.y);
  ini.SetValueF(sec, u"LINEWIDTH", c.m_dLineWidth);
  WriteText(ini, sec, GetCondText(c.m_strText));
  ini.SetValue(sec, u"VECTORFILE", GetCondText(c.m_strVectorFile), 1);
  ini.SetValueI(sec, u"ALIGNTYPE", c.m_nAlignType);
  ini.SetValue(sec, u"FONTNAME", GetCondText(c.m_strFontName), 1);
  ini.SetValueF(sec, u"TEXTHEIGHT", c.m_dTextHeight);
  ini.SetValueF(sec, u"TEXTWIDTH", c.m_dTextWidth);
  ini.SetValueF(sec, u"TEXTSPACE", c.m_dTextSpace);
  ini.SetValueF(sec, u"TEXTANGLE", c.m_dTextAngle);
  ini.SetValueF(sec, u"TEXTROANG", c.m_dTextRotAngle);
  ini.SetValueI(sec, u"ENCONTOUR", c.m_bContour);
  ini.SetValueI(sec, u"HATPEN", c.m_hatch.m_nHatchPen);
  ini.SetValueI(sec, u"HATENABLE", c.m_hatch.m_bHatchEnable);
  ini.SetValueI(sec, u"HATATTRIB", c.m_hatch.m_nHatchAttrib);
  ini.SetValueF(sec, u"HATLINEDIST", c.m_hatch.m_dHatchLineDist);
  ini.SetValueF(sec, u"HATEDGEDIST", c.m_hatch.m_dHatchEdgeDist);
  ini.SetValueF(sec, u"HATANGLE", c.m_hatch.m_dHatchAngle);
}

// Every stored field is assigned, present or not: a missing key gives the INI service's
// missing value (0, 0.0, empty), not the condition default.
void ReadCond(const CQIniFile& ini, const std::u16string& sec, GradCond& c) {
  c.m_nType = ini.GetValueI(sec, u"TYPE");
  c.m_nPen = ini.GetValueI(sec, u"PEN");
  c.m_dLongitude = ini.GetValueF(sec, u"LONGITUDE");
  c.m_dLatitude = ini.GetValueF(sec, u"LATITUDE");
  c.m_ptBase.x = ini.GetValueF(sec, u"BASEX");
  c.m_ptBase.y = ini.GetValueF(sec, u"BASEY");
  c.m_ptEnd.x = ini.GetValueF(sec, u"ENDX");
  c.m_ptEnd.y = ini.GetValueF(sec, u"ENDY");
  c.m_dLineWidth = ini.GetValueF(sec, u"LINEWIDTH");
  SetCondText(c.m_strText, ReadText(ini, sec));
  SetCondText(c.m_strVectorFile, ini.GetValue(sec, u"VECTORFILE"));
  c.m_nAlignType = ini.GetValueI(sec, u"ALIGNTYPE");
  SetCondText(c.m_strFontName, ini.GetValue(sec, u"FONTNAME"));
  c.m_dTextHeight = ini.GetValueF(sec, u"TEXTHEIGHT");
  c.m_dTextWidth = ini.GetValueF(sec, u"TEXTWIDTH");
  c.m_dTextSpace = ini.GetValueF(sec, u"TEXTSPACE");
  c.m_dTextAngle = ini.GetValueF(sec, u"TEXTANGLE");
  c.m_dTextRotAngle = ini.GetValueF(sec, u"TEXTROANG");
  c.m_bContour = ini.GetValueI(sec, u"ENCONTOUR");
  c.m_hatch.m_nHatchPen = ini.GetValueI(sec, u"HATPEN");
  c.m_hatch.m_bHatchEnable = ini.GetValueI(sec, u"HATENABLE");
  c.m_hatch.m_nHatchAttrib = ini.GetValueI(sec, u"HATATTRIB");
  c.m_hatch.m_dHatchLineDist = ini.GetValueF(sec, u"HATLINEDIST");
  c.m_hatch.m_dHatchEdgeDist = ini.GetValueF(sec, u"HATEDGEDIST");
  c.m_hatch.m_dHatchAngle = ini.GetValueF(sec, u"HATANGLE");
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
    if (n > kMaxJobConds ||
        (n > kMaxUnbackedConds && n > static_cast<int>(ini.GetSectionNames().size()) + kMaxUnbackedConds)) {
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

bool WriteJobFile(const std::u16string& path, const CGradCondArray& conds) {
  try {
    CQIniFile ini(path);
    ini.SetValueI(kInfo, kCondNum, conds.GetSize());
    for (int i = 0; i < conds.GetSize(); ++i) WriteCond(ini, Numbered(u"COND", i), conds.ElementAt(i));
    return ini.WriteFile() != 0;
  } catch (const std::bad_alloc&) {
    return false;  // the image did not fit in memory; the file was not touched
  }
}
