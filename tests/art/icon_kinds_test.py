#!/usr/bin/python3
"""The icons of the sample world's objects show what they are, and tell them apart.

    icon_kinds_test.py ROOT

- Every row of the object tables (items, awakening items, gear, relics, outfits) names a
  picture the art generator draws: none is left to a short code.
- In the committed icon sheets, two frames that stand for objects of different names do
  not hold the same pixels (gold, diamonds, stamina and star coins once all read "I01").
- The currencies the header and the shops show side by side are pictures of distinct kinds.
- No picture of the sample world is drawn as a short code made from its name (the guild's
  marks once read "G24", the city's icons "M32") but the few kept below, each with why.
- The city's system icons and the hubs' function buttons (the system table's icons and the
  adventure hub's notices) each show a picture of what they open, and two of them that
  open different systems are not drawn alike.
- Pictures the code lists together take turns in one place (a box shut, ready and open):
  one that no layout sizes is drawn at the size of one of its list that a layout does.

Runs with Debian's Python and Pillow, as the generator does.
"""
import hashlib
import json
import os
import re
import sys

TABLES = ("item", "wakeItem", "equip", "holy", "mecha")
# Currencies a player sees side by side: each must be its own kind of picture.
SIDE_BY_SIDE = ("Gold", "Diamonds", "Stamina", "Energy", "Star coins", "Honour", "Medals", "Spirit")


# Pictures still drawn as a code, each with why no picture fits.
KEPT_CODES = {
    "ui/logo/logo_cp.png": "the maker's logo on the opening screen: only the maker's own art can stand there",
    "ui/logo/logo_sdk.png": "the platform's logo on the opening screen, likewise",
}


def modules(root):
    sys.path.insert(0, os.path.join(root, "tools", "artgen"))
    import artgen
    import catalogue
    import pictures
    return artgen, catalogue, pictures


def system_icons(root, texts):
    """[(picture, what it opens)] of the system table's icons and the adventure hub's
    notices, read from the code that names them."""
    out = []
    with open(os.path.join(root, "src", "managers", "SystemFuncsManager.cpp"), encoding="utf-8") as f:
        table = json.loads(re.search(r'R"json\((.*?)\)json"', f.read(), re.S).group(1))

    def name_of(key, entry):
        value = entry.get("name", entry.get("sys"))
        return texts.get(str(value)) or (key if value is None else f"{key} {value}")
    for key, system in table.items():
        for entry in [system] + system.get("subs", []):
            for field in ("icon", "mainIcon"):
                if entry.get(field):
                    out.append((entry[field], name_of(key, entry if entry.get("name", entry.get("sys")) else system)))
    with open(os.path.join(root, "src", "managers", "RiskManager.cpp"), encoding="utf-8") as f:
        for icon, name in re.findall(r'\{\d+, \d+, "([^"]*)", "[^"]*", (\d+)\}', f.read()):
            if icon:
                out.append((icon, texts.get(name, name)))
    return out


def check_places(root, catalogue, cat, res):
    """The faults of pictures that share a place and are drawn at other sizes."""
    import glob
    from PIL import Image

    def size_of(pic):
        path = os.path.join(res, pic.file)
        if pic.is_frame or not os.path.exists(path):
            return None
        with Image.open(path) as img:
            return img.size
    faults = []
    for path in sorted(glob.glob(os.path.join(root, "src", "**", "*.*"), recursive=True)):
        if not path.endswith((".cpp", ".h")):
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for match in catalogue.PICTURE_LIST.finditer(text):
            group = [cat.pictures.get(n) for n in re.findall(r'"([^"]+)"', match.group(1))]
            group = [p for p in group if p is not None and size_of(p)]
            sized = {size_of(p) for p in group if p.sizes}
            for pic in group:
                if sized and not pic.sizes and size_of(pic) not in sized:
                    faults.append(f"{pic.name} is drawn at {size_of(pic)}, but the place it shares in "
                                  f"{os.path.relpath(path, root)} is {sorted(sized)}")
    return faults


