#!/usr/bin/env python3
"""scripts/check-layers against small trees written to a temporary folder: each case plants
a few files and says which include lines the check must name (none: the tree passes)."""
import sys

import planted_trees

SCRIPT = sys.argv[1]

# (what the case shows, {file: text}, lines the output must hold; empty: exit 0 and no output)
CASES = [
    ("downward and same-layer includes pass",
     {"src/engine/A.h": '#include "platform/ui/Widget.h"\n#include "platform/core/Log.h"\n',
      "src/config/B.cpp": '#include "config/C.h"\n#include "engine/A.h"\n#include "launcher/L.h"\n',
      "src/managers/M.cpp": '#include "data/D.h"\n#include "serviceModel/S.h"\n#include "app/utility/U.h"\n',
      "src/app/views/bag/BagView.cpp": '#include "app/views/bag/BagCell.h"\n#include "app/views/EmptyBag.h"\n#include "managers/M.h"\n',
      "src/main.cpp": '#include "app/views/bag/BagView.h"\n',
      "tools/devserver/Server.cpp": '#include "devserver/Reply.h"\n#include "platform/net/Socket.h"\n'},
     []),
    ("the floor reaching the launcher is named with its line",
     {"src/engine/DebugLog.cpp": '#include "engine/DebugLog.h"\n\n#include "launcher/LauncherConfig.h"\n'},
     ['src/engine/DebugLog.cpp:3: #include "launcher/LauncherConfig.h" (game_floor includes launcher, a layer above)']),
    ("the store reaching a manager, and the platform reaching the game",
     {"src/config/ClientDB.cpp": '#include "managers/PetManager.h"\n',
      "src/platform/core/Node.cpp": '#include "platform/fs/FileUtils.h"\n#include "engine/Context.h"\n'},
     ['src/config/ClientDB.cpp:1: #include "managers/PetManager.h"',
      'src/platform/core/Node.cpp:1: #include "platform/fs/FileUtils.h" (platform_core includes platform_services',
      'src/platform/core/Node.cpp:2: #include "engine/Context.h"']),
    ("a feature never includes another feature's views",
     {"src/app/views/bag/BagView.cpp": '#include "app/views/shop/ShopCell.h"\n'},
     ['src/app/views/bag/BagView.cpp:1: #include "app/views/shop/ShopCell.h" (the views of bag include the views of shop)']),
    ("the devserver stands on the platform's core and services only",
     {"tools/devserver/Server.cpp": '#include "platform/ui/Widget.h"\n#include "config/ClientDB.h"\n',
      "src/managers/M.cpp": '#include "devserver/DevServer.h"\n'},
     ['tools/devserver/Server.cpp:1: #include "platform/ui/Widget.h"',
      'tools/devserver/Server.cpp:2: #include "config/ClientDB.h"',
      'src/managers/M.cpp:1: #include "devserver/DevServer.h"']),
    ("a folder outside the table is refused until it is given a layer",
     {"src/widgets/W.cpp": '#include "engine/A.h"\n', "src/engine/A.cpp": '#include "gadgets/G.h"\n'},
     ["src/widgets/W.cpp: the folder has no layer",
      'src/engine/A.cpp:1: #include "gadgets/G.h" (the header\'s folder has no layer)']),
]


planted_trees.exit_with(
    CASES, lambda files: planted_trees.run_over(SCRIPT, files, "petclient-layers-", ["src"]), by_start=True)
