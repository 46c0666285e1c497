#!/usr/bin/env bash
# The Debian package as `make package` builds it: lintian finds no error and no warning, its
# control fields are set, and it holds what a user of the package gets (programs, man pages,
# completion, desktop entry and metainfo, icons, copyright and changelog), all valid.
# Usage: package_test.sh SOURCE_DIR WORK_DIR   (the package is built under WORK_DIR)
set -euo pipefail
source_dir=$1
build=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb=$(make -s -C "$source_dir" package PACKAGE_BUILD_DIR="$build/build" DIST_DIR="$build/dist" 2>&1 |
  tail -n 1)
[ -f "$deb" ] || fail "make package made no $deb"

lintian --fail-on error,warning --no-tag-display-limit "$deb" 2>"$work/lintian.err" ||
  fail "lintian: $(cat "$work/lintian.err")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = labyrinth ] || fail "package name is $(field Package)"
[ "$(field Architecture)" = amd64 ] || fail "architecture is $(field Architecture)"
[ -n "$(field Section)" ] && [ -n "$(field Priority)" ] || fail "no section or priority"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)'"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  field Depends | grep -q "$library (>=" || fail "Depends lacks $library: $(field Depends)"
done
[ "$(field Description | wc -l)" -gt 3 ] || fail "no long description"

dpkg-deb -x "$deb" "$work/root"
root=$work/root
for program in labyrinth labyrinth-cli; do
  [ -x "$root/usr/bin/$program" ] || fail "no /usr/bin/$program"
  file "$root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
  gzip -t "$root/usr/share/man/man1/$program.1.gz" || fail "no man page $program.1.gz"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$program.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$program.1 renders with warnings: $warnings"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$root/usr/share/doc/labyrinth/copyright" || fail "copyright is not machine-readable"
zcat "$root/usr/share/doc/labyrinth/changelog.gz" | head -n 1 | grep -q "^labyrinth ($(field Version))" ||
  fail "changelog.gz does not start with this version"
[ -f "$root/usr/share/bash-completion/completions/labyrinth-cli" ] || fail "no bash completion"

app_id=io.github.labyrinth.Labyrinth
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" >"$work/as.txt" ||
  fail "metainfo is not valid: $(cat "$work/as.txt")"
grep -q "<release version=\"$(field Version)\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "metainfo has no release $(field Version)"
read -ra sizes <"$source_dir/ui/icons/sizes"
for size in "${sizes[@]}"; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/labyrinth.png" ] || fail "no ${size}px icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/labyrinth.svg" ] || fail "no scalable icon"
# Maze files: a type of their own that the desktop entry opens, with an icon.
mime=$root/usr/share/mime/packages/$app_id.xml
xmllint --noout "$mime" || fail "the MIME package is not well-formed XML"
grep -q 'type="application/x-labyrinth-maze"' "$mime" && grep -q 'pattern="\*\.labyrinth"' "$mime" ||
  fail "the MIME package does not name application/x-labyrinth-maze for *.labyrinth"
grep -qx 'MimeType=application/x-labyrinth-maze;' "$root/usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry does not open maze files"
grep -qx 'Exec=labyrinth %f' "$root/usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry does not hand the file to labyrinth"
# The launcher's own entries: the lesson, an empty field and the handbook, each started by
# the program's own option.
for action in 'lesson:--lesson' 'empty-field:--empty' 'handbook:--handbook'; do
  awk -v group="[Desktop Action ${action%%:*}]" -v exec="Exec=labyrinth ${action#*:}" \
    '$0 == group {inside = 1; next} /^\[/ {inside = 0} inside && $0 == exec {found = 1} END {exit !found}' \
    "$root/usr/share/applications/$app_id.desktop" || fail "no desktop action ${action%%:*} running labyrinth ${action#*:}"
done
for size in "${sizes[@]}"; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-labyrinth-maze.png" ] ||
    fail "no ${size}px icon for maze files"
done

# Nothing else: every file in the package is one of those checked above.
unexpected=$(cd "$root" && find . -type f | sed 's|^\./|/|' | grep -v -E \
  '^/usr/(bin/labyrinth(-cli)?|share/man/man1/labyrinth(-cli)?\.1\.gz|share/doc/labyrinth/(copyright|changelog\.gz)|share/bash-completion/completions/labyrinth-cli|share/applications/'"$app_id"'\.desktop|share/metainfo/'"$app_id"'\.metainfo\.xml|share/icons/hicolor/[0-9]+x[0-9]+/apps/labyrinth\.png|share/icons/hicolor/scalable/apps/labyrinth\.svg|share/mime/packages/'"$app_id"'\.xml|share/icons/hicolor/([0-9]+x[0-9]+|scalable)/mimetypes/application-x-labyrinth-maze\.(png|svg))$' || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"
echo "PASS: $(basename "$deb") is lintian-clean and complete"
