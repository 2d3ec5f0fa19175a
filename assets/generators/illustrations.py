#!/usr/bin/env python3
"""Writes the question illustrations of the main window as SVG files.

Every picture is drawn from simple shapes (paths, ellipses, gradients) in a
flat cartoon style with dark outlines.  Pictures that share parts (the
penguins, the stamps, the mosaic tiles, the stone texture) are built from the
helpers below.

    python3 illustrations.py            # writes all pictures
    python3 illustrations.py img4 img9  # writes only these

The files land in ../pictures/form1/ next to this folder.
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "..", "pictures", "form1")

INK = "#2b2735"          # outline colour
FONT = "Andika"


# ---------------------------------------------------------------- basics

def n(v):
    """A number written short: at most one decimal place."""
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return ("%.1f" % r)


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = n(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def el(tag, body=None, **kw):
    a = attrs(kw)
    if body is None:
        return "<%s %s/>" % (tag, a)
    return "<%s %s>%s</%s>" % (tag, a, body, tag)


def pts(seq):
    return " ".join("%s,%s" % (n(x), n(y)) for x, y in seq)


def path(d, fill="none", stroke=INK, sw=2.5, **kw):
    kw.setdefault("stroke_linejoin", "round")
    kw.setdefault("stroke_linecap", "round")
    if stroke is None:
        kw.pop("stroke_linejoin")
        kw.pop("stroke_linecap")
        return el("path", d=d, fill=fill, **kw)
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw, **kw)


def circle(cx, cy, r, fill="none", stroke=INK, sw=2.5, **kw):
    if stroke is None:
        return el("circle", cx=n(cx), cy=n(cy), r=n(r), fill=fill, **kw)
    return el("circle", cx=n(cx), cy=n(cy), r=n(r), fill=fill, stroke=stroke,
              stroke_width=sw, **kw)


def ellipse(cx, cy, rx, ry, fill="none", stroke=INK, sw=2.5, rot=None, **kw):
    if rot is not None:
        kw["transform"] = "rotate(%s %s %s)" % (n(rot), n(cx), n(cy))
    if stroke is None:
        return el("ellipse", cx=n(cx), cy=n(cy), rx=n(rx), ry=n(ry), fill=fill, **kw)
    return el("ellipse", cx=n(cx), cy=n(cy), rx=n(rx), ry=n(ry), fill=fill,
              stroke=stroke, stroke_width=sw, **kw)


def rect(x, y, w, h, fill="none", stroke=INK, sw=2.5, rx=None, **kw):
    if stroke is None:
        return el("rect", x=n(x), y=n(y), width=n(w), height=n(h), rx=rx, fill=fill, **kw)
    return el("rect", x=n(x), y=n(y), width=n(w), height=n(h), rx=rx, fill=fill,
              stroke=stroke, stroke_width=sw, stroke_linejoin="round", **kw)


def line(x1, y1, x2, y2, stroke=INK, sw=2.5, **kw):
    kw.setdefault("stroke_linecap", "round")
    return el("line", x1=n(x1), y1=n(y1), x2=n(x2), y2=n(y2), stroke=stroke,
              stroke_width=sw, **kw)


def poly(points, fill="none", stroke=INK, sw=2.5, **kw):
    if stroke is None:
        return el("polygon", points=pts(points), fill=fill, **kw)
    return el("polygon", points=pts(points), fill=fill, stroke=stroke,
              stroke_width=sw, stroke_linejoin="round", **kw)


def g(parts, transform=None, **kw):
    return el("g", "".join(parts), transform=transform, **kw)


def text(x, y, s, size, fill=INK, anchor="middle", weight=None, **kw):
    return el("text", s, x=n(x), y=n(y), font_family=FONT, font_size=n(size),
              fill=fill, text_anchor=anchor, font_weight=weight, **kw)


class Defs:
    """Collects gradients of one picture."""

    def __init__(self):
        self.items = []
        self.count = 0

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        self.count += 1
        gid = "g%d" % self.count
        st = "".join(el("stop", offset=n(o), stop_color=c) for o, c in stops)
        self.items.append(el("linearGradient", st, id=gid, x1=n(x1), y1=n(y1),
                             x2=n(x2), y2=n(y2)))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        self.count += 1
        gid = "g%d" % self.count
        st = "".join(el("stop", offset=n(o), stop_color=c) for o, c in stops)
        self.items.append(el("radialGradient", st, id=gid, cx=n(cx), cy=n(cy),
                             r=n(r), fx=fx if fx is None else n(fx),
                             fy=fy if fy is None else n(fy)))
        return "url(#%s)" % gid

    def render(self):
        return "<defs>%s</defs>" % "".join(self.items) if self.items else ""


def svg(w, h, defs, parts, bg="#ffffff"):
    head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" '
            'baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">'
            % (w, h, w, h))
    body = defs.render() if defs else ""
    if bg:
        body += el("rect", x="0", y="0", width=str(w), height=str(h), fill=bg)
    body += "\n".join(parts)
    return head + body + "</svg>\n"


def darker(hexcol, k=0.75):
    hexcol = hexcol.lstrip("#")
    r, gg, b = (int(hexcol[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % (int(r * k), int(gg * k), int(b * k))


def lighter(hexcol, k=0.5):
    hexcol = hexcol.lstrip("#")
    r, gg, b = (int(hexcol[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % (int(r + (255 - r) * k), int(gg + (255 - gg) * k),
                              int(b + (255 - b) * k))


# ---------------------------------------------------------------- shared parts

def eye(cx, cy, r, look=(0.25, 0.1), sw=2):
    """Big friendly cartoon eye: white, black pupil, small white highlight."""
    px, py = cx + look[0] * r, cy + look[1] * r
    pr = r * 0.55
    return "".join([
        circle(cx, cy, r, fill="#ffffff", sw=sw),
        circle(px, py, pr, fill="#1a1720", stroke=None),
        circle(px - pr * 0.35, py - pr * 0.4, pr * 0.35, fill="#ffffff", stroke=None),
    ])


def penguin(d, cx, cy, s=1.0, rot=0, flap_l=0, flap_r=0, feet=True,
            look=(0.25, 0.1), cheeks=True, smile=True, extra_front="",
            behind="", under_eyes="", on_belly=""):
    """A cartoon penguin standing on (cx, cy) as body centre, about 130*s tall.

    flap_l/flap_r rotate the flippers (degrees, positive lifts them).
    """
    body = d.lin([(0, "#3b3f4d"), (1, "#15161c")], 0, 0, 1, 1)
    belly = d.lin([(0, "#ffffff"), (1, "#dfe6ee")], 0, 0, 0, 1)
    beak = d.lin([(0, "#ffc531"), (1, "#f08a12")], 0, 0, 0, 1)
    parts = [behind]
    if feet:
        parts += [ellipse(-13, 40, 12, 6, fill="#f59a1b"),
                  ellipse(13, 40, 12, 6, fill="#f59a1b")]
    # flippers, pivot at the shoulders
    parts.append(g([path("M0,0 C-10,4 -16,22 -14,36 C-6,32 2,18 3,4 Z", fill=body)],
                   transform="translate(-27,-8) rotate(%s)" % n(flap_l)))
    parts.append(g([path("M0,0 C10,4 16,22 14,36 C6,32 -2,18 -3,4 Z", fill=body)],
                   transform="translate(27,-8) rotate(%s)" % n(-flap_r)))
    parts += [
        ellipse(0, 2, 30, 38, fill=body),
        ellipse(0, 9, 21, 28, fill=belly, stroke=None),
        circle(0, -36, 27, fill=body),
        path("M0,-40 C-6,-52 -24,-50 -22,-34 C-21,-22 -10,-16 0,-16 "
             "C10,-16 21,-22 22,-34 C24,-50 6,-52 0,-40 Z", fill="#ffffff", sw=0,
             stroke=None),
    ]
    parts.append(on_belly)
    if cheeks:
        parts += [ellipse(-15, -26, 4.5, 3, fill="#ff8fa3", stroke=None, opacity="0.8"),
                  ellipse(15, -26, 4.5, 3, fill="#ff8fa3", stroke=None, opacity="0.8")]
    parts.append(under_eyes)
    parts += [eye(-9, -37, 7.5, look), eye(9, -37, 7.5, look)]
    parts.append(path("M-7,-28 Q0,-33 7,-28 Q2,-20 0,-19 Q-2,-20 -7,-28 Z", fill=beak, sw=2))
    if smile:
        parts.append(path("M-4,-22.5 Q0,-20 4,-22.5", sw=1.3))
    parts.append(extra_front)
    tr = "translate(%s,%s)" % (n(cx), n(cy))
    if rot:
        tr += " rotate(%s)" % n(rot)
    if s != 1:
        tr += " scale(%.3f)" % s
    return g(parts, transform=tr)


# ---------------------------------------------------------------- pictures

PICTURES = {}


def picture(name, w, h):
    def wrap(fn):
        PICTURES[name] = (w, h, fn)
        return fn
    return wrap


def paint_blob(cx, cy, r, col, seed=0):
    """An irregular, shiny blob of paint."""
    rnd = random.Random(seed)
    k = 9
    p = []
    for i in range(k):
        a = 2 * math.pi * i / k
        rr = r * (0.85 + 0.3 * rnd.random())
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.85))
    d = "M%s,%s " % (n(p[0][0]), n(p[0][1]))
    for i in range(k):
        a0, a1 = p[i], p[(i + 1) % k]
        mx, my = (a0[0] + a1[0]) / 2, (a0[1] + a1[1]) / 2
        d += "Q%s,%s %s,%s " % (n(a0[0]), n(a0[1]), n(mx), n(my))
    # close with smooth curve starting from midpoint of the last edge
    start = ((p[-1][0] + p[0][0]) / 2, (p[-1][1] + p[0][1]) / 2)
    d = "M%s,%s " % (n(start[0]), n(start[1]))
    for i in range(k):
        a0, a1 = p[i], p[(i + 1) % k]
        mx, my = (a0[0] + a1[0]) / 2, (a0[1] + a1[1]) / 2
        d += "Q%s,%s %s,%s " % (n(a0[0]), n(a0[1]), n(mx), n(my))
    d += "Z"
    return (path(d, fill=col, sw=2) +
            ellipse(cx - r * 0.3, cy - r * 0.3, r * 0.32, r * 0.2, fill="#ffffff",
                    stroke=None, opacity="0.8", rot=-30))


def brush(x1, y1, x2, y2, handle="#d8342c", tip="#2f7de0", width=7):
    """A paint brush lying from its handle end (x1,y1) to its tip (x2,y2)."""
    L = math.hypot(x2 - x1, y2 - y1)
    ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
    w = width
    parts = [
        # handle
        path("M0,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s 0,%s Z" % (
            n(-w * 0.35), n(L * 0.2), n(-w * 0.5), n(L * 0.45), n(-w * 0.55),
            n(L * 0.6), n(-w * 0.5), n(L * 0.6), n(w * 0.5), n(L * 0.45),
            n(w * 0.55), n(L * 0.2), n(w * 0.5), n(w * 0.35)), fill=handle, sw=2),
        line(L * 0.06, -w * 0.12, L * 0.5, -w * 0.28, stroke="#ffffff", sw=1.4,
             opacity="0.6"),
        # ferrule
        rect(L * 0.6, -w * 0.5, L * 0.14, w, fill="#c9d1db", sw=2),
        line(L * 0.64, -w * 0.5, L * 0.64, w * 0.5, stroke="#8a95a3", sw=1),
        # bristles with paint
        path("M%s,%s C%s,%s %s,%s %s,0 C%s,%s %s,%s %s,%s Z" % (
            n(L * 0.74), n(-w * 0.5), n(L * 0.86), n(-w * 0.7), n(L * 0.95),
            n(-w * 0.2), n(L), n(L * 0.95), n(w * 0.2), n(L * 0.86), n(w * 0.7),
            n(L * 0.74), n(w * 0.5)), fill=tip, sw=2),
    ]
    return g(parts, transform="translate(%s,%s) rotate(%s)" % (n(x1), n(y1), n(ang)))


@picture("img4", 101, 128)
def img4(w, h):
    d = Defs()
    wood = d.lin([(0, "#ffd99a"), (1, "#e29a4f")], 0, 0, 1, 1)
    pal = ("M50,5 C83,3 98,36 96,70 C94,104 72,125 46,123 C20,121 4,103 6,84 "
           "C7,74 15,70 22,73 C29,76 35,72 33,64 C31,56 22,55 15,52 "
           "C6,47 6,33 13,23 C21,11 35,5 50,5 Z")
    parts = [
        path(pal, fill="#b86f2e", stroke=None, transform="translate(2,3)", opacity="0.35"),
        path(pal, fill=wood),
        path("M22,18 C32,10 46,8 58,10", stroke="#fff4dc", sw=3, opacity="0.9"),
        ellipse(25, 38, 7, 6, fill="#ffffff", sw=2),
        paint_blob(54, 22, 9, "#ef3b36", 1),
        paint_blob(78, 38, 9, "#ffd21f", 2),
        paint_blob(83, 66, 9, "#39b54a", 3),
        paint_blob(73, 93, 9, "#2f7de0", 4),
        paint_blob(48, 104, 8.5, "#9b4fd1", 5),
        paint_blob(57, 62, 8, "#ff8a1f", 6),
        brush(6, 124, 62, 74, handle="#d8342c", tip="#2f7de0", width=8),
    ]
    return svg(w, h, d, parts)


@picture("img8", 203, 129)
def img8(w, h):
    # the frame shows only the left 185 px: the eraser keeps inside them
    d = Defs()
    A, B, C, D = (16, 70), (146, 44), (152, 86), (22, 112)
    off = (24, -17)
    A2, B2, C2 = ((p[0] + off[0], p[1] + off[1]) for p in (A, B, C))
    def mid(p, q, t=0.5):
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
    M, Md, Mt = mid(A, B), mid(D, C), mid(A2, B2)
    red_f = d.lin([(0, "#ff5a4e"), (1, "#d3261f")], 0, 0, 0, 1)
    blue_f = d.lin([(0, "#4b98f5"), (1, "#1f63c7")], 0, 0, 0, 1)
    blue_s = d.lin([(0, "#2a6fd0"), (1, "#164a9a")], 0, 0, 0, 1)
    parts = [
        ellipse(92, 114, 78, 9, fill="#000000", stroke=None, opacity="0.12"),
        poly([A, M, Md, D], fill=red_f, sw=0, stroke=None),
        poly([A, M, Mt, A2], fill="#ff8c83", stroke=None),
        poly([M, B, C, Md], fill=blue_f, stroke=None),
        poly([M, B, B2, Mt], fill="#8cc3ff", stroke=None),
        poly([B, B2, C2, C], fill=blue_s, stroke=None),
        # dividing line and outline
        line(M[0], M[1], Md[0], Md[1], sw=2),
        line(M[0], M[1], Mt[0], Mt[1], sw=2),
        line(A[0], A[1], B[0], B[1], sw=2),
        line(B[0], B[1], C[0], C[1], sw=2),
        poly([A, A2, B2, C2, C, D], sw=2.8),
        # shine
        line(A[0] + 10, A[1] + 8, M[0] - 8, M[1] + 8, stroke="#ffffff", sw=3, opacity="0.45"),
        line(M[0] + 8, M[1] + 6, B[0] - 10, B[1] + 8, stroke="#ffffff", sw=3, opacity="0.45"),
        # crumbs
        ellipse(160, 108, 4, 2.5, fill="#ff7b74", sw=1.5),
        ellipse(170, 103, 3, 2, fill="#6fb4ff", sw=1.5),
        ellipse(150, 116, 3, 2, fill="#6fb4ff", sw=1.5),
        ellipse(14, 118, 3, 2, fill="#ff7b74", sw=1.5),
    ]
    return svg(w, h, d, parts)


PENCIL_COLOURS = ["#e8322c", "#ff8a1f", "#ffd21f", "#3cb54a", "#1fa5d8",
                  "#2f5fd0", "#8e4fd1", "#ff6fae", "#8b5a2b"]


def pencil(length, col, width=14):
    """A coloured pencil pointing up, its blunt end at the origin."""
    hw = width / 2
    cone = 24
    body = length - cone
    parts = [
        rect(-hw, -body, width, body, fill=col, sw=0, stroke=None),
        rect(-hw, -body, width * 0.32, body, fill=lighter(col, 0.35), stroke=None),
        rect(hw - width * 0.3, -body, width * 0.3, body, fill=darker(col, 0.78), stroke=None),
        rect(-hw, -body, width, body, sw=2),
        # wood cone and lead
        path("M%s,%s L0,%s L%s,%s Z" % (n(-hw), n(-body), n(-length), n(hw), n(-body)),
             fill="#f7d7a0", sw=2),
        path("M%s,%s L0,%s L%s,%s Z" % (n(-hw * 0.4), n(-length + cone * 0.4),
                                       n(-length), n(hw * 0.4), n(-length + cone * 0.4)),
             fill=col, sw=1.6),
        # end cap
        ellipse(0, 0, hw, 2.5, fill="#f7d7a0", sw=1.6),
    ]
    return parts


@picture("img9", 123, 271)
def img9(w, h):
    d = Defs()
    pivot = (61, 360)
    order = [0, 8, 1, 7, 2, 6, 3, 5, 4]
    angles = [-8.8 + 2.2 * i for i in range(9)]
    cols = ["#e8322c", "#ff8a1f", "#ffd21f", "#3cb54a", "#1fa5d8", "#2f5fd0",
            "#8e4fd1", "#ff6fae", "#8b5a2b"]
    lens = [248, 258, 252, 262, 266, 256, 262, 250, 246]
    parts = [ellipse(61, 262, 40, 6, fill="#000000", stroke=None, opacity="0.1")]
    for i in order:
        a = angles[i]
        tr = "translate(%s,%s) rotate(%s) translate(0,-100)" % (n(pivot[0]), n(pivot[1]), n(a))
        parts.append(g(pencil(lens[i], cols[i], 13), transform=tr))
    # a ribbon round the bunch, with a bow
    parts += [
        path("M22,208 Q61,218 100,208 L100,222 Q61,232 22,222 Z", fill="#ff4f8b", sw=2.2),
        path("M24,211 Q61,221 98,211", stroke="#ffb3cf", sw=2, opacity="0.9"),
        path("M61,218 C44,204 34,210 38,222 C42,232 54,226 61,220 Z", fill="#ff4f8b", sw=2.2),
        path("M61,218 C78,204 88,210 84,222 C80,232 68,226 61,220 Z", fill="#ff4f8b", sw=2.2),
        path("M58,222 L50,246 L56,242 L59,248 Z", fill="#e23a74", sw=2),
        path("M64,222 L72,246 L66,242 L63,248 Z", fill="#e23a74", sw=2),
        circle(61, 220, 5, fill="#e23a74", sw=2),
    ]
    return svg(w, h, d, parts)


@picture("img7", 142, 116)
def img7(w, h):
    d = Defs()
    yel = d.lin([(0, "#fff06a"), (0.55, "#ffd21f"), (1, "#e8a90c")], 0, 0, 1, 0)
    yel2 = d.lin([(0, "#fff06a"), (1, "#f0b414")], 0, 0, 1, 1)
    parts = [
        # the print it has just made
        path("M86,70 L94,62 L100,72 L112,68 L108,80 L118,88 L106,92 L106,104 "
             "L96,96 L86,104 L86,92 L74,88 L84,80 Z", fill="#e8322c", stroke=None,
             opacity="0.85", transform="translate(12,2)"),
        circle(104, 85, 3, fill="#ffffff", stroke=None, opacity="0.6"),
        ellipse(52, 106, 36, 6, fill="#000000", stroke=None, opacity="0.12"),
    ]
    stamp = [
        # rubber
        path("M-30,40 L30,40 L28,50 L-28,50 Z", fill="#e8322c", sw=2.2),
        # wooden base, painted yellow
        rect(-34, 22, 68, 20, rx="5", fill=yel, sw=2.5),
        line(-28, 27, 20, 27, stroke="#ffffff", sw=2, opacity="0.7"),
        # neck
        path("M-9,22 C-9,10 -6,0 -7,-8 L7,-8 C6,0 9,10 9,22 Z", fill=yel, sw=2.5),
        # knob
        ellipse(0, -20, 17, 14, fill=yel2, sw=2.5),
        ellipse(-6, -25, 6, 4, fill="#ffffff", stroke=None, opacity="0.75", rot=-20),
    ]
    parts.append(g(stamp, transform="translate(50,50) rotate(-12)"))
    # motion lines
    parts += [
        path("M92,30 Q100,24 108,30", sw=2.2),
        path("M96,18 Q106,10 116,18", sw=2.2),
        path("M14,14 L20,22", sw=2.2), path("M6,30 L16,33", sw=2.2),
    ]
    return svg(w, h, d, parts)


@picture("img11", 71, 82)
def img11(w, h):
    # the frame shows 65x81 of it: everything keeps left of x 65
    d = Defs()
    shell = d.lin([(0, "#fffaf0"), (1, "#f1dcb5")], 0, 0, 1, 1)
    body = d.lin([(0, "#5a6072"), (1, "#2c2f3a")], 0, 0, 1, 1)
    beak = d.lin([(0, "#ffc531"), (1, "#f08a12")], 0, 0, 0, 1)
    parts = [
        ellipse(32, 78, 24, 3.5, fill="#000000", stroke=None, opacity="0.12"),
        # flippers waving out of the egg
        path("M14,50 C6,44 4,36 6,30 C12,34 16,42 19,48 Z", fill=body, sw=2),
        path("M50,50 C58,44 60,36 58,30 C52,34 48,42 45,48 Z", fill=body, sw=2),
        # head
        circle(32, 37, 18, fill=body, sw=2.2),
        path("M32,34 C28,26 16,27 17,38 C18,46 25,50 32,50 C39,50 46,46 47,38 "
             "C48,27 36,26 32,34 Z", fill="#ffffff", stroke=None),
        ellipse(21, 44, 3, 2, fill="#ff8fa3", stroke=None, opacity="0.85"),
        ellipse(43, 44, 3, 2, fill="#ff8fa3", stroke=None, opacity="0.85"),
        eye(26, 36, 5, (0.2, 0.1), sw=1.6), eye(38, 36, 5, (0.2, 0.1), sw=1.6),
        path("M28,42 Q32,39 36,42 Q33,47 32,47 Q31,47 28,42 Z", fill=beak, sw=1.5),
        # lower half of the egg with a zigzag edge
        path("M6,50 L12,44 L18,51 L25,44 L32,51 L39,44 L46,51 L52,44 L58,50 "
             "C60,67 48,79 32,79 C16,79 4,67 6,50 Z", fill=shell, sw=2.2),
        circle(18, 63, 2, fill="#d9b98a", stroke=None),
        circle(44, 68, 2.5, fill="#d9b98a", stroke=None),
        circle(36, 58, 1.6, fill="#d9b98a", stroke=None),
        path("M12,56 Q12,66 18,72", stroke="#ffffff", sw=2, opacity="0.9"),
        # top of the shell sitting on the head like a cap
        g([path("M-13,4 C-13,-9 -6,-15 0,-15 C6,-15 13,-9 13,4 L8,0 L4,5 L0,0 "
                "L-4,5 L-8,0 Z", fill=shell, sw=2)],
          transform="translate(35,17) rotate(14)"),
        # little bits of shell and sparkles
        path("M5,22 L9,20 L8,25 Z", fill=shell, sw=1.3),
        path("M57,20 L61,22 L57,25 Z", fill=shell, sw=1.3),
        path("M56,6 L56,14 M52,10 L60,10", stroke="#ffb300", sw=1.8),
        path("M8,6 L8,12 M5,9 L11,9", stroke="#ffb300", sw=1.6),
    ]
    return svg(w, h, d, parts)


@picture("img12", 80, 80)
def img12(w, h):
    d = Defs()
    sky = d.rad([(0, "#fff7b0"), (0.6, "#ffe066"), (1, "#ffb938")], 0.5, 0.45, 0.7)
    cape = d.lin([(0, "#ff4a3d"), (1, "#b8161b")], 0, 0, 1, 1)
    parts = [rect(0, 0, w, h, fill=sky, stroke=None)]
    # rays
    for i in range(12):
        a = 2 * math.pi * i / 12 + 0.13
        x1, y1 = 40 + 60 * math.cos(a - 0.11), 40 + 60 * math.sin(a - 0.11)
        x2, y2 = 40 + 60 * math.cos(a + 0.11), 40 + 60 * math.sin(a + 0.11)
        parts.append(poly([(40, 40), (x1, y1), (x2, y2)], fill="#ffffff",
                          stroke=None, opacity="0.35"))
    behind = path("M-24,-14 C-46,6 -52,30 -44,50 C-28,42 -12,50 0,44 C12,50 28,42 44,50 "
                  "C52,30 46,6 24,-14 Z", fill=cape, sw=2.5)
    mask = path("M-26,-42 C-14,-48 14,-48 26,-42 L28,-32 C16,-28 -16,-28 -28,-32 Z "
                "M-27,-39 C-34,-44 -40,-42 -44,-46 C-42,-38 -36,-34 -28,-35 Z "
                "M-27,-36 C-34,-34 -40,-30 -44,-32 C-40,-26 -34,-28 -28,-32 Z",
                fill="#2f5fd0", sw=2)
    emblem = "".join([
        circle(0, 8, 12, fill="#ffd21f", sw=2.2),
        path("M3,-1 L-5,10 L0,10 L-3,18 L6,6 L1,6 Z", fill="#e8322c", sw=1.4),
    ])
    belt = rect(-24, 22, 48, 6, fill="#2f5fd0", sw=2)
    parts.append(penguin(d, 42, 44, 0.6, flap_r=125, flap_l=-10, behind=behind,
                         under_eyes=mask, on_belly=emblem + belt, look=(0.1, -0.1)))
    return svg(w, h, d, parts)


@picture("img10", 100, 100)
def img10(w, h):
    d = Defs()
    body = d.lin([(0, "#7d8ff0"), (1, "#3c4fc0")], 0, 0, 1, 1)
    wing = d.lin([(0, "#4f63d8"), (1, "#2c3a9c")], 0, 0, 1, 1)
    beak = d.lin([(0, "#ffc531"), (1, "#f08a12")], 0, 0, 0, 1)
    parts = [
        circle(50, 52, 47, fill="#e3f3ff", stroke=None),
        # branch
        path("M-4,88 C20,82 60,90 104,80", stroke="#6b3f1d", sw=9),
        path("M-4,88 C20,82 60,90 104,80", stroke="#9a6233", sw=5),
        path("M78,84 C82,74 92,70 98,72 C94,80 86,84 78,84 Z", fill="#48b04f", sw=2),
        # tail
        path("M66,66 C78,70 90,78 96,90 C86,88 78,84 70,78 Z", fill=wing, sw=2.2),
        path("M64,70 C74,78 80,86 82,98 C74,92 68,86 62,78 Z", fill=body, sw=2.2),
        # crest: white feathers
        path("M44,32 C34,22 30,12 34,4 C40,10 46,20 48,30 Z", fill="#ffffff", sw=2),
        path("M48,30 C46,18 48,8 56,2 C58,12 56,22 52,30 Z", fill="#ffffff", sw=2),
        path("M52,31 C56,20 62,14 72,12 C70,22 62,28 55,33 Z", fill="#ffffff", sw=2),
        path("M42,35 C30,30 24,22 24,14 C32,18 40,26 45,33 Z", fill="#ffffff", sw=2),
        # body
        ellipse(50, 58, 26, 27, fill=body),
        ellipse(48, 68, 15, 15, fill="#dfe8ff", stroke=None),
        # wing
        path("M64,60 C78,64 80,78 70,88 C64,84 60,72 64,60 Z", fill=wing, sw=2.2),
        # feet
        path("M42,84 l-3,6 M42,84 l0,7 M42,84 l3,6", stroke="#f08a12", sw=2.4),
        path("M55,84 l-3,6 M55,84 l0,7 M55,84 l3,6", stroke="#f08a12", sw=2.4),
        # face
        ellipse(33, 58, 4, 2.6, fill="#ff8fa3", stroke=None, opacity="0.8"),
        ellipse(64, 58, 4, 2.6, fill="#ff8fa3", stroke=None, opacity="0.8"),
        eye(40, 48, 7.5, (0.1, 0.15)), eye(56, 48, 7.5, (0.1, 0.15)),
        path("M43,56 L55,56 L49,66 Z", fill=beak, sw=2),
        line(44.5, 59, 53.5, 59, sw=1.3),
    ]
    return svg(w, h, d, parts)


@picture("img13", 211, 130)
def img13(w, h):
    d = Defs()
    sky = d.lin([(0, "#7fd0ff"), (1, "#d9f3ff")], 0, 0, 0, 1)
    sea = d.lin([(0, "#2fa6e0"), (1, "#57c3ef")], 0, 0, 0, 1)
    sand = d.lin([(0, "#ffe6a6"), (1, "#f2c76e")], 0, 0, 0, 1)
    juice = d.lin([(0, "#ffb12b"), (1, "#ff7a12")], 0, 0, 0, 1)
    parts = [
        rect(0, 0, w, 70, fill=sky, stroke=None),
        circle(182, 24, 14, fill="#ffe14d", stroke="#ffb300", sw=2.5),
        path("M182,2 L182,6 M204,24 L200,24 M166,8 L169,11 M198,8 L195,11 "
             "M160,24 L164,24 M198,40 L195,37", stroke="#ffb300", sw=2.2),
        path("M12,22 q6,-8 14,-2 q8,-6 14,2 q6,6 -2,8 l-24,0 q-8,-2 -2,-8 Z",
             fill="#ffffff", sw=1.8),
        rect(0, 62, w, 22, fill=sea, stroke=None),
        path("M8,70 q5,-3 10,0 M60,74 q5,-3 10,0 M120,68 q5,-3 10,0", stroke="#ffffff",
             sw=1.6, opacity="0.8"),
        path("M0,86 C50,78 150,80 211,84 L211,130 L0,130 Z", fill=sand, stroke=None),
        path("M0,86 C50,78 150,80 211,84", stroke="#e0ac4a", sw=2),
        circle(22, 116, 2, fill="#e0ac4a", stroke=None),
        circle(188, 108, 2, fill="#e0ac4a", stroke=None),
        path("M170,118 l6,-6 l6,6 Z", fill="#ff8fa3", sw=1.6),
    ]
    # a folding deck chair seen from the side, both feet of each frame on the sand:
    # the long frame runs from the front foot up to the top of the back, the short
    # one from the back foot up to the front rail, and the canvas hangs between
    front, top = (152, 122), (58, 34)
    back, rail = (64, 122), (140, 84)
    wood = [(front, top), (back, rail), ((84, 104), (118, 104))]
    scene = [ellipse(x, 123, 10, 2.5, fill="#c99a4a", stroke=None, opacity="0.6")
             for x in (front[0], back[0])]
    for (x1, y1), (x2, y2) in wood:
        scene.append(line(x1, y1, x2, y2, stroke="#8a5429", sw=5.5))
        scene.append(line(x1, y1, x2, y2, stroke="#d49a5a", sw=2.5))
    sling = "M%s,%s Q112,102 %s,%s" % (n(top[0] + 2), n(top[1] + 4), n(rail[0]), n(rail[1]))
    for col, wd in ((INK, 15), ("#ff4a3d", 12), ("#ffffff", 7), ("#ff4a3d", 2.5)):
        scene.append(path(sling, stroke=col, sw=wd, stroke_linecap="butt"))
    for x, y in (top, rail):
        scene.append(circle(x, y, 3, fill="#d49a5a", sw=1.5))
    # the penguin lies back along the canvas, a glass of juice on its chest
    # and the straw up to its beak
    px, py, ps, rot = 99, 62, 0.56, -56

    def at(u, v):
        a = math.radians(rot)
        return (px + ps * (u * math.cos(a) - v * math.sin(a)),
                py + ps * (u * math.sin(a) + v * math.cos(a)))
    scene.append(penguin(d, px, py, ps, rot=rot, flap_r=70, flap_l=10, look=(0.3, -0.2)))
    gx, gy = at(16, 6)
    bx, by = at(5, -24)
    glass = "".join([
        path("M0,0 L16,0 L13,22 L3,22 Z", fill="#e9f7ff", sw=2),
        path("M1.5,6 L14.5,6 L12.8,21 L3.2,21 Z", fill=juice, stroke=None),
        path("M0,0 L16,0 L13,22 L3,22 Z", sw=2),
        circle(16, 1, 5, fill="#ffe14d", sw=1.6),
        path("M13,1 L19,1 M16,-2 L16,4", stroke="#f2b705", sw=1),
    ])
    scene.append(g([glass], transform="translate(%s,%s) scale(0.8)" % (n(gx - 6), n(gy - 12))))
    straw = "M%s,%s L%s,%s L%s,%s" % (n(gx + 2), n(gy - 4), n(gx + 4), n(by - 6), n(bx + 2), n(by))
    scene += [path(straw, stroke=INK, sw=4.2), path(straw, stroke="#ff5fa2", sw=2.2)]
    # the chair and its penguin a little larger, the feet kept on the sand
    parts.append(g(scene, transform="translate(116,122) scale(1.15) translate(-108,-122)"))
    return svg(w, h, d, parts)


def little_picture(x, y, w, h):
    """A child's colour picture: sky, sun, hill, house and a rainbow."""
    sx, sy = w / 100.0, h / 70.0
    parts = [
        rect(0, 0, 100, 70, fill="#bfe8ff", stroke=None),
        path("M10,44 A30,30 0 0 1 70,44", stroke="#ff4a3d", sw=4),
        path("M14,44 A26,26 0 0 1 66,44", stroke="#ffb12b", sw=4),
        path("M18,44 A22,22 0 0 1 62,44", stroke="#ffe14d", sw=4),
        path("M22,44 A18,18 0 0 1 58,44", stroke="#4cc25a", sw=4),
        path("M26,44 A14,14 0 0 1 54,44", stroke="#3b8ef0", sw=4),
        circle(84, 14, 8, fill="#ffe14d", stroke="#ffb300", sw=1.5),
        path("M0,52 C30,40 60,46 100,50 L100,70 L0,70 Z", fill="#5ccf62", stroke=None),
        rect(64, 40, 22, 18, fill="#ff8a1f", stroke=INK, sw=1.2),
        poly([(61, 41), (75, 29), (89, 41)], fill="#e8322c", sw=1.2),
        rect(72, 47, 6, 11, fill="#8a5429", stroke=None),
        circle(16, 60, 3, fill="#ff6fae", stroke=None),
        circle(26, 63, 3, fill="#ffe14d", stroke=None),
    ]
    return g(parts, transform="translate(%s,%s) scale(%.3f,%.3f)" % (n(x), n(y), sx, sy))


