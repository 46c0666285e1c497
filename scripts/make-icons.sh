#!/usr/bin/env bash
# Renders the application icon from ui/icons/labyrinth.svg into the PNG sizes the desktop and
# the window use, and packs all of them as 32-bit images into the Windows icon.
# Needs rsvg-convert (librsvg2-bin) and icotool (icoutils).
set -euo pipefail
cd "$(dirname "$0")/../ui/icons"
read -ra sizes <sizes # the one list of icon sizes
pngs=()
for size in "${sizes[@]}"; do
  rsvg-convert --width "$size" --height "$size" --format png labyrinth.svg -o "labyrinth-$size.png"
  pngs+=("labyrinth-$size.png")
done
# The PNGs carry an alpha channel, so every image of the icon is stored with 32 bits a pixel.
icotool --create --output=labyrinth.ico "${pngs[@]}"
