#!/usr/bin/env python3
"""Draws every picture that shows the Scribbix drawing program.

One set of parts (window frame, tool buttons and their icons, the colour
row, the hint line with the little penguin Kwibo and the stamps) is built
here once and put together into the screenshots and stamp pictures of the
quiz, so that all of them show the same program.

Run:  python3 assets/generators/scribbix.py   (writes into assets/pictures)
Only the Python standard library is used.  The SVG kept to the subset Qt
Svg renders: no filters, masks, clip paths or style sheets.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.normpath(os.path.join(HERE, '..', 'pictures'))

INK = '#1e1b2e'          # outline colour of everything
FONT = 'Andika'


def n(v):
    """A coordinate written short: 12, 12.5, -3.2."""
    s = '%.1f' % v
    s = s.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def ns(v):
    """A scale factor, kept to four figures."""
    return '%.4g' % v


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        if isinstance(v, float):
            v = n(v)
        out.append('%s="%s"' % (k, v))
    return ' '.join(out)


def esc(t):
    return t.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


class Svg:
    """Collects the drawing of one picture and its shared gradients."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = {}
        self.parts = []

    def add(self, s):
        self.parts.append(s)

    # -- gradients, registered once per file under a fixed name --
    def lin(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        if gid not in self.defs:
            st = ''.join('<stop offset="%s" stop-color="%s"/>' % (ns(o), c)
                         for o, c in stops)
            self.defs[gid] = ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                              '</linearGradient>' % (gid, ns(x1), ns(y1), ns(x2), ns(y2), st))
        return 'url(#%s)' % gid

    def rad(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        if gid not in self.defs:
            st = ''.join('<stop offset="%s" stop-color="%s"/>' % (ns(o), c)
                         for o, c in stops)
            fx = cx if fx is None else fx
            fy = cy if fy is None else fy
            self.defs[gid] = ('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s'
                              '</radialGradient>' % (gid, ns(cx), ns(cy), ns(r), ns(fx), ns(fy), st))
        return 'url(#%s)' % gid

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="%d" height="%d" viewBox="0 0 %d %d">\n' % (self.w, self.h, self.w, self.h))
        defs = '<defs>\n' + '\n'.join(self.defs[k] for k in sorted(self.defs)) + '\n</defs>\n' \
            if self.defs else ''
        return head + defs + '\n'.join(self.parts) + '\n</svg>\n'

    def save(self, rel):
        path = os.path.join(PICTURES, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as fh:
            fh.write(self.text())
        return path


# ---------------------------------------------------------------- primitives

def rect(x, y, w, h, rx=0, **kw):
    return '<rect %s/>' % attrs(dict(x=float(x), y=float(y), width=float(w), height=float(h),
                                     rx=float(rx) if rx else None, **kw))


def circle(cx, cy, r, **kw):
    return '<circle %s/>' % attrs(dict(cx=float(cx), cy=float(cy), r=float(r), **kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse %s/>' % attrs(dict(cx=float(cx), cy=float(cy), rx=float(rx),
                                        ry=float(ry), **kw))


def path(d, **kw):
    return '<path %s/>' % attrs(dict(d=d, **kw))


def poly(pts, **kw):
    return '<polygon %s/>' % attrs(dict(points=' '.join('%s,%s' % (n(a), n(b))
                                                        for a, b in pts), **kw))


def polyline(pts, **kw):
    return '<polyline %s/>' % attrs(dict(points=' '.join('%s,%s' % (n(a), n(b))
                                                         for a, b in pts), fill='none', **kw))


def line(x1, y1, x2, y2, **kw):
    return '<line %s/>' % attrs(dict(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2),
                                      **kw))


def text(x, y, s, size, fill=INK, anchor='start', weight=None, **kw):
    return '<text %s>%s</text>' % (attrs(dict(x=float(x), y=float(y), font_family=FONT,
                                               font_size=float(size), fill=fill,
                                               text_anchor=anchor if anchor != 'start' else None,
                                               font_weight=weight, **kw)), esc(s))


def group(body, transform=None, **kw):
    return '<g %s>%s</g>' % (attrs(dict(transform=transform, **kw)), body)


ROUND = dict(stroke_linejoin='round', stroke_linecap='round')


def stroke(sw, col=INK):
    """Outline attributes (round joins and caps come from the enclosing group)."""
    return dict(stroke=col, stroke_width=float(sw))


def star_pts(cx, cy, r1, r2, k=5, rot=-90):
    pts = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180.0 / k)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def shade(col, f):
    """Darker (f < 1) or lighter (f > 1) version of a #rrggbb colour."""
    r, g, b = int(col[1:3], 16), int(col[3:5], 16), int(col[5:7], 16)
    if f <= 1:
        r, g, b = r * f, g * f, b * f
    else:
        t = f - 1
        r, g, b = r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t
    return '#%02x%02x%02x' % (int(max(0, min(255, r))), int(max(0, min(255, g))),
                              int(max(0, min(255, b))))


def place(d, fn, x, y, size, rot=0, flip=False, outline=1.6, **opts):
    """Puts a stamp drawn in a 100x100 box at x,y with the given size.

    rot turns it about its centre, flip mirrors it, outline is the line
    width in picture pixels whatever the size."""
    s = size / 100.0
    tr = 'translate(%s,%s)' % (n(x + size / 2.0), n(y + size / 2.0))
    if rot:
        tr += ' rotate(%s)' % n(rot)
    tr += ' scale(%s,%s) translate(-50,-50)' % (ns(-s if flip else s), ns(s))
    d.add(group(fn(d, outline / s, **opts), transform=tr, **ROUND))


# ---------------------------------------------------------------- Kwibo

def kwibo(d, sw, wave=False, **_):
    """The mascot, standing, in a 100x100 box (feet at the bottom)."""
    body = '#232a3d'
    beak = '#ffb52e'
    o = []
    st = stroke(sw)
    # feet
    for fx in (36, 64):
        o.append(ellipse(fx, 94, 12, 5, fill='#ffa624', **st))
    # flippers behind the body
    if wave:
        o.append(ellipse(84, 44, 6.5, 15, fill=body, transform='rotate(35 84 44)', **st))
    else:
        o.append(ellipse(83, 64, 7, 17, fill=body, transform='rotate(-22 83 64)', **st))
    o.append(ellipse(17, 64, 7, 17, fill=body, transform='rotate(22 17 64)', **st))
    # head and body as one black shape
    sheen = d.lin('kw_black', [(0, '#3b4664'), (0.45, '#232a3d'), (1, '#161a27')], x1=0.2,
                  y1=0, x2=0.8, y2=1)
    o.append(circle(50, 30, 24, fill=body, **st))
    o.append(ellipse(50, 64, 30, 31, fill=sheen, **st))
    o.append(circle(50, 30, 24, fill=body))
    o.append(ellipse(50, 58, 26, 24, fill=body))
    o.append(ellipse(40, 16, 9, 4, fill='#4a5677', fill_opacity='0.7',
                     transform='rotate(-25 40 16)'))
    # white belly and face
    # (a band of black between them, so the face does not run into the belly)
    white = d.rad('kw_white', [(0, '#ffffff'), (0.75, '#ffffff'), (1, '#d9e2ee')], cy=0.4, r=0.6)
    o.append(ellipse(50, 72, 20, 20.5, fill=white, **stroke(sw * 0.6, '#9aa6b8')))
    o.append(path('M50 22 C43 14 28 17 28 31 C28 42 39 47 50 47 C61 47 72 42 72 31 '
                  'C72 17 57 14 50 22 Z', fill=white))
    # eyes
    for ex, px in ((41, 42.5), (59, 57.5)):
        o.append(ellipse(ex, 30, 7.5, 9, fill='#ffffff', **stroke(sw * 0.8)))
        o.append(circle(px, 32, 4.3, fill='#111118'))
        o.append(circle(px + 1.6, 30, 1.6, fill='#ffffff'))
    # cheeks
    o.append(ellipse(31, 42, 5, 3, fill='#ff8ca0', fill_opacity='0.75'))
    o.append(ellipse(69, 42, 5, 3, fill='#ff8ca0', fill_opacity='0.75'))
    # beak with a smile
    o.append(path('M41 40 Q50 35 59 40 Q55 49 50 49 Q45 49 41 40 Z', fill=beak, **st))
    o.append(path('M43 42 Q50 45 57 42', fill='none', **stroke(sw * 0.7, '#d0700a')))
    return ''.join(o)


# ---------------------------------------------------------------- stamps
# Each stamp draws in a 100x100 box; sw is the outline width in box units.

def ladybird(d, sw, **_):
    st = stroke(sw)
    o = []
    for y, dx in ((42, 0), (56, 4), (70, 0)):
        o.append(polyline([(30, y), (14 - dx, y - 6), (8 - dx, y + 2)], **stroke(sw * 1.3)))
        o.append(polyline([(70, y), (86 + dx, y - 6), (92 + dx, y + 2)], **stroke(sw * 1.3)))
    o.append(path('M44 16 Q38 4 30 6', fill='none', **stroke(sw * 1.2)))
    o.append(path('M56 16 Q62 4 70 6', fill='none', **stroke(sw * 1.2)))
    o.append(circle(30, 6, 3.2, fill=INK))
    o.append(circle(70, 6, 3.2, fill=INK))
    o.append(circle(50, 25, 14, fill='#24243a', **st))
    o.append(circle(44.5, 21, 3.5, fill='#ffffff'))
    o.append(circle(55.5, 21, 3.5, fill='#ffffff'))
    o.append(circle(45, 22, 1.6, fill=INK))
    o.append(circle(55, 22, 1.6, fill=INK))
    red = d.rad('lb_red', [(0, '#ff7a5c'), (0.6, '#f0302a'), (1, '#c41616')], cx=0.38, cy=0.35,
                r=0.7)
    o.append(circle(50, 58, 32, fill=red, **st))
    o.append(line(50, 27, 50, 90, **stroke(sw * 1.2)))
    for x, y, r in ((37, 44, 6), (63, 44, 6), (31, 63, 5.5), (69, 63, 5.5), (41, 79, 4.5),
                    (59, 79, 4.5)):
        o.append(circle(x, y, r, fill='#1d1d2b'))
    o.append(ellipse(36, 36, 6, 2.6, fill='#ffffff', fill_opacity='0.6',
                     transform='rotate(-35 36 36)'))
    return ''.join(o)


def spider(d, sw, **_):
    o = []
    legc = '#2b2740'
    for side in (-1, 1):
        for i, (a, b) in enumerate(((14, 30), (10, 48), (14, 66), (22, 84))):
            x0 = 50 + side * 10
            y0 = 50 + i * 4
            kx = 50 + side * (34 - abs(i - 1.5) * 2)
            ky = y0 - 14 + i * 3
            ex = 50 + side * (50 - a)
            o.append(polyline([(x0, y0), (kx, ky), (ex, b)], **stroke(sw * 2.2, legc)))
    o.append(circle(50, 64, 18, fill='#3a3552', **stroke(sw)))
    o.append(path('M44 58 L50 52 L56 58 L50 70 Z', fill='#e8473c'))
    o.append(circle(50, 38, 13, fill='#3a3552', **stroke(sw)))
    for ex in (44.5, 55.5):
        o.append(circle(ex, 35, 4.5, fill='#ffffff', **stroke(sw * 0.5)))
        o.append(circle(ex + 0.6, 36, 2, fill=INK))
    o.append(path('M44.5 43 Q50 47 55.5 43', fill='none', **stroke(sw * 0.8, '#ffffff')))
    return ''.join(o)


def snail(d, sw, **_):
    st = stroke(sw)
    o = []
    skin = d.lin('sn_skin', [(0, '#e6f29a'), (1, '#b9d35a')])
    o.append(line(84, 40, 78, 18, **stroke(sw * 1.4)))
    o.append(line(91, 40, 96, 19, **stroke(sw * 1.4)))
    o.append(path('M6 86 Q6 76 18 76 L68 76 Q76 76 78 64 L80 46 Q82 34 89 34 Q97 35 97 46 '
                  'L94 78 Q92 90 78 90 L12 90 Q6 90 6 86 Z', fill=skin, **st))
    for ex, ey in ((78, 18), (96, 19)):
        o.append(circle(ex, ey, 5, fill='#ffffff', **stroke(sw * 0.8)))
        o.append(circle(ex + 0.8, ey + 0.8, 2.2, fill=INK))
    o.append(path('M84 54 Q89 58 94 54', fill='none', **stroke(sw * 0.8)))
    o.append(ellipse(90, 49, 2.4, 1.6, fill='#ff9aa8'))
    shell = d.rad('sn_shell', [(0, '#ffd27a'), (0.6, '#f29a3a'), (1, '#c2621e')], cx=0.4, cy=0.4,
                  r=0.65)
    o.append(circle(44, 50, 28, fill=shell, **st))
    o.append(path('M44 50 m0 -4 a4 4 0 1 1 -0.1 0 M44 46 a4 4 0 0 1 4 4 a8 8 0 0 1 -8 8 '
                  'a12 12 0 0 1 -12 -12 a16 16 0 0 1 16 -16 a20 20 0 0 1 20 20 '
                  'a23 23 0 0 1 -10 19', fill='none', **stroke(sw * 1.2, '#8a4317')))
    return ''.join(o)


