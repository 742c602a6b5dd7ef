#!/usr/bin/env bash
# Runs a command (the Windows tests) with one Wine server for its whole length, its services
# started on the X display the command has, away from the command's output, and a window
# manager on that display. Left to the tests, the first test's Wine starts the server and the
# services, which hold that test's output pipe open until the server ends (ctest counts the
# test running until the whole run is over), and a test that starts just as the server of
# the one before it ends cannot reach it. Without a window manager, Wine waits 2 s for one to
# withdraw each window it hides (every dialog that closes); evilwm leaves at once where
# another one runs already. Usage, with tests/wine_prefix.sh sourced:
#   xvfb-run -a tests/wine_run.sh COMMAND...
set -u
own_server=""
evilwm -fn fixed >/dev/null 2>&1 &
wm_pid=$!
# When one is running already it serves, and is left running at the end.
if wineserver -p </dev/null >/dev/null 2>&1; then own_server=1; fi
wine cmd /c exit </dev/null >/dev/null 2>&1
"$@"
rc=$?
[ -z "$own_server" ] || wineserver -k
kill "$wm_pid" 2>/dev/null
exit $rc
