#!/usr/bin/env python3
"""Writes the game's drawings: one SVG per sprite of assets/manifest.json, under assets/art/.

Every picture comes from a few parameterised drawings (a person, the bunny, the cat, a building, a
button, a panel, a scene...) in one flat look: soft fills, a darker brown outline, a light highlight.
The manifest's size is the drawing's own size and its colour the main fill, so a picture and its
stand-in colour agree. Run it again after adding sprites: python3 scripts/draw-art.py
"""
import colorsys
import hashlib
import json
import math
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INK = "#3A2A22"
SKIN = "#F6D3B3"


def rgba(hexcolor):
    h = hexcolor.lstrip("#")
    r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    a = int(h[6:8], 16) / 255 if len(h) == 8 else 1.0
    return r, g, b, a


def hexof(r, g, b):
    return "#%02X%02X%02X" % (max(0, min(255, int(r))), max(0, min(255, int(g))), max(0, min(255, int(b))))


def shade(c, f):
    """f > 0 lightens towards white, f < 0 darkens."""
    r, g, b, _ = rgba(c)
    if f >= 0:
        return hexof(r + (255 - r) * f, g + (255 - g) * f, b + (255 - b) * f)
    return hexof(r * (1 + f), g * (1 + f), b * (1 + f))


def hue_shift(c, d):
    r, g, b, _ = rgba(c)
    h, l, s = colorsys.rgb_to_hls(r / 255, g / 255, b / 255)
    r, g, b = colorsys.hls_to_rgb((h + d) % 1, l, max(s, 0.35))
    return hexof(r * 255, g * 255, b * 255)


def seed(name):
    return int(hashlib.sha1(name.encode()).hexdigest()[:8], 16)


