/*
 * Sends the role query and shows the reply. The callback holds only the depth, by value, so it
 * needs nothing of the caller when the answer arrives.
 */
#include "app/views/OpponentCard.h"

#include <nlohmann/json.hpp>
#include <string>

#include "managers/SvrManager.h"
#include "managers/TipManager.h"

using platform::Json;

void OpponentCard::ask(const Json& targetID, int z) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(
        "QueryRoleDetailInfo",
        [z](const Json& reply, const std::string&) {
            if (g_tipManager) g_tipManager->showOpponentInfo(reply, z);
        },
        Json{{"targetID", targetID}});
}
