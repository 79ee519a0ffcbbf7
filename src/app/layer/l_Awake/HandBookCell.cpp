/*
 * Lays out one quality group: the cell takes its height from the number of items, then gets its
 * head, its coloured name and a grid of icons. Positions are counted down from the top edge, so
 * the height has to be known before anything is placed. The icons belong to the scene; the cell
 * keeps weak references, just enough to remove them when it is filled again.
 */
#include "app/layer/l_Awake/HandBookCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

void HandBookCell::setListInfo(const std::vector<std::shared_ptr<AwakeItem>>& items, int quality) {
    auto root = node();
    if (!root) return;
    const int rows = rowsFor(items.size());
    const float height = kHeadHeight + kRowHeight * static_cast<float>(rows);
    root->setContentSize({kWidth, height});
    if (auto bg = part<platform::ui::ImageView>("Img_Bg")) {
        bg->setContentSize({kWidth, height});
        bg->setPosition({kWidth / 2, height / 2});
    }
    if (auto head = getUI("Node_Head")) head->setPositionY(height);
    if (auto name = part<platform::ui::Text>("txt_color")) {
        name->setString(texts::get(kQualityNameText + quality));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality), 255));
        name->enableOutline({0, 0, 0, 255}, 2);
    }
    // A second call would otherwise stack new icons over the old ones. An icon that is already
    // gone fails to lock and is skipped.
    for (const auto& weak : _icons)
        if (auto old = weak.lock()) old->removeFromParent();
    _icons.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        auto icon = c_Base::createNode_ccs("c_Icon");
        auto* view = icon ? c_Base::viewOf<c_Icon>(icon.get()) : nullptr;
        if (!view) continue;
        view->setItem(items[i], c_Icon::ShowOnlyNameBottom);
        // The tap handler holds its own shared pointer, so the item outlives the vector passed in.
        auto item = items[i];
        view->enableIconClick([item](const std::shared_ptr<BaseData>&) {
            if (g_tipManager) g_tipManager->showIconClick(item);
        });
        // With eight items the height is 413; item 5 falls in column 1, row 1, at x = 70 + 120 =
        // 190 and y = 413 - 113 - 150 - 75 + 20 = 95. An icon that could not be created leaves its
        // place empty, as positions follow i.
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        icon->setPosition({kFirstColumn + kColumnStep * static_cast<float>(column),
                           height - kHeadHeight - kRowHeight * static_cast<float>(row) - kRowHeight / 2 + 20});
        root->addChild(icon, 2);
        _icons.push_back(icon);
    }
}
