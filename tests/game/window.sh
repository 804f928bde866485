#!/bin/sh
# The real program and the driver: their flags, and under Xvfb the game's window and pointer.
set -eu
game=$1
drive=$2
saves=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$saves"' EXIT
# An empty folder of its own, and a home there too: a program that put its save in the current
# folder or in the user's data folder by mistake harms nothing.
mkdir "$saves/start" "$saves/home"
cd "$saves/start"
export HOME="$saves/home"
unset XDG_DATA_HOME

# The system's message bus library keeps a buffer for good; that is no leak of ours.
echo leak:libdbus >"$saves/leaks"
export LSAN_OPTIONS="suppressions=$saves/leaks:print_suppressions=0"

# Runs a program, which must fail at once with one line that holds the first argument.
refuses() {
    wanted=$1
    shift
    if said=$(timeout 30 "$@" 2>&1 </dev/null); then
        echo "it ran with $*" && exit 1
    fi
    [ "$(echo "$said" | wc -l)" = 1 ] && echo "$said" | grep -q -- "$wanted" || {
        echo "with $* it said: $said" && exit 1
    }
}

# Waits for a text to turn up in the save in $store.
store=$saves
saved() {
    for _ in $(seq 100); do
        cat "$store"/save.db* 2>/dev/null | grep -aq -- "$1" && return
        "$2"
        sleep 0.3
    done
    echo "$1 was never saved" && exit 1
}

"$game" --help | grep -q -- --allow-microphone
refuses --nonsense "$game" --nonsense
refuses moon "$game" --place moon
for program in "$game" "$drive"; do
    refuses "save folder" "$program" --store /dev/null/saves
    refuses "save folder" "$program" --store ''
done
[ -z "$(find "$saves/start" "$saves/home" -mindepth 1)" ] || {
    echo "a refused program left files behind" && exit 1
}

ALSOFT_DRIVERS=null "$game" --store "$saves" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Daytrip)
refuses "already running" "$game" --store "$saves"

# The picker's first card, and then the sun.
tapCard() { xdotool mousemove --window "$window" 190 240 click 1; }
tapSun() { xdotool mousemove --window "$window" 640 90 click 1; }
saved MARKET_SEASIDE_CONFIG tapCard
saved WEATHER_DAY_OR_NIGHT tapSun

kill -TERM "$pid"
wait "$pid"
[ ! -e "$saves/crash-reports.txt" ]

# The full screen is filled, even where no window manager enlarges the window, and a touch lands
# where it is drawn: on the sun, half the width across and a sixth of the height down.
store=$saves/full
ALSOFT_DRIVERS=null "$game" --store "$store" --fullscreen --place seaside &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Daytrip)
set -- $(xdotool getdisplaygeometry)
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH $HEIGHT" = "$1 $2" ] || {
    echo "the screen is $1 by $2, the window $WIDTH by $HEIGHT" && exit 1
}
tapFullSun() { xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 6)) click 1; }
saved WEATHER_DAY_OR_NIGHT tapFullSun
kill -TERM "$pid"
wait "$pid"
