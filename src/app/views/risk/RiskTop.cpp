#include "app/views/risk/RiskTop.h"

#include "app/views/risk/l_PrizeIcon.h"
#include "launcher/LauncherConfig.h"
#include "managers/LeagueManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/ListView.h"

RiskTop::RiskTop() { setName("RiskTop"); }

void RiskTop::init() {
    // The strip's icons may lead to the league, whose opponent cards then appear anew.
    if (g_leagueManager) g_leagueManager->setCardsNeedRefresh(true);
    // The strip sits above the hub's bottom; the node itself keeps no size.
    if (!loadLayout(kStripLayout, false)) return;
    const auto& root = this->root();
    const float height = platform::Director::getInstance().getVisibleSize().height;
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    root->setPosition(platform::Vec2(10, height - kBottomGap - sub - root->getContentSize().height));
    _list = part<platform::ui::ListView>("listView");
}

void RiskTop::addContent(const RiskManager::TipIcon& tip) {
    if (!_list) return;
    for (const auto& item : _list->getItems())
        if (auto* shown = dynamic_cast<l_PrizeIcon*>(item.get()); shown && shown->tip().id == tip.id) return;
    _list->pushBackCustomItem(platform::ui::create<l_PrizeIcon>(tip));
}

void RiskTop::reload() {
    if (_list) _list->refreshView();
}

size_t RiskTop::getItemsCount() const { return _list ? _list->getItemCount() : 0; }
