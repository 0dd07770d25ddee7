#!/usr/bin/env bash
# How many objects a change to one header recompiles, read from ninja's deps log of the last
# build (`ninja -n` would re-run CMake first, because the source globs are re-checked).
#   bench/header_reach.sh engine/core/Behaviour.h [more headers...]
# Prints, per header, the program objects (the client's own code), the test and bench
# objects, and all of them together; only objects the current build graph still has count.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
[ -f "$build/.ninja_deps" ] || { echo "no deps log in $build: build first" >&2; exit 1; }
[ $# -gt 0 ] || set -- engine/core/Behaviour.h
# The goal is the one for the component base; REACH_GOAL sets one for the other headers.
goal_for() { if [ "$1" = engine/core/Behaviour.h ]; then echo "${REACH_GOAL:-150}"; else echo "${REACH_GOAL:-}"; fi; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ninja -C "$build" -t targets all 2>/dev/null | sed -n 's/^\(.*\.o\): .*/\1/p' | sort -u >"$tmp/objects"
# One line per (object, header), headers made relative to the checkout.
ninja -C "$build" -t deps 2>/dev/null | awk -v root="$root/" '
  /^[^ ].*: #deps/ { sub(/: #deps.*/, ""); obj = $0; next }
  /^    / { h = $1; sub(/^\.\.\//, "", h); sub("^" root, "", h); print obj "\t" h }' \
  | sort -u >"$tmp/pairs"
for header in "$@"; do
  header=${header#./}
  awk -F'\t' -v h="$header" '$2 == h { print $1 }' "$tmp/pairs" | sort -u \
    | comm -12 - "$tmp/objects" >"$tmp/hits"
  total=$(wc -l <"$tmp/hits")
  tests=$(grep -c -E '^(tests|bench)/' "$tmp/hits" || true)
  tools=$(grep -c -E '^tools/' "$tmp/hits" || true)
  program=$((total - tests - tools))
  goal=$(goal_for "$header")
  printf '%s: %d program objects, %d test/bench, %d tools, %d in all%s\n' \
    "$header" "$program" "$tests" "$tools" "$total" "${goal:+ (goal: under $goal in all)}"
done
printf 'load average: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
