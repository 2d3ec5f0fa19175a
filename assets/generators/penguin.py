#!/usr/bin/env python3
"""Draws Kwibo the penguin in every pose the program animates.

Kwibo is built once, in figure units: the origin is the ground point under
his middle, y grows downwards, and standing upright he is 240 units tall.
Every picture is a Pose (head turn and tilt, eyelids, gaze, flippers, feet,
tears, lift off the ground) placed at a ground point of its panel, so that
the frames of one cycle keep the figure steady (or move it as the motion
needs) once each picture is drawn at its own position inside the panel.

Run from anywhere: python3 penguin.py  (writes into ../pictures/).
Standard library only.
"""

import math
import os
from dataclasses import dataclass, replace

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "pictures"))

# Palette
INK = "#1b1e2b"          # outlines, pupils
BLACK_HI = "#3b4664"     # highlight on the black feathers
BLACK_MID = "#232a3d"
BLACK_LO = "#12151f"
WHITE = "#ffffff"
WHITE_SH = "#d9e3ef"     # shade on the white feathers
LID = "#dfe6f2"          # eyelid skin
BEAK = "#ffb52e"
BEAK_SH = "#f08a0c"
FOOT = "#ffa624"
FOOT_SH = "#e9800e"
CHEEK = "#ff8ca0"
MOUTH = "#c8324c"
TONGUE = "#ff7a8c"
TEAR = "#8fdcff"
TEAR_EDGE = "#2f93d8"

OUTLINE_PX = 2.6         # outline width in output pixels


def f(v):
    """Short number formatting for SVG."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def ellipse_poly(cx, cy, rx, ry, n=56, rot=0.0):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def cubic_poly(start, segments, n=14):
    """Points along a closed chain of cubic Bezier segments."""
    out = []
    p0 = start
    for (c1, c2, p3) in segments:
        for i in range(n):
            t = i / n
            u = 1 - t
            out.append((u ** 3 * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p3[0],
                        u ** 3 * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p3[1]))
        p0 = p3
    return out


def clip_halfplane(poly, a, b, c):
    """Keeps the part of poly where a*x + b*y + c <= 0."""
    out = []
    n = len(poly)
    for i in range(n):
        p, q = poly[i], poly[(i + 1) % n]
        dp = a * p[0] + b * p[1] + c
        dq = a * q[0] + b * q[1] + c
        if dp <= 0:
            out.append(p)
        if (dp <= 0) != (dq <= 0):
            t = dp / (dp - dq)
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out


def clip_convex(poly, clip):
    """Sutherland-Hodgman: the part of poly inside the convex polygon clip
    (clip given counter-clockwise in y-down coordinates, as ellipse_poly)."""
    out = poly
    n = len(clip)
    for i in range(n):
        (x1, y1), (x2, y2) = clip[i], clip[(i + 1) % n]
        # inside is to the right of the edge direction in y-down space
        a, b = -(y2 - y1), (x2 - x1)
        c = -(a * x1 + b * y1)
        out = clip_halfplane(out, -a, -b, -c)
        if not out:
            break
    return out


def line_through(p, q):
    """Coefficients (a, b, c) of the line through p and q, oriented so that
    points above it (smaller y) give a*x + b*y + c <= 0."""
    (x1, y1), (x2, y2) = p, q
    a, b = (y2 - y1), -(x2 - x1)
    if b < 0:
        a, b = -a, -b
    c = -(a * x1 + b * y1)
    return a, b, c


class Svg:
    def __init__(self, w, h, background=None):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.background = background
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("g")
        st = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), st))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("r")
        st = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), f(fx), f(fy), st))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="%d" height="%d" viewBox="0 0 %d %d">' % (self.w, self.h, self.w, self.h))
        parts = [head]
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        if self.background:
            parts.append('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>'
                         % (self.w, self.h, self.background))
        parts.extend(self.body)
        parts.append("</svg>\n")
        return "\n".join(parts)


def attrs(fill=None, stroke=None, sw=None, extra=""):
    a = []
    a.append('fill="%s"' % (fill if fill else "none"))
    if stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                 % (stroke, f(sw)))
    if extra:
        a.append(extra)
    return " ".join(a)


def poly_el(points, **kw):
    return '<polygon points="%s" %s/>' % (pts(points), attrs(**kw))


def ell_el(cx, cy, rx, ry, rot=0.0, **kw):
    tr = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s %s/>' % (f(cx), f(cy), f(rx), f(ry), tr, attrs(**kw))


def path_el(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


# ---------------------------------------------------------------------------
# The pose

@dataclass
class Pose:
    turn: float = 0.0        # head turned to the viewer's right (+1) or left (-1)
    head_dy: float = 0.0     # whole head moved down (+) or up (-)
    face_dy: float = 0.0     # features moved down on the head (looking down) or up
    gaze: tuple = (0.0, 0.0)  # pupils: x to the viewer's right, y down, -1..1
    eye_size: float = 1.0
    lid: float = 0.0         # 0 open .. 1 closed
    lid_tilt: float = 0.0    # sad lids: the outer corner lower (units of eye height)
    brows: str = ""          # "", "sad", "up", "happy"
    mouth: str = "closed"    # closed, smile, open, sad
    flip_l: float = 12.0     # viewer's-left flipper, degrees up from hanging down
    flip_r: float = 12.0
    feet_x: float = 33.0     # half distance between the feet
    feet_lift: float = 0.0   # feet raised off the ground point (tip-toe, in the air)
    feet_point: float = 0.0  # 0 flat .. 1 pointing down (stretched in the air)
    legs: float = 0.0        # visible leg length between body and feet
    stretch: float = 1.0     # body stretched upwards
    tears: int = 0           # 0 none, 1..5 growing
    cheeks: bool = True
    shadow: bool = True
    seated: bool = False
    whoosh: bool = False     # speed lines under the feet (rising in a jump)
    head_dx: float = 0.0     # head leaning to the viewer's right (+) or left
    front: bool = False      # raised flippers in front of the head, not behind it
    wave_marks: bool = False  # little motion arcs beside the raised left flipper


BODY_C = (0.0, -88.0)
BODY_R = (78.0, 86.0)
BELLY_C = (0.0, -76.0)
BELLY_R = (58.0, 66.0)
HEAD_C = (0.0, -176.0)
HEAD_R = 64.0
SHOULDER = (57.0, -138.0)
FLIPPER_LEN = 84.0


def flipper_shape(side):
    """Flipper hanging down from the shoulder at the origin; side +1 is the
    viewer's right flipper (it bends outwards to the right)."""
    s = side
    d = ("M %s,-8 C %s,12 %s,50 %s,84 C %s,92 %s,90 %s,80 C %s,52 %s,18 %s,-10 Z"
         % (f(-14 * s), f(-19 * s), f(-8 * s), f(7 * s), f(11 * s), f(19 * s), f(20 * s),
            f(27 * s), f(22 * s), f(15 * s)))
    return d