def car(d, sw, colour='#e63a3a', **_):
    st = stroke(sw)
    o = []
    o.append(path('M6 70 L6 56 Q6 48 16 47 L26 46 L36 30 Q38 27 44 27 L68 27 Q73 27 76 31 '
                  'L86 46 Q96 48 96 58 L96 70 Q96 74 92 74 L10 74 Q6 74 6 70 Z',
                  fill=colour, **st))
    o.append(path('M8 60 L94 60', fill='none', **stroke(sw * 0.7, shade(colour, 0.7))))
    o.append(path('M40 32 L32 46 L54 46 L54 32 Z', fill='#bfe6ff', **stroke(sw * 0.8)))
    o.append(path('M59 32 L59 46 L80 46 L71 32 Z', fill='#bfe6ff', **stroke(sw * 0.8)))
    o.append(line(42, 34, 38, 42, **stroke(sw * 0.8, '#ffffff')))
    o.append(rect(88, 51, 8, 6, 2, fill='#fff07a', **stroke(sw * 0.6)))
    o.append(rect(6, 51, 5, 6, 2, fill='#ff6b3d', **stroke(sw * 0.6)))
    for wx in (27, 75):
        o.append(circle(wx, 74, 12, fill='#2c2c38', **st))
        o.append(circle(wx, 74, 5, fill='#c9ced8'))
    return ''.join(o)


def lorry(d, sw, colour='#2f80ed', **_):
    st = stroke(sw)
    o = []
    o.append(rect(4, 20, 62, 50, 4, fill=colour, **st))
    o.append(rect(10, 26, 50, 38, 2, fill='none', **stroke(sw * 0.6, shade(colour, 1.45))))
    o.append(path('M68 70 L68 34 Q68 30 72 30 L84 30 Q88 30 90 34 L97 50 L97 70 Z',
                  fill='#ffcc1f', **st))
    o.append(path('M73 35 L84 35 L90 50 L73 50 Z', fill='#bfe6ff', **stroke(sw * 0.8)))
    o.append(rect(4, 68, 93, 6, 2, fill='#5a5a66', **stroke(sw * 0.8)))
    for wx in (18, 50, 82):
        o.append(circle(wx, 76, 10, fill='#2c2c38', **st))
        o.append(circle(wx, 76, 4, fill='#c9ced8'))
    return ''.join(o)


def fire_engine(d, sw, **_):
    st = stroke(sw)
    o = []
    o.append(rect(78, 18, 8, 8, 2, fill='#3aa0ff', **stroke(sw * 0.7)))
    o.append(path('M4 72 L4 36 Q4 32 8 32 L66 32 L66 72 Z', fill='#e62e2e', **st))
    o.append(path('M66 72 L66 28 Q66 24 70 24 L86 24 Q91 24 93 30 L98 48 L98 72 Z',
                  fill='#e62e2e', **st))
    o.append(path('M71 30 L86 30 L91 46 L71 46 Z', fill='#bfe6ff', **stroke(sw * 0.8)))
    o.append(rect(4, 52, 94, 6, fill='#ffffff', **stroke(sw * 0.5)))
    for i in range(4):
        o.append(rect(10 + i * 14, 38, 10, 10, 1.5, fill='#b81c1c', **stroke(sw * 0.5)))
    # ladder
    o.append(line(2, 22, 70, 22, **stroke(sw * 1.2, '#9aa3ae')))
    o.append(line(2, 30, 70, 30, **stroke(sw * 1.2, '#9aa3ae')))
    for i in range(9):
        o.append(line(5 + i * 8, 22, 5 + i * 8, 30, **stroke(sw * 0.9, '#9aa3ae')))
    for wx in (20, 50, 82):
        o.append(circle(wx, 74, 10, fill='#2c2c38', **st))
        o.append(circle(wx, 74, 4, fill='#c9ced8'))
    return ''.join(o)


def locomotive(d, sw, colour='#2e9e3e', **_):
    st = stroke(sw)
    o = []
    o.append(path('M20 18 L30 18 L32 8 L18 8 Z', fill='#444455', **stroke(sw * 0.8)))
    o.append(rect(8, 30, 56, 34, 10, fill=colour, **st))
    o.append(rect(19, 16, 10, 16, fill='#444455', **stroke(sw * 0.8)))
    o.append(rect(60, 14, 34, 50, 4, fill=shade(colour, 0.8), **st))
    o.append(rect(56, 8, 42, 8, 3, fill='#e62e2e', **st))
    o.append(rect(67, 22, 20, 16, 3, fill='#bfe6ff', **stroke(sw * 0.8)))
    o.append(circle(8, 46, 5, fill='#fff07a', **stroke(sw * 0.7)))
    o.append(path('M8 64 L2 76 L20 76 L20 64 Z', fill='#e62e2e', **stroke(sw * 0.8)))
    for wx, r in ((30, 10), (52, 10), (78, 13)):
        o.append(circle(wx, 74 - (r - 10), r, fill='#2c2c38', **st))
        o.append(circle(wx, 74 - (r - 10), r * 0.4, fill='#ffcc1f'))
    o.append(line(30, 74, 78, 74, **stroke(sw * 1.3, '#c9ced8')))
    return ''.join(o)


def wagon(d, sw, colour='#ffcc1f', **_):
    st = stroke(sw)
    o = []
    o.append(rect(4, 24, 92, 42, 5, fill=colour, **st))
    for i in range(3):
        o.append(rect(12 + i * 28, 32, 20, 16, 3, fill='#bfe6ff', **stroke(sw * 0.8)))
    o.append(rect(2, 18, 96, 8, 3, fill=shade(colour, 0.7), **st))
    o.append(line(-6, 64, 4, 64, **stroke(sw * 1.4)))
    for wx in (22, 78):
        o.append(circle(wx, 72, 10, fill='#2c2c38', **st))
        o.append(circle(wx, 72, 4, fill='#c9ced8'))
    return ''.join(o)


def policeman(d, sw, **_):
    st = stroke(sw)
    o = []
    skin = '#ffd3b0'
    navy = '#24427a'
    o.append(rect(37, 70, 11, 24, 3, fill='#1f2f52', **st))
    o.append(rect(52, 70, 11, 24, 3, fill='#1f2f52', **st))
    o.append(ellipse(41, 95, 8, 3.5, fill=INK))
    o.append(ellipse(59, 95, 8, 3.5, fill=INK))
    # arm raised with the baton
    o.append(path('M62 44 L78 26', fill='none', **stroke(sw * 6.5, INK)))
    o.append(path('M62 44 L78 26', fill='none', **stroke(sw * 4.8, navy)))
    o.append(line(80, 24, 92, 8, **stroke(sw * 3.6, INK)))
    for i in range(3):
        x0 = 80 + i * 4
        o.append(line(x0, 24 - i * 5.3, x0 + 2, 21.3 - i * 5.3, **stroke(sw * 2.4, '#ffffff')))
    o.append(circle(79, 25, 4, fill='#ffffff', **stroke(sw * 0.8)))
    o.append(path('M34 74 L34 46 Q34 38 42 38 L58 38 Q66 38 66 46 L66 74 Z', fill=navy, **st))
    o.append(path('M38 46 L30 68', fill='none', **stroke(sw * 6.5, INK)))
    o.append(path('M38 46 L30 68', fill='none', **stroke(sw * 4.8, navy)))
    o.append(circle(30, 70, 4, fill='#ffffff', **stroke(sw * 0.8)))
    o.append(line(50, 40, 50, 72, **stroke(sw * 0.6, '#8fb0e6')))
    o.append(poly(star_pts(43, 50, 4, 1.8), fill='#ffcc1f', **stroke(sw * 0.4)))
    o.append(rect(34, 64, 32, 4, fill='#1a1a1a'))
    o.append(circle(50, 26, 12, fill=skin, **st))
    o.append(circle(45.5, 25, 1.8, fill=INK))
    o.append(circle(54.5, 25, 1.8, fill=INK))
    o.append(path('M45 31 Q50 34 55 31', fill='none', **stroke(sw * 0.8)))
    o.append(path('M36 18 Q36 6 50 5 Q64 6 64 18 Z', fill=navy, **st))
    o.append(rect(35, 16, 30, 5, 2, fill='#1a1a2a', **stroke(sw * 0.6)))
    o.append(poly(star_pts(50, 12, 3.5, 1.6), fill='#ffcc1f'))
    return ''.join(o)


def balloon(d, sw, colours=('#e62e2e', '#ffcc1f', '#2f80ed'), **_):
    st = stroke(sw)
    o = []
    env = 'M50 4 C74 4 88 20 88 38 C88 56 66 66 60 76 L40 76 C34 66 12 56 12 38 C12 20 26 4 50 4 Z'
    o.append(line(40, 76, 42, 86, **stroke(sw * 0.8)))
    o.append(line(60, 76, 58, 86, **stroke(sw * 0.8)))
    o.append(path(env, fill=colours[0], **st))
    o.append(path('M50 4 C62 4 68 20 68 38 C68 56 60 66 57 76 L43 76 C40 66 32 56 32 38 '
                  'C32 20 38 4 50 4 Z', fill=colours[1], **stroke(sw * 0.6)))
    o.append(path('M50 4 C54 4 56 20 56 38 C56 56 52 66 52 76 L48 76 C48 66 44 56 44 38 '
                  'C44 20 46 4 50 4 Z', fill=colours[2], **stroke(sw * 0.6)))
    o.append(path(env, fill='none', **st))
    o.append(ellipse(30, 24, 5, 9, fill='#ffffff', fill_opacity='0.45',
                     transform='rotate(30 30 24)'))
    o.append(rect(40, 84, 20, 13, 3, fill='#b0733a', **st))
    o.append(line(41, 89, 59, 89, **stroke(sw * 0.6, '#7a4a1e')))
    return ''.join(o)


def aeroplane(d, sw, colour='#ffffff', **_):
    st = stroke(sw)
    o = []
    o.append(path('M40 52 L26 80 L38 80 L60 54 Z', fill='#2f80ed', **st))
    o.append(path('M10 48 L4 20 L14 20 L30 44 Z', fill='#e62e2e', **st))
    o.append(path('M8 52 Q8 40 24 40 L80 40 Q98 42 98 50 Q98 58 82 60 L24 60 Q8 60 8 52 Z',
                  fill=colour, **st))
    o.append(path('M82 42 Q92 43 95 48 L84 48 Z', fill='#bfe6ff', **stroke(sw * 0.7)))
    for i in range(6):
        o.append(circle(30 + i * 8.5, 48, 2.6, fill='#bfe6ff', **stroke(sw * 0.5)))
    o.append(path('M44 46 L34 28 L44 28 L60 46 Z', fill='#2f80ed', **st))
    o.append(line(14, 55, 80, 55, **stroke(sw * 0.8, '#e62e2e')))
    return ''.join(o)


def bird(d, sw, colour='#3aa0ff', **_):
    st = stroke(sw)
    o = []
    o.append(path('M20 52 L4 42 L8 60 Z', fill=shade(colour, 0.75), **st))
    o.append(ellipse(48, 56, 32, 26, fill=colour, **st))
    o.append(ellipse(52, 64, 18, 13, fill='#fff3c4'))
    o.append(path('M30 50 Q44 30 60 46 Q48 64 30 50 Z', fill=shade(colour, 0.78), **st))
    o.append(circle(68, 44, 7, fill='#ffffff', **stroke(sw * 0.8)))
    o.append(circle(70, 45, 3.4, fill=INK))
    o.append(circle(71, 43.5, 1.2, fill='#ffffff'))
    o.append(path('M78 50 L96 54 L78 60 Z', fill='#ffa21a', **st))
    return ''.join(o)


def tree(d, sw, **_):
    st = stroke(sw)
    o = []
    o.append(path('M42 96 L44 58 L56 58 L58 96 Z', fill='#9a5b2c', **st))
    crown = d.rad('tr_crown', [(0, '#8fe06a'), (0.7, '#3fae3c'), (1, '#2a8a31')], cx=0.4,
                  cy=0.35, r=0.7)
    for cx, cy, r in ((30, 52, 20), (70, 52, 20), (50, 34, 28)):
        o.append(circle(cx, cy, r, fill=crown, **st))
    for cx, cy, r in ((30, 52, 19), (70, 52, 19), (50, 36, 25)):
        o.append(circle(cx, cy, r - sw * 0.5, fill=crown))
    for x, y in ((38, 30), (62, 40), (30, 56), (70, 58), (50, 52)):
        o.append(circle(x, y, 4, fill='#e62e2e', **stroke(sw * 0.5)))
    return ''.join(o)


def flower(d, sw, colour='#ff5fa2', **_):
    st = stroke(sw)
    o = []
    o.append(path('M50 50 Q46 74 50 98', fill='none', **stroke(sw * 3.2, '#2e8b3a')))
    o.append(path('M49 80 Q30 70 24 78 Q34 90 49 84 Z', fill='#4fbf4a', **st))
    o.append(path('M51 72 Q70 60 76 68 Q66 80 51 76 Z', fill='#4fbf4a', **st))
    for i in range(6):
        a = i * 60
        o.append(ellipse(50, 22, 11, 16, fill=colour, transform='rotate(%d 50 40)' % a, **st))
    o.append(circle(50, 40, 12, fill='#ffd21f', **st))
    o.append(circle(46, 37, 3, fill='#fff6b0'))
    return ''.join(o)


