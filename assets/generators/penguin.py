#!/usr/bin/env python3
"""Kwibo the penguin, and every picture of him that the program shows.

Kwibo is drawn by one function, kwibo(), from a Pose: seen from the front (head turn
and tilt, eyelids, gaze, flippers, feet, tears, lift off the ground), from the side
facing right (the walk: feet, toes, lean, bob, flipper swing, nod), as head and
shoulders only (in the banner lorry's cab) or with a big head over a small body (the
program's icon, scaled from 48 px up).  For 16, 22, 24 and 32 px, small_icon() draws
him anew for each pixel grid.  He is built in figure units: the origin
is the ground point under his middle, y grows downwards, and standing upright he is
240 units tall.  Every picture places him at a ground point of its panel, so that the
frames of one cycle keep the figure steady (or move it as the motion needs) once
each picture is drawn at its own position inside the panel.

Run from anywhere: python3 penguin.py  (writes into ../pictures/).
Standard library only.
"""

import math
import random
from dataclasses import dataclass, replace
from functools import partial

import svg

f = partial(svg.num, places=1)   # the penguin's coordinates need no finer steps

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
FOOT_FAR = "#c86a08"     # the far foot of the side view, in shadow
CHEEK = "#ff8ca0"
RIM = "#8d9bbd"          # the small icons' rim, light against dark backgrounds
MOUTH = "#c8324c"
TONGUE = "#ff7a8c"
TEAR = "#8fdcff"
TEAR_EDGE = "#2f93d8"

OUTLINE_PX = 2.6         # outline width in output pixels


def new_picture(w, h, background=None):
    """A picture whose numbers are written as the penguin's coordinates are."""
    return svg.Svg(w, h, background, places=1)


# ---------------------------------------------------------------------------
# Polygon geometry: the belly and the face patch are cut to the body and the head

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




# ---------------------------------------------------------------------------
# The pose

@dataclass
class Pose:
    view: str = "front"      # "front"; "side": facing right, walking; "bust": head and shoulders only;
                             # "icon": from the front, a big head over a small body, with solid eyes
    # head and face
    turn: float = 0.0        # head turned to the viewer's right (+1) or left (-1)
    head_dy: float = 0.0     # whole head moved down (+) or up (-)
    head_dx: float = 0.0     # head leaning to the viewer's right (+) or left
    face_dy: float = 0.0     # features moved down on the head (looking down) or up
    gaze: tuple = (0.0, 0.0)  # pupils: x to the viewer's right, y down, -1..1
    eye_size: float = 1.0
    lid: float = 0.0         # 0 open .. 1 closed
    lid_tilt: float = 0.0    # sad lids: the outer corner lower (units of eye height)
    squint: float = 0.0      # smiling eyes: 0 open .. 1 closed into upward arches, the cheeks
                             # pushing up from below
    brows: str = ""          # "", "sad", "up", "happy"
    mouth: str = "closed"    # closed, smile, open, sad
    cheeks: bool = True
    tears: int = 0           # 0 none, 1..5 growing
    # flippers, front view
    flip_l: float = 12.0     # viewer's-left flipper, degrees up from hanging down
    flip_r: float = 12.0
    front: bool = False      # raised flippers in front of the head, not behind it
    wave_marks: bool = False  # little motion arcs beside the raised left flipper
    # body and feet, front view
    feet_x: float = 33.0     # half distance between the feet
    feet_lift: float = 0.0   # feet raised off the ground point (tip-toe, in the air)
    feet_point: float = 0.0  # 0 flat .. 1 pointing down (stretched in the air)
    legs: float = 0.0        # visible leg length between body and feet
    stretch: float = 1.0     # body stretched upwards
    shadow: bool = True
    seated: bool = False
    whoosh: bool = False     # speed lines under the feet (rising in a jump)
    # the walk, side view
    near_foot: float = 0.0   # x of the near foot (+ forward)
    far_foot: float = 0.0
    near_lift: float = 0.0   # foot raised off the ground
    far_lift: float = 0.0
    near_toe: float = 0.0    # toes turned up (+, degrees about the heel) or down (-, about the toes)
    far_toe: float = 0.0
    lean: float = 0.0        # body leans forward (+), degrees
    bob: float = 0.0         # body raised (+)
    swing: float = 0.0       # near flipper swung forward (+), degrees; the far one swings back
    nod: float = 0.0         # head lowered (+) onto the chest


# Front view: body, belly and head in figure units of an upright Kwibo.
BODY_C = (0.0, -88.0)
BODY_R = (78.0, 86.0)
BELLY_C = (0.0, -76.0)
BELLY_R = (58.0, 66.0)
HEAD_C = (0.0, -176.0)
HEAD_R = 64.0
SHOULDER = (57.0, -138.0)
FLIPPER_LEN = 84.0
# Side view: the body narrower, the head smaller and forward, the white front ahead.
SIDE_BODY = (-4.0, -92.0, 62.0, 86.0)
SIDE_BELLY = (26.0, -84.0, 46.0, 72.0)
SIDE_HEAD = (8.0, -180.0, 56.0)
# The icon: a big head over a short, round body, flippers and feet close in.
ICON_BODY = (0.0, -80.0, 74.0, 56.0)
ICON_BELLY = (0.0, -70.0, 49.0, 40.0)
ICON_HEAD = (0.0, -150.0, 85.0)
ICON_SHOULDER = (60.0, -118.0)
ICON_FEET_X = 37.0
ICON_BEAK = 1.5          # the beak bigger than the head alone would make it, so that it reads at 32 px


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


