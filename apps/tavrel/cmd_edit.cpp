// tavrel set, remove, move and copy: conditions of a job changed in place, by their numbers
// in `tavrel list`; every other condition stays as it was.
#include <iostream>

#include "apps/tavrel/args.h"

#include "apps/tavrel/commands.h"
#include "apps/tavrel/cond_columns.h"
#include "apps/tavrel/job_edit.h"
#include "apps/tavrel/new_cond_font.h"
#include "apps/tavrel/text_out.h"
#include "apps/tavrel/vector_paths.h"
#include "model/job_file.h"
#include "toolkit/int_text.h"
#include "ui/mark_dlg.h"

namespace cli {
namespace {
std::string Said(const std::string& verb, int index, const GradCond& cond) {
  return verb + " " + std::to_string(index + 1) + "  " + TerminalText(CMarkDlg::CondListLine(cond)) + "\n";
}

// One condition number; false when it is none of 1 to size.
bool CondNumber(const std::string& text, int size, int& index) {
  return tk::ParseInteger(text, index) && index >= 1 && index <= size && (--index, true);
}

// The columns name fills, each with its part of value: two for a pair ("at=LONG,LAT"), one
// for a name of its own ("width") or a column's name.
std::vector<std::pair<std::string, std::string>> Assignments(const std::string& name, const std::string& value,
                                                             const GradCond& cond) {
  const std::vector<const CondColumn*> named = NamedColumns(name, cond.m_nType);
  if (named.size() == 2) {
    const size_t comma = value.find(',');
    return {{named[0]->name, value.substr(0, comma)},
            {named[1]->name, comma == std::string::npos ? "" : value.substr(comma + 1)}};
  }
  if (named.size() == 1) return {{named[0]->name, value}};
  return {{name, value}};
}

// SetFields(cond, words, fresh) -> empty when every KEY=VALUE is set in cond; an empty VALUE
// gives the field its value in fresh, a new condition.
std::string SetFields(GradCond& cond, const std::vector<std::string>& words, const GradCond& fresh) {
  for (const std::string& word : words) {
    const size_t eq = word.find('=');
    if (eq == std::string::npos || eq == 0) return "set takes KEY=VALUE, not " + word;
    const std::string name = ToLower(word.substr(0, eq));
    const std::string value = word.substr(eq + 1);
    for (const auto& [key, text] : Assignments(name, value, cond)) {
      if ((name == "at" || name == "from" || name == "to") && (value.find(',') == std::string::npos || text.empty()))
        return name + " takes two numbers: " + name + "=A,B";
      const CondColumn* column = FindColumn(key);
      if (!column) return UnknownColumn(word.substr(0, eq));
      const JobKey& k = *column->jobKey;
      if (text.empty()) {  // back to the editor's default
        switch (k.kind) {
          case JobKeyKind::Int: k.Int(cond) = k.Int(fresh); break;
          case JobKeyKind::Real: k.Real(cond) = k.Real(fresh); break;
          default: SetCondText(k.Text(cond), GetCondText(k.Text(fresh))); break;
        }
        continue;
      }
      if (std::string why = SetColumn(*column, Unescaped(text), cond); !why.empty()) return column->name + std::string(": ") + why;
    }
  }
  return "";
}

const char* kSetUsage = "set takes a job, conditions and KEY=VALUE...: tavrel set JOB N[-M][,N...] KEY=VALUE...";
}  // namespace

int CmdSet(const Args& args) {
  if (args.words.size() < 3) return Fail(kSetUsage);
  std::vector<std::string> warnings;
  const int status = EditJob("set", args.words[0], [&](CGradCondArray& conds, std::string& said) -> std::string {
    std::vector<int> indices;
    if (std::string why = ParseCondNumbers(args.words[1], conds.GetSize(), indices); !why.empty()) return why;
    const std::vector<std::string> fields(args.words.begin() + 2, args.words.end());
    GradCond fresh;
    SetCondText(fresh.m_strFontName, NewCondFont(args.Value("--home")));
    for (int i : indices)
      if (std::string why = SetFields(conds.ElementAt(i), fields, fresh); !why.empty()) return why;
    for (int i : indices) StoreFullPath(conds.ElementAt(i), i, warnings);
    for (const std::string& w : warnings) std::cerr << "tavrel: set: " << w << "\n";
    if (args.Has("--strict") && !warnings.empty()) return "--strict: a vector file is not there; nothing was written";
    for (int i : indices) said += Said("set", i, conds.ElementAt(i));
    return "";
  });
  return status;
}

int CmdRemove(const Args& args) {
  if (args.words.size() != 2) return Fail("remove takes a job and conditions: tavrel remove JOB N[-M][,N...]");
  return EditJob("remove", args.words[0], [&](CGradCondArray& conds, std::string& said) -> std::string {
    std::vector<int> indices;
    if (std::string why = ParseCondNumbers(args.words[1], conds.GetSize(), indices); !why.empty()) return why;
    for (int i : indices) said += Said("removed", i, conds.ElementAt(i));
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) conds.RemoveAt(*it);
    said += "the job holds " + Count(conds.GetSize(), "condition") + "\n";
    return "";
  });
}

int CmdMove(const Args& args) {
  if (args.words.size() != 3) return Fail("move takes a job, a condition and its new number: tavrel move JOB N TO");
  return EditJob("move", args.words[0], [&](CGradCondArray& conds, std::string& said) -> std::string {
    int from = 0, to = 0;
    const std::string range = "conditions are numbered 1 to " + std::to_string(conds.GetSize());
    if (!CondNumber(args.words[1], conds.GetSize(), from)) return args.words[1] + " is not a condition of the job: " + range;
    if (!CondNumber(args.words[2], conds.GetSize(), to)) return args.words[2] + " is not a place in the job: " + range;
    const GradCond cond = conds.ElementAt(from);
    conds.RemoveAt(from);
    conds.InsertAt(to, cond);
    said += Said("moved to", to, cond);
    return "";
  });
}

int CmdCopy(const Args& args) {
  if (args.words.size() != 2 && args.words.size() != 3)
    return Fail("copy takes a job, a condition and where the copy goes: tavrel copy JOB N [TO]");
  return EditJob("copy", args.words[0], [&](CGradCondArray& conds, std::string& said) -> std::string {
    int from = 0, to = 0;
    const int size = conds.GetSize();
    if (!CondNumber(args.words[1], size, from))
      return args.words[1] + " is not a condition of the job: conditions are numbered 1 to " + std::to_string(size);
    to = from + 1;
    if (args.words.size() == 3 && (!CondNumber(args.words[2], size + 1, to)))
      return args.words[2] + " is not a place in the job: the copy may go at 1 to " + std::to_string(size + 1);
    if (size >= kMaxJobConds) return "the job holds the most conditions a job may hold";
    const GradCond cond = conds.ElementAt(from);
    conds.InsertAt(to, cond);
    said += Said("copied to", to, cond);
    return "";
  });
}
}  // namespace cli
