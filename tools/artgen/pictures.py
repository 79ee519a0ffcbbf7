"""Draws an object of a kind: the picture an icon shows of what it stands for.

An item, a currency, a piece of gear, a relic or a star shows its kind (a coin, a gem, a
flask, a blade, a helm ...) in its colour, on a clear ground, so that two icons of one size
read as two things. Each kind is drawn in a box of unit sides, four times larger than asked
and then scaled down, which smooths its edges; nothing is random but the seeded tint of a
few kinds, so the same kind and colour give the same pixels every run.
"""
import math

from PIL import Image, ImageDraw

from painter import mix, rng

# The colour a kind wears when nothing (a quality) gives it one: currencies and marks look
# like what they are.
NATURAL = {
    "coins": (236, 184, 44), "coin": (236, 184, 44), "coin_star": (240, 200, 70), "coin_paw": (196, 128, 70),
    "gem": (70, 206, 240), "flask": (226, 64, 64), "bolt": (255, 214, 60), "star": (255, 214, 80),
    "sparkle": (255, 236, 140), "shard": (150, 200, 255), "medal": (236, 184, 44), "laurel": (120, 200, 90),
    "hammer": (170, 176, 190), "swords": (200, 210, 226), "flame": (90, 170, 255), "hourglass": (214, 170, 84),
    "book": (90, 200, 120), "heart": (236, 80, 110), "banner": (200, 70, 60), "crystal": (180, 120, 250),
    "trophy": (236, 184, 44), "crown": (240, 196, 60), "leaf": (90, 190, 80), "ticket": (240, 180, 60),
    "check": (110, 220, 110), "lock": (214, 170, 84), "note": (140, 200, 255), "speaker": (140, 200, 255),
    "megaphone": (255, 190, 90), "headset": (140, 230, 170), "forbid": (230, 50, 50), "bubble": (235, 240, 250),
    "shop": (230, 120, 70), "people": (120, 190, 255), "castle": (190, 180, 160), "chest": (214, 150, 60),
    "tower": (150, 160, 230), "forge": (230, 110, 50), "hall": (214, 170, 84), "flag": (220, 70, 60),
    "target": (220, 60, 60), "wing": (200, 230, 255), "burst": (255, 150, 40), "shield": (120, 170, 230),
    "armour": (170, 180, 200), "blade": (200, 210, 226), "people": (120, 190, 255),
    # the system icons and marks
    "calendar": (220, 70, 70), "checklist": (150, 110, 70), "scroll": (170, 110, 60), "wheel": (150, 100, 60),
    "podium": (236, 190, 60), "piggy": (245, 150, 170), "purse": (150, 110, 60), "lantern": (230, 60, 50),
    "tag": (240, 120, 60), "dice": (220, 50, 60), "rosette": (236, 184, 44), "cog": (160, 170, 186),
    "paw": (196, 128, 70), "pet": (240, 170, 90), "album": (90, 150, 230), "constellation": (255, 226, 120),
    "swap": (110, 200, 240), "pickaxe": (170, 176, 190), "skull": (120, 110, 100), "dot": (255, 214, 90),
    "plus": (110, 220, 110), "bell": (240, 196, 60), "firework": (240, 90, 160), "crest": (60, 110, 200),
    "wolf": (150, 156, 170), "box": (204, 134, 62), "box_ready": (204, 134, 62),
    "box_open": (204, 134, 62), "sun": (250, 190, 50), "moon": (200, 210, 240),
    "bag": (176, 120, 70), "orb": (170, 110, 240), "refresh": (80, 160, 235), "idol": (214, 170, 84),
    "chalice": (120, 190, 230),
}
DEFAULT = (190, 190, 200)
S = 4  # drawn this many times larger, then scaled down


class Pen:
    """Draws in a square of unit sides centred in the picture."""

    def __init__(self, w, h, colour):
        self.w, self.h = w * S, h * S
        self.img = Image.new("RGBA", (self.w, self.h), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)
        self.m = min(self.w, self.h)
        self.x0, self.y0 = (self.w - self.m) / 2, (self.h - self.m) / 2
        self.c = tuple(colour[:3])
        self.dark = mix(self.c, (0, 0, 0), 0.62) + (255,)
        self.fill = self.c + (255,)
        self.light = mix(self.c, (255, 255, 255), 0.5) + (255,)
        self.line = max(1, int(self.m * 0.045))

    def p(self, x, y):
        return (self.x0 + x * self.m, self.y0 + y * self.m)

    def pts(self, points):
        return [self.p(x, y) for x, y in points]

    def box(self, x0, y0, x1, y1):
        (a, b), (c, d) = self.p(x0, y0), self.p(x1, y1)
        return [min(a, c), min(b, d), max(a, c), max(b, d)]

    def poly(self, points, fill=None, outline=True):
        self.d.polygon(self.pts(points), fill=fill or self.fill, outline=self.dark if outline else None,
                       width=self.line if outline else 0)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=True):
        self.d.ellipse(self.box(x0, y0, x1, y1), fill=fill or self.fill, outline=self.dark if outline else None,
                       width=self.line if outline else 0)

    def circle(self, cx, cy, r, fill=None, outline=True):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, outline)

    def rect(self, x0, y0, x1, y1, fill=None, outline=True, radius=0.0):
        self.d.rounded_rectangle(self.box(x0, y0, x1, y1), radius=radius * self.m, fill=fill or self.fill,
                                 outline=self.dark if outline else None, width=self.line if outline else 0)

    def frame(self, x0, y0, x1, y1):
        self.d.rectangle(self.box(x0, y0, x1, y1), outline=self.dark, width=self.line)

    def stroke(self, points, colour=None, width=1.0):
        self.d.line(self.pts(points), fill=colour or self.dark, width=max(1, int(self.line * width)), joint="curve")

    def arc(self, cx, cy, r, start, end, colour=None, width=1.0):
        self.d.arc(self.box(cx - r, cy - r, cx + r, cy + r), start, end, fill=colour or self.dark,
                   width=max(1, int(self.line * width)))

    def done(self, w, h):
        return self.img.resize((w, h), Image.LANCZOS)


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    out = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + 180 / n * i)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


# ---------------------------------------------------------------------- the kinds

def _coin(p, mark=None, cx=0.5, cy=0.5, r=0.4):
    p.circle(cx, cy, r)
    p.circle(cx, cy, r * 0.74, fill=p.light, outline=False)
    p.circle(cx, cy, r * 0.62, fill=p.fill, outline=False)
    if mark == "star":
        p.poly(star_points(cx, cy, r * 0.5, r * 0.22), fill=p.light, outline=False)
    elif mark == "paw":
        _paw(p, cx, cy, r * 0.55, p.light)
    else:
        p.rect(cx - r * 0.16, cy - r * 0.16, cx + r * 0.16, cy + r * 0.16, fill=p.dark, outline=False)


def _paw(p, cx, cy, r, colour):
    p.ellipse(cx - r * 0.5, cy - r * 0.05, cx + r * 0.5, cy + r * 0.75, fill=colour, outline=False)
    for dx, dy in ((-0.62, -0.3), (-0.22, -0.7), (0.22, -0.7), (0.62, -0.3)):
        p.circle(cx + dx * r, cy + dy * r, r * 0.22, fill=colour, outline=False)


