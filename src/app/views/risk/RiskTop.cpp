#include "app/views/risk/RiskTop.h"

#include "app/views/risk/l_PrizeIcon.h"
#include "launcher/LauncherConfig.h"
#include "managers/LeagueManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LayoutReader.h"

std::shared_ptr<RiskTop> RiskTop::create() { return std::make_shared<RiskTop>(); }

RiskTop::RiskTop() {
    setName("RiskTop");
    // The strip's icons may lead to the league, whose opponent cards then appear anew.
    if (g_leagueManager) g_leagueManager->setCardsNeedRefresh(true);
    auto root = platform::ui::LayoutReader::load(kLayout);
    if (!root) return;
    const float height = platform::Director::getInstance().getVisibleSize().height;
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    root->setPosition(platform::Vec2(10, height - kBottomGap - sub - root->getContentSize().height));
    addChild(root);
    _list = std::dynamic_pointer_cast<platform::ui::ListView>(root->findByName("listView"));
}

void RiskTop::addContent(const RiskManager::TipIcon& tip) {
    if (!_list) return;
    for (const auto& item : _list->getItems())
        if (auto* shown = dynamic_cast<l_PrizeIcon*>(item.get()); shown && shown->tip().id == tip.id) return;
    _list->pushBackCustomItem(l_PrizeIcon::create(tip));
}

void RiskTop::reload() {
    if (_list) _list->refreshView();
}

size_t RiskTop::getItemsCount() const { return _list ? _list->getItemCount() : 0; }