def hen(d, sw, **_):
    st = stroke(sw)
    o = []
    o.append(line(44, 78, 42, 94, **stroke(sw * 2, '#ff9d1a')))
    o.append(line(58, 78, 60, 94, **stroke(sw * 2, '#ff9d1a')))
    o.append(polyline([(34, 96), (42, 94), (48, 97)], **stroke(sw * 1.6, '#ff9d1a')))
    o.append(polyline([(54, 97), (60, 94), (68, 96)], **stroke(sw * 1.6, '#ff9d1a')))
    o.append(path('M22 46 Q10 28 18 20 Q26 30 30 40 Q28 22 38 18 Q38 34 38 44 Z',
                  fill='#6b3d1e', **st))
    o.append(path('M20 50 Q20 36 36 40 L58 44 Q62 26 70 22 Q84 22 84 38 Q86 58 74 72 '
                  'Q62 84 42 80 Q18 74 20 50 Z', fill='#ffffff', **st))
    o.append(path('M68 22 Q66 10 72 14 Q74 6 78 12 Q84 8 82 18 Q86 20 80 24 Z', fill='#e62e2e',
                  **st))
    o.append(path('M84 32 L94 36 L84 40 Z', fill='#ffb21a', **st))
    o.append(path('M82 42 Q86 50 80 50 Q77 46 80 42 Z', fill='#e62e2e', **stroke(sw * 0.7)))
    o.append(circle(75, 31, 3, fill=INK))
    o.append(circle(76, 30, 1, fill='#ffffff'))
    o.append(path('M34 54 Q48 46 60 56 Q50 70 34 62 Z', fill='#f1e6d6', **st))
    return ''.join(o)


def moon(d, sw, **_):
    o = []
    yel = d.rad('mn_yel', [(0, '#fff7b0'), (1, '#ffd21f')], cx=0.3, cy=0.5, r=0.7)
    o.append(path('M60 7.15 A44 44 0 1 0 60 92.85 A48 48 0 0 1 60 7.15 Z', fill=yel,
                  **stroke(sw)))
    o.append(path('M16 44 Q20 40 24 44', fill='none', **stroke(sw * 1.1)))
    o.append(path('M14 60 Q20 65 27 60', fill='none', **stroke(sw * 1.1)))
    o.append(ellipse(15, 52, 3.5, 2.2, fill='#ffaa8a', fill_opacity='0.8'))
    return ''.join(o)


def earth(d, sw, **_):
    o = []
    sea = d.rad('ea_sea', [(0, '#7fd3ff'), (0.7, '#2a86e0'), (1, '#1a5eb8')], cx=0.38, cy=0.35,
                r=0.7)
    o.append(circle(50, 50, 44, fill=sea, **stroke(sw)))
    land = '#49b944'
    o.append(path('M22 24 Q34 14 46 20 Q52 30 44 36 Q40 46 30 44 Q22 50 16 44 Q12 32 22 24 Z',
                  fill=land, **stroke(sw * 0.7)))
    o.append(path('M56 40 Q66 34 78 40 Q86 52 78 62 Q70 76 60 72 Q56 60 60 54 Q52 48 56 40 Z',
                  fill=land, **stroke(sw * 0.7)))
    o.append(path('M30 66 Q38 62 44 70 Q42 82 34 84 Q26 76 30 66 Z', fill=land,
                  **stroke(sw * 0.7)))
    o.append(path('M20 58 Q30 54 38 58', fill='none', **stroke(sw * 1.6, '#ffffff')))
    o.append(path('M58 24 Q68 20 76 26', fill='none', **stroke(sw * 1.6, '#ffffff')))
    return ''.join(o)


def house(d, sw, colour='#ffd66b', **_):
    st = stroke(sw)
    o = []
    o.append(rect(64, 14, 10, 22, fill='#b0483a', **st))
    o.append(rect(18, 46, 64, 48, fill=colour, **st))
    o.append(poly([(8, 50), (50, 12), (92, 50)], fill='#e0413a', **st))
    o.append(rect(30, 60, 16, 14, 1, fill='#bfe6ff', **st))
    o.append(line(38, 60, 38, 74, **stroke(sw * 0.7)))
    o.append(line(30, 67, 46, 67, **stroke(sw * 0.7)))
    o.append(path('M56 94 L56 66 Q63 58 70 66 L70 94 Z', fill='#9a5b2c', **st))
    o.append(circle(66, 80, 1.8, fill='#ffcc1f'))
    o.append(circle(50, 34, 5, fill='#bfe6ff', **stroke(sw * 0.8)))
    return ''.join(o)


def tiger(d, sw, **_):
    st = stroke(sw)
    o = []
    org = d.rad('tg_org', [(0, '#ffc25a'), (0.7, '#ff8f1a'), (1, '#e06a0a')], cx=0.5, cy=0.4,
                r=0.65)
    for ex in (22, 78):
        o.append(circle(ex, 22, 13, fill=org, **st))
        o.append(circle(ex, 23, 7, fill='#ffb0b8'))
    o.append(ellipse(50, 54, 40, 36, fill=org, **st))
    for p in ('M50 18 L46 30 L54 30 Z', 'M38 20 L40 32 L44 22 Z', 'M62 20 L60 32 L56 22 Z',
              'M10 50 L24 52 L10 58 Z', 'M90 50 L76 52 L90 58 Z', 'M12 64 L24 62 L16 70 Z',
              'M88 64 L76 62 L84 70 Z'):
        o.append(path(p, fill='#2a1a10'))
    o.append(ellipse(38, 70, 14, 11, fill='#ffffff', **stroke(sw * 0.6)))
    o.append(ellipse(62, 70, 14, 11, fill='#ffffff', **stroke(sw * 0.6)))
    for ex in (36, 64):
        o.append(ellipse(ex, 46, 7, 8, fill='#ffffff', **stroke(sw * 0.8)))
        o.append(circle(ex + (1 if ex < 50 else -1), 47, 4, fill='#2d7a2a'))
        o.append(circle(ex + (1 if ex < 50 else -1), 47, 2, fill=INK))
        o.append(circle(ex + 2, 45, 1.2, fill='#ffffff'))
    o.append(path('M43 60 L57 60 L50 67 Z', fill='#ff6f8a', **stroke(sw * 0.8)))
    o.append(path('M50 67 L50 72 M43 76 Q50 80 57 76', fill='none', **stroke(sw * 0.8)))
    for y in (68, 73):
        o.append(line(26, y, 8, y - 3, **stroke(sw * 0.6)))
        o.append(line(74, y, 92, y - 3, **stroke(sw * 0.6)))
    return ''.join(o)


def apple(d, sw, **_):
    st = stroke(sw)
    o = []
    red = d.rad('ap_red', [(0, '#ff8a7a'), (0.6, '#e62e2e'), (1, '#b81c1c')], cx=0.35, cy=0.35,
                r=0.7)
    o.append(path('M50 28 C36 16 10 24 12 52 C14 78 34 94 50 86 C66 94 86 78 88 52 '
                  'C90 24 64 16 50 28 Z', fill=red, **st))
    o.append(path('M50 30 Q50 16 56 8', fill='none', **stroke(sw * 2, '#7a4a1e')))
    o.append(path('M54 18 Q68 6 80 14 Q68 26 54 18 Z', fill='#49b944', **st))
    o.append(ellipse(30, 44, 5, 9, fill='#ffffff', fill_opacity='0.5',
                     transform='rotate(20 30 44)'))
    return ''.join(o)


def pear(d, sw, **_):
    st = stroke(sw)
    o = []
    g = d.rad('pr_grn', [(0, '#f4f79a'), (0.6, '#c9e04a'), (1, '#95b52a')], cx=0.35, cy=0.55,
              r=0.7)
    o.append(path('M50 14 C62 14 62 34 66 44 C74 56 84 64 82 78 C80 92 64 96 50 96 '
                  'C36 96 20 92 18 78 C16 64 26 56 34 44 C38 34 38 14 50 14 Z', fill=g, **st))
    o.append(path('M50 16 Q50 8 54 2', fill='none', **stroke(sw * 2, '#7a4a1e')))
    o.append(path('M52 10 Q62 0 72 6 Q62 16 52 10 Z', fill='#49b944', **st))
    return ''.join(o)


def banana(d, sw, **_):
    st = stroke(sw)
    o = []
    y = d.lin('bn_yel', [(0, '#fff27a'), (1, '#f7c21a')])
    o.append(path('M12 40 Q20 84 60 84 Q84 82 94 62 Q80 70 62 70 Q30 68 22 36 Z', fill=y, **st))
    o.append(path('M22 52 Q36 74 64 76', fill='none', **stroke(sw * 0.7, '#c9961a')))
    o.append(path('M12 40 L10 32 L20 30 L22 36 Z', fill='#6b4a1e', **st))
    return ''.join(o)


def cherries(d, sw, **_):
    st = stroke(sw)
    o = []
    o.append(path('M32 66 Q40 30 62 12 M68 62 Q64 34 62 12', fill='none',
                  **stroke(sw * 1.6, '#3f8a2a')))
    o.append(path('M62 12 Q78 4 88 14 Q74 22 62 12 Z', fill='#49b944', **st))
    red = d.rad('ch_red', [(0, '#ff7a8a'), (0.6, '#d4143a'), (1, '#9a0a26')], cx=0.35, cy=0.35,
                r=0.7)
    for cx, cy in ((30, 74), (68, 72)):
        o.append(circle(cx, cy, 17, fill=red, **st))
        o.append(circle(cx - 6, cy - 6, 3.5, fill='#ffffff', fill_opacity='0.6'))
    return ''.join(o)


def notes(d, sw, colour='#8e44c9', **_):
    o = []
    o.append(path('M34 76 L34 22 L80 12 L80 66', fill='none', **stroke(sw * 3, INK)))
    o.append(path('M34 76 L34 22 L80 12 L80 66', fill='none', **stroke(sw * 1.4, colour)))
    o.append(poly([(32, 20), (82, 9), (82, 22), (32, 33)], fill=colour, **stroke(sw)))
    for cx, cy in ((26, 78), (72, 68)):
        o.append(ellipse(cx, cy, 11, 8, fill=colour, transform='rotate(-20 %d %d)' % (cx, cy),
                         **stroke(sw)))
    return ''.join(o)


def note(d, sw, colour='#e62e8a', **_):
    o = []
    o.append(path('M58 76 L58 10 Q70 26 84 30 Q78 38 62 30', fill='none', **stroke(sw * 3, INK)))
    o.append(path('M58 76 L58 10 Q70 26 84 30 Q78 38 62 30', fill='none',
                  **stroke(sw * 1.4, colour)))
    o.append(ellipse(48, 78, 13, 9, fill=colour, transform='rotate(-20 48 78)', **stroke(sw)))
    return ''.join(o)


def sign_round(d, sw, label='40', **_):
    o = []
    o.append(rect(46, 56, 8, 42, fill='#9aa3ae', **stroke(sw)))
    o.append(circle(50, 34, 30, fill='#ffffff', **stroke(sw)))
    o.append(circle(50, 34, 24, fill='none', **stroke(7, '#e62e2e')))
    o.append(text(50, 44, label, 26, weight='bold', anchor='middle'))
    return ''.join(o)


def sign_warn(d, sw, **_):
    o = []
    o.append(rect(46, 56, 8, 42, fill='#9aa3ae', **stroke(sw)))
    o.append(poly([(50, 2), (88, 64), (12, 64)], fill='#e62e2e', **stroke(sw)))
    o.append(poly([(50, 16), (76, 58), (24, 58)], fill='#ffffff'))
    o.append(rect(47, 26, 6, 18, 2, fill=INK))
    o.append(circle(50, 51, 3.5, fill=INK))
    return ''.join(o)


def sign_crossing(d, sw, **_):
    o = []
    o.append(rect(46, 60, 8, 38, fill='#9aa3ae', **stroke(sw)))
    o.append(rect(18, 4, 64, 60, 6, fill='#2f6fd6', **stroke(sw)))
    o.append(poly([(50, 10), (78, 58), (22, 58)], fill='#ffffff'))
    for i in range(4):
        o.append(rect(29 + i * 11, 50, 6, 6, fill=INK))
    o.append(circle(52, 24, 4, fill=INK))
    o.append(path('M51 29 L47 40 L42 48 M47 40 L54 48 M50 32 L57 38 M49 32 L42 36', fill='none',
                  **stroke(3, INK)))
    return ''.join(o)


def star(d, sw, colour='#ffd21f', **_):
    return poly(star_pts(50, 54, 46, 20), fill=colour, **stroke(sw))


def heart(d, sw, colour='#ff4f7a', **_):
    return path('M50 88 C20 66 6 50 10 30 C14 12 38 8 50 28 C62 8 86 12 90 30 C94 50 80 66 50 88 Z',
                fill=colour, **stroke(sw)) + ellipse(28, 30, 5, 8, fill='#ffffff',
                                                     fill_opacity='0.5',
                                                     transform='rotate(-30 28 30)')


def fish(d, sw, colour='#ff8c1a', **_):
    st = stroke(sw)
    o = []
    o.append(path('M22 50 L4 32 L6 68 Z', fill=shade(colour, 0.8), **st))
    o.append(ellipse(52, 50, 36, 24, fill=colour, **st))
    o.append(path('M44 30 Q54 14 66 28 Z', fill=shade(colour, 0.8), **st))
    o.append(path('M40 30 Q46 50 40 70', fill='none', **stroke(sw * 0.8, shade(colour, 0.7))))
    o.append(circle(72, 44, 7, fill='#ffffff', **stroke(sw * 0.8)))
    o.append(circle(73, 45, 3.5, fill=INK))
    o.append(path('M80 58 Q84 60 86 56', fill='none', **stroke(sw * 0.8)))
    return ''.join(o)


