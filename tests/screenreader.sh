#!/usr/bin/env bash
# A whole survey as a blind user makes it: real keystrokes (xdotool) to the program, with the
# Orca screen reader running, and what Orca would speak checked at each step. Orca writes every
# utterance to its debug file as a "SPEECH OUTPUT: '...'" line; it needs no sound device, and no
# speech server is configured. Runs inside wm-session.sh (X server, window manager, session bus).
# Exits 77 (skipped) saying why when Orca or the accessibility bus cannot start.
# Usage: screenreader.sh PROGRAM
set -uo pipefail
program=$1
for tool in orca xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || {
    echo "skipped: the accessibility bus (at-spi2-core) is not installed"
    exit 77
}

# Orca runs once per user, and --replace would kill the user's own: a screen reader already in
# use is never replaced for a test, and this one starts without --replace.
for _ in $(seq 50); do pgrep -u "$(id -u)" -x orca >/dev/null || break; sleep 0.1; done
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "skipped: Orca is already running for this user"
    exit 77
fi

dir=$(mktemp -d)
cleanup() {
    for pid in ${app:-} ${reader:-}; do
        kill "$pid" 2>/dev/null
        for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
    done
    rm -rf "$dir"
}
trap cleanup EXIT
export HOME=$dir XDG_RUNTIME_DIR=$dir
chmod 700 "$dir"

# Orca's own settings: no speech server (what it would say still goes to the debug file), no
# braille display, no sounds.
mkdir -p "$dir/orca"
cat >"$dir/orca/user-settings.conf" <<'JSON'
{
    "general": {"speechServerFactory": "no-speech-server", "speechFactoryModules": [],
                "enableBraille": false, "enableSound": false},
    "pronunciations": {},
    "keybindings": {},
    "profiles": {"default": {"profile": ["Default", "default"]}}
}
JSON
# Orca buffers its debug file; line by line, each utterance can be read as it is spoken.
cat >"$dir/orca/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
PY
log=$dir/orca.log
orca --user-prefs "$dir/orca" --debug-file "$log" >"$dir/orca.out" 2>&1 &
reader=$!

# What Orca has spoken, a line each (its lines read "SPEECH OUTPUT: 'text'{voice}").
spoken() { grep -a "SPEECH OUTPUT" "$log" 2>/dev/null | sed -E "s/.*SPEECH OUTPUT: '(.*)' ?[{ ].*/\1/"; }
heard=0     # how many lines Orca had spoken before the last key
last="start"
# A key as a user presses it: after Orca has had a moment to present what the last one did (a
# key sent at once would race Orca's own event queue, which no listener does).
press() {
    sleep 0.5
    heard=$(spoken | wc -l)
    last=$1
    xdotool key --clearmodifiers "$1"
}
# Text typed as a user types it, a key at a time.
type_text() {
    sleep 0.5
    heard=$(spoken | wc -l)
    last="typing $1"
    xdotool type --clearmodifiers --delay 150 "$1"
}
# Waits until Orca, since the last key, has spoken a line holding the text.
says() {
    for _ in $(seq 150); do
        spoken | tail -n +"$((heard + 1))" | grep -qF -- "$1" && { echo "after $last: \"$1\""; return; }
        sleep 0.1
    done
    echo "FAIL: after $last Orca did not say \"$1\"; it said:"
    spoken | tail -n +"$((heard + 1))" | sed 's/^/    /'
    exit 1
}
# Presses the key until Orca says the text, at most a number of times: the key again only once
# Orca has said what the last press did (on a busy machine that comes late, and a key pressed
# before it would go past the text).
press_until() {
    for _ in $(seq "$3"); do
        press "$1"
        for _ in $(seq 150); do
            [ "$(spoken | wc -l)" -gt "$heard" ] && break
            sleep 0.1
        done
        for _ in $(seq 5); do
            spoken | tail -n +"$((heard + 1))" | grep -qF -- "$2" && { echo "after $1: \"$2\""; return; }
            sleep 0.1
        done
    done
    echo "FAIL: $3 times $1 and Orca never said \"$2\""
    exit 1
}
# And that no line spoken since the last key holds this text.
never_says() {
    if spoken | tail -n +"$((heard + 1))" | grep -qF -- "$1"; then
        echo "FAIL: after $last Orca said \"$1\":"
        spoken | tail -n +"$((heard + 1))" | sed 's/^/    /'
        exit 1
    fi
}

# Orca is ready once it says so: waited for as long as it runs (it starts late on a busy machine).
until spoken | grep -q "Screen reader on"; do
    kill -0 "$reader" 2>/dev/null || break
    sleep 0.1
done
if ! spoken | grep -q "Screen reader on"; then
    echo "skipped: Orca did not start"
    tail -n 20 "$dir/orca.out"
    exit 77
fi

# What Orca says for a step of the survey (survey.txt): the text with the role's own words.
orca_words() { # WHAT TEXT
    case $1 in
        window) echo "$2 frame" ;;
        tabs) echo "${2:+$2 }page tab" ;;
        button) echo "$2 push button" ;;
        report) echo "$2 read only text" ;;
        text) echo "$2 text" ;;
        checked) echo "selected" ;;
        line) echo "${2:-blank}" ;;
        *) echo "$2" ;;
    esac
}
survey=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/survey.txt
[ -f "$survey" ] || { echo "FAIL: $survey is missing"; exit 1; }
while IFS=$'\x1f' read -r -u 3 keys what text never; do
    case $keys in
        start)
            LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 CUPS_SERVER=$dir/no-such-cups.sock "$program" &
            app=$! ;;
        -) ;;
        "type "*) type_text "${keys#type }" ;;
        *" until")
            press_until "${keys% until}" "$(orca_words "$what" "$text")" 12
            continue ;;
        *) press "$keys" ;;
    esac
    case $what in
        -) ;;
        dialog) says "dialog"; says "$text" ;;
        *) says "$(orca_words "$what" "$text")" ;;
    esac
    [ -z "$never" ] || never_says "$never"
done 3< <(grep -v '^#' "$survey" | sed -E 's/ ?\| ?/\x1f/g')
echo "the survey was spoken throughout"
