// tavrel list JOB: the condition list as the marking dialog's list box shows it, each line
// after its number (the number that set, remove, move, copy and add --index take); or, for
// scripts, the same as CSV or JSON rows.
#include <iostream>

#include "apps/tavrel/args.h"
#include "apps/tavrel/commands.h"
#include "apps/tavrel/cond_columns.h"
#include "apps/tavrel/job_input.h"
#include "apps/tavrel/text_out.h"
#include "device/json_text.h"
#include "toolkit/utf8.h"
#include "ui/mark_dlg.h"

namespace cli {
namespace {
std::string KindWord(int type) {
  const std::vector<std::string>& words = Column("kind").words;
  return type >= 0 && type < static_cast<int>(words.size()) ? words[type] : "none";
}

std::string CsvQuoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}
}  // namespace

int CmdList(const Args& args) {
  if (args.words.size() != 1) return Fail("list takes one job file: tavrel list JOB [--format text|csv|json]");
  const std::string format = ToLower(args.Value("--format", "text"));
  if (format != "text" && format != "csv" && format != "json")
    return Fail("list: --format takes text, csv or json, not " + args.Value("--format"));
  CGradCondArray conds;
  if (std::string why = ReadJob(args.words[0], conds); !why.empty()) return Fail("list: " + why);
  const size_t width = std::to_string(conds.GetSize()).size();
  if (format == "csv") std::cout << "index,kind,longitude,latitude,line\n";
  if (format == "json") std::cout << "[";
  for (int i = 0; i < conds.GetSize(); ++i) {
    const GradCond& c = conds.ElementAt(i);
    const std::u16string line = CMarkDlg::CondListLine(c);
    const std::string index = std::to_string(i + 1);
    if (format == "text") {
      std::cout << std::string(width - index.size(), ' ') << index << "  " << TerminalText(line) << "\n";
    } else if (format == "csv") {
      std::cout << index << "," << KindWord(c.m_nType) << "," << device::JsonNumber(c.m_dLongitude) << ","
                << device::JsonNumber(c.m_dLatitude) << "," << CsvQuoted(tk::ToUtf8(line)) << "\n";
    } else {
      std::cout << (i ? ",\n " : "\n ") << "{\"index\": " << index << ", \"kind\": \"" << KindWord(c.m_nType)
                << "\", \"longitude\": " << device::JsonNumber(c.m_dLongitude)
                << ", \"latitude\": " << device::JsonNumber(c.m_dLatitude) << ", \"line\": " << device::JsonString(line)
                << "}";
    }
  }
  if (format == "json") std::cout << (conds.GetSize() ? "\n]\n" : "]\n");
  return kExitOk;
}
}  // namespace cli
