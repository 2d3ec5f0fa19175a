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
        path("M62,52 C74,56 76,70 68,80 C62,76 58,64 62,52 Z", fill=wing, sw=2.2),
        # feet
        path("M42,84 l-3,6 M42,84 l0,7 M42,84 l3,6", stroke="#f08a12", sw=2.4),
        path("M55,84 l-3,6 M55,84 l0,7 M55,84 l3,6", stroke="#f08a12", sw=2.4),
        # face
        ellipse(33, 58, 4, 2.6, fill="#ff8fa3", stroke=None, opacity="0.8"),
        eye(40, 48, 7.5, (0.1, 0.15)), eye(56, 48, 7.5, (0.1, 0.15)),
        path("M43,56 L55,56 L49,66 Z", fill=beak, sw=2),
        line(44.5, 59, 53.5, 59, sw=1.3),
    ]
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
