#!/bin/sh
# cmake --install of a build: the program in bin/, the shipped fonts and language texts in
# share/tavrel/, the man page in share/man/man1; and the installed program seeds a new home
# from share/tavrel/ and marks. Arguments: the build folder, the source folder.
set -eu
build=$1 source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/tavrel share/tavrel/fonts/rowmans.vxt share/tavrel/lang/.versions share/man/man1/tavrel.1 \
         share/bash-completion/completions/tavrel; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ ! -e "$prefix/bin/fonts" ] || { echo "fonts installed beside the program"; exit 1; }
"$prefix/bin/tavrel" mark "$source/examples/dial.tavrel" --home "$prefix/home" -q >/dev/null 2>&1
[ -e "$prefix/home/fonts/rowmans.vxt" ] || { echo "the installed program did not seed the home"; exit 1; }
