#!/usr/bin/env bash
# Frame pacing of a 60 s training session with the OpenGL arena view under a virtual display
# (Mesa): the share of frames later than one frame budget, for the engine's frames and the
# view's swaps, and the machine's load average around the run.
# Goal: under 0.1 % of the frames.
# Usage: bench/frame_pacing.sh [build dir] (default build/); SECONDS_RUN (60), MODE ("2D",
# "Anaglyph", "Active 3D") and RUNS (1) override; QUALITY=0..3 holds one anti-aliasing level
# (the software rasteriser's 8x multisampling alone can halve the frame rate).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
for run in $(seq "${RUNS:-1}"); do
  echo "run $run:"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/bench/FramePacing" "${SECONDS_RUN:-60}" "${MODE:-2D}" 2>/dev/null
done
