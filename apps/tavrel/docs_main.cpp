// tavrel_docs MAN BASH: writes tavrel's man page and bash completion, made from its command
// table, to the two files named.
#include <cstdio>
#include <string>

#include "apps/tavrel/help_text.h"
#include "host/native_file.h"
#include "toolkit/utf8.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: tavrel_docs MAN-PAGE BASH-COMPLETION\n", stderr);
    return 2;
  }
  if (!host::ReplaceFile(tk::FromUtf8(argv[1]), cli::ManPage()) ||
      !host::ReplaceFile(tk::FromUtf8(argv[2]), cli::BashCompletion())) {
    std::fputs("tavrel_docs: cannot write the files\n", stderr);
    return 1;
  }
  return 0;
}
