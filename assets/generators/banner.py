#!/usr/bin/env python3
"""Draws the opening banner: Kwibo drives a blue lorry pulling four tip-wagons,
with the test's title lettered above the wagons.

The three banner drawings show the same scene; they differ only in the turn of
the wheels' spokes and in a one-pixel vertical offset that keeps the road line
at the same height on screen (the three picture boxes stand one pixel apart).

    python3 banner.py                      # writes img36, img37, img38
    python3 banner.py --spoke-angle 7.5 --size 906x160 --shift 0 -o out.svg

Every wheel has eight spokes, so a turn of 45 degrees looks the same as no turn.
The drawings are shown in the order img36, img37, img38, img36, ... and turn the
spokes 0, 15 and 30 degrees clockwise: each change is the shortest way round,
so the wheels read as rolling forwards (to the right).
"""
import argparse
import math

import svg
from penguin import Pose, kwibo
from svg import Svg, esc

f = svg.num

# name, width, height, vertical shift of the scene, spoke angle (degrees)
FRAMES = [
    ("img36", 906, 160, 0, 0.0),
    ("img37", 909, 165, -1, 15.0),
    ("img38", 911, 163, 1, 30.0),
]
SPOKES = 8

INK = "#1d2340"          # outlines
BLUE = "#2f86e0"
BLUE_DARK = "#1b5cb4"
BLUE_LIGHT = "#7cc4ff"
YELLOW = "#ffcc1f"
YELLOW_DARK = "#e29a00"
RIM = "#8b4a1e"
RIM_DARK = "#5a2c0c"
HUB = "#9fdcff"
WHEEL_INSIDE = "#fff1d2"
TITLE_BLUE = "#1f3a93"
TITLE_BLUE_SHADOW = "#a9cdf7"
TITLE_MAGENTA = "#dd1795"
TITLE_MAGENTA_SHADOW = "#ffb8e3"

TITLE = 'Тест "Графический редактор Scribbix"'
MAGENTA_WORD = "Scribbix"

# Advance widths of Andika Bold, in em, for the letters of the title
# (read from the font's hmtx table).
ANDIKA_BOLD_ADVANCE = {
    " ": 0.269, '"': 0.53, "S": 0.607, "b": 0.593, "c": 0.499, "i": 0.312,
    "r": 0.486, "x": 0.579, "Г": 0.564, "Т": 0.618, "а": 0.613, "д": 0.713,
    "е": 0.542, "и": 0.654, "й": 0.654, "к": 0.593, "о": 0.566, "р": 0.603,
    "с": 0.499, "т": 0.569, "ф": 0.698, "ч": 0.54,
}


def gradients(doc):
    """The gradients the scene refers to by name."""
    doc.linear([(0, "#5fb0ff"), (0.55, BLUE), (1, BLUE_DARK)], name="body")
    doc.linear([(0, "#fff07a"), (0.6, YELLOW), (1, YELLOW_DARK)], name="guard")
    doc.linear([(0, "#e9f8ff"), (1, "#a6dcf7")], name="glass")
    doc.radial([(0, "#e6f7ff"), (1, HUB)], 0.4, 0.35, 0.7, name="hub")


def wheel(cx, cy, r, angle):
    """A spoked wheel: brown rim, cream inside, brown spokes, light-blue hub."""
    inner = r * 0.70
    hub = r * 0.30
    out = ['<g>']
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="2.2" fill="#000" fill-opacity="0.13"/>'
               % (f(cx), f(cy + r - 0.5), f(r * 1.05)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2.5"/>'
               % (f(cx), f(cy), f(r), RIM, INK))
    # a lighter band on the upper rim for roundness
    out.append('<path d="M %s %s A %s %s 0 0 1 %s %s" fill="none" stroke="#b86a34" stroke-width="%s" stroke-linecap="round"/>'
               % (f(cx - r * 0.62), f(cy - r * 0.55), f(r * 0.83), f(r * 0.83),
                  f(cx + r * 0.62), f(cy - r * 0.55), f(r * 0.12)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="1.4"/>'
               % (f(cx), f(cy), f(inner), WHEEL_INSIDE, RIM_DARK))
    sw = max(1.8, r * 0.13)
    for k in range(SPOKES):
        a = math.radians(angle + k * 360.0 / SPOKES)
        x2 = cx + math.cos(a) * (inner + 0.3)
        y2 = cy + math.sin(a) * (inner + 0.3)
        out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                   % (f(cx), f(cy), f(x2), f(y2), RIM, f(sw)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#hub)" stroke="%s" stroke-width="2"/>'
               % (f(cx), f(cy), f(hub), INK))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(hub * 0.32), INK))
    out.append('</g>')
    return "\n".join(out)


