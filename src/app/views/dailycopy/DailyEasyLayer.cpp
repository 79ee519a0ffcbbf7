/*
 * Registers an opener under the dialog's name and builds the whole dialog in the constructor. The
 * page position picks a map id from the sorted daily maps, that id picks the config rows, and each
 * row becomes a cell in the list. Building stops at the first missing piece it depends on, keeping
 * what was made until then.
 */
#include "app/views/dailycopy/DailyEasyLayer.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Middle.h"
#include "app/views/dailycopy/DailyEasyCell.h"
#include "config/Texts.h"
#include "managers/DailyCopyManager.h"
#include "managers/PetManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The flag exists only so that its initialiser runs at start-up and registers the opener.
const bool registered = [] {
    TipManager::setOpener(DailyEasyLayer::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const auto page = JsonField::whole(args.arg("a"));
        // Page positions count from 1. An argument that is missing, not whole or below 1 gives no
        // dialog.
        if (!page || *page < 1) return nullptr;
        return std::make_shared<DailyEasyLayer>(*page);
    });
    return true;
}();

}  // namespace

DailyEasyLayer::DailyEasyLayer(int64_t page) {
    setName(NAME);
    if (g_dailyCopyManager) {
        const auto order = g_dailyCopyManager->sortDailyMapId();
        // Page 1 takes order[0]. Only the upper end is tested here, so a direct caller must pass 1
        // or more; a page past the end leaves the map id 0.
        if (page <= static_cast<int64_t>(order.size())) _mapID = order[static_cast<size_t>(page - 1)];
    }
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto frameNode = part("frame")) {
        c_Base::createNodeFromNode_ccs(frameNode, "c_Border.Middle");
        if (auto* frame = c_Base::viewOf<c_Border::Middle>(frameNode.get())) {
            frame->setTitle(texts::get(kTextTitle));
            frame->setCloseListener(whileAlive([this] { hide(); }));
        }
    }
    if (auto title = part<platform::ui::Text>("lblPowerTitle"))
        title->setString(texts::get(kTextPower));
    if (auto power = part<platform::ui::Text>("lblPower"))
        power->setString(std::to_string(g_petManager ? g_petManager->getTeamFightPoint(true) : 0));

    auto area = part("listPanel");
    if (!area) return;
    _list = platform::ui::ListView::create();
    _list->setName("listView");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setContentSize({kListWidth, kListHeight});
    _list->setClippingEnabled(true);
    area->addChild(_list);
    // The list is already attached, so without the manager the dialog shows it empty.
    if (!g_dailyCopyManager) return;
    int index = 0;
    for (const Json& row : g_dailyCopyManager->getConfigInfoByGroupId(_mapID)) {
        auto cell = platform::ui::create<DailyEasyCell>();
        cell->setIndex(index++);
        cell->setData(row);
        // Each cell sits in a layout item of the cell's own size, which gives the list the height
        // to stack by. _rows keeps the cells themselves, in list order.
        auto item = platform::ui::Layout::create();
        item->setContentSize(cell->getContentSize());
        item->addChild(cell);
        _list->pushBackCustomItem(item);
        _rows.push_back(cell);
    }
    _list->doLayout();
}

DailyEasyLayer::~DailyEasyLayer() = default;

