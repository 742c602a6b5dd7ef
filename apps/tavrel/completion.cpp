// The bash completion script, from the command table: commands, each command's options, and
// job files (*.tavrel) where a command takes a job.
#include "apps/tavrel/help_text.h"

namespace cli {
// Gathers the command names and one case branch per command, then sets both into a fixed script.
// For list the branch is: list) opts='--help'; files='*.tavrel' ;;
std::string BashCompletion() {
  std::string commands, cases;
  for (const CommandDef& c : Commands()) {
    commands += (commands.empty() ? "" : " ") + c.name;
    std::string options = "--help";
    for (const OptionDef& o : c.options) options += " " + o.name + (o.shortName.empty() ? "" : " " + o.shortName);
    // A prefix test, so "JOB line|text|file" counts as taking a job as well.
    const std::string files = c.synopsis.rfind("JOB", 0) == 0 ? "*.tavrel"
                              : c.name == "import"            ? "*.@(csv|json)"
                                                              : "*";
    // The values stand between single quotes in the script, so no option name or pattern may
    // contain one.
    cases += "    " + c.name + ") opts='" + options + "'; files='" + files + "' ;;\n";
  }
  // The filter drops files that do not match, so directories are added separately. The import
  // pattern @(csv|json) needs extglob.
  return "# bash completion for tavrel\n"
         "_tavrel() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} opts files\n"
         "  if [[ $COMP_CWORD -eq 1 ]]; then\n"
         "    COMPREPLY=($(compgen -W '" + commands + " --help --version' -- \"$cur\"))\n"
         "    return\n"
         "  fi\n"
         "  case ${COMP_WORDS[1]} in\n" +
         cases +
         "    *) return ;;\n"
         "  esac\n"
         "  if [[ $cur == -* ]]; then\n"
         "    COMPREPLY=($(compgen -W \"$opts\" -- \"$cur\"))\n"
         "  else\n"
         "    local IFS=$'\\n'\n"
         "    COMPREPLY=($(compgen -f -X \"!$files\" -- \"$cur\"; compgen -d -- \"$cur\"))\n"
         "  fi\n"
         "}\n"
         "shopt -s extglob\n"
         "complete -o filenames -F _tavrel tavrel\n";
}
}  // namespace cli
