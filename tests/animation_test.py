#!/usr/bin/python3
"""labyrinth-cli run --gif / --apng: the lesson as an animation, read back with other programs.

Each animation has a frame for each step asked, and each frame is that step's picture as
run --svg --wave --step K draws it, rendered by rsvg-convert: the APNG to the pixel, the GIF to
the pixel wherever a frame has no more than its 256 colours; in a frame with more, every cell's
colour is exact and only the anti-aliased edges of letters take their nearest colour. gifsicle and ImageMagick read the GIF, Pillow both.
Bad input writes nothing and leaves an existing file as it was, a full disk included.

Usage: animation_test.py LABYRINTH_CLI"""

import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops, ImageSequence

CLI = sys.argv[1]
STEPS = ["create=5", "place=6", "solve"]
failures = []


def check(ok, message):
    if not ok:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)
    return ok


def cli(*args, status=0):
    done = subprocess.run([CLI, *args], capture_output=True)
    check(done.returncode == status,
          f"{' '.join(args)}: status {done.returncode}, wanted {status}: {done.stderr.decode()}")
    return done


def rendered(tmp, step, options):
    """Step `step`'s SVG as rsvg-convert draws it, in RGB."""
    svg = os.path.join(tmp, f"step-{step}.svg")
    png = os.path.join(tmp, f"step-{step}.png")
    with open(svg, "wb") as f:
        f.write(cli("run", "--svg", "--wave", "--step", str(step), *options, *STEPS).stdout)
    subprocess.run(["rsvg-convert", svg, "-o", png], check=True)
    with Image.open(png) as image:
        return image.convert("RGB")


def frames_of(path):
    """Every frame as shown, composed over the ones before it, in RGB, and each one's time."""
    with Image.open(path) as image:
        return [(frame.convert("RGB"), frame.info.get("duration"))
                for frame in ImageSequence.Iterator(image)]


def differing(a, b):
    """How many pixels of two pictures of one size differ."""
    return sum(1 for p in ImageChops.difference(a, b).getdata() if p != (0, 0, 0))


