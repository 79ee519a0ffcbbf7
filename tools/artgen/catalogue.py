"""The pictures the sample world names, gathered from the files that name them.

Read by the generator (which draws each one) and by the missing-picture test (which checks
res/ has each one), so the two read one list and cannot drift apart. Only the standard
library is used here: the test runs without Pillow.

A picture is either a file under res/ ("ui/public/btn_close.png") or a frame of a sprite
sheet ("#item/item43001_b.png"). Every picture carries the role it is drawn for, the size it
is shown at and where it was named.
"""
import glob
import json
import os
import re

# Layout keys that hold a picture, and the button look each gives.
LAYOUT_PICTURE_KEYS = {"image": None, "backgroundImage": None, "normal": "up", "pressed": "down", "disabled": "off"}

# Sheets the program loads at start, and the frame folders each one gathers. A frame the
# tables name that no sheet holds yet goes to the sheet of its folder.
ICON_SHEETS = {
    "icon/icon.plist": ("icon/icon.png", ("pet", "obtainWay", "seer", "")),  # "": frames without a folder
    "icon/icon1.plist": ("icon/icon1.png", ("item",)),
    "icon/icon2.plist": ("icon/icon2.png", ("animal", "equip", "holy", "mecha")),
}

# Digit strips read by LabelAtlas: cell width and height, and the characters from '0'.
DIGIT_ATLASES = {
    "ui/numbers/num_r.png": (21, 27, "0123456789:", (255, 96, 80)),
    "ui/numbers/num_g.png": (21, 27, "0123456789:", (120, 230, 120)),
    "ui/numbers/num_y.png": (31, 40, "0123456789:", (255, 214, 90)),
    "ui/public/num_01.png": (16, 24, "0123456789", (255, 255, 255)),
    "pet/comCard/number.png": (24, 28, "0123456789", (255, 230, 160)),
    "ui/numbers/fc_number_0_9.png": (32, 32, "0123456789", (255, 214, 90)),
    # The pirate multipliers' sign and point, beside the yellow digits.
    "pic/battle/num_y_multiple.png": (31, 40, "\u00d7", (255, 214, 90)),
    "pic/battle/pirate_mul.png": (16, 40, ".", (255, 214, 90)),
}

QUALITIES = range(0, 7)  # a quality is clamped to 0..6; 0 is the unrated one

# What an object's icon shows, by the words of its English name: the first word found
# names the picture. More particular words stand before the general ones.
KIND_WORDS = (
    # currencies
    ("battle-pet coin", "coin_paw"), ("star coin", "coin_star"), ("gold", "coins"), ("diamond", "gem"),
    ("honour", "laurel"), ("titan", "hammer"), ("war feat", "swords"), ("spirit essence", "drop"),
    ("equipment essence", "anvil"), ("spirit", "flame"), ("order value", "hourglass"), ("vip", "crown"),
    ("guild donation", "heart"), ("guild experience", "banner"), ("experience", "book"), ("medal", "medal"),
    ("frost crystal", "snowflake"), ("crystal", "crystal"), ("sacred score", "trophy"), ("stamina", "flask"),
    ("star energy", "sparkle"), ("energy", "bolt"),
    # materials, boxes and titles
    ("herb", "leaf"), ("pill", "pill"), ("ticket", "ticket"), ("refresh", "refresh"),
    ("beast refining", "stone_paw"), ("cut stone", "brick"), ("ember stone", "flame"), ("refining", "stone"),
    ("fragment", "shard"), ("shard", "shard"), ("feed", "bone"), ("timber", "log"), ("beam", "beam"),
    ("explorer", "bag"), ("pack", "gift"), ("crate", "crate"), ("battle order", "horn"), ("champion", "trophy"),
    ("knight", "shield"), ("keeper of the stars", "star"), ("voyager", "compass"), ("thunder", "bolt"),
    ("star heart", "star"), ("core", "orb"), ("pearl", "pearl"), ("heart", "heart"), ("mote", "sparkle"),
    ("seed", "seed"),
    # relics and outfits
    ("idol", "idol"), ("chalice", "chalice"), ("sun relic", "sun"), ("moon relic", "moon"), ("crown", "crown"),
    ("sceptre", "sceptre"), ("mantle", "mantle"), ("cloak", "mantle"), ("vest", "vest"), ("ward", "shield"),
    ("guardian", "shield"), ("walker", "walker"),
)
# Gear shows its slot, but for the few rings and charms among them.
EQUIP_WORDS = (("band", "ring"), ("ring", "ring"), ("charm", "amulet"), ("amulet", "amulet"))
EQUIP_SLOTS = {1: "blade", 2: "helm", 3: "armour", 4: "boots"}
# The ways to obtain something, by the system they lead to.
OBTAIN_WORDS = (("equipment summoning", "anvil"), ("summon", "ticket"), ("battle-pet shop", "coin_paw"),
                ("guild shop", "banner"), ("shop", "shop"), ("arena", "trophy"), ("vip gift", "gift"),
                ("elite", "star"), ("campaign", "swords"), ("expedition", "compass"), ("relic", "idol"))
