#!/usr/bin/env bash
# Installs the page tests' tools from the npm registry into tests/web-tools/node_modules,
# exactly the versions its package-lock.json pins (npm ci checks each one's integrity), and
# nothing when they are there already at those versions. No install script of theirs is run.
set -euo pipefail
tools="$(cd "$(dirname "$0")/../tests/web-tools" && pwd)"
command -v npm > /dev/null || "$(dirname "$0")/install-deps.sh" npm
# Every package the lockfile pins, installed at its version?
if node -e '
  const tools = process.argv[1];
  const lock = require(tools + "/package-lock.json");
  for (const [path, entry] of Object.entries(lock.packages))
    if (path !== "" && require(tools + "/" + path + "/package.json").version !== entry.version)
      process.exit(1);' "$tools" 2>/dev/null; then
  exit 0
fi
echo "install-web-tools: installing the page tests' tools pinned in $tools/package-lock.json"
npm ci --prefix "$tools" --ignore-scripts --no-audit --no-fund --loglevel=error