@dataclass
class Figure:
    """Where the parts of Kwibo lie for one pose, in figure units."""
    body: tuple        # centre x, y, radii x, y
    belly: tuple       # the white front before it is cut to the body
    belly_focus: tuple
    head: tuple        # centre x, y, radius
    face: list         # the white face patch, cut to the head
    eyes: list         # (x, y, rx, ry, side, pupil radius); side -1 is the viewer's left eye
    cheeks: list       # ellipses (x, y, rx, ry)
    beak: tuple        # where the beak sits, and its size against the mascot pictures' beak
    flippers: list     # Flipper
    feet: list         # Foot
    lean: str = ""     # transform of everything above the feet, empty when upright


@dataclass
class Flipper:
    layer: str         # "behind" the body, "beside" it, or "over" the head
    x: float           # the shoulder it hangs from
    y: float
    rot: float         # degrees, turned about the shoulder
    bend: int          # +1 bends out to the viewer's right, -1 to the left
    far: bool = False  # the far flipper of the side view, in shadow


@dataclass
class Foot:
    layer: str         # "behind" the body or "over" it
    x: float
    lift: float
    toe: float = 0.0
    far: bool = False


def figure(pose):
    if pose.view == "side":
        return side_figure(pose)
    (bcx, bcy), (brx, bry), base = body_geom(pose)
    hx, hy = head_centre(pose, base)
    hr = HEAD_R
    if pose.view == "icon":
        body, belly = ICON_BODY, ICON_BELLY
        hx, hy, hr = ICON_HEAD
    elif pose.view == "bust":
        # shoulders that end 104 units below the head's centre, inside a window frame
        body = (0.0, hy + 76, 80.0, 28.0)
        belly = (0.0, hy + 88, 46.0, 24.0)
    else:
        body = (bcx, bcy, brx, bry)
        byc = bcy + (BELLY_C[1] - BODY_C[1]) * pose.stretch
        belly = (0.0, byc, BELLY_R[0] / math.sqrt(pose.stretch), BELLY_R[1] * pose.stretch)
    k = hr / HEAD_R                  # the face grows with the head
    turn = pose.turn
    fx = hx + turn * 17 * k
    fy = hy + pose.face_dy * k
    squeeze = 1 - 0.16 * abs(turn)
    # white face patch, a heart shape round the eyes, kept inside the head
    patch = cubic_poly((0, -40), [((13, -58), (50, -54), (53, -22)), ((56, 8), (32, 39), (0, 41)),
                                  ((-32, 39), (-56, 8), (-53, -22)), ((-50, -54), (-13, -58), (0, -40))])
    patch = [(fx + x * squeeze * 1.06 * k, fy + y * 1.04 * k) for x, y in patch]
    patch = clip_convex(patch, ellipse_poly(hx, hy, hr - 3, hr - 3, n=80))
    eyes, cheeks = [], []
    for side in (-1, 1):
        near = 1 - 0.22 * max(0.0, side * turn)
        rx = 16.5 * pose.eye_size * near * k
        ry = 20.5 * pose.eye_size * k
        ex = fx + side * 23 * squeeze * (1 - 0.1 * max(0.0, side * turn)) * k
        ey = fy - 12 * k
        eyes.append((ex, ey, rx, ry, side, 9.8 * pose.eye_size * k))
        # the cheek on the side the head turns to moves in with the face
        cheeks.append((ex + side * (14 - 8 * max(0.0, side * turn)) * k, ey + 30 * k,
                       (10 - 3 * max(0.0, side * turn)) * k, 6 * k))
    flippers, feet = [], []
    if pose.view in ("front", "icon"):
        sx, sy = ICON_SHOULDER if pose.view == "icon" else shoulder(pose)
        feet_x = ICON_FEET_X if pose.view == "icon" else pose.feet_x
        for side, ang in ((-1, pose.flip_l), (1, pose.flip_r)):
            # flippers raised above the shoulders go behind the body and the head
            layer = "beside" if ang <= 100 else ("over" if pose.front else "behind")
            flippers.append(Flipper(layer, side * sx, sy, -ang * side, side))
        if not pose.seated:
            feet = [Foot("behind", side * feet_x, pose.feet_lift) for side in (-1, 1)]
    return Figure(body, belly, (0.45, 0.4), (hx, hy, hr), patch, eyes, cheeks,
                  (fx + turn * 6 * k, fy + 15 * k, k * ICON_BEAK if pose.view == "icon" else 1), flippers, feet)


def side_figure(pose):
    """Side view facing right: one eye, the beak pointing forward, the near flipper
    and foot over the body, the far ones behind it."""
    bx, by, brx, bry = SIDE_BODY
    hx, hy, hr = SIDE_HEAD
    hy += pose.nod
    patch = clip_convex(ellipse_poly(hx + 26, hy + 4, 30, 36, rot=-10), ellipse_poly(hx, hy, hr - 3, hr - 3, n=72))
    return Figure(
        body=SIDE_BODY, belly=SIDE_BELLY, belly_focus=(0.6, 0.45), head=(hx, hy, hr), face=patch,
        eyes=[(hx + 28, hy - 8, 11.5, 16, 1, 7.5)], cheeks=[(hx + 32, hy + 24, 9, 5.5)],
        beak=(hx + 48, hy, 1),
        # the far flipper swings less than the near one, so that it stays behind the body
        # and never peeks out past the back as a stray nub
        flippers=[Flipper("behind", -8, -140, pose.swing * 0.4 + 8, -1, far=True),
                  Flipper("over", -6, -134, -pose.swing, 1)],
        feet=[Foot("behind", pose.far_foot, pose.far_lift, pose.far_toe, far=True),
              Foot("over", pose.near_foot, pose.near_lift, pose.near_toe)],
        lean="translate(0 %s) rotate(%s 0 -10)" % (f(-pose.bob), f(pose.lean)))