FALLBACK_KINDS = {"holy": "idol", "mecha": "mantle", "wakeItem": "orb"}
CURRENCY = 9  # the item type of the currencies, which wear their own colours

PICTURE_LITERAL = re.compile(r'"#?([A-Za-z0-9_][A-Za-z0-9_./-]*\.(?:png|jpg))"')
# A brace list of two or more picture names and nothing else.
PICTURE_LIST = re.compile(r'\{((?:\s*"[A-Za-z0-9_./-]+\.(?:png|jpg)"\s*,){1,}\s*"[A-Za-z0-9_./-]+\.(?:png|jpg)"\s*,?\s*)\}')
PICTURE_IN_TEXT = re.compile(r'\[image=([A-Za-z0-9_][A-Za-z0-9_./-]*\.(?:png|jpg))\]')


class Picture:
    def __init__(self, name, role):
        self.name = name          # resource name, "#" first for a sheet frame
        self.role = role
        self.sizes = []           # sizes the layouts give it, [w, h]
        self.scale9 = False
        self.look = None          # button look: "up", "down", "off"
        self.quality = None
        self.seed = None          # what a drawn creature or icon is seeded by
        self.glyph = None
        self.kind = None          # the object its icon shows ("coins", "blade", "star:6")
        self.sources = set()
        self.text_colours = set()  # colours of the text the layouts write over it
        self.place = None         # [w, h] of the place it shares with the pictures named beside it

    @property
    def is_frame(self):
        return self.name.startswith("#")

    @property
    def file(self):
        return self.name[1:] if self.is_frame else self.name


# What the hub's icon of each activity type shows: the check-in a tick, the login days a
# gift, the top-ups gems and chests, the exchange a turn, the tasks a target, and so on.
ACTIVITY_KINDS = {
    1: "check", 2: "gift", 3: "gem", 4: "chest", 5: "refresh", 6: "target", 7: "hourglass",
    8: "people", 9: "gift", 10: "ticket", 11: "coins", 12: "heart", 13: "gem", 14: "sun",
    100: "crown", 101: "ticket", 102: "coins", 103: "leaf", 104: "pickaxe", 105: "gem",
    106: "moon", 107: "star", 108: "medal", 110: "compass", 112: "coin", 120: "bubble",
    200: "trophy", 201: "trophy", 202: "trophy", 500: "megaphone", 501: "star",
}


