#!/usr/bin/env bash
# The page as a phone meets it: Lighthouse's mobile run (a mid-range phone on a slow 4G line,
# simulated) on the web build served over http by a plain static server, RUNS times; prints
# each run's scores and times and the median. Lighthouse is installed from the npm registry
# into bench/web-tools at the version its package-lock.json pins; it drives Debian's Chromium.
# Usage: scripts/bench-lighthouse.sh [WEB_BUILD] [RUNS]   (default build-web, 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
web=${1:-$root/build-web}
runs=${2:-5}
tools=$root/bench/web-tools
[ -x /usr/bin/chromium ] || "$root/scripts/install-deps.sh" web
command -v npm > /dev/null || "$root/scripts/install-deps.sh" npm
if [ ! -x "$tools/node_modules/.bin/lighthouse" ] ||
   ! node -e 'process.exit(require(process.argv[1]).version === require(process.argv[2]).dependencies.lighthouse ? 0 : 1)' \
     "$tools/node_modules/lighthouse/package.json" "$tools/package.json"; then
  echo "bench-lighthouse: installing the tools pinned in $tools/package-lock.json"
  npm ci --prefix "$tools" --ignore-scripts --no-audit --no-fund --loglevel=error
fi

# The site's files alone, as the build lists them, served on a free port.
site=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2> /dev/null
  rm -rf "$site"
}
trap cleanup EXIT
for name in $(cat "$web/site-files.txt"); do
  mkdir -p "$site/$(dirname "$name")"
  cp "$web/$name" "$site/$name"
done
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" > /dev/null 2>&1 &
server=$!
for _ in $(seq 50); do
  curl -fs -o /dev/null "http://127.0.0.1:$port/" && break
  sleep 0.1
done

for run in $(seq "$runs"); do
  CHROME_PATH=/usr/bin/chromium "$tools/node_modules/.bin/lighthouse" "http://127.0.0.1:$port/" \
    --form-factor=mobile --only-categories=performance,accessibility --quiet \
    --chrome-flags="--headless=new --no-sandbox" --output=json --output-path="$site/run-$run.json"
done
python3 - "$site" "$runs" <<'PY'
import json, statistics, sys
site, runs = sys.argv[1], int(sys.argv[2])
rows = []
for run in range(1, runs + 1):
    report = json.load(open(f"{site}/run-{run}.json"))
    audits = report["audits"]
    rows.append({
        "performance": round(report["categories"]["performance"]["score"] * 100),
        "accessibility": round(report["categories"]["accessibility"]["score"] * 100),
        "first paint": audits["first-contentful-paint"]["numericValue"] / 1000,
        "largest paint": audits["largest-contentful-paint"]["numericValue"] / 1000,
        "blocking": audits["total-blocking-time"]["numericValue"],
        "shift": audits["cumulative-layout-shift"]["numericValue"],
    })
    r = rows[-1]
    print(f"run {run}: performance {r['performance']}, accessibility {r['accessibility']}, "
          f"first paint {r['first paint']:.1f} s, largest paint {r['largest paint']:.1f} s, "
          f"blocking {r['blocking']:.0f} ms, layout shift {r['shift']:.3f}")
median = lambda key: statistics.median(r[key] for r in rows)
print(f"median of {runs}: performance {median('performance'):.0f} (goal: at least 95), accessibility "
      f"{median('accessibility'):.0f}, first paint {median('first paint'):.1f} s, largest paint "
      f"{median('largest paint'):.1f} s, layout shift {median('shift'):.3f}")
PY
