// The star chart's replies. Both store the last lit star and the reward choices; a light
// also takes its cost out of the bag and hands out its drops: a pet as the first drop is
// revealed in the new-pet view (the drops then go in without the reward dialog), anything
// else in the reward dialog. A light ends with the chart's sound, the pets recalculated
// (lit stars add to every pet) and MODIFY_MSG_. Each hands back nothing.
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "managers/ItemManager.h"
#include "managers/PetManager.h"
#include "managers/ReplyFields.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Node.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kPetDropType = 17;
constexpr int kPlainPetMode = 1000;  // the new-pet view without price or buttons

void storeStars(const Json& data) {
    const Json& starDB = reply::field(data, "starDB");
    if (!g_selfModel || !starDB.is_object()) return;
    g_selfModel->setRoleStar(JsonField::wholeOr(starDB, "star", 0));
    g_selfModel->setChooseItemList(reply::field(starDB, "choose"));
}

// Reveals the pet of a drop in the new-pet view on the tips layer.
void showNewPet(const Json& drop) {
    auto tips = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
    if (!tips || !g_tipManager) return;
    auto view = g_sceneManager->showCCSView("s_newPetShow", tips, false, false, true);
    if (!view) return;
    view->setVisible(true);
    const Json record{{"dropType", kPetDropType},
                      {"objectID", drop.value("objectID", Json())},
                      {"objectCount", 1},
                      {"petID", drop.value("petID", Json())}};
    g_tipManager->setUpView("s_newPetShow", view, Json{{"drop", record}, {"mode", kPlainPetMode}});
}

}  // namespace

SVR_REPLY_FAMILY(StarReplies) {
    setHandler("s_StarActiveCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        storeStars(data);
        const auto spent = JsonField::whole(reply::field(data, "objectIDExpend"));
        const int64_t count = JsonField::whole(reply::field(data, "objectNumExpend")).value_or(0);
        if (spent && count != 0 && g_itemManager) g_itemManager->updateMyItemCountByTypeID(*spent, -count);
        const Json& drops = reply::field(data, "dropDataArr");
        const bool any = (drops.is_array() || drops.is_object()) && !drops.empty();
        if (any) {
            const Json& first = drops.is_array() ? drops.front() : drops.begin().value();
            const auto objectID = JsonField::whole(reply::field(first, "objectID"));
            const bool pet = objectID && g_clientDB && g_clientDB->getBaseVoById("pet", *objectID).has_value();
            dealWithDropDataList(drops, pet);
            if (pet) showNewPet(first);
        }
        reply::call(callback, Json(), code);
        if (g_audioManager) g_audioManager->playEffectByConfig("CONSTELLATION_AUDUIO");
        if (g_petManager) g_petManager->updateInfo();
        if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::MODIFY_MSG_}});
    });

    setHandler("s_StarQueryCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                    const Json&) {
        storeStars(data);
        reply::call(callback, Json(), code);
    });
}