def coins(p):
    for y in (0.78, 0.7, 0.62):
        p.ellipse(0.1, y - 0.1, 0.62, y + 0.1)
    _coin(p, None, 0.6, 0.44, 0.32)


def coin(p):
    _coin(p)


def coin_star(p):
    _coin(p, "star")


def coin_paw(p):
    _coin(p, "paw")


def gem(p):
    p.poly([(0.3, 0.18), (0.7, 0.18), (0.9, 0.4), (0.5, 0.88), (0.1, 0.4)])
    p.poly([(0.3, 0.18), (0.4, 0.4), (0.1, 0.4)], fill=p.light, outline=False)
    p.stroke([(0.1, 0.4), (0.9, 0.4)])
    p.stroke([(0.4, 0.4), (0.5, 0.88), (0.6, 0.4)])
    p.stroke([(0.3, 0.18), (0.4, 0.4), (0.5, 0.18), (0.6, 0.4), (0.7, 0.18)])


def flask(p):
    p.rect(0.4, 0.12, 0.6, 0.44, fill=(235, 240, 250, 255))
    p.circle(0.5, 0.64, 0.27, fill=(235, 240, 250, 255))
    p.d.chord(p.box(0.27, 0.41, 0.73, 0.87), 0, 180, fill=p.fill)
    p.rect(0.37, 0.06, 0.63, 0.16, fill=(150, 100, 60, 255))
    p.circle(0.42, 0.58, 0.05, fill=(255, 255, 255, 255), outline=False)


def bolt(p):
    p.poly([(0.58, 0.05), (0.2, 0.55), (0.46, 0.55), (0.38, 0.95), (0.8, 0.4), (0.53, 0.4), (0.66, 0.05)])


def star(p, n=5):
    p.poly(star_points(0.5, 0.53, 0.44, 0.19 if n == 5 else 0.24, n))
    p.poly(star_points(0.5, 0.53, 0.2, 0.09, n), fill=p.light, outline=False)


def sparkle(p):
    p.poly(star_points(0.45, 0.55, 0.4, 0.09, 4))
    p.poly(star_points(0.78, 0.24, 0.16, 0.04, 4))
    p.circle(0.2, 0.2, 0.05, fill=p.light)


def shard(p):
    p.poly([(0.52, 0.05), (0.8, 0.42), (0.6, 0.95), (0.28, 0.7), (0.22, 0.3)])
    p.poly([(0.52, 0.05), (0.48, 0.5), (0.22, 0.3)], fill=p.light, outline=False)
    p.stroke([(0.48, 0.5), (0.8, 0.42)])
    p.stroke([(0.48, 0.5), (0.6, 0.95)])


def medal(p):
    p.poly([(0.3, 0.05), (0.45, 0.05), (0.56, 0.45), (0.42, 0.48)], fill=(60, 110, 220, 255))
    p.poly([(0.7, 0.05), (0.55, 0.05), (0.44, 0.45), (0.58, 0.48)], fill=(220, 60, 60, 255))
    p.circle(0.5, 0.64, 0.28)
    p.poly(star_points(0.5, 0.65, 0.17, 0.07), fill=p.light, outline=False)


def laurel(p):
    for side in (-1, 1):
        for k in range(5):
            a = math.radians(110 + k * 28)
            cx, cy = 0.5 + side * 0.33 * math.cos(a) * -1, 0.52 + 0.33 * math.sin(a) * -1
            p.ellipse(cx - 0.07, cy - 0.11, cx + 0.07, cy + 0.11)
    p.circle(0.5, 0.5, 0.16, fill=p.light)


def hammer(p):
    p.poly([(0.46, 0.35), (0.56, 0.35), (0.56, 0.95), (0.46, 0.95)], fill=(150, 100, 60, 255))
    p.rect(0.16, 0.12, 0.86, 0.4, radius=0.04)
    p.rect(0.16, 0.12, 0.3, 0.4, fill=p.light)


def _blade(p, x0, y0, x1, y1, width=0.06):
    ang = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(ang) * width, math.cos(ang) * width
    p.poly([(x0 + nx, y0 + ny), (x1 - (x1 - x0) * 0.12 + nx, y1 - (y1 - y0) * 0.12 + ny), (x1, y1),
            (x1 - (x1 - x0) * 0.12 - nx, y1 - (y1 - y0) * 0.12 - ny), (x0 - nx, y0 - ny)])
    gx, gy = x0 + (x1 - x0) * 0.02, y0 + (y1 - y0) * 0.02
    p.stroke([(gx + nx * 2.6, gy + ny * 2.6), (gx - nx * 2.6, gy - ny * 2.6)], colour=(150, 100, 40, 255), width=2.2)
    hx, hy = x0 - (x1 - x0) * 0.2, y0 - (y1 - y0) * 0.2
    p.stroke([(gx, gy), (hx, hy)], colour=(110, 70, 30, 255), width=2.4)


def blade(p):
    _blade(p, 0.3, 0.72, 0.88, 0.12, 0.065)


def swords(p):
    _blade(p, 0.28, 0.72, 0.86, 0.12, 0.05)
    _blade(p, 0.72, 0.72, 0.14, 0.12, 0.05)


def flame(p):
    p.poly([(0.5, 0.04), (0.72, 0.36), (0.82, 0.62), (0.72, 0.86), (0.5, 0.95), (0.28, 0.86), (0.18, 0.62),
            (0.3, 0.42), (0.4, 0.52)])
    p.poly([(0.52, 0.42), (0.66, 0.66), (0.6, 0.86), (0.5, 0.9), (0.4, 0.86), (0.36, 0.7)], fill=p.light, outline=False)


def hourglass(p):
    p.rect(0.22, 0.06, 0.78, 0.14, fill=(150, 100, 60, 255))
    p.rect(0.22, 0.86, 0.78, 0.94, fill=(150, 100, 60, 255))
    p.poly([(0.28, 0.14), (0.72, 0.14), (0.54, 0.5), (0.72, 0.86), (0.28, 0.86), (0.46, 0.5)], fill=(220, 230, 245, 255))
    p.poly([(0.36, 0.28), (0.64, 0.28), (0.5, 0.5)], fill=p.fill, outline=False)
    p.poly([(0.5, 0.62), (0.68, 0.84), (0.32, 0.84)], fill=p.fill, outline=False)


def book(p):
    p.rect(0.14, 0.14, 0.86, 0.86, radius=0.04)
    p.rect(0.24, 0.2, 0.8, 0.8, fill=(245, 240, 225, 255))
    p.rect(0.14, 0.14, 0.26, 0.86, fill=p.dark, outline=False)
    for y in (0.34, 0.46, 0.58):
        p.stroke([(0.34, y), (0.7, y)], colour=(150, 150, 160, 255))


def heart(p):
    p.circle(0.33, 0.38, 0.2)
    p.circle(0.67, 0.38, 0.2)
    p.poly([(0.14, 0.46), (0.5, 0.88), (0.86, 0.46), (0.5, 0.38)], outline=False)
    p.stroke([(0.14, 0.46), (0.5, 0.88), (0.86, 0.46)])
    p.circle(0.3, 0.34, 0.06, fill=p.light, outline=False)


def banner(p):
    p.stroke([(0.22, 0.06), (0.22, 0.95)], colour=(120, 80, 40, 255), width=2.2)
    p.poly([(0.24, 0.1), (0.84, 0.14), (0.72, 0.34), (0.84, 0.56), (0.24, 0.52)])
    p.poly(star_points(0.48, 0.32, 0.1, 0.045), fill=p.light, outline=False)


