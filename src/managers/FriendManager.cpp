#include "managers/FriendManager.h"

std::unique_ptr<FriendManager> g_friendManager;
