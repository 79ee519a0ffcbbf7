/*
 * Fills one difficulty row from its config row and carries out the tap on its fight button.
 * setData keeps its own copy of the row and derives the id and the lock from it; onFight later
 * reads that same copy. The button is bound once, in init, so a cell given another row fights the
 * new one. The battle starts in the server's reply, not in the tap itself.
 */
#include "app/views/dailycopy/DailyEasyCell.h"

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/DailyCopyManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

DailyEasyCell::DailyEasyCell() : _row(std::make_unique<Json>(Json::object())) { setName("DailyEasyCell"); }
DailyEasyCell::~DailyEasyCell() = default;

void DailyEasyCell::init() {
    if (!hasLayout()) return;
    setText("lblPowerTitle", texts::get(kTextPower));
    if (auto fight = part<platform::ui::Button>("btnFight")) {
        if (auto title = platform::ui::findPart<platform::ui::Text>(fight, "Text_Name", kind()))
            title->setString(texts::get(kTextFight));
        fight->setZoomScale(1.1f);
        fight->addClickEventListener(whileAlive([this](Widget*) { onFight(); }));
    }
}

// Can be called again on the same cell. A row that is not an object becomes an empty one, so its
// id, needed level and power all fall to 0 and it shows as unlocked.
void DailyEasyCell::setData(const Json& row) {
    *_row = row.is_object() ? row : Json::object();
    _id = JsonField::wholeOr(*_row, "id", 0);
    setName("DailyEasyCell" + std::to_string(_id));
    const int64_t need = JsonField::wholeOr(*_row, "needLevel", 0);
    // The needed level itself is enough: with needLevel 20, level 19 is locked and level 20 is
    // open. Without the self model the level counts as 0, which locks a row that needs level 1 or
    // more.
    _locked = (g_selfModel ? g_selfModel->getLevel() : 0) < need;
    show("unlockPanel", !_locked);
    show("lockPanel", _locked);
    if (_locked) setText("lblLock", std::to_string(need) + texts::get(kTextLevel));
    else setText("lblPower", lazy::intToString(JsonField::numberOr(*_row, "power", 0)));
    if (auto picture = part<platform::ui::ImageView>("imgDifficulty"))
        picture->loadTexture("ui/dailycopy/Dungeons_icon_00" + std::to_string(JsonField::wholeOr(*_row, "difficulty", 1)) +
                             ".png");
    auto rewards = part("rewardList");
    if (!rewards) return;
    // The old icons go first, or a second setData would lay the new rewards over them.
    rewards->removeAllChildren();
    const Json* ids = JsonField::find(*_row, "rewardId");
    const Json* counts = JsonField::find(*_row, "rewardCount");
    // The ids decide how many icons there are; a missing or malformed rewardId gives none.
    const size_t n = ids && ids->is_array() ? ids->size() : 0;
    const float y = rewards->getContentSize().height / 2;
    for (size_t i = 0; i < n; ++i) {
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (!icon) continue;
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
            view->setItemId(JsonField::whole((*ids)[i]).value_or(0), c_Icon::ShowOnlyNameBottom);
            // The counts pair with the ids by position. Where rewardCount is shorter, the
            // remaining icons get no count.
            if (counts && counts->is_array() && i < counts->size())
                view->setCount(JsonField::number((*counts)[i]).value_or(0));
            // A tap opens the item's information.
            view->enableIconClick();
        }
        icon->setScale(kRewardScale);
        // Each icon is centred in a slot 96 wide: x is 48, 144, 240 for the first three. The slot
        // follows i, so an icon that could not be made leaves a gap and the others keep their
        // places.
        icon->setPosition(platform::Vec2(kRewardStep / 2 + static_cast<float>(i) * kRewardStep, y));
        rewards->addChild(icon);
    }
}

// Two ids are at work: the win and the cost are looked up by groupId, the daily map, while the
// request names the row's own id. Rows that share a groupId are therefore refused together once it
// is won.
DailyEasyCell::Fight DailyEasyCell::onFight() {
    const int64_t map = JsonField::wholeOr(*_row, "groupId", 0);
    if (g_dailyCopyManager && g_dailyCopyManager->isMapPass(map)) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextPassed));
        return Fight::Passed;
    }
    // A missing manager or hpExpend makes the fight cost 0. Stamina equal to the cost passes: 10
    // against 10 goes on, 9 opens the quick-buy.
    const int64_t cost =
        g_dailyCopyManager ? JsonField::wholeOr(g_dailyCopyManager->getConfigDailyMapById(map), "hpExpend", 0) : 0;
    const int64_t stamina = g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "hp", 0) : 0;
    if (stamina < cost) {
        if (g_tipManager) g_tipManager->showEasyBuyTip(ITEM_HP);
        return Fight::NoStamina;
    }
    if (g_svrManager)
        g_svrManager->s_httpRequest("DailyCopyFBeginChallenge", whileAlive([this](const Json&, const std::string&) {
            // The row is read when the reply arrives, so the cell must still hold the row whose id
            // was sent. The fight info is set before the battle starts, so it is in place from the
            // battle's beginning.
            if (g_dailyCopyManager) g_dailyCopyManager->setFightInfo(*_row);
            if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleDailyCopy, *_row);
        }), Json{{"mapID", _id}});
    return Fight::Asked;
}