flag = banner


def crystal(p):
    p.poly([(0.2, 0.9), (0.16, 0.5), (0.28, 0.36), (0.38, 0.52), (0.38, 0.9)])
    p.poly([(0.62, 0.9), (0.62, 0.46), (0.74, 0.3), (0.86, 0.46), (0.84, 0.9)])
    p.poly([(0.36, 0.92), (0.36, 0.3), (0.5, 0.06), (0.64, 0.3), (0.64, 0.92)])
    p.poly([(0.5, 0.06), (0.5, 0.92), (0.36, 0.92), (0.36, 0.3)], fill=p.light, outline=False)


def trophy(p):
    p.arc(0.2, 0.34, 0.13, 90, 270, colour=p.fill, width=2.4)
    p.arc(0.8, 0.34, 0.13, 270, 90, colour=p.fill, width=2.4)
    p.poly([(0.22, 0.1), (0.78, 0.1), (0.7, 0.46), (0.56, 0.58), (0.44, 0.58), (0.3, 0.46)])
    p.rect(0.45, 0.56, 0.55, 0.76, fill=p.fill)
    p.rect(0.28, 0.76, 0.72, 0.9, fill=(150, 100, 60, 255))
    p.poly([(0.3, 0.14), (0.42, 0.14), (0.38, 0.44), (0.32, 0.4)], fill=p.light, outline=False)


def crown(p):
    p.poly([(0.1, 0.3), (0.3, 0.52), (0.5, 0.2), (0.7, 0.52), (0.9, 0.3), (0.82, 0.78), (0.18, 0.78)])
    p.rect(0.18, 0.7, 0.82, 0.82)
    for x, colour in ((0.32, (220, 50, 60)), (0.5, (60, 140, 240)), (0.68, (220, 50, 60))):
        p.circle(x, 0.76, 0.04, fill=colour + (255,), outline=False)
    for x, y in ((0.1, 0.3), (0.5, 0.2), (0.9, 0.3)):
        p.circle(x, y, 0.05, fill=p.light)


def leaf(p):
    p.poly([(0.2, 0.86), (0.16, 0.5), (0.34, 0.24), (0.86, 0.12), (0.72, 0.56), (0.44, 0.8)])
    p.stroke([(0.14, 0.92), (0.7, 0.28)], width=1.4)
    for t in (0.35, 0.5, 0.65):
        x, y = 0.14 + (0.7 - 0.14) * t, 0.92 + (0.28 - 0.92) * t
        p.stroke([(x, y), (x + 0.14, y + 0.06)])
        p.stroke([(x, y), (x - 0.06, y - 0.14)])


def pill(p, seed="pill"):
    other = rng("pill " + str(seed)).choice([(240, 240, 245), (250, 220, 90), (120, 200, 255), (255, 150, 180), (150, 240, 150)])
    halves = ((p.fill, (0.16, 0.84), (0.5, 0.5)), (other + (255,), (0.5, 0.5), (0.84, 0.16)))
    w = 0.17
    for fill, (ax, ay), (bx, by) in halves:
        p.poly([(ax - w, ay - w), (ax + w, ay + w), (bx + w, by + w), (bx - w, by - w)], fill=fill, outline=False)
    p.circle(0.27, 0.73, w * 1.41, fill=p.fill, outline=False)
    p.circle(0.73, 0.27, w * 1.41, fill=other + (255,), outline=False)
    p.stroke([(0.38, 0.38), (0.62, 0.62)], width=1.2)
    p.circle(0.66, 0.22, 0.05, fill=(255, 255, 255, 220), outline=False)


def ticket(p):
    p.rect(0.08, 0.24, 0.92, 0.76, radius=0.06)
    p.circle(0.08, 0.5, 0.08, fill=(0, 0, 0, 0), outline=False)
    p.circle(0.92, 0.5, 0.08, fill=(0, 0, 0, 0), outline=False)
    for y in range(6):
        yy = 0.28 + y * 0.08
        p.stroke([(0.68, yy), (0.68, yy + 0.04)], colour=p.dark)
    p.poly(star_points(0.4, 0.5, 0.17, 0.07), fill=p.light, outline=False)


def refresh(p):
    _coin(p, None)
    p.arc(0.5, 0.5, 0.2, 200, 330, colour=p.light, width=2.2)
    p.arc(0.5, 0.5, 0.2, 20, 150, colour=p.light, width=2.2)
    p.poly([(0.7, 0.36), (0.76, 0.52), (0.62, 0.46)], fill=p.light, outline=False)
    p.poly([(0.3, 0.64), (0.24, 0.48), (0.38, 0.54)], fill=p.light, outline=False)


def drop(p):
    p.poly([(0.5, 0.06), (0.7, 0.4), (0.78, 0.6), (0.72, 0.8), (0.5, 0.92), (0.28, 0.8), (0.22, 0.6), (0.3, 0.4)])
    p.ellipse(0.34, 0.52, 0.44, 0.72, fill=p.light, outline=False)


def anvil(p):
    p.poly([(0.08, 0.3), (0.86, 0.3), (0.86, 0.46), (0.66, 0.56), (0.66, 0.7), (0.8, 0.86), (0.2, 0.86),
            (0.34, 0.7), (0.34, 0.56), (0.2, 0.5)])
    p.poly([(0.1, 0.32), (0.84, 0.32), (0.84, 0.38), (0.1, 0.38)], fill=p.light, outline=False)
    p.poly(star_points(0.74, 0.16, 0.1, 0.03, 4), fill=(255, 220, 90, 255), outline=False)


def stone(p, mark=None):
    p.poly([(0.18, 0.4), (0.36, 0.16), (0.7, 0.14), (0.88, 0.42), (0.78, 0.82), (0.4, 0.9), (0.12, 0.68)])
    p.poly([(0.36, 0.16), (0.7, 0.14), (0.56, 0.38), (0.3, 0.4)], fill=p.light, outline=False)
    p.stroke([(0.3, 0.4), (0.56, 0.38), (0.88, 0.42)])
    p.stroke([(0.56, 0.38), (0.6, 0.86)])
    if mark == "paw":
        _paw(p, 0.4, 0.6, 0.2, p.dark)


def stone_paw(p):
    stone(p, "paw")


def gift(p):
    p.rect(0.14, 0.4, 0.86, 0.9)
    p.rect(0.08, 0.28, 0.92, 0.42)
    ribbon = (240, 60, 70, 255) if sum(p.c) > 300 else (250, 220, 90, 255)
    p.rect(0.44, 0.28, 0.56, 0.9, fill=ribbon, outline=False)
    p.ellipse(0.26, 0.1, 0.5, 0.3, fill=ribbon)
    p.ellipse(0.5, 0.1, 0.74, 0.3, fill=ribbon)


def bag(p):
    p.poly([(0.36, 0.3), (0.64, 0.3), (0.86, 0.62), (0.8, 0.88), (0.2, 0.88), (0.14, 0.62)])
    p.poly([(0.34, 0.12), (0.66, 0.12), (0.6, 0.3), (0.4, 0.3)])
    p.stroke([(0.34, 0.3), (0.66, 0.3)], colour=(120, 80, 40, 255), width=2)
    p.poly(star_points(0.5, 0.62, 0.13, 0.05), fill=p.light, outline=False)


