#!/usr/bin/env bash
# import_export.sh TAVREL_DLL LIBRARY_DIR [VENDOR_LIB...]
# What the Windows loader checks and Wine does not (Wine stubs a missing import and fails
# only at its first call): every name Tavrel.dll imports from the host's libraries
# DataMgr.dll, mathlib.dll and Qtc1.dll is exported by the library of that name in
# LIBRARY_DIR. Each VENDOR_LIB (e.g. mathlib.dll) is one the host builds with its vendor's
# compiler: what the plug-in imports from it must be MSVC-decorated ('?...') or plain C,
# never a GCC name ('_Z...'). With TOOLKIT_ARCHIVES (archives separated by ':'), no
# name it imports from the three is one that the window toolkit's archives define (as NM
# lists them): a real host gives a plug-in Win32, and the toolkit is linked into the
# plug-in. Prints every fault; exits 1 when there is one.
set -euo pipefail
dll=${1:?usage: import_export.sh TAVREL_DLL LIBRARY_DIR [VENDOR_LIB...]}
dir=${2:?usage: import_export.sh TAVREL_DLL LIBRARY_DIR [VENDOR_LIB...]}
shift 2
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
nm=${NM:-i686-w64-mingw32-nm}

# imports DLL LIB: the names DLL imports from LIB, one a line.
imports() {
  "$objdump" -p "$1" | awk -v want="$2" '
    /DLL Name:/ { lib = tolower($3); next }
    lib == tolower(want) && NF == 3 && $1 ~ /^[0-9a-f]+$/ { print $3 }'
}
# exports DLL: the names in DLL's export name table, one a line.
exports() {
  "$objdump" -p "$1" | awk '
    /\[Ordinal\/Name Pointer\] Table/ { on = 1; next }
    on && /^[ \t]+\[ *[0-9]+\] / { sub(/^[ \t]+\[ *[0-9]+\] /, ""); print; next }
    on { on = 0 }'
}

faults=0
for lib in DataMgr.dll mathlib.dll Qtc1.dll; do
  wanted=$(imports "$dll" "$lib" | LC_ALL=C sort -u)
  [ -n "$wanted" ] || continue
  if [ ! -f "$dir/$lib" ]; then
    echo "$lib: not in $dir"; faults=1; continue
  fi
  missing=$(LC_ALL=C comm -23 <(echo "$wanted") <(exports "$dir/$lib" | LC_ALL=C sort -u))
  if [ -n "$missing" ]; then
    echo "$lib does not export $(wc -l <<<"$missing") of the $(wc -l <<<"$wanted") names Tavrel.dll imports from it:"
    sed 's/^/  /' <<<"$missing"
    faults=1
  fi
done
for lib in "$@"; do
  gcc_names=$(imports "$dll" "$lib" | grep '^_Z' || true)
  if [ -n "$gcc_names" ]; then
    echo "Tavrel.dll imports GCC names from $lib, which the host builds with its vendor's compiler:"
    sed 's/^/  /' <<<"$gcc_names"
    faults=1
  fi
done
if [ -n "${TOOLKIT_ARCHIVES:-}" ]; then
  IFS=: read -r -a archives <<<"$TOOLKIT_ARCHIVES"
  # i686 symbols carry one leading underscore that the import table does not.
  toolkit=$("$nm" -g --defined-only -P "${archives[@]}" | awk '$1 ~ /^_/ { print substr($1, 2) }' | LC_ALL=C sort -u)
  if [ -z "$toolkit" ]; then
    echo "the toolkit's archives define no symbol: ${TOOLKIT_ARCHIVES}"; faults=1
  fi
  for lib in DataMgr.dll mathlib.dll Qtc1.dll; do
    named=$(LC_ALL=C comm -12 <(imports "$dll" "$lib" | LC_ALL=C sort -u) <(echo "$toolkit"))
    if [ -n "$named" ]; then
      echo "Tavrel.dll imports $(wc -l <<<"$named") names of the window toolkit from $lib:"
      sed 's/^/  /' <<<"$named"
      faults=1
    fi
  done
fi
[ "$faults" -eq 0 ] && echo "every import of Tavrel.dll from the host's libraries is exported by them"
exit "$faults"