@picture("img2", 229, 175)
def img2(w, h):
    # the frame shows the left 201 px: the printer keeps inside them
    d = Defs()
    body = d.lin([(0, "#f4f7fb"), (1, "#c6cfdb")], 0, 0, 0, 1)
    top = d.lin([(0, "#dfe5ee"), (1, "#b5c0ce")], 0, 0, 0, 1)
    tray = d.lin([(0, "#9aa6b8"), (1, "#6f7c90")], 0, 0, 0, 1)
    parts = [
        ellipse(100, 166, 92, 7, fill="#000000", stroke=None, opacity="0.12"),
        # paper waiting at the back
        g([rect(0, 0, 84, 44, fill="#ffffff", sw=2),
           line(10, 10, 60, 10, stroke="#c9d3e0", sw=2),
           line(10, 18, 70, 18, stroke="#c9d3e0", sw=2)],
          transform="translate(56,12) rotate(-6)"),
        # body
        path("M18,52 Q18,40 32,40 L168,40 Q182,40 182,52 L186,118 Q186,128 174,128 "
             "L26,128 Q14,128 14,118 Z", fill=body),
        path("M20,56 L180,56", stroke="#aeb9c8", sw=2),
        rect(22, 42, 156, 13, rx="5", fill=top, stroke=None),
        # control panel
        rect(136, 66, 38, 20, rx="4", fill="#3a4356", sw=2),
        rect(140, 70, 18, 12, rx="2", fill="#7fe0ff", stroke=None),
        circle(166, 76, 4, fill="#5ee06a", sw=1.5),
        # ink windows: cyan, magenta, yellow, black
        circle(30, 72, 5, fill="#1fc0f0", sw=1.8),
        circle(44, 72, 5, fill="#f0309a", sw=1.8),
        circle(58, 72, 5, fill="#ffe11f", sw=1.8),
        circle(72, 72, 5, fill="#2b2735", sw=1.8),
        # output slot
        rect(36, 94, 128, 10, rx="4", fill="#3a4356", sw=2),
        # output tray
        path("M26,146 L174,146 L186,160 L14,160 Z", fill=tray),
        # the sheet coming out with its picture
        rect(46, 98, 108, 58, fill="#ffffff", sw=2),
        little_picture(51, 102, 98, 48),
        rect(51, 102, 98, 48, stroke=INK, sw=1.2),
        # shine
        path("M26,112 L26,62", stroke="#ffffff", sw=3, opacity="0.8"),
        # printing sparkle
        path("M190,96 l0,10 M185,101 l10,0", stroke="#ffb300", sw=2),
        path("M8,88 l0,8 M4,92 l8,0", stroke="#1fc0f0", sw=2),
    ]
    return svg(w, h, d, parts)


