#!/usr/bin/env python3
"""scripts/check-texts against small trees written to a temporary folder: each case plants a
text table and a few source files and says which lines the check must name (none: the tree
passes)."""
import json
import sys

import planted_trees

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


planted_trees.exit_with(
    CASES,
    lambda files: planted_trees.run_over(
        SCRIPT, {"res/config/TextNode.json": json.dumps(TABLE), **files}, "petclient-texts-", ["res/config"]))