class Catalogue:
    def __init__(self, root):
        self.root = root
        self.res = os.path.join(root, "res")
        self.pictures = {}

    # ------------------------------------------------------------------ gathering

    def add(self, name, role, source, **fields):
        pic = self.pictures.get(name)
        if pic is None:
            pic = self.pictures[name] = Picture(name, role)
        elif role != "picture" and pic.role == "picture":
            pic.role = role
        pic.sources.add(source)
        for key, value in fields.items():
            if key == "size":
                if value:
                    pic.sizes.append([int(round(value[0])), int(round(value[1]))])
            elif key == "scale9":
                pic.scale9 = pic.scale9 or value
            elif key == "text_colours":
                pic.text_colours |= set(value or ())
            elif value is not None and getattr(pic, key) is None:
                setattr(pic, key, value)
        return pic

    def gather(self):
        self._layouts()
        self._sheets()
        self._armatures()
        self._code_literals()
        self._tables()
        self._places()
        return self

    def _rel(self, path):
        return os.path.relpath(path, self.root)

    def _layouts(self):
        for path in sorted(glob.glob(os.path.join(self.res, "ccs", "**", "*.json"), recursive=True)):
            with open(path, encoding="utf-8") as f:
                self._walk_layout(json.load(f), self._rel(path), ())

    @staticmethod
    def text_colours_under(node):
        """The colours of the text in a layout subtree (white where a text names none)."""
        out = set()
        def walk(n):
            if isinstance(n, list):
                for c in n:
                    walk(c)
                return
            if not isinstance(n, dict):
                return
            if n.get("kind") in ("Text", "TextField"):
                out.add(tuple(n.get("textColor", [255, 255, 255])[:3]))
            if n.get("kind") == "Button" and n.get("title"):
                out.add(tuple(n.get("titleColor", [255, 255, 255])[:3]))
            for c in n.get("children", []):
                walk(c)
        walk(node)
        return out

    def _walk_layout(self, node, source, beside):
        """`beside`: the text colours of the container the node stands in."""
        if isinstance(node, list):
            for child in node:
                self._walk_layout(child, source, beside)
            return
        if not isinstance(node, dict):
            return
        kind = node.get("kind")
        for key, look in LAYOUT_PICTURE_KEYS.items():
            value = node.get(key)
            if not isinstance(value, str) or not value:
                continue
            if kind == "Button":
                role = "button"
            elif kind == "LoadingBar":
                role = "bar"
            else:
                role = "picture"
            scale9 = bool(node.get("scale9") or node.get("backgroundScale9"))
            own = self.text_colours_under(node)
            colours = own if kind == "Button" else own | set(beside)
            self.add(value, role, source, size=node.get("size"), scale9=scale9, look=look, text_colours=colours)
        inside = tuple(self.text_colours_under(node))
        for value in node.values():
            if isinstance(value, (dict, list)):
                self._walk_layout(value, source, inside)

    def sheet_frames(self):
        """{sheet: (texture, {frame name: rect or None})} of the sheets the program loads."""
        out = {}
        for sheet, (texture, _) in ICON_SHEETS.items():
            frames = {}
            path = os.path.join(self.res, sheet)
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    frames = {name: rect for name, rect in json.load(f).get("frames", {}).items()}
            out[sheet] = (texture, frames)
        return out

    def _sheets(self):
        for sheet, (texture, frames) in self.sheet_frames().items():
            self.add(texture, "sheet", sheet)
            for name in frames:
                self.add("#" + name, "picture", sheet)

    def armatures(self):
        """[(armature file, its data)] of every armature under res/animation."""
        out = []
        for path in sorted(glob.glob(os.path.join(self.res, "animation", "**", "*.json"), recursive=True)):
            if path.endswith(".sheet.json"):
                continue
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
            if isinstance(data, dict) and "bones" in data and "movements" in data:
                out.append((path, data))
        return out

    def _armatures(self):
        for path, data in self.armatures():
            folder = os.path.relpath(os.path.dirname(path), self.res)
            name = os.path.splitext(os.path.basename(path))[0]
            frames = [b["frame"] for b in data["bones"] if b.get("frame")]
            if not frames:
                continue
            self.add(f"{folder}/{name}.png", "sheet", self._rel(path))
            for frame in frames:
                self.add("#" + frame, "effect", self._rel(path), seed=frame)

    def _code_literals(self):
        """Whole picture names written in the program's code (the platform names none)."""
        texts = {}
        for path in sorted(glob.glob(os.path.join(self.root, "src", "**", "*.*"), recursive=True)):
            if path.endswith((".cpp", ".h")) and os.sep + "platform" + os.sep not in path:
                with open(path, encoding="utf-8") as f:
                    texts[path] = f.read()
        # Picture constants, by name (a header declares what its source file stretches).
        constants = {}
        for text in texts.values():
            constants.update(re.findall(r'(\w+)\s*=\s*"([^"]+\.(?:png|jpg))"', text))
        for path, text in texts.items():
            source = self._rel(path)
            # Names the code stretches as a nine-slice, written in the call or in a constant.
            for arg in re.findall(r'Scale9Sprite::create\(\s*("[^"]+"|\w+)', text):
                name = arg.strip('"') if arg.startswith('"') else constants.get(arg)
                if name and name.endswith((".png", ".jpg")):
                    self.add(name, "picture", source, scale9=True)
            for match in PICTURE_LITERAL.finditer(text):
                if os.path.basename(match.group(1)).startswith("_"):
                    continue  # the tail of a name the code builds ("_b.png")
                frame = text[match.start() + 1] == "#"
                self.add(("#" if frame else "") + match.group(1), "picture", source)
            for match in PICTURE_IN_TEXT.finditer(text):
                self.add(match.group(1), "picture", source)

    def _places(self):
        """Pictures the code lists together ({"box_shut.png", "box_ready.png", "box_open.png"})
        take turns in one place: one that no layout sizes takes the size of the first of its
        list that a layout does, so a mark keeps its size when it changes."""
        groups = []
        for path in sorted(glob.glob(os.path.join(self.root, "src", "**", "*.*"), recursive=True)):
            if not path.endswith((".cpp", ".h")) or os.sep + "platform" + os.sep in path:
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for match in PICTURE_LIST.finditer(text):
                group = [self.pictures.get(n) for n in re.findall(r'"([^"]+)"', match.group(1))]
                groups.append([p for p in group if p is not None])
        # A place found through one list passes on to the lists that share a picture with it.
        changed = True
        while changed:
            changed = False
            for group in groups:
                sized = [p for p in group if p.sizes] or [p for p in group if p.place]
                if not sized:
                    continue
                size = list(max(sized[0].sizes, key=lambda s: s[0] * s[1])) if sized[0].sizes else sized[0].place
                for pic in group:
                    if not pic.sizes and pic.place is None:
                        pic.place = size
                        changed = True

    def texts(self):
        """{text id: English text} of the text tables."""
        if not hasattr(self, "_texts"):
            self._texts = {}
            for table in ("TextNode", "ConfigTextNode"):
                for row in self._rows(table):
                    self._texts[str(row.get("id"))] = str(row.get("value", ""))
        return self._texts

    def kind_of(self, table, row):
        """The object a row's icon shows, from its name and type; None where no picture fits."""
        name = self.texts().get(str(row.get("name")), str(row.get("name", ""))).lower()
        if table == "equip":
            word = next((k for w, k in EQUIP_WORDS if w in name), None)
            return word or EQUIP_SLOTS.get(row.get("type"))
        if table == "obtainWay":
            return next((k for w, k in OBTAIN_WORDS if w in name), None)
        if table not in ("item", "wakeItem", "holy", "mecha"):
            return None
        return next((k for w, k in KIND_WORDS if w in name), FALLBACK_KINDS.get(table))

    def _rows(self, table):
        path = os.path.join(self.res, "config", table + ".json")
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        rows = data if isinstance(data, list) else list(data.values())
        return [r for r in rows if isinstance(r, dict)]

    def _tables(self):
        """The names the code builds from table values (the paths are the code's own)."""
        src = "res/config/"
        # The adventure hub stretches each system's cell picture over its cell's frame.
        systems = os.path.join(self.root, "src", "managers", "SystemFuncsManager.cpp")
        if os.path.exists(systems):
            with open(systems, encoding="utf-8") as f:
                for name in re.findall(r'"cellBg":"([^"]+)"', f.read()):
                    self.add(name, "picture", "res/ccs/risk/riskCell.json", size=(600, 150))
        # The activity hub's icons, named by the world's activity configuration, each
        # showing what its type of activity is about.
        acts = os.path.join(self.root, "tools", "devserver", "world", "acts", "queryActivityConfig.json")
        if os.path.exists(acts):
            with open(acts, encoding="utf-8") as f:
                control = json.load(f).get("data", {}).get("activityControlConfig", {})
            for entry in (control.values() if isinstance(control, dict) else control):
                icon = entry.get("activity_icon") if isinstance(entry, dict) else None
                if icon:
                    self.add(f"ui/activity/{icon}.png", "icon", "src/app/views/activity/ActivityView.cpp",
                             size=(80, 80), seed=icon, kind=ACTIVITY_KINDS.get(entry.get("tp"), "gift"))
        for row in self._rows("pet"):
            code, quality = row.get("code1"), row.get("quality", 0)
            if not code:
                continue
            s = src + "pet.json"
            self.add(f"pet/comCard/{code}_c.png", "pet_card", s, quality=quality, seed=code)
            self.add(f"pet/banshenxiang/{code}_c.png", "pet_body", s, quality=quality, seed=code)
            self.add(f"pet/battleHead/{code}_c.png", "pet_head", s, quality=quality, seed=code)
            self.add(f"animation/petImg/{code}.png", "pet_body", s, quality=quality, seed=code)
            self.add(f"#{row.get('folder') or 'pet'}/{code}_b.png", "pet_head", s, quality=quality, seed=code)
        # A battle pet's card on the team screen is its animal's body picture.
        for row in self._rows("animal"):
            code = row.get("code1")
            if code:
                self.add(f"pet/banshenxiang/{code}_c.png", "pet_body", src + "animal.json",
                         quality=row.get("quality", 0), seed=code)
        # A battle pet kind's picture on the album cards.
        for row in self._rows("animal"):
            code = row.get("codeAnimalList")
            if code:
                self.add(f"ui/battlePet/{code}.png", "pet_body", src + "animal.json",
                         quality=row.get("quality", 0), seed=code)
        # A battle pet's card picture on its growth tabs, its information, its results and
        # the team's battle pet page.
        for row in self._rows("animal"):
            code = row.get("code1")
            if code:
                self.add(f"pet/comCard/{code}_c.png", "pet_card", src + "animal.json",
                         quality=row.get("quality", 0), seed=code)
        # The battle pet refine stones in the one-key dialog, 4 to 2 for stones 1 to 3.
        for i in (2, 3, 4):
            self.add(f"#item/item_animal_refine{i}_b.png", "icon", "src/app/tips/OneKeyTip.cpp",
                     quality=6 - i, seed=f"item_animal_refine{i}", kind="stone_paw")
        for row in self._rows("face"):
            if row.get("face"):
                self.add(f"#pet/{row['face']}_b.png", "pet_head", src + "face.json", seed=row["face"])
        # An outfit's card on its screens and its picture in the album (and the album's
        # picture of the set still to come).
        for row in self._rows("mecha"):
            if row.get("icon"):
                self.add(f"pet/comCard/{row['icon']}_c.png", "pet_card", src + "mecha.json",
                         quality=row.get("quality", 0), seed=row["icon"])
            if row.get("iconMechaList"):
                self.add(f"pet/mecha/{row['iconMechaList']}.png", "pet_body", src + "mecha.json",
                         quality=row.get("quality", 0), seed=row["iconMechaList"])
        for table, folder, field in (("item", "item", "code"), ("equip", "equip", "code"),
                                     ("holy", "holy", "code"), ("mecha", "mecha", "code"),
                                     ("animal", "animal", "code"), ("animal", "animal", "code1"),
                                     ("wakeItem", "item", "code")):
            # A battle pet's icon is its face, as a pet's is; objects keep their badge.
            role = "pet_head" if table == "animal" else "icon"
            for row in self._rows(table):
                if row.get(field):
                    quality = None if table == "item" and row.get("itemType") == CURRENCY else row.get("quality")
                    self.add(f"#{folder}/{row[field]}_b.png", role, src + table + ".json",
                             quality=quality, seed=row[field], kind=self.kind_of(table, row))
        for row in self._rows("obtainWay"):
            if row.get("code"):
                self.add(f"#{row.get('folder') or 'obtainWay'}/{row['code']}_b.png", "icon",
                         src + "obtainWay.json", seed=row["code"], kind=self.kind_of("obtainWay", row))
        for row in self._rows("exp"):
            for code in str(row.get("jumpIcon") or "").split(";"):
                if code:
                    self.add(f"#obtainWay/{code}_b.png", "icon", src + "exp.json", seed=code)
        for row in self._rows("Background"):
            if row.get("code"):
                self.add(f"ui/battle/map/{row['code']}.png", "background", src + "Background.json", seed=row["code"])
        for row in self._rows("activeSkill"):
            if row.get("codeSkillName"):
                self.add(f"ui/battle/battlePetSkill/{row['codeSkillName']}.png", "caption",
                         src + "activeSkill.json", seed=row["codeSkillName"])
        code = "src/ (quality, type and camp pictures)"
        for q in QUALITIES:
            self.add(f"pet/comCard/Card_qu_{q}.png", "quality_frame", code, quality=q)
            self.add(f"pet/petRelated/cardBgQuality_{q}.png", "quality_frame", code, quality=q)
        for q in range(1, 7):
            self.add(f"ui/public/public_50{7 - q}.png", "quality_ring", code, quality=q)    # icon frames, over the icon
            self.add(f"ui/public/public_51{9 - q}.png", "quality_frame", code, quality=q)   # fragment backs
            self.add(f"ui/public/public_{501 + q}.png", "quality_ring", code, quality=q)    # ten-draw borders
        for q, plate in ((0, 8), (1, 5), (2, 4), (3, 3), (4, 2), (5, 1), (6, 7)):        # icon plates
            self.add(f"ui/public/public_500_{plate}.png", "quality_plate", code, quality=q)
        for q in range(1, 6):
            self.add(f"ui/public/public_0{45 - q}.png", "quality_badge", code, quality=q)
            self.add(f"ui/public/public_{570 - q}.png", "quality_frame", code, quality=q)   # frames by quality
            self.add(f"ui/public/public_5{24 - q}.png", "quality_frame", code, quality=q)   # relic frames
        for t, name in enumerate(("public_276", "public_534", "public_533")):              # relic types
            self.add(f"ui/public/{name}.png", "type_badge", code, seed=t + 10)
        self.add("ui/public/public_525.png", "quality_ring", code, quality=0)
        self.add("ui/public/public_719.png", "quality_frame", code, quality=0)
        for t in range(0, 4):
            self.add(f"ui/team/tc{t}.png", "type_badge", code, seed=t)
            if t:
                self.add(f"pet/petRelated/petType_{t}.png", "type_badge", code, seed=t)
                self.add(f"ui/Team/selectTitle_{t}.png", "caption", code, seed=f"Team {t}")
                self.add(f"ui/public/public_24{t - 1}.png", "type_badge", code, seed=t + 3)
        for i in range(1, 4):
            self.add(f"ui/login/log_des{i}.png", "caption", code, seed=f"Guide {i}")
        for i in range(1, 5):
            self.add(f"pic/illustration/p{i}.jpg", "background", code, seed=f"p{i}")
        for i in range(1006, 1011):
            self.add(f"ui/team/team_{i}.png", "type_badge", code, seed=i)
        for tip in ("dodge", "crit", "crit2"):
            self.add(f"pic/battle/buffer/{tip}.png", "caption", code, seed=tip)
        for speaker in range(1, 5):
            self.add(f"pet/petCard/Dialogue_{speaker}.png", "pet_body", code, seed=f"Dialogue_{speaker}")
        for name in DIGIT_ATLASES:
            self.add(name, "digits", code)
        for row in self._rows("biographyTentData"):
            if row.get("code"):
                self.add(f"pic/dungeon/{row['code']}.png", "pet_body", "res/config/biographyTentData.json",
                         seed=row["code"])
        for row in self._rows("dailyMap"):
            if row.get("ICON"):
                self.add(f"ui/dailycopy/Dungeons_{row['ICON']}.png", "button", "res/config/dailyMap.json")
        for row in self._rows("dailyMapData"):
            if row.get("difficulty"):
                self.add(f"ui/dailycopy/Dungeons_icon_00{row['difficulty']}.png", "quality_badge", "res/config/dailyMapData.json",
                         quality=row['difficulty'])
        for row in self._rows("biographyTentData"):
            if row.get("bj"):
                self.add(f"pic/dungeon/{row['bj']}.png", "picture", "res/config/biographyTentData.json", size=[190, 140])
        # The temple view's backdrop covers the screen.
        self.add("ui/temple/temple_003.png", "background", "src/app/views/temple/TempleView.h", size=[640, 960])
        # The star chart's stars (also the page list's icons) and its page backgrounds.
        # A page's stars share their number of points and differ in colour, one quality
        # colour per place on the page.
        for row in self._rows("starList"):
            if row.get("starIcon"):
                page, place = int(row.get("starList", 1)), int(str(row["starIcon"])[-1])
                self.add(f"ui/constellation/{row['starIcon']}.png", "icon", src + "starList.json", seed=row["starIcon"],
                         kind=f"star:{(5, 6, 8)[(page - 1) % 3]}", quality=(place - 1) % 5 + 1)
            if row.get("code"):
                self.add(f"ui/constellation/{row['code']}.png", "background", src + "starList.json", seed=row["code"],
                         size=[624, 790])
        # The title images of the title screens.
        for row in self._rows("callname"):
            if row.get("code"):
                self.add(f"ui/title/{row['code']}.png", "caption", src + "callname.json", seed=row["code"])
        # The guild copy's chapter rows show each map's picture.
        for row in self._rows("guildMapData"):
            if row.get("bj"):
                self.add(f"pic/dungeon/{row['bj']}.png", "picture", "res/config/guildMapData.json", size=[380, 150])

    # ------------------------------------------------------------------ reading

    def files(self):
        return sorted(p for p in self.pictures.values() if not p.is_frame)

    def frames(self):
        return sorted(p for p in self.pictures.values() if p.is_frame)


Picture.__lt__ = lambda a, b: a.name < b.name
