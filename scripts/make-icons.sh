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

# The web app's icons: 192 and 512 pixels as they are, and a maskable one whose maze lies
# inside the circle that any mask keeps (80 % of the side), on the icon's own ground colour.
mkdir -p ../../web/icons
for size in 192 512; do
  rsvg-convert --width "$size" --height "$size" --format png labyrinth.svg -o "../../web/icons/labyrinth-$size.png"
done
inner=288 # 512 × 0.8 / √2: a square that fits the circle
rsvg-convert --width "$inner" --height "$inner" --format png labyrinth.svg -o /tmp/labyrinth-inner.$$.png
convert -size 512x512 'xc:#f4efe2' /tmp/labyrinth-inner.$$.png -gravity center -composite \
  -define png:color-type=6 ../../web/icons/labyrinth-maskable-512.png
rm -f /tmp/labyrinth-inner.$$.png
