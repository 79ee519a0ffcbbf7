/*
 * Lays out one union's members as a centred row on a background, joined by plus signs. The
 * constructor does all the building from the given ids, and a tap on an icon goes to the static
 * onItemClicked, which needs no cell instance.
 */
#include "app/layer/l_UnionSkillsInfoCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/layer/l_ObtainWay.h"
#include "data/BaseData.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"

l_UnionSkillsInfoCell::l_UnionSkillsInfoCell(std::vector<int64_t> typeIDs) {
    auto bg = platform::Scale9Sprite::create("ui/public/public_178.png");
    bg->setContentSize(platform::Size(kWidth, kHeight));
    bg->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    addChild(bg);
    const float n = static_cast<float>(typeIDs.size());
    // Three members take 300 for icons and 152.6 for two gaps, 452.6 in all, which leaves x0 =
    // 16.2 on either side of the row.
    const float span = kIconWidth * n + kGap * (n - 1);
    const float x0 = (kWidth - span) / 2;
    for (size_t k = 0; k < typeIDs.size(); ++k) {
        const float i = static_cast<float>(k + 1);
        auto iconNode = c_Base::createNode_ccs("c_Icon");
        // An icon that cannot be created leaves its place empty, as positions follow k and not the
        // number of icons made.
        if (!iconNode) continue;
        if (auto* icon = c_Base::viewOf<c_Icon>(iconNode.get())) {
            icon->setItemId(typeIDs[k], c_Icon::ShowOnlyNameBottom);
            icon->enableIconClick(&l_UnionSkillsInfoCell::onItemClicked);
        }
        iconNode->setAnchorPoint(platform::Vec2(0, 0.5f));
        // With three members the icons stand at x = 66.2, 242.5 and 418.8, a step of one icon and
        // one gap.
        iconNode->setPosition(x0 + (i - 1) * (kIconWidth + kGap) + 50, 110);
        bg->addChild(iconNode, 2);
        _icons.push_back(iconNode);
        if (k + 1 < typeIDs.size()) {
            auto plus = platform::Sprite::create("ui/public/public_541.png");
            plus->setAnchorPoint(platform::Vec2(0, 0.5f));
            plus->setScale(0.7f);
            // The sign starts where the icon's width ends: at 116.2 and 292.5 in a row of three.
            // The last member gets none.
            plus->setPosition(x0 + i * kIconWidth + (i - 1) * kGap, 110);
            bg->addChild(plus, 2);
        }
        if (k == 0) {
            auto marker = platform::Sprite::create("ui/public/public_245.png");
            marker->setAnchorPoint(platform::Vec2(0, 0.5f));
            // The marker is a child of the icon node, so its position is relative to that icon and
            // it moves along with it.
            marker->setPosition(-70, 40);
            iconNode->addChild(marker, 3);
        }
    }
}

void l_UnionSkillsInfoCell::onItemClicked(const std::shared_ptr<BaseData>& record) {
    // No origin is recorded: the panel is opened as one the browser stands behind.
    if (record) l_ObtainWay::openFor(platform::JsonField::wholeOr(record->getBase(), "ID", 0));
}
