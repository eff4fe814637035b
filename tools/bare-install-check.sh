#!/usr/bin/env bash
# Installs the Debian package on a bare Debian 12 and checks that it works there: a minimal
# bookworm root (debootstrap --variant=minbase) in a temporary folder, `apt install ./…deb`
# inside it, then the picture, the help, the man page, the desktop entry and the icons.
#
#   bash tools/bare-install-check.sh [PACKAGE.deb]
#
# Without an argument it uses the package in the top folder, building it first if there is none.
# Needs root and the network to the Debian archive that this machine's apt sources name; takes a
# few minutes. The temporary root is removed on exit, whatever happens.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

fail() {
  echo "bare-install-check: FAILED: $*" >&2
  exit 1
}
step() { echo "== $*"; }

[ "$(id -u)" -eq 0 ] || fail "run as root (debootstrap and chroot need it)"
command -v debootstrap >/dev/null ||
  fail "debootstrap is missing: bash tools/install-packages.sh installs it"

# The package: the argument, or the one in the top folder, or a fresh build.
if [ $# -ge 1 ]; then
  deb=$(realpath "$1")
  [ -f "$deb" ] || fail "no such package: $1"
else
  deb=$(ls "$top"/nltransform_*_amd64.deb 2>/dev/null | head -n 1 || true)
  if [ -z "$deb" ]; then
    step "building the package"
    deb=$(bash "$top/tools/package.sh" | tail -n 1)
  fi
fi
[ -f "$deb" ] || fail "no package to install"
deb_name=$(basename "$deb")

# The first address that this machine's apt sources give for a bookworm suite (deb822 .sources
# files and the one-line sources.list alike), so the bare system uses the same archive.
mirror_for() {
  local suite=$1 file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v want="$suite" '
      function flush() {
        if (!found && enabled != "no" && (" " types " ") ~ / deb / && (" " suites " ") ~ (" " want " ")) {
          split(uris, u, " "); if (u[1] != "") { print u[1]; found = 1 }
        }
        types = uris = suites = enabled = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      { key = tolower($1); value = $0; sub(/^[^:]*:[ \t]*/, "", value) }
      key == "types:" { types = value }
      key == "uris:" { uris = value }
      key == "suites:" { suites = value }
      key == "enabled:" { enabled = tolower(value) }
      END { flush() }' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    # deb [options] URI SUITE COMPONENTS…
    sed -E 's/\[[^]]*\]//' "$file" | awk -v want="$suite" '$1 == "deb" && $3 == want { print $2 }'
  done
}
mirror=$(mirror_for bookworm | head -n 1)
security=$(mirror_for bookworm-security | head -n 1)
[ -n "$mirror" ] || fail "no bookworm source in /etc/apt/sources.list or /etc/apt/sources.list.d"

work=$(mktemp -d /tmp/nlt-bare.XXXXXX)
root=$work/root
log=$work/log
cleanup() {
  local status=$?
  for mounted in "$root/dev/pts" "$root/dev" "$root/proc"; do
    if mountpoint -q "$mounted"; then umount "$mounted" || umount -l "$mounted"; fi
  done
  if grep -q " $root/" /proc/mounts; then
    echo "bare-install-check: $root still has mounts; left in place" >&2
  else
    rm -rf --one-file-system "$work"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Runs a long, talkative step with its output in the log, shown only when it fails.
quietly() {
  local what=$1
  shift
  "$@" >"$log" 2>&1 || { tail -n 30 "$log" >&2; fail "$what"; }
}

step "making a minimal Debian 12 root in $root"
quietly debootstrap debootstrap --variant=minbase bookworm "$root" "$mirror"

# The sources of an installed Debian 12: the release, its updates and its security fixes.
{
  echo "deb $mirror bookworm main"
  echo "deb $mirror bookworm-updates main"
  if [ -n "$security" ]; then echo "deb $security bookworm-security main"; fi
} >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# No service starts inside the chroot.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp "$deb" "$root/tmp/$deb_name"

# Runs a command in the bare system, with a plain environment and no display.
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

step "apt-get update"
quietly "apt-get update in the bare system" in_root apt-get update
step "apt install ./$deb_name"
quietly "apt install ./$deb_name on the bare system" \
  in_root sh -c "cd /tmp && apt install -y ./$deb_name"
grep -E '^(Need to get|After this operation)' "$log" || true
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' nltransform

step "nltransform render -o /tmp/x.png"
rm -f "$root/tmp/x.png"
in_root nltransform render -o /tmp/x.png || fail "nltransform render exits with $?"
png="$root/tmp/x.png"
[ -s "$png" ] || fail "render wrote no /tmp/x.png"
signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
[ "$signature" = 89504e470d0a1a0a ] || fail "/tmp/x.png is not a PNG (starts $signature)"
# The IHDR chunk follows the signature: width and height are 4-byte big-endian numbers.
read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
  awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
if [ "$width" -ne 500 ] || [ "$height" -ne 500 ]; then
  fail "/tmp/x.png is $width x $height, not 500 x 500"
fi
echo "PNG $width x $height, $(stat -c %s "$png") bytes"
# The package holds the program's own picture of the same Draw, rendered where it was built:
# labels drawn with another font, or none, would tell.
cmp -s "$png" "$root/usr/share/nltransform/screenshot.png" ||
  fail "/tmp/x.png differs from the picture rendered where the package was built"
echo "the same picture as rendered where the package was built"

step "nltransform --help"
help=$(in_root nltransform --help) || fail "nltransform --help exits with $?"
grep -q render <<<"$help" || fail "nltransform --help does not mention render"
head -n 3 <<<"$help"

step "installed files"
for file in \
  /usr/share/man/man1/nltransform.1.gz \
  /usr/share/applications/io.github.nltransform.nltransform.desktop \
  /usr/share/metainfo/io.github.nltransform.nltransform.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/nltransform.svg \
  /usr/share/icons/hicolor/48x48/apps/nltransform.png \
  /usr/share/icons/hicolor/256x256/apps/nltransform.png; do
  [ -s "$root$file" ] || fail "$file is not installed"
  echo "$file"
done
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/io.github.nltransform.nltransform.desktop")
[ "$icon" = nltransform ] || fail "the desktop entry names the icon '$icon', not nltransform"

step "nltransform without a display"
set +e
message=$(in_root timeout 30 nltransform 2>&1)
status=$?
set -e
sed 's/^/  | /' <<<"$message"
echo "exit status $status"
[ "$status" -ne 0 ] || fail "nltransform without a display exits 0"
[ "$status" -ne 124 ] || fail "nltransform without a display hangs"
[ "$status" -lt 128 ] || fail "nltransform without a display dies by signal $((status - 128))"
grep -q "need a display" <<<"$message" || fail "nltransform without a display does not say it needs one"

step "the package"
in_root dpkg-query -W -f='Depends: ${Depends}\nInstalled-Size: ${Installed-Size} KiB\n' nltransform
echo "bare-install-check: passed"