def draw_flipper(svg, pose, side, angle, sw):
    sx, sy = shoulder(pose)
    sx *= side
    rot = -angle * side
    fill = svg.linear([(0, BLACK_HI), (1, BLACK_LO)], 0, 0, 1, 1)
    svg.add('<g transform="translate(%s %s) rotate(%s)">' % (f(sx), f(sy), f(rot)))
    svg.add(path_el(flipper_shape(side), fill=fill, stroke=INK, sw=sw))
    # a lighter feather edge along the front of the flipper
    s = side
    svg.add(path_el("M %s,4 C %s,30 %s,56 %s,76" % (f(-6 * s), f(-8 * s), f(-2 * s), f(8 * s)),
                    stroke=BLACK_HI, sw=sw * 1.1, extra='stroke-opacity="0.7"'))
    svg.add("</g>")


def foot_path(cx, by, w=27.0, h=18.0, point=0.0):
    """Front-view foot: a rounded pad with three toes along its bottom edge."""
    h2 = h * (1 - 0.35 * point)
    w2 = w * (1 - 0.25 * point)
    t = w2 / 3.0
    d = ("M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s "
         "Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
             f(cx - w2), f(by - 2),
             f(cx - w2 - 1), f(by - h2 * 0.8), f(cx - w2 * 0.4), f(by - h2), f(cx), f(by - h2),
             f(cx + w2 * 0.4), f(by - h2), f(cx + w2 + 1), f(by - h2 * 0.8), f(cx + w2), f(by - 2),
             f(cx + w2 - t * 0.5), f(by + 3), f(cx + t), f(by - 1),
             f(cx), f(by + 3), f(cx - t), f(by - 1),
             f(cx - w2 + t * 0.5), f(by + 3), f(cx - w2), f(by - 2)))
    return d


def draw_feet(svg, pose, sw):
    by = -pose.feet_lift
    fill = svg.linear([(0, FOOT), (1, FOOT_SH)])
    for side in (-1, 1):
        cx = side * pose.feet_x
        if pose.legs > 0:
            top = by - 14 - pose.legs
            svg.add('<rect x="%s" y="%s" width="16" height="%s" rx="7" %s/>'
                    % (f(cx - 8), f(top), f(pose.legs + 12), attrs(fill=BLACK_MID, stroke=INK, sw=sw)))
        svg.add(path_el(foot_path(cx, by, point=pose.feet_point), fill=fill, stroke=INK, sw=sw))


def body_geom(pose):
    """Body ellipse centre and radii, with the body raised by the legs and
    the lift and stretched upwards."""
    base = -pose.feet_lift - pose.legs
    rx, ry = BODY_R
    ry *= pose.stretch
    rx /= math.sqrt(pose.stretch)
    cy = base - 4 - ry
    return (BODY_C[0], cy), (rx, ry), base


def shoulder(pose):
    """The viewer's-right shoulder, moving with the body."""
    base = -pose.feet_lift - pose.legs
    sx, sy = SHOULDER
    return sx / math.sqrt(pose.stretch), base - 4 + (sy + 4) * pose.stretch


def head_centre(pose, base):
    hx, hy = HEAD_C
    hy = base + hy - (pose.stretch - 1) * 190 + pose.head_dy
    hx += pose.turn * 5 + pose.head_dx
    return hx, hy


