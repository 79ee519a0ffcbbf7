#include "app/views/friend/FriendGifts.h"

#include <nlohmann/json.hpp>

#include "managers/FriendManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const Json* mpBlock() {
    return g_friendManager ? JsonField::find(g_friendManager->getValue("friendDB"), "mpDB") : nullptr;
}

int64_t received() { return JsonField::wholeOr(mpBlock(), "mpNum", 0); }

int64_t limit() { return g_friendManager ? g_friendManager->getMaxDrawMpNum() : 0; }

}  // namespace

std::optional<int> FriendGifts::refusal() {
    if (g_selfModel && JsonField::wholeOr(g_selfModel->getRoleVo(), "mp", 0) >= kMpBound) return kTextMpFull;
    if (received() >= limit()) return kTextRecvLimit;
    return std::nullopt;
}

Json FriendGifts::giftsToReceive() {
    Json ids = Json::array();
    const Json* waiting = mpBlock() ? JsonField::find(*mpBlock(), "mpRecv") : nullptr;
    if (!waiting || !waiting->is_array()) return ids;
    const int64_t room = limit() - received();
    for (const Json& id : *waiting) {
        if (int64_t(ids.size()) >= room) break;
        if (auto whole = JsonField::whole(id)) ids.push_back(*whole);
    }
    return ids;
}
