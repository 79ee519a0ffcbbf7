#!/usr/bin/env python3
"""scripts/check-layout-names against small trees written to a temporary folder: each case
plants layouts and a few source files and says which lines the check must name (none: the
tree passes)."""
import json
import sys

import planted_trees

SCRIPT = sys.argv[1]

VIEW = json.dumps({"kind": "Layout", "name": "root", "children": [
    {"kind": "Text", "name": "lblTitle"}, {"kind": "Button", "name": "btn_1"},
    {"name": "content", "ref": "ccs/Part.json"}]})
PART = json.dumps({"kind": "Layout", "name": "root", "children": [{"kind": "ImageView", "name": "imgInside"}]})
CELL = json.dumps({"kind": "Layout", "name": "root", "children": [{"kind": "Text", "name": "lblCell"}]})
LAYOUTS = {"res/ccs/View.json": VIEW, "res/ccs/Part.json": PART, "res/ccs/Cell.json": CELL}
HEADER = 'static constexpr const char* kLayout = "ccs/View.json";\n'

# (what the case shows, {file: text}, lines the output must hold; empty: exit 0 and no output)
CASES = [
    ("names of the layout, of the layouts it brings in, of another node's layout, a prefix the "
     "code adds to and names the code makes pass",
     {"src/app/views/View.h": HEADER,
      "src/app/views/View.cpp": 'part("lblTitle");\n'
                                'part<platform::ui::Text>("lblTitle");\n'
                                'root->findByName("imgInside");\n'
                                'wire("btn_" + std::to_string(i), 0, nullptr);\n'
                                'cell->part("lblCell");\n'
                                'part("made");\n'
                                'auto b = make("btnMade"); getChildByName("btnMade");\n',
      "src/app/views/Maker.cpp": 'node->setName("made");\n',
      "src/app/views/Loose.cpp": '// binds nodes it is handed\npart("anything");\n'},
     []),
    ("a name no layout of the screen holds is named with its line, and one asked of another "
     "node when no layout holds it",
     {"src/app/views/View.h": HEADER,
      "src/app/views/View.cpp": 'part("lblTitle");\n'
                                'wire("btnGone", 0, nullptr);\n'
                                'part("lblCell");\n'
                                'cell->part("lblNowhere");\n'
                                'part("btn_2" + suffix);\n'},
     ['src/app/views/View.cpp:2: "btnGone" is in none of its layouts (ccs/View.json)',
      'src/app/views/View.cpp:3: "lblCell" is in none of its layouts (ccs/View.json)',
      'src/app/views/View.cpp:4: "lblNowhere" is in none of its layouts (ccs/View.json)',
      'src/app/views/View.cpp:5: "btn_2" is in none of its layouts (ccs/View.json)']),
    ("a name found below a root the code holds, or on a card, is read as asked of another node",
     {"src/app/views/View.h": HEADER,
      "src/app/views/View.cpp": 'platform::ui::findPart<Text>(root, "lblCell", kind());\n'
                                'findPart<Text>(panel->root(), "lblAway", kind());\n'
                                'cardPart<Text>("lblTitle");\n'
                                'cardPart<Text>("lblOff");\n'},
     ['src/app/views/View.cpp:2: "lblAway" is in none of its layouts (ccs/View.json)',
      'src/app/views/View.cpp:4: "lblOff" is in none of its layouts (ccs/View.json)']),
    ("a layout the screen names that is missing holds nothing",
     {"src/app/tips/Tip.cpp": 'auto root = load("ccs/Missing.json");\npart("lblTitle");\n'},
     ['src/app/tips/Tip.cpp:2: "lblTitle" is in none of its layouts (ccs/Missing.json)']),
]


planted_trees.exit_with(
    CASES, lambda files: planted_trees.run_over(SCRIPT, {**LAYOUTS, **files}, "petclient-layout-names-"))
