/*
 * Implements CQFile, a read-only file over a C stream, and two path helpers. Open and OpenHandle
 * close the previous file first, and m_pImpl exists only while a file is open; the other methods
 * return zero or null without it. The length is measured once, at opening.
 */
#include <cstdio>

#include "host/native_file.h"
#include "seam/os.h"

struct CQFile::Impl {
  // Owned: Close ends the stream before deleting the Impl.
  std::FILE* file = nullptr;
  uint64_t length = 0;
  uint64_t pos = 0;
};

CQFile::~CQFile() { Close(); }

namespace {
// -> the stream f (taken over; null: none) when its length is known, with the length;
// else null, the stream closed.
std::FILE* WithLength(std::FILE* f, uint64_t& length) {
  if (f && !host::FileLength(f, length)) {
    std::fclose(f);
    return nullptr;
  }
  return f;
}
}  // namespace

int CQFile::Open(const std::u16string& path) {
  Close();
  uint64_t length = 0;
  std::FILE* f = WithLength(host::OpenForRead(path), length);
  if (!f) return 0;
  m_pImpl = new Impl{f, length, 0};
  return 1;
}

#ifdef _WIN32
void* CQFile::GetHandle() {
  // The stream reads ahead into its buffer, so pos, not the system's offset, says how far the
  // caller has read.
  if (!m_pImpl || !host::Seek64(m_pImpl->file, m_pImpl->pos)) return nullptr;
  return host::OsHandle(m_pImpl->file);
}

int CQFile::OpenHandle(void* handle) {
  Close();
  uint64_t length = 0;
  std::FILE* f = WithLength(host::OpenDuplicateForRead(handle), length);
  if (!f) return 0;
  m_pImpl = new Impl{f, length, 0};
  return 1;
}
#endif

void CQFile::Close() {
  if (!m_pImpl) return;
  std::fclose(m_pImpl->file);
  delete m_pImpl;
  m_pImpl = nullptr;
}

uint64_t CQFile::GetLength() const { return m_pImpl ? m_pImpl->length : 0; }

int CQFile::Seek(uint64_t offset) {
  // An offset equal to the length is allowed; the next Read there returns 0.
  if (!m_pImpl || offset > m_pImpl->length) return 0;
  if (!host::Seek64(m_pImpl->file, offset)) return 0;
  m_pImpl->pos = offset;
  return 1;
}

uint32_t CQFile::Read(void* buffer, uint32_t count) {
  if (!m_pImpl || !buffer || count == 0) return 0;
  size_t n = std::fread(buffer, 1, count, m_pImpl->file);
  m_pImpl->pos += n;
  return static_cast<uint32_t>(n);
}

int gf_FileExists(const std::u16string& path) { return host::PathExists(path) ? 1 : 0; }

int gf_MoveFile(const std::u16string& from, const std::u16string& to) {
  return host::MoveNoReplace(from, to) ? 1 : 0;
}
