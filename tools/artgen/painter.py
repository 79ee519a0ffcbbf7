"""Draws one picture of the sample art by its role, with Pillow.

Everything is drawn from fixed seeds (a hash of the picture's name or code, never the
process's random state), so the same catalogue gives the same pixels every run.
"""
import hashlib
import math
import random

from PIL import Image, ImageDraw, ImageFont

FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# The quality colours the game writes names in (0 unrated, 1 the best .. 6 the plainest).
QUALITY = {0: (205, 207, 47), 1: (235, 40, 40), 2: (230, 118, 0), 3: (170, 40, 245),
           4: (38, 161, 255), 5: (38, 204, 0), 6: (225, 225, 225)}

# Fills that text stands on stay this dark: the layouts write light text (white, cream,
# gold, green, and a few reds and magentas), and the darkest of those, (255, 80, 60), needs
# a fill at or below this luminance for 4.5:1.
PANEL = (18, 28, 52)          # dialog and panel body
PANEL_EDGE = (112, 146, 204)  # its border
PANEL_GOLD = (214, 170, 84)   # corner studs and title strips
BUTTON_FACES = {              # up face of each button colour; text sits on the lower part
    "yellow": (96, 58, 6), "blue": (14, 48, 110), "green": (10, 70, 34), "red": (104, 18, 22),
    "grey": (52, 56, 64),
}


def seed_of(text):
    return int.from_bytes(hashlib.sha256(str(text).encode()).digest()[:8], "big")


def rng(text):
    return random.Random(seed_of(text))


def font(size):
    return ImageFont.truetype(FONT_BOLD, max(6, int(size)))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def luminance(c):
    def lin(v):
        v = v / 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(x) for x in c[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def _gradient(w, h, top, bottom):
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix(top, bottom, y / max(1, h - 1)) + (255,))
    return img


def _text(d, xy, text, size, fill=(255, 255, 255), anchor="mm", stroke=None):
    f = font(size)
    d.text(xy, text, font=f, fill=fill, anchor=anchor, stroke_width=max(1, int(size) // 10),
           stroke_fill=stroke or (0, 0, 0))


def _fit_text(d, w, h, text, share=0.5):
    size = int(h * share)
    while size > 6 and d.textlength(text, font=font(size)) > w * 0.8:
        size -= 1
    return size


# ---------------------------------------------------------------------- roles

def panel(w, h, name, title_strip=False):
    """An opaque dialog body with a light border and gold corner studs. Its decoration keeps
    to the outer third of each side, which a nine-slice keeps unscaled."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    m = min(w, h)
    radius = max(2, min(10, m // 6))
    edge = max(1, min(3, m // 16))
    top = mix(PANEL, (40, 56, 92), 0.35)
    body = _gradient(w, h, top, PANEL)
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=radius, fill=255)
    img.paste(body, (0, 0), mask)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=radius, outline=PANEL_EDGE + (255,), width=edge)
    if m >= 24:
        inset = edge + 2
        d.rounded_rectangle([inset, inset, w - 1 - inset, h - 1 - inset], radius=max(1, radius - inset),
                            outline=mix(PANEL, PANEL_EDGE, 0.35) + (255,), width=1)
        stud = max(2, m // 14)
        for cx, cy in ((inset + stud, inset + stud), (w - 1 - inset - stud, inset + stud),
                       (inset + stud, h - 1 - inset - stud), (w - 1 - inset - stud, h - 1 - inset - stud)):
            d.ellipse([cx - stud // 2, cy - stud // 2, cx + stud // 2, cy + stud // 2], fill=PANEL_GOLD + (255,))
    if title_strip and h >= 8:
        d.rectangle([edge, edge, w - 1 - edge, min(h - 1 - edge, edge + max(2, h // 10))],
                    fill=mix(PANEL, PANEL_GOLD, 0.25) + (255,))
    return img


def paper(w, h):
    """A light sheet inside a dialog, for the dark text printed on it (a letter, a notice)."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    radius = max(2, min(8, min(w, h) // 8))
    body = _gradient(w, h, (250, 242, 222), (232, 218, 188))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=radius, fill=255)
    img.paste(body, (0, 0), mask)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=radius, outline=PANEL_GOLD + (255,), width=2)
    return img