def crate(p):
    p.rect(0.12, 0.16, 0.88, 0.88)
    p.rect(0.2, 0.24, 0.8, 0.8, fill=p.light, outline=False)
    p.stroke([(0.2, 0.24), (0.8, 0.8)], width=2)
    p.stroke([(0.8, 0.24), (0.2, 0.8)], width=2)
    p.frame(0.12, 0.16, 0.88, 0.88)


CHEST = (204, 134, 62, 255)


def chest(p):
    p.rect(0.1, 0.44, 0.9, 0.88, fill=CHEST)
    p.d.chord(p.box(0.1, 0.16, 0.9, 0.72), 180, 360, fill=CHEST, outline=p.dark, width=p.line)
    p.rect(0.1, 0.42, 0.9, 0.5, fill=p.fill)
    p.rect(0.42, 0.38, 0.58, 0.6, fill=p.fill)
    p.rect(0.47, 0.46, 0.53, 0.54, fill=p.dark, outline=False)


def bone(p):
    p.poly([(0.3, 0.62), (0.62, 0.3), (0.7, 0.38), (0.38, 0.7)], fill=(240, 232, 210, 255))
    for cx, cy in ((0.24, 0.68), (0.32, 0.76), (0.68, 0.24), (0.76, 0.32)):
        p.circle(cx, cy, 0.1, fill=(240, 232, 210, 255))
    p.ellipse(0.44, 0.56, 0.9, 0.9, fill=p.fill)
    p.ellipse(0.54, 0.62, 0.72, 0.72, fill=p.light, outline=False)


def log(p):
    p.rect(0.1, 0.3, 0.74, 0.72, fill=(150, 96, 50, 255))
    p.ellipse(0.62, 0.3, 0.9, 0.72, fill=(222, 180, 120, 255))
    p.ellipse(0.7, 0.42, 0.82, 0.6, fill=p.fill)
    p.stroke([(0.2, 0.42), (0.56, 0.42)])
    p.stroke([(0.26, 0.58), (0.6, 0.58)])


def brick(p):
    for x0, y0 in ((0.08, 0.54), (0.5, 0.54), (0.28, 0.22)):
        p.rect(x0, y0, x0 + 0.42, y0 + 0.3, radius=0.02)
        p.rect(x0 + 0.04, y0 + 0.04, x0 + 0.38, y0 + 0.1, fill=p.light, outline=False)


def beam(p):
    p.poly([(0.08, 0.66), (0.62, 0.2), (0.92, 0.34), (0.38, 0.8)])
    p.poly([(0.08, 0.66), (0.38, 0.8), (0.38, 0.9), (0.08, 0.76)], fill=p.dark, outline=False)
    p.poly([(0.18, 0.62), (0.6, 0.28), (0.7, 0.32), (0.28, 0.66)], fill=p.light, outline=False)


def orb(p):
    p.circle(0.5, 0.52, 0.38)
    p.circle(0.5, 0.52, 0.26, fill=p.light, outline=False)
    p.circle(0.5, 0.52, 0.16, fill=p.fill, outline=False)
    p.circle(0.38, 0.38, 0.07, fill=(255, 255, 255, 230), outline=False)


def pearl(p):
    p.d.chord(p.box(0.08, 0.4, 0.92, 0.98), 0, 180, fill=(200, 150, 110, 255), outline=p.dark, width=p.line)
    p.circle(0.5, 0.5, 0.26, fill=mix(p.c, (255, 255, 255), 0.6) + (255,))
    p.circle(0.42, 0.42, 0.07, fill=(255, 255, 255, 255), outline=False)


def seed(p):
    p.ellipse(0.24, 0.44, 0.76, 0.9)
    p.ellipse(0.34, 0.5, 0.48, 0.7, fill=p.light, outline=False)
    p.stroke([(0.5, 0.46), (0.5, 0.22)], colour=(80, 170, 70, 255), width=1.6)
    p.ellipse(0.5, 0.1, 0.8, 0.26, fill=(90, 190, 80, 255))
    p.ellipse(0.2, 0.14, 0.5, 0.3, fill=(90, 190, 80, 255))


def snowflake(p):
    for k in range(6):
        a = math.radians(90 + 60 * k)
        ex, ey = 0.5 + 0.42 * math.cos(a), 0.5 - 0.42 * math.sin(a)
        p.stroke([(0.5, 0.5), (ex, ey)], colour=p.fill, width=2.4)
        for t in (0.55, 0.8):
            bx, by = 0.5 + 0.42 * t * math.cos(a), 0.5 - 0.42 * t * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(40)
                p.stroke([(bx, by), (bx + 0.1 * math.cos(b), by - 0.1 * math.sin(b))], colour=p.light, width=1.6)
    p.circle(0.5, 0.5, 0.08, fill=p.light)


def horn(p):
    p.poly([(0.12, 0.42), (0.12, 0.62), (0.5, 0.56), (0.86, 0.86), (0.92, 0.16), (0.5, 0.46)])
    p.ellipse(0.8, 0.14, 0.98, 0.88, fill=p.light)
    p.rect(0.06, 0.4, 0.16, 0.64, fill=(150, 100, 60, 255))


def compass(p):
    p.circle(0.5, 0.5, 0.42, fill=(230, 220, 190, 255))
    p.circle(0.5, 0.5, 0.34, fill=(250, 246, 230, 255))
    p.poly([(0.5, 0.18), (0.58, 0.5), (0.42, 0.5)], fill=(220, 50, 50, 255), outline=False)
    p.poly([(0.5, 0.82), (0.58, 0.5), (0.42, 0.5)], fill=p.fill, outline=False)
    p.circle(0.5, 0.5, 0.05, fill=p.dark, outline=False)


def shield(p):
    p.poly([(0.5, 0.06), (0.86, 0.18), (0.82, 0.56), (0.5, 0.94), (0.18, 0.56), (0.14, 0.18)])
    p.poly([(0.5, 0.16), (0.76, 0.25), (0.73, 0.54), (0.5, 0.82)], fill=p.light, outline=False)
    p.stroke([(0.5, 0.16), (0.5, 0.82)])


def helm(p):
    p.d.chord(p.box(0.16, 0.14, 0.84, 0.82), 180, 360, fill=p.fill, outline=p.dark, width=p.line)
    p.rect(0.16, 0.46, 0.84, 0.84, radius=0.05)
    p.rect(0.28, 0.52, 0.72, 0.6, fill=(20, 20, 30, 255), outline=False)
    p.rect(0.46, 0.6, 0.54, 0.84, fill=p.dark, outline=False)
    p.poly([(0.44, 0.14), (0.56, 0.14), (0.52, 0.02), (0.48, 0.02)], fill=(220, 60, 60, 255))
    p.ellipse(0.26, 0.22, 0.42, 0.38, fill=p.light, outline=False)


def armour(p):
    p.poly([(0.3, 0.1), (0.42, 0.18), (0.58, 0.18), (0.7, 0.1), (0.92, 0.24), (0.82, 0.46), (0.74, 0.42),
            (0.74, 0.9), (0.26, 0.9), (0.26, 0.42), (0.18, 0.46), (0.08, 0.24)])
    p.poly([(0.34, 0.3), (0.5, 0.34), (0.5, 0.8), (0.34, 0.76)], fill=p.light, outline=False)
    p.stroke([(0.5, 0.22), (0.5, 0.88)])
    p.stroke([(0.28, 0.62), (0.72, 0.62)])


