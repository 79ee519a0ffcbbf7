// The outfit replies. Every one but the first read replaces the collection whole, refreshes
// the team's attributes and tells the screens; the enhance pays its gold (the amount as
// sent: the server sends a cost below 0) and takes its items without a reward tip, the
// decompose pays its diamonds and shows what comes back in the reward tip.
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/MechaManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kEnhanceReason = 201042;
constexpr int64_t kDecomposeReason = 201062;

void storeOutfits(const Json& data) {
    if (!g_mechaManager) return;
    g_mechaManager->setMechaDB(reply::field(data, "mechaDB"));
    g_mechaManager->updatePetAttInfo();
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::MODIFY_MSG_}});
}

}  // namespace

SVR_REPLY_FAMILY(MechaReplies) {
    setHandler("s_MechaGetData", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                    const Json&) {
        if (g_mechaManager) g_mechaManager->setMechaDB(reply::field(data, "mechaDB"));
        reply::call(callback, data, code);
    });

    setHandler("s_MechaUsemecha", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                     const Json&) {
        storeOutfits(data);
        reply::call(callback, data, code);
    });

    setHandler("s_MechaEnhance", [this](const std::string& code, const Json& data, const Callback& callback,
                                        const Json&, const Json&) {
        storeOutfits(data);
        const auto gold = JsonField::whole(reply::field(data, "goldExpend"));
        if (gold && *gold != 0 && g_selfModel) g_selfModel->addGold(*gold, texts::get(kEnhanceReason));
        const Json& items = reply::field(data, "itemExpend");
        if (items.is_array() && !items.empty()) dealWithDropDataList(items, true);
        reply::call(callback, data, code);
    });

    setHandler("s_MechaDecompose", [this](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        storeOutfits(data);
        const auto diamonds = JsonField::whole(reply::field(data, "diamondExpend"));
        if (diamonds && *diamonds != 0 && g_selfModel) g_selfModel->addDiamond(*diamonds, texts::get(kDecomposeReason));
        const Json& items = reply::field(data, "itemExpend");
        if (items.is_array() && !items.empty()) dealWithDropDataList(items);
        reply::call(callback, data, code);
    });
}
