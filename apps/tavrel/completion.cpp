// The bash completion script, from the command table: commands, each command's options, the
// words a command takes (kinds, sub-commands, formats, device members, help topics), and
// job files (*.tavrel) where a command takes a job.
#include "apps/tavrel/cond_columns.h"
#include "apps/tavrel/help_text.h"
#include "device/cfg_fields.h"

namespace cli {
namespace {
// The words the command takes in the place after its command name (1) or job (2), or from
// the third on, as bash case patterns: "2) words='line text file'". A word offered with
// nospace=set is a KEY= that waits for its value.
std::string WordCases(const CommandDef& c, const std::string& commands, const std::string& members,
                      const std::string& keys) {
  if (c.name == "set") return "1|2) ;; *) words='" + keys + "'; nospace=set ;; ";
  if (c.name == "add") return "2) words='" + JoinedWords(Column("kind"), " ", " ") + "' ;; ";
  if (c.name == "device") return "1) words='show set' ;; *) words='" + members + "'; nospace=${COMP_WORDS[2]} ;; ";
  if (c.name == "password") return "1) words='set clear' ;; ";
  if (c.name == "origin") return "1) words='show set' ;; ";
  if (c.name == "help") return "1) words='" + commands + " csv' ;; ";
  return "";
}
}  // namespace

std::string BashCompletion() {
  std::string commands, cases, members, keys = "at from to width";
  for (const device::CfgField& f : device::CfgFields()) members += (members.empty() ? "" : " ") + std::string(f.name);
  for (const CondColumn& column : CondColumns()) keys += " " + std::string(column.name);
  for (const CommandDef& c : Commands()) commands += (commands.empty() ? "" : " ") + c.name;
  for (const CommandDef& c : Commands()) {
    std::string options = "--help";
    for (const OptionDef& o : c.options) options += " " + o.name + (o.shortName.empty() ? "" : " " + o.shortName);
    const std::string files = c.synopsis.rfind("JOB", 0) == 0 ? "*.tavrel"
                              : c.name == "import"            ? "*.@(csv|json|CSV|JSON)"
                                                              : "*";
    cases += "    " + c.name + ") opts='" + options + "'; files='" + files + "'; case $((COMP_CWORD - 1)) in " +
             WordCases(c, commands, members, keys) + "esac ;;\n";
  }
  return "# bash completion for tavrel\n"
         "_tavrel() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} opts files words nospace\n"
         "  if [[ $COMP_CWORD -eq 1 ]]; then\n"
         "    COMPREPLY=($(compgen -W '" + commands + " --help --version' -- \"$cur\"))\n"
         "    return\n"
         "  fi\n"
         "  case $prev in\n"
         "    --format) COMPREPLY=($(compgen -W 'csv json text' -- \"$cur\")); return ;;\n"
         "  esac\n"
         "  case ${COMP_WORDS[1]} in\n" +
         cases +
         "    *) return ;;\n"
         "  esac\n"
         "  if [[ $cur == -* ]]; then\n"
         "    COMPREPLY=($(compgen -W \"$opts\" -- \"$cur\"))\n"
         "  elif [[ -n $words ]]; then\n"
         "    if [[ $nospace == set ]]; then words=$(printf '%s= ' $words); compopt -o nospace 2>/dev/null; fi\n"
         "    COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
         "  else\n"
         "    local IFS=$'\\n'\n"
         "    COMPREPLY=($(compgen -f -X \"!$files\" -- \"$cur\"; compgen -d -- \"$cur\"))\n"
         "  fi\n"
         "}\n"
         "shopt -s extglob\n"
         "complete -o filenames -F _tavrel tavrel\n";
}
}  // namespace cli
