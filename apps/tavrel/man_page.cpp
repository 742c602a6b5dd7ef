// The man page, in roff, from the command table.
#include "apps/tavrel/help_text.h"

namespace cli {
namespace {
// text with roff's special characters escaped; a line may not start with '.' or '\''.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  // Done after the loop, which would escape this backslash too. The \& prints nothing but keeps
  // roff from taking the line as a request: .par becomes \&.par.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}
}  // namespace

std::string ManPage() {
  std::string out =
      ".TH TAVREL 1\n"
      ".SH NAME\n"
      "tavrel \\- mark graduation jobs on a simulated sphere, check them, and make them without the dialog\n"
      ".SH SYNOPSIS\n";
  // The .br keeps each command on its own output line, as roff would otherwise fill them into one
  // paragraph.
  for (const CommandDef& c : Commands())
    out += ".B tavrel " + Roff(c.name) + "\n" + Roff(c.synopsis) + (c.options.empty() ? "" : " [options]") + "\n.br\n";
  out += ".B tavrel\n\\-\\-help | \\-\\-version\n"
         ".SH DESCRIPTION\n"
         "tavrel runs the marking plug-in as its host would, on a simulated marking controller and "
         "sphere, with time that is simulated and exact.\n"
         ".SH COMMANDS\n";
  for (const CommandDef& c : Commands()) {
    out += ".SS " + Roff(c.name + " " + c.synopsis) + "\n" + Roff(c.summary) + ".\n";
    for (const OptionDef& o : c.options) {
      // .TP takes the next line as the tag and indents the text after it, so names and value share
      // one line and the help starts another.
      out += ".TP\n.B " + Roff(o.shortName.empty() ? o.name : o.shortName + ", " + o.name);
      out += o.TakesValue() ? " \\fI" + Roff(o.valueName) + "\\fR\n" : "\n";
      out += Roff(o.help) + "\n";
    }
  }
  // .nf keeps the line breaks of the rows help. That text has to end in a line feed, or .fi would
  // be printed as part of its last line.
  out += ".SH ROWS OF A JOB\n.nf\n" + Roff(RowsHelp()) + ".fi\n";
  out += ".SH EXIT STATUS\n"
         "0 done; 1 the work failed (for check: a problem was found); 2 a command line, job, script or "
         "home folder that cannot be used.\n"
         ".SH FILES\n"
         "$XDG_DATA_HOME/tavrel or ~/.local/share/tavrel, the home folder when \\-\\-home is not given; "
         "its plug/ folder holds home.par and the device configuration markcfg0.\n";
  return out;
}
}  // namespace cli