def sun(d, sw, **_):
    o = []
    for i in range(12):
        a = math.radians(i * 30)
        o.append(line(50 + 30 * math.cos(a), 50 + 30 * math.sin(a),
                      50 + 46 * math.cos(a), 50 + 46 * math.sin(a), **stroke(sw * 3, '#ffb21a')))
    y = d.rad('sun_y', [(0, '#fff7a0'), (1, '#ffc21a')])
    o.append(circle(50, 50, 26, fill=y, **stroke(sw)))
    o.append(circle(41, 45, 2.5, fill=INK))
    o.append(circle(59, 45, 2.5, fill=INK))
    o.append(path('M40 56 Q50 64 60 56', fill='none', **stroke(sw)))
    return ''.join(o)


def cloud(d, sw, **_):
    o = []
    for cx, cy, r in ((30, 58, 18), (50, 46, 24), (72, 56, 18)):
        o.append(circle(cx, cy, r, fill='#ffffff', **stroke(sw, '#8fb4d9')))
    o.append(rect(30, 54, 42, 22, fill='#ffffff'))
    o.append(path('M12 62 Q12 76 30 76 L72 76 Q90 76 90 60', fill='none', **stroke(sw, '#8fb4d9')))
    for cx, cy, r in ((30, 58, 17), (50, 46, 23), (72, 56, 17)):
        o.append(circle(cx, cy, r - sw * 0.4, fill='#ffffff'))
    return ''.join(o)


def grass(d, sw, colour='#3fae3c', **_):
    o = []
    for i, (x, h, lean) in enumerate(((14, 50, -8), (28, 70, 4), (42, 56, -4), (56, 76, 6),
                                       (70, 58, -6), (84, 64, 8))):
        o.append(path('M%d 96 Q%d %d %d %d Q%d %d %d 96 Z' % (
            x - 6, x - 4, 96 - h / 2, x + lean, 96 - h, x + 4, 96 - h / 2, x + 6),
            fill=colour if i % 2 else shade(colour, 1.25), **stroke(sw * 0.8, '#1f6a22')))
    return ''.join(o)


def butterfly(d, sw, colour='#8e44c9', **_):
    st = stroke(sw)
    o = []
    for s in (-1, 1):
        o.append(ellipse(50 + s * 22, 34, 20, 22, fill=colour, **st))
        o.append(ellipse(50 + s * 18, 68, 14, 16, fill=shade(colour, 1.3), **st))
        o.append(circle(50 + s * 24, 32, 7, fill='#ffd21f', **stroke(sw * 0.6)))
    o.append(ellipse(50, 52, 5, 30, fill='#3a2a4a', **st))
    o.append(path('M48 24 Q42 10 36 8 M52 24 Q58 10 64 8', fill='none', **stroke(sw)))
    return ''.join(o)


def castle_stamp(d, sw, **_):
    st = stroke(sw)
    o = []
    o.append(rect(20, 40, 60, 56, fill='#c9ced8', **st))
    for x in (8, 72):
        o.append(rect(x, 30, 20, 66, fill='#b3bac6', **st))
        o.append(poly([(x - 3, 30), (x + 10, 8), (x + 23, 30)], fill='#e0413a', **st))
    o.append(path('M40 96 L40 72 Q50 60 60 72 L60 96 Z', fill='#9a5b2c', **st))
    return ''.join(o)


STAMPS = {
    'kwibo': kwibo, 'ladybird': ladybird, 'spider': spider, 'snail': snail, 'car': car,
    'lorry': lorry, 'fire_engine': fire_engine, 'locomotive': locomotive, 'wagon': wagon,
    'policeman': policeman, 'balloon': balloon, 'aeroplane': aeroplane, 'bird': bird,
    'tree': tree, 'flower': flower, 'hen': hen, 'moon': moon, 'earth': earth, 'house': house,
    'tiger': tiger, 'apple': apple, 'pear': pear, 'banana': banana, 'cherries': cherries,
    'notes': notes, 'note': note, 'sign_round': sign_round, 'sign_warn': sign_warn,
    'sign_crossing': sign_crossing, 'star': star, 'heart': heart, 'fish': fish, 'sun': sun,
    'cloud': cloud, 'grass': grass, 'butterfly': butterfly, 'castle': castle_stamp,
}


# ---------------------------------------------------------------- tool icons
# Each icon draws in a 24x24 box; sw is the outline width in box units.

def ic_paint(d, sw):
    return (path('M3 21 Q3 15 8 15 Q11 16 10 19 Q9 22 3 21 Z', fill='#e62e8a', **stroke(sw)) +
            path('M9 14 L19 3 Q21 2 21.5 3.5 L12 16 Z', fill='#c07a3a', **stroke(sw)) +
            path('M8.5 14.5 L11.5 16.5', fill='none', **stroke(sw * 2.2, '#9aa3ae')))


def ic_stamp(d, sw):
    return (rect(9.5, 8, 5, 7, fill='#8a5a2b', **stroke(sw)) +
            circle(12, 6, 4, fill='#e62e2e', **stroke(sw)) +
            rect(4, 14, 16, 4.5, 1.5, fill='#c07a3a', **stroke(sw)) +
            rect(5, 18.5, 14, 3, 0.8, fill='#2f80ed', **stroke(sw)))


def ic_lines(d, sw):
    pts = [(3, 18), (9, 6), (15, 17), (21, 5)]
    return (polyline(pts, **stroke(sw * 2.6, INK)) + polyline(pts, **stroke(sw * 1.3, '#2f80ed')) +
            ''.join(circle(x, y, 2, fill='#ffcc1f', **stroke(sw * 0.8)) for x, y in pts))


def ic_shapes(d, sw):
    return (rect(2.5, 9, 10, 10, fill='#2f80ed', **stroke(sw)) +
            circle(16, 15, 5.5, fill='#e62e2e', **stroke(sw)) +
            poly([(12, 2), (19, 12), (5, 12)], fill='#ffcc1f', **stroke(sw)))


def ic_text(d, sw):
    return (text(1.5, 19, 'А', 18, fill='#2f80ed', weight='bold', stroke=INK,
                 stroke_width=float(sw * 0.6)) +
            text(13.5, 20, 'а', 13, fill='#e62e2e', weight='bold', stroke=INK,
                 stroke_width=float(sw * 0.6)))


def ic_magic(d, sw):
    return (line(4, 21, 15, 10, **stroke(sw * 3.4, INK)) +
            line(4, 21, 15, 10, **stroke(sw * 1.8, '#5a3a8a')) +
            line(13, 12, 15, 10, **stroke(sw * 1.8, '#ffffff')) +
            poly(star_pts(17.5, 7, 6, 2.6), fill='#ffd21f', **stroke(sw * 0.9)) +
            poly(star_pts(6, 6, 2.6, 1), fill='#ff5fa2') +
            poly(star_pts(21, 17, 2.4, 0.9), fill='#3aa0ff'))


def _curl(d, sw, colour):
    arc = 'M19 18 Q21 7 12 6 Q7 6 5.5 9'
    return (path(arc, fill='none', **stroke(sw * 4.2, INK)) +
            path(arc, fill='none', **stroke(sw * 2.4, colour)) +
            poly([(2, 4), (10, 9.5), (2.5, 13.5)], fill=colour, **stroke(sw)))


def ic_undo(d, sw):
    return _curl(d, sw, '#ff8c1a')


def ic_redo(d, sw):
    return group(_curl(d, sw, '#2e9e3e'), transform='translate(24,0) scale(-1,1)')


def ic_eraser(d, sw):
    return group(rect(3, 8, 9, 9, 1.5, fill='#ff8fb8', **stroke(sw)) +
                 rect(12, 8, 9, 9, 1.5, fill='#3aa0ff', **stroke(sw)),
                 transform='rotate(-30 12 12.5)') + line(4, 21.5, 20, 21.5, **stroke(sw, '#9aa3ae'))


def ic_new(d, sw):
    return (path('M5 2.5 L15 2.5 L20 7.5 L20 21.5 L5 21.5 Z', fill='#ffffff', **stroke(sw)) +
            path('M15 2.5 L15 7.5 L20 7.5', fill='#dde6f0', **stroke(sw)) +
            poly(star_pts(11.5, 14, 5, 2.2), fill='#ffd21f', **stroke(sw * 0.8)))


def ic_open(d, sw):
    return (path('M2 6 L9 6 L11 8.5 L20 8.5 L20 20 L2 20 Z', fill='#e0a21a', **stroke(sw)) +
            path('M2 20 L5.5 11.5 L23 11.5 L20 20 Z', fill='#ffd24a', **stroke(sw)))


def ic_save(d, sw):
    return (path('M3 3 L18 3 L21 6 L21 21 L3 21 Z', fill='#2f6fd6', **stroke(sw)) +
            rect(7, 3, 10, 6, fill='#dde6f0', **stroke(sw * 0.8)) +
            rect(13, 4, 2.5, 4, fill='#2f6fd6') +
            rect(6, 13, 12, 8, fill='#ffffff', **stroke(sw * 0.8)) +
            line(8, 16, 16, 16, **stroke(sw * 0.6, '#9aa3ae')) +
            line(8, 18.5, 16, 18.5, **stroke(sw * 0.6, '#9aa3ae')))


def ic_print(d, sw):
    return (rect(6, 2.5, 12, 8, fill='#ffffff', **stroke(sw)) +
            rect(2, 9, 20, 9, 2, fill='#8a94a6', **stroke(sw)) +
            circle(18.5, 12, 1.2, fill='#3aff6a') +
            path('M6 15 L18 15 L18 22 L6 22 Z', fill='#ffffff', **stroke(sw)) +
            rect(8, 17, 3, 3, fill='#e62e2e') + rect(12, 17, 3, 3, fill='#3aa0ff'))


def ic_quit(d, sw):
    return (rect(4, 2.5, 12, 19, 1, fill='#9a5b2c', **stroke(sw)) +
            rect(6, 4.5, 8, 15, fill='#c07a3a') +
            circle(13, 12.5, 1.2, fill='#ffd21f') +
            path('M14 12 L21 12', fill='none', **stroke(sw * 3.6, INK)) +
            path('M14 12 L21 12', fill='none', **stroke(sw * 2, '#e62e2e')) +
            poly([(19, 8), (23.5, 12), (19, 16)], fill='#e62e2e', **stroke(sw * 0.8)))


# The tool column, top to bottom, as the program shows it.
TOOLS = [('Краска', ic_paint), ('Штамп', ic_stamp), ('Линии', ic_lines), ('Формы', ic_shapes),
         ('Текст', ic_text), ('Магия', ic_magic), ('Откат', ic_undo), ('Возврат', ic_redo),
         ('Ластик', ic_eraser), ('Новая', ic_new), ('Открыть', ic_open),
         ('Сохранить', ic_save), ('Печать', ic_print), ('Выйти', ic_quit)]


def icon(d, fn, x, y, size, outline=1.2):
    s = size / 24.0
    d.add(group(fn(d, outline / s), transform='translate(%s,%s) scale(%s)' % (n(x), n(y), ns(s)),
                **ROUND))


# ---------------------------------------------------------------- interface parts

def button_face(d, x, y, w, h, selected=False, r=None):
    """A rounded, slightly raised button; a chosen one is yellow."""
    r = min(w, h) * 0.22 if r is None else r
    if selected:
        fill = d.lin('bt_sel', [(0, '#fffbd0'), (0.5, '#ffe36a'), (1, '#ffc21a')])
        edge = '#c98a00'
    else:
        fill = d.lin('bt_up', [(0, '#ffffff'), (0.55, '#eef4fc'), (1, '#cddbef')])
        edge = '#6b7fa6'
    d.add(rect(x, y, w, h, r, fill=fill, stroke=edge, stroke_width=1.0))


def tool_button(d, x, y, w, h, name, fn, selected=False, layout='v', font=None):
    """One tool: icon over its name ('v'), icon before its name ('h') or the
    icon alone ('icon')."""
    button_face(d, x + 0.5, y + 0.5, w - 1, h - 1, selected)
    if layout == 'icon':
        isz = min(w, h) * 0.7
        icon(d, fn, x + (w - isz) / 2.0, y + (h - isz) / 2.0, isz, outline=max(0.7, isz / 22.0))
    elif layout == 'v':
        fs = font or max(5.5, min(h * 0.22, w * 0.2))
        fs = min(fs, (w - 3) / (0.56 * len(name)))
        isz = min(h - fs - 5, w - 6)
        icon(d, fn, x + (w - isz) / 2.0, y + 2.5, isz, outline=max(0.7, isz / 22.0))
        d.add(text(x + w / 2.0, y + h - 3, name, fs, anchor='middle',
                   fill='#1d2a4a'))
    else:
        isz = h - 6
        fs = font or 11
        icon(d, fn, x + 4, y + 3, isz, outline=1.1)
        d.add(text(x + isz + 9, y + h / 2.0 + fs * 0.36, name, fs, fill='#1d2a4a'))


