#!/usr/bin/env bash
# Turns X11's rgb.txt into a C table of {"name", r, g, b}: names lower case,
# blanks removed, as the colour reader matches them.
set -euo pipefail
in=$1 out=$2
mkdir -p "$(dirname "$out")"
awk '!/^!/ && NF >= 4 {
  name = ""; for (i = 4; i <= NF; i++) name = name $i
  name = tolower(name)
  if (!(name in seen)) { seen[name] = 1; printf "{\"%s\", %d, %d, %d},\n", name, $1, $2, $3 }
}' "$in" > "$out.tmp"
mv "$out.tmp" "$out"