def draw_eye(svg, pose, ex, ey, rx, ry, side, sw):
    """One eye at (ex, ey); side -1 is the viewer's left eye."""
    svg.add(ell_el(ex, ey, rx, ry, fill=WHITE))
    if pose.tears:
        # a film of water along the lower part of the eye
        level = ey + ry * (0.45 - 0.05 * min(pose.tears, 3))
        water = clip_halfplane(ellipse_poly(ex, ey, rx, ry), 0, -1, level)
        svg.add(poly_el(water, fill=TEAR, extra='fill-opacity="0.85"'))
    if pose.lid < 0.99:
        gx, gy = pose.gaze
        pr = 9.8 * pose.eye_size
        px = ex + gx * rx * 0.38
        py = ey + 2 + gy * ry * 0.42
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(px), f(py), f(pr), INK))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(px + pr * 0.36), f(py - pr * 0.4), f(pr * 0.38), WHITE))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(px - pr * 0.38), f(py + pr * 0.38), f(pr * 0.16), WHITE))
    if pose.lid > 0.01:
        top = ey - ry
        yl = top + 2 * ry * min(pose.lid, 1.0)
        # lid line: outer corner (away from the middle of the face) lower by lid_tilt
        t = pose.lid_tilt * ry
        inner, outer = (ex - side * rx * 1.2, yl - t), (ex + side * rx * 1.2, yl + t)
        if pose.lid >= 0.99:
            # closed: the eye is a relaxed curve with a few lashes
            svg.add(ell_el(ex, ey, rx, ry, fill=LID))
            # closed: the lid covers the eye, its edge a curve of lashes low down
            d = "M %s,%s Q %s,%s %s,%s" % (f(ex - rx * 0.97), f(ey + ry * 0.25), f(ex), f(ey + ry * 1.2),
                                           f(ex + rx * 0.97), f(ey + ry * 0.25))
            svg.add(path_el(d, stroke=INK, sw=sw * 1.5))
            for k in (0.55, 0.9):
                x0 = ex + side * rx * k
                y0 = ey + ry * (0.72 - 0.42 * k * k)
                svg.add(path_el("M %s,%s L %s,%s" % (f(x0), f(y0), f(x0 + side * 4.5), f(y0 + 3.5)),
                                stroke=INK, sw=sw * 0.9))
        else:
            a, b, c = line_through(inner, outer)
            lidpoly = clip_halfplane(ellipse_poly(ex, ey, rx, ry), a, b, c)
            if lidpoly:
                svg.add(poly_el(lidpoly, fill=LID))
                # the lid edge with its lashes: the chord of the lid polygon
                xs = sorted(lidpoly, key=lambda p: abs(a * p[0] + b * p[1] + c))[:2]
                xs.sort(key=lambda p: p[0])
                if len(xs) == 2 and abs(xs[1][0] - xs[0][0]) > 2:
                    (x1, y1), (x2, y2) = xs
                    svg.add(path_el("M %s,%s L %s,%s" % (f(x1), f(y1), f(x2), f(y2)), stroke=INK, sw=sw * 1.2))
    svg.add(ell_el(ex, ey, rx, ry, stroke=INK, sw=sw))


def draw_brows(svg, pose, ex, ey, ry, side, sw):
    if not pose.brows:
        return
    by = ey - ry - 7
    inner_x, outer_x = ex - side * 11, ex + side * 11
    if pose.brows == "sad":
        d = "M %s,%s Q %s,%s %s,%s" % (f(inner_x), f(by - 7), f(ex), f(by - 4), f(outer_x), f(by + 3))
    elif pose.brows == "up":
        d = "M %s,%s Q %s,%s %s,%s" % (f(inner_x), f(by - 2), f(ex), f(by - 9), f(outer_x), f(by - 1))
    else:  # happy
        d = "M %s,%s Q %s,%s %s,%s" % (f(inner_x), f(by), f(ex), f(by - 6), f(outer_x), f(by + 1))
    svg.add(path_el(d, stroke=INK, sw=sw * 1.5))


def draw_beak(svg, pose, bx, by, sw):
    """Beak seen from the front, its tip turned with the head."""
    tip = pose.turn * 6
    upper = svg.linear([(0, BEAK), (1, BEAK_SH)])
    lower_fill = svg.linear([(0, BEAK_SH), (1, BEAK)])
    if pose.mouth in ("open", "smile"):
        k = 1.0 if pose.mouth == "open" else 0.6   # how wide the beak opens

        def y(v):
            return f(by + v * k)
        # the red inside of the open beak
        d = ("M %s,%s C %s,%s %s,%s %s,%s Z"
             % (f(bx - 15), y(-1), f(bx - 13 + tip), y(24), f(bx + 13 + tip), y(24), f(bx + 15), y(-1)))
        svg.add(path_el(d, fill=MOUTH, stroke=INK, sw=sw))
        if k > 0.8:
            svg.add(ell_el(bx + tip, by + 13, 6, 3, fill=TONGUE))
        # lower beak along the bottom of the opening
        d = ("M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z"
             % (f(bx - 12), y(9), f(bx - 8 + tip), y(16), f(bx + 8 + tip), y(16), f(bx + 12), y(9),
                f(bx + 9 + tip), y(23), f(bx - 9 + tip), y(23), f(bx - 12), y(9)))
        svg.add(path_el(d, fill=lower_fill, stroke=INK, sw=sw))
        # upper beak, short and wide
        d = ("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z"
             % (f(bx - 18), f(by - 2), f(bx + tip * 0.3), f(by - 13), f(bx + 18), f(by - 2),
                f(bx + 8 + tip * 0.6), f(by + 6), f(bx + tip), f(by + 10),
                f(bx - 8 + tip * 0.6), f(by + 6), f(bx - 18), f(by - 2)))
        svg.add(path_el(d, fill=upper, stroke=INK, sw=sw))
    else:
        droop = 4 if pose.mouth == "sad" else 0
        d = ("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z"
             % (f(bx - 16), f(by - 3 + droop), f(bx + tip * 0.3), f(by - 13), f(bx + 16), f(by - 3 + droop),
                f(bx + 9 + tip * 0.6), f(by + 8), f(bx + tip), f(by + 17),
                f(bx - 9 + tip * 0.6), f(by + 8), f(bx - 16), f(by - 3 + droop)))
        svg.add(path_el(d, fill=upper, stroke=INK, sw=sw))
        # the line where the two halves of the beak meet
        svg.add(path_el("M %s,%s Q %s,%s %s,%s" % (f(bx - 12), f(by + droop), f(bx + tip), f(by + 6 - droop),
                                                   f(bx + 12), f(by + droop)),
                        stroke=INK, sw=sw * 0.8))
    # shine
    svg.add(ell_el(bx - 6 + tip * 0.3, by - 6, 4.5, 2, rot=-12, fill=WHITE, extra='fill-opacity="0.55"'))


def tear_drop(svg, x, y, r, sw):
    """A drop hanging with its point upwards, centred at (x, y)."""
    d = ("M %s,%s C %s,%s %s,%s %s,%s A %s %s 0 1 1 %s,%s C %s,%s %s,%s %s,%s Z"
         % (f(x), f(y - r * 2.1),
            f(x + r * 0.3), f(y - r * 1.5), f(x + r), f(y - r * 0.8), f(x + r), f(y),
            f(r), f(r), f(x - r), f(y),
            f(x - r), f(y - r * 0.8), f(x - r * 0.3), f(y - r * 1.5), f(x), f(y - r * 2.1)))
    svg.add(path_el(d, fill=TEAR, stroke=TEAR_EDGE, sw=sw * 0.7))
    svg.add(ell_el(x - r * 0.35, y - r * 0.25, r * 0.28, r * 0.4, fill=WHITE, extra='fill-opacity="0.85"'))