def tool_grid(d, x, y, w, h, cols, selected=None, font=None, layout='v'):
    """The 14 tools filling a box, in the program's order, row by row."""
    rows = int(math.ceil(len(TOOLS) / float(cols)))
    bw, bh = w / float(cols), h / float(rows)
    for i, (name, fn) in enumerate(TOOLS):
        cx, cy = x + (i % cols) * bw, y + (i // cols) * bh
        tool_button(d, cx + 1, cy + 1, bw - 2, bh - 2, name, fn, selected == name, layout,
                    font=font)


PALETTE = ['#1a1a1a', '#8a8a8a', '#ffffff', '#e62e2e', '#ff8fb8', '#ff8c1a', '#ffe11a',
           '#fff3a6', '#8fd14f', '#2e9e3e', '#5cc8f5', '#2962d9', '#1a237e', '#8e44c9',
           '#d63fc4', '#8b5a2b', '#e0b27a']


def colour_button(d, x, y, w, h, col, chosen=False):
    r = min(w, h) * 0.25
    d.add(rect(x, y, w, h, r, fill=col, stroke=INK, stroke_width=1.2))
    d.add(rect(x + 2.5, y + 2, w - 5, h * 0.32, r * 0.7, fill='#ffffff', fill_opacity='0.38'))
    if chosen:
        d.add(rect(x - 2, y - 2, w + 4, h + 4, r + 2, fill='none', stroke='#ff3da0',
                   stroke_width=2.2))


def rainbow_button(d, x, y, w, h):
    g = d.lin('cl_rainbow', [(0, '#ff2a2a'), (0.18, '#ff9a1a'), (0.36, '#ffe11a'),
                             (0.54, '#3fc43f'), (0.72, '#2aa6ff'), (0.88, '#3a3ae0'),
                             (1, '#b02ad6')], x2=1, y2=0)
    r = min(w, h) * 0.25
    d.add(rect(x, y, w, h, r, fill=g, stroke=INK, stroke_width=1.2))
    d.add(rect(x + 2.5, y + 2, w - 5, h * 0.32, r * 0.7, fill='#ffffff', fill_opacity='0.38'))


def colour_row(d, x, y, w, h, chosen=3, count=None, rainbow=True, gap=None):
    """The panel of colour buttons: the palette and a rainbow button."""
    cols = PALETTE[:count] if count else PALETTE
    k = len(cols) + (1 if rainbow else 0)
    gap = max(2.0, w / k * 0.14) if gap is None else gap
    bw = (w - gap * (k - 1)) / float(k)
    for i, c in enumerate(cols):
        colour_button(d, x + i * (bw + gap), y, bw, h, c, i == chosen)
    if rainbow:
        rainbow_button(d, x + len(cols) * (bw + gap), y, bw, h)


def panel(d, x, y, w, h, r=6):
    d.add(rect(x, y, w, h, r, fill=d.lin('pn_bg', [(0, '#f7fbff'), (1, '#dbe8f8')]),
               stroke='#8ea4c8', stroke_width=1.0))


def title_bar(d, x, y, w, h, title='Scribbix'):
    d.add(rect(x, y, w, h, fill=d.lin('tb_blue', [(0, '#6fb2ff'), (0.5, '#3a86ec'),
                                                    (1, '#2563c9')])))
    # the program's little icon: a brush over a colour blob
    icon(d, ic_paint, x + 4, y + h * 0.12, h * 0.76, outline=0.8)
    d.add(text(x + h + 6, y + h * 0.74, title, h * 0.66, fill='#ffffff', weight='bold'))
    bs = h * 0.72
    for i, col in enumerate(('#5a9af0', '#5a9af0', '#e8463a')):
        bx = x + w - (3 - i) * (bs + 3) - 2
        by = y + (h - bs) / 2.0
        d.add(rect(bx, by, bs, bs, bs * 0.2, fill=col, stroke='#ffffff', stroke_width=0.9))
        c = bx + bs / 2.0
        m = by + bs / 2.0
        q = bs * 0.24
        if i == 0:
            d.add(line(c - q, m + q, c + q, m + q, stroke='#ffffff', stroke_width=1.3))
        elif i == 1:
            d.add(rect(c - q, m - q, 2 * q, 2 * q, fill='none', stroke='#ffffff',
                       stroke_width=1.1))
        else:
            d.add(line(c - q, m - q, c + q, m + q, stroke='#ffffff', stroke_width=1.3))
            d.add(line(c - q, m + q, c + q, m - q, stroke='#ffffff', stroke_width=1.3))


def hint_line(d, x, y, w, h, hint, font=None):
    """Kwibo at the left with his advice in a speech bubble."""
    d.add(rect(x, y, w, h, fill=d.lin('hl_bg', [(0, '#e6f2ff'), (1, '#c9def7')])))
    psz = h * 1.0
    place(d, kwibo, x + 2, y + h - psz, psz, outline=max(0.8, psz / 40.0))
    bx = x + psz + 8
    bh = h - 6
    fs = font or h * 0.38
    d.add(path('M%s %s L%s %s L%s %s Z' % (n(bx - 6), n(y + h * 0.45), n(bx + 1), n(y + h * 0.3),
                                           n(bx + 1), n(y + h * 0.62)),
               fill='#ffffff', stroke='#8ea4c8', stroke_width=1.0))
    d.add(rect(bx, y + 3, w - (bx - x) - 4, bh, bh * 0.4, fill='#ffffff', stroke='#8ea4c8',
               stroke_width=1.0))
    d.add(rect(bx - 1.5, y + h * 0.34, 3, h * 0.24, fill='#ffffff'))
    d.add(text(bx + 7, y + 3 + bh / 2.0 + fs * 0.36, hint, fs, fill='#1d2a4a'))


def brush_shapes(d, x, y, w, h, cols=2, chosen=2):
    """The brush column: round, square and fancy brush tips."""
    shapes = ['dot', 'dot', 'dot', 'dot', 'square', 'square', 'star', 'heart', 'spray', 'slash',
              'leaf', 'dot']
    sizes = [0.14, 0.24, 0.34, 0.46, 0.22, 0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.6]
    rows = int(math.ceil(len(shapes) / float(cols)))
    bw, bh = w / float(cols), h / float(rows)
    for i, (sh, sz) in enumerate(zip(shapes, sizes)):
        bx, by = x + (i % cols) * bw + 1, y + (i // cols) * bh + 1
        button_face(d, bx, by, bw - 2, bh - 2, i == chosen)
        cx, cy = bx + (bw - 2) / 2.0, by + (bh - 2) / 2.0
        r = min(bw, bh) * sz * 0.5 + 0.5
        if sh == 'dot':
            d.add(circle(cx, cy, r, fill=INK))
        elif sh == 'square':
            d.add(rect(cx - r, cy - r, 2 * r, 2 * r, fill=INK))
        elif sh == 'star':
            d.add(poly(star_pts(cx, cy, r, r * 0.45), fill=INK))
        elif sh == 'heart':
            s = r / 45.0
            d.add(group(heart(d, 0, colour=INK), transform='translate(%s,%s) scale(%s)' % (
                n(cx - 50 * s), n(cy - 50 * s), ns(s))))
        elif sh == 'spray':
            for k in range(18):
                a = math.radians(k * 137.5)
                rr = r * math.sqrt((k + 0.5) / 18.0)
                d.add(circle(cx + rr * math.cos(a), cy + rr * math.sin(a), max(0.6, r * 0.12),
                             fill=INK))
        elif sh == 'slash':
            d.add(line(cx - r, cy + r, cx + r, cy - r, stroke=INK, stroke_width=r * 0.45,
                       stroke_linecap='round'))
        elif sh == 'leaf':
            d.add(path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
                n(cx - r), n(cy + r), n(cx - r * 0.9), n(cy - r * 0.9), n(cx + r), n(cy - r),
                n(cx + r * 0.9), n(cy + r * 0.9), n(cx - r), n(cy + r)), fill=INK))
            d.add(line(cx - r * 0.7, cy + r * 0.7, cx + r * 0.5, cy - r * 0.5, stroke='#ffffff',
                       stroke_width=max(0.6, r * 0.1)))