class Svg:
    def __init__(self, w, h, opacity=1.0):
        self.w, self.h, self.parts, self.defs = w, h, [], []
        self.opacity = opacity
        self.sw = max(2.0, min(w, h) * 0.035)

    def add(self, s):
        self.parts.append(s)

    def style(self, fill, stroke=True, sw=None, extra=""):
        color = "" if " stroke=" in extra else f' stroke="{INK}"'
        st = f'{color} stroke-width="{sw or self.sw:.1f}" stroke-linejoin="round"' if stroke else ""
        return f'fill="{fill}"{st}{extra}'

    def rect(self, x, y, w, h, r, fill, stroke=True, sw=None, extra=""):
        self.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}" '
                 f'{self.style(fill, stroke, sw, extra)}/>')

    def circle(self, cx, cy, r, fill, stroke=True, sw=None, extra=""):
        self.add(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" {self.style(fill, stroke, sw, extra)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, sw=None, extra=""):
        self.add(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
                 f'{self.style(fill, stroke, sw, extra)}/>')

    def poly(self, pts, fill, stroke=True, sw=None, extra=""):
        p = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
        self.add(f'<polygon points="{p}" {self.style(fill, stroke, sw, extra)}/>')

    def path(self, d, fill, stroke=True, sw=None, extra=""):
        self.add(f'<path d="{d}" {self.style(fill, stroke, sw, extra)}/>')

    def line(self, x1, y1, x2, y2, sw=None, color=INK):
        self.add(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{color}" '
                 f'stroke-width="{sw or self.sw:.1f}" stroke-linecap="round"/>')

    def text(self, x, y, size, s, fill=INK):
        """Letters as strokes (no font needed): digits, "!", "?" and a note; y is the baseline."""
        sw = max(1.5, size * 0.14)
        cw = size * 0.55
        x0 = x - (len(s) * cw * 1.6 - cw * 0.6) / 2
        top, mid, bottom = y - size * 0.8, y - size * 0.4, y
        # seven segments: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle
        segments = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
                    "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg"}
        for i, ch in enumerate(s):
            l = x0 + i * cw * 1.6
            r = l + cw
            if ch in segments:
                ends = {"a": (l, top, r, top), "b": (r, top, r, mid), "c": (r, mid, r, bottom),
                        "d": (l, bottom, r, bottom), "e": (l, mid, l, bottom), "f": (l, top, l, mid),
                        "g": (l, mid, r, mid)}
                for seg in segments[ch]:
                    self.line(*ends[seg], sw=sw, color=fill)
            elif ch == "!":
                self.line((l + r) / 2, top, (l + r) / 2, bottom - size * 0.3, sw=sw * 1.3, color=fill)
                self.circle((l + r) / 2, bottom - size * 0.05, sw * 0.8, fill, stroke=False)
            elif ch == "?":
                self.path(f"M{l:.1f},{top + size * 0.15:.1f} Q{l:.1f},{top:.1f} {(l + r) / 2:.1f},{top:.1f} "
                          f"Q{r:.1f},{top:.1f} {r:.1f},{top + size * 0.2:.1f} Q{r:.1f},{mid:.1f} "
                          f"{(l + r) / 2:.1f},{mid:.1f} L{(l + r) / 2:.1f},{bottom - size * 0.25:.1f}", "none",
                          sw=sw * 1.2, extra=f' stroke="{fill}" stroke-linecap="round"')
                self.circle((l + r) / 2, bottom - size * 0.05, sw * 0.8, fill, stroke=False)
            else:  # a note
                self.ellipse(l + cw * 0.3, bottom - size * 0.12, cw * 0.32, size * 0.12, fill, stroke=False)
                self.line(l + cw * 0.6, bottom - size * 0.12, l + cw * 0.6, top, sw=sw, color=fill)
                self.line(l + cw * 0.6, top, r + cw * 0.2, top + size * 0.2, sw=sw, color=fill)

    def gradient(self, gid, stops, radial=False):
        tag = "radialGradient" if radial else "linearGradient"
        attrs = "" if radial else ' x1="0" y1="0" x2="0" y2="1"'
        body = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<{tag} id="{gid}"{attrs}>{body}</{tag}>')
        return f"url(#{gid})"

    def write(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        group = f'<g opacity="{self.opacity:.2f}">' if self.opacity < 1 else "<g>"
        with open(path, "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                    f'viewBox="0 0 {self.w} {self.h}">{defs}{group}{"".join(self.parts)}</g></svg>\n')


# ---- pieces -------------------------------------------------------------------------------------

def eyes(s, cx, cy, gap, r, look=0.0, dead=False):
    for dx in (-gap, gap):
        if dead:
            s.line(cx + dx - r, cy - r, cx + dx + r, cy + r, sw=r * 0.6)
            s.line(cx + dx - r, cy + r, cx + dx + r, cy - r, sw=r * 0.6)
        else:
            s.circle(cx + dx + look * r * 0.4, cy, r, INK, stroke=False)
            s.circle(cx + dx + look * r * 0.4 + r * 0.35, cy - r * 0.35, r * 0.35, "#FFFFFF", stroke=False)


def smile(s, cx, cy, w):
    s.path(f"M{cx - w:.1f},{cy:.1f} Q{cx:.1f},{cy + w * 0.9:.1f} {cx + w:.1f},{cy:.1f}", "none", sw=max(1.5, w * 0.35))


def blush(s, cx, cy, gap, r):
    for dx in (-gap, gap):
        s.ellipse(cx + dx, cy, r, r * 0.6, "#F49A9A", stroke=False, extra=' opacity="0.7"')


HATS = {
    "farmer": "straw", "chef": "chef", "knight": "helmet", "idol": "bow", "astronaut": "bubble",
    "cultist": "hood", "student": "cap", "salaryman": "tie", "grandma": "bun", "zombie": "stitch",
    "alien": "antenna", "sman": "shades", "priest": "mitre", "taxman": "tophat", "rival": "spiky",
    "nong": "straw", "believer": "none", "player_b": "cap", "player_g": "bow", "boy": "cap", "girl": "bow",
}


def person(s, x, y, w, h, body, kind="none", facing=0.0, dead=False):
    """A chibi figure in the box: big head, small robed body. facing -1 left, 1 right."""
    cx = x + w / 2
    head_r = min(w * 0.34, h * 0.21)
    # Room above the head for the hat.
    head_cy = y + head_r * (2.3 if kind in ("chef", "mitre", "tophat") else 1.5)
    if kind == "ghost":
        top = y + h * 0.08
        d = (f"M{x + w * 0.12:.1f},{y + h * 0.92:.1f} L{x + w * 0.12:.1f},{top + w * 0.38:.1f} "
             f"A{w * 0.38:.1f},{w * 0.38:.1f} 0 0 1 {x + w * 0.88:.1f},{top + w * 0.38:.1f} "
             f"L{x + w * 0.88:.1f},{y + h * 0.92:.1f} ")
        for i in range(4):
            xa = x + w * (0.88 - 0.19 * (i + 0.5))
            xb = x + w * (0.88 - 0.19 * (i + 1))
            d += f"Q{xa:.1f},{y + h * (0.82 if i % 2 == 0 else 1.0):.1f} {xb:.1f},{y + h * 0.92:.1f} "
        s.path(d + "Z", body)
        eyes(s, cx + facing * w * 0.08, top + w * 0.42, w * 0.13, w * 0.06, facing, dead)
        s.ellipse(cx + facing * w * 0.08, top + w * 0.62, w * 0.06, w * 0.08, INK, stroke=False)
        return
    # body: a rounded robe
    bt, bb = head_cy + head_r * 0.7, y + h * 0.97
    s.path(f"M{cx - w * 0.18:.1f},{bt:.1f} L{cx + w * 0.18:.1f},{bt:.1f} L{x + w * 0.86:.1f},{bb:.1f} "
           f"Q{cx:.1f},{bb + h * 0.02:.1f} {x + w * 0.14:.1f},{bb:.1f} Z", body)
    s.path(f"M{cx - w * 0.1:.1f},{bt + h * 0.04:.1f} L{x + w * 0.26:.1f},{bb - h * 0.02:.1f}", "none",
           sw=s.sw * 0.6, extra=f' stroke-opacity="0.35"')
    if kind == "tie":
        s.poly([(cx - w * 0.04, bt), (cx + w * 0.04, bt), (cx + w * 0.06, bt + h * 0.2), (cx, bt + h * 0.26),
                (cx - w * 0.06, bt + h * 0.2)], "#C8423A", sw=s.sw * 0.6)
    skin = "#9BC48A" if kind == "stitch" else ("#A8E07A" if kind == "antenna" else SKIN)
    if kind == "hood":
        s.circle(cx, head_cy, head_r * 1.18, shade(body, -0.25))
    s.circle(cx, head_cy, head_r, skin)
    look = facing
    eyes(s, cx + facing * head_r * 0.25, head_cy + head_r * 0.05, head_r * 0.36, head_r * 0.13, look, dead)
    if not dead:
        blush(s, cx + facing * head_r * 0.25, head_cy + head_r * 0.38, head_r * 0.55, head_r * 0.14)
        smile(s, cx + facing * head_r * 0.25, head_cy + head_r * 0.4, head_r * 0.18)
    hat_color = shade(body, -0.2)
    if kind == "straw":
        s.ellipse(cx, head_cy - head_r * 0.6, head_r * 1.5, head_r * 0.3, "#E8C66A")
        s.ellipse(cx, head_cy - head_r * 0.8, head_r * 0.7, head_r * 0.45, "#E8C66A")
    elif kind == "chef":
        s.rect(cx - head_r * 0.6, head_cy - head_r * 1.6, head_r * 1.2, head_r * 0.8, head_r * 0.2, "#FFFFFF")
        s.circle(cx, head_cy - head_r * 1.6, head_r * 0.6, "#FFFFFF")
    elif kind == "helmet":
        s.path(f"M{cx - head_r:.1f},{head_cy:.1f} A{head_r:.1f},{head_r:.1f} 0 0 1 {cx + head_r:.1f},{head_cy:.1f} Z",
               "#B8C0C8")
        s.line(cx, head_cy - head_r, cx, head_cy - head_r * 1.5, sw=s.sw * 1.5, color="#C8423A")
    elif kind == "bow":
        s.poly([(cx, head_cy - head_r * 0.9), (cx - head_r * 0.7, head_cy - head_r * 1.3),
                (cx - head_r * 0.7, head_cy - head_r * 0.5)], "#FF7FB0", sw=s.sw * 0.6)
        s.poly([(cx, head_cy - head_r * 0.9), (cx + head_r * 0.7, head_cy - head_r * 1.3),
                (cx + head_r * 0.7, head_cy - head_r * 0.5)], "#FF7FB0", sw=s.sw * 0.6)
    elif kind == "bubble":
        s.circle(cx, head_cy, head_r * 1.25, "#DDF2FF", extra=' fill-opacity="0.35"')
    elif kind == "cap":
        s.path(f"M{cx - head_r:.1f},{head_cy - head_r * 0.3:.1f} A{head_r:.1f},{head_r:.1f} 0 0 1 "
               f"{cx + head_r:.1f},{head_cy - head_r * 0.3:.1f} Z", hat_color)
        s.rect(cx + facing * head_r * 0.3 - head_r * 0.2, head_cy - head_r * 0.4, head_r * 1.2, head_r * 0.22,
               head_r * 0.1, hat_color, sw=s.sw * 0.6)
    elif kind == "bun":
        s.circle(cx, head_cy - head_r * 1.05, head_r * 0.4, "#D8D8D8")
        s.path(f"M{cx - head_r:.1f},{head_cy - head_r * 0.1:.1f} A{head_r:.1f},{head_r:.1f} 0 0 1 "
               f"{cx + head_r:.1f},{head_cy - head_r * 0.1:.1f} Z", "#D8D8D8")
    elif kind == "stitch":
        s.line(cx - head_r * 0.5, head_cy - head_r * 0.55, cx + head_r * 0.2, head_cy - head_r * 0.7, sw=s.sw * 0.5)
    elif kind == "antenna":
        for dx in (-0.4, 0.4):
            s.line(cx + head_r * dx, head_cy - head_r * 0.9, cx + head_r * dx * 1.6, head_cy - head_r * 1.5)
            s.circle(cx + head_r * dx * 1.6, head_cy - head_r * 1.5, head_r * 0.14, "#FFE066", sw=s.sw * 0.6)
    elif kind == "shades":
        s.rect(cx - head_r * 0.7, head_cy - head_r * 0.12, head_r * 1.4, head_r * 0.3, head_r * 0.1, INK)
    elif kind == "mitre":
        s.poly([(cx - head_r * 0.6, head_cy - head_r * 0.7), (cx, head_cy - head_r * 1.9),
                (cx + head_r * 0.6, head_cy - head_r * 0.7)], "#F4E9D2")
    elif kind == "tophat":
        s.rect(cx - head_r * 0.55, head_cy - head_r * 1.9, head_r * 1.1, head_r * 1.1, 2, "#2B2238")
        s.rect(cx - head_r * 0.95, head_cy - head_r * 0.9, head_r * 1.9, head_r * 0.2, 2, "#2B2238")
    elif kind == "spiky":
        pts = []
        for i in range(7):
            a = math.pi + i * math.pi / 6
            rr = head_r * (1.25 if i % 2 else 0.95)
            pts.append((cx + math.cos(a) * rr, head_cy - head_r * 0.1 + math.sin(a) * rr))
        s.poly(pts, "#6B4A9E")


def bunny(s, x, y, w, h, cloth, facing=0.0, pose=0):
    cx = x + w / 2
    r = min(w * 0.34, h * 0.26)
    hy = y + h * 0.5
    tilt = (pose % 3 - 1) * 0.12
    for dx in (-0.45, 0.45):
        ex = cx + r * dx + facing * r * 0.2
        s.ellipse(ex + tilt * r * 2, hy - r * 1.55, r * 0.28, r * 0.75, "#FFFFFF",
                  extra=f' transform="rotate({dx * 20 + tilt * 60:.1f} {ex:.1f} {hy - r:.1f})"')
        s.ellipse(ex + tilt * r * 2, hy - r * 1.5, r * 0.13, r * 0.5, "#FFC2D6", stroke=False,
                  extra=f' transform="rotate({dx * 20 + tilt * 60:.1f} {ex:.1f} {hy - r:.1f})"')
    s.ellipse(cx, y + h * 0.82, r * 1.0, r * 0.72, cloth)
    s.circle(cx, hy, r, "#FFFFFF")
    fx = cx + facing * r * 0.3
    eyes(s, fx, hy, r * 0.38, r * 0.12, facing)
    blush(s, fx, hy + r * 0.3, r * 0.58, r * 0.14)
    s.ellipse(fx, hy + r * 0.2, r * 0.08, r * 0.06, "#F07090", stroke=False)
    s.rect(cx - r * 0.4, y + h * 0.74, r * 0.8, r * 0.18, r * 0.08, shade(cloth, -0.2), sw=s.sw * 0.6)


def cat(s, x, y, w, h, cloth, facing=0.0):
    cx = x + w / 2
    r = min(w * 0.3, h * 0.3)
    hy = y + h * 0.42
    s.path(f"M{x + w * 0.75:.1f},{y + h * 0.85:.1f} Q{x + w * 0.98:.1f},{y + h * 0.7:.1f} "
           f"{x + w * 0.9:.1f},{y + h * 0.5:.1f}", "none", sw=s.sw * 2.2)
    s.ellipse(cx, y + h * 0.8, r * 1.05, r * 0.62, cloth)
    for dx in (-1, 1):
        s.poly([(cx + dx * r * 0.9, hy - r * 0.3), (cx + dx * r * 0.75, hy - r * 1.25), (cx + dx * r * 0.15, hy - r * 0.8)],
               "#F2A65A")
    s.circle(cx, hy, r, "#F2A65A")
    fx = cx + facing * r * 0.3
    eyes(s, fx, hy, r * 0.4, r * 0.12, facing)
    s.poly([(fx - r * 0.08, hy + r * 0.2), (fx + r * 0.08, hy + r * 0.2), (fx, hy + r * 0.3)], "#F07090",
           stroke=False)
    for dy in (0.25, 0.4):
        s.line(fx - r * 0.95, hy + r * dy, fx - r * 0.5, hy + r * (dy - 0.05), sw=s.sw * 0.4)
        s.line(fx + r * 0.95, hy + r * dy, fx + r * 0.5, hy + r * (dy - 0.05), sw=s.sw * 0.4)


def god(s, x, y, w, h, robe="#F4F0E0"):
    cx = x + w / 2
    s.circle(cx, y + h * 0.22, w * 0.38, "#FFE58A", stroke=False, extra=' opacity="0.6"')
    s.path(f"M{cx - w * 0.22:.1f},{y + h * 0.38:.1f} L{cx + w * 0.22:.1f},{y + h * 0.38:.1f} "
           f"L{x + w * 0.92:.1f},{y + h * 0.97:.1f} L{x + w * 0.08:.1f},{y + h * 0.97:.1f} Z", robe)
    r = w * 0.24
    s.circle(cx, y + h * 0.26, r, SKIN)
    s.path(f"M{cx - r:.1f},{y + h * 0.28:.1f} Q{cx:.1f},{y + h * 0.62:.1f} {cx + r:.1f},{y + h * 0.28:.1f} Z",
           "#FFFFFF")
    eyes(s, cx, y + h * 0.24, r * 0.38, r * 0.1)
    s.ellipse(cx, y + h * 0.06, r * 0.9, r * 0.22, "none", sw=s.sw * 0.9, extra=' stroke="#E8B830"')


def chair(s, w, h, color, level):
    s.rect(w * 0.15, h * 0.05, w * 0.7, h * 0.6, w * 0.15, shade(color, 0.1))
    s.rect(w * 0.08, h * 0.55, w * 0.84, h * 0.2, w * 0.06, color)
    s.rect(w * 0.14, h * 0.75, w * 0.1, h * 0.22, 3, shade(color, -0.25))
    s.rect(w * 0.76, h * 0.75, w * 0.1, h * 0.22, 3, shade(color, -0.25))
    for i in range(level):
        s.circle(w * (0.3 + 0.4 * (i % 3) / 2), h * (0.2 + 0.13 * (i // 3)), w * 0.05, "#FFD84A", sw=s.sw * 0.5)


def temple(s, w, h, color, stage):
    base = shade(color, 0.1)
    floors = 1 + (stage + 1) // 3
    fh = h * 0.5 / floors
    s.rect(w * 0.05, h * 0.86, w * 0.9, h * 0.12, 6, shade(color, -0.15))
    top = h * 0.86
    for f in range(floors):
        fw = w * (0.78 - f * 0.12)
        x0 = (w - fw) / 2
        s.rect(x0, top - fh, fw, fh, 4, base)
        cols = 2 + stage % 3
        for c in range(cols):
            cxp = x0 + fw * (c + 0.5) / cols
            s.rect(cxp - fw * 0.03, top - fh * 0.9, fw * 0.06, fh * 0.8, 2, "#FFF6E0", sw=s.sw * 0.5)
        top -= fh
        s.poly([(x0 - w * 0.06, top + 2), (w / 2, top - fh * 0.6), (x0 + fw + w * 0.06, top + 2)],
               ["#C8423A", "#3F7CC0", "#6A9E4A", "#8E5AC0"][stage % 4])
        top -= fh * 0.45
    s.rect(w * 0.42, h * 0.66, w * 0.16, h * 0.2, w * 0.08, "#7B4B2A")
    s.circle(w / 2, top + fh * 0.1, w * 0.05, "#FFD84A")
    if stage >= 5:
        s.circle(w / 2, top - h * 0.02, w * 0.12, "#FFF3A8", stroke=False, extra=' opacity="0.5"')


def stairs(s, w, h, color):
    steps = 3
    for i in range(steps):
        s.rect(w * (0.04 + i * 0.05), h * (0.05 + i * 0.3), w * (0.92 - i * 0.1), h * 0.34, 3,
               shade(color, 0.15 - i * 0.12), sw=s.sw * 0.6)


BUILDING_SHAPES = ["house", "tower", "shrine", "tent", "dome", "hut", "statue"]


def building(s, w, h, color, ident, outline=False):
    kind = BUILDING_SHAPES[seed(ident) % len(BUILDING_SHAPES)]
    fill = "none" if outline else color
    roof = "none" if outline else hue_shift(color, 0.5)
    sw = s.sw * (2.2 if outline else 1)
    ink = f' stroke="#FFFFFF"' if outline else ""
    kw = {"sw": sw, "extra": ink}
    if kind == "house":
        s.rect(w * 0.15, h * 0.45, w * 0.7, h * 0.5, 4, fill, **kw)
        s.poly([(w * 0.06, h * 0.48), (w * 0.5, h * 0.08), (w * 0.94, h * 0.48)], roof, **kw)
    elif kind == "tower":
        s.rect(w * 0.3, h * 0.25, w * 0.4, h * 0.7, 4, fill, **kw)
        s.poly([(w * 0.22, h * 0.28), (w * 0.5, h * 0.04), (w * 0.78, h * 0.28)], roof, **kw)
    elif kind == "shrine":
        s.rect(w * 0.12, h * 0.5, w * 0.76, h * 0.45, 3, fill, **kw)
        s.rect(w * 0.04, h * 0.3, w * 0.92, h * 0.12, 3, roof, **kw)
        s.rect(w * 0.2, h * 0.2, w * 0.6, h * 0.1, 3, roof, **kw)
    elif kind == "tent":
        s.poly([(w * 0.05, h * 0.95), (w * 0.5, h * 0.1), (w * 0.95, h * 0.95)], fill, **kw)
        s.poly([(w * 0.4, h * 0.95), (w * 0.5, h * 0.55), (w * 0.6, h * 0.95)], roof, **kw)
    elif kind == "dome":
        s.rect(w * 0.15, h * 0.55, w * 0.7, h * 0.4, 3, fill, **kw)
        s.path(f"M{w * 0.15:.1f},{h * 0.56:.1f} A{w * 0.35:.1f},{h * 0.4:.1f} 0 0 1 {w * 0.85:.1f},{h * 0.56:.1f} Z",
               roof, **kw)
    elif kind == "hut":
        s.ellipse(w * 0.5, h * 0.7, w * 0.42, h * 0.27, fill, **kw)
        s.poly([(w * 0.1, h * 0.55), (w * 0.5, h * 0.12), (w * 0.9, h * 0.55)], roof, **kw)
    else:
        s.rect(w * 0.2, h * 0.8, w * 0.6, h * 0.15, 3, fill, **kw)
        s.ellipse(w * 0.5, h * 0.45, w * 0.25, h * 0.35, roof, **kw)
        if not outline:
            eyes(s, w * 0.5, h * 0.4, w * 0.08, w * 0.03)
    if not outline and kind not in ("statue",):
        s.rect(w * 0.42, h * 0.74, w * 0.16, h * 0.21, w * 0.04, shade(color, -0.35), sw=s.sw * 0.6)
        s.rect(w * 0.22, h * 0.6, w * 0.12, h * 0.1, 2, "#BFE4FF", sw=s.sw * 0.5)


SYMBOLS = [
    ("close", "x"), ("no", "x"), ("clear", "x"), ("back", "arrow_l"), ("arrowleft", "arrow_l"),
    ("arrowright", "arrow_r"), ("arrow", "arrow_d"), ("yes", "check"), ("ok", "check"), ("done", "check"),
    ("enter", "play"), ("wear", "check"), ("buy", "coin"), ("shop", "coin"), ("store", "bag"), ("setting", "gear"),
    ("photo", "camera"), ("shutter", "dot"), ("target", "flag"), ("believer", "person"), ("build", "hammer"),
    ("temple", "roof"), ("mirror", "mirror"), ("end", "check"), ("advert", "play"), ("ad", "play"),
    ("story", "book"), ("claim", "coin"), ("boy", "person"), ("girl", "girl"), ("topimo", "bunny"),
    ("tocat", "cat"), ("logoon", "check"), ("logooff", "x"), ("small", "shrink"), ("full", "grow"),
    ("switch", "arrow_d"), ("lang", "globe"), ("bell", "bell"), ("received", "check"), ("inuse", "check"),
    ("uptomax", "star"), ("lock", "lock"), ("new", "star"), ("people", "person"), ("time", "clock"),
    ("plus", "plus"), ("less", "minus"), ("chapter", "book"), ("section", "flag"),
]


def symbol(s, kind, cx, cy, r, color=INK):
    sw = max(2.0, r * 0.22)
    if kind == "x":
        s.line(cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6, sw=sw, color=color)
        s.line(cx - r * 0.6, cy + r * 0.6, cx + r * 0.6, cy - r * 0.6, sw=sw, color=color)
    elif kind == "check":
        s.path(f"M{cx - r * 0.7:.1f},{cy:.1f} L{cx - r * 0.15:.1f},{cy + r * 0.55:.1f} L{cx + r * 0.75:.1f},"
               f"{cy - r * 0.55:.1f}", "none", sw=sw, extra=f' stroke="{color}" stroke-linecap="round"')
    elif kind in ("arrow_l", "arrow_r", "arrow_d", "play"):
        d = {"arrow_l": -1, "arrow_r": 1, "play": 1}.get(kind, 0)
        if kind == "arrow_d":
            s.poly([(cx - r * 0.6, cy - r * 0.3), (cx + r * 0.6, cy - r * 0.3), (cx, cy + r * 0.5)], color,
                   stroke=False)
        else:
            s.poly([(cx - d * r * 0.5, cy - r * 0.6), (cx - d * r * 0.5, cy + r * 0.6), (cx + d * r * 0.6, cy)],
                   color, stroke=False)
    elif kind == "coin":
        s.circle(cx, cy, r * 0.7, "#FFD84A", sw=sw * 0.5)
        s.rect(cx - r * 0.12, cy - r * 0.35, r * 0.24, r * 0.7, r * 0.1, "#E0A020", stroke=False)
    elif kind == "bag":
        s.rect(cx - r * 0.6, cy - r * 0.3, r * 1.2, r * 0.9, r * 0.15, "#FFFFFF", sw=sw * 0.5)
        s.path(f"M{cx - r * 0.3:.1f},{cy - r * 0.3:.1f} Q{cx:.1f},{cy - r * 0.9:.1f} {cx + r * 0.3:.1f},{cy - r * 0.3:.1f}",
               "none", sw=sw * 0.6)
    elif kind == "gear":
        pts = []
        for i in range(16):
            a = i * math.pi / 8
            rr = r * (0.75 if i % 2 == 0 else 0.55)
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        s.poly(pts, "#FFFFFF", sw=sw * 0.4)
        s.circle(cx, cy, r * 0.22, color, stroke=False)
    elif kind == "camera":
        s.rect(cx - r * 0.7, cy - r * 0.4, r * 1.4, r * 0.9, r * 0.15, "#FFFFFF", sw=sw * 0.5)
        s.circle(cx, cy + r * 0.05, r * 0.3, color, stroke=False)
    elif kind == "dot":
        s.circle(cx, cy, r * 0.6, "#FFFFFF", sw=sw * 0.5)
    elif kind == "flag":
        s.line(cx - r * 0.5, cy - r * 0.7, cx - r * 0.5, cy + r * 0.7, sw=sw * 0.6, color=color)
        s.poly([(cx - r * 0.5, cy - r * 0.7), (cx + r * 0.6, cy - r * 0.4), (cx - r * 0.5, cy - r * 0.1)], "#E05A4E",
               sw=sw * 0.4)
    elif kind in ("person", "girl"):
        if kind == "girl":
            s.poly([(cx, cy - r * 0.55), (cx - r * 0.45, cy - r * 0.8), (cx - r * 0.45, cy - r * 0.3)], "#FF7FB0",
                   sw=sw * 0.3)
            s.poly([(cx, cy - r * 0.55), (cx + r * 0.45, cy - r * 0.8), (cx + r * 0.45, cy - r * 0.3)], "#FF7FB0",
                   sw=sw * 0.3)
        s.circle(cx, cy - r * 0.3, r * 0.3, SKIN, sw=sw * 0.4)
        s.path(f"M{cx - r * 0.55:.1f},{cy + r * 0.65:.1f} Q{cx:.1f},{cy - r * 0.15:.1f} {cx + r * 0.55:.1f},"
               f"{cy + r * 0.65:.1f} Z", "#FFFFFF", sw=sw * 0.4)
    elif kind == "hammer":
        s.line(cx - r * 0.5, cy + r * 0.6, cx + r * 0.3, cy - r * 0.2, sw=sw, color="#7B4B2A")
        s.rect(cx, cy - r * 0.75, r * 0.6, r * 0.4, 2, "#B8C0C8", sw=sw * 0.4,
               extra=f' transform="rotate(45 {cx + r * 0.3:.1f} {cy - r * 0.55:.1f})"')
    elif kind == "roof":
        s.poly([(cx - r * 0.75, cy), (cx, cy - r * 0.7), (cx + r * 0.75, cy)], "#C8423A", sw=sw * 0.4)
        s.rect(cx - r * 0.5, cy, r, r * 0.6, 2, "#FFF6E0", sw=sw * 0.4)
    elif kind == "mirror":
        s.poly([(cx - r * 0.1, cy - r * 0.6), (cx - r * 0.1, cy + r * 0.6), (cx - r * 0.7, cy + r * 0.6)], "#FFFFFF",
               sw=sw * 0.4)
        s.poly([(cx + r * 0.1, cy - r * 0.6), (cx + r * 0.1, cy + r * 0.6), (cx + r * 0.7, cy + r * 0.6)], color,
               stroke=False)
    elif kind == "book":
        s.rect(cx - r * 0.6, cy - r * 0.5, r * 1.2, r, r * 0.1, "#FFFFFF", sw=sw * 0.4)
        s.line(cx, cy - r * 0.5, cx, cy + r * 0.5, sw=sw * 0.4)
    elif kind == "bunny":
        bunny(s, cx - r, cy - r, r * 2, r * 2, "#FFB0D0")
    elif kind == "cat":
        cat(s, cx - r, cy - r, r * 2, r * 2, "#8FC0E8")
    elif kind in ("shrink", "grow"):
        k = 0.3 if kind == "shrink" else 0.7
        s.rect(cx - r * k, cy - r * k, r * 2 * k, r * 2 * k, 2, "none", sw=sw * 0.5, extra=f' stroke="{color}"')
        s.rect(cx - r * 0.7, cy - r * 0.7, r * 1.4, r * 1.4, 3, "none", sw=sw * 0.3, extra=f' stroke="{color}"')
    elif kind == "globe":
        s.circle(cx, cy, r * 0.6, "#BFE4FF", sw=sw * 0.4)
        s.ellipse(cx, cy, r * 0.25, r * 0.6, "none", sw=sw * 0.3)
        s.line(cx - r * 0.6, cy, cx + r * 0.6, cy, sw=sw * 0.3)
    elif kind == "bell":
        s.path(f"M{cx - r * 0.6:.1f},{cy + r * 0.4:.1f} Q{cx - r * 0.5:.1f},{cy - r * 0.7:.1f} {cx:.1f},{cy - r * 0.7:.1f} "
               f"Q{cx + r * 0.5:.1f},{cy - r * 0.7:.1f} {cx + r * 0.6:.1f},{cy + r * 0.4:.1f} Z", "#FFD84A", sw=sw * 0.4)
        s.circle(cx, cy + r * 0.5, r * 0.15, "#E0A020", sw=sw * 0.3)
    elif kind == "star":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r * (0.75 if i % 2 == 0 else 0.32)
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        s.poly(pts, "#FFD84A", sw=sw * 0.4)
    elif kind == "lock":
        s.rect(cx - r * 0.45, cy - r * 0.1, r * 0.9, r * 0.7, r * 0.1, "#B8C0C8", sw=sw * 0.4)
        s.path(f"M{cx - r * 0.3:.1f},{cy - r * 0.1:.1f} L{cx - r * 0.3:.1f},{cy - r * 0.35:.1f} A{r * 0.3:.1f},"
               f"{r * 0.3:.1f} 0 0 1 {cx + r * 0.3:.1f},{cy - r * 0.35:.1f} L{cx + r * 0.3:.1f},{cy - r * 0.1:.1f}",
               "none", sw=sw * 0.5)
    elif kind == "clock":
        s.circle(cx, cy, r * 0.65, "#FFFFFF", sw=sw * 0.4)
        s.line(cx, cy, cx, cy - r * 0.45, sw=sw * 0.4)
        s.line(cx, cy, cx + r * 0.3, cy, sw=sw * 0.4)
    elif kind == "plus":
        s.line(cx - r * 0.5, cy, cx + r * 0.5, cy, sw=sw, color="#3E9E4A")
        s.line(cx, cy - r * 0.5, cx, cy + r * 0.5, sw=sw, color="#3E9E4A")
    elif kind == "minus":
        s.line(cx - r * 0.5, cy, cx + r * 0.5, cy, sw=sw, color="#C8423A")


def symbol_for(name):
    n = name.lower().replace("_", "")
    n = n[3:] if n.startswith("btn") else n
    for key, kind in SYMBOLS:
        if key in n:
            return kind
    return None


def button(s, w, h, color, name):
    r = min(w, h) * 0.3
    off = "off" in name.lower() or "grey" in name.lower() or "poor" in name.lower()
    base = "#B8B8B8" if off and "logo" not in name.lower() else color
    s.rect(s.sw, s.sw + h * 0.06, w - s.sw * 2, h - s.sw * 2 - h * 0.06, r, shade(base, -0.3))
    s.rect(s.sw, s.sw, w - s.sw * 2, h - s.sw * 2 - h * 0.08, r, base)
    s.rect(w * 0.12, h * 0.12, w * 0.76, h * 0.2, h * 0.1, "#FFFFFF", stroke=False, extra=' opacity="0.35"')
    kind = symbol_for(name.split("/")[-1])
    if kind:
        # Wide buttons carry a label in the middle: their symbol keeps to the right end.
        wide = w >= h * 1.6
        sr = min(w, h) * (0.22 if wide else 0.32)
        symbol(s, kind, w - h * 0.38 if wide else w / 2, h * 0.47, sr)


def panel(s, w, h, color, name):
    r = min(w, h) * 0.06
    if name == "MoneyFrame":
        # The money is dark text: it sits on a light plate in a dark frame.
        s.rect(s.sw, s.sw, w - s.sw * 2, h - s.sw * 2, h * 0.3, color)
        s.rect(h * 0.12, h * 0.12, w - h * 0.24, h - h * 0.24, h * 0.22, "#FFF6E0", sw=s.sw * 0.6)
        return
    s.rect(s.sw, s.sw, w - s.sw * 2, h - s.sw * 2, r, color)
    inset = min(w, h) * 0.05
    s.rect(inset, inset, w - inset * 2, h - inset * 2, r * 0.7, "none", sw=s.sw * 0.6,
           extra=f' stroke="{shade(color, -0.25)}" stroke-dasharray="{s.sw * 3:.1f} {s.sw * 2:.1f}"')
    for cx, cy in ((inset, inset), (w - inset, inset), (inset, h - inset), (w - inset, h - inset)):
        s.circle(cx, cy, min(w, h) * 0.025, shade(color, -0.3), sw=s.sw * 0.5)


def bubble(s, w, h, color, tail=True):
    r = min(w, h) * 0.35
    bh = h * (0.8 if tail else 0.94)
    if tail:
        s.poly([(w * 0.2, bh - s.sw * 2), (w * 0.14, h - s.sw), (w * 0.36, bh - s.sw * 2)], color)
    s.rect(s.sw, s.sw, w - s.sw * 2, bh - s.sw, r, color)
    if tail:
        s.rect(w * 0.19, bh - s.sw * 3.5, w * 0.17, s.sw * 3, 0, color, stroke=False)


def glow(s, w, h, color, gid):
    r, g, b, a = rgba(color)
    c = hexof(r, g, b)
    fill = s.gradient(gid, [(0, "#FFFFFF", min(1, a + 0.3)), (0.45, c, a), (1, c, 0)], radial=True)
    s.ellipse(w / 2, h / 2, w / 2, h / 2, fill, stroke=False)
    if w > h * 2.5 or h > w * 2.5:
        return
    for i in range(8):
        ang = i * math.pi / 4
        s.line(w / 2 + math.cos(ang) * w * 0.18, h / 2 + math.sin(ang) * h * 0.18, w / 2 + math.cos(ang) * w * 0.42,
               h / 2 + math.sin(ang) * h * 0.42, sw=max(2, min(w, h) * 0.03), color="#FFFFFF")


def sparkles(s, w, h, color, n, key):
    rnd = seed(key)
    for i in range(n):
        rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
        x = w * (0.1 + 0.8 * ((rnd >> 8) % 1000) / 1000)
        y = h * (0.1 + 0.8 * ((rnd >> 4) % 997) / 997)
        rr = min(w, h) * (0.05 + 0.08 * ((rnd >> 12) % 100) / 100)
        symbol(s, "star", x, y, rr * 1.4)
        s.circle(x, y, rr * 0.25, color, stroke=False)


def coin(s, w, h):
    s.circle(w / 2, h / 2, min(w, h) / 2 - s.sw, "#FFCC33")
    s.circle(w / 2, h / 2, min(w, h) * 0.3, "#FFE27A", sw=s.sw * 0.5)
    s.rect(w * 0.45, h * 0.32, w * 0.1, h * 0.36, w * 0.04, "#E0A020", stroke=False)


def cloud(s, w, h, color):
    for cx, cy, rx in ((0.3, 0.6, 0.22), (0.5, 0.45, 0.27), (0.72, 0.6, 0.22)):
        s.ellipse(w * cx, h * cy, w * rx, h * rx * 1.5, color, sw=s.sw * 0.6)
    s.rect(w * 0.12, h * 0.55, w * 0.76, h * 0.35, h * 0.17, color, stroke=False)


SCENES = {
    "night": ("#1E2A4A", "#2E3F2E"), "storm": ("#4A5060", "#3E4E3A"), "flood": ("#7FA8C8", "#4A7FB0"),
    "heaven": ("#FFF6D8", "#FFFFFF"), "sky": ("#8FC8F0", "#FFFFFF"), "ruin": ("#C8B8A0", "#8E7A5A"),
    "market": ("#F0C890", "#C89A5A"), "village": ("#A8D8F0", "#8EC070"), "wet": ("#8FA0B0", "#6E9A6A"),
    "light": ("#FFF3A8", "#F0D890"), "hall": ("#D8B890", "#9E6E4A"), "top": ("#9FD0F8", "#E8E0D0"),
}


def scene(s, w, h, color, name):
    sky, ground = color, shade(color, -0.25)
    for key, (a, b) in SCENES.items():
        if key in name:
            sky, ground = a, b
    s.rect(0, 0, w, h, 0, s.gradient("sky", [(0, shade(sky, 0.25), 1), (1, sky, 1)]), stroke=False)
    horizon = h * (0.62 if h > w else 0.66)
    rnd = seed(name)
    if "night" in name or "storm" in name:
        s.circle(w * 0.78, h * 0.12, min(w, h) * 0.08, "#FFF6C8", stroke=False)
        for i in range(12):
            rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
            s.circle(w * ((rnd >> 6) % 1000) / 1000, h * 0.45 * ((rnd >> 3) % 997) / 997, min(w, h) * 0.006,
                     "#FFFFFF", stroke=False)
    else:
        s.circle(w * 0.8, h * 0.1, min(w, h) * 0.09, "#FFE27A", sw=s.sw * 0.6)
    for i in range(3):
        rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
        cw = w * 0.35
        cloud_x = (rnd >> 5) % max(1, int(w - cw))
        s.add(f'<g transform="translate({cloud_x} {h * (0.1 + 0.1 * i):.1f})">')
        for cx, cy, rx in ((0.3, 0.6, 0.22), (0.5, 0.45, 0.27), (0.72, 0.6, 0.22)):
            s.ellipse(cw * cx, cw * 0.4 * cy, cw * rx, cw * 0.4 * rx * 1.5, "#FFFFFF", stroke=False,
                      extra=' opacity="0.85"')
        s.add("</g>")
    s.path(f"M0,{horizon:.1f} Q{w * 0.3:.1f},{horizon - h * 0.05:.1f} {w * 0.6:.1f},{horizon:.1f} "
           f"T{w:.1f},{horizon - h * 0.02:.1f} L{w:.1f},{h:.1f} L0,{h:.1f} Z", ground, sw=s.sw * 0.5)
    if "flood" in name or "wet" in name or "storm" in name:
        s.rect(0, horizon + h * 0.08, w, h, 0, "#4A7FB0", stroke=False, extra=' opacity="0.6"')
    if "temple" in name or "hall" in name or "light" in name or "top" in name:
        stage = {"small": 0, "mid": 3, "grand": 6, "top": 7, "ruin": 1}.get(
            next((k for k in ("small", "mid", "grand", "top", "ruin") if k in name), ""), 4)
        tw, th = w * 0.6, w * 0.7
        s.add(f'<g transform="translate({(w - tw) / 2:.1f} {horizon - th * 0.86:.1f}) scale({tw / 520:.3f} {th / 600:.3f})">')
        sub = Svg(520, 600)
        temple(sub, 520, 600, "#C8A878", stage)
        s.parts.extend(sub.parts)
        s.add("</g>")
    elif "village" in name or "market" in name:
        for i in range(3):
            bw, bh = w * 0.22, w * 0.22
            s.add(f'<g transform="translate({w * (0.06 + 0.32 * i):.1f} {horizon - bh * 0.8:.1f}) '
                  f'scale({bw / 200:.3f} {bh / 200:.3f})">')
            sub = Svg(200, 200)
            building(sub, 200, 200, hue_shift(color, i * 0.2), f"{name}{i}")
            s.parts.extend(sub.parts)
            s.add("</g>")
    if "light" in name:
        s.poly([(w * 0.4, 0), (w * 0.6, 0), (w * 0.8, horizon), (w * 0.2, horizon)], "#FFF6C8", stroke=False,
               extra=' opacity="0.55"')


def picture(s, w, h, color, name):
    """A story picture: a framed moment with its players."""
    scene(s, w, h, color, name)
    n = name.lower()
    pw, ph = w * 0.22, h * 0.5
    y = h * 0.42
    if "bunny" in n or "strike" in n:
        sub_draw(s, w * 0.55, y, pw, ph, lambda t: bunny(t, 0, 0, 220, 260, "#FFB0D0", -1))
        sub_draw(s, w * 0.2, y, pw, ph, lambda t: person(t, 0, 0, 220, 260, "#9AA3AD", "none", 1, "1" in n))
        if "strike" in n:
            s.poly([(w * 0.48, h * 0.1), (w * 0.42, h * 0.45), (w * 0.5, h * 0.42), (w * 0.44, h * 0.8)], "#FFE066",
                   sw=s.sw * 0.6)
    elif "cat" in n:
        sub_draw(s, w * 0.35, y, pw * 1.3, ph, lambda t: cat(t, 0, 0, 220, 260, "#8FC0E8"))
    elif "cake" in n:
        s.rect(w * 0.35, h * 0.55, w * 0.3, h * 0.2, 8, "#3A2A22" if "burnt" in n else "#F8D8B0")
        s.rect(w * 0.35, h * 0.52, w * 0.3, h * 0.06, 8, "#FFFFFF")
    elif "bell" in n:
        symbol(s, "bell", w / 2, h * 0.45, min(w, h) * 0.25)
    elif "ark" in n:
        s.path(f"M{w * 0.15:.1f},{h * 0.6:.1f} L{w * 0.85:.1f},{h * 0.6:.1f} L{w * 0.72:.1f},{h * 0.8:.1f} "
               f"L{w * 0.28:.1f},{h * 0.8:.1f} Z", "#9E6E4A")
        s.rect(w * 0.35, h * 0.45, w * 0.3, h * 0.15, 6, "#C89A5A")
    else:
        count = 2 + seed(name) % 3
        for i in range(count):
            body = hue_shift(color, i * 0.17)
            sub_draw(s, w * (0.08 + 0.84 * i / count), y, w * 0.84 / count, ph,
                     lambda t, b=body, k=i: person(t, 0, 0, 220, 260, b, list(HATS.values())[k * 3 % 18], 0))
    s.rect(s.sw / 2, s.sw / 2, w - s.sw, h - s.sw, min(w, h) * 0.03, "none", sw=s.sw * 1.5)


def sub_draw(s, x, y, w, h, fn, native=(220, 260)):
    s.add(f'<g transform="translate({x:.1f} {y:.1f}) scale({w / native[0]:.3f} {h / native[1]:.3f})">')
    sub = Svg(*native)
    fn(sub)
    s.parts.extend(sub.parts)
    s.add("</g>")


EMOTIONS = ["heart", "sweat", "anger", "exclaim", "question", "note"]


def emotion(s, w, h, color, index):
    kind = EMOTIONS[index % len(EMOTIONS)]
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.4
    if kind == "heart":
        s.path(f"M{cx:.1f},{cy + r * 0.8:.1f} C{cx - r * 1.4:.1f},{cy - r * 0.2:.1f} {cx - r * 0.6:.1f},"
               f"{cy - r * 1.1:.1f} {cx:.1f},{cy - r * 0.35:.1f} C{cx + r * 0.6:.1f},{cy - r * 1.1:.1f} "
               f"{cx + r * 1.4:.1f},{cy - r * 0.2:.1f} {cx:.1f},{cy + r * 0.8:.1f} Z", color)
    elif kind == "sweat":
        s.path(f"M{cx:.1f},{cy - r:.1f} Q{cx + r * 0.8:.1f},{cy + r * 0.2:.1f} {cx:.1f},{cy + r * 0.8:.1f} "
               f"Q{cx - r * 0.8:.1f},{cy + r * 0.2:.1f} {cx:.1f},{cy - r:.1f} Z", "#9AD0FF")
    elif kind == "anger":
        for a in range(4):
            ang = a * math.pi / 2 + math.pi / 4
            x1, y1 = cx + math.cos(ang) * r * 0.25, cy + math.sin(ang) * r * 0.25
            s.path(f"M{x1 + math.cos(ang + 1.2) * r * 0.5:.1f},{y1 + math.sin(ang + 1.2) * r * 0.5:.1f} "
                   f"Q{x1 + math.cos(ang) * r * 0.6:.1f},{y1 + math.sin(ang) * r * 0.6:.1f} "
                   f"{x1 + math.cos(ang - 1.2) * r * 0.5:.1f},{y1 + math.sin(ang - 1.2) * r * 0.5:.1f}", "none",
                   sw=s.sw * 1.6, extra=f' stroke="{color}"')
    else:
        bubble(s, w, h, "#FFFFFF")
        mark = {"exclaim": "!", "question": "?", "note": "\u266a"}[kind]
        s.text(w / 2, h * 0.62, h * 0.45, mark, color)


def kaomoji(s, w, h, color, index):
    """A drawn face in a bubble: happy, crying, cross."""
    bubble(s, w, h, "#FFFFFF")
    ink = shade(color, -0.3) if color != "#FFFFFF" else INK
    cx, cy, r = w / 2, h * 0.4, h * 0.12
    sw = max(2.0, h * 0.04)
    for dx in (-1, 1):
        ex = cx + dx * r * 1.6
        if index % 3 == 0:
            s.path(f"M{ex - r * 0.6:.1f},{cy + r * 0.2:.1f} L{ex:.1f},{cy - r * 0.5:.1f} L{ex + r * 0.6:.1f},"
                   f"{cy + r * 0.2:.1f}", "none", sw=sw, extra=f' stroke="{ink}" stroke-linecap="round"')
        elif index % 3 == 1:
            s.line(ex - r * 0.6, cy, ex + r * 0.6, cy, sw=sw, color=ink)
            s.line(ex, cy + r * 0.3, ex, cy + r * 1.1, sw=sw * 0.8, color="#6FB7E8")
        else:
            s.path(f"M{ex - dx * r * 0.6:.1f},{cy - r * 0.5:.1f} L{ex + dx * r * 0.4:.1f},{cy:.1f} "
                   f"L{ex - dx * r * 0.6:.1f},{cy + r * 0.5:.1f}", "none", sw=sw,
                   extra=f' stroke="{ink}" stroke-linecap="round"')
    if index % 3 == 1:
        s.path(f"M{cx - r:.1f},{cy + r * 1.3:.1f} Q{cx:.1f},{cy + r * 0.6:.1f} {cx + r:.1f},{cy + r * 1.3:.1f}",
               "none", sw=sw, extra=f' stroke="{ink}"')
    else:
        smile(s, cx, cy + r * 0.8, r * 0.7)


def card(s, w, h, color, draw):
    s.rect(s.sw, s.sw, w - s.sw * 2, h - s.sw * 2, min(w, h) * 0.14, shade(color, 0.55))
    draw()


# ---- families -----------------------------------------------------------------------------------

def kind_of(name):
    base = name.split("_")[0].lower()
    return re.sub(r"\d+$", "", base)


def draw(path, w, h, color):
    w, h = int(round(w)), int(round(h))
    _, _, _, alpha = rgba(color)
    s = Svg(w, h, opacity=1.0 if alpha >= 0.99 else max(0.35, alpha))
    base = hexof(*rgba(color)[:3])
    parts = path.split("/")
    leaf = parts[-1]
    low = path.lower()
    if low.startswith("sprite/believer/"):
        person(s, 0, 0, w, h, base, HATS.get(leaf, "none") if leaf != "ghost" else "ghost")
    elif low.startswith("believerillusicon/"):
        card(s, w, h, base, lambda: person(s, w * 0.15, h * 0.12, w * 0.7, h * 0.8, base,
                                           "ghost" if leaf == "ghost" else HATS.get(kind_of(leaf), "none")))
    elif low.startswith("buildingeffecticon/icon_") and kind_of(leaf[5:]) in HATS or leaf == "icon_ghost":
        s.circle(w / 2, h / 2, min(w, h) / 2 - s.sw, shade(base, 0.3))
        k = leaf[5:]
        person(s, w * 0.2, h * 0.12, w * 0.6, h * 0.8, base, "ghost" if k == "ghost" else HATS.get(k, "none"))
    elif low.startswith("buildingeffecticon/txt"):
        s.circle(w / 2, h / 2, min(w, h) / 2 - s.sw * 0.5, "#FFF6E0", sw=s.sw * 0.6)
        s.text(w / 2, h * 0.68, h * 0.5, leaf[3:])
    elif low.startswith("buildingeffecticon/"):
        s.circle(w / 2, h / 2, min(w, h) / 2 - s.sw, shade(base, 0.3))
        symbol(s, symbol_for(leaf[5:]) or "star", w / 2, h / 2, min(w, h) * 0.42)
    elif low.startswith("sprite/pimo/") or low.startswith("sprite/ui/home/chatpimo") or \
            low.startswith("sprite/ui/tutorial/guide"):
        if leaf == "Shadow":
            s.ellipse(w / 2, h / 2, w / 2, h / 2, "#000000", stroke=False, extra=' opacity="0.3"')
        else:
            facing = -1 if "_L_" in leaf else (1 if "_R_" in leaf else 0)
            pose = int(re.findall(r"\d+", leaf)[-1]) if re.findall(r"\d+", leaf) else 0
            bunny(s, 0, 0, w, h, base if leaf != "Body" else "#FFB0D0", facing, pose)
    elif low.startswith("sprite/cat/"):
        if leaf.endswith("_Outline"):
            s.ellipse(w / 2, h / 2, w / 2 - s.sw * 1.5, h / 2 - s.sw * 1.5, "none", sw=s.sw * 2,
                      extra=' stroke="#FFFFFF"')
        else:
            cat(s, 0, 0, w, h, base)
    elif low.startswith("sprite/ui/dressing/catclothicon") or low.startswith("sprite/ui/dressing/pimoclothicon"):
        cloth = base if base not in ("#F2F2F2", "#FFFFFF") else "#D8D8D8"
        if "cat" in low:
            card(s, w, h, base, lambda: cat(s, w * 0.1, h * 0.1, w * 0.8, h * 0.8, cloth))
        else:
            card(s, w, h, base, lambda: bunny(s, w * 0.1, h * 0.1, w * 0.8, h * 0.8, cloth))
    elif low.startswith("sprite/god/chair"):
        chair(s, w, h, base, int(leaf.split("_")[1]) + 1)
    elif low.startswith("sprite/god/"):
        god(s, 0, 0, w, h)
    elif low.startswith("temple/temple_"):
        temple(s, w, h, base, int(leaf.split("_")[1]) - 1)
    elif low.startswith("temple/stair"):
        stairs(s, w, h, base)
    elif low.startswith("buildingoutline/"):
        building(s, w, h, base, leaf.split(".")[0], outline=True)
    elif low.startswith("building/"):
        building(s, w, h, base, leaf)
    elif low.startswith("buildingicon/"):
        s.rect(s.sw, s.sw, w - s.sw * 2, h - s.sw * 2, min(w, h) * 0.18, "#FFF6E0")
        sub_draw(s, w * 0.12, h * 0.12, w * 0.76, h * 0.76,
                 lambda t: building(t, 200, 200, base, leaf.split("_")[1]), (200, 200))
    elif low.startswith("story/roles/"):
        who = kind_of(leaf)
        facing = -1 if leaf.endswith("_L") else (1 if leaf.endswith("_R") else 0)
        if who == "pimo":
            bunny(s, 0, h * 0.25, w, h * 0.75, base, facing)
        elif who == "cat":
            cat(s, 0, h - w * 0.9 if h > w else 0, w, min(h, w * 0.9), base, facing)
        elif who == "god":
            god(s, 0, 0, w, h)
        else:
            person(s, 0, 0, w, h, base, HATS.get(who if who != "player" else "_".join(leaf.split("_")[:2]), "none"),
                   facing)
    elif low.startswith("story/emotion/"):
        emotion(s, w, h, base, int(leaf.split("_")[1]) - 1)
    elif low.startswith("story/bg/") or low.startswith("story/fullcg/") or leaf in ("Background",) or \
            low.startswith("sprite/home/ground"):
        if low.startswith("sprite/home/ground"):
            s.rect(0, 0, w, h, 0, s.gradient("g", [(0, shade(base, 0.15), 1), (1, shade(base, -0.1), 1)]),
                   stroke=False)
            rnd = seed(path)
            for i in range(40):
                rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
                x, y = w * ((rnd >> 6) % 1000) / 1000, h * ((rnd >> 3) % 997) / 997
                s.path(f"M{x:.1f},{y:.1f} l6,-14 l6,14", "none", sw=3, extra=f' stroke="{shade(base, -0.25)}"')
        else:
            scene(s, w, h, base, low)
    elif low.startswith("story/cg/"):
        picture(s, w, h, base, leaf)
    elif "coin/coin" in low:
        coin(s, w, h)
    elif "cloud" in low:
        cloud(s, w, h, base)
    elif leaf in ("Crow",):
        s.path(f"M{w * 0.05:.1f},{h * 0.5:.1f} Q{w * 0.3:.1f},{h * 0.05:.1f} {w * 0.5:.1f},{h * 0.55:.1f} "
               f"Q{w * 0.7:.1f},{h * 0.05:.1f} {w * 0.95:.1f},{h * 0.5:.1f} Q{w * 0.5:.1f},{h * 0.95:.1f} "
               f"{w * 0.05:.1f},{h * 0.5:.1f} Z", base)
        eyes(s, w * 0.6, h * 0.5, 0, h * 0.06)
    elif leaf == "Dragon":
        s.path(f"M{w * 0.05:.1f},{h * 0.6:.1f} Q{w * 0.3:.1f},{h * 0.2:.1f} {w * 0.5:.1f},{h * 0.6:.1f} "
               f"T{w * 0.85:.1f},{h * 0.45:.1f}", "none", sw=h * 0.22, extra=f' stroke="{base}"')
        s.circle(w * 0.85, h * 0.42, h * 0.22, base)
        eyes(s, w * 0.87, h * 0.38, 0, h * 0.05)
    elif any(k in leaf for k in ("Glow", "Light", "Particle", "Effect", "Ring", "Click", "Change")) and \
            "btn" not in low and "bar" not in low:
        if "Particle" in leaf:
            sparkles(s, w, h, base, 6, path)
        elif "Ring" in leaf:
            s.circle(w / 2, h / 2, min(w, h) / 2 - s.sw * 2, "none", sw=s.sw * 2.5, extra=f' stroke="{base}"')
            s.circle(w / 2, h / 2, min(w, h) / 2 - s.sw * 4.5, "none", sw=s.sw * 0.8, extra=' stroke="#FFFFFF"')
        else:
            glow(s, w, h, color, "glow")
    elif "smoke" in low:
        for cx, cy, r in ((0.35, 0.55, 0.25), (0.6, 0.45, 0.3), (0.5, 0.7, 0.22)):
            s.circle(w * cx, h * cy, min(w, h) * r, shade(base, -0.05) if base != "#FFFFFF" else "#EEF0F4",
                     sw=s.sw * 0.5, extra=' opacity="0.85"')
    elif "bubble" in low or "talkbox" in low or "chatbox" in low or "dialog" in low or "hint" in low:
        bubble(s, w, h, base, tail="dialog_normal" not in low)
        if "spike" in low:
            s.poly([(w * 0.85, h * 0.1), (w * 0.98, 0), (w * 0.92, h * 0.2)], base)
        if "coin/bubble" in low:
            coin_r = min(w, h) * 0.22
            s.circle(w / 2, h * 0.4, coin_r, "#FFCC33", sw=s.sw * 0.6)
    elif "kaomoji" in low:
        kaomoji(s, w, h, base, int(leaf.split("_")[1]))
    elif "newmark" in low:
        s.circle(w / 2, h / 2, min(w, h) / 2 - s.sw, base)
        s.text(w / 2, h * 0.72, h * 0.6, "!", "#FFFFFF")
    elif "next_tip" in low or leaf == "Arrow":
        symbol(s, "arrow_d", w / 2, h / 2, min(w, h) * 0.5, base if base != "#FFFFFF" else INK)
    elif "role_shadow" in low:
        s.ellipse(w / 2, h / 2, w / 2, h / 2, "#000000", stroke=False, extra=' opacity="0.3"')
    elif "bell" == leaf.lower():
        s.circle(w / 2, h / 2, min(w, h) / 2 - s.sw, shade(base, 0.4))
        symbol(s, "bell", w / 2, h / 2, min(w, h) * 0.42)
    elif leaf in ("boy", "girl"):
        person(s, 0, 0, w, h, base, HATS[leaf])
    elif "paper" in low:
        panel(s, w, h, base, leaf)
        if "close" in low:
            s.rect(w * 0.4, h * 0.05, w * 0.2, h * 0.9, 4, "#C8423A", stroke=False, extra=' opacity="0.8"')
    elif leaf.lower() in ("logo", "title") or "pellow" in low or "badge" in low:
        s.rect(s.sw, s.sw, w - s.sw * 2, h - s.sw * 2, min(w, h) * 0.25, base)
        sub_draw(s, w * 0.05, h * 0.1, min(w * 0.35, h * 0.8 * 220 / 260), h * 0.8,
                 lambda t: bunny(t, 0, 0, 220, 260, "#FFB0D0", 1))
        sub_draw(s, w - w * 0.05 - min(w * 0.35, h * 0.8 * 220 / 260), h * 0.1,
                 min(w * 0.35, h * 0.8 * 220 / 260), h * 0.8, lambda t: god(t, 0, 0, 220, 260))
    elif "btn" in low or "button" in low or leaf in ("Close", "InUse", "Received", "UpToMax", "BarSwitch",
                                                    "Chapter", "ChapterSelected", "Section", "SectionSelected",
                                                    "ArrowLeft", "ArrowRight", "Lang", "input") or \
            "btn_" in leaf:
        if leaf == "input":
            s.rect(s.sw, s.sw, w - s.sw * 2, h - s.sw * 2, h * 0.3, base)
        else:
            button(s, w, h, base if "Selected" not in leaf else shade(base, -0.15), leaf)
    elif "shop" in low and ("slot" in low or "lock" in low or "new" in low):
        panel(s, w, h, base, leaf)
        if "Lock" in leaf:
            symbol(s, "lock", w / 2, h * 0.3, min(w, h) * 0.3)
        if "New" in leaf:
            symbol(s, "star", w * 0.8, h * 0.12, min(w, h) * 0.12)
    elif "grid" in low:
        s.poly([(w / 2, s.sw), (w - s.sw, h / 2), (w / 2, h - s.sw), (s.sw, h / 2)], base, sw=s.sw * 0.5,
               extra=' fill-opacity="0.5" stroke-opacity="0.6"')
    elif "ad_" in low:
        panel(s, w, h, base, leaf)
        sub_draw(s, w * 0.2, h * 0.25, w * 0.6, h * 0.5, lambda t: bunny(t, 0, 0, 220, 260, "#FFD84A", 0, 1))
    elif "stage" in low:
        s.ellipse(w / 2, h * 0.75, w / 2 - s.sw, h * 0.22, base)
        s.ellipse(w / 2, h * 0.7, w * 0.4, h * 0.14, shade(base, 0.3), sw=s.sw * 0.6)
    elif "cg_frame" in low or leaf == "Frame" and "photo" in low:
        s.rect(s.sw, s.sw, w - s.sw * 2, h - s.sw * 2, min(w, h) * 0.04, "none", sw=min(w, h) * 0.05,
               extra=f' stroke="{base if base != "#FFFFFF" else "#F4E9D2"}"')
        s.rect(min(w, h) * 0.02, min(w, h) * 0.02, w - min(w, h) * 0.04, h - min(w, h) * 0.04, min(w, h) * 0.03,
               "none", sw=s.sw)
    else:
        panel(s, w, h, base, leaf)
    return s


def main():
    manifest = json.load(open(os.path.join(ROOT, "assets", "manifest.json"), encoding="utf-8"))
    out = os.path.join(ROOT, "assets", "art")
    count = 0
    for entry in manifest["sprite"]:
        s = draw(entry["path"], entry.get("width", 100), entry.get("height", 100), entry.get("color", "#FFFFFF"))
        s.write(os.path.join(out, entry["path"] + ".svg"))
        count += 1
    # Posters: what a video shows while it plays.
    for entry in manifest.get("video", []):
        w, h = int(entry.get("width", 1080)), int(entry.get("height", 1920))
        s = Svg(w, h)
        name = entry["path"].lower()
        scene(s, w, h, "#8FC8F0", name + (" heaven" if "dream" in name else " village"))
        if "opening" in name or "title" in name:
            sub_draw(s, w * 0.1, h * 0.45, w * 0.35, h * 0.3, lambda t: bunny(t, 0, 0, 220, 260, "#FFB0D0", 1))
            sub_draw(s, w * 0.55, h * 0.4, w * 0.35, h * 0.35, lambda t: god(t, 0, 0, 220, 260))
        else:
            sub_draw(s, w * 0.3, h * 0.45, w * 0.4, h * 0.3, lambda t: bunny(t, 0, 0, 220, 260, "#FFB0D0", 0, 1))
        s.write(os.path.join(out, entry["path"] + ".svg"))
        count += 1
    print(f"draw-art: wrote {count} drawings under assets/art/")


if __name__ == "__main__":
    sys.exit(main())
