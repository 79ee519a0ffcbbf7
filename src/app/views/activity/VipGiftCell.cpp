/*
 * Draws one row of the daily list from a table row that the constructor first reshapes through
 * asSlots, so that the gifts stand under the names of the common reward slots. init then compares
 * the row's level with the player's to choose the buttons, and onTake switches them once the
 * answer comes.
 */
#include "app/views/activity/VipGiftCell.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

VipGiftCell::VipGiftCell(Json row) : ActivityListCell(asSlots(row)) { setName("VipGiftCell"); }

// Slots are numbered from 1: ids [101, 102] with counts [5, 10] give rewardid1 101, reward_number1
// 5, rewardid2 102 and reward_number2 10. The shorter list or kSlots sets the limit, and the
// source columns stay.
Json VipGiftCell::asSlots(const Json& row) {
    Json slots = row;
    const Json* ids = JsonField::find(row, "dayObjID");
    const Json* counts = JsonField::find(row, "dayObjNum");
    if (ids && counts && ids->is_array() && counts->is_array())
        for (size_t i = 0; i < std::min({ids->size(), counts->size(), size_t(kSlots)}); ++i) {
            slots["rewardid" + std::to_string(i + 1)] = (*ids)[i];
            slots["reward_number" + std::to_string(i + 1)] = (*counts)[i];
        }
    return slots;
}

void VipGiftCell::init() {
    const int64_t level = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    const int64_t vip = JsonField::wholeOr(_row, "vip", 0);
    const bool taken = JsonField::wholeOr(_row, "taken", 0) == 1;
    show("lblTitle", false);
    show("lblProgress", false);
    setText("lblDesc", texts::get(kTextDesc, vip));
    tierButtons(kTextTaken, kTextTake, [this] { onTake(); });
    // At most one of the three shows, and a level below the player's shows none.
    show("btnDraw", vip == level && !taken);
    show("lblDraw", vip == level && taken);
    show("btnRecharge", vip > level);
    if (vip > level) {
        // The experience still missing, beside the description.
        int64_t need = 0;
        // For the gift of level 4 the need comes from row 5; with 1000 needed and 400 held the
        // text says 600, and it never goes below 0.
        if (g_clientDB)
            if (auto next = g_clientDB->getBaseVoById("vip", vip + 1)) need = JsonField::wholeOr(*next, "exp", 0);
        const int64_t have = g_selfModel ? JsonField::wholeOr(g_selfModel->getVipDB(), "vipExp", 0) : 0;
        auto missing = platform::ui::Text::create(texts::get(kTextMissing, std::max<int64_t>(0, need - have)), "", kMissingSize);
        missing->setName("lblMissing");
        missing->setAnchorPoint({0, 0.5f});
        if (auto desc = part("lblDesc"); desc && part("Panel")) {
            missing->setPosition({desc->getPosition().x + desc->getContentSize().width + kMissingGap, desc->getPosition().y});
            part("Panel")->addChild(missing);
        }
    }
    fillStrip();
}

void VipGiftCell::onTake() {
    send("takeVipDailyAward", Json::object(), [this](const Json&) {
        show("btnDraw", false);
        show("lblDraw", true);
        dispatchEvent();
    });
}