def stamp_choices(d, x, y, w, h, names, cols=2, chosen=0, pad=0.14):
    """The column of stamps to choose from."""
    rows = int(math.ceil(len(names) / float(cols)))
    bw, bh = w / float(cols), h / float(rows)
    for i, nm in enumerate(names):
        bx, by = x + (i % cols) * bw + 1, y + (i // cols) * bh + 1
        button_face(d, bx, by, bw - 2, bh - 2, i == chosen)
        sz = min(bw, bh) * (1 - 2 * pad)
        place(d, STAMPS[nm], bx + (bw - 2 - sz) / 2.0, by + (bh - 2 - sz) / 2.0, sz,
              outline=max(0.6, sz / 30.0))


WINDOW_BG = '#d4e4f7'


def screen(d, x, y, W, H, canvas_fn, right_fn, hint, tool='Краска', title_h=18, tool_w=70,
           tool_cols=2, right_w=66, colour_h=26, hint_h=30, canvas_bg='#ffffff', tool_font=None,
           hint_font=None, colour_count=None, colour=3, tool_layout='v'):
    """The whole Scribbix window; returns where its parts lie.

    canvas_fn(d, x, y, w, h) paints the picture; anything it draws past the
    canvas edge is covered by the window's own parts, drawn afterwards.
    right_fn(d, x, y, w, h) fills the options column."""
    g = {}
    top = y + title_h
    hint_y = y + H - hint_h
    col_y = hint_y - colour_h
    m = 3
    cx0 = x + m + tool_w + m
    cx1 = x + W - m - right_w - m
    cy0 = top + m
    cy1 = col_y - 1
    g['tools'] = (x + m, cy0, tool_w, cy1 - cy0)
    g['right'] = (cx1 + m, cy0, right_w, cy1 - cy0)
    g['canvas'] = (cx0, cy0, cx1 - cx0, cy1 - cy0)
    g['colours'] = (cx0, col_y + 3, cx1 - cx0 + m + right_w, colour_h - 6)
    g['hint'] = (x, hint_y, W, hint_h)
    # picture first
    d.add(rect(cx0, cy0, cx1 - cx0, cy1 - cy0, fill=canvas_bg))
    canvas_fn(d, cx0, cy0, cx1 - cx0, cy1 - cy0)
    # the window's parts cover whatever ran over the canvas edge
    d.add(path('M%s %s H%s V%s H%s Z M%s %s V%s H%s V%s Z' % (
        n(x), n(y), n(x + W), n(y + H), n(x), n(cx0), n(cy0), n(cy1), n(cx1), n(cy0)),
        fill=WINDOW_BG, fill_rule='evenodd'))
    d.add(rect(cx0 - 0.5, cy0 - 0.5, cx1 - cx0 + 1, cy1 - cy0 + 1, fill='none', stroke='#6b7fa6',
               stroke_width=1.0))
    tx, ty, tw, th = g['tools']
    panel(d, tx - 1, ty - 1, tw + 2, th + 2, r=4)
    tool_grid(d, tx, ty, tw, th, tool_cols, tool, font=tool_font, layout=tool_layout)
    rx, ry, rw, rh = g['right']
    panel(d, rx - 1, ry - 1, rw + 2, rh + 2, r=4)
    right_fn(d, rx, ry, rw, rh)
    ox, oy, ow, oh = g['colours']
    colour_row(d, ox, oy, ow, oh, chosen=colour, count=colour_count)
    hint_line(d, x, hint_y, W, hint_h, hint, font=hint_font)
    title_bar(d, x, y, W, title_h)
    d.add(rect(x + 0.5, y + 0.5, W - 1, H - 1, fill='none', stroke='#1f4e99', stroke_width=1.0))
    return g


# ---------------------------------------------------------------- canvas pictures

def stroke_path(d, pts, col, width, closed=False):
    """A painted brush stroke through the points (smoothed)."""
    if len(pts) < 3:
        p = 'M%s %s L%s %s' % (n(pts[0][0]), n(pts[0][1]), n(pts[-1][0]), n(pts[-1][1]))
    else:
        p = 'M%s %s' % (n(pts[0][0]), n(pts[0][1]))
        for i in range(1, len(pts) - 1):
            mx = (pts[i][0] + pts[i + 1][0]) / 2.0
            my = (pts[i][1] + pts[i + 1][1]) / 2.0
            p += ' Q%s %s %s %s' % (n(pts[i][0]), n(pts[i][1]), n(mx), n(my))
        p += ' L%s %s' % (n(pts[-1][0]), n(pts[-1][1]))
    d.add(path(p, fill='none', stroke=col, stroke_width=float(width), stroke_linecap='round',
               stroke_linejoin='round'))


def painting(d, x, y, w, h):
    """A child's picture painted with the brush: rainbow, sun, grass, flowers."""
    def P(u, v):
        return (x + u * w, y + v * h)
    bw = h * 0.045
    # rainbow
    for i, col in enumerate(('#e62e2e', '#ff8c1a', '#ffe11a', '#3fc43f', '#2aa6ff', '#8e44c9')):
        r = 0.46 - i * 0.05
        pts = [P(0.5 + r * 0.9 * math.cos(math.radians(a)), 0.74 - r * 1.25 * math.sin(math.radians(a)))
               for a in range(180, -1, -15)]
        stroke_path(d, pts, col, bw)
    # sun in the corner
    sx, sy = P(0.87, 0.14)
    d.add(circle(sx, sy, h * 0.075, fill='#ffd21f'))
    for k in range(9):
        a = math.radians(90 + k * 22.5)
        stroke_path(d, [(sx + h * 0.1 * math.cos(a), sy + h * 0.1 * math.sin(a)),
                        (sx + h * 0.15 * math.cos(a), sy + h * 0.15 * math.sin(a))],
                    '#ffb21a', bw * 0.6)
    # clouds of blue dabs
    for cx, cy in ((0.14, 0.13), (0.22, 0.1), (0.3, 0.13)):
        d.add(circle(*P(cx, cy), r=h * 0.045, fill='#9fd8ff'))
    # grass
    stroke_path(d, [P(u / 10.0, 0.9 + 0.03 * math.sin(u)) for u in range(0, 11)], '#3fae3c',
                h * 0.1)
    for u in range(1, 20, 2):
        stroke_path(d, [P(u / 20.0, 0.88), P(u / 20.0 + 0.01, 0.8)], '#2e9e3e', bw * 0.5)
    # three flowers
    for u, col in ((0.2, '#ff5fa2'), (0.5, '#8e44c9'), (0.8, '#e62e2e')):
        stroke_path(d, [P(u, 0.86), P(u - 0.01, 0.76), P(u, 0.66)], '#2e9e3e', bw * 0.55)
        cx, cy = P(u, 0.63)
        for k in range(5):
            a = math.radians(k * 72 - 90)
            d.add(circle(cx + h * 0.035 * math.cos(a), cy + h * 0.035 * math.sin(a), h * 0.028,
                         fill=col))
        d.add(circle(cx, cy, h * 0.022, fill='#ffd21f'))
    # the brush is still in use: a fresh red stroke and the pointer
    stroke_path(d, [P(0.06, 0.52), P(0.1, 0.45), P(0.14, 0.52), P(0.18, 0.46)], '#e62e2e', bw)
    px, py = P(0.18, 0.46)
    icon(d, ic_paint, px - 2, py - h * 0.12, h * 0.12, outline=1.0)


def picture_img5():
    d = Svg(403, 316)
    screen(d, 0, 0, 403, 316, painting, lambda d, x, y, w, h: brush_shapes(d, x, y, w, h),
           'Выбери цвет и форму кисти и рисуй!', tool='Краска')
    return d


def picture_tool_column():
    """The tool column under its title, names readable."""
    W, H = 100, 407
    d = Svg(W, H)
    d.add(rect(0, 0, W, H, fill=WINDOW_BG))
    d.add(rect(0, 0, W, 22, fill=d.lin('tb_blue', [(0, '#6fb2ff'), (0.5, '#3a86ec'),
                                                      (1, '#2563c9')])))
    d.add(text(W / 2.0, 16, 'Инструменты', 12.5, fill='#ffffff', weight='bold', anchor='middle'))
    panel(d, 1, 23, W - 2, H - 24, r=4)
    bh = (H - 26) / float(len(TOOLS))
    for i, (name, fn) in enumerate(TOOLS):
        tool_button(d, 3, 24.5 + i * bh, W - 6, bh - 0.5, name, fn, selected=(i == 0),
                    layout='h', font=11.5)
    d.add(rect(0.5, 0.5, W - 1, H - 1, fill='none', stroke='#1f4e99', stroke_width=1.0))
    return d


def picture_img15():
    """The row of colour buttons, on its own."""
    W, H = 585, 58
    d = Svg(W, H)
    d.add(rect(0, 0, W, H, fill=WINDOW_BG))
    d.add(rect(0.5, 0.5, W - 1, H - 1, 8, fill=d.lin('pn_bg', [(0, '#f7fbff'), (1, '#dbe8f8')]),
               stroke='#8ea4c8', stroke_width=1.0))
    colour_row(d, 7, 7, W - 14, H - 14, chosen=3, gap=3.5)
    return d



DUCK = [(4, 24), (14, 19), (18, 13), (26, 7), (36, 9), (41, 17), (39, 27), (34, 36), (50, 38),
        (72, 36), (92, 24), (89, 40), (84, 52), (72, 62), (44, 64), (28, 58), (22, 48), (26, 38),
        (22, 32), (14, 30), (4, 24)]
DUCK_WING = [(44, 44), (60, 41), (76, 46), (63, 54), (47, 52), (44, 44)]
DUCK_EYE = [(28, 16), (31, 13), (34, 16), (31, 19), (28, 16)]
DUCK_WATER = [(0, 72), (10, 68), (20, 72), (30, 68), (40, 72), (50, 68), (60, 72), (70, 68),
              (80, 72), (90, 68), (100, 72)]


def duck_lines(d, x, y, w, h):
    """A finished duck of straight white segments on blue."""
    s = min(w / 100.0, h / 76.0) * 0.9
    ox = x + (w - 100 * s) / 2.0
    oy = y + (h - 76 * s) / 2.0
    for pts, wd in ((DUCK, 2.6), (DUCK_WING, 2.2), (DUCK_EYE, 2.0), (DUCK_WATER, 2.2)):
        d.add(polyline([(ox + a * s, oy + b * s) for a, b in pts], stroke='#ffffff',
                       stroke_width=wd, stroke_linejoin='round', stroke_linecap='round'))
    # a little sun of four crossing lines
    sx, sy, r = ox + 88 * s, oy + 8 * s, 7 * s
    for a in (0, 45, 90, 135):
        c, si = math.cos(math.radians(a)), math.sin(math.radians(a))
        d.add(line(sx - r * c, sy - r * si, sx + r * c, sy + r * si, stroke='#ffffff',
                   stroke_width=2.0, stroke_linecap='round'))


def empty_options(d, x, y, w, h):
    """The options column with nothing to choose: only its scroll buttons."""
    bh = min(w - 4, 14)
    for top, up in ((y + 1, True), (y + h - 1 - bh, False)):
        button_face(d, x + 2, top, w - 4, bh)
        cx, cy = x + w / 2.0, top + bh / 2.0
        k = -1 if up else 1
        d.add(poly([(cx - 4, cy - 2 * k), (cx + 4, cy - 2 * k), (cx, cy + 2.5 * k)],
                   fill='#b9c7dc', stroke='#8ea4c8', stroke_width=0.8))


def picture_img23():
    """The duck of straight lines, with no tool chosen and nothing in the
    options column, so the window itself does not tell which tool drew it."""
    d = Svg(314, 222)
    screen(d, 0, 0, 314, 222, duck_lines, empty_options, 'Что нарисуем дальше?',
           tool=None, title_h=15, tool_w=52, right_w=34, colour_h=18, hint_h=22,
           canvas_bg='#1f6fe0', colour=2)
    return d


def mirror_icon(d, x, y, s):
    d.add(poly([(x + 0.42 * s, y + 0.2 * s), (x + 0.42 * s, y + 0.8 * s), (x + 0.08 * s, y + 0.8 * s)],
               fill='#2f80ed', **stroke(1.0)))
    d.add(poly([(x + 0.58 * s, y + 0.2 * s), (x + 0.58 * s, y + 0.8 * s), (x + 0.92 * s, y + 0.8 * s)],
               fill='#ffffff', **stroke(1.0)))
    d.add(line(x + 0.5 * s, y + 0.08 * s, x + 0.5 * s, y + 0.92 * s, stroke='#e62e2e',
               stroke_width=1.3, stroke_dasharray='2,1.6'))


def flip_icon(d, x, y, s):
    d.add(poly([(x + 0.2 * s, y + 0.42 * s), (x + 0.8 * s, y + 0.42 * s), (x + 0.8 * s, y + 0.08 * s)],
               fill='#2f80ed', **stroke(1.0)))
    d.add(poly([(x + 0.2 * s, y + 0.58 * s), (x + 0.8 * s, y + 0.58 * s), (x + 0.8 * s, y + 0.92 * s)],
               fill='#ffffff', **stroke(1.0)))
    d.add(line(x + 0.08 * s, y + 0.5 * s, x + 0.92 * s, y + 0.5 * s, stroke='#e62e2e',
               stroke_width=1.3, stroke_dasharray='2,1.6'))


def stamp_panel(d, x, y, w, h, names, geo, chosen=0, controls=True, cols=2):
    """Stamp choices, and under them the mirror, flip and size controls."""
    ctl_h = h * 0.26 if controls else 0
    gh = h - ctl_h
    stamp_choices(d, x, y, w, gh, names, cols=cols, chosen=chosen)
    geo['choices'] = (x, y, w, gh)
    if not controls:
        return
    bh = ctl_h * 0.5 - 2
    bw = w / 2.0 - 2
    yb = y + gh + 2
    button_face(d, x + 1, yb, bw, bh, selected=True)
    mirror_icon(d, x + 1 + (bw - bh * 0.8) / 2.0, yb + bh * 0.1, bh * 0.8)
    geo['mirror'] = (x + 1, yb, bw, bh)
    button_face(d, x + w / 2.0 + 1, yb, bw, bh)
    flip_icon(d, x + w / 2.0 + 1 + (bw - bh * 0.8) / 2.0, yb + bh * 0.1, bh * 0.8)
    ys = yb + bh + 3
    sh = y + h - ys - 1
    button_face(d, x + 1, ys, w - 2, sh)
    k = 7
    gap = 1.5
    ww = (w - 10 - gap * (k - 1)) / float(k)
    for i in range(k):
        hh = sh * (0.2 + 0.6 * i / (k - 1.0))
        bx = x + 5 + i * (ww + gap)
        d.add(rect(bx, ys + sh - 3 - hh, ww, hh, 1, fill='#2f80ed' if i <= 4 else '#b9c7dc',
                   stroke=INK if i <= 4 else '#8ea4c8', stroke_width=0.6))
    geo['size'] = (x + 1, ys, w - 2, sh)


def snow_with_penguins(d, x, y, w, h):
    """Penguin stamps of several sizes on a snowy hill."""
    d.add(rect(x, y, w, h, fill=d.lin('sky_pale', [(0, '#bfe3ff'), (1, '#eaf6ff')])))
    d.add(path('M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s L%s %s Z' % (
        n(x - 5), n(y + h * 0.62), n(x + w * 0.3), n(y + h * 0.5), n(x + w * 0.55),
        n(y + h * 0.6), n(x + w * 0.8), n(y + h * 0.68), n(x + w + 5), n(y + h * 0.58),
        n(x + w + 5), n(y + h + 5), n(x - 5), n(y + h + 5)), fill='#ffffff',
        stroke='#9cc3e6', stroke_width=1.5))
    place(d, sun, x + w * 0.37, y + h * 0.01, h * 0.17, outline=1.2)
    for u, v, s, fl in ((0.06, 0.52, 0.18, False), (0.2, 0.57, 0.26, True),
                        (0.38, 0.4, 0.52, False), (0.66, 0.57, 0.34, True),
                        (0.85, 0.66, 0.16, False), (0.08, 0.8, 0.14, True),
                        (0.55, 0.82, 0.12, False), (0.27, 0.2, 0.1, False)):
        sz = h * s
        place(d, kwibo, x + u * w, y + v * h - sz * 0.45, sz, flip=fl, outline=max(0.8, sz / 45.0),
              wave=(s > 0.3))


def callout(d, bx, by, label, tx, ty, fs=12.5, anchor='left'):
    """A caption in a yellow box with an arrow to the thing it names."""
    tw = len(label) * fs * 0.6 + 14
    th = fs + 9
    if anchor == 'right':
        bx -= tw
    sx = bx + (tw if tx > bx + tw else 0 if tx < bx else tw / 2.0)
    sy = by + th / 2.0 if (tx > bx + tw or tx < bx) else (by + th if ty > by else by)
    ang = math.atan2(ty - sy, tx - sx)
    ex, ey = tx - 7 * math.cos(ang), ty - 7 * math.sin(ang)
    d.add(line(sx, sy, ex, ey, stroke='#ffffff', stroke_width=5, stroke_linecap='round'))
    d.add(line(sx, sy, ex, ey, stroke='#e6177a', stroke_width=2.6, stroke_linecap='round'))
    a1, a2 = ang + math.radians(150), ang - math.radians(150)
    d.add(poly([(tx, ty), (tx + 11 * math.cos(a1), ty + 11 * math.sin(a1)),
                (tx + 11 * math.cos(a2), ty + 11 * math.sin(a2))], fill='#e6177a',
               stroke='#ffffff', stroke_width=1.0, stroke_linejoin='round'))
    d.add(rect(bx, by, tw, th, th * 0.4, fill='#fff27a', stroke='#e6177a', stroke_width=1.8))
    d.add(text(bx + tw / 2.0, by + th / 2.0 + fs * 0.36, label, fs, fill='#1d2a4a',
               weight='bold', anchor='middle'))


def picture_img29():
    """The stamp tool at work.  The question asks which tool made the picture,
    so nothing in it names the tool: the tool buttons show their icons only
    and the callouts say what each part is for; their boxes lie on empty sky
    and snow, clear of every stamp."""
    W, H = 513, 385
    d = Svg(W, H)
    geo = {}
    names = ['kwibo', 'ladybird', 'car', 'flower', 'fish', 'tree', 'house', 'star']
    g = screen(d, 0, 0, W, H, snow_with_penguins,
               lambda d, x, y, w, h: stamp_panel(d, x, y, w, h, names, geo),
               'Придумай свою зимнюю картинку!', tool='Штамп', title_h=20,
               tool_w=84, right_w=80, colour_h=28, hint_h=34, tool_layout='icon')
    tx, ty, tw, th = g['tools']
    rows = 7
    bw, bh = tw / 2.0, th / float(rows)
    cx, cy, cw, ch = g['canvas']
    callout(d, cx + 10, cy + 8, 'Инструмент', tx + bw * 1.8, ty + bh * 0.45)
    sx, sy, sw_, sh = geo['choices']
    callout(d, cx + cw - 23, cy + 8, 'Выбор картинки', sx + 4, sy + sh * 0.13, anchor='right')
    mx, my, mw, mh = geo['mirror']
    callout(d, cx + cw - 16, my + mh * 0.5 - 10.75, 'Зеркало', mx + 3, my + mh * 0.5,
            anchor='right')
    zx, zy, zw, zh = geo['size']
    callout(d, cx + cw - 16, zy + zh * 0.55 - 10.75, 'Размер', zx + 4, zy + zh * 0.55,
            anchor='right')
    return d


def stamp_collage(d, x, y, w, h):
    """A canvas covered with stamps: sky with moon and earth, a road, a farm."""
    d.add(rect(x, y, w, h * 0.5, fill=d.lin('sky_night', [(0, '#1a2a6a'), (1, '#4a6ad0')])))
    d.add(rect(x, y + h * 0.5, w, h * 0.5, fill=d.lin('meadow', [(0, '#8fd85a'),
                                                                  (1, '#4fae3c')])))
    d.add(rect(x, y + h * 0.68, w, h * 0.14, fill='#7a7f8c'))
    for i in range(8):
        d.add(rect(x + i * w / 7.5, y + h * 0.745, w * 0.06, h * 0.018, fill='#ffffff'))
    for u, v in ((0.05, 0.06), (0.3, 0.04), (0.48, 0.2), (0.6, 0.08), (0.92, 0.3), (0.4, 0.36),
                 (0.12, 0.33)):
        d.add(poly(star_pts(x + u * w, y + v * h, h * 0.018, h * 0.008), fill='#fff6a0'))
    S = h / 100.0

    def put(fn, u, v, sz, **kw):
        place(d, fn, x + u * w, y + v * h, sz * S, outline=max(0.7, sz * S / 40.0), **kw)
    put(moon, 0.04, 0.02, 20)
    put(earth, 0.68, 0.02, 24)
    put(notes, 0.33, 0.08, 14)
    put(note, 0.5, 0.24, 11)
    put(notes, 0.86, 0.3, 11)
    put(house, 0.0, 0.3, 30)
    put(kwibo, 0.3, 0.2, 48, wave=True)
    put(tiger, 0.74, 0.38, 22)
    put(sign_round, 0.62, 0.5, 18)
    put(sign_warn, 0.22, 0.52, 17)
    put(sign_crossing, 0.89, 0.5, 18)
    put(car, 0.02, 0.62, 22, colour='#e62e2e')
    put(car, 0.4, 0.64, 20, colour='#2f80ed', flip=True)
    put(car, 0.7, 0.63, 21, colour='#ffcc1f')
    put(hen, 0.02, 0.8, 18)
    put(hen, 0.16, 0.82, 15, flip=True)
    put(hen, 0.28, 0.84, 13)
    put(apple, 0.5, 0.84, 13)
    put(pear, 0.6, 0.83, 14)
    put(banana, 0.7, 0.86, 14)
    put(cherries, 0.84, 0.83, 14)


DESKTOP = '#3a8fd6'


def picture_form2_img1():
    """The window as it is seen in the about box (its top-left 353x273 part);
    the rest of the stored picture is desktop."""
    W, H = 401, 315
    d = Svg(W, H)
    d.add(rect(0, 0, W, H, fill=DESKTOP))
    geo = {}
    names = ['car', 'hen', 'moon', 'earth', 'kwibo', 'house', 'tiger', 'apple', 'notes',
             'sign_round', 'sign_warn', 'cherries']
    screen(d, 0, 0, 353, 273, stamp_collage,
           lambda d, x, y, w, h: stamp_panel(d, x, y, w, h, names, geo, chosen=4,
                                             controls=False),
           'Выбирай штампы и ставь их куда хочешь!', tool='Штамп', title_h=16, tool_w=54,
           right_w=46, colour_h=19, hint_h=24)
    return d


def clip_segment(x1, y1, x2, y2, W, H):
    """The part of a segment inside 0..W x 0..H, or None (Liang-Barsky)."""
    t0, t1 = 0.0, 1.0
    dx, dy = x2 - x1, y2 - y1
    for p, q in ((-dx, x1), (dx, W - x1), (-dy, y1), (dy, H - y1)):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return (x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy)


def spider_web(d, cx, cy, r, W, H, spokes=10, rings=6, col='#ffffff'):
    """A web of straight threads, cut to the picture's edges."""
    st = dict(stroke=col, stroke_width=1.6, stroke_linecap='round', stroke_opacity='0.9')
    angs = [math.radians(i * 360.0 / spokes + 7) for i in range(spokes)]
    for a in angs:
        c = clip_segment(cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), W, H)
        if c:
            d.add(line(*c, **st))
    for k in range(1, rings + 1):
        rr = r * k / float(rings)
        for i in range(spokes):
            a, b = angs[i], angs[(i + 1) % spokes]
            c = clip_segment(cx + rr * math.cos(a), cy + rr * math.sin(a),
                             cx + rr * math.cos(b), cy + rr * math.sin(b), W, H)
            if c:
                d.add(line(*c, **dict(st, stroke_width=1.2)))


