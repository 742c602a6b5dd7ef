#!/usr/bin/env bash
# The marking dialog's condition list in the real windows (zorat.exe under Wine): the
# wall time of sessions that load a job of 1,000 or 10,000 conditions, and of Adds, Deletes
# and moves to the top in the 10,000 job, each beside the session it extends (one that only
# opens and quits, or one that loads the job and picks lines), so the
# difference is what the user waits for. Each figure is also given beside the same session
# with the file dialog or the condition editor cancelled, which leaves what the list itself
# costs. An edit that opens a dialog (the file dialog, the condition editor) is also given as
# a multiple of the same kind of dialog in a bare program (bench/wine_floor.cpp), the part of
# it that is the system's.
# The sessions run under a window manager, as on a user's desktop: without one, Wine waits
# 2 s for it to withdraw every window that is hidden (each dialog that closes, and the main
# window at the end). On a bare X display (Xvfb) the script starts evilwm for the run; where
# a window manager runs already, evilwm leaves at once. ZORAT_BENCH_WM= (empty) runs without.
# Run it under an X display, after the Windows build:
#   export WINEPREFIX=$PWD/build/windows/wineprefix
#   xvfb-run -a -s "-screen 0 1280x1024x24" bench/zorat_list_bench.sh build/windows/bin [RUNS]
set -euo pipefail
bin=$(cd "${1:?usage: zorat_list_bench.sh BIN_DIR [RUNS]}" && pwd)
runs=${2:-3}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d /tmp/zorat_list_bench.XXXXXX)
wm_pid=""
own_server=""
trap '[ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null; [ -z "$own_server" ] || wineserver -k; rm -rf "$work"' EXIT
wm=${ZORAT_BENCH_WM-evilwm -fn fixed}
if [ -n "$wm" ]; then
  command -v "${wm%% *}" > /dev/null ||
    { echo "no ${wm%% *}: install it (apt-get install evilwm), or set ZORAT_BENCH_WM= to run without" >&2; exit 1; }
  $wm > /dev/null 2>&1 &
  wm_pid=$!
  echo "window manager: $wm"
else
  echo "window manager: none (each window hidden waits 2 s in Wine)"
fi
win() { printf 'Z:%s' "${1//\//\\}"; }

# A job of n conditions of the three kinds, as the dialog writes one.
make_job() {
  awk -v n="$1" 'BEGIN {
    printf "[CONDINFO]\r\nCONDNUM=%d\r\n", n
    for (i = 0; i < n; i++) {
      printf "[COND%d]\r\nTYPE=%d\r\nPEN=%d\r\nLONGITUDE=%.2f\r\nLATITUDE=%d\r\n", i, i % 3, i % 8, i * 0.37, i % 90 - 45
      printf "BASEX=0\r\nBASEY=0\r\nENDX=0\r\nENDY=5\r\nLINEWIDTH=0\r\nTEXTLINENUM=2\r\n"
      printf "TEXT1=Mark %d\r\nTEXT2=line two\r\nVECTORFILE=C:\\Marks\\logo%d.plt\r\n", i, i
      printf "ALIGNTYPE=1\r\nFONTNAME=Arial\r\nTEXTHEIGHT=4\r\nTEXTWIDTH=2\r\n"
    }
  }' > "$2"
}
make_job 1000 "$work/job1000.tavrel"
make_job 10000 "$work/job10000.tavrel"

