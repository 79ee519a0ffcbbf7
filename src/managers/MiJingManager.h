#pragma once
// The secret realm, `g_miJingManager`: the server's realm record, the node being fought
// with its line-up, the map's snapshot before a fight and its scroll position. All of it
// is absent until the realm's replies and views fill it; those arrive with the realm.
#include <memory>

class MiJingManager {};

extern std::unique_ptr<MiJingManager> g_miJingManager;