def leaflet(d, cx, cy, length, ang):
    """One heart-shaped leaflet of the clover, its point at cx,cy."""
    s = length / 100.0
    g = d.rad('cl_leaf', [(0, '#c8f08a'), (0.65, '#8fd85a'), (1, '#5fb43c')], cx=0.5, cy=0.3,
              r=0.7)
    body = ('M0 0 C-22 -14 -52 -46 -44 -76 C-38 -98 -10 -102 0 -80 C10 -102 38 -98 44 -76 '
            'C52 -46 22 -14 0 0 Z')
    inner = 'M0 -6 L0 -72 M0 -30 L-18 -54 M0 -30 L18 -54 M0 -50 L-12 -66 M0 -50 L12 -66'
    return group(path(body, fill=g, stroke='#23601c', stroke_width=float(2.4 / s),
                      stroke_linejoin='round') +
                 path(inner, fill='none', stroke='#e9fbd2', stroke_width=float(2.2 / s),
                      stroke_linecap='round', stroke_opacity='0.8'),
                 transform='translate(%s,%s) rotate(%s) scale(%s)' % (n(cx), n(cy), n(ang),
                                                                       ns(s)))


def picture_img16():
    """Stamps on green: a clover leaf full of ladybirds, a spider in its web, a snail."""
    W, H = 476, 453
    d = Svg(W, H)
    d.add(rect(0, 0, W, H, fill=d.rad('bg_green', [(0, '#7ed35a'), (0.7, '#4fae3c'),
                                                     (1, '#3a8f30')], cx=0.45, cy=0.55,
                                        r=0.75)))
    spider_web(d, 392, 92, 150, W, H)
    d.add(line(392, 0, 392, 80, stroke='#ffffff', stroke_width=1.4))
    place(d, spider, 350, 50, 84, outline=1.8)
    # the clover: stem and three leaflets
    cx, cy = 200, 236
    d.add(path('M%s %s Q%s %s %s %s' % (n(cx), n(cy), n(cx - 30), n(cy + 110), n(cx - 100),
                                         n(cy + 200)), fill='none', stroke='#23601c',
               stroke_width=13, stroke_linecap='round'))
    d.add(path('M%s %s Q%s %s %s %s' % (n(cx), n(cy), n(cx - 30), n(cy + 110), n(cx - 100),
                                         n(cy + 200)), fill='none', stroke='#6cc24a',
               stroke_width=8, stroke_linecap='round'))
    for ang in (-62, 0, 62):
        d.add(leaflet(d, cx, cy, 178, ang))
    d.add(circle(cx, cy, 8, fill='#8fd85a', stroke='#23601c', stroke_width=2))
    # the same ladybird stamp, again and again
    for x, y, s, r in ((168, 62, 48, -10), (236, 92, 40, 25), (160, 140, 36, 5),
                       (40, 110, 44, -60), (86, 180, 38, -40), (28, 210, 30, -80),
                       (300, 150, 44, 70), (330, 230, 36, 100), (268, 228, 30, 55),
                       (120, 228, 26, 170), (214, 176, 28, -20), (96, 102, 28, -30),
                       (60, 330, 34, 20), (190, 360, 30, -15), (420, 300, 30, 140)):
        place(d, ladybird, x, y, s, rot=r, outline=1.3)
    place(d, snail, 262, 318, 118, outline=2)
    for x in (0, 70, 130, 370, 414):
        place(d, grass, x, 390, 60, outline=1.2)
    return d


def starter(d, kind, x, y, w, h):
    """One starter picture to begin a new drawing with."""
    def put(fn, u, v, sz, **kw):
        place(d, fn, x + u * w, y + v * h, sz * h, outline=max(0.6, sz * h / 40.0), **kw)
    if kind == 'sea':
        d.add(rect(x, y, w, h, fill=d.lin('st_sea', [(0, '#6fd0ff'), (1, '#1a6ad0')])))
        put(fish, 0.08, 0.12, 0.42)
        put(fish, 0.45, 0.5, 0.38, flip=True, colour='#ffd21f')
        for u, v in ((0.7, 0.2), (0.78, 0.1), (0.2, 0.7)):
            d.add(circle(x + u * w, y + v * h, h * 0.035, fill='none', stroke='#ffffff',
                         stroke_width=1))
    elif kind == 'meadow':
        d.add(rect(x, y, w, h * 0.6, fill='#bfe6ff'))
        d.add(rect(x, y + h * 0.6, w, h * 0.4, fill='#6cc24a'))
        put(flower, 0.05, 0.4, 0.55)
        put(flower, 0.5, 0.5, 0.45, colour='#ffd21f')
        put(butterfly, 0.55, 0.06, 0.3)
    elif kind == 'night':
        d.add(rect(x, y, w, h, fill=d.lin('st_night', [(0, '#0e1a4a'), (1, '#3a4ab0')])))
        put(moon, 0.1, 0.12, 0.5)
        for u, v in ((0.7, 0.2), (0.85, 0.5), (0.6, 0.7), (0.3, 0.82), (0.78, 0.84)):
            d.add(poly(star_pts(x + u * w, y + v * h, h * 0.05, h * 0.02), fill='#fff6a0'))
    elif kind == 'house':
        d.add(rect(x, y, w, h * 0.7, fill='#bfe6ff'))
        d.add(rect(x, y + h * 0.7, w, h * 0.3, fill='#6cc24a'))
        put(house, 0.02, 0.22, 0.6)
        put(tree, 0.42, 0.26, 0.56)
    elif kind == 'road':
        d.add(rect(x, y, w, h * 0.55, fill='#bfe6ff'))
        d.add(rect(x, y + h * 0.55, w, h * 0.45, fill='#7a7f8c'))
        d.add(rect(x, y + h * 0.8, w, h * 0.03, fill='#ffffff'))
        put(car, 0.06, 0.4, 0.5, colour='#2f80ed')
        put(cloud, 0.45, 0.0, 0.38)
    elif kind == 'snow':
        d.add(rect(x, y, w, h, fill='#cfe9ff'))
        d.add(path('M%s %s Q%s %s %s %s L%s %s L%s %s Z' % (
            n(x), n(y + h * 0.7), n(x + w * 0.5), n(y + h * 0.5), n(x + w), n(y + h * 0.72),
            n(x + w), n(y + h), n(x), n(y + h)), fill='#ffffff'))
        put(kwibo, 0.15, 0.2, 0.62)
    elif kind == 'space':
        d.add(rect(x, y, w, h, fill='#10123a'))
        put(earth, 0.12, 0.18, 0.6)
        for u, v in ((0.1, 0.1), (0.85, 0.15), (0.9, 0.75), (0.15, 0.88)):
            d.add(circle(x + u * w, y + v * h, 1.2, fill='#ffffff'))
    elif kind == 'leaf':
        d.add(rect(x, y, w, h, fill='#8fd85a'))
        d.add(leaflet(d, x + w * 0.5, y + h * 0.96, h * 0.9, 0))
        put(ladybird, 0.28, 0.3, 0.36, rot=20)


