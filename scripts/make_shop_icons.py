#!/usr/bin/env python3
"""Draws the shop menu's pictures: the four upgrade icons in data/sprites/icons/ and the nine-slice
panel and button frames in data/sprites/ui/ (64 x 64 RGBA PNG, drawn white so a tint colours them).

Uses make_icons.py's shapes and writer.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_icons as mi  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "sprites")

bolt = mi.poly([(0.6, 0.08), (0.28, 0.56), (0.47, 0.56), (0.38, 0.94), (0.74, 0.4), (0.54, 0.4), (0.66, 0.08)])
small_bolt = mi.poly([(0.8, 0.04), (0.62, 0.32), (0.73, 0.32), (0.67, 0.56), (0.88, 0.26), (0.77, 0.26), (0.84, 0.04)])


def boxes(x0, y0, w):
    """Three crates stacked, bottom-left at (x0, y0 + 3 w)."""
    out = []
    for i, colour in enumerate(("#8a5a36", "#a06a40", "#b8804c")):
        top = y0 + (2 - i) * w
        out.append((mi.rect(x0 + i * 0.02, top, x0 + w * 1.4 + i * 0.02, top + w * 0.9), mi.hexc(colour)))
    return out


backdrop = [(mi.circle(0.5, 0.5, 0.46), mi.hexc("#3b6ea8"))]
icons = {
    "upgrade_speed": backdrop + [(bolt, mi.hexc("#f2c230"))],
    "upgrade_capacity": backdrop + boxes(0.29, 0.2, 0.2),
    "upgrade_assistant_speed": mi.assistants["assistant_carrier"] + [(small_bolt, mi.hexc("#f2c230"))],
    "upgrade_assistant_capacity": mi.assistants["assistant_carrier"] + boxes(0.62, 0.02, 0.1),
}
frames = {
    # Corners of 20 pixels: "_border": [20, 20, 20, 20].
    "panel": [(mi.rounded(0.03, 0.03, 0.97, 0.97, 0.3), (1.0, 1.0, 1.0))],
    # A lip along the bottom in a darker shade of the same tint.
    "button": [(mi.rounded(0.03, 0.06, 0.97, 0.97, 0.3), (0.72, 0.72, 0.72)),
               (mi.rounded(0.03, 0.03, 0.97, 0.84, 0.3), (1.0, 1.0, 1.0))],
}

for folder, pictures in (("icons", icons), ("ui", frames)):
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    for name, layers in pictures.items():
        mi.png(os.path.join(ROOT, folder, name + ".png"), mi.draw(layers))
        print("wrote", folder + "/" + name)
