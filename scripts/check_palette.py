#!/usr/bin/env python3
"""The game's telling colours under colour-vision deficiency: each pair that must read apart is
simulated for deuteranopia, protanopia and tritanopia (Machado, Oliveira and Fernandes 2009,
severity 1.0, in linear RGB) and its CIE76 colour difference printed. Pairs under 20 are flagged:
there, shape must carry the difference on its own (and does: see docs/look.md).

  python3 scripts/check_palette.py
"""
import math

MACHADO = {
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]],
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
    "tritanopia": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602], [0.004733, 0.691367, 0.303900]],
}

# (what, first, second, what tells them apart besides colour)
PAIRS = [
    ("pad: into a machine / out of it", "#3d7fd9", "#f08a24", "the arrow's direction"),
    ("pad: lit / its floor", "#ffffff", "#e8c7ad", "the light breathes"),
    ("bouquet / upgraded bouquet", "#f07ab8", "#c23b8e", "gold star and ribbon"),
    ("tombstone / upgraded tombstone", "#b8b8b0", "#e6e0cf", "gold star, plinth; cross"),
    ("coffin / flower coffin", "#6b4226", "#f07ab8", "flowers on the lid"),
    ("creature urn / human urn", "#3b5f8a", "#8a6a3b", "-"),
    ("wood / coffin", "#8b5a2b", "#6b4226", "round log / six-sided box"),
    ("stone / tombstone", "#8a8d91", "#b8b8b0", "rough block / round-topped slab"),
    ("upgrade star / wood floor", "#f2c230", "#d08f5a", "five points"),
    ("graveyard button / grass", "#b03a2e", "#5d8a4a", "round pad, lever, bubble"),
    ("+N gain / wood floor", "#ffd34d", "#d08f5a", "text"),
]


def linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def srgb(c):
    c = min(max(c, 0.0), 1.0)
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def lab(rgb_linear):
    r, g, b = rgb_linear
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    f = lambda t: t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def parse(hexcolour):
    h = hexcolour.lstrip("#")
    return [linear(int(h[i:i + 2], 16)) for i in (0, 2, 4)]


def simulate(rgb, matrix):
    out = [sum(matrix[r][c] * rgb[c] for c in range(3)) for r in range(3)]
    return [linear(round(srgb(v) * 255)) for v in out]  # clipped to what a screen shows


def delta(a, b):
    return math.dist(lab(a), lab(b))


def main():
    print(f"{'pair':34} {'normal':>7} {'deuter':>7} {'protan':>7} {'tritan':>7}  besides colour")
    for what, first, second, shape in PAIRS:
        a, b = parse(first), parse(second)
        row = [delta(a, b)] + [delta(simulate(a, m), simulate(b, m)) for m in MACHADO.values()]
        cells = " ".join(f"{d:6.1f}{'!' if d < 20 else ' '}" for d in row)
        print(f"{what:34} {cells}  {shape}")


if __name__ == "__main__":
    main()