# ---------------------------------------------------------------------------
# The parts

def flipper_shape(side):
    """Flipper hanging down from the shoulder at the origin; side +1 is the
    viewer's right flipper (it bends outwards to the right)."""
    s = side
    d = ("M %s,-8 C %s,12 %s,50 %s,84 C %s,92 %s,90 %s,80 C %s,52 %s,18 %s,-10 Z"
         % (f(-14 * s), f(-19 * s), f(-8 * s), f(7 * s), f(11 * s), f(19 * s), f(20 * s),
            f(27 * s), f(22 * s), f(15 * s)))
    return d


def draw_flipper(doc, fl, sw):
    doc.group("translate(%s %s) rotate(%s)" % (f(fl.x), f(fl.y), f(fl.rot)))
    if fl.far:
        doc.path(flipper_shape(fl.bend), fill=BLACK_LO, stroke=INK, sw=sw)
    else:
        fill = doc.linear([(0, BLACK_HI), (1, BLACK_LO)], 0, 0, 1, 1)
        doc.path(flipper_shape(fl.bend), fill=fill, stroke=INK, sw=sw)
        # a lighter feather edge along the front of the flipper
        s = fl.bend
        doc.path("M %s,4 C %s,30 %s,56 %s,76" % (f(-6 * s), f(-8 * s), f(-2 * s), f(8 * s)),
                 stroke=BLACK_HI, sw=sw * 1.1, extra='stroke-opacity="0.7"')
    doc.end()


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


# The side-view foot, heel at x -18 and toes at +31, its sole on y 0.
SIDE_FOOT = ("M -18,-2 C -18,-14 6,-14 26,-5 Q 31,-1 24,0 Q 4,2 -10,1 Q -18,1 -18,-2 Z")
SIDE_HEEL, SIDE_TOES = (-16.0, 0.0), (28.0, 0.0)


def draw_feet(doc, pose, feet, sw):
    if pose.view == "side":
        for foot in feet:
            fill = (doc.linear([(0, FOOT_SH), (1, FOOT_FAR)]) if foot.far else doc.linear([(0, FOOT), (1, FOOT_SH)]))
            # toes up turn about the heel, toes down (pushing off) about the toes
            px, py = SIDE_HEEL if foot.toe >= 0 else SIDE_TOES
            doc.group("translate(%s %s) rotate(%s %s %s)" % (f(foot.x), f(-foot.lift), f(-foot.toe), f(px), f(py)))
            doc.path(SIDE_FOOT, fill=fill, stroke=INK, sw=sw)
            doc.end()
        return
    if not feet:
        return
    fill = doc.linear([(0, FOOT), (1, FOOT_SH)])
    for foot in feet:
        by = -foot.lift
        if pose.legs > 0:
            top = by - 14 - pose.legs
            doc.rect(foot.x - 8, top, 16, pose.legs + 12, rx=7, fill=BLACK_MID, stroke=INK, sw=sw)
        doc.path(foot_path(foot.x, by, point=pose.feet_point), fill=fill, stroke=INK, sw=sw)


def draw_seated_feet(doc, sw):
    """Feet of a sitting penguin, stretched out in front: the soles face the
    viewer, toes up."""
    fill = doc.radial([(0, FOOT), (1, FOOT_SH)], 0.5, 0.6, 0.6)
    for side in (-1, 1):
        cx, cy = side * 40, -10
        doc.group("translate(%s %s) rotate(%s)" % (f(cx), f(cy), f(side * 18)))
        d = ("M -17,2 C -19,-6 -16,-14 -13,-18 Q -9,-24 -5,-18 Q 0,-26 5,-18 Q 9,-24 13,-18 "
             "C 16,-14 19,-6 17,2 C 14,12 -14,12 -17,2 Z")
        doc.path(d, fill=fill, stroke=INK, sw=sw)
        for k in (-6, 6):
            doc.path("M %s,-14 Q %s,-6 %s,0" % (f(k * 0.9), f(k * 1.05), f(k * 0.8)), stroke=FOOT_SH, sw=sw * 0.9)
        doc.end()