def strip(w, h, name):
    """A flat bar under a line of text (headers, name plates, input fields)."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    radius = max(1, min(h // 2, 12))
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=radius, fill=(14, 20, 36, 235),
                        outline=mix(PANEL, PANEL_EDGE, 0.7) + (255,), width=max(1, min(2, h // 12)))
    return img


def word(img, text):
    """Writes a word across a plate that has none of its own."""
    d = ImageDraw.Draw(img)
    w, h = img.size
    _text(d, (w / 2, h / 2), text, _fit_text(d, w * 0.8, h * 0.6, text, 0.5), fill=(255, 255, 255),
          stroke=(20, 20, 20))


def button_colour(name):
    n = name.lower()
    for key in ("yellow", "blue", "green", "red", "grey", "gray"):
        if key in n:
            return "grey" if key == "gray" else key
    return ("blue", "yellow", "green")[seed_of(n.split("_up")[0].split("_over")[0]) % 3]


def button(w, h, name, look):
    """A rounded face with a highlight: pressed is darker and sunk, disabled is grey."""
    face = BUTTON_FACES[button_colour(name)]
    if look == "down":
        face = mix(face, (0, 0, 0), 0.3)
    elif look == "off":
        face = BUTTON_FACES["grey"]
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    m = min(w, h)
    radius = max(2, min(14, m // 4))
    rim = mix(face, (255, 236, 190), 0.55) if look != "off" else (110, 114, 122)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=radius, fill=(6, 8, 14, 255))
    lift = 0 if look == "down" else max(1, m // 16)
    body = _gradient(w, h, mix(face, (255, 255, 255), 0.12), face)
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle([1, 1, w - 2, h - 2 - lift], radius=radius, fill=255)
    img.paste(body, (0, 0), mask)
    d.rounded_rectangle([1, 1, w - 2, h - 2 - lift], radius=radius, outline=rim + (255,), width=max(1, min(3, m // 16)))
    if look != "down" and h >= 16:
        d.line([(radius, 3), (w - 1 - radius, 3)], fill=mix(face, (255, 255, 255), 0.35) + (255,), width=1)
    return img, face


def background(w, h, name):
    """A quiet gradient with a few soft shapes, dark enough for white text anywhere."""
    r = rng(name)
    hue = r.choice([(26, 44, 86), (22, 62, 60), (60, 34, 78), (70, 44, 30), (30, 56, 40)])
    img = _gradient(w, h, mix(hue, (0, 0, 0), 0.1), mix(hue, (0, 0, 0), 0.7))
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    for _ in range(7):
        cx, cy = r.randrange(w), r.randrange(h)
        rad = r.randrange(max(8, min(w, h) // 8), max(9, min(w, h) // 2))
        d.ellipse([cx - rad, cy - rad, cx + rad, cy + rad], fill=mix(hue, (255, 255, 255), 0.25) + (22,))
    # hills along the foot
    base = h * 0.78
    points = [(0, h)]
    for i in range(9):
        points.append((w * i / 8, base - r.randrange(0, max(1, h // 10))))
    points.append((w, h))
    d.polygon(points, fill=mix(hue, (0, 0, 0), 0.8) + (150,))
    return Image.alpha_composite(img, layer)


def quality_frame(w, h, quality, ring=False):
    """An icon or card back: dark with a border in the quality's colour. A ring is the
    border alone, clear inside, for a frame drawn over the icon it surrounds."""
    colour = QUALITY.get(quality, QUALITY[0])
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    m = min(w, h)
    radius = max(2, m // 10)
    edge = max(2, m // 14)
    if not ring:
        body = _gradient(w, h, mix(colour, (10, 12, 20), 0.72), mix(colour, (8, 10, 16), 0.9))
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=radius, fill=255)
        img.paste(body, (0, 0), mask)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=radius, outline=colour + (255,), width=edge)
    d.rounded_rectangle([edge + 1, edge + 1, w - edge - 2, h - edge - 2], radius=max(1, radius - edge),
                        outline=mix(colour, (255, 255, 255), 0.4) + (120,), width=1)
    return img


def arrow(w, h, way):
    """A bold arrow with a dark rim, on a clear ground, pointing `way`."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # Drawn pointing right in a unit box, then turned.
    pts = [(0.08, 0.36), (0.52, 0.36), (0.52, 0.12), (0.94, 0.5), (0.52, 0.88), (0.52, 0.64), (0.08, 0.64)]
    turn = {"right": lambda x, y: (x, y), "left": lambda x, y: (1 - x, y), "down": lambda x, y: (y, x),
            "up": lambda x, y: (y, 1 - x)}[way]
    shape = [(turn(x, y)[0] * (w - 1), turn(x, y)[1] * (h - 1)) for x, y in pts]
    width = max(1, int(min(w, h) / 12))
    d.polygon(shape, fill=(250, 210, 70, 255), outline=(90, 50, 10, 255), width=width)
    return img