CARGO = [  # the wagons carry heaps of paint balls, one colour pair per wagon
    ("#ff5a4e", "#ffb02e"), ("#36c96b", "#ffe14a"), ("#b25cf0", "#ff7ac8"), ("#ff9a2e", "#4fd2e8"),
]


def wagon(x0, angle, cargo):
    """A blue tip-wagon, 165 px long, on two small wheels."""
    w = 165
    out = ['<g>']
    # the load peeping over the rim
    for k, bx in enumerate(range(22, w - 10, 20)):
        colour = cargo[k % 2]
        by = 79 - (3 if k % 2 else 0)
        out.append('<circle cx="%s" cy="%s" r="9" fill="%s" stroke="%s" stroke-width="2"/>'
                   % (f(x0 + bx), f(by), colour, INK))
        out.append('<circle cx="%s" cy="%s" r="2.4" fill="#ffffff" fill-opacity="0.8"/>'
                   % (f(x0 + bx - 3), f(by - 3.5)))
    # chassis beam
    out.append('<rect x="%s" y="122" width="%s" height="11" rx="4" fill="#27407a" stroke="%s" stroke-width="2.5"/>'
               % (f(x0 + 8), f(w - 16), INK))
    # bucket: wider at the top, rounded bottom corners
    top, bot = 84, 121
    out.append('<path d="M %s %s L %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" '
               'fill="url(#body)" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
               % (f(x0), f(top), f(x0 + w), f(top),
                  f(x0 + w - 12), f(bot - 8), f(x0 + w - 14), f(bot), f(x0 + w - 24), f(bot),
                  f(x0 + 24), f(bot), f(x0 + 14), f(bot), f(x0 + 12), f(bot - 8),
                  INK))
    # rim along the top
    out.append('<rect x="%s" y="%s" width="%s" height="8" rx="3" fill="%s" stroke="%s" stroke-width="2.2"/>'
               % (f(x0 - 3), f(top - 4), f(w + 6), BLUE_DARK, INK))
    out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="2" stroke-linecap="round" stroke-opacity="0.8"/>'
               % (f(x0 + 4), f(top - 1.5), f(x0 + w - 30), f(top - 1.5), BLUE_LIGHT))
    # ribs
    for i in (1, 2, 3):
        xt = x0 + w * i / 4.0
        xb = x0 + 14 + (w - 28) * i / 4.0
        out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="2" stroke-opacity="0.55" stroke-linecap="round"/>'
                   % (f(xt), f(top + 6), f(xb), f(bot - 4), INK))
    # a shine on the bucket side
    out.append('<path d="M %s %s L %s %s" stroke="#ffffff" stroke-opacity="0.55" stroke-width="4" stroke-linecap="round"/>'
               % (f(x0 + 10), f(top + 10), f(x0 + 15), f(top + 26)))
    # the hinge the bucket tips on
    out.append('<circle cx="%s" cy="119" r="4" fill="%s" stroke="%s" stroke-width="1.8"/>' % (f(x0 + w - 20), YELLOW, INK))
    out.append(wheel(x0 + 38, 143, 14, angle))
    out.append(wheel(x0 + w - 38, 143, 14, angle))
    out.append('</g>')
    return "\n".join(out)


