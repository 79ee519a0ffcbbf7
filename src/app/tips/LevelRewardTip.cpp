/*
 * Opens the list of untaken campaign boxes in two steps. The constructor loads the layout and
 * raises the request mask, and onEnter() schedules build(), which lowers the mask and creates the
 * rows. _masked records that this dialog raised the mask, so build(), onExit() and the destructor
 * can all call lowerMask() and only the first has an effect.
 */
#include "app/tips/LevelRewardTip.h"

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/components/UITableView.h"
#include "app/components/UITableViewItem.h"
#include "app/network/Http.h"
#include "app/tips/LevelRewardCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GuideManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;

void LevelRewardTip::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs&) { return std::make_shared<LevelRewardTip>(); });
}

LevelRewardTip::LevelRewardTip() {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    setText("guankaName", texts::get(kTextTitle));
    if (g_http) {
        g_http->_showMask();
        _masked = true;
    }
}

// Covers a dialog that is destroyed without having gone through onExit().
LevelRewardTip::~LevelRewardTip() { lowerMask(); }

void LevelRewardTip::lowerMask() {
    if (!_masked) return;
    // Cleared first, so the mask is taken down once for each time it was raised.
    _masked = false;
    if (g_http) g_http->_hideMask();
}

void LevelRewardTip::onEnter() {
    TipBase::onEnter();
    if (g_battleManager) keep(g_battleManager->holdIdleFight());
    delayCall(kBuildDelay, [this] { build(); });
}

void LevelRewardTip::onExit() {
    // A view change that removes the dialog before its rows were built still lowers the mask.
    lowerMask();
    if (g_guideManager) g_guideManager->unregister(kGuideClose);
    TipBase::onExit();
}

void LevelRewardTip::build() {
    // Comes before the checks, so the mask goes down even when there is nothing to build.
    lowerMask();
    if (_built || !_node) return;
    _built = true;
    if (auto close = part<platform::ui::Button>("btnClose")) {
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            if (g_guideManager) g_guideManager->nextStep();
            hide();
        }));
        if (g_guideManager) g_guideManager->register_(kGuideClose, close);
    }
    auto area = part("listPanel");
    if (!area) return;
    _list = UITableView::create();
    _list->setContentSize({kListWidth, kListHeight});
    _list->setClippingEnabled(true);
    area->addChild(_list);
    const Json rows = g_clientDB ? g_clientDB->getMapRewardTenData() : Json::array();
    int position = 0;
    for (const Json& row : rows) {
        // Positions start at 1 and become part of each cell's node name and guide name. The cell
        // copies its row, so the local rows may go out of scope.
        auto cell = platform::ui::create<LevelRewardCell>(++position, row);
        auto item = _list->newItem(cell->getContentSize().height, cell);
        item->setContentSize(cell->getContentSize());
        _list->pushBackCustomItem(item);
        _cells.push_back(cell);
    }
}
