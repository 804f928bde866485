#!/bin/sh
# The real program and the driver: their flags, and under Xvfb the game's window and pointer.
# Given the game alone, only its first window is tried: for screens too small for the rest.
set -eu
game=$1
drive=${2:-}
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

# The first window lies wholly on the screen, in the middle, in a shape that is drawn without bars
# (1.5 to 1600 / 720 times as wide as high). It is 1280 by 720 where there is room for that, and
# else reaches the screen's edges at the sides or at the top and bottom. The house button, 56 of
# the 720 points of the height from the upper left, leads back to the picker, whose middle card
# in the lower row (195 of the 720 points from the bottom) opens the water park.
firstWindow() {
    store=$saves/first
    ALSOFT_DRIVERS=null "$game" --store "$store" --place seaside &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Daytrip)
    set -- $(xdotool getdisplaygeometry)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    room=$((X >= 0 && Y >= 0 && X + WIDTH <= $1 && Y + HEIGHT <= $2))
    middle=$((2 * X + WIDTH - $1 <= 1 && $1 - 2 * X - WIDTH <= 1 &&
        2 * Y + HEIGHT - $2 <= 1 && $2 - 2 * Y - HEIGHT <= 1))
    shape=$((2 * WIDTH >= 3 * HEIGHT && 720 * WIDTH <= 1600 * HEIGHT))
    if [ "$1" -ge 1280 ] && [ "$2" -ge 720 ]; then
        large=$((WIDTH == 1280 && HEIGHT == 720))
    else
        large=$((WIDTH == $1 || HEIGHT == $2))
    fi
    [ "$room$middle$shape$large" = 1111 ] || {
        echo "on a screen of $1 by $2 the window is $WIDTH by $HEIGHT at $X, $Y" && exit 1
    }
    saved MARKET_SEASIDE_CONFIG true
    house=$((56 * HEIGHT / 720))
    tapHouseThenCard() {
        xdotool mousemove --window "$window" "$house" "$house" click 1
        sleep 1
        xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 525 / 720)) click 1
    }
    saved MARKET_PARKWATER_CONFIG tapHouseThenCard
    kill -TERM "$pid"
    wait "$pid"
}
if [ -z "$drive" ]; then
    firstWindow
    exit
fi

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

firstWindow