vest = armour


def boots(p):
    p.poly([(0.3, 0.08), (0.58, 0.08), (0.58, 0.6), (0.9, 0.72), (0.9, 0.9), (0.24, 0.9), (0.26, 0.6)])
    p.rect(0.28, 0.08, 0.6, 0.2, fill=p.light)
    p.rect(0.24, 0.84, 0.9, 0.92, fill=p.dark, outline=False)


def ring(p):
    p.arc(0.5, 0.6, 0.3, 0, 360, colour=p.dark, width=4.2)
    p.arc(0.5, 0.6, 0.3, 0, 360, colour=p.fill, width=2.6)
    p.poly([(0.38, 0.3), (0.5, 0.16), (0.62, 0.3), (0.5, 0.4)], fill=(90, 210, 240, 255))


def amulet(p):
    p.arc(0.5, 0.2, 0.3, 0, 180, colour=(220, 190, 90, 255), width=1.4)
    p.poly([(0.5, 0.44), (0.74, 0.62), (0.5, 0.92), (0.26, 0.62)])
    p.circle(0.5, 0.64, 0.1, fill=p.light)


def idol(p):
    p.rect(0.22, 0.82, 0.78, 0.94, fill=(150, 120, 90, 255))
    p.poly([(0.32, 0.82), (0.38, 0.44), (0.62, 0.44), (0.68, 0.82)])
    p.circle(0.5, 0.3, 0.15)
    p.poly([(0.38, 0.5), (0.2, 0.64), (0.26, 0.7), (0.4, 0.6)])
    p.poly([(0.62, 0.5), (0.8, 0.64), (0.74, 0.7), (0.6, 0.6)])
    p.circle(0.45, 0.28, 0.03, fill=p.dark, outline=False)
    p.circle(0.55, 0.28, 0.03, fill=p.dark, outline=False)


def chalice(p):
    p.d.chord(p.box(0.18, -0.08, 0.82, 0.56), 0, 180, fill=p.fill, outline=p.dark, width=p.line)
    p.rect(0.18, 0.18, 0.82, 0.26, fill=p.light)
    p.rect(0.46, 0.54, 0.54, 0.8, fill=p.fill)
    p.ellipse(0.26, 0.76, 0.74, 0.92)
    p.circle(0.5, 0.38, 0.06, fill=(220, 50, 60, 255), outline=False)


def sun(p):
    for k in range(12):
        a = math.radians(30 * k)
        p.poly([(0.5 + 0.26 * math.cos(a - 0.2), 0.5 + 0.26 * math.sin(a - 0.2)),
                (0.5 + 0.46 * math.cos(a), 0.5 + 0.46 * math.sin(a)),
                (0.5 + 0.26 * math.cos(a + 0.2), 0.5 + 0.26 * math.sin(a + 0.2))], outline=False)
    p.circle(0.5, 0.5, 0.28)
    p.circle(0.5, 0.5, 0.18, fill=p.light, outline=False)


def moon(p):
    p.circle(0.48, 0.5, 0.38)
    p.circle(0.64, 0.4, 0.32, fill=(0, 0, 0, 0), outline=False)
    p.circle(0.3, 0.6, 0.05, fill=p.light, outline=False)


def sceptre(p):
    p.stroke([(0.26, 0.9), (0.62, 0.36)], colour=p.dark, width=3.4)
    p.stroke([(0.26, 0.9), (0.62, 0.36)], colour=(220, 190, 90, 255), width=2)
    p.circle(0.68, 0.28, 0.17)
    p.circle(0.64, 0.24, 0.06, fill=p.light, outline=False)
    p.poly([(0.52, 0.42), (0.6, 0.46), (0.48, 0.52), (0.44, 0.46)], fill=(220, 190, 90, 255))


def mantle(p):
    p.poly([(0.34, 0.1), (0.66, 0.1), (0.76, 0.3), (0.92, 0.9), (0.5, 0.82), (0.08, 0.9), (0.24, 0.3)])
    p.poly([(0.34, 0.1), (0.66, 0.1), (0.6, 0.24), (0.4, 0.24)], fill=p.light)
    p.stroke([(0.5, 0.24), (0.5, 0.82)])
    p.circle(0.5, 0.2, 0.05, fill=(250, 210, 80, 255))


def walker(p):
    p.stroke([(0.5, 0.16), (0.5, 0.06)], width=1.6)
    p.circle(0.5, 0.06, 0.04, fill=(240, 80, 60, 255))
    p.rect(0.2, 0.16, 0.8, 0.64, radius=0.08)
    p.rect(0.28, 0.28, 0.72, 0.46, fill=(30, 40, 60, 255), outline=False)
    p.circle(0.38, 0.37, 0.05, fill=(120, 230, 255, 255), outline=False)
    p.circle(0.62, 0.37, 0.05, fill=(120, 230, 255, 255), outline=False)
    p.rect(0.3, 0.64, 0.42, 0.92)
    p.rect(0.58, 0.64, 0.7, 0.92)


def check(p):
    p.stroke([(0.16, 0.52), (0.4, 0.78), (0.86, 0.22)], colour=p.dark, width=5)
    p.stroke([(0.16, 0.52), (0.4, 0.78), (0.86, 0.22)], colour=p.fill, width=3)


def lock(p):
    p.arc(0.5, 0.4, 0.2, 180, 360, colour=p.dark, width=4)
    p.arc(0.5, 0.4, 0.2, 180, 360, colour=(200, 200, 210, 255), width=2.4)
    p.stroke([(0.3, 0.4), (0.3, 0.46)], colour=(200, 200, 210, 255), width=2.4)
    p.stroke([(0.7, 0.4), (0.7, 0.46)], colour=(200, 200, 210, 255), width=2.4)
    p.rect(0.2, 0.44, 0.8, 0.9, radius=0.06)
    p.circle(0.5, 0.62, 0.06, fill=p.dark, outline=False)
    p.rect(0.47, 0.62, 0.53, 0.78, fill=p.dark, outline=False)


def note(p):
    p.poly([(0.34, 0.18), (0.86, 0.08), (0.86, 0.26), (0.34, 0.36)])
    p.rect(0.34, 0.18, 0.43, 0.8)
    p.rect(0.77, 0.1, 0.86, 0.72)
    p.ellipse(0.12, 0.66, 0.44, 0.9)
    p.ellipse(0.54, 0.58, 0.86, 0.82)


def speaker(p):
    p.rect(0.1, 0.36, 0.3, 0.64)
    p.poly([(0.28, 0.36), (0.52, 0.14), (0.52, 0.86), (0.28, 0.64)])
    for r in (0.16, 0.28):
        p.arc(0.52, 0.5, r, -50, 50, colour=p.fill, width=2)


def megaphone(p):
    p.poly([(0.16, 0.4), (0.74, 0.14), (0.74, 0.86), (0.16, 0.6)])
    p.ellipse(0.66, 0.14, 0.82, 0.86, fill=p.light)
    p.rect(0.08, 0.38, 0.18, 0.62, fill=p.dark)
    p.poly([(0.3, 0.6), (0.42, 0.66), (0.36, 0.86), (0.26, 0.84)], fill=p.dark, outline=False)


