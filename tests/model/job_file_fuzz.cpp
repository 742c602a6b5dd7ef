// A job file of any bytes loads or fails cleanly: a refused file leaves the job as it was,
// a loaded one holds well-formed conditions and survives being written and read again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "model/job_file.h"

namespace {

// The tag is drawn once per process, so each input reuses the same two names while fuzzers running
// side by side get different ones.
std::filesystem::path TempFile(const char* what) {
  static const std::string tag = std::to_string(std::random_device()());
  return std::filesystem::temp_directory_path() / ("tavrel_fuzz_" + tag + "_" + what + ".tavrel");
}

// NaN never equals itself, so two NaNs count as the same whatever their payload. Everything else
// must match bit for bit, which keeps 0.0 and -0.0 apart where == would not.
bool SameDouble(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// The references keep sizeof at the whole buffer, so the units behind the end of the text are
// compared too.
bool SameText(const CondText& a, const CondText& b) {
  return std::memcmp(a, b, sizeof a) == 0;
}

// Holds when every unit from the text's length to the end of the buffer is zero and the length is
// at most kCondTextMax. Leftover units would make SameText tell apart two texts that read alike.
bool WellFormed(const CondText& t) {
  size_t n = GetCondText(t).size();
  for (size_t i = n; i < static_cast<size_t>(kCondTextSize); ++i)
    if (t[i] != 0) return false;
  return n <= static_cast<size_t>(kCondTextMax);
}

// The stored fields only: the reserved hatch fields are not in the file.
bool SameStored(const GradCond& a, const GradCond& b) {
  return a.m_nType == b.m_nType && a.m_nPen == b.m_nPen &&
         SameDouble(a.m_dLongitude, b.m_dLongitude) && SameDouble(a.m_dLatitude, b.m_dLatitude) &&
         SameDouble(a.m_ptBase.x, b.m_ptBase.x) && SameDouble(a.m_ptBase.y, b.m_ptBase.y) &&
         SameDouble(a.m_ptEnd.x, b.m_ptEnd.x) && SameDouble(a.m_ptEnd.y, b.m_ptEnd.y) &&
         SameDouble(a.m_dLineWidth, b.m_dLineWidth) && SameText(a.m_strText, b.m_strText) &&
         SameText(a.m_strVectorFile, b.m_strVectorFile) && a.m_nAlignType == b.m_nAlignType &&
         SameText(a.m_strFontName, b.m_strFontName) &&
         SameDouble(a.m_dTextHeight, b.m_dTextHeight) &&
         SameDouble(a.m_dTextWidth, b.m_dTextWidth) &&
         SameDouble(a.m_dTextSpace, b.m_dTextSpace) &&
         SameDouble(a.m_dTextAngle, b.m_dTextAngle) &&
         SameDouble(a.m_dTextRotAngle, b.m_dTextRotAngle) && a.m_bContour == b.m_bContour &&
         a.m_hatch.m_nHatchPen == b.m_hatch.m_nHatchPen &&
         a.m_hatch.m_bHatchEnable == b.m_hatch.m_bHatchEnable &&
         a.m_hatch.m_nHatchAttrib == b.m_hatch.m_nHatchAttrib &&
         SameDouble(a.m_hatch.m_dHatchLineDist, b.m_hatch.m_dHatchLineDist) &&
         SameDouble(a.m_hatch.m_dHatchEdgeDist, b.m_hatch.m_dHatchEdgeDist) &&
         SameDouble(a.m_hatch.m_dHatchAngle, b.m_hatch.m_dHatchAngle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path in = TempFile("in"), out = TempFile("out");
  {
    // The inner block closes the stream, and so flushes it, before the file is read. Truncating
    // removes the tail of a longer earlier input.
    std::ofstream f(in, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  CGradCondArray job;
  // A recognisable condition put in beforehand: after a refusal both the size and this text must
  // be unchanged.
  GradCond marker;
  SetCondText(marker.m_strText, u"before");
  job.Add(marker);

  // Refusal is an ordinary result and returns 0; only a broken rule aborts, which the fuzzer
  // reports.
  if (!ReadJobFile(in.u16string(), job)) {
    if (job.GetSize() != 1 || GetCondText(job.ElementAt(0).m_strText) != u"before") std::abort();
    return 0;
  }
  for (int i = 0; i < job.GetSize(); ++i) {
    const GradCond& c = job.ElementAt(i);
    if (!WellFormed(c.m_strText) || !WellFormed(c.m_strVectorFile) || !WellFormed(c.m_strFontName))
      std::abort();
  }
  if (!WriteJobFile(out.u16string(), job)) std::abort();
  CGradCondArray again;
  // The sizes are compared first, so the loop below can index both jobs with the same i.
  if (!ReadJobFile(out.u16string(), again) || again.GetSize() != job.GetSize()) std::abort();
  for (int i = 0; i < job.GetSize(); ++i)
    if (!SameStored(job.ElementAt(i), again.ElementAt(i))) std::abort();
  return 0;
}
