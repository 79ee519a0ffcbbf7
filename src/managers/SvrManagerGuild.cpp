// The guild's reply handlers.
#include <nlohmann/json.hpp>

#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"

using platform::Json;

void SvrManager::registerGuildHandlers() {
    // The player's guild and membership records are refreshed before the caller hears.
    setHandler("s_AllianceInfoCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) {
        if (g_guildManager) {
            const Json* base = platform::JsonField::find(data, "allianceDB");
            const Json* member = platform::JsonField::find(data, "memberDB");
            g_guildManager->setBaseInfo(base && base->is_object() ? *base : Json::object());
            g_guildManager->setSelfInfo(member && member->is_object() ? *member : Json::object());
        }
        if (callback) callback(data, code);
    });
}
