/*
 * Turns the host's import reports into lines, kept in order and passed on as they come.
 */
#include "apps/tavrel/import_notes.h"

#include "apps/tavrel/text_out.h"
#include "host/sim_host.h"

namespace cli {
ImportNotes::ImportNotes(std::function<void(const std::string&)> say) : m_say(std::move(say)) {
  host::SetImportObserver([this](const std::u16string& path, const host::geo::ImportReport& report) {
    // LeftOut is tested first, so a complete import does not use up the path's one line.
    if (!report.LeftOut() || !m_seen.insert(path).second) return;
    m_lines.push_back("import " + TerminalText(path) + ": " + report.Text());
    if (m_say) m_say(m_lines.back());
  });
}

// The observer captured this, so it must not outlive the object.
ImportNotes::~ImportNotes() { host::SetImportObserver(nullptr); }
}  // namespace cli
