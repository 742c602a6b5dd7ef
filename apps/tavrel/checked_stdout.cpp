#include "apps/tavrel/checked_stdout.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string>

#include "apps/tavrel/commands.h"

namespace cli {
namespace {
// Output to descriptor 1: a line at a time on a terminal, in blocks otherwise. After the
// first failed write everything is dropped, so the command runs on at full speed.
class FdOutBuf : public std::streambuf {
public:
  FdOutBuf() : m_bLines(::isatty(STDOUT_FILENO) == 1) { setp(m_buffer, m_buffer + sizeof m_buffer); }
  int Error() const { return m_nError; }

protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
      if (m_bLines && c == '\n' && !Drain()) return traits_type::eof();
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    std::streamsize done = 0;
    while (done < n) {
      if (pptr() == epptr() && !Drain()) return done;
      const std::streamsize room = epptr() - pptr();
      const std::streamsize part = n - done < room ? n - done : room;
      std::memcpy(pptr(), s + done, static_cast<size_t>(part));
      pbump(static_cast<int>(part));
      done += part;
    }
    if (m_bLines && std::memchr(s, '\n', static_cast<size_t>(n))) Drain();
    return done;
  }
  int sync() override { return Drain() ? 0 : -1; }

private:
  // Writes what the buffer holds; -> false once a write has failed.
  bool Drain() {
    const char* p = pbase();
    while (m_nError == 0 && p < pptr()) {
      const ssize_t n = ::write(STDOUT_FILENO, p, static_cast<size_t>(pptr() - p));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) m_nError = n < 0 ? errno : EIO;
      else p += n;
    }
    setp(m_buffer, m_buffer + sizeof m_buffer);
    return m_nError == 0;
  }

  char m_buffer[8192];
  bool m_bLines;
  int m_nError = 0;
};

// Never destroyed: std::cout is flushed once more after static objects are gone.
FdOutBuf& Buffer() {
  static FdOutBuf* s_buffer = new FdOutBuf;
  return *s_buffer;
}
}  // namespace

void UseCheckedStdout() {
  std::signal(SIGPIPE, SIG_IGN);
  std::cout.rdbuf(&Buffer());
}

namespace {
// The first error of writing standard output, after flushing it; 0 when none.
int StdoutError() {
  std::cout.flush();
  int error = Buffer().Error();
  // What went through C's stdout (the usage text) is checked too.
  errno = 0;
  if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && error == 0) error = errno ? errno : EIO;
  return error;
}
}  // namespace

std::string StdoutFailure() {
  const int error = StdoutError();
  return error ? std::string("cannot write to standard output: ") + std::strerror(error) : "";
}

int FinishStdout(int status) {
  const std::string why = StdoutFailure();
  if (why.empty()) return status;
  std::cerr << "tavrel: " << why << "; what it shows is incomplete\n";
  return status == kExitOk ? kExitFailed : status;
}
}  // namespace cli
