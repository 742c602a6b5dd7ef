#pragma once
// Controls of the simulated host that the real host has no call for: what a test, the
// host shell or the tavrel command sets up before the plug-in runs.

#include <cstdint>
#include <functional>
#include <string>

#include "host/geometry/import_report.h"

class CWnd;

namespace host {
// The host's folder (a separator is appended when missing). The language text, the host
// configuration and the font list are read again from the new folder when next used.
void SetWorkPath(const std::u16string& path);
// ParseWorkPathArg(argc, argv) -> argc after taking out a "--work-path=DIR" argument,
// which sets the work path (UTF-8 DIR). Other arguments keep their order.
int ParseWorkPathArg(int argc, char** argv);
// The name gf_GetCurFileName returns.
void SetCurFileName(const std::u16string& name);
// Whether the host keeps an undo history (gf_GetUndoMgr null when off). On by default.
void SetUndoEnabled(bool on);
// Forget the cached host configuration and language text (read again when next used).
void ReloadSettings();

// LastMutexError() -> why the last gf_CreateMutex of this thread that failed could not have
// its mutex (on Linux: no private folder for its lock file, or a lock file that is a link
// or another user's); empty when none failed.
std::string LastMutexError();

// Writing files: FailWritesAfter(n) makes every later file write fail once n more bytes
// have been written (as a full disk or a crash would); a negative n writes normally.
void FailWritesAfter(int64_t bytes);

// Vector-file imports: observer(path, report) is called once each CEntVectorFile::ImportFile
// has read (or refused) a file, with the path it was given; null stops it.
using ImportObserver = std::function<void(const std::u16string& path, const geo::ImportReport& report)>;
void SetImportObserver(ImportObserver observer);
// ReportImport(path, report): tells the observer of a read that is not a vector file's (a
// text whose font lacks characters: path names the text).
void ReportImport(const std::u16string& path, const geo::ImportReport& report);
// ForeignEntityFrees() -> how many blocks the host was asked to free as entities that its
// entity heap did not give (each refused, not freed). Always 0 where the host is linked
// into the program.
int ForeignEntityFrees();
}  // namespace host
