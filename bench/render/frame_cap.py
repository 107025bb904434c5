#!/usr/bin/env python3
"""The frame cap holds: plays the windowed game for a few seconds at each cap the player can choose
(30, 60, uncapped; F10 in the game) and reports the frames per second it ran at. A benchmark, not
a test: the machine's load decides how far under the cap a slow frame falls.

  xvfb-run -a -s "-screen 0 1280x720x24" bench/render/frame_cap.py build/<dir>/src/app/brindleyard
"""
import re
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

SECONDS = 6.0


def run(game, cap):
    with tempfile.TemporaryDirectory() as folder:
        save = Path(folder) / "save.sqlite"
        db = sqlite3.connect(save)
        db.execute("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)")
        db.execute("INSERT OR REPLACE INTO kv VALUES ('FrameCap', 'int', ?)", (cap,))
        db.commit()
        db.close()
        out = subprocess.run([game, "--save", str(save), "--seconds", str(SECONDS)], capture_output=True, text=True,
                             check=True).stdout
    m = re.search(r"played (\d+) frames \(([\d.]+) s of game time\)", out)
    if not m:
        sys.exit("no frame count in the game's output:\n" + out)
    return int(m.group(1)) / float(m.group(2))


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else "build/ci/src/app/brindleyard"
    for cap in (30, 60, 0):
        fps = run(game, cap)
        within = "" if cap == 0 else ("  within a frame" if abs(1.0 / fps - 1.0 / cap) <= 1.0 / cap else "  OFF")
        print(f"frame cap {cap or 'off':>3}: {fps:6.1f} frames a second{within}")


if __name__ == "__main__":
    main()
