# Sourced by the scripts that drive the real program with real mouse and keyboard events on an X server (the
# acceptance test, the Wine smoke test), once they have defined fail MESSAGE. Needs xdotool and cmp.
# A slower program (under Wine) sets these first:
: "${drive_patience:=15}"    # seconds a window may take to appear or to close
: "${drive_pause:=0.2}"      # seconds the program is given after each input
: "${drive_type_delay:=15}"  # milliseconds between typed characters
: "${drive_key_delay:=50}"   # milliseconds between keys

# Waits until a visible window has exactly this title; prints its id.
window() {
    local id=""
    for _ in $(seq $((drive_patience * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "no window titled $1"
    # Mapped is not yet painted and taking input.
    sleep "$(awk -v p="$drive_pause" 'BEGIN { print 2 * p }')"
    echo "$id"
}

gone() {
    for _ in $(seq $((drive_patience * 10))); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window $1 did not close"
}

# Waits until the file holds this line, as long as a window may take to appear; fails with the message otherwise.
holds() {
    for _ in $(seq $((drive_patience * 10))); do
        grep -qxF -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "$3"
}

# A left click at client coordinates of a window.
click() {
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1
    sleep "$drive_pause"
}

typing() {
    xdotool type --delay "$drive_type_delay" "$1"
    sleep "$drive_pause"
}

key() {
    xdotool key --delay "$drive_key_delay" "$@"
    sleep "$drive_pause"
}

# Closes a window as a user does, with the window manager's Alt+F4.
close() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    key alt+F4
    gone "$2"
}

# Confirms the information box that a write shows.
confirm() {
    local box title=${1:-信息：}
    box=$(window "$title")
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    key Return
    gone "$title"
}

# Types a path into Qt's own file chooser with this title and takes it.
choose() {
    window "$1" >/dev/null
    typing "$2"
    key Return
    # The chooser's own completion list may take the first Enter.
    sleep 0.5
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && key Return
    gone "$1"
}

same_bytes() {
    [ -f "$1" ] || fail "$1 was not written"
    cmp "$1" "$2" || fail "$1 differs from $2: $(od -c "$1" | head -n 8)"
}

# The bulk import of two IDs from the main window (fixtures/ids.txt once written), its window closed again.
bulk_import_steps() {
    local main=$1 bulk
    click "$main" 176 148
    bulk=$(window "批量导入物品或方块id")
    click "$bulk" 248 300
    typing "minecraft:stone"
    key Return
    typing "minecraft:dirt"
    click "$bulk" 460 24
    confirm
    close "$bulk" "批量导入物品或方块id"
}

# The crafting window's shaped removal and shaped recipe, committed (fixtures/crafting.zs once exported): the
# same presses in either language and on either system.
crafting_steps() {
    local crafting=$1
    click "$crafting" 200 42
    key Down Down
    click "$crafting" 420 44
    typing "minecraft:stick"
    click "$crafting" 620 44
    typing "minecraft:planks"
    click "$crafting" 88 40
    click "$crafting" 216 328
    typing "stick"
    for field in "423 325 minecraft:stick" "676 316 4" "423 221 <minecraft:planks>" "423 253 <minecraft:planks>"; do
        read -r x y text <<<"$field"
        click "$crafting" "$x" "$y"
        key ctrl+a
        typing "$text"
    done
    click "$crafting" 131 273
    click "$crafting" 392 385
}
