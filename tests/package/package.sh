#!/usr/bin/env bash
# Builds the Debian package of a build folder, checks what it declares and holds, unpacks it into a scratch
# root and runs the unpacked program on a virtual desktop: it must show its main window and, when the user
# closes that window, end with exit code 0 and nothing on stderr but Qt's notes about the environment.
# usage: tests/package/package.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
source "$here/../support/desktop.sh"
fail() { echo "package: $*" >&2; exit 1; }

rm -f "$build"/quillmere_*.deb
(cd "$build" && cpack -G DEB >"$desktop_work/cpack.log" 2>&1) || { cat "$desktop_work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$build"/quillmere_*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-noto-cjk; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

root=$desktop_work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/quillmere usr/share/applications/quillmere.desktop usr/share/pixmaps/quillmere.png; do
    [ -f "$root/$file" ] || fail "$file is not in the package"
done
grep -qx 'Exec=quillmere' "$root/usr/share/applications/quillmere.desktop" || fail "the .desktop file does not start quillmere"
grep -qx 'Icon=quillmere' "$root/usr/share/applications/quillmere.desktop" || fail "the .desktop file names another icon"

start_desktop
"$root/usr/bin/quillmere" 2>"$desktop_work/stderr" &
app=$!
main=$(wait_for_window Quillmere) || fail "the installed program showed no main window"
close_window "$main"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the installed program ended with exit code $status: $(cat "$desktop_work/stderr")"
if grep -v -e '^QStandardPaths:' "$desktop_work/stderr" | grep -q .; then
    fail "the installed program wrote to stderr: $(cat "$desktop_work/stderr")"
fi
echo "package: installs, starts and closes cleanly"