def ink_cartridge(col, label, w=30, h=40, housing="#3b4252"):
    """A small ink-jet cartridge seen from the front, with a top face."""
    dx, dy = 8, -6
    parts = [
        poly([(0, 0), (w, 0), (w + dx, dy), (dx, dy)], fill=lighter(housing, 0.2), sw=2),
        poly([(w, 0), (w + dx, dy), (w + dx, h + dy), (w, h)], fill=darker(housing, 0.75), sw=2),
        rect(0, 0, w, h, rx="2", fill=housing, sw=2),
        rect(3, h * 0.25, w - 6, h * 0.5, fill=col, sw=1.6),
        path("M%s,%s c-4,6 -4,10 0,10 c4,0 4,-4 0,-10 Z" % (n(w / 2), n(h * 0.32)),
             fill="#ffffff", stroke=None, opacity="0.9"),
        rect(w * 0.3, h - 2, w * 0.4, 4, fill="#c0c8d4", sw=1.4),
    ]
    if label:
        parts.append(text(w / 2, h * 0.25 - 1.5, label, 8, weight="bold",
                          fill="#ffffff" if housing == "#3b4252" else INK))
    return parts


def toner(col, w=110, h=26, housing="#3a3f4c"):
    """A long laser-printer toner cartridge lying on its side."""
    parts = [
        rect(0, 0, w, h, rx="8", fill=housing, sw=2.2),
        rect(4, 3, w - 8, 6, rx="3", fill=lighter(housing, 0.25), stroke=None),
        rect(w * 0.12, h * 0.35, w * 0.5, h * 0.4, rx="3", fill=darker(housing, 0.7),
             stroke=None),
        rect(w * 0.7, h * 0.3, w * 0.2, h * 0.45, rx="3", fill=col, sw=1.6),
        circle(7, h / 2, 4, fill="#8e96a8", sw=1.4),
    ]
    return parts


@picture("img3", 216, 166)
def img3(w, h):
    d = Defs()
    parts = [ellipse(108, 152, 104, 12, fill="#000000", stroke=None, opacity="0.12")]
    parts.append(g(toner("#ff8a1f", 120, 28), transform="translate(8,118) rotate(-4)"))
    parts.append(g(toner("#1fc0f0", 116, 28, "#dfe4ec"), transform="translate(92,124) rotate(3)"))
    parts.append(g(toner("#f0309a", 110, 26, "#6f7f9c"), transform="translate(40,96) rotate(-10)"))
    parts.append(g(toner("#ffe11f", 104, 26), transform="translate(104,88) rotate(8)"))
    light, dark = "#e4e8ef", "#3b4252"
    carts = [
        ("#1fc0f0", "C", 12, 60, -14, dark),
        ("#f0309a", "M", 48, 52, 6, light),
        ("#ffe11f", "Y", 86, 48, -6, dark),
        ("#2b2735", "K", 124, 52, 12, light),
        ("#5ee06a", "", 162, 70, -8, dark),
        # the top of the heap stays a few pixels below the picture's top edge
        ("#1fc0f0", "", 70, 22, 14, light),
        ("#f0309a", "", 112, 20, -12, dark),
        ("#ffe11f", "", 32, 30, -20, light),
    ]
    for col, lab, x, y, a, body in carts:
        parts.append(g(ink_cartridge(col, lab, housing=body),
                       transform="translate(%d,%d) rotate(%d)" % (x, y, a)))
    return svg(w, h, d, parts)


def wood_stamp(picture_parts, size=36, wood="#d99a57"):
    """A wooden rubber stamp seen from above at an angle: a block with its
    picture on the top face, a knob handle and a strip of rubber beneath."""
    s = size
    bh = s * 0.32                # height of the block
    dx, dy = s * 0.22, -s * 0.3  # depth of the top face
    top = [(0, 0), (s, 0), (s + dx, dy), (dx, dy)]
    parts = [
        rect(1, bh, s - 2, 5, fill="#7b3f8e", sw=1.8),
        poly([(s, 0), (s + dx, dy), (s + dx, dy + bh), (s, bh)], fill=darker(wood, 0.72), sw=2),
        rect(0, 0, s, bh, fill=darker(wood, 0.86), sw=2),
        line(4, bh * 0.45, s - 6, bh * 0.45, stroke=lighter(wood, 0.3), sw=1.5, opacity="0.8"),
        poly(top, fill="#fff3de", sw=2),
        g(picture_parts, transform="translate(%s,%s) scale(%.3f,%.3f)" % (
            n(s / 2 + dx / 2 - s * 0.2), n(dy / 2), s / 40.0, s / 80.0)),
        # knob on a short neck at the back of the top face
        ellipse(s * 0.75 + dx * 0.6, dy * 0.55, s * 0.12, s * 0.05, fill=darker(wood, 0.8), sw=1.6),
        path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
            n(s * 0.66 + dx * 0.6), n(dy * 0.55), n(s * 0.68 + dx * 0.6), n(dy * 0.55 - s * 0.1),
            n(s * 0.71 + dx * 0.6), n(dy * 0.55 - s * 0.16), n(s * 0.7 + dx * 0.6),
            n(dy * 0.55 - s * 0.22), n(s * 0.8 + dx * 0.6), n(dy * 0.55 - s * 0.22),
            n(s * 0.79 + dx * 0.6), n(dy * 0.55 - s * 0.16), n(s * 0.82 + dx * 0.6),
            n(dy * 0.55 - s * 0.1), n(s * 0.84 + dx * 0.6), n(dy * 0.55)),
            fill=wood, sw=2),
        ellipse(s * 0.75 + dx * 0.6, dy * 0.55 - s * 0.3, s * 0.2, s * 0.13, fill=wood, sw=2),
        ellipse(s * 0.69 + dx * 0.6, dy * 0.55 - s * 0.34, s * 0.07, s * 0.035,
                fill="#ffffff", stroke=None, opacity="0.7"),
    ]
    return parts