def draw_eye(doc, pose, eye, sw):
    """One eye, with its pupil, eyelid and tears."""
    ex, ey, rx, ry, side, pr = eye
    if pose.view == "icon":
        # big pupils straight on the white face read best when small
        doc.ellipse(ex, ey, rx * 0.95, ry * 0.95, fill=INK)
        doc.circle(ex + rx * 0.35, ey - ry * 0.35, rx * 0.4, fill=WHITE)
        return
    doc.ellipse(ex, ey, rx, ry, fill=WHITE)
    if pose.tears:
        # a film of water along the lower part of the eye
        level = ey + ry * (0.45 - 0.05 * min(pose.tears, 3))
        water = clip_halfplane(ellipse_poly(ex, ey, rx, ry), 0, -1, level)
        doc.polygon(water, fill=TEAR, extra='fill-opacity="0.85"')
    if pose.lid < 0.99:
        gx, gy = pose.gaze
        px = ex + gx * rx * 0.38
        py = ey + 2 + gy * ry * 0.42
        doc.circle(px, py, pr, fill=INK)
        doc.circle(px + pr * 0.36, py - pr * 0.4, pr * 0.38, fill=WHITE)
        doc.circle(px - pr * 0.38, py + pr * 0.38, pr * 0.16, fill=WHITE)
    if pose.lid > 0.01:
        top = ey - ry
        yl = top + 2 * ry * min(pose.lid, 1.0)
        # lid line: outer corner (away from the middle of the face) lower by lid_tilt
        t = pose.lid_tilt * ry
        inner, outer = (ex - side * rx * 1.2, yl - t), (ex + side * rx * 1.2, yl + t)
        if pose.lid >= 0.99:
            # closed: the lid covers the eye, its edge a curve of lashes low down
            doc.ellipse(ex, ey, rx, ry, fill=LID)
            d = "M %s,%s Q %s,%s %s,%s" % (f(ex - rx * 0.97), f(ey + ry * 0.25), f(ex), f(ey + ry * 1.2),
                                           f(ex + rx * 0.97), f(ey + ry * 0.25))
            doc.path(d, stroke=INK, sw=sw * 1.5)
            for k in (0.55, 0.9):
                x0 = ex + side * rx * k
                y0 = ey + ry * (0.72 - 0.42 * k * k)
                doc.path("M %s,%s L %s,%s" % (f(x0), f(y0), f(x0 + side * 4.5), f(y0 + 3.5)), stroke=INK, sw=sw * 0.9)
        else:
            a, b, c = line_through(inner, outer)
            lidpoly = clip_halfplane(ellipse_poly(ex, ey, rx, ry), a, b, c)
            if lidpoly:
                doc.polygon(lidpoly, fill=LID)
                # the lid edge with its lashes: the chord of the lid polygon
                xs = sorted(lidpoly, key=lambda p: abs(a * p[0] + b * p[1] + c))[:2]
                xs.sort(key=lambda p: p[0])
                if len(xs) == 2 and abs(xs[1][0] - xs[0][0]) > 2:
                    (x1, y1), (x2, y2) = xs
                    doc.path("M %s,%s L %s,%s" % (f(x1), f(y1), f(x2), f(y2)), stroke=INK, sw=sw * 1.2)
    doc.ellipse(ex, ey, rx, ry, stroke=INK, sw=sw)
    if pose.squint > 0.01:
        draw_squint(doc, pose.squint, ex, ey, rx, ry, sw)


def draw_squint(doc, squint, ex, ey, rx, ry, sw):
    """A smiling eye: the white of the face rises over it from below, its edge an arch, so
    that the closing eye reads as a smile; closed, only the arch is left."""
    if squint >= 0.99:
        doc.path("M %s,%s Q %s,%s %s,%s" % (f(ex - rx * 0.95), f(ey + ry * 0.3), f(ex), f(ey - ry * 0.75),
                                            f(ex + rx * 0.95), f(ey + ry * 0.3)),
                 fill=WHITE, stroke=None)
        doc.ellipse(ex, ey, rx + sw, ry + sw, fill=WHITE)
        doc.path("M %s,%s Q %s,%s %s,%s" % (f(ex - rx * 0.95), f(ey + ry * 0.3), f(ex), f(ey - ry * 0.75),
                                            f(ex + rx * 0.95), f(ey + ry * 0.3)),
                 stroke=INK, sw=sw * 1.8)
        return
    level = ey + ry - 1.8 * ry * squint
    rise = 0.55 * ry * squint

    def edge(x):
        u = (x - ex) / rx
        return level - rise * (1 - u * u)

    # the face over the eye, a little wider than the eye so that its outline goes too
    top, bottom, line = [], [], []
    n = 40
    for i in range(n + 1):
        x = ex - rx - sw + (2 * (rx + sw)) * i / n
        u = min(1.0, abs(x - ex) / (rx + sw))
        half = (ry + sw) * math.sqrt(1 - u * u)
        t = max(edge(x), ey - half)
        if t < ey + half:
            top.append((x, t))
            bottom.append((x, ey + half))
        if abs(x - ex) <= rx and edge(x) > ey - ry * math.sqrt(max(0.0, 1 - ((x - ex) / rx) ** 2)):
            line.append((x, edge(x)))
    if top:
        doc.polygon(top + bottom[::-1], fill=WHITE)
    if len(line) > 1:
        doc.polyline(line, stroke=INK, sw=sw * 1.3)


def draw_brows(doc, pose, eye, sw):
    if not pose.brows:
        return
    ex, ey, _, ry, side, _ = eye
    by = ey - ry - 7
    inner_x, outer_x = ex - side * 11, ex + side * 11
    if pose.brows == "sad":
        d = "M %s,%s Q %s,%s %s,%s" % (f(inner_x), f(by - 7), f(ex), f(by - 4), f(outer_x), f(by + 3))
    elif pose.brows == "up":
        d = "M %s,%s Q %s,%s %s,%s" % (f(inner_x), f(by - 2), f(ex), f(by - 9), f(outer_x), f(by - 1))
    else:  # happy
        d = "M %s,%s Q %s,%s %s,%s" % (f(inner_x), f(by), f(ex), f(by - 6), f(outer_x), f(by + 1))
    doc.path(d, stroke=INK, sw=sw * 1.5)


