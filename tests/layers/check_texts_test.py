#!/usr/bin/env python3
"""scripts/check-texts against small trees written to a temporary folder: each case plants a
text table and a few source files and says which lines the check must name (none: the tree
passes)."""
import json
import os
import subprocess
import sys
import tempfile

SCRIPT = sys.argv[1]

TABLE = [{"id": 100001, "value": "Title"}, {"id": 100002, "value": "Level %d"}, {"id": 101001, "value": "Fire"}]

# (what the case shows, {file: text}, lines the output must hold; empty: exit 0 and no output)
CASES = [
    ("ids with rows pass, in every form the code names them",
     {"src/app/views/A.cpp": 'constexpr int kTitleText = 100001;\n'
                             'enum { TEXT_LEVEL = 100002 };\n'
                             'constexpr int64_t kCampTexts[2] = {100001, 100002};\n'
                             'auto s = texts::get(100002, 3);\n'
                             'auto t = g_clientDB->getTextByID(100001);\n'
                             'auto camp = texts::get(101000 + camp);  // a range base\n'
                             'constexpr int kPetId = 999999;  // not a text\n'
                             '// texts::get(555555) in a comment\n'
                             'log("texts::get(555555)");\n'},
     []),
    ("a literal id without a row is named with its line",
     {"src/app/views/B.cpp": '#include "config/Texts.h"\n\nlabel->setString(texts::get(123456));\n'},
     ["src/app/views/B.cpp:3: text id 123456 has no row"]),
    ("named constants and lists without rows are named, one line each",
     {"src/managers/C.cpp": 'constexpr int kTextLocked = 100001;\n'
                            'constexpr int kTextMissing = 200777;\n'
                            'constexpr int64_t kNameTexts[2] = {100002,\n    200778};\n',
      "src/launcher/D.h": 'enum Texts { TEXT_TITLE = 100001, TEXT_GONE = 300999 };\n'},
     ["src/launcher/D.h:1: text id 300999 has no row",
      "src/managers/C.cpp:2: text id 200777 has no row",
      "src/managers/C.cpp:4: text id 200778 has no row"]),
]


def run(files):
    with tempfile.TemporaryDirectory(prefix="petclient-texts-") as root:
        os.makedirs(os.path.join(root, "res", "config"))
        with open(os.path.join(root, "res", "config", "TextNode.json"), "w") as f:
            json.dump(TABLE, f)
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stdout


failed = 0
for title, files, expected in CASES:
    code, out = run(files)
    problems = []
    if expected and code != 1:
        problems.append(f"exit {code}, expected 1")
    if not expected and (code != 0 or out):
        problems.append(f"exit {code} with output {out!r}, expected a clean pass")
    lines = out.splitlines()
    if expected and lines != expected:
        problems.append(f"named {lines}, expected {expected}")
    for problem in problems:
        print(f"{title}: {problem}\n{out}")
    failed += bool(problems)
sys.exit(1 if failed else 0)