def coupling(x1, x2, y=127):
    return ('<rect x="%s" y="%s" width="%s" height="6" rx="3" fill="%s" stroke="%s" stroke-width="2"/>'
            % (f(x1), f(y - 3), f(x2 - x1), YELLOW, INK))


# Kwibo looks out of the cab window, happy, eyes turned ahead: his head centre at
# (841, 72), drawn at 0.38 of the mascot pictures' size with finer outlines.
CAB_KWIBO = Pose(view="bust", brows="happy", gaze=(0.9, 0.12), turn=0.1)
CAB_SCALE = 0.38
CAB_GROUND = (841, 72 + 176 * CAB_SCALE)


def lorry(doc, angle):
    out = ['<g>']
    # chassis
    out.append('<rect x="733" y="106" width="166" height="22" rx="6" fill="#27407a" stroke="%s" stroke-width="2.5"/>' % INK)
    # tipper body behind the cab
    out.append('<path d="M 736 64 L 796 64 L 796 108 L 744 108 Q 738 108 737 102 Z" fill="url(#body)" '
               'stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % INK)
    out.append('<rect x="733" y="60" width="66" height="8" rx="3" fill="%s" stroke="%s" stroke-width="2.2"/>' % (BLUE_DARK, INK))
    for x in (755, 776):
        out.append('<line x1="%s" y1="72" x2="%s" y2="103" stroke="%s" stroke-width="2" stroke-opacity="0.55" stroke-linecap="round"/>' % (x, x, INK))
    out.append('<path d="M 743 72 L 746 90" stroke="#ffffff" stroke-opacity="0.55" stroke-width="4" stroke-linecap="round"/>')
    # the window: sky-blue glass, with Kwibo behind it
    out.append('<rect x="806" y="46" width="70" height="54" rx="9" fill="url(#glass)"/>')
    doc.add("\n".join(out))
    kwibo(doc, CAB_KWIBO, CAB_GROUND, CAB_SCALE, outline_px=1.5)
    out = []
    # cab with the window cut out of it (drawn over Kwibo's shoulders)
    cab = ("M 800 112 L 800 46 Q 800 32 814 32 L 872 32 Q 886 32 889 44 L 897 84 "
           "Q 899 92 899 100 L 899 112 Z "
           "M 815 46 Q 806 46 806 55 L 806 91 Q 806 100 815 100 L 867 100 Q 876 100 876 91 "
           "L 876 55 Q 876 46 867 46 Z")
    out.append('<path d="%s" fill="url(#body)" fill-rule="evenodd" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (cab, INK))
    # glass shine
    out.append('<path d="M 812 60 L 822 50" stroke="#ffffff" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>')
    out.append('<path d="M 812 68 L 816 64" stroke="#ffffff" stroke-opacity="0.8" stroke-width="2.5" stroke-linecap="round"/>')
    # roof highlight and a little roof lamp
    out.append('<path d="M 816 36 L 868 36" stroke="%s" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.9"/>' % BLUE_LIGHT)
    out.append('<path d="M 836 32 L 838 25 Q 842 22 846 25 L 848 32 Z" fill="#ff6b3d" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % INK)
    # door line and handle
    out.append('<path d="M 878 100 L 878 108" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % INK)
    out.append('<rect x="856" y="104" width="12" height="3.5" rx="1.75" fill="%s" stroke="%s" stroke-width="1.2"/>' % (YELLOW, INK))
    # headlight and bumper
    out.append('<circle cx="893" cy="96" r="5" fill="#fff6a8" stroke="%s" stroke-width="2"/>' % INK)
    out.append('<circle cx="892" cy="94.5" r="1.6" fill="#ffffff"/>')
    out.append('<rect x="886" y="112" width="18" height="10" rx="4" fill="#c9d3e6" stroke="%s" stroke-width="2.2"/>' % INK)
    # yellow mudguards over the big wheels
    for cx in (772, 862):
        out.append('<path d="M %s 135 L %s 131 A 31 31 0 0 1 %s 131 L %s 135 L %s 135 L %s 131 '
                   'A 25.5 25.5 0 0 0 %s 131 L %s 135 Z" '
                   'fill="url(#guard)" stroke="%s" stroke-width="2.3" stroke-linejoin="round"/>'
                   % (f(cx - 35), f(cx - 31), f(cx + 31), f(cx + 35), f(cx + 25.5), f(cx + 25.5),
                      f(cx - 25.5), f(cx - 25.5), INK))
        out.append('<path d="M %s 119 A 28 28 0 0 1 %s 108" fill="none" stroke="#ffffff" stroke-opacity="0.7" '
                   'stroke-width="2" stroke-linecap="round"/>' % (f(cx - 23), f(cx - 12)))
    out.append(wheel(772, 134, 23, angle))
    out.append(wheel(862, 134, 23, angle))
    out.append('</g>')
    doc.add("\n".join(out))


def title():
    """The title in bouncing, slightly tilted hand-drawn-looking letters."""
    size = 36.0
    tracking = 0.3
    total = sum(ANDIKA_BOLD_ADVANCE[c] * size + tracking for c in TITLE) - tracking
    x = 10 + (716 - total) / 2.0
    start = TITLE.index(MAGENTA_WORD)
    shadows, letters = [], []
    for i, ch in enumerate(TITLE):
        adv = ANDIKA_BOLD_ADVANCE[ch] * size
        if ch != " ":
            magenta = start <= i < start + len(MAGENTA_WORD)
            colour = TITLE_MAGENTA if magenta else TITLE_BLUE
            shade = TITLE_MAGENTA_SHADOW if magenta else TITLE_BLUE_SHADOW
            bounce = 4.5 * math.sin(i * 1.9) + 2.0 * math.sin(i * 0.7)
            tilt = 9.0 * math.sin(i * 2.3 + 0.5)
            y = 53 + bounce
            cxl = x + adv / 2.0
            tr = 'rotate(%s %s %s)' % (f(tilt), f(cxl), f(y - 12))
            common = 'x="%s" y="%s" text-anchor="middle" transform="%s"' % (f(cxl), f(y), tr)
            shadows.append('<text %s fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round">%s</text>'
                           % (common.replace('x="%s" y="%s"' % (f(cxl), f(y)),
                                             'x="%s" y="%s"' % (f(cxl + 2.5), f(y + 2.5))),
                              shade, shade, esc(ch)))
            letters.append('<text %s fill="%s" stroke="%s" stroke-width="0.8">%s</text>'
                           % (common, colour, colour, esc(ch)))
        x += adv + tracking
    return ('<g font-family="Andika" font-weight="bold" font-size="%s">\n%s\n%s\n</g>'
            % (f(size), "\n".join(shadows), "\n".join(letters)))


def banner(width, height, shift, spoke_angle):
    doc = Svg(width, height)
    gradients(doc)
    doc.group("translate(0 %s)" % f(shift))
    x0s = [10 + i * 182 for i in range(4)]
    for a, b in zip(x0s, x0s[1:]):
        doc.add(coupling(a + 160, b + 5))
    doc.add(coupling(x0s[-1] + 160, 738))
    for x0, cargo in zip(x0s, CARGO):
        doc.add(wagon(x0, spoke_angle, cargo))
    lorry(doc, spoke_angle)
    doc.add(title())
    doc.end()
    return doc


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--spoke-angle", type=float, help="turn of the spokes in degrees (clockwise)")
    ap.add_argument("--size", default="906x160", help="picture size WxH")
    ap.add_argument("--shift", type=float, default=0.0, help="vertical shift of the scene in px")
    ap.add_argument("-o", "--output", help="file to write (with --spoke-angle)")
    args = ap.parse_args()
    if args.spoke_angle is not None:
        w, h = (int(v) for v in args.size.split("x"))
        doc = banner(w, h, args.shift, args.spoke_angle)
        if args.output:
            svg.write_text(args.output, doc.text())
        else:
            print(doc.text(), end="")
        return
    for name, w, h, shift, angle in FRAMES:
        banner(w, h, shift, angle).save("form1", name)


if __name__ == "__main__":
    main()
