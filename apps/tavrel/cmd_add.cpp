// tavrel add JOB line|text|file: one condition added to a job, as the editor's Add would make
// it: the editor's defaults for every field not given. The job is made when it does not
// exist; either way it is written whole by the plug-in's job-file code.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "apps/tavrel/commands.h"
#include "apps/tavrel/cond_columns.h"
#include "apps/tavrel/job_input.h"
#include "apps/tavrel/job_lock.h"
#include "apps/tavrel/new_cond_font.h"
#include "apps/tavrel/text_out.h"
#include "apps/tavrel/vector_paths.h"
#include "model/job_file.h"
#include "toolkit/int_text.h"
#include "ui/mark_dlg.h"
#include "toolkit/utf8.h"

namespace cli {
namespace {
// "A,B" -> the two numbers; false when malformed.
bool ParsePair(const std::string& text, double& a, double& b) {
  // Splits at the first comma. a may already be written when b turns out malformed, so callers
  // must give up on false.
  const size_t comma = text.find(',');
  return comma != std::string::npos && ParseReal(text.substr(0, comma), a) && ParseReal(text.substr(comma + 1), b);
}

// The field that option (at, from, to, width) fills in c, the n-th of a pair.
double& Named(const char* option, int n, GradCond& c) {
  // option + 2 skips the "--", so "--at" looks up "at". The columns depend on the kind, so
  // c.m_nType must be set first, and the kind must have an n-th such column.
  return NamedColumns(option + 2, c.m_nType)[n]->jobKey->Real(c);
}

// ParseNamedPair(args, option, c) -> true when option is absent or its A,B is stored in c.
bool ParseNamedPair(const Args& args, const char* option, GradCond& c) {
  // An absent option ends the test before Named is called, so no column is looked up for it and c
  // keeps its default.
  return !args.Has(option) || ParsePair(args.Value(option), Named(option, 0, c), Named(option, 1, c));
}

// Options that do not go with the kind.
std::string Misplaced(const Args& args, int kind) {
  // Options not in this table, such as --at and --pen, pass for every kind. A new option that only
  // some kinds use needs a row here.
  const std::vector<std::pair<std::string, std::vector<int>>> onlyFor = {
      {"--to", {kCondLine}},       {"--text", {kCondText}},  {"--font", {kCondText}},
      {"--height", {kCondText}},   {"--align", {kCondText}}, {"--angle", {kCondText}},
      {"--file", {kCondVectorFile}}, {"--hatch", {kCondLine, kCondText}}, {"--width", {kCondLine, kCondText}}};
  for (const auto& [option, kinds] : onlyFor)
    if (args.Has(option) && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
      return option + " does not go with this kind of condition";
  return "";
}

std::string SetText(CondText& field, const std::string& option, const std::string& value) {
  // The limit counts UTF-16 units, so a character outside the basic plane, such as an emoji, uses
  // two. Too long a text is refused, not cut, and field stays as it was.
  const std::u16string text = tk::FromUtf8(value);
  if (text.size() > static_cast<size_t>(kCondTextMax))
    return option + " takes at most " + std::to_string(kCondTextMax) + " characters";
  SetCondText(field, text);
  return "";
}

// MakeCond(args, kind, cond) -> empty when cond is the condition the options describe.
std::string MakeCond(const Args& args, int kind, GradCond& c) {
  // Set first because Named picks its columns by it. The parsers below write straight into c, so c
  // is usable only when the result is empty.
  c.m_nType = kind;
  // The default font, which --font may replace further down.
  SetCondText(c.m_strFontName, NewCondFont(args.Value("--home")));
  if (std::string why = Misplaced(args, kind); !why.empty()) return why;
  if (!ParseNamedPair(args, "--at", c)) return "--at takes LONG,LAT in degrees";
  if (args.Has("--pen") &&
      (!tk::ParseInteger(args.Value("--pen"), c.m_nPen) || c.m_nPen < 0 || c.m_nPen > kMaxPen))
    return "--pen takes a pen from 0 to " + std::to_string(kMaxPen);
  if (!ParseNamedPair(args, "--from", c)) return "--from takes X,Y in mm";
  if (!ParseNamedPair(args, "--to", c)) return "--to takes X,Y in mm";
  if (args.Has("--width")) {
    // A reference into c, so ParseReal stores the width there directly.
    double& width = Named("--width", 0, c);
    if (!ParseReal(args.Value("--width"), width) || width < 0) return "--width takes a width in mm, 0 or more";
  }
  if (args.Has("--height") && (!ParseReal(args.Value("--height"), c.m_dTextHeight) || c.m_dTextHeight <= 0))
    return "--height takes a height in mm above 0";
  if (args.Has("--angle") && !ParseReal(args.Value("--angle"), c.m_dTextRotAngle)) return "--angle takes degrees";
  if (args.Has("--align")) {
    const CondColumn& align = Column("align");
    const int code = CodeOf(align, args.Value("--align"));
    if (code < 0) return "--align takes " + JoinedWords(align, ", ", " or ");
    c.m_nAlignType = code;
  }
  if (args.Has("--hatch")) {
    const std::string h = args.Value("--hatch");
    // angle starts at the condition's own value, so "0.5" changes the distance alone and "0.5,45"
    // changes both. The locals keep the hatch untouched until the whole option has passed.
    double dist = 0, angle = c.m_hatch.m_dHatchAngle;
    const bool ok = h.find(',') == std::string::npos ? ParseReal(h, dist) : ParsePair(h, dist, angle);
    if (!ok || dist <= 0) return "--hatch takes DIST[,ANGLE]: a line distance in mm above 0, an angle in degrees";
    c.m_hatch.m_bHatchEnable = 1;
    c.m_hatch.m_dHatchLineDist = dist;
    c.m_hatch.m_dHatchAngle = angle;
  }
  if (kind == kCondText) {
    if (!args.Has("--text")) return "a text needs --text T";
    // Unescaped runs first, so a typed \n counts as one character toward the limit. --font and
    // --file are taken as typed, backslashes included.
    if (std::string why = SetText(c.m_strText, "--text", Unescaped(args.Value("--text"))); !why.empty()) return why;
    if (args.Has("--font"))
      if (std::string why = SetText(c.m_strFontName, "--font", args.Value("--font")); !why.empty()) return why;
  }
  if (kind == kCondVectorFile) {
    if (!args.Has("--file")) return "a file needs --file PATH";
    if (std::string why = SetText(c.m_strVectorFile, "--file", args.Value("--file")); !why.empty()) return why;
  }
  return "";
}
}  // namespace

int CmdAdd(const Args& args) {
  const CondColumn& kinds = Column("kind");
  const std::string usage = "add takes a job and a kind: tavrel add JOB " + JoinedWords(kinds, "|", "|") + " [options]";
  if (args.words.size() != 2) return Fail(usage);
  const std::string& job = args.words[0];
  const std::string& kindWord = args.words[1];
  const int kind = CodeOf(kinds, kindWord);
  if (kind < 0) return Fail(usage + " (not " + kindWord + ")");
  // Built in full before the job is locked or read, so a bad option is reported without waiting
  // for another add.
  GradCond cond;
  if (std::string why = MakeCond(args, kind, cond); !why.empty()) return Fail("add: " + why);

  // Read only once the job is this command's: another add at the same time waits.
  if (const std::string warning = LockJob(job); !warning.empty()) std::cerr << "tavrel: add: " << warning << "\n";
  // Stays empty for a job that does not exist yet, and the write below then creates it.
  CGradCondArray conds;
  std::error_code ec;
  if (std::filesystem::exists(job, ec))
    if (std::string why = ReadJob(job, conds); !why.empty()) return Fail("add: " + why);
  int at = conds.GetSize();
  if (args.Has("--index")) {
    int index = 0;
    // With 4 conditions, 1 to 5 are accepted: 1 inserts in front, 5 appends as the default does. A
    // new job takes only 1.
    if (!tk::ParseInteger(args.Value("--index"), index) || index < 1 || index > conds.GetSize() + 1)
      return Fail("add: --index takes a condition from 1 to " + std::to_string(conds.GetSize() + 1));
    at = index - 1;
  }
  if (conds.GetSize() >= kMaxJobConds) return Fail("add: the job holds the most conditions a job may hold");
  conds.InsertAt(at, cond);
  std::vector<std::string> warnings;
  // Called on the element in conds, not on cond, since that is the one written to the file and
  // shown in the last line.
  StoreFullPath(conds.ElementAt(at), at, warnings);
  for (const std::string& w : warnings) std::cerr << "tavrel: add: " << w << "\n";
  // The insertion is still only in memory here, so returning leaves the job's conditions on disk
  // as they were.
  if (args.Has("--strict") && !warnings.empty()) return Fail("add: --strict: the vector file is not there; nothing was written");
  const GradCond& added = conds.ElementAt(at);
  if (!WriteJobFile(tk::FromUtf8(job), conds)) return Fail("add: cannot write the job file " + job, kExitFailed);
  // at counts from 0, the printed position from 1 like --index.
  std::cout << "added " << at + 1 << "/" << conds.GetSize() << "  " << TerminalText(CMarkDlg::CondListLine(added)) << "\n";
  return kExitOk;
}
}  // namespace cli