def tear_stream(svg, x0, y0, x1, y1, w, sw, side):
    """A stream of tears from an eye corner, bulging outwards over the cheek
    and widening as it runs down."""
    L = y1 - y0
    c1 = (x0 + side * w * 1.2, y0 + L * 0.35)
    c2 = (x1 + side * w * 0.3, y1 - L * 0.35)
    left, right, centre = [], [], []
    n = 20
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        x = u ** 3 * x0 + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * x1
        y = u ** 3 * y0 + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * y1
        dx = 3 * u * u * (c1[0] - x0) + 6 * u * t * (c2[0] - c1[0]) + 3 * t * t * (x1 - c2[0])
        dy = 3 * u * u * (c1[1] - y0) + 6 * u * t * (c2[1] - c1[1]) + 3 * t * t * (y1 - c2[1])
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        half = (2.0 + (w / 2 - 2.0) * t) * (1 + 0.12 * math.sin(t * 9))
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
        centre.append((x - nx * half * 0.35, y - ny * half * 0.35))
    svg.add(poly_el(left + right[::-1], fill=TEAR, stroke=TEAR_EDGE, sw=sw * 0.7, extra='fill-opacity="0.95"'))
    shine = centre[2:-3]
    svg.add('<polyline points="%s" %s/>' % (pts(shine), attrs(stroke=WHITE, sw=sw * 0.6, extra='stroke-opacity="0.8"')))


def draw_tears(svg, pose, eyes, sw):
    """Tears at five stages: welling, at the corners, down the cheeks,
    further down, streaming down to the belly."""
    t = pose.tears
    if not t:
        return
    for (ex, ey, rx, ry, side) in eyes:
        cx = ex + side * rx * 0.75      # outer lower corner of the eye
        cy = ey + ry * 0.7
        if t == 1:
            tear_drop(svg, cx + side * 1, cy + 3, 3.6, sw)
        elif t == 2:
            tear_drop(svg, cx + side * 2, cy + 7, 6.0, sw)
        else:
            ends = {3: 34, 4: 70, 5: 112}
            y1 = cy + ends[t]
            x1 = cx + side * (6 + 4 * (t - 3))
            tear_stream(svg, cx, cy, x1, y1, 9 + 2.5 * (t - 3), sw, side)
            tear_drop(svg, x1, y1 + 6, 6 + (t - 3) * 1.0, sw)
            if t == 5:
                # splashes where the streams reach the belly
                for dx, dy, r in ((-9, 4, 2.6), (10, 0, 2.2), (4, 18, 3)):
                    svg.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (
                        f(x1 + side * dx), f(y1 + dy), f(r), attrs(fill=TEAR, stroke=TEAR_EDGE, sw=sw * 0.6)))


