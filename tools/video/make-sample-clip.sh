#!/usr/bin/env bash
# Makes the short sample video that the tests and the demo content store use: 2 s, 1280x720,
# 24 frames a second, H.264 video with an AAC tone. Needs Debian's ffmpeg; the result is
# committed, so building the client does not need ffmpeg.
set -euo pipefail
out=${1:-"$(cd "$(dirname "$0")/../.." && pwd)/tools/fakeservice/fixtures/media/sample.mp4"}
ffmpeg -loglevel error -y \
  -f lavfi -i "testsrc2=size=1280x720:rate=24:duration=2" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=2" \
  -c:v libx264 -profile:v main -pix_fmt yuv420p -preset veryslow -crf 32 -g 24 \
  -c:a aac -b:a 48k -shortest -movflags +faststart "$out"
echo "wrote $out"
