/*
 * Shows the mine's progress and runs a dig from tap to answer. updateView turns the progress
 * record into a count, a price and a button state; a tap goes through onDigClicked, the effect and
 * sendDig, and the answer returns to updateView. Progress is read from the activity manager each
 * time, not kept on the page. The page's own state is _masked, which pairs a raised mask with one
 * lowering, whichever way the dig ends.
 */
#include "app/views/activity/GoldMine.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/network/Http.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/activity/ActivityPageTable.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/VipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<GoldMine>(GoldMine::kType);

// Without a manager the record is an empty object, which reads as no digs and no rounds. It is
// static because the function returns a reference that must outlive the call.
const Json& mine() {
    static const Json none = Json::object();
    return g_activityManager ? g_activityManager->getGoldMineDB() : none;
}

}  // namespace

GoldMine::GoldMine(Json entry) : ActivityPage(std::move(entry)) {
    setName("GoldMine");
    setContentSize(pageSize());
}

GoldMine::~GoldMine() = default;

void GoldMine::init() {
    auto background = platform::Sprite::create(kBackground);
    background->setName("imgBackground");
    background->setAnchorPoint({0.5f, 0});
    background->setPosition({kPageWidth / 2, 0});
    // The depths stack the scene: background at -2, mine effect at -1, both under children of the
    // default depth 0. The dig effect later goes on top at 10.
    background->setLocalZOrder(-2);
    addChild(background);
    if (auto effect = getAnim("scene", kMineEffect)) {
        effect->setName(kMineEffect);
        effect->setPosition({kPageWidth / 2, background->getContentSize().height / 2});
        effect->setLocalZOrder(-1);
        addChild(effect);
    }
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblDesc_0", texts::get(kTextDesc0));
    setText("lblDesc_1", texts::get(kTextDesc1));
    // The price label and its image are hidden just until updateView decides on them; nothing in
    // this class shows the others again.
    for (const char* hidden : {"lblDesc_0", "lblDesc_1", "lblGold", "lblCD", "lblzsNum", "imgzs", "btnMine"})
        show(hidden, false);
    setText("btnDig", texts::get(kTextDig));
    lazy::scaleBtn(part<platform::ui::Widget>("btnDig"), 1.1f);
    lazy::scaleBtn(part<platform::ui::Widget>("btnMine"), 1.1f);
    onClick("btnDig", [this] { onDigClicked(); });
    onClick("btnMine", [this] { onMineClicked(); });
}

std::map<int64_t, int64_t> GoldMine::getCostList() {
    std::map<int64_t, int64_t> costs;
    const ConfigTable* table = g_clientDB ? g_clientDB->findTable("costCount") : nullptr;
    if (!table) return costs;
    table->forEachRow([&](const Json& row) {
        if (JsonField::wholeOr(row, "costType", 0) != kCostType) return;
        // Rows are keyed by count, so their order in the table does not matter, and a repeated
        // count keeps the price of the last row read.
        costs[JsonField::wholeOr(row, "count", 0)] = JsonField::wholeOr(row, "cost", 0);
    });
    return costs;
}

// digNum counts the digs already made, so the next one is paid from 3 on. After 3 digs the key is
// 3 - 2 = 1, the first paid price; after 5 it is 3. If the table stops at 4, the key 7 after 9
// digs finds nothing and takes the price for 4. An empty table makes the dig cost 0 here.
int64_t GoldMine::costOf(int64_t digNum) {
    if (digNum < kFreeDigs) return 0;
    const auto costs = getCostList();
    if (costs.empty()) return 0;
    const auto found = costs.find(digNum - (kFreeDigs - 1));
    return found != costs.end() ? found->second : costs.rbegin()->second;
}

void GoldMine::updateView() {
    const Json& progress = mine();
    const int64_t digs = JsonField::wholeOr(progress, "digNum", 0);
    // The allowance counts free and paid digs together: 2 bought times allow 5 digs. A negative
    // number of times counts as none.
    const int64_t allowed = kFreeDigs + std::max<int64_t>(0, VipManager::getMoneyTreeBuyTimes());
    show("imgTitle", JsonField::wholeOr(progress, "digRound", 0) == kBoxRounds);
    const bool free = digs < kFreeDigs;
    setText("lblDesc2", texts::get(free ? kTextFreeLeft : kTextPaidLeft));
    // While free digs last, only those are counted. With 5 allowed, 1 dig made shows 2 left
    // (free), 3 made show 2 left (paid), and 6 made would give -1, shown as 0.
    setText("lblNum", std::to_string(std::max<int64_t>(0, (free ? kFreeDigs : allowed) - digs)));
    // A count at or past the allowance (the VIP level may have fallen) leaves nothing to dig.
    const bool spent = digs >= allowed;
    const bool priced = !free && !spent;
    show("lblzsNum", priced);
    show("imgzs", priced);
    if (priced) setText("lblzsNum", std::to_string(costOf(digs)));
    if (auto dig = part<platform::ui::Button>("btnDig")) {
        dig->setEnabled(!spent);
        dig->setBright(!spent);
    }
}

void GoldMine::onDigClicked() {
    // While the mask is held a dig is already under way, so a further tap must not start a second
    // effect and request.
    if (_masked) return;
    const int64_t cost = costOf(JsonField::wholeOr(mine(), "digNum", 0));
    // A missing self model counts as no diamonds. A free dig still passes, since 0 is not less
    // than 0.
    if ((g_selfModel ? g_selfModel->getDiamond() : 0) < cost) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoDiamonds));
        return;
    }
    if (g_http) {
        g_http->_showMask();
        // Set only together with a mask really raised, so maskDown never lowers one this page did
        // not put up.
        _masked = true;
    }
    auto effect = getAnim("scene", kDigEffect, {}, true, whileAlive([this] {
                              maskDown();
                              sendDig();
                          }));
    if (!effect) {
        maskDown();
        sendDig();
        return;
    }
    effect->setName(kDigEffect);
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    // The effect is a child of the page but belongs at the middle of the screen, so the screen
    // point is converted to the page's own space.
    effect->setPosition(convertToNodeSpace({screen.width / 2, screen.height / 2}));
    addChild(effect, 10);
}

void GoldMine::maskDown() {
    if (!_masked) return;
    // Cleared before the mask is lowered, so a later call from another ending of the same dig does
    // nothing.
    _masked = false;
    if (g_http) g_http->_hideMask();
}

void GoldMine::onExit() {
    // A page gone mid-dig sends nothing, and must not leave the mask it raised.
    maskDown();
    Screen::onExit();
}

void GoldMine::sendDig() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("digGoldMine",
                                whileAlive([this](const Json&, const std::string&) { onDigGoldMineRsp(); }));
}

void GoldMine::onDigGoldMineRsp() {
    // Redrawn from the manager's progress record; the reply itself is not read here.
    updateView();
    changed(activityID());
}

void GoldMine::onMineClicked() {
    if (g_tipManager) g_tipManager->showGoldMineTip(whileAlive([this](const Json&) { onDrawClicked(); }));
}

void GoldMine::onDrawClicked() {
    // The server link credits the box's gold; the page has nothing more to do.
    if (g_svrManager) g_svrManager->s_httpRequest("takeGoldMineBox");
}
