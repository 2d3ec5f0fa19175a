#!/usr/bin/env python3
"""Draws Kwibo's four thought bubbles of the results screen.

Each bubble is a white cloud (a ring of round bumps around an oval) with a soft
blue-grey outline, a pale blue shade along its lower right edge, and a tail of
three small circles that runs down to the lower left corner, where the mascot
stands below the bubble.  The text is set in Andika Bold.

    python3 bubbles.py          # writes img_bad, img_norm, img_good, img_best
"""
import math

from svg import Svg

OUTLINE = "#7d92c4"
OUTLINE_WIDTH = 3.0
SHADE = "#d8eafc"
WHITE = "#ffffff"

RED = "#e5161d"
BLUE = "#2756c2"
ORANGE = "#f07b0f"
GREEN = "#1c9a3e"
MAGENTA = "#d3168c"
PURPLE = "#6a3fd0"
STAR = "#ffc21a"

# Each bubble: picture size, cloud oval (centre, half axes), bump radius and
# count, tail circles (x, y, r) from the cloud outwards, lines of text
# (text, font size, colour, baseline y, tilt in degrees), and small stars.
BUBBLES = {
    "img_bad": dict(
        size=(257, 176), oval=(136, 71, 96, 47), bump=20, bumps=14,
        tail=[(50, 146, 10), (29, 160, 6.5), (14, 169, 4)],
        lines=[("Ой - ой - ой!!!", 26, RED, 66, -3),
               ("Я расстроен!", 26, RED, 100, 2)],
        stars=[],
    ),
    "img_norm": dict(
        size=(345, 209), oval=(181, 85, 136, 59), bump=22, bumps=18,
        # the waiting mascot's panel, shown with this bubble, covers the picture from
        # row 192 down at its left: the tail ends above it
        tail=[(65, 165, 10), (41, 176, 6), (22, 183.5, 3.6)],
        lines=[("Конечно, неплохо,", 28, BLUE, 66, -2),
               ("но могло быть", 28, BLUE, 98, 0),
               ("лучше!", 30, ORANGE, 132, 3)],
        stars=[],
    ),
    "img_good": dict(
        size=(217, 176), oval=(119, 71, 76, 47), bump=19, bumps=13,
        tail=[(40, 146, 9.5), (22, 159, 6.5), (10, 169, 4)],
        lines=[("МОЛОДЕЦ!", 25, GREEN, 65, -4),
               ("МОЛОДЕЦ!", 25, ORANGE, 100, 3)],
        stars=[(60, 28, 6.5, 10), (172, 24, 6, -8)],
    ),
    "img_best": dict(
        size=(264, 176), oval=(142, 71, 98, 47), bump=20, bumps=14,
        tail=[(52, 146, 10), (30, 160, 6.5), (14, 169, 4)],
        lines=[("Как я рад!", 29, MAGENTA, 66, -4),
               ("Как я рад!", 29, PURPLE, 103, 3)],
        stars=[(64, 29, 7, 12), (226, 34, 6, -10)],
    ),
}


def cloud_circles(oval, bump, bumps):
    """The circles whose union is the cloud: a ring of bumps and the oval inside."""
    cx, cy, a, b = oval
    circles = []
    for k in range(bumps):
        t = 2 * math.pi * k / bumps + 0.2
        r = bump * (1.0 if k % 2 == 0 else 0.82)
        circles.append((cx + a * math.cos(t), cy + b * math.sin(t), r))
    return circles


def star(doc, x, y, r, tilt):
    points = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        t = math.radians(tilt - 90 + 36 * k)
        points.append((x + rr * math.cos(t), y + rr * math.sin(t)))
    doc.polygon(points, fill=STAR, stroke="#d98a00", sw=1.3)


def bubble(design):
    w, h = design["size"]
    cx, cy, a, b = design["oval"]
    bumps = cloud_circles(design["oval"], design["bump"], design["bumps"])
    doc = Svg(w, h)

    def layer(fill, grow, dx=0.0, dy=0.0):
        doc.ellipse(cx + dx, cy + dy, a + grow, b + grow, fill=fill)
        for x, y, r in bumps:
            doc.circle(x + dx, y + dy, r + grow, fill=fill)
        for x, y, r in design["tail"]:
            doc.circle(x + dx, y + dy, r + grow * (r / 10.0 if grow < 0 else 1.0), fill=fill)

    layer(OUTLINE, OUTLINE_WIDTH)           # the outline: everything, a little larger
    layer(SHADE, 0.0)                       # pale blue body
    layer(WHITE, -4.0, -2.0, -2.5)          # white, leaving a shade at the lower right
    for s in design["stars"]:
        star(doc, *s)
    doc.add('<g font-family="Andika" font-weight="bold" text-anchor="middle">')
    for text, size, colour, y, tilt in design["lines"]:
        doc.text_line(cx, y, text, size, colour, tilt, (cx, y - size * 0.35))
    doc.end()
    return doc


def main():
    for name, design in BUBBLES.items():
        bubble(design).save("form1", name)


if __name__ == "__main__":
    main()
