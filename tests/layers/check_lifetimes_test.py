#!/usr/bin/env python3
"""scripts/check-lifetimes against small trees written to a temporary folder: each case plants
a few source files and an allow-list and says which lines the check must name (none: the tree
passes)."""
import sys

import planted_trees

SCRIPT = sys.argv[1]

LOCK = "    std::weak_ptr<A> weak = std::static_pointer_cast<A>(shared_from_this());\n"
OPENER = "    auto self = std::static_pointer_cast<B>(shared_from_this());\n"
NAMED = ": a hand-made weak lock: hand out callbacks through the view scope (whileAlive, keep, delayCall), " \
        "or allow-list the line with its reason in scripts/lifetime-allow.txt"

# (what the case shows, {file: text}, lines the output must hold; empty: exit 0 and no output)
CASES = [
    ("the scope's own forms, comments, strings and other folders pass",
     {"src/app/views/A.cpp": "button->addClickEventListener(whileAlive([this](Widget*) { close(); }));\n"
                             "// std::static_pointer_cast<A>(shared_from_this()) in a comment\n"
                             "/* std::static_pointer_cast<A>(\n   shared_from_this()) */\n"
                             'log("std::static_pointer_cast<A>(shared_from_this())");\n'
                             "auto hold = shared_from_this();\n",
      "src/platform/ui/B.cpp": LOCK,
      "src/managers/C.cpp": LOCK},
     []),
    ("a weak lock in a view, a scene folder and the demo is named with its line",
     {"src/app/views/A.cpp": "#include \"A.h\"\n\nvoid A::f() {\n" + LOCK + "}\n",
      "src/app/scene/D.h": LOCK,
      "src/DEMO/E.cpp": "\n" + LOCK},
     ["src/DEMO/E.cpp:2" + NAMED, "src/app/scene/D.h:1" + NAMED, "src/app/views/A.cpp:4" + NAMED]),
    ("a cast broken over lines is named at the line it starts",
     {"src/app/battle/F.cpp": "void F::g() {\n    later([weak = std::weak_ptr<F>(std::static_pointer_cast<F>(\n"
                              "              shared_from_this()))] {});\n}\n"},
     ["src/app/battle/F.cpp:2" + NAMED]),
    ("an allow-listed line passes; the same code in another file does not",
     {"src/app/views/B.cpp": OPENER + OPENER,
      "src/app/views/G.cpp": OPENER,
      "scripts/lifetime-allow.txt": "# path | code | why\n"
                                    "src/app/views/B.cpp | std::static_pointer_cast<B>(shared_from_this()) | "
                                    "the picker answers B as its opener\n"},
     ["src/app/views/G.cpp:1" + NAMED]),
    ("a weak pointer declared from itself, in either spelling, and a weak capture of itself are named",
     {"src/app/views/A.cpp": "void A::f() {\n    std::weak_ptr<A> w = shared_from_this();\n"
                             "    std::weak_ptr<platform::Node> weak =\n        weak_from_this();\n"
                             "    auto guard = weak_from_this();\n"
                             "    later([weak = weak_from_this()] {});\n"
                             "    later([this, self = weak_from_this(), n] {});\n}\n",
      "src/DEMO/E.cpp": "    std::weak_ptr<E> weak = shared_from_this();\n"},
     ["src/DEMO/E.cpp:1" + NAMED, "src/app/views/A.cpp:2" + NAMED, "src/app/views/A.cpp:3" + NAMED,
      "src/app/views/A.cpp:5" + NAMED, "src/app/views/A.cpp:6" + NAMED, "src/app/views/A.cpp:7" + NAMED]),
    ("holding itself for a call and handing itself to another object pass, as do other folders",
     {"src/app/views/A.cpp": "auto keep = weak_from_this().lock();\n"
                             "cell->setDelegate(weak_from_this());\n"
                             "icon->setTeamView(weak_from_this());\n"
                             "auto hold = shared_from_this();\n"
                             "std::weak_ptr<A> other = sibling;\n"
                             "// std::weak_ptr<A> w = weak_from_this();\n",
      "src/platform/ui/B.cpp": "    std::weak_ptr<Node> self = weak_from_this();\n",
      "src/managers/C.cpp": "    std::weak_ptr<C> weak = shared_from_this();\n"},
     []),
    ("an allow-listed plain object passes in the new spellings too; a reasonless entry does not",
     {"src/app/components/G.cpp": "    std::weak_ptr<G> group = weak_from_this();\n",
      "src/app/start/M.cpp": "    std::weak_ptr<M> weak = weak_from_this();\n",
      "scripts/lifetime-allow.txt": "src/app/components/G.cpp | std::weak_ptr<G> group = weak_from_this(); | "
                                    "a plain object over its buttons\n"
                                    "src/app/start/M.cpp | std::weak_ptr<M> weak = weak_from_this(); |\n"},
     ["scripts/lifetime-allow.txt:2: an entry is `path | code | why`, each part given",
      "src/app/start/M.cpp:1" + NAMED]),
    ("an entry without a reason, and one that allows nothing, are refused",
     {"src/app/views/B.cpp": OPENER,
      "scripts/lifetime-allow.txt": "src/app/views/B.cpp | std::static_pointer_cast<B>(shared_from_this()) |\n"
                                    "src/app/views/H.cpp | std::static_pointer_cast<H> | gone long ago\n"},
     ["scripts/lifetime-allow.txt:1: an entry is `path | code | why`, each part given",
      "scripts/lifetime-allow.txt:2: allows no line any more (src/app/views/H.cpp | std::static_pointer_cast<H>)",
      "src/app/views/B.cpp:1" + NAMED]),
]


planted_trees.exit_with(
    CASES, lambda files: planted_trees.run_over(SCRIPT, files, "petclient-lifetimes-", ["src/app"]))