def draw_front(svg, pose, gx, gy, scale):
    """Kwibo seen from the front, ground point at (gx, gy) of the picture."""
    sw = OUTLINE_PX / scale
    svg.add('<g transform="translate(%s %s) scale(%.4f)">' % (f(gx), f(gy), scale))
    (bcx, bcy), (brx, bry), base = body_geom(pose)
    hx, hy = head_centre(pose, base)

    if pose.shadow:
        svg.add(ell_el(0, 0, 88, 4.6, fill="#9fb3c8", extra='fill-opacity="0.35"'))

    # flippers raised above the shoulders go behind the body and the head
    for side, ang in ((-1, pose.flip_l), (1, pose.flip_r)):
        if ang > 100 and not pose.front:
            draw_flipper(svg, pose, side, ang, sw)

    if not pose.seated:
        draw_feet(svg, pose, sw)
    if pose.whoosh:
        by = -pose.feet_lift
        for dx, top, ln in ((-40, 5, 8), (0, 8, 9), (40, 5, 8)):
            svg.add(path_el("M %s,%s L %s,%s" % (f(dx), f(by + top), f(dx), f(by + top + ln)),
                            stroke="#9fb3c8", sw=sw * 1.6))

    # body and head as one outlined silhouette
    body_fill = svg.radial([(0, BLACK_HI), (0.55, BLACK_MID), (1, BLACK_LO)], 0.35, 0.3, 0.75)
    head_fill = svg.radial([(0, BLACK_HI), (0.6, BLACK_MID), (1, BLACK_LO)], 0.35, 0.3, 0.7)
    svg.add(ell_el(bcx, bcy, brx, bry, stroke=INK, sw=sw * 2))
    svg.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(hx), f(hy), f(HEAD_R), attrs(stroke=INK, sw=sw * 2)))
    svg.add(ell_el(bcx, bcy, brx, bry, fill=body_fill))
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(hx), f(hy), f(HEAD_R), head_fill))

    # white belly, kept inside the body outline
    belly_fill = svg.radial([(0, WHITE), (0.7, WHITE), (1, WHITE_SH)], 0.45, 0.4, 0.6)
    byc = bcy + (BELLY_C[1] - BODY_C[1]) * pose.stretch
    belly = ellipse_poly(0, byc, BELLY_R[0] / math.sqrt(pose.stretch), BELLY_R[1] * pose.stretch)
    belly = clip_convex(belly, ellipse_poly(bcx, bcy, brx - 5, bry - 5))
    svg.add(poly_el(belly, fill=belly_fill, stroke=WHITE_SH, sw=sw * 0.6))

    if pose.seated:
        draw_seated_feet(svg, pose, sw)

    for side, ang in ((-1, pose.flip_l), (1, pose.flip_r)):
        if ang <= 100:
            draw_flipper(svg, pose, side, ang, sw)

    # the head again over the shoulders, so that the flippers sit under it
    svg.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(hx), f(hy), f(HEAD_R), attrs(fill=head_fill)))
    # a soft highlight on the crown
    svg.add(ell_el(hx - 20, hy - 42, 20, 10, rot=-25, fill=WHITE, extra='fill-opacity="0.12"'))
    # outline of the head where it lies over the body and the flippers
    svg.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(hx), f(hy), f(HEAD_R), attrs(stroke=INK, sw=sw)))

    # face
    turn = pose.turn
    fx = hx + turn * 17
    fy = hy + pose.face_dy
    squeeze = 1 - 0.16 * abs(turn)
    # white face patch, a heart shape round the eyes, kept inside the head
    patch = cubic_poly((0, -40), [((13, -58), (50, -54), (53, -22)), ((56, 8), (32, 39), (0, 41)),
                                  ((-32, 39), (-56, 8), (-53, -22)), ((-50, -54), (-13, -58), (0, -40))])
    patch = [(fx + x * squeeze * 1.06, fy + y * 1.04) for x, y in patch]
    patch = clip_convex(patch, ellipse_poly(hx, hy, HEAD_R - 3, HEAD_R - 3, n=80))
    patch_fill = svg.radial([(0, WHITE), (0.75, WHITE), (1, "#e6edf6")], 0.5, 0.45, 0.6)
    svg.add(poly_el(patch, fill=patch_fill, stroke=INK, sw=sw * 0.6, extra='stroke-opacity="0.5"'))

    eyes = []
    for side in (-1, 1):
        near = 1 - 0.22 * max(0.0, side * turn)
        rx = 16.5 * pose.eye_size * near
        ry = 20.5 * pose.eye_size
        ex = fx + side * 23 * squeeze * (1 - 0.1 * max(0.0, side * turn))
        ey = fy - 12
        eyes.append((ex, ey, rx, ry, side))
    if pose.cheeks:
        for (ex, ey, rx, ry, side) in eyes:
            # the cheek on the side the head turns to moves in with the face
            cx = ex + side * (14 - 8 * max(0.0, side * turn))
            svg.add(ell_el(cx, ey + 30, 10 - 3 * max(0.0, side * turn), 6, fill=CHEEK, extra='fill-opacity="0.6"'))
    for (ex, ey, rx, ry, side) in eyes:
        draw_eye(svg, pose, ex, ey, rx, ry, side, sw)
        draw_brows(svg, pose, ex, ey, ry, side, sw)
    draw_beak(svg, pose, fx + turn * 6, fy + 15, sw)
    draw_tears(svg, pose, eyes, sw)
    for side, ang in ((-1, pose.flip_l), (1, pose.flip_r)):
        if ang > 100 and pose.front:
            draw_flipper(svg, pose, side, ang, sw)
    if pose.wave_marks:
        # arcs to the left of the waving flipper's tip
        sx, sy = shoulder(pose)
        sx = -sx
        a = math.radians(pose.flip_l)
        tx = sx - math.sin(a) * (FLIPPER_LEN * 0.8)
        ty = sy + math.cos(a) * (FLIPPER_LEN * 0.8)
        for r in (26, 38):
            t0, t1 = math.radians(150), math.radians(205)
            x0, y0 = tx + r * math.cos(t0), ty + r * math.sin(t0)
            x1, y1 = tx + r * math.cos(t1), ty + r * math.sin(t1)
            svg.add(path_el("M %s,%s A %s %s 0 0 1 %s,%s" % (f(x0), f(y0), f(r), f(r), f(x1), f(y1)),
                            stroke="#8aa0bb", sw=sw * 1.4))
    svg.add("</g>")


def draw_seated_feet(svg, pose, sw):
    """Feet of a sitting penguin, stretched out in front: the soles face the
    viewer, toes up."""
    fill = svg.radial([(0, FOOT), (1, FOOT_SH)], 0.5, 0.6, 0.6)
    for side in (-1, 1):
        cx, cy = side * 40, -10
        svg.add('<g transform="translate(%s %s) rotate(%s)">' % (f(cx), f(cy), f(side * 18)))
        d = ("M -17,2 C -19,-6 -16,-14 -13,-18 Q -9,-24 -5,-18 Q 0,-26 5,-18 Q 9,-24 13,-18 "
             "C 16,-14 19,-6 17,2 C 14,12 -14,12 -17,2 Z")
        svg.add(path_el(d, fill=fill, stroke=INK, sw=sw))
        for k in (-6, 6):
            svg.add(path_el("M %s,-14 Q %s,-6 %s,0" % (f(k * 0.9), f(k * 1.05), f(k * 0.8)),
                            stroke=FOOT_SH, sw=sw * 0.9))
        svg.add("</g>")


# ---------------------------------------------------------------------------
# Side view, facing right, for the walk

@dataclass
class Walk:
    near_foot: float = 0.0   # x of the near foot (+ forward)
    far_foot: float = 0.0
    near_lift: float = 0.0   # near foot raised off the ground
    far_lift: float = 0.0
    tilt: float = 0.0        # body leans forward (+) in degrees
    bob: float = 0.0         # body raised (+)
    flipper: float = 0.0     # near flipper swung forward (+) in degrees


def side_foot(cx, by, fill, sw):
    d = ("M %s,%s C %s,%s %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z"
         % (f(cx - 18), f(by - 2), f(cx - 18), f(by - 14), f(cx + 6), f(by - 14), f(cx + 26), f(by - 5),
            f(cx + 31), f(by - 1), f(cx + 24), f(by),
            f(cx + 4), f(by + 2), f(cx - 10), f(by + 1),
            f(cx - 18), f(by + 1), f(cx - 18), f(by - 2)))
    return path_el(d, fill=fill, stroke=INK, sw=sw)