def headset(p):
    p.arc(0.5, 0.52, 0.34, 180, 360, colour=p.dark, width=3.6)
    p.arc(0.5, 0.52, 0.34, 180, 360, colour=p.fill, width=2)
    p.rect(0.1, 0.46, 0.26, 0.78, radius=0.05)
    p.rect(0.74, 0.46, 0.9, 0.78, radius=0.05)
    p.arc(0.5, 0.62, 0.3, 30, 100, colour=p.fill, width=1.6)
    p.circle(0.44, 0.92, 0.05)


def forbid(p):
    p.arc(0.5, 0.5, 0.4, 0, 360, colour=(255, 255, 255, 255), width=5)
    p.arc(0.5, 0.5, 0.38, 0, 360, colour=p.fill, width=3.4)
    p.stroke([(0.22, 0.22), (0.78, 0.78)], colour=(255, 255, 255, 255), width=5)
    p.stroke([(0.23, 0.23), (0.77, 0.77)], colour=p.fill, width=3.4)


def bubble(p):
    p.ellipse(0.08, 0.14, 0.92, 0.74)
    p.poly([(0.26, 0.62), (0.2, 0.9), (0.46, 0.7)], outline=False)
    for x in (0.3, 0.5, 0.7):
        p.circle(x, 0.44, 0.06, fill=(60, 70, 90, 255), outline=False)


def people(p):
    for cx, s, fill in ((0.32, 0.8, p.light), (0.68, 0.8, p.light), (0.5, 1.0, p.fill)):
        p.circle(cx, 0.34 + (1 - s) * 0.1, 0.13 * s, fill=fill)
        p.d.chord(p.box(cx - 0.22 * s, 0.5 + (1 - s) * 0.1, cx + 0.22 * s, 1.0), 180, 360, fill=fill,
                  outline=p.dark, width=p.line)


def castle(p):
    p.rect(0.14, 0.4, 0.86, 0.9)
    for x in (0.14, 0.42, 0.7):
        p.rect(x, 0.22, x + 0.16, 0.42)
    p.d.chord(p.box(0.4, 0.6, 0.6, 1.0), 180, 360, fill=(40, 30, 30, 255))
    p.rect(0.4, 0.8, 0.6, 0.9, fill=(40, 30, 30, 255), outline=False)
    p.stroke([(0.5, 0.22), (0.5, 0.04)], width=1.2)
    p.poly([(0.5, 0.04), (0.7, 0.09), (0.5, 0.14)], fill=(220, 60, 60, 255), outline=False)


def shop(p):
    p.rect(0.16, 0.46, 0.84, 0.9, fill=(150, 100, 60, 255))
    p.rect(0.3, 0.56, 0.7, 0.9, fill=(60, 40, 30, 255), outline=False)
    for k in range(5):
        x = 0.08 + k * 0.168
        fill = p.fill if k % 2 == 0 else (250, 246, 235, 255)
        p.poly([(x, 0.22), (x + 0.168, 0.22), (x + 0.168, 0.44), (x, 0.44)], fill=fill, outline=False)
    p.frame(0.08, 0.22, 0.92, 0.44)
    p.poly([(0.08, 0.22), (0.5, 0.06), (0.92, 0.22)], fill=p.fill)


def hall(p):
    p.poly([(0.06, 0.36), (0.5, 0.08), (0.94, 0.36)])
    p.rect(0.12, 0.36, 0.88, 0.44, fill=p.light)
    for x in (0.18, 0.38, 0.58, 0.78):
        p.rect(x, 0.44, x + 0.06, 0.82, fill=(235, 230, 215, 255))
    p.rect(0.08, 0.82, 0.92, 0.92)


def tower(p):
    p.poly([(0.3, 0.92), (0.36, 0.4), (0.64, 0.4), (0.7, 0.92)])
    p.d.chord(p.box(0.28, 0.16, 0.72, 0.62), 180, 360, fill=p.light, outline=p.dark, width=p.line)
    p.stroke([(0.5, 0.3), (0.78, 0.12)], width=2.4)
    p.poly(star_points(0.82, 0.1, 0.1, 0.04), fill=(255, 220, 90, 255), outline=False)
    p.rect(0.44, 0.6, 0.56, 0.76, fill=(40, 40, 70, 255), outline=False)


def forge(p):
    p.rect(0.14, 0.4, 0.86, 0.92, fill=(110, 90, 80, 255))
    p.rect(0.3, 0.56, 0.7, 0.92, fill=(40, 26, 20, 255), outline=False)
    p.poly([(0.38, 0.92), (0.44, 0.66), (0.5, 0.76), (0.56, 0.6), (0.62, 0.92)], fill=p.fill, outline=False)
    p.rect(0.62, 0.12, 0.76, 0.4, fill=(90, 76, 70, 255))
    p.poly([(0.06, 0.42), (0.5, 0.24), (0.94, 0.42)], fill=(130, 110, 100, 255))


def target(p):
    for r, fill in ((0.42, p.fill), (0.3, (250, 246, 235, 255)), (0.18, p.fill), (0.07, (250, 246, 235, 255))):
        p.circle(0.5, 0.5, r, fill=fill)
    p.stroke([(0.5, 0.5), (0.9, 0.1)], colour=(120, 80, 40, 255), width=1.6)
    p.poly([(0.9, 0.1), (0.78, 0.12), (0.88, 0.22)], fill=(220, 60, 60, 255), outline=False)


def wing(p):
    p.poly([(0.14, 0.84), (0.2, 0.44), (0.44, 0.16), (0.9, 0.08), (0.78, 0.3), (0.86, 0.34), (0.7, 0.5),
            (0.76, 0.56), (0.56, 0.7), (0.6, 0.76), (0.36, 0.84)])
    for k in range(3):
        p.stroke([(0.22, 0.8), (0.7 - k * 0.08, 0.26 + k * 0.18)], colour=p.light, width=1.2)


def burst(p):
    p.poly(star_points(0.5, 0.5, 0.46, 0.22, 8, turn=-90))
    p.poly(star_points(0.5, 0.5, 0.26, 0.12, 8, turn=-67.5), fill=p.light, outline=False)


# The system icons and marks: what a function opens, and the marks over a screen's parts.

# A treasure box by its tier (the first, second, third and fourth box of a row), shut, ready
# to open (a glow behind it) or opened.
CHEST_TIERS = {1: (196, 126, 70), 2: (176, 186, 204), 3: (236, 190, 60), 4: (176, 110, 240)}


def _chest_body(p, tier):
    """The box shut: its lid wears the tier's colour."""
    lid = CHEST_TIERS.get(tier, CHEST_TIERS[1]) + (255,)
    p.rect(0.12, 0.46, 0.88, 0.88, fill=CHEST)
    p.d.chord(p.box(0.12, 0.2, 0.88, 0.72), 180, 360, fill=lid, outline=p.dark, width=p.line)
    p.rect(0.12, 0.44, 0.88, 0.52, fill=(90, 70, 50, 255))
    p.rect(0.43, 0.4, 0.57, 0.62, fill=(250, 220, 110, 255))
    p.rect(0.48, 0.48, 0.52, 0.56, fill=p.dark, outline=False)


def box(p, tier=1):
    _chest_body(p, tier)


