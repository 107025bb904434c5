#!/usr/bin/env python3
"""Draws the settings panel's icons in data/sprites/settings/ (64 x 64 RGBA PNG): the HUD's gear,
the close cross, and an on and an off picture for sound, music and vibration (off: greyed, struck
through).

Pure standard library, shapes as inside-tests sampled 4 x 4 per pixel, written by make_icons.py's
small PNG writer. Run it again after changing a drawing.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_icons import png  # noqa: E402

SIZE = 64
OUT = os.path.join(os.path.dirname(__file__), "..", "data", "sprites", "settings")
LIGHT = (0.96, 0.94, 0.90)
DIM = (0.55, 0.55, 0.58)
STRIKE = (0.88, 0.33, 0.30)


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def segment(ax, ay, bx, by, w):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= w * w
    return inside


def arc(cx, cy, r, w, a0, a1):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        a = math.degrees(math.atan2(y - cy, x - cx))
        return abs(d - r) <= w and a0 <= a <= a1
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def speaker():
    cone = lambda x, y: 0.22 <= x <= 0.48 and abs(y - 0.5) <= 0.10 + (x - 0.22) * 0.9 * (x >= 0.34)
    return union(rect(0.16, 0.40, 0.34, 0.60), cone)


def sound_on():
    return union(speaker(), arc(0.48, 0.5, 0.14, 0.035, -50, 50), arc(0.48, 0.5, 0.27, 0.035, -50, 50))


def note():
    return union(circle(0.33, 0.72, 0.11), circle(0.69, 0.64, 0.11), rect(0.39, 0.22, 0.45, 0.72),
                 rect(0.75, 0.16, 0.81, 0.64), segment(0.42, 0.25, 0.78, 0.18, 0.05))


def phone():
    body = lambda x, y: 0.34 <= x <= 0.66 and 0.18 <= y <= 0.82 and not (0.40 <= x <= 0.60 and 0.26 <= y <= 0.70)
    return union(body, circle(0.5, 0.76, 0.03))


def vibration_on():
    return union(phone(), segment(0.24, 0.36, 0.24, 0.64, 0.03), segment(0.14, 0.42, 0.14, 0.58, 0.03),
                 segment(0.76, 0.36, 0.76, 0.64, 0.03), segment(0.86, 0.42, 0.86, 0.58, 0.03))


def gear():
    teeth = [rect(0.44, 0.08, 0.56, 0.92), rect(0.08, 0.44, 0.92, 0.56),
             segment(0.22, 0.22, 0.78, 0.78, 0.06), segment(0.78, 0.22, 0.22, 0.78, 0.06)]
    body = lambda x, y: circle(0.5, 0.5, 0.30)(x, y) and not circle(0.5, 0.5, 0.12)(x, y)
    tooth = lambda x, y: any(t(x, y) for t in teeth) and not circle(0.5, 0.5, 0.12)(x, y)
    return union(body, tooth)


def cross():
    return union(segment(0.25, 0.25, 0.75, 0.75, 0.08), segment(0.75, 0.25, 0.25, 0.75, 0.08))


def draw(name, layers):
    """layers: (shape, rgb) painted in order, each anti-aliased over what is below."""
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            r = g = b = a = 0.0
            for shape, colour in layers:
                cover = sum(shape((px + (i + 0.5) / 4) / SIZE, (py + (j + 0.5) / 4) / SIZE)
                            for i in range(4) for j in range(4)) / 16
                r, g, b = (r * (1 - cover) + colour[0] * cover, g * (1 - cover) + colour[1] * cover,
                           b * (1 - cover) + colour[2] * cover)
                a = a + cover * (1 - a)
            row += [round(r * 255), round(g * 255), round(b * 255), round(a * 255)]
        pixels.append(row)
    png(os.path.join(OUT, name + ".png"), pixels)


def main():
    os.makedirs(OUT, exist_ok=True)
    strike = segment(0.16, 0.16, 0.84, 0.84, 0.05)
    draw("gear", [(gear(), LIGHT)])
    draw("close", [(cross(), LIGHT)])
    for name, shape in (("sound", sound_on), ("music", note), ("vibration", vibration_on)):
        draw(name + "_on", [(shape(), LIGHT)])
        off = speaker() if name == "sound" else shape()
        draw(name + "_off", [(off, DIM), (strike, STRIKE)])


if __name__ == "__main__":
    main()