def draw_beak(doc, pose, bx, by, sw):
    """The beak: pointing forward in the side view; seen from the front, its tip turned
    with the head, closed, smiling or open."""
    upper = doc.linear([(0, BEAK), (1, BEAK_SH)])
    if pose.view == "side":
        doc.path("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (f(bx), f(by), f(bx + 18), f(by + 2), f(bx + 32), f(by + 14),
                                                           f(bx + 18), f(by + 20), f(bx + 2), f(by + 20)),
                 fill=upper, stroke=INK, sw=sw)
        doc.path("M %s,%s Q %s,%s %s,%s" % (f(bx + 2), f(by + 16), f(bx + 16), f(by + 17), f(bx + 30), f(by + 14)),
                 stroke=INK, sw=sw * 0.8)
        doc.ellipse(bx + 10, by + 7, 5, 1.8, rot=8, fill=WHITE, extra='fill-opacity="0.55"')
        return
    tip = pose.turn * 6
    lower_fill = doc.linear([(0, BEAK_SH), (1, BEAK)])
    if pose.mouth in ("open", "smile"):
        k = 1.0 if pose.mouth == "open" else 0.6   # how wide the beak opens

        def y(v):
            return f(by + v * k)
        # the red inside of the open beak
        d = ("M %s,%s C %s,%s %s,%s %s,%s Z"
             % (f(bx - 15), y(-1), f(bx - 13 + tip), y(24), f(bx + 13 + tip), y(24), f(bx + 15), y(-1)))
        doc.path(d, fill=MOUTH, stroke=INK, sw=sw)
        if k > 0.8:
            doc.ellipse(bx + tip, by + 13, 6, 3, fill=TONGUE)
        # lower beak along the bottom of the opening
        d = ("M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z"
             % (f(bx - 12), y(9), f(bx - 8 + tip), y(16), f(bx + 8 + tip), y(16), f(bx + 12), y(9),
                f(bx + 9 + tip), y(23), f(bx - 9 + tip), y(23), f(bx - 12), y(9)))
        doc.path(d, fill=lower_fill, stroke=INK, sw=sw)
        # upper beak, short and wide
        d = ("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z"
             % (f(bx - 18), f(by - 2), f(bx + tip * 0.3), f(by - 13), f(bx + 18), f(by - 2),
                f(bx + 8 + tip * 0.6), f(by + 6), f(bx + tip), f(by + 10),
                f(bx - 8 + tip * 0.6), f(by + 6), f(bx - 18), f(by - 2)))
        doc.path(d, fill=upper, stroke=INK, sw=sw)
    else:
        droop = 4 if pose.mouth == "sad" else 0
        frown = 3 if pose.mouth == "sad" else 0   # the corners of a sad beak turn down
        d = ("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z"
             % (f(bx - 16), f(by - 3 + droop), f(bx + tip * 0.3), f(by - 13), f(bx + 16), f(by - 3 + droop),
                f(bx + 9 + tip * 0.6), f(by + 8), f(bx + tip), f(by + 17),
                f(bx - 9 + tip * 0.6), f(by + 8), f(bx - 16), f(by - 3 + droop)))
        doc.path(d, fill=upper, stroke=INK, sw=sw)
        # the line where the two halves of the beak meet
        doc.path("M %s,%s Q %s,%s %s,%s" % (f(bx - 12), f(by + droop + frown), f(bx + tip), f(by + 6 - droop - frown),
                                            f(bx + 12), f(by + droop + frown)),
                 stroke=INK, sw=sw * 0.8)
    # shine
    doc.ellipse(bx - 6 + tip * 0.3, by - 6, 4.5, 2, rot=-12, fill=WHITE, extra='fill-opacity="0.55"')


def tear_drop(doc, x, y, r, sw):
    """A drop hanging with its point upwards, centred at (x, y)."""
    d = ("M %s,%s C %s,%s %s,%s %s,%s A %s %s 0 1 1 %s,%s C %s,%s %s,%s %s,%s Z"
         % (f(x), f(y - r * 2.1),
            f(x + r * 0.3), f(y - r * 1.5), f(x + r), f(y - r * 0.8), f(x + r), f(y),
            f(r), f(r), f(x - r), f(y),
            f(x - r), f(y - r * 0.8), f(x - r * 0.3), f(y - r * 1.5), f(x), f(y - r * 2.1)))
    doc.path(d, fill=TEAR, stroke=TEAR_EDGE, sw=sw * 0.7)
    doc.ellipse(x - r * 0.35, y - r * 0.25, r * 0.28, r * 0.4, fill=WHITE, extra='fill-opacity="0.85"')


def tear_stream(doc, x0, y0, x1, y1, w, sw, side):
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
    doc.polygon(left + right[::-1], fill=TEAR, stroke=TEAR_EDGE, sw=sw * 0.7, extra='fill-opacity="0.95"')
    doc.polyline(centre[2:-3], stroke=WHITE, sw=sw * 0.6, extra='stroke-opacity="0.8"')


def draw_tears(doc, pose, eyes, sw):
    """Tears at five stages: welling, at the corners, down the cheeks,
    further down, streaming down to the belly."""
    t = pose.tears
    if not t:
        return
    for (ex, ey, rx, ry, side, _) in eyes:
        cx = ex + side * rx * 0.75      # outer lower corner of the eye
        cy = ey + ry * 0.7
        if t == 1:
            tear_drop(doc, cx + side * 1, cy + 3, 3.6, sw)
        elif t == 2:
            tear_drop(doc, cx + side * 2, cy + 7, 6.0, sw)
        else:
            ends = {3: 34, 4: 70, 5: 112}
            y1 = cy + ends[t]
            x1 = cx + side * (6 + 4 * (t - 3))
            tear_stream(doc, cx, cy, x1, y1, 9 + 2.5 * (t - 3), sw, side)
            tear_drop(doc, x1, y1 + 6, 6 + (t - 3) * 1.0, sw)
            if t == 5:
                # splashes where the streams reach the belly
                for dx, dy, r in ((-9, 4, 2.6), (10, 0, 2.2), (4, 18, 3)):
                    doc.circle(x1 + side * dx, y1 + dy, r, fill=TEAR, stroke=TEAR_EDGE, sw=sw * 0.6)