def box_ready(p, tier=1):
    for r, a in ((0.48, 110), (0.4, 170), (0.32, 230)):
        p.circle(0.5, 0.5, r, fill=(255, 236, 140, a), outline=False)
    _chest_body(p, tier)
    p.poly(star_points(0.8, 0.2, 0.1, 0.035, 4), fill=(255, 250, 210, 255), outline=False)


def box_open(p, tier=1):
    band = CHEST_TIERS.get(tier, CHEST_TIERS[1]) + (255,)
    p.poly([(0.14, 0.42), (0.24, 0.1), (0.86, 0.1), (0.86, 0.22), (0.3, 0.22)], fill=band)
    p.rect(0.12, 0.46, 0.88, 0.88, fill=CHEST)
    p.rect(0.16, 0.46, 0.84, 0.56, fill=(40, 26, 16, 255), outline=False)
    p.rect(0.12, 0.56, 0.88, 0.62, fill=band)


def calendar(p, days=0):
    p.rect(0.12, 0.18, 0.88, 0.9, fill=(250, 246, 235, 255), radius=0.05)
    p.rect(0.12, 0.18, 0.88, 0.36, fill=p.fill, radius=0.05)
    for x in (0.3, 0.7):
        p.rect(x - 0.04, 0.08, x + 0.04, 0.26, fill=p.dark, outline=False)
    if days:
        from painter import font
        f = font(p.m * 0.42)
        p.d.text(p.p(0.5, 0.64), str(days), font=f, fill=p.dark, anchor="mm")
    else:
        p.stroke([(0.3, 0.62), (0.45, 0.76), (0.72, 0.46)], colour=(60, 170, 80, 255), width=2.4)


def checklist(p):
    p.rect(0.18, 0.12, 0.82, 0.92, fill=(250, 246, 235, 255), radius=0.04)
    p.rect(0.36, 0.06, 0.64, 0.18, fill=p.fill, radius=0.03)
    for y in (0.36, 0.56, 0.76):
        p.stroke([(0.26, y), (0.32, y + 0.05), (0.4, y - 0.05)], colour=(60, 170, 80, 255), width=1.6)
        p.stroke([(0.48, y), (0.74, y)], colour=(150, 150, 160, 255), width=1.4)


def scroll(p):
    p.rect(0.2, 0.16, 0.8, 0.84, fill=(246, 232, 196, 255))
    p.ellipse(0.12, 0.08, 0.88, 0.22, fill=p.fill)
    p.ellipse(0.12, 0.78, 0.88, 0.92, fill=p.fill)
    for y in (0.36, 0.48, 0.6):
        p.stroke([(0.32, y), (0.68, y)], colour=(150, 120, 90, 255), width=1.2)


def wheel(p):
    colours = ((230, 70, 70), (250, 210, 70), (70, 170, 240), (110, 210, 110))
    for k in range(8):
        p.d.pieslice(p.box(0.1, 0.12, 0.9, 0.92), k * 45, k * 45 + 45, fill=colours[k % 4] + (255,),
                     outline=p.dark, width=p.line)
    p.circle(0.5, 0.52, 0.1, fill=p.fill)
    p.poly([(0.42, 0.02), (0.58, 0.02), (0.5, 0.2)], fill=(240, 240, 245, 255))


def podium(p, mark=""):
    for x0, y0, colour in ((0.06, 0.58, (176, 186, 204)), (0.36, 0.4, (236, 190, 60)), (0.66, 0.68, (196, 126, 70))):
        p.rect(x0, y0, x0 + 0.28, 0.92, fill=colour + (255,))
    if mark == "gem":
        p.poly([(0.4, 0.14), (0.6, 0.14), (0.66, 0.22), (0.5, 0.36), (0.34, 0.22)], fill=(70, 206, 240, 255))
    elif mark == "power":
        p.poly([(0.53, 0.04), (0.4, 0.22), (0.5, 0.22), (0.45, 0.36), (0.62, 0.16), (0.52, 0.16), (0.58, 0.04)],
               fill=(255, 214, 60, 255))
    elif mark == "level":
        p.poly([(0.5, 0.04), (0.66, 0.22), (0.56, 0.22), (0.56, 0.36), (0.44, 0.36), (0.44, 0.22), (0.34, 0.22)],
               fill=(110, 220, 110, 255))
    else:
        p.poly(star_points(0.5, 0.24, 0.14, 0.06), fill=(255, 236, 140, 255))


def piggy(p):
    p.ellipse(0.12, 0.3, 0.82, 0.82)
    p.circle(0.82, 0.54, 0.08, fill=p.light)
    p.poly([(0.3, 0.34), (0.36, 0.18), (0.46, 0.32)])
    for x in (0.24, 0.6):
        p.rect(x, 0.74, x + 0.1, 0.9)
    p.circle(0.66, 0.46, 0.03, fill=p.dark, outline=False)
    p.rect(0.4, 0.28, 0.56, 0.32, fill=p.dark, outline=False)
    _coin(p, None, 0.48, 0.14, 0.11)


def purse(p):
    p.poly([(0.36, 0.32), (0.64, 0.32), (0.86, 0.6), (0.8, 0.9), (0.2, 0.9), (0.14, 0.6)])
    p.poly([(0.3, 0.12), (0.42, 0.26), (0.58, 0.26), (0.7, 0.12), (0.6, 0.32), (0.4, 0.32)])
    p.stroke([(0.36, 0.32), (0.64, 0.32)], colour=(120, 80, 40, 255), width=2)
    from painter import font
    p.d.text(p.p(0.5, 0.64), "$", font=font(p.m * 0.36), fill=p.light, anchor="mm")


def lantern(p):
    p.stroke([(0.5, 0.02), (0.5, 0.14)], width=1.4)
    p.rect(0.34, 0.12, 0.66, 0.2, fill=(220, 180, 60, 255))
    p.ellipse(0.18, 0.18, 0.82, 0.8)
    for x in (0.36, 0.5, 0.64):
        p.stroke([(x, 0.22), (x, 0.76)], colour=p.dark)
    p.rect(0.34, 0.78, 0.66, 0.86, fill=(220, 180, 60, 255))
    p.stroke([(0.5, 0.86), (0.5, 0.98)], colour=(220, 180, 60, 255), width=1.6)


def tag(p):
    p.poly([(0.1, 0.5), (0.4, 0.16), (0.9, 0.16), (0.9, 0.84), (0.4, 0.84)])
    p.circle(0.36, 0.5, 0.06, fill=(250, 246, 235, 255))
    from painter import font
    p.d.text(p.p(0.66, 0.5), "%", font=font(p.m * 0.4), fill=p.light, anchor="mm")


def dice(p):
    p.rect(0.14, 0.14, 0.86, 0.86, fill=(250, 246, 240, 255), radius=0.12)
    for x, y in ((0.32, 0.32), (0.68, 0.32), (0.5, 0.5), (0.32, 0.68), (0.68, 0.68)):
        p.circle(x, y, 0.07, fill=p.fill, outline=False)


def rosette(p):
    p.poly([(0.34, 0.56), (0.22, 0.94), (0.38, 0.86), (0.46, 0.98), (0.5, 0.62)], fill=(60, 110, 220, 255))
    p.poly([(0.66, 0.56), (0.78, 0.94), (0.62, 0.86), (0.54, 0.98), (0.5, 0.62)], fill=(60, 110, 220, 255))
    p.poly(star_points(0.5, 0.42, 0.38, 0.3, 12))
    p.circle(0.5, 0.42, 0.22, fill=p.light)
    p.poly(star_points(0.5, 0.43, 0.12, 0.05), fill=p.fill, outline=False)


