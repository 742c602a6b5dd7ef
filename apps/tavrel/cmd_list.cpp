// tavrel list JOB: the condition list as the marking dialog's list box shows it.
#include <iostream>

#include "apps/tavrel/args.h"
#include "apps/tavrel/commands.h"
#include "apps/tavrel/text_out.h"
#include "apps/tavrel/job_input.h"
#include "ui/mark_dlg.h"

namespace cli {
int CmdList(const Args& args) {
  if (args.words.size() != 1) return Fail("list takes one job file: tavrel list JOB");
  CGradCondArray conds;
  if (std::string why = ReadJob(args.words[0], conds); !why.empty()) return Fail("list: " + why);
  for (int i = 0; i < conds.GetSize(); ++i) std::cout << TerminalText(CMarkDlg::CondListLine(conds.ElementAt(i))) << "\n";
  return kExitOk;
}
}  // namespace cli
