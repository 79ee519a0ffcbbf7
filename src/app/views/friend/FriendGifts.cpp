/*
 * Decides from the role's MP and the friend manager's counters whether gifts may be received and
 * which ids to ask for.
 */
#include "app/views/friend/FriendGifts.h"

#include <nlohmann/json.hpp>

#include "managers/FriendManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

int64_t received() { return g_friendManager ? g_friendManager->getMpNum() : 0; }

int64_t limit() { return g_friendManager ? g_friendManager->getMaxDrawMpNum() : 0; }

}  // namespace

std::optional<int> FriendGifts::refusal() {
    if (g_selfModel && JsonField::wholeOr(g_selfModel->getRoleVo(), "mp", 0) >= kMpBound) return kTextMpFull;
    // Without a friend manager both sides are 0, so receiving is refused.
    if (received() >= limit()) return kTextRecvLimit;
    return std::nullopt;
}

Json FriendGifts::giftsToReceive() {
    Json ids = Json::array();
    if (!g_friendManager) return ids;
    const int64_t room = limit() - received();
    for (int64_t id : g_friendManager->getMpRecvIDs()) {
        // With a limit of 20 and 18 received, the loop stops after two ids.
        if (int64_t(ids.size()) >= room) break;
        ids.push_back(id);
    }
    return ids;
}