def star_shape(cx, cy, r, col, sw=1.2):
    p = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    if sw is None:
        return poly(p, fill=col, stroke=None)
    return poly(p, fill=col, sw=sw)


def heart_shape(cx, cy, r, col, sw=1.2):
    return path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        n(cx), n(cy + r * 0.9), n(cx - r * 1.4), n(cy), n(cx - r * 0.7), n(cy - r * 1.1),
        n(cx), n(cy - r * 0.35), n(cx + r * 0.7), n(cy - r * 1.1), n(cx + r * 1.4), n(cy),
        n(cx), n(cy + r * 0.9)), fill=col, sw=sw or 0,
        stroke=INK if sw else None)


def flower_shape(cx, cy, r, col, sw=1):
    parts = []
    for i in range(5):
        a = i * 2 * math.pi / 5
        parts.append(circle(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a),
                            r * 0.45, fill=col, sw=sw))
    parts.append(circle(cx, cy, r * 0.35, fill="#ffe14d", sw=sw))
    return "".join(parts)


@picture("img6", 225, 133)
def img6(w, h):
    # the frame shows the top 129 rows
    d = Defs()
    pad = d.rad([(0, "#8f72ea"), (1, "#4b34a8")], 0.4, 0.4, 0.7)
    parts = [
        ellipse(112, 118, 108, 9, fill="#000000", stroke=None, opacity="0.1"),
        # ink pad: a flat tin with a purple pad, seen from above at an angle
        poly([(6, 88), (70, 88), (92, 62), (28, 62)], fill="#3e8ee8", sw=2.2),
        poly([(6, 88), (70, 88), (70, 100), (6, 100)], fill="#2a6fd0", sw=2.2),
        poly([(70, 88), (92, 62), (92, 74), (70, 100)], fill="#1f5cad", sw=2.2),
        poly([(14, 85), (66, 85), (84, 65), (32, 65)], fill=pad, sw=1.6),
        path("M30,70 L56,70", stroke="#b9a5ff", sw=2, opacity="0.8"),
        circle(60, 78, 2.5, fill="#b9a5ff", stroke=None, opacity="0.7"),
    ]
    pics = [
        [star_shape(0, 0, 10, "#ffd21f", sw=1.5)],
        [heart_shape(0, 0, 8, "#ff4a6e", sw=1.5)],
        [flower_shape(0, 0, 11, "#ff8fd0", sw=1.2)],
        [circle(0, 0, 9, fill="#7fe0ff", sw=1.5), path("M-4,-1 q4,5 8,0", sw=1.5)],
    ]
    spots = [(100, 52, 42), (160, 48, 42), (112, 102, 44), (170, 98, 42)]
    for (x, y, s_), pic in zip(spots, pics):
        parts.append(g(wood_stamp(pic, s_), transform="translate(%d,%d)" % (x, y)))
    # stamped prints
    parts.append(star_shape(26, 24, 11, "#8a4b9c", sw=None))
    parts.append(heart_shape(58, 28, 8, "#8a4b9c", sw=None))
    # pencils lying in front
    parts.append(g(pencil(104, "#e8322c", 9), transform="translate(8,116) rotate(80)"))
    parts.append(g(pencil(96, "#3cb54a", 9), transform="translate(14,126) rotate(86)"))
    return svg(w, h, d, parts)


@picture("img33", 183, 134)
def img33(w, h):
    # the frame shows the left 177 px
    d = Defs()
    skin = d.lin([(0, "#b9c6dc"), (1, "#8393b3")], 0, 0, 1, 1)
    ear = d.rad([(0, "#ffc2d4"), (1, "#f28fb0")], 0.5, 0.5, 0.5)
    hat = d.lin([(0, "#ffe14d"), (1, "#f2a90c")], 0, 0, 1, 0)
    parts = [
        ellipse(88, 128, 62, 5, fill="#000000", stroke=None, opacity="0.12"),
        # big ears
        path("M62,40 C36,10 4,22 6,56 C8,90 36,100 60,82 Z", fill=skin),
        path("M56,46 C38,26 16,32 16,56 C16,80 36,86 54,76 Z", fill=ear, stroke=None),
        path("M114,40 C140,10 172,22 170,56 C168,90 140,100 116,82 Z", fill=skin),
        path("M120,46 C138,26 160,32 160,56 C160,80 140,86 122,76 Z", fill=ear, stroke=None),
        # body and legs
        ellipse(88, 104, 34, 24, fill=skin),
        rect(60, 108, 18, 20, rx="7", fill=skin),
        rect(98, 108, 18, 20, rx="7", fill=skin),
        path("M63,124 L75,124 M101,124 L113,124", stroke="#ffffff", sw=2),
        # head
        ellipse(88, 56, 32, 30, fill=skin),
        # trunk swinging up to one side
        path("M88,66 C87,86 94,98 108,96 C118,94 122,84 118,76", stroke=INK, sw=17),
        path("M88,66 C87,86 94,98 108,96 C118,94 122,84 118,76", stroke="#9aa8c4", sw=12),
        ellipse(118, 76, 6.5, 3.5, fill="#8393b3", sw=2, rot=-30),
        path("M84,84 q5,1 9,-1 M88,92 q4,2 8,0", stroke="#6f7fa0", sw=1.6),
        # face
        ellipse(66, 66, 6, 3.5, fill="#ff8fa3", stroke=None, opacity="0.8"),
        ellipse(110, 66, 6, 3.5, fill="#ff8fa3", stroke=None, opacity="0.8"),
        eye(76, 52, 8, (0.15, 0.15)), eye(100, 52, 8, (0.15, 0.15)),
        path("M70,40 q6,-4 11,-1 M95,39 q5,-3 11,1", sw=2),
        path("M70,74 q5,6 12,3", sw=1.8),
        # small hat tilted on the head
        g([ellipse(0, 0, 20, 5, fill=hat, sw=2.2),
           path("M-12,-1 C-12,-18 12,-18 12,-1 Z", fill=hat, sw=2.2),
           path("M-12,-4 C-4,-2 4,-2 12,-4 L12,-8 C4,-6 -4,-6 -12,-8 Z", fill="#e8322c", sw=1.6),
           path("M6,-10 C14,-22 24,-20 22,-12 C18,-10 12,-9 6,-10 Z", fill="#5ccf62", sw=1.6)],
          transform="translate(90,28) rotate(-10)"),
    ]
    return svg(w, h, d, parts)


@picture("img34", 161, 201)
def img34(w, h):
    # the lower left corner is covered by the bear's picture in the same panel:
    # the sparrow stands to the right of it
    d = Defs()
    body = d.lin([(0, "#c98a4b"), (1, "#8a5429")], 0, 0, 1, 1)
    belly = d.lin([(0, "#fff1d6"), (1, "#f2d6a6")], 0, 0, 0, 1)
    hat = d.lin([(0, "#ff5a4e"), (1, "#c21d1d")], 0, 0, 1, 0)
    beak = d.lin([(0, "#ffc531"), (1, "#f08a12")], 0, 0, 0, 1)
    cx = 92
    parts = [
        ellipse(cx, 192, 44, 6, fill="#000000", stroke=None, opacity="0.12"),
        # tail
        path("M120,140 C136,150 150,166 156,182 C142,178 130,168 118,156 Z", fill="#7a4621"),
        # legs
        path("M80,168 L78,188 M78,188 l-8,4 M78,188 l0,7 M78,188 l7,4", stroke="#f08a12", sw=3),
        path("M104,168 L106,188 M106,188 l-7,4 M106,188 l0,7 M106,188 l8,4", stroke="#f08a12", sw=3),
        # body
        ellipse(cx, 132, 40, 44, fill=body),
        ellipse(cx, 142, 26, 30, fill=belly, stroke=None),
        path("M78,150 q6,4 12,0 M94,160 q6,4 12,0 M80,132 q5,3 10,0", stroke="#d9b98a", sw=1.6),
        # wings: one resting, one waving
        path("M56,120 C44,132 44,154 56,166 C62,154 64,136 62,122 Z", fill="#7a4621"),
        path("M122,120 C126,100 134,84 146,68 C152,72 153,78 150,83 C157,84 157,91 152,95 "
             "C157,98 155,104 148,106 C140,114 130,120 122,120 Z", fill="#7a4621"),
        path("M132,104 C136,96 140,90 146,84 M134,110 C140,106 144,102 148,98",
             stroke="#a8693a", sw=1.8),
        # head
        circle(cx, 76, 34, fill=body),
        path("M%d,80 C70,84 66,100 76,106 C84,110 100,110 108,106 C118,100 114,84 %d,80 Z"
             % (cx, cx), fill=belly, stroke=None),
        ellipse(70, 92, 5, 3, fill="#ff8fa3", stroke=None, opacity="0.8"),
        ellipse(114, 92, 5, 3, fill="#ff8fa3", stroke=None, opacity="0.8"),
        eye(80, 74, 9, (0.15, 0.1)), eye(104, 74, 9, (0.15, 0.1)),
        path("M84,86 L100,86 L92,98 Z", fill=beak, sw=2.2),
        line(86, 90, 98, 90, sw=1.3),
        # bow tie
        path("M%d,112 L72,102 L72,124 Z" % cx, fill="#e8322c", sw=2.2),
        path("M%d,112 L112,102 L112,124 Z" % cx, fill="#e8322c", sw=2.2),
        path("M76,106 L76,118 M108,106 L108,118", stroke="#ff8a80", sw=2),
        rect(cx - 5, 106, 10, 12, rx="3", fill="#c21d1d", sw=2),
        circle(cx, 130, 2.4, fill=INK, stroke=None),
        circle(cx, 142, 2.4, fill=INK, stroke=None),
        # red hat
        g([ellipse(0, 0, 34, 7, fill=hat, sw=2.5),
           path("M-20,-2 L-18,-34 C-10,-38 10,-38 18,-34 L20,-2 Z", fill=hat, sw=2.5),
           path("M-19.6,-9 C-8,-6 8,-6 19.6,-9 L19.2,-16 C8,-13 -8,-13 -19.2,-16 Z",
                fill="#2b2735", stroke=None),
           path("M-13,-30 L-13,-20", stroke="#ffffff", sw=3, opacity="0.5"),
           path("M10,-16 C16,-30 28,-34 30,-26 C26,-20 18,-16 10,-16 Z", fill="#ffe14d", sw=1.8)],
          transform="translate(%d,46) rotate(8)" % cx),
    ]
    return svg(w, h, d, parts)


@picture("img35", 160, 213)
def img35(w, h):
    d = Defs()
    fur = d.lin([(0, "#c07a3e"), (1, "#7e4720")], 0, 0, 1, 1)
    muzzle = d.lin([(0, "#f7dcb4"), (1, "#e3b67e")], 0, 0, 0, 1)
    parts = [
        ellipse(80, 204, 60, 6, fill="#000000", stroke=None, opacity="0.12"),
        # puddles of paint on the floor
        ellipse(28, 200, 16, 5, fill="#3b8ef0", sw=2),
        ellipse(132, 202, 18, 5, fill="#ff4a3d", sw=2),
        ellipse(52, 206, 9, 3, fill="#ffe14d", sw=1.6),
        # paint pot
        path("M112,168 L146,168 L142,200 L116,200 Z", fill="#c9d1db", sw=2.2),
        ellipse(129, 168, 17, 5, fill="#5ccf62", sw=2.2),
        path("M116,170 C116,180 120,182 120,176 C122,186 126,186 126,172", fill="#5ccf62",
             stroke=None),
        # legs and feet
        ellipse(60, 186, 16, 14, fill=fur),
        ellipse(100, 186, 16, 14, fill=fur),
        ellipse(60, 192, 9, 6, fill=muzzle, stroke=None),
        ellipse(100, 192, 9, 6, fill=muzzle, stroke=None),
        # body
        ellipse(80, 150, 40, 42, fill=fur),
        ellipse(80, 158, 26, 28, fill=muzzle, stroke=None),
        # drips of colour on the tummy
        path("M68,140 c0,8 -2,14 0,18 c2,4 5,0 4,-6 c0,-4 -2,-8 -4,-12 Z", fill="#ff4a3d",
             sw=1.6),
        path("M92,148 c0,6 -2,10 0,13 c2,3 4,0 3,-4 c0,-4 -2,-6 -3,-9 Z", fill="#3b8ef0",
             sw=1.6),
        # arm resting
        path("M46,136 C34,146 34,166 44,172 C52,170 54,156 52,140 Z", fill=fur),
        # ears and head
        circle(46, 38, 14, fill=fur), circle(46, 38, 7, fill=muzzle, stroke=None),
        circle(114, 38, 14, fill=fur), circle(114, 38, 7, fill=muzzle, stroke=None),
        circle(80, 70, 42, fill=fur),
        ellipse(80, 88, 20, 15, fill=muzzle, stroke=None),
        ellipse(80, 80, 7, 5, fill="#2b2735", stroke=None),
        ellipse(78, 78, 2.5, 1.5, fill="#ffffff", stroke=None, opacity="0.8"),
        path("M80,85 L80,90 M72,90 q8,8 16,0", sw=2),
        ellipse(54, 84, 6, 4, fill="#ff8fa3", stroke=None, opacity="0.8"),
        ellipse(106, 84, 6, 4, fill="#ff8fa3", stroke=None, opacity="0.8"),
        eye(66, 62, 9, (0.3, -0.2)), eye(94, 62, 9, (0.3, -0.2)),
        # a dab of paint on the cheek
        ellipse(108, 96, 5, 3, fill="#5ccf62", stroke=None),
        # beret
        g([ellipse(0, 0, 30, 10, fill="#e8322c", sw=2.5),
           path("M-2,-9 l2,-7", sw=3)], transform="translate(72,32) rotate(-14)"),
    ]
    # the raised arm with a big dripping brush
    parts += [
        g([brush(0, 0, 90, 0, handle="#ffd21f", tip="#ff4a3d", width=11)],
          transform="translate(110,158) rotate(-76)"),
        path("M104,126 C112,116 126,112 134,120 C140,128 132,140 120,146 C112,148 104,140 104,126 Z",
             fill=fur),
        ellipse(124, 124, 8, 6, fill=muzzle, stroke=None),
        # drips falling from the brush
        path("M137,80 c-2,6 -2,10 1,10 c3,0 3,-4 -1,-10 Z", fill="#ff4a3d", sw=1.6),
        path("M141,98 c-2,5 -2,8 1,8 c3,0 3,-3 -1,-8 Z", fill="#ff4a3d", sw=1.6),
        path("M135,68 c2,4 3,9 2,12", stroke="#ff4a3d", sw=2.4),
        path("M142,60 c-2,6 -2,10 1,10 c3,0 3,-4 -1,-10 Z", fill="#3b8ef0", sw=1.6),
        path("M146,40 c-2,5 -2,8 1,8 c3,0 3,-3 -1,-8 Z", fill="#ffe14d", sw=1.6),
        # splashes in the air
        circle(140, 20, 4, fill="#5ccf62", sw=1.6),
        circle(150, 84, 3, fill="#ff8fd0", sw=1.4),
        circle(18, 110, 4, fill="#ffe14d", sw=1.6),
        circle(12, 84, 3, fill="#3b8ef0", sw=1.4),
    ]
    return svg(w, h, d, parts)


