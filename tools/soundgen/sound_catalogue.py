"""The sounds the sample world names, gathered from the files that name them.

Read by the generator (which makes each one) and by the missing-sound test (which checks
res/ has each one), so the two read one list and cannot drift apart. It stands on the
picture catalogue (tools/artgen/catalogue.py) for reading the tables, so pictures and
sounds are found in the sample world the same way. Only the standard library is used.

A sound is a file under res/ ("audio/ui/jiemiandakai.mp3"). Every sound carries the kind
it is made as (a tap, a hit, a reward, the city's music ...), the keys or rows that name
it and where it was named.
"""
import glob
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artgen"))
try:
    from catalogue import Catalogue  # noqa: E402
finally:
    sys.path.pop(0)

SOUND_FORMATS = ("mp3", "ogg", "wav")

# The sound table's keys and what each sound is for. A key the table gains gets its kind
# here; the generator refuses a sound whose kind it does not know.
KEY_KINDS = {
    "BTN_SOUND": "tap", "SELEC_SERV_SOUND": "tap", "CHANGE_ACC_SOUND": "toggle",
    "ENTER_GAME_SOUND": "confirm", "BTN_BATTLE_SOUND": "tap_battle", "BTN_RISK_SOUND": "tap_battle",
    "ROLL_NUM_SOUND": "tick", "SLIDE_SOUND": "slide",
    "OPEN_SOUND": "open", "BATTLE_TIP_OPEN_SOUND": "open", "EXPLODE_SOUND": "open", "CLOSE_SOUND": "close",
    "NOTICE_SOUND": "notice", "OPEN_MAP_SOUND": "unlock",
    "GET_REW_SOUND": "reward", "WAR_REW_SOUND": "reward", "CALL_SUC_SOUND": "summon",
    "CALL_SUC_HIGH_SOUND": "summon_high", "WAR_STAR_SOUND": "star", "CONSTELLATION_AUDUIO": "sparkle",
    "LV_UP_SOUND": "levelup", "TEAM_UP_SOUND": "levelup", "GRADE_SOUND": "levelup", "TOP_UP_SOUND": "levelup",
    "TRAIN_SOUND": "upgrade", "FATE_SOUND": "upgrade", "PUIRFY_SOUND": "upgrade", "STRONG_SOUND": "forge",
    "DRESS_SOUND": "equip", "EXPLODE_ITEM_SOUND": "break",
    "NOT_ENOUGH_SOUND": "error",
    "WAR_WIN_SOUND": "win", "CHAPTER_PASS_SOUND": "win", "WAR_FAIL_SOUND": "fail",
    "SCENE_LOGIN_MUSIC": "music_login", "SCENE_CITY_MUSIC": "music_city",
    "SCENE_HANDUP_MUSIC": "music_idle", "SCENE_ARENA_MUSIC": "music_arena",
}

# When one file answers several keys, the kind heard most often wins (the button sound
# before the enter-game sound that shares its file).
KIND_ORDER = ("tap", "tick", "toggle", "tap_battle", "slide", "open", "close", "confirm")

# Where the code looks for each kind of sound it builds from a table value.
PET_VOICES = "audio/pet/"
SKILL_SOUNDS = "audio/skill/"
TERRAIN_MUSIC = "audio/scene/"
SOUND_MANAGER = os.path.join("src", "managers", "GAudioManager.cpp")

WHOLE_NAME = re.compile(r'"([A-Za-z0-9_][A-Za-z0-9_ ./-]*/[A-Za-z0-9_ .-]+\.(?:%s))"' % "|".join(SOUND_FORMATS))
TABLE_BLOCK = re.compile(r'std::map<std::string, std::string> (\w+) = \{(.*?)\};', re.S)
TABLE_ENTRY = re.compile(r'\{"(\w+)",\s*"([^"/]+)"\}')
TABLE_FOLDER = re.compile(r'\[key, file\] : (\w+)\) all\[key\] = "([^"]+/)" \+ file;')
TERRAINS = re.compile(r'terrains\[\]\s*=\s*\{([^}]*)\}')


