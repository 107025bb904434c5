#!/usr/bin/env python3
"""Draws the small item, intention and assistant icons in data/sprites/icons/ (64 x 64 RGBA PNG).

Pure standard library (zlib + struct), so it runs anywhere; the shapes are signed-distance tests
sampled 4 x 4 per pixel for smooth edges. Run it again after changing a drawing.
"""
import math
import os
import struct
import zlib

SIZE = 64
OUT = os.path.join(os.path.dirname(__file__), "..", "data", "sprites", "icons")


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def hexc(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


# Shapes: functions (x, y) -> inside?, in icon units 0..1 with y down.
def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def poly(points):
    def inside(x, y):
        c = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                c = not c
        return c
    return inside


def rounded(x0, y0, x1, y1, r):
    return lambda x, y: (rect(x0 + r, y0, x1 - r, y1)(x, y) or rect(x0, y0 + r, x1, y1 - r)(x, y) or
                         any(circle(cx, cy, r)(x, y) for cx in (x0 + r, x1 - r) for cy in (y0 + r, y1 - r)))


def star(cx, cy, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts)


def draw(layers):
    """layers: list of (shape, colour); later layers on top. A dark outline is added around all."""
    rows = []
    n = 4
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / SIZE
                    y = (py + (sy + 0.5) / n) / SIZE
                    colour = None
                    for shape, c in layers:
                        if shape(x, y):
                            colour = c
                    if colour is None:
                        # outline: any layer within 0.03
                        d = 0.03
                        if any(shape(x + ox, y + oy) for shape, _ in layers for ox, oy in
                               ((d, 0), (-d, 0), (0, d), (0, -d))):
                            colour = (0.1, 0.08, 0.08)
                    if colour is not None:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 1
            a = acc[3] / (n * n)
            if acc[3] > 0:
                row += [round(255 * acc[0] / acc[3]), round(255 * acc[1] / acc[3]), round(255 * acc[2] / acc[3]),
                        round(255 * a)]
            else:
                row += [0, 0, 0, 0]
        rows.append(row)
    return rows


coffin = poly([(0.5, 0.06), (0.74, 0.22), (0.66, 0.94), (0.34, 0.94), (0.26, 0.22)])
coffin_lid = poly([(0.5, 0.12), (0.68, 0.24), (0.62, 0.88), (0.38, 0.88), (0.32, 0.24)])
cross_v = rect(0.47, 0.3, 0.53, 0.62)
cross_h = rect(0.4, 0.38, 0.6, 0.44)

stem = poly([(0.47, 0.5), (0.53, 0.5), (0.56, 0.94), (0.44, 0.94)])
leaf_l = poly([(0.47, 0.7), (0.28, 0.6), (0.36, 0.74)])
leaf_r = poly([(0.53, 0.66), (0.72, 0.56), (0.64, 0.72)])


def bouquet(petal, centre):
    flowers = [(0.5, 0.3), (0.32, 0.4), (0.68, 0.4), (0.5, 0.48)]
    layers = [(stem, hexc("#4f8a3c")), (leaf_l, hexc("#5fa04a")), (leaf_r, hexc("#5fa04a"))]
    for fx, fy in flowers:
        layers.append((circle(fx, fy, 0.13), hexc(petal)))
        layers.append((circle(fx, fy, 0.05), hexc(centre)))
    return layers


stone = rounded(0.24, 0.12, 0.76, 0.9, 0.22)
stone_base = rect(0.16, 0.82, 0.84, 0.94)
stone_cross_v = rect(0.46, 0.26, 0.54, 0.62)
stone_cross_h = rect(0.36, 0.34, 0.64, 0.42)


def tombstone(body, mark):
    return [(stone, hexc(body)), (stone_base, hexc("#6b6f76")), (stone_cross_v, hexc(mark)),
            (stone_cross_h, hexc(mark))]


gold_star = (star(0.8, 0.2, 0.17), hexc("#f2c14e"))

flame = poly([(0.5, 0.06), (0.7, 0.34), (0.78, 0.62), (0.66, 0.88), (0.34, 0.88), (0.22, 0.62), (0.32, 0.4),
              (0.4, 0.5)])
flame_in = poly([(0.52, 0.38), (0.64, 0.6), (0.6, 0.84), (0.4, 0.84), (0.36, 0.64)])

coin = circle(0.5, 0.5, 0.4)
coin_in = circle(0.5, 0.5, 0.3)
dollar_s = poly([(0.4, 0.3), (0.62, 0.3), (0.62, 0.38), (0.46, 0.38), (0.46, 0.46), (0.62, 0.46), (0.62, 0.72),
                 (0.38, 0.72), (0.38, 0.64), (0.54, 0.64), (0.54, 0.54), (0.4, 0.54)])
dollar_bar = rect(0.47, 0.22, 0.53, 0.8)

check = poly([(0.2, 0.52), (0.32, 0.4), (0.44, 0.54), (0.72, 0.2), (0.84, 0.32), (0.44, 0.78)])

# The assistants on sale: a bust each, in the colours of the character's template, with what tells
# them apart at a glance (the carrier's helmet and frame, the cashier's visor and bow tie, the
# gravedigger's hat and shovel, the crematory worker's goggles and apron).
def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


skin = hexc("#e6c4a8")
eyes = [(circle(0.43, 0.4, 0.025), hexc("#15151a")), (circle(0.57, 0.4, 0.025), hexc("#15151a"))]


def bust(body, extra_below=(), extra_above=()):
    torso = ellipse(0.5, 0.9, 0.34, 0.28)
    head = circle(0.5, 0.4, 0.17)
    return list(extra_below) + [(torso, hexc(body)), (head, skin)] + eyes + list(extra_above)


assistants = {
    "assistant_carrier": bust(
        "#e07a1f",
        extra_below=[(rounded(0.2, 0.5, 0.8, 0.98, 0.06), hexc("#5a4632"))],
        extra_above=[(rect(0.36, 0.68, 0.42, 0.98), hexc("#7a3d10")), (rect(0.58, 0.68, 0.64, 0.98), hexc("#7a3d10")),
                     (ellipse(0.5, 0.28, 0.21, 0.12), hexc("#f2c230")), (rect(0.27, 0.28, 0.73, 0.32), hexc("#f2c230"))]),
    "assistant_cashier": bust(
        "#f4f1ea",
        extra_above=[(poly([(0.34, 0.78), (0.66, 0.78), (0.62, 1.0), (0.38, 1.0)]), hexc("#3f9a4a")),
                     (poly([(0.42, 0.68), (0.5, 0.72), (0.58, 0.68), (0.58, 0.78), (0.5, 0.74), (0.42, 0.78)]),
                      hexc("#c8323a")),
                     (ellipse(0.5, 0.27, 0.22, 0.05), hexc("#3f9a4a")), (rect(0.36, 0.22, 0.64, 0.27), hexc("#3f9a4a"))]),
    "assistant_gravedigger": bust(
        "#6b4a2e",
        extra_below=[(poly([(0.8, 0.12), (0.85, 0.14), (0.82, 0.62), (0.77, 0.6)]), hexc("#8a6a44")),
                     (rounded(0.72, 0.58, 0.9, 0.8, 0.04), hexc("#9aa0a8"))],
        extra_above=[(rect(0.2, 0.27, 0.8, 0.31), hexc("#3a2a1c")), (rounded(0.35, 0.12, 0.65, 0.29, 0.04),
                                                                     hexc("#3a2a1c"))]),
    "assistant_crematory": bust(
        "#6e737b",
        extra_above=[(poly([(0.36, 0.72), (0.64, 0.72), (0.62, 1.0), (0.38, 1.0)]), hexc("#b8322a")),
                     (rounded(0.33, 0.35, 0.67, 0.44, 0.04), hexc("#2b2f36")),
                     (circle(0.42, 0.395, 0.035), hexc("#7fb6e6")), (circle(0.58, 0.395, 0.035), hexc("#7fb6e6")),
                     (ellipse(0.5, 0.26, 0.18, 0.07), hexc("#4d5259"))]),
}

# What a station can be missing: an urn for the graveyard button, raw materials for the workshops.
urn_body = lambda x, y: ellipse(0.5, 0.58, 0.27, 0.3)(x, y) and y < 0.86
urn_neck = rect(0.4, 0.18, 0.6, 0.34)
urn_lip = rounded(0.32, 0.12, 0.68, 0.2, 0.03)
urn_foot = rounded(0.34, 0.82, 0.66, 0.92, 0.03)
urn_band = lambda x, y: urn_body(x, y) and 0.5 <= y <= 0.56
log = rounded(0.1, 0.36, 0.82, 0.66, 0.14)
log_end = ellipse(0.8, 0.51, 0.1, 0.15)
log_ring = ellipse(0.8, 0.51, 0.05, 0.08)
rock = poly([(0.2, 0.8), (0.14, 0.56), (0.3, 0.3), (0.56, 0.2), (0.8, 0.36), (0.88, 0.66), (0.74, 0.84)])
rock_face = poly([(0.32, 0.6), (0.4, 0.38), (0.6, 0.32), (0.72, 0.5), (0.6, 0.7)])

icons = {
    "urn": [(urn_body, hexc("#3b5f8a")), (urn_neck, hexc("#3b5f8a")), (urn_lip, hexc("#4f78a8")),
            (urn_foot, hexc("#2c4868")), (urn_band, hexc("#d6b656"))],
    "wood": [(log, hexc("#8b5a2b")), (log_end, hexc("#d9b07a")), (log_ring, hexc("#a8763e"))],
    "stone": [(rock, hexc("#7c8086")), (rock_face, hexc("#a3a7ad"))],
    "flower": [(stem, hexc("#4f8a3c")), (leaf_l, hexc("#5fa04a")), (circle(0.5, 0.36, 0.2), hexc("#e0559b")),
               (circle(0.5, 0.36, 0.08), hexc("#f5d547"))],
    "coffin": [(coffin, hexc("#6b4226")), (coffin_lid, hexc("#8a5a36")), (cross_v, hexc("#d9b26a")),
               (cross_h, hexc("#d9b26a"))],
    "bouquet": bouquet("#d9485f", "#f2d16b"),
    "bouquet_upgraded": bouquet("#9a5fd1", "#f2d16b") + [gold_star],
    "tombstone": tombstone("#9aa0a8", "#5d6168"),
    "tombstone_upgraded": tombstone("#c9cdd3", "#7a6a3a") + [gold_star],
    "go_shop": [(coin, hexc("#f2b33d")), (coin_in, hexc("#f7cd6b")), (dollar_bar, hexc("#a8741a")),
                (dollar_s, hexc("#a8741a"))],
    "go_grave": tombstone("#9aa0a8", "#5d6168"),
    "go_crematory": [(flame, hexc("#e8572e")), (flame_in, hexc("#f5c04a"))],
    "available": [(circle(0.5, 0.5, 0.42), hexc("#4f9d4a")), (check, hexc("#f4f1ea"))],
    **assistants,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, layers in icons.items():
        png(os.path.join(OUT, name + ".png"), draw(layers))
        print("wrote", name)


if __name__ == "__main__":
    main()
