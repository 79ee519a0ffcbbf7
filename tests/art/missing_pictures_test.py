#!/usr/bin/env python3
"""Every picture the sample world names is in res/.

    missing_pictures_test.py ROOT             checks the repository at ROOT
    missing_pictures_test.py ROOT --planted   shows the check naming planted pictures

The names come from the art generator's catalogue (tools/artgen/catalogue.py): the layouts,
the sprite sheets, the armatures, the names written in the code and the ones the code builds
from table values. A file must exist under res/; a sheet frame ("#item/item43001_b.png") must
be held by a sheet the program loads (an icon sheet, or the sheet its armature names) whose
image exists. Each missing one is printed on its own line.
"""
import glob
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import planted_copy  # noqa: E402

# Pictures res/ may lack, each with why. None of the sample world's pictures comes only from
# a download or a phone today; a name that does goes here, never into the generator's output.
ALLOWED_ABSENT = {
}


def catalogue_of(root):
    return planted_copy.import_from(root, os.path.join("tools", "artgen"), "catalogue")


def loaded_sheets(root, cat):
    """{frame: sheet image} over the icon sheets and every armature's own sheet."""
    res = os.path.join(root, "res")
    frames = {}
    sheets = list(cat.ICON_SHEETS)
    for path in glob.glob(os.path.join(res, "animation", "**", "*.json"), recursive=True):
        if path.endswith(".sheet.json"):
            continue
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        if isinstance(data, dict) and data.get("texture"):
            sheets.append(os.path.relpath(os.path.join(os.path.dirname(path), data["texture"]), res))
    for sheet in sheets:
        path = os.path.join(res, sheet)
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for name in data.get("frames", {}):
            frames.setdefault(name, data.get("texture", ""))
    return frames


def missing(root):
    cat = catalogue_of(root)
    pictures = cat.Catalogue(root).gather().pictures
    res = os.path.join(root, "res")
    frames = loaded_sheets(root, cat)
    out = []
    for pic in sorted(pictures.values(), key=lambda p: p.name):
        if pic.name in ALLOWED_ABSENT:
            continue
        where = ", ".join(sorted(pic.sources))
        if not pic.is_frame:
            if not os.path.isfile(os.path.join(res, pic.file)):
                out.append(f"missing picture {pic.name} (named by {where})")
        elif pic.file not in frames:
            out.append(f"missing frame {pic.name}: no sheet the program loads holds it (named by {where})")
        elif not os.path.isfile(os.path.join(res, frames[pic.file])):
            out.append(f"missing picture {frames[pic.file]}: the image of the sheet holding {pic.name}")
    return out, len(pictures)


def check(root):
    faults, count = missing(root)
    for line in faults:
        print(line)
    if not faults:
        print(f"all {count} named pictures are in res/")
    return 1 if faults else 0


# ---------------------------------------------------------------------- planted names

PLANTS = {
    "res/ccs/planted.json": json.dumps({"kind": "Layout", "name": "planted", "children": [
        {"kind": "ImageView", "name": "p", "image": "ui/planted/panel_bg.png", "size": [200, 100]},
        {"kind": "Button", "name": "b", "normal": "ui/planted/btn_up.png", "pressed": "#item/planted_b.png"}]}),
    "src/app/Planted.cpp": 'auto s = platform::Sprite::create("pic/planted_code.png");\n',
}
PLANTED_NAMES = ["ui/planted/panel_bg.png", "ui/planted/btn_up.png", "#item/planted_b.png", "pic/planted_code.png",
                 "pet/comCard/pet99999_c.png", "#pet/pet99999_b.png"]


def plant(tmp):
    for path, text in PLANTS.items():
        with open(os.path.join(tmp, path), "w", encoding="utf-8") as f:
            f.write(text)
    planted_copy.plant_row(tmp, "pet", {"id": 99999, "code1": "pet99999"})
    return True


def planted(root):
    done = planted_copy.run_planted(__file__, root, ("res", "src", os.path.join("tools", "artgen")),
                                    "petclient-art-", plant)
    return planted_copy.expect_named(
        done,
        [(name, lambda lines, name=name: any(
            line.startswith(("missing picture " + name + " ", "missing frame " + name + ":")) for line in lines))
         for name in PLANTED_NAMES],
        f"the check names all {len(PLANTED_NAMES)} planted pictures")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(planted(sys.argv[1]) if "--planted" in sys.argv[2:] else check(sys.argv[1]))
