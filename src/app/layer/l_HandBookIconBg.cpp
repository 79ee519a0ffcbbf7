/*
 * Lays out one quality group as a block whose height follows from its number of icon rows.
 * setPetListInfo sizes the block, replaces the icons, counts the collected kinds on the way and
 * hands the totals to setQuality for the header. It can be called again with another list.
 */
#include "app/layer/l_HandBookIconBg.h"

#include <nlohmann/json.hpp>

#include "app/common/c_HandIcon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/ui/Text.h"

using platform::Json;

void l_HandBookIconBg::setPetListInfo(const std::vector<Json>& rows, int quality, std::weak_ptr<platform::Node> host) {
    // 113 plus 150 for each row: five kinds need two rows and give 413. An empty group still
    // counts as one row, 263.
    const float h = 113 + 150 * static_cast<float>(rowsOf(rows.size()));
    const platform::Size size(505, h);
    if (auto bg = getUI("Img_Bg")) {
        bg->setContentSize(size);
        bg->setPositionY(h + 5);
    }
    if (auto root = self()) root->setContentSize(size);
    if (auto head = getUI("Node_Head")) head->setPositionY(h - 37);
    auto root = node();
    int64_t collected = 0;
    // Icons of an earlier call leave the node first, or they would stay under the new ones.
    for (auto& icon : _icons) icon->removeFromParent();
    _icons.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Counted before the icon is made, so a failed icon does not change the header's number.
        if (rows[i].value("isGot", false)) ++collected;
        auto made = c_Base::createNode_ccs("c_HandIcon");
        if (!made || !root) continue;
        // Positions run from the top left, with y falling by row: the sixth kind (i = 5) is column
        // 1, row 1, at x 195 and, in a block 413 high, y 123.
        const auto c = static_cast<float>(i % kPerRow), r = static_cast<float>(i / kPerRow);
        made->setPosition(75 + 120 * c, h - 130 - 160 * r);
        root->addChild(made);
        if (auto* icon = c_Base::viewOf<c_HandIcon>(made.get())) icon->setIconInfo(rows[i], host);
        _icons.push_back(made);
    }
    setQuality(quality, collected, static_cast<int64_t>(rows.size()));
}

void l_HandBookIconBg::setQuality(int quality, int64_t collected, int64_t total) {
    if (auto name = part<platform::ui::Text>("txt_color_2")) {
        // The name's text id is the base plus the quality, so quality 1 reads text 101012.
        name->setString(texts::get(kFirstQualityText + quality));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(UIHelper::Quality::fromJson(Json(quality))), 255));
        name->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto count = part<platform::ui::Text>("txt_Num_4")) {
        count->setString(std::to_string(collected) + "/" + std::to_string(total));
        count->enableOutline({0, 0, 0, 255}, 2);
    }
}