def picture_img14():
    """Choosing a new picture: plain background colours and starter pictures."""
    W, H = 541, 177
    d = Svg(W, H)
    d.add(rect(0, 0, W, H, fill=WINDOW_BG))
    panel(d, 1, 1, 262, H - 2, r=6)
    panel(d, 267, 1, W - 268, H - 2, r=6)
    bg = ['#ffffff', '#e0e0e0', '#9e9e9e', '#1a1a1a', '#8b5a2b', '#e0b27a',
          '#ffd0e0', '#ff8fb8', '#e62e2e', '#ff8c1a', '#ffe11a', '#fff3a6',
          '#d4f5b0', '#8fd14f', '#2e9e3e', '#1f6a3a', '#b3e5fc', '#5cc8f5',
          '#2962d9', '#1a237e', '#e5d0ff', '#8e44c9', '#d63fc4', '#ffcc99']
    t, gap = 38, 4
    x0, y0 = 8, (H - (4 * t + 3 * gap)) / 2.0
    for i, c in enumerate(bg):
        bx, by = x0 + (i % 6) * (t + gap), y0 + (i // 6) * (t + gap)
        d.add(rect(bx, by, t, t, 6, fill=c, stroke=INK, stroke_width=1.2))
        d.add(rect(bx + 3, by + 3, t - 6, t * 0.3, 4, fill='#ffffff', fill_opacity='0.35'))
    d.add(rect(x0 + 2 * (t + gap) - 2.5, y0 + 3 * (t + gap) - 2.5, t + 5, t + 5, 8, fill='none',
               stroke='#ff3da0', stroke_width=2.4))
    kinds = ['sea', 'meadow', 'night', 'house', 'road', 'snow', 'space', 'leaf']
    sx0, sy0 = 273, y0
    sw_ = (W - 6 - sx0 - 3 * gap) / 4.0
    sh = (4 * t + 3 * gap - gap) / 2.0
    for i, k in enumerate(kinds):
        bx, by = sx0 + (i % 4) * (sw_ + gap), sy0 + (i // 4) * (sh + gap)
        d.add(rect(bx - 1, by - 1, sw_ + 2, sh + 2, 4, fill='#ffffff'))
        starter(d, k, bx + 3, by + 3, sw_ - 6, sh - 6)
        # the frame covers the scene's edge
        d.add(path('M%s %s H%s V%s H%s Z M%s %s V%s H%s V%s Z' % (
            n(bx), n(by), n(bx + sw_), n(by + sh), n(bx), n(bx + 3), n(by + 3), n(by + sh - 3),
            n(bx + sw_ - 3), n(by + 3)), fill='#ffffff', fill_rule='evenodd'))
        d.add(rect(bx, by, sw_, sh, 5, fill='none', stroke='#6b7fa6', stroke_width=1.2))
    return d


def picture_img18():
    """A street made of stamps; the part that counts is the top 323 rows."""
    W, H = 455, 374
    d = Svg(W, H)
    d.add(rect(0, 0, W, 200, fill=d.lin('st_sky', [(0, '#6fc3ff'), (1, '#d8f0ff')])))
    d.add(rect(0, 168, W, H - 168, fill='#6cc24a'))
    d.add(path('M0 180 Q110 150 230 176 Q340 196 455 164 L455 200 L0 200 Z', fill='#8fd85a'))

    def put(fn, x, y, sz, **kw):
        place(d, fn, x, y, sz, outline=max(0.9, sz / 45.0), **kw)
    put(sun, 196, 4, 56)
    put(cloud, 100, 10, 60)
    put(cloud, 300, 78, 50)
    put(balloon, 16, 8, 86)
    put(aeroplane, 300, 0, 120)
    for x, y, s in ((150, 64, 30), (190, 80, 26), (240, 60, 30)):
        put(bird, x, y, s, flip=(x == 190))
    put(tree, -6, 100, 96)
    put(tree, 368, 106, 84)
    # railway on the hill
    d.add(rect(70, 190, 320, 5, fill='#7a4a1e'))
    for i in range(20):
        d.add(rect(72 + i * 16, 193, 8, 4, fill='#5a3414'))
    put(wagon, 70, 136, 66, colour='#ffcc1f')
    put(wagon, 144, 136, 66, colour='#2f80ed')
    put(locomotive, 216, 118, 86, flip=True)
    # road
    d.add(rect(0, 204, W, 82, fill='#7a7f8c'))
    d.add(rect(0, 202, W, 5, fill='#c9ced8'))
    d.add(rect(0, 284, W, 6, fill='#c9ced8'))
    for i in range(10):
        d.add(rect(8 + i * 48, 243, min(28, W - 8 - i * 48), 4, fill='#ffffff'))
    put(car, 4, 178, 64, colour='#ffcc1f', flip=True)
    put(lorry, 92, 166, 78, flip=True)
    put(car, 186, 182, 60, colour='#8e44c9', flip=True)
    put(fire_engine, 10, 208, 96)
    put(car, 116, 222, 70, colour='#e62e2e')
    put(car, 196, 224, 66, colour='#2f80ed')
    put(policeman, 356, 200, 86)
    put(sign_crossing, 300, 186, 56)
    # flowers by the road
    cols = ['#ff5fa2', '#ffd21f', '#8e44c9', '#e62e2e', '#ff8c1a', '#5cc8f5']
    for i in range(11):
        put(flower, -4 + i * 42, 282 + (i % 2) * 6, 44, colour=cols[i % 6])
    for i in range(9):
        put(grass, 2 + i * 50, 320, 50)
    for i in range(7):
        put(flower, 20 + i * 64, 328, 40, colour=cols[(i + 3) % 6])
    return d


def shape_buttons(d, x, y, w, h, chosen=0):
    kinds = ['rect', 'square', 'circle', 'ellipse', 'triangle', 'pentagon', 'diamond', 'star']
    rows = len(kinds) // 2
    bw, bh = w / 2.0, h / float(rows)
    for i, k in enumerate(kinds):
        bx, by = x + (i % 2) * bw + 1, y + (i // 2) * bh + 1
        button_face(d, bx, by, bw - 2, bh - 2, i == chosen)
        cx, cy = bx + bw / 2.0 - 1, by + bh / 2.0 - 1
        r = min(bw, bh) * 0.3
        st = dict(fill='#2f80ed', stroke=INK, stroke_width=1.2, stroke_linejoin='round')
        if k == 'rect':
            d.add(rect(cx - r * 1.2, cy - r * 0.7, r * 2.4, r * 1.4, **st))
        elif k == 'square':
            d.add(rect(cx - r, cy - r, 2 * r, 2 * r, **st))
        elif k == 'circle':
            d.add(circle(cx, cy, r, **st))
        elif k == 'ellipse':
            d.add(ellipse(cx, cy, r * 1.25, r * 0.75, **st))
        elif k == 'triangle':
            d.add(poly([(cx, cy - r), (cx + r * 1.1, cy + r * 0.8), (cx - r * 1.1, cy + r * 0.8)],
                       **st))
        elif k == 'pentagon':
            d.add(poly(star_pts(cx, cy + r * 0.1, r * 1.05, r * 1.05 * math.cos(math.pi / 5),
                                k=5)[::2], **st))
        elif k == 'diamond':
            d.add(poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], **st))
        else:
            d.add(poly(star_pts(cx, cy, r * 1.1, r * 0.45), **st))


def shape_castle(d, x, y, w, h):
    """A castle of plain filled shapes: rectangles, triangles, a pentagon."""
    st = dict(stroke=INK, stroke_width=2.5, stroke_linejoin='round')
    d.add(rect(x, y, w, h, fill='#ffffff'))
    d.add(circle(x + w * 0.9, y + h * 0.14, h * 0.075, fill='#ffe11a', **st))

    def X(u):
        return x + (0.015 + 0.8 * u) * w

    def Y(v):
        return y + (0.09 + 0.9 * v) * h
    d.add(rect(x, Y(0.84), w, y + h - Y(0.84) + 1, fill='#8fd14f', **st))
    # walls and towers
    d.add(rect(X(0.24), Y(0.42), w * 0.52, h * 0.42, fill='#c9ced8', **st))
    for u in range(5):
        d.add(rect(X(0.25 + u * 0.105), Y(0.36), w * 0.06, h * 0.065, fill='#c9ced8', **st))
    for u0, col in ((0.06, '#b3bac6'), (0.76, '#b3bac6')):
        d.add(rect(X(u0), Y(0.3), w * 0.18, h * 0.54, fill=col, **st))
        d.add(poly([(X(u0 - 0.025), Y(0.3)), (X(u0 + 0.09), Y(0.1)), (X(u0 + 0.205), Y(0.3))],
                   fill='#e62e2e', **st))
        d.add(poly([(X(u0 + 0.09), Y(0.1)), (X(u0 + 0.09), Y(0.03)), (X(u0 + 0.15), Y(0.05))],
                   fill='#2f80ed', **st))
        d.add(rect(X(u0 + 0.06), Y(0.42), w * 0.06, h * 0.09, fill='#2962d9', **st))
    # the keep in the middle
    d.add(rect(X(0.38), Y(0.2), w * 0.24, h * 0.22, fill='#e0b27a', **st))
    d.add(poly([(X(0.35), Y(0.2)), (X(0.5), Y(0.02)), (X(0.65), Y(0.2))], fill='#8e44c9', **st))
    d.add(rect(X(0.46), Y(0.26), w * 0.08, h * 0.1, fill='#ffe11a', **st))
    # the gate: a pentagon
    d.add(poly([(X(0.42), Y(0.84)), (X(0.42), Y(0.64)), (X(0.5), Y(0.55)), (X(0.58), Y(0.64)),
                (X(0.58), Y(0.84))], fill='#8b5a2b', **st))
    for u in (0.3, 0.64):
        d.add(rect(X(u), Y(0.52), w * 0.06, h * 0.1, fill='#2962d9', **st))
    # flags
    d.add(poly([(X(0.5), Y(0.02)), (X(0.5), Y(-0.06)), (X(0.56), Y(-0.035))], fill='#ff8c1a',
               **st))
    # a path to the gate, bushes and clouds: ellipses and a trapezoid
    d.add(poly([(X(0.44), Y(0.84)), (X(0.56), Y(0.84)), (X(0.64), y + h - 1.5),
                (X(0.36), y + h - 1.5)], fill='#e0b27a', **st))
    for u in (0.05, 0.25, 0.72, 0.94):
        d.add(ellipse(X(u), Y(0.82), w * 0.05, h * 0.045, fill='#2e9e3e', **st))
    for u, v, k in ((0.28, 0.05, 1.0), (0.72, 0.14, 0.8)):
        d.add(ellipse(X(u), y + v * h, w * 0.07 * k, h * 0.035 * k, fill='#c9ecff',
                      stroke='#5cc8f5', stroke_width=2.2))


def picture_img24():
    """A castle of shapes above the colours; the part that counts is the
    top-left 425x428, the rest shows the window going on."""
    W, H = 470, 460
    d = Svg(W, H)
    d.add(rect(0, 0, W, H, fill=WINDOW_BG))
    cx, cy, cw, ch = 4, 4, 416, 362
    shape_castle(d, cx, cy, cw, ch)
    d.add(path('M0 0 H%d V%d H0 Z M%d %d V%d H%d V%d Z' % (W, H, cx, cy, cy + ch, cx + cw, cy),
               fill=WINDOW_BG, fill_rule='evenodd'))
    d.add(rect(cx - 0.5, cy - 0.5, cw + 1, ch + 1, fill='none', stroke='#6b7fa6',
               stroke_width=1.0))
    panel(d, 425, 3, 44, ch + 2, r=4)
    shape_buttons(d, 427, 5, 41, ch - 2)
    # the frame shows x 0 to 425: the row of the 17 colours ends inside it with its panel's
    # border, as the canvas does, so that the picture has a right edge and no swatch is cut;
    # the shape buttons lie beyond the frame, unseen
    panel(d, 1.5, 372, 421, 52, r=6)
    colour_row(d, 7, 377, 409.5, 42, chosen=3, rainbow=False, gap=3.5)
    hint_line(d, 0, 430, W, 30, 'Выбери цвет — и рисуй!')
    return d


# Every picture with the size the program stores it at.
PICTURES_MADE = [
    ('form1/img5.svg', picture_img5, (403, 316)),
    ('form1/img14.svg', picture_img14, (541, 177)),
    ('form1/img15.svg', picture_img15, (585, 58)),
    ('form1/img16.svg', picture_img16, (476, 453)),
    ('form1/img18.svg', picture_img18, (455, 374)),
    ('form1/img23.svg', picture_img23, (314, 222)),
    ('form1/img24.svg', picture_img24, (470, 460)),
    ('form1/img26.svg', picture_tool_column, (100, 407)),
    ('form1/img27.svg', picture_tool_column, (100, 407)),
    ('form1/img29.svg', picture_img29, (513, 385)),
    ('form2/img1.svg', picture_form2_img1, (401, 315)),
]

# What Qt Svg does not draw, or draws differently from a browser.
UNSUPPORTED = {'filter', 'mask', 'clipPath', 'pattern', 'marker', 'foreignObject', 'style',
               'image', 'script', 'symbol'}


def check(file_name, size):
    """Refuses a written picture that the program could not show as meant."""
    import xml.etree.ElementTree as ET
    root = ET.parse(file_name).getroot()
    ns_svg = '{http://www.w3.org/2000/svg}'
    w, h = size
    problems = []
    if (root.get('width'), root.get('height')) != (str(w), str(h)):
        problems.append('size %sx%s, wanted %dx%d' % (root.get('width'), root.get('height'),
                                                      w, h))
    if root.get('viewBox') != '0 0 %d %d' % (w, h):
        problems.append('viewBox "%s"' % root.get('viewBox'))
    ids = set()
    for el in root.iter():
        tag = el.tag.replace(ns_svg, '')
        if tag in UNSUPPORTED:
            problems.append('<%s> is not drawn by Qt Svg' % tag)
        if tag == 'text' and el.get('font-family') != FONT:
            problems.append('text "%s" not in %s' % (el.text, FONT))
        if el.get('id'):
            ids.add(el.get('id'))
        for k, v in el.attrib.items():
            if 'url(#' in v and v[5:-1] not in ids:
                problems.append('%s refers to undefined %s' % (k, v))
            if k.endswith('href'):
                problems.append('external reference %s' % v)
    if problems:
        raise SystemExit('%s: %s' % (file_name, '; '.join(problems)))


def main():
    for rel, fn, size in PICTURES_MADE:
        written = fn().save(rel)
        check(written, size)
        print(written)


if __name__ == '__main__':
    main()
