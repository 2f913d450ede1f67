#!/bin/bash
# Makes the pictures of the manual (doc/manual/images/*.png), two of which the README shows,
# from the real program on a virtual display: the shipped history imported into a scratch data
# home, the window 800 x 600 at the top left corner, each panel brought to the front from the
# menu or the toolbar. Run it after a change of what the panels show, look at the pictures and
# commit them.
#   packaging/make-screenshots.sh [BUILD_DIR]     (default: build)
# Needs xvfb-run, xdotool and ImageMagick (deps/debian-packages.txt).
set -euo pipefail

width=800
height=600

# On the virtual display: start the program and take the pictures.
shoot() {
    local build=$1 home=$2 images=$3
    "$build/src/gui/pentad" --home "$home" &
    local program=$!
    local window
    window=$(xdotool search --sync --onlyvisible --name '^青禾巧选排列5$' | tail -n 1)
    sleep 5 # the splash fades
    xdotool windowfocus --sync "$window"

    picture() {
        xdotool mousemove 700 590 # off the buttons, whose hints would fill the status bar
        sleep "${2:-3}"
        import -window root -crop "${width}x${height}+0+0" +repage png:- |
            convert png:- -strip -colors 192 "$images/$1.png"
    }
    keys() { xdotool key --delay 300 "$@"; }
    # A control by its place in the window (the toolbar's buttons, the panels' controls).
    click() { xdotool mousemove "$1" "$2" click 1 && sleep 1; }

    picture main-window
    keys alt+a a && picture advanced
    keys alt+a t && picture statistics
    keys alt+a z && picture trend
    keys alt+a y && picture omission 5
    click 30 50 && picture query
    click 95 50 && click 743 189 && picture cold 5 # 确 定: the search with its default conditions
    # 和值奇偶 ticked (奇数), then 投注.
    keys alt+s t && click 36 429 && click 647 445 && picture filter 5
    kill "$program"
}

if [[ ${1:-} == --on-virtual-display ]]; then
    shift
    shoot "$@"
    exit
fi

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Data"
printf '[WindowsState]\r\nformTop=0\r\nformLeft=0\r\nformWidth=%d\r\nformHeight=%d\r\nformState=1\r\n' \
    "$width" "$height" >"$home/Data/Pentad.ini"
"$build/src/cli/pentad-cli" --home "$home" import "$repo/data/pl5_history.csv" >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-virtual-display "$build" "$home" \
    "$repo/doc/manual/images"
ls -l "$repo/doc/manual/images"
