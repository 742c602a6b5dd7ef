#!/usr/bin/env bash
# binding_imports.sh TAVREL_DLL [SOURCE_DIR]
# Lists every function and class table that Tavrel.dll imports from the host's and the
# controller's libraries, from its import table (objdump -p), one line each, by seam:
#   seam <TAB> library <TAB> crossing <TAB> name
# seam      host (seam/host*.h), geometry (seam/host_geom.h), device (seam/device.h),
#           or toolkit (platform/toolkit/: linked into the plug-in, as a real host gives
#           it Win32 only, so a line of it is a fault that plugin_import_export names)
# crossing  c:     a free function whose arguments and result are plain C types
#           std:   a free function that passes a std:: type (string, string_view)
#           class: a member, constructor, destructor or class table of a C++ class
#           msvc:  a name in the host vendor's ABI (MSVC decoration), which the adapter
#                  (plugin/adapter/) calls; shown as llvm-undname spells it
# Windows system DLLs are left out. The order is fixed, so that two lists compare.
set -euo pipefail
dll=${1:?usage: binding_imports.sh TAVREL_DLL [SOURCE_DIR]}
src=${2:-$(cd "$(dirname "$0")/.." && pwd)}
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}

# The names the toolkit's headers declare, to tell its imports from the host's.
toolkit_names=$(cat "$src"/platform/toolkit/*.h |
  grep -oE '^(class|struct) [A-Za-z_][A-Za-z0-9_]*|^[A-Za-z_][A-Za-z0-9_:<>*& ]* (DDX_[A-Za-z]+)' |
  awk '{print $NF}' | sort -u | tr '\n' ' ')

"$objdump" -p "$dll" |
  awk '/DLL Name:/ { lib = $3; next }
       lib ~ /^(DataMgr|mathlib|Qtc1)\.dll$/ && NF == 3 && $1 ~ /^[0-9a-f]+$/ { print lib "\t" $3 }' |
  while IFS=$'\t' read -r lib sym; do
    case $sym in
      \?*) printf '%s\t%s\t%s\n' "$lib" msvc "$(llvm-undname <<<"$sym" | sed -n 2p)" ;;
      *) printf '%s\t%s\t%s\n' "$lib" gcc "$(c++filt <<<"$sym")" ;;
    esac
  done |
  awk -F'\t' -v toolkit="$toolkit_names" '
    BEGIN { n = split(toolkit, t, " "); for (i = 1; i <= n; ++i) tk[t[i]] = 1 }
    {
      lib = $1; abi = $2; name = $3
      head = name; sub(/\(.*/, "", head); sub(/^vtable for /, "", head)
      owner = head; sub(/::.*/, "", owner)
      member = (head ~ /::/ && owner != "tk") || name ~ /^vtable for /
      if (lib == "Qtc1.dll") seam = "device"
      else if (lib == "mathlib.dll") seam = "geometry"
      else if (owner == "tk" || (owner in tk)) seam = "toolkit"
      else seam = "host"
      if (abi == "msvc") crossing = "msvc"
      else if (member) crossing = "class"
      else if (name ~ /std::|\[abi:cxx11\]/) crossing = "std"
      else crossing = "c"
      gsub(/std::__cxx11::basic_string<char16_t, std::char_traits<char16_t>, std::allocator<char16_t> >/, "std::u16string", name)
      gsub(/std::basic_string_view<char16_t, std::char_traits<char16_t> >/, "std::u16string_view", name)
      gsub(/\[abi:cxx11\]/, "", name)
      print seam "\t" lib "\t" crossing "\t" name
    }' |
  LC_ALL=C sort
