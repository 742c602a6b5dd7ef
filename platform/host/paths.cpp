/*
 * Keeps the work path, the plug-in path and the current file name in three strings behind one
 * mutex. Getters return copies, so callers hold no reference into the shared state. The path
 * setters end a stored folder with a separator, so a file name can be appended directly.
 */
#include <cstring>
#include <mutex>

#include "host/host_state.h"
#include "host/native_file.h"
#include "host/sim_host.h"
#include "toolkit/utf8.h"
#include "seam/host.h"

namespace {
std::mutex s_lock;
std::u16string s_workPath;  // empty: the program's folder, found when first asked for
std::u16string s_plugPath;
std::u16string s_curFileName;

bool EndsWithSeparator(const std::u16string& p) {
  return !p.empty() && (p.back() == u'\\' || p.back() == u'/');
}
}  // namespace

std::u16string gf_GetWorkPath() {
  std::lock_guard<std::mutex> lock(s_lock);
  if (s_workPath.empty()) s_workPath = host::ProgramFolder();
  return s_workPath;
}

void gf_SetPlugPath(const std::u16string& path) {
  std::lock_guard<std::mutex> lock(s_lock);
  s_plugPath = path;
  if (!s_plugPath.empty() && !EndsWithSeparator(s_plugPath)) s_plugPath += u'\\';
}

std::u16string gf_GetPlugPath() {
  std::lock_guard<std::mutex> lock(s_lock);
  return s_plugPath;
}

std::u16string gf_GetCurFileName() {
  std::lock_guard<std::mutex> lock(s_lock);
  return s_curFileName;
}

namespace host {
void SetWorkPath(const std::u16string& path) {
  {
    // The lock ends with this block, before the two invalidations: s_lock is not recursive, so a
    // call back to gf_GetWorkPath under it would deadlock.
    std::lock_guard<std::mutex> lock(s_lock);
    s_workPath = path.empty() ? u"." : path;
    if (!EndsWithSeparator(s_workPath)) s_workPath += u'\\';
  }
  InvalidateSettings();
  InvalidateFonts();
}

int ParseWorkPathArg(int argc, char** argv) {
  static const char kOption[] = "--work-path=";
  int out = 0;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && argv[i] && std::strncmp(argv[i], kOption, sizeof kOption - 1) == 0) {
      SetWorkPath(tk::FromUtf8(argv[i] + sizeof kOption - 1));
      continue;
    }
    argv[out++] = argv[i];
  }
  // "prog --work-path=D x" becomes "prog x", null, and 2 is returned.
  if (out < argc) argv[out] = nullptr;
  return out;
}

void SetCurFileName(const std::u16string& name) {
  std::lock_guard<std::mutex> lock(s_lock);
  s_curFileName = name;
}
}  // namespace host
