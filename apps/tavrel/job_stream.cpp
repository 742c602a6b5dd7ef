#include "apps/tavrel/job_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "host/ini_text.h"
#include "host/native_file.h"
#include "host/number_text.h"
#include "model/job_file.h"

namespace cli {
namespace {
constexpr size_t kFlushBytes = 1 << 20;

// The job's entries as the INI service writes them: UTF-16LE, CR LF, a blank line before
// each section after the first, values quoted and escaped as they would be there.
class ByteSink : public JobEntrySink {
 public:
  // bFirst: the first section of the file is next, with no blank line before it.
  ByteSink(std::string& bytes, bool bFirst) : m_bFirst(bFirst), m_bytes(bytes) {}
  void Section(std::u16string_view name) override {
    m_line.assign(m_bFirst ? u"[" : u"\r\n[");
    m_bFirst = false;
    m_line += name;
    m_line += u"]\r\n";
    host::AppendUtf16Le(m_line, m_bytes);
  }
  void Int(std::u16string_view key, int value) override {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    char16_t text[16];
    for (const char* d = digits; d != end; ++d) text[d - digits] = static_cast<char16_t>(*d);
    Text(key, std::u16string_view(text, static_cast<size_t>(end - digits)));
  }
  void Real(std::u16string_view key, double value) override { Text(key, host::FormatShortest(value)); }
  void Text(std::u16string_view key, std::u16string_view value) override {
    m_line.assign(key);
    m_line += u'=';
    host::AppendIniValue(value, m_line);
    m_line += u"\r\n";
    host::AppendUtf16Le(m_line, m_bytes);
  }

 private:
  bool m_bFirst;
  std::string& m_bytes;
  std::u16string m_line;
};
}  // namespace

JobStream::~JobStream() { Discard(); }

bool JobStream::Open(const std::string& path, int count) {
  Discard();
  m_path = path;
  m_nCount = count;
  m_nAdded = 0;
  m_bFailed = false;
  mode_t mode = 0644;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return false;
    mode = st.st_mode & 07777;
  }
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp";
  // The temporary name is the one the host's file writer uses, so that one left by a
  // process that ended mid-write is removed as its own are.
  host::RemoveStaleFiles(host::FromNative(folder), host::FromNative(name));
  for (int n = 0; m_fd < 0 && n < 100; ++n) {
    m_temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(n);
    m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (m_fd < 0 && errno != EEXIST) break;
  }
  if (m_fd < 0) return false;
  m_bytes.clear();
  host::AppendUtf16Le(u"\xFEFF", m_bytes);
  ByteSink sink(m_bytes, true);
  PutJobHead(count, sink);
  return true;
}

bool JobStream::Add(const GradCond& cond) {
  if (m_fd < 0 || m_bFailed) return false;
  ByteSink sink(m_bytes, false);
  PutJobCond(m_nAdded++, cond, sink);
  m_bFailed = m_bytes.size() >= kFlushBytes && !Flush();
  return !m_bFailed;
}

bool JobStream::Flush() {
  for (size_t at = 0; at < m_bytes.size();) {
    if (!host::WriteAllowed(m_bytes.size() - at)) return false;
    const ssize_t n = ::write(m_fd, m_bytes.data() + at, m_bytes.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += static_cast<size_t>(n);
  }
  m_bytes.clear();
  return true;
}

bool JobStream::Finish() {
  if (m_fd < 0) return false;
  bool ok = !m_bFailed && m_nAdded == m_nCount && Flush() && ::fsync(m_fd) == 0;
  ok = ::close(m_fd) == 0 && ok;
  m_fd = -1;
  ok = ok && ::rename(m_temp.c_str(), m_path.c_str()) == 0;
  if (!ok) {
    ::unlink(m_temp.c_str());
    return false;
  }
  m_temp.clear();
  // The rename itself reaches the disk with the folder's entry.
  const size_t slash = m_path.rfind('/');
  const int dir = ::open(slash == std::string::npos ? "." : m_path.substr(0, slash + 1).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void JobStream::Discard() {
  if (m_fd < 0) return;
  ::close(m_fd);
  m_fd = -1;
  ::unlink(m_temp.c_str());
}
}  // namespace cli
