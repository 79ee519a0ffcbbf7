#!/usr/bin/python3
"""The icons of the sample world's objects show what they are, and tell them apart.

    icon_kinds_test.py ROOT

- Every row of the object tables (items, awakening items, gear, relics, outfits) names a
  picture the art generator draws: none is left to a short code.
- In the committed icon sheets, two frames that stand for objects of different names do
  not hold the same pixels (gold, diamonds, stamina and star coins once all read "I01").
- The currencies the header and the shops show side by side are pictures of distinct kinds.

Runs with Debian's Python and Pillow, as the generator does.
"""
import hashlib
import json
import os
import sys

TABLES = ("item", "wakeItem", "equip", "holy", "mecha")
# Currencies a player sees side by side: each must be its own kind of picture.
SIDE_BY_SIDE = ("Gold", "Diamonds", "Stamina", "Energy", "Star coins", "Honour", "Medals", "Spirit")


def modules(root):
    sys.path.insert(0, os.path.join(root, "tools", "artgen"))
    import catalogue
    import pictures
    return catalogue, pictures


def rows_of(cat, table):
    return cat._rows(table)


def check(root):
    catalogue, pictures = modules(root)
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

    for line in faults:
        print(line)
    if not faults:
        print(f"every object shows a picture of its kind; {len(names_of_frame)} icons are told apart")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(check(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")))
