#!/usr/bin/python3
"""Writes the sample sound: a sound for every sound the sample world names.

    soundgen.py [--root DIR]          writes the sound under DIR/res (DIR: the repository)
    soundgen.py --check               lists what it would write and the files that would
                                      change (new, changed, stale); exits 1 when any would
    soundgen.py --list                prints every named sound: name, kind, where named

Sounds are encoded by LAME (Debian's `lame`, installed by scripts/setup) as 22.05 kHz mono
MP3 at a constant 32 kbit/s. What it writes is listed in res/generated-sound.txt. A sound
already in res/ that the list does not hold was made by someone, and is left as it is.
"""
import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth  # noqa: E402
from sound_catalogue import SoundCatalogue  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artgen"))
from artgen import ArtWriter, report_check  # noqa: E402

MANIFEST = "generated-sound.txt"
ENCODER = "lame"
# Raw 16-bit mono samples in, constant bit rate out; no ID3 tag, so nothing but the
# samples decides the bytes.
ENCODE = [ENCODER, "--silent", "-r", "-s", "22.05", "--bitwidth", "16", "--signed", "--little-endian",
          "-m", "m", "--cbr", "-b", "32", "-q", "2", "--noreplaygain", "-", "-"]
WORKERS = 4


def samples(kind, name):
    """The 16-bit samples of a sound; None for a kind the synthesiser does not make."""
    if synth.is_music(kind):
        return synth.music(kind, name)
    return synth.effect(kind, name)


def encode(pcm, fmt):
    if fmt != "mp3":
        raise ValueError(f"no encoder for .{fmt}")
    done = subprocess.run(ENCODE, input=pcm, capture_output=True, check=True)
    return done.stdout


def make(job):
    name, kind, fmt = job
    return name, encode(samples(kind, name), fmt)


class SoundWriter:
    def __init__(self, root):
        self.root = root
        self.res = os.path.join(root, "res")
        self.catalogue = SoundCatalogue(root).gather()
        self.outputs = {}     # path under res/ -> bytes
        self.kept = set()     # sounds made by hand, left alone
        self.faults = []
        manifest = os.path.join(self.res, MANIFEST)
        self.generated = set()
        if os.path.exists(manifest):
            with open(manifest, encoding="utf-8") as f:
                self.generated = {line.rstrip("\n") for line in f if line.strip()}

    def build(self):
        jobs = []
        for sound in self.catalogue.list():
            if sound.name not in self.generated and os.path.exists(os.path.join(self.res, sound.name)):
                self.kept.add(sound.name)
                continue
            if sound.kind is None or not (synth.is_music(sound.kind) or sound.kind in synth.EFFECTS):
                self.faults.append(f"no kind for {sound.name} (named by {', '.join(sorted(sound.sources))}): "
                                   f"give its key a kind in sound_catalogue.KEY_KINDS")
            elif sound.format != "mp3":
                self.faults.append(f"no encoder for {sound.name}: only .mp3 is made")
            else:
                jobs.append((sound.name, sound.kind, sound.format))
        if self.faults:
            return self
        with concurrent.futures.ProcessPoolExecutor(max_workers=WORKERS) as pool:
            for name, data in pool.map(make, jobs):
                self.outputs[name] = data
        self.outputs[MANIFEST] = ("\n".join(sorted(n for n in self.outputs)) + "\n").encode()
        return self

    # New, changed and stale files are told and written as the art generator does, against
    # this generator's own list.
    changes = ArtWriter.changes
    write = ArtWriter.write


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..")))
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    if args.list:
        for sound in SoundCatalogue(args.root).gather().list():
            print(f"{sound.name}\t{sound.kind}\t{', '.join(sorted(sound.sources))}")
        return 0
    if shutil.which(ENCODER) is None:
        print(f"soundgen: no {ENCODER} on the path (scripts/setup installs it)", file=sys.stderr)
        return 2
    writer = SoundWriter(args.root).build()
    if writer.faults:
        print("\n".join(writer.faults), file=sys.stderr)
        print("soundgen: the sounds above cannot be made; nothing written", file=sys.stderr)
        return 2
    changes = writer.changes()
    if args.check:
        return report_check(writer, changes)
    writer.write()
    total = sum(len(d) for d in writer.outputs.values())
    print(f"soundgen: {len(writer.outputs) - 1} sounds ({total / 1e6:.2f} MB), {len(changes)} written, "
          f"{len(writer.kept)} kept as made by hand")
    return 0


if __name__ == "__main__":
    sys.exit(main())