def draw_wave_marks(doc, pose, sw):
    """Arcs to the left of the waving flipper's tip."""
    sx, sy = shoulder(pose)
    sx = -sx
    a = math.radians(pose.flip_l)
    tx = sx - math.sin(a) * (FLIPPER_LEN * 0.8)
    ty = sy + math.cos(a) * (FLIPPER_LEN * 0.8)
    for r in (26, 38):
        t0, t1 = math.radians(150), math.radians(205)
        x0, y0 = tx + r * math.cos(t0), ty + r * math.sin(t0)
        x1, y1 = tx + r * math.cos(t1), ty + r * math.sin(t1)
        doc.path("M %s,%s A %s %s 0 0 1 %s,%s" % (f(x0), f(y0), f(r), f(r), f(x1), f(y1)),
                 stroke="#8aa0bb", sw=sw * 1.4)


# ---------------------------------------------------------------------------
# Kwibo

def kwibo(doc, pose, ground, scale=1.0, outline_px=OUTLINE_PX):
    """Kwibo in `pose`, his ground point at `ground` of the picture, `scale` picture
    pixels to a figure unit, outlines `outline_px` wide in the picture."""
    sw = outline_px / scale
    fig = figure(pose)
    bx, by, brx, bry = fig.body
    hx, hy, hr = fig.head
    k = hr / HEAD_R
    doc.group("translate(%s %s) scale(%.4f)" % (f(ground[0]), f(ground[1]), scale))

    if pose.shadow and pose.view == "front":
        doc.ellipse(0, 0, 88, 4.6, fill="#9fb3c8", extra='fill-opacity="0.35"')
    # the feet stand on the ground, however the body above them leans
    draw_feet(doc, pose, on("behind", fig.feet), sw)
    if pose.whoosh:
        low = -pose.feet_lift
        for dx, top, ln in ((-40, 5, 8), (0, 8, 9), (40, 5, 8)):
            doc.path("M %s,%s L %s,%s" % (f(dx), f(low + top), f(dx), f(low + top + ln)), stroke="#9fb3c8", sw=sw * 1.6)
    if fig.lean:
        doc.group(fig.lean)
    for fl in on("behind", fig.flippers):
        draw_flipper(doc, fl, sw)

    # body and head as one outlined silhouette
    body_fill = doc.radial([(0, BLACK_HI), (0.55, BLACK_MID), (1, BLACK_LO)], 0.35, 0.3, 0.75)
    head_fill = doc.radial([(0, BLACK_HI), (0.6, BLACK_MID), (1, BLACK_LO)], 0.35, 0.3, 0.7)
    doc.ellipse(bx, by, brx, bry, stroke=INK, sw=sw * 2)
    doc.circle(hx, hy, hr, stroke=INK, sw=sw * 2)
    doc.ellipse(bx, by, brx, bry, fill=body_fill)
    doc.circle(hx, hy, hr, fill=head_fill)

    # white belly, kept inside the body outline
    belly_fill = doc.radial([(0, WHITE), (0.7, WHITE), (1, WHITE_SH)], fig.belly_focus[0], fig.belly_focus[1], 0.6)
    belly = clip_convex(ellipse_poly(*fig.belly), ellipse_poly(bx, by, brx - 5, bry - 5))
    doc.polygon(belly, fill=belly_fill, stroke=WHITE_SH, sw=sw * 0.6)

    if pose.seated:
        draw_seated_feet(doc, sw)
    for fl in on("beside", fig.flippers):
        draw_flipper(doc, fl, sw)

    # the head again over the shoulders, so that the flippers sit under it,
    # with a soft highlight on the crown and its outline
    doc.circle(hx, hy, hr, fill=head_fill)
    doc.ellipse(hx - 20 * k, hy - 42 * k, 20 * k, 10 * k, rot=-25, fill=WHITE, extra='fill-opacity="0.12"')
    doc.circle(hx, hy, hr, stroke=INK, sw=sw)

    # the face
    patch_fill = doc.radial([(0, WHITE), (0.75, WHITE), (1, "#e6edf6")], 0.5, 0.45, 0.6)
    doc.polygon(fig.face, fill=patch_fill, stroke=INK, sw=sw * 0.6, extra='stroke-opacity="0.5"')
    if pose.cheeks:
        for cheek in fig.cheeks:
            doc.ellipse(*cheek, fill=CHEEK, extra='fill-opacity="0.6"')
    for eye in fig.eyes:
        draw_eye(doc, pose, eye, sw)
        draw_brows(doc, pose, eye, sw)
    beak_x, beak_y, beak_size = fig.beak
    if beak_size == 1:
        draw_beak(doc, pose, beak_x, beak_y, sw)
    else:
        doc.group("translate(%s %s) scale(%.4f)" % (f(beak_x), f(beak_y), beak_size))
        draw_beak(doc, pose, 0, 0, sw / beak_size)
        doc.end()
    draw_tears(doc, pose, fig.eyes, sw)

    for fl in on("over", fig.flippers):
        draw_flipper(doc, fl, sw)
    if fig.lean:
        doc.end()
    draw_feet(doc, pose, on("over", fig.feet), sw)
    if pose.wave_marks:
        draw_wave_marks(doc, pose, sw)
    doc.end()


def on(layer, parts):
    """The flippers or feet that are drawn in one layer."""
    return [p for p in parts if p.layer == layer]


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
    pose: Pose
    scale: float = 1.0
    opaque: bool = False

    def picture(self):
        doc = new_picture(self.w, self.h, WHITE if self.opaque else None)
        kwibo(doc, self.pose, (self.ground[0] - self.at[0], self.ground[1] - self.at[1]), self.scale)
        return doc


