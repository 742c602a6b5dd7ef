// The table of tavrel's commands and their options.
#include "apps/tavrel/commands.h"

#include <iostream>

#include "apps/tavrel/cond_columns.h"

namespace cli {
namespace {
// Kept as one constant so that the commands working on a home describe it in the same words.
// CmdRun reads it with args.Value("--home") and hands the result to PrepareHome.
const OptionDef kHome{"--home", "DIR",
                      "the host's work folder (the plug-in folder is DIR/plug/); without it "
                      "$XDG_DATA_HOME/tavrel or ~/.local/share/tavrel"};
// CmdRun passes this value on twice, to UseHome and to OriginNote, so the session and the note
// about the origin speak of the same document.
const OptionDef kDocument{"--document", "NAME",
                          "the host's current document, whose origin is read from home.par "
                          "(without it, section NOTITLE)"};
// The "-" promised here is kept by the command itself: CmdRun compares the value with "-" and
// moves its transcript to std::cerr. A change to this wording needs the same change there.
const OptionDef kTrace{"--trace", "FILE|-",
                       "the device's trace as JSON Lines, one call a line; with - on standard output "
                       "and the report on the error stream"};
// The fourth value is the flag that --fault sets to true as a repeatable option. It is spelled out
// as false here only to reach the fifth, the short name.
const OptionDef kParts{"--parts", "N", "the number of parts (default 1, at most 1000000)", false, "-n"};
// Shared by mark and check, so a change to this text shows in the help of both.
const OptionDef kReport{"--report", "FILE|-",
                        "a JSON report of the run (schema in the README); with - on standard output "
                        "and the text on the error stream"};

// The completion script is built from these entries too, so their wording has effects beyond help.
// A synopsis that starts with "JOB" makes completion offer *.tavrel files, and the names set, add,
// device, password, origin, help and import are compared literally there. Renaming one of them
// here alone would silently drop its word or file completion. Option names land inside single
// quotes in that script, so they must hold no quote or space.
std::vector<CommandDef> MakeCommands() {
  // The shared options above are copied into each entry that lists them. The kinds and alignments
  // are taken from the column table, so add's synopsis reads "JOB line|text|file" and --align
  // shows "left|center|right"; a word added to a column's row appears here without an edit. The
  // same option name may differ by command: --strict turns found problems into status 1 for mark,
  // but refuses a missing vector file for import, set and add.
  return {
      {"mark", "JOB",
       "marks JOB through the marking dialog on the simulated sphere: one line per condition "
       "marked, then a summary; on a terminal, the progress on the error stream",
       {kParts,
        {"--yes", "", "answers yes to the dialog's questions (homing, the start confirmation)", false, "-y"},
        {"--quiet", "", "leaves out the line per condition marked (the summary stays)", false, "-q"},
        {"--strict", "", "a problem check finds ends the command with status 1, each named on its own line"},
        kReport,
        kTrace,
        kHome,
        kDocument,
        {"--fault", "OP:N:CODE", "device operation OP answers CODE on its N-th call (repeatable)", true},
        {"--picture", "FILE.svg", "draws what was marked on the sphere"},
        {"--radius", "MM", "the sphere's radius for --picture and --strict (default 25)"},
        {"--view", "LONG,LAT", "the direction --picture looks from (default 0,20)"}},
       CmdMark},
      {"check", "JOB",
       "checks JOB without marking it, on the same home and device configuration as mark: each "
       "condition built as the run builds it, its values, the vector files and fonts it needs, its fit "
       "on the sphere, homing, the origin, and the cycle time; one line per problem, status 1 when "
       "there is one",
       {kParts,
        kReport,
        kHome,
        kDocument,
        {"--radius", "MM", "the sphere's radius, whose visible cap each element must fit (default 25)"}},
       CmdCheck},
      {"list", "JOB",
       "the condition list, one numbered line per condition as the dialog's list box shows it (the "
       "numbers set, remove, move, copy and add --index take)",
       {{"--format", "text|csv|json", "the form written: text (default), or CSV or JSON rows for scripts"}},
       CmdList},
      {"export", "JOB",
       "writes JOB's conditions, one row or object per condition with every key of the job file",
       {{"--format", "csv|json", "the form written (default csv, or json for an --output ending in .json)"},
        {"--output", "FILE|-", "the file to write (default -, standard output)", false, "-o"}},
       CmdExport},
      {"import", "FILE.csv|FILE.json|-",
       "writes the conditions of a CSV or JSON file (- for standard input) as a job file: columns named "
       "as tavrel help csv lists them, in any case and order, empty cells the editor's defaults, fields "
       "parted by ',', ';' or tabs, UTF-8 or UTF-16; a bad row is refused with its line and column and "
       "nothing is written",
       {{"--output", "JOB", "the job file to write (required)", false, "-o"},
        {"--format", "csv|json", "the form read (default: by the file's extension; standard input: json when it starts with [)"},
        {"--ignore-unknown", "", "leaves out columns that name no field, instead of refusing the file"},
        {"--strict", "", "refuses the file when a vector file it names is not there"},
        kHome},
       CmdImport},
      {"set", "JOB N[-M][,N...] KEY=VALUE...",
       "changes fields of conditions N (numbered as list shows them): KEY a column of tavrel help csv "
       "(longitude, text, font, height, pen, file...) or at=LONG,LAT, from=X,Y, to=X,Y, width; an empty "
       "VALUE gives the editor's default",
       {{"--strict", "", "refuses the change when a vector file it names is not there"}, kHome},
       CmdSet},
      {"remove", "JOB N[-M][,N...]", "removes conditions N from JOB", {}, CmdRemove},
      {"move", "JOB N TO", "moves condition N of JOB so that it becomes condition TO", {}, CmdMove},
      {"copy", "JOB N [TO]", "copies condition N of JOB to become condition TO (default N+1)", {}, CmdCopy},
      {"add", "JOB " + JoinedWords(Column("kind"), "|", "|"),
       "adds one condition to JOB (made when it does not exist) with the editor's defaults for "
       "everything not given",
       {{"--at", "LONG,LAT", "where it is marked, in degrees"},
        {"--pen", "N", "its pen"},
        {"--from", "X,Y", "a line's start, or the base point of a text or drawing, in mm"},
        {"--to", "X,Y", "a line's end, in mm"},
        {"--width", "W", "a line's width, or a text's character width, in mm"},
        {"--text", "T", "a text's text (\\n for a line feed)"},
        {"--font", "NAME", "a text's font (default Arial, or the home's first font when it has no Arial)"},
        {"--height", "H", "a text's height, in mm"},
        {"--align", JoinedWords(Column("align"), "|", "|"), "a text's alignment"},
        {"--angle", "A", "a text's rotation, in degrees"},
        {"--file", "PATH", "a drawing's vector file, stored as a full path"},
        {"--hatch", "DIST[,ANGLE]", "hatches a wide line or a text: line distance in mm, angle in degrees"},
        {"--index", "I", "inserts before condition I (from 1) instead of appending"},
        {"--strict", "", "refuses the condition when its vector file is not there"},
        kHome},
       CmdAdd},
      {"run", "SCRIPT",
       "a scripted session of the marking dialog (platform/toolkit/SCRIPTS.md), printing its "
       "transcript; fails when the script fails",
       {kHome, kTrace, kDocument},
       CmdRun},
      {"password", "set|clear",
       "sets (typed twice on a terminal, or the first line of standard input) or clears the "
       "device's parameter password",
       {kHome},
       CmdPassword},
      {"device", "show [NAME...] | set NAME=VALUE...",
       "shows the members of the device configuration with their units, or changes them (checked, "
       "saved atomically; a bad one changes nothing)",
       {kHome},
       CmdDevice},
      {"origin", "show | set LONG LAT",
       "shows or sets the origin of a host document in home.par, in degrees",
       {kDocument, kHome},
       CmdOrigin},
      {"help", "[COMMAND|csv]", "shows a command's usage, or (csv) the columns of a job's rows with their units and codes", {},
       CmdHelp},
  };
}
}  // namespace

// Returning the status lets a caller report and leave in one statement, "return Fail(...)". The
// line feed is added here, so why should not end with one. Without a second argument the status is
// kExitUsage: CmdRun given no script prints its usage line and returns 2, while failures during
// the work pass kExitFailed and return 1.
int Fail(const std::string& why, int status) {
  std::cerr << "tavrel: " << why << "\n";
  return status;
}

const std::vector<CommandDef>& Commands() {
  // Built on the first call and not changed afterwards, so references and pointers into the vector
  // stay valid until the program's statics are destroyed. The option constants above are ordinary
  // namespace-scope objects, so the first call belongs after main has started, not in another
  // file's static initializer.
  static const std::vector<CommandDef> commands = MakeCommands();
  return commands;
}

// The comparison is exact, so "Mark" does not find "mark", and a caller must test for null before
// using the result.
const CommandDef* FindCommand(const std::string& name) {
  // The loop variable has to be a reference: the address returned must be that of the table's own
  // entry, not of a copy that ends with the loop.
  for (const CommandDef& c : Commands())
    if (c.name == name) return &c;
  return nullptr;
}
}  // namespace cli
