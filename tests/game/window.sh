#!/bin/sh
# The real program and the driver: their flags, and under Xvfb the game's window and pointer.
# "window.sh all GAME DRIVER" tries everything; "window.sh first GAME" only the first window, for
# screens too small for the rest.
set -eu
mode=${1:-}
case "$mode $#" in
"all 3" | "first 2") ;;
*)
    echo "Usage: window.sh all GAME DRIVER | window.sh first GAME" >&2
    exit 2
    ;;
esac
game=$2
drive=${3:-}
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

# A panel of this many pixels along the top of the screen, as a desktop would have one, which the
# window manager would leave out of the usable area that it tells.
panel=24

# The first window lies wholly in the usable area, frame and all, in the middle (but for the frame,
# where that fits around it at once), in a shape that is drawn without bars (1.5 to 1600 / 720
# times as wide as high). It is 1280 by 720 where there is room for that, and else reaches the
# usable area's edges at the sides or at the top and bottom.
# The house button, 56 of the 720 points of the height from the upper left, leads back to the
# picker, whose middle card in the lower row (195 of the 720 points from the bottom) opens the water
# park. Without a window manager the test tells the usable area itself, and there is no frame.
firstWindow() {
    set -- $(xdotool getdisplaygeometry)
    xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, $panel, $1, $(($2 - panel))"
    store=$saves/first
    ALSOFT_DRIVERS=null "$game" --store "$store" --place seaside &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Daytrip)
    saved MARKET_SEASIDE_CONFIG true
    # Left, right, top and bottom; then x, y, width and height of the usable area.
    set -- $(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr , ' ') 0 0 0 0
    left=$1 right=$2 top=$3 bottom=$4
    set -- $(xprop -root _NET_WORKAREA | sed 's/.*= *//' | tr , ' ')
    inside() { xwininfo -id "$window" | sed -n "s/^ *$1: *//p"; }
    X=$(($(inside 'Absolute upper-left X') - left)) Y=$(($(inside 'Absolute upper-left Y') - top))
    WIDTH=$(inside Width) HEIGHT=$(inside Height)
    outerWidth=$((WIDTH + left + right)) outerHeight=$((HEIGHT + top + bottom))
    room=$((X >= $1 && Y >= $2 && X + outerWidth <= $1 + $3 && Y + outerHeight <= $2 + $4))
    # Twice how far the middle of the window is off that of the usable area.
    offX=$((2 * (X - $1) + outerWidth - $3)) offY=$((2 * (Y - $2) + outerHeight - $4))
    slackX=$((1 + left + right)) slackY=$((1 + top + bottom))
    middle=$((offX <= slackX && -offX <= slackX && offY <= slackY && -offY <= slackY))
    # A window placed again in the shape it first had may be a part of a pixel beyond the bounds.
    again=$((left + right + top + bottom > 0))
    shape=$((2 * (WIDTH + again) >= 3 * HEIGHT && 720 * (WIDTH - again) <= 1600 * HEIGHT))
    if [ $(($3 - left - right)) -ge 1280 ] && [ $(($4 - top - bottom)) -ge 720 ]; then
        large=$((WIDTH == 1280 && HEIGHT == 720))
    else
        large=$((outerWidth == $3 || outerHeight == $4))
    fi
    [ "$room$middle$shape$large" = 1111 ] || {
        echo "in a usable area of $3 by $4 at $1, $2 the window is $WIDTH by $HEIGHT at" \
            "$((X + left)), $((Y + top)) in a frame of $left, $right, $top, $bottom" && exit 1
    }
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
if [ "$mode" = first ]; then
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
