#pragma once
// The player's social lists, `g_friendManager`: friends, the blacklist, MP gifts, friend
// requests and recommended players, each a block stored by name and absent until the
// first reply of its query. The friend screens and the reply handlers arrive with the
// social subsystem.
#include <memory>

#include "managers/BaseManager.h"

class FriendManager : public BaseManager {};

extern std::unique_ptr<FriendManager> g_friendManager;
