# Sourced by the scripts that need a real desktop: a virtual X server and a window manager, gone when the
# script exits. Needs Xvfb, openbox and xdotool.
export LC_ALL=C.UTF-8 # window titles are Chinese

desktop_pids=()
desktop_work=$(mktemp -d)
stop_desktop() {
    for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$desktop_work"
}
trap stop_desktop EXIT

start_desktop() {
    exec 3>"$desktop_work/display"
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    desktop_pids+=($!)
    for _ in $(seq 100); do [ -s "$desktop_work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$desktop_work/display")"
    openbox >/dev/null 2>&1 &
    desktop_pids+=($!)
    sleep 1
}

# Prints the id of the visible window with exactly this title once there is one (15 s at most).
wait_for_window() {
    local id=""
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n1 || true)
        [ -n "$id" ] && break
        sleep 0.05
    done
    [ -n "$id" ] && echo "$id"
}

# Closes a window as a user does, with the window manager's Alt+F4.
close_window() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key alt+F4
}