@picture("img31", 522, 265)
def img31(w, h):
    # the frame shows the top 257 rows: the pyramid stands on row 246
    dark, light = "#1e7b34", "#7fd35a"
    widths = [16, 6, 11, 4, 14, 8, 5, 12, 7, 10, 4, 9, 6, 8]
    parts = []
    bottom = 246
    apex = 14
    y = bottom
    lines = []
    for i in range(60):
        t = widths[i % len(widths)]
        cy = y - t / 2
        half = max(8.0, 248 * (cy - apex) / (bottom - apex))
        col = dark if i % 2 == 0 else light
        lines.append((cy, half, t, col))
        y = y - t - 5
        if y - widths[(i + 1) % len(widths)] < apex:
            break
    for cy, half, t, col in lines:
        parts.append(line(261 - half, cy, 261 + half, cy, stroke=col, sw=t))
    return svg(w, h, None, parts)


def bricks(x, y, w, h, seed, row=14, brick=28, base=(178, 172, 190)):
    """Stone texture of a rectangular wall: rows of bricks with mortar between."""
    rnd = random.Random(seed)
    parts = [rect(x, y, w, h, fill="#8d8799", stroke=None)]
    yy = y
    r = 0
    while yy < y + h - 0.5:
        rh = min(row, y + h - yy)
        xx = x - (brick / 2 if r % 2 else 0)
        while xx < x + w - 0.5:
            x0 = max(x, xx)
            x1 = min(x + w, xx + brick)
            if x1 - x0 > 2:
                k = rnd.uniform(-18, 18)
                col = "#%02x%02x%02x" % tuple(int(max(0, min(255, c + k))) for c in base)
                parts.append(rect(x0 + 1, yy + 1, x1 - x0 - 2, rh - 2, rx="2",
                                  fill=col, stroke=None))
            xx += brick
        yy += row
        r += 1
    return parts


def crenels(x, y, w, teeth, th=18):
    """Outline of battlements on top of a wall from x to x+w at height y."""
    tw = w / (2 * teeth - 1)
    d = "M%s,%s" % (n(x), n(y + th))
    for i in range(teeth):
        x0 = x + 2 * i * tw
        d += " L%s,%s L%s,%s L%s,%s" % (n(x0), n(y), n(x0 + tw), n(y), n(x0 + tw), n(y + th))
        if i < teeth - 1:
            d += " L%s,%s" % (n(x0 + 2 * tw), n(y + th))
    d += " Z"
    return d


# The opaque white answer labels of question 9 lie over the picture's top-left
# corner: answer 3 over x < 169, y < 20 and answer 4 over x < 122, y < 26 (as
# rendered; their design sizes give 172 and 122).  A white cloud bank fills that
# corner, so the labels merge into it; its scalloped edge keeps 9 px or more
# outside them, and its other edges run off the picture.
CLOUD_BANK_EDGE = [(0, 70), (46, 60), (94, 54), (136, 44), (172, 34), (198, 18), (214, 0)]
ANSWER_LABELS_OVER_IMG17 = [(169, 20), (122, 26)]   # right and bottom edges, from x 0, y 0


def _clear_of_labels(pts, margin):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        for k in range(21):
            x, y = x0 + (x1 - x0) * k / 20.0, y0 + (y1 - y0) * k / 20.0
            for right, bottom in ANSWER_LABELS_OVER_IMG17:
                gap = math.hypot(max(0, x - right), max(0, y - bottom))
                assert gap >= margin, "cloud bank line at %.0f,%.0f too near a label" % (x, y)


def _scallops(pts, inset, bulge):
    """Quadratic arcs between the points, each bulging away from the corner,
    the whole line moved inset pixels towards the corner."""
    d = ""
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        L = math.hypot(x1 - x0, y1 - y0)
        nx, ny = (y1 - y0) / L, -(x1 - x0) / L
        if nx * (x0 + x1) + ny * (y0 + y1) < 0:
            nx, ny = -nx, -ny
        mx, my = (x0 + x1) / 2.0 + nx * (L * bulge - inset), (y0 + y1) / 2.0 + ny * (L * bulge - inset)
        d += " Q%s,%s %s,%s" % (n(mx), n(my), n(x1 - nx * inset), n(y1 - ny * inset))
    return d


def cloud_bank(col):
    # the scallops only bulge outwards, so the line through the edge points is
    # the bank's inner bound: it, and the shaded rim inside it, pass clear of
    # both labels
    rim = [(x - 4, y - 6) for x, y in CLOUD_BANK_EDGE]
    _clear_of_labels(CLOUD_BANK_EDGE, 9)
    _clear_of_labels(rim, 3)
    def shape(pts, bulge):
        return ("M-6,%s L%s,%s" % (n(pts[0][1]), n(pts[0][0]), n(pts[0][1])) +
                _scallops(pts, 0, bulge) + " L%s,-6 L-6,-6 Z" % n(pts[-1][0]))
    # a pale blue shade along the edge, white within
    return (path(shape(CLOUD_BANK_EDGE, 0.45), fill="#d6ecfb", stroke=col, sw=3) +
            path(shape(rim, 0.3), fill="#ffffff", stroke=None))


@picture("img17", 595, 388)
def img17(w, h):
    # rows below 353 are cut off by the frame, and the two lowest answers lie
    # over the top-left corner: the castle keeps clear of both
    OUT = "#1c1a22"
    parts = [
        rect(0, 0, w, h, fill="#8fd3ff", stroke=None),
        # sun and clouds
        circle(552, 46, 26, fill="#ffe14d", stroke=OUT, sw=3),
        cloud_bank(OUT),
        path("M524,140 q8,-14 24,-6 q12,-12 26,0 q14,0 10,12 l-56,0 q-10,-2 -4,-6 Z",
             fill="#ffffff", stroke=OUT, sw=3),
        # hills
        path("M0,300 C120,262 240,292 300,296 C380,300 470,260 595,290 L595,388 L0,388 Z",
             fill="#5ccf62", stroke=OUT, sw=3),
        path("M0,340 C100,318 200,334 300,330 C420,326 500,312 595,330 L595,388 L0,388 Z",
             fill="#3faa4a", stroke=OUT, sw=3),
    ]
    hills = parts
    parts = []
    # walls and towers with stone texture
    parts += bricks(196, 178, 208, 142, "wall")
    parts += bricks(116, 118, 80, 202, "lt")
    parts += bricks(404, 118, 80, 202, "rt")
    parts += bricks(254, 100, 92, 80, "keep", base=(196, 186, 170))
    # battlements (flat coloured) and outlines
    parts += [
        path(crenels(196, 160, 208, 7), fill="#b58fe8", stroke=OUT, sw=3),
        path(crenels(110, 100, 92, 4), fill="#ffb12b", stroke=OUT, sw=3),
        path(crenels(398, 100, 92, 4), fill="#ffb12b", stroke=OUT, sw=3),
        rect(196, 178, 208, 142, stroke=OUT, sw=3),
        rect(116, 118, 80, 202, stroke=OUT, sw=3),
        rect(404, 118, 80, 202, stroke=OUT, sw=3),
        rect(254, 100, 92, 80, stroke=OUT, sw=3),
        rect(110, 100, 92, 18, fill="#ffb12b", stroke=OUT, sw=3),
        rect(398, 100, 92, 18, fill="#ffb12b", stroke=OUT, sw=3),
        # roofs
        poly([(250, 100), (300, 34), (350, 100)], fill="#3b6fe0", stroke=OUT, sw=3),
        poly([(106, 100), (156, 40), (206, 100)], fill="#ff4a3d", stroke=OUT, sw=3),
        poly([(394, 100), (444, 40), (494, 100)], fill="#ff4a3d", stroke=OUT, sw=3),
        # flags
        line(300, 34, 300, 8, stroke=OUT, sw=3),
        poly([(300, 8), (326, 14), (300, 22)], fill="#ffe14d", stroke=OUT, sw=3),
        line(156, 40, 156, 16, stroke=OUT, sw=3),
        poly([(156, 16), (178, 22), (156, 28)], fill="#5ccf62", stroke=OUT, sw=3),
        line(444, 40, 444, 16, stroke=OUT, sw=3),
        poly([(444, 16), (466, 22), (444, 28)], fill="#5ccf62", stroke=OUT, sw=3),
        # gate
        path("M262,320 L262,262 C262,236 338,236 338,262 L338,320 Z", fill="#b8743a",
             stroke=OUT, sw=3),
        line(281, 246, 281, 320, stroke=OUT, sw=2.5),
        line(300, 241, 300, 320, stroke=OUT, sw=2.5),
        line(319, 246, 319, 320, stroke=OUT, sw=2.5),
        circle(310, 286, 4, fill="#ffe14d", stroke=OUT, sw=2),
        # path to the gate
        path("M262,320 L338,320 L372,388 L226,388 Z", fill="#f2d28c", stroke=OUT, sw=3),
    ]
    # windows
    def window(x, y, ww, hh, col):
        return path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
            n(x), n(y + hh), n(x), n(y + ww / 2), n(x), n(y - ww * 0.15),
            n(x + ww), n(y - ww * 0.15), n(x + ww), n(y + ww / 2), n(x + ww), n(y + hh)),
            fill=col, stroke=OUT, sw=3)
    parts += [
        window(142, 150, 28, 40, "#ffe14d"), window(142, 230, 28, 40, "#2f5fd0"),
        window(430, 150, 28, 40, "#ffe14d"), window(430, 230, 28, 40, "#2f5fd0"),
        window(286, 124, 28, 36, "#ff8fd0"),
        window(214, 214, 24, 34, "#ffe14d"), window(362, 214, 24, 34, "#ffe14d"),
    ]
    parts = hills + [g(parts, transform="translate(24,0)")]
    # flowers on the hill
    for (fx, fy, col) in [(60, 318, "#ff4a6e"), (96, 330, "#ffe14d"), (520, 312, "#ff8fd0"),
                          (552, 326, "#ffffff"), (470, 330, "#ff4a6e")]:
        parts.append(line(fx, fy, fx, fy + 14, stroke=OUT, sw=2.5))
        parts.append(flower_shape(fx, fy, 12, col, sw=2.2))
    return svg(w, h, None, parts)


# ---- a tiny scene description that can be asked "what colour is here?"