def badge(w, h, name, glyph, colour=None):
    """An icon: a shape seeded by the name, with a short glyph."""
    r = rng(name)
    colour = colour or r.choice([(52, 120, 220), (210, 140, 30), (60, 170, 90), (170, 70, 200), (200, 70, 60),
                                 (40, 160, 170)])
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx, cy, rad = w / 2, h / 2, min(w, h) / 2 - max(1, min(w, h) / 14)
    shape = r.randrange(4)
    fill = mix(colour, (0, 0, 0), 0.35) + (255,)
    rim = mix(colour, (255, 255, 255), 0.45) + (255,)
    width = max(1, int(min(w, h) / 16))
    if shape == 0:
        d.ellipse([cx - rad, cy - rad, cx + rad, cy + rad], fill=fill, outline=rim, width=width)
    elif shape == 1:
        d.polygon([(cx, cy - rad), (cx + rad, cy), (cx, cy + rad), (cx - rad, cy)], fill=fill, outline=rim, width=width)
    elif shape == 2:
        pts = [(cx + rad * math.cos(math.pi / 3 * i + math.pi / 6), cy + rad * math.sin(math.pi / 3 * i + math.pi / 6))
               for i in range(6)]
        d.polygon(pts, fill=fill, outline=rim, width=width)
    else:
        d.rounded_rectangle([cx - rad, cy - rad, cx + rad, cy + rad], radius=max(2, rad / 3), fill=fill, outline=rim,
                            width=width)
    if glyph and min(w, h) >= 14:
        _text(d, (cx, cy), glyph, _fit_text(d, rad * 2, rad * 2, glyph, 0.55))
    return img


def cross(img):
    """A close mark over a button: two light strokes corner to corner, with a dark edge."""
    d = ImageDraw.Draw(img)
    w, h = img.size
    m = min(w, h)
    inset = m * 0.3
    x0, y0, x1, y1 = (w - m) / 2 + inset, (h - m) / 2 + inset, (w + m) / 2 - inset, (h + m) / 2 - inset
    for width, colour in ((max(3, int(m / 7)), (40, 16, 8, 255)), (max(2, int(m / 11)), (255, 236, 200, 255))):
        d.line([(x0, y0), (x1, y1)], fill=colour, width=width)
        d.line([(x0, y1), (x1, y0)], fill=colour, width=width)