class Sound:
    def __init__(self, name):
        self.name = name      # path under res/
        self.kinds = set()
        self.keys = set()     # sound table keys, or the row values that name it
        self.sources = set()

    @property
    def kind(self):
        """The kind it is made as; None when nothing says what it is for."""
        if not self.kinds:
            return None
        return min(self.kinds, key=lambda k: (KIND_ORDER.index(k) if k in KIND_ORDER else len(KIND_ORDER), k))

    @property
    def format(self):
        return os.path.splitext(self.name)[1][1:]

    def __lt__(self, other):
        return self.name < other.name


class SoundCatalogue(Catalogue):
    def __init__(self, root):
        super().__init__(root)
        self.sounds = {}

    def add_sound(self, name, kind, source, key=None):
        sound = self.sounds.get(name)
        if sound is None:
            sound = self.sounds[name] = Sound(name)
        if kind:
            sound.kinds.add(kind)
        if key:
            sound.keys.add(key)
        sound.sources.add(source)
        return sound

    def gather(self):
        """The sounds, not the pictures: the picture catalogue's gathering is its own."""
        self._sound_table()
        self._whole_names()
        self._sound_rows()
        return self

    def _code(self):
        """{path: text} of the program's code (the platform names no sound of the game)."""
        out = {}
        for path in sorted(glob.glob(os.path.join(self.root, "src", "**", "*.*"), recursive=True)):
            if path.endswith((".cpp", ".h")) and os.sep + "platform" + os.sep not in path:
                with open(path, encoding="utf-8") as f:
                    out[path] = f.read()
        return out

    def _sound_manager(self):
        path = os.path.join(self.root, SOUND_MANAGER)
        if not os.path.exists(path):
            return ""
        with open(path, encoding="utf-8") as f:
            return f.read()

    def _sound_table(self):
        """The sound table's files, each in the folder the table puts its group in."""
        text = self._sound_manager()
        folders = dict(TABLE_FOLDER.findall(text))
        for group, body in TABLE_BLOCK.findall(text):
            folder = folders.get(group)
            if folder is None:
                continue
            for key, file in TABLE_ENTRY.findall(body):
                self.add_sound(folder + file, KEY_KINDS.get(key), SOUND_MANAGER, key)
        # The battle music of each terrain key.
        match = TERRAINS.search(text)
        for key in re.findall(r'"(\w+)"', match.group(1) if match else ""):
            self.add_sound(f"{TERRAIN_MUSIC}{key}.mp3", "music_battle", SOUND_MANAGER, key)

    def _whole_names(self):
        """Whole sound names written in the code; one kept as music is music."""
        for path, text in self._code().items():
            for match in WHOLE_NAME.finditer(text):
                before = text[max(0, match.start() - 80):match.start()]
                name = match.group(1)
                kind = "music_story" if "MUSIC" in before or "Music" in before else self._kind_by_folder(name)
                self.add_sound(name, kind, self._rel(path))

    @staticmethod
    def _kind_by_folder(name):
        if name.startswith(PET_VOICES):
            return "voice"
        if name.startswith(SKILL_SOUNDS):
            return "cast"
        if name.startswith(TERRAIN_MUSIC):
            return "music_battle"
        return None

    def _sound_rows(self):
        """The names the code builds from table values (the folders are the code's own)."""
        src = "res/config/"
        for row in self._rows("pet"):
            if row.get("dubbing"):
                self.add_sound(f"{PET_VOICES}{row['dubbing']}.mp3", "voice", src + "pet.json", row["dubbing"])
        # A skill's start sound plays as the attacker moves, its end sound with the first hit.
        for table in ("activeSkill", "animalActiveSkill"):
            for row in self._rows(table):
                for field, kind in (("startMusic", "cast"), ("endMusic", "hit")):
                    if row.get(field):
                        self.add_sound(f"{SKILL_SOUNDS}{row[field]}.mp3", kind, src + table + ".json", row[field])

    def list(self):
        return sorted(self.sounds.values())