def _in_poly(x, y, P):
    inside = False
    j = len(P) - 1
    for i in range(len(P)):
        xi, yi = P[i]
        xj, yj = P[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def _seg_dist(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


class Scene:
    """Shapes listed back to front, each with a colour and a weight: thin
    parts get a higher weight so they survive when the scene becomes tiles."""

    def __init__(self, bg):
        self.bg = bg
        self.shapes = []

    def add(self, col, test, weight=1.0):
        self.shapes.append((col, test, weight))

    def circle(self, col, cx, cy, r, weight=1.0):
        self.add(col, lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, weight)

    def ellipse(self, col, cx, cy, rx, ry, weight=1.0):
        self.add(col, lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, weight)

    def poly(self, col, P, weight=1.0):
        self.add(col, lambda x, y: _in_poly(x, y, P), weight)

    def stroke(self, col, P, width, weight=2.0):
        segs = list(zip(P[:-1], P[1:]))
        self.add(col, lambda x, y: min(_seg_dist(x, y, a, b) for a, b in segs) <= width / 2,
                 weight)

    def band(self, col, cx, cy, r0, r1, weight=1.0):
        self.add(col, lambda x, y: y <= cy and r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1,
                 weight)

    def top(self, x, y):
        for col, test, wgt in reversed(self.shapes):
            if test(x, y):
                return col, wgt
        return self.bg, 0.6

    def tile(self, x, y, size, sub=4):
        votes = {}
        for i in range(sub):
            for j in range(sub):
                col, wgt = self.top(x + (i + 0.5) * size / sub, y + (j + 0.5) * size / sub)
                votes[col] = votes.get(col, 0) + wgt
        return max(votes.items(), key=lambda kv: kv[1])[0]


def mosaic(scene, w, h, size):
    """The scene laid out in square tiles with light grout and a little bevel."""
    cols, rows = int(math.ceil(w / size)), int(math.ceil(h / size))
    grid = [[scene.tile(c * size, r * size, size) for c in range(cols)] for r in range(rows)]
    parts = []
    for r in range(rows):
        c = 0
        while c < cols:
            col = grid[r][c]
            c2 = c
            while c2 + 1 < cols and grid[r][c2 + 1] == col:
                c2 += 1
            parts.append(el("rect", x=str(c * size), y=str(r * size),
                            width=str((c2 - c + 1) * size), height=str(size), fill=col))
            c = c2 + 1
    # thin, half-transparent grout and a faint shadow inside each tile: at 1x
    # the drawing, not the grid, is what the eye meets
    lo = " ".join("M0,%s H%d" % (n(r * size - 1.5), w) for r in range(1, rows + 1)) + " " + \
        " ".join("M%s,0 V%d" % (n(c * size - 1.5), h) for c in range(1, cols + 1))
    grout = " ".join("M0,%s H%d" % (n(r * size + 0.5), w) for r in range(rows + 1)) + " " + \
        " ".join("M%s,0 V%d" % (n(c * size + 0.5), h) for c in range(cols + 1))
    parts.append(path(lo, stroke="#000000", sw=1, stroke_opacity="0.1",
                      stroke_linecap="butt"))
    parts.append(path(grout, stroke="#ffffff", sw=1, stroke_opacity="0.4",
                      stroke_linecap="butt"))
    return parts


def mosaic_girl(sc, cx, top, hair, dress, shoes, left_hand, right_hand, plaits):
    """A child's drawing of a girl: round head, triangle dress, stick arms and legs."""
    skin = "#f2a774"
    k = 1.45
    def P(x, y):
        return (cx + x * k, top + y * k)
    for lx in (-8, 8):
        sc.stroke(skin, [P(lx, 76), P(lx, 100)], 10, 3)
        sc.ellipse(shoes, P(lx * 1.3, 101)[0], P(0, 101)[1], 9, 6, 2)
    sh = P(0, 38)
    sc.stroke(skin, [(sh[0] - 10, sh[1]), left_hand], 10, 3)
    sc.stroke(skin, [(sh[0] + 10, sh[1]), right_hand], 10, 3)
    for hx, hy in (left_hand, right_hand):
        sc.circle(skin, hx, hy, 6)
    sc.poly(dress, [P(0, 30), P(-24, 78), P(24, 78)])
    sc.poly(darker(dress, 0.85), [P(-22, 72), P(22, 72), P(24, 78), P(-24, 78)], 1.5)
    sc.circle(hair, P(0, 14)[0], P(0, 14)[1], 17 * k)
    if plaits:
        for sx in (-1, 1):
            sc.poly(hair, [P(sx * 14, 14), P(sx * 26, 40), P(sx * 10, 30)])
            sc.circle("#ff3b30", P(sx * 20, 30)[0], P(sx * 20, 30)[1], 4, 3)
    else:
        for sx in (-1, 1):
            sc.circle(hair, P(sx * 17, 18)[0], P(sx * 17, 18)[1], 7 * k)
    sc.circle(skin, P(0, 18)[0], P(0, 18)[1], 13 * k)
    sc.poly(hair, [P(-14, 8), P(14, 8), P(10, 2), P(-10, 2)])
    # the face laid out on the 8 px tiles (the girl's middle stands on a tile edge): each
    # eye one dark tile, two tiles apart, and a smile of two tiles with its corners one
    # row up, under the eyes
    t = 8
    row = t * round(P(0, 15)[1] / t) + t / 2
    for dx, dy, col in ((-1.5, 0, "#2b2735"), (1.5, 0, "#2b2735"), (-1.5, 1, "#c8324c"),
                        (1.5, 1, "#c8324c"), (-0.5, 2, "#c8324c"), (0.5, 2, "#c8324c")):
        sc.circle(col, cx + dx * t, row + dy * t, 2.6, 8)


@picture("img28", 391, 293)
def img28(w, h):
    sc = Scene("#8fd0fb")
    # the rainbow: one even arch over the two girls, from a cloud at its left foot to one at
    # its right, low enough at the sides to leave the corners to the sun and the kite
    rx, ry = 195, 290
    for i, col in enumerate(["#ff3b30", "#ff9500", "#ffd60a", "#34c759", "#5ac8fa",
                             "#1f5fd0", "#8e44c4"]):
        sc.band(col, rx, ry, 250 - 9 * (i + 1), 250 - 9 * i)
    # sun in the corner
    sc.circle("#ffd21f", 18, 18, 16)
    for k in range(5):
        a = k * math.pi / 8 + 0.05
        sc.stroke("#ffd21f", [(18 + 22 * math.cos(a), 18 + 22 * math.sin(a)),
                              (18 + 31 * math.cos(a), 18 + 31 * math.sin(a))], 5)
    # a cloud over each foot of the rainbow
    for cx, cy in ((30, 150), (361, 150)):
        sc.ellipse("#ffffff", cx, cy, 32, 14)
        sc.circle("#ffffff", cx - 11, cy - 10, 13)
        sc.circle("#ffffff", cx + 10, cy - 13, 15)
    # grass with flowers
    sc.poly("#4cc25a", [(0, 244), (80, 236), (160, 244), (240, 234), (320, 240),
                        (391, 236), (391, 293), (0, 293)])
    for fx, fy, col in ((24, 262, "#ff3b30"), (60, 280, "#ffd60a"), (310, 270, "#ff6fae"),
                        (356, 282, "#ff3b30"), (372, 256, "#ffd60a"), (86, 256, "#ffffff")):
        sc.circle(col, fx, fy, 6, 1.5)
        sc.circle("#ffd60a" if col != "#ffd60a" else "#ff9500", fx, fy, 2, 3)
    # the kite high in the open corner, above the hand that holds it, in two
    # colours the rainbow does not have; its tail flies to the right
    kx, ky, top, bottom, half = 352, 42, 28, 36, 27
    navy, pink = "#22307a", "#e0218a"
    sc.poly(pink, [(kx, ky - top), (kx + half, ky), (kx, ky)], 1.5)
    sc.poly(navy, [(kx, ky - top), (kx, ky), (kx - half, ky)], 1.5)
    sc.poly(navy, [(kx + half, ky), (kx, ky + bottom), (kx, ky)], 1.5)
    sc.poly(pink, [(kx - half, ky), (kx, ky), (kx, ky + bottom)], 1.5)
    tail = [(kx, ky + bottom), (kx + 14, ky + bottom + 8), (kx + 24, ky + bottom - 2),
            (kx + 36, ky + bottom + 6)]
    sc.stroke("#2b2735", tail, 3, 2.5)
    for (bx, by), col in zip(tail[1:], ("#ffffff", "#ffd60a", "#ffffff")):
        sc.circle(col, bx, by, 5.5, 2.5)
    # two girls; the one on the right holds the kite string
    mosaic_girl(sc, 112, 118, "#7a4621", "#ff6fae", "#d8342c", (74, 150), (162, 186), False)
    mosaic_girl(sc, 208, 118, "#ffb300", "#9b4fd1", "#1f5fd0", (178, 186), (248, 146), True)
    # the string a line of dark tiles from the hand up to the kite
    sc.stroke("#2b2735", [(248, 144), (kx, ky + bottom)], 5, 8)
    parts = mosaic(sc, w, h, 8)
    return svg(w, h, None, parts, bg="#f4efe6")


# ---- sea creature stamps: each drawn once in its own coordinates, facing right

def fish_stamp(body, fin, stripe="#ffffff"):
    return [
        path("M-26,0 L-44,-16 C-40,-6 -40,6 -44,16 Z", fill=fin),
        path("M-6,-16 C0,-28 14,-28 18,-16 Z", fill=fin),
        path("M-4,14 C2,22 10,22 12,14 Z", fill=fin, sw=2),
        path("M-30,0 C-22,-22 18,-24 30,-4 C32,0 32,2 30,4 C18,24 -22,22 -30,0 Z", fill=body),
        path("M-8,-17 C-14,-6 -14,6 -8,17 M6,-18 C0,-6 0,6 6,18", stroke=stripe, sw=4),
        path("M-8,-17 C-14,-6 -14,6 -8,17 M6,-18 C0,-6 0,6 6,18", stroke=INK, sw=1.2,
             stroke_opacity="0.4"),
        path("M-30,0 C-22,-22 18,-24 30,-4 C32,0 32,2 30,4 C18,24 -22,22 -30,0 Z"),
        eye(19, -4, 5.5, (0.3, 0), sw=1.8),
        path("M27,6 q-3,2 -6,1", sw=1.6),
        ellipse(-16, -8, 5, 2.5, fill="#ffffff", stroke=None, opacity="0.5", rot=-25),
    ]


def seahorse_stamp(body, fin):
    outline = ("M10,-28 C18,-32 26,-28 27,-22 L40,-20 C42,-18 42,-14 40,-13 L25,-12 "
               "C22,-6 25,2 23,10 C21,20 13,26 11,32 C9,38 13,44 19,42 C24,40 23,33 18,34 "
               "C12,36 4,32 6,22 C8,12 1,4 -1,-5 C-3,-15 2,-25 10,-28 Z")
    return [
        path("M-1,-4 C-12,-8 -14,8 -4,12 C-2,6 -1,2 -1,-4 Z", fill=fin, sw=2),
        path(outline, fill=body),
        path("M20,-6 q-4,0 -6,2 M21,2 q-4,0 -6,2 M19,10 q-4,0 -6,2 M15,18 q-4,0 -5,2",
             stroke=darker(body, 0.7), sw=1.6),
        path("M8,-28 L6,-36 L12,-30 L14,-38 L17,-30", fill=fin, sw=1.8),
        eye(17, -20, 4.5, (0.3, 0), sw=1.6),
        ellipse(6, 8, 2.5, 6, fill="#ffffff", stroke=None, opacity="0.45", rot=15),
    ]


def lionfish_stamp():
    parts = []
    # long striped spines on the back
    for i, a in enumerate(range(-150, -20, 16)):
        r = math.radians(a)
        x0, y0 = 8 * math.cos(r), -6 + 6 * math.sin(r)
        x1, y1 = x0 + 36 * math.cos(r), y0 + 34 * math.sin(r)
        parts.append(path("M%s,%s L%s,%s" % (n(x0), n(y0), n(x1), n(y1)), stroke=INK, sw=3.2))
        parts.append(path("M%s,%s L%s,%s" % (n(x0), n(y0), n(x1), n(y1)),
                          stroke="#ffffff" if i % 2 else "#ff6a3d", sw=1.6))
    # fan-like pectoral fins below
    for i, a in enumerate(range(110, 200, 18)):
        r = math.radians(a)
        x1, y1 = 46 * math.cos(r), 8 + 40 * math.sin(r)
        parts.append(path("M0,6 L%s,%s L%s,%s Z" % (
            n(x1 - 6 * math.sin(r)), n(y1 + 6 * math.cos(r)),
            n(x1 + 6 * math.sin(r)), n(y1 - 6 * math.cos(r))),
            fill="#ffd0b8" if i % 2 else "#e8432c", sw=1.8))
    body = "M-34,0 C-24,-20 20,-22 34,-2 C36,2 34,6 30,8 C14,22 -22,20 -34,0 Z"
    parts += [
        path("M-30,0 L-46,-12 L-42,0 L-46,12 Z", fill="#e8432c"),
        path(body, fill="#fff1e6"),
        path("M-20,-12 C-24,-2 -24,6 -20,14 L-14,15 C-18,6 -18,-4 -14,-15 Z "
             "M-4,-17 C-8,-4 -8,8 -4,17 L2,17 C-2,6 -2,-4 2,-17 Z "
             "M12,-16 C8,-4 8,8 12,14 L18,12 C14,4 14,-6 18,-14 Z",
             fill="#e8432c", stroke=None),
        path(body),
        eye(22, -4, 5, (0.3, 0), sw=1.8),
        path("M31,5 q-4,2 -7,0", sw=1.6),
    ]
    return parts


def shrimp_stamp(col="#ff8a6a"):
    parts = [
        path("M30,-6 C46,-24 60,-30 72,-28", stroke=INK, sw=1.6),
        path("M30,-4 C48,-14 60,-14 70,-8", stroke=INK, sw=1.6),
        path("M-30,6 L-42,-2 L-40,8 L-44,18 Z", fill=col, sw=2),
    ]
    segs = [(-24, 6, 7), (-14, 2, 9), (-2, -1, 10), (11, -2, 11), (24, -3, 12)]
    for i, (x, y, r) in enumerate(segs):
        parts.append(ellipse(x, y, r, r * 0.85, fill=col, sw=2))
        parts.append(path("M%s,%s q4,-6 0,-%s" % (n(x - r * 0.5), n(y + r * 0.6), n(r * 1.2)),
                          stroke=darker(col, 0.75), sw=1.4))
    for x in (-10, 0, 10, 20):
        parts.append(path("M%d,8 l-3,9" % x, sw=2))
    parts += [
        path("M28,-10 L38,-8 L30,-2 Z", fill=col, sw=1.8),
        circle(28, -8, 3.5, fill="#1a1720", stroke=None),
        circle(27, -9, 1.2, fill="#ffffff", stroke=None),
        ellipse(2, -6, 6, 2.5, fill="#ffffff", stroke=None, opacity="0.5"),
    ]
    return parts


def seaweed(x, base, height, col, zig=9, step=16, width=9):
    pts_ = [(x, base)]
    y = base
    s = 1
    while y > base - height:
        y -= step
        pts_.append((x + s * zig, y))
        s = -s
    d = "M" + " L".join("%s,%s" % (n(a), n(b)) for a, b in pts_)
    return [path(d, stroke=INK, sw=width + 4, stroke_linejoin="round"),
            path(d, stroke=col, sw=width, stroke_linejoin="round"),
            path(d, stroke=lighter(col, 0.35), sw=width * 0.3, stroke_linejoin="round",
                 opacity="0.8")]


def placed(parts, x, y, s=1.0, flip=False, rot=0):
    tr = "translate(%s,%s)" % (n(x), n(y))
    if rot:
        tr += " rotate(%s)" % n(rot)
    tr += " scale(%.3f,%.3f)" % (-s if flip else s, s)
    return g(parts, transform=tr)


@picture("img30", 455, 351)
def img30(w, h):
    d = Defs()
    water = d.lin([(0, "#6fd6ff"), (0.6, "#2a93d6"), (1, "#1c6fb8")], 0, 0, 0, 1)
    sand = d.lin([(0, "#ffe2a0"), (1, "#e8b860")], 0, 0, 0, 1)
    parts = [rect(0, 0, w, h, fill=water, stroke=None)]
    for x0 in (40, 150, 280, 380):
        parts.append(poly([(x0, 0), (x0 + 40, 0), (x0 - 20, 300), (x0 - 70, 300)],
                          fill="#ffffff", stroke=None, opacity="0.10"))
    parts += [
        path("M0,312 C60,300 120,316 200,308 C280,300 360,314 455,304 L455,351 L0,351 Z",
             fill=sand),
        ellipse(60, 332, 10, 5, fill="#c9b8a6", sw=2),
        ellipse(250, 338, 8, 4, fill="#b8c4d4", sw=2),
        ellipse(380, 334, 12, 5, fill="#d6b8a6", sw=2),
    ]
    for x, hh, col in ((20, 230, "#2e9c3a"), (64, 150, "#5ccf62"), (176, 200, "#2e9c3a"),
                       (232, 120, "#8ad94a"), (300, 170, "#5ccf62"), (352, 260, "#2e9c3a"),
                       (436, 190, "#8ad94a")):
        parts += seaweed(x, 318, hh, col)
    # bubbles
    for bx, by, br in ((98, 40, 6), (106, 22, 4), (92, 10, 3), (262, 96, 5), (270, 78, 3.5),
                       (410, 40, 6), (402, 20, 4), (160, 250, 4), (168, 234, 3)):
        parts.append(circle(bx, by, br, fill="#ffffff", stroke="#ffffff", sw=1.5,
                            fill_opacity="0.25"))
        parts.append(circle(bx - br * 0.35, by - br * 0.35, br * 0.3, fill="#ffffff",
                            stroke=None))
    # the stamps
    parts += [
        placed(fish_stamp("#ff8a1f", "#e8601a"), 128, 70, 1.15),
        placed(fish_stamp("#ffd21f", "#f2a90c"), 236, 164, 0.6),
        placed(fish_stamp("#ffd21f", "#f2a90c"), 262, 142, 0.55),
        placed(fish_stamp("#ffd21f", "#f2a90c"), 270, 186, 0.5),
        placed(fish_stamp("#4b98f5", "#1f63c7", "#ffe14d"), 360, 56, 1.0, flip=True),
        placed(fish_stamp("#ff6fae", "#d63d86"), 80, 204, 0.8, flip=True),
        placed(seahorse_stamp("#ffb12b", "#ff8a1f"), 214, 238, 1.1),
        placed(seahorse_stamp("#b58fe8", "#8e5fd1"), 404, 150, 0.9, flip=True),
        placed(lionfish_stamp(), 332, 238, 1.0, flip=True),
        placed(lionfish_stamp(), 104, 136, 0.7),
        placed(shrimp_stamp(), 132, 296, 0.8, rot=-6),
        placed(shrimp_stamp("#ff6f91"), 300, 300, 0.75, flip=True, rot=4),
        placed(shrimp_stamp(), 420, 292, 0.6, flip=True),
    ]
    return svg(w, h, d, parts)


# ---- table scene for the before/after stamp pictures

def table_room(d):
    wall = d.lin([(0, "#fff6d8"), (1, "#ffe9b0")], 0, 0, 0, 1)
    floor = d.lin([(0, "#d9a066"), (1, "#b97a3e")], 0, 0, 0, 1)
    cloth = "#7fc8ff"
    parts = [
        rect(0, 0, 240, 170, fill=wall, stroke=None),
        path("M0,20 L240,20 M0,60 L240,60 M0,100 L240,100", stroke="#ffd98a", sw=1.5),
        rect(0, 134, 240, 36, fill=floor, stroke=None),
        line(0, 134, 240, 134, sw=2),
        path("M60,134 L40,170 M120,134 L120,170 M180,134 L200,170", stroke="#a4672f", sw=1.5),
        # table legs
        rect(34, 116, 9, 46, fill="#a4672f", sw=2),
        rect(197, 116, 9, 46, fill="#a4672f", sw=2),
    ]
    # tablecloth with scalloped hem
    hem = "M16,104 L224,104 L224,124"
    x = 224
    while x > 16:
        hem += " Q%s,%s %s,124" % (n(x - 6.5), 132, n(x - 13))
        x -= 13
    hem += " L16,104 Z"
    parts += [
        path(hem, fill=cloth),
        path("M16,104 L224,104", stroke="#ffffff", sw=3, opacity="0.8"),
        ellipse(120, 104, 104, 6, fill="#a8dcff"),
    ]
    for cx in range(30, 220, 26):
        parts.append(circle(cx, 116, 3, fill="#ffffff", stroke=None, opacity="0.9"))
    return parts


def vase_with_flowers(x, y):
    """Vase standing on (x, y)."""
    parts = [
        path("M%s,%s C%s,%s %s,%s %s,%s" % (n(x), n(y - 30), n(x - 14), n(y - 52),
                                           n(x - 26), n(y - 60), n(x - 30), n(y - 64)),
             stroke="#2e9c3a", sw=2.5),
        path("M%s,%s C%s,%s %s,%s %s,%s" % (n(x), n(y - 30), n(x + 4), n(y - 60),
                                           n(x + 2), n(y - 70), n(x + 2), n(y - 80)),
             stroke="#2e9c3a", sw=2.5),
        path("M%s,%s C%s,%s %s,%s %s,%s" % (n(x), n(y - 30), n(x + 14), n(y - 50),
                                           n(x + 24), n(y - 58), n(x + 30), n(y - 62)),
             stroke="#2e9c3a", sw=2.5),
        path("M%s,%s c-10,-4 -14,-12 -10,-16 c6,2 10,8 10,16 Z" % (n(x - 2), n(y - 40)),
             fill="#5ccf62", sw=1.8),
        flower_shape(x - 30, y - 66, 16, "#ff4a6e", sw=1.8),
        flower_shape(x + 2, y - 82, 16, "#ffd21f", sw=1.8),
        flower_shape(x + 30, y - 64, 15, "#b58fe8", sw=1.8),
        # the vase
        path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
            n(x - 7), n(y - 34), n(x - 8), n(y - 26), n(x - 16), n(y - 16), n(x - 12), n(y),
            n(x + 12), n(y), n(x + 16), n(y - 16), n(x + 8), n(y - 26), n(x + 7), n(y - 34)),
            fill="#ff8a1f"),
        ellipse(x, y - 34, 8, 3, fill="#e8601a", sw=2),
        path("M%s,%s q-4,8 -2,16" % (n(x - 8), n(y - 20)), stroke="#ffffff", sw=2.2,
             opacity="0.7"),
    ]
    return parts


