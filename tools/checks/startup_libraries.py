#!/usr/bin/env python3
"""Fails when the program links a library that start-up does not need.

Qt Multimedia (and the sound libraries under it) comes with the media module on the first
player, Qt Network (and Kerberos, libproxy and the resolver under it) with the network module
on the first request, Qt Charts with the chart module on the first chart, Qt OpenGL and its
widgets with the arena module on the training scene's first view, qtkeychain with the key store
module on the first read or write of a key, Qt Svg with the SVG module on the first picture not
among the stored drawings, OpenSSL's libcrypto with the first cipher call; linking any of them
again would load and relocate it at every start. Usage: startup_libraries.py PROGRAM
"""
import re
import subprocess
import sys

LOADED_ON_FIRST_USE = ("libQt6Multimedia", "libcrypto", "libQt6Network", "libQt6Charts", "libQt6OpenGL",
                      "libqt6keychain", "libQt6Svg")

needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]",
                    subprocess.run(["readelf", "-d", sys.argv[1]], check=True, capture_output=True, text=True).stdout)
linked = [n for n in needed if n.startswith(LOADED_ON_FIRST_USE)]
if linked:
    print("linked at start, though loaded on first use:", ", ".join(linked))
    sys.exit(1)
print(f"{len(needed)} libraries linked, none of {', '.join(LOADED_ON_FIRST_USE)}")
