# Sourced by ./run-tests and ./gallery: the Wine prefix of the Windows build, made on first
# use, with Wine's own fonts ("MS Sans Serif", Tahoma...) in its font folder, where this
# Wine looks for them: without them every dialog falls back to a wider face, its texts clip
# and its pictures differ from one prefix to the next.
export WINEPREFIX="$PWD/build/windows/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp -u /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