def teapot(x, y):
    return [
        path("M%s,%s C%s,%s %s,%s %s,%s" % (n(x + 14), n(y - 14), n(x + 24), n(y - 16),
                                           n(x + 26), n(y - 28), n(x + 32), n(y - 30)),
             stroke=INK, sw=6),
        path("M%s,%s C%s,%s %s,%s %s,%s" % (n(x + 14), n(y - 14), n(x + 24), n(y - 16),
                                           n(x + 26), n(y - 28), n(x + 32), n(y - 30)),
             stroke="#ff6fae", sw=3),
        path("M%s,%s C%s,%s %s,%s %s,%s" % (n(x - 14), n(y - 24), n(x - 26), n(y - 26),
                                           n(x - 26), n(y - 8), n(x - 14), n(y - 8)),
             stroke=INK, sw=6),
        path("M%s,%s C%s,%s %s,%s %s,%s" % (n(x - 14), n(y - 24), n(x - 26), n(y - 26),
                                           n(x - 26), n(y - 8), n(x - 14), n(y - 8)),
             stroke="#ff6fae", sw=3),
        path("M%s,%s C%s,%s %s,%s %s,%s Z" % (n(x - 17), n(y), n(x - 24), n(y - 26),
                                             n(x + 24), n(y - 26), n(x + 17), n(y)),
             fill="#ff6fae"),
        ellipse(x, y - 21, 10, 3, fill="#e23a74", sw=2),
        circle(x, y - 26, 3.5, fill="#ffd21f", sw=1.8),
        circle(x - 6, y - 10, 3, fill="#ffffff", stroke=None),
        circle(x + 5, y - 8, 2.5, fill="#ffffff", stroke=None),
    ]


def cup(x, y, col):
    return [
        ellipse(x, y - 1, 13, 3, fill="#ffffff", sw=1.8),
        path("M%s,%s c6,-2 8,6 1,8" % (n(x + 7), n(y - 12)), stroke=INK, sw=4),
        path("M%s,%s c6,-2 8,6 1,8" % (n(x + 7), n(y - 12)), stroke=col, sw=2),
        path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
            n(x - 9), n(y - 15), n(x + 9), n(y - 15), n(x + 9), n(y - 4), n(x - 9), n(y - 4),
            n(x - 9), n(y - 15)), fill=col, sw=2),
        ellipse(x, y - 15, 9, 2.5, fill="#8a5429", sw=1.5),
        path("M%s,%s q-3,-4 0,-8 M%s,%s q3,-4 0,-8" % (n(x - 3), n(y - 20), n(x + 3), n(y - 20)),
             stroke="#b8c4d4", sw=1.5),
    ]


def cake(x, y):
    return [
        rect(x - 17, y - 12, 34, 12, rx="2", fill="#f7d7a0", sw=2),
        rect(x - 14, y - 22, 28, 10, rx="2", fill="#ffb3cf", sw=2),
        path("M%s,%s q3,5 6,0 q3,5 6,0 q3,5 6,0 q3,5 6,0 q3,5 6,0" % (n(x - 15), n(y - 12)),
             fill="#ffffff", sw=1.5),
        line(x, y - 22, x, y - 30, stroke="#5ab8ff", sw=3),
        path("M%s,%s q-3,-4 0,-7 q3,3 0,7 Z" % (n(x), n(y - 30)), fill="#ffb300", sw=1.2),
        circle(x - 8, y - 25, 2.5, fill="#e8322c", sw=1.2),
        circle(x + 8, y - 25, 2.5, fill="#e8322c", sw=1.2),
    ]


def fruit_bowl(x, y):
    return [
        circle(x - 8, y - 14, 7, fill="#e8322c", sw=2),
        circle(x + 7, y - 14, 7, fill="#5ccf62", sw=2),
        path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            n(x - 12), n(y - 16), n(x - 8), n(y - 30), n(x + 8), n(y - 30), n(x + 14), n(y - 22),
            n(x + 8), n(y - 26), n(x - 6), n(y - 24), n(x - 12), n(y - 16)), fill="#ffe14d", sw=2),
        circle(x, y - 18, 6, fill="#ff8a1f", sw=2),
        path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
            n(x - 16), n(y - 12), n(x + 16), n(y - 12), n(x + 14), n(y), n(x - 14), n(y),
            n(x - 16), n(y - 12)), fill="#b58fe8", sw=2),
        line(x - 10, y - 8, x + 10, y - 8, stroke="#ffffff", sw=1.5, opacity="0.7"),
    ]


@picture("img25", 572, 178)
def img25(w, h):
    d = Defs()
    arrow = d.lin([(0, "#ffd21f"), (1, "#ff8a1f")], 0, 0, 1, 0)
    before = table_room(d) + vase_with_flowers(120, 102)

    def bigger(parts, x, y, k):
        # what was added is drawn larger than life, about its foot, so that it is seen at once
        return [g(parts, transform="translate(%s %s) scale(%s) translate(%s %s)" % (n(x), n(y), n(k), n(-x), n(-y)))]
    after = (table_room(d) + vase_with_flowers(120, 102) + bigger(teapot(54, 103), 54, 103, 1.4) +
             bigger(cake(164, 103), 164, 103, 1.45) + bigger(fruit_bowl(210, 103), 210, 103, 1.2) +
             bigger(cup(86, 113, "#ffffff"), 86, 113, 1.4) + bigger(cup(154, 113, "#ffffff"), 154, 113, 1.4))
    # tint the cups differently from the cloth
    after = [p.replace('fill="#ffffff" stroke="#2b2735" stroke-width="2"',
                       'fill="#ffe14d" stroke="#2b2735" stroke-width="2"') for p in after]
    parts = [
        g(before, transform="translate(6,4)"),
        rect(6, 4, 240, 170, rx="6", sw=3),
        g(after, transform="translate(326,4)"),
        rect(326, 4, 240, 170, rx="6", sw=3),
        path("M254,74 L292,74 L292,58 L320,89 L292,120 L292,104 L254,104 Z", fill=arrow, sw=3),
    ]
    return svg(w, h, d, parts)