def draw_side(svg, w, gx, gy, scale):
    sw = OUTLINE_PX / scale
    svg.add('<g transform="translate(%s %s) scale(%.4f)">' % (f(gx), f(gy), scale))
    far_fill = svg.linear([(0, FOOT_SH), (1, "#c86a08")])
    near_fill = svg.linear([(0, FOOT), (1, FOOT_SH)])
    svg.add(side_foot(w.far_foot, -w.far_lift, far_fill, sw))
    svg.add('<g transform="translate(0 %s) rotate(%s 0 -10)">' % (f(-w.bob), f(w.tilt)))
    # far flipper, just showing behind the back
    svg.add('<g transform="translate(-8 -140) rotate(%s)">' % f(-w.flipper * 0.6 + 8))
    svg.add(path_el(flipper_shape(-1), fill=BLACK_LO, stroke=INK, sw=sw))
    svg.add("</g>")
    body_fill = svg.radial([(0, BLACK_HI), (0.55, BLACK_MID), (1, BLACK_LO)], 0.3, 0.3, 0.8)
    bx, by, brx, bry = -4.0, -92.0, 62.0, 86.0
    hx, hy, hr = 8.0, -180.0, 56.0
    svg.add(ell_el(bx, by, brx, bry, stroke=INK, sw=sw * 2))
    svg.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(hx), f(hy), f(hr), attrs(stroke=INK, sw=sw * 2)))
    svg.add(ell_el(bx, by, brx, bry, fill=body_fill))
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(hx), f(hy), f(hr), body_fill))
    # white front of the body
    belly_fill = svg.radial([(0, WHITE), (0.7, WHITE), (1, WHITE_SH)], 0.6, 0.45, 0.6)
    belly = clip_convex(ellipse_poly(26, -84, 46, 72), ellipse_poly(bx, by, brx - 5, bry - 5))
    svg.add(poly_el(belly, fill=belly_fill, stroke=WHITE_SH, sw=sw * 0.6))
    # head outline over the body
    svg.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(hx), f(hy), f(hr), attrs(fill=body_fill, stroke=INK, sw=sw)))
    # white face patch round the eye
    patch_fill = svg.radial([(0, WHITE), (0.75, WHITE), (1, "#e6edf6")], 0.5, 0.45, 0.6)
    face = clip_convex(ellipse_poly(34, -176, 30, 36, rot=-10), ellipse_poly(hx, hy, hr - 3, hr - 3, n=72))
    svg.add(poly_el(face, fill=patch_fill, stroke=INK, sw=sw * 0.6, extra='stroke-opacity="0.5"'))
    svg.add(ell_el(40, -156, 9, 5.5, fill=CHEEK, extra='fill-opacity="0.6"'))
    # eye looking ahead
    ex, ey = 36, -188
    svg.add(ell_el(ex, ey, 11.5, 16, fill=WHITE, stroke=INK, sw=sw))
    svg.add('<circle cx="%s" cy="%s" r="7.5" fill="%s"/>' % (f(ex + 3.5), f(ey + 2), INK))
    svg.add('<circle cx="%s" cy="%s" r="2.9" fill="%s"/>' % (f(ex + 6), f(ey - 1), WHITE))
    svg.add('<circle cx="%s" cy="%s" r="1.2" fill="%s"/>' % (f(ex + 1.5), f(ey + 5), WHITE))
    # beak pointing forward
    beak_fill = svg.linear([(0, BEAK), (1, BEAK_SH)])
    svg.add(path_el("M 56,-180 Q 74,-178 88,-166 Q 74,-160 58,-160 Z", fill=beak_fill, stroke=INK, sw=sw))
    svg.add(path_el("M 58,-164 Q 72,-163 86,-166", stroke=INK, sw=sw * 0.8))
    svg.add(ell_el(66, -173, 5, 1.8, rot=8, fill=WHITE, extra='fill-opacity="0.55"'))
    # crown highlight
    svg.add(ell_el(-12, -218, 18, 8, rot=-30, fill=WHITE, extra='fill-opacity="0.12"'))
    # near flipper swinging with the step
    svg.add('<g transform="translate(-6 -134) rotate(%s)">' % f(-w.flipper))
    fl = svg.linear([(0, BLACK_HI), (1, BLACK_LO)], 0, 0, 1, 1)
    svg.add(path_el("M -13,-6 C -20,18 -14,52 -2,80 C 4,90 12,88 13,78 C 18,50 18,16 12,-8 Z",
                    fill=fl, stroke=INK, sw=sw))
    svg.add(path_el("M 8,2 C 12,28 10,54 6,74", stroke=BLACK_HI, sw=sw * 1.1, extra='stroke-opacity="0.7"'))
    svg.add("</g>")
    svg.add("</g>")
    svg.add(side_foot(w.near_foot, -w.near_lift, near_fill, sw))
    svg.add("</g>")


# ---------------------------------------------------------------------------
# The pictures

