#!/usr/bin/env python3
"""Every sound the sample world names is in res/, in the format its name says.

    missing_sounds_test.py ROOT             checks the repository at ROOT
    missing_sounds_test.py ROOT --planted   shows the check naming planted sounds

The names come from the sound generator's catalogue (tools/soundgen/sound_catalogue.py):
the sound table, the whole names written in the code and the ones the code builds from
table values (pet voices, skill sounds, terrain music). Each missing file, and each file
whose first bytes are not of its format, is printed on its own line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import planted_copy  # noqa: E402

# Sounds res/ may lack, each with why. None of the sample world's sounds comes only from a
# download today; a name that does goes here, never into the generator's output.
ALLOWED_ABSENT = {
}


def catalogue_of(root):
    return planted_copy.import_from(root, os.path.join("tools", "soundgen"), "sound_catalogue")


def has_format(head, fmt):
    if fmt == "mp3":  # an ID3 tag or an MPEG audio frame's sync and layer III
        return head.startswith(b"ID3") or (len(head) > 1 and head[0] == 0xFF and head[1] & 0xE6 == 0xE2)
    if fmt == "ogg":
        return head.startswith(b"OggS")
    if fmt == "wav":
        return head.startswith(b"RIFF") and head[8:12] == b"WAVE"
    return False


def faults(root):
    sounds = catalogue_of(root).SoundCatalogue(root).gather().list()
    out = []
    for sound in sounds:
        if sound.name in ALLOWED_ABSENT:
            continue
        where = ", ".join(sorted(sound.sources))
        path = os.path.join(root, "res", sound.name)
        if not os.path.isfile(path):
            out.append(f"missing sound {sound.name} (named by {where})")
            continue
        with open(path, "rb") as f:
            head = f.read(12)
        if not has_format(head, sound.format):
            out.append(f"not {sound.format}: {sound.name} (named by {where})")
    return out, len(sounds)


def check(root):
    found, count = faults(root)
    for line in found:
        print(line)
    if not found:
        print(f"all {count} named sounds are in res/")
    return 1 if found else 0


# ---------------------------------------------------------------------- planted names

PLANTED_CODE = ('constexpr const char* MUSIC = "audio/planted_music.mp3";\n'
                'void planted() { g_audioManager->playEffect("audio/ui/planted_code.mp3"); }\n')
PLANTED_KEY = '{"PLANTED_SOUND", "planted_key.mp3"},\n'
PLANTED_NAMES = ["audio/planted_music.mp3", "audio/ui/planted_code.mp3", "audio/ui/planted_key.mp3",
                 "audio/pet/voice_planted.mp3", "audio/skill/planted_hit.mp3"]
WRONG_FORMAT = "audio/ui/jiemiandakai.mp3"


def plant(tmp):
    with open(os.path.join(tmp, "src", "app", "Planted.cpp"), "w", encoding="utf-8") as f:
        f.write(PLANTED_CODE)
    manager = os.path.join(tmp, "src", "managers", "GAudioManager.cpp")
    with open(manager, encoding="utf-8") as f:
        text = f.read()
    anchor = '{"OPEN_SOUND", "jiemiandakai.mp3"},'
    if anchor not in text:
        print(f"FAIL: the sound table no longer holds {anchor}; plant the key elsewhere")
        return False
    with open(manager, "w", encoding="utf-8") as f:
        f.write(text.replace(anchor, anchor + "\n" + PLANTED_KEY))
    planted_copy.plant_row(tmp, "pet", {"id": 99999, "code1": "pet99999", "dubbing": "voice_planted"})
    planted_copy.plant_row(tmp, "activeSkill", {"id": 99999, "startMusic": "", "endMusic": "planted_hit"})
    with open(os.path.join(tmp, "res", WRONG_FORMAT), "wb") as f:
        f.write(b"RIFF\0\0\0\0WAVEfmt ")
    return True


def planted(root):
    done = planted_copy.run_planted(
        __file__, root, ("res", "src", os.path.join("tools", "artgen"), os.path.join("tools", "soundgen")),
        "petclient-sound-", plant)
    expectations = [(name, lambda lines, name=name: any(line.startswith("missing sound " + name + " ") for line in lines))
                    for name in PLANTED_NAMES]
    expectations.append((f"the wave file {WRONG_FORMAT} as not an mp3",
                         lambda lines: any(line.startswith("not mp3: " + WRONG_FORMAT + " ") for line in lines)))
    return planted_copy.expect_named(
        done, expectations,
        f"the check names all {len(PLANTED_NAMES)} planted sounds and the one in the wrong format")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(planted(sys.argv[1]) if "--planted" in sys.argv[2:] else check(sys.argv[1]))