def paint_program_screen(x, y, w, h):
    """A children's painting program on a screen of w x h at (x, y)."""
    parts = [
        rect(x, y, w, h, fill="#dff1ff", stroke=None),
        rect(x, y, w, 10, fill="#3b8ef0", stroke=None),
        circle(x + w - 6, y + 5, 2.5, fill="#ff4a3d", stroke=None),
        circle(x + w - 13, y + 5, 2.5, fill="#ffd21f", stroke=None),
        # tool column
        rect(x + 2, y + 12, 20, h - 30, rx="3", fill="#ffffff", stroke="#9fc4e8", sw=1),
    ]
    for i, col in enumerate(["#ff4a3d", "#ffb12b", "#5ccf62", "#3b8ef0", "#b58fe8", "#ff6fae"]):
        parts.append(rect(x + 5, y + 15 + i * 13, 14, 11, rx="2", fill=col, stroke=INK, sw=0.8))
    parts += [
        path("M%s,%s l8,-6" % (n(x + 8), n(y + 24)), stroke="#ffffff", sw=1.6),
        star_shape(x + 12, y + 33, 4, "#ffffff", sw=0.5),
        line(x + 8, y + 50, x + 16, y + 44, stroke="#ffffff", sw=1.5),
    ]
    # canvas with a picture being drawn
    cx0, cy0, cw, ch = x + 26, y + 13, w - 30, h - 32
    parts += [
        rect(cx0, cy0, cw, ch, fill="#ffffff", stroke="#9fc4e8", sw=1),
        path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s Z" % (
            n(cx0), n(cy0 + ch * 0.72), n(cx0 + cw * 0.3), n(cy0 + ch * 0.55),
            n(cx0 + cw * 0.6), n(cy0 + ch * 0.8), n(cx0 + cw), n(cy0 + ch * 0.66),
            n(cx0 + cw), n(cy0 + ch), n(cx0), n(cy0 + ch)), fill="#7ddc6a", stroke=None),
        circle(cx0 + cw * 0.8, cy0 + ch * 0.25, 9, fill="#ffd21f", stroke="#ffb300", sw=1.2),
        path("M%s,%s A%s,%s 0 0 1 %s,%s" % (n(cx0 + 8), n(cy0 + ch * 0.6), n(cw * 0.28),
                                           n(cw * 0.28), n(cx0 + 8 + cw * 0.56),
                                           n(cy0 + ch * 0.6)), stroke="#ff4a3d", sw=3),
        path("M%s,%s A%s,%s 0 0 1 %s,%s" % (n(cx0 + 12), n(cy0 + ch * 0.6), n(cw * 0.28 - 4),
                                           n(cw * 0.28 - 4), n(cx0 + 4 + cw * 0.56),
                                           n(cy0 + ch * 0.6)), stroke="#ffd21f", sw=3),
        path("M%s,%s A%s,%s 0 0 1 %s,%s" % (n(cx0 + 16), n(cy0 + ch * 0.6), n(cw * 0.28 - 8),
                                           n(cw * 0.28 - 8), n(cx0 + cw * 0.56),
                                           n(cy0 + ch * 0.6)), stroke="#3b8ef0", sw=3),
        # a flower the boy is drawing, and the brush pointer
        line(cx0 + cw * 0.62, cy0 + ch * 0.95, cx0 + cw * 0.62, cy0 + ch * 0.6,
             stroke="#2e9c3a", sw=2),
        flower_shape(cx0 + cw * 0.62, cy0 + ch * 0.55, 11, "#ff6fae", sw=0.8),
        path("M%s,%s l6,-10 l3,2 l-6,10 Z" % (n(cx0 + cw * 0.66), n(cy0 + ch * 0.5)),
             fill="#ffb12b", stroke=INK, sw=0.8),
        # little Kwibo helper in the corner
        ellipse(cx0 + 9, cy0 + ch - 9, 6, 7, fill="#22242c", stroke=None),
        ellipse(cx0 + 9, cy0 + ch - 7, 3.6, 4.6, fill="#ffffff", stroke=None),
        circle(cx0 + 9, cy0 + ch - 17, 5, fill="#22242c", stroke=None),
        circle(cx0 + 7.5, cy0 + ch - 17.5, 1.5, fill="#ffffff", stroke=None),
        circle(cx0 + 10.5, cy0 + ch - 17.5, 1.5, fill="#ffffff", stroke=None),
        path("M%s,%s l3,0 l-1.5,2.5 Z" % (n(cx0 + 7.5), n(cy0 + ch - 15)), fill="#ffb12b",
             stroke=None),
    ]
    # colour row
    cols = ["#000000", "#ffffff", "#ff4a3d", "#ff8a1f", "#ffd21f", "#5ccf62", "#1fa5d8",
            "#3b5fe0", "#9b4fd1", "#ff6fae", "#8a5429"]
    sw_ = (w - 8) / len(cols)
    for i, col in enumerate(cols):
        parts.append(rect(x + 4 + i * sw_, y + h - 15, sw_ - 2, 12, rx="2", fill=col,
                          stroke=INK, sw=0.8))
    return parts


@picture("img1", 400, 301)
def img1(w, h):
    # the frame shows the top 289 rows
    d = Defs()
    wall = d.lin([(0, "#e8f7ee"), (1, "#cdebd9")], 0, 0, 0, 1)
    desk_top = d.lin([(0, "#f2c48a"), (1, "#d99a57")], 0, 0, 0, 1)
    desk = d.lin([(0, "#c98a4b"), (1, "#9a6233")], 0, 0, 0, 1)
    bezel = d.lin([(0, "#4a5263"), (1, "#2b303b")], 0, 0, 0, 1)
    shirt = d.lin([(0, "#4b98f5"), (1, "#2a6fd0")], 0, 0, 0, 1)
    dress = d.lin([(0, "#ff8ac0"), (1, "#ef5a9e")], 0, 0, 0, 1)
    skin, skin_d = "#ffd3a8", "#f2b98a"
    parts = [
        rect(0, 0, w, h, fill=wall, stroke=None),
        # window behind the boy
        rect(12, 14, 86, 80, rx="4", fill="#ffffff", sw=2.5),
        rect(18, 20, 74, 68, fill="#9ad8ff", stroke=None),
        path("M26,50 q6,-10 16,-4 q8,-8 18,0 q10,0 8,8 l-38,0 q-8,-1 -4,-4 Z",
             fill="#ffffff", stroke=None),
        line(55, 20, 55, 88, sw=2.5), line(18, 54, 92, 54, sw=2.5),
        rect(18, 20, 74, 68, sw=2),
        # a child's drawing pinned to the wall
        g([rect(318, 14, 60, 44, fill="#ffffff", sw=2, transform="rotate(4 348 36)"),
           g([circle(336, 30, 7, fill="#ffd21f", stroke="#ffb300", sw=1.5),
              path("M324,52 L340,38 L352,48 L362,36 L374,52 Z", fill="#5ccf62", sw=1.5)],
             transform="rotate(4 348 36)"),
           circle(348, 16, 3, fill="#e8322c", sw=1.5)], transform="translate(0,-10)"),
        # chair back behind the boy
        rect(18, 128, 26, 80, rx="8", fill="#ff6a4a", sw=2.5),
        # monitor
        rect(216, 160, 24, 24, fill="#8e96a8", sw=2.5),
        path("M196,190 C196,180 260,180 260,190 Z", fill="#8e96a8", sw=2.5),
        rect(146, 34, 164, 128, rx="8", fill=bezel, sw=2.5),
    ]
    parts += paint_program_screen(154, 42, 148, 110)
    parts += [
        rect(154, 42, 148, 110, sw=1.5),
        circle(228, 157, 2, fill="#5ee06a", stroke=None),
    ]
    # boy: 3/4 view, turned to the screen
    boy = [
        # body and shirt
        path("M38,200 C36,168 44,148 66,144 L94,144 C112,148 120,170 118,200 Z", fill=shirt),
        path("M66,144 C70,152 88,152 94,144", fill="#ffffff", sw=2),
        # neck
        rect(72, 132, 16, 14, fill=skin_d, stroke=None),
        # head
        circle(80, 108, 30, fill=skin),
        ellipse(52, 114, 6, 9, fill=skin, sw=2.5),
        path("M52,110 q3,2 1,6", stroke=skin_d, sw=2),
        # hair
        path("M50,104 C46,78 70,70 88,74 C104,76 114,88 110,100 C102,92 90,92 82,86 "
             "C80,94 70,98 62,96 C58,100 56,106 56,110 Z", fill="#7a4621"),
        path("M84,74 C86,66 94,64 98,68", stroke="#7a4621", sw=4),
        path("M84,74 C86,66 94,64 98,68", sw=1.5),
        # face, looking at the screen
        eye(86, 108, 8, (0.45, 0.1)), eye(102, 107, 7, (0.45, 0.1)),
        path("M107,114 C113,114 115,120 109,122", fill=skin, sw=2),
        path("M90,126 q8,6 16,-2", sw=2.2),
        ellipse(78, 124, 6, 4, fill="#ff9fb0", stroke=None, opacity="0.8"),
        path("M82,94 q6,-4 12,-1 M100,93 q4,-2 9,0", sw=2),
        path("M56,168 C54,178 54,188 56,196", stroke="#2a6fd0", sw=2),
    ]
    parts += boy
    # desk
    parts += [
        path("M0,186 L400,186 L400,200 L0,200 Z", fill=desk_top, sw=2.5),
        rect(0, 200, w, 101, fill=desk, stroke=None),
        line(0, 200, 400, 200, sw=2.5),
        rect(150, 214, 104, 40, rx="4", fill="#b87a3e", sw=2.5),
        rect(190, 230, 24, 8, rx="4", fill="#ffd21f", sw=2),
        path("M20,230 L120,230 M280,240 L380,240", stroke="#b87a3e", sw=2),
        # keyboard
        path("M176,184 L282,184 L288,194 L170,194 Z", fill="#e4e9f0", sw=2),
        path("M180,187 L278,187 M177,190.5 L283,190.5", stroke="#9aa6b8", sw=1.4),
        # graphics tablet with pen lying across it
        path("M84,182 L160,182 L168,195 L76,195 Z", fill="#3a4356", sw=2.5),
        path("M92,184 L152,184 L157,193 L86,193 Z", fill="#56617a", stroke=None),
        path("M96,188 q14,-6 28,0 q10,4 20,-2", stroke="#8ec8ff", sw=1.5),
        # cup of pencils
        rect(290, 166, 18, 24, rx="3", fill="#ffd21f", sw=2.2),
        line(294, 166, 290, 148, stroke="#e8322c", sw=3.5),
        line(299, 166, 300, 144, stroke="#3b8ef0", sw=3.5),
        line(304, 166, 310, 150, stroke="#5ccf62", sw=3.5),
    ]
    # the boy's drawing arm, holding the pen on the tablet
    parts += [
        path("M100,150 C118,152 126,164 130,176 L120,182 C114,172 108,166 98,164 Z",
             fill=shirt),
        path("M120,176 C124,180 126,184 130,186 L138,182 C134,178 132,174 128,172 Z",
             fill=skin),
        path("M136,164 L124,190", stroke=INK, sw=5),
        path("M136,164 L124,190", stroke="#ff8a1f", sw=2.6),
        path("M126,186 L123,192", stroke="#c0c8d4", sw=2),
        ellipse(132, 182, 7, 6, fill=skin),
    ]
    # girl: clapping next to the screen
    girl = [
        path("M310,200 C306,168 312,140 330,132 L362,132 C380,140 388,168 384,200 Z",
             fill=dress),
        path("M334,132 L346,146 L358,132", fill="#ffffff", sw=2),
        rect(338, 120, 16, 14, fill=skin_d, stroke=None),
        # pigtails with bows
        path("M316,84 C300,86 294,108 300,124 C310,118 316,104 320,96 Z", fill="#ffb12b"),
        path("M376,84 C392,86 398,108 392,124 C382,118 376,104 372,96 Z", fill="#ffb12b"),
        path("M318,86 l-10,-8 l0,14 Z M318,86 l10,-8 l0,14 Z", fill="#e8322c", sw=1.8),
        path("M374,86 l-10,-8 l0,14 Z M374,86 l10,-8 l0,14 Z", fill="#e8322c", sw=1.8),
        circle(346, 94, 30, fill=skin),
        path("M316,92 C314,66 336,58 350,60 C368,62 380,74 376,92 C368,82 356,78 346,72 "
             "C340,80 328,84 316,92 Z", fill="#ffb12b"),
        eye(334, 96, 8, (-0.45, 0.05)), eye(356, 96, 8, (-0.45, 0.05)),
        path("M328,84 q5,-4 11,-1 M351,83 q5,-3 11,1", sw=2),
        path("M334,108 C338,122 354,122 358,108 Z", fill="#c2334a", sw=2),
        path("M339,115 q7,5 14,0 l-2,3 q-5,3 -10,0 Z", fill="#ff8fa3", stroke=None),
        ellipse(324, 108, 5.5, 3.5, fill="#ff9fb0", stroke=None, opacity="0.8"),
        ellipse(368, 108, 5.5, 3.5, fill="#ff9fb0", stroke=None, opacity="0.8"),
        # arms up in front, palms together
        path("M318,146 C306,160 310,176 324,178 L336,160 L328,156 Z", fill=dress),
        path("M374,146 C386,160 382,176 368,178 L356,160 L364,156 Z", fill=dress),
        path("M322,172 C330,170 338,160 342,148 L348,150 C346,164 336,176 326,180 Z",
             fill=skin),
        path("M370,172 C362,170 354,160 350,148 L344,150 C346,164 356,176 366,180 Z",
             fill=skin),
        ellipse(340, 146, 6, 9, fill=skin, rot=20),
        ellipse(352, 146, 6, 9, fill=skin, rot=-20),
        # clapping marks
        path("M326,136 l-8,-6 M324,146 l-10,0 M366,136 l8,-6 M368,146 l10,0",
             stroke="#ff8a1f", sw=2.5),
        star_shape(388, 132, 7, "#ffd21f", sw=1.8),
    ]
    parts += girl
    # the desk front hides the children's lower halves
    parts += [
        rect(0, 200, w, 101, fill=desk, stroke=None),
        line(0, 200, 400, 200, sw=2.5),
        rect(40, 212, 104, 34, rx="4", fill="#b87a3e", sw=2.5),
        rect(80, 225, 24, 8, rx="4", fill="#ffd21f", sw=2),
        rect(256, 212, 104, 34, rx="4", fill="#b87a3e", sw=2.5),
        rect(296, 225, 24, 8, rx="4", fill="#ffd21f", sw=2),
        star_shape(200, 232, 10, "#ffd21f", sw=2),
    ]
    parts = [parts[0], g(parts[1:], transform="translate(0,16)")]
    return svg(w, h, d, parts)


# ---------------------------------------------------------------- end of pictures


def main(argv):
    names = argv[1:] or sorted(PICTURES, key=lambda s: int(s[3:]))
    os.makedirs(OUT_DIR, exist_ok=True)
    for name in names:
        w, h, fn = PICTURES[name]
        random.seed(name)
        data = fn(w, h)
        with open(os.path.join(OUT_DIR, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(data)
        print("%s %dx%d %d bytes" % (name, w, h, len(data)))


if __name__ == "__main__":
    main(sys.argv)
