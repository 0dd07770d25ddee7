#!/bin/sh
# Generates the packaged training and interface clips (mono, 22.05 kHz, 16-bit WAV) with
# espeak-ng and sox. Run once from anywhere; the clips are committed under assets/audio.
set -eu
out="$(cd "$(dirname "$0")/../.." && pwd)/assets/audio"
mkdir -p "$out/digital" "$out/classic" "$out/ui" "$out/speed"
fmt="-r 22050 -c 1 -b 16"

tone() {  # file seconds synth-args...
    f=$1; len=$2; shift 2
    sox -n $fmt "$f" synth "$len" "$@" fade q 0.005 "$len" 0.02 gain -6
}

# Digital set: clean sine cues.
d="$out/digital"
tone "$d/hover.wav" 0.04 sine 1800
tone "$d/select.wav" 0.08 sine 880
for i in 1 2 3 4 5 6 7 8; do tone "$d/selectTarget_$i.wav" 0.09 sine $((660 + 60 * i)); done
tone "$d/selectInvalid.wav" 0.15 square 220
tone "$d/deselect.wav" 0.08 sine 520
tone "$d/trialSuccess.wav" 0.35 sine 660:1320
tone "$d/trialNeutral.wav" 0.3 sine 700
tone "$d/trialFailure.wav" 0.35 sine 440:220
tone "$d/trackingStart.wav" 0.2 sine 990
tone "$d/countdown.wav" 0.12 sine 740
tone "$d/countdownEnd.wav" 0.3 sine 1480
tone "$d/hint.wav" 0.2 sine 1200:900
tone "$d/speedUp.wav" 0.1 sine 800:1000
tone "$d/speedDown.wav" 0.1 sine 1000:800

# Classic set: softer triangle cues.
c="$out/classic"
tone "$c/hover.wav" 0.04 triangle 1500
tone "$c/select.wav" 0.08 triangle 784
for i in 1 2 3 4 5 6 7 8; do tone "$c/selectTarget_$i.wav" 0.09 triangle $((600 + 50 * i)); done
tone "$c/selectInvalid.wav" 0.15 triangle 196
tone "$c/deselect.wav" 0.08 triangle 466
tone "$c/trialSuccess.wav" 0.35 triangle 523:1046
tone "$c/trialNeutral.wav" 0.3 triangle 587
tone "$c/trialFailure.wav" 0.35 triangle 392:196
tone "$c/trackingStart.wav" 0.2 triangle 880
tone "$c/countdown.wav" 0.12 triangle 659
tone "$c/countdownEnd.wav" 0.3 triangle 1318
tone "$c/hint.wav" 0.2 triangle 1046:784
tone "$c/speedUp.wav" 0.1 triangle 700:900
tone "$c/speedDown.wav" 0.1 triangle 900:700

# Interface profile.
tone "$out/ui/hover.wav" 0.03 sine 2000
tone "$out/ui/click.wav" 0.05 sine 1400

# The 61 spoken speeds, shared by both sets: "one point five".
tmp=$(mktemp)
for w in 0 1 2 3 4 5 6; do
    for t in 0 1 2 3 4 5 6 7 8 9; do
        [ "$w" -eq 6 ] && [ "$t" -gt 0 ] && break
        espeak-ng -s 190 -w "$tmp" "$w point $t"
        sox "$tmp" $fmt "$out/speed/speed_${w}_${t}.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
    done
done
rm -f "$tmp"
