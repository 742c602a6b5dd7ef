/*
 * Turns the entries of Commands() into the usage list and one command's help, and joins fixed
 * prose to ColumnsHelp() for the help on rows. UsageLine gives both command texts the same
 * synopsis, and Fold wraps the prose under its indent. The functions keep no state and return
 * their text rather than print it.
 */
#include "apps/tavrel/help_text.h"

#include <cstdio>

#include "apps/tavrel/cond_columns.h"
#include "plugin/entry.h"

namespace cli {
namespace {
constexpr size_t kWidth = 92;

// text folded to lines of at most kWidth characters, each after indent.
std::string Fold(const std::string& text, const std::string& indent) {
  std::string out, line = indent;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    // Compared with the bare indent so that a word too long for any line gets a line of its own
    // without an empty one before it. Sizes are in bytes, so text beyond ASCII folds early.
    if (line.size() > indent.size() && line.size() + 1 + word.size() > kWidth) {
      out += line + "\n";
      line = indent;
    }
    line += (line.size() > indent.size() ? " " : "") + word;
    // After the last word this passes the end of text, which ends the loop; the line in hand is
    // then added by the return.
    at = end + 1;
  }
  return out + line + "\n";
}

std::string OptionUsage(const OptionDef& o) {
  std::string s = o.name;
  if (!o.shortName.empty()) s = o.shortName + ", " + s;
  if (o.TakesValue()) s += " " + o.valueName;
  return s;
}

std::string UsageLine(const CommandDef& c) {
  return "tavrel " + c.name + " " + c.synopsis + (c.options.empty() ? "" : " [options]");
}
}  // namespace

std::string VersionLine() {
  char line[64];
  // The top byte is the major number and the next the minor: 0x01020000 gives 1.2. The shift binds
  // tighter than the &.
  std::snprintf(line, sizeof line, "tavrel %u.%u (the plug-in's version 0x%X)\n", PLUGIN_VERSION >> 24,
                PLUGIN_VERSION >> 16 & 0xFF, PLUGIN_VERSION);
  return line;
}

std::string Usage() {
  std::string out = "usage: tavrel COMMAND ... (tavrel COMMAND --help for its options)\n";
  for (const CommandDef& c : Commands()) {
    // Drops the 7 characters of "tavrel ", so the prefix in UsageLine and this number must change
    // together.
    out += "  " + UsageLine(c).substr(7) + "\n";
    out += Fold(c.summary, "      ");
  }
  out += Fold("Exit status: 0 done, 1 failed (or, for check, a problem found), 2 a command line or home "
              "folder that cannot be used. tavrel --version shows the version.", "");
  return out;
}

std::string RowsHelp() {
  return Fold("A job's rows (tavrel import, export): CSV with a header row of column names, then one row per "
              "condition; or JSON, an array of one object per condition. A column is named by its name or "
              "its job key, in any case, with spaces, '_' or '-' or without, and with a unit in brackets "
              "or without (\"Line Width (mm)\"). Columns come in any order; a field left empty (or a "
              "JSON null) is the condition editor's default, a quoted empty CSV field an empty text. CSV "
              "fields are parted by ',', ';' or tabs, as the header row parts them; with ';' or tabs a "
              "number may have a decimal comma. UTF-8 or UTF-16, with a byte-order mark or without. "
              "Numbers may have spaces between groups of digits. A relative vector file is taken in the "
              "current folder and stored as a full path.", "") +
         "columns (name (KEY) [unit]  what it is):\n" + ColumnsHelp();
}

std::string CommandHelp(const CommandDef& c) {
  std::string out = "usage: " + UsageLine(c) + "\n" + Fold(c.summary, "  ");
  if (!c.options.empty()) out += "options:\n";
  for (const OptionDef& o : c.options) {
    out += "  " + OptionUsage(o) + "\n";
    out += Fold(o.help, "      ");
  }
  return out;
}
}  // namespace cli
