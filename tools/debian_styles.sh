#!/usr/bin/env bash
# Fetches the style files of Debian's window-manager packages into a folder
# under /tmp for the tests that check real styles: by default those of
# blackbox and blackbox-themes (into /tmp/vantiglaze-debian-styles, one file
# a style); with --fluxbox those of fluxbox (into
# /tmp/vantiglaze-fluxbox-styles, as the package has them: a file a style,
# or a folder with theme.cfg and the pictures it names). Styles are data:
# only they are kept, the rest of the packages is thrown away, and nothing
# of them goes into the repository. Prints the folder; exit 1 where the
# packages cannot be had.
#   tools/debian_styles.sh [--fluxbox] [FOLDER]
set -euo pipefail
packages=(blackbox blackbox-themes)
styles_below=usr/share/blackbox/styles
folder=/tmp/vantiglaze-debian-styles
if [ "${1:-}" = --fluxbox ]; then
  packages=(fluxbox)
  styles_below=usr/share/fluxbox/styles
  folder=/tmp/vantiglaze-fluxbox-styles
  shift
fi
folder=${1:-$folder}
if [ -n "$(ls -A "$folder" 2>/dev/null)" ]; then
  echo "$folder"
  exit 0
fi
work=$(mktemp -d /tmp/vantiglaze-debs.XXXXXX)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download "${packages[@]}") >/dev/null 2>&1 || exit 1
for deb in "$work"/*.deb; do
  dpkg-deb -x "$deb" "$work/unpacked"
done
# Whole or not at all: a run beside this one never finds half of the styles.
mkdir -p "$work/styles"
cp -R "$work/unpacked/$styles_below"/. "$work/styles"/
rmdir "$folder" 2>/dev/null || true
mv -T "$work/styles" "$folder" 2>/dev/null || [ -n "$(ls -A "$folder" 2>/dev/null)" ]
echo "$folder"