def check_marks(root, artgen, cat, res):
    """The faults of the marks and system icons."""
    from PIL import Image
    faults = []
    with open(os.path.join(res, artgen.MANIFEST), encoding="utf-8") as f:
        drawn = {line.strip() for line in f}
    for pic in sorted(cat.pictures.values()):
        by_hand = not pic.is_frame and pic.file not in drawn and os.path.exists(os.path.join(res, pic.file))
        if artgen.shows_code(pic) and pic.file not in KEPT_CODES and not by_hand:
            faults.append(f"{pic.name}: drawn as the code {artgen.glyph_of(pic.file)!r}, with no picture of its kind")
    icons = system_icons(root, cat.texts())
    if not icons:
        faults.append("no system icons were found in the system table")
    opens = {}
    for name, what in icons:
        pic = cat.pictures.get(name)
        if pic is None:
            faults.append(f"{name} ({what}): not a picture the sample world names")
            continue
        if artgen.decide(pic)[0] in artgen.DRAWN_ROLES:
            continue  # a hub cell's backdrop or a button, which carries its name written over it
        if not artgen.kind_of(pic) or pic.file in artgen.ICON_WORDS:
            faults.append(f"{name} ({what}): shows no picture of what it opens")
        opens.setdefault(name, set()).add(what)
    # Files are compared as drawn; sheet frames are the table rows' icons, checked above.
    seen = {}
    for name in sorted(n for n in opens if not n.startswith("#")):
        with Image.open(os.path.join(res, name)) as img:
            digest = hashlib.sha256(img.convert("RGBA").tobytes()).hexdigest()
        other = seen.get(digest)
        if other and not (opens[other] & opens[name]):
            faults.append(f"{name} ({', '.join(sorted(opens[name]))}) looks the same as {other} "
                          f"({', '.join(sorted(opens[other]))})")
        seen.setdefault(digest, name)
    return faults, len(opens)


def rows_of(cat, table):
    return cat._rows(table)


def check(root):
    artgen, catalogue, pictures = modules(root)
    cat = catalogue.Catalogue(root)
    texts = cat.texts()
    faults = []

    # Every object row has a kind the painter knows.
    kinds_by_name = {}
    for table in TABLES:
        for row in rows_of(cat, table):
            if not row.get("code"):
                continue
            name = texts.get(str(row.get("name")), str(row.get("name")))
            kind = cat.kind_of(table, row)
            if not kind:
                faults.append(f"{table} {row.get('ID')} ({name}): no picture of its kind, a code is drawn")
            elif kind.partition(":")[0] not in pictures.KINDS:
                faults.append(f"{table} {row.get('ID')} ({name}): kind {kind} is not drawn by the painter")
            kinds_by_name[name] = kind

    kinds = {}
    for name in SIDE_BY_SIDE:
        kind = kinds_by_name.get(name)
        if kind in kinds:
            faults.append(f"{name} and {kinds[kind]} are both drawn as {kind}")
        kinds[kind] = name

    # No two frames of different objects are drawn alike.
    names_of_frame = {}
    for table, folder in (("item", "item"), ("wakeItem", "item"), ("equip", "equip"), ("holy", "holy"),
                          ("mecha", "mecha")):
        for row in rows_of(cat, table):
            if row.get("code"):
                frame = f"{folder}/{row['code']}_b.png"
                names_of_frame.setdefault(frame, texts.get(str(row.get("name")), str(row.get("name"))))
    from PIL import Image
    res = os.path.join(root, "res")
    for sheet in ("icon/icon1.plist", "icon/icon2.plist"):
        with open(os.path.join(res, sheet), encoding="utf-8") as f:
            data = json.load(f)
        image = Image.open(os.path.join(res, data["texture"])).convert("RGBA")
        seen = {}
        for frame, rect in sorted(data["frames"].items()):
            if frame not in names_of_frame:
                continue
            cell = image.crop((rect["x"], rect["y"], rect["x"] + rect["w"], rect["y"] + rect["h"]))
            digest = hashlib.sha256(cell.tobytes()).hexdigest()
            if digest in seen and seen[digest][1] != names_of_frame[frame]:
                faults.append(f"{frame} ({names_of_frame[frame]}) looks the same as {seen[digest][0]} "
                              f"({seen[digest][1]})")
            seen.setdefault(digest, (frame, names_of_frame[frame]))

    gathered = catalogue.Catalogue(root).gather()
    marks, systems = check_marks(root, artgen, gathered, res)
    faults += marks + check_places(root, catalogue, gathered, res)

    for line in faults:
        print(line)
    if not faults:
        print(f"every object shows a picture of its kind; {len(names_of_frame)} icons are told apart; "
              f"{systems} system icons show what they open")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(check(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")))