def frames():
    out = []
    P = Pose

    # Wrong answer: a sorry head shake, eyes turned the way the head turns and a little
    # down, brows raised in the middle, lids drooping at the outer corners, beak turned down.
    no = P(brows="sad", mouth="sad", cheeks=True, lid=0.22, lid_tilt=0.2)
    g = (106, 255)
    out.append(Frame("form1", "img19", 212, 260, (0, 1), g, replace(no, turn=0.8, gaze=(0.8, 0.45))))
    out.append(Frame("form1", "img20", 212, 259, (0, 3), g, replace(no, turn=-0.8, gaze=(-0.8, 0.45))))

    # Right answer: a nod, head bowed and looking down, then up with wide eyes.
    yes = P(mouth="smile", brows="happy")
    g = (106, 256)
    out.append(Frame("form1", "img21", 212, 272, (1, -10), g,
                     replace(yes, head_dy=9, face_dy=13, gaze=(0, 0.9), lid=0.3)))
    out.append(Frame("form1", "img22", 200, 259, (6, 3), g,
                     replace(yes, head_dy=-3, face_dy=-5, gaze=(0, -0.2), eye_size=1.1, mouth="open")))

    # Waiting: both flippers raised, looking at the pupil; the eyes close slowly into a
    # smile, from below, as a happy face's do, and never droop as a sleepy one's.
    wait = P(flip_l=128, flip_r=128, mouth="smile", brows="happy", gaze=(0, -0.25))
    g = (141, 264)
    s = 0.98
    for name, w, h, at, closed, opaque in (
            ("img44", 250, 269, (16, 11), 0.0, False),
            ("img45", 253, 268, (14, 11), 0.2, False),
            ("img46", 253, 268, (14, 11), 0.38, True),
            ("img47", 250, 272, (16, 7), 0.53, False),
            ("img48", 253, 268, (15, 8), 0.69, False),
            ("img49", 250, 268, (16, 10), 1.0, False)):
        out.append(Frame("form1", name, w, h, at, g, replace(wait, squint=closed), s, opaque))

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

    # Walking through the grass, side view facing right. The four pictures are always
    # moved together, so the figure sits at the same x in each; only the tops of the
    # pictures differ (9, 5, 5, 8). The grass hides the feet on the ground, so the step
    # shows above it: on the contact frames the front foot's toes flick up and the back
    # foot's heel rises, the body and the head lowest; on the passing frames one foot
    # swings forward high through the blade tips and the body is at its highest, the
    # far foot in frame 2 and the near foot in frame 4.
    side = P(view="side")
    walk_x, ground_y = 84, 270
    for name, w, h, top, pose in (
            ("img1", 189, 274, 9, replace(side, near_foot=22, near_lift=4, near_toe=46, far_foot=-30, far_toe=-50,
                                          lean=5, bob=-3, nod=4, swing=-32)),
            ("img2", 192, 271, 5, replace(side, near_foot=-4, far_foot=42, far_lift=30, far_toe=26,
                                          bob=8, swing=-6)),
            ("img3", 196, 277, 5, replace(side, far_foot=22, far_lift=4, far_toe=46, near_foot=-30, near_toe=-50,
                                          lean=5, bob=-3, nod=4, swing=32)),
            ("img4", 189, 272, 8, replace(side, far_foot=-4, near_foot=30, near_lift=30, near_toe=28,
                                          bob=8, swing=6))):
        out.append(Frame("form6", name, w, h, (0, top), (walk_x, ground_y), pose, 0.98))
    return out


# ---------------------------------------------------------------------------
# The grass of the walking window and the program icon

def grass(w=1146, h=67, seed=7):
    """A strip of tall grass: a solid sward from about a sixth of the height
    down, with blades in three shades standing out of it."""
    rnd = random.Random(seed)
    svg = new_picture(w, h)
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
    svg.path(" ".join(top), fill=mid)
    sw = 1.1
    svg.path(blades(7, 0, 14, 7, 11), fill=dark, stroke=edge, sw=sw)
    svg.path(blades(8, 4, 22, 7, 12), fill=mid, stroke=edge, sw=sw)
    # small flowers among the blades
    x = rnd.uniform(30, 70)
    colours = ("#ffffff", "#ffd23c", "#ff8fb8", "#9fd0ff")
    k = 0
    while x < w - 10:
        fy = rnd.uniform(16, 26)
        petal = colours[k % len(colours)]
        k += 1
        svg.path("M %s,%s Q %s,%s %s,%s" % (f(x), f(h), f(x + 3), f((fy + h) / 2), f(x), f(fy)),
                        stroke="#2f7d2f", sw=1.6)
        for i in range(5):
            ang = 2 * math.pi * i / 5 - math.pi / 2
            svg.circle(x + 4.2 * math.cos(ang), fy + 4.2 * math.sin(ang), 3.4, fill=petal, stroke="#5a6b3a", sw=0.6)
        svg.circle(x, fy, 2.6, fill="#ffb020", stroke="#8a5a10", sw=0.6)
        x += rnd.uniform(90, 170)
    svg.path(blades(9, 12, 30, 8, 13), fill=light, stroke=edge, sw=sw)
    return svg


def icon():
    """Kwibo from the front at 32 x 32, the drawing the icon theme scales to 48 px and up."""
    doc = new_picture(32, 32)
    kwibo(doc, Pose(view="icon", shadow=False, flip_l=14, flip_r=14), (16, 31.6), 0.13, outline_px=1.0)
    return doc


