#!/usr/bin/env bash
# Fetches the style files of Debian's blackbox and blackbox-themes packages
# into a folder under /tmp (default /tmp/vantiglaze-debian-styles) for the
# tests that check real styles. Styles are data: only they are kept, the rest
# of the packages is thrown away, and nothing of them goes into the
# repository. Prints the folder; exit 1 where the packages cannot be had.
#   tools/debian_styles.sh [FOLDER]
set -euo pipefail
folder=${1:-/tmp/vantiglaze-debian-styles}
if [ -n "$(ls -A "$folder" 2>/dev/null)" ]; then
  echo "$folder"
  exit 0
fi
work=$(mktemp -d /tmp/vantiglaze-debs.XXXXXX)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download blackbox blackbox-themes) >/dev/null 2>&1 || exit 1
for deb in "$work"/*.deb; do
  dpkg-deb -x "$deb" "$work/unpacked"
done
# Whole or not at all: a run beside this one never finds half of the styles.
mkdir -p "$work/styles"
cp "$work"/unpacked/usr/share/blackbox/styles/* "$work/styles"/
rmdir "$folder" 2>/dev/null || true
mv -T "$work/styles" "$folder" 2>/dev/null || [ -n "$(ls -A "$folder" 2>/dev/null)" ]
echo "$folder"
