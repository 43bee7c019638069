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
# Presses the key until Orca says the text, at most a number of times.
press_until() {
    for _ in $(seq "$3"); do
        press "$1"
        for _ in $(seq 20); do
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

for _ in $(seq 300); do
    spoken | grep -q "Screen reader on" && break
    kill -0 "$reader" 2>/dev/null || break
    sleep 0.1
done
if ! spoken | grep -q "Screen reader on"; then
    echo "skipped: Orca did not start"
    tail -n 20 "$dir/orca.out"
    exit 77
fi

LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 CUPS_SERVER=$dir/no-such-cups.sock "$program" &
app=$!
says "Лесомер frame"
says "Плотность стоянок туристов page tab list"

# The first page: date, category, Process, the result.
press Tab
says "Укажите дату проведения исследования: "
type_text "15.03.2024" # over whatever date the picker showed
press Tab # one stop: from the picker straight to the first category
says "Менее одной"
never_says "spin button"
press shift+Tab # back to the picker: it holds the date typed
says "15 марта 2024"
press Tab
says "Менее одной"
press space
says "selected"
press Tab # Process, enabled by the choice, is spoken as it takes the focus
says "Обработать данные push button"
never_says "grayed"
press space
says "Отчет push button"
says "Вывод: Плотность стоянок низкая (оптимальная нагрузка). Рекомендации: Ограничений по плотности стоянок не требуется"

# The report, read line by line; the save dialog by Ctrl+S, cancelled; Ctrl+P with no printer.
press space
says "Отчет read only text"
press Down
says "ЛЕСОМЕР: ОТЧЕТ"
press Down
says "blank"
press Down
says "ПЛОТНОСТЬ СТОЯНОК ТУРИСТОВ"
press Down
says "Указанная дата проведения исследования:"
press ctrl+s
says "dialog"
says "Плотность стоянок-отчет"
press Escape
says "Отчет read only text"
press ctrl+p
says "There is no default printer currently selected."
press Return
says "Отчет read only text"
press Escape
says "Лесомер frame"

# The General page, reached through the tab row: its date, its five frames in order, Process
# and the five results.
press_until shift+Tab "page tab list" 12
press_until Right "Общий" 6
press Tab
says "Укажите дату проведения исследования: "
press Tab
says "Количество стоянок"
says "Менее одной"
press space
says "selected"
press Tab
says "Плотность почвы"
press Tab
says "Изменение травянистого покрова"
press Tab
says "Определение стадии дегрессии подлеска"
press Tab
says "Определение стадии дегрессии древостоя"
press Tab
says "Обработать данные push button"
press space
says "Выводы: Плотность стоянок низкая (оптимальная нагрузка). Рекомендации: Ограничений по плотности стоянок не требуется"
press Tab
press Tab
says "Выводы text"
press Tab
says "Рекомендации text"
echo "the survey was spoken throughout"