@dataclass
class Frame:
    window: str
    name: str
    w: int
    h: int
    at: tuple               # position of the picture inside its panel
    ground: tuple           # ground point of the figure, in panel coordinates
    pose: object
    scale: float = 1.0
    opaque: bool = False

    def write(self):
        svg = Svg(self.w, self.h, WHITE if self.opaque else None)
        gx = self.ground[0] - self.at[0]
        gy = self.ground[1] - self.at[1]
        if isinstance(self.pose, Walk):
            draw_side(svg, self.pose, gx, gy, self.scale)
        else:
            draw_front(svg, self.pose, gx, gy, self.scale)
        path = os.path.join(OUT, self.window, self.name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(svg.text())
        return path


def frames():
    out = []
    P = Pose

    # Wrong answer: the head shakes, eyes turned the way the head turns.
    no = P(brows="up", mouth="sad", cheeks=True)
    g = (106, 255)
    out.append(Frame("form1", "img19", 212, 260, (0, 1), g, replace(no, turn=0.8, gaze=(0.9, 0.0))))
    out.append(Frame("form1", "img20", 212, 259, (0, 3), g, replace(no, turn=-0.8, gaze=(-0.9, 0.0))))

    # Right answer: a nod, head bowed and looking down, then up with wide eyes.
    yes = P(mouth="smile", brows="happy")
    g = (106, 256)
    out.append(Frame("form1", "img21", 212, 272, (1, -10), g,
                     replace(yes, head_dy=9, face_dy=13, gaze=(0, 0.9), lid=0.3)))
    out.append(Frame("form1", "img22", 200, 259, (6, 3), g,
                     replace(yes, head_dy=-3, face_dy=-5, gaze=(0, -0.2), eye_size=1.1, mouth="open")))

    # Waiting: both flippers raised, the eyelids close slowly.
    wait = P(flip_l=128, flip_r=128, mouth="smile", brows="happy")
    g = (141, 264)
    s = 0.98
    for name, w, h, at, lid, opaque in (
            ("img44", 250, 269, (16, 11), 0.0, False),
            ("img45", 253, 268, (14, 11), 0.2, False),
            ("img46", 253, 268, (14, 11), 0.38, True),
            ("img47", 250, 272, (16, 7), 0.53, False),
            ("img48", 253, 268, (15, 8), 0.69, False),
            ("img49", 250, 268, (16, 10), 1.0, False)):
        out.append(Frame("form1", name, w, h, at, g, replace(wait, lid=lid), s, opaque))

    # Crying: tears grow from welling up to streaming down to the belly.
    cry = P(brows="sad", mouth="sad", lid=0.3, lid_tilt=0.18, gaze=(0, 0.5), head_dy=4, flip_l=8, flip_r=8)
    g = (118, 267)
    s = 0.96
    for k, (w, h, at) in enumerate(((205, 257, (15, 20)), (203, 253, (17, 22)), (199, 258, (18, 18)),
                                    (190, 252, (23, 21)), (193, 255, (22, 21))), start=1):
        out.append(Frame("form1", "img%d_42" % k, w, h, at, g, replace(cry, tears=k), s))

    # Flapping for joy: flippers from down to raised high.
    flap = P(mouth="open", brows="happy")
    g = (175, 275)
    for name, w, h, at, ang, opaque in (
            ("img42", 257, 256, (47, 29), 10, True),
            ("img43", 274, 252, (37, 30), 38, False),
            ("img50", 313, 249, (17, 34), 90, False),
            ("img51", 320, 256, (15, 29), 124, False),
            ("img52", 250, 260, (52, 30), 150, False)):
        out.append(Frame("form1", name, w, h, at, g, replace(flap, flip_l=ang, flip_r=ang, front=True), 0.98, opaque))

    # Jumping for joy: standing, stretched up, in the air, top of the jump.
    jump = P(mouth="open", brows="happy", shadow=False)
    cx = 172
    out.append(Frame("form1", "img53", 257, 256, (49, 68), (cx, 320),
                     replace(jump, feet_x=38, flip_l=14, flip_r=14, mouth="smile")))
    out.append(Frame("form1", "img54", 271, 287, (38, 16), (cx, 299),
                     replace(jump, feet_x=20, flip_l=34, flip_r=34, stretch=1.08, feet_point=0.6,
                             gaze=(0, -0.4))))
    out.append(Frame("form1", "img55", 325, 291, (6, 14), (cx, 284),
                     replace(jump, feet_x=26, flip_l=102, flip_r=102, legs=12, feet_point=1.0, stretch=1.03,
                             gaze=(0, -0.3), whoosh=True), 1.0, True))
    out.append(Frame("form1", "img56", 325, 291, (10, 1), (cx, 258),
                     replace(jump, feet_x=34, flip_l=118, flip_r=118, legs=6, feet_point=0.4,
                             eye_size=1.08)))

    # Waving one flipper: out sideways, raised at an angle, straight up.
    wave = P(mouth="open", brows="happy", flip_r=10, turn=-0.15, gaze=(-0.3, 0), head_dx=6, front=True)
    g = (165, 292)
    for name, w, h, at, ang in (("img57", 265, 257, (13, 48), 92),
                                ("img58", 235, 263, (36, 41), 138),
                                ("img59", 221, 251, (53, 48), 170)):
        out.append(Frame("form1", name, w, h, at, g, replace(wave, flip_l=ang, wave_marks=(ang > 150))))

    # Seated Kwibo for the question about the program's mascot.
    out.append(Frame("form1", "img32", 175, 206, (0, 0), (87, 198),
                     P(seated=True, mouth="smile", brows="happy", flip_l=6, flip_r=6, gaze=(0.1, 0),
                       stretch=0.84, head_dx=-3, turn=0.12),
                     0.84, True))

    # Walking through the grass, side view facing right. The four pictures
    # are always moved together, so the figure sits at the same x in each;
    # only the tops of the pictures differ (9, 5, 5, 8).
    walk_x = 84
    ground_y = 270
    steps = (
        ("img1", 189, 274, 9, Walk(near_foot=18, far_foot=-16, far_lift=3, tilt=5, bob=0, flipper=-22)),
        ("img2", 192, 271, 5, Walk(near_foot=2, far_foot=0, far_lift=8, tilt=-1, bob=5, flipper=0)),
        ("img3", 196, 277, 5, Walk(near_foot=-16, far_foot=18, near_lift=3, tilt=5, bob=0, flipper=20)),
        ("img4", 189, 272, 8, Walk(near_foot=0, far_foot=2, near_lift=8, tilt=-1, bob=5, flipper=0)),
    )
    for name, w, h, top, pose in steps:
        out.append(Frame("form6", name, w, h, (0, top), (walk_x, ground_y), pose, 0.98))
    return out


# ---------------------------------------------------------------------------
# The grass of the walking window and the program icon

def grass(w=1146, h=67, seed=7):
    """A strip of tall grass: a solid sward from about a sixth of the height
    down, with blades in three shades standing out of it."""
    import random
    rnd = random.Random(seed)
    svg = Svg(w, h)
    dark = svg.linear([(0, "#3f9b3c"), (1, "#1f6a2a")])
    mid = svg.linear([(0, "#5cc04a"), (1, "#2f8a34")])
    light = svg.linear([(0, "#8ee05e"), (1, "#44a83e")])
    edge = "#1d5a25"

    def blades(step, lo, hi, wmin, wmax):
        d = []
        x = -6.0
        while x < w + 6:
            bw = rnd.uniform(wmin, wmax)
            top = rnd.uniform(lo, hi)
            lean = rnd.uniform(-9, 9)
            bx = x + rnd.uniform(-1.5, 1.5)
            tipx = bx + lean
            d.append("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
                f(bx - bw / 2), f(h + 2), f(bx - bw * 0.2 + lean * 0.2), f((top + h) / 2), f(tipx), f(top),
                f(bx + bw * 0.3 + lean * 0.2), f((top + h) / 2), f(bx + bw / 2), f(h + 2)))
            x += step * rnd.uniform(0.7, 1.3)
        return " ".join(d)

    # the sward: opaque from y 16 down, with a wavy top
    top = ["M 0,%d" % h]
    x = 0
    while x <= w:
        top.append("L %s,%s" % (f(x), f(rnd.uniform(9, 16))))
        x += 9
    top.append("L %d,%d Z" % (w, h))
    svg.add(path_el(" ".join(top), fill=mid))
    sw = 1.1
    svg.add(path_el(blades(7, 0, 14, 7, 11), fill=dark, stroke=edge, sw=sw))
    svg.add(path_el(blades(8, 4, 22, 7, 12), fill=mid, stroke=edge, sw=sw))
    # small flowers among the blades
    x = rnd.uniform(30, 70)
    colours = ("#ffffff", "#ffd23c", "#ff8fb8", "#9fd0ff")
    k = 0
    while x < w - 10:
        fy = rnd.uniform(16, 26)
        petal = colours[k % len(colours)]
        k += 1
        svg.add(path_el("M %s,%s Q %s,%s %s,%s" % (f(x), f(h), f(x + 3), f((fy + h) / 2), f(x), f(fy)),
                        stroke="#2f7d2f", sw=1.6))
        for i in range(5):
            ang = 2 * math.pi * i / 5 - math.pi / 2
            svg.add('<circle cx="%s" cy="%s" r="3.4" %s/>' % (
                f(x + 4.2 * math.cos(ang)), f(fy + 4.2 * math.sin(ang)), attrs(fill=petal, stroke="#5a6b3a", sw=0.6)))
        svg.add('<circle cx="%s" cy="%s" r="2.6" %s/>' % (f(x), f(fy), attrs(fill="#ffb020", stroke="#8a5a10", sw=0.6)))
        x += rnd.uniform(90, 170)
    svg.add(path_el(blades(9, 12, 30, 8, 13), fill=light, stroke=edge, sw=sw))
    return svg