def main():
    tmp = tempfile.mkdtemp(prefix="labyrinth-animation-")
    # The flood's first steps and the start of the trace: steps 64 to 70, with the numbers.
    first, last = 64, 70
    options = ["--numbers"]
    gif, apng = os.path.join(tmp, "lesson.gif"), os.path.join(tmp, "lesson.png")
    cli("run", "--gif", gif, "--step", f"{first}..{last}", "--delay", "150", *options, *STEPS)
    cli("run", "--apng", apng, "--step", f"{first}..{last}", "--delay", "150", *options, *STEPS)
    wanted = [rendered(tmp, k, options) for k in range(first, last + 1)]

    info = subprocess.run(["gifsicle", "--info", gif], capture_output=True, text=True)
    check(info.returncode == 0 and f"{last - first + 1} images" in info.stdout
          and "delay 0.15s" in info.stdout and "loop" not in info.stdout,
          f"gifsicle reads {last - first + 1} frames of 0.15 s, played once: {info.stdout[:300]}")
    magick = subprocess.run(["identify", gif], capture_output=True, text=True)
    check(magick.returncode == 0 and len(magick.stdout.splitlines()) == last - first + 1,
          f"ImageMagick reads {last - first + 1} frames: {magick.stdout[:200]} {magick.stderr[:200]}")
    check(open(apng, "rb").read(8) == b"\x89PNG\r\n\x1a\n", "the APNG is a PNG")

    for path, exact in ((apng, True), (gif, False)):
        shown = frames_of(path)
        check(len(shown) == len(wanted), f"{path}: {len(shown)} frames, {len(wanted)} steps asked")
        for i, ((frame, duration), picture) in enumerate(zip(shown, wanted)):
            check(duration == 150, f"{path} frame {i}: shown {duration} ms")
            if not check(frame.size == picture.size, f"{path} frame {i}: {frame.size}, the SVG {picture.size}"):
                continue
            colours = len(picture.getcolors(1 << 20))
            off = differing(frame, picture)
            if exact or colours <= 256:
                check(off == 0, f"{path} frame {i} (step {first + i}): {off} pixels differ from the SVG")
            else:
                # Only letters' anti-aliased edges may differ: every cell's own colour (a pixel
                # near its corner, away from its number) is exact, and the rest is a small share.
                cells = [(c * 20 + 2, 60 + r * 20 + 2) for r in range(50) for c in range(50)]
                wrong = [xy for xy in cells if frame.getpixel(xy) != picture.getpixel(xy)]
                check(not wrong, f"{path} frame {i}: cells in other colours at {wrong[:5]}")
                check(off < frame.size[0] * frame.size[1] // 20,
                      f"{path} frame {i}: {off} pixels differ ({colours} colours)")

    # Without --step: every step of the lesson, the last one held.
    whole = os.path.join(tmp, "whole.gif")
    cli("run", "--gif", whole, *STEPS)
    steps = len(cli("run", "--lesson", *STEPS).stdout.decode().splitlines())
    check(len(frames_of(whole)) == steps, f"every step a frame: {len(frames_of(whole))} of {steps}")
    # Standard output for "-".
    out = cli("run", "--apng", "-", "--step", "3..5", *STEPS).stdout
    check(out.startswith(b"\x89PNG") and b"acTL" in out, "an APNG on standard output")

    # Bad input: one message each, nothing written, the file that is there kept.
    kept = os.path.join(tmp, "kept.gif")
    with open(kept, "w") as f:
        f.write("mine")
    for args, said in (
            (["--delay", "0"], "'0' is not a frame's time (10 to 60000 ms)"),
            (["--delay", "-5"], "'-5' is not a frame's time"),
            (["--step", "9..3"], "'9..3' is not a step of the lesson"),
            (["--step", "240..400"], "--step 400: this lesson has steps 0 to 248"),
            ([], "kept.gif exists: --force replaces it"),
            (["--svg"], "--gif and --svg exclude each other"),
            (["--algorithm", "bfs"], "--gif and --algorithm exclude each other"),
    ):
        done = cli("run", "--gif", kept, *args, *STEPS, status=2 if "exists" not in said else 1)
        check(said in done.stderr.decode(), f"{args}: '{said}' not in {done.stderr.decode()!r}")
        with open(kept) as f:
            check(f.read() == "mine", f"{args}: the file was changed")
    for args, said in ((["--delay", "100", "--svg"], "--delay is for an animation"),
                       (["--step", "2..4", "--svg", "--wave"], "--step A..B is for an animation"),
                       (["--apng", kept, "--gif", kept], "--gif and --apng exclude each other")):
        done = cli("run", *args, *STEPS, status=2)
        check(said in done.stderr.decode(), f"{args}: '{said}' not in {done.stderr.decode()!r}")
    done = cli("run", "--gif", os.path.join(tmp, "no", "such.gif"), *STEPS, status=1)
    check("cannot write" in done.stderr.decode(), f"unwritable: {done.stderr.decode()!r}")
    cli("run", "--gif", kept, "--force", "--step", "0..2", *STEPS)
    check(len(frames_of(kept)) == 3, "--force replaces the file")

    # A full disk: a 64 KiB tmpfs of this test's own mount namespace, filled; the file there
    # stays as it was and nothing else is left.
    full = subprocess.run(
        ["unshare", "--map-root-user", "--mount", "bash", "-c", """
          set -e
          cli=$1 disk=$2/disk said=$2/said
          shift 2
          mkdir "$disk"
          mount -t tmpfs -o size=64k tmpfs "$disk"
          printf 'old animation' > "$disk/keep.gif"
          cat /dev/zero > "$disk/filler" 2> /dev/null || true
          status=0
          "$cli" run --gif "$disk/keep.gif" --force "$@" 2> "$said" || status=$?
          echo "status $status"
          cat "$disk/keep.gif"; echo
          ls "$disk"
          cat "$said"
        """, "full-disk", CLI, tmp, *STEPS], capture_output=True, text=True)
    lines = full.stdout.splitlines()
    check(full.returncode == 0 and lines[:4] == ["status 1", "old animation", "filler", "keep.gif"]
          and "No space left on device" in full.stdout,
          f"a full disk keeps the old file and says why: {full.stdout!r} {full.stderr!r}")

    if failures:
        sys.exit(f"{len(failures)} failures")
    print("animation: all checks passed")


main()