def red_point(w, h):
    """The mark that something waits: a red dot with a light rim."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    rad = min(w, h) / 2 - 1
    cx, cy = w / 2, h / 2
    d.ellipse([cx - rad, cy - rad, cx + rad, cy + rad], fill=(220, 36, 36, 255), outline=(255, 220, 200, 255),
              width=max(1, int(min(w, h) / 10)))
    return img


# Icons whose name says what they stand for wear its colour.
WORD_COLOURS = (("gold", (226, 170, 30)), ("coin", (226, 170, 30)), ("diamond", (60, 200, 235)),
                ("gem", (60, 200, 235)), ("hp", (220, 60, 60)), ("mp", (70, 120, 240)),
                ("exp", (90, 200, 120)), ("vip", (214, 170, 84)))


def colour_by_word(name):
    base = name.lower().rsplit("/", 1)[-1]
    for word, colour in WORD_COLOURS:
        if word in base:
            return colour
    return None


def highlight(w, h):
    """A selection glow: a soft light ring, open in the middle."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx, cy, rad = w / 2, h / 2, min(w, h) / 2 - 1
    for i in range(int(rad), int(rad * 0.55), -1):
        a = int(170 * (1 - abs(i - rad * 0.8) / (rad * 0.25)) ** 1.2) if abs(i - rad * 0.8) < rad * 0.25 else 0
        d.ellipse([cx - i, cy - i, cx + i, cy + i], outline=(255, 226, 140, max(0, a)), width=2)
    return img


def caption(w, h, text):
    """A word on a plate (skill names, hints, titles)."""
    img = strip(w, h, text)
    d = ImageDraw.Draw(img)
    _text(d, (w / 2, h / 2), text, _fit_text(d, w, h, text, 0.55), fill=(255, 232, 170))
    return img


def creature(w, h, seed, quality, card=False):
    """A simple creature seeded by the pet's code and coloured by its quality; a card has a
    dark back and a quality border under it."""
    r = rng(seed)
    colour = QUALITY.get(quality if quality is not None else r.randrange(1, 7), QUALITY[4])
    body = mix(colour, (r.randrange(256), r.randrange(256), r.randrange(256)), 0.35)
    if card:
        img = quality_frame(w, h, quality if quality is not None else 4)
    else:
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    m = min(w, h)
    cx, base = w / 2, h * 0.9
    bw, bh = m * r.uniform(0.55, 0.75), h * r.uniform(0.32, 0.42)
    hr = m * r.uniform(0.2, 0.27)
    hy = base - bh - hr * 0.6
    outline = mix(body, (0, 0, 0), 0.6) + (255,)
    lw = max(1, int(m / 40))
    d.ellipse([cx - bw * 0.55, base - m * 0.05, cx + bw * 0.55, base + m * 0.04], fill=(0, 0, 0, 90))
    d.ellipse([cx - bw / 2, base - bh, cx + bw / 2, base], fill=body + (255,), outline=outline, width=lw)
    belly = mix(body, (255, 255, 255), 0.45) + (255,)
    d.ellipse([cx - bw / 4, base - bh * 0.75, cx + bw / 4, base - bh * 0.1], fill=belly)
    ears = r.randrange(3)
    for side in (-1, 1):
        ex = cx + side * hr * 0.7
        if ears == 0:
            d.polygon([(ex - hr * 0.3, hy - hr * 0.5), (ex + side * hr * 0.35, hy - hr * 1.45),
                       (ex + hr * 0.3, hy - hr * 0.5)], fill=body + (255,), outline=outline)
        elif ears == 1:
            d.ellipse([ex - hr * 0.35, hy - hr * 1.2, ex + hr * 0.35, hy - hr * 0.4], fill=body + (255,), outline=outline)
        else:
            d.line([(ex, hy - hr * 0.6), (ex + side * hr * 0.5, hy - hr * 1.4)], fill=outline, width=max(1, lw * 2))
            d.ellipse([ex + side * hr * 0.5 - hr * 0.15, hy - hr * 1.55, ex + side * hr * 0.5 + hr * 0.15,
                       hy - hr * 1.25], fill=colour + (255,))
    d.ellipse([cx - hr, hy - hr, cx + hr, hy + hr], fill=body + (255,), outline=outline, width=lw)
    eye = hr * 0.22
    for side in (-1, 1):
        ex, ey = cx + side * hr * 0.4, hy - hr * 0.05
        d.ellipse([ex - eye, ey - eye, ex + eye, ey + eye], fill=(255, 255, 255, 255))
        d.ellipse([ex - eye * 0.5, ey - eye * 0.4, ex + eye * 0.5, ey + eye * 0.6], fill=(20, 20, 30, 255))
    d.arc([cx - hr * 0.3, hy + hr * 0.1, cx + hr * 0.3, hy + hr * 0.5], 20, 160, fill=outline, width=lw)
    return img


