/*
 * Reads barrier rows and level records for two dialogs and keeps no state between calls. For the
 * reward preview, fillPreview draws the icons while bagOf sums the same two fields by item kind,
 * and bagsHaveRoom scales those sums before asking the managers. For buying back fights,
 * showResetOffer prices the next reset with resetCost and hands over the caller's function for a
 * yes; reset() works out the price again before it sends the request. Managers and models are
 * globals that may be null, and each is tested before use.
 */
#include "app/tips/BarrierTipParts.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/tips/LevelTip.h"
#include "app/tips/SysTip.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/VipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

// A nested `base` object takes precedence over the argument itself. Chapter and scene numbers win
// over `id`: mapNum 3 with sceneNum 12 gives 312. If either of the two is missing, a positive `id`
// is used.
int64_t BarrierTipParts::barrierIdOf(const Json& argument) {
    if (!argument.is_object()) return 0;
    const Json* base = JsonField::find(argument, "base");
    const Json& row = base && base->is_object() ? *base : argument;
    if (auto chapter = JsonField::wholeAt(row, "mapNum"))
        if (auto number = JsonField::wholeAt(row, "sceneNum")) return *chapter * 100 + *number;
    const auto id = JsonField::wholeAt(row, "id");
    return id && *id > 0 ? *id : 0;
}

void BarrierTipParts::fillPreview(const platform::NodePtr& panel, const Json& base, const char* iconsField,
                                  const char* countsField) {
    if (!panel) return;
    const Json* icons = JsonField::find(base, iconsField);
    const Json* counts = JsonField::find(base, countsField);
    const int n = icons && icons->is_array() ? static_cast<int>(icons->size()) : 0;
    // Counting from 1 suits previewCentreX and the node names, so the arrays are read at i - 1.
    // The centre depends on n, the full number of entries, so an icon that could not be created
    // leaves its place empty instead of shifting the others.
    for (int i = 1; i <= n; ++i) {
        auto icon = c_Base::create("c_Icon");
        if (!icon) continue;
        if (auto* shown = c_Base::viewOf<c_Icon>(icon.get())) {
            shown->setItemId(JsonField::whole((*icons)[i - 1]).value_or(0), c_Icon::ShowOnlyNameBottom);
            // A counts list shorter than the icons leaves the remaining icons without a count; an
            // entry that is not a number shows 0.
            if (counts && counts->is_array() && static_cast<size_t>(i - 1) < counts->size())
                shown->setCount(JsonField::number((*counts)[i - 1]).value_or(0));
            shown->enableIconClick();
        }
        icon->setName("previewIcon" + std::to_string(i));
        icon->setPosition(LevelTip::previewCentreX(i, n), LevelTip::kPreviewY);
        panel->addChild(icon);
    }
}

BarrierTipParts::Bag BarrierTipParts::bagOf(const Json& base, const char* iconsField, const char* countsField) {
    Bag bag;
    const Json* icons = JsonField::find(base, iconsField);
    const Json* counts = JsonField::find(base, countsField);
    if (!icons || !icons->is_array() || !g_clientDB) return bag;
    for (size_t i = 0; i < icons->size(); ++i) {
        const int64_t id = JsonField::whole((*icons)[i]).value_or(0);
        const int64_t count =
            counts && counts->is_array() && i < counts->size() ? JsonField::whole((*counts)[i]).value_or(0) : 0;
        // The first table that knows the id decides its kind, and an id found in none of the three
        // takes up no room. With a pet id counted 2 and an equip id counted 5 the bag is 2 pets, 0
        // holies and 5 equips. A missing count adds 0.
        if (g_clientDB->getBaseVoById("pet", id)) bag.pets += count;
        else if (g_clientDB->getBaseVoById("holy", id)) bag.holies += count;
        else if (g_clientDB->getBaseVoById("equip", id)) bag.equips += count;
    }
    return bag;
}

// Two pets in the preview and a factor of 10 ask the pet manager about 20 places. A manager that
// does not exist does not block the answer.
bool BarrierTipParts::bagsHaveRoom(const Bag& bag, int64_t factor) {
    if (g_petManager && g_petManager->isPetBagFull(bag.pets * factor)) return false;
    if (g_holyManager && g_holyManager->isHolyBagFull(bag.holies * factor)) return false;
    return !(g_equipManager && g_equipManager->isEquipBagFull(bag.equips * factor));
}

// The table is asked for the coming reset: after 2 used ones it gives the price of the third. A
// null record counts as none used.
int64_t BarrierTipParts::resetCost(const LevelData* record) {
    const int64_t used = record ? record->getResetTimes() : 0;
    return g_clientDB ? g_clientDB->getCostCountByTypeAndTime(kResetCostType, used + 1) : 0;
}

void BarrierTipParts::showResetOffer(const LevelData* record, const ResetTexts& words, std::function<void()> onReset,
                                     const platform::NodePtr& sweep) {
    const int64_t vip = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    const int64_t limit = VipManager::getCountByType("mapResetCountLimit", vip);
    const int64_t used = record ? record->getResetTimes() : 0;
    if (!g_tipManager) return;
    // With a limit of 3 and 1 reset used, the offer goes on, priced as the second reset with 2
    // left. At 3 used it ends here, and below the highest VIP level the message names the limit of
    // the next one.
    if (used >= limit) {
        const int64_t highest = g_clientDB ? g_clientDB->getMaxVipLevel() : 0;
        if (vip >= highest) g_tipManager->flyMsg(texts::get(words.usedUp));
        else
            g_tipManager->flyMsg(
                texts::get(words.nextVip, vip + 1, VipManager::getCountByType("mapResetCountLimit", vip + 1)));
        return;
    }
    const int64_t cost = resetCost(record);
    // The dialog opens with an empty argument, so its texts are filled in afterwards.
    auto dialog = g_tipManager->showSysTip(Json::object(), std::move(onReset));
    if (!dialog) return;
    if (auto* sys = dynamic_cast<SysTip*>(dialog.get())) {
        sys->setContent(texts::get(words.ask, cost));
        sys->setTip(texts::get(words.left, limit - used));
    }
    // The offer stays open even when the diamonds fall short; only the sweep button is disabled. A
    // null `sweep`, or one that is not a button, is skipped.
    if (g_selfModel && g_selfModel->getDiamond() < cost)
        if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(sweep)) {
            button->setTouchEnabled(false);
            button->setBright(false);
        }
}

void BarrierTipParts::reset(const LevelData* record, const Json& fields, std::function<void()> close,
                            std::function<void(const Json&, const std::string&)> done) {
    // The price and the diamonds are read at the moment of buying, as both may have changed since
    // the offer was shown. On this path `close` runs and `done` is never called; on the other
    // `close` is left alone.
    if (g_selfModel && resetCost(record) > g_selfModel->getDiamond()) {
        if (g_tipManager) g_tipManager->showVipTips("CHARGE");
        if (close) close();
        return;
    }
    if (g_svrManager) g_svrManager->s_httpRequest("ResetBarrier", std::move(done), fields);
}
