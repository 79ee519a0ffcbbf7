/*
 * Shows the day's reward rows as claimable cells and redraws them when their state may have
 * changed. The constructor fills the labels, draws the first list and starts a one-second tick;
 * after that a claim's reply and the crossing of the day end both lead back to rebuild(). Feats
 * and claimed state are read from g_pirateManager on each rebuild, so nothing is patched in place.
 */
#include "app/views/corsair/CorsairRew.h"

#include <nlohmann/json.hpp>

#include "app/views/TipClass.h"
#include "app/views/corsair/CorsairRedCell.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = TipClass::add<CorsairRew>(CorsairRew::NAME);

int64_t now() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }

int64_t dailyLevel() {
    return g_selfModel ? JsonField::whole(g_selfModel->getRoleVo().value("daily_level", Json())).value_or(0) : 0;
}

}  // namespace

// The latch starts at the server time of opening. A layout that fails to load ends the constructor
// here, with no list and no tick.
CorsairRew::CorsairRew() : _dayEnd(now()) {
    if (!loadContent(kLayout)) return;
    auto set = [this](const char* name, int id) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(texts::get(id));
    };
    set("lblTitle", kTextTitle);
    set("lblInfo", kTextInfo);
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (auto holder = part("listHolder")) {
        _list = platform::ui::ListView::create();
        _list->setName("rewardList");
        _list->setContentSize(holder->getContentSize());
        holder->addChild(_list);
    }
    rebuild();
    keep(platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { onTick(); }), 1));
}

CorsairRew::~CorsairRew() = default;

void CorsairRew::rebuild() {
    ++_rebuilds;
    _cells.clear();
    // _cells is emptied and the call counted before this test, so without a list or a manager
    // cells() comes back empty.
    if (!_list || !g_pirateManager) return;
    _list->removeAllItems();
    const int64_t feats = g_pirateManager->getFeatToday();
    for (const Json& row : g_pirateManager->getFeatRewardRows(dailyLevel())) {
        auto cell = platform::ui::create<CorsairRedCell>(row, feats, g_pirateManager->isAwardHasGet(row.value("id", Json())),
                                           whileAliveForLife([this](int64_t id) { take(id); }));
        _list->pushBackCustomItem(cell);
        _cells.push_back(cell);
    }
    _list->doLayout();
}

void CorsairRew::take(int64_t awardID) {
    if (!g_svrManager) return;
    // Nothing changes on screen until the reply. Its content is ignored: the list is redrawn from
    // g_pirateManager, and then the claim listener runs.
    g_svrManager->s_httpRequest("CorsairTakeAward", whileAlive([this](const Json&, const std::string&) {
                                    rebuild();
                                    if (_claimed) _claimed();
                                }),
                                Json{{"awardID", awardID}});
}

void CorsairRew::onTick() {
    if (_dayEnd.passed(now())) rebuild();
}
