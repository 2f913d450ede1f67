#!/bin/bash
# Installs the package that `make deb` made into a clean Debian 12 root made with debootstrap,
# as a user would (apt-get install ./pentad_*.deb), and checks the installation: both programs
# find their libraries and print their version, the installed pentad-cli imports the shipped
# history into the per-user data folder and filters with a filter file, and the desktop program
# starts.
# Slow (it fetches a base system from the Debian mirror) and needs root; CI does not run it.
#   packaging/test-deb-install.sh [PACKAGE.deb] [ROOT]
# ROOT (default: a new folder in /tmp) is kept, so a second run skips debootstrap.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
packages=("$repo"/build-deb/pentad_*.deb)
deb=$(realpath "${1:-${packages[0]}}")
root=${2:-$(mktemp -d /tmp/pentad-bookworm.XXXXXX)}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

step() { printf '\n== %s\n' "$*"; }
in_root() { chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

command -v debootstrap >/dev/null || { echo "debootstrap is missing: make deps" >&2; exit 1; }
if [[ ! -e $root/etc/debian_version ]]; then
    step "debootstrap bookworm into $root"
    debootstrap --variant=minbase bookworm "$root" "$mirror"
fi
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -q
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./tmp/$(basename "$deb")" \
    </dev/null
# apt-get takes ./FILE relative to the current folder, which chroot makes /.

step "the installed files"
in_root dpkg -L pentad | grep -E 'bin/|\.desktop|metainfo|pl5_history|manual/index|man1|completions'

step "libraries and versions"
for program in pentad pentad-cli; do
    if in_root ldd "/usr/bin/$program" | grep 'not found'; then
        echo "$program misses libraries" >&2
        exit 1
    fi
    in_root "$program" --version
done

step "pentad starts (on the offscreen platform, ended after 10 s)"
started=0
in_root env QT_QPA_PLATFORM=offscreen timeout 10 pentad 2>/dev/null || started=$?
[[ $started == 124 ]] # still running when timeout ended it

step "pentad-cli import (the shipped history)"
in_root pentad-cli import /usr/share/pentad/data/pl5_history.csv
in_root ls -l /root/.local/share/pentad/Data/draws.db

step "pentad-cli filter (和值 20-22, the latest 10 draws excluded)"
printf '%s\r\n' "scheme" "txtSW:0123456789" "txtSQ:0123456789" "txtSB:0123456789" \
    "txtSS:0123456789" "txtSG:0123456789" "chkSSum:True" "txtSSum:54321|20,21,22;" \
    "chkSHistory:True" "cmbSHistory:1" >"$root/root/scheme.sfl"
in_root pentad-cli filter --filter /root/scheme.sfl >"$root/root/bets.txt"
count=$(wc -l <"$root/root/bets.txt")
echo "$count bets; the first: $(head -n 3 "$root/root/bets.txt" | paste -sd' ')"
# Every bet is five digits summing to 20, 21 or 22.
awk '{ s = 0; for (i = 1; i <= 5; i++) s += substr($0, i, 1)
       if (length($0) != 5 || s < 20 || s > 22) { print "wrong bet: " $0; bad = 1 } }
     END { exit bad }' "$root/root/bets.txt"
[[ $count -gt 10000 ]]

step "the installation works"