def cog(p):
    teeth = []
    for k in range(16):
        a = math.radians(k * 22.5)
        r = 0.44 if k % 2 == 0 else 0.34
        for da in (-0.14, 0.14):
            teeth.append((0.5 + r * math.cos(a + da), 0.5 + r * math.sin(a + da)))
    p.poly(teeth)
    p.circle(0.5, 0.5, 0.14, fill=(40, 44, 56, 255))


def paw(p):
    _paw(p, 0.5, 0.5, 0.42, p.fill)


def pet(p):
    for side in (-1, 1):
        p.poly([(0.5 + side * 0.36, 0.1), (0.5 + side * 0.1, 0.3), (0.5 + side * 0.38, 0.42)])
    p.ellipse(0.12, 0.2, 0.88, 0.9)
    p.ellipse(0.3, 0.56, 0.7, 0.86, fill=p.light, outline=False)
    for x in (0.36, 0.64):
        p.circle(x, 0.5, 0.07, fill=(255, 255, 255, 255), outline=False)
        p.circle(x, 0.52, 0.04, fill=(20, 20, 30, 255), outline=False)
    p.circle(0.5, 0.64, 0.04, fill=p.dark, outline=False)


def album(p):
    p.poly([(0.06, 0.2), (0.5, 0.28), (0.5, 0.9), (0.06, 0.82)], fill=(250, 246, 235, 255))
    p.poly([(0.94, 0.2), (0.5, 0.28), (0.5, 0.9), (0.94, 0.82)], fill=(250, 246, 235, 255))
    p.rect(0.14, 0.36, 0.42, 0.62, fill=p.fill)
    p.rect(0.58, 0.36, 0.86, 0.62, fill=p.light)
    p.stroke([(0.5, 0.28), (0.5, 0.9)])


def constellation(p):
    stars = ((0.16, 0.7), (0.36, 0.44), (0.6, 0.54), (0.82, 0.22), (0.7, 0.84))
    p.stroke(list(stars[:4]), colour=p.light, width=1.2)
    p.stroke([stars[2], stars[4]], colour=p.light, width=1.2)
    for x, y in stars:
        p.poly(star_points(x, y, 0.1, 0.04))


def swap(p):
    p.poly([(0.1, 0.34), (0.62, 0.34), (0.62, 0.18), (0.9, 0.4), (0.62, 0.62), (0.62, 0.46), (0.1, 0.46)])
    p.poly([(0.9, 0.66), (0.38, 0.66), (0.38, 0.5), (0.1, 0.72), (0.38, 0.94), (0.38, 0.78), (0.9, 0.78)],
           fill=p.light)


def pickaxe(p):
    p.stroke([(0.24, 0.9), (0.66, 0.34)], colour=(150, 100, 60, 255), width=2.6)
    p.poly([(0.2, 0.3), (0.5, 0.12), (0.84, 0.12), (0.96, 0.3), (0.86, 0.3), (0.76, 0.22), (0.5, 0.24), (0.28, 0.36)])


def skull(p):
    p.ellipse(0.16, 0.1, 0.84, 0.72, fill=(240, 236, 226, 255))
    p.rect(0.3, 0.6, 0.7, 0.86, fill=(240, 236, 226, 255), radius=0.05)
    for x in (0.36, 0.64):
        p.circle(x, 0.44, 0.1, fill=(30, 30, 40, 255), outline=False)
    p.poly([(0.5, 0.54), (0.45, 0.64), (0.55, 0.64)], fill=(30, 30, 40, 255), outline=False)
    for x in (0.4, 0.5, 0.6):
        p.stroke([(x, 0.74), (x, 0.86)])


def dot(p):
    p.circle(0.5, 0.5, 0.42, fill=p.c + (110,), outline=False)
    p.circle(0.5, 0.5, 0.28, outline=False)
    p.circle(0.44, 0.44, 0.08, fill=(255, 255, 255, 230), outline=False)


def plus(p):
    p.rect(0.38, 0.1, 0.62, 0.9, radius=0.04)
    p.rect(0.1, 0.38, 0.9, 0.62, radius=0.04)
    p.rect(0.4, 0.4, 0.6, 0.6, outline=False)


def bell(p):
    p.poly([(0.5, 0.1), (0.7, 0.2), (0.76, 0.5), (0.9, 0.76), (0.1, 0.76), (0.24, 0.5), (0.3, 0.2)])
    p.circle(0.5, 0.84, 0.09)
    p.circle(0.5, 0.08, 0.05)
    p.poly([(0.34, 0.3), (0.42, 0.24), (0.38, 0.56), (0.3, 0.6)], fill=p.light, outline=False)


def firework(p):
    for k in range(12):
        a = math.radians(30 * k)
        p.stroke([(0.5 + 0.12 * math.cos(a), 0.44 + 0.12 * math.sin(a)),
                  (0.5 + 0.4 * math.cos(a), 0.44 + 0.4 * math.sin(a))], colour=p.fill if k % 2 else p.light, width=1.8)
    p.circle(0.5, 0.44, 0.08, fill=p.light)
    p.stroke([(0.5, 0.6), (0.5, 0.98)], colour=(150, 100, 60, 255), width=1.6)


def crest(p):
    """A guild emblem's plate: a shield, the emblem's colour, with a gold rim."""
    p.poly([(0.5, 0.04), (0.92, 0.16), (0.88, 0.56), (0.5, 0.96), (0.12, 0.56), (0.08, 0.16)],
           fill=(236, 190, 60, 255))
    p.poly([(0.5, 0.12), (0.84, 0.22), (0.8, 0.54), (0.5, 0.86), (0.2, 0.54), (0.16, 0.22)], outline=False)
    p.poly([(0.5, 0.12), (0.84, 0.22), (0.8, 0.54), (0.5, 0.86)], fill=p.light[:3] + (70,), outline=False)


def wolf(p):
    p.poly([(0.2, 0.1), (0.4, 0.32), (0.6, 0.32), (0.8, 0.1), (0.82, 0.5), (0.5, 0.92), (0.18, 0.5)])
    p.poly([(0.36, 0.62), (0.5, 0.92), (0.64, 0.62)], fill=p.light, outline=False)
    for x in (0.36, 0.64):
        p.poly([(x - 0.08, 0.46), (x + 0.08, 0.46), (x, 0.52)], fill=(250, 230, 90, 255), outline=False)
    p.circle(0.5, 0.84, 0.04, fill=p.dark, outline=False)



# The kinds, by name; a kind with a count (a star of six points) is written "star:6".
KINDS = {name: fn for name, fn in globals().items() if callable(fn) and not name.startswith("_")
         and name not in ("star_points", "mix", "rng", "Pen", "Image", "ImageDraw")}


def draw(w, h, kind, colour=None, seed=None):
    """The picture of `kind` in `colour` (its natural colour when none), w by h."""
    name, _, count = kind.partition(":")
    fn = KINDS[name]
    pen = Pen(w, h, colour or NATURAL.get(name, DEFAULT))
    if name == "pill":
        fn(pen, seed or kind)
    elif count:
        fn(pen, int(count) if count.isdigit() else count)
    else:
        fn(pen)
    return pen.done(w, h)


