// tavrel import FILE.csv|FILE.json|- -o JOB: conditions made elsewhere written as a job file,
// byte for byte as the plug-in writes it, each condition as it is read (a big import holds
// one at a time); the job appears only once every row is read, so a bad value leaves it as
// it was.
#include <filesystem>
#include <iostream>
#include <algorithm>

#include "apps/tavrel/commands.h"
#include "apps/tavrel/job_lock.h"
#include "apps/tavrel/job_rows.h"
#include "apps/tavrel/job_stream.h"
#include "apps/tavrel/mark_checks.h"
#include "apps/tavrel/new_cond_font.h"
#include "apps/tavrel/output_file.h"
#include "apps/tavrel/text_out.h"
#include "apps/tavrel/vector_paths.h"
#include "host/native_file.h"
#include "toolkit/utf8.h"

namespace cli {
namespace {
constexpr uint64_t kMaxImportBytes = 256u << 20;

// ReadInput(from, bytes) -> empty when bytes holds the file from names (standard input for "-").
std::string ReadInput(const std::string& from, std::string& bytes) {
  if (from != "-") return host::ReadWholeFile(tk::FromUtf8(from), kMaxImportBytes, bytes) ? "" : "cannot read " + from;
  char buf[1 << 16];
  while (std::cin.read(buf, sizeof buf) || std::cin.gcount() > 0) {
    bytes.append(buf, static_cast<size_t>(std::cin.gcount()));
    if (bytes.size() > kMaxImportBytes) return "standard input holds more than 256 MB";
  }
  return std::cin.bad() ? "cannot read standard input" : "";
}

// The form of the rows: --format, else the file's extension, else (standard input) JSON
// when the text starts as an array does.
std::string RowsFormat(const Args& args, const std::string& from, const std::string& text, std::string& format) {
  format = ToLower(args.Value("--format"));
  if (format.empty() && from != "-") format = LowerExtension(from).substr(std::min<size_t>(1, LowerExtension(from).size()));
  if (format.empty()) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    format = first != std::string::npos && text[first] == '[' ? "json" : "csv";
  }
  if (format != "csv" && format != "json")
    return args.Has("--format") ? "--format takes csv or json, not " + args.Value("--format")
                                : from + " is neither .csv nor .json (give --format)";
  return "";
}
}  // namespace

int CmdImport(const Args& args) {
  if (args.words.size() != 1 || !args.Has("--output"))
    return Fail("import takes one file (- for standard input) and the job to write: tavrel import FILE.csv|FILE.json|- -o JOB");
  const std::string& from = args.words[0];
  const std::string job = args.Value("--output");
  const std::string shown = from == "-" ? "standard input" : from;
  // The job is written as the rows are read: a name that would replace the file imported
  // (or that cannot be written) is refused first.
  std::vector<NamedFile> inputs;
  if (from != "-") inputs.push_back({std::filesystem::absolute(from), "the file imported"});
  if (std::string why = CheckOutputFile("--output", std::filesystem::absolute(job), inputs); !why.empty())
    return Fail("import: " + why);
  std::string text, format;
  if (std::string why = ReadInput(from, text); !why.empty()) return Fail("import: " + why);
  if (!RowsText(text)) return Fail("import: " + shown + " is neither UTF-8 nor UTF-16 text; nothing was written");
  if (std::string why = RowsFormat(args, from, text, format); !why.empty()) return Fail("import: " + why);
  std::vector<std::string> notes, warnings;
  RowsOptions options{args.Has("--ignore-unknown"), GradCond{}};
  SetCondText(options.blank.m_strFontName, NewCondFont(args.Value("--home")));
  if (const std::string warning = LockJob(job); !warning.empty()) std::cerr << "tavrel: import: " << warning << "\n";
  JobStream stream;
  int count = 0, written = 0;
  bool bWriteFailed = false;
  const std::string cannotWrite = "cannot write the job file " + job;
  const RowsSink sink{[&](int n) {
                        count = n;
                        bWriteFailed = !stream.Open(std::filesystem::absolute(job).string(), n);
                        return bWriteFailed ? cannotWrite : "";
                      },
                      [&](GradCond& cond) {
                        StoreFullPath(cond, written++, warnings);
                        bWriteFailed = !stream.Add(cond);
                        return bWriteFailed ? cannotWrite : "";
                      }};
  const std::string why = format == "csv" ? ReadJobCsv(text, sink, options, &notes) : ReadJobJson(text, sink, options, &notes);
  if (bWriteFailed) return Fail("import: " + cannotWrite, kExitFailed);
  if (!why.empty()) return Fail("import: " + shown + ", " + why + "; nothing was written");
  for (const std::string& note : notes) std::cerr << "tavrel: import: " << note << "\n";
  for (const std::string& w : warnings) std::cerr << "tavrel: import: " << w << "\n";
  if (args.Has("--strict") && !warnings.empty())
    return Fail("import: --strict: " + Count(warnings.size(), "vector file") + " not there; nothing was written", kExitFailed);
  if (written != count)
    return Fail("import: " + shown + " was counted as " + Count(count, "row") + " but read as " + std::to_string(written) +
                "; nothing was written", kExitFailed);
  if (!stream.Finish()) return Fail("import: " + cannotWrite, kExitFailed);
  std::cout << "wrote " << job << ": " << Count(count, "condition") << "\n";
  return kExitOk;
}
}  // namespace cli
