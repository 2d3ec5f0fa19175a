"""Writing the program's pictures as SVG: a document that collects gradients and
elements, numbers as short text, and the file written where the program finds it.

Only what Qt Svg renders (SVG Tiny 1.2) is used: no filters, masks, clip paths or
patterns.  Standard library only.
"""

import os

PICTURES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))


def num(v, places=2):
    """A number as short SVG text: at most `places` decimals, no trailing zeros."""
    s = ("%.*f" % (places, v)).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def esc(text):
    """Text made safe for an SVG text element or attribute."""
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


class Svg:
    """One picture of w x h pixels. Numbers are written with `places` decimals at
    most; elements are added in drawing order, gradients go into the defs."""

    def __init__(self, w, h, background=None, places=2):
        self.w, self.h = w, h
        self.background = background
        self.places = places
        self.defs = []
        self.body = []
        self._ids = 0

    # ---- numbers and points
    def num(self, v):
        return num(v, self.places)

    def pts(self, points):
        return " ".join("%s,%s" % (self.num(x), self.num(y)) for x, y in points)

    # ---- gradients: each returns the paint that uses it; a gradient given no name is numbered
    def _stops(self, stops):
        return "".join('<stop offset="%s" stop-color="%s"/>' % (self.num(o), c) for o, c in stops)

    def _id(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, name=None):
        gid = name or self._id("g")
        n = self.num
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, n(x1), n(y1), n(x2), n(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, name=None):
        gid = name or self._id("r")
        n = self.num
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
                         % (gid, n(cx), n(cy), n(r), n(fx), n(fy), self._stops(stops)))
        return "url(#%s)" % gid

    # ---- elements
    def paint(self, fill=None, stroke=None, sw=None, extra=""):
        """Fill (none when not given), a round-jointed stroke, and any further attributes."""
        a = ['fill="%s"' % (fill if fill else "none")]
        if stroke:
            a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                     % (stroke, self.num(sw)))
        if extra:
            a.append(extra)
        return " ".join(a)

    def add(self, element):
        self.body.append(element)

    def group(self, transform):
        self.add('<g transform="%s">' % transform)

    def end(self):
        self.add("</g>")

    def ellipse(self, cx, cy, rx, ry, rot=0.0, **paint):
        n = self.num
        tr = ' transform="rotate(%s %s %s)"' % (n(rot), n(cx), n(cy)) if rot else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s %s/>' % (n(cx), n(cy), n(rx), n(ry), tr, self.paint(**paint)))

    def circle(self, cx, cy, r, **paint):
        n = self.num
        self.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (n(cx), n(cy), n(r), self.paint(**paint)))

    def rect(self, x, y, w, h, rx=None, **paint):
        n = self.num
        corner = ' rx="%s"' % n(rx) if rx else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (n(x), n(y), n(w), n(h), corner, self.paint(**paint)))

    def polygon(self, points, **paint):
        self.add('<polygon points="%s" %s/>' % (self.pts(points), self.paint(**paint)))

    def polyline(self, points, **paint):
        self.add('<polyline points="%s" %s/>' % (self.pts(points), self.paint(**paint)))

    def path(self, d, **paint):
        self.add('<path d="%s" %s/>' % (d, self.paint(**paint)))

    def text_line(self, x, y, s, size, fill, rotate=0.0, about=None, extra=""):
        """One line of text centred on x, its baseline at y, turned about `about`."""
        n = self.num
        ax, ay = about if about else (x, y)
        tr = ' transform="rotate(%s %s %s)"' % (n(rotate), n(ax), n(ay)) if rotate else ""
        self.add('<text x="%s" y="%s" font-size="%s" fill="%s"%s%s>%s</text>'
                 % (n(x), n(y), n(size), fill, tr, (" " + extra) if extra else "", esc(s)))

    # ---- the file
    def text(self):
        parts = ['<?xml version="1.0" encoding="UTF-8"?>',
                 '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                 'width="%d" height="%d" viewBox="0 0 %d %d">' % (self.w, self.h, self.w, self.h)]
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        if self.background:
            parts.append('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (self.w, self.h, self.background))
        parts.extend(self.body)
        parts.append("</svg>\n")
        return "\n".join(parts)

    def save(self, window, name):
        """Writes the picture as pictures/<window>/<name>.svg and returns its path."""
        return write_text(os.path.join(PICTURES, window, name + ".svg"), self.text())


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)
    print("wrote", path)
    return path