# A script's quoted text takes \\ for a backslash.
load() { local path; path=$(win "$work/job$1.tavrel"); printf 'click 17125\nfile "%s"\n' "${path//\\/\\\\}"; }
session() { printf '%s\nclick 1\n' "$2" > "$work/$1.script"; }
session open ''
session cancelfile 'click 17125
file cancel'
session load1000 "$(load 1000)"
session load10000 "$(load 10000)"
# Each edit is made 10 times in one session, each time on line 5,000 picked again, beside
# the session that only picks it 10 times: a tenth of the difference is one edit, with far
# less of the machine's noise than one edit alone. Add: the editor opens on a new
# condition and OK appends it (or Cancel closes it).
edits=10
repeat() { local i; for ((i = 0; i < edits; i++)); do printf 'select 17087 5000\n%s' "$1"; done; }
session selected "$(load 10000)
$(repeat '')"
session add "$(load 10000)
$(repeat 'click 17085
click 1
')"
session canceleditor "$(load 10000)
$(repeat 'click 17085
click 2
')"
session delete "$(load 10000)
$(repeat 'click 17089
')"
session move "$(load 10000)
$(repeat 'click 17128
')"

# One session in a fresh home; its wall time in ms is added to the list of its name.
declare -A times
run_session() {
  rm -rf "$work/home"
  local t0 t1
  t0=$(date +%s%N)
  wine "$bin/zorat.exe" --home "$(win "$work/home")" --script "$(win "$work/$1.script")" > "$work/$1.out" 2>&1 ||
    { echo "session $1 failed:" >&2; cat "$work/$1.out" >&2; exit 1; }
  t1=$(date +%s%N)
  times[$1]+="$(((t1 - t0) / 1000000)) "
}
# median_ms NAME: the median of its sessions' wall times.
median_ms() { printf '%s\n' ${times[$1]} | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# One server for every session, so no start-up is in the figures; stopped at the end when it
# is ours (a server left running would keep the prefix, and `wineserver -w`, waiting).
if wineserver -p 2>/dev/null; then own_server=1; fi
sessions=(open cancelfile load1000 load10000 selected canceleditor add delete move)
run_session open  # warms Wine's caches
times[open]=""
# The sessions take turns, RUNS rounds of all of them, so that the machine's speed, which
# drifts on a shared machine, weighs on each session and the one it is set beside alike.
for ((r = 0; r < runs; r++)); do
  for s in "${sessions[@]}"; do run_session "$s"; done
done
# The same kinds of window in a bare program, none of our code: Wine's own share, and the
# floor each edit that opens one is held against (the target: within 1.5 times it).
wine "$bin/wine_floor.exe" > "$work/floor.txt" 2> /dev/null
# floor_ms PATTERN FIELDS: the median over the floor's lines matching PATTERN of the sum of
# the numbers after the words in FIELDS (comma-separated), rounded to a ms.
floor_ms() {
  awk -v pat="$1" -v fields="$2" '$0 ~ pat {
      n = split(fields, f, ","); t = 0
      for (i = 1; i <= n; i++) if (match($0, f[i] " [0-9.]+")) t += substr($0, RSTART + length(f[i]) + 1, RLENGTH - length(f[i]) - 1)
      print t
    }' "$work/floor.txt" | sort -n | awk '{ a[NR] = $1 } END { printf "%d", a[int((NR + 1) / 2)] + 0.5 }'
}
floor_editor=$(floor_ms "^editor-shaped dialog" "in all")
floor_file=$(floor_ms "^open-file dialog" "ready,closed")
# against MS FLOOR: MS as a multiple of FLOOR.
against() { awk -v t="$1" -v f="$2" 'BEGIN { if (f > 0) printf "%.2fx the bare dialog (%d ms)", t / f, f }'; }

open=$(median_ms open)
cancelfile=$(median_ms cancelfile)
selected=$(median_ms selected)
canceleditor=$(median_ms canceleditor)
row() { printf '%-34s %7s ms' "$1" "$2"; shift 2; [ $# -eq 0 ] || printf '   %s' "$@"; printf '\n'; }
row "open, quit" "$open"
row "open, file dialog cancelled, quit" "$cancelfile" "beside open: $((cancelfile - open)) ms," \
  "$(against $((cancelfile - open)) "$floor_file")"
for n in 1000 10000; do
  t=$(median_ms "load$n")
  row "load $n conditions" "$t" "beside open: $((t - open)) ms" "beside the cancelled dialog: $((t - cancelfile)) ms"
done
row "load 10000, pick a line $edits times" "$selected"
each_ms() { echo $(((($1) - ($2)) / edits)); }
e=$(each_ms "$canceleditor" "$selected")
row "the same, editor opened, cancelled" "$canceleditor" "beside the picks: $e ms each," "$(against "$e" "$floor_editor")"
t=$(median_ms add)
e=$(each_ms "$t" "$selected")
row "the same, add" "$t" "beside the picks: $e ms each," "$(against "$e" "$floor_editor")" \
  "beside the cancelled editor: $(each_ms "$t" "$canceleditor") ms each"
for op in delete move; do
  t=$(median_ms "$op")
  row "the same, $op" "$t" "beside the picks: $(each_ms "$t" "$selected") ms each"
done
echo "the system's windows alone (wine_floor.exe, ms):"
sed 's/^/  /' "$work/floor.txt"