# The small icons, drawn for their pixel grid rather than shrunk: flat colours, no outline
# thinner than a pixel, the eyes bigger and the details fewer the smaller the icon. Each
# size places its parts by hand, in its own pixels (centres on whole or half pixels, so that
# edges fall on the grid):
#   head (cx, cy, r), body (cy, rx, ry), belly (cy, rx, ry), face (cy, rx, ry),
#   eyes (dx, cy, rx, ry) with a highlight of radius hl (0: square eyes of whole pixels), beak (top, half width, height),
#   feet (dx, cy, rx, ry), cheeks (dx, cy, rx, ry) or None, flippers (dx, top, length) or None
SMALL_ICONS = {
    16: dict(head=(8, 6.5, 6.5), body=(11.5, 5.5, 4), belly=(12.5, 3.5, 2.5), face=(7, 4.5, 4.5),
             eyes=(2, 5.5, 1, 1.5), hl=0, beak=(9, 1.5, 2.2), feet=(3, 15.1, 2.2, 0.9),
             cheeks=None, flippers=None),
    22: dict(head=(11, 9, 8.5), body=(15.5, 7.5, 5.5), belly=(17, 5, 3.5), face=(9.5, 6.8, 6.2),
             eyes=(3.3, 8.5, 2.0, 2.7), hl=1.0, beak=(11.5, 2.3, 3.2), feet=(4, 20.8, 3, 1.2),
             cheeks=(5, 12.5, 1.3, 0.8), flippers=None),
    24: dict(head=(12, 9.5, 9), body=(17, 8, 6), belly=(18.5, 5.5, 4), face=(10, 7.3, 6.7),
             eyes=(3.5, 9, 2.2, 3.0), hl=1.1, beak=(12.5, 2.5, 3.5), feet=(4.5, 22.7, 3.2, 1.3),
             cheeks=(5.5, 13.5, 1.4, 0.9), flippers=(8.5, 15, 6)),
    32: dict(head=(16, 12.5, 12), body=(22.5, 10.5, 8), belly=(24.5, 7.5, 5.5), face=(13.5, 9.8, 9),
             eyes=(4.6, 12, 2.8, 3.8), hl=1.3, beak=(16.5, 3.2, 4.5), feet=(6, 30.2, 4.2, 1.7),
             cheeks=(7.2, 18, 2, 1.2), flippers=(11, 19.5, 8)),
}


def small_icon(size):
    """Kwibo from the front, drawn for a size x size pixel grid."""
    t = SMALL_ICONS[size]
    doc = new_picture(size, size)
    cx, hy, hr = t["head"]
    # feet behind the body, then the flippers, the body and the head
    fdx, fy, frx, fry = t["feet"]
    for side in (-1, 1):
        doc.ellipse(cx + side * fdx, fy, frx, fry, fill=FOOT)
    if t["flippers"]:
        dx, top, ln = t["flippers"]
        for side in (-1, 1):
            x = cx + side * dx
            doc.path("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
                f(x), f(top), f(x + side * ln * 0.45), f(top + ln * 0.4), f(x + side * ln * 0.2), f(top + ln),
                f(x - side * ln * 0.2), f(top + ln * 0.6), f(x - side * 1.5), f(top + 1)), fill=BLACK_MID, stroke=INK, sw=1)
    by, brx, bry = t["body"]
    # a soft light rim round the black head and body, so that Kwibo keeps his outline on a
    # dark title bar or panel too
    rim = 0.8
    doc.ellipse(cx, by, brx + rim, bry + rim, fill=RIM)
    doc.circle(cx, hy, hr + rim, fill=RIM)
    doc.ellipse(cx, by, brx, bry, fill=BLACK_MID)
    ly, lrx, lry = t["belly"]
    doc.ellipse(cx, ly, lrx, lry, fill=WHITE)
    doc.circle(cx, hy, hr, fill=BLACK_MID)
    if size >= 32:
        doc.ellipse(cx - hr * 0.35, hy - hr * 0.62, hr * 0.3, hr * 0.15, rot=-25, fill=WHITE, extra='fill-opacity="0.18"')
    # the white face: a heart of two round lobes over a rounded chin, one shape
    fcy, frx2, fry2 = t["face"]
    doc.ellipse(cx, fcy + fry2 * 0.15, frx2, fry2 * 0.85, fill=WHITE)
    for side in (-1, 1):
        doc.circle(cx + side * frx2 * 0.45, fcy - fry2 * 0.3, frx2 * 0.55, fill=WHITE)
    notch = max(1.0, size / 16)
    doc.polygon([(cx - notch, fcy - fry2), (cx + notch, fcy - fry2), (cx, fcy - fry2 * 0.5)], fill=BLACK_MID)
    if t["cheeks"]:
        dx, y, rx, ry = t["cheeks"]
        for side in (-1, 1):
            doc.ellipse(cx + side * dx, y, rx, ry, fill=CHEEK)
    edx, ey, erx, ery = t["eyes"]
    for side in (-1, 1):
        ex = cx + side * edx
        if t["hl"]:
            doc.ellipse(ex, ey, erx, ery, fill=INK)
            doc.circle(ex + erx * 0.35, ey - ery * 0.4, t["hl"], fill=WHITE)
        else:
            # too small for round eyes: blocks of whole pixels, the highlight one white pixel
            doc.rect(ex - erx, ey - ery, 2 * erx, 2 * ery, fill=INK)
            doc.rect(ex, ey - ery, 1, 1, fill=WHITE)
    top, half, height = t["beak"]
    doc.path("M %s,%s Q %s,%s %s,%s L %s,%s Z" % (
        f(cx - half), f(top), f(cx), f(top - height * 0.35), f(cx + half), f(top), f(cx), f(top + height)),
        fill=BEAK, **(dict(stroke=BEAK_SH, sw=0.8) if size >= 22 else {}))
    return doc


def main():
    for fr in frames():
        fr.picture().save(fr.window, fr.name)
    grass().save("form6", "Image1")
    icon().save("common", "icon")
    for size in SMALL_ICONS:
        small_icon(size).save("common", "icon%d" % size)


if __name__ == "__main__":
    main()