def icon():
    """Kwibo from the front at 32 x 32: a big head over a small body."""
    svg = Svg(32, 32)
    ink = INK
    sw = 1.2
    body = svg.radial([(0, BLACK_HI), (1, BLACK_LO)], 0.35, 0.3, 0.8)
    foot = FOOT
    # feet
    svg.add(ell_el(11.2, 29.6, 4.2, 1.9, fill=foot, stroke=ink, sw=1))
    svg.add(ell_el(20.8, 29.6, 4.2, 1.9, fill=foot, stroke=ink, sw=1))
    # flippers
    svg.add(ell_el(5.6, 21.5, 2.4, 5.4, rot=24, fill=BLACK_MID, stroke=ink, sw=1))
    svg.add(ell_el(26.4, 21.5, 2.4, 5.4, rot=-24, fill=BLACK_MID, stroke=ink, sw=1))
    # body and head
    svg.add(ell_el(16, 22, 9.6, 7.6, fill=body, stroke=ink, sw=sw))
    svg.add(ell_el(16, 23.4, 6.4, 5.4, fill=WHITE))
    svg.add('<circle cx="16" cy="12.4" r="11" %s/>' % attrs(fill=body, stroke=ink, sw=sw))
    # face patch
    svg.add(path_el("M 16,6.6 C 18.2,3.6 24.6,4.4 24.8,10.4 C 25,16 20.6,20 16,20.2 "
                    "C 11.4,20 7,16 7.2,10.4 C 7.4,4.4 13.8,3.6 16,6.6 Z", fill=WHITE))
    # eyes: big pupils straight on the white face read best when small
    for ex in (12.5, 19.5):
        svg.add(ell_el(ex, 11.6, 2.3, 2.9, fill=ink))
        svg.add('<circle cx="%s" cy="10.6" r="0.9" fill="#ffffff"/>' % f(ex + 0.8))
    # cheeks
    svg.add(ell_el(9.6, 15.8, 1.6, 1, fill=CHEEK, extra='fill-opacity="0.7"'))
    svg.add(ell_el(22.4, 15.8, 1.6, 1, fill=CHEEK, extra='fill-opacity="0.7"'))
    # beak
    svg.add(path_el("M 12.6,14.6 Q 16,13 19.4,14.6 Q 17.6,17.8 16,18.8 Q 14.4,17.8 12.6,14.6 Z",
                    fill=BEAK, stroke=ink, sw=0.9))
    return svg


def write(svg, window, name):
    path = os.path.join(OUT, window, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(svg.text())
    return path


def main():
    for fr in frames():
        print(fr.write())
    print(write(grass(), "form6", "Image1"))
    print(write(icon(), "common", "icon"))


if __name__ == "__main__":
    main()