def bar(w, h, name, colour=None):
    """A loading bar's fill: a bright rounded band."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    colour = colour or ((232, 180, 40) if "exp" not in name.lower() else (70, 190, 255))
    band = _gradient(w, h, mix(colour, (255, 255, 255), 0.35), mix(colour, (0, 0, 0), 0.25))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=max(1, h // 2), fill=255)
    img.paste(band, (0, 0), mask)
    return img


def digits(cell_w, cell_h, chars, colour):
    """A digit strip for a LabelAtlas: one cell per character, from the font."""
    img = Image.new("RGBA", (cell_w * len(chars), cell_h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    size = int(cell_h * 0.9)
    while size > 6 and max(d.textlength(c, font=font(size)) for c in chars) > cell_w - 2:
        size -= 1
    for i, c in enumerate(chars):
        shown = "+" if c == ":" else c
        _text(d, (i * cell_w + cell_w / 2, cell_h / 2), shown, size, fill=colour + (255,), stroke=(40, 16, 8))
    return img


# Word and shift left (share of the width): the toggles stand 36 points from the screen's
# right edge, so their plates lean left to show whole.
MENU_WORDS = {"eft_ui_yc/develop.png": ("Develop", 0.08), "eft_ui_gd/more.png": ("More", 0.08),
              "eft_ui_219/awards.png": ("Awards", 0)}


def effect(w, h, frame):
    """A frame of an effect armature, drawn by what its name says it is."""
    n = frame.lower().rsplit("/", 1)[-1]
    r = rng(frame)
    colour = r.choice([(255, 214, 110), (130, 210, 255), (255, 140, 90), (190, 140, 255), (140, 255, 170)])
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx, cy, rad = w / 2, h / 2, min(w, h) / 2 - 2
    if any(k in n for k in ("hero", "body", "weak")):
        return creature(w, h, frame, None)
    if "coin" in n:
        d.ellipse([cx - rad, cy - rad, cx + rad, cy + rad], fill=(236, 180, 40, 255), outline=(120, 80, 10, 255),
                  width=max(1, w // 16))
        _text(d, (cx, cy), "G", int(rad), fill=(255, 240, 170))
        return img
    # The city's two fold-out menu toggles and its award-centre icon are buttons a player
    # must find: a round plate with the word, inside the touch area their code gives them.
    plate = MENU_WORDS.get(frame.lower().split("/", 1)[-1] if frame.startswith("#") else frame.lower())
    if plate:
        word, shift = plate
        rad = min(w, h) * (0.32 if shift else 0.36)
        cx -= w * shift
        d.ellipse([cx - rad, cy - rad, cx + rad, cy + rad], fill=(70, 44, 18, 235), outline=(240, 196, 90, 255),
                  width=max(2, w // 32))
        _text(d, (cx, cy), word, _fit_text(d, rad * 1.8, rad * 1.2, word, 0.5), fill=(255, 232, 170),
              stroke=(40, 16, 8))
        return img
    if "ground" in n or "crater" in n:
        d.ellipse([2, h * 0.3, w - 3, h * 0.7], fill=(60, 48, 40, 200), outline=(110, 90, 70, 255), width=2)
        return img
    if "ring" in n or "lens" in n:
        d.ellipse([cx - rad, cy - rad, cx + rad, cy + rad], outline=colour + (230,), width=max(2, w // 12))
        return img
    if "logo" in n or "title" in n or "fight" in n:
        word = {"logo": "PETS", "fight": "FIGHT"}.get(n.split(".")[0], n.split(".")[0][:6].upper())
        _text(d, (cx, cy), word, _fit_text(d, w, h, word, 0.6), fill=(255, 214, 90), stroke=(80, 30, 0))
        return img
    # glows, rays, sparks, shine and the rest: a soft burst
    for i in range(int(rad), 0, -2):
        a = int(150 * (1 - i / rad) ** 1.5)
        d.ellipse([cx - i, cy - i, cx + i, cy + i], fill=colour + (a,))
    if any(k in n for k in ("ray", "spark", "shine", "star", "bolt", "beam", "storm")):
        for k in range(8):
            ang = math.pi / 4 * k + r.uniform(0, 0.3)
            d.line([(cx, cy), (cx + rad * math.cos(ang), cy + rad * math.sin(ang))], fill=colour + (140,),
                   width=max(1, w // 24))
    return img


# The chat's emoji faces: a round face in the emoji's own colour, with eyes and a mouth of
# one of six moods, bobbing and blinking over its frames so that the loop shows it moves.
EMOJI_MOODS = ("smile", "laugh", "wink", "surprise", "sad", "cool")


def emoji(size, number, frame, frames):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    phase = 2 * math.pi * (frame - 1) / max(1, frames)
    bob = int(round(math.sin(phase) * size * 0.05))
    hue = ((number * 47) % 360) / 360.0
    import colorsys
    r, g, b = colorsys.hsv_to_rgb(hue, 0.55, 1.0)
    face = (int(r * 255), int(g * 255), int(b * 255), 255)
    m = size * 0.08
    d.ellipse([m, m + bob, size - m, size - m + bob], fill=face, outline=(60, 40, 20, 255), width=max(1, size // 24))
    mood = EMOJI_MOODS[(number - 1) % len(EMOJI_MOODS)]
    ink = (40, 28, 16, 255)
    eye_y = size * 0.40 + bob
    blink = frame == frames // 2 + 1
    for i, ex in enumerate((size * 0.36, size * 0.64)):
        er = size * 0.06
        if blink or (mood == "wink" and i == 1):
            d.line([ex - er, eye_y, ex + er, eye_y], fill=ink, width=max(1, size // 20))
        elif mood == "cool":
            d.rectangle([ex - er * 1.8, eye_y - er, ex + er * 1.8, eye_y + er], fill=ink)
        else:
            d.ellipse([ex - er, eye_y - er, ex + er, eye_y + er], fill=ink)
    mouth = [size * 0.32, size * 0.52 + bob, size * 0.68, size * 0.78 + bob]
    width = max(1, size // 18)
    if mood in ("smile", "wink", "cool"):
        d.arc(mouth, 20, 160, fill=ink, width=width)
    elif mood == "laugh":
        d.chord(mouth, 0, 180, fill=(150, 30, 30, 255), outline=ink, width=width)
    elif mood == "surprise":
        o = size * 0.07 * (1 + 0.3 * math.sin(phase))
        cx, cy = size * 0.5, size * 0.66 + bob
        d.ellipse([cx - o, cy - o, cx + o, cy + o], fill=ink)
    else:  # sad
        d.arc([mouth[0], mouth[1] + size * 0.12, mouth[2], mouth[3] + size * 0.12], 200, 340, fill=ink, width=width)
    # The emoji's number, small in a corner, tells the eighteen apart at a glance.
    d.text((size * 0.06, size * 0.02), str(number), font=font(size * 0.2), fill=(255, 255, 255, 255),
           stroke_width=1, stroke_fill=(0, 0, 0, 255))
    return img


def bubble(w, h, colour):
    """A chat bubble: a light rounded box with a darker rim; its tail side is the left."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    rim = mix(colour, (60, 70, 90), 0.5)
    d.rounded_rectangle([1, 1, w - 2, h - 2], radius=min(w, h) // 4, fill=colour + (255,), outline=rim + (255,), width=2)
    return img
